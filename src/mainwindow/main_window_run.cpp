// An optimisation started from the main window: the grids checked and read,
// the run on the worker thread behind the modal progress dialog, the run
// timer that follows it, and what the window shows once it has ended.

#include "app/message_sink.h"
#include "dialogs/window_captions.h"
#include "dialogs/window_placement.h"
#include "drawing/program_icon.h"
#include "drawing/ui_state.h"
#include "mainwindow/button_pictures.h"
#include "mainwindow/main_quil_window.h"
#include "mainwindow/run_close_request.h"
#include "mainwindow/run_report.h"
#include "mainwindow/run_thread.h"
#include "mainwindow/toolkit_grid_cells.h"
#include "shell/program_globals.h"
#include "texts/ui_texts.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/gauge.h>
#include <wx/grid.h>
#include <wx/log.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/tglbtn.h>
#include <wx/timer.h>

t_progress_dialog_window* progress_dialog = nullptr;

void count_progress_tick()
{
    ui_state.tick_count.fetch_add(1, std::memory_order_relaxed);
}

t_nesting_thread::t_nesting_thread() : wxThread(wxTHREAD_DETACHED) {}

t_nesting_thread::~t_nesting_thread()
{
    if (!owner)
        return;
    wxCriticalSectionLocker lock(owner->thread_lock);
    if (owner->worker_thread == this)
        owner->worker_thread = nullptr;
}

wxThread::ExitCode t_nesting_thread::Entry()
{
    analyzer->run(owner->worker_progress);
    // The last word on shared data: the GUI reads the results once it sees it.
    ui_state.run_done.store(true);
    return 0;
}

t_progress_dialog_window::t_progress_dialog_window(wxWindow* parent, const wxString& title,
                                                   const wxPoint& position, const wxSize& size, long style,
                                                   const wxIcon& icon)
    : wxDialog(parent, wxID_ANY, title, position, size, style)
{
    SetIcon(icon);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    gauge = new wxGauge(this, wxID_ANY, 100, wxDefaultPosition, wxDefaultSize, wxGA_HORIZONTAL,
                        wxDefaultValidator, "gauge");
    sizer->Add(gauge, 1, wxEXPAND);
    wxStdDialogButtonSizer* buttons = CreateStdDialogButtonSizer(wxCANCEL);
    cancel_button = static_cast<wxButton*>(FindWindow(wxID_CANCEL));
    sizer->Add(buttons, 0, wxEXPAND);
    SetSizer(sizer);
    Bind(wxEVT_BUTTON, &t_progress_dialog_window::on_cancel, this, wxID_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, &t_progress_dialog_window::on_close, this);
    keep_centred_on_parent(*this);
}

t_progress_dialog_window::~t_progress_dialog_window()
{
    if (progress_dialog == this)
        progress_dialog = nullptr;
}

void t_progress_dialog_window::set_gauge_value(int value)
{
    gauge->SetValue(value);
}

void t_progress_dialog_window::reset()
{
    relabel_standard_buttons(*this);
    cancel_button->Enable();
    gauge->SetValue(0);
}

void t_progress_dialog_window::stop_run()
{
    // Until the worker has ended the dialog stays: the controller and the
    // results are the worker's until then.
    if (!ui_state.run_done.load())
    {
        analyzer->request_stop();
        cancel_button->SetLabel(wxString::FromUTF8(txt_stopping));
        cancel_button->Disable();
        return;
    }
    if (IsModal())
        EndModal(wxID_CANCEL);
}

void t_progress_dialog_window::on_cancel(wxCommandEvent&)
{
    stop_run();
}

void t_progress_dialog_window::on_close(wxCloseEvent&)
{
    stop_run();
}

void t_main_quil_window::on_start_clicked(wxCommandEvent&)
{
    start();
}

void t_main_quil_window::start()
{
    // One run at a time: the previous worker must have ended.
    if (!analyzer || !ui_state.run_done.load() || !analyzer->is_idle())
        return;
    if (!commit_grid_edits() || !validate_parts_grid() || !validate_stock_grid())
        return;
    clear_results_view();
    enable_result_buttons();
    // Nothing is left to accept, even when no run follows.
    ui_state.result_state = 0;
    update_accept_button();
    read_parts_grid(*analyzer->parts);
    if (analyzer->parts->count() == 0)
        return;
    read_stock_grid(*analyzer->stock);
    if (analyzer->stock->count() == 0)
        return;
    ui_state.results_from_project = false;
    SetCursor(*wxHOURGLASS_CURSOR);
    ui_state.tick_count.store(0);
    ui_state.run_done.store(false);
    analyzer->prepare_run();

    auto* thread = new t_nesting_thread;
    thread->start(this);
    {
        wxCriticalSectionLocker lock(thread_lock);
        worker_thread = thread;
    }
    if (start_worker_thread(*thread) != wxTHREAD_NO_ERROR)
    {
        // A detached thread that never ran is ours to delete; its destructor
        // clears worker_thread. No timer, no dialog: nothing would end them.
        delete thread;
        ui_state.run_done.store(true);
        SetCursor(wxNullCursor);
        wxLogError("Can't create the analyzer!");
        return;
    }
    run_timer->Start(50);
    if (!progress_dialog)
        progress_dialog = new t_progress_dialog_window(this, "Optimizing...", wxPoint(50, 50),
                                                       wxSize(550, 340), wxCAPTION, program_icon());
    progress_dialog->reset();
    int answer = wxID_NONE;
    {
        // A close asked for by the window manager meanwhile reaches
        // OnMainWindowClose, which stops the run and closes after it. The
        // run's closing message is shown from inside this loop too: a close
        // asked while it is up waits for it as well.
        const t_close_request_during_run close_request(*this);
        run_shown = true;
        answer = progress_dialog->ShowModal();
        run_shown = false;
    }
    if (answer == wxID_CANCEL)
        analyzer->request_stop();
    if (close_after_run)
    {
        close_after_run = false;
        // Cancelled (the parts' question answered Cancel), the close leaves
        // the stopped run's plan on the screen: it is told as any stopped run.
        if (!Close(false) && run_summary_held_back)
            show_run_summary();
    }
    run_summary_held_back = false;
}

void t_main_quil_window::on_run_timer(wxTimerEvent&)
{
    if (!ui_state.run_done.load())
    {
        if (progress_dialog)
            progress_dialog->set_gauge_value(ui_state.tick_count.load() % 100);
        return;
    }
    run_timer->Stop();
    if (progress_dialog)
        progress_dialog->Close();
    finish_run();
}

void t_main_quil_window::finish_run()
{
    const bool has_sheets = !analyzer->result_sheets.empty();
    if (has_sheets)
        build_sheet_buttons();
    ui_state.result_state = has_sheets ? 1 : 0;
    update_accept_button();
    SetCursor(wxNullCursor);
    // A window about to close tells nothing more.
    run_summary_held_back = close_after_run;
    if (!close_after_run)
        show_run_summary();
    if (notebook->GetPageCount() == 2)
    {
        if (has_sheets)
            notebook->SetSelection(1);
        show_result_sheet(0);
    }
    enable_result_buttons();
}

void t_main_quil_window::show_run_summary()
{
    t_run_summary summary = analyzer->get_run_summary();
    // A run is never told as done while rows the grid shows are not on a
    // sheet the window shows; one the user stopped is told as stopped.
    if (summary.status == run_status_done && !analyzer->is_stop_requested() &&
        table_rows_left_off_the_sheets(*analyzer->parts, analyzer->result_sheets))
        summary.status = run_status_parts_not_placed;
    if (const auto text = run_summary_message(numbered_as_shown(summary, *analyzer->parts, *analyzer->stock),
                                              analyzer->parts->count(), analyzer->stock->count()))
    {
        show_message(*text, "Info");
        plan_left_pieces_over = summary.status == run_status_parts_not_placed;
        mark_unplaced_parts();
    }
}

void t_main_quil_window::enable_result_buttons()
{
    const bool has_sheets = analyzer && !analyzer->result_sheets.empty();
    for (wxButton* button : {save_picture_button, export_csv_button, export_dxf_button, print_sheets_button,
                             preview_button, statistics_button})
        button->Enable(has_sheets);
}

void t_main_quil_window::update_accept_button()
{
    switch (ui_state.result_state)
    {
    case 0:
    case 1:
        accept_button->SetBitmap(button_picture(t_button_picture::accept, 32));
        accept_button->Enable(ui_state.result_state == 1);
        accept_button->SetLabel(wxString::FromUTF8(txt_accept));
        break;
    case 2:
        accept_button->SetBitmap(button_picture(t_button_picture::undo_accept, 32));
        accept_button->Enable();
        accept_button->SetLabel(wxString::FromUTF8(txt_undo_accept));
        break;
    default:
        break;
    }
    accept_button->SetBitmapPosition(wxLEFT);
    accept_button->Refresh();
    // The page, not only the bar: a wider caption can wrap the bar onto
    // another row, and only the page gives the bar the height for it.
    results_page->Layout();
}

void t_main_quil_window::clear_results_view()
{
    if (analyzer)
    {
        analyzer->clear_results();
        // Undo puts back the lists a shown plan was booked on: with the plan
        // gone, whatever fills the grids next is not what it would undo.
        analyzer->drop_undo_copies();
    }
    ui_state.current_sheet = nullptr;
    ui_state.current_sheet_index = -1;
    ui_state.dragged_piece = nullptr;
    ui_state.drawing.clear();
    pressed_sheet_button = nullptr;
    first_sheet_button = 0;
    set_accept_button_tip(nullptr);
    sheet_button_sizer->Clear(true);
    sheet_strip->FitInside();
    sheet_strip->Layout();
    diagram_canvas->Refresh(false);
    colour_parts_rows();
    plan_left_pieces_over = false;
    mark_unplaced_parts();
}

void t_main_quil_window::mark_unplaced_parts()
{
    t_toolkit_grid_cells cells(*parts_grid);
    const t_parts_columns& columns = interface_config.parts_columns[0];
    const auto paint = [&](int row, int32_t colour)
    {
        for (int column = 0; column < cells.column_count(); ++column)
            if (column != columns.Color)
                cells.set_background(row, column, colour);
    };
    // Found by their colour: rows inserted or deleted since have moved them.
    const int probe = columns.Color == 0 ? 1 : 0;
    if (unplaced_rows_marked)
        for (int row = 0; row < cells.row_count(); ++row)
            if (cells.background(row, probe) == unplaced_row_colour)
                paint(row, white_colour);
    unplaced_rows_marked = false;
    // A run that placed nothing still leaves its parts over: no sheet is no
    // reason to leave them unmarked.
    if (plan_left_pieces_over && analyzer)
    {
        // A booked plan has taken its pieces off the parts: every row the
        // grid shows then is one still to cut.
        static const std::vector<t_result_sheet> booked;
        for (const int row : unplaced_part_rows(
                 cells, columns, analyzer->is_solution_applied() ? booked : analyzer->result_sheets,
                 &kept_parts))
        {
            paint(row, unplaced_row_colour);
            unplaced_rows_marked = true;
        }
    }
    parts_grid->ForceRefresh();
}
