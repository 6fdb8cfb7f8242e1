// The claim of one copy of the program on a user folder: held by one lock
// at a time, given up by a copy however it ends, and the request to show the
// running copy's window; and the language a refused start speaks, read
// without touching the settings.

#include "socket_listener.h"
#include "temporary_folder.h"

#include "app/instance_lock.h"
#include "app/startup_files.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace
{
using state = t_instance_lock::t_state;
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
