#include "shell/show_requests.h"

#include "mainwindow/main_quil_window.h"

#include <wx/app.h>
#include <wx/sckaddr.h>
#include <wx/socket.h>

#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

t_show_request_listener::t_show_request_listener(const std::string& socket_path) : path(socket_path)
{
    // The toolkit takes a path too long for a socket silently, as none.
    if (path.size() >= sizeof(sockaddr_un::sun_path))
        return;
    wxUNIXaddress address;
    address.Filename(wxString::FromUTF8(path));
    unlink(path.c_str());
    // Only the folder's owner may connect. The mask is the whole process's,
    // set for the moment of the bind: at start-up nothing else of the
    // program is creating files.
    const mode_t mask = umask(077);
    auto* made = new wxSocketServer(address, wxSOCKET_NOWAIT);
    umask(mask);
    if (!made->IsOk())
    {
        made->Destroy();
        return;
    }
    server = made;
    server->SetEventHandler(*this);
    server->SetNotify(wxSOCKET_CONNECTION_FLAG);
    server->Notify(true);
    Bind(wxEVT_SOCKET, &t_show_request_listener::on_connection, this);
}

t_show_request_listener::~t_show_request_listener()
{
    if (!server)
        return;
    server->Notify(false);
    server->Destroy();
    unlink(path.c_str());
}

void t_show_request_listener::on_connection(wxSocketEvent&)
{
    while (wxSocketBase* connection = server->Accept(false))
        connection->Destroy();
    if (!main_window || main_window->IsBeingDeleted() || wxTheApp->IsScheduledForDestruction(main_window))
        return;
    if (main_window->IsIconized())
        main_window->Iconize(false);
    main_window->Raise();
}
