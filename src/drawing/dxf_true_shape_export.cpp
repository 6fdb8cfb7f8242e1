/*
 * Turns true-shape sheet results into drawing entities: outlines and holes become circles or
 * polylines, titles and piece labels become texts, all collected in the caller's writer, which is
 * left to save them. Both exporters set the units, measure a sheet's box and pass the sheet to
 * write_true_shape_sheet_dxf, which draws its shapes through write_shape_dxf. A true-shape sheet
 * is moved only vertically, by an offset added to its y values.
 */
#include "drawing/dxf_true_shape_export.h"

#include "drawing/dxf_export.h"

#include <string>

namespace
{
// Colours of the holes in a sheet and in a placed part (DXF colour numbers:
// red and blue), so they stand out from the outlines.
constexpr int32_t sheet_hole_colour = 1;
constexpr int32_t part_hole_colour = 5;

t_bounding_box box_of(const t_shape& shape)
{
    // update_bounding_box changes the shape it is called on, so the box is worked out on a copy
    // and the const result stays untouched.
    t_shape copy = shape;
    copy.update_bounding_box();
    return copy.bounding_box;
}
} // namespace

t_bounding_box true_shape_sheet_box(const t_result_true_shape_sheet& sheet)
{
    return box_of(sheet.main_shape);
}

void write_shape_dxf(t_dxf_writer& writer, const t_shape& shape, const char* layer, int32_t colour,
                     double y_offset)
{
    if (shape.circle)
    {
        writer.add_circle(layer, colour, shape.circle->center.x, shape.circle->center.y + y_offset,
                          shape.circle->radius);
        return;
    }
    // A shape with neither a circle nor vertices adds nothing, so no empty polyline is started.
    if (!shape.polygon || shape.polygon->vertices.empty())
        return;
    const t_polygon& polygon = *shape.polygon;
    writer.add_polyline(layer, colour);
    for (std::size_t i = 0; i < polygon.vertices.size(); ++i)
    {
        const t_vertex& vertex = polygon.vertices[i];
        // Edge i leaves vertex i. A vertex beyond the end of the edge list starts a straight edge.
        const bool arc = i < polygon.edges.size() && polygon.edges[i].is_arc;
        if (arc)
            writer.add_vertex(true, polygon.edges[i].direction == 1, vertex.x, vertex.y + y_offset,
                              polygon.edges[i].start_angle, polygon.edges[i].end_angle);
        else
            writer.add_vertex(false, false, vertex.x, vertex.y + y_offset, 0, 0);
    }
}

void write_true_shape_sheet_dxf(t_dxf_writer& writer, const t_result_true_shape_sheet& sheet,
                                const t_dxf_export_options& options, double y_offset, double title_factor)
{
    const double d = y_offset;
    const double h = options.font_height;
    // Switching the sheet off drops its holes and title too; the pieces below are still drawn.
    if (options.export_sheet)
    {
        const char* layer = options.sheet_layer_name.c_str();
        write_shape_dxf(writer, sheet.main_shape, layer, 0, d);
        for (const t_hole& hole : sheet.holes)
            write_shape_dxf(writer, hole.shape, layer, sheet_hole_colour, d);
        const std::string title = dxf_sheet_title(std::string(), sheet.label, sheet.quantity, options);
        const t_bounding_box box = true_shape_sheet_box(sheet);
        if (!title.empty())
            writer.add_text(options.text_layer_name.c_str(), title.c_str(), 0, box.min_x,
                            box.max_y + (title_factor - 1) * h + d, h, 0, 0);
    }
    for (const t_placed_shape& piece : sheet.pieces)
    {
        const char* layer = options.parts_layer_name.c_str();
        write_shape_dxf(writer, piece.main_shape, layer, 0, d);
        for (const t_hole& hole : piece.holes)
            write_shape_dxf(writer, hole.shape, layer, part_hole_colour, d);
        // The texts start at the left edge of the piece's box at half its height: a box from y 10
        // to 50 with offset 100 gives y 130.
        const t_bounding_box box = box_of(piece.main_shape);
        write_dxf_piece_lines(writer, options,
                              dxf_piece_lines(std::string(), piece.label, piece.customer, options), box.min_x,
                              (box.min_y + box.max_y) / 2 + d);
    }
}

void export_true_shape_sheet_dxf(t_dxf_writer& writer, const t_result_true_shape_sheet& sheet,
                                 const t_dxf_export_options& options)
{
    writer.set_units(options.measurement_unit);
    const t_bounding_box box = true_shape_sheet_box(sheet);
    writer.set_extents(box.min_x, box.min_y, box.max_x, box.max_y);
    write_true_shape_sheet_dxf(writer, sheet, options, 0, dxf_title_factor);
}

void export_all_sheets_dxf(t_dxf_writer& writer, const std::vector<t_result_true_shape_sheet>& shape_sheets,
                           const std::vector<t_result_sheet>& sheets, const t_dxf_export_options& options)
{
    writer.set_units(options.measurement_unit);
    t_dxf_stack stack(options);
    for (const t_result_true_shape_sheet& sheet : shape_sheets)
    {
        const t_bounding_box box = true_shape_sheet_box(sheet);
        // An outline without extent is passed over before stack.add, so it takes no room in the
        // stack.
        if (box.max_x < box.min_x)
            continue;
        // The offset cancels the box's own bottom: a box from y 20 to 120 placed at 300 is raised
        // by 280.
        const double y = stack.add(box.min_x, box.max_x, box.max_y - box.min_y);
        write_true_shape_sheet_dxf(writer, sheet, options, y - box.min_y, dxf_title_factor);
    }
    for (const t_result_sheet& sheet : sheets)
        write_rectangular_sheet_dxf(
            writer, sheet, options,
            stack.add(0, sheet.board.length.to_double(), sheet.board.width.to_double()), dxf_title_factor);
    // Has to follow the last add, since the extents cover the whole stack.
    stack.set_extents(writer);
}
