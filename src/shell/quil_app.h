#pragma once
// The application object: the toolkit creates it, calls OnInit to start the
// program and OnExit once the main window has closed. An exception that
// reaches its event loop from a command (an allocation that fails, whatever
// the cause) is told to the user, and the program goes on with the data it
// holds instead of ending and losing them.

#include <wx/app.h>
#include <wx/modalhook.h>

#include <vector>

// The windows shown modally, in the order they were shown; every modal window
// the toolkit shows passes here, its own message boxes and choosers included.
class t_modal_windows : public wxModalDialogHook
{
  public:
    // Registered before any other hook, so that it is asked last and sees
    // only the windows that are shown: a hook asked before it may answer a
    // window without showing it, and the toolkit then tells no hook that
    // the window has ended.
    t_modal_windows() { Register(); }
    ~t_modal_windows() override { Unregister(); }

    // Input for `window` is taken: no modal window is shown, or `window` is
    // the one shown last.
    bool takes_input(const wxWindow* window) const { return shown.empty() || shown.back() == window; }

  protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

  private:
    std::vector<const wxWindow*> shown;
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
    // Nor does a window beneath the modal window shown last: GTK hands a
    // window the keys that reach it before the modal window it opened has
    // taken the keyboard (Return twice on a button), and a command run again
    // from inside its own modal loop would show its kept window while it is
    // shown, stacking loops that no close ends.
    int FilterEvent(wxEvent& event) override;

  private:
    t_modal_windows modal_windows;
};

wxDECLARE_APP(t_QUIL_app);
