#pragma once
// The sheet-pattern program: after the heuristic runs, the distinct sheet
// layouts they produced become the columns of a covering program over the part
// types. Its relaxation is solved with the dense simplex, the repetitions are
// rounded down in one application pass, and the chosen sheets are written into
// a cutting solution; a heuristic run on what remains completes it. Lengths
// are engine integers.
//
// Part and stock types come from the sorted copies with equal records brought
// together first, so that each type is one run of the merged array even where
// the sort's tolerances left equal records apart. In the working types,
// `quantity` is what remains and `first_position` the merged position of the
// next free record; their length and width include one cutter thickness.

#include "engine2d/cutting_pattern.h"
#include "engine2d/cutting_solution.h"
#include "engine2d/engine_records.h"
#include "engine2d/sheet_layout.h"
#include "engine2d/simplex_tableau.h"

#include <cstdint>
#include <functional>
#include <vector>

// Appends the chosen sheets to the solution (reset by the caller; placement
// maps shorter than the record indexes grow). A copy of a pattern leaves out,
// as waste, the pieces of types whose demand is already met; a copy that would
// place nothing is not cut. When demand remains, every part and sheet that
// remain go to the two leftover lists (empty on entry). The pool's layouts
// move into the program; nothing happens when there is no part, no stock or
// no pooled layout. The simplex asks `stop` between its pivots; false when a
// stop ended the program: then nothing is appended and both lists stay empty.
bool solve_sheet_patterns_lp(t_cutting_solution& solution,
                             const std::vector<t_rectangular_part>& sorted_parts,
                             const std::vector<t_rectangular_stock>& sorted_stock, int32_t cutter_thickness,
                             int32_t break_length, int32_t break_width, int32_t maximal_cut_length,
                             std::vector<t_rectangular_part>& leftover_parts,
                             std::vector<t_rectangular_stock>& leftover_stock,
                             std::vector<t_sheet_layout>& pool, const t_pattern_stop_probe& stop = {});

// The columns (from the pool, or one homogeneous pattern per part type when the
// pool is empty) with the relaxation's values as their repetitions (all 0
// when the program has no solution). False when `stop` ended the program.
bool solve_sheet_patterns_relaxation(const std::vector<t_part_type>& part_types,
                                     const std::vector<t_stock_type>& stock_types,
                                     std::vector<t_sheet_pattern>& patterns,
                                     std::vector<t_sheet_layout>& pool, const std::vector<int32_t>& part_map,
                                     const std::vector<int32_t>& stock_map, int32_t cutter_thickness,
                                     int32_t break_length, int32_t break_width, int32_t maximal_cut_length,
                                     const t_pattern_stop_probe& stop = {});

// One pattern per pooled layout, which moves into it (the pool is emptied). A
// layout holding a piece of no known part, or cut from no known stock record,
// gives no pattern.
void patterns_from_layouts(std::vector<t_sheet_pattern>& patterns, std::vector<t_sheet_layout>& pool,
                           const std::vector<int32_t>& part_map, int32_t part_type_count,
                           const std::vector<int32_t>& stock_map);

// Per part type, a grid of its pieces on the first stock type that holds it.
// The grid's rows run along the sheet length unless a maximal cut length
// shorter than the sheet length (but not its width) asks for columns; a part
// type whose grid cannot be cut under the maximal cut length gets no pattern.
// The layouts' pieces carry their part type as demand_index.
void homogeneous_patterns(const std::vector<t_part_type>& part_types,
                          const std::vector<t_stock_type>& stock_types, int32_t cutter_thickness,
                          int32_t break_length, int32_t break_width, int32_t maximal_cut_length,
                          std::vector<t_sheet_pattern>& patterns);

// The layout pool's equality: equal layouts (t_layout_base::equals) whose
// pieces, one by one, are cut from equal part records, so that an a x b part
// turned and a b x a part in the same place make two columns. parts[i] is the
// record of part index i; a piece of an index not found there matches only
// the same index.
bool same_pooled_layout(const t_sheet_layout& a, const t_sheet_layout& b,
                        const std::vector<t_rectangular_part>& parts);
// Appends a copy of the layout to the pool unless the pool holds one the same.
void add_to_layout_pool(std::vector<t_sheet_layout>& pool, const t_sheet_layout& layout,
                        const std::vector<t_rectangular_part>& parts);

// Settings of the pattern step of a run.
struct t_pattern_step_settings
{
    int32_t cutter_thickness = 0;
    int32_t break_length = 0;
    int32_t break_width = 0;
    int32_t maximal_cut_length = 0;
    int32_t minimal_useful_size = 0;
    bool strategy_0 = false;
    bool strategy_1 = false;
    uint8_t waste_type = 0;
    uint8_t first_direction_multi_stages = 0;
    // Asked between the simplex's pivots; an empty probe never stops.
    t_pattern_stop_probe stop;
};

// The heuristic sheet-by-sheet run on what the pattern pass left over: fills
// `into` from the leftover stock; true when a stop cut it short.
using t_leftover_run =
    std::function<bool(t_cutting_solution& into, const std::vector<t_rectangular_stock>& stock,
                       const std::vector<t_rectangular_part>& parts)>;

// What one pattern step did, for measurements: part records demanded, the
// rounded pass's sheets and pieces, whether a leftover run followed and what
// it added, and the heuristic plan against the combined one.
struct t_pattern_step_outcome
{
    int32_t demand = 0;
    int32_t pattern_sheets = 0;
    int32_t pattern_pieces = 0;
    bool leftover_run = false;
    int32_t leftover_sheets = 0;
    int32_t leftover_pieces = 0;
    int32_t heuristic_sheets = 0;
    int32_t heuristic_pieces = 0;
    bool heuristic_kept = false;
    // A stop ended the step: the heuristic plan was kept.
    bool stopped = false;
};

// Called after every pattern step when set (benchmarks); set it before runs start.
using t_pattern_step_observer = void (*)(const t_pattern_step_outcome&);
void set_pattern_step_observer(t_pattern_step_observer observer);

// The pattern step of a run: final_solution becomes the leftover run's sheets
// (when the pattern pass left demand) followed by the pattern sheets, unless
// the heuristic best is better by the solution order, in which case it becomes
// a copy of best. A stop during the step also makes it a copy of best: the
// step's plan is whole only once its leftover run has ended. The pool is
// emptied.
void combine_with_sheet_patterns(t_cutting_solution& final_solution, const t_cutting_solution& best,
                                 const std::vector<t_rectangular_part>& sorted_parts,
                                 const std::vector<t_rectangular_stock>& sorted_stock,
                                 std::vector<t_sheet_layout>& pool, const t_pattern_step_settings& settings,
                                 const t_leftover_run& leftover_run);
