// The real main window under the virtual display: both page arrangements with
// screenshots, the grids' whole-grid check, cell edits, rows, and copy and
// paste through the X clipboard.

#include "app/gui_program.h"
#include "gui_sample_window.h"

#include "drawing/ui_state.h"
#include "mainwindow/grid_rows.h"
#include "mainwindow/main_quil_window.h"
#include "shell/program_globals.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/grid.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/splitter.h>

#include <filesystem>

namespace
{
// Cells and clipboard are read as UTF-8 strings here, so the tests compare them with plain
// literals. The helpers are static and keep nothing between calls.
class gui_main_window_test : public gui_sample_window_test
{
  protected:
    static std::vector<std::string> row_texts(wxGrid* grid, int row, int columns)
    {
        std::vector<std::string> texts;
        for (int c = 0; c < columns; ++c)
            texts.push_back(grid->GetCellValue(row, c).utf8_string());
        return texts;
    }
    static std::string clipboard_text()
    {
        // The clipboard stays open for as long as this locker lives, so the read below has to
        // happen in its scope. A failed lock or a clipboard without text gives "(no text)", which
        // matches none of the texts the tests expect.
        wxClipboardLocker lock;
        wxTextDataObject data;
        if (!lock || !wxTheClipboard->GetData(data))
            return "(no text)";
        return data.GetText().utf8_string();
    }
    static void set_clipboard_text(const std::string& text)
    {
        wxClipboardLocker lock;
        // The locker offers only operator!, hence the double negative. A failed assertion leaves
        // this helper alone; the calling test runs on.
        ASSERT_FALSE(!lock);
        // The clipboard takes ownership of the data object, so it is made with new and not deleted
        // here.
        wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(text)));
    }
};

// Counts the pixels whose red, green and blue are all below 100. The rectangle is cut at the
// image's right and bottom edges but not at the left and top, so its x and y must not be negative.
int dark_pixels(const wxImage& image, const wxRect& rect)
{
    int count = 0;
    for (int y = rect.y; y < rect.GetBottom() && y < image.GetHeight(); ++y)
        for (int x = rect.x; x < rect.GetRight() && x < image.GetWidth(); ++x)
            if (image.GetRed(x, y) < 100 && image.GetGreen(x, y) < 100 && image.GetBlue(x, y) < 100)
                ++count;
    return count;
}

// Where a window lies inside the frame's screenshot.
wxRect rect_in_frame(wxWindow* window)
{
    // Both positions are screen coordinates, so the difference holds however deeply the window is
    // nested in the splitter or the notebook.
    wxRect rect = window->GetScreenRect();
    rect.Offset(-main_window->GetScreenPosition());
    return rect;
}

TEST_F(gui_main_window_test, both_page_arrangements_show_the_sample_project)
{
    EXPECT_TRUE(main_window->main_splitter->IsShown());
    EXPECT_FALSE(main_window->notebook->IsShown());
    const wxImage side_by_side = capture_window(main_window, "main_window_two_panels");
    const wxRect cell = main_window->parts_grid->CellToRect(0, 0);
    // The first cell of an unscrolled grid starts at the corner of the grid window, below the
    // column headings and right of the row headings. The position therefore comes from that window
    // and only the size from the cell.
    wxRect first_cell = rect_in_frame(main_window->parts_grid->GetGridWindow());
    first_cell.SetSize(cell.GetSize());
    EXPECT_GT(dark_pixels(side_by_side, first_cell), 5) << "the first part's length is written";
    const wxRect canvas = rect_in_frame(main_window->diagram_canvas);
    EXPECT_GT(canvas.x, first_cell.GetRight()) << "the results lie right of the data";
    // Five pixels are taken off each side of a copy, which keeps the canvas's border out of the
    // count.
    EXPECT_EQ(dark_pixels(side_by_side, wxRect(canvas).Deflate(5)), 0) << "the empty diagram area is blank";

    main_window->two_panels_check->SetValue(true);
    // SetValue changes the box without sending an event, so the event a click would send is built
    // and processed by hand.
    wxCommandEvent check(wxEVT_CHECKBOX, main_window->two_panels_check->GetId());
    check.SetEventObject(main_window->two_panels_check);
    check.SetInt(1);
    main_window->two_panels_check->GetEventHandler()->ProcessEvent(check);
    settle_windows();
    EXPECT_FALSE(main_window->main_splitter->IsShown());
    ASSERT_EQ(main_window->notebook->GetPageCount(), 2u);
    EXPECT_EQ(main_window->notebook->GetSelection(), 0);
    const wxImage tabbed = capture_window(main_window, "main_window_tabbed");
    wxRect tabbed_cell = rect_in_frame(main_window->parts_grid->GetGridWindow());
    tabbed_cell.SetSize(cell.GetSize());
    EXPECT_GT(dark_pixels(tabbed, tabbed_cell), 5);
    // The canvas is on the notebook's second page, which is not the selected one.
    EXPECT_FALSE(main_window->diagram_canvas->IsShownOnScreen());

    // Shown again, the frame does not add the pages twice.
    main_window->arrange_pages(true);
    EXPECT_EQ(main_window->notebook->GetPageCount(), 2u);
    main_window->two_panels_check->SetValue(false);
    main_window->arrange_pages(false);
    settle_windows();
    EXPECT_TRUE(main_window->main_splitter->IsSplit());
    EXPECT_EQ(main_window->notebook->GetPageCount(), 0u);
    main_window->arrange_pages(false);

    // The arrangement is kept for the next start.
    main_window->two_panels_check->SetValue(true);
    main_window->arrange_pages(true);
    stop_test_program();
    start_test_program();
    EXPECT_TRUE(main_window->two_panels_check->GetValue());
    EXPECT_EQ(main_window->notebook->GetPageCount(), 2u);
}

TEST_F(gui_main_window_test, the_whole_grid_check_normalises_rows_and_stops_at_the_first_refused_cell)
{
    wxGrid* grid = main_window->parts_grid;
    main_window->clear_parts_grid();
    // Row 0 is put in normal form: 3 2/4 is reduced to 3 1/2, 1/3 becomes the eighth 0 3/8 and the
    // empty quantity becomes 1. Row 1 lacks its second size and is emptied, label included. Row 2
    // stops the check at quantity 2.5, so the "x" in row 3 brings no second message.
    set_rows(grid, 0,
             {{"3 2/4", "1/3", ""}, {"12", "", "4", "", "label"}, {"7", "8", "2.5"}, {"9", "9", "x"}});
    EXPECT_FALSE(main_window->validate_parts_grid());
    EXPECT_EQ(row_texts(grid, 0, 3), (std::vector<std::string>{"3 1/2", "0 3/8", "1"}));
    EXPECT_EQ(row_texts(grid, 1, 5), (std::vector<std::string>{"", "", "", "", ""}));
    EXPECT_EQ(grid->GetCellValue(3, 2), "x") << "rows below are not touched";
    ASSERT_EQ(prompted.messages.size(), 1u);
    EXPECT_EQ(prompted.messages[0].text, "Invalid number: PIECES| Quantity: 2.5");
    EXPECT_EQ(grid->GetGridCursorRow(), 2);
    EXPECT_EQ(grid->GetGridCursorCol(), 2);
    EXPECT_TRUE(grid->IsInSelection(2, 2));
    EXPECT_FALSE(grid->IsInSelection(0, 0));

    main_window->clear_stock_grid();
    // An empty quantity becomes 1, a lone space is emptied, and the last two columns get 0.
    set_rows(main_window->stock_grid, 0, {{"2800", "2070", "", " ", "board", "", ""}});
    EXPECT_TRUE(main_window->validate_stock_grid());
    EXPECT_EQ(row_texts(main_window->stock_grid, 0, 7),
              (std::vector<std::string>{"2800", "2070", "1", "", "board", "0", "0"}));
}

TEST_F(gui_main_window_test, an_edited_cell_is_refused_with_a_message_or_taken)
{
    // A quantity (column 2) must be a whole number above 0 that fits the range, which 3000000000
    // does not; a size may be 0. Stock columns 5 and 6 refuse negative numbers.
    const struct
    {
        bool stock;
        int column;
        std::string text;
        bool allowed;
    } cases[] = {
        {false, 2, "12", true}, {false, 2, "0", false},   {false, 2, "2.5", false},
        {false, 0, "0", true},  {false, 0, "abc", false}, {false, 2, "3000000000", false},
        {true, 5, "0", true},   {true, 5, "-1", false},   {true, 6, "-1", false},
    };
    for (const auto& c : cases)
    {
        wxGrid* grid = c.stock ? main_window->stock_grid : main_window->parts_grid;
        prompted.messages.clear();
        wxGridEvent event(grid->GetId(), wxEVT_GRID_CELL_CHANGING, grid, 3, c.column);
        // The two trailing spaces must not matter: "12  " is taken, and the message for a refused
        // text shows it without them.
        event.SetString(wxString::FromUTF8(c.text + "  "));
        grid->GetEventHandler()->ProcessEvent(event);
        EXPECT_EQ(event.IsAllowed(), c.allowed) << c.text;
        EXPECT_EQ(prompted.messages.size(), c.allowed ? 0u : 1u) << c.text;
        // EXPECT does not stop the test, so the list is checked again before its first message is
        // read.
        if (!c.allowed && !prompted.messages.empty())
        {
            EXPECT_EQ(prompted.messages[0].text, "Invalid number:" + c.text);
        }
    }
    EXPECT_TRUE(ui_state.parts_modified);
}

TEST_F(gui_main_window_test, rows_are_deleted_only_with_both_sizes_and_use_it_toggles)
{
    wxGrid* grid = main_window->parts_grid;
    main_window->clear_parts_grid();
    set_rows(grid, 0, {{"1", "2", "3"}, {"4", "", "6"}, {"7", "8", "9"}});
    const int rows = grid->GetNumberRows();
    main_window->delete_grid_row(grid, 1);
    EXPECT_EQ(grid->GetNumberRows(), rows) << "a row with one size stays";
    // Row 0 has both sizes and goes. The row with "4" moves up to 0 and the one with "7" to 1, the
    // row clicked below.
    main_window->delete_grid_row(grid, 0);
    EXPECT_EQ(grid->GetNumberRows(), rows - 1);
    EXPECT_EQ(grid->GetCellValue(0, 0), "4");

    const int use_it = interface_config.parts_columns[0].use_it;
    // The first click empties the cell and the second writes "1", so the row ends in use.
    for (const char* expected : {"", "1"})
    {
        wxGridEvent click(grid->GetId(), wxEVT_GRID_CELL_LEFT_CLICK, grid, 1, use_it);
        grid->GetEventHandler()->ProcessEvent(click);
        EXPECT_EQ(grid->GetCellValue(1, use_it), expected);
    }
    t_parts_list parts;
    main_window->read_parts_grid(parts);
    // Only the row with "7" counts, as the one with "4" still has no second size.
    ASSERT_EQ(parts.count(), 1);
    EXPECT_EQ(parts.rows[0].use_it, 1);
}

TEST_F(gui_main_window_test, blocks_travel_through_the_x_clipboard)
{
    wxGrid* grid = main_window->parts_grid;
    main_window->clear_parts_grid();
    set_rows(grid, 0, {{"a1", "b1", "c1"}, {"a2", "b2", "c2"}});
    const struct
    {
        const char* name;
        std::vector<std::pair<int, int>> corners; // pairs of opposite corners
        std::string text;
    } copies[] = {
        {"one cell", {{0, 1}, {0, 1}}, "b1"},
        {"a block", {{0, 0}, {1, 2}}, "a1\tb1\tc1\r\na2\tb2\tc2"},
        {"two separate cells", {{0, 2}, {0, 2}, {1, 0}, {1, 0}}, "c1\r\na2"},
    };
    for (const auto& c : copies)
    {
        // SelectBlock is called with true, which adds to the selection, so the blocks of the case
        // before must be dropped first.
        grid->ClearSelection();
        for (std::size_t i = 0; i + 1 < c.corners.size(); i += 2)
            grid->SelectBlock(c.corners[i].first, c.corners[i].second, c.corners[i + 1].first,
                              c.corners[i + 1].second, true);
        main_window->copy_grid_selection(grid);
        EXPECT_EQ(clipboard_text(), c.text) << c.name;
    }

    main_window->clear_parts_grid();
    set_rows(grid, 0, {{"", "", "", "", "label only"}});
    // The cases run in order on the same grid, each on what the one before left. The row numbers
    // of the last case are worked out here, before any paste, and hold because the first two cases
    // add no rows. Its two lines start on the last row, so the second line needs one new row.
    const struct
    {
        const char* name;
        std::string text;
        int row, column;
        std::vector<std::pair<std::pair<int, int>, std::string>> cells;
        int added_rows = 0;
    } pastes[] = {
        {"a copied block, checked after the paste",
         "10\t20\t5\r\n1 1/3\t2\t\r\n",
         5,
         0,
         {{{5, 0}, "10"}, {{5, 2}, "5"}, {{6, 0}, "1 3/8"}, {{6, 2}, "1"}}},
        {"a row elsewhere with a label but no sizes is cleared", "7\t8", 8, 0, {{{0, 4}, ""}, {{8, 1}, "8"}}},
        {"below the last row, in a row of its own",
         "1\t2\n3\t4",
         grid->GetNumberRows() - 1,
         0,
         {{{grid->GetNumberRows() - 1, 0}, "1"}, {{grid->GetNumberRows(), 0}, "3"}},
         1},
    };
    for (const auto& c : pastes)
    {
        set_clipboard_text(c.text);
        const int rows = grid->GetNumberRows();
        // The cursor marks the upper left cell of the paste: with 5, 0 the second line lands in
        // row 6, where 1 1/3 becomes 1 3/8 and the empty quantity 1.
        grid->SetGridCursor(c.row, c.column);
        main_window->paste_into_grid(grid);
        EXPECT_EQ(grid->GetNumberRows(), rows + c.added_rows) << c.name;
        for (const auto& [cell, text] : c.cells)
            EXPECT_EQ(grid->GetCellValue(cell.first, cell.second).utf8_string(), text)
                << c.name << " row " << cell.first << " column " << cell.second;
    }
    EXPECT_TRUE(ui_state.parts_modified);
}
} // namespace
