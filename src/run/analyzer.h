#pragma once
// The run controller: the one object that holds a project in memory for
// optimisation. It owns the demand, the stock, the technical parameters, the
// engines, the results of the last run with their statistics, the copies kept
// to undo a booked plan and the summary of the last run.
//
// Threads: `run` executes on the worker thread; every other operation runs on
// the GUI thread while no run is active. While a run is active the GUI thread
// touches only the two atomic flags (`request_stop`, `is_idle`); it reads the
// results, statistics and summary after the worker has signalled the end of
// the run through its own done flag.
//
// A run's stop request is separate from the idle flag, so that a Cancel made
// between Start and the moment the worker enters `run` is not lost: Start calls
// `prepare_run` before it starts the worker, and `run` honours a request made
// at any time after that.

#include "engine1d/veltrum.h"
#include "engine2d/rectangular_engine.h"
#include "model/edge_band.h"
#include "model/extra_component.h"
#include "model/parts_list.h"
#include "model/rectangular_material.h"
#include "model/result_bar.h"
#include "model/result_sheet.h"
#include "model/result_statistics.h"
#include "model/result_true_shape_sheet.h"
#include "model/stock_list.h"
#include "model/technical_parameters.h"
#include "nesting/true_shape_nester.h"
#include "run/plan_csv_captions.h"
#include "run/run_summary.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// What booking a plan did.
enum t_apply_result
{
    apply_result_applied = 0,
    // A plan is booked already, here or before its project was saved;
    // nothing changed.
    apply_result_already_applied = 1,
    // A result names a stock row the stock list does not have, or rows hold
    // fewer sheets or bars than the results take (results read from a
    // project whose stock no longer matches, or that carry no row at all);
    // nothing changed.
    apply_result_invalid_stock_row = 2,
    // The offcuts would give the stock more rows than its file takes
    // (max_file_units); nothing changed.
    apply_result_too_many_stock_rows = 3
};

// Whether the result sheets may be ungrouped, and why not.
enum t_ungroup_check
{
    ungroup_possible = 0,
    // The copies would hold more pieces than max_run_units.
    ungroup_past_pieces = 1,
    // The copies would take more than max_ungrouped_bytes.
    ungroup_past_memory = 2,
    // The copies would hold more cuts or more offcuts than a project file
    // takes (max_project_cuts, max_project_wastes).
    ungroup_past_cuts = 3
};

// The most memory the sheets of a plan may take once ungrouped: what a plan
// of max_run_units sheets of one piece each takes, with room for a few cuts,
// offcuts and texts beside every piece (a run's plan takes far less).
constexpr int64_t max_ungrouped_bytes = max_run_units * 4000;

class t_analyzer
{
  public:
    using t_progress_function = std::function<void()>;

    t_analyzer() { construct(); }
    ~t_analyzer() { destroy(); }
    t_analyzer(const t_analyzer&) = delete;
    t_analyzer& operator=(const t_analyzer&) = delete;

    // Empty lists, default parameters, the engines with their callbacks bound.
    void construct();
    void destroy();

    // --- Undo copies of a booked plan; a plan is booked while parts_before_apply is set.
    std::unique_ptr<t_parts_list> parts_before_apply;
    std::unique_ptr<t_stock_list> stock_before_apply;
    std::unique_ptr<t_extra_component_list> extra_components_before_apply;
    std::unique_ptr<t_component_ref_list> component_refs_before_apply;
    // Stock of extra components a booked plan is taken from; not owned, null
    // unless attached.
    t_extra_component_list* extra_components = nullptr;
    std::unique_ptr<t_edge_band_list> edge_bands_before_apply;
    // Stock of edge bands a booked plan is taken from; not owned, null unless attached.
    t_edge_band_list* edge_bands = nullptr;

    // --- Working values of the flows: the material in progress.
    double linear_scale = 1.0;
    double sheet_scale = 1.0;
    int32_t sheet_decimals = 0;
    int32_t linear_decimals = 0;
    int32_t minimal_linear_decimals = 0;
    std::string version = "2020.06.28.0";
    int32_t sheet_placed_count = 0;
    int32_t sheet_count = 0;
    int32_t bar_placed_count = 0;
    int32_t bar_count = 0;
    int32_t true_shape_sheet_count = 0;
    int32_t true_shape_placed_count = 0;

    // Extra components required by the demand; kept in project files.
    t_component_ref_list component_refs;
    // The run's progress function, called between materials and by the engines'
    // progress relays.
    t_progress_function progress;

    t_rectangular_engine rectangular_engine;
    TVeltrum linear_engine;
    t_true_shape_nester true_shape_nester;

    // Rows of the notation check of the last run (notation_row_none when none);
    // a fraction row means results are turned back into fractions.
    int32_t first_fraction_row = notation_row_none;
    int32_t first_decimal_row = notation_row_none;

    // 1 while no run is active.
    std::atomic<unsigned char> idle{1};
    std::atomic<bool> stop_requested{false};

    // Processor seconds of the flows of the last run.
    double sheet_run_time = 0.0;
    double linear_run_time = 0.0;
    double true_shape_run_time = 0.0;
    unsigned char sheets_grouped = 0;
    unsigned char true_shape_sheets_grouped = 0;

    // --- The project: never null.
    std::unique_ptr<t_parts_list> parts;
    std::unique_ptr<t_stock_list> stock;
    std::unique_ptr<t_technical_parameters> technical_parameters;
    // Rotation rules per bar material; not owned, null in this edition.
    const t_linear_material_list* linear_materials = nullptr;
    // Set by the main window, whose tables show no material: the plain sheet
    // rows are planned, and their plans booked, as one material whatever
    // material they keep for their files (t_planned_materials). Unset, as for
    // a project run on its own, every material is planned apart.
    bool plan_table_rows_as_one_material = false;

    // --- Results of the last run.
    std::vector<t_result_sheet> result_sheets;
    std::vector<t_result_bar> result_bars;
    std::vector<t_result_true_shape_sheet> result_true_shape_sheets;

    // --- Statistics of the results.
    t_stock_list used_sheet_stock;
    t_stock_list used_bar_stock;
    t_stock_list used_true_shape_stock;
    t_parts_list placed_sheet_parts;
    t_parts_list placed_bar_parts;
    t_parts_list placed_true_shape_parts;
    t_garbage_waste_list sheet_garbage_waste;
    t_garbage_waste_list bar_garbage_waste;
    t_reused_waste_list sheet_reused_waste;
    t_reused_waste_list bar_reused_waste;
    t_edge_band_list edge_band_totals;
    t_material_totals_list sheet_material_totals;
    t_material_totals_list bar_material_totals;
    t_material_totals_list true_shape_material_totals;

    t_run_summary last_summary;
    int32_t true_shape_sheet_index = 0;

    // --- The object.
    void clear_results();
    // Forgets an earlier stop request. Start calls it before the worker starts.
    void prepare_run() { stop_requested.store(false); }
    // Any thread, any time: the run in progress (or the next one not preceded
    // by prepare_run) ends at its next test with the best solution so far.
    void request_stop()
    {
        stop_requested.store(true);
        // The nester polls its own flag inside a layout too, long before the
        // relay of its next progress point would pass the request on.
        true_shape_nester.stop();
    }
    bool is_stop_requested() const { return stop_requested.load(); }
    bool is_idle() const { return idle.load() != 0; }
    t_run_summary get_run_summary() const { return last_summary; }
    const char* get_version_text() const { return version.c_str(); }
    const char* get_rectangular_engine_version_text() const { return rectangular_engine.get_version_text(); }
    void attach_extra_components(t_extra_component_list* list) { extra_components = list; }
    void attach_edge_bands(t_edge_band_list* list) { edge_bands = list; }
    // Some used part shares its material (without regard to case) with some used stock row.
    bool parts_and_stock_share_material() const;

    // --- The run (worker thread). Never throws: an exception of any engine
    // ends the run with status run_status_failed.
    t_run_summary run(const t_progress_function& progress_function);
    // Row and whole part of the first value with decimals; the value is
    // written only when one is found.
    void find_first_decimal_row(double& value);
    // Row and value of the first value written as a fraction; the value is
    // written only when one is found.
    void find_first_fraction_row(t_fractional_number& value);

    // The door of a run: the first row in use or technical value that no plan
    // can honour (status 11), more units than max_run_units (status 12), or
    // true-shape units whose outlines would pass the nester's memory budget
    // (status 13, out of memory); status 0 when the run may go on. See
    // run_summary.h for the fields.
    t_run_summary check_run_input() const;
    // The size a part is cut to: less its edge bands and plus its grinding
    // where the settings say so.
    static void rectangular_part_size(const t_part& part, const t_rectangular_technical_parameters& r,
                                      t_fractional_number& length, t_fractional_number& width);

    // --- The rectangular flow.
    t_run_summary run_rectangular_flow(const t_progress_function& progress_function);
    void set_rectangular_parameters(const t_technical_parameters& technical, double scale);
    // Parts and stock rows carry their position in `parts` and `stock` as
    // `index`: the engine returns it with every piece and sheet.
    void run_rectangular_engine(const t_parts_list& material_parts, int part_count,
                                const t_stock_list& material_stock, int stock_count);
    static void relay_rectangular_progress(void* analyzer);
    static void on_rectangular_solution(void* analyzer);

    // --- The linear flow: groups of material and exactly equal width.
    t_run_summary run_linear_flow(const t_progress_function& progress_function);
    void set_linear_parameters(const t_technical_parameters& technical, double scale);
    // Parts and stock rows carry their position in `parts` and `stock` as
    // `index`: the engine returns it as the user data of every piece and bar.
    void run_linear_engine(const t_parts_list& group_parts, int part_count, const t_stock_list& group_stock,
                           int stock_count);
    static void relay_linear_progress(void* analyzer);
    static void relay_linear_pattern_progress(void* analyzer);
    static void on_linear_solution(void* analyzer);

    // --- The true-shape flow: every sheet item of a material with any
    // true-shape part or stock row goes to the nester in real units.
    t_run_summary run_true_shape_flow(const t_progress_function& progress_function);
    void set_true_shape_parameters(const t_technical_parameters& technical);
    // Parts carry their row in `parts` as `index`, stock rows theirs in
    // `stock`: the nester returns them as user data.
    void run_true_shape_engine(const t_parts_list& material_parts, int part_count,
                               const t_stock_list& material_stock, int stock_count);
    // Nothing to nest without parts or without sheets.
    void run_true_shape_engine_checked(const t_parts_list& material_parts, int part_count,
                                       const t_stock_list& material_stock, int stock_count);
    void on_true_shape_solution();
    void read_true_shape_sheet(int32_t nester_sheet, t_result_true_shape_sheet& sheet);
    // One nester input item each: part i, stock item s.
    void pass_true_shape_part(const t_part& part, int32_t i);
    void pass_true_shape_stock(const t_stock_item& item, int32_t s);
    // The outline, holes, trim and priority of the nester's stock item; its
    // stock row, -1 when the nester has no such item.
    int64_t read_true_shape_stock(int32_t stock_index, t_result_true_shape_sheet& sheet);
    // Preprocessing only, of one part against all stock rows; the preprocessed
    // slot then appends a sheet of the stock item `sheet_index` holding the
    // part's grown outline.
    void preprocess_true_shape(const t_part& part, const t_stock_list& material_stock, int32_t sheet_index);
    void on_true_shape_preprocessed();
    // False when the nester holds no preprocessed part or stock item.
    bool read_preprocessed_sheet(t_result_true_shape_sheet& sheet);

    // --- Statistics.
    void compute_sheet_statistics();
    void compute_edge_band_totals();
    void compute_bar_statistics();
    void compute_true_shape_statistics();

    // --- Booking a plan and grouping.
    t_apply_result apply_solution();
    // Results read from a project find the stock rows they are cut from
    // (name_sheet_stock_rows), by the materials they were planned with.
    bool name_result_sheet_stock_rows();
    void undo_apply_solution();
    bool is_solution_applied() const { return parts_before_apply != nullptr; }
    // The results carry the booked mark: booked here, or read back from a
    // project saved after its booking, whose undo copies the file does not
    // hold. apply_solution never books such a plan again.
    bool is_plan_booked() const;
    // The booking can no longer be undone; the lists stay as booked. Whatever
    // replaces the results ends it, so that undo never puts back lists of a
    // plan no longer shown.
    void drop_undo_copies();
    // Identical sheets cut from the same stock row become one whose
    // quantity is the sum; returns sheets_grouped. A sum past 32 bits stays
    // a sheet of its own. When memory runs out the sheets stay as they were
    // (false).
    bool group_result_sheets();
    // Every sheet of quantity n becomes n sheets of quantity 1; true when any
    // sheet stood for more than one. Sheets that cannot be ungrouped (below),
    // or whose copies cannot all be made, stay as they are with their
    // quantities (false).
    bool ungroup_result_sheets();
    // Each copy carries every piece, cut, offcut and text of its sheet:
    // ungrouping is refused when the copies would hold more pieces (a sheet
    // without any counts as one) than a run can plan, max_run_units, more
    // cuts or offcuts than a project file takes, or take more memory than
    // max_ungrouped_bytes.
    t_ungroup_check check_ungrouping() const;
    bool can_ungroup_result_sheets() const { return check_ungrouping() == ungroup_possible; }

    // --- Plan CSV and the sample project.
    // Replaces the file atomically; false when it could not be written whole,
    // and `failure`, when given, says why for the user.
    bool export_result_sheets_csv(const std::string& path, bool with_pieces, bool with_wastes, bool with_cuts,
                                  const t_plan_csv_captions& captions = t_plan_csv_captions(),
                                  std::string* failure = nullptr) const;
    // The text of the plan CSV.
    std::string result_sheets_csv(bool with_pieces, bool with_wastes, bool with_cuts,
                                  const t_plan_csv_captions& captions = t_plan_csv_captions()) const;
    void create_sample_project();

  private:
    t_run_summary run_flows(const t_progress_function& progress_function);
    t_run_summary end_failed_run(t_run_failure reason);
    bool fractions_in_use() const { return first_fraction_row != notation_row_none; }
    void convert_rectangular_sheet(int engine_sheet, t_result_sheet& sheet) const;
    // Marks the demand parts of the bar's pieces as used in the plan.
    void convert_linear_bar(int engine_bar, t_result_bar& bar);
    bool plan_names_valid_stock_rows() const;
    void collect_offcuts(t_stock_list& offcuts) const;
    // The parts the results place and the sheets and bars they use, taken off
    // the quantities of their rows.
    void take_results_off_the_rows();
};

// What every run refuses whatever its parts and stock, for the technical
// values alone: decimals beside fractions (status 10) or a rectangular value
// the engines' integers cannot hold (status 8); status 0 otherwise. The
// fields are those of the run's own summary.
t_run_summary check_technical_values(const t_technical_parameters& technical);
