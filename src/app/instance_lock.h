#pragma once
// One copy of the program per user folder. Each copy writes the stock and the
// settings from what it holds, so of two copies on one folder the one closed
// last would silently undo what the other had saved.
//
// The claim is an exclusive lock (flock) on a file in the folder, which the
// kernel lets go of when the process ends, however it ends: a crash or a kill
// leaves nothing that blocks the next start. A lock file that names a process
// would, once another process had been given that number. A lock file the
// user may only read (restored so) is locked all the same, and one of the
// user's own that the user may not open is given back its owner's read
// permission and locked: never replaced, since a copy that opened it before
// its permission went may hold it still, and a start that took a new file
// in its place would run beside that copy. One of another user that this
// user may not open is named, for the same reason: that user's copy may
// hold it.
//
// A later start asks the copy that holds the folder to show its window by
// connecting to a socket beside the lock, which only its owner may reach. The
// connection is the whole request: nothing is read from it, so nothing that
// connects can make the running copy do anything else.

#include <string>

class t_instance_lock
{
  public:
    enum class t_state
    {
        // This copy holds the folder until the lock is destroyed.
        held,
        // Another copy holds it.
        held_elsewhere,
        // The folder takes no lock (missing, read-only, or a file system
        // without locks): nothing can be told, and the start goes on.
        unavailable,
        // Something that is not the lock file, or a lock file this user
        // cannot open, stands at its path and stays there (see obstacle()):
        // nothing keeps another copy off the folder.
        blocked
    };

    // What stands at the lock's path when the lock is blocked. An empty
    // folder or a symbolic link there is replaced by the lock file (the
    // link's target is never touched), so neither is one unless the folder
    // refuses the replacement.
    enum class t_obstacle
    {
        none,
        // A folder that is not empty.
        folder,
        link,
        socket,
        pipe,
        device,
        // Anything else the lock file cannot replace (a folder that is a
        // mount point).
        other,
        // The path named another file each time the lock was taken.
        changing,
        // A file of another user that this user may not open.
        another_users_file,
        // A file of this user's that stays closed to it with its read
        // permission given back (an attribute or a security module forbids
        // it).
        unopenable_file
    };

    explicit t_instance_lock(const std::string& folder);
    ~t_instance_lock();
    t_instance_lock(const t_instance_lock&) = delete;
    t_instance_lock& operator=(const t_instance_lock&) = delete;

    t_state state() const { return current; }
    t_obstacle obstacle() const { return standing_at_path; }

    // The files in the folder: the lock and the socket of the requests to
    // show the window.
    static std::string lock_path(const std::string& folder);
    static std::string socket_path(const std::string& folder);

  private:
    void release();

    int descriptor = -1;
    t_state current = t_state::unavailable;
    t_obstacle standing_at_path = t_obstacle::none;
};

// The words that name the obstacle in the message of a blocked start, in
// the current interface language.
const char* obstacle_text(t_instance_lock::t_obstacle obstacle);

// Asks the copy listening on the socket to show its window; false when none
// took the request (no copy listens, or the path is too long for a socket).
// Never waits on the other copy.
bool ask_running_copy_to_show(const std::string& socket_path);
