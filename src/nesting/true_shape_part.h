#pragma once
// The nester's own copy of a part: the caller's outline and holes, and the
// forms preprocessing derives from them (oriented, one normalised and one
// offsetted outline per kept rotation). A copy acts as a deep one: the
// outlines and holes are shared until one side edits them.

#include "core/circle.h"
#include "core/point.h"
#include "core/polygon.h"
#include "core/polygon_offset.h"
#include "core/shape.h"
#include "nesting/grid_position.h"
#include "nesting/shared_form.h"

#include <pugixml.hpp>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

class t_true_shape_technical_parameters;

struct t_true_shape_part
{
    // 0 polygon part, 1 circular part, 255 not defined.
    uint8_t type = 255;
    // The outlines and holes are shared between identical units (see
    // shared_form.h); they change only through edit().
    t_shared_form<std::vector<t_hole>> initial_holes;
    t_shared_form<std::vector<t_hole>> oriented_holes;
    int32_t num_holes = 0;
    // One entry per kept rotation, each num_holes holes (empty: none).
    t_shared_form<std::vector<std::vector<t_hole>>> normalized_holes;
    t_shared_form<std::vector<std::vector<t_hole>>> offsetted_holes;
    t_shared_form<std::optional<t_polygon>> initial_polygon;
    t_shared_form<std::optional<t_polygon>> oriented_polygon;
    t_shared_form<std::vector<t_polygon>> normalized_polygons;
    t_shared_form<std::vector<t_inflated_polygon>> offsetted_polygons;
    std::optional<t_circle> initial_circle;
    std::optional<t_circle> oriented_circle;
    std::optional<t_circle> normalized_circle;
    std::optional<t_inflated_circle> offsetted_circle;
    std::vector<t_grid_position> index_grid;
    std::vector<t_grid_pair_position> index_grid_2x;
    uint8_t allow_mirror = 0;
    int64_t UserDefinedData = -1;
    int32_t num_rotations = 0;
    int32_t num_positions_1x = 0;
    int32_t num_positions_2x = 1;
    int32_t index = -1;
    int32_t user_int = 0;
    std::vector<double> absolute_rotation_index;
    std::vector<double> allowed_angles;
    double area = 0;
    // Signed until preprocessing ends, then its absolute value.
    double area_without_holes = 0;
    // 0 with an explicit angle list.
    double rotation_step = 0;
    double perimeter = 0;
    t_point rot_center;

    void init() { *this = t_true_shape_part(); }
    // Frees every owned array and shape; the position counts and the
    // rotation centre stay, as the part setters expect.
    void clear();
    void destroy() { clear(); }
    void assign(const t_true_shape_part& other)
    {
        if (this != &other)
            *this = other;
    }
    void copy_construct(const t_true_shape_part& other) { *this = other; }

    // Whether two parts may share their grids and placements. centre_mode 0
    // also compares the given rotation centres.
    static bool same_shape(const t_true_shape_part& a, const t_true_shape_part& b, int centre_mode,
                           double tolerance);

    // Preprocessing. Arcs made consistent, boxes, areas and perimeter, and
    // an explicit angle list held by held_rotation_table (one of no finite
    // angle leaves the part its own angle, as a list of one 0 does).
    // A twin, a part normalised before from the very outline and holes this
    // part shares, hands over its results instead of a second copy.
    void normalize(double precision, const t_true_shape_part* twin = nullptr);
    // Both preprocessors return false for a part they refuse (no outline, no
    // extent, no allowed angle); such a part is never placed.
    bool preprocess_circle(const t_true_shape_technical_parameters& parameters, bool frame_mirrored);
    bool preprocess_polygon(const t_true_shape_technical_parameters& parameters, bool frame_mirrored);
    // Takes over the derived forms of an identical part preprocessed before.
    void copy_preprocessing(const t_true_shape_part& previous);
    void init_positions();
    void init_positions_circle() { init_positions(); }

    // Rotation queries over the filled positions of index_grid.
    int32_t position_of_narrowest(double tolerance) const;
    int32_t position_of_shortest(double tolerance) const;
    // The next position after `position` turned by `turn` degrees; -1 for none.
    int32_t position_turned_by(int32_t position, double turn, double tolerance) const;
    bool find_opposite_position(int32_t rotation, int32_t count, int32_t& position, double tolerance) const;
    bool extent_fits(double L, double W, int32_t rotation, bool offsetted) const;

    // One row of the component's input file for this part and `quantity`
    // identical ones.
    void write_xml_row(pugi::xml_node row, int32_t quantity) const;
    // Defines the part from a row written by write_xml_row; the quantity is
    // handed back. False with a reason when the row does not read.
    bool read_xml_row(pugi::xml_node row, double precision, int32_t& quantity, std::string& failure);
    void dump(FILE* file) const;
};

// How far the cutter grows every outline: the diameter itself, or with
// cutter_type 1 the diameter rounded up to whole raster rows.
double cutter_growth(const t_true_shape_technical_parameters& parameters);

// The most vertices an outline and its holes may have together, for a part
// or a sheet. Preprocessing and rastering grow faster than the vertices:
// 20 000 took 21 s before the first layout, 100 000 more than two minutes
// with no stop looked at; at this bound a shape takes well under a second.
constexpr int32_t max_shape_vertices = 5000;

// The bytes of one copy of an outline of `vertices` vertices (its holes'
// included) and `holes` holes: each hole is a record of its own with the
// polygon or circle it holds, so a round hole without a vertex costs as much
// as a small polygon (5 000 units of a square with 4 000 round holes took
// 3.8 GB while their outlines counted 4 vertices each).
int64_t true_shape_outline_bytes(int64_t vertices, int64_t holes);

// What the nester keeps of a part row's outlines, in bytes, for `units`
// identical units of a shape of `vertices` vertices and `holes` holes turned
// through `rotations`. The units share the given, oriented, normalised and
// grown outlines (the grown one counted twice for the arcs its corners
// gain, and two more for the copies preprocessing works on), once a row;
// each unit adds its record, its placed outline in the result and that
// outline's copy in the plan made of it.
int64_t true_shape_row_bytes(int64_t vertices, int64_t holes, int32_t rotations, int64_t units);
// The most a run's rows may ask for by true_shape_row_bytes and
// true_shape_stock_bytes together: a run past it is refused before anything
// is allocated. 99 000 units of a 200-point part
// once took all of 4 GB and ended the program; with their outlines shared
// they still take 3.7 GB, nearly all of it in their placed outlines.
constexpr int64_t max_true_shape_outline_bytes = int64_t(1) << 30;

// A rotation step turns a part through at most this many rotations per
// turn, a degree apart. Every rotation costs a grid, a fitting pass each
// time the part is placed, and its turned outlines in every identical copy
// of the part; a step of 1e-5 asked for 36 million of them.
constexpr int32_t max_rotations_per_turn = 360;

// How a rotation step cuts a turn: the angles k * stride for k = 0 ..
// count. The stride is the step itself or, for a step finer than
// 360 / max_rotations_per_turn, its smallest multiple at least that coarse,
// so every angle is one the step allows and count <= max_rotations_per_turn.
// A step that is not finite or not above the precision (compared as
// degrees, so a turn holds at most 360 / precision steps) turns nothing:
// count 0, stride 0.
struct t_rotation_steps
{
    double stride = 0;
    int32_t count = 0;
};
t_rotation_steps rotation_steps_of(double step, double precision);

// A rotation table held to what a step may give: each entry within one turn
// (angle_within_turn), entries that are not finite dropped, and of the
// entries that fall into the same one of max_rotations_per_turn equal
// sectors of a turn only the first kept. A
// table of a million angles took 3 GB of turned outlines, and a NaN angle
// turned a part into nothing.
std::vector<double> held_rotation_table(const std::vector<double>& angles);

struct t_true_shape_part_list
{
    int32_t count = 0;
    std::vector<t_true_shape_part> parts;
    // One number per position of the part order.
    std::vector<int32_t> groups;
    // Runs of two or more identical parts along the part order.
    int32_t num_runs = 0;

    void init() { *this = t_true_shape_part_list(); }
    void clear() { init(); }
    void destroy() { clear(); }
    // Resets the list to n fresh records, each knowing its position.
    void allocate(int32_t n);
    // Unit i takes the outline and holes of unit i - 1 (and their oriented
    // forms) where they are equal to the last bit, so that identical units
    // keep them once.
    void share_with_previous(int32_t i);
    // Every part's t_true_shape_part::normalize, a run of units sharing
    // their outline and holes measured once.
    void normalize(double precision);
    // Per part, whether it holds the very outline and holes of the part
    // before it (shared, not merely equal) with the same turns and centre:
    // preprocessing it would make the same forms again, so it takes them
    // over. same_shape misses such parts once the part before has dropped
    // its repeated rotations.
    std::vector<bool> exact_twins() const;
    t_true_shape_part& at(int i) { return parts[static_cast<size_t>(i)]; }
    const t_true_shape_part& at(int i) const { return parts[static_cast<size_t>(i)]; }

    // The part order: largest bounding box first, list order among equals.
    void order_by_extent(std::vector<int32_t>& order, double tolerance) const;
    // groups along the order: identical neighbours (centre mode 0) share a number.
    void number_groups(const std::vector<int32_t>& order, double tolerance);
    // Sets num_runs; returns the number of single positions the grids need.
    int32_t count_shapes(const std::vector<int32_t>& order, int centre_mode, double tolerance);
    bool all_same_shape(const int32_t* order_slice, int32_t length, int centre_mode, double tolerance) const;

    // One "row" per run of identical parts in list order.
    void write_xml(pugi::xml_node element, int centre_mode, double tolerance) const;
    // Replaces the list by the parts of the rows, each row's part repeated
    // by its quantity. On failure the list is left as it was.
    bool read_xml(pugi::xml_node element, double precision, std::string& failure);
    void dump(FILE* file) const;
};

// Hole i of a equals hole i of b for every i.
bool same_holes(const std::vector<t_hole>& a, const std::vector<t_hole>& b, int32_t count, double tolerance);
// The two lists hold the same flags and caller values hole by hole, their
// shapes aside.
bool same_hole_values(const std::vector<t_hole>& a, const std::vector<t_hole>& b);
