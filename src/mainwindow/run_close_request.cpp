#include "mainwindow/run_close_request.h"

#include <wx/toplevel.h>

#include <gtk/gtk.h>

namespace
{
wxTopLevelWindow* watched_window = nullptr;

// GDK's event handler in place of GTK's own one, which it calls for every
// other event. The close request is taken before GTK's modal grab looks at
// it, whatever backend GDK runs on.
void dispatch(GdkEvent* event, gpointer)
{
    if (event->type == GDK_DELETE && watched_window &&
        event->any.window == gtk_widget_get_window(watched_window->GetHandle()))
    {
        watched_window->Close();
        return;
    }
    gtk_main_do_event(event);
}
} // namespace

t_close_request_during_run::t_close_request_during_run(wxTopLevelWindow& window)
{
    watched_window = &window;
    gdk_event_handler_set(dispatch, nullptr, nullptr);
}

t_close_request_during_run::~t_close_request_during_run()
{
    watched_window = nullptr;
    // GTK's own handler takes no data: cast through the generic function
    // type, as GTK does when it installs it.
    gdk_event_handler_set(reinterpret_cast<GdkEventFunc>(reinterpret_cast<void (*)()>(gtk_main_do_event)),
                          nullptr, nullptr);
}
