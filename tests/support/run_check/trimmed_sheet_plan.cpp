/*
 * Builds one fixed, hand-computed cutting plan inside an analyzer, without running any layout
 * search. Decimal texts become fractional numbers, from which small helpers make placed rectangles
 * and cut lines. The main function sets the technical sizes, stock and parts first, then lays one
 * sheet that refers back to them by index, and finally has the analyzer compute its statistics.
 */
#include "trimmed_sheet_plan.h"

namespace
{
using fn = t_fractional_number;

// Taking text keeps a size such as 4.4 from passing through a double, which cannot hold it
// exactly.
fn number(const char* text)
{
    fn value;
    value.parse(text, '.');
    return value;
}

// A template because pieces and offcuts are different types with the same corner and extent
// members.
template <class Rectangle>
void place(Rectangle& r, const char* x, const char* y, const char* length, const char* width)
{
    r.top_x = number(x);
    r.top_y = number(y);
    r.length = number(length);
    r.width = number(width);
    r.bottom_x = fn::sum(r.top_x, r.length);
    r.bottom_y = fn::sum(r.top_y, r.width);
}

t_cut_line cut(const char* x0, const char* y0, const char* x1, const char* y1, int level)
{
    t_cut_line c;
    c.top_x = number(x0);
    c.top_y = number(y0);
    c.bottom_x = number(x1);
    c.bottom_y = number(y1);
    c.thickness = number("4.4");
    c.level = level;
    return c;
}
} // namespace

// The analyzer's technical parameters, stock and parts are dereferenced unchecked, so they must
// already exist.
void lay_trimmed_sheet_plan(t_analyzer& analyzer)
{
    t_technical_parameters& technical = *analyzer.technical_parameters;
    technical.rectangular.cutter_thickness = number("4.4");
    technical.rectangular.minimal_useful_size = number("100");
    technical.rectangular.minimal_break_width.init();
    technical.rectangular.minimal_break_length_2d.init();
    technical.rectangular.maximal_cut_length.init();
    technical.rectangular.trim_everything_from_beginning = 0;

    t_stock_item board_row;
    board_row.length = number("2000");
    board_row.width = number("1000");
    board_row.quantity = 1;
    board_row.material = "wood";
    board_row.trims.set_all(number("10"));
    analyzer.stock->rows = {board_row};

    // Shared by the parts list and the placed pieces, so row i here must match row i of the
    // corners below.
    const char* const sizes[3][2] = {{"1585.6", "804.4"}, {"195.6", "400"}, {"200", "150"}};
    analyzer.parts->rows.clear();
    for (const auto& size : sizes)
    {
        t_part part;
        part.length = number(size[0]);
        part.width = number(size[1]);
        part.quantity = 1;
        part.material = "wood";
        analyzer.parts->rows.push_back(part);
    }

    t_result_sheet sheet;
    sheet.quantity = 1;
    t_result_board& board = sheet.board;
    board.length = board_row.length;
    board.width = board_row.width;
    board.bottom_x = board.length;
    board.bottom_y = board.width;
    board.trim = board_row.trims;
    board.material = board_row.material;
    board.stock_index = 0;

    // Each corner leaves a kerf after its neighbour: A ends at 10 + 1585.6 = 1595.6, and B starts
    // at 1595.6 + 4.4 = 1600.
    const char* const corners[3][2] = {{"10", "10"}, {"1600", "10"}, {"1600", "414.4"}};
    sheet.pieces.resize(3);
    for (int i = 0; i < 3; ++i)
    {
        t_placed_piece& piece = sheet.pieces[static_cast<std::size_t>(i)];
        place(piece, corners[i][0], corners[i][1], sizes[i][0], sizes[i][1]);
        piece.demand_index = i;
        sheet.area_covered.add(fn::product(piece.length, piece.width));
    }
    sheet.wastes.resize(4);
    place(sheet.wastes[trimmed_plan_o1], "10", "818.8", "1990", "181.2");
    place(sheet.wastes[trimmed_plan_o3], "1800", "10", "200", "400");
    place(sheet.wastes[trimmed_plan_o4], "1600", "568.8", "400", "245.6");
    place(sheet.wastes[trimmed_plan_o5], "1804.4", "414.4", "195.6", "150");
    for (const t_waste_piece& waste : sheet.wastes)
        sheet.waste_surface.add(fn::product(waste.length, waste.width));
    // A cut is given by the edge where its kerf begins: the one at 814.4 takes up to 818.8, where
    // O1 starts.
    sheet.cuts = {cut("10", "814.4", "2000", "814.4", 0),   cut("1595.6", "10", "1595.6", "814.4", 1),
                  cut("1600", "410", "2000", "410", 2),     cut("1795.6", "10", "1795.6", "410", 3),
                  cut("1600", "564.4", "2000", "564.4", 2), cut("1800", "414.4", "1800", "564.4", 3)};
    for (const t_cut_line& c : sheet.cuts)
    {
        // Every cut is axis-parallel, so one difference is zero and the sum is its length: the
        // first gives 1990 + 0.
        const fn extent = fn::sum(fn::difference(c.bottom_x, c.top_x), fn::difference(c.bottom_y, c.top_y));
        sheet.cut_length.add(extent);
        sheet.cut_waste.add(fn::product(extent, c.thickness));
    }

    analyzer.result_sheets = {sheet};
    analyzer.compute_sheet_statistics();
}
