#include "mainwindow/grid_clipboard.h"

#include "core/text_helpers.h"
#include "mainwindow/clipboard_text.h"
#include "mainwindow/toolkit_grid_cells.h"
#include "texts/text_format.h"

#include <wx/clipbrd.h>
#include <wx/grid.h>
#include <wx/textctrl.h>

#include <optional>

namespace
{
std::optional<std::string> clipboard_text()
{
    wxTextDataObject data;
    wxClipboardLocker lock;
    if (!lock)
        return std::nullopt;
    if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT))
        wxTheClipboard->GetData(data);
    return data.GetText().utf8_string();
}
} // namespace

void copy_grid_selection_to_clipboard(wxGrid& grid)
{
    const t_toolkit_grid_cells cells(grid);
    const std::string text =
        selected_cells_text(cells, [&grid](int row, int column) { return grid.IsInSelection(row, column); });
    wxClipboardLocker lock;
    if (!lock)
        return;
    wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(text)));
}

t_paste_outcome paste_clipboard_into_grid(
    wxGrid& grid, const std::function<void(int count)>& append_rows,
    const std::function<bool(const t_grid_cells& cells, int row, int column, const std::string& text)>&
        may_paste,
    const std::function<std::string(int column, const std::string& cell)>& as_written)
{
    t_paste_outcome outcome;
    std::optional<std::string> pasted = clipboard_text();
    if (!pasted)
        return outcome;
    // Tabs and line ends, which split the block, are characters XML holds;
    // the others it forbids (a database's vertical tab) become spaces here.
    std::string& text = *pasted;
    outcome.cleaned = replace_xml_forbidden_characters(text) > 0;
    const int row = grid.GetGridCursorRow() < 0 ? 0 : grid.GetGridCursorRow();
    const int column = grid.GetGridCursorCol() < 0 ? 0 : grid.GetGridCursorCol();
    if (may_paste && !may_paste(t_toolkit_grid_cells(grid), row, column, text))
    {
        outcome.refused = true;
        return outcome;
    }
    outcome.first_row = row;
    outcome.rows = pasted_row_count(text);
    const int missing_rows = row + outcome.rows - grid.GetNumberRows();
    if (missing_rows > 0)
        append_rows(missing_rows);
    t_toolkit_grid_cells cells(grid);
    outcome.left_out = paste_cells_text(cells, row, column, text, as_written);
    grid.ForceRefresh();
    return outcome;
}

t_editor_paste paste_clipboard_into_cell_editor(wxTextCtrl& editor, std::size_t most_characters)
{
    // The editor lays its text out as one line, where the toolkit places each
    // tab by measuring all of the line before it: a block of two thousand
    // rows kept the window busy for seconds.
    const std::optional<std::string> pasted = clipboard_text();
    if (!pasted)
        return t_editor_paste::native;
    const std::string line = one_line(*pasted);
    const wxString text = wxString::FromUTF8(line);
    // Told before anything changes: the toolkit's own paste takes the
    // selection away first and then refuses a text too long.
    long from = 0, to = 0;
    editor.GetSelection(&from, &to);
    const std::size_t kept = static_cast<std::size_t>(editor.GetLastPosition() - (to - from));
    if (kept + text.length() > most_characters)
        return t_editor_paste::refused;
    if (line == *pasted)
        return t_editor_paste::native;
    editor.WriteText(text);
    return t_editor_paste::pasted;
}

void set_grid_row_colour(wxGrid& grid, int row, const wxColour& colour)
{
    for (int column = 0; column < grid.GetNumberCols(); ++column)
        grid.SetCellBackgroundColour(row, column, colour);
}
