// The true-shape flow: material by material, every sheet item of a material
// that has any true-shape part or stock row goes to the true-shape nester in
// real units, and the nester's sheets come back as true-shape result sheets,
// identical ones merged.

#include "nesting/shape_preparation.h"
#include "nesting/true_shape_nester.h"
#include "run/analyzer.h"
#include "run/flow_groups.h"

#include <algorithm>
#include <cmath>

namespace
{

// The outline of a row: its shape, or the rectangle of its sizes.
const t_shape* outline_of(const t_true_shape& shape)
{
    // Null tells the callers to send the plain rectangle instead. The pointer is borrowed from the
    // row, so it may not outlive it.
    return shape.shape && shape.shape->main_shape && !shape.shape->main_shape->is_empty()
               ? shape.shape->main_shape.get()
               : nullptr;
}

// Rows without holes share one static empty vector. That keeps the returned reference valid even
// when the argument is a temporary without a shape, as the callers below pass.
const std::vector<t_shape>& holes_of(const t_true_shape& shape)
{
    static const std::vector<t_shape> none;
    return shape.shape && shape.shape->holes ? *shape.shape->holes : none;
}

using t_vertex_setter = std::function<void(int32_t k, int64_t user, double x, double y)>;
using t_arc_setter = std::function<void(int32_t k, uint8_t direction, int64_t tag, double cx, double cy)>;

// Vertex by vertex, user values and arc tags the vertex number.
void pass_polygon(const t_polygon& polygon, const t_vertex_setter& vertex, const t_arc_setter& arc)
{
    // Edge k starts at vertex k. Only arcs are reported separately; an edge without an arc call is
    // a straight line to the next vertex.
    for (int32_t k = 0; k < polygon.num_vertices; ++k)
    {
        const t_vertex& v = polygon.vertices[static_cast<size_t>(k)];
        vertex(k, k, v.x, v.y);
        const t_edge& e = polygon.edges[static_cast<size_t>(k)];
        if (e.is_arc)
            arc(k, e.direction, k, e.center.x, e.center.y);
    }
}

// The corners run counter-clockwise from the origin: 300 x 200 gives (0,0), (300,0), (300,200),
// (0,200). The four calls match the vertex count of 4 that the callers declare for a row without a
// drawn outline.
void pass_rectangle(double length, double width, const t_vertex_setter& vertex)
{
    vertex(0, 0, 0, 0);
    vertex(1, 1, length, 0);
    vertex(2, 2, length, width);
    vertex(3, 3, 0, width);
}

// Builds an outline from the nester's reports, pulled one vertex at a time through the callback,
// which lets sheets, placed parts and holes share this code. The steps after the loop need the
// complete outline, as an arc is repaired from its centre and both its end points.
t_polygon read_polygon(int32_t count,
                       const std::function<bool(int32_t, t_true_shape_nester::t_arc_report&,
                                                t_true_shape_nester::t_vertex_report&)>& read,
                       double precision)
{
    t_polygon polygon;
    polygon.init_sized(count);
    for (int32_t k = 0; k < count; ++k)
    {
        t_true_shape_nester::t_arc_report edge;
        t_true_shape_nester::t_vertex_report vertex;
        // A vertex that cannot be read keeps the slot init_sized gave it, so the numbers of the
        // others do not shift.
        if (!read(k, edge, vertex))
            continue;
        polygon.vertices[static_cast<size_t>(k)] = t_vertex(vertex.x, vertex.y, vertex.user_value);
        t_edge& e = polygon.edges[static_cast<size_t>(k)];
        e.is_arc = edge.is_arc;
        e.direction = edge.direction;
        e.tag = edge.tag;
        e.center.set(edge.cx, edge.cy);
    }
    // Radii from the centres and start vertices, angles from the end points.
    repair_outline_arcs(polygon, precision);
    polygon.update_bounding_box();
    polygon.compute_area();
    // The area is signed and negative for a clockwise outline. Such an outline is turned round and
    // measured again, since the old value still has the wrong sign: a clockwise unit square goes
    // from -1 to 1.
    if (polygon.area < 0)
    {
        polygon.orient_counter_clockwise(precision);
        polygon.compute_area();
    }
    return polygon;
}

// The polygon is taken by value and moved into the hole. For a circle it is ignored, which is why
// callers pass an empty one.
t_hole hole_from(const t_true_shape_nester::t_hole_report& report, t_polygon polygon)
{
    t_hole hole;
    hole.UserDefinedData = report.user_data;
    hole.trim = report.trim;
    if (report.is_circle)
    {
        hole.shape.circle = std::make_unique<t_circle>();
        hole.shape.circle->init_at(report.cx, report.cy, report.radius);
    }
    else
        hole.shape.polygon = std::make_unique<t_polygon>(std::move(polygon));
    hole.shape.update_bounding_box();
    return hole;
}

} // namespace

// The nester is a member that serves one material group after another, so these settings stay
// until the next call. The precision set here is also the one the reading methods ask back from
// the nester to rebuild outlines.
void t_analyzer::set_true_shape_parameters(const t_technical_parameters& technical)
{
    const t_true_shape_technical_parameters& t = technical.true_shape;
    t_true_shape_nester& n = true_shape_nester;
    n.set_cutter_diameter(t.cutter_diameter);
    n.set_cutter_type(t.cutter_type);
    n.set_optimization_level(t.optimization_level);
    n.set_starting_corner(t.starting_corner);
    n.set_starting_direction(t.starting_direction);
    n.set_precision(t.precision);
    n.set_random_seed(t.random_seed);
    n.set_resolution(t.resolution);
    n.set_rotation_center(t.rotation_center);
}

// Loads one unit of a part into slot i of the nester, which must already have been given its part
// count. The outline is declared first with its number of vertices and holes, and the vertices and
// holes follow. The part's index goes along as user data and returns with the placement as its
// demand index.
void t_analyzer::pass_true_shape_part(const t_part& part, int32_t i)
{
    t_true_shape_nester& n = true_shape_nester;
    const uint8_t fill_holes = technical_parameters->true_shape.allow_part_in_part;
    // A rectangle without holes is sent by its length and width, even if it has a drawing. With
    // holes the drawn outline is kept, because the holes are sent only along with one.
    const t_shape* outline =
        part.has_rectangular_outline() && holes_of(part.shape).empty() ? nullptr : outline_of(part.shape);
    const std::vector<t_shape>& holes = outline != nullptr ? holes_of(part.shape) : holes_of(t_true_shape());
    const int32_t hole_count = static_cast<int32_t>(holes.size());
    const bool circle = outline != nullptr && outline->circle != nullptr;
    // This count has to agree with the vertex calls made further down: four for the rectangle,
    // none for a circle, and the polygon's own number otherwise.
    const int32_t vertices = outline == nullptr ? 4 : circle ? 0 : outline->polygon->num_vertices;
    const double cx = circle ? outline->circle->center.x : 0;
    const double cy = circle ? outline->circle->center.y : 0;
    const double r = circle ? outline->circle->radius : 0;
    // A list of angles takes precedence: the rotation step is passed only when the list is empty.
    // A list of 0, 90 and 180 declares three angles and then sets numbers 0 to 2.
    if (part.rotation_count() > 0)
    {
        n.set_part_with_angle_list(i, circle ? 1 : 0, vertices, hole_count, part.rotation_count(),
                                   part.allow_mirror, cx, cy, r, 0, 0, 0, part.index);
        for (int32_t k = 0; k < part.rotation_count(); ++k)
            n.set_part_angle(i, k, part.rotation_table[static_cast<size_t>(k)]);
    }
    else
        n.set_part(i, circle ? 1 : 0, vertices, hole_count, part.allow_mirror, cx, cy, r, part.rotation_step,
                   0, 0, 0, part.index);
    // The setters bind the slot number, so the same polygon and rectangle helpers can serve parts,
    // stock and holes. They capture by reference and are used only within this call.
    const t_vertex_setter vertex = [&](int32_t k, int64_t user, double x, double y)
    { n.set_part_vertex(i, k, user, x, y); };
    const t_arc_setter arc = [&](int32_t k, uint8_t d, int64_t tag, double x, double y)
    { n.set_part_vertex_arc(i, k, d, tag, x, y); };
    if (outline == nullptr)
        pass_rectangle(part.length.to_double(), part.width.to_double(), vertex);
    else if (!circle)
        pass_polygon(*outline->polygon, vertex, arc);
    for (int32_t h = 0; h < hole_count; ++h)
    {
        const t_shape& hole = holes[static_cast<size_t>(h)];
        if (hole.circle)
            n.set_part_hole(i, h, 1, 0, fill_holes, hole.circle->center.x, hole.circle->center.y,
                            hole.circle->radius, h);
        else if (hole.polygon)
        {
            // The hole is declared with its vertex count before its vertices are sent, in the same
            // order as for the outline.
            n.set_part_hole(i, h, 0, hole.polygon->num_vertices, fill_holes, 0, 0, 0, h);
            pass_polygon(
                *hole.polygon,
                [&](int32_t k, int64_t user, double x, double y)
                { n.set_part_hole_vertex(i, h, k, user, x, y); },
                [&](int32_t k, uint8_t d, int64_t tag, double x, double y)
                { n.set_part_hole_vertex_arc(i, h, k, d, tag, x, y); });
        }
    }
}

// The counterpart of pass_true_shape_part for one unit of stock in slot s. The item's index
// travels as user data and comes back from read_true_shape_stock as the row number.
void t_analyzer::pass_true_shape_stock(const t_stock_item& item, int32_t s)
{
    t_true_shape_nester& n = true_shape_nester;
    const t_shape* outline = item.has_rectangular_outline() ? nullptr : outline_of(item.shape);
    const std::vector<t_shape>& holes = outline != nullptr ? holes_of(item.shape) : holes_of(t_true_shape());
    const int32_t hole_count = static_cast<int32_t>(holes.size());
    const bool circle = outline != nullptr && outline->circle != nullptr;
    const int32_t vertices = outline == nullptr ? 4 : circle ? 0 : outline->polygon->num_vertices;
    n.set_stock(s, circle ? 1 : 0, vertices, hole_count, 0, circle ? outline->circle->center.x : 0,
                circle ? outline->circle->center.y : 0, circle ? outline->circle->radius : 0, 0, item.index);
    const t_vertex_setter vertex = [&](int32_t k, int64_t user, double x, double y)
    { n.set_stock_vertex(s, k, user, x, y); };
    const t_arc_setter arc = [&](int32_t k, uint8_t d, int64_t tag, double x, double y)
    { n.set_stock_vertex_arc(s, k, d, tag, x, y); };
    if (outline == nullptr)
        pass_rectangle(item.length.to_double(), item.width.to_double(), vertex);
    else if (!circle)
        pass_polygon(*outline->polygon, vertex, arc);
    for (int32_t h = 0; h < hole_count; ++h)
    {
        const t_shape& hole = holes[static_cast<size_t>(h)];
        // The hole number is the fifth argument here but the last one in set_part_hole, so the two
        // calls cannot be copied from one another.
        if (hole.circle)
            n.set_stock_hole(s, h, 1, 0, h, hole.circle->center.x, hole.circle->center.y, hole.circle->radius,
                             0);
        else if (hole.polygon)
        {
            n.set_stock_hole(s, h, 0, hole.polygon->num_vertices, h, 0, 0, 0, 0);
            pass_polygon(
                *hole.polygon,
                [&](int32_t k, int64_t user, double x, double y)
                { n.set_stock_hole_vertex(s, h, k, user, x, y); },
                [&](int32_t k, uint8_t d, int64_t tag, double x, double y)
                { n.set_stock_hole_vertex_arc(s, h, k, d, tag, x, y); });
        }
    }
}

// Expands rows into single units, as the nester holds one slot per piece and per sheet. Rows with
// quantities 3 and 2 fill slots 0 to 2 and 3 to 4; units of one row share its index, which leads
// back to the row afterwards.
void t_analyzer::run_true_shape_engine(const t_parts_list& material_parts, int part_count,
                                       const t_stock_list& material_stock, int stock_count)
{
    t_true_shape_nester& n = true_shape_nester;
    n.set_part_count(part_count);
    int32_t i = 0;
    for (const t_part& part : material_parts.rows)
        for (int32_t unit = 0; unit < part.quantity && i < part_count; ++unit, ++i)
            pass_true_shape_part(part, i);
    n.set_stock_count(stock_count);
    int32_t s = 0;
    for (const t_stock_item& item : material_stock.rows)
        for (int32_t unit = 0; unit < item.quantity && s < stock_count; ++unit, ++s)
            pass_true_shape_stock(item, s);
    // The callback is where a stop request reaches a running search. The stop is passed on before
    // progress is reported, so a request made during that report is seen at the next callback.
    n.optimize(
        [this]
        {
            if (is_stop_requested())
                true_shape_nester.stop();
            if (progress)
                progress();
        },
        nullptr);
}

void t_analyzer::run_true_shape_engine_checked(const t_parts_list& material_parts, int part_count,
                                               const t_stock_list& material_stock, int stock_count)
{
    // Without pieces or sheets the nester is not started. The placed count then stays at the 0 the
    // flow set, and the flow reports the parts as not placed.
    if (part_count != 0 && stock_count != 0)
        run_true_shape_engine(material_parts, part_count, material_stock, stock_count);
}

// Copies one stock unit of the nester into the sheet: trim, priority, outline and holes. It
// returns the user data given when the stock was passed, which is the row in the stock list, or -1
// with the sheet untouched if the nester does not have that unit.
int64_t t_analyzer::read_true_shape_stock(int32_t stock_index, t_result_true_shape_sheet& sheet)
{
    t_true_shape_nester& n = true_shape_nester;
    const double precision = n.get_precision();
    t_true_shape_nester::t_shape_report shape;
    double trim = 0;
    int32_t priority = 0;
    int64_t user_data = 0;
    if (!n.get_stock(stock_index, shape, trim, priority, user_data))
        return -1;
    sheet.priority = priority;
    sheet.trim = trim;
    if (shape.type == 1)
    {
        sheet.main_shape.circle = std::make_unique<t_circle>();
        sheet.main_shape.circle->init_at(shape.circle_x, shape.circle_y, shape.radius);
    }
    else
        sheet.main_shape.polygon = std::make_unique<t_polygon>(read_polygon(
            shape.vertex_count,
            [&](int32_t k, t_true_shape_nester::t_arc_report& e, t_true_shape_nester::t_vertex_report& v)
            { return n.get_stock_vertex(stock_index, k, v) && n.get_stock_vertex_arc(stock_index, k, e); },
            precision));
    sheet.main_shape.update_bounding_box();
    for (int32_t h = 0; h < shape.num_holes; ++h)
    {
        t_true_shape_nester::t_hole_report report;
        // A hole that cannot be read is left out, so positions in the holes list may differ from
        // the nester's hole numbers.
        if (!n.get_stock_hole(stock_index, h, report))
            continue;
        sheet.holes.push_back(hole_from(
            report, report.is_circle ? t_polygon()
                                     : read_polygon(
                                           report.vertex_count,
                                           [&](int32_t k, t_true_shape_nester::t_arc_report& e,
                                               t_true_shape_nester::t_vertex_report& v)
                                           {
                                               return n.get_stock_hole_vertex(stock_index, h, k, v) &&
                                                      n.get_stock_hole_vertex_arc(stock_index, h, k, e);
                                           },
                                           precision)));
    }
    return user_data;
}

// Loads a single unit of the part, whatever its quantity, with the stock units, and runs only the
// nester's preparation. It sets no parameters, so those last given to the nester apply. The sheet
// index counts units, not rows: with quantities 2 and 1, index 2 is the sheet of the second row.
void t_analyzer::preprocess_true_shape(const t_part& part, const t_stock_list& material_stock,
                                       int32_t sheet_index)
{
    t_true_shape_nester& n = true_shape_nester;
    // Kept in a member because read_preprocessed_sheet takes the sheet to show from there.
    true_shape_sheet_index = sheet_index;
    n.set_part_count(1);
    pass_true_shape_part(part, 0);
    int32_t stock_count = 0;
    // Negative quantities count as 0, just as the loop below makes no units of them: 2, -1 and 3
    // give 5 slots.
    for (const t_stock_item& item : material_stock.rows)
        stock_count += std::max(item.quantity, 0);
    n.set_stock_count(stock_count);
    int32_t s = 0;
    for (const t_stock_item& item : material_stock.rows)
        for (int32_t unit = 0; unit < item.quantity; ++unit, ++s)
            pass_true_shape_stock(item, s);
    n.preprocess();
}

void t_analyzer::on_true_shape_preprocessed()
{
    t_result_true_shape_sheet sheet;
    if (read_preprocessed_sheet(sheet))
        result_true_shape_sheets.push_back(std::move(sheet));
}

// Presents the inflated outline of part 0, the slot preprocess_true_shape fills, as a result sheet
// with one piece. False means that the part or the chosen sheet could not be read, and the caller
// then adds nothing.
bool t_analyzer::read_preprocessed_sheet(t_result_true_shape_sheet& sheet)
{
    t_true_shape_nester& n = true_shape_nester;
    int32_t type = 0, vertex_count = 0;
    double cx = 0, cy = 0, radius = 0, min_x = 0, min_y = 0;
    int64_t user_data = 0;
    if (!n.get_part_inflated_shape(0, type, vertex_count, cx, cy, radius, min_x, min_y, user_data))
        return false;
    const int64_t row = read_true_shape_stock(true_shape_sheet_index, sheet);
    // Rows are numbered from 0, so a negative number can only be the failure value.
    if (row < 0)
        return false;
    sheet.stock_index = static_cast<int32_t>(row);
    sheet.allocate_pieces(1);
    t_placed_shape& piece = sheet.pieces[0];
    if (type == 1)
    {
        piece.main_shape.circle = std::make_unique<t_circle>();
        piece.main_shape.circle->init_at(cx, cy, radius);
    }
    else
        piece.main_shape.polygon = std::make_unique<t_polygon>(read_polygon(
            vertex_count,
            [&](int32_t k, t_true_shape_nester::t_arc_report& e, t_true_shape_nester::t_vertex_report& v)
            { return n.get_part_inflated_vertex(0, k, e, v); },
            n.get_precision()));
    piece.main_shape.update_bounding_box();
    piece.demand_index = static_cast<int32_t>(user_data);
    return true;
}

// Rebuilds sheet i of the nester's solution, first the stock it was cut from, then its pieces with
// their holes. The nester returns only geometry and row numbers; texts and colours are fetched
// from the demand list at the end.
void t_analyzer::read_true_shape_sheet(int32_t i, t_result_true_shape_sheet& sheet)
{
    t_true_shape_nester& n = true_shape_nester;
    const double precision = n.get_precision();
    int32_t type = 0, stock_index = -1;
    int64_t row = -1;
    if (!n.get_sheet_stock(i, type, stock_index, row))
        return;
    // Two numbers are in play: row is the place in the stock list and is kept in the result, while
    // stock_index is the nester's unit and is used only to query it. Units of one row therefore
    // end up with the same stored index, which the merging of equal sheets depends on.
    sheet.stock_index = static_cast<int32_t>(row);
    read_true_shape_stock(stock_index, sheet);
    int64_t user_data = 0;
    double utilization = 0;
    // This call and the next also write to stock_index, so the stock is read before them.
    n.get_sheet_utilization(i, utilization, stock_index, user_data);
    sheet.area_covered = utilization;
    int32_t count = 0;
    n.get_sheet_part_count(i, count, stock_index, user_data);
    sheet.allocate_pieces(count);
    for (int32_t p = 0; p < count; ++p)
    {
        t_true_shape_nester::t_placement_report placement;
        // The pieces are allocated in advance; an unreadable placement leaves its slot as
        // allocated and the rest keep their numbers.
        if (!n.get_placement(i, p, placement))
            continue;
        t_placed_shape& piece = sheet.pieces[static_cast<size_t>(p)];
        if (placement.type == 1)
        {
            piece.main_shape.circle = std::make_unique<t_circle>();
            piece.main_shape.circle->init_at(placement.cx, placement.cy, placement.radius);
        }
        else
        {
            t_true_shape_nester::t_owner owner;
            piece.main_shape.polygon = std::make_unique<t_polygon>(read_polygon(
                placement.vertex_count,
                [&](int32_t k, t_true_shape_nester::t_arc_report& e, t_true_shape_nester::t_vertex_report& v)
                { return n.get_placement_vertex(i, p, k, e, v, owner); },
                precision));
        }
        piece.main_shape.update_bounding_box();
        piece.rotated_angle = placement.angle;
        piece.mirrored = placement.mirrored;
        piece.offset_x = placement.offset_x;
        piece.offset_y = placement.offset_y;
        // The user data is the index the part was passed with, so it points into the full demand
        // list and not into the material's own list.
        piece.demand_index = static_cast<int32_t>(placement.owner.part_user_data);
        for (int32_t h = 0; h < placement.num_holes; ++h)
        {
            t_true_shape_nester::t_hole_report report;
            t_true_shape_nester::t_owner owner;
            if (!n.get_placement_hole(i, p, h, report, owner))
                continue;
            int64_t hole_data = 0;
            piece.holes.push_back(hole_from(
                report, report.is_circle
                            ? t_polygon()
                            : read_polygon(
                                  report.vertex_count,
                                  [&](int32_t k, t_true_shape_nester::t_arc_report& e,
                                      t_true_shape_nester::t_vertex_report& v)
                                  { return n.get_placement_hole_vertex(i, p, h, k, e, v, owner, hole_data); },
                                  precision)));
        }
        // The index is checked before use, as a slot or user value outside the list has no row to
        // copy from.
        if (piece.demand_index >= 0 && piece.demand_index < parts->count())
        {
            const t_part& part = parts->rows[static_cast<size_t>(piece.demand_index)];
            piece.label = part.label;
            piece.customer = part.customer;
            piece.color = part.color;
            piece.rotation_step = part.rotation_step;
        }
    }
}

// Turns the nester's solution into result sheets. It has to run before the engine call in
// run_true_shape_flow returns, because the flow then compares the placed count set here with the
// demand and labels the sheets appended here.
void t_analyzer::on_true_shape_solution()
{
    t_true_shape_nester& n = true_shape_nester;
    n.get_sheet_count(true_shape_sheet_count);
    n.get_placed_part_count(true_shape_placed_count);
    for (int32_t i = 0; i < true_shape_sheet_count; ++i)
    {
        t_result_true_shape_sheet sheet;
        n.sheet_hook(i, nullptr);
        read_true_shape_sheet(i, sheet);
        sheet.quantity = 1;
        if (technical_parameters->price_per_what == 1)
            sheet.solution_cost *= sheet.area_covered;
        // Sheets merge only when they come from the same stock row and their layouts agree within
        // 1e-6, so equal layouts on two different rows stay apart. Three equal sheets become one
        // entry with quantity 3.
        const auto same =
            std::find_if(result_true_shape_sheets.begin(), result_true_shape_sheets.end(),
                         [&](const t_result_true_shape_sheet& other)
                         { return other.stock_index == sheet.stock_index && other.equals(sheet, 1e-6); });
        if (same != result_true_shape_sheets.end())
        {
            same->quantity += 1;
            true_shape_sheets_grouped = 1;
        }
        else
        {
            // Counted only for a layout that is kept, and before the move, which empties the local
            // sheet.
            sheet.count_parts_inside_holes(technical_parameters->true_shape.precision);
            result_true_shape_sheets.push_back(std::move(sheet));
        }
    }
}

// Plans one group of rows after another and appends to the result list without clearing it. A
// group that cannot be planned or is only partly placed sets the status, and the remaining groups
// still run. A stop ends the loop, but the statistics are computed for what has been found so far.
t_run_summary t_analyzer::run_true_shape_flow(const t_progress_function& progress_function)
{
    t_run_summary summary;
    // Stored in the analyzer because the engine's callback reports through it as well.
    progress = progress_function;
    true_shape_sheets_grouped = 0;
    std::vector<t_plan_group> handled;
    for (const t_part& first : parts->rows)
    {
        // Progress is reported before the stop is tested, so a stop requested during the report
        // prevents the next group from starting.
        if (progress)
            progress();
        if (is_stop_requested())
            break;
        // Reset for each row, or a group whose engine run is skipped would be judged by the count
        // of the group before it.
        true_shape_placed_count = 0;
        const t_cstring& material = first.material;
        // The first row of a group stands for the whole group; later rows of it find it in handled
        // and are passed over. Groups that turn out not to be true-shape stay in that list too, so
        // they are not examined again.
        if (!add_group_of(handled, first, plan_table_rows_as_one_material))
            continue;
        const t_plan_group group = handled.back();
        if (!group.is_true_shape(*parts, *stock))
            continue;
        t_parts_list material_parts;
        int32_t expected = 0;
        for (int p = 0; p < parts->count(); ++p)
        {
            const t_part& part = parts->rows[static_cast<size_t>(p)];
            if (!part.use_it || !group.holds(part) || !part.is_sheet_part())
                continue;
            material_parts.rows.push_back(part);
            // The position in the full demand list, which survives the filtering: rows 0, 2 and 5
            // keep these numbers rather than becoming 0, 1 and 2.
            material_parts.rows.back().index = p;
            // Held once per row, so that the nester's identical units are not
            // compared over a million angles each before it holds them itself.
            if (part.rotation_count() > 0)
                material_parts.rows.back().rotation_table = held_rotation_table(part.rotation_table);
            expected += std::max(part.quantity, 0);
        }
        // Tested before the stock, so a group that asks for no pieces does not report missing
        // stock.
        if (expected == 0)
            continue;
        t_stock_list material_stock;
        int32_t sheets = 0;
        for (int k = 0; k < stock->count(); ++k)
        {
            const t_stock_item& item = stock->rows[static_cast<size_t>(k)];
            if (!item.use_it || !group.holds(item) || !item.is_sheet_stock())
                continue;
            material_stock.rows.push_back(item);
            // As with the parts, the position in the full stock list is what comes back in the
            // results.
            material_stock.rows.back().index = k;
            sheets += std::max(item.quantity, 0);
        }
        if (material_stock.rows.empty())
        {
            summary.status = run_status_parts_not_placed;
            continue;
        }
        set_true_shape_parameters(*technical_parameters);
        // Sheets from this position on belong to the current group; only they receive its label
        // and material below.
        const size_t before = result_true_shape_sheets.size();
        run_true_shape_engine_checked(material_parts, expected, material_stock, sheets);
        for (size_t k = before; k < result_true_shape_sheets.size(); ++k)
        {
            t_result_true_shape_sheet& sheet = result_true_shape_sheets[k];
            // The label is copied only if the sheet leads back to an existing stock row.
            if (sheet.stock_index >= 0 && sheet.stock_index < stock->count())
                sheet.label = stock->rows[static_cast<size_t>(sheet.stock_index)].label;
            sheet.material = material;
        }
        // Any shortfall counts: 5 pieces wanted and 4 placed gives the parts-not-placed status. A
        // status set by an earlier group is not overwritten.
        if (expected != 0 && expected != true_shape_placed_count && summary.status == run_status_done)
            summary.status = run_status_parts_not_placed;
    }
    // Done once after the loop, since it rebuilds its lists from the whole result list.
    compute_true_shape_statistics();
    if (progress)
        progress();
    return summary;
}
