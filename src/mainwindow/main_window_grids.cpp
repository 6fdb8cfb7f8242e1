// The parts and stock grids: building them, moving rows between the grids and
// the run controller's lists, the whole-grid check, cell edits, the Use it
// clicks, the keys, the popup menu's Delete row, Copy and Paste, and clearing.

#include "app/message_sink.h"
#include "core/text_helpers.h"
#include "dialogs/window_captions.h"
#include "drawing/ui_state.h"
#include "mainwindow/cell_editors.h"
#include "mainwindow/clipboard_text.h"
#include "mainwindow/grid_clipboard.h"
#include "mainwindow/main_quil_window.h"
#include "mainwindow/toolkit_grid_cells.h"
#include "mainwindow/visible_cells.h"
#include "model/unit_bound.h"
#include "shell/program_globals.h"
#include "texts/text_format.h"
#include "texts/ui_texts.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <optional>

namespace
{
constexpr int initial_rows = 100;

double precision()
{
    return analyzer ? analyzer->technical_parameters->rectangular.precision : 1e-6;
}

int grid_index()
{
    return analyzer ? analyzer->technical_parameters->round_to_fractional_index : 3;
}

void set_read_only_column(wxGrid* grid, int column, wxGridCellEditor* editor, wxGridCellRenderer* renderer,
                          bool read_only)
{
    if (column < 0 || column >= grid->GetNumberCols())
    {
        if (editor)
            editor->DecRef();
        if (renderer)
            renderer->DecRef();
        return;
    }
    auto* attribute = new wxGridCellAttr;
    if (editor)
        attribute->SetEditor(editor);
    if (renderer)
        attribute->SetRenderer(renderer);
    attribute->SetReadOnly(read_only);
    grid->SetColAttr(column, attribute);
}

wxGrid* make_grid(wxPanel* parent, int columns)
{
    auto* grid = new wxGrid(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxRAISED_BORDER, "grid");
    grid->SetDefaultColSize(65);
    // A label or a name of any length is measured and drawn only as far as
    // its cell shows it; the cell keeps it whole.
    grid->SetTable(new t_visible_string_table(initial_rows, columns), true, wxGrid::wxGridSelectCells);
    grid->SetDefaultRenderer(new t_visible_text_renderer);
    for (int column = 0; column < columns; ++column)
        grid->SetColMinimalWidth(column, 30);
    return grid;
}

constexpr int row_label_width = 35;

void finish_grid(wxGrid* grid)
{
    grid->SetRowLabelSize(row_label_width);
    grid->SetColMinimalAcceptableWidth(30);
    grid->SetRowMinimalAcceptableHeight(30);
}

int use_it_column_of(const wxGrid* grid)
{
    return grid == main_window->parts_grid ? interface_config.parts_columns[0].use_it
                                           : interface_config.stock_columns[0].use_it;
}

struct t_size_columns
{
    int length;
    int width;
};

t_size_columns size_columns_of(const wxGrid* grid)
{
    if (grid == main_window->parts_grid)
        return {interface_config.parts_columns[0].Length, interface_config.parts_columns[0].Width};
    return {interface_config.stock_columns[0].Length, interface_config.stock_columns[0].Width};
}

int grain_column_of(const wxGrid* grid)
{
    return grid == main_window->parts_grid ? interface_config.parts_columns[0].Grain
                                           : interface_config.stock_columns[0].Grain;
}

// Whether the text pasted at (row, column) would write into the texture
// direction a text that names none, which is then told. Read back, such a
// text would be no direction at all, where the same character typed is
// refused: the paste is refused whole, as a block too long is.
bool refuse_pasted_directions(const wxGrid* grid, int row, int column, const std::string& text)
{
    const int grain = grain_column_of(grid);
    std::optional<std::string> refused;
    int refused_row = 0;
    for_each_pasted_cell(text, row, column,
                         [&](int r, int c, const std::string& cell)
                         {
                             if (c != grain || grain_text_of_cell(cell))
                                 return true;
                             refused = cell;
                             refused_row = r;
                             return false;
                         });
    if (!refused)
        return false;
    show_message(pasted_grain_refusal(grid == main_window->parts_grid ? txt_pieces_title : txt_stock_title,
                                      refused_row, *refused),
                 "Message");
    return true;
}

// Whether `text` typed into the cell gives its row the size it lacked, so
// that the row joins the list.
bool adds_a_list_row(wxGrid& grid, int row, int column, const std::string& text)
{
    const t_size_columns sizes = size_columns_of(&grid);
    if (text.empty() || (column != sizes.length && column != sizes.width))
        return false;
    const t_toolkit_grid_cells cells(grid);
    const int other = column == sizes.length ? sizes.width : sizes.length;
    return trim_trailing_blanks(cells.text(row, column)).empty() &&
           !trim_trailing_blanks(cells.text(row, other)).empty();
}
} // namespace

void t_main_quil_window::build_parts_grid(wxPanel* parent)
{
    const t_parts_columns& columns = interface_config.parts_columns[0];
    parts_grid = make_grid(parent, window_layout ? window_layout->PartsColsWidth.count : 8);
    const t_tell_user tell = [this](const std::string& message) { tell_later(message); };
    parts_grid->SetDefaultEditor(new t_cell_text_editor(tell));
    set_read_only_column(parts_grid, columns.Label, new t_cell_text_editor(tell), nullptr, false);
    set_read_only_column(parts_grid, columns.Grain, new t_choice_cell_editor(grain_choices, tell), nullptr,
                         false);
    set_read_only_column(parts_grid, columns.use_it, new wxGridCellBoolEditor, new wxGridCellBoolRenderer,
                         true);
    set_read_only_column(parts_grid, columns.Color, nullptr, nullptr, true);
    for (int row = 0; row < initial_rows; ++row)
    {
        parts_grid->SetCellValue(row, columns.use_it, "1");
        if (columns.Color >= 0)
            parts_grid->SetCellBackgroundColour(row, columns.Color, *wxWHITE);
    }
    bind_grid_events(parts_grid);
    finish_grid(parts_grid);
    parts_row_label_width = row_label_width;
}

void t_main_quil_window::build_stock_grid(wxPanel* parent)
{
    const t_stock_columns& columns = interface_config.stock_columns[0];
    stock_grid = make_grid(parent, window_layout ? window_layout->StockColsWidth.count : 8);
    const t_tell_user tell = [this](const std::string& message) { tell_later(message); };
    stock_grid->SetDefaultEditor(new t_cell_text_editor(tell));
    set_read_only_column(stock_grid, columns.Label, new t_cell_text_editor(tell), nullptr, false);
    set_read_only_column(stock_grid, columns.Price, new t_cell_text_editor(tell), nullptr, false);
    set_read_only_column(stock_grid, columns.Grain, new t_choice_cell_editor(grain_choices, tell), nullptr,
                         false);
    set_read_only_column(stock_grid, columns.use_it, new wxGridCellBoolEditor, new wxGridCellBoolRenderer,
                         true);
    for (int row = 0; row < initial_rows; ++row)
        stock_grid->SetCellValue(row, columns.use_it, "1");
    stock_grid->DisableDragRowSize();
    bind_grid_events(stock_grid);
    finish_grid(stock_grid);
    stock_row_label_width = row_label_width;
}

namespace
{
// The open editor of the grid's cursor cell, or null.
wxGridCellEditor* open_editor(wxGrid& grid)
{
    if (!grid.IsCellEditControlEnabled())
        return nullptr;
    wxGridCellEditor* editor = grid.GetCellEditor(grid.GetGridCursorRow(), grid.GetGridCursorCol());
    // The attribute keeps it: the reference the call gave is not needed.
    editor->DecRef();
    return editor->IsCreated() ? editor : nullptr;
}

bool has_focus(const wxGridCellEditor& editor)
{
    return editor.GetWindow()->IsDescendant(wxWindow::FindFocus());
}
} // namespace

void t_main_quil_window::bind_grid_events(wxGrid* grid)
{
    grid->Bind(wxEVT_GRID_CELL_CHANGING, &t_main_quil_window::on_grid_cell_changing, this);
    // Every edit a cell's editor stored: text typed, or text taken away by
    // Backspace or Delete, each of which opens the editor.
    grid->Bind(wxEVT_GRID_CELL_CHANGED,
               [this, grid](wxGridEvent& event)
               {
                   forget_emptied_rows(grid, event.GetRow(), 1);
                   event.Skip();
               });
    grid->Bind(wxEVT_GRID_CELL_LEFT_CLICK, &t_main_quil_window::on_grid_cell_click, this);
    grid->Bind(wxEVT_GRID_CELL_RIGHT_CLICK, &t_main_quil_window::on_grid_right_click, this);
    // On the grid alone: its cell window hands every key on to it, and where
    // the focus sits on the grid itself the keys reach it first hand. A
    // second binding on the cell window would run each key twice.
    grid->Bind(wxEVT_KEY_DOWN, [this, grid](wxKeyEvent& event) { on_grid_key(grid, event); });
    // The keys of an open editor reach the grid first as hooks, before its
    // control or the toolkit's editor handling sees them.
    grid->Bind(wxEVT_CHAR_HOOK, [this, grid](wxKeyEvent& event) { on_editor_key(grid, event); });
    // The toolkit ends an edit whose editor lost the focus only once the
    // events waiting have been handled, as a call queued on the grid.
    grid->Bind(wxEVT_ASYNC_METHOD_CALL,
               [this, grid](wxEvent& event)
               {
                   if (!dismissal_is_stale(grid))
                       event.Skip();
               });
    grid->Bind(wxEVT_GRID_EDITOR_CREATED,
               [this, grid](wxGridEditorCreatedEvent& event)
               {
                   on_editor_created(grid, event.GetControl());
                   event.Skip();
               });
}

void t_main_quil_window::on_editor_created(wxGrid* grid, wxControl* control)
{
    if (auto* editor = dynamic_cast<wxTextCtrl*>(control))
    {
        // A text that would grow past what the editor holds, typed or
        // pasted, is refused whole: told, not cut.
        const auto tell_too_long = [this]
        { tell_later(fill_text(txt_a_cell_editor_holds_at_most, {std::to_string(most_edited_characters)})); };
        editor->Bind(wxEVT_TEXT_PASTE,
                     [editor, tell_too_long](wxClipboardTextEvent& paste)
                     {
                         switch (paste_clipboard_into_cell_editor(*editor, most_edited_characters))
                         {
                         case t_editor_paste::native:
                             paste.Skip();
                             break;
                         case t_editor_paste::pasted:
                             break;
                         case t_editor_paste::refused:
                             tell_too_long();
                             break;
                         }
                     });
        editor->Bind(wxEVT_TEXT_MAXLEN, [tell_too_long](wxCommandEvent&) { tell_too_long(); });
    }
    if (auto* choice = dynamic_cast<wxComboBox*>(control))
        choice->Bind(wxEVT_COMBOBOX_CLOSEUP,
                     [this, grid](wxCommandEvent& closed)
                     {
                         choice_list_closed = grid;
                         closed.Skip();
                     });
}

bool t_main_quil_window::dismissal_is_stale(wxGrid* grid)
{
    // The only call the toolkit queues on a grid ends its edit. One made for
    // the texture direction's list closing ends the edit it was made in.
    if (choice_list_closed == grid)
    {
        choice_list_closed = nullptr;
        return false;
    }
    // A focus lost by an editor whose edit was ended by a key already (Tab,
    // Return, an arrow) queues a call that comes after the keys typed since:
    // by then they may have opened the next cell's editor, which has the
    // focus and their characters. Ended then, it would keep what was typed
    // so far and give the next key a new edit that replaces it.
    const wxGridCellEditor* editor = open_editor(*grid);
    return editor && has_focus(*editor);
}

void t_main_quil_window::on_editor_key(wxGrid* grid, wxKeyEvent& event)
{
    wxGridCellEditor* editor = open_editor(*grid);
    if (!editor || !has_focus(*editor))
    {
        event.Skip();
        return;
    }
    switch (event.HasAnyModifiers() ? WXK_NONE : event.GetKeyCode())
    {
    case WXK_ESCAPE:
        // Ended here and now, unchanged: the toolkit ends it only later, and
        // keys typed meanwhile would be kept in the editor's text.
        editor->Reset();
        grid->DisableCellEditControl();
        return;
    case WXK_UP:
    case WXK_DOWN:
        // As in a spreadsheet: the edit ends and the cursor moves one row.
        grid->DisableCellEditControl();
        if (event.GetKeyCode() == WXK_DOWN)
        {
            make_room_below_cursor(grid);
            grid->MoveCursorDown(false);
        }
        else
            grid->MoveCursorUp(false);
        return;
    default:
        break;
    }
    // The list takes no characters: one that names a choice picks it.
    if (auto* choice = dynamic_cast<t_choice_cell_editor*>(editor))
        if (const wxUniChar typed = typed_character(event); typed != 0)
        {
            choice->take_typed(typed);
            return;
        }
    event.Skip();
}

void t_main_quil_window::tell_later(const std::string& message)
{
    if (editor_message_waiting)
        return;
    editor_message_waiting = true;
    CallAfter(
        [this, message]
        {
            editor_message_waiting = false;
            show_message(message, "Message");
        });
}

void t_main_quil_window::fill_parts_grid(const t_parts_list& parts)
{
    wxGridUpdateLocker batch(parts_grid);
    t_toolkit_grid_cells cells(*parts_grid);
    fill_parts_rows(cells, interface_config.parts_columns[0], parts, &kept_parts);
    fit_row_labels(parts_grid);
}

void t_main_quil_window::append_to_parts_grid(const t_parts_list& parts)
{
    wxGridUpdateLocker batch(parts_grid);
    t_toolkit_grid_cells cells(*parts_grid);
    append_parts_rows(cells, interface_config.parts_columns[0], parts, &kept_parts);
    fit_row_labels(parts_grid);
}

void t_main_quil_window::fill_stock_grid(const t_stock_list& stock)
{
    wxGridUpdateLocker batch(stock_grid);
    t_toolkit_grid_cells cells(*stock_grid);
    fill_stock_rows(cells, interface_config.stock_columns[0], stock, &kept_stock);
    fit_row_labels(stock_grid);
}

void t_main_quil_window::fit_row_labels(wxGrid* grid)
{
    const int least = grid == parts_grid ? parts_row_label_width : stock_row_label_width;
    // A layout that hides the row labels keeps them hidden.
    if (least > 0)
        fit_row_label_area(grid, least);
}

void t_main_quil_window::clear_parts_grid()
{
    wxGridUpdateLocker batch(parts_grid);
    t_toolkit_grid_cells cells(*parts_grid);
    clear_rows(cells, interface_config.parts_columns[0].use_it);
    kept_parts.clear();
}

void t_main_quil_window::clear_stock_grid()
{
    wxGridUpdateLocker batch(stock_grid);
    t_toolkit_grid_cells cells(*stock_grid);
    clear_rows(cells, interface_config.stock_columns[0].use_it);
    kept_stock.clear();
}

void t_main_quil_window::colour_parts_rows()
{
    t_toolkit_grid_cells cells(*parts_grid);
    ::colour_parts_rows(cells, interface_config.parts_columns[0]);
    parts_grid->ForceRefresh();
}

void t_main_quil_window::read_parts_grid(t_parts_list& parts, std::vector<int>* grid_rows) const
{
    read_parts_rows(t_toolkit_grid_cells(*parts_grid), interface_config.parts_columns[0], parts, &kept_parts,
                    grid_rows);
}

void t_main_quil_window::read_stock_grid(t_stock_list& stock) const
{
    read_stock_rows(t_toolkit_grid_cells(*stock_grid), interface_config.stock_columns[0], stock, &kept_stock);
}

bool t_main_quil_window::commit_grid_edits()
{
    grid_edit_refused = false;
    // The toolkit ends an edit by itself only when the grid loses the focus,
    // and later: a command reached by a key, a menu or the window's close
    // box would read the cell's old text, and the editor would then store
    // the typed text over what the command wrote.
    for (wxGrid* grid : {parts_grid, stock_grid})
        if (grid && grid->IsCellEditControlEnabled())
            grid->DisableCellEditControl();
    return !grid_edit_refused;
}

void t_main_quil_window::show_grid_refusal(wxGrid* grid, const t_grid_refusal& refusal)
{
    for (const std::string& message : refusal.messages)
        show_message(message, "Message");
    grid->ClearSelection();
    grid->SetGridCursor(refusal.row, refusal.column);
    grid->SelectBlock(refusal.row, refusal.column, refusal.row, refusal.column);
    grid->MakeCellVisible(refusal.row, refusal.column);
}

namespace
{
template <typename T_columns, typename T_kept, typename T_validate>
bool validate_grid(t_main_quil_window& window, wxGrid* grid, const T_columns& columns, T_kept& kept,
                   T_validate validate_rows)
{
    t_toolkit_grid_cells cells(*grid);
    t_grid_refusal refusal;
    const bool valid = validate_rows(cells, columns, grid_index(), refusal);
    for (int row : refusal.cleared_rows)
        kept.forget(row);
    if (valid)
        return true;
    window.show_grid_refusal(grid, refusal);
    return false;
}
} // namespace

bool t_main_quil_window::validate_parts_grid()
{
    return validate_grid(*this, parts_grid, interface_config.parts_columns[0], kept_parts,
                         validate_parts_rows);
}

bool t_main_quil_window::validate_stock_grid()
{
    return validate_grid(*this, stock_grid, interface_config.stock_columns[0], kept_stock,
                         validate_stock_rows);
}

bool t_main_quil_window::shows_results() const
{
    return ui_state.result_state != 0 || plan_left_pieces_over || unplaced_rows_marked ||
           ui_state.current_sheet != nullptr || !sheet_button_sizer->IsEmpty() ||
           (analyzer && (!analyzer->result_sheets.empty() || analyzer->is_solution_applied()));
}

void t_main_quil_window::throw_results_away()
{
    // Every cell typed ends here: with no plan to throw away it costs
    // nothing, so that the work after an edit does not grow with the rows.
    if (!shows_results())
        return;
    clear_results_view();
    ui_state.result_state = 0;
    update_accept_button();
    enable_result_buttons();
}

namespace
{
void mark_parts_modified(t_main_quil_window& window, const wxGrid* grid)
{
    if (grid != window.parts_grid)
        return;
    ui_state.parts_modified = true;
    window.parts_save_button->Enable();
}
} // namespace

void t_main_quil_window::on_grid_cell_changing(wxGridEvent& event)
{
    auto* grid = static_cast<wxGrid*>(event.GetEventObject());
    // A control character (pasted from a database's line break) would reach
    // the XML files, which cannot hold it.
    std::string typed = event.GetString().utf8_string();
    const bool cleaned = replace_xml_forbidden_characters(typed) > 0;
    const std::string text = trim_trailing_blanks(typed);
    const bool valid =
        grid == parts_grid
            ? validate_parts_cell(text, event.GetCol(), interface_config.parts_columns[0], precision())
            : validate_stock_cell(text, event.GetCol(), interface_config.stock_columns[0], precision());
    if (!valid)
    {
        grid_edit_refused = true;
        show_message(std::string(txt_invalid_number) + ":" + excerpt_of(text), "Message");
        event.Veto();
        return;
    }
    // The count goes through every row: only where the grid has rows enough
    // to pass the bound at all.
    if (adds_a_list_row(*grid, event.GetRow(), event.GetCol(), text) &&
        grid->GetNumberRows() + set_aside_rows(grid) > max_file_units &&
        refuse_list_rows(grid, grid_list_rows(grid) + 1))
    {
        grid_edit_refused = true;
        event.Veto();
        return;
    }
    if (cleaned)
    {
        // The editor stores only the text as typed: the cleaned one is stored here instead.
        event.Veto();
        grid->SetCellValue(event.GetRow(), event.GetCol(), wxString::FromUTF8(typed));
        forget_emptied_rows(grid, event.GetRow(), 1);
        show_message(grid->GetColLabelValue(event.GetCol()).utf8_string() + ": " +
                         txt_control_characters_were_replaced,
                     "Message");
    }
    throw_results_away();
    mark_parts_modified(*this, grid);
    event.Skip();
}

void t_main_quil_window::on_grid_cell_click(wxGridEvent& event)
{
    auto* grid = static_cast<wxGrid*>(event.GetEventObject());
    const int use_it = use_it_column_of(grid);
    if (grid == parts_grid && event.GetRow() >= 0 &&
        event.GetCol() == interface_config.parts_columns[0].Color && !choose_part_colour(event.GetRow()))
        return;
    if (event.GetCol() == use_it && event.GetRow() >= 0)
    {
        t_toolkit_grid_cells cells(*grid);
        const bool used = !use_it_text_is_set(cells.text(event.GetRow(), use_it));
        cells.set_text(event.GetRow(), use_it, used ? "1" : "");
        cells.set_row_used_look(event.GetRow(), used,
                                grid == parts_grid ? interface_config.parts_columns[0].Color : -1);
        grid->RefreshBlock(event.GetRow(), 0, event.GetRow(), grid->GetNumberCols() - 1);
        throw_results_away();
        mark_parts_modified(*this, grid);
    }
    event.Skip();
}

void t_main_quil_window::on_grid_right_click(wxGridEvent& event)
{
    auto* grid = static_cast<wxGrid*>(event.GetEventObject());
    // As in a spreadsheet, the menu acts where the user clicked: the clicked
    // cell becomes the cursor that Paste starts from. A click inside the
    // selected block keeps the block for Copy.
    if (!grid->IsInSelection(event.GetRow(), event.GetCol()))
    {
        grid->ClearSelection();
        grid->SetGridCursor(event.GetRow(), event.GetCol());
    }
    grid_menu_row = event.GetRow();
    PopupMenu(grid == parts_grid ? parts_grid_menu : stock_grid_menu);
}

void t_main_quil_window::make_room_below_cursor(wxGrid* grid)
{
    if (grid->GetGridCursorRow() == grid->GetNumberRows() - 1)
        append_grid_rows(grid, 1);
}

void t_main_quil_window::on_grid_key(wxGrid* grid, wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_DOWN)
        make_room_below_cursor(grid);
    else if (event.ControlDown() && (event.GetKeyCode() == 'C' || event.GetKeyCode() == 'V'))
    {
        if (event.GetKeyCode() == 'C')
            copy_grid_selection(grid);
        else
            paste_into_grid(grid);
        // Ends here: the grid's own handling would copy the block again in
        // its own form over this one, and a key nobody handled goes on from
        // the cell window to the grid as a second key press.
        return;
    }
    event.Skip();
}

void t_main_quil_window::append_grid_rows(wxGrid* grid, int count)
{
    const int first = grid->GetNumberRows();
    grid->AppendRows(count);
    const int color = interface_config.parts_columns[0].Color;
    for (int row = first; row < grid->GetNumberRows(); ++row)
    {
        grid->SetCellValue(row, use_it_column_of(grid), "1");
        if (grid == parts_grid && color >= 0)
            grid->SetCellBackgroundColour(row, color, *wxWHITE);
    }
    fit_rows_to_font(*grid);
    fit_row_labels(grid);
}

void t_main_quil_window::on_grid_menu(wxCommandEvent& event)
{
    if (!commit_grid_edits())
        return;
    switch (event.GetId())
    {
    case 1011:
        delete_grid_row(parts_grid, grid_menu_row);
        break;
    case 1012:
        delete_grid_row(stock_grid, grid_menu_row);
        break;
    case 1013:
        copy_grid_selection(parts_grid);
        break;
    case 1014:
        paste_into_grid(parts_grid);
        break;
    case 1015:
        copy_grid_selection(stock_grid);
        break;
    case 1016:
        paste_into_grid(stock_grid);
        break;
    }
}

void t_main_quil_window::copy_grid_selection(wxGrid* grid)
{
    copy_grid_selection_to_clipboard(*grid);
}

int64_t t_main_quil_window::set_aside_rows(const wxGrid* grid) const
{
    return static_cast<int64_t>(grid == parts_grid ? kept_parts.unshown.size() : kept_stock.unshown.size());
}

int64_t t_main_quil_window::grid_list_rows(wxGrid* grid) const
{
    const t_size_columns sizes = size_columns_of(grid);
    return sized_row_count(t_toolkit_grid_cells(*grid), sizes.length, sizes.width) + set_aside_rows(grid);
}

bool t_main_quil_window::refuse_list_rows(const wxGrid* grid, int64_t rows)
{
    // The parts and stock files read back no more rows, and the stock file
    // that does not read is put aside at the next start.
    if (rows <= max_file_units)
        return false;
    show_message(
        fill_text(txt_the_list_would_hold_more_rows,
                  {grid == parts_grid ? txt_pieces_title : txt_stock_title, std::to_string(max_file_units)}),
        "Message");
    return true;
}

void t_main_quil_window::paste_into_grid(wxGrid* grid)
{
    const t_size_columns sizes = size_columns_of(grid);
    const int grain = grain_column_of(grid);
    const t_paste_outcome pasted = paste_clipboard_into_grid(
        *grid, [this, grid](int count) { append_grid_rows(grid, count); },
        [&](const t_grid_cells& cells, int row, int column, const std::string& text)
        {
            return !refuse_list_rows(
                       grid, sized_rows_after_paste(cells, sizes.length, sizes.width, row, column, text) +
                                 set_aside_rows(grid)) &&
                   !refuse_pasted_directions(grid, row, column, text);
        },
        // A direction named by a character a key would type ("|") is written
        // as the direction's own text, as the typed key picks it.
        [grain](int column, const std::string& cell)
        { return column == grain ? grain_text_of_cell(cell).value_or(cell) : cell; });
    if (pasted.refused)
        return;
    forget_emptied_rows(grid, pasted.first_row, pasted.rows);
    if (pasted.left_out > 0)
        show_message(fill_text(txt_cells_right_of_the_last_column, {std::to_string(pasted.left_out)}),
                     "Message");
    if (pasted.cleaned)
        show_message(std::string(grid == parts_grid ? txt_pieces_title : txt_stock_title) + ": " +
                         txt_control_characters_were_replaced,
                     "Message");
    if (grid == parts_grid)
        validate_parts_grid();
    else
        validate_stock_grid();
    // Shown results would otherwise be accepted, or undone, over the pasted rows.
    throw_results_away();
    mark_parts_modified(*this, grid);
}

void t_main_quil_window::delete_grid_row(wxGrid* grid, int row)
{
    const bool parts = grid == parts_grid;
    const t_size_columns sizes = size_columns_of(grid);
    t_toolkit_grid_cells cells(*grid);
    if (row < 0 || row >= grid->GetNumberRows() ||
        trim_trailing_blanks(cells.text(row, sizes.length)).empty() ||
        trim_trailing_blanks(cells.text(row, sizes.width)).empty())
        return;
    grid->DeleteRows(row, 1);
    fit_row_labels(grid);
    if (parts)
        kept_parts.erase_row(row);
    else
        kept_stock.erase_row(row);
    throw_results_away();
    mark_parts_modified(*this, grid);
}

void t_main_quil_window::forget_emptied_rows(wxGrid* grid, int first, int count)
{
    const t_toolkit_grid_cells cells(*grid);
    const int use_it = use_it_column_of(grid);
    const int end = std::min(cells.row_count(), first + count);
    for (int row = std::max(first, 0); row < end; ++row)
        if (row_is_blank(cells, row, use_it, true))
        {
            if (grid == parts_grid)
                kept_parts.forget(row);
            else
                kept_stock.forget(row);
        }
}

void t_main_quil_window::on_clear_stock_clicked(wxCommandEvent&)
{
    if (!commit_grid_edits())
        return;
    if (show_message(txt_do_you_want_to_delete, "Info", t_message_kind::yes_no) != t_message_answer::yes)
        return;
    clear_stock_grid();
    throw_results_away();
}

void t_main_quil_window::on_clear_parts_clicked(wxCommandEvent&)
{
    if (!commit_grid_edits())
        return;
    // Parts the user wanted saved are never thrown away unsaved.
    if (ui_state.parts_modified && !offer_to_save_parts(false))
        return;
    clear_parts_grid();
    ui_state.parts_modified = false;
    parts_save_button->Disable();
    current_parts_file.clear();
    current_parts_form = t_delimited_form();
    parts_file_text->SetLabel(wxString());
    parts_title_text->UnsetToolTip();
    throw_results_away();
}
