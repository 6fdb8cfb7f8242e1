#pragma once
// The application object: the toolkit creates it, calls OnInit to start the
// program and OnExit once the main window has closed. An exception that
// reaches its event loop from a command (an allocation that fails, whatever
// the cause) is told to the user, and the program goes on with the data it
// holds instead of ending and losing them.

#include <wx/app.h>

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
};

wxDECLARE_APP(t_QUIL_app);
