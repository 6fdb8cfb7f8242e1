// Closing the main window: the question about modified parts, the stock saved
// with a backup on every close, and every way a save can fail or be cancelled
// keeping the program open with nothing lost.

#include "app/gtk_widgets.h"
#include "app/gui_program.h"
#include "core/atomic_file.h"
#include "gui_results_support.h"

#include "drawing/device_mapping.h"
#include "drawing/ui_state.h"
#include "mainwindow/main_quil_window.h"
#include "shell/program_globals.h"
#include "shell/program_start.h"
#include "texts/text_format.h"
#include "texts/ui_texts.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/grid.h>
#include <wx/splitter.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

// Last: Xlib's macros (None, Status) would clash with the names above.
#include "app/window_manager.h"

namespace
{
namespace fs = std::filesystem;

// The popup menu on the screen, if any: GTK shows each in a window of its
// own, whichever window's menu it is.
GtkWidget* shown_menu()
{
    const auto menu_of = [](GtkWidget* window)
    {
        GtkWidget* child = gtk_bin_get_child(GTK_BIN(window));
        return child && GTK_IS_MENU(child) && gtk_widget_get_mapped(child) ? child : nullptr;
    };
    GtkWidget* window = shown_gtk_window([&](GtkWidget* shown) { return menu_of(shown) != nullptr; });
    return window ? menu_of(window) : nullptr;
}

// What the menu offers, as the user reads it.
std::string menu_items(GtkWidget* menu)
{
    std::string items;
    GList* children = gtk_container_get_children(GTK_CONTAINER(menu));
    for (GList* c = children; c; c = c->next)
        if (GTK_IS_MENU_ITEM(c->data))
            if (const char* label = gtk_menu_item_get_label(GTK_MENU_ITEM(c->data)))
                items += std::string(items.empty() ? "" : ", ") + "'" + label + "'";
    g_list_free(children);
    return items;
}

int backup_count()
{
    return static_cast<int>(
        std::distance(fs::directory_iterator(user_paths.backup_folder), fs::directory_iterator()));
}

// Root may write into any folder, and its saves may give a file to its
// owner: an ordinary user is who a read-only folder and the owner rule bind.
// A test run as root makes these closes as nobody, in a home given to
// nobody first (a tester who is not root is bound already).
const uid_t nobody = 65534;
const gid_t nogroup = 65534;

bool give_home_to_ordinary_user(const std::string& home)
{
    if (geteuid() != 0)
        return true;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(home))
        if (lchown(entry.path().c_str(), nobody, nogroup) != 0)
            return false;
    return chown(home.c_str(), nobody, nogroup) == 0;
}

// Runs `steps` as that user: root becomes nobody for them, its effective
// user and group alone, and takes them back after. False when root may not
// become nobody.
bool as_ordinary_user(const std::string& home, const std::function<void()>& steps)
{
    if (geteuid() != 0)
    {
        steps();
        return true;
    }
    // The folder of the test homes is root's alone.
    const std::string homes = fs::path(home).parent_path().string();
    const fs::perms homes_permissions = fs::status(homes).permissions();
    fs::permissions(homes, homes_permissions | fs::perms::others_exec);
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(getgroups(0, nullptr), 0)));
    groups.resize(
        static_cast<std::size_t>(std::max(getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
    const gid_t group = getegid();
    const bool became = setgroups(0, nullptr) == 0 && setegid(nogroup) == 0 && seteuid(nobody) == 0;
    if (became)
        steps();
    const bool back = seteuid(0) == 0 && setegid(group) == 0 && setgroups(groups.size(), groups.data()) == 0;
    fs::permissions(homes, homes_permissions);
    EXPECT_TRUE(back) << "the test could not become root again";
    return became;
}

std::string text_of_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(gui_close_test, saves_stock_on_every_close_and_stays_open_when_a_save_fails_or_is_cancelled)
{
    enum t_path
    {
        no_path,
        good_path,
        bad_path
    };
    // What keeps the settings, which the close writes while the window is
    // there, from being written; each is asked about while the close can
    // still be undone. A read-only folder and the owner rule bind an
    // ordinary user, so those closes are made as one. A full disk lets a
    // check's empty file be made, and fails only the write.
    enum t_settings_obstacle
    {
        none,
        technical_file_read_only,
        folder_read_only,
        technical_file_of_another_user,
        folder_on_a_full_disk
    };
    struct close_case
    {
        const char* name;
        bool parts_modified;
        t_message_answer answer;
        t_path parts_path;
        bool stock_writable;
        bool stays_open;
        // To the question asked when the stock cannot be written.
        t_message_answer close_without_stock = t_message_answer::no;
        bool backup_writable = true;
        // The stock file is there but its permissions let no one write it:
        // a rename in its writable folder would replace it all the same.
        bool stock_read_only = false;
        t_settings_obstacle settings_obstacle = none;
    };
    const close_case cases[] = {
        {"unmodified parts", false, t_message_answer::no, no_path, true, false},
        {"cancel in the question", true, t_message_answer::cancel, no_path, true, true},
        {"no saves only the stock", true, t_message_answer::no, no_path, true, false},
        {"yes with a file", true, t_message_answer::yes, good_path, true, false},
        {"yes, file dialog cancelled", true, t_message_answer::yes, no_path, true, true},
        {"yes, parts file unwritable", true, t_message_answer::yes, bad_path, true, true},
        {"stock file unwritable, staying", true, t_message_answer::no, no_path, false, true},
        {"stock file unwritable, closing anyway", true, t_message_answer::no, no_path, false, false,
         t_message_answer::yes},
        {"stock file unwritable, unmodified parts", false, t_message_answer::no, no_path, false, false,
         t_message_answer::yes},
        // The stock file written, only its backup copy not: the question says so.
        {"backup unwritable, staying", false, t_message_answer::no, no_path, true, true, t_message_answer::no,
         false},
        {"backup unwritable, closing anyway", false, t_message_answer::no, no_path, true, false,
         t_message_answer::yes, false},
        {"stock file read-only, staying", false, t_message_answer::no, no_path, false, true,
         t_message_answer::no, true, true},
        {"technical settings read-only, staying", false, t_message_answer::no, no_path, true, true,
         t_message_answer::no, true, false, technical_file_read_only},
        {"technical settings read-only, closing anyway", false, t_message_answer::no, no_path, true, false,
         t_message_answer::yes, true, false, technical_file_read_only},
        {"settings folder read-only, staying", false, t_message_answer::no, no_path, true, true,
         t_message_answer::no, true, false, folder_read_only},
        {"technical settings of another user, staying", false, t_message_answer::no, no_path, true, true,
         t_message_answer::no, true, false, technical_file_of_another_user},
        {"settings folder on a full disk, staying", false, t_message_answer::no, no_path, true, true,
         t_message_answer::no, true, false, folder_on_a_full_disk},
        {"settings folder on a full disk, closing anyway", false, t_message_answer::no, no_path, true, false,
         t_message_answer::yes, true, false, folder_on_a_full_disk},
        // The question names all that Yes gives up.
        {"stock and technical settings unwritable, staying", false, t_message_answer::no, no_path, false,
         true, t_message_answer::no, true, false, technical_file_read_only},
        {"backup and settings unwritable, staying", false, t_message_answer::no, no_path, true, true,
         t_message_answer::no, false, false, folder_on_a_full_disk},
    };
    for (const close_case& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.settings_obstacle == technical_file_of_another_user && geteuid() != 0)
        {
            std::cout << "skipped (needs root to give a file to another user): " << c.name << "\n";
            continue;
        }
        const std::string home = make_test_home();
        start_test_program();
        ASSERT_NE(main_window, nullptr);
        const std::string parts_file = home + "/parts.xml";
        prompted.file_answers = {c.parts_path == good_path  ? parts_file
                                 : c.parts_path == bad_path ? home + "/missing/parts.xml"
                                                            : std::string()};
        current_parts_file.clear();
        ui_state.parts_modified = c.parts_modified;
        const std::string stock_file = user_paths.stock_file;
        if (!c.stock_writable && !c.stock_read_only)
            user_paths.stock_file = home + "/missing/stock.xml";
        fs::remove(stock_file);
        const std::string read_only_stock = "<?xml version=\"1.0\"?>\n<data />\n";
        if (c.stock_read_only)
        {
            std::ofstream(stock_file, std::ios::binary) << read_only_stock;
            ASSERT_EQ(chmod(stock_file.c_str(), 0444), 0);
        }
        const int backups = backup_count();
        const std::string backup_folder = user_paths.backup_folder;
        if (!c.backup_writable)
            user_paths.backup_folder = home + "/missing/backup";
        prompted.messages.clear();
        prompted.answers = {c.close_without_stock};
        if (c.parts_modified)
            prompted.answers.insert(prompted.answers.begin(), c.answer);
        const std::string settings_file = user_paths.interface_file;
        fs::remove(settings_file);
        const std::string technical_file = user_paths.technical_file;
        const std::string kept_settings = "<?xml version=\"1.0\"?>\n<data />\n";
        // Each settings file that will not be written, with why.
        std::vector<std::pair<std::string, std::string>> unwritten;
        const fs::perms technical_permissions =
            c.settings_obstacle == technical_file_read_only ? fs::perms(0444) : fs::perms(0660);
        if (c.settings_obstacle == technical_file_read_only ||
            c.settings_obstacle == technical_file_of_another_user)
        {
            std::ofstream(technical_file, std::ios::binary) << kept_settings;
            fs::permissions(technical_file, technical_permissions);
            unwritten.emplace_back(technical_file, c.settings_obstacle == technical_file_read_only
                                                       ? txt_it_is_read_only
                                                       : txt_its_owner_could_not_read_it);
        }
        const std::string settings_folder = fs::path(technical_file).parent_path().string();
        if (c.settings_obstacle == folder_read_only)
        {
            fs::permissions(settings_folder, fs::perms(0555));
            for (const std::string& file : {settings_file, technical_file})
                unwritten.emplace_back(file, std::string(txt_no_temporary_file_beside_it) + " " +
                                                 std::strerror(EACCES));
        }
        std::optional<t_simulated_disk_room> full_disk;
        const auto previous_margin = interface_config.interface_settings.image_margin_2d;
        if (c.settings_obstacle == folder_on_a_full_disk)
        {
            for (const std::string& file : {settings_file, technical_file})
            {
                std::ofstream(file, std::ios::binary) << kept_settings;
                unwritten.emplace_back(file, std::string(txt_writing_failed) + " " + std::strerror(ENOSPC));
            }
            full_disk.emplace(settings_folder, 0);
            // A change of the settings, which a close the user undoes keeps.
            interface_config.interface_settings.image_margin_2d = previous_margin + 7;
        }

        const auto close = []
        {
            main_window->Close(false);
            settle_windows();
        };
        if (c.settings_obstacle == folder_read_only || c.settings_obstacle == technical_file_of_another_user)
        {
            ASSERT_TRUE(give_home_to_ordinary_user(home));
            // daemon, who is no member of nobody's group, could not read the
            // file nobody's save would make in its place.
            const passwd* daemon = getpwnam("daemon");
            if (c.settings_obstacle == technical_file_of_another_user)
            {
                ASSERT_EQ(chown(technical_file.c_str(), daemon ? daemon->pw_uid : 1, nogroup), 0);
            }
            ASSERT_TRUE(as_ordinary_user(home, close));
        }
        else
            close();
        user_paths.backup_folder = backup_folder;
        full_disk.reset();

        EXPECT_EQ(main_window != nullptr, c.stays_open);
        const bool asked =
            !prompted.messages.empty() && prompted.messages[0].kind == t_message_kind::question;
        EXPECT_EQ(asked, c.parts_modified);
        const bool reported = std::any_of(prompted.messages.begin(), prompted.messages.end(),
                                          [](const t_message& m) { return m.caption == "Error"; });
        EXPECT_EQ(reported, c.parts_path == bad_path) << "a failed parts save is reported";
        // One question for all that would not be saved, saying what Yes
        // gives up: the stock file or only its backup, the settings, or both.
        const bool settings_unwritten = c.settings_obstacle != none;
        const char* lead =
            !c.stock_writable    ? (settings_unwritten ? txt_close_without_saving_the_stock_and_the_settings
                                                       : txt_close_without_saving_the_stock)
            : !c.backup_writable ? (settings_unwritten ? txt_close_without_a_backup_and_the_settings
                                                       : txt_close_without_a_backup_of_the_stock)
            : settings_unwritten ? txt_close_without_saving_the_settings
                                 : nullptr;
        std::vector<std::string> close_questions;
        for (const t_message& m : prompted.messages)
            if (m.kind == t_message_kind::yes_no)
                close_questions.push_back(m.text);
        ASSERT_EQ(close_questions.size(), lead ? 1u : 0u) << "asked once, when anything would not be saved";
        if (lead)
        {
            EXPECT_EQ(close_questions[0].rfind(std::string(lead) + "\n\n", 0), 0u) << close_questions[0];
            for (const auto& [file, reason] : unwritten)
                EXPECT_NE(close_questions[0].find(fill_text(txt_was_not_saved, {quoted_text(file), reason})),
                          std::string::npos)
                    << "a settings file that cannot be saved is named, with why: " << close_questions[0];
        }
        if (c.settings_obstacle == folder_on_a_full_disk)
        {
            EXPECT_EQ(text_of_file(settings_file), kept_settings);
            EXPECT_EQ(text_of_file(technical_file), kept_settings);
            if (c.stays_open)
            {
                EXPECT_EQ(interface_config.interface_settings.image_margin_2d, previous_margin + 7)
                    << "No keeps the change";
                fs::remove(settings_file);
            }
        }
        if (c.settings_obstacle == technical_file_read_only ||
            c.settings_obstacle == technical_file_of_another_user)
        {
            EXPECT_EQ(text_of_file(technical_file), kept_settings);
            EXPECT_EQ(fs::status(technical_file).permissions(), technical_permissions);
        }
        if (c.settings_obstacle == technical_file_of_another_user)
        {
            struct stat status;
            ASSERT_EQ(stat(technical_file.c_str(), &status), 0);
            EXPECT_NE(status.st_uid, nobody) << "still daemon's";
        }
        if (c.settings_obstacle == folder_read_only)
        {
            EXPECT_FALSE(fs::exists(settings_file));
            EXPECT_FALSE(fs::exists(technical_file));
            fs::permissions(settings_folder, fs::perms(0755));
        }
        if (c.stays_open)
            fs::remove(technical_file);
        EXPECT_EQ(fs::exists(parts_file), c.parts_path == good_path && c.answer == t_message_answer::yes);
        const bool stock_step_reached =
            !c.stays_open || !c.stock_writable || !c.backup_writable || c.settings_obstacle != none;
        const bool stock_saved = stock_step_reached && c.stock_writable;
        EXPECT_EQ(fs::exists(stock_file), stock_saved || c.stock_read_only);
        if (c.stock_read_only)
        {
            std::ifstream in(stock_file, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), read_only_stock);
            EXPECT_EQ(fs::status(stock_file).permissions(), fs::perms(0444));
            EXPECT_TRUE(std::any_of(prompted.messages.begin(), prompted.messages.end(),
                                    [&](const t_message& m)
                                    {
                                        return m.text.find(
                                                   fill_text(txt_was_not_saved, {quoted_text(stock_file),
                                                                                 txt_it_is_read_only})) !=
                                               std::string::npos;
                                    }))
                << "the question names the file and why";
            fs::remove(stock_file);
        }
        // The backup is written even when the stock file is not: it keeps the data.
        EXPECT_EQ(backup_count(), backups + (stock_step_reached && c.backup_writable ? 1 : 0));

        user_paths.stock_file = stock_file;
        prompted.answers = {t_message_answer::no};
        prompted.messages.clear();
        stop_test_program();
        EXPECT_TRUE(fs::exists(settings_file)) << "the settings are written at every end";
        if (c.settings_obstacle == folder_on_a_full_disk)
        {
            if (c.stays_open)
                EXPECT_NE(text_of_file(settings_file)
                              .find("<image_margin_2d>" + std::to_string(previous_margin + 7)),
                          std::string::npos)
                    << "the change kept open is written at the next close";
            else
                EXPECT_EQ(text_of_file(settings_file), kept_settings) << "left as the user chose";
            fs::remove(settings_file);
            fs::remove(technical_file);
        }
        for (const t_message& m : prompted.messages)
            EXPECT_NE(m.caption, "Error")
                << "a file the user chose to close without is not told again: " << m.text;
        if (c.settings_obstacle == technical_file_read_only && !c.stays_open)
        {
            EXPECT_EQ(text_of_file(technical_file), kept_settings);
            fs::remove(technical_file);
        }
    }
}

// The user closes the window, answers "No" to saving the parts and
// right-clicks a grid at once: the click reaches the program after the close
// is decided. The toolkit deletes the window at its next idle time, which a
// popup menu's own loop would reach with the window's menu on the screen.
TEST(gui_close_test, a_right_click_on_a_grid_while_the_window_closes_shows_no_menu)
{
    make_test_home();
    start_test_program();
    ASSERT_NE(main_window, nullptr);
    size_main_window();
    main_window->Raise();
    settle_windows();
    wxGrid* grid = main_window->parts_grid;
    int right_clicks = 0;
    grid->Bind(wxEVT_GRID_CELL_RIGHT_CLICK,
               [&right_clicks](wxGridEvent& event)
               {
                   ++right_clicks;
                   event.Skip();
               });
    // A menu that opens all the same is closed as soon as it is up, so that
    // the fault fails the test instead of holding it.
    std::string menu_seen;
    const t_when escape([] { return shown_menu() != nullptr; },
                        [&menu_seen]
                        {
                            GtkWidget* menu = shown_menu();
                            menu_seen = "a menu of " + menu_items(menu);
                            gtk_menu_shell_cancel(GTK_MENU_SHELL(menu));
                        });
    const wxRect cell = grid->CellToRect(0, 0);
    const wxPoint centre = grid->GetGridWindow()->ClientToScreen(
        grid->CalcScrolledPosition(wxPoint(cell.x + cell.width / 2, cell.y + cell.height / 2)));
    wxUIActionSimulator user;
    user.MouseMove(centre);
    ui_state.parts_modified = true;
    prompted.answers = {t_message_answer::no};
    // Both reach the program together, the close first, as from a user
    // quicker than the program: the release lets the toolkit read them.
    send_close_request(*main_window);
    user.MouseDown(wxMOUSE_BTN_RIGHT);
    user.MouseUp(wxMOUSE_BTN_RIGHT);

    EXPECT_TRUE(settle_until([] { return main_window == nullptr; }))
        << "the window did not go within a minute";
    EXPECT_EQ(right_clicks, 0) << "a closing window takes no more commands";
    EXPECT_EQ(menu_seen, "") << "a closing window shows no menu";
    finish_program();
}

// The window manager's close box clicked again just after "No" to saving the
// parts, before the toolkit has deleted the closing window: the second
// request asks nothing, and the window closes once, with the stock saved once.
TEST(gui_close_test, a_second_close_request_while_the_window_closes_is_ignored)
{
    make_test_home();
    start_test_program();
    ASSERT_NE(main_window, nullptr);
    ui_state.parts_modified = true;
    const int backups = backup_count();
    wxTopLevelWindow* window = main_window;
    prompted.while_shown = [window](const t_message&)
    {
        if (prompted.messages.size() == 1)
            send_close_request(*window);
        else
            // A real message box runs the event loop, whose idle time
            // deletes a window whose close was decided.
            wxTheApp->ProcessIdle();
    };
    send_close_request(*main_window);
    settle_windows();
    prompted.while_shown = nullptr;

    EXPECT_EQ(main_window, nullptr);
    EXPECT_EQ(prompted.messages.size(), 1u) << "asked once";
    EXPECT_EQ(backup_count(), backups + 1) << "the stock saved once";
    finish_program();
}

wxPoint middle_of_first_piece()
{
    const t_placed_piece& piece = ui_state.current_sheet->pieces[0];
    const t_device_point p =
        main_window->diagram_view().map((piece.top_x.to_double() + piece.bottom_x.to_double()) / 2,
                                        (piece.top_y.to_double() + piece.bottom_y.to_double()) / 2);
    return main_window->diagram_canvas->ClientToScreen(wxPoint(p.x, p.y));
}

wxPoint middle_of_sash(const wxSplitterWindow* splitter)
{
    const int across = splitter->GetSashPosition() + splitter->GetSashSize() / 2;
    const wxSize size = splitter->GetClientSize();
    return splitter->ClientToScreen(splitter->GetSplitMode() == wxSPLIT_VERTICAL
                                        ? wxPoint(across, size.y / 2)
                                        : wxPoint(size.x / 2, across));
}

// On the border between the first two column headings of the parts grid.
wxPoint first_column_border()
{
    wxGrid* grid = main_window->parts_grid;
    const wxRect cell = grid->CellToRect(0, 0);
    const int x = grid->CalcScrolledPosition(wxPoint(cell.GetRight(), 0)).x;
    return grid->GetGridColLabelWindow()->ClientToScreen(wxPoint(x, grid->GetColLabelSize() / 2));
}

// Where the left button goes down and stays down while the window closes.
struct t_held_case
{
    const char* name;
    // "Move piece": a press on a piece drags it; otherwise it pans the plan.
    bool move_pieces;
    std::function<wxPoint()> point;
};

void PrintTo(const t_held_case& c, std::ostream* out)
{
    *out << c.name;
}

const t_held_case held_cases[] = {
    {"piece_dragged", true, middle_of_first_piece},
    {"plan_panned", false, middle_of_first_piece},
    {"sash_beside_the_plan", false, [] { return middle_of_sash(main_window->main_splitter); }},
    {"sash_between_the_grids", false, [] { return middle_of_sash(main_window->data_splitter); }},
    {"column_border_dragged", false, first_column_border},
};

// The program on a desktop: a window manager maximises the main window and
// passes the close box's request on, as openbox does for `wmctrl -c`.
class gui_held_button_close_test : public gui_results_test, public testing::WithParamInterface<t_held_case>
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(window_manager.running()) << window_manager.problem;
        gui_results_test::SetUp();
    }

    t_window_manager window_manager;
};

// The left button pressed on a part of the window that takes the mouse while
// the button is down (a piece dragged, the plan panned, a sash or a column
// border moved), the window closed by the window manager, the button let go
// only then: the window is deleted holding no mouse capture, which the
// toolkit would otherwise assert and later crash on when any window shows
// (the exit's error box among them), and the close writes what it always does.
TEST_P(gui_held_button_close_test, the_window_closes_sound_while_the_left_button_is_held_down)
{
    const t_held_case& c = GetParam();
    plan_and_show();
    set_check(main_window->move_piece_check, c.move_pieces);
    main_window->Raise();
    // The window manager has maximised the window and it has kept still
    // since: the pointer goes where the window shows what it aims at.
    wxRect last;
    int still = 0;
    ASSERT_TRUE(settle_until(
        [&]
        {
            const wxRect now = main_window->diagram_canvas->GetScreenRect();
            still = main_window->IsMaximized() && now == last ? still + 1 : 0;
            last = now;
            return still == 3;
        }));
    ui_state.parts_modified = false;
    std::filesystem::remove(user_paths.stock_file);
    wxUIActionSimulator pointer;
    pointer.MouseMove(c.point());
    settle_windows();
    pointer.MouseDown();
    const bool taken = settle_until([] { return wxWindow::GetCapture() != nullptr; });
    if (taken)
        send_close_request(*main_window);
    const bool closed = taken && settle_until([] { return main_window == nullptr; });
    // Let go whatever happened: a button left down would hold for the next
    // tests on this display.
    pointer.MouseUp();
    settle_windows();

    ASSERT_TRUE(taken) << "the press took the mouse";
    ASSERT_TRUE(closed) << "the window closed while the button was down";
    EXPECT_EQ(wxWindow::GetCapture(), nullptr) << "a deleted window left on the toolkit's capture stack";
    EXPECT_TRUE(std::filesystem::exists(user_paths.stock_file));
}

INSTANTIATE_TEST_SUITE_P(every_holder, gui_held_button_close_test, testing::ValuesIn(held_cases),
                         [](const testing::TestParamInfo<t_held_case>& info) { return info.param.name; });
} // namespace
