// Exports true-shape sheets (one, all stacked, followed by a rectangular
// sheet in one stack) and cut bars with mitred pieces into DXF files for the
// independent reader check (check_dxf_shapes.py), which knows what each file
// must hold. Usage: dxf_shapes_export <folder>
#include "drawing/dxf_bar_export.h"
#include "drawing/dxf_true_shape_export.h"
#include "drawing_fixtures.h"

#include <cstdio>
#include <string>
#include <vector>

namespace
{
bool write(t_dxf_writer& writer, const std::string& path)
{
    std::string failure;
    const bool written = writer.write_file(path, &failure);
    if (!written)
        std::fprintf(stderr, "%s\n", failure.c_str());
    writer.clear();
    return written;
}

t_placed_shape placed(t_shape shape, const char* label, const char* customer)
{
    t_placed_shape part;
    part.main_shape = std::move(shape);
    part.label = label;
    part.customer = customer;
    return part;
}

// The outline with an arc edge and two holes (a 200 x 100 rectangle bulging to
// x = 250), quantity 2, labelled "Plate": a square part with a round hole,
// labelled and with a customer, and a round part with a label only.
t_result_true_shape_sheet arc_sheet()
{
    const t_shape_with_holes outline = fixture_outline_with_arcs();
    t_result_true_shape_sheet sheet;
    sheet.main_shape = *outline.main_shape;
    for (const t_shape& shape : *outline.holes)
    {
        t_hole hole;
        hole.shape = shape;
        sheet.holes.push_back(hole);
    }
    sheet.quantity = 2;
    sheet.label = "Plate";
    t_placed_shape square = placed(polygon_shape({{10, 10}, {40, 10}, {40, 40}, {10, 40}}), "P1", "C1");
    t_hole hole;
    hole.shape = circle_shape(25, 25, 5);
    square.holes.push_back(hole);
    sheet.pieces = {square, placed(circle_shape(170, 50, 20), "Disc", "")};
    return sheet;
}

// A round sheet of radius 100 about (100, 100), labelled "Round".
t_result_true_shape_sheet round_sheet()
{
    t_result_true_shape_sheet sheet;
    sheet.main_shape = circle_shape(100, 100, 100);
    sheet.quantity = 1;
    sheet.label = "Round";
    return sheet;
}

t_bar_piece bar_piece(int start, int length, double a1, double a2, const char* label)
{
    t_bar_piece piece;
    piece.start_x = t_fractional_number::from_int(start);
    piece.length = t_fractional_number::from_int(length);
    piece.a1 = a1;
    piece.a2 = a2;
    piece.label = label;
    return piece;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: dxf_shapes_export <folder>\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    t_dxf_export_options options;
    options.export_parts_label = true;
    options.export_customer_name = true;
    options.sheet_layer_name = "sheets";
    options.parts_layer_name = "parts";
    options.text_layer_name = "texts";
    options.font_height = 10;

    t_dxf_writer writer;
    writer.init();
    export_true_shape_sheet_dxf(writer, arc_sheet(), options);
    bool written = write(writer, folder + "true_shape_one.dxf");
    export_all_sheets_dxf(writer, {arc_sheet(), round_sheet()}, {}, options);
    written = write(writer, folder + "true_shape_all.dxf") && written;
    export_all_sheets_dxf(writer, {arc_sheet()}, {fixture_sheet()}, options);
    written = write(writer, folder + "true_shape_then_rectangular.dxf") && written;

    // A 3000 x 40 bar of two identical ones, labelled "Bar": a piece square at
    // its left end and mitred at 45 degrees at its right, and one mitred at 45
    // and 135 degrees; and a bar without a width and without pieces.
    t_result_bar bar;
    bar.length = t_fractional_number::from_int(3000);
    bar.width = t_fractional_number::from_int(40);
    bar.label = "Bar";
    bar.quantity = 2;
    bar.pieces = {bar_piece(0, 1000, 90, 45, "B1"), bar_piece(1005, 500, 45, 135, "B2")};
    t_result_bar plain;
    plain.length = t_fractional_number::from_int(2000);
    plain.quantity = 1;
    export_all_bars_dxf(writer, {bar, plain}, options);
    written = write(writer, folder + "bars.dxf") && written;
    return written ? 0 : 1;
}
