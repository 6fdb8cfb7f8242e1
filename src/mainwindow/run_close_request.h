#pragma once
// A window manager's close request for the main window while the run's
// modal progress window is up. GTK drops a close request for any window
// outside the modal one, and the toolkit drops it while a modal window is
// open, so without this the request would be lost: the user clicks the close
// box during a long run and nothing happens, then or later.

class wxTopLevelWindow;

// While alive, a close request for `window` from the window manager reaches
// the window's close handler as the toolkit's Close() does; every other
// event goes its usual way.
class t_close_request_during_run
{
  public:
    explicit t_close_request_during_run(wxTopLevelWindow& window);
    ~t_close_request_during_run();
    t_close_request_during_run(const t_close_request_during_run&) = delete;
    t_close_request_during_run& operator=(const t_close_request_during_run&) = delete;
};
