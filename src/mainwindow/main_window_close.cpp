// Closing the main window: the offer to save modified parts, the stock saved
// with its time-stamped backup, and the window layout kept for the next start.

#include "app/message_sink.h"
#include "app/program_globals.h"
#include "app/startup_files.h"
#include "drawing/ui_state.h"
#include "mainwindow/main_quil_window.h"
#include "mainwindow/run_thread.h"
#include "texts/ui_texts.h"

#include <wx/button.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <ctime>

bool t_main_quil_window::save_parts()
{
    std::string path = current_parts_file;
    if (path.empty() && choose_parts_save_path)
        path = choose_parts_save_path();
    if (path.empty())
        return false;
    read_parts_grid(*analyzer->parts);
    const bool saved = parts_file_kind(path) == t_parts_file_kind::delimited_text
                           ? analyzer->parts->write_text(path, ';', ',')
                           : analyzer->parts->save_file(path);
    if (!saved)
    {
        show_message("The parts could not be saved to " + path + "; the file was left as it was.", "Error",
                     t_message_kind::error);
        return false;
    }
    current_parts_file = path;
    ui_state.parts_modified = false;
    parts_save_button->Disable();
    return true;
}

bool t_main_quil_window::offer_to_save_parts(bool can_cancel)
{
    const t_message_answer answer =
        show_message(txt_do_you_want_to_save, can_cancel ? "info" : "Info",
                     can_cancel ? t_message_kind::question : t_message_kind::yes_no);
    if (answer == t_message_answer::cancel)
        return false;
    if (answer == t_message_answer::yes)
        return save_parts() || !can_cancel;
    return true;
}

bool t_main_quil_window::save_stock_with_backup()
{
    read_stock_grid(*analyzer->stock);
    std::string failure;
    if (!analyzer->stock->save_file(user_paths.stock_file))
        failure = user_paths.stock_file;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::string backup = stock_backup_path(user_paths, local);
    if (!analyzer->stock->save_file(backup))
        failure += (failure.empty() ? "" : ", ") + backup;
    if (failure.empty())
        return true;
    show_message("The stock could not be saved to " + failure + ".", "Error", t_message_kind::error);
    return false;
}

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

void t_main_quil_window::OnMainWindowClose(wxCloseEvent& event)
{
    // While the progress dialog is shown, start() is waiting in its modal
    // loop below this handler: the run is asked to stop, the dialog ends with
    // it, and start() closes the window once the loop has returned.
    if (progress_dialog && progress_dialog->IsModal())
    {
        close_after_run = true;
        if (analyzer)
            analyzer->request_stop();
        if (event.CanVeto())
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
    if (analyzer && !save_stock_with_backup() && event.CanVeto())
    {
        event.Veto();
        return;
    }
    if (window_layout)
        store_window_layout(*window_layout);
    clear_results_view();
    Destroy();
}
