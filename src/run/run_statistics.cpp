// The statistics of each kind of result, rebuilt from the result lists.

#include "run/analyzer.h"

#include <algorithm>

// Folds the result lists into merged rows of placed parts and used stock, waste lists and totals
// per material. Each method clears its own output members first and then adds to them, so a
// repeated call starts from nothing and does not count twice. The methods share no output, but
// they read the finished result lists, so those must be complete before the call. The sheet, bar
// and true-shape methods walk their list and pass the quantity of the layout as a weight, while
// the edge band method hands over its whole list at once.
void t_analyzer::compute_sheet_statistics()
{
    const t_rectangular_technical_parameters& r = technical_parameters->rectangular;
    // The used-stock list grows with every distinct board: boards read from a
    // project need not match the stock list at all.
    used_sheet_stock.clear();
    used_sheet_stock.reserve(stock->count());
    placed_sheet_parts.clear();
    sheet_reused_waste.clear();
    sheet_garbage_waste.clear();
    sheet_material_totals.clear();
    // The mergers are what fills these row lists, so they are made after the lists have been
    // cleared.
    t_row_merger<t_part> parts_merger(placed_sheet_parts.rows);
    t_row_merger<t_stock_item> stock_merger(used_sheet_stock.rows);

    for (const t_result_sheet& sheet : result_sheets)
    {
        // One result sheet stands for q boards cut alike. Two like pieces on a layout with q = 3
        // are therefore two adds of 3, not six.
        const int q = sheet.quantity;
        const t_cstring& material = sheet.board.material;
        for (const t_placed_piece& piece : sheet.pieces)
        {
            t_part part;
            piece.to_part(part, r.subtract_band_thickness_from_part_size,
                          r.add_grinding_thickness_to_part_size);
            // The material is known by the board and must be set before the part goes to the
            // merger.
            part.material = material;
            parts_merger.add(part, q);
        }
        for (const t_waste_piece& waste : sheet.wastes)
        {
            // A waste without extent in both directions, such as 500 x 0, is kept out of both
            // waste lists.
            if (!t_fractional_number::greater_double(waste.length, 0.0) ||
                !t_fractional_number::greater_double(waste.width, 0.0))
                continue;
            // Both lists are offered the same waste with the same arguments; any choice between
            // them by the minimal useful size happens inside the lists, not here.
            sheet_garbage_waste.add_2d(waste, r.minimal_useful_size, material, sheet.board.grain, q,
                                       sheet.board.sheet_price);
            sheet_reused_waste.add_2d(waste, r.minimal_useful_size, material, sheet.board.grain, q,
                                      sheet.board.sheet_price);
        }
        t_stock_item item;
        sheet.board.to_stock_item(item);
        stock_merger.add(item, q);
        sheet_material_totals.add_sheet(sheet);
    }
}

void t_analyzer::compute_edge_band_totals()
{
    edge_band_totals.clear();
    // The edge band list may be null; it only serves to size the memory, and the totals are built
    // either way.
    if (edge_bands)
        edge_band_totals.bands.reserve(static_cast<std::size_t>(edge_bands->count()));
    edge_band_totals.add_result_sheets(result_sheets);
}

void t_analyzer::compute_bar_statistics()
{
    const t_linear_technical_parameters& l = technical_parameters->linear;
    used_bar_stock.clear();
    placed_bar_parts.clear();
    bar_reused_waste.clear();
    bar_garbage_waste.clear();
    bar_material_totals.clear();
    t_row_merger<t_part> parts_merger(placed_bar_parts.rows);
    t_row_merger<t_stock_item> stock_merger(used_bar_stock.rows);

    for (const t_result_bar& bar : result_bars)
    {
        const int q = bar.quantity;
        for (const t_bar_piece& piece : bar.pieces)
        {
            t_part part;
            piece.to_part(part);
            // The conversion is not given the bar, so the width and material have to be stamped on
            // here, before the merge.
            part.width = bar.width;
            part.material = bar.material;
            parts_merger.add(part, q);
        }
        // The bound itself counts: with a precision of 0.1 a rest of 0.1 is recorded and one of
        // 0.05 is not.
        if (l.precision <= bar.waste.to_double())
        {
            bar_garbage_waste.add_1d(bar.waste, l.minimal_useful_size, bar.material, q, bar.width,
                                     bar.bar_price);
            bar_reused_waste.add_1d(bar.waste, l.minimal_useful_size, bar.material, q, bar.width,
                                    bar.bar_price);
        }
        t_stock_item item;
        bar.to_stock_item(item);
        stock_merger.add(item, q);
        bar_material_totals.add_bar(bar);
    }
}

// Parts and stock items are looked up again in the demand and stock lists by the numbers kept in
// the results, so both lists must still be in the order they had during the run. No waste lists
// are filled for this kind.
void t_analyzer::compute_true_shape_statistics()
{
    used_true_shape_stock.clear();
    placed_true_shape_parts.clear();
    true_shape_material_totals.clear();
    t_row_merger<t_part> parts_merger(placed_true_shape_parts.rows);
    t_row_merger<t_stock_item> stock_merger(used_true_shape_stock.rows);

    for (const t_result_true_shape_sheet& sheet : result_true_shape_sheets)
    {
        const int q = sheet.quantity;
        for (const t_placed_shape& shape : sheet.pieces)
        {
            t_part part;
            // A placement naming no row of the demand has nothing to count.
            if (!shape.get_demand_part(part, *parts))
                continue;
            part.material = sheet.material;
            parts_merger.add(part, q);
        }
        t_stock_item item;
        // A sheet whose stock row is not found adds no used stock, yet still counts in the
        // material totals below.
        if (sheet.get_stock_item(item, *stock))
            stock_merger.add(item, q);
        true_shape_material_totals.add_true_shape_sheet(sheet);
    }
}
