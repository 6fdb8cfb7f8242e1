// Grid editing commands beyond single cells: a part's colour chosen in its
// Color cell, the columns menu that hides and shows columns, and sorting a
// grid by the cursor's column in a chosen direction.

#include "dialogs/prompts.h"
#include "dialogs/sort_options_dialog.h"
#include "drawing/program_icon.h"
#include "drawing/ui_state.h"
#include "mainwindow/button_pictures.h"
#include "mainwindow/main_quil_window.h"
#include "mainwindow/toolkit_grid_cells.h"
#include "shell/program_globals.h"
#include "texts/ui_texts.h"

#include <wx/button.h>
#include <wx/grid.h>
#include <wx/menu.h>

#include <algorithm>
#include <vector>

namespace
{
// Handles three commands on the parts and stock grids. A chosen colour is written to the cell and
// to the matching pieces of every result sheet, so the plan is repainted and kept. The columns
// menu is rebuilt from the grid at each right click, and its item ids carry the column number to
// the toggle handlers. Sorting runs through one template for both grids: the cursor's column picks
// a pair of list methods, the grid is read into a list, sorted and refilled, and the results are
// thrown away because rows have changed places.
constexpr int column_toggle_base = 1100;
constexpr int shown_column_width = 65;

// The list position `read_parts_grid` gives a row; -1 for a row that holds
// no part.
int part_position_of_row(const t_grid_cells& cells, const t_parts_columns& columns, const t_kept_parts& kept,
                         int row)
{
    // The reverse of a lookup by position: with rows {0, 2, 3}, grid row 2 is position 1 and the
    // blank row 1 gives -1. The test of row keeps a negative row from matching an entry.
    const std::vector<int> rows = parts_list_grid_rows(cells, columns, &kept);
    const auto at = std::find(rows.begin(), rows.end(), row);
    return row >= 0 && at != rows.end() ? static_cast<int>(at - rows.begin()) : -1;
}

// Ties a grid column to the heading shown in the direction dialog and to the list methods that
// sort by it. One template serves both list types because the method pointers are typed by the
// list.
template <typename T_list> struct t_sort_column
{
    int column;
    const char* heading;
    // Both null for a column that is shown but not sorted (the grain).
    void (T_list::*ascending)();
    void (T_list::*descending)();
};

template <typename T_list>
const t_sort_column<T_list>* find_sort_column(const std::vector<t_sort_column<T_list>>& table, int column)
{
    // A negative column number marks a column the grid does not have and is passed over. The
    // pointer returned leads into the table, which must outlive its use.
    for (const t_sort_column<T_list>& entry : table)
        if (entry.column >= 0 && entry.column == column)
            return &entry;
    return nullptr;
}

std::vector<t_sort_column<t_parts_list>> parts_sort_columns(const t_parts_columns& c)
{
    using L = t_parts_list;
    // Built at each click, so the column numbers are those of the current settings. The grain has
    // a heading but no methods: the direction is asked, then nothing is sorted.
    return {{c.Length, txt_length, &L::sort_by_length_ascending, &L::sort_by_length_descending},
            {c.Width, txt_width, &L::sort_by_width_ascending, &L::sort_by_width_descending},
            {c.Quantity, txt_quantity, &L::sort_by_quantity_ascending, &L::sort_by_quantity_descending},
            {c.Label, txt_label, &L::sort_by_label_ascending, &L::sort_by_label_descending},
            {c.Customer, txt_customer, &L::sort_by_customer_ascending, &L::sort_by_customer_descending},
            {c.Grain, txt_texture_direction, nullptr, nullptr}};
}

std::vector<t_sort_column<t_stock_list>> stock_sort_columns(const t_stock_columns& c)
{
    using L = t_stock_list;
    return {{c.Length, txt_length, &L::sort_by_length_ascending, &L::sort_by_length_descending},
            {c.Width, txt_width, &L::sort_by_width_ascending, &L::sort_by_width_descending},
            {c.Quantity, txt_quantity, &L::sort_by_quantity_ascending, &L::sort_by_quantity_descending},
            {c.Label, txt_label, &L::sort_by_label_ascending, &L::sort_by_label_descending},
            {c.Price, txt_price, &L::sort_by_price_ascending, &L::sort_by_price_descending},
            {c.Priority, txt_priority, &L::sort_by_priority_ascending, &L::sort_by_priority_descending},
            {c.Grain, txt_texture_direction, nullptr, nullptr}};
}
} // namespace

void t_main_quil_window::build_edit_commands()
{
    parts_sort_button->Bind(wxEVT_BUTTON, &t_main_quil_window::on_sort_parts_clicked, this);
    stock_sort_button->Bind(wxEVT_BUTTON, &t_main_quil_window::on_sort_stock_clicked, this);
    parts_grid->Bind(wxEVT_GRID_LABEL_RIGHT_CLICK, &t_main_quil_window::show_parts_columns_menu, this);
    stock_grid->Bind(wxEVT_GRID_LABEL_RIGHT_CLICK, &t_main_quil_window::show_stock_columns_menu, this);
}

bool t_main_quil_window::choose_part_colour(int row)
{
    const t_parts_columns& columns = interface_config.parts_columns[0];
    // The cell's background is the stored colour, so the chooser opens on the part's present one.
    wxColour colour = parts_grid->GetCellBackgroundColour(row, columns.Color);
    if (!prompts().choose_colour(this, colour))
        return false;
    // GetRGB puts red in the lowest byte: pure red becomes 255 and pure blue 16711680. Cell and
    // pieces get the same number.
    const int32_t rgb = static_cast<int32_t>(colour.GetRGB());
    t_toolkit_grid_cells cells(*parts_grid);
    cells.set_background(row, columns.Color, rgb);
    parts_grid->RefreshBlock(row, columns.Color, row, columns.Color);
    if (ui_state.current_sheet)
    {
        // Pieces name their part by list position, not by grid row, so the row is translated
        // first. A row without a part gives -1 and colours no piece.
        const int position = part_position_of_row(cells, columns, kept_parts, row);
        // Goes through all sheets, not just the shown one, so the colour is right when another
        // sheet is opened.
        for (t_result_sheet& sheet : analyzer->result_sheets)
            for (t_placed_piece& piece : sheet.pieces)
                if (position >= 0 && piece.demand_index == position)
                    piece.color = rgb;
        redraw_current_sheet();
    }
    set_parts_modified(true);
    return true;
}

void t_main_quil_window::build_columns_menu(wxGrid* grid)
{
    // The menu of the previous click is freed only here, at the next build, so it still exists
    // while its command is handled.
    delete columns_menu;
    columns_menu = new wxMenu;
    const int count = grid->GetNumberCols();
    for (int column = 0; column < count; ++column)
    {
        // The id carries the column: column 3 gets 1103, and the handler subtracts the base again.
        // The ids must stay clear of the 1000 to 1003 that the diagram menus bind on this same
        // window.
        wxMenuItem* item = columns_menu->AppendCheckItem(column_toggle_base + column,
                                                         grid->GetColLabelValue(column), wxString());
        item->Check(grid->GetColSize(column) != 0);
    }
    // Only the grid whose menu was built last answers its items.
    const int last = column_toggle_base + std::max(parts_grid->GetNumberCols(), stock_grid->GetNumberCols());
    // Unbind finds a handler only by the same id range it was bound with, so the range rests on
    // the larger grid and not on the one clicked. Both are tried, since either may be bound; at
    // the first call there is none.
    Unbind(wxEVT_MENU, &t_main_quil_window::on_toggle_parts_column, this, column_toggle_base, last);
    Unbind(wxEVT_MENU, &t_main_quil_window::on_toggle_stock_column, this, column_toggle_base, last);
    Bind(wxEVT_MENU,
         grid == parts_grid ? &t_main_quil_window::on_toggle_parts_column
                            : &t_main_quil_window::on_toggle_stock_column,
         this, column_toggle_base, last);
}

void t_main_quil_window::show_parts_columns_menu(wxGridEvent&)
{
    build_columns_menu(parts_grid);
    PopupMenu(columns_menu);
}

void t_main_quil_window::show_stock_columns_menu(wxGridEvent&)
{
    build_columns_menu(stock_grid);
    PopupMenu(columns_menu);
}

namespace
{
void toggle_column(wxGrid* grid, int column)
{
    // The bound range ends one past the last item, and the smaller grid has fewer columns than it
    // covers. With 12 columns, id 1112 gives column 12 and is ignored.
    if (column < 0 || column >= grid->GetNumberCols())
        return;
    // A hidden column comes back at the default width, not at its earlier one.
    grid->SetColSize(column, grid->GetColSize(column) == 0 ? shown_column_width : 0);
    grid->ForceRefresh();
}
} // namespace

void t_main_quil_window::on_toggle_parts_column(wxCommandEvent& event)
{
    toggle_column(parts_grid, event.GetId() - column_toggle_base);
}

void t_main_quil_window::on_toggle_stock_column(wxCommandEvent& event)
{
    toggle_column(stock_grid, event.GetId() - column_toggle_base);
}

int t_main_quil_window::ask_sort_direction(const char* heading)
{
    // The dialog is made at the first sort and then shared by both grids; only the heading changes
    // from one call to the next.
    if (!sort_options_dialog)
    {
        sort_options_dialog =
            new t_sort_options_dialog(this, "Sort", wxDefaultPosition, wxDefaultSize, program_icon());
        sort_options_dialog->set_pictures(button_picture(t_button_picture::sort_ascending, 16),
                                          button_picture(t_button_picture::sort_descending, 16));
    }
    sort_options_dialog->set_message(wxString::FromUTF8(heading));
    return sort_options_dialog->ShowModal();
}

namespace
{
// Sorts a grid by its cursor's column through a list read from it, after
// asking the direction; true when the grid was rebuilt.
template <typename T_list, typename T_ask, typename T_read, typename T_refill>
bool sort_by_cursor_column(wxGrid* grid, const std::vector<t_sort_column<T_list>>& table, T_ask ask,
                           T_read read, T_refill refill)
{
    // The cursor's column decides; one that is not in the table ends the command before anything
    // is asked.
    const t_sort_column<T_list>* entry = find_sort_column(table, grid->GetGridCursorCol());
    if (!entry)
        return false;
    const int answer = ask(entry->heading);
    const bool ascending = answer == t_sort_options_dialog::ascending_result;
    // Closing the dialog gives neither result code and leaves the grid as it was.
    if ((!ascending && answer != t_sort_options_dialog::descending_result) || !entry->ascending)
        return false;
    T_list list;
    read(list);
    // An empty list stops here, before the refill would clear the grid.
    if (list.count() == 0)
        return false;
    (list.*(ascending ? entry->ascending : entry->descending))();
    // This only sets the arrow in the column's label; wxGrid does not move rows itself, so the
    // order comes from the refill.
    grid->SetSortingColumn(entry->column, ascending);
    refill(list);
    return true;
}
} // namespace

void t_main_quil_window::on_sort_parts_clicked(wxCommandEvent&)
{
    // An edit still open in a cell must reach the grid first, since the list to sort is read from
    // the grid.
    if (!commit_grid_edits())
        return;
    const bool sorted = sort_by_cursor_column(
        parts_grid, parts_sort_columns(interface_config.parts_columns[0]),
        [this](const char* heading) { return ask_sort_direction(heading); },
        [this](t_parts_list& list) { read_parts_grid(list); },
        [this](const t_parts_list& list)
        {
            // Blank rows between parts are not in the list, so the refill can end higher up;
            // without clearing, old rows would remain below it.
            clear_parts_grid();
            fill_parts_grid(list);
        });
    if (!sorted)
        return;
    // The pieces of a plan name parts by list position, which the sort has just changed, so the
    // old plan would point at the wrong parts.
    throw_results_away();
    set_parts_modified(true);
}

void t_main_quil_window::on_sort_stock_clicked(wxCommandEvent&)
{
    if (!commit_grid_edits())
        return;
    const bool sorted = sort_by_cursor_column(
        stock_grid, stock_sort_columns(interface_config.stock_columns[0]),
        [this](const char* heading) { return ask_sort_direction(heading); },
        [this](t_stock_list& list) { read_stock_grid(list); },
        [this](const t_stock_list& list)
        {
            clear_stock_grid();
            fill_stock_grid(list);
        });
    // The parts are untouched here, so unlike the parts sort this does not mark them as modified.
    if (sorted)
        throw_results_away();
}
