#pragma once
// The application object: the toolkit creates it, calls OnInit to start the
// program and OnExit once the main window has closed. An exception that
// reaches its event loop from a command (an allocation that fails, whatever
// the cause) is told to the user, and the program goes on with the data it
// holds instead of ending and losing them.

#include <wx/app.h>
#include <wx/modalhook.h>

// Every window the toolkit shows modally passes here before it is shown. A
// kept window ended before the X server's notice of its showing came is
// taken as shown by the toolkit, which sets its flag again on that notice;
// showing it again would then do nothing, and its modal loop would run with
// no window on the screen to answer or close, under which the window that
// opened it still takes keys (Return twice on a button ends a window that
// fast: the second press is its OK). Such a window is taken as hidden again
// first.
class t_modal_showing : public wxModalDialogHook
{
  public:
    t_modal_showing() { Register(); }
    ~t_modal_showing() override { Unregister(); }

  protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog*) override {}
};

class t_QUIL_app : public wxApp
{
  public:
    bool OnInit() override;
    int OnExit() override;
    // Every event handler runs through here, however its event was sent (a
    // signal of the toolkit, a queued event, an idle or timer event).
    void CallEventHandler(wxEvtHandler* handler, wxEventFunctor& functor, wxEvent& event) const override;
    // Calls queued with CallAfter run here, outside any handler.
    void ProcessPendingEvents() override;
    // The last resort for what escapes elsewhere in the toolkit's dispatch.
    bool OnExceptionInMainLoop() override;
    void OnUnhandledException() override;
    // A window whose close is decided takes no more commands: a click, key or
    // menu choice still queued would otherwise run its command in a window
    // the toolkit deletes at the next idle time, possibly from inside that
    // command's own nested loop (a popup menu, a modal window).
    int FilterEvent(wxEvent& event) override;

  private:
    t_modal_showing modal_showing;
};

wxDECLARE_APP(t_QUIL_app);
