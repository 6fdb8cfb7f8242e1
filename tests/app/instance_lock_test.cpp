// The claim of one copy of the program on a user folder: held by one lock
// at a time, given up by a copy however it ends, and the request to show the
// running copy's window; and the language a refused start speaks, read
// without touching the settings.

#include "socket_listener.h"
#include "temporary_folder.h"

#include "app/instance_lock.h"
#include "app/startup_files.h"
#include "texts/ui_texts.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// The states by name in the failures.
static void PrintTo(t_instance_lock::t_state state, std::ostream* out)
{
    const char* const names[] = {"held", "held_elsewhere", "unavailable", "blocked"};
    *out << names[static_cast<int>(state)];
}

namespace
{
namespace fs = std::filesystem;
using state = t_instance_lock::t_state;
using obstacle = t_instance_lock::t_obstacle;

std::string octal(mode_t mode)
{
    std::ostringstream text;
    text << std::oct << mode;
    return text.str();
}

// Every entry under `folder` as it stands, links not followed: its kind and,
// for a file its mode and bytes, for a link what it names.
std::map<std::string, std::string> entries_of(const std::string& folder)
{
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
    {
        struct stat status;
        const std::string path = entry.path().string();
        if (lstat(path.c_str(), &status) != 0)
            continue;
        std::string& seen = entries[fs::relative(entry.path(), folder).string()];
        if (S_ISREG(status.st_mode))
            seen = "file " + octal(status.st_mode & 07777) + " " + read_text_file(path);
        else if (S_ISLNK(status.st_mode))
            seen = "link to " + fs::read_symlink(entry.path()).string();
        else if (S_ISDIR(status.st_mode))
            seen = "folder";
        else
            seen = "kind " + std::to_string(status.st_mode & S_IFMT);
    }
    return entries;
}

// What the message of a blocked start says stands at the lock's path, in
// English; nothing where nothing is named.
std::string words_of(obstacle named)
{
    fill_ui_texts_english();
    return named == obstacle::none ? "" : obstacle_text(named);
}

// Gives the path to the user the starts run as: nobody where the test is
// root (see two_starts_on).
bool of_the_starts_user(const std::string& path)
{
    return geteuid() != 0 || lchown(path.c_str(), 65534, 65534) == 0;
}

// Marks a file immutable, or takes the mark away; false where the system
// refuses (the test is not root, or the file system keeps no such mark).
bool mark_immutable(const std::string& path, bool immutable)
{
    const int file = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return false;
    int flags = 0;
    bool marked = ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
    if (marked)
    {
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        marked = ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(file);
    return marked;
}

mode_t umask_now()
{
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

bool make_socket_file(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    const int made = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool bound = bind(made, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    close(made);
    return bound;
}

// What two starts on the folder find: the first holds its lock while the
// second tries.
struct t_two_starts
{
    state first = state::unavailable;
    obstacle first_obstacle = obstacle::none;
    // The path names a regular file while the first start holds its lock.
    bool lock_file_while_held = false;
    // The starts ran as a user whom the file permissions bind.
    bool bound_by_permissions = false;
    state second = state::unavailable;
    obstacle second_obstacle = obstacle::none;
    // The folder was made read-only by a mount for the starts, where asked.
    bool on_read_only_mount = false;
};

// The folder read-only for this process alone: bound onto itself read-only
// in a mount namespace of its own, so that nothing outside sees the mount and
// it ends with the process. The file system stays writable, as a read-only
// mount of a shared or backed-up folder leaves it; only root may make it.
bool mount_read_only(const std::string& folder)
{
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

// The starts run as a user whom the file permissions bind: a test run as
// root does them in a child process that has become nobody, the owner of the
// user folder, where the system lets root become nobody. `while_held`, where
// given, is done to the lock's path by that user between the starts. With
// `read_only_mount` the folder is mounted read-only for the starts first.
t_two_starts two_starts_on(const std::string& folder,
                           const std::function<void(const std::string& lock)>& while_held = nullptr,
                           bool read_only_mount = false)
{
    int result[2];
    if (pipe(result) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0)
    {
        close(result[0]);
        t_two_starts starts;
        if (read_only_mount)
        {
            starts.on_read_only_mount = mount_read_only(folder);
            if (!starts.on_read_only_mount)
                _exit(write(result[1], &starts, sizeof(starts)) == sizeof(starts) ? 0 : 1);
        }
        starts.bound_by_permissions = geteuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0);
        const t_instance_lock first(folder);
        starts.first = first.state();
        starts.first_obstacle = first.obstacle();
        struct stat status;
        starts.lock_file_while_held =
            lstat(t_instance_lock::lock_path(folder).c_str(), &status) == 0 && S_ISREG(status.st_mode);
        if (while_held)
            while_held(t_instance_lock::lock_path(folder));
        const t_instance_lock second(folder);
        starts.second = second.state();
        starts.second_obstacle = second.obstacle();
        _exit(write(result[1], &starts, sizeof(starts)) == sizeof(starts) ? 0 : 1);
    }
    close(result[1]);
    t_two_starts starts;
    const bool read_whole = child > 0 && read(result[0], &starts, sizeof(starts)) == sizeof(starts);
    close(result[0]);
    int status = 0;
    if (child > 0)
        waitpid(child, &status, 0);
    EXPECT_TRUE(read_whole && WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the starts did not run";
    return starts;
}

// Starts that take the lock of one folder together, round after round: the
// same processes start again each round, and each round they spin at a gate
// in shared memory that opens for all at once, so that they set out together
// rather than in the order the kernel wakes them. They end with this object,
// or with the test's process.
constexpr int racing_starts = 8;

class t_racing_starts
{
  public:
    explicit t_racing_starts(const std::string& folder)
    {
        void* shared =
            mmap(nullptr, sizeof(t_track), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (shared == MAP_FAILED)
        {
            ADD_FAILURE() << "no shared memory for the starts";
            return;
        }
        track = new (shared) t_track{};
        track->opened = -1;
        const pid_t parent = getpid();
        for (int i = 0; i < racing_starts; ++i)
        {
            const pid_t child = fork();
            if (child == 0)
            {
                prctl(PR_SET_PDEATHSIG, SIGKILL);
                if (getppid() != parent)
                    _exit(1);
                for (int round = 0;; ++round)
                {
                    while (track->opened < round)
                        sched_yield();
                    {
                        const t_instance_lock lock(folder);
                        track->states[i] = static_cast<int>(lock.state());
                        ++track->reported;
                        while (track->released < 0)
                            sched_yield();
                    }
                    ++track->released;
                }
            }
            if (child < 0)
            {
                ADD_FAILURE() << "a start could not be made";
                return;
            }
            children.push_back(child);
        }
    }
    ~t_racing_starts()
    {
        for (const pid_t child : children)
            kill(child, SIGKILL);
        for (const pid_t child : children)
            waitpid(child, nullptr, 0);
        if (track)
            munmap(track, sizeof(t_track));
    }
    t_racing_starts(const t_racing_starts&) = delete;
    t_racing_starts& operator=(const t_racing_starts&) = delete;

    // The states the starts took in the next round, sorted, each as its
    // number; empty when a start has ended, or none was made.
    std::string run_round()
    {
        if (children.size() != racing_starts)
            return "";
        track->reported = 0;
        track->released = -1;
        ++track->opened;
        if (!all_counted(track->reported))
            return "";
        std::string states;
        for (const std::atomic<int>& state : track->states)
            states += static_cast<char>('0' + state);
        // The locks are let go of before the next round changes the path.
        track->released = 0;
        if (!all_counted(track->released))
            return "";
        std::sort(states.begin(), states.end());
        return states;
    }

  private:
    struct t_track
    {
        // The last round opened; each start waits for the next.
        std::atomic<int> opened;
        std::atomic<int> reported;
        // Negative while the starts keep their locks.
        std::atomic<int> released;
        std::atomic<int> states[racing_starts];
    };

    // Waits until every start has counted itself, or one has ended.
    bool all_counted(const std::atomic<int>& count)
    {
        while (count < racing_starts)
        {
            if (waitpid(-1, nullptr, WNOHANG) > 0)
                return false;
            sched_yield();
        }
        return true;
    }

    t_track* track = nullptr;
    std::vector<pid_t> children;
};
} // namespace

TEST(instance_lock, one_lock_holds_a_folder_at_a_time_and_lets_go_when_destroyed)
{
    t_temporary_folder folder;
    {
        const t_instance_lock first(folder.path);
        EXPECT_EQ(first.state(), state::held);
        // Another descriptor, as another copy has: refused even within one process.
        const t_instance_lock second(folder.path);
        EXPECT_EQ(second.state(), state::held_elsewhere);
        t_temporary_folder other;
        EXPECT_EQ(t_instance_lock(other.path).state(), state::held) << "another folder is free";
    }
    EXPECT_EQ(t_instance_lock(folder.path).state(), state::held);
    EXPECT_EQ(t_instance_lock(folder.path + "/missing").state(), state::unavailable);
}

// A copy killed while it holds the folder leaves its lock file behind, and
// the next start takes the folder all the same.
TEST(instance_lock, a_copy_killed_holding_the_folder_does_not_block_the_next_start)
{
    t_temporary_folder folder;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0)
    {
        const t_instance_lock lock(folder.path);
        const char held = lock.state() == state::held ? 'y' : 'n';
        if (write(ready[1], &held, 1) != 1)
            _exit(1);
        for (;;)
            pause();
    }
    close(ready[1]);
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    close(ready[0]);
    EXPECT_EQ(held, 'y');
    EXPECT_EQ(t_instance_lock(folder.path).state(), state::held_elsewhere);
    kill(holder, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(holder, &status, 0), holder);
    EXPECT_TRUE(std::filesystem::exists(t_instance_lock::lock_path(folder.path)));
    EXPECT_EQ(t_instance_lock(folder.path).state(), state::held);
}

// What a user, a sync tool or a restore may leave at the lock's path. An
// empty folder or a link gives way to the lock file, and a second start is
// then refused as beside any running copy; a lock file of the user's own
// that the user may not open is given back its owner's read permission and
// locked; what cannot give way is named, for both starts. Nothing else is
// touched: not what a link names, nor what a folder holds, nor another
// user's file. A read-only folder takes no lock, as before.
TEST(instance_lock, what_stands_at_the_lock_path_gives_way_to_the_lock_file_or_is_named)
{
    struct t_case
    {
        const char* standing;
        // Makes it at `lock`; `outside` is a folder beside the user folder
        // for what links name. False when this system cannot make it.
        std::function<bool(const std::string& lock, const std::string& outside)> make;
        state expected;
        // The words that name it in the message, in English.
        const char* named = "";
        bool read_only_folder = false;
        // The case tells only where the starts are bound by permissions.
        bool where_permissions_bind = false;
        // What the lock's path holds after the starts, where they change
        // the file that stands there.
        const char* lock_file_after = nullptr;
        // What a system must allow for the case to be made, where not every
        // system does.
        const char* needs = nullptr;
        // Done to the lock's path while the first start holds the folder.
        std::function<void(const std::string& lock)> while_held = nullptr;
        // The folder is on a mount that is read-only, its file system not.
        bool read_only_mount = false;
    };
    const t_case cases[] = {
        {"an empty folder",
         [](const std::string& lock, const std::string&) { return mkdir(lock.c_str(), 0700) == 0; },
         state::held},
        {"a link to a file",
         [](const std::string& lock, const std::string& outside)
         {
             write_text_file(outside + "/target", "not the program's");
             return symlink((outside + "/target").c_str(), lock.c_str()) == 0;
         },
         state::held},
        {"a link to nothing",
         [](const std::string& lock, const std::string& outside)
         { return symlink((outside + "/missing").c_str(), lock.c_str()) == 0; },
         state::held},
        {"a link to a folder",
         [](const std::string& lock, const std::string& outside)
         {
             write_text_file(outside + "/folder/kept", "kept");
             return symlink((outside + "/folder").c_str(), lock.c_str()) == 0;
         },
         state::held},
        {"a lock file without write permission",
         [](const std::string& lock, const std::string&)
         {
             write_text_file(lock, "");
             return chmod(lock.c_str(), 0444) == 0;
         },
         state::held},
        {"a lock file its owner may not open",
         [](const std::string& lock, const std::string&)
         {
             write_text_file(lock, "");
             return chmod(lock.c_str(), 0) == 0 && of_the_starts_user(lock);
         },
         state::held, "", false, true, "file 400 "},
        // The owner is told by the user, never by the group.
        {"a lock file its owner may not open, of another group",
         [](const std::string& lock, const std::string&)
         {
             write_text_file(lock, "");
             return chmod(lock.c_str(), 0) == 0 && geteuid() == 0 && lchown(lock.c_str(), 65534, 0) == 0;
         },
         state::held, "", false, true, "file 400 ", "root"},
        {"a lock file whose permissions go while a copy holds it",
         [](const std::string&, const std::string&) { return true; }, state::held, "", false, true,
         "file 400 ", nullptr, [](const std::string& lock) { chmod(lock.c_str(), 0); }},
        {"an immutable lock file",
         [](const std::string& lock, const std::string&)
         {
             write_text_file(lock, "");
             return chmod(lock.c_str(), 0600) == 0 && of_the_starts_user(lock) && mark_immutable(lock, true);
         },
         state::held, "", false, false, nullptr, "immutable files"},
        {"a folder that is not empty",
         [](const std::string& lock, const std::string&)
         {
             write_text_file(lock + "/kept", "kept");
             return true;
         },
         state::blocked, "it is a folder that is not empty"},
        {"a socket", [](const std::string& lock, const std::string&) { return make_socket_file(lock); },
         state::blocked, "it is a socket"},
        {"a named pipe",
         [](const std::string& lock, const std::string&) { return mkfifo(lock.c_str(), 0600) == 0; },
         state::blocked, "it is a named pipe"},
        {"a device",
         [](const std::string& lock, const std::string&)
         { return mknod(lock.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; },
         state::blocked, "it is a device", false, false, nullptr, "devices"},
        {"a lock file of another user that this user may not open",
         [](const std::string& lock, const std::string&)
         {
             write_text_file(lock, "");
             // The file stays the test's: only root's starts are another user.
             return chmod(lock.c_str(), 0600) == 0 && geteuid() == 0;
         },
         state::blocked, "it is another user's file, which you may not open", false, true, nullptr, "root"},
        {"a lock file of another user of this user's group that this user may not open",
         [](const std::string& lock, const std::string&)
         {
             write_text_file(lock, "");
             return chmod(lock.c_str(), 0600) == 0 && geteuid() == 0 && lchown(lock.c_str(), 0, 65534) == 0;
         },
         state::blocked, "it is another user's file, which you may not open", false, true, nullptr, "root"},
        {"an immutable lock file its owner may not open",
         [](const std::string& lock, const std::string&)
         {
             write_text_file(lock, "");
             return chmod(lock.c_str(), 0) == 0 && of_the_starts_user(lock) && mark_immutable(lock, true);
         },
         state::blocked, "it is a file that you may not open", false, true, nullptr, "immutable files"},
        {"nothing in a read-only folder", [](const std::string&, const std::string&) { return true; },
         state::unavailable, "", true, true},
        {"an empty folder in a read-only folder",
         [](const std::string& lock, const std::string&) { return mkdir(lock.c_str(), 0700) == 0; },
         state::unavailable, "", true, true},
        // Its owner's read permission cannot be given back: as a read-only
        // folder, the folder takes no lock and the start goes on.
        {"a lock file its owner may not open on a read-only mount",
         [](const std::string& lock, const std::string&)
         {
             write_text_file(lock, "");
             return chmod(lock.c_str(), 0) == 0 && of_the_starts_user(lock);
         },
         state::unavailable, "", false, true, nullptr, nullptr, nullptr, true},
    };
    for (const t_case& c : cases)
    {
        SCOPED_TRACE(c.standing);
        t_temporary_folder root;
        const std::string folder = root / "user";
        const std::string outside = root / "outside";
        fs::create_directories(folder);
        fs::create_directories(outside);
        const std::string lock = t_instance_lock::lock_path(folder);
        if (!c.make(lock, outside))
        {
            EXPECT_NE(c.needs, nullptr) << "only what not every system allows may be left out";
            continue;
        }
        if (geteuid() == 0)
        {
            ASSERT_EQ(chmod(root.path.c_str(), 0755), 0);
            ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
        }
        if (c.read_only_folder)
        {
            ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
        }
        std::map<std::string, std::string> expected_entries = entries_of(root.path);
        if (c.expected == state::held)
        {
            std::string& at_lock = expected_entries["user/instance.lock"];
            if (c.lock_file_after)
                at_lock = c.lock_file_after;
            else if (at_lock.rfind("file ", 0) != 0)
                at_lock = "file " + octal(0600 & ~umask_now()) + " ";
        }

        const t_two_starts starts = two_starts_on(folder, c.while_held, c.read_only_mount);
        if (fs::is_regular_file(fs::symlink_status(lock)))
            mark_immutable(lock, false);
        if (c.read_only_mount && !starts.on_read_only_mount)
        {
            std::printf("left out: %s: a read-only bind mount in a mount namespace of the test's own "
                        "needs root with CAP_SYS_ADMIN\n",
                        c.standing);
            continue;
        }
        // Root, where it cannot become another user, opens any file and
        // writes into a read-only folder all the same.
        if (c.where_permissions_bind && !starts.bound_by_permissions)
            continue;
        EXPECT_EQ(starts.first, c.expected);
        EXPECT_EQ(words_of(starts.first_obstacle), c.named);
        if (c.expected == state::held)
        {
            EXPECT_TRUE(starts.lock_file_while_held);
            EXPECT_EQ(starts.second, state::held_elsewhere);
        }
        else
        {
            EXPECT_EQ(starts.second, c.expected);
            EXPECT_EQ(words_of(starts.second_obstacle), c.named);
        }
        chmod(folder.c_str(), 0700);
        EXPECT_EQ(entries_of(root.path), expected_entries);
    }
}

// Starts that all find the same thing at the lock's path and race to replace
// it: however their steps interleave, one of them holds the folder and every
// other is refused, none holding a lock file of its own that another start
// removed from the path, none taking what another start has just removed for
// something it cannot replace. The interleavings that go wrong are rare (a
// few rounds in a hundred, or fewer, for a fault), hence the many rounds.
TEST(instance_lock,
     starts_racing_to_replace_what_stands_at_the_lock_path_leave_one_of_them_holding_the_folder)
{
    struct t_case
    {
        const char* standing;
        std::function<bool(const std::string& lock)> make;
    };
    const t_case cases[] = {
        {"an empty folder", [](const std::string& lock) { return mkdir(lock.c_str(), 0700) == 0; }},
        {"a link",
         [](const std::string& lock) { return symlink((lock + ".elsewhere").c_str(), lock.c_str()) == 0; }},
    };
    constexpr int rounds = 4000;
    const std::string one_held = "0" + std::string(racing_starts - 1, '1');
    for (const t_case& c : cases)
    {
        SCOPED_TRACE(c.standing);
        t_temporary_folder folder;
        const std::string lock = t_instance_lock::lock_path(folder.path);
        t_racing_starts starts(folder.path);
        int failed_rounds = 0;
        std::string first_failure;
        for (int round = 0; round < rounds; ++round)
        {
            std::remove(lock.c_str());
            ASSERT_TRUE(c.make(lock));
            const std::string reported = starts.run_round();
            ASSERT_FALSE(reported.empty()) << "a start ended in round " << round;
            if (reported != one_held && failed_rounds++ == 0)
                first_failure = "round " + std::to_string(round) + ": " + reported;
        }
        EXPECT_EQ(failed_rounds, 0) << "one held (0), the others held elsewhere (1); first " << first_failure;
    }
}

TEST(instance_lock, a_request_to_show_reaches_a_listening_copy_and_only_that)
{
    t_temporary_folder folder;
    const std::string path = t_instance_lock::socket_path(folder.path);
    EXPECT_FALSE(ask_running_copy_to_show(path)) << "no socket";
    {
        const t_socket_listener listener(path);
        EXPECT_TRUE(ask_running_copy_to_show(path));
        EXPECT_EQ(listener.requests(), 1);
    }
    EXPECT_FALSE(ask_running_copy_to_show(path)) << "a socket nobody listens on";
    EXPECT_FALSE(ask_running_copy_to_show(folder.path + "/" + std::string(120, 'x')))
        << "a path too long for a socket";
}

// A socket's address holds a path of 107 bytes with its ending zero; one of
// 108 does not, and is refused rather than cut to the 107 bytes that name
// another socket, or sent without its zero (which Linux would take).
TEST(instance_lock, a_request_to_show_takes_a_socket_path_as_long_as_the_address_holds_and_no_longer)
{
    const std::size_t address_bytes = sizeof(sockaddr_un::sun_path);
    ASSERT_EQ(address_bytes, 108u);
    struct t_case
    {
        std::size_t bytes;
        bool reaches;
    };
    for (const t_case& c : {t_case{address_bytes - 1, true}, t_case{address_bytes, false}})
    {
        SCOPED_TRACE(std::to_string(c.bytes) + " bytes");
        t_temporary_folder folder;
        const std::string path = socket_path_of_length(folder.path, c.bytes);
        const t_socket_listener listener(path);
        // The first 107 bytes of a longer path name a socket of their own.
        std::optional<t_socket_listener> cut_off;
        if (path.size() >= address_bytes)
            cut_off.emplace(path.substr(0, address_bytes - 1));
        EXPECT_EQ(ask_running_copy_to_show(path), c.reaches);
        EXPECT_EQ(listener.requests(), c.reaches ? 1 : 0);
        if (cut_off)
        {
            EXPECT_EQ(cut_off->requests(), 0) << "a request to a path cut short";
        }
    }
}

// A refused start reads the language and leaves every settings file as it
// was, one that does not read included.
TEST(instance_lock, the_language_of_a_refused_start_is_read_without_moving_anything_aside)
{
    t_temporary_folder folder;
    const t_user_paths paths = make_user_paths(folder.path);
    ASSERT_TRUE(create_user_folders(folder.path).empty());
    EXPECT_EQ(configured_language(paths), "");

    t_interface_config config;
    config.interface_settings.language.assign_text("German");
    ASSERT_TRUE(config.save(paths.fallback_file, false, true, true));
    EXPECT_EQ(configured_language(paths), "German") << "the fallback file";
    config.interface_settings.language.assign_text("French");
    ASSERT_TRUE(config.save(paths.interface_file, false, true, true));
    EXPECT_EQ(configured_language(paths), "French");

    write_text_file(paths.interface_file, "<data><interface");
    EXPECT_EQ(configured_language(paths), "German");
    EXPECT_EQ(read_text_file(paths.interface_file), "<data><interface");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(paths.settings_folder))
        ++files;
    EXPECT_EQ(files, 2);
}
