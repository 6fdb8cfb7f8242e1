// The clipboard's text form of grid blocks, copied and pasted.

#include "table_cells.h"

#include "mainwindow/clipboard_text.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace
{
using t_rows = std::vector<std::vector<std::string>>;
using t_cells = std::set<std::pair<int, int>>;

// Cells of a row are joined by tabs and rows by CR LF, with no break after the last. An unselected
// cell leaves no field: a2 and c2 without b2 give "a2\tc2". A row with nothing selected gives no
// line, so the first and third rows alone give "a1\r\n", the second line being empty.
TEST(clipboard_text_test, selected_cells_become_tab_separated_lines)
{
    // The third row is blank so that selected empty cells, which still give tabs and lines, can be
    // told from cells not selected.
    const t_table_cells cells(3, {{"a1", "b1", "c1"}, {"a2", "b2", "c2"}, {"", "", ""}});
    const struct
    {
        const char* name;
        t_cells selected;
        std::string text;
    } cases[] = {
        {"nothing selected", {}, ""},
        {"one cell", {{0, 1}}, "b1"},
        {"a block", {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}, "a1\tb1\tc1\r\na2\tb2\tc2"},
        {"separate cells", {{0, 2}, {1, 0}, {1, 2}}, "c1\r\na2\tc2"},
        {"empty cells of two rows", {{2, 0}, {2, 1}}, "\t"},
        {"two rows of empty cells", {{0, 0}, {2, 0}}, "a1\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(selected_cells_text(cells,
                                      [&](int r, int col) {
                                          return c.selected.count({r, col}) > 0;
                                      }),
                  c.text)
            << c.name;
}

// The table does not grow here (the window grows its grids first, by
// pasted_row_count): what falls outside is counted unless it is blank.
TEST(clipboard_text_test, text_is_pasted_from_the_cursor_cell_and_what_falls_outside_is_counted)
{
    // In "only what fits" the paste starts at row 2, column 1 of a 3 by 3 table: "1" and "2" land,
    // "3" falls right of it and "4" below it, so two are left out.
    const struct
    {
        const char* name;
        int row, column;
        std::string text;
        t_rows expected;
        // What the paste returns: the cells with text that found no place. Blank ones are not
        // counted.
        int left_out;
        // The lines the text spans. Empty lines at the end do not count, but one between others
        // does, and so does a line holding just a tab.
        int rows;
    } cases[] = {
        {"lines at LF", 1, 1, "1\t2\n3\t4", {{"o", "o", "o"}, {"o", "1", "2"}, {"o", "3", "4"}}, 0, 2},
        {"lines at CR without LF", 0, 0, "x\ry", {{"x", "o", "o"}, {"y", "o", "o"}, {"o", "o", "o"}}, 0, 2},
        {"CR LF as the copy writes it",
         0,
         0,
         "a\tb\r\nc\td",
         {{"a", "b", "o"}, {"c", "d", "o"}, {"o", "o", "o"}},
         0,
         2},
        {"only what fits", 2, 1, "1\t2\t3\n4", {{"o", "o", "o"}, {"o", "o", "o"}, {"o", "1", "2"}}, 2, 2},
        {"blank cells outside are no loss",
         2,
         1,
         "1\t2\t\t \n\t\r\n",
         {{"o", "o", "o"}, {"o", "o", "o"}, {"o", "1", "2"}},
         0,
         2},
        {"an empty line skips a row",
         0,
         0,
         "a\n\nb",
         {{"a", "o", "o"}, {"o", "o", "o"}, {"b", "o", "o"}},
         0,
         3},
        {"empty lines at the end take no row",
         0,
         0,
         "a\r\n\r\n\r\n",
         {{"a", "o", "o"}, {"o", "o", "o"}, {"o", "o", "o"}},
         0,
         1},
        {"adjacent tabs write an empty cell",
         0,
         0,
         "a\t\tb",
         {{"a", "", "b"}, {"o", "o", "o"}, {"o", "o", "o"}},
         0,
         1},
        {"a trailing tab writes nothing more",
         0,
         0,
         "a\t",
         {{"a", "o", "o"}, {"o", "o", "o"}, {"o", "o", "o"}},
         0,
         1},
        {"a leading tab empties the cursor cell",
         0,
         0,
         "\tb",
         {{"", "b", "o"}, {"o", "o", "o"}, {"o", "o", "o"}},
         0,
         1},
        {"an empty text changes nothing",
         0,
         0,
         "",
         {{"o", "o", "o"}, {"o", "o", "o"}, {"o", "o", "o"}},
         0,
         0},
    };
    for (const auto& c : cases)
    {
        // Filling the table with "o" tells a cell the paste emptied ("") from one it left alone
        // ("o"), as with "a\t\tb" against "a\t".
        t_table_cells cells(3, t_rows(3, {"o", "o", "o"}));
        EXPECT_EQ(paste_cells_text(cells, c.row, c.column, c.text), c.left_out) << c.name;
        EXPECT_EQ(cells.texts, c.expected) << c.name;
        // The count comes from the text alone, so it is 2 for "only what fits" although one line
        // lands in the table.
        EXPECT_EQ(pasted_row_count(c.text), c.rows) << c.name;
    }
}

TEST(clipboard_text_test, a_copied_block_pastes_back_as_it_was)
{
    // The empty middle cell of the second row travels as two adjacent tabs, which keeps "c2" in
    // its column.
    const t_table_cells source(3, {{"a1", "b1", "c1"}, {"a2", "", "c2"}});
    const std::string text = selected_cells_text(source, [](int, int) { return true; });
    t_table_cells target(3, 3);
    // Starting at row 1 of three, the two copied rows just fit; the first row must stay blank.
    paste_cells_text(target, 1, 0, text);
    EXPECT_EQ(target.texts, (t_rows{{"", "", ""}, {"a1", "b1", "c1"}, {"a2", "", "c2"}}));
}
} // namespace

// The rows a paste would leave holding both sizes (columns 0 and 1), counted
// before the paste, which refuses it when the list would pass its file's
// bound: lines below the grid count as rows it would get, a cleared size
// takes a row away, and the grid itself does not change.
TEST(clipboard_text_test, the_rows_a_paste_would_leave_are_counted_before_it)
{
    const struct
    {
        const char* what;
        int row, column;
        std::string text;
        // The table starts with two rows holding both sizes, its third having a length alone.
        // Three lines pasted at row 1 fill rows 1 to 3, and with row 0 that makes 4. Clearing the
        // width of row 0 leaves 1.
        int rows;
    } cases[] = {
        {"over the rows held", 0, 0, "5\t6\r\n7\t8\r\n", 2},
        {"into the blank row", 2, 0, "5\t6\r\n", 3},
        {"below the grid", 1, 0, "5\t6\r\n5\t6\r\n5\t6\r\n", 4},
        {"an empty line skips a row", 2, 0, "5\t6\r\n\r\n5\t6\r\n", 4},
        {"a length alone makes no row", 2, 0, "5\r\n", 2},
        {"the missing width of the third row", 2, 1, "6\r\n", 3},
        {"a cleared width", 0, 1, "\t\r\n", 1},
        {"cells right of the grid", 2, 2, "1\t2\t3\t4\r\n5\r\n", 2},
    };
    for (const auto& c : cases)
    {
        t_table_cells cells(3, {{"1", "2", "1"}, {"3", "4", "1"}, {"9", "", ""}});
        // A second copy of the starting texts, since the count must leave the table as it found
        // it.
        const std::vector<std::vector<std::string>> before = {
            {"1", "2", "1"}, {"3", "4", "1"}, {"9", "", ""}};
        EXPECT_EQ(sized_rows_after_paste(cells, 0, 1, c.row, c.column, c.text), c.rows) << c.what;
        // Stops the test here when the row count changed, because the loop below reads three rows
        // by index.
        ASSERT_EQ(cells.row_count(), 3) << c.what;
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(cells.text(r, k), before[r][k]) << c.what;
        // The paste itself then leaves as many.
        cells.append_rows(std::max(0, c.row + pasted_row_count(c.text) - cells.row_count()));
        // The rows must be appended before this call, as the paste does not grow the table. For
        // "below the grid" that is 1 + 3 - 3 = 1 row.
        paste_cells_text(cells, c.row, c.column, c.text);
        EXPECT_EQ(sized_row_count(cells, 0, 1), c.rows) << c.what;
    }
}
