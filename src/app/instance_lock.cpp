#include "app/instance_lock.h"

#include "texts/ui_texts.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace
{
using t_obstacle = t_instance_lock::t_obstacle;

// Each look at the path that finds it changed since the last one costs one:
// two starts clearing the same path settle within a few, only something
// that keeps replacing the lock file runs out of them.
constexpr int looks_at_the_path = 16;

bool same_file(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

t_obstacle obstacle_of(mode_t mode)
{
    if (S_ISDIR(mode))
        return t_obstacle::folder;
    if (S_ISLNK(mode))
        return t_obstacle::link;
    if (S_ISSOCK(mode))
        return t_obstacle::socket;
    if (S_ISFIFO(mode))
        return t_obstacle::pipe;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return t_obstacle::device;
    return t_obstacle::other;
}

// Close-on-exec: a program started from this one must not keep the folder
// held after this one has ended. Non-blocking: a named pipe put at the path
// after it was looked at must not hold the start up. A lock file restored
// without write permission, or marked immutable (which refuses writers with
// EPERM), is still locked, through a descriptor that only reads: flock asks
// for no more.
int open_lock_file(const std::string& path)
{
    int descriptor;
    do
        descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    while (descriptor < 0 && errno == EINTR);
    if (descriptor >= 0 || (errno != EACCES && errno != EPERM))
        return descriptor;
    do
        descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

enum class t_clearing
{
    // Removed, or changed since it was looked at: look again.
    look_again,
    // The folder may not be changed (read-only): it takes no lock, as a
    // folder where the lock file cannot be created.
    folder_unchangeable,
    // It stays where it is.
    refused
};

t_clearing after_removal(int result)
{
    if (result == 0 || errno == ENOENT || errno == ENOTDIR)
        return t_clearing::look_again;
    if (errno == EACCES || errno == EROFS)
        return t_clearing::folder_unchangeable;
    return t_clearing::refused;
}

// A regular file at the path that the user may not open. One of another
// user's is named in `obstacle`, never replaced: that user's copy may hold
// it (a folder the two share). One of the user's own (its permissions taken
// away by hand or by a restore) is given back its owner's read permission,
// which is all flock needs, and opened. It is kept, not replaced either: a
// copy that opened it before may hold it still, and would run beside a
// start that locked a new file in its place. Both steps reach the file
// through a descriptor that follows no link and stands for the very file
// looked at (`looked_at`), by its entry in /proc, so that nothing put at the
// path meanwhile is changed.
int open_closed_file(const std::string& path, const struct stat& looked_at, t_clearing& failure,
                     t_obstacle& obstacle)
{
    failure = t_clearing::refused;
    if (looked_at.st_uid != geteuid())
    {
        obstacle = t_obstacle::another_users_file;
        return -1;
    }
    obstacle = t_obstacle::unopenable_file;
    const int handle = open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (handle < 0)
    {
        failure = t_clearing::look_again;
        return -1;
    }
    int descriptor = -1;
    struct stat found;
    if (fstat(handle, &found) != 0 || !S_ISREG(found.st_mode) || !same_file(found, looked_at))
        failure = t_clearing::look_again;
    else
    {
        const std::string by_descriptor = "/proc/self/fd/" + std::to_string(handle);
        if ((found.st_mode & S_IRUSR) == 0 &&
            chmod(by_descriptor.c_str(), (found.st_mode & 07777) | S_IRUSR) != 0)
        {
            if (errno == EROFS)
                failure = t_clearing::folder_unchangeable;
        }
        else
            do
                descriptor = open(by_descriptor.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
            while (descriptor < 0 && errno == EINTR);
    }
    close(handle);
    return descriptor;
}

// Whether the start stops looking at the path, and how the lock stands then:
// blocked by `obstacle` where it stays, unavailable where the folder may not
// be changed.
bool settles(t_clearing clearing, t_obstacle obstacle, t_instance_lock::t_state& state, t_obstacle& standing)
{
    if (clearing == t_clearing::look_again)
        return false;
    if (clearing == t_clearing::refused)
    {
        state = t_instance_lock::t_state::blocked;
        standing = obstacle;
    }
    return true;
}

// A symbolic link is removed, never followed: what it names is not the
// program's. Only what is still a link is removed, and the look and the
// removal happen under a lock on the folder, so that a start cannot remove
// the lock file another start has just made in the link's place and then
// hold a file of its own beside that start. Without that lock (a file system
// that takes none on folders) the link stays.
t_clearing remove_link(const std::string& folder, const std::string& path)
{
    const int guard = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (guard < 0)
        return t_clearing::refused;
    int result;
    do
        result = flock(guard, LOCK_EX);
    while (result != 0 && errno == EINTR);
    t_clearing clearing = t_clearing::refused;
    struct stat standing;
    if (result == 0)
    {
        if (lstat(path.c_str(), &standing) != 0 || !S_ISLNK(standing.st_mode))
            clearing = t_clearing::look_again;
        else
            clearing = after_removal(unlink(path.c_str()));
    }
    close(guard);
    return clearing;
}

// An empty folder is removed as a whole or not at all, and never a file:
// two starts removing it at once both find the path free or the other's
// lock file, and open the same one. What stays is named in `obstacle`.
t_clearing clear_path(const std::string& folder, const std::string& path, mode_t mode, t_obstacle& obstacle)
{
    obstacle = obstacle_of(mode);
    if (S_ISDIR(mode))
    {
        const t_clearing clearing = after_removal(rmdir(path.c_str()));
        // A folder that is something else besides (a mount point) is named
        // only as what the lock file cannot be.
        if (clearing == t_clearing::refused && errno != ENOTEMPTY && errno != EEXIST)
            obstacle = t_obstacle::other;
        return clearing;
    }
    if (S_ISLNK(mode))
        return remove_link(folder, path);
    return t_clearing::refused;
}
} // namespace

t_instance_lock::t_instance_lock(const std::string& folder)
{
    const std::string path = lock_path(folder);
    for (int look = 0; look < looks_at_the_path; ++look)
    {
        struct stat standing;
        if (lstat(path.c_str(), &standing) == 0 && !S_ISREG(standing.st_mode))
        {
            t_obstacle obstacle = t_obstacle::none;
            const t_clearing clearing = clear_path(folder, path, standing.st_mode, obstacle);
            if (settles(clearing, obstacle, current, standing_at_path))
                return;
            continue;
        }
        descriptor = open_lock_file(path);
        if (descriptor < 0)
        {
            const int failure = errno;
            if (lstat(path.c_str(), &standing) != 0)
                return;
            if (!S_ISREG(standing.st_mode))
                continue;
            if (failure != EACCES)
                return;
            t_clearing clearing = t_clearing::refused;
            t_obstacle obstacle = t_obstacle::none;
            descriptor = open_closed_file(path, standing, clearing, obstacle);
            if (descriptor < 0)
            {
                if (settles(clearing, obstacle, current, standing_at_path))
                    return;
                continue;
            }
        }
        struct stat opened;
        if (fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode))
        {
            release();
            continue;
        }
        int result;
        do
            result = flock(descriptor, LOCK_EX | LOCK_NB);
        while (result != 0 && errno == EINTR);
        if (result != 0)
        {
            current = errno == EWOULDBLOCK ? t_state::held_elsewhere : t_state::unavailable;
            release();
            return;
        }
        // The lock holds the file, not the name: a file put in its place
        // meanwhile would be free for the next start.
        struct stat named;
        if (lstat(path.c_str(), &named) == 0 && same_file(opened, named))
        {
            current = t_state::held;
            return;
        }
        release();
    }
    current = t_state::blocked;
    standing_at_path = t_obstacle::changing;
}

t_instance_lock::~t_instance_lock()
{
    release();
}

void t_instance_lock::release()
{
    if (descriptor >= 0)
        close(descriptor);
    descriptor = -1;
}

const char* obstacle_text(t_instance_lock::t_obstacle obstacle)
{
    switch (obstacle)
    {
    case t_obstacle::folder:
        return txt_it_is_a_folder_that_is_not_empty;
    case t_obstacle::link:
        return txt_it_is_a_symbolic_link;
    case t_obstacle::socket:
        return txt_it_is_a_socket;
    case t_obstacle::pipe:
        return txt_it_is_a_named_pipe;
    case t_obstacle::device:
        return txt_it_is_a_device;
    case t_obstacle::changing:
        return txt_it_keeps_being_replaced;
    case t_obstacle::another_users_file:
        return txt_it_is_another_users_file;
    case t_obstacle::unopenable_file:
        return txt_it_is_a_file_that_you_may_not_open;
    case t_obstacle::none:
    case t_obstacle::other:
        break;
    }
    return txt_it_is_not_a_regular_file;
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
