// One copy of the program per user folder: a second start on the folder of a
// running copy tells the user, asks that copy to show its window and ends
// having written nothing, so the running copy's edits are what its close
// saves. The second starts are the program itself, started as a user starts
// it, with the same HOME; their message boxes are found on the display and
// closed as a window manager closes them.

#include "gui_program.h"
#include "socket_listener.h"
#include "temporary_folder.h"
#include "window_manager.h"

#include "app/instance_lock.h"
#include "mainwindow/main_quil_window.h"
#include "shell/program_globals.h"
#include "shell/program_start.h"
#include "shell/show_requests.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/utils.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace
{
namespace fs = std::filesystem;

// A start that is not the first one, in `language`, with a stock of two rows.
void write_settled_folder(const char* language)
{
    t_interface_config config;
    config.first_start = false;
    config.interface_settings.language.assign_text(language);
    fs::create_directories(quillon_folder() + "/settings");
    ASSERT_TRUE(config.save(quillon_folder() + "/settings/interface.xml", false, true, true));
    t_stock_list stock;
    for (const auto& [label, quantity] : {std::pair{"MDF18", 5}, std::pair{"Offcut", 7}})
    {
        t_stock_item row;
        row.length.parse("2800", '.');
        row.width.parse("2070", '.');
        row.quantity = quantity;
        row.label = label;
        stock.rows.push_back(row);
    }
    ASSERT_TRUE(stock.save_file(quillon_folder() + "/stock.xml"));
}

// Every file and folder under the folder by its path inside it, a file with
// its size and a hash of its bytes; the socket is neither.
std::map<std::string, std::string> files_of(const std::string& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_directory())
            files[fs::relative(entry.path(), folder).string()] = "folder";
        else if (entry.is_regular_file())
        {
            const std::string bytes = read_text_file(entry.path().string());
            files[fs::relative(entry.path(), folder).string()] =
                std::to_string(bytes.size()) + " bytes, hash " +
                std::to_string(std::hash<std::string>()(bytes));
        }
    return files;
}

std::vector<int> stock_quantities()
{
    t_stock_list stock;
    EXPECT_TRUE(stock.load_file(quillon_folder() + "/stock.xml"));
    std::vector<int> quantities;
    for (const t_stock_item& row : stock.rows)
        quantities.push_back(row.quantity);
    return quantities;
}

// The program, started with the test's HOME and display; its output goes to
// a file beside the home folder.
pid_t start_real_program()
{
    const std::string home = getenv("HOME");
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable)
        if (std::string(*variable).rfind("HOME=", 0) != 0)
            variables.push_back(*variable);
    variables.push_back("HOME=" + home);
    std::vector<char*> environment;
    for (std::string& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = home + ".log";
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    char program[] = QUIL_PROGRAM;
    char* arguments[] = {program, nullptr};
    pid_t pid = -1;
    EXPECT_EQ(posix_spawn(&pid, program, &actions, nullptr, arguments, environment.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Runs the test's own windows until `done` says so or the time is up.
bool wait_until(const std::function<bool()>& done, int seconds = 30)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done())
    {
        if (std::chrono::steady_clock::now() > end)
            return false;
        settle_windows();
        wxMilliSleep(20);
    }
    return true;
}

// Whether the process has ended; its wait status in `status`.
bool ended(pid_t pid, int& status)
{
    return waitpid(pid, &status, WNOHANG) == pid;
}

// Ends a start that still runs after its test has failed, so that it holds
// neither the display nor the folder for the next: killed and waited for,
// unless it has ended and been waited for already.
void end_if_running(pid_t pid, int& status)
{
    if (waitpid(pid, &status, WNOHANG) != 0)
        return;
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
}

// The display as another client sees it: the programs' windows are found by
// the process that made them, and stacked, closed and named as a window
// manager sees them.
class t_display
{
  public:
    t_display() : display(XOpenDisplay(nullptr)) {}
    ~t_display()
    {
        if (display)
            XCloseDisplay(display);
    }
    t_display(const t_display&) = delete;
    t_display& operator=(const t_display&) = delete;

    // The shown top-level windows of the process, as GTK names its process.
    std::vector<Window> shown_windows_of(pid_t pid)
    {
        std::vector<Window> found;
        collect(DefaultRootWindow(display), pid, found);
        return found;
    }

    // Lower numbers lie below higher ones; the window's frame, or the window
    // itself without a window manager, counts.
    int stacking_place(Window window)
    {
        const Window root = DefaultRootWindow(display);
        Window top = window;
        for (;;)
        {
            Window root_of, parent;
            Window* children = nullptr;
            unsigned count = 0;
            if (!XQueryTree(display, top, &root_of, &parent, &children, &count))
                return -1;
            if (children)
                XFree(children);
            if (parent == root)
                break;
            top = parent;
        }
        Window root_of, parent;
        Window* children = nullptr;
        unsigned count = 0;
        XQueryTree(display, root, &root_of, &parent, &children, &count);
        int place = -1;
        for (unsigned i = 0; i < count; ++i)
            if (children[i] == top)
                place = static_cast<int>(i);
        if (children)
            XFree(children);
        return place;
    }

    std::string title_of(Window window)
    {
        char* name = nullptr;
        std::string title;
        if (XFetchName(display, window, &name) && name)
        {
            title = name;
            XFree(name);
        }
        return title;
    }

    // WM_DELETE_WINDOW, as a window manager sends it for the close box.
    void close(Window window)
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, window, False, NoEventMask, &event);
        XSync(display, False);
    }

    // Minimised as the window manager's button does it: the request goes
    // to the window manager, which unmaps the window and marks it iconic.
    void minimise(Window window)
    {
        XIconifyWindow(display, window, DefaultScreen(display));
        XSync(display, False);
    }

    // Shown as the user sees it: mapped, and neither iconic (WM_STATE) nor
    // hidden (_NET_WM_STATE) by the window manager's account.
    bool shown(Window window)
    {
        XWindowAttributes attributes;
        return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable &&
               wm_state(window) != IconicState && !has_net_state(window, "_NET_WM_STATE_HIDDEN");
    }

    // Iconic by the window manager's account, as a minimised window is.
    bool iconic(Window window)
    {
        return wm_state(window) == IconicState && has_net_state(window, "_NET_WM_STATE_HIDDEN");
    }

    bool ok() const { return display != nullptr; }

  private:
    void collect(Window window, pid_t pid, std::vector<Window>& found)
    {
        XWindowAttributes attributes;
        if (window != DefaultRootWindow(display) && XGetWindowAttributes(display, window, &attributes) &&
            attributes.map_state == IsViewable && pid_of(window) == pid)
        {
            found.push_back(window);
            return;
        }
        Window root_of, parent;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, window, &root_of, &parent, &children, &count))
            return;
        for (unsigned i = 0; i < count; ++i)
            collect(children[i], pid, found);
        if (children)
            XFree(children);
    }

    long wm_state(Window window)
    {
        const Atom name = XInternAtom(display, "WM_STATE", False);
        Atom type = None;
        int format = 0;
        unsigned long count = 0, left = 0;
        unsigned char* data = nullptr;
        long state = WithdrawnState;
        if (XGetWindowProperty(display, window, name, 0, 2, False, name, &type, &format, &count, &left,
                               &data) == Success &&
            count >= 1 && format == 32)
            state = *reinterpret_cast<long*>(data);
        if (data)
            XFree(data);
        return state;
    }

    bool has_net_state(Window window, const char* state)
    {
        const Atom wanted = XInternAtom(display, state, False);
        Atom type = None;
        int format = 0;
        unsigned long count = 0, left = 0;
        unsigned char* data = nullptr;
        bool found = false;
        if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_STATE", False), 0, 64, False,
                               XA_ATOM, &type, &format, &count, &left, &data) == Success &&
            format == 32)
            for (unsigned long i = 0; i < count; ++i)
                found = found || reinterpret_cast<Atom*>(data)[i] == wanted;
        if (data)
            XFree(data);
        return found;
    }

    long pid_of(Window window)
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, left = 0;
        unsigned char* data = nullptr;
        long pid = -1;
        if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), 0, 1, False,
                               XA_CARDINAL, &type, &format, &count, &left, &data) == Success &&
            count == 1 && format == 32)
            pid = *reinterpret_cast<long*>(data);
        if (data)
            XFree(data);
        return pid;
    }

    Display* display;
};

Window x_window_of(wxWindow* window)
{
    return GDK_WINDOW_XID(gtk_widget_get_window(window->GetHandle()));
}

// A window of the test's own above everything, so that a window brought to
// the front is seen to pass it.
wxFrame* show_cover()
{
    auto* cover = new wxFrame(nullptr, wxID_ANY, "cover", wxPoint(0, 0), wxSize(300, 200));
    cover->Show();
    cover->Raise();
    settle_windows();
    return cover;
}

// A start that is refused: its message box, titled `title`, shows, is
// closed, and the start ends by itself. The screen with the message is kept
// for people to look at.
void real_start_ends_after_its_message(t_display& display, const std::string& title,
                                       const std::string& screenshot)
{
    const pid_t start = start_real_program();
    ASSERT_GT(start, 0);
    int status = 0;
    std::vector<Window> shown;
    const bool message_shown = wait_until(
        [&]
        {
            shown = display.shown_windows_of(start);
            return !shown.empty() || ended(start, status);
        });
    EXPECT_TRUE(message_shown && !shown.empty()) << "the start showed no message";
    if (!shown.empty())
    {
        EXPECT_EQ(shown.size(), 1u) << "the start shows its message and nothing else";
        EXPECT_EQ(display.title_of(shown[0]), title);
        wait_until([] { return false; }, 1);
        capture_screen(wxRect(0, 0, 1600, 1200), screenshot);
        display.close(shown[0]);
        EXPECT_TRUE(wait_until([&] { return ended(start, status); })) << "the start did not end";
    }
    end_if_running(start, status);
}

// The second start: it says that the program runs already and ends.
void second_real_start_ends_after_its_message(t_display& display, const std::string& screenshot)
{
    real_start_ends_after_its_message(display, "Info", screenshot);
}
} // namespace

// The running copy may be another process: here the test holds the folder
// and listens on its socket.
TEST(gui_single_copy_test,
     a_start_on_a_held_folder_says_so_in_the_users_language_asks_for_the_window_and_ends)
{
    const std::string home = make_test_home();
    write_settled_folder("German");
    {
        const t_instance_lock other_copy(quillon_folder());
        ASSERT_EQ(other_copy.state(), t_instance_lock::t_state::held);
        const t_socket_listener listener(t_instance_lock::socket_path(quillon_folder()));
        const auto files = files_of(home);

        EXPECT_FALSE(start_program({}));
        EXPECT_EQ(main_window, nullptr);
        ASSERT_EQ(prompted.messages.size(), 1u);
        EXPECT_EQ(prompted.messages[0].text,
                  "Das Programm läuft bereits. Verwenden Sie das geöffnete Fenster.");
        EXPECT_EQ(prompted.messages[0].kind, t_message_kind::info);
        EXPECT_EQ(listener.requests(), 1) << "the running copy was asked to show its window";
        EXPECT_EQ(files_of(home), files) << "the refused start wrote nothing, made no folder";
    }
    // The folder given up, the next start runs.
    start_test_program();
    ASSERT_NE(main_window, nullptr);
    EXPECT_TRUE(prompted.messages.empty());
    stop_test_program();
}

// The user is told in the language the settings name what stands at the
// lock's path, and the start ends having written nothing.
TEST(gui_single_copy_test, a_start_on_a_folder_whose_lock_path_cannot_be_the_lock_file_names_it_and_ends)
{
    const std::string home = make_test_home();
    write_settled_folder("German");
    const std::string lock = t_instance_lock::lock_path(quillon_folder());
    write_text_file(lock + "/kept", "kept");
    const auto files = files_of(home);

    prompted.messages.clear();
    EXPECT_FALSE(start_program({}));
    EXPECT_EQ(main_window, nullptr);
    ASSERT_EQ(prompted.messages.size(), 1u);
    EXPECT_EQ(
        prompted.messages[0].text,
        "Das Programm kann seine Sperrdatei \"" + lock +
            "\" nicht anlegen: es ist ein Ordner, der nicht leer ist. Ohne die Sperre könnte eine zweite "
            "Kopie des Programms die Änderungen dieser Kopie rückgängig machen, daher wird das Programm "
            "beendet. Entfernen Sie \"" +
            lock + "\" und starten Sie das Programm erneut.");
    EXPECT_EQ(prompted.messages[0].kind, t_message_kind::error);
    EXPECT_EQ(files_of(home), files) << "the refused start wrote nothing, made no folder";
    EXPECT_EQ(read_text_file(lock + "/kept"), "kept");
}

// The running copy listens on a socket path as long as the address holds
// with its ending zero (107 bytes), where a later start reaches it, and on
// no longer path: not on the first 107 bytes of one, which name another
// socket, nor on an address of the toolkit's choosing.
TEST(gui_single_copy_test,
     the_running_copy_listens_on_a_socket_path_as_long_as_the_address_holds_and_no_longer)
{
    const std::size_t address_bytes = sizeof(sockaddr_un::sun_path);
    ASSERT_EQ(address_bytes, 108u);
    for (const std::size_t bytes : {address_bytes - 1, address_bytes})
    {
        SCOPED_TRACE(std::to_string(bytes) + " bytes");
        const bool fits = bytes < address_bytes;
        t_temporary_folder folder;
        const std::string path = socket_path_of_length(folder.path, bytes);
        {
            const t_show_request_listener listener(path);
            EXPECT_EQ(listener.listening(), fits);
            std::vector<std::string> made;
            for (const auto& entry : fs::directory_iterator(folder.path))
                made.push_back(entry.path().string());
            EXPECT_EQ(made, fits ? std::vector<std::string>{path} : std::vector<std::string>{});
            EXPECT_EQ(ask_running_copy_to_show(path), fits);
        }
        EXPECT_TRUE(fs::is_empty(folder.path)) << "the listener took its socket away";
    }
}

// The running copy is this test's program, with a stock quantity changed;
// the second start is the program itself. The running copy's window comes
// to the front from behind another window, and is shown again when it was
// minimised through the window manager.
TEST(gui_single_copy_test, a_second_real_start_ends_after_its_message_and_the_running_copys_edit_is_kept)
{
    struct t_case
    {
        const char* window;
        bool minimised;
    };
    const t_case cases[] = {{"behind another window", false}, {"minimised", true}};
    t_display display;
    ASSERT_TRUE(display.ok());
    for (const t_case& c : cases)
    {
        SCOPED_TRACE(std::string("the running copy's window ") + c.window);
        std::optional<t_window_manager> window_manager;
        if (c.minimised)
        {
            window_manager.emplace();
            ASSERT_TRUE(window_manager->running()) << window_manager->problem;
        }
        make_test_home();
        write_settled_folder("English");
        start_test_program();
        ASSERT_NE(main_window, nullptr);
        const Window frame = x_window_of(main_window);
        EXPECT_TRUE(wait_until([&] { return display.shown(frame); }));
        main_window->stock_grid->SetCellValue(0, interface_config.stock_columns[0].Quantity, "11");
        wxFrame* cover = show_cover();
        ASSERT_GT(display.stacking_place(x_window_of(cover)), display.stacking_place(frame));
        if (c.minimised)
        {
            display.minimise(frame);
            ASSERT_TRUE(wait_until([&] { return display.iconic(frame) && main_window->IsIconized(); }))
                << "the window manager minimised the window";
        }

        second_real_start_ends_after_its_message(
            display, std::string("second_start_beside_the_test_program") + (c.minimised ? "_minimised" : ""));
        wait_until(
            [&]
            {
                return display.shown(frame) &&
                       display.stacking_place(frame) > display.stacking_place(x_window_of(cover));
            },
            5);
        EXPECT_TRUE(display.shown(frame)) << "the running copy's window is shown";
        EXPECT_FALSE(main_window->IsIconized());
        EXPECT_GT(display.stacking_place(frame), display.stacking_place(x_window_of(cover)))
            << "the running copy's window came to the front";
        cover->Destroy();
        stop_test_program();
        EXPECT_EQ(stock_quantities(), (std::vector<int>{11, 7}));
    }
}

// Two starts of the program on one home, as a double click too many makes
// them: the second ends, the first goes on and closes as usual. What a user,
// a sync tool or a restore left at the lock's path gives way to the lock
// file, and the second start is refused all the same.
TEST(gui_single_copy_test, two_real_starts_on_one_home_leave_one_copy_running)
{
    struct t_case
    {
        const char* standing;
        std::function<void(const std::string& lock)> make;
    };
    const t_case cases[] = {
        {"nothing", [](const std::string&) {}},
        {"an empty folder", [](const std::string& lock) { fs::create_directory(lock); }},
        {"a link to nothing", [](const std::string& lock) { fs::create_symlink(lock + ".elsewhere", lock); }},
    };
    t_display display;
    ASSERT_TRUE(display.ok());
    for (const t_case& c : cases)
    {
        SCOPED_TRACE(std::string(c.standing) + " at the lock's path");
        make_test_home();
        write_settled_folder("English");
        const std::string lock = t_instance_lock::lock_path(quillon_folder());
        c.make(lock);
        const pid_t first = start_real_program();
        ASSERT_GT(first, 0);
        int status = 0;
        std::vector<Window> frame;
        const bool listening = wait_until(
            [&]
            {
                frame = display.shown_windows_of(first);
                return (!frame.empty() && fs::exists(t_instance_lock::socket_path(quillon_folder()))) ||
                       ended(first, status);
            });
        if (!listening || frame.size() != 1u)
        {
            ADD_FAILURE() << "the first start does not run with its main window, listening for later starts";
            end_if_running(first, status);
            continue;
        }
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lock))) << "the lock file stands at its path";
        EXPECT_FALSE(fs::exists(fs::symlink_status(lock + ".elsewhere"))) << "no link was followed";
        wxFrame* cover = show_cover();
        const auto files = files_of(quillon_folder());

        second_real_start_ends_after_its_message(display, "second_start_beside_the_program");
        EXPECT_EQ(files_of(quillon_folder()), files) << "the second start wrote nothing";
        EXPECT_FALSE(ended(first, status)) << "the first copy runs on";
        wait_until(
            [&] { return display.stacking_place(frame[0]) > display.stacking_place(x_window_of(cover)); }, 5);
        EXPECT_GT(display.stacking_place(frame[0]), display.stacking_place(x_window_of(cover)))
            << "the running copy's window came to the front";
        cover->Destroy();

        display.close(frame[0]);
        const bool closed = wait_until([&] { return ended(first, status); });
        EXPECT_TRUE(closed) << "the first copy did not close";
        end_if_running(first, status);
        EXPECT_EQ(stock_quantities(), (std::vector<int>{5, 7}));
        EXPECT_EQ(count_files_starting_with(quillon_folder() + "/backup", "stock_"), 1) << "a normal close";
    }
}

// What cannot give way to the lock file (here a folder with a file in it)
// is named, and every start ends without a window, having written nothing:
// two starts never run as two copies without a word.
TEST(gui_single_copy_test, real_starts_with_a_folder_that_is_not_empty_at_the_lock_path_name_it_and_end)
{
    t_display display;
    ASSERT_TRUE(display.ok());
    make_test_home();
    write_settled_folder("English");
    const std::string lock = t_instance_lock::lock_path(quillon_folder());
    write_text_file(lock + "/kept", "kept");
    const auto files = files_of(quillon_folder());
    for (const char* start : {"first", "second"})
    {
        SCOPED_TRACE(std::string("the ") + start + " start");
        real_start_ends_after_its_message(display, "Error",
                                          std::string(start) + "_start_beside_a_folder_at_the_lock_path");
    }
    EXPECT_EQ(files_of(quillon_folder()), files) << "the starts wrote nothing";
    EXPECT_EQ(read_text_file(lock + "/kept"), "kept");
}
