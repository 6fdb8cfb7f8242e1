/*
 * Checks how offcuts and finished sheets, bars and nested sheets are summed into statistics. Each
 * offcut is offered to both the reused and the garbage list with the same minimal useful size, and
 * each list decides alone whether to take it. The totals list works apart from those two: it reads
 * the summary fields of a whole sheet or bar, multiplies them by the quantity and adds them to the
 * row of that material. Adding and removing are tested as opposites, and the expected numbers are
 * worked out by hand from the quantities.
 */
#include "model/result_bar.h"
#include "model/result_sheet.h"
#include "model/result_statistics.h"
#include "model/result_true_shape_sheet.h"

#include <gtest/gtest.h>

namespace
{
t_fractional_number number(const char* text)
{
    t_fractional_number value;
    // EXPECT, not ASSERT: the ASSERT macros return without a value and would not compile in a
    // function that returns one. A text that fails to parse is reported by name and the test runs
    // on.
    EXPECT_TRUE(value.parse(text, '.')) << text;
    return value;
}

t_waste_piece waste(const char* length, const char* width)
{
    t_waste_piece w;
    w.length = number(length);
    w.width = number(width);
    return w;
}

// Flattens the rows into one string such as "Oak 500x200 *5;", so a single comparison checks size,
// spelling of the material, count and row order together.
std::string rows_text(const t_waste_size_list& list)
{
    std::string text;
    for (int i = 0; i < list.count(); ++i)
    {
        const t_waste_size_row& row = list.row_of(i);
        text += row.material.str() + " " + row.length.to_text('.') + "x" + row.width.to_text('.') + " *" +
                std::to_string(row.count) + ";";
    }
    return text;
}

// The way the run controller fills the statistics from one sheet.
void add_sheet_statistics(const t_result_sheet& sheet, const t_fractional_number& minimal_useful_size,
                          t_reused_waste_list& reused, t_garbage_waste_list& garbage,
                          t_material_totals_list& totals)
{
    for (const t_waste_piece& w : sheet.wastes)
    {
        // Both lists get every offcut with the same arguments. The sheet quantity goes along
        // because the list, not the caller, multiplies: one offcut on a sheet of quantity 3 counts
        // three times.
        reused.add_2d(w, minimal_useful_size, sheet.board.material, sheet.board.grain, sheet.quantity,
                      sheet.board.sheet_price);
        garbage.add_2d(w, minimal_useful_size, sheet.board.material, sheet.board.grain, sheet.quantity,
                       sheet.board.sheet_price);
    }
    totals.add_sheet(sheet);
}
} // namespace

TEST(ResultStatistics, EveryWasteRectangleLandsInExactlyOneList)
{
    const t_fractional_number m = number("100");
    // A piece is reusable when both sides reach the minimum of 100, so 150 x 50 and 80 x 500 are
    // garbage. A width of zero leaves the length to decide alone. Both tests have a tolerance:
    // 99.9999995 still passes for 100, and a width of 0.0000015 still counts as zero while
    // 0.0000030 is a real, far too narrow width.
    const struct
    {
        const char* length;
        const char* width;
        bool reusable;
    } cases[] = {{"150", "120", true},        {"150", "50", false},        {"80", "500", false},
                 {"150", "0", true},          {"99.9999995", "100", true}, {"150", "0.0000015", true},
                 {"150", "0.0000030", false}, {"100", "99.99", false}};
    for (const auto& c : cases)
    {
        t_reused_waste_list reused;
        t_garbage_waste_list garbage;
        reused.add_2d(waste(c.length, c.width), m, "Oak", 0, 1, 1.0);
        garbage.add_2d(waste(c.length, c.width), m, "Oak", 0, 1, 1.0);
        // Checking both counts catches a piece that is taken twice as well as one that is lost.
        EXPECT_EQ(reused.count(), c.reusable ? 1 : 0) << c.length << " x " << c.width;
        EXPECT_EQ(garbage.count(), c.reusable ? 0 : 1) << c.length << " x " << c.width;
    }
}

TEST(ResultStatistics, RowsMergeBySizeAndMaterialWithoutRegardToCase)
{
    const t_fractional_number m = number("100");
    t_reused_waste_list reused;
    reused.add_2d(waste("500", "200"), m, "Pine", 1, 1, 0.5);
    reused.add_2d(waste("500", "200"), m, "Oak", 2, 1, 2.0);
    // Joins the Oak row despite its spelling, grain and price: the count becomes 1 + 4 = 5, while
    // the name, grain 2 and price 2.0 of the first offcut stay. The value is 500 * 200 * 2.0 =
    // 200000 for one piece, not for five.
    reused.add_2d(waste("500", "200"), m, "OAK", 0, 4, 9.0);
    reused.add_2d(waste("500", "200.5"), m, "Oak", 2, 1, 2.0);
    EXPECT_EQ(rows_text(reused), "Pine 500x200 *1;Oak 500x200 *5;Oak 500x200.5 *1;");
    EXPECT_DOUBLE_EQ(reused.row_of(1).value, 200000.0); // from the offcut that made the row
    EXPECT_EQ(reused.row_of(1).grain, 2);

    // A size met before counts even where it would not qualify now.
    t_garbage_waste_list garbage;
    garbage.add_1d(number("0"), m, "Steel", 2, number("40"), 1.0);
    garbage.add_1d(number("60"), m, "Steel", 1, number("40"), 1.0);
    // For bars the length and material pick the row, not the width: this remnant of width 30 joins
    // the 60x40 row and makes 1 + 3 = 4.
    garbage.add_1d(number("60"), m, "steel", 3, number("30"), 1.0);
    garbage.add_1d(number("150"), m, "Steel", 1, number("40"), 1.0);
    EXPECT_EQ(rows_text(garbage), "Steel 0x40 *2;Steel 60x40 *4;");
    t_reused_waste_list remnants;
    // A remnant of length zero is garbage, never reusable, so only the 150 long one makes a row.
    // Its value is 150 * 0.25 = 37.5, again for one piece although two were added.
    remnants.add_1d(number("0"), m, "Steel", 1, number("40"), 1.0);
    remnants.add_1d(number("150"), m, "Steel", 2, number("40"), 0.25);
    EXPECT_EQ(rows_text(remnants), "Steel 150x40 *2;");
    EXPECT_DOUBLE_EQ(remnants.row_of(0).value, 37.5);

    t_waste_size_row row;
    row.init_from_waste(waste("500", "200"));
    row.material = "oak";
    t_waste_size_row other = reused.row_of(1);
    EXPECT_FALSE(row.equals(other)); // grain differs
    row.grain = 2;
    // Equal although the other row has collected a count of 5: material, without regard to case,
    // grain and size agree.
    EXPECT_TRUE(row.equals(other));
    EXPECT_TRUE(row.matches_size(waste("500.0000001", "200")));
}

TEST(ResultStatistics, SheetOfMultiplicityThree)
{
    t_result_sheet sheet;
    sheet.board.length = number("2440");
    sheet.board.width = number("1220");
    sheet.board.material = "Oak";
    sheet.board.sheet_price = 0.001;
    sheet.quantity = 3;
    sheet.pieces.resize(4);
    sheet.wastes = {waste("1000", "300"), waste("1000", "300"), waste("50", "1220")};
    // The totals take these summary fields as given and do not add up the offcut list, whose three
    // pieces cover only 661000 of the 976800 set as waste.
    sheet.area_covered = number("2000000");
    sheet.waste_surface = number("976800");
    sheet.garbage_waste = number("61000");
    sheet.cut_length = number("3660 1/2");
    sheet.solution_cost = 29.5;

    t_reused_waste_list reused;
    t_garbage_waste_list garbage;
    t_material_totals_list totals;
    add_sheet_statistics(sheet, number("100"), reused, garbage, totals);
    EXPECT_EQ(rows_text(reused), "Oak 1000x300 *6;");
    EXPECT_EQ(rows_text(garbage), "Oak 50x1220 *3;");
    ASSERT_EQ(totals.count(), 1);
    const t_material_totals& oak = totals.row_of(0);
    EXPECT_EQ(oak.material.str(), "Oak");
    EXPECT_EQ(oak.utilized_size.to_text('.'), "6000000");
    // Reused waste is all waste less the garbage part: (976800 - 61000) * 3 = 2747400. The stock
    // size comes from the board itself, 2440 * 1220 * 3 = 8930400.
    EXPECT_EQ(oak.reused_waste.to_text('.'), "2747400");
    EXPECT_EQ(oak.garbage_waste.to_text('.'), "183000");
    EXPECT_EQ(oak.size_of_stock.to_text('.'), "8930400");
    EXPECT_EQ(oak.length_of_cuts.to_text('.'), "10981 1/2");
    EXPECT_EQ(oak.count_parts, 12);
    // The price is the solution cost times the quantity, 29.5 * 3; the sheet price of the board
    // plays no part in it.
    EXPECT_DOUBLE_EQ(oak.price, 88.5);

    t_result_sheet pine = sheet;
    pine.board.material = "Pine";
    pine.quantity = 1;
    totals.remove_sheet(pine); // no row: nothing happens
    EXPECT_EQ(totals.count(), 1);
    totals.add_sheet(pine);
    EXPECT_EQ(totals.count(), 2);
    EXPECT_EQ(totals.row_of(1).count_parts, 4);

    sheet.board.material = "OAK";
    // Removing finds the row without regard to case and subtracts what adding put in. The emptied
    // row stays in the list, so the index of the Pine row does not shift.
    totals.remove_sheet(sheet);
    ASSERT_EQ(totals.count(), 2);
    EXPECT_EQ(totals.row_of(0).utilized_size.to_double(), 0.0);
    EXPECT_EQ(totals.row_of(0).size_of_stock.to_double(), 0.0);
    EXPECT_EQ(totals.row_of(0).length_of_cuts.to_double(), 0.0);
    EXPECT_EQ(totals.row_of(0).count_parts, 0);
    EXPECT_DOUBLE_EQ(totals.row_of(0).price, 0.0);
}

TEST(ResultStatistics, BarsOfTwoWidthsGiveTwoRows)
{
    t_result_bar bar;
    bar.material = "Steel";
    bar.length = number("6000");
    bar.width = number("40");
    bar.quantity = 2;
    bar.pieces.resize(3);
    bar.utilized_length = number("5000");
    bar.waste = number("990");
    bar.garbage_waste = number("0");
    bar.solution_cost = 10.0;
    t_material_totals_list totals;
    // Bars are grouped by material and width. The narrow bar comes between two additions of the
    // wide one to show that the row is searched for, not just taken from the end.
    totals.add_bar(bar);
    t_result_bar narrow = bar;
    narrow.width = number("30");
    narrow.material = "STEEL";
    narrow.quantity = 1;
    totals.add_bar(narrow);
    totals.add_bar(bar);
    ASSERT_EQ(totals.count(), 2);
    const t_material_totals& wide = totals.row_of(0);
    EXPECT_EQ(wide.bar_width.to_text('.'), "40");
    // Two additions of quantity 2 make four bars: 4 * 5000 used, 4 * 990 reused, 4 * 6000 of
    // stock. Used and waste need not add up to the stock; here 10 of each bar belong to neither.
    EXPECT_EQ(wide.utilized_size.to_text('.'), "20000");
    EXPECT_EQ(wide.reused_waste.to_text('.'), "3960");
    EXPECT_EQ(wide.size_of_stock.to_text('.'), "24000");
    EXPECT_EQ(wide.length_of_cuts.to_double(), 0.0);
    EXPECT_EQ(wide.count_parts, 12);
    EXPECT_DOUBLE_EQ(wide.price, 40.0);
    EXPECT_EQ(totals.row_of(1).bar_width.to_text('.'), "30");
    EXPECT_EQ(totals.row_of(1).count_parts, 3);
}

// A quantity times the pieces of a sheet, bar or nested sheet passes 32 bits
// long before it passes what a file may say; the count is kept whole.
TEST(ResultStatistics, PartCountsPastThirtyTwoBits)
{
    t_result_sheet sheet;
    sheet.board.material = "Oak";
    // The largest 32-bit signed value, so the product with 3 pieces must be formed in a wider
    // type; widening only the finished product would be too late.
    sheet.quantity = 2147483647;
    sheet.pieces.resize(3);
    t_result_bar bar;
    bar.material = "Steel";
    bar.quantity = 2000000000;
    bar.pieces.resize(2);
    t_result_true_shape_sheet nested;
    nested.material = "Tin";
    nested.quantity = 1500000000;
    nested.pieces.resize(4);
    t_material_totals_list totals;
    totals.add_sheet(sheet);
    totals.add_bar(bar);
    totals.add_true_shape_sheet(nested);
    ASSERT_EQ(totals.count(), 3);
    EXPECT_EQ(totals.row_of(0).count_parts, 6442450941);
    EXPECT_EQ(totals.row_of(1).count_parts, 4000000000);
    EXPECT_EQ(totals.row_of(2).count_parts, 6000000000);
    // Subtracting needs the same wide product as adding, otherwise the count would not return to
    // zero.
    totals.remove_sheet(sheet);
    EXPECT_EQ(totals.row_of(0).count_parts, 0);
}
