#pragma once
// The worker thread of an optimisation and the progress dialog the main
// window shows meanwhile. The worker shares with the GUI thread only the
// UI state's atomic tick counter and done flag and the run controller's stop
// request; the main window reads the results once the done flag is set.

#include <wx/dialog.h>
#include <wx/thread.h>

class t_main_quil_window;
class wxButton;
class wxGauge;

class t_nesting_thread : public wxThread
{
  public:
    t_nesting_thread();
    // Clears the owner's worker_thread under its thread_lock, unless a later
    // run has put its own thread there already.
    ~t_nesting_thread() override;
    void start(t_main_quil_window* window) { owner = window; }

    t_main_quil_window* owner = nullptr;

  protected:
    ExitCode Entry() override;
};

// Shown modally for the whole run. Cancel asks the controller to stop and
// turns into "Stopping…"; the dialog then stays until the run timer sees the
// worker's done flag and closes it, so nothing can reach the controller while
// the worker still uses it.
class t_progress_dialog_window : public wxDialog
{
  public:
    t_progress_dialog_window(wxWindow* parent, const wxString& title, const wxPoint& position,
                             const wxSize& size, long style, const wxIcon& icon);
    ~t_progress_dialog_window() override;
    void set_gauge_value(int value);
    // Before each run: the Cancel button usable again.
    void reset();

    wxGauge* gauge = nullptr;
    wxButton* cancel_button = nullptr;

  private:
    void on_cancel(wxCommandEvent& event);
    void on_close(wxCloseEvent& event);
    void stop_run();
};

// The one progress dialog, created by the first run and kept.
extern t_progress_dialog_window* progress_dialog;

// The run's progress function: one tick per unit of work.
void count_progress_tick();
