/*
 * Checks the way back from results to the lists they came from: placed pieces to parts, boards and
 * bars to stock rows, and sheets to the stock rows that can supply them. Small builders make
 * parts, stock rows and sheets from text, and the tests compare the rebuilt rows with the
 * originals. An index of -1 stands for no row throughout. The later tests cover plans that name no
 * stock row or one that does not fit, and how the named row is stored in the XML.
 */
#include "model/parts_list.h"
#include "model/result_bar.h"
#include "model/result_sheet.h"
#include "model/result_true_shape_sheet.h"
#include "model/stock_list.h"

#include <gtest/gtest.h>

namespace
{
// A text that does not parse marks the test as failed and prints the text, but the value is still
// returned and the test goes on.
t_fractional_number number(const char* text)
{
    t_fractional_number value;
    EXPECT_TRUE(value.parse(text, '.')) << text;
    return value;
}

// Lists the sides in the order top, left, bottom, right, each as name and thickness, so that one
// comparison shows where each band ended up.
std::string band_text(const t_part_edge_bands& b)
{
    return b.top_name.str() + b.top_thick.to_text('.') + "," + b.left_name.str() + b.left_thick.to_text('.') +
           "," + b.bottom_name.str() + b.bottom_thick.to_text('.') + "," + b.right_name.str() +
           b.right_thick.to_text('.');
}

// A 600 x 400 part with bands T, L, B, R of thicknesses 1 to 4 and grinding 0.5 on the left.
t_part demand_part()
{
    t_part part;
    part.length = number("600");
    part.width = number("400");
    part.grain = 1;
    part.label = "door";
    part.customer = "Smith";
    part.color = 0x00ff00;
    part.edge_bands.init_named("T", "L", "B", "R");
    part.edge_bands.top_thick = number("1");
    part.edge_bands.left_thick = number("2");
    part.edge_bands.bottom_thick = number("3");
    part.edge_bands.right_thick = number("4");
    part.grinding.left = number("1/2");
    return part;
}

// The part placed turned a quarter turn, as the run controller builds it.
t_placed_piece rotated_piece(const t_part& part)
{
    t_placed_piece piece;
    piece.rotated = 1;
    // Length and width trade places for the quarter turn, so the 600 x 400 part lies as 400 x 600.
    piece.length = part.width;
    piece.width = part.length;
    piece.grain = part.grain;
    piece.allow_rotation = part.allow_rotation;
    piece.label = part.label;
    piece.customer = part.customer;
    piece.color = part.color;
    piece.id = 17;
    piece.edge_bands = part.edge_bands;
    // The bands are copied as they sit on the part and then turned in place, so the copy must come
    // first. The grinding below is instead turned while being copied from the part.
    piece.edge_bands.set_rotated(1);
    piece.grinding.init_rotated(part.grinding, 1);
    return piece;
}
} // namespace

TEST(ResultRows, RotatedPieceGoesBackToItsPartWithBandsTurnedBack)
{
    const t_part part = demand_part();
    const t_placed_piece piece = rotated_piece(part);
    // Each band moves on by one side: top to left, left to bottom, bottom to right and right to
    // top.
    EXPECT_EQ(band_text(piece.edge_bands), "R4,T1,L2,B3");
    EXPECT_TRUE(piece.matches_part(part));

    t_part back;
    // With both options off only the turn is undone, so size, bands and grinding must equal those
    // of the part.
    piece.to_part(back, false, false);
    EXPECT_EQ(back.length.to_text('.'), "600");
    EXPECT_EQ(back.width.to_text('.'), "400");
    EXPECT_EQ(band_text(back.edge_bands), band_text(part.edge_bands));
    EXPECT_TRUE(back.grinding.equals(part.grinding));
    // A value below one is printed with a whole part of 0, although it was entered as "1/2".
    EXPECT_EQ(back.grinding.left.to_text('.'), "0 1/2");
    EXPECT_EQ(back.id, 17);
    // The piece was never given a demand index, so the part rebuilt from it names no row.
    EXPECT_EQ(back.index, -1);
    EXPECT_EQ(back.quantity, 1);
    EXPECT_EQ(back.kind, 2);
    EXPECT_TRUE(back.equals(part));

    // Bands add along the edges they do not run on; grinding comes off.
    piece.to_part(back, true, true);
    // Length gains the left and right bands and loses the left grinding: 600 + 2 + 4 - 1/2 = 605
    // 1/2. Width gains the top and bottom bands: 400 + 1 + 3 = 404.
    EXPECT_EQ(back.length.to_text('.'), "605 1/2");
    EXPECT_EQ(back.width.to_text('.'), "404");

    // The sides stay swapped while the flag says not turned, so 400 x 600 is compared with 600 x
    // 400 and fails.
    t_placed_piece unturned = piece;
    unturned.rotated = 0;
    EXPECT_FALSE(unturned.matches_part(part));
    t_part other_colour = part;
    other_colour.color = 0;
    EXPECT_FALSE(piece.matches_part(other_colour));
    t_part other_label_case = part;
    other_label_case.label = "DOOR";
    EXPECT_TRUE(piece.matches_part(other_label_case));
}

TEST(ResultRows, BoardAndBarBackToStockRows)
{
    t_result_board board;
    board.length = number("2440");
    board.width = number("1220");
    board.grain = 2;
    board.label = "A1";
    board.material = "Oak";
    board.trim.top = number("10");
    board.priority = 3;
    board.id = 8;
    board.stock_index = 5;
    board.sheet_price = 55.5;
    t_stock_item item;
    // Set to 9 to show that the call overwrites it: one board gives a row with quantity 1.
    item.quantity = 9;
    board.to_stock_item(item);
    EXPECT_EQ(item.kind, 2);
    EXPECT_EQ(item.length.to_text('.'), "2440");
    EXPECT_EQ(item.quantity, 1);
    EXPECT_EQ(item.grain, 2);
    EXPECT_EQ(item.trims.top.to_text('.'), "10");
    EXPECT_EQ(item.id, 8);
    // The board's stock index 5 is not passed on, whereas the bar below does hand over its index
    // 2.
    EXPECT_EQ(item.index, -1);
    EXPECT_DOUBLE_EQ(item.price, 55.5);
    EXPECT_EQ(item.material.str(), "Oak");

    // The same item is reused, so the checks also show that values left by the board, such as
    // grain 2 and price 55.5, are replaced.
    t_result_bar bar;
    bar.length = number("6000");
    bar.width = number("40");
    bar.material = "Steel";
    bar.stock_index = 2;
    bar.bar_price = 20;
    bar.trim.left = number("5");
    bar.to_stock_item(item);
    EXPECT_EQ(item.index, 2);
    EXPECT_EQ(item.grain, 0);
    EXPECT_EQ(item.trims.left.to_text('.'), "5");
    EXPECT_DOUBLE_EQ(item.price, 20.0);

    t_bar_piece piece;
    piece.length = number("1500");
    piece.label = "post";
    piece.original_a1 = 45;
    // This turn swaps the laid angles to 90 and 45. The part must still get the original 45 and
    // 90, as it describes the piece before it was turned.
    piece.rotated_oz = 1;
    piece.lay_angles();
    piece.demand_index = 4;
    t_part part;
    piece.to_part(part);
    EXPECT_EQ(part.kind, 1);
    EXPECT_EQ(part.length.to_text('.'), "1500");
    EXPECT_EQ(part.index, 4);
    EXPECT_DOUBLE_EQ(part.angle_1, 45.0);
    EXPECT_DOUBLE_EQ(part.angle_2, 90.0);
    // Colour is made equal by hand first, so that the change of angle below is the only reason for
    // the mismatch.
    part.color = piece.color;
    EXPECT_TRUE(piece.matches_part(part));
    part.angle_1 = 90;
    EXPECT_FALSE(piece.matches_part(part));
}

TEST(ResultRows, TrueShapeRowsOutsideTheListsAreRefused)
{
    t_parts_list parts;
    parts.append(demand_part());
    t_stock_list stock;
    t_stock_item sheet_row;
    sheet_row.label = "S";
    stock.append(sheet_row);

    t_placed_shape placed;
    t_part part;
    part.label = "untouched";
    // The list has one row, so only index 0 is valid: these are just below it, just past the end
    // and far past it. A refused call must leave the output part as it was.
    for (int index : {-1, 1, 1000})
    {
        placed.demand_index = index;
        EXPECT_FALSE(placed.get_demand_part(part, parts)) << index;
        EXPECT_FALSE(placed.is_from_part(demand_part(), parts)) << index;
    }
    EXPECT_EQ(part.label.str(), "untouched");
    placed.demand_index = 0;
    EXPECT_TRUE(placed.get_demand_part(part, parts));
    EXPECT_EQ(part.label.str(), "door");
    EXPECT_TRUE(placed.is_from_part(demand_part(), parts));

    t_result_true_shape_sheet sheet;
    t_stock_item item;
    EXPECT_FALSE(sheet.get_stock_item(item, stock)); // index -1
    sheet.stock_index = 0;
    EXPECT_TRUE(sheet.get_stock_item(item, stock));
    EXPECT_EQ(item.label.str(), "S");
}

namespace
{
t_stock_item stock_row(const char* length, const char* width, const char* material, const char* label, int q)
{
    t_stock_item item;
    item.length = number(length);
    item.width = number(width);
    item.material = material;
    item.label = label;
    item.grain = 0;
    item.quantity = q;
    return item;
}

// The named row is the stock row the sheet claims to come from, with -1 for none. It is passed
// separately so that a case can name a row that does not fit.
t_result_sheet sheet_of(const t_stock_item& item, int quantity, int32_t named_row)
{
    t_result_sheet sheet;
    sheet.board.length = item.length;
    sheet.board.width = item.width;
    sheet.board.material = item.material;
    sheet.board.label = item.label;
    sheet.board.grain = item.grain;
    sheet.board.stock_index = named_row;
    sheet.quantity = quantity;
    return sheet;
}
} // namespace

// Plans saved before the row was stored name none: each sheet finds the first
// row of its size, material, grain and label with enough sheets left.
TEST(ResultRows, SheetsFindTheStockRowsTheyAreCutFrom)
{
    t_stock_list stock;
    // Rows 0 and 2 differ only in quantity, 1 against 3, so choosing between them depends on how
    // many sheets are left.
    stock.rows = {stock_row("2800", "2070", "MDF", "", 1), stock_row("2800", "2070", "oak", "", 5),
                  stock_row("2800", "2070", "MDF", "", 3), stock_row("96", "48", "MDF", "", 2)};
    struct t_case
    {
        const char* name;
        std::vector<t_result_sheet> sheets;
        bool all_found;
        std::vector<int32_t> rows;
    };
    const std::vector<t_case> cases = {
        {"first row holding it",
         {sheet_of(stock.rows[0], 1, -1), sheet_of(stock.rows[0], 2, -1)},
         true,
         {0, 2}},
        {"named row kept", {sheet_of(stock.rows[0], 1, 2)}, true, {2}},
        {"named row of another material", {sheet_of(stock.rows[1], 2, 0)}, true, {1}},
        {"named row out of range", {sheet_of(stock.rows[3], 1, 99)}, true, {3}},
        {"too few sheets", {sheet_of(stock.rows[3], 3, 3)}, false, {-1}},
        {"no row of that label", {sheet_of(stock_row("96", "48", "MDF", "x", 1), 1, -1)}, false, {-1}},
        {"rows shared out", {sheet_of(stock.rows[2], 3, 2), sheet_of(stock.rows[2], 1, -1)}, true, {2, 0}},
    };
    // Each case is copied because the call writes the rows it finds into the sheets, and the table
    // is const.
    for (t_case c : cases)
    {
        SCOPED_TRACE(c.name);
        // The stock list serves all cases in turn, so the call has to count what is left on its
        // own side: the last case needs the full 3 of row 2 after earlier cases drew on it.
        EXPECT_EQ(name_sheet_stock_rows(c.sheets, stock), c.all_found);
        std::vector<int32_t> rows;
        for (const t_result_sheet& sheet : c.sheets)
            rows.push_back(sheet.board.stock_index);
        EXPECT_EQ(rows, c.rows);
    }
}

TEST(ResultRows, TheStockRowTravelsWithTheSheetAndIsOptional)
{
    t_result_sheet sheet = sheet_of(stock_row("2800", "2070", "MDF", "", 1), 1, 4);
    pugi::xml_document document;
    ASSERT_TRUE(sheet.write_xml(document.append_child("sheet")));
    t_result_sheet read;
    ASSERT_TRUE(read.read_xml(document.child("sheet")));
    EXPECT_EQ(read.board.stock_index, 4);

    sheet.board.stock_index = -1;
    pugi::xml_document without;
    ASSERT_TRUE(sheet.write_xml(without.append_child("sheet")));
    // Starts from a row that is in neither document, to show that a missing element resets the
    // index to -1 and does not keep the old value.
    read.board.stock_index = 7;
    ASSERT_TRUE(read.read_xml(without.child("sheet")));
    EXPECT_EQ(read.board.stock_index, -1);
}
