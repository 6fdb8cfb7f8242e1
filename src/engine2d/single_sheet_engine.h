#pragma once
// Fills one stock sheet with pieces chosen from a given list, by one of three
// single-sheet strategies, and counts how often the filled pattern repeats in
// the remaining pieces. The multi-sheet driver configures it for every
// candidate sheet and reads the filled sheet inside its done hook.

#include "engine2d/engine_callback.h"
#include "engine2d/engine_records.h"
#include "engine2d/free_rectangle_ga.h"
#include "engine2d/sequence_strategy_b.h"
#include "engine2d/sheet_plan.h"
#include "engine2d/strategy1_search.h"

#include <cstdint>
#include <vector>

class t_single_sheet_engine
{
  public:
    t_single_sheet_engine() { construct(); }
    void construct();
    void destroy();

    void set_callbacks(t_engine_callback::function_type progress, t_engine_callback::function_type done,
                       void* user_data);
    // Called by the searches between their progress calls while they build or
    // breed a large population (t_work_pulse).
    void set_pulse(t_engine_callback pulse) { pulse_hook = pulse; }
    void copy_parameters(const t_rectangular_parameters& p);
    void set_sheet_length(int32_t v);
    void set_sheet_width(int32_t v);
    void set_trim_top(int32_t v);
    void set_trim_left(int32_t v);
    void set_trim_bottom(int32_t v);
    void set_trim_right(int32_t v);
    void set_cutter_thickness(int32_t v);
    void set_minimal_break_width(int32_t v);
    void set_minimal_break_length(int32_t v);
    void set_optimization_level(int32_t v);
    void set_maximal_cut_length(int32_t v);
    void set_first_direction_multi_stages(int v);
    void set_waste_type(int v);
    void set_size_tolerance(int32_t v);
    void set_cut_all_strips_first(uint8_t v);
    void set_only_pieces_of_the_same_size_in_a_strip(uint8_t v);
    void set_number_of_stages(int32_t v) { parameters.number_of_stages = v; }
    void set_random_seed(int32_t v) { parameters.random_seed = v; }
    void set_stagnation_limit(int32_t v) { stagnation_limit = v; }
    void set_piece_count(int32_t v) { piece_count = v; }
    void set_mutation_rate(double v);
    void allocate_pieces(int n);
    void set_piece(int i, int32_t length, int32_t width, uint8_t allow_rotation, int64_t id, int32_t priority,
                   int32_t fitting_stock_count, uint8_t rotated);
    // The four further settings, kept and read back only.
    void set_setting_1(int32_t v);
    void set_setting_2(int32_t v);
    void set_setting_3(int32_t v);
    void set_setting_4(int32_t v);

    void run_strategy_0(int restart_index, t_engine_callback progress, t_engine_callback done);
    void run_strategy_1(int restart_index, t_engine_callback progress, t_engine_callback done);
    void run_strategy_2(int restart_index, t_engine_callback progress, t_engine_callback done);
    void stop();
    // The caller's stop: the search in hand ends at once with what it has
    // decoded, even inside the building of a population.
    void cancel();

    int32_t get_piece_count() const { return piece_count; }
    int32_t get_number_of_pieces() const { return idle ? filled_sheet.num_pieces : 0; }
    int32_t get_number_of_cuts() const { return idle ? filled_sheet.num_cuts : 0; }
    int32_t get_number_of_wastes() const { return idle ? filled_sheet.num_wastes : 0; }
    bool get_cut(int i, t_layout_cut& cut) const;
    // Corners of piece i and, for repetition c (0: the filled sheet itself), its
    // rotation, slot and id.
    bool get_placed_piece(int i, int c, t_layout_piece& piece, int32_t& slot) const;
    bool get_waste(int i, t_layout_waste& waste) const;
    int32_t get_number_of_relative_cuts() const { return idle ? filled_sheet.num_relative_cuts : 0; }
    bool get_relative_cut(int i, t_layout_cut& cut) const;
    void get_last_extents(int32_t& last_x, int32_t& last_y) const;
    const t_sheet_plan& get_filled_sheet() const { return filled_sheet; }
    int32_t get_copy_count() const { return idle ? copy_count : 0; }
    int32_t get_piece_copy(int i) const;
    int is_piece_on_sheet(int i) const { return get_piece_copy(i) == 0 && idle ? 1 : 0; }
    int32_t get_improvement() const { return idle ? 0 : improvement; }
    int32_t get_last_improvement() const { return improvement; }
    double get_covered_percent() const;
    int get_running_strategy() const;
    int is_running() const { return idle ? 0 : 1; }

    const t_rectangular_parameters& get_parameters() const { return parameters; }
    int32_t get_sheet_length() const { return sheet.length; }
    int32_t get_sheet_width() const { return sheet.width; }
    const t_engine_trims& get_trims() const { return sheet.trims; }
    double get_mutation_rate() const { return mutation_rate; }
    int32_t get_stagnation_limit() const { return stagnation_limit; }
    bool get_piece(int i, int32_t& length, int32_t& width, uint8_t& allow_rotation, int64_t& id,
                   int32_t& priority) const;
    int32_t get_setting_1() const { return setting_1; }
    int32_t get_setting_2() const { return setting_2; }
    int32_t get_setting_3() const { return setting_3; }
    int32_t get_setting_4() const { return setting_4; }

    // The searches keep their candidates' storage from one sheet to the next;
    // the end of a whole run gives it back.
    void release_search_storage() { strategy_0_search.release_storage(); }

  private:
    void apply_default_cut_limit();
    void prepare_filled_sheet();
    void prepare_work_plan();
    template <typename Search>
    void fill_by_sequence_search(Search& search, int restart_index, t_engine_callback progress);
    void finish_staged_cuts();
    void fill_with_whole_sheet_waste();
    t_layout_waste whole_sheet() const;
    void choose_pieces();
    void mark_placed_slots();
    void count_copies();
    void finish_run(t_engine_callback done);

    t_rectangular_parameters parameters;
    t_free_rectangle_ga strategy_0_search;
    t_two_decoder_ga strategy_2_search;
    t_strip_ga strategy_1_search;
    t_rectangular_stock sheet;
    double mutation_rate = 0.1;
    uint8_t cut_limit_given = 0;
    int32_t copy_count = 0;
    uint8_t idle = 1;
    int32_t improvement = 1;
    uint8_t running_2 = 0;
    uint8_t running_1 = 0;
    uint8_t running_0 = 0;
    t_sheet_plan filled_sheet;
    t_sheet_plan spare_plan;
    std::vector<t_rectangular_part> piece_list;
    int32_t piece_count = 0;
    int32_t stagnation_limit = 1;
    t_engine_callback progress_hook;
    t_engine_callback done_hook;
    t_engine_callback pulse_hook;
    int32_t setting_1 = 0;
    int32_t setting_2 = 0;
    int32_t setting_3 = 0;
    int32_t setting_4 = 0;

    // Work of one strategy run: the chosen pieces, the area estimate and, per
    // repetition c and piece j, the slot, id and rotation of copy c of piece j.
    std::vector<t_rectangular_part> chosen;
    int num_chosen = 0;
    int estimate = 0;
    std::vector<int32_t> copy_slot;
    std::vector<int64_t> copy_id;
    std::vector<uint8_t> copy_rotated;
};
