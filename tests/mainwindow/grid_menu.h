#pragma once
// A grid's popup menu as the user works it: a right click on a cell as the X
// server delivers it, and an item of the menu it opens chosen as a click on
// the item chooses it.

#include "gui_results_support.h"
#include "mainwindow/grid_rows.h"

#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <gtk/gtk.h>

#include <cstdlib>
#include <string>

// Chooses item `index` of a popup menu once the menu is up and holds the
// pointer and the keys, inside the menu's own loop: through its menu shell,
// which closes the menu and activates the item as a click on the item or
// Return on it does. An item a user could not choose (hidden, greyed out) is
// not chosen: the menu is closed instead, so that the test fails rather than
// hangs.
class t_menu_choice : public wxTimer
{
  public:
    t_menu_choice(wxMenu* menu, int index) : menu(menu), index(index)
    {
        // Seen however briefly: a menu can close before the first look.
        on_map = g_signal_connect(
            menu->m_menu, "map",
            G_CALLBACK(+[](GtkWidget*, gpointer shown) { *static_cast<bool*>(shown) = true; }), &mapped);
        Start(5);
    }
    ~t_menu_choice() override { g_signal_handler_disconnect(menu->m_menu, on_map); }
    void Notify() override
    {
        GtkWidget* shown = menu->m_menu;
        if (!gtk_widget_get_mapped(shown))
            return;
        GtkMenuShell* shell = GTK_MENU_SHELL(shown);
        if (!seen.empty())
        {
            seen += "; it was still up after that, and was closed";
            gtk_menu_popdown(GTK_MENU(shown));
            return;
        }
        seen = "the menu was shown";
        if (index < 0 || index >= static_cast<int>(menu->GetMenuItemCount()))
        {
            seen += " with " + std::to_string(menu->GetMenuItemCount()) + " items, none at " +
                    std::to_string(index) + "; it was closed";
            gtk_menu_shell_cancel(shell);
            return;
        }
        wxMenuItem* item = menu->FindItemByPosition(index);
        GtkWidget* widget = item->GetMenuItem();
        seen += ", its item '" + item->GetItemLabelText().utf8_string() + "'";
        // GTK shows a popup menu only once it holds the pointer and the keys,
        // and routes them to it through its grab: without that grab, it is
        // not the menu the user works.
        if (gtk_grab_get_current() != shown)
        {
            seen += ", but the menu did not hold the pointer and the keys; it was closed";
            gtk_menu_shell_cancel(shell);
            return;
        }
        if (!gtk_widget_is_visible(widget) || !gtk_widget_is_sensitive(widget))
        {
            seen += " hidden or greyed out; it was closed";
            gtk_menu_shell_cancel(shell);
            return;
        }
        chosen = true;
        seen += " chosen";
        gtk_menu_shell_activate_item(shell, widget, TRUE);
    }
    // What was on the screen.
    std::string told() const
    {
        if (!seen.empty())
            return seen;
        return mapped ? "the menu was shown and closed before an item was chosen" : "no menu was shown";
    }
    bool chosen = false;

  private:
    wxMenu* menu;
    int index;
    bool mapped = false;
    gulong on_map = 0;
    std::string seen;
};

// The items of the grids' menu, in its order.
enum t_grid_menu_item
{
    grid_menu_delete_row,
    grid_menu_copy,
    grid_menu_paste
};

// Where a right click on the cell lands on the screen: its centre, or beside
// it when the last right click landed within the double-click distance there.
// GDK makes a press a double click when it comes within the double-click time
// and distance of the last press of that button on that window, measured in
// the window, which two clicks of a test in a row on one cell do on a quick
// machine (wherever a narrower row label column has moved the grid's window
// to), and the grid opens no menu on a double click. A user's second click
// lands a few pixels away from the first; so does this one.
inline wxPoint right_click_point(wxGrid* grid, int row, int column)
{
    static const wxWindow* last_window = nullptr;
    static wxPoint last;
    int distance = 0;
    g_object_get(gtk_settings_get_default(), "gtk-double-click-distance", &distance, nullptr);
    wxWindow* window = grid->GetGridWindow();
    const wxRect cell = grid->CellToRect(row, column);
    const wxRect shown(grid->CalcScrolledPosition(cell.GetTopLeft()), cell.GetSize());
    wxPoint point(shown.x + shown.width / 2, shown.y + shown.height / 2);
    const auto near_last = [&](const wxPoint& p) {
        return last_window == window && std::abs(p.x - last.x) <= distance &&
               std::abs(p.y - last.y) <= distance;
    };
    if (near_last(point))
        for (const wxPoint& beside :
             {wxPoint(last.x + distance + 1, point.y), wxPoint(last.x - distance - 1, point.y),
              wxPoint(point.x, last.y + distance + 1), wxPoint(point.x, last.y - distance - 1)})
            if (shown.Contains(beside) && !near_last(beside))
            {
                point = beside;
                break;
            }
    EXPECT_FALSE(near_last(point))
        << "the cell has no point beyond the double-click distance of the last right click";
    last_window = window;
    last = point;
    return window->ClientToScreen(point);
}

// A right click on the cell, as the X server delivers it, and item `index`
// of the menu it opens chosen.
inline void right_click_and_choose(wxGrid* grid, int row, int column, int index)
{
    main_window->Raise();
    grid->MakeCellVisible(row, column);
    settle_windows();
    wxMenu* menu =
        grid == main_window->parts_grid ? main_window->parts_grid_menu : main_window->stock_grid_menu;
    const wxPoint point = right_click_point(grid, row, column);
    t_menu_choice choice(menu, index);
    const t_event_count clicks(wxEVT_GRID_CELL_RIGHT_CLICK);
    const t_event_count double_clicks(wxEVT_GRID_CELL_RIGHT_DCLICK);
    wxUIActionSimulator user;
    user.MouseMove(point);
    user.MouseClick(wxMOUSE_BTN_RIGHT);
    // The grid's handler runs the menu's own loop and returns once the menu
    // is closed: out here, a click the grid has taken is one whose menu, if
    // any, has come and gone. A busy machine hands the program the click late.
    const bool taken = settle_until([&] { return clicks.count + double_clicks.count > 0; });
    std::string seen = "right click on row " + std::to_string(row) + ", column " + std::to_string(column) +
                       " at " + std::to_string(point.x) + "," + std::to_string(point.y) + ": ";
    if (double_clicks.count > 0)
        seen += "the grid took it as a double click";
    else if (taken)
        seen += "the grid took it";
    else
    {
        const wxWindow* under = wxFindWindowAtPoint(point);
        seen += "the grid took no click within a minute, the pointer over " +
                wxString(under ? under->GetClassInfo()->GetClassName() : wxT("no window")).utf8_string();
    }
    seen += "; " + choice.told();
    EXPECT_TRUE(clicks.count == 1 && double_clicks.count == 0 && choice.chosen &&
                !gtk_widget_get_mapped(menu->m_menu))
        << seen;
    settle_windows();
}
