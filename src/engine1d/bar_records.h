#pragma once
// The bar engine's input records: one demand piece or one stock bar per unit of
// quantity, their folding into types of identical neighbours, the split of an
// ordered list into groups, the joint test of pieces laid one after another, and
// the engine's eight orders. Lengths are engine units; a product or sum of
// lengths is taken in 64 bits by every caller.

#include <cstdint>
#include <vector>

struct t_demand_piece
{
    int32_t mark = 0;
    int32_t length = 0;
    int32_t group_key = 0;
    int64_t user_data = 0;
    // The record's own position in the component's demand list; copies keep it.
    int32_t index = 0;
    double angle_1 = 90;
    double angle_2 = 90;
    double utility = 0;

    void init() { *this = t_demand_piece(); }
    // Length, both angles and utility; group key, user data and index take no part.
    bool equals(const t_demand_piece& other) const;
    bool differs(const t_demand_piece& other) const { return !equals(other); }
    void rotate_angles(bool ox, bool oy, bool oz);
    // The first and the second end angle after the rotation flags.
    double leading_angle(bool ox, bool oy, bool oz) const;
    double trailing_angle(bool ox, bool oy, bool oz) const;
    // The smaller of the two folded end angles.
    double smallest_end_angle(double tolerance) const;
    // The length the two mitred ends add along the bar for a profile of this width.
    double mitre_overhang(int32_t width, double tolerance) const;
};

struct t_repository_piece
{
    int32_t length = 0;
    int32_t group_key = 0;
    int64_t user_data = 0;
    int32_t index = 0;
    double cost = 1.0;

    void init() { *this = t_repository_piece(); }
    bool equals(const t_repository_piece& other) const;
    bool differs(const t_repository_piece& other) const { return !equals(other); }
};

struct t_demand_piece_type
{
    int32_t length = 0;
    int32_t count = 1;
    int32_t first_index = 0;
    double angle_1 = 90;
    double angle_2 = 90;
};

struct t_repository_piece_type
{
    int32_t length = 0;
    int32_t count = 1;
    double cost = 0.0;
    int32_t first_index = 0;
};

// Folding expects identical records next to each other. The map is indexed by a
// record's `index` (largest index + 1 entries) and holds its type, -1 where no
// record carries that index.
struct t_demand_piece_list
{
    std::vector<t_demand_piece> items;

    void init() { items.clear(); }
    void destroy() { items.clear(); }
    int32_t count() const { return static_cast<int32_t>(items.size()); }
    void group_identical(std::vector<t_demand_piece_type>& types, std::vector<int32_t>& map) const;
    // Both end angles of every piece within 1e-5 of 90; true when empty.
    bool all_square() const;
    // Every piece as long as the first; true for fewer than two.
    bool single_length() const;
};

struct t_repository_piece_list
{
    std::vector<t_repository_piece> items;

    void init() { items.clear(); }
    void destroy() { items.clear(); }
    int32_t count() const { return static_cast<int32_t>(items.size()); }
    void group_identical(std::vector<t_repository_piece_type>& types, std::vector<int32_t>& map) const;
    // Runs of neighbouring bars of equal length; true when there is exactly one.
    bool count_length_runs(int32_t& runs) const;
};

// One placed piece of a bar: its rotations and the index of its demand record.
struct t_bar_piece_slot
{
    uint8_t rotated_ox = 0;
    uint8_t rotated_oy = 0;
    uint8_t rotated_oz = 0;
    int32_t demand_index = -1;
};

// One bar under evaluation by the single-bar filler.
struct t_bar_candidate
{
    std::vector<int32_t> order;
    int32_t placed_length = 0;
    uint8_t first_rotated = 0;
    double net_length = 0;
    double used_length = 0;

    void init() { *this = t_bar_candidate(); }
    void destroy() { order.clear(); }
    // More placed length, or as much in less bar length.
    bool is_better(const t_bar_candidate& other, double tolerance) const
    {
        return placed_length > other.placed_length ||
               (placed_length == other.placed_length && used_length < other.used_length - tolerance);
    }
    void copy_to(t_bar_candidate& target) const { target = *this; }
};

// The end angles of a piece as laid: Ox turns both to 180 - a, Oy mirrors the
// pair, Oz swaps the ends.
struct t_turned_angles
{
    double first_end;
    double last_end;
};
t_turned_angles turned_angles(double angle_1, double angle_2, bool ox, bool oy, bool oz);

// Group split of a list ordered by group key: the position of the last record of
// every group; a list of fewer than two records is one group ending at 0.
std::vector<int32_t> split_demand_groups(const t_demand_piece_list& list);
std::vector<int32_t> split_repository_groups(const t_repository_piece_list& list);

// Whether pieces laid in slot order start square and meet with matching angles.
// Every slot names a record of `demand`.
bool joints_match(const t_bar_piece_slot* slots, int32_t count, const t_demand_piece_list& demand,
                  double tolerance);

// The engine's orders over positions first..last. Ties stay where the engine's
// quicksort leaves them, which keeps seeded runs reproducible.
void sort_demand_by_length(t_demand_piece* a, int first, int last);
void sort_demand_by_group_and_length(t_demand_piece* a, int first, int last);
void sort_demand_by_group_and_utility(t_demand_piece* a, int first, int last);
void sort_repository_by_group_and_length(t_repository_piece* a, int first, int last, double tolerance);
void sort_repository_by_group_and_length_desc(t_repository_piece* a, int first, int last, double tolerance);
void sort_repository_by_length_desc(t_repository_piece* a, int first, int last, double tolerance);
void sort_repository_by_group_and_cost(t_repository_piece* a, int first, int last, double tolerance);
// Cost per unit of length first, so the cheaper material wins within a group.
void sort_repository_pieces(t_repository_piece* a, int first, int last, double tolerance);
