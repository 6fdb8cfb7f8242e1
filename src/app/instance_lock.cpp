#include "app/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

t_instance_lock::t_instance_lock(const std::string& folder)
{
    // Close-on-exec: a program started from this one must not keep the
    // folder held after this one has ended.
    do
        descriptor = open(lock_path(folder).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0)
        return;
    int result;
    do
        result = flock(descriptor, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0)
    {
        current = t_state::held;
        return;
    }
    current = errno == EWOULDBLOCK ? t_state::held_elsewhere : t_state::unavailable;
    close(descriptor);
    descriptor = -1;
}

t_instance_lock::~t_instance_lock()
{
    if (descriptor >= 0)
        close(descriptor);
}

std::string t_instance_lock::lock_path(const std::string& folder)
{
    return folder + "/instance.lock";
}

std::string t_instance_lock::socket_path(const std::string& folder)
{
    return folder + "/instance.socket";
}

bool ask_running_copy_to_show(const std::string& socket_path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socket_path.size() >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, socket_path.c_str(), socket_path.size() + 1);
    // Non-blocking: a connection to a listening local socket is queued by the
    // kernel at once, whatever the other copy is doing, or refused when its
    // queue is full.
    const int client = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (client < 0)
        return false;
    const int result = connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    close(client);
    return result == 0;
}
