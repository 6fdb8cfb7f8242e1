// The statistics, the grouping, the booking, the edge-band totals and the
// naming of the stock rows of a project's sheets find the rows a new one
// merges with through an index instead of comparing it with every earlier
// row. On values that sit on either side of a cell's edge
// within the tolerance, on chains of values each within the tolerance of the
// next, near 0, at the largest sizes where the tolerance still separates
// doubles, on texts differing in case and on counts that no longer fit, they
// give what the row-by-row comparisons give: the same rows, in the same order,
// with the same counts.

#include "run_test_support.h"

#include "model/row_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

typedef t_fractional_number fn;

// Sizes on either side of 100, of 100 + 2^-19 and of 3 x 2^-18 (where cells
// end, whether they start at a multiple of 2^-18 or are centred on one), a
// chain of steps of 8e-7, values 1e-6 apart, values across 0, and doubles
// near 2^33 (where the tolerance spans less than two of them).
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
                                    "2.9999996",
                                    "100.0000019073486328125",
                                    "100.0000015073486328125",
                                    "100.0000023073486328125"};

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

// Counts near both ends of the 32-bit range, of either sign: a row too full
// (or too far below 0) for the next count is passed over, as row by row.
TEST(MergeOrder, StockRowsOfCountsNearTheEndsOfTheirRangeMergeAsRowByRow)
{
    const int32_t most = std::numeric_limits<int32_t>::max(), least = std::numeric_limits<int32_t>::min();
    const int32_t counts[] = {most, -5, least, most - 1, 3, -most, least + 2, 1, most, 2, least, -1, 0};
    std::vector<t_stock_item> expected, merged;
    t_row_merger<t_stock_item> merger(merged);
    int k = 0;
    for (t_stock_item row : tricky_stock())
    {
        row.quantity = counts[k++ % 13];
        EXPECT_EQ(merger.add(row, row.quantity), add_or_merge_row(expected, row, row.quantity))
            << row_text(row);
    }
    EXPECT_EQ(rows_of(merged), rows_of(expected));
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

// Grouping sheet by sheet: each sheet merges into the first kept one that
// equals it.
std::vector<t_result_sheet> grouped_sheet_by_sheet(const std::vector<t_result_sheet>& sheets)
{
    std::vector<t_result_sheet> kept;
    for (const t_result_sheet& sheet : sheets)
    {
        const auto same = std::find_if(kept.begin(), kept.end(),
                                       [&](const t_result_sheet& k) { return k.equals(sheet, 1e-6); });
        if (same != kept.end())
            same->quantity += sheet.quantity;
        else
            kept.push_back(sheet);
    }
    return kept;
}

void expect_grouped_as_sheet_by_sheet(const std::vector<t_result_sheet>& sheets)
{
    t_analyzer a;
    a.result_sheets = sheets;
    const std::vector<t_result_sheet> expected = grouped_sheet_by_sheet(sheets);
    EXPECT_TRUE(a.group_result_sheets());
    ASSERT_EQ(a.result_sheets.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(a.result_sheets[i].quantity, expected[i].quantity) << i;
        EXPECT_EQ(a.result_sheets[i].board.sheet_price, expected[i].board.sheet_price) << i;
        EXPECT_TRUE(a.result_sheets[i].equals(expected[i], 0.0)) << i;
    }
    EXPECT_GT(expected.size(), 1u);
    EXPECT_LT(expected.size(), sheets.size());
}

TEST(MergeOrder, SheetsGroupThroughTheIndexAsSheetBySheet)
{
    std::vector<t_result_sheet> sheets;
    for (int k = 0; k < 40; ++k)
        sheets.push_back(tricky_sheet(k));
    expect_grouped_as_sheet_by_sheet(sheets);
}

// Sheets whose board sizes, piece corner and cut corner lie on either side
// of the edges of a grid of 1e-4 (equal values, as 1000.00004999 and
// 1000.00005001 are, rounded to that grid fall into two steps) or of an
// index cell (2^-19 past a multiple of 2^-18, give or take 4e-7).
TEST(MergeOrder, SheetsAcrossTheEdgesOfAGridGroupAsSheetBySheet)
{
    const char* const lengths[] = {"1000.00004999", "1000.00005001", "1000", "1000.0000015073486328125",
                                   "1000.0000023073486328125"};
    const char* const widths[] = {"500.00005001", "500.00004999", "500.0000023073486328125",
                                  "500.0000015073486328125"};
    const char* const piece_corners[] = {"0.00004999", "0.00005001", "0.0000015073486328125",
                                         "0.0000023073486328125"};
    const char* const cut_corners[] = {"300.00005001", "300.00004999", "300.0000023073486328125",
                                       "300.0000015073486328125"};
    std::vector<t_result_sheet> sheets;
    for (int k = 0; k < 2 * 5 * 4 * 4 * 4; ++k)
    {
        t_stock_list stock;
        stock.rows = {make_stock(lengths[k % 5], widths[k / 5 % 4], 1, "oak")};
        t_result_sheet sheet = sheet_of(stock, 0, 1);
        const char* const corner = piece_corners[k / 20 % 4];
        sheet.pieces = {piece_of(make_part("100", "50", 1, "oak"), 0, corner, corner)};
        t_cut_line cut;
        cut.top_x = cut.bottom_x = number(cut_corners[k / 80 % 4]);
        cut.bottom_y = sheet.board.width;
        sheet.cuts = {cut};
        sheets.push_back(sheet);
    }
    expect_grouped_as_sheet_by_sheet(sheets);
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

// Picks from a fixed sequence, the same on every run.
class t_picks
{
  public:
    std::size_t operator()(std::size_t n)
    {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % n;
    }

  private:
    uint32_t state = 12345;
};

// Values compared within 1e-6, on either side of cell edges near 0 (3 and
// 3.5 x 2^-18) and near 90 (90 + 2^-19), within and beyond the tolerance of
// each other.
const double fine_values[] = {0.0,
                              0.0000133514404296875,
                              0.0000129514404296875,
                              0.0000137514404296875,
                              0.0000143514404296875,
                              0.000011444091796875,
                              0.0000110440917969,
                              0.0000118440917969,
                              90.0,
                              90.0000019073486328125,
                              90.0000015073486328125,
                              90.0000023073486328125,
                              90.0000031073486328125};

double fine_value(t_picks& pick)
{
    return fine_values[pick(std::size(fine_values))];
}

t_fractional_number fine_length(t_picks& pick)
{
    t_fractional_number value;
    value.from_double(fine_value(pick));
    return value;
}

// One side of a grinding or of trims moved to a fine value.
template <class Sides> void move_side(Sides& sides, std::size_t side, t_picks& pick)
{
    t_fractional_number* const all[4] = {&sides.top, &sides.left, &sides.bottom, &sides.right};
    *all[side] = fine_length(pick);
}

// A small rectangle drawn from one of its corners on, one side moved by a
// fine value (small enough that its area moves within the tolerance with
// it), with an arc on that side, or a round hole, or both.
std::unique_ptr<t_shape_with_holes> drawn_outline(t_picks& pick)
{
    auto outline = std::make_unique<t_shape_with_holes>();
    if (pick(5) == 0)
    {
        outline->main_shape->circle = std::make_unique<t_circle>();
        outline->main_shape->circle->init_at(fine_value(pick), 0.5, 0.25 + fine_value(pick) * 1e-3);
        return outline;
    }
    const double moved = fine_values[pick(5)];
    const double xs[4] = {0.0, 1.0 + moved, 1.0 + moved, 0.0};
    const double ys[4] = {0.0, 0.0, 0.5, 0.5};
    const int start = static_cast<int>(pick(4));
    auto polygon = std::make_unique<t_polygon>();
    polygon->resize(4);
    for (int i = 0; i < 4; ++i)
        polygon->vertices[static_cast<std::size_t>(i)] = t_vertex(xs[(i + start) % 4], ys[(i + start) % 4]);
    if (pick(3) == 0)
    {
        // The edge from the second corner, wherever the drawing starts.
        t_edge& edge = polygon->edges[static_cast<std::size_t>((5 - start) % 4)];
        edge.is_arc = 1;
        edge.center = t_point(1.0 + fine_values[pick(5)], 0.25);
    }
    polygon->compute_area();
    outline->main_shape->polygon = std::move(polygon);
    if (pick(3) == 0)
    {
        t_shape hole;
        hole.circle = std::make_unique<t_circle>();
        hole.circle->init_at(0.5, 0.25, 0.1 + fine_values[pick(5)]);
        outline->holes->push_back(std::move(hole));
    }
    return outline;
}

// Parts alike but for one or two of the values compared within the
// tolerance: the grinding, the rotation step, the angles, the rotation
// table and the outline. Each names itself in `id`, which no comparison
// takes.
std::vector<t_part> tricky_parts(int count)
{
    t_picks pick;
    std::vector<t_part> parts;
    for (int k = 0; k < count; ++k)
    {
        t_part part =
            make_part("100", "50", k % 11 == 0 ? std::numeric_limits<int32_t>::max() - 1 : 1 + k % 3,
                      k % 2 ? "Oak" : "oak");
        part.id = k;
        for (int changed = 0; changed < 1 + k % 2; ++changed)
        {
            const std::size_t field = pick(9);
            if (field < 4)
                move_side(part.grinding, field, pick);
            else if (field == 4)
                part.rotation_step = fine_value(pick);
            else if (field == 5)
                part.angle_1 = fine_value(pick);
            else if (field == 6)
                part.angle_2 = fine_value(pick);
            else if (field == 7)
                part.rotation_table = {fine_value(pick), 90.0, fine_value(pick)};
            else
                part.shape.shape = drawn_outline(pick);
        }
        parts.push_back(part);
    }
    return parts;
}

// The rows that stay, by the `id` of the row each was made from, and the
// quantities they hold.
template <class T> std::vector<std::pair<int32_t, int32_t>> ids_and_quantities(const std::vector<T>& rows)
{
    std::vector<std::pair<int32_t, int32_t>> kept;
    for (const T& row : rows)
        kept.emplace_back(row.id, row.quantity);
    return kept;
}

template <class T> void expect_merged_as_row_by_row(const std::vector<T>& input)
{
    std::vector<T> expected, merged;
    t_row_merger<T> merger(merged);
    for (const T& row : input)
        EXPECT_EQ(merger.add(row, row.quantity), add_or_merge_row(expected, row, row.quantity)) << row.id;
    EXPECT_EQ(ids_and_quantities(merged), ids_and_quantities(expected));
    // The table holds rows to merge and rows to keep apart.
    EXPECT_LT(merged.size(), input.size() * 3 / 4);
    EXPECT_GT(merged.size(), input.size() / 10);
}

TEST(MergeOrder, PartRowsAlikeButForGrindingAnglesTablesOrOutlinesMergeAsRowByRow)
{
    expect_merged_as_row_by_row(tricky_parts(600));
}

// Stock rows alike but for their trims, price or outline.
TEST(MergeOrder, StockRowsAlikeButForTrimsOrOutlinesMergeAsRowByRow)
{
    t_picks pick;
    std::vector<t_stock_item> rows;
    for (int k = 0; k < 600; ++k)
    {
        t_stock_item row =
            make_stock("2000", "1000", k % 13 == 0 ? std::numeric_limits<int32_t>::max() - 1 : 2,
                       k % 2 ? "Oak" : "oak", 10.0);
        row.id = k;
        const std::size_t field = pick(6);
        if (field < 4)
            move_side(row.trims, field, pick);
        else if (field == 4)
            row.price = fine_value(pick);
        else
            row.shape.shape = drawn_outline(pick);
        rows.push_back(row);
    }
    expect_merged_as_row_by_row(rows);
}

// Part rows with ground edges and bar rows with mitred ends, and pieces cut
// for them, turned or not, within the tolerance of their rows or beyond it.
TEST(MergeOrder, GroundPiecesAndMitredBarPiecesBookTheirRowsAsRowByRow)
{
    t_picks pick;
    t_analyzer a;
    a.stock->rows = {make_stock("20000000000", "20000000000", 1000, "oak"),
                     make_stock("100000", "0", 1000, "oak")};
    a.stock->rows[1].kind = 1;
    std::vector<t_part> rows;
    for (int k = 0; k < 120; ++k)
    {
        t_part part = make_part("100", "50", 1 + k % 3, "oak");
        part.grinding.init_sides(fine_length(pick), fine_length(pick), fine_length(pick), fine_length(pick));
        rows.push_back(part);
        t_part bar_part = make_part("100", "0", 1 + k % 2, "oak");
        bar_part.kind = 1;
        bar_part.angle_1 = fine_value(pick);
        bar_part.angle_2 = 45.0 + fine_value(pick) * 1e-3;
        rows.push_back(bar_part);
    }
    a.parts->rows = rows;
    std::vector<t_part> expected = rows;
    t_result_sheet sheet = sheet_of(*a.stock, 0, 2);
    t_result_bar bar;
    bar.material = "oak";
    bar.quantity = 2;
    bar.stock_index = 1;
    for (int k = 0; k < 150; ++k)
    {
        const t_part& part = rows[2 * pick(120)];
        t_placed_piece piece = piece_of(part, 0, "0", "0");
        piece.grinding = part.grinding;
        // A side moved, within the tolerance or beyond it.
        piece.grinding.left = fine_length(pick);
        if (k % 2)
        {
            std::swap(piece.length, piece.width);
            piece.rotated = 1;
            piece.grinding.rotate(1);
        }
        sheet.pieces.push_back(piece);
        book_row_by_row(expected, piece, sheet.board.material, sheet.quantity);

        const t_part& bar_part = rows[2 * pick(120) + 1];
        t_bar_piece bar_piece;
        bar_piece.length = bar_part.length;
        bar_piece.original_a1 = bar_part.angle_1;
        bar_piece.original_a2 = k % 3 ? bar_part.angle_2 : fine_value(pick);
        bar.pieces.push_back(bar_piece);
    }
    for (const t_bar_piece& piece : bar.pieces)
    {
        int remaining = bar.quantity;
        for (t_part& part : expected)
            if (remaining > 0 && piece.matches_part(part) && part.material.equals(bar.material))
            {
                const int take = std::max(0, std::min(part.quantity, remaining));
                part.quantity -= take;
                remaining -= take;
            }
    }
    a.result_sheets = {sheet};
    a.result_bars = {bar};
    ASSERT_EQ(a.apply_solution(), apply_result_applied);
    expected.erase(std::remove_if(expected.begin(), expected.end(),
                                  [](const t_part& part) { return part.quantity == 0; }),
                   expected.end());
    std::vector<std::string> got_rows, expected_rows;
    for (const t_part& part : a.parts->rows)
        got_rows.push_back(std::to_string(part.quantity) + " " + std::to_string(part.angle_1));
    for (const t_part& part : expected)
        expected_rows.push_back(std::to_string(part.quantity) + " " + std::to_string(part.angle_1));
    EXPECT_EQ(got_rows, expected_rows);
    t_parts_list expected_list;
    expected_list.rows = expected;
    EXPECT_EQ(rows_text(*a.parts), rows_text(expected_list));
    // Some rows are used up, some in part, some not at all.
    EXPECT_LT(a.parts->count(), static_cast<int>(rows.size()));
    EXPECT_GT(a.parts->count(), static_cast<int>(rows.size()) / 8);
}

// Sheets of one stock row whose boards differ in trims and price, and whose
// pieces differ in grinding, within the tolerance or beyond it.
TEST(MergeOrder, SheetsAlikeButForTrimsOrGrindingGroupAsSheetBySheet)
{
    t_picks pick;
    t_analyzer a;
    std::vector<t_result_sheet> expected;
    t_stock_list stock;
    stock.rows = {make_stock("2000", "1000", 9, "oak", 10.0)};
    for (int k = 0; k < 300; ++k)
    {
        t_result_sheet sheet = sheet_of(stock, 0, 1 + k % 3);
        switch (pick(3))
        {
        case 0:
            sheet.board.trim.init_sides(fine_length(pick), fine_length(pick), {}, {});
            break;
        case 1:
            sheet.board.sheet_price = 10.0 + fine_value(pick) * 1e-3;
            break;
        default:
            break;
        }
        const t_part part = make_part("300", "200", 1, "oak");
        for (int p = 0; p < 3; ++p)
        {
            sheet.pieces.push_back(piece_of(part, 0, p == 1 ? "300" : "0", p == 2 ? "200" : "0"));
            if (pick(2) == 0)
                sheet.pieces.back().grinding.top = fine_length(pick);
        }
        // The same pieces listed in another order.
        if (pick(2) == 0)
            std::reverse(sheet.pieces.begin(), sheet.pieces.end());
        a.result_sheets.push_back(sheet);
        const auto same = std::find_if(expected.begin(), expected.end(),
                                       [&](const t_result_sheet& kept) { return kept.equals(sheet, 1e-6); });
        if (same == expected.end())
            expected.push_back(sheet);
        else
            same->quantity += sheet.quantity;
    }
    EXPECT_TRUE(a.group_result_sheets());
    ASSERT_EQ(a.result_sheets.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(a.result_sheets[i].quantity, expected[i].quantity) << i;
        EXPECT_TRUE(a.result_sheets[i].equals(expected[i], 0.0)) << i;
    }
    // Many sheets group, many stay apart.
    EXPECT_GT(expected.size(), 10u);
    EXPECT_LT(expected.size(), 250u);
}

// The search of every row for every sheet, as a project's sheets were given
// their stock rows before the index.
bool name_rows_row_by_row(std::vector<t_result_sheet>& sheets, const t_stock_list& stock)
{
    std::vector<long long> left;
    for (const t_stock_item& item : stock.rows)
        left.push_back(item.quantity);
    const auto holds = [&](int32_t row, const t_result_sheet& sheet)
    {
        return row >= 0 && row < static_cast<int32_t>(left.size()) &&
               sheet.board.is_cut_from(stock.rows[static_cast<std::size_t>(row)]) &&
               left[static_cast<std::size_t>(row)] >= sheet.quantity;
    };
    bool all = true;
    for (t_result_sheet& sheet : sheets)
    {
        int32_t row = sheet.board.stock_index;
        if (!holds(row, sheet))
        {
            row = -1;
            for (std::size_t k = 0; k < left.size() && row < 0; ++k)
                if (holds(static_cast<int32_t>(k), sheet))
                    row = static_cast<int32_t>(k);
        }
        sheet.board.stock_index = row;
        if (row < 0)
            all = false;
        else
            left[static_cast<std::size_t>(row)] -= sheet.quantity;
    }
    return all;
}

// Stock rows of the tricky sizes, texts differing in case, grains and
// counts; sheets of those sizes and texts naming a row, the right one or
// another, standing for one to three sheets (or for fewer than none, in the
// second round, which lets a row's count grow again).
TEST(MergeOrder, ProjectSheetsFindTheirStockRowsAsRowByRow)
{
    for (const int least_quantity : {1, -1})
    {
        SCOPED_TRACE(least_quantity);
        t_picks pick;
        const char* const sizes[] = {"100", "99.9999996", "100.0000004", "100.000001", "7", "7.0000008"};
        const char* const materials[] = {"oak", "Oak", "pine"};
        t_stock_list stock;
        for (int k = 0; k < 150; ++k)
        {
            stock.rows.push_back(make_stock(sizes[pick(6)], sizes[pick(2)], static_cast<int>(pick(4)),
                                            materials[pick(3)], 0.0, pick(4) ? "" : "A"));
            stock.rows.back().grain = static_cast<unsigned char>(pick(2));
        }
        std::vector<t_result_sheet> sheets;
        for (int k = 0; k < 400; ++k)
        {
            t_result_sheet sheet =
                sheet_of(stock, static_cast<int>(pick(150)), 1 + static_cast<int>(pick(3)));
            sheet.board.length = number(sizes[pick(6)]);
            sheet.board.material = materials[pick(3)];
            if (pick(5) == 0)
                sheet.board.label = "a";
            sheet.board.stock_index = static_cast<int32_t>(pick(160)) - 5;
            if (least_quantity < 0 && k % 50 == 0)
                sheet.quantity = least_quantity;
            sheets.push_back(sheet);
        }
        std::vector<t_result_sheet> expected = sheets;
        EXPECT_EQ(name_sheet_stock_rows(sheets, stock), name_rows_row_by_row(expected, stock));
        std::vector<int32_t> got_rows, expected_rows;
        for (std::size_t i = 0; i < sheets.size(); ++i)
        {
            got_rows.push_back(sheets[i].board.stock_index);
            expected_rows.push_back(expected[i].board.stock_index);
        }
        EXPECT_EQ(got_rows, expected_rows);
        // Sheets that find a row other than the one named, and sheets that
        // find none.
        EXPECT_NE(std::count(got_rows.begin(), got_rows.end(), -1), 0);
        EXPECT_GT(std::count_if(got_rows.begin(), got_rows.end(), [](int32_t row) { return row >= 0; }), 100);
    }
}

} // namespace
