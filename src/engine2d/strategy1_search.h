#pragma once
// Single-sheet strategy 1: an evolutionary search over piece orders with a
// rotation gene per piece, each order placed bottom-left on two skyline
// profiles. Three populations evolve side by side: on the work rectangle, on
// the rectangle turned by a quarter (when it is not square), and an embedded
// strategy-0 search whose best guillotine layout is compacted at the end. The
// result has pieces and waste rectangles but no cuts; a refill pass then fills
// the waste rectangles of the finished sheet by searches of their own.

#include "engine2d/engine_callback.h"
#include "engine2d/engine_records.h"
#include "engine2d/free_rectangle_ga.h"
#include "engine2d/priority_groups.h"
#include "engine2d/sheet_layout.h"
#include "engine2d/sheet_plan.h"

#include <cstdint>
#include <vector>

// One stretch of a skyline profile: over [start, start + length) a piece may
// begin at level (y for the bottom profile, x for the left one).
struct t_profile_segment
{
    int32_t start = 0;
    int32_t length = 0;
    int32_t level = 0;
};

// A candidate of strategy 1. Its layout holds placed pieces and, once built,
// waste rectangles; never cuts. The direction and run genes of the base are
// not used.
struct t_strip_chromosome : t_piece_order_chromosome
{
    int32_t bottom_segments = 0;
    int32_t left_segments = 0;
    // Decoding work: the two profiles, reused from decoding to decoding.
    std::vector<t_profile_segment> bottom_profile;
    std::vector<t_profile_segment> left_profile;

    void init();
    // Sizes the arrays from piece_capacity (n) and piece_bound (m).
    void allocate();
    t_strip_chromosome& assign(const t_strip_chromosome& other);
    void mutate(const t_rectangular_part* pieces, const int32_t* group_ends, const uint8_t* group_same_size,
                int parent_position, double rate, t_random_generator& random);
    bool is_better_than(const t_strip_chromosome& other) const;
    bool is_better_turned(const t_strip_chromosome& other) const;
    bool has_less_waste(const t_strip_chromosome& other) const;
    static int rank_compare(const t_strip_chromosome& a, const t_strip_chromosome& b);

    // Places the pieces in sequence order at the lowest, then leftmost,
    // position the profiles offer on the work sheet.
    void decode(const t_rectangular_part* pieces, int n, const t_rectangular_stock& work_sheet, int32_t kerf);
    // No pieces, wastes or cuts; both profiles one segment; every piece unplaced.
    void reset_layout(const t_rectangular_stock& work_sheet);
    // Adds a piece at (x, y) with extents x_size by y_size and raises both profiles.
    void add_piece(const t_layout_piece& piece, const t_rectangular_stock& work_sheet, int32_t kerf);
};

// Finds the lowest, then leftmost, position for the piece on either profile,
// in the gene's orientation and, when the piece may turn, the other one.
bool find_skyline_position(const t_rectangular_part& piece, const std::vector<t_profile_segment>& bottom,
                           const std::vector<t_profile_segment>& left, const t_rectangular_stock& work_sheet,
                           int32_t kerf, int gene, int32_t& best_x, int32_t& best_y, int& orientation);
// Empties segments that are too short or below 0, caps the levels and joins
// neighbours of one level; the profile covers extent.
void normalise_profile(std::vector<t_profile_segment>& profile, int32_t extent, int32_t level_cap);
// Raises a profile under a piece placed at pos (along the profile) of size
// along, standing at level across_pos with size across.
void raise_profile(std::vector<t_profile_segment>& profile, int32_t pos, int32_t along, int32_t across_pos,
                   int32_t across, int32_t extent, int32_t level_cap, int32_t kerf);
// Whether the point lies strictly inside some placed piece grown by the kerf.
bool point_in_grown_piece(const t_layout_base& layout, int32_t x, int32_t y, int32_t kerf);
// -1 when a comes before b in reading order along strips of overlapping rows.
int compare_by_position(const t_layout_piece& a, const t_layout_piece& b);
// Whether piece a of the layout moved to (x, y) keeps a kerf from every later piece.
bool clear_of_later_pieces(const t_layout_base& layout, int a, int32_t x, int32_t y, int32_t kerf);
bool find_compaction_position(const t_layout_base& layout, int a,
                              const std::vector<t_profile_segment>& bottom,
                              const std::vector<t_profile_segment>& left,
                              const t_rectangular_stock& work_sheet, int32_t right_bound, int32_t kerf,
                              int32_t& best_x, int32_t& best_y);
void turn_piece_list(const t_rectangular_part* pieces, int n, std::vector<t_rectangular_part>& copy);
// Takes (x, y) when it is lower than the best, or as low and further left.
bool take_lower_position(int orientation, int32_t x, int32_t y, int32_t& best_x, int32_t& best_y,
                         int& chosen);

struct t_strip_ga
{
    int32_t best_index = 0;
    t_rectangular_parameters parameters;
    uint8_t stop = 0;
    uint8_t cancelled = 0; // cleared by the single-sheet engine before each search
    int32_t improved = 0;
    t_priority_groups groups;
    double mutation_rate = 0.1;
    t_work_pulse pulse;
    // The draws of this search and of its embedded one; seeded at its start.
    t_random_generator random;

    void init();
    // The whole search of the work rectangle (the sheet, or a waste of it).
    void run(t_sheet_plan& plan, const t_rectangular_part* pieces, int n, const t_layout_waste& rectangle,
             const t_rectangular_stock& sheet, int restart_index, int m, t_engine_callback hook);
    // Fills each waste of the finished sheet once by a search of its own; true
    // when it changed the sheet. pieces: every slot of the single-sheet engine.
    bool refill_wastes(t_sheet_plan& plan, const t_rectangular_part* pieces, int n, int restart_index,
                       const t_rectangular_stock& sheet, t_engine_callback hook);
    void stop_request() { stop = 1; }
    // The caller's stop (not the stagnation limit): also ends the building of
    // the populations, a generation under way and the refill of wastes.
    void cancel_request()
    {
        stop = cancelled = 1;
        embedded.cancel_request();
    }
    void clear_cancel() { cancelled = embedded.cancelled = 0; }
    void set_pulse(t_engine_callback callback)
    {
        pulse.callback = callback;
        embedded.pulse.callback = callback;
    }

    // Replaces the candidate's wastes by the free space around its pieces,
    // split on a grid of the pieces' grown edges.
    void build_wastes(t_strip_chromosome& candidate, const t_rectangular_stock& work_sheet);
    // Slides the pieces of a strategy-0 layout down and left on the profiles.
    void compact_layout(t_piece_order_chromosome& layout, t_strip_chromosome& compacted,
                        const t_rectangular_part* pieces, int n, const t_rectangular_stock& work_sheet);

  private:
    struct population_set
    {
        std::vector<t_strip_chromosome> storage;
        std::vector<t_strip_chromosome*> members;
        t_strip_chromosome elite;
    };

    void allocate_population(population_set& set, int n, int count, int32_t L, int32_t W, int m);
    void release_population(population_set& set);
    void initial_population(population_set& set, int n, const t_rectangular_part* pieces, int restart_index);
    void prepare_candidate(t_strip_chromosome& c, int n, int32_t L, int32_t W, int m) const;
    t_candidate_shape candidate_shape(int n, int32_t L, int32_t W, int m) const;
    void evaluate(t_strip_chromosome& c, int n, const t_rectangular_part* pieces,
                  const t_rectangular_stock& work_sheet);
    void evaluate_embedded(t_piece_order_chromosome& c, int n, const t_rectangular_part* pieces,
                           const t_rectangular_stock& work_sheet);
    // Decodes the first parents; the number decoded, all of them unless a
    // stop came first (at least one).
    int start_population(population_set& set, int n, const t_rectangular_part* pieces,
                         const t_rectangular_stock& work_sheet, int restart_index);
    // One generation; true when the elite improved.
    bool breed(population_set& set, int n, const t_rectangular_part* pieces,
               const t_rectangular_stock& work_sheet);
    bool breed_embedded(int n, const t_rectangular_part* pieces, const t_rectangular_stock& work_sheet);
    t_strip_chromosome& choose_result(const t_rectangular_part* pieces, int n,
                                      const t_rectangular_stock& work_sheet, bool square);

    population_set upright;
    population_set turned;
    t_free_rectangle_ga embedded;
    t_piece_order_chromosome embedded_elite;
    t_strip_chromosome compacted;
    t_block_table table;
    std::vector<t_rectangular_part> turned_pieces;
    // Work of the waste builder and of the refill pass.
    std::vector<int32_t> grid_x;
    std::vector<int32_t> grid_y;
    std::vector<uint8_t> cell_free;
    std::vector<t_layout_waste> built;
};
