// Closing the main window: the offer to save modified parts, the stock saved
// with its time-stamped backup, and the window layout kept for the next start.

#include "app/message_sink.h"
#include "app/program_globals.h"
#include "app/startup_files.h"
#include "drawing/ui_state.h"
#include "mainwindow/main_quil_window.h"
#include "texts/ui_texts.h"

#include <wx/button.h>
#include <wx/timer.h>

#include <ctime>

void t_main_quil_window::OnMainWindowClose(wxCloseEvent& event)
{
    run_timer->Stop();
    // A save the user cancelled keeps the program open, so no work is lost.
    if (ui_state.parts_modified && !offer_to_save_parts(event.CanVeto()) && event.CanVeto())
    {
        event.Veto();
        return;
    }
    if (analyzer)
        save_stock_file();
    if (window_layout)
        store_window_layout(*window_layout);
    Destroy();
}
