#pragma once
// Rows of grid texts written into and read from the real grids of GUI tests.

#include "app/gui_program.h"

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/eventfilter.h>
#include <wx/grid.h>
#include <wx/uiaction.h>

#include <string>
#include <vector>

using t_rows = std::vector<std::vector<std::string>>;

inline void set_rows(wxGrid* grid, int first_row, const t_rows& rows)
{
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            grid->SetCellValue(first_row + static_cast<int>(r), static_cast<int>(c),
                               wxString::FromUTF8(rows[r][c]));
}

// The first `columns` cells of `count` rows from `first` on.
inline t_rows rows_of(wxGrid* grid, int count, int columns, int first = 0)
{
    t_rows rows;
    for (int r = first; r < first + count; ++r)
    {
        rows.emplace_back();
        for (int c = 0; c < columns; ++c)
            rows.back().push_back(grid->GetCellValue(r, c).utf8_string());
    }
    return rows;
}

// Where a user's click on a cell lands on the screen: its centre.
inline wxPoint cell_centre_on_screen(wxGrid* grid, int row, int column)
{
    const wxRect cell = grid->CellToRect(row, column);
    return grid->GetGridWindow()->ClientToScreen(
        grid->CalcScrolledPosition(wxPoint(cell.x + cell.width / 2, cell.y + cell.height / 2)));
}

// Events of one type the program has taken, in any of its windows: the
// key releases or the left button's releases that the user's keys and
// clicks gave.
class t_event_count : public wxEventFilter
{
  public:
    explicit t_event_count(wxEventType type) : type(type) { wxEvtHandler::AddFilter(this); }
    ~t_event_count() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == type)
            ++count;
        return Event_Skip;
    }
    int count = 0;

  private:
    wxEventType type;
};

// A user's click, or two for a double click, where the pointer rests. Each
// is done once the program has taken its release (the grid's, or that of an
// editor the first click opened): a busy machine hands the program the
// pressed button later than the test would go on.
inline void click_where_the_pointer_is(int clicks = 1)
{
    const t_event_count releases(wxEVT_LEFT_UP);
    wxUIActionSimulator user;
    if (clicks == 2)
        user.MouseDblClick();
    else
        user.MouseClick();
    ASSERT_TRUE(settle_until([&] { return releases.count >= clicks; }))
        << releases.count << " of " << clicks << " clicks taken";
    settle_windows();
}

// A text put on the clipboard, as another program copies it.
inline void put_on_clipboard(const std::string& text)
{
    wxClipboardLocker lock;
    ASSERT_TRUE(!!lock);
    wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(text)));
}

// A user's click on a window (a button, a box) at its centre.
inline void click_window(wxWindow* window)
{
    window->GetParent()->Raise();
    settle_windows();
    const wxRect rect = window->GetScreenRect();
    wxUIActionSimulator user;
    user.MouseMove(rect.x + rect.width / 2, rect.y + rect.height / 2);
    click_where_the_pointer_is();
}

// A user's click on the cell, which makes it the cursor: a click on the
// cursor cell would open its editor, so the cursor is moved off it first.
inline void click_cell(wxGrid* grid, int row, int column)
{
    if (grid->GetGridCursorRow() == row && grid->GetGridCursorCol() == column)
        grid->SetGridCursor(row + 1 < grid->GetNumberRows() ? row + 1 : row - 1, column);
    grid->MakeCellVisible(row, column);
    settle_windows();
    wxUIActionSimulator user;
    user.MouseMove(cell_centre_on_screen(grid, row, column));
    click_where_the_pointer_is();
    ASSERT_EQ(grid->GetGridCursorRow(), row);
    ASSERT_EQ(grid->GetGridCursorCol(), column);
}

// Keys typed into a cell as a user types them, through the X server: a click
// on the cell, the text, then Return.
inline void type_into_cell(wxGrid* grid, int row, int column, const std::string& text)
{
    click_cell(grid, row, column);
    wxUIActionSimulator user;
    user.Text(text.c_str());
    settle_windows();
    user.Char(WXK_RETURN);
    settle_windows();
}
