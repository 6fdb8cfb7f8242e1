#pragma once
// A grid's popup menu as the user works it: a right click on a cell as the X
// server delivers it, and an item chosen with the keys once the menu is up.

#include "gui_results_support.h"
#include "mainwindow/grid_rows.h"

#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <gtk/gtk.h>
// Last: Xlib's macros (None, True, Status) would rename words of the headers above.
#include <X11/extensions/XTest.h>
#include <gdk/gdkx.h>

// A key pressed and let go at the X server, as wxUIActionSimulator presses it
// but without its wait for the toolkit: for a popup menu, whose own loop runs
// inside the wait of the click that opened it.
inline void press_at_server(KeySym key)
{
    Display* display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    const KeyCode code = XKeysymToKeycode(display, key);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
}

// Picks item `index` of a popup menu with the arrow keys and Return once the
// menu is up.
class t_menu_choice : public wxTimer
{
  public:
    t_menu_choice(wxMenu* menu, int index) : menu(menu), index(index) { Start(50); }
    void Notify() override
    {
        if (!gtk_widget_get_mapped(menu->m_menu))
            return;
        if (chosen)
        {
            // Still up a few seconds after the keys: closed, so the test fails instead of hanging.
            if (++polls_after_choice == 60)
                press_at_server(XK_Escape);
            return;
        }
        for (int i = 0; i <= index; ++i)
            press_at_server(XK_Down);
        press_at_server(XK_Return);
        chosen = true;
    }
    bool chosen = false;

  private:
    wxMenu* menu;
    int index;
    int polls_after_choice = 0;
};

// The items of the grids' menu, in its order.
enum t_grid_menu_item
{
    grid_menu_delete_row,
    grid_menu_copy,
    grid_menu_paste
};

// A right click on the cell, as the X server delivers it, and item `index`
// of the menu it opens chosen with the keys.
inline void right_click_and_choose(wxGrid* grid, int row, int column, int index)
{
    main_window->Raise();
    grid->MakeCellVisible(row, column);
    settle_windows();
    wxMenu* menu =
        grid == main_window->parts_grid ? main_window->parts_grid_menu : main_window->stock_grid_menu;
    t_menu_choice choice(menu, index);
    wxUIActionSimulator user;
    user.MouseMove(cell_centre_on_screen(grid, row, column));
    user.MouseClick(wxMOUSE_BTN_RIGHT);
    // The menu runs its own loop inside the click's handler, which a busy
    // machine reaches late: done once it was shown, chosen from and closed.
    EXPECT_TRUE(settle_until([&] { return choice.chosen && !gtk_widget_get_mapped(menu->m_menu); }))
        << "the menu was shown";
    settle_windows();
}
