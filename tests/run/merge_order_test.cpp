// The statistics, the grouping, the booking and the edge-band totals find the
// rows a new one merges with through an index instead of comparing it with
// every earlier row. On values that sit on either side of a cell's edge
// within the tolerance, on chains of values each within the tolerance of the
// next, near 0, at the largest sizes where the tolerance still separates
// doubles, on texts differing in case and on counts that no longer fit, they
// give what the row-by-row comparisons give: the same rows, in the same order,
// with the same counts.

#include "run_test_support.h"

#include "model/row_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace
{

typedef t_fractional_number fn;

// Sizes on either side of 100 (a cell's edge) and of a cell's edge near 0
// (3 x 2^-18), a chain of steps of 8e-7, values 1e-6 apart, values across 0,
// and doubles near 2^33 (where the tolerance spans less than two of them).
const char* const tricky_sizes[] = {"100",
                                    "99.9999996",
                                    "100.0000004",
                                    "100.000001",
                                    "99.999999",
                                    "0.000011444091796875",
                                    "0.0000110440917969",
                                    "0.0000118440917969",
                                    "7",
                                    "7.0000008",
                                    "7.0000016",
                                    "7.0000024",
                                    "-0.0000004",
                                    "0.0000004",
                                    "8589934592",
                                    "8589934591.999999",
                                    "8589934592.000002",
                                    "3.0000004",
                                    "2.9999996"};

std::string row_text(const t_stock_item& row)
{
    return text_of(row.length) + "x" + text_of(row.width) + " " + row.material.str() + "/" + row.label.str() +
           " " + std::to_string(row.price) + " q" + std::to_string(row.quantity);
}

std::string rows_of(const std::vector<t_stock_item>& rows)
{
    std::string text;
    for (const t_stock_item& row : rows)
        text += row_text(row) + "\n";
    return text;
}

std::string rows_of(const std::vector<t_waste_size_row>& rows)
{
    std::string text;
    for (const t_waste_size_row& row : rows)
        text += text_of(row.length) + "x" + text_of(row.width) + " " + row.material.str() + " " +
                std::to_string(row.count) + "\n";
    return text;
}

// Stock rows of every size pair of the table, with prices and texts that
// differ within and beyond the tolerance and in case.
std::vector<t_stock_item> tricky_stock()
{
    const double prices[] = {10.0, 10.0000004, 9.9999996, 10.000002, 0.0, -0.0000004};
    const char* const materials[] = {"Oak", "oak", "pine"};
    std::vector<t_stock_item> rows;
    int k = 0;
    for (const char* length : tricky_sizes)
        for (const char* width : {"100", "99.9999996", "7.0000008", "8589934591.999999"})
        {
            t_stock_item row =
                make_stock(length, width, 1 + k % 5, materials[k % 3], prices[k % 6], k % 4 == 0 ? "A" : "a");
            rows.push_back(row);
            ++k;
        }
    rows[3].quantity = std::numeric_limits<int32_t>::max() - 2;
    return rows;
}

TEST(MergeOrder, StockRowsMergeThroughTheIndexAsRowByRow)
{
    std::vector<t_stock_item> expected, merged;
    t_row_merger<t_stock_item> merger(merged);
    for (const t_stock_item& row : tricky_stock())
        EXPECT_EQ(merger.add(row, row.quantity), add_or_merge_row(expected, row, row.quantity))
            << row_text(row);
    EXPECT_EQ(rows_of(merged), rows_of(expected));
    // Not every row stays: the table holds rows to merge.
    EXPECT_LT(merged.size(), tricky_stock().size());
}

// The waste lists row by row: the first row of the material and size that
// can take the count, else a new row when the list keeps such offcuts.
void add_row_by_row(std::vector<t_waste_size_row>& rows, bool reusable_list, const t_waste_piece& waste,
                    const fn& minimal_useful_size, const t_cstring& material, int quantity)
{
    for (t_waste_size_row& row : rows)
    {
        int32_t sum = 0;
        if (fn::equals(row.length, waste.length) && fn::equals(row.width, waste.width) &&
            row.material.equals(material) && !__builtin_add_overflow(row.count, quantity, &sum))
        {
            row.count = sum;
            return;
        }
    }
    if (is_reusable_waste(waste.length, waste.width, minimal_useful_size) != reusable_list)
        return;
    t_waste_size_row row;
    row.length = waste.length;
    row.width = waste.width;
    row.material = material;
    row.count = quantity;
    rows.push_back(row);
}

TEST(MergeOrder, OffcutRowsMergeThroughTheIndexAsRowByRow)
{
    const fn minimal_useful_size = number("7.0000008");
    t_reused_waste_list reused;
    t_garbage_waste_list garbage;
    std::vector<t_waste_size_row> expected_reused, expected_garbage;
    int k = 0;
    for (const t_stock_item& row : tricky_stock())
    {
        t_waste_piece waste = waste_of("0", "0", "1", "1");
        waste.length = row.length;
        waste.width = row.width;
        const int quantity = k++ % 7 == 0 ? std::numeric_limits<int32_t>::max() - 1 : row.quantity;
        reused.add_2d(waste, minimal_useful_size, row.material, 0, quantity, 1.0);
        garbage.add_2d(waste, minimal_useful_size, row.material, 0, quantity, 1.0);
        add_row_by_row(expected_reused, true, waste, minimal_useful_size, row.material, quantity);
        add_row_by_row(expected_garbage, false, waste, minimal_useful_size, row.material, quantity);
    }
    EXPECT_EQ(rows_of(reused.rows), rows_of(expected_reused));
    EXPECT_EQ(rows_of(garbage.rows), rows_of(expected_garbage));
    EXPECT_GT(reused.count(), 1);
    EXPECT_GT(garbage.count(), 1);
}

// A sheet of one piece whose board and piece sizes, price and texts come from
// the tables.
t_result_sheet tricky_sheet(int k)
{
    const double prices[] = {10.0, 10.0000004, 9.9999996, 10.000002};
    t_stock_list stock;
    stock.rows = {make_stock("2000", "1000", 9, k % 2 ? "oak" : "OAK", prices[k % 4], "board")};
    t_result_sheet sheet = sheet_of(stock, 0, 1 + k % 3);
    t_part part = make_part(tricky_sizes[k % 3], "50", 1, "oak", k % 5 == 0 ? "Shelf" : "shelf");
    part.customer = k % 7 == 0 ? "other" : "";
    sheet.pieces = {piece_of(part, 0, "0", "0")};
    return sheet;
}

TEST(MergeOrder, SheetsGroupThroughTheIndexAsSheetBySheet)
{
    t_analyzer a;
    std::vector<t_result_sheet> expected;
    for (int k = 0; k < 40; ++k)
    {
        const t_result_sheet sheet = tricky_sheet(k);
        a.result_sheets.push_back(sheet);
        bool merged = false;
        for (t_result_sheet& kept : expected)
            if (kept.equals(sheet, 1e-6))
            {
                kept.quantity += sheet.quantity;
                merged = true;
                break;
            }
        if (!merged)
            expected.push_back(sheet);
    }
    EXPECT_TRUE(a.group_result_sheets());
    ASSERT_EQ(a.result_sheets.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(a.result_sheets[i].quantity, expected[i].quantity) << i;
        EXPECT_EQ(a.result_sheets[i].board.sheet_price, expected[i].board.sheet_price) << i;
        EXPECT_TRUE(a.result_sheets[i].equals(expected[i], 0.0)) << i;
    }
    EXPECT_GT(expected.size(), 1u);
    EXPECT_LT(expected.size(), 40u);
}

// Booking row by row: each piece walks every part row in order and takes
// from those it matches.
void book_row_by_row(std::vector<t_part>& rows, const t_placed_piece& piece, const t_cstring& material,
                     int quantity)
{
    int remaining = quantity;
    for (t_part& part : rows)
    {
        if (remaining <= 0)
            return;
        if (!piece.matches_part(part) || !part.material.equals(material))
            continue;
        const int take = std::max(0, std::min(part.quantity, remaining));
        part.quantity -= take;
        remaining -= take;
    }
}

TEST(MergeOrder, PiecesBookTheirPartRowsThroughTheIndexAsRowByRow)
{
    t_analyzer a;
    std::vector<t_part> rows;
    int k = 0;
    for (const char* length : tricky_sizes)
    {
        for (const char* width : {"50", "49.9999996", "50.0000008"})
        {
            t_part part =
                make_part(length, width, 2 + k % 3, k % 2 ? "Oak" : "oak", k % 3 ? "shelf" : "SHELF");
            // Rows of the first sizes share a band on one edge, the others on another.
            (k < 30 ? part.edge_bands.top_name : part.edge_bands.right_name) = k % 2 ? "abs" : "ABS";
            rows.push_back(part);
            ++k;
        }
    }
    a.parts->rows = rows;
    a.stock->rows = {make_stock("20000000000", "20000000000", 1000, "oak")};
    std::vector<t_part> expected = rows;
    // Fewer pieces than the rows hold: which rows they take shows.
    for (int s = 0; s < 2; ++s)
    {
        t_result_sheet sheet = sheet_of(*a.stock, 0, 1 + s);
        for (std::size_t i = s; i < rows.size(); i += 2 + s)
        {
            // Every other piece lies turned, its bands with it.
            t_placed_piece piece = piece_of(rows[i], static_cast<int>(i), "0", "0");
            piece.edge_bands = rows[i].edge_bands;
            if (i % 2)
            {
                std::swap(piece.length, piece.width);
                piece.rotated = 1;
                piece.edge_bands.init_rotated(rows[i].edge_bands, 1);
            }
            sheet.pieces.push_back(piece);
            book_row_by_row(expected, piece, sheet.board.material, sheet.quantity);
        }
        a.result_sheets.push_back(sheet);
    }
    ASSERT_EQ(a.apply_solution(), apply_result_applied);
    expected.erase(std::remove_if(expected.begin(), expected.end(),
                                  [](const t_part& part) { return part.quantity == 0; }),
                   expected.end());
    t_parts_list expected_list;
    expected_list.rows = expected;
    EXPECT_EQ(rows_text(*a.parts), rows_text(expected_list));
    EXPECT_LT(a.parts->count(), static_cast<int>(rows.size()));
}

TEST(MergeOrder, AcceptMergesStockRowsThroughTheIndexAsRowByRow)
{
    t_analyzer a;
    const std::vector<t_stock_item> stock = tricky_stock();
    a.stock->rows = stock;
    a.parts->rows = {make_part("1", "1", 1)};
    // One sheet of the first row, without offcuts: the booking changes its
    // count and merges the rows.
    a.result_sheets = {sheet_of(*a.stock, 0, 1)};
    std::vector<t_stock_item> expected = stock;
    expected[0].quantity -= 1;
    for (std::size_t k = 0; k < expected.size(); ++k)
    {
        if (expected[k].quantity == 0)
            continue;
        for (std::size_t m = k + 1; m < expected.size(); ++m)
            if (expected[m].equals(expected[k]) &&
                add_to_quantity(expected[k].quantity, expected[m].quantity))
                expected[m].quantity = 0;
    }
    expected.erase(std::remove_if(expected.begin(), expected.end(),
                                  [](const t_stock_item& item) { return item.quantity == 0; }),
                   expected.end());
    ASSERT_EQ(a.apply_solution(), apply_result_applied);
    EXPECT_EQ(rows_of(a.stock->rows), rows_of(expected));
}

TEST(MergeOrder, EdgeBandTotalsFindTheirBandsThroughTheIndexAsBandByBand)
{
    t_analyzer a;
    const char* const names[] = {"abs", "ABS", "", "pvc", "Pvc 2", "abs ", "pvc"};
    t_result_sheet sheet;
    sheet.quantity = 3;
    for (int k = 0; k < 30; ++k)
    {
        t_placed_piece piece;
        piece.length = number(tricky_sizes[k % 19]);
        piece.width = number("10");
        piece.edge_bands.init_named(names[k % 7], names[(k + 1) % 7], names[(k + 3) % 7], names[k % 2]);
        sheet.pieces.push_back(piece);
    }
    a.result_sheets = {sheet, sheet};
    a.result_sheets[1].quantity = 2;
    t_edge_band_list expected;
    for (const t_result_sheet& s : a.result_sheets)
        for (const t_placed_piece& piece : s.pieces)
            expected.add_part_edge_bands(piece.edge_bands, piece.length, piece.width, s.quantity);
    a.compute_edge_band_totals();
    ASSERT_EQ(a.edge_band_totals.count(), expected.count());
    for (int i = 0; i < expected.count(); ++i)
    {
        EXPECT_EQ(a.edge_band_totals.bands[i].name.str(), expected.bands[i].name.str());
        EXPECT_EQ(text_of(a.edge_band_totals.bands[i].quantity), text_of(expected.bands[i].quantity));
    }
}

} // namespace
