/*
 * Puts an index-based interface over a single t_true_shape_engine, which holds the parameters, the
 * part and stock input, and the results. Short members read or forward to the engine directly,
 * while the rest are only declared here. Beside the engine the class keeps just four callback
 * slots and a sheet cursor. A caller sets counts, then shapes, then their vertices and holes,
 * starts optimize, and walks the results from sheet to placement to vertex. The caller's own
 * 64-bit user values come back with the results, so placements can be matched to outside records
 * without relying on indices alone.
 */
#pragma once
// The true-shape nester as the rest of the system sees it: parameters, parts
// and stock sheets go in through setters (counts first, then entries by
// index, shapes vertex by vertex), optimize runs the engine on the caller's
// thread, and the results are read through getters while the finished slot
// runs. Setters do nothing while a run is active, except the precision, the
// seed and the part angles; getters that need the nester idle report nothing
// then. Every getter returns whether it reported; its out-arguments are left
// untouched when it did not.

#include "nesting/true_shape_engine.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

// The class declares no destructor, so going out of scope does not call destroy; only the engine
// member's own destruction takes place then. Whoever needs destroy has to call it explicitly.
class t_true_shape_nester
{
  public:
    t_true_shape_engine engine;
    // Starts at -1, one before the first sheet index, so that a fresh nester points at no sheet.
    int32_t cursor_sheet = -1;
    // The four slots start out empty, and calling an empty std::function throws
    // std::bad_function_call. Code that fires one has to test it first unless it has just been
    // assigned.
    std::function<void()> progress_slot;
    std::function<void()> finished_slot;
    std::function<void(double)> preprocessing_time_slot;
    std::function<void()> preprocessed_slot;

    // Initialisation goes through the public init, so the same set-up can be run again on an
    // existing object.
    t_true_shape_nester() { init(); }
    void init();
    void destroy() { engine.destroy(); }
    static const char* get_version();
    // The engine alone decides this. No second flag is kept here that could drift from it, so a
    // change to the engine's notion of idle reaches this class at once.
    bool idle() const { return engine.idle(); }

    void optimize(const std::function<void()>& progress_function, const std::function<void()>& end_function);
    void preprocess();
    void stop() { engine.stop(); }
    // After a run that ended by an exception: its data released and the
    // nester idle again, so that the next run's setters are taken.
    void abandon_run()
    {
        // All three steps act on the engine only. The callback slots and cursor_sheet keep what
        // they held, so code that goes on using the nester must not expect them to be cleared
        // here.
        engine.release_run_data();
        engine.free_orders();
        engine.reset_fields();
    }
    // Accepts its arguments and does nothing. The pointer is never written through, so a caller
    // must initialise its own variable and not count on a value from this call.
    void sheet_hook(int32_t, void**) {}

    // Parameters.
    void set_optimization_level(int32_t n);
    void set_precision(double x);
    void set_cutter_diameter(double x);
    void set_rotation_center(int32_t v);
    void set_resolution(double x);
    void set_starting_corner(int32_t v);
    void set_starting_direction(int32_t v);
    void set_cutter_type(int32_t v);
    // Written straight into the parameters with no idle test, which is what lets the seed change
    // while a run is active.
    void set_random_seed(int32_t v) { engine.parameters.random_seed = v; }
    // The plain search (random orders, identical parts in pairs) for every
    // sheet; taken only while no run is active.
    void set_plain_search(bool on);
    bool get_plain_search() const { return engine.plain_search; }
    int32_t get_optimization_level() const { return engine.parameters.optimization_level; }
    double get_precision() const { return engine.parameters.precision; }
    // Same value as get_precision, routed through it so that the two cannot disagree;
    // rotation_center_value below follows the same pattern.
    double precision_value() const { return get_precision(); }
    double get_cutter_diameter() const { return engine.parameters.cutter_diameter; }
    int32_t get_rotation_center() const { return engine.parameters.rotation_center; }
    int32_t rotation_center_value() const { return get_rotation_center(); }
    double get_resolution() const { return engine.parameters.resolution; }
    int32_t get_starting_corner() const { return engine.parameters.starting_corner; }
    int32_t get_starting_direction() const { return engine.parameters.starting_direction; }
    int32_t get_cutter_type() const { return engine.parameters.cutter_type; }
    int32_t get_random_seed() const { return engine.parameters.random_seed; }

    // Counts.
    void set_part_count(int32_t n);
    void set_stock_count(int32_t n);
    // The count getters write their argument on every call, running or idle, and so return no
    // success flag.
    void get_part_count(int32_t& n) const { n = engine.parts.count; }
    void get_stock_count(int32_t& n) const { n = engine.stock.count; }

    // Parts.
    void set_part(int32_t i, int32_t type, int32_t vertex_count, int32_t hole_count, uint8_t allow_mirror,
                  double circle_x, double circle_y, double radius, double rotation_step, double centre_x,
                  double centre_y, int32_t user_int, int64_t user_data);
    // Takes angle_count where set_part takes rotation_step. The angles themselves follow one at a
    // time through set_part_angle, with k selecting the entry.
    void set_part_with_angle_list(int32_t i, int32_t type, int32_t vertex_count, int32_t hole_count,
                                  int32_t angle_count, uint8_t allow_mirror, double circle_x, double circle_y,
                                  double radius, double centre_x, double centre_y, int32_t user_int,
                                  int64_t user_data);
    void set_part_angle(int32_t i, int32_t k, double angle);
    bool get_part_angle(int32_t i, int32_t k, double& angle) const;
    void set_part_vertex(int32_t i, int32_t k, int64_t user_value, double x, double y);
    void set_part_vertex_arc(int32_t i, int32_t k, uint8_t direction, int64_t tag, double cx, double cy);
    void set_part_hole(int32_t i, int32_t h, int32_t is_circle, int32_t vertex_count, uint8_t allow_fill,
                       double cx, double cy, double radius, int64_t user_data);
    void set_part_hole_vertex(int32_t i, int32_t h, int32_t k, int64_t user_value, double x, double y);
    void set_part_hole_vertex_arc(int32_t i, int32_t h, int32_t k, uint8_t direction, int64_t tag, double cx,
                                  double cy);

    // Stock.
    void set_stock(int32_t i, int32_t type, int32_t vertex_count, int32_t hole_count, int32_t priority,
                   double circle_x, double circle_y, double radius, double trim_margin, int64_t user_data);
    void set_stock_vertex(int32_t i, int32_t k, int64_t user_value, double x, double y);
    void set_stock_vertex_arc(int32_t i, int32_t k, uint8_t direction, int64_t tag, double cx, double cy);
    // The argument order differs from set_part_hole: user_data comes before the centre here and
    // last there. Integers and doubles convert into each other implicitly, so a call written in
    // the wrong order may still compile and store mixed-up values.
    void set_stock_hole(int32_t i, int32_t h, int32_t is_circle, int32_t vertex_count, int64_t user_data,
                        double cx, double cy, double radius, double trim);
    void set_stock_hole_vertex(int32_t i, int32_t h, int32_t k, int64_t user_value, double x, double y);
    void set_stock_hole_vertex_arc(int32_t i, int32_t h, int32_t k, uint8_t direction, int64_t tag, double cx,
                                   double cy);

    // Input getters.
    struct t_shape_report
    {
        int32_t type = 0;
        int32_t vertex_count = 0;
        double circle_x = 0;
        double circle_y = 0;
        double radius = 0;
        int32_t num_holes = 0;
    };
    bool get_part(int32_t i, t_shape_report& shape, double& rotation_step, double& centre_x, double& centre_y,
                  uint8_t& allow_mirror, int32_t& user_int, int64_t& user_data) const;
    // Differs from get_part in reporting a number of rotations in place of the rotation step; the
    // individual angles are read with get_part_angle.
    bool get_part_rotations(int32_t i, t_shape_report& shape, int32_t& num_rotations, double& centre_x,
                            double& centre_y, uint8_t& allow_mirror, int32_t& user_int,
                            int64_t& user_data) const;
    bool get_stock(int32_t i, t_shape_report& shape, double& trim_margin, int32_t& priority,
                   int64_t& user_data) const;
    struct t_vertex_report
    {
        double x = 0;
        double y = 0;
        int64_t user_value = 0;
    };
    // A default-built report has is_arc at 0. A report reused across a loop still holds the
    // previous edge after a call that returned false, so check the return value before reading it.
    struct t_arc_report
    {
        uint8_t is_arc = 0;
        double cx = 0;
        double cy = 0;
        uint8_t direction = 0;
        int64_t tag = 0;
    };
    // Serves part holes and stock holes alike. The part setter takes allow_fill but no trim, and
    // the stock setter takes trim but no allow_fill, so each of these two fields has a matching
    // input on one side only.
    struct t_hole_report
    {
        uint8_t is_circle = 0;
        int32_t vertex_count = 0;
        double cx = 0;
        double cy = 0;
        double radius = 0;
        uint8_t allow_fill = 0;
        double trim = 0;
        int64_t user_data = 0;
    };
    bool get_part_vertex(int32_t i, int32_t k, t_vertex_report& v) const;
    bool get_part_vertex_arc(int32_t i, int32_t k, t_arc_report& a) const;
    bool get_part_hole(int32_t i, int32_t h, t_hole_report& hole) const;
    bool get_part_hole_vertex(int32_t i, int32_t h, int32_t k, t_vertex_report& v) const;
    bool get_part_hole_vertex_arc(int32_t i, int32_t h, int32_t k, t_arc_report& a) const;
    bool get_stock_vertex(int32_t i, int32_t k, t_vertex_report& v) const;
    bool get_stock_vertex_arc(int32_t i, int32_t k, t_arc_report& a) const;
    bool get_stock_hole(int32_t i, int32_t h, t_hole_report& hole) const;
    bool get_stock_hole_vertex(int32_t i, int32_t h, int32_t k, t_vertex_report& v) const;
    bool get_stock_hole_vertex_arc(int32_t i, int32_t h, int32_t k, t_arc_report& a) const;
    // The area getters return nothing. A caller who must know whether a value was written has to
    // preset the argument, for example to -1, and look for a change.
    void get_part_area(int32_t i, double& area) const;
    void get_stock_area(int32_t i, double& area) const;
    bool get_part_bounding_box(int32_t i, t_bounding_box& box) const;
    bool get_stock_bounding_box(int32_t i, t_bounding_box& box) const;

    // Result getters: valid while the finished slot runs.
    struct t_owner
    {
        int32_t stock_index = 0;
        int32_t part_index = 0;
        int64_t stock_user_data = 0;
        int64_t part_user_data = 0;
    };
    // Taken from the size of the result list, so with 3 sheets n is 3 and the last sheet index is
    // 2.
    void get_sheet_count(int32_t& n) const { n = static_cast<int32_t>(engine.results.sheets.size()); }
    void get_placed_part_count(int32_t& n) const { n = engine.results.placed_count; }
    // Of the last run, valid from its finished callback on: the stock items
    // that could take no part, and how deep its placed parts may overlap.
    int32_t get_unusable_stock_count() const { return engine.unusable_stock_count; }
    // Asked of the engine by a call each time, unlike the unusable stock count above, which is a
    // stored field.
    double get_overlap_tolerance() const { return engine.overlap_tolerance(); }
    // The index s counts result sheets, not stock items; the stock item behind the sheet comes
    // back in stock_index. The getters that take a sheet index are not const, and sheet_at is not
    // either, so a const nester cannot call them.
    bool get_sheet_stock(int32_t s, int32_t& type, int32_t& stock_index, int64_t& stock_user_data);
    bool get_sheet_part_count(int32_t s, int32_t& count, int32_t& stock_index, int64_t& stock_user_data);
    bool get_sheet_utilization(int32_t s, double& utilization, int32_t& stock_index,
                               int64_t& stock_user_data);
    struct t_placement_report
    {
        int32_t type = 0;
        int32_t vertex_count = 0;
        double cx = 0;
        double cy = 0;
        double radius = 0;
        double angle = 0;
        uint8_t mirrored = 0;
        int32_t num_holes = 0;
        double offset_x = 0;
        double offset_y = 0;
        t_owner owner;
    };
    bool get_placement(int32_t s, int32_t p, t_placement_report& report);
    // Reports the edge and the vertex in one call, where the input getters need two, one for the
    // point and one for the arc.
    bool get_placement_vertex(int32_t s, int32_t p, int32_t k, t_arc_report& edge, t_vertex_report& vertex,
                              t_owner& owner);
    bool get_placement_hole(int32_t s, int32_t p, int32_t h, t_hole_report& hole, t_owner& owner);
    // The hole's user value has its own argument because t_owner carries only those of the stock
    // and the part.
    bool get_placement_hole_vertex(int32_t s, int32_t p, int32_t h, int32_t k, t_arc_report& edge,
                                   t_vertex_report& vertex, t_owner& owner, int64_t& hole_user_data);
    // Looks up in the opposite direction to the placement getters: from an input part to the sheet
    // and stock it is reported with.
    bool get_part_result(int32_t i, int32_t& type, int32_t& sheet, int32_t& stock_index,
                         int64_t& part_user_data, int64_t& stock_user_data) const;
    bool get_stock_result(int32_t i, int32_t& type, int32_t& sheet, int64_t& stock_user_data) const;
    bool get_optimization_time(double& seconds) const;
    void get_preprocessing_time(double& seconds) const { seconds = engine.preprocessing_time; }
    void get_covered_area(double& area) const { area = engine.results.covered_area; }

    // Preprocessed shapes, for the preprocess-only run.
    bool get_part_inflated_shape(int32_t i, int32_t& type, int32_t& vertex_count, double& cx, double& cy,
                                 double& radius, double& inflated_min_x, double& inflated_min_y,
                                 int64_t& user_data) const;
    bool get_part_inflated_vertex(int32_t i, int32_t k, t_arc_report& edge, t_vertex_report& vertex) const;
    // The same for the kept rotation given; nothing beyond num_rotations.
    bool get_part_inflated_shape_for_rotation(int32_t i, int32_t& type, int32_t& vertex_count, double& cx,
                                              double& cy, double& radius, int32_t rotation,
                                              int64_t& user_data) const;
    // Gives the bare coordinates only; the arc data for the same rotation comes from
    // get_part_inflated_vertex_arc. The variant without a rotation returns both together.
    bool get_part_inflated_vertex_for_rotation(int32_t i, int32_t k, double& x, double& y,
                                               int32_t rotation) const;
    bool get_part_inflated_vertex_arc(int32_t i, int32_t k, t_arc_report& edge, int32_t rotation) const;
    const t_raster_grid* get_offset_part_grid(int32_t i) const;
    const t_raster_grid* get_stock_grid(int32_t i) const;

    // Files for inspection.
    bool write_input_xml(const std::string& path, std::string* failure = nullptr) const;
    // The nine switches share one type, so two swapped arguments compile without complaint. Check
    // the order at the call against this declaration when adding or moving one.
    bool dump(const std::string& path, uint8_t with_part_grids, uint8_t with_offset_part_grids,
              uint8_t with_stock_grids, uint8_t with_parts, uint8_t with_stocks, uint8_t with_parameters,
              uint8_t with_solution_mark, uint8_t all_parts, uint8_t all_stocks) const;
    static void comment_line(const std::string& text, std::string& buffer);

  private:
    const t_true_shape_sheet_result* sheet_at(int32_t s);
    // Needs both the sheet and the placement, since an owner combines stock values with part
    // values.
    t_owner owner_of(const t_true_shape_sheet_result& sheet, const t_true_shape_placement& p) const;
};
