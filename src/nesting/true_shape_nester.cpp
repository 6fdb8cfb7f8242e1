/*
 * Fronts the nesting engine with calls that take plain indices and numbers: setters fill the
 * engine's parts, stock and parameters, optimize or preprocess runs it, and getters copy shapes,
 * sheets and placements back out. The counts come first, then each part or stock item, then its
 * holes, vertices and arcs, because each step sizes the lists that the next one writes into. Every
 * record lookup is checked against its list, so a wrong index makes a setter do nothing and a
 * getter report failure or a fallback value. The shape setters and many getters also ask idle(),
 * so during a run they leave the engine's data alone. The small helpers at the top work on parts
 * and stock alike and hold the index checks for all the methods below.
 */
#include "nesting/true_shape_nester.h"

#include "nesting/nesting_files.h"

#include "core/real_helpers.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{

// Turns an index into a pointer, or null when it is negative or not below the list's size. The
// methods below rely on that null instead of checking ranges themselves, so a chain of lookups can
// stop at the first missing link.
template <typename Record> Record* record_at(std::vector<Record>& records, int32_t i)
{
    return i >= 0 && static_cast<size_t>(i) < records.size() ? &records[static_cast<size_t>(i)] : nullptr;
}

template <typename Record> const Record* record_at(const std::vector<Record>& records, int32_t i)
{
    return i >= 0 && static_cast<size_t>(i) < records.size() ? &records[static_cast<size_t>(i)] : nullptr;
}

// Reads a list kept in shared form through get(), so looking up a record never asks for write
// access the way edit() does.
template <typename Record>
const Record* record_at(const t_shared_form<std::vector<Record>>& records, int32_t i)
{
    return record_at(records.get(), i);
}

// Gives a polygon whose vertices can be written by index straight away; set_vertex never appends,
// it only fills places that exist.
t_polygon sized_polygon(int32_t n)
{
    t_polygon p;
    p.init_sized(n);
    return p;
}

// Writes vertex k and clears edge k with it, so an arc has to be set after its vertex: setting the
// vertex again drops the arc. A null polygon, as with a circle, or an index outside the sized
// range is ignored.
void set_vertex(t_polygon* polygon, int32_t k, int64_t user_value, double x, double y)
{
    if (polygon == nullptr || k < 0 || k >= polygon->num_vertices)
        return;
    polygon->vertices[static_cast<size_t>(k)] = t_vertex(x, y, user_value);
    polygon->edges[static_cast<size_t>(k)].clear();
}

// Turns edge k into an arc by storing its centre and direction. No radius is kept, and the
// vertices are not checked against the centre, so the caller must give a centre that fits them.
void set_arc(t_polygon* polygon, int32_t k, uint8_t direction, int64_t tag, double cx, double cy)
{
    if (polygon == nullptr || k < 0 || k >= polygon->num_vertices)
        return;
    t_edge& e = polygon->edges[static_cast<size_t>(k)];
    e.is_arc = 1;
    e.direction = direction;
    e.tag = tag;
    e.center.set(cx, cy);
}

// Copies vertex k out, or returns false and leaves the report as it was. The index is checked
// against num_vertices, so the vertex list must hold at least that many entries.
bool vertex_of(const t_polygon* polygon, int32_t k, t_true_shape_nester::t_vertex_report& v)
{
    if (polygon == nullptr || k < 0 || k >= polygon->num_vertices)
        return false;
    const t_vertex& p = polygon->vertices[static_cast<size_t>(k)];
    v = {p.x, p.y, p.tag};
    return true;
}

// Succeeds for straight edges too: true means only that edge k exists, and is_arc in the report
// tells whether the centre and direction count.
bool arc_of(const t_polygon* polygon, int32_t k, t_true_shape_nester::t_arc_report& a)
{
    if (polygon == nullptr || k < 0 || k >= polygon->num_vertices)
        return false;
    const t_edge& e = polygon->edges[static_cast<size_t>(k)];
    a = {e.is_arc, e.center.x, e.center.y, e.direction, e.tag};
    return true;
}

// Gives null when there is no polygon, which the vertex and arc helpers take as nothing to do.
// That is how a vertex call on a circle ends without a special case.
t_polygon* outline(std::optional<t_polygon>& p)
{
    return p ? &*p : nullptr;
}

const t_polygon* outline(const std::optional<t_polygon>& p)
{
    return p ? &*p : nullptr;
}

// Gives null for a missing hole and also for one that holds no polygon, such as a circle, so
// callers need not tell the two apart.
t_polygon* hole_polygon(std::vector<t_hole>& holes, int32_t h)
{
    t_hole* hole = record_at(holes, h);
    return hole != nullptr ? hole->shape.polygon.get() : nullptr;
}

const t_polygon* hole_polygon(const std::vector<t_hole>& holes, int32_t h)
{
    const t_hole* hole = record_at(holes, h);
    return hole != nullptr ? hole->shape.polygon.get() : nullptr;
}

// Gives the hole a new shape, either a circle or a polygon sized for its vertices. Defining a hole
// again therefore loses the vertices and arcs written before.
void define_hole(t_hole& hole, int32_t is_circle, int32_t vertex_count, double cx, double cy, double radius)
{
    // The old shape goes first so that a hole never holds both kinds; report_hole looks at the
    // polygon first and would otherwise hide a new circle.
    hole.shape.release();
    if (is_circle != 0)
    {
        hole.shape.circle = std::make_unique<t_circle>();
        hole.shape.circle->init_at(cx, cy, radius);
    }
    else
        hole.shape.polygon = std::make_unique<t_polygon>(sized_polygon(vertex_count));
}

// Builds the report in a local and copies it out at the end, so no value from an earlier call
// survives in it and a null hole leaves the caller's report untouched.
bool report_hole(const t_hole* hole, t_true_shape_nester::t_hole_report& out)
{
    if (hole == nullptr)
        return false;
    t_true_shape_nester::t_hole_report r;
    // Whatever has no polygon is reported as a circle, including a hole that has been counted but
    // not yet defined; its centre and radius then keep the report's defaults.
    r.is_circle = hole->shape.polygon ? 0 : 1;
    if (hole->shape.polygon)
        r.vertex_count = hole->shape.polygon->num_vertices;
    else if (hole->shape.circle)
    {
        r.cx = hole->shape.circle->center.x;
        r.cy = hole->shape.circle->center.y;
        r.radius = hole->shape.circle->radius;
    }
    r.allow_fill = hole->AllowFillHole;
    r.trim = hole->trim;
    r.user_data = hole->UserDefinedData;
    out = r;
    return true;
}

// Works on parts and stock items through the member names they share. The fields of the shape kind
// that is absent keep the report's defaults, so type has to be read before them.
template <typename Record> t_true_shape_nester::t_shape_report shape_of(const Record& r)
{
    t_true_shape_nester::t_shape_report s;
    s.type = r.type;
    if (r.initial_polygon)
        s.vertex_count = r.initial_polygon->num_vertices;
    if (r.initial_circle)
    {
        s.circle_x = r.initial_circle->center.x;
        s.circle_y = r.initial_circle->center.y;
        s.radius = r.initial_circle->radius;
    }
    s.num_holes = r.num_holes;
    return s;
}

// Hands out the box stored with the initial shape and computes nothing itself; writing a vertex
// through set_vertex does not update that box. Returns false when the record has neither outline,
// leaving the box as it was.
template <typename Record> bool box_of(const Record* r, t_bounding_box& box)
{
    if (r == nullptr)
        return false;
    if (r->initial_polygon)
        box = r->initial_polygon->bounding_box;
    else if (r->initial_circle)
        box = r->initial_circle->bounding_box;
    else
        return false;
    return true;
}

} // namespace

// Brings the engine to its starting state and empties the callback slots, so callbacks have to be
// set after this call, not before.
void t_true_shape_nester::init()
{
    engine.init();
    progress_slot = nullptr;
    finished_slot = nullptr;
    preprocessing_time_slot = nullptr;
    preprocessed_slot = nullptr;
    cursor_sheet = -1;
}

const char* t_true_shape_nester::get_version()
{
    return true_shape_nester_version;
}

// Runs the engine and returns when the run has ended. The slots are copied into the callbacks
// here, so changing a slot while the run is going takes effect only at the next call.
void t_true_shape_nester::optimize(const std::function<void()>& progress_function,
                                   const std::function<void()>& end_function)
{
    // The results are about to be replaced, so the sheet remembered by sheet_at no longer means
    // anything.
    cursor_sheet = -1;
    t_true_shape_engine::t_callbacks callbacks;
    callbacks.progress_function = progress_function;
    callbacks.end_function = end_function;
    callbacks.progress = progress_slot;
    callbacks.finished = finished_slot;
    callbacks.preprocessing_time = preprocessing_time_slot;
    engine.run(callbacks);
}

// Runs the shape preprocessing alone and calls the slot while the grown outlines can be read with
// the get_part_inflated getters. The starting corner and direction are 0 afterwards, so set them
// again before calling optimize.
void t_true_shape_nester::preprocess()
{
    engine.preprocess_only(preprocessed_slot);
}

// Like the other setters that ask idle(), this drops the value without notice when called during a
// run, for example from a progress callback.
void t_true_shape_nester::set_optimization_level(int32_t n)
{
    if (idle())
        engine.parameters.optimization_level = bounded_true_shape_level(n);
}

void t_true_shape_nester::set_precision(double x)
{
    engine.parameters.precision = bounded_true_shape_precision(x);
}

void t_true_shape_nester::set_plain_search(bool on)
{
    if (idle())
        engine.plain_search = on;
}

void t_true_shape_nester::set_cutter_diameter(double x)
{
    if (idle())
        engine.parameters.cutter_diameter = x;
}

// Only the low byte counts, and anything but 0 becomes 1: 256 reads as 0, while -1 reads as 255
// and gives 1.
void t_true_shape_nester::set_rotation_center(int32_t v)
{
    const uint8_t b = static_cast<uint8_t>(v);
    if (idle())
        engine.parameters.rotation_center = b <= 1 ? b : 1;
}

// The test is written as x > 0 so that NaN fails it as well; zero, negative and NaN all give 1.0,
// and the resolution stays above zero.
void t_true_shape_nester::set_resolution(double x)
{
    if (idle())
        engine.parameters.resolution = x > 0 ? x : 1.0;
}

// Corners run from 0 to 3 and anything else falls back to 0. The check is on the low byte, so 4
// gives 0 but 257 gives 1.
void t_true_shape_nester::set_starting_corner(int32_t v)
{
    const uint8_t b = static_cast<uint8_t>(v);
    if (idle())
        engine.parameters.starting_corner = b <= 3 ? b : 0;
}

// Here an unknown value falls back to 1, unlike the starting corner, which falls back to 0.
void t_true_shape_nester::set_starting_direction(int32_t v)
{
    const uint8_t b = static_cast<uint8_t>(v);
    if (idle())
        engine.parameters.starting_direction = b <= 1 ? b : 1;
}

// An unknown type keeps the one already set instead of falling back to a default, again judged by
// the low byte.
void t_true_shape_nester::set_cutter_type(int32_t v)
{
    const uint8_t b = static_cast<uint8_t>(v);
    if (idle() && b <= 1)
        engine.parameters.cutter_type = b;
}

// Has to come before the parts are described, since set_part ignores an index outside the list
// made here. Each part starts as type 0 until it is described.
void t_true_shape_nester::set_part_count(int32_t n)
{
    if (!idle())
        return;
    engine.parts.allocate(n);
    for (t_true_shape_part& p : engine.parts.parts)
        p.type = 0;
}

// Sizes the stock list in the same way; set_stock and the calls for its holes and vertices find
// nothing to write to before this.
void t_true_shape_nester::set_stock_count(int32_t n)
{
    if (!idle())
        return;
    engine.stock.allocate(n);
    for (t_true_shape_stock& s : engine.stock.items)
        s.type = 0;
}

// Describes a part whose angles follow from a step. It first lets set_part_with_angle_list build
// the part with the single angle 0, then replaces that list if the step allows more; every early
// return below leaves the part valid with that one angle.
void t_true_shape_nester::set_part(int32_t i, int32_t type, int32_t vertex_count, int32_t hole_count,
                                   uint8_t allow_mirror, double circle_x, double circle_y, double radius,
                                   double rotation_step, double centre_x, double centre_y, int32_t user_int,
                                   int64_t user_data)
{
    set_part_with_angle_list(i, type, vertex_count, hole_count, 1, allow_mirror, circle_x, circle_y, radius,
                             centre_x, centre_y, user_int, user_data);
    t_true_shape_part* p = record_at(engine.parts.parts, i);
    // The call above reports nothing, so its conditions are repeated here: when it refused the
    // part, the step must not be written to the old record either.
    if (p == nullptr || !idle() || vertex_count < 0)
        return;
    p->rotation_step = rotation_step;
    // A circle without holes looks the same at every angle, so one rotation is enough. With holes
    // the turn matters and the step is used.
    if (p->type == 1 && hole_count <= 0)
        return;
    // A step that compares as zero or negative within the precision gives no further angles.
    if (compare_eps(rotation_step, 0, engine.parameters.precision) < 1)
        return;
    // A step beyond a full turn still leaves the part its own angle.
    const t_rotation_steps steps = rotation_steps_of(rotation_step, engine.parameters.precision);
    // No whole step fits and the step is not a finite positive number, so there is no second angle
    // to list. This keeps infinity and NaN out of the angles.
    if (steps.count < 1 && !(rotation_step > 0 && std::isfinite(rotation_step)))
        return;
    const int32_t n = std::max<int32_t>(1, steps.count);
    // With no step count to go by, the given step itself serves as the stride: a step of 400 with
    // a count of 0 lists 0 and 400, of which only 0 lies within num_rotations.
    const double stride = steps.count > 0 ? steps.stride : rotation_step;
    p->num_rotations = n;
    p->allowed_angles.clear();
    // The loop includes n, so the list is one longer than num_rotations: a count of 4 with a
    // stride of 90 gives 0, 90, 180, 270 and 360. The last entry closes the series and is out of
    // reach of get_part_angle and set_part_angle.
    for (int32_t k = 0; k <= n; ++k)
        p->allowed_angles.push_back(k * stride);
}

// Describes a part from scratch, with every angle at 0 until set_part_angle fills it. Holes are
// only counted here, and polygon vertices only sized; set_part_hole and set_part_vertex give them
// their content. A negative vertex count is refused before anything is changed.
void t_true_shape_nester::set_part_with_angle_list(int32_t i, int32_t type, int32_t vertex_count,
                                                   int32_t hole_count, int32_t angle_count,
                                                   uint8_t allow_mirror, double circle_x, double circle_y,
                                                   double radius, double centre_x, double centre_y,
                                                   int32_t user_int, int64_t user_data)
{
    t_true_shape_part* p = record_at(engine.parts.parts, i);
    if (p == nullptr || !idle() || vertex_count < 0)
        return;
    // Parts are given one after another: the one before is complete now,
    // and shares its outline with its like before it, so that many
    // identical units never hold their outlines each.
    engine.parts.share_with_previous(i - 1);
    // Drops what an earlier description left, so that a part changed from polygon to circle does
    // not keep both outlines.
    p->clear();
    p->type = static_cast<uint8_t>(type);
    if (type == 0)
    {
        p->initial_polygon = sized_polygon(vertex_count);
        p->oriented_polygon = p->initial_polygon;
    }
    else if (type == 1)
    {
        p->initial_circle.emplace();
        p->initial_circle->init_at(circle_x, circle_y, radius);
        p->oriented_circle = p->initial_circle;
    }
    // Only a circle without holes can ignore the requested angles; holes move when the part turns.
    const bool plain_circle = type == 1 && hole_count <= 0;
    // At least one rotation is kept even for a count of zero or less, so the part always has an
    // angle to be placed at.
    p->num_rotations = plain_circle ? 1 : std::max(angle_count, 1);
    p->allowed_angles.assign(static_cast<size_t>(p->num_rotations), 0.0);
    if (hole_count > 0)
    {
        // The holes are placeholders until set_part_hole defines them one by one; until then their
        // vertex setters find no polygon and do nothing.
        p->initial_holes.assign(static_cast<size_t>(hole_count), t_hole());
        p->oriented_holes = p->initial_holes;
    }
    // A negative count is stored as 0, which keeps the later checks of h against num_holes simple.
    p->num_holes = std::max(hole_count, 0);
    p->rotation_step = 0;
    p->allow_mirror = allow_mirror;
    p->UserDefinedData = user_data;
    p->user_int = user_int;
    p->index = i;
    p->rot_center.set(centre_x, centre_y);
}

// Both limits are needed: num_rotations bounds the angles in use, while the list can be one longer
// when set_part built it from a step.
void t_true_shape_nester::set_part_angle(int32_t i, int32_t k, double angle)
{
    t_true_shape_part* p = record_at(engine.parts.parts, i);
    if (p != nullptr && k >= 0 && k < p->num_rotations && static_cast<size_t>(k) < p->allowed_angles.size())
        p->allowed_angles[static_cast<size_t>(k)] = angle;
}

// Sets the angle to 0 before the checks, so the caller has a defined value even when the call
// fails.
bool t_true_shape_nester::get_part_angle(int32_t i, int32_t k, double& angle) const
{
    const t_true_shape_part* p = record_at(engine.parts.parts, i);
    angle = 0;
    if (p == nullptr || k < 0 || k >= p->num_rotations || static_cast<size_t>(k) >= p->allowed_angles.size())
        return false;
    angle = p->allowed_angles[static_cast<size_t>(k)];
    return true;
}

// The outline may be shared with the part before it, so writing goes through edit(), and only once
// the part is known to exist and no run is using it.
void t_true_shape_nester::set_part_vertex(int32_t i, int32_t k, int64_t user_value, double x, double y)
{
    if (t_true_shape_part* p = record_at(engine.parts.parts, i); p != nullptr && idle())
        set_vertex(outline(p->initial_polygon.edit()), k, user_value, x, y);
}

void t_true_shape_nester::set_part_vertex_arc(int32_t i, int32_t k, uint8_t direction, int64_t tag, double cx,
                                              double cy)
{
    if (t_true_shape_part* p = record_at(engine.parts.parts, i); p != nullptr && idle())
        set_arc(outline(p->initial_polygon.edit()), k, direction, tag, cx, cy);
}

// Gives a counted hole its shape and must come before that hole's vertices. For a circle the
// vertex count is not used, so a negative one is refused only for polygons.
void t_true_shape_nester::set_part_hole(int32_t i, int32_t h, int32_t is_circle, int32_t vertex_count,
                                        uint8_t allow_fill, double cx, double cy, double radius,
                                        int64_t user_data)
{
    t_true_shape_part* p = record_at(engine.parts.parts, i);
    t_hole* hole = p != nullptr && h < p->num_holes ? record_at(p->initial_holes.edit(), h) : nullptr;
    if (hole == nullptr || !idle() || (is_circle == 0 && vertex_count < 0))
        return;
    define_hole(*hole, is_circle, vertex_count, cx, cy, radius);
    hole->AllowFillHole = hole->_AllowFillHole = allow_fill;
    hole->UserDefinedData = user_data;
    // Trim belongs to the holes of stock items; a part's hole carries the fill permission instead.
    hole->trim = 0;
}

void t_true_shape_nester::set_part_hole_vertex(int32_t i, int32_t h, int32_t k, int64_t user_value, double x,
                                               double y)
{
    if (t_true_shape_part* p = record_at(engine.parts.parts, i); p != nullptr && idle())
        set_vertex(hole_polygon(p->initial_holes.edit(), h), k, user_value, x, y);
}

void t_true_shape_nester::set_part_hole_vertex_arc(int32_t i, int32_t h, int32_t k, uint8_t direction,
                                                   int64_t tag, double cx, double cy)
{
    if (t_true_shape_part* p = record_at(engine.parts.parts, i); p != nullptr && idle())
        set_arc(hole_polygon(p->initial_holes.edit(), h), k, direction, tag, cx, cy);
}

// Describes a stock item from scratch, following the same order as for parts: counts first, then
// holes, vertices and arcs. Stock has no angle list; it has a priority and a trim margin instead.
void t_true_shape_nester::set_stock(int32_t i, int32_t type, int32_t vertex_count, int32_t hole_count,
                                    int32_t priority, double circle_x, double circle_y, double radius,
                                    double trim_margin, int64_t user_data)
{
    t_true_shape_stock* s = record_at(engine.stock.items, i);
    if (s == nullptr || !idle() || vertex_count < 0)
        return;
    s->clear();
    s->type = static_cast<uint8_t>(type);
    if (type == 0)
    {
        s->initial_polygon = sized_polygon(vertex_count);
        // This copy gives the oriented outline its size only. The vertices set later go to the
        // initial polygon alone.
        s->oriented_polygon = s->initial_polygon;
    }
    else if (type == 1)
    {
        s->initial_circle.emplace();
        s->initial_circle->init_at(circle_x, circle_y, radius);
        s->oriented_circle = s->initial_circle;
    }
    if (hole_count > 0)
    {
        s->initial_holes.assign(static_cast<size_t>(hole_count), t_hole());
        // All three hole lists start with the same number of entries; set_stock_hole then fills
        // the initial list only.
        s->oriented_holes = s->normalized_holes = s->initial_holes;
    }
    s->num_holes = std::max(hole_count, 0);
    s->UserDefinedData = user_data;
    s->priority = priority;
    s->index = i;
    s->TrimMargin = trim_margin;
}

// Stock outlines are held directly and not in shared form, so no edit() is needed here as it is
// for parts.
void t_true_shape_nester::set_stock_vertex(int32_t i, int32_t k, int64_t user_value, double x, double y)
{
    if (t_true_shape_stock* s = record_at(engine.stock.items, i); s != nullptr && idle())
        set_vertex(outline(s->initial_polygon), k, user_value, x, y);
}

void t_true_shape_nester::set_stock_vertex_arc(int32_t i, int32_t k, uint8_t direction, int64_t tag,
                                               double cx, double cy)
{
    if (t_true_shape_stock* s = record_at(engine.stock.items, i); s != nullptr && idle())
        set_arc(outline(s->initial_polygon), k, direction, tag, cx, cy);
}

// The counterpart of set_part_hole for stock: the fill permission is fixed at 0, and the trim is
// kept per hole, apart from the sheet's own trim margin.
void t_true_shape_nester::set_stock_hole(int32_t i, int32_t h, int32_t is_circle, int32_t vertex_count,
                                         int64_t user_data, double cx, double cy, double radius, double trim)
{
    t_true_shape_stock* s = record_at(engine.stock.items, i);
    t_hole* hole = s != nullptr && h < s->num_holes ? record_at(s->initial_holes, h) : nullptr;
    if (hole == nullptr || !idle() || (is_circle == 0 && vertex_count < 0))
        return;
    define_hole(*hole, is_circle, vertex_count, cx, cy, radius);
    hole->AllowFillHole = 0;
    hole->UserDefinedData = user_data;
    hole->trim = trim;
}

void t_true_shape_nester::set_stock_hole_vertex(int32_t i, int32_t h, int32_t k, int64_t user_value, double x,
                                                double y)
{
    if (t_true_shape_stock* s = record_at(engine.stock.items, i); s != nullptr && idle())
        set_vertex(hole_polygon(s->initial_holes, h), k, user_value, x, y);
}

void t_true_shape_nester::set_stock_hole_vertex_arc(int32_t i, int32_t h, int32_t k, uint8_t direction,
                                                    int64_t tag, double cx, double cy)
{
    if (t_true_shape_stock* s = record_at(engine.stock.items, i); s != nullptr && idle())
        set_arc(hole_polygon(s->initial_holes, h), k, direction, tag, cx, cy);
}

// Reads back what the setters stored, even while a run is going. Nothing is written to the outputs
// when the part does not exist.
bool t_true_shape_nester::get_part(int32_t i, t_shape_report& shape, double& rotation_step, double& centre_x,
                                   double& centre_y, uint8_t& allow_mirror, int32_t& user_int,
                                   int64_t& user_data) const
{
    const t_true_shape_part* p = record_at(engine.parts.parts, i);
    if (p == nullptr)
        return false;
    shape = shape_of(*p);
    rotation_step = p->rotation_step;
    centre_x = p->rot_center.x;
    centre_y = p->rot_center.y;
    allow_mirror = p->allow_mirror;
    user_int = p->user_int;
    user_data = p->UserDefinedData;
    return true;
}

// The same report with the number of rotations in place of the step, which is read and dropped.
bool t_true_shape_nester::get_part_rotations(int32_t i, t_shape_report& shape, int32_t& num_rotations,
                                             double& centre_x, double& centre_y, uint8_t& allow_mirror,
                                             int32_t& user_int, int64_t& user_data) const
{
    double step = 0;
    if (!get_part(i, shape, step, centre_x, centre_y, allow_mirror, user_int, user_data))
        return false;
    // The index can go straight to at() here because get_part has already found the part.
    num_rotations = engine.parts.at(i).num_rotations;
    return true;
}

bool t_true_shape_nester::get_stock(int32_t i, t_shape_report& shape, double& trim_margin, int32_t& priority,
                                    int64_t& user_data) const
{
    const t_true_shape_stock* s = record_at(engine.stock.items, i);
    if (s == nullptr)
        return false;
    shape = shape_of(*s);
    trim_margin = s->TrimMargin;
    priority = s->priority;
    user_data = s->UserDefinedData;
    return true;
}

namespace
{

// The vertex and hole getters of parts and stock items alike. The arc and
// hole getters need the nester idle.
template <typename Record>
bool record_vertex(const std::vector<Record>& records, int32_t i, int32_t k,
                   t_true_shape_nester::t_vertex_report& v)
{
    const Record* r = record_at(records, i);
    return r != nullptr && vertex_of(outline(r->initial_polygon), k, v);
}

// These helpers stand outside the class and cannot ask the nester, so the caller passes in whether
// it is idle.
template <typename Record>
bool record_vertex_arc(const std::vector<Record>& records, bool idle, int32_t i, int32_t k,
                       t_true_shape_nester::t_arc_report& a)
{
    const Record* r = record_at(records, i);
    return r != nullptr && idle && arc_of(outline(r->initial_polygon), k, a);
}

// The check against num_holes comes on top of the list's own bounds, and a negative h is caught by
// record_at.
template <typename Record>
bool record_hole(const std::vector<Record>& records, bool idle, int32_t i, int32_t h,
                 t_true_shape_nester::t_hole_report& hole)
{
    const Record* r = record_at(records, i);
    return r != nullptr && idle && h < r->num_holes && report_hole(record_at(r->initial_holes, h), hole);
}

template <typename Record>
bool record_hole_vertex(const std::vector<Record>& records, bool idle, int32_t i, int32_t h, int32_t k,
                        t_true_shape_nester::t_vertex_report& v)
{
    const Record* r = record_at(records, i);
    return r != nullptr && idle && vertex_of(hole_polygon(r->initial_holes, h), k, v);
}

template <typename Record>
bool record_hole_vertex_arc(const std::vector<Record>& records, bool idle, int32_t i, int32_t h, int32_t k,
                            t_true_shape_nester::t_arc_report& a)
{
    const Record* r = record_at(records, i);
    return r != nullptr && idle && arc_of(hole_polygon(r->initial_holes, h), k, a);
}

} // namespace

bool t_true_shape_nester::get_part_vertex(int32_t i, int32_t k, t_vertex_report& v) const
{
    return record_vertex(engine.parts.parts, i, k, v);
}

bool t_true_shape_nester::get_part_vertex_arc(int32_t i, int32_t k, t_arc_report& a) const
{
    return record_vertex_arc(engine.parts.parts, idle(), i, k, a);
}

bool t_true_shape_nester::get_part_hole(int32_t i, int32_t h, t_hole_report& hole) const
{
    return record_hole(engine.parts.parts, idle(), i, h, hole);
}

bool t_true_shape_nester::get_part_hole_vertex(int32_t i, int32_t h, int32_t k, t_vertex_report& v) const
{
    return record_hole_vertex(engine.parts.parts, idle(), i, h, k, v);
}

bool t_true_shape_nester::get_part_hole_vertex_arc(int32_t i, int32_t h, int32_t k, t_arc_report& a) const
{
    return record_hole_vertex_arc(engine.parts.parts, idle(), i, h, k, a);
}

bool t_true_shape_nester::get_stock_vertex(int32_t i, int32_t k, t_vertex_report& v) const
{
    return record_vertex(engine.stock.items, i, k, v);
}

bool t_true_shape_nester::get_stock_vertex_arc(int32_t i, int32_t k, t_arc_report& a) const
{
    return record_vertex_arc(engine.stock.items, idle(), i, k, a);
}

bool t_true_shape_nester::get_stock_hole(int32_t i, int32_t h, t_hole_report& hole) const
{
    return record_hole(engine.stock.items, idle(), i, h, hole);
}

bool t_true_shape_nester::get_stock_hole_vertex(int32_t i, int32_t h, int32_t k, t_vertex_report& v) const
{
    return record_hole_vertex(engine.stock.items, idle(), i, h, k, v);
}

bool t_true_shape_nester::get_stock_hole_vertex_arc(int32_t i, int32_t h, int32_t k, t_arc_report& a) const
{
    return record_hole_vertex_arc(engine.stock.items, idle(), i, h, k, a);
}

// Gives the area stored with the part, or 0 for an unknown index, so a missing part cannot be told
// from one without area.
void t_true_shape_nester::get_part_area(int32_t i, double& area) const
{
    const t_true_shape_part* p = record_at(engine.parts.parts, i);
    area = p != nullptr ? p->area : 0;
}

void t_true_shape_nester::get_stock_area(int32_t i, double& area) const
{
    const t_true_shape_stock* s = record_at(engine.stock.items, i);
    area = s != nullptr ? s->area : 0;
}

bool t_true_shape_nester::get_part_bounding_box(int32_t i, t_bounding_box& box) const
{
    return box_of(record_at(engine.parts.parts, i), box);
}

bool t_true_shape_nester::get_stock_bounding_box(int32_t i, t_bounding_box& box) const
{
    return box_of(record_at(engine.stock.items, i), box);
}

// Finds a sheet of the results and remembers it as the current one. A bad index leaves the
// remembered sheet alone. Because of this side effect, the getters that go through here are not
// const.
const t_true_shape_sheet_result* t_true_shape_nester::sheet_at(int32_t s)
{
    const t_true_shape_sheet_result* sheet = record_at(engine.results.sheets, s);
    if (sheet != nullptr)
        cursor_sheet = s;
    return sheet;
}

// Says which part and which stock item a placement belongs to. The part's user data comes from the
// placement itself and the sheet's from the stock list; if that item is missing, its user data
// keeps the default.
t_true_shape_nester::t_owner t_true_shape_nester::owner_of(const t_true_shape_sheet_result& sheet,
                                                           const t_true_shape_placement& p) const
{
    t_owner o;
    o.stock_index = sheet.stock_index;
    o.part_index = p.part_index;
    if (const t_true_shape_stock* s = record_at(engine.stock.items, sheet.stock_index))
        o.stock_user_data = s->UserDefinedData;
    o.part_user_data = p.UserDefinedData;
    return o;
}

// Finds the stock item a sheet was cut from. During a run it returns before writing anything, so
// the outputs then hold whatever the caller put there.
bool t_true_shape_nester::get_sheet_stock(int32_t s, int32_t& type, int32_t& stock_index,
                                          int64_t& stock_user_data)
{
    if (!idle())
        return false;
    const t_true_shape_sheet_result* sheet = sheet_at(s);
    const t_true_shape_stock* item =
        sheet != nullptr ? record_at(engine.stock.items, sheet->stock_index) : nullptr;
    if (item == nullptr)
    {
        // The stock count is one past the last valid index and stands for no item: with 3 items
        // the valid ones are 0 to 2, and 3 means none.
        stock_index = engine.stock.count;
        return false;
    }
    type = item->type;
    stock_index = sheet->stock_index;
    stock_user_data = item->UserDefinedData;
    return true;
}

// Builds on get_sheet_stock, so its fallback for a missing sheet applies here too, with the count
// set to 0.
bool t_true_shape_nester::get_sheet_part_count(int32_t s, int32_t& count, int32_t& stock_index,
                                               int64_t& stock_user_data)
{
    int32_t type = 0;
    if (!get_sheet_stock(s, type, stock_index, stock_user_data))
    {
        count = 0;
        return false;
    }
    // The index needs no second check, since get_sheet_stock has just found this sheet.
    count = engine.results.sheets[static_cast<size_t>(s)].placed_count;
    return true;
}

// Gives the covered share as a fraction, not a percentage: 6 covered of an area of 8 gives 0.75.
// On failure only the utilization is written, unlike get_sheet_stock, which also sets the stock
// index.
bool t_true_shape_nester::get_sheet_utilization(int32_t s, double& utilization, int32_t& stock_index,
                                                int64_t& stock_user_data)
{
    const t_true_shape_sheet_result* sheet = sheet_at(s);
    const t_true_shape_stock* item =
        sheet != nullptr ? record_at(engine.stock.items, sheet->stock_index) : nullptr;
    if (item == nullptr)
    {
        utilization = 0;
        return false;
    }
    // A sheet without area holds nothing; no division by zero.
    utilization = item->area > 0 ? sheet->covered_area / item->area : 0;
    stock_index = sheet->stock_index;
    stock_user_data = item->UserDefinedData;
    return true;
}

// Follows sheet, placement and part in turn, and a gap anywhere in that chain ends in false with
// the report untouched. While a run is going the sheet counts as missing, so the rest of the chain
// falls away too.
bool t_true_shape_nester::get_placement(int32_t s, int32_t p, t_placement_report& report)
{
    const t_true_shape_sheet_result* sheet = idle() ? sheet_at(s) : nullptr;
    // The sheet's placed_count decides which placements count, not the length of the list.
    const t_true_shape_placement* placement =
        sheet != nullptr && p < sheet->placed_count ? record_at(sheet->placements, p) : nullptr;
    const t_true_shape_part* part =
        placement != nullptr ? record_at(engine.parts.parts, placement->part_index) : nullptr;
    if (part == nullptr)
        return false;
    t_placement_report r;
    r.type = part->type;
    if (placement->polygon)
        r.vertex_count = placement->polygon->num_vertices;
    if (placement->circle)
    {
        r.cx = placement->circle->center.x;
        r.cy = placement->circle->center.y;
        r.radius = placement->circle->radius;
    }
    // The placement stores an index into the part's absolute angles, not the angle. If that entry
    // is missing, the report keeps its default angle.
    if (const double* angle = record_at(part->absolute_rotation_index, placement->rotation_index))
        r.angle = *angle;
    r.mirrored = placement->mirrored;
    r.num_holes = part->num_holes;
    r.offset_x = placement->offset_x;
    r.offset_y = placement->offset_y;
    r.owner = owner_of(*sheet, *placement);
    report = r;
    return true;
}

// Gives a vertex together with the edge of the same index. Both helpers make the same check, so
// either both outputs are written or neither is. A placed circle has no polygon and returns false.
bool t_true_shape_nester::get_placement_vertex(int32_t s, int32_t p, int32_t k, t_arc_report& edge,
                                               t_vertex_report& vertex, t_owner& owner)
{
    const t_true_shape_sheet_result* sheet = idle() ? sheet_at(s) : nullptr;
    const t_true_shape_placement* placement =
        sheet != nullptr && p < sheet->placed_count ? record_at(sheet->placements, p) : nullptr;
    const t_polygon* polygon = placement != nullptr ? outline(placement->polygon) : nullptr;
    if (!arc_of(polygon, k, edge) || !vertex_of(polygon, k, vertex))
        return false;
    owner = owner_of(*sheet, *placement);
    return true;
}

bool t_true_shape_nester::get_placement_hole(int32_t s, int32_t p, int32_t h, t_hole_report& hole,
                                             t_owner& owner)
{
    const t_true_shape_sheet_result* sheet = idle() ? sheet_at(s) : nullptr;
    const t_true_shape_placement* placement =
        sheet != nullptr && p < sheet->placed_count ? record_at(sheet->placements, p) : nullptr;
    // The hole is copied out inside the condition, so by the time the owner is filled in the
    // report is already complete.
    if (placement == nullptr || h >= placement->num_holes ||
        !report_hole(record_at(placement->holes, h), hole))
        return false;
    owner = owner_of(*sheet, *placement);
    return true;
}

// Works like get_placement_vertex for the outline of a hole, and adds the hole's own user data.
bool t_true_shape_nester::get_placement_hole_vertex(int32_t s, int32_t p, int32_t h, int32_t k,
                                                    t_arc_report& edge, t_vertex_report& vertex,
                                                    t_owner& owner, int64_t& hole_user_data)
{
    const t_true_shape_sheet_result* sheet = idle() ? sheet_at(s) : nullptr;
    const t_true_shape_placement* placement =
        sheet != nullptr && p < sheet->placed_count ? record_at(sheet->placements, p) : nullptr;
    const t_polygon* polygon = placement != nullptr ? hole_polygon(placement->holes, h) : nullptr;
    if (!arc_of(polygon, k, edge) || !vertex_of(polygon, k, vertex))
        return false;
    owner = owner_of(*sheet, *placement);
    // Indexing with h is covered by then: hole_polygon gave a polygon, so the hole exists.
    hole_user_data = placement->holes[static_cast<size_t>(h)].UserDefinedData;
    return true;
}

// Answers where a part ended up with two lookups, part to stock item and stock item to sheet. If
// the entry for part 5 is stock 1 and the entry for stock 1 is sheet 0, the answer is sheet 0 of
// stock 1.
bool t_true_shape_nester::get_part_result(int32_t i, int32_t& type, int32_t& sheet, int32_t& stock_index,
                                          int64_t& part_user_data, int64_t& stock_user_data) const
{
    const t_true_shape_part* p = record_at(engine.parts.parts, i);
    if (p == nullptr || !idle())
        return false;
    type = p->type;
    part_user_data = p->UserDefinedData;
    const int32_t* stock_of_part = record_at(engine.results.part_stock, i);
    const t_true_shape_stock* item =
        stock_of_part != nullptr ? record_at(engine.stock.items, *stock_of_part) : nullptr;
    const int32_t* sheet_of_stock =
        stock_of_part != nullptr ? record_at(engine.results.stock_sheet, *stock_of_part) : nullptr;
    // A part that lies on no sheet is still a successful answer: true comes back with the part's
    // type and user data, and both indices equal the stock count. Callers must compare with that
    // count and not rely on the return value.
    if (item == nullptr || sheet_of_stock == nullptr)
    {
        sheet = stock_index = engine.stock.count;
        stock_user_data = 0;
        return true;
    }
    sheet = *sheet_of_stock;
    stock_index = *stock_of_part;
    stock_user_data = item->UserDefinedData;
    return true;
}

// Gives the sheet made from a stock item. When the results hold no entry for it, as before a first
// run, the sheet is the stock count and the call still succeeds.
bool t_true_shape_nester::get_stock_result(int32_t i, int32_t& type, int32_t& sheet,
                                           int64_t& stock_user_data) const
{
    const t_true_shape_stock* s = record_at(engine.stock.items, i);
    if (s == nullptr)
    {
        sheet = engine.stock.count;
        return false;
    }
    type = s->type;
    const int32_t* sheet_of_stock = record_at(engine.results.stock_sheet, i);
    sheet = sheet_of_stock != nullptr ? *sheet_of_stock : engine.stock.count;
    stock_user_data = s->UserDefinedData;
    return true;
}

bool t_true_shape_nester::get_optimization_time(double& seconds) const
{
    if (!idle())
        return false;
    seconds = engine.results.optimization_time;
    return true;
}

// Reports the grown outline of the first rotation, or the grown circle. The type follows from
// which of the two is there, and only the outputs of that kind are written, so a polygon leaves
// the centre and radius as they were. Returns false when the part has no grown shape.
bool t_true_shape_nester::get_part_inflated_shape(int32_t i, int32_t& type, int32_t& vertex_count, double& cx,
                                                  double& cy, double& radius, double& inflated_min_x,
                                                  double& inflated_min_y, int64_t& user_data) const
{
    const t_true_shape_part* p = record_at(engine.parts.parts, i);
    if (p == nullptr)
        return false;
    if (!p->offsetted_polygons.empty())
    {
        const t_inflated_polygon& o = p->offsetted_polygons[0];
        type = 0;
        vertex_count = o.num_vertices;
        inflated_min_x = o.inflated_min_x;
        inflated_min_y = o.inflated_min_y;
    }
    else if (p->offsetted_circle)
    {
        type = 1;
        cx = p->offsetted_circle->center.x;
        cy = p->offsetted_circle->center.y;
        radius = p->offsetted_circle->radius;
        inflated_min_x = p->offsetted_circle->inflated_min_x;
        inflated_min_y = p->offsetted_circle->inflated_min_y;
    }
    else
        return false;
    user_data = p->UserDefinedData;
    return true;
}

// Reads from the same first grown outline as get_part_inflated_shape, so the vertex count given
// there is the limit for k here.
bool t_true_shape_nester::get_part_inflated_vertex(int32_t i, int32_t k, t_arc_report& edge,
                                                   t_vertex_report& vertex) const
{
    const t_true_shape_part* p = record_at(engine.parts.parts, i);
    const t_polygon* grown =
        p != nullptr && !p->offsetted_polygons.empty() ? &p->offsetted_polygons[0] : nullptr;
    return arc_of(grown, k, edge) && vertex_of(grown, k, vertex);
}

// Unlike get_part_inflated_shape, this takes the type from the part, clears the numbers first, and
// succeeds even when no grown shape exists; the vertex count and radius are then all 0.
bool t_true_shape_nester::get_part_inflated_shape_for_rotation(int32_t i, int32_t& type,
                                                               int32_t& vertex_count, double& cx, double& cy,
                                                               double& radius, int32_t rotation,
                                                               int64_t& user_data) const
{
    const t_true_shape_part* p = record_at(engine.parts.parts, i);
    if (p == nullptr || rotation < 0 || rotation >= p->num_rotations)
        return false;
    type = p->type;
    vertex_count = 0;
    cx = cy = radius = 0;
    // Grown polygons are kept per rotation, but a single grown circle stands for all of them, so
    // the circle ignores the rotation asked for.
    if (const t_inflated_polygon* grown = record_at(p->offsetted_polygons, rotation))
        vertex_count = grown->num_vertices;
    else if (p->offsetted_circle)
    {
        cx = p->offsetted_circle->center.x;
        cy = p->offsetted_circle->center.y;
        radius = p->offsetted_circle->radius;
    }
    user_data = p->UserDefinedData;
    return true;
}

bool t_true_shape_nester::get_part_inflated_vertex_for_rotation(int32_t i, int32_t k, double& x, double& y,
                                                                int32_t rotation) const
{
    const t_true_shape_part* p = record_at(engine.parts.parts, i);
    t_vertex_report v;
    // A rotation outside the list gives a null polygon, which vertex_of refuses, so no separate
    // check is needed.
    if (p == nullptr || !vertex_of(record_at(p->offsetted_polygons, rotation), k, v))
        return false;
    x = v.x;
    y = v.y;
    return true;
}

// Gives an edge of the grown outline for a chosen rotation; the overload without a rotation gives
// edge and vertex of the first one.
bool t_true_shape_nester::get_part_inflated_vertex_arc(int32_t i, int32_t k, t_arc_report& edge,
                                                       int32_t rotation) const
{
    const t_true_shape_part* p = record_at(engine.parts.parts, i);
    return p != nullptr && arc_of(record_at(p->offsetted_polygons, rotation), k, edge);
}

// The pointer leads into the engine's own list, so it must not be kept once the grids are built
// anew or released.
const t_raster_grid* t_true_shape_nester::get_offset_part_grid(int32_t i) const
{
    return record_at(engine.offset_grids.grids, i);
}

const t_raster_grid* t_true_shape_nester::get_stock_grid(int32_t i) const
{
    return record_at(engine.stock_grids.grids, i);
}

bool t_true_shape_nester::write_input_xml(const std::string& path, std::string* failure) const
{
    return write_nesting_input_xml(path, {engine.parts, engine.stock, engine.parameters, engine.results},
                                   failure);
}

// Any nonzero flag turns its section on. The parts, stock, parameters, results and grids are
// passed as the engine holds them at the time of the call.
bool t_true_shape_nester::dump(const std::string& path, uint8_t with_part_grids,
                               uint8_t with_offset_part_grids, uint8_t with_stock_grids, uint8_t with_parts,
                               uint8_t with_stocks, uint8_t with_parameters, uint8_t with_solution_mark,
                               uint8_t all_parts, uint8_t all_stocks) const
{
    t_nesting_dump_sections sections;
    sections.part_grids = with_part_grids != 0;
    sections.offset_part_grids = with_offset_part_grids != 0;
    sections.stock_grids = with_stock_grids != 0;
    sections.parts = with_parts != 0;
    sections.stocks = with_stocks != 0;
    sections.parameters = with_parameters != 0;
    sections.solution_mark = with_solution_mark != 0;
    sections.all_parts = all_parts != 0;
    sections.all_stocks = all_stocks != 0;
    // The grids go in the order outline, offset, stock. These are sets of one type, so swapping
    // two would still compile and write them under the wrong section.
    return write_nesting_dump(path, {engine.parts, engine.stock, engine.parameters, engine.results},
                              {engine.outline_grids, engine.offset_grids, engine.stock_grids}, sections);
}

// The leading :: picks the free function of the same name; without it the method would call itself
// without end.
void t_true_shape_nester::comment_line(const std::string& text, std::string& buffer)
{
    ::comment_line(text, buffer);
}
