#pragma once
// The single-bar filler: which loaded demand pieces go on one bar, in which
// order and turned how. This file holds its settings and the mitre-angle bar
// evaluation the filler's searches call for every candidate order.

#include "engine1d/bar_records.h"

#include <cstdint>
#include <random>
#include <vector>

// A callback as the engine installs it: function and the caller's user data;
// `record` is handed back unchanged.
using t_filler_callback = void (*)(void* user_data, void* record);

struct t_bar_filler
{
    // Above this many lengths the exact filling's tables would take hundreds of
    // megabytes for long bars in fine units; such bars are filled greedily.
    static const int32_t exact_table_cap = 4000000;

    // Exact-filling tables, kept while the bar length stays the same.
    std::vector<uint8_t> reachable;
    std::vector<int32_t> predecessor;
    std::vector<int32_t> reached;
    int32_t table_length = -1;
    int32_t filling_piece_count = 0;
    int32_t filling_budget = 200000;
    std::vector<t_bar_piece_slot> best_slots;
    // Row 0 the best filling, row i its i-th repetition.
    std::vector<std::vector<t_bar_piece_slot>> repetitions;
    uint8_t improved_flag = 0;
    std::vector<t_bar_candidate> population;
    uint8_t idle = 1;
    double filling_waste_value = 0;
    double filling_utility_value = 0;
    // The closing cut follows the last piece's end angle.
    int32_t angled_end_cut = 0;
    double filling_waste_without_blade = 0;
    t_demand_piece_list loaded;
    double bar_cost = 0;
    double SpaceBetweenCuts = 0;
    uint8_t OxRotationAllowed = 1;
    uint8_t OyRotationAllowed = 1;
    uint8_t OzRotationAllowed = 1;
    double tolerance = 1e-6;
    uint32_t seed = 0;
    int32_t MaxPiecesPerBar = 0;
    int32_t bar_length = 0;
    int32_t Width = 0;
    int32_t BladeWidth = 0;
    int32_t MaxGarbageWaste = 0;
    int32_t MinReusedWaste = 0;
    int32_t last_cut_width = 0;
    t_filler_callback on_progress = nullptr;
    t_filler_callback on_commit = nullptr;
    void* callback_user_data = nullptr;
    void* callback_record = nullptr;

    void init() { *this = t_bar_filler(); }
    void destroy() { init(); }
    // Fills one bar of `bar_length` from the loaded pieces and ends by calling
    // the commit callback, inside which the getters read the result.
    void run();
    void set_demand_count(int32_t n);
    void set_budget(int32_t n) { filling_budget = n; }
    int32_t budget() const { return filling_budget; }
    void set_callbacks(void* user_data, t_filler_callback progress, t_filler_callback commit, void* record);
    void stop() { idle = 1; }
    uint8_t improved() const { return improved_flag; }
    int32_t filling_count() const { return idle ? filling_piece_count : 0; }
    double filling_waste() const { return filling_waste_value; }
    double filling_utility() const { return idle ? filling_utility_value : 0; }
    int32_t repetition_count() const { return static_cast<int32_t>(repetitions.size()); }
    // Slot j of row i; false (slot untouched) outside the table or while running.
    bool get_slot(int32_t j, int32_t i, t_bar_piece_slot& slot) const;
    // Lays record.order (count entries) with the flags of `slots` and writes the
    // start and end of every placed piece; count becomes the number placed.
    // Joints are measured as the evaluator of the filler's rotation
    // permissions measured them when it filled the bar.
    void piece_positions(const t_demand_piece* pieces, t_bar_candidate& record, int32_t& count,
                         t_bar_piece_slot* slots, double* starts, double* ends) const;
    // Whether the evaluator chosen by the rotation permissions judges joints
    // by folded angles (any permission that can turn a piece end over) rather
    // than by complementary raw angles.
    bool folded_joints() const;

    // The steps of a run, on the candidates chosen from the loaded pieces; each
    // writes `chosen` with candidate positions as demand indices.
    std::vector<int32_t> select_candidates() const;
    bool all_square() const;
    void fill_greedy(std::vector<t_demand_piece>& candidates, std::vector<t_bar_piece_slot>& chosen);
    // False when the tables cannot be had; nothing is then filled.
    bool fill_exact(std::vector<t_demand_piece>& candidates, std::vector<t_bar_piece_slot>& chosen);
    void fill_evolutionary(std::vector<t_demand_piece>& candidates, std::vector<t_bar_piece_slot>& chosen);
    void mutate(const t_bar_candidate& individual, t_bar_candidate& mutant, std::mt19937& random) const;
    void find_repetitions();

    int32_t demand_count() const { return loaded.count(); }
    // False (outputs untouched) for an index outside the loaded pieces.
    bool get_demand_piece(int32_t i, int32_t& length, double& angle_1, double& angle_2) const;
    int32_t get_demand_mark(int32_t i) const;
    // Ignored unless both angles lie in 0 to 180.
    void set_demand_piece(int32_t i, int32_t length, double angle_1, double angle_2);
    // Removes the pieces of the first k rows and renumbers the rest.
    void drop_repetitions(int32_t k);
    int32_t get_angled_end_cut() const { return angled_end_cut; }
    void set_angled_end_cut(int32_t v)
    {
        if (idle)
            angled_end_cut = v;
    }
    int32_t get_extra_setting() const { return extra_setting; }
    void set_extra_setting(int32_t v)
    {
        if (idle)
            extra_setting = v;
    }
    int32_t extra_setting = 0;

    // Lays candidate.order (up to `count` entries, -1 ends it) on the bar and
    // keeps the longest prefix whose remainder the waste limits accept.
    // Preconditions: `pieces` holds every index of the order, `slots` at least
    // `count` entries, and no piece is longer than the bar (the first piece is
    // laid without a fit test). Writes `placed`, the slots and the candidate's
    // three lengths; reads its order and first_rotated.
    void evaluate_bar(int32_t count, const t_demand_piece* pieces, t_bar_candidate& candidate,
                      int32_t& placed, t_bar_piece_slot* slots) const;
    void evaluate_bar_fixed(int32_t count, const t_demand_piece* pieces, t_bar_candidate& candidate,
                            int32_t& placed, t_bar_piece_slot* slots) const;
    void evaluate_bar_ox(int32_t count, const t_demand_piece* pieces, t_bar_candidate& candidate,
                         int32_t& placed, t_bar_piece_slot* slots) const;
    void evaluate_bar_oy(int32_t count, const t_demand_piece* pieces, t_bar_candidate& candidate,
                         int32_t& placed, t_bar_piece_slot* slots) const;
    void evaluate_bar_oz(int32_t count, const t_demand_piece* pieces, t_bar_candidate& candidate,
                         int32_t& placed, t_bar_piece_slot* slots) const;
    void evaluate_bar_ox_oz(int32_t count, const t_demand_piece* pieces, t_bar_candidate& candidate,
                            int32_t& placed, t_bar_piece_slot* slots) const;
    void evaluate_bar_ox_oy(int32_t count, const t_demand_piece* pieces, t_bar_candidate& candidate,
                            int32_t& placed, t_bar_piece_slot* slots) const;
    void evaluate_bar_oy_oz(int32_t count, const t_demand_piece* pieces, t_bar_candidate& candidate,
                            int32_t& placed, t_bar_piece_slot* slots) const;
    void evaluate_bar_all(int32_t count, const t_demand_piece* pieces, t_bar_candidate& candidate,
                          int32_t& placed, t_bar_piece_slot* slots) const;
};

// The exact filling's budget for a run: 1e9 / (pieces × length runs of the
// stock list). The product is taken in 64 bits: with 100 000 pieces and as many
// runs it is 1e10, which a 32-bit count would wrap into a small or negative
// divisor and so a huge budget.
int32_t filling_budget_for(int64_t pieces, int64_t length_runs);

bool all_square_records(const std::vector<t_demand_piece>& pieces, double tolerance);
void fill_identity(std::vector<int32_t>& order);
void sort_loaded_by_length(t_demand_piece* a, int first, int last);

// The far-end angle of a piece after the rotations Ox, Oy, Oz in that order.
double end_angle_after_rotation(uint8_t rotated_ox, uint8_t rotated_oy, uint8_t rotated_oz,
                                const t_demand_piece& piece);
t_turned_angles rotate_piece_angles(uint8_t rotated_ox, uint8_t rotated_oy, uint8_t rotated_oz,
                                    t_demand_piece& piece);

// What is left of the bar after the placed pieces and the closing cut, never
// negative; waste_without_blade is the bar less the pieces' net length.
double bar_remainder(int32_t angled_closing_cut, int32_t bar_length, int32_t blade_width,
                     const t_bar_candidate& candidate, const t_bar_piece_slot* slots, int32_t placed,
                     const t_demand_piece* last_piece, double& waste_without_blade);

// The joint between a far end at angle p and a start at angle s (folded value
// f): the kerf, the length the two ends share and the gap. The complement test
// nests only ends on opposite sides of 90; the folded test counts every joint as
// nesting, the piece having been turned to make it so.
struct t_mitre_joint
{
    double cut;
    double overlap;
    double gap;
};
t_mitre_joint mitre_joint(const t_bar_filler& filler, double p, double s, double f, bool folded_test);

// An angle folded into (0, 90].
inline double folded_angle(double a)
{
    return a <= 90 ? a : 180 - a;
}
