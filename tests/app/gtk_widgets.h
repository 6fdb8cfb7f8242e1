#pragma once
// The toolkit's own windows (GTK's dialogs and choosers) seen from a test:
// their widgets found in the widget tree, and clicked where they are on the
// screen as a user's click would.

#include "app/gui_program.h"

#include <gtk/gtk.h>
#include <wx/gdicmn.h>
#include <wx/uiaction.h>

#include <cstring>
#include <functional>

// The first widget at or under `widget`, depth first, that `is_it` takes;
// null if none. The widgets GTK builds into its own widgets count.
inline GtkWidget* find_gtk_widget(GtkWidget* widget, const std::function<bool(GtkWidget*)>& is_it)
{
    if (is_it(widget))
        return widget;
    struct t_search
    {
        const std::function<bool(GtkWidget*)>& is_it;
        GtkWidget* found;
    } search{is_it, nullptr};
    if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(
            GTK_CONTAINER(widget),
            [](GtkWidget* child, gpointer data)
            {
                auto* in = static_cast<t_search*>(data);
                if (!in->found)
                    in->found = find_gtk_widget(child, in->is_it);
            },
            &search);
    return search.found;
}

// The first of GTK's windows shown now that `is_it` takes, or null.
inline GtkWidget* shown_gtk_window(const std::function<bool(GtkWidget*)>& is_it)
{
    GtkWidget* found = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item && !found; item = item->next)
        if (gtk_widget_get_visible(GTK_WIDGET(item->data)) && is_it(GTK_WIDGET(item->data)))
            found = GTK_WIDGET(item->data);
    g_list_free(windows);
    return found;
}

// The widget of `window` that GTK's description of the window names `name`
// (its id in the window's template), or null.
inline GtkWidget* gtk_widget_named(GtkWidget* window, const char* name)
{
    return find_gtk_widget(window,
                           [name](GtkWidget* widget)
                           {
                               const char* id = gtk_buildable_get_name(GTK_BUILDABLE(widget));
                               return id && std::strcmp(id, name) == 0;
                           });
}

// The point (`x`, `y`) of `widget` on the screen.
inline wxPoint gtk_screen_point(GtkWidget* widget, int x, int y)
{
    GtkWidget* window = gtk_widget_get_toplevel(widget);
    int in_window_x = 0;
    int in_window_y = 0;
    gtk_widget_translate_coordinates(widget, window, x, y, &in_window_x, &in_window_y);
    int left = 0;
    int top = 0;
    gdk_window_get_origin(gtk_widget_get_window(window), &left, &top);
    return wxPoint(left + in_window_x, top + in_window_y);
}

// A real click at `point` of the screen, the pointer moved there first and
// seen by the toolkit as a user's would be.
inline void click_at(const wxPoint& point)
{
    wxUIActionSimulator mouse;
    mouse.MouseMove(point);
    settle_windows();
    mouse.MouseClick();
}

// A real click at the middle of `widget`.
inline void click_inside(GtkWidget* widget)
{
    GtkAllocation size;
    gtk_widget_get_allocation(widget, &size);
    click_at(gtk_screen_point(widget, size.width / 2, size.height / 2));
}
