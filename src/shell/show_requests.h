#pragma once
// The running copy's side of a later start on the same user folder (see
// app/instance_lock.h): each connection to the folder's socket brings the
// main window to the front, where the window manager lets it. Whatever the
// connection carries is never read.

#include <wx/event.h>

#include <string>

class wxSocketEvent;
class wxSocketServer;

class t_show_request_listener : public wxEvtHandler
{
  public:
    // Listens on `socket_path`, which this copy owns while it holds the
    // folder's lock: a socket left there by a copy that ended is replaced.
    // Without a socket (a path too long for one, a folder that takes none)
    // a later start is still refused, only the window is not raised.
    explicit t_show_request_listener(const std::string& socket_path);
    ~t_show_request_listener() override;
    t_show_request_listener(const t_show_request_listener&) = delete;
    t_show_request_listener& operator=(const t_show_request_listener&) = delete;

    bool listening() const { return server != nullptr; }

  private:
    void on_connection(wxSocketEvent& event);

    std::string path;
    wxSocketServer* server = nullptr;
};
