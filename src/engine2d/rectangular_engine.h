/*
 * Declares the engine class, which keeps the input, the parameters, the run state and the result
 * in one object. A run goes from one of the run_ methods through run_entry to optimize, and static
 * hooks let the single-sheet engine report back during it. The idle flag ties these together: the
 * clamping setters and most result getters test it, and stop raises it to ask a run to end. The
 * object owns its sheet engine and cannot be copied, while the fill_ pointers only borrow.
 */
#pragma once
// The rectangular sheet engine: the caller installs two callbacks, passes the
// technical parameters in engine units through clamping setters, fills the part
// array (one record per unit of quantity) and the stock array, and starts a
// synchronous run. Inside the done callback the getters read the final
// solution; after it returns the solution and both input arrays are gone.
//
// Preconditions: lengths, widths and trims are positive engine-unit integers
// of at most 2^31 - 1; the caller validates its input before filling the arrays.

#include "engine2d/cutting_solution.h"
#include "engine2d/engine_callback.h"
#include "engine2d/engine_records.h"
#include "engine2d/single_sheet_engine.h"

#include <cstdint>
#include <memory>
#include <vector>

// Runs per restart and the stagnation limit of the single-sheet searches, by the
// number of part records.
void driver_run_counts(int part_count, int& runs_per_restart, int& stagnation_limit);
// The optimisation level of the long run: the given level capped by the number
// of part records.
int long_run_level(int part_count, int optimization_level);

// Holds one problem at a time; a second one needs another object, or both arrays filled again once
// the first run has ended.
class t_rectangular_engine
{
  public:
    t_rectangular_engine() { construct(); }
    ~t_rectangular_engine() { destroy(); }
    // A copy could not share sheet_engine, which has a single owner, and its raw fill_ pointers
    // would still lead to the source object's data.
    t_rectangular_engine(const t_rectangular_engine&) = delete;
    t_rectangular_engine& operator=(const t_rectangular_engine&) = delete;

    void construct();
    void destroy();
    // The text lives in the object's own buffer, so the pointer must not be used after the object
    // is gone.
    const char* get_version_text() const { return version_text; }

    // Installed by the caller before a run.
    t_engine_callback progress_callback;
    // construct empties both callbacks, so after a direct call to it they have to be installed
    // again.
    t_engine_callback done_callback;

    // The setters return nothing, so reading a value back is the way to see what the clamping
    // left: set_number_of_stages(0) reads back as 2.
    void set_cutter_thickness(int32_t v);
    void set_minimal_break_width(int32_t v);
    void set_minimal_break_length(int32_t v);
    void set_optimization_level(int32_t v);
    void set_random_seed(int32_t v) { parameters.random_seed = v; }
    void set_cut_all_strips_first(int v);
    void set_first_direction_multi_stages(int v);
    void set_single_piece_strips(int v);
    void set_waste_type(int v);
    void set_only_pieces_of_the_same_size_in_a_strip(int v);
    void set_number_of_stages(int32_t v);
    void set_size_tolerance(int32_t v);
    void set_maximal_cut_length(int32_t v);
    void set_minimal_useful_size(int32_t v);

    // Allocation comes before the set calls, and allocating again throws away the records already
    // set.
    void allocate_parts(int n);
    void allocate_stock(int n);
    // Use one of the two set_part methods per record. This one resets the grain, while
    // set_part_with_grain leaves allow_rotation as it was.
    void set_part_with_rotation(int i, int32_t length, int32_t width, uint8_t allow_rotation, int64_t id,
                                int32_t priority);
    void set_part_with_grain(int i, int32_t length, int32_t width, uint8_t grain, int64_t id,
                             int32_t priority);
    void set_stock(int i, int32_t length, int32_t width, int32_t top, int32_t left, int32_t bottom,
                   int32_t right, int64_t id, int32_t priority, uint8_t grain, double price);
    bool get_stock(int i, int32_t& length, int32_t& width, int32_t& top, int32_t& left, int32_t& bottom,
                   int32_t& right, int64_t& id, int32_t& priority, uint8_t& grain, double& price) const;

    // Another run needs both arrays allocated and filled again, because the input does not outlive
    // the done callback.
    void run_strategy_0();
    void run_strategy_1();
    void run_strategy_2();
    void run_without_strategy();
    // A request, not a wait: the run ends when its own code next looks at the flag. With no run
    // active the call changes nothing.
    void stop() { idle = 1; }
    // Gives 0, 1 or 2 for the strategy being run, and -1 both between runs and during
    // run_without_strategy.
    int get_running_strategy() const;
    bool is_idle() const { return idle != 0; }

    // Result getters: valid inside the done callback.
    void get_number_of_sheets(int32_t& count) const;
    void get_number_of_placed_pieces(int32_t& count) const;
    // On false the stock outputs of the sheet getters are left untouched. Getters of a count or a
    // real figure set that figure to 0, while readers of a single piece, waste or cut write
    // nothing at all.
    bool get_sheet_stock(int i, int32_t& stock_index, int64_t& stock_id) const;
    bool get_sheet_number_of_pieces(int i, int32_t& count, int32_t& stock_index, int64_t& stock_id) const;
    bool get_sheet_number_of_cuts(int i, int32_t& count, int32_t& stock_index, int64_t& stock_id) const;
    bool get_sheet_number_of_wastes(int i, int32_t& count, int32_t& stock_index, int64_t& stock_id) const;
    bool get_sheet_piece(int i, int j, int32_t& top_x, int32_t& top_y, int32_t& bottom_x, int32_t& bottom_y,
                         uint8_t& rotated, int32_t& stock_index, int32_t& demand_index, int64_t& stock_id,
                         int64_t& part_id) const;
    bool get_sheet_waste(int i, int j, int32_t& top_x, int32_t& top_y, int32_t& bottom_x, int32_t& bottom_y,
                         int32_t& stock_index, int64_t& stock_id) const;
    bool get_sheet_waste_with_grain(int i, int j, int32_t& top_x, int32_t& top_y, int32_t& bottom_x,
                                    int32_t& bottom_y, int32_t& stock_index, int64_t& stock_id,
                                    uint8_t& grain) const;
    bool get_sheet_cut(int i, int j, int32_t& top_x, int32_t& top_y, int32_t& bottom_x, int32_t& bottom_y,
                       int32_t& thickness, int32_t& level, int32_t& stock_index, int64_t& stock_id) const;
    bool get_sheet_cut_without_level(int i, int j, int32_t& top_x, int32_t& top_y, int32_t& bottom_x,
                                     int32_t& bottom_y, int32_t& thickness, int32_t& stock_index,
                                     int64_t& stock_id) const;
    bool get_sheet_cut_with_last_field(int i, int j, int32_t& top_x, int32_t& top_y, int32_t& bottom_x,
                                       int32_t& bottom_y, int32_t& thickness, int32_t& level,
                                       int32_t& stock_index, int64_t& stock_id, int32_t& cut_tag) const;
    bool get_sheet_cut_length(int i, double& cut_length, int32_t& stock_index, int64_t& stock_id) const;
    bool get_sheet_waste_surface(int i, double& waste_surface, int32_t& stock_index, int64_t& stock_id) const;
    bool get_sheet_covered_area_percent(int i, double& percent, int32_t& stock_index,
                                        int64_t& stock_id) const;
    bool get_sheet_cut_waste(int i, double& cut_waste, int32_t& stock_index, int64_t& stock_id) const;
    bool get_sheet_garbage_waste(int i, double& garbage_waste, int32_t& stock_index, int64_t& stock_id) const;
    bool get_sheet_number_of_backup_cuts(int i, int32_t& count, int32_t& stock_index,
                                         int64_t& stock_id) const;
    bool get_sheet_backup_cut(int i, int j, int32_t& top_x, int32_t& top_y, int32_t& bottom_x,
                              int32_t& bottom_y, int32_t& thickness, int32_t& level, uint8_t& cut_flag,
                              int32_t& stock_index, int64_t& stock_id) const;
    // Covers the whole solution and has no idle check, so during a run the figure is whatever
    // final_solution holds at that moment.
    double get_total_waste() const { return final_solution.waste; }
    bool get_part_placement(int i, int32_t& sheet_index, int32_t& stock_index, int64_t& part_id,
                            int64_t& stock_id) const;
    // Starts from a stock record where get_part_placement starts from a part, so it can also show
    // which stock stayed unused.
    void get_stock_sheet_index(int i, int32_t& sheet_index, int64_t& stock_id) const;
    // The whole sheet layout, for callers that read it in one piece.
    const t_sheet_layout* get_sheet_layout(int i) const;

    // The parameter getters have no idle check and can be called during a run, for example from
    // the progress callback.
    int32_t get_cutter_thickness() const { return parameters.cutter_thickness; }
    int32_t get_optimization_level() const { return parameters.optimization_level; }
    int32_t get_random_seed() const { return parameters.random_seed; }
    int get_first_direction_multi_stages() const { return parameters.first_direction_multi_stages; }
    int32_t get_maximal_cut_length() const { return parameters.maximal_cut_length; }
    int get_cut_all_strips_first() const { return parameters.cut_all_strips_first; }
    int get_only_pieces_of_the_same_size_in_a_strip() const
    {
        return parameters.only_pieces_of_the_same_size_in_a_strip;
    }
    int32_t get_size_tolerance() const { return parameters.size_tolerance; }
    int32_t get_number_of_stages() const { return parameters.number_of_stages; }
    int32_t get_minimal_useful_size() const { return parameters.minimal_useful_size; }
    int get_waste_type() const { return parameters.waste_type; }
    // An unset width and a width set to 0 both read as 0 here; get_parameters() still shows the -1
    // of the unset one.
    int32_t get_minimal_break_width() const
    {
        return parameters.minimal_break_width < 0 ? 0 : parameters.minimal_break_width;
    }
    int32_t get_minimal_break_length() const
    {
        return parameters.minimal_break_length_2d < 0 ? 0 : parameters.minimal_break_length_2d;
    }
    // The setter keeps the byte it is given, so set_single_piece_strips(7) stores 7 and reads back
    // as 1.
    int get_single_piece_strips() const { return parameters.single_piece_strips != 0 ? 1 : 0; }
    // Counts records, not distinct sizes: two sizes with quantities 3 and 2 make 5.
    int32_t get_number_of_parts() const { return static_cast<int32_t>(parts.size()); }
    int32_t get_number_of_stocks() const { return static_cast<int32_t>(stock.size()); }
    bool get_part_with_rotation(int i, int32_t& length, int32_t& width, uint8_t& allow_rotation, int64_t& id,
                                int32_t& priority) const;
    bool get_part_with_grain(int i, int32_t& length, int32_t& width, uint8_t& grain, int64_t& id,
                             int32_t& priority) const;
    // Refers to the live parameters, so later setter calls show through it; a caller that needs a
    // snapshot has to copy.
    const t_rectangular_parameters& get_parameters() const { return parameters; }

    // Writes the parameters, parts and stock as an XML problem file; false when
    // the file cannot be written.
    bool save_problem(const char* path) const;

  private:
    // run_entry compares the value with s0, s1 and s2 to set the three flags. A new strategy
    // therefore needs a flag of its own, a line in run_entry and a case in get_running_strategy.
    enum class strategy
    {
        none,
        s0,
        s1,
        s2
    };

    void run_entry(strategy s);
    void optimize(t_engine_callback progress, t_engine_callback done);
    void fill_sheets(t_cutting_solution& solution, int level, int restart_index,
                     const std::vector<t_rectangular_stock>& stock_list,
                     const std::vector<t_rectangular_part>& part_list,
                     const std::vector<int32_t>& group_ends);
    void configure_sheet_engine(const t_rectangular_stock& s, int level);
    int load_fitting_pieces(const t_rectangular_stock& s, const t_cutting_solution& solution,
                            bool& some_remaining);
    void group_stock();
    void sort_copies();
    void improve_with_sheet_patterns();
    // Calls the run's progress function unless a stop was asked for already,
    // and tells whether one was: the caller stops the run from that call.
    bool hear_from_caller();
    // Static functions have no this, so whatever a hook works on has to reach it through the void
    // pointer.
    static void on_sheet_engine_progress(void* engine);
    static void on_sheet_engine_pulse(void* engine);
    static void on_sheet_engine_done(void* engine);
    void sheet_done();
    void assemble_sheet_layout(t_sheet_layout& layout, int copy);
    const t_sheet_layout* result_sheet(int i) const;

    int32_t restarts = 5;
    t_cutting_solution best_solution;
    std::vector<int32_t> slot_to_part_position;
    std::vector<int32_t> slot_to_demand_index;
    // Owned by this object: construct replaces it and destroy releases it.
    std::unique_ptr<t_single_sheet_engine> sheet_engine;
    int32_t hook_counter = 0;
    t_engine_callback run_progress;
    t_rectangular_parameters parameters;
    // The result getters read this solution and never best_solution.
    t_cutting_solution final_solution;
    // Kept in the caller's order, because the i of the set and get calls is a position here.
    // Reordering this array or stock would attach the wrong ids to results, so sorting belongs on
    // the copies below.
    std::vector<t_rectangular_part> parts;
    std::vector<t_rectangular_stock> stock;
    int32_t stagnation_limit = 5;
    // 1 outside a run. While it is 0, changes through the clamping setters are dropped and
    // result_sheet gives null.
    uint8_t idle = 1;
    int32_t total_placed = 0;
    // At most one of the three flags is 1, and only while run_entry is waiting for optimize.
    uint8_t strategy_0 = 0;
    uint8_t strategy_1 = 0;
    uint8_t strategy_2 = 0;
    char version_text[20] = "4.5.3.1";

    // Run state.
    std::vector<t_rectangular_stock> sorted_stock;
    std::vector<t_rectangular_part> sorted_parts;
    // Shares its name with the free function in priority_groups.h and hides it inside the member
    // functions, so a call there needs a leading ::. By that function's rule, priorities 1, 1, 2
    // give the ends 1 and 2.
    std::vector<int32_t> stock_group_ends;
    std::vector<t_sheet_layout> layout_pool;
    int32_t saved_seed = 0;
    int32_t saved_break_width = 0;
    int32_t saved_break_length = 0;

    // State of one fill_sheets call.
    t_cutting_solution* fill_solution = nullptr;
    // These pointers own nothing, so the lists they lead to must stay alive and in place for the
    // whole call.
    const std::vector<t_rectangular_stock>* fill_stock = nullptr;
    const std::vector<t_rectangular_part>* fill_parts = nullptr;
    std::vector<uint8_t> placed_in_pass;
    std::vector<uint8_t> used_in_pass;
    int32_t sheets_at_pass_start = 0;
    int32_t current_stock_position = -1;
    int32_t copies_accepted = 0;
    t_sheet_layout pass_best;
    t_sheet_layout new_layout;
};
