// Closing the main window: the offer to save modified parts, the stock saved
// with its time-stamped backup, and the settings with the window layout kept
// for the next start.

#include "app/message_sink.h"
#include "app/startup_files.h"
#include "drawing/ui_state.h"
#include "mainwindow/main_quil_window.h"
#include "mainwindow/run_thread.h"
#include "shell/program_globals.h"
#include "texts/ui_texts.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <ctime>

namespace
{
// The close's question names all that Yes gives up: the stock file or only
// its backup copy, the settings, or both.
const char* close_question(bool stock_failed, bool stock_written, bool settings_failed)
{
    if (!stock_failed)
        return txt_close_without_saving_the_settings;
    if (stock_written)
        return settings_failed ? txt_close_without_a_backup_and_the_settings
                               : txt_close_without_a_backup_of_the_stock;
    return settings_failed ? txt_close_without_saving_the_stock_and_the_settings
                           : txt_close_without_saving_the_stock;
}
} // namespace

void t_main_quil_window::end_worker_thread()
{
    {
        wxCriticalSectionLocker lock(thread_lock);
        // The run does not look at the toolkit's deletion request; the
        // controller's stop request ends it at its next test.
        if (worker_thread && analyzer)
            analyzer->request_stop();
    }
    for (;;)
    {
        {
            wxCriticalSectionLocker lock(thread_lock);
            if (!worker_thread)
                return;
        }
        wxMilliSleep(100);
    }
}

bool t_main_quil_window::Destroy()
{
    // A button held down on the window when its close is decided (a piece
    // dragged, the plan panned, a sash or a column border moved) keeps the
    // mouse captured. Deleted so, the holder would stay on the toolkit's
    // capture stack, through which the next window shown (the exit's message
    // boxes among them) reaches it. Each holder lets go and is told, as a
    // modal window tells it, so that its drag ends. Once the window is
    // scheduled for deletion, input to it is dropped (t_QUIL_app::FilterEvent):
    // no capture begins again before it goes.
    while (wxWindow* holder = GetCapture())
    {
        holder->ReleaseMouse();
        wxMouseCaptureLostEvent lost(holder->GetId());
        lost.SetEventObject(holder);
        holder->GetEventHandler()->ProcessEvent(lost);
    }
    return wxFrame::Destroy();
}

void t_main_quil_window::OnMainWindowClose(wxCloseEvent& event)
{
    // Decided already: the toolkit deletes the window at its next idle time.
    // A second request handled before then would ask about the parts again,
    // and the question's own event loop would delete the window under this
    // handler, which then saves the stock from a deleted grid.
    if (wxTheApp->IsScheduledForDestruction(this))
        return;
    // While the progress dialog is shown, start() is waiting in its modal
    // loop below this handler, and so is the run's closing message, shown
    // from that loop after the dialog has ended: the run is asked to stop,
    // the dialog ends with it, and start() closes the window once the loop
    // has returned. Destroyed now, the window would go under both.
    if (run_shown)
    {
        close_after_run = true;
        if (analyzer)
            analyzer->request_stop();
        if (event.CanVeto())
            event.Veto();
        return;
    }
    // What is typed into a cell counts, as if Return had been pressed; a
    // refused text keeps the window open for the user to see why.
    if (!commit_grid_edits() && event.CanVeto())
    {
        event.Veto();
        return;
    }
    run_timer->Stop();
    // A save the user cancelled keeps the program open, so no work is lost.
    if (ui_state.parts_modified && !offer_to_save_parts(event.CanVeto()) && event.CanVeto())
    {
        event.Veto();
        return;
    }
    // Nothing may touch the controller while a worker still runs.
    end_worker_thread();
    // Written with the settings below.
    if (window_layout)
        store_window_layout(*window_layout);
    if (analyzer)
    {
        t_stock_list stock;
        read_stock_grid(stock);
        bool stock_written = false;
        std::string failures = stock_save_failures(stock, &stock_written);
        // The settings are written now, as the stock is, while the close can
        // still be undone: a file that could not be written (a full disk, a
        // read-only folder) keeps its earlier bytes and is named in the
        // question. A close that cannot ask leaves it to the exit, which
        // tries again and tells what fails.
        settings_written.clear();
        const std::vector<t_settings_refusal> settings =
            write_settings_files(interface_config, *analyzer->technical_parameters, user_paths,
                                 settings_left_unsaved, settings_written);
        const char* question = close_question(!failures.empty(), stock_written, !settings.empty());
        for (const t_settings_refusal& refusal : settings)
            failures += (failures.empty() ? "" : "\n") + refusal.failure;
        // A stock or settings folder that cannot be written must not keep the
        // program from ending: the user decides, knowing what Yes gives up.
        if (!failures.empty() && event.CanVeto())
        {
            if (show_message(std::string(question) + "\n\n" + failures, "info", t_message_kind::yes_no) !=
                t_message_answer::yes)
            {
                event.Veto();
                return;
            }
            // Said once, and answered: the exit does not fail on them again.
            for (const t_settings_refusal& refusal : settings)
                settings_left_unsaved.push_back(refusal.file);
        }
    }
    clear_results_view();
    Destroy();
}
