// The grid rules without a toolkit: number fields, single-cell checks, the
// whole-grid check before a run, records into rows and back.

#include "table_cells.h"

#include "app/interface_config.h"
#include "texts/ui_texts.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
using t_rows = std::vector<std::vector<std::string>>;

// The column indexes of a freshly reset configuration. The tests write rows as literals in this
// order: length, width, quantity, texture direction, label, customer, colour, use-it. A change of
// the default order breaks those literals.
t_parts_columns parts_columns()
{
    t_interface_config config;
    reset_grid_column_indexes(config);
    return config.parts_columns[0];
}

// Same first five columns and use-it last, but with price at 5 and priority at 6, where the parts
// grid has customer and colour. This is why some rows below can serve both grids.
t_stock_columns stock_columns()
{
    t_interface_config config;
    reset_grid_column_indexes(config);
    return config.stock_columns[0];
}

class grid_cells_test : public testing::Test
{
  protected:
    // The refusal messages are built from the interface texts and compared word for word below, so
    // the English texts must be filled in before a test runs.
    void SetUp() override { fill_ui_texts_english(); }
};

struct t_number_case
{
    std::string text;
    // Picks the fraction grid that sizes are rounded up to: 0 is halves, 1 quarters, 3 sixteenths
    // and 4 thirty-seconds.
    int grid_index;
    t_number_check expected;
    // The text expected back when the number is accepted; unused for a refusal.
    std::string normalized;
};

TEST_F(grid_cells_test, positive_numbers_are_read_and_rounded_up_to_the_fraction_grid)
{
    // At index 3, 1/3 is 5.33 sixteenths, goes up to 6 and is written reduced as "0 3/8"; 31/32 is
    // 15.5 sixteenths and becomes "1". Decimals stay decimals and lose their trailing zeros. A
    // value as small as 0.0000005 is refused like zero, while text that is no number gets the
    // other refusal.
    const t_number_case cases[] = {
        {"", 3, number_out_of_range, ""},
        {"0", 3, number_out_of_range, ""},
        {"0.0000005", 3, number_out_of_range, ""},
        {"-2", 3, number_out_of_range, ""},
        {"1/0", 3, number_unreadable, ""},
        {"12mm", 3, number_unreadable, ""},
        {"3,5", 3, number_unreadable, ""},
        {"1/3", 3, number_accepted, "0 3/8"},
        {"3 1/2", 3, number_accepted, "3 1/2"},
        {"3 2/4", 3, number_accepted, "3 1/2"},
        {"15/16", 3, number_accepted, "0 15/16"},
        {"31/32", 3, number_accepted, "1"},
        {"15 31/32", 3, number_accepted, "16"},
        {"2 7/8", 1, number_accepted, "3"},
        {"2 1/8", 1, number_accepted, "2 1/4"},
        {"1/64", 4, number_accepted, "0 1/32"},
        {"5.250", 3, number_accepted, "5.25"},
        {"3.50", 3, number_accepted, "3.5"},
        {"7", 3, number_accepted, "7"},
    };
    for (const t_number_case& c : cases)
    {
        t_fractional_number value;
        // A marker that shows a refused text leaves the output string untouched, so a caller can
        // keep what it had.
        std::string normalized = "unchanged";
        EXPECT_EQ(check_positive_number_text(c.text, c.grid_index, value, normalized), c.expected) << c.text;
        EXPECT_EQ(normalized, c.expected == number_accepted ? c.normalized : "unchanged") << c.text;
    }
}

TEST_F(grid_cells_test, nonnegative_numbers_also_take_zero_and_round_to_the_offered_grids_only)
{
    // An empty text is read as 0 here, where the positive check refuses it. A small negative such
    // as -1/64 is refused, not rounded up to zero. 5/64 at index 4 is 2.5 thirty-seconds and goes
    // up to 3. An index below the first grid rounds to halves, so 1/3 at -1 gives "0 1/2".
    const t_number_case cases[] = {
        {"", 3, number_accepted, "0"},
        {"0", 3, number_accepted, "0"},
        {"-2", 3, number_out_of_range, ""},
        {"-1/64", 3, number_out_of_range, ""},
        {"1/0", 3, number_unreadable, ""},
        {"3,5", 3, number_unreadable, ""},
        {"3/4", 0, number_accepted, "1"},
        {"5/64", 4, number_accepted, "0 3/32"},
        {"2.50", 2, number_accepted, "2.5"},
        // A grid index beyond the five offered grids rounds to the finest of them.
        {"1/64", 9, number_accepted, "0 1/32"},
        {"1/3", -1, number_accepted, "0 1/2"},
    };
    for (const t_number_case& c : cases)
    {
        t_fractional_number value;
        std::string normalized = "unchanged";
        EXPECT_EQ(check_nonnegative_number_text(c.text, c.grid_index, value, normalized), c.expected)
            << c.text;
        EXPECT_EQ(normalized, c.expected == number_accepted ? c.normalized : "unchanged") << c.text;
    }
}

TEST_F(grid_cells_test, counts_are_whole_numbers_written_plainly_within_a_32_bit_count)
{
    const struct
    {
        std::string text;
        // The smallest count taken: 1 for quantities, 0 for priorities. The same "0" passes or
        // fails by it.
        long minimum;
        bool accepted;
    } cases[] = {
        {"5", 1, true},
        {"12", 1, true},
        {"0", 1, false},
        {"0", 0, true},
        {"05", 1, false},
        {"+5", 1, false},
        {"-1", 0, false},
        {"2.5", 1, false},
        {" 5", 1, false},
        {"abc", 1, false},
        {"", 1, false},
        {"2147483647", 1, true},
        {"2147483648", 1, false},
        {"99999999999", 1, false},
        {"9223372036854775808", 1, false},
    };
    // The refused large numbers include one just past 32 bits and one just past 64 bits signed, so
    // neither a narrowing nor an overflow in the conversion may turn them into an accepted count.
    for (const auto& c : cases)
    {
        int32_t value = -7;
        // This checks acceptance; the values read are compared further down, together with the
        // cells and Start.
        EXPECT_EQ(read_count_text(c.text, c.minimum, value), c.accepted) << c.text;
    }
}

TEST_F(grid_cells_test, an_edited_cell_is_checked_by_its_column)
{
    const t_parts_columns parts = parts_columns();
    const t_stock_columns stock = stock_columns();
    const struct
    {
        // Chooses the stock validator and its columns; otherwise the parts ones are used.
        bool stock;
        // The column decides the rule: a length may be blank or 0 while editing, a quantity must
        // be at least 1, a priority may be 0, a price must be finite and not negative, and a label
        // takes any text.
        int column;
        std::string text;
        bool accepted;
    } cases[] = {
        {false, parts.Length, "", true},
        {false, parts.Length, "0", true}, // refused only when the run starts
        {false, parts.Length, "-2", false},
        {false, parts.Width, "3 1/2", true},
        {false, parts.Width, "abc", false},
        {false, parts.Quantity, "12", true},
        {false, parts.Quantity, "0", false},
        {false, parts.Quantity, "-3", false},
        {false, parts.Quantity, "2.5", false},
        {false, parts.Quantity, "abc", false},
        {false, parts.Quantity, "3000000000", false},
        {false, parts.Label, "anything", true},
        {true, stock.Price, "0", true},
        {true, stock.Price, "12.5", true},
        {true, stock.Price, "-1", false},
        {true, stock.Price, "inf", false},
        {true, stock.Price, "nan", false},
        {true, stock.Priority, "0", true},
        {true, stock.Priority, "-1", false},
        {true, stock.Priority, "4294967296", false},
        {true, stock.Quantity, "0", false},
    };
    for (const auto& c : cases)
    {
        const bool accepted = c.stock ? validate_stock_cell(c.text, c.column, stock, 1e-6)
                                      : validate_parts_cell(c.text, c.column, parts, 1e-6);
        EXPECT_EQ(accepted, c.accepted) << (c.stock ? "stock " : "parts ") << c.column << " " << c.text;
    }
}

// A pasted texture direction is named by the rule a typed key picks one by:
// a character that names a direction gives it, any other text none.
TEST_F(grid_cells_test, a_texture_direction_is_named_alike_by_a_typed_key_and_a_pasted_cell)
{
    const struct
    {
        std::string text;
        char32_t key; // the one character typed, or 0
        // The text the cell should hold without trailing blanks, or nullopt when the text names no
        // direction. An empty string is a valid answer, meaning no direction chosen, and must not
        // be confused with nullopt.
        std::optional<std::string> named;
    } cases[] = {
        {"=", '=', "="},
        {"|", '|', "||"},
        {"\xE2\x80\x96", 0x2016, "||"},
        {"\xE2\x88\xA5", 0x2225, "||"},
        {" ", ' ', ""},
        {"x", 'x', std::nullopt},
        {"\xC3\xA9", 0xE9, std::nullopt},
        // What the grid's own cells hold, as a copied block brings it back.
        {"", 0, ""},
        {"||", 0, "||"},
        {"= ", 0, "="},
        {"==", 0, std::nullopt},
        {"||x", 0, std::nullopt},
        {"\xE2\x80", 0, std::nullopt},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(grain_text_of_cell(c.text), c.named);
        // Texts that are not one whole character, such as "||" or a cut-off UTF-8 sequence, have
        // no key to compare with.
        if (c.key != 0)
        {
            const std::optional<std::string> typed = grain_text_of_key(c.key);
            EXPECT_EQ(typed.has_value(), c.named.has_value());
            if (typed && c.named)
            {
                // The text a key gives may end in a blank, as the space key's does in the grid, so
                // it is trimmed before the two are compared.
                EXPECT_EQ(trim_trailing_blanks(*typed), *c.named);
            }
        }
    }
}

// What a count cell takes when it is edited is what Start then plans, and
// with the value the reader gives it: one rule for the three, so no text is
// taken by one and refused by another.
TEST_F(grid_cells_test, a_count_text_is_taken_alike_by_its_cell_start_and_the_reader)
{
    // Each text is put through three paths: the check of an edited cell, the check of the whole
    // row, and the reader. The first two must agree on taking it, and the reader must give the
    // listed value.
    const t_parts_columns parts = parts_columns();
    const t_stock_columns stock = stock_columns();
    const struct
    {
        std::string text;
        // The value taken as a quantity (at least 1) and as a priority (at least 0); -1 when refused.
        long quantity;
        long priority;
    } cases[] = {
        {"7", 7, 7},
        {"12 ", 12, 12},
        {"0", -1, 0},
        {"07", -1, -1},
        {"00", -1, -1},
        {"+5", -1, -1},
        {" 5", -1, -1},
        {"\t5", -1, -1},
        {"-0", -1, -1},
        {"-3", -1, -1},
        {"2.5", -1, -1},
        {"1e3", -1, -1},
        {"0x10", -1, -1},
        {"5abc", -1, -1},
        {"2147483647", 2147483647, 2147483647},
        {"2147483648", -1, -1},
        {"\xd9\xa3", -1, -1},
    };
    enum t_place
    {
        parts_quantity,
        stock_quantity,
        stock_priority
    };
    // Start's check of the row, then the value the reader takes from the cell.
    const auto start_and_read = [](t_table_cells& cells, t_place place, long& value)
    {
        t_grid_refusal refusal;
        if (place == parts_quantity)
        {
            t_parts_list read;
            if (!validate_parts_rows(cells, parts_columns(), 3, refusal))
                return false;
            read_parts_rows(cells, parts_columns(), read);
            // With both sizes filled in, the one row must give one record; at() throws rather than
            // reading past the end if it gave none.
            value = read.rows.at(0).quantity;
            return true;
        }
        t_stock_list read;
        if (!validate_stock_rows(cells, stock_columns(), 3, refusal))
            return false;
        read_stock_rows(cells, stock_columns(), read);
        // Quantity and priority come out of the same stock record, so one read serves both places.
        value = place == stock_quantity ? read.rows.at(0).quantity : read.rows.at(0).priority;
        return true;
    };
    for (const auto& c : cases)
    {
        // The cell check is given the text without trailing blanks, while the grid gets it as
        // written: "12 " must come out as 12 by either way. A leading blank is kept in both and
        // refused.
        const std::string typed = trim_trailing_blanks(c.text);
        const struct
        {
            const char* where;
            t_place place;
            int column;
            long expected;
        } places[] = {
            {"parts quantity", parts_quantity, parts.Quantity, c.quantity},
            {"stock quantity", stock_quantity, stock.Quantity, c.quantity},
            {"stock priority", stock_priority, stock.Priority, c.priority},
        };
        for (const auto& place : places)
        {
            SCOPED_TRACE(std::string(place.where) + " '" + c.text + "'");
            const bool cell = place.place == parts_quantity
                                  ? validate_parts_cell(typed, place.column, parts, 1e-6)
                                  : validate_stock_cell(typed, place.column, stock, 1e-6);
            // A row valid in both grids: 300 by 200, a quantity of 1, zeros in columns 5 and 6.
            // The cell replaced next is thus the one reason the row can be refused.
            t_table_cells cells(8, {{"300", "200", "1", "", "", "0", "0", "1"}});
            cells.set_text(0, place.column, c.text);
            long value = -1;
            const bool planned = start_and_read(cells, place.place, value);
            // An expected -1 stands for a refusal; 0 is a real value for a priority, hence the
            // comparison with >= 0.
            EXPECT_EQ(cell, place.expected >= 0);
            EXPECT_EQ(planned, place.expected >= 0);
            // A refused text gives no value to compare, as the reader was not run.
            if (planned)
            {
                EXPECT_EQ(value, place.expected);
            }
        }
    }
}

struct t_grid_case
{
    const char* name;
    bool stock;
    // Rows may be written short; the table is made 8 columns wide and the missing cells are blank.
    t_rows rows;
    bool accepted;
    t_rows expected; // every cell after the check
    // The cell the refusal points at; both stay -1 when the grid is accepted.
    int row = -1, column = -1;
    // In the order they are reported. A bad size gives two, the first quoting the text alone and
    // the second naming the grid and column; a bad quantity, price or priority gives the second
    // kind alone.
    std::vector<std::string> messages;
};

TEST_F(grid_cells_test, a_whole_grid_is_checked_and_normalised_before_a_run)
{
    // The check works downwards and stops at the first bad cell, keeping what it has already
    // rewritten: in the row "1 1/3", "x" the length becomes "1 3/8" (21.33 sixteenths up to 22)
    // before the width is refused, and the "2 " below keeps its blank. A quoted text has its tabs
    // turned into blanks and is cut after 60 characters: "12 ab" and 55 letters, then "...".
    const t_grid_case cases[] = {
        {"blank rows pass", false, {{}, {}}, true, {{}, {}}, -1, -1, {}},
        {"sizes rounded up, quantity defaulted",
         false,
         {{"3 2/4 ", "1/3", "", "=", "door  ", "", "", "1"}},
         true,
         {{"3 1/2", "0 3/8", "1", "=", "door", "", "", "1"}},
         -1,
         -1,
         {}},
        {"a row with one size is cleared but for its use-it cell",
         false,
         {{"12", "", "4", "=", "shelf", "Bob", "", "0"}},
         true,
         {{"", "", "", "", "", "", "", "0"}},
         -1,
         -1,
         {}},
        {"a trailing blank of a quantity is trimmed",
         false,
         {{"10", "20", "5 "}},
         true,
         {{"10", "20", "5", "", "", "", "", ""}},
         -1,
         -1,
         {}},
        {"a zero length gives two messages",
         false,
         {{"7", "8", "2"}, {"0", "5", "1"}},
         false,
         {{"7", "8", "2", "", "", "", "", ""}, {"0", "5", "1", "", "", "", "", ""}},
         1,
         0,
         {"Invalid number: 0", "Invalid number: PIECES| Length: 0"}},
        {"a fractional quantity",
         false,
         {{"7", "8", "2.5"}},
         false,
         {{"7", "8", "2.5", "", "", "", "", ""}},
         0,
         2,
         {"Invalid number: PIECES| Quantity: 2.5"}},
        {"a quantity beyond a 32-bit count",
         false,
         {{"7", "8", "4294967296"}},
         false,
         {{"7", "8", "4294967296", "", "", "", "", ""}},
         0,
         2,
         {"Invalid number: PIECES| Quantity: 4294967296"}},
        {"rows below the refused one are not touched",
         false,
         {{"1 1/3", "x"}, {"2 ", "", "", "", "label"}},
         false,
         {{"1 3/8", "x", "", "", "", "", "", ""}, {"2 ", "", "", "", "label", "", "", ""}},
         0,
         1,
         {"Invalid number: x", "Invalid number: PIECES| Width: x"}},
        // A block pasted into one cell's editor, quoted by its start on one line.
        {"a long text with tabs",
         false,
         {{"12\tab" + std::string(100, 'c'), "5", "1"}},
         false,
         {{"12\tab" + std::string(100, 'c'), "5", "1", "", "", "", "", ""}},
         0,
         0,
         {"Invalid number: 12 ab" + std::string(55, 'c') + "...",
          "Invalid number: PIECES| Length: 12 ab" + std::string(55, 'c') + "..."}},
        {"stock: empty quantity, price and priority get their defaults",
         true,
         {{"2800", "2070", "", " ", "board", "", "", "1"}},
         true,
         {{"2800", "2070", "1", "", "board", "0", "0", "1"}},
         -1,
         -1,
         {}},
        {"stock: a negative price",
         true,
         {{"2800", "2070", "1", "", "", "-1"}},
         false,
         {{"2800", "2070", "1", "", "", "-1", "", ""}},
         0,
         5,
         {"Invalid number: STOCK| Price: -1"}},
        {"stock: a priority with a leading zero",
         true,
         {{"2800", "2070", "1", "", "", "0", "07"}},
         false,
         {{"2800", "2070", "1", "", "", "0", "07", ""}},
         0,
         6,
         {"Invalid number: STOCK| Priority: 07"}},
    };
    for (const t_grid_case& c : cases)
    {
        t_table_cells cells(8, c.rows);
        t_grid_refusal refusal;
        // The 3 is the fraction grid index, sixteenths, so 1/3 in a cell turns into "0 3/8".
        const bool accepted = c.stock ? validate_stock_rows(cells, stock_columns(), 3, refusal)
                                      : validate_parts_rows(cells, parts_columns(), 3, refusal);
        EXPECT_EQ(accepted, c.accepted) << c.name;
        t_rows expected = c.expected;
        // Pads the short literals to the table's 8 columns, as a comparison of vectors also
        // compares their lengths.
        for (auto& row : expected)
            row.resize(8);
        // Compared for refused grids too: a refusal must leave the bad text in its cell for the
        // user to correct.
        EXPECT_EQ(cells.texts, expected) << c.name;
        EXPECT_EQ(refusal.row, c.row) << c.name;
        EXPECT_EQ(refusal.column, c.column) << c.name;
        EXPECT_EQ(refusal.messages, c.messages) << c.name;
    }
}

TEST_F(grid_cells_test, records_go_into_rows_and_come_back)
{
    t_parts_list parts;
    t_part part;
    part.length.parse("3 1/2", '.');
    part.width.parse("12.5", '.');
    part.quantity = 4;
    // Texture direction 2 is shown as "||" and 1 as "=", while 255 is shown as a single blank.
    part.grain = 2;
    part.label = "door";
    part.customer = "Ann";
    part.color = 0x00FF00;
    part.use_it = 0;
    parts.rows = {part, part};
    // The second record differs in direction and use-it, so that both forms of each field go
    // through the grid.
    parts.rows[1].grain = 255;
    parts.rows[1].use_it = 1;

    t_table_cells cells(2, 8);
    fill_parts_rows(cells, parts_columns(), parts);
    EXPECT_EQ(cells.row_count(), 2);
    // The colour leaves its cell's text empty and is kept as the background. An unused row has an
    // empty use-it text, which reads back as 0 just like the "0" set further down.
    EXPECT_EQ(cells.texts[0], (std::vector<std::string>{"3 1/2", "12.5", "4", "||", "door", "Ann", "", ""}));
    EXPECT_EQ(cells.texts[1][3], " ");
    EXPECT_EQ(cells.backgrounds[0][parts_columns().Color], 0x00FF00);
    EXPECT_FALSE(cells.used[0]);
    EXPECT_TRUE(cells.used[1]);

    // A blank row between them and a use-it "0" from a paste.
    cells.append_rows(2);
    // Moves the second part to the fourth row, leaving two blank rows between the parts.
    cells.texts[3] = cells.texts[1];
    cells.texts[1] = std::vector<std::string>(8);
    cells.texts[3][7] = "0";
    t_parts_list read;
    // Set beforehand to show that reading replaces the rows but leaves this flag as the caller had
    // it.
    read.saved = 1;
    read_parts_rows(cells, parts_columns(), read);
    // The blank rows give no records, so four grid rows come back as two parts.
    ASSERT_EQ(read.count(), 2);
    EXPECT_EQ(read.saved, 1);
    EXPECT_EQ(read.rows[0].length.to_text('.'), "3 1/2");
    EXPECT_EQ(read.rows[0].grain, 2);
    EXPECT_EQ(read.rows[0].color, 0x00FF00);
    EXPECT_EQ(read.rows[0].use_it, 0);
    // The index counts records and not grid rows: the part stands in grid row 3 but gets index 1.
    EXPECT_EQ(read.rows[1].index, 1);
    // It went in as 255, shown as a blank, and comes back as 0. Without kept records the cell text
    // is all the reader has; the next test shows the 255 surviving with them.
    EXPECT_EQ(read.rows[1].grain, 0);
    EXPECT_EQ(read.rows[1].use_it, 0);
    EXPECT_EQ(read.rows[1].label.str(), "door");

    t_stock_list stock;
    t_stock_item item;
    item.length.parse("2800", '.');
    item.width.parse("2070", '.');
    item.quantity = 3;
    item.price = 12.75;
    item.priority = 2;
    item.label = "MDF";
    stock.rows = {item};
    t_table_cells stock_cells(1, 8);
    fill_stock_rows(stock_cells, stock_columns(), stock);
    // The price is written in decimals, and the blank in the fourth column is how a direction not
    // chosen is shown.
    EXPECT_EQ(stock_cells.texts[0],
              (std::vector<std::string>{"2800", "2070", "3", " ", "MDF", "12.75", "2", "1"}));
    t_stock_list stock_read;
    read_stock_rows(stock_cells, stock_columns(), stock_read);
    ASSERT_EQ(stock_read.count(), 1);
    EXPECT_DOUBLE_EQ(stock_read.rows[0].price, 12.75);
    EXPECT_EQ(stock_read.rows[0].priority, 2);
    EXPECT_EQ(stock_read.rows[0].quantity, 3);
}

// What a loaded file holds beyond the shown columns must come back from the
// grid: the run and the saved files are built from what the grid gives.
TEST_F(grid_cells_test, rows_keep_the_fields_no_column_shows_and_rows_no_grid_can_show)
{
    const t_parts_columns columns = parts_columns();
    t_part tall;
    tall.length.parse("23 1/2", '.');
    tall.width.parse("11 3/4", '.');
    tall.quantity = 2;
    tall.allow_rotation = 0; // rotation mode: grain 255 shows as a blank
    tall.label = "tall side";
    tall.material = "birch";
    tall.edge_bands.init_named("oak", "", "", "");
    t_part bar;
    // A bar piece, which the sheet parts grid gives no row; it has to survive in the kept records.
    bar.kind = 1;
    bar.length.parse("600", '.');
    bar.material = "alu";
    t_part plain;
    plain.length.parse("10", '.');
    plain.width.parse("5", '.');
    plain.grain = 1;
    t_parts_list parts;
    parts.rows = {tall, bar, plain};

    // Holds the records behind the rows and those without a row. The same object must be passed to
    // the fill and to the later reads, or the fields without a column fall back to defaults.
    t_kept_parts kept;
    t_table_cells cells(4, 8);
    fill_parts_rows(cells, columns, parts, &kept);
    // The bar piece has no row; the sheet parts close up.
    EXPECT_EQ(cells.texts[1][columns.Length], "10");
    EXPECT_TRUE(cells.texts[2][columns.Length].empty());

    t_parts_list read;
    read_parts_rows(cells, columns, read, &kept);
    // Two grid rows and the one bar piece, put back between them.
    ASSERT_EQ(read.count(), 3);
    EXPECT_TRUE(read.rows[0].equals(tall));
    // The blank cell was not edited, so the record's own 255 is returned and not the 0 a blank
    // reads as by itself.
    EXPECT_EQ(read.rows[0].grain, 255);
    EXPECT_EQ(read.rows[0].allow_rotation, 0);
    EXPECT_EQ(read.rows[0].material.str(), "birch");
    EXPECT_TRUE(read.rows[1].equals(bar)) << "in its place, as in the list";
    EXPECT_TRUE(read.rows[2].equals(plain));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(read.rows[i].index, i);

    // An edited cell changes its field only; a row typed into a blank row
    // starts from the defaults.
    cells.texts[0][columns.Quantity] = "5";
    // Choosing a direction changes two fields: the direction becomes 1 and the rotation setting, 0
    // until now, becomes 255.
    cells.texts[0][columns.Grain] = "=";
    // This row was blank when the grid was filled, so it has no loaded record behind it to take a
    // material or edge bands from.
    cells.texts[2] = {"7", "3", "1", " ", "", "", "", "1"};
    read_parts_rows(cells, columns, read, &kept);
    // The three loaded records and the typed row, which comes last.
    ASSERT_EQ(read.count(), 4);
    EXPECT_EQ(read.rows[0].quantity, 5);
    EXPECT_EQ(read.rows[0].grain, 1);
    EXPECT_EQ(read.rows[0].allow_rotation, 255) << "a chosen texture direction rules, as in the files";
    EXPECT_EQ(read.rows[0].material.str(), "birch");
    EXPECT_EQ(read.rows[0].edge_bands.top_name.str(), "oak");
    EXPECT_TRUE(read.rows[3].material.str().empty());
    EXPECT_EQ(read.rows[3].allow_rotation, t_part().allow_rotation);

    // A deleted row takes its record along; a forgotten one gives defaults.
    kept.erase_row(0);
    // After the erase the rows have moved up: row 0 is the plain part and row 1 the typed one,
    // which is the row meant here.
    kept.forget(1);
    // The kept records and the grid are separate, so the row must be erased from both. With just
    // one of them erased, later rows would be paired with the wrong records.
    cells.texts.erase(cells.texts.begin());
    read_parts_rows(cells, columns, read, &kept);
    ASSERT_EQ(read.count(), 3);
    // The bar piece stood below the deleted part and now comes first, ahead of the plain one.
    EXPECT_TRUE(read.rows[0].equals(bar));
    EXPECT_TRUE(read.rows[1].equals(plain));
    EXPECT_TRUE(read.rows[2].material.str().empty());

    // Stock: trims and material kept, a price that "%g" rounds given back whole.
    t_stock_item sheet;
    sheet.length.parse("96", '.');
    sheet.width.parse("48", '.');
    sheet.quantity = 4;
    // Has more digits than the six "%g" writes, so the cell shows 12.3457. Since the cell is not
    // edited, the reader must return the full price from the kept record.
    sheet.price = 12.345678;
    sheet.material = "birch";
    t_fractional_number quarter;
    quarter.parse("1/4", '.');
    sheet.trims.set_all(quarter);
    t_stock_list stock;
    stock.rows = {sheet};
    t_kept_stock kept_stock;
    t_table_cells stock_cells(1, 8);
    fill_stock_rows(stock_cells, stock_columns(), stock, &kept_stock);
    EXPECT_EQ(stock_cells.texts[0][stock_columns().Price], "12.3457");
    t_stock_list stock_read;
    read_stock_rows(stock_cells, stock_columns(), stock_read, &kept_stock);
    ASSERT_EQ(stock_read.count(), 1);
    EXPECT_TRUE(stock_read.rows[0].equals(sheet));
    EXPECT_EQ(stock_read.rows[0].material.str(), "birch");
    EXPECT_TRUE(stock_read.rows[0].trims.equals(sheet.trims));
    // An edited price replaces the kept one, while the trims, which have no column, stay.
    stock_cells.texts[0][stock_columns().Price] = "3";
    read_stock_rows(stock_cells, stock_columns(), stock_read, &kept_stock);
    EXPECT_DOUBLE_EQ(stock_read.rows[0].price, 3.0);
    EXPECT_TRUE(stock_read.rows[0].trims.equals(sheet.trims));
}

// Read back, each record no row shows goes back above the row it stood
// above, through deleted rows and appended ones: a run, its plan and the
// files count the rows in the one order.
TEST_F(grid_cells_test, rows_no_grid_shows_go_back_in_their_place_when_read)
{
    const t_parts_columns columns = parts_columns();
    // A width of 0 makes a part without a row in the grid, so the parts labelled "bar" are the
    // unshown ones here without setting their kind.
    const auto part = [](const char* label, int width)
    {
        t_part p;
        p.length = t_fractional_number::from_int(100);
        p.width = t_fractional_number::from_int(width);
        p.label = label;
        return p;
    };
    t_parts_list parts;
    parts.rows = {part("bar 1", 0), part("a", 10), part("bar 2", 0),
                  part("b", 20),    part("c", 30), part("bar 3", 0)};
    t_kept_parts kept;
    t_table_cells cells(3, 8);
    fill_parts_rows(cells, columns, parts, &kept);
    // Reads the grid afresh and joins the labels in record order, so one string shows where the
    // unshown records went.
    const auto labels = [&]
    {
        t_parts_list read;
        read_parts_rows(cells, columns, read, &kept);
        std::string text;
        for (const t_part& p : read.rows)
            text += p.label.str() + ";";
        return text;
    };
    EXPECT_EQ(labels(), "bar 1;a;bar 2;b;c;bar 3;");
    // Where each record read stands, for messages that name grid rows and
    // the rows a plan's pieces mark; a row without both sizes gives none.
    const auto grid_rows = [&]
    {
        t_parts_list read;
        // Starts with a stray entry to show that the reader replaces the list instead of adding to
        // it.
        std::vector<int> rows{7};
        read_parts_rows(cells, columns, read, &kept, &rows);
        // The second function must give the same rows without reading the records, as its callers
        // match them against a list read earlier.
        EXPECT_EQ(parts_list_grid_rows(cells, columns, &kept), rows);
        return rows;
    };
    // One entry per record read: its grid row, or -1 for a record without one.
    EXPECT_EQ(grid_rows(), (std::vector<int>{-1, 0, -1, 1, 2, -1}));
    const std::vector<std::string> b_row = cells.texts[1];
    cells.set_text(1, columns.Width, "");
    // Without its width b gives no record and no entry, but c still stands in grid row 2, so the
    // numbers may skip.
    EXPECT_EQ(grid_rows(), (std::vector<int>{-1, 0, -1, 2, -1}));
    // Puts b back whole before the deletions below, which expect all three rows.
    cells.texts[1] = b_row;

    // "bar 2" stood above b; with b deleted it goes above the next row, c.
    kept.erase_row(1);
    cells.texts.erase(cells.texts.begin() + 1);
    EXPECT_EQ(labels(), "bar 1;a;bar 2;c;bar 3;");
    // Now "bar 1" and "bar 2" both stand above c and must keep their order from the list.
    kept.erase_row(0);
    cells.texts.erase(cells.texts.begin());
    EXPECT_EQ(labels(), "bar 1;bar 2;c;bar 3;");

    t_parts_list added;
    added.rows = {part("d", 40), part("bar 4", 0)};
    // "d" gets a new row at the end and "bar 4" goes behind it. "bar 3", last until now, must stay
    // ahead of "d" and not slip to the new end.
    append_parts_rows(cells, columns, added, &kept);
    EXPECT_EQ(labels(), "bar 1;bar 2;c;bar 3;d;bar 4;");
}

// A quantity no check has passed (pasted and refused, then saved at the
// close) keeps its leading number, but a negative one is no count a file
// holds: written as it was, the stock file was put aside at the next start.
TEST_F(grid_cells_test, quantities_no_check_passed_are_read_as_counts_their_files_take_back)
{
    const struct
    {
        const char* text;
        int32_t quantity;
    } cases[] = {{"7", 7},  {"12x", 12},        {"abc", 0},
                 {"-5", 0}, {"-2147483648", 0}, {"2147483647", 2147483647}};
    // The process id keeps test processes running at the same time from writing each other's file.
    const std::string path = testing::TempDir() + "grid_counts_stock_" + std::to_string(::getpid()) + ".xml";
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        // Length, width and quantity are the first three columns of both grids, so one table
        // serves the two readers.
        t_table_cells cells(8, {{"10", "5", c.text}});
        t_stock_list stock;
        read_stock_rows(cells, stock_columns(), stock);
        // With both sizes present the row remains a record even when its quantity comes out as 0.
        ASSERT_EQ(stock.count(), 1);
        // A number in front is kept, so "12x" gives 12; text without one gives 0, and a negative
        // number is raised to 0.
        EXPECT_EQ(stock.rows[0].quantity, c.quantity);
        t_parts_list parts;
        read_parts_rows(cells, parts_columns(), parts);
        ASSERT_EQ(parts.count(), 1);
        EXPECT_EQ(parts.rows[0].quantity, c.quantity);

        // Saving and loading shows that the file reader accepts the counts, 0 and the largest
        // 32-bit one included.
        ASSERT_TRUE(stock.save_file(path));
        t_stock_list read;
        const t_file_result result = read.load_file(path);
        EXPECT_TRUE(result) << result.message;
    }
    std::remove(path.c_str());
}

// A blank count is the one piece or sheet a run counts; appended records go
// below the last row holding any text, the blank rows above them kept.
TEST_F(grid_cells_test, blank_counts_read_as_one_and_appended_rows_go_below_the_rows_in_use)
{
    const t_parts_columns columns = parts_columns();
    // Five rows, of which one has both sizes. The row with just a label gives no record, yet it
    // counts as in use when the place for new rows is sought.
    t_table_cells cells(8, {{}, {"10", "5", ""}, {}, {"", "", "", "", "label only"}, {}});
    t_parts_list read;
    read_parts_rows(cells, columns, read);
    ASSERT_EQ(read.count(), 1);
    EXPECT_EQ(read.rows[0].quantity, 1);
    t_table_cells stock_cells(8, {{"10", "5", "", " ", "", "", ""}});
    t_stock_list stock;
    read_stock_rows(stock_cells, stock_columns(), stock);
    ASSERT_EQ(stock.count(), 1);
    EXPECT_EQ(stock.rows[0].quantity, 1);
    EXPECT_EQ(stock.rows[0].priority, 0);

    t_kept_parts kept;
    t_part bar;
    bar.kind = 1;
    bar.length.parse("600", '.');
    // Put in directly, without a fill, to stand for a bar piece from an earlier load.
    kept.unshown = {bar};
    t_part part;
    part.length.parse("7", '.');
    part.width.parse("3", '.');
    part.quantity = 2;
    t_parts_list added;
    added.rows = {part, bar, part};
    const t_rows before = cells.texts;
    // The last row with text is row 3, so the two sheet parts go to rows 4 and 5. Row 4 was there
    // already, blank, and the table grows by one row to 6.
    append_parts_rows(cells, columns, added, &kept);
    ASSERT_EQ(cells.row_count(), 6);
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(cells.texts[row], before[row]) << row;
    EXPECT_EQ(cells.texts[4][columns.Length], "7");
    EXPECT_EQ(cells.texts[5][columns.Quantity], "2");
    // The appended bar piece joins the one already kept instead of replacing it, and takes no grid
    // row.
    EXPECT_EQ(kept.unshown.size(), 2u);
    read_parts_rows(cells, columns, read, &kept);
    EXPECT_EQ(read.count(), 5) << "the typed part, the two appended, the bar pieces";
}

TEST_F(grid_cells_test, clearing_and_recolouring_rows)
{
    t_table_cells cells(8, {{"1", "2", "3", "", "", "", "", "0"}, {"4", "5", "6", "", "", "", "", "1"}});
    // Sets the used mark of the rows from their use-it text: "0" gives false and "1" true.
    colour_parts_rows(cells, parts_columns());
    EXPECT_EQ(cells.used, (std::vector<bool>{false, true}));
    cells.backgrounds[0][parts_columns().Color] = 0x0000FF;
    // Empties the texts but sets use-it back to "1" and marks the rows used. The background colour
    // is not reset by this call, as the last check shows.
    clear_rows(cells, parts_columns().use_it);
    EXPECT_EQ(cells.texts, t_rows(2, {"", "", "", "", "", "", "", "1"}));
    EXPECT_EQ(cells.used, (std::vector<bool>{true, true}));
    EXPECT_EQ(cells.backgrounds[0][parts_columns().Color], 0x0000FF);
}
} // namespace
