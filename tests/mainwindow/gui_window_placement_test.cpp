// Where the progress window and the Sort window open, as a user sees them on
// a desktop: under a window manager, which places windows itself, measured
// on the X server's frames rather than on what the toolkit believes.

#include "app/gui_program.h"
#include "dialogs/modal_script.h"
#include "gui_results_support.h"

#include "app/ui_language.h"
#include "dialogs/sort_options_dialog.h"
#include "mainwindow/run_thread.h"
#include "shell/program_globals.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/splitter.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Last: Xlib's macros (None, Status) would clash with the names above.
#include "app/window_manager.h"

#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

namespace
{
Window x_window_of(wxWindow* window)
{
    GdkWindow* gdk_window = gtk_widget_get_window(window->GetHandle());
    return gdk_window ? gdk_x11_window_get_xid(gdk_window) : None;
}

// The outer rectangle of a top-level window on the screen: the window
// manager's frame around it, or the window itself where there is none; an
// empty one while the window is not on the screen.
wxRect frame_on_screen(wxWindow* window)
{
    Window frame = x_window_of(window);
    Display* display = frame != None ? XOpenDisplay(nullptr) : nullptr;
    if (!display)
        return wxRect();
    wxRect rect;
    for (;;)
    {
        Window root = None;
        Window parent = None;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, frame, &root, &parent, &children, &count))
            break;
        if (children)
            XFree(children);
        if (parent == root || parent == None)
        {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, frame, &attributes) && attributes.map_state == IsViewable)
                rect = wxRect(attributes.x, attributes.y, attributes.width + 2 * attributes.border_width,
                              attributes.height + 2 * attributes.border_width);
            break;
        }
        frame = parent;
    }
    XCloseDisplay(display);
    return rect;
}

// What `read` finds of the window's own X window on a connection of its
// own; `none` when the window is not on the screen.
template <typename t_result, typename t_read>
t_result read_x_window(wxWindow* window, t_result none, t_read read)
{
    const Window own = x_window_of(window);
    Display* display = own != None ? XOpenDisplay(nullptr) : nullptr;
    if (!display)
        return none;
    const t_result result = read(display, own);
    XCloseDisplay(display);
    return result;
}

// The window's own area on the screen, inside the window manager's frame.
wxRect area_on_screen(wxWindow* window)
{
    return read_x_window(
        window, wxRect(),
        [](Display* display, Window own)
        {
            XWindowAttributes attributes;
            Window child = None;
            int x = 0;
            int y = 0;
            if (XGetWindowAttributes(display, own, &attributes) &&
                XTranslateCoordinates(display, own, DefaultRootWindow(display), 0, 0, &x, &y, &child))
                return wxRect(x, y, attributes.width, attributes.height);
            return wxRect();
        });
}

// The least size the window asks of the window manager (its WM_NORMAL_HINTS),
// an empty one when it asks for none.
wxSize least_size_on_screen(wxWindow* window)
{
    return read_x_window(window, wxSize(),
                         [](Display* display, Window own)
                         {
                             XSizeHints hints{};
                             long supplied = 0;
                             if (XGetWMNormalHints(display, own, &hints, &supplied) &&
                                 (hints.flags & PMinSize))
                                 return wxSize(hints.min_width, hints.min_height);
                             return wxSize();
                         });
}

// One round of the program and the window manager: the program handles what
// has come and sends what it asks for, the window manager handles all of it,
// and the program reads what that brought (where its windows went, the focus).
void program_and_window_manager_round()
{
    settle_windows();
    gdk_display_sync(gdk_display_get_default());
    EXPECT_TRUE(t_window_manager::handled_until_now()) << "the window manager does not answer";
    settle_windows();
}

// The frame of `window` once it is on the screen and has stopped moving: the
// window manager places and decorates a window some time after the toolkit
// shows it, and the program may move it again once it sees where it went.
// Settled when two rounds of both, however long a busy machine makes them,
// left it where it was.
wxRect settled_frame(wxWindow* window)
{
    wxRect last;
    int still = 0;
    // Bounded only against a window that never stops moving.
    for (int round = 0; round < 200 && still < 2; ++round)
    {
        program_and_window_manager_round();
        const wxRect now = frame_on_screen(window);
        still = !now.IsEmpty() && now == last ? still + 1 : 0;
        last = now;
    }
    return last;
}

// The window's area made `size` by the window manager, as a user's drag of
// its border has it resized: a _NET_MOVERESIZE_WINDOW request from a pager,
// as wmctrl sends it.
void ask_window_manager_to_resize(wxWindow* window, const wxSize& size)
{
    read_x_window(window, 0,
                  [&](Display* display, Window own)
                  {
                      XEvent event{};
                      event.xclient.type = ClientMessage;
                      event.xclient.window = own;
                      event.xclient.message_type = XInternAtom(display, "_NET_MOVERESIZE_WINDOW", False);
                      event.xclient.format = 32;
                      // The width and the height given (bits 10 and 11), from a
                      // pager (source 2 in bits 12 and 13).
                      event.xclient.data.l[0] = (1L << 10) | (1L << 11) | (2L << 12);
                      event.xclient.data.l[3] = size.GetWidth();
                      event.xclient.data.l[4] = size.GetHeight();
                      XSendEvent(display, DefaultRootWindow(display), False,
                                 SubstructureRedirectMask | SubstructureNotifyMask, &event);
                      XSync(display, False);
                      return 0;
                  });
}

// Whether the window's area, as the window manager reports it on the X
// server, came to `size`, and the toolkit has laid the window out at it.
bool area_comes_to(wxWindow* window, const wxSize& size)
{
    for (int i = 0; i < 200; ++i)
    {
        settle_windows();
        if (area_on_screen(window).GetSize() == size && window->GetClientSize() == size)
            return true;
    }
    return false;
}

// The main window restored from `maximised` through the window manager,
// which takes its time.
void restore(const wxRect& maximised)
{
    main_window->Maximize(false);
    EXPECT_TRUE(settle_until([&] { return frame_on_screen(main_window) != maximised; }))
        << "the window manager did not restore the window";
    settled_frame(main_window);
}

// The main window restored, then made as small as a user's drag of its
// border makes it.
void restore_and_make_small(const wxRect& maximised)
{
    restore(maximised);
    main_window->SetSize(400, 700);
    settled_frame(main_window);
}

// The program started, its main window maximised by the window manager.
void start_maximised()
{
    start_test_program();
    ASSERT_NE(main_window, nullptr);
    ASSERT_TRUE(settle_until([] { return main_window->IsMaximized(); }))
        << "the window manager did not maximise the window";
    settled_frame(main_window);
}

// The splitter's length along its split: its width side by side, its height
// one above the other.
int extent(wxSplitterWindow* splitter)
{
    const wxSize size = splitter->GetClientSize();
    return splitter->GetSplitMode() == wxSPLIT_VERTICAL ? size.GetWidth() : size.GetHeight();
}

double share(wxSplitterWindow* splitter)
{
    return static_cast<double>(splitter->GetSashPosition()) / extent(splitter);
}

// A drag of the sash with the mouse, from its middle to `position`.
void drag(wxSplitterWindow* splitter, int position)
{
    const bool across = splitter->GetSplitMode() == wxSPLIT_VERTICAL;
    const int middle = splitter->GetSashPosition() + splitter->GetSashSize() / 2;
    const wxSize size = splitter->GetClientSize();
    const wxPoint from =
        across ? wxPoint(middle, size.GetHeight() / 2) : wxPoint(size.GetWidth() / 2, middle);
    const wxPoint to = across ? wxPoint(position + splitter->GetSashSize() / 2, from.y)
                              : wxPoint(from.x, position + splitter->GetSashSize() / 2);
    main_window->Raise();
    wxUIActionSimulator mouse;
    mouse.MouseMove(splitter->ClientToScreen(from));
    settle_windows();
    mouse.MouseDown();
    settle_windows();
    mouse.MouseMove(splitter->ClientToScreen((from + to) / 2));
    settle_windows();
    mouse.MouseMove(splitter->ClientToScreen(to));
    settle_windows();
    mouse.MouseUp();
    for (int i = 0; i < 100 && std::abs(splitter->GetSashPosition() - position) > 1; ++i)
        settle_windows();
    EXPECT_NEAR(splitter->GetSashPosition(), position, 1) << "the sash was not dragged";
}

// The window's frame, as the user sees it, centred on the main window's area
// (below its title bar).
void expect_centred_on_main_window(wxWindow* window, const std::string& where)
{
    const wxRect shown = settled_frame(window);
    const wxRect area = area_on_screen(main_window);
    ASSERT_FALSE(shown.IsEmpty()) << where << ": not on the screen";
    const std::string place = where + ": at " + std::to_string(shown.x) + "," + std::to_string(shown.y) +
                              " size " + std::to_string(shown.width) + "x" + std::to_string(shown.height);
    EXPECT_NEAR(shown.x + shown.width / 2, area.x + area.width / 2, 2) << place;
    EXPECT_NEAR(shown.y + shown.height / 2, area.y + area.height / 2, 2) << place;
}

// The program under a window manager, which maximises its main window as on
// a desktop.
class gui_window_placement_test : public testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(window_manager.running()) << window_manager.problem;
        make_test_home();
        start_maximised();
        prompted.messages.clear();
    }
    void TearDown() override
    {
        prompted.answers = {t_message_answer::no};
        stop_test_program();
    }

    t_window_manager window_manager;
};

// Each Start shows the kept progress window: centred on the main window at
// the first run, at a later one, and in another language.
TEST_F(gui_window_placement_test, the_progress_window_opens_centred_on_the_main_window_at_every_run)
{
    analyzer->technical_parameters->rectangular.optimization_level = 1;
    for (const char* language : {"English", "English", "Thai"})
    {
        SCOPED_TRACE(language);
        select_ui_language(language);
        main_window->set_texts();
        // The run waits at its first step until the window has been looked at.
        t_worker_gate gate;
        main_window->worker_progress = waiting_at_tick(1, gate);
        bool looked = false;
        t_when look([] { return progress_dialog && progress_dialog->IsModal(); },
                    [&]
                    {
                        expect_centred_on_main_window(progress_dialog, language);
                        capture_window(progress_dialog, std::string("progress_window_") + language);
                        looked = true;
                        gate.open();
                    });
        press_button(main_window->start_button);
        settle_windows();
        EXPECT_TRUE(looked) << "the run ended before its window was looked at";
        EXPECT_TRUE(ui_state.run_done);
    }
    main_window->worker_progress = count_progress_tick;
    select_ui_language("English");
    main_window->set_texts();
}

// The sizes the toolkit reports for a window while it is shown.
struct t_sizes_while_shown
{
    explicit t_sizes_while_shown(wxWindow& window) : window(window)
    {
        window.Bind(wxEVT_SIZE, &t_sizes_while_shown::on_size, this);
    }
    ~t_sizes_while_shown() { window.Unbind(wxEVT_SIZE, &t_sizes_while_shown::on_size, this); }
    t_sizes_while_shown(const t_sizes_while_shown&) = delete;
    t_sizes_while_shown& operator=(const t_sizes_while_shown&) = delete;

    void on_size(wxSizeEvent& event)
    {
        event.Skip();
        if (window.IsShown())
            sizes.push_back(event.GetSize());
    }

    wxWindow& window;
    std::vector<wxSize> sizes;
};

// The Sort window asks the direction for the column of the cursor: centred
// on the main window at its first opening, with a heading of another width
// and in another language, once its size has settled. The kept window goes
// up at the size of its new texts: one that changes size on the screen sets
// its centring racing the window manager.
TEST_F(gui_window_placement_test, the_sort_window_opens_centred_on_the_main_window_every_time)
{
    const t_parts_columns& columns = interface_config.parts_columns[0];
    const std::pair<const char*, int> openings[] = {
        {"English", columns.Length}, {"English", columns.Grain}, {"Hindi", columns.Quantity}};
    for (const auto& [language, column] : openings)
    {
        const std::string where = std::string(language) + " column " + std::to_string(column);
        select_ui_language(language);
        main_window->set_texts();
        main_window->parts_grid->SetGridCursor(0, column);
        // From the second opening on: the first one's size changes on the
        // screen once the toolkit learns the window manager's frame.
        std::optional<t_sizes_while_shown> sizes;
        if (main_window->sort_options_dialog)
            sizes.emplace(*main_window->sort_options_dialog);
        t_modal_scripts scripts;
        scripts.then(
            [&](wxDialog& dialog)
            {
                expect_centred_on_main_window(&dialog, where);
                for (const wxSize& size : sizes ? sizes->sizes : std::vector<wxSize>())
                {
                    EXPECT_TRUE(size == dialog.GetSize())
                        << where << ": went up at " << size.x << "x" << size.y << ", not at its size "
                        << dialog.GetSize().x << "x" << dialog.GetSize().y;
                }
                dialog.EndModal(0);
            });
        press(main_window->parts_sort_button);
    }
    select_ui_language("English");
    main_window->set_texts();
}

// The window made smaller than its two sides need, through the window
// manager as a user drags its border: it stops at the least size that holds
// both sides' minimum, in the language of the widest captions.
TEST_F(gui_window_placement_test, a_window_made_small_by_the_window_manager_keeps_both_sides)
{
    select_ui_language("Russian");
    main_window->set_texts();
    restore_and_make_small(settled_frame(main_window));
    wxSplitterWindow* splitter = main_window->main_splitter;
    const int minimum = splitter->GetMinimumPaneSize();
    EXPECT_GE(area_on_screen(main_window).width, 2 * minimum + splitter->GetSashSize());
    EXPECT_GE(main_window->data_page->GetSize().GetWidth(), minimum);
    EXPECT_GE(main_window->results_page->GetSize().GetWidth(), minimum);
    capture_window(main_window, "small_window_under_a_window_manager_Russian");
    select_ui_language("English");
    main_window->set_texts();
}

// Maximised and restored through the window manager again and again, each
// time made as small as it goes: the least size stays what both sides and
// the top bar need, and the window as small as it goes shows them whole.
TEST_F(gui_window_placement_test, maximising_and_restoring_keeps_the_least_size)
{
    const wxSize least = least_size_on_screen(main_window);
    ASSERT_GT(least.GetWidth(), 0);
    const wxRect maximised = settled_frame(main_window);
    wxSplitterWindow* splitter = main_window->main_splitter;
    for (int cycle = 1; cycle <= 4; ++cycle)
    {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        restore_and_make_small(maximised);
        const wxSize now = least_size_on_screen(main_window);
        EXPECT_EQ(now.GetWidth(), least.GetWidth());
        EXPECT_EQ(now.GetHeight(), least.GetHeight());
        const int width = area_on_screen(main_window).width;
        EXPECT_GE(width, 2 * splitter->GetMinimumPaneSize() + splitter->GetSashSize());
        wxWindow* two_panels = main_window->two_panels_check;
        EXPECT_LE(two_panels->GetPosition().x + two_panels->GetBestSize().GetWidth(),
                  two_panels->GetParent()->GetClientSize().GetWidth())
            << "the 2 panels box cut off in a window " << width << " wide";
        if (cycle == 4)
            capture_window(main_window, "small_window_after_maximising_and_restoring");
        main_window->Maximize(true);
        EXPECT_TRUE(settle_until([&] { return frame_on_screen(main_window) == maximised; }))
            << "the window manager did not maximise the window again";
        settled_frame(main_window);
    }
}
// The sashes where the user dragged them, then the window restored, made
// small and maximised again through the window manager, twice: the panes
// grow back with the window, each split at the share of the splitter it had
// (the user's drag at the small size included), the parts grid shows its
// rows again, and the least size stays.
TEST_F(gui_window_placement_test, the_panes_grow_back_with_the_window_in_the_shares_they_had)
{
    const wxRect maximised = settled_frame(main_window);
    const wxSize full = area_on_screen(main_window).GetSize();
    const wxSize least = least_size_on_screen(main_window);
    ASSERT_GT(least.GetWidth(), 0);
    const wxSize small(std::max(600, least.GetWidth()), std::max(700, least.GetHeight()));
    ASSERT_LT(small.GetWidth(), full.GetWidth());
    wxSplitterWindow* sides = main_window->main_splitter;
    wxSplitterWindow* data = main_window->data_splitter;
    const auto shown_rows = []
    {
        wxGrid* grid = main_window->parts_grid;
        return grid->GetGridWindow()->GetClientSize().GetHeight() / grid->GetDefaultRowSize();
    };

    drag(sides, extent(sides) * 3 / 10);
    drag(data, extent(data) * 6 / 10);
    double sides_share = share(sides);
    double data_share = share(data);
    const int rows = shown_rows();
    const int sides_position = sides->GetSashPosition();
    for (int cycle = 1; cycle <= 2; ++cycle)
    {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        restore(maximised);
        ask_window_manager_to_resize(main_window, small);
        ASSERT_TRUE(area_comes_to(main_window, small))
            << "made " << area_on_screen(main_window).width << "x" << area_on_screen(main_window).height;
        ASSERT_LT(sides->GetSashPosition(), sides_position) << "the small window squeezes the data side";
        if (cycle == 2)
        {
            // The user's own drag in the small window: its share is kept.
            drag(data, extent(data) / 2);
            data_share = share(data);
            capture_window(main_window, "small_window_with_the_sash_dragged");
        }
        main_window->Maximize(true);
        ASSERT_TRUE(area_comes_to(main_window, full));
        settled_frame(main_window);
        EXPECT_NEAR(sides->GetSashPosition(), sides_share * extent(sides), 1);
        EXPECT_NEAR(data->GetSashPosition(), data_share * extent(data), 1);
        if (cycle == 1)
        {
            EXPECT_EQ(shown_rows(), rows);
        }
        EXPECT_EQ(least_size_on_screen(main_window), least);
    }
    // The frame as the window manager has it: the toolkit's guess of the
    // maximised window's frame reaches past the screen, which cannot be read.
    main_window->Refresh();
    main_window->Update();
    settle_windows();
    capture_screen(frame_on_screen(main_window), "maximised_again_after_a_small_window");
}

// A language of wider captions chosen in a window as small as it goes pushes
// the sash to the data side's new least width: the panes still grow with the
// window when it is maximised again.
TEST_F(gui_window_placement_test, after_wider_captions_in_a_small_window_the_panes_still_grow_with_it)
{
    const wxRect maximised = settled_frame(main_window);
    const wxSize full = area_on_screen(main_window).GetSize();
    const wxSize least = least_size_on_screen(main_window);
    restore(maximised);
    const wxSize small(least.GetWidth(), std::max(700, least.GetHeight()));
    ask_window_manager_to_resize(main_window, small);
    ASSERT_TRUE(area_comes_to(main_window, small));
    wxSplitterWindow* sides = main_window->main_splitter;
    const int english = sides->GetSashPosition();
    select_ui_language("Russian");
    main_window->set_texts();
    settle_windows();
    ASSERT_GT(sides->GetMinimumPaneSize(), english) << "the Russian captions need more room";
    const int russian = sides->GetSashPosition();
    EXPECT_GE(russian, sides->GetMinimumPaneSize());
    main_window->Maximize(true);
    ASSERT_TRUE(area_comes_to(main_window, full));
    EXPECT_GT(sides->GetSashPosition(), russian) << "the data side stays as narrow as in the small window";
    select_ui_language("English");
    main_window->set_texts();
}

// What the user sees of the panes, and where the sashes stand.
struct t_panes
{
    int data_side;
    int parts_grid;
    int sides_sash;
    int data_sash;
};

t_panes panes_now()
{
    return {main_window->data_page->GetSize().GetWidth(), main_window->parts_grid->GetSize().GetHeight(),
            main_window->main_splitter->GetSashPosition(), main_window->data_splitter->GetSashPosition()};
}

// Every start maximises the window. Restored to the size it had before, then
// closed, and started again, three rounds: the panes come back as they were
// in the maximised window, not at the small window's positions (each round
// narrowed them until no row of the parts grid showed). Then the same with
// both sashes dragged in a small window before the first close: they come
// back in the shares the drags gave them.
TEST_F(gui_window_placement_test, the_panes_come_back_in_their_shares_after_closes_of_a_restored_window)
{
    const wxRect maximised = settled_frame(main_window);
    const wxSize full = area_on_screen(main_window).GetSize();
    const t_panes first = panes_now();
    const int sides_length = extent(main_window->main_splitter);
    const int data_length = extent(main_window->data_splitter);
    for (const bool dragged : {false, true})
    {
        t_panes expected = first;
        for (int round = 1; round <= 3; ++round)
        {
            SCOPED_TRACE(std::string(dragged ? "dragged, " : "") + "round " + std::to_string(round));
            restore(maximised);
            ASSERT_LT(main_window->main_splitter->GetSashPosition(), expected.sides_sash)
                << "the restored window squeezes the data side";
            if (dragged && round == 1)
            {
                ask_window_manager_to_resize(main_window, wxSize(900, 800));
                ASSERT_TRUE(area_comes_to(main_window, wxSize(900, 800)));
                wxSplitterWindow* sides = main_window->main_splitter;
                wxSplitterWindow* data = main_window->data_splitter;
                drag(sides, extent(sides) * 2 / 5);
                drag(data, extent(data) * 3 / 5);
                expected.sides_sash = static_cast<int>(std::lround(share(sides) * sides_length));
                expected.data_sash = static_cast<int>(std::lround(share(data) * data_length));
                // The data side at least as wide as at first: the parts
                // panel's buttons take as many lines above the grid.
                ASSERT_GE(expected.sides_sash, first.sides_sash);
                expected.data_side = first.data_side + expected.sides_sash - first.sides_sash;
                expected.parts_grid = first.parts_grid + expected.data_sash - first.data_sash;
            }
            // The first start's sample parts left unsaved.
            prompted.answers = {t_message_answer::no};
            stop_test_program();
            start_maximised();
            ASSERT_EQ(area_on_screen(main_window).GetSize(), full);
            const t_panes shown = panes_now();
            EXPECT_NEAR(shown.data_side, expected.data_side, 2);
            EXPECT_NEAR(shown.parts_grid, expected.parts_grid, 2);
            EXPECT_NEAR(shown.sides_sash, expected.sides_sash, 2);
            EXPECT_NEAR(shown.data_sash, expected.data_sash, 2);
        }
    }
    main_window->Refresh();
    main_window->Update();
    settle_windows();
    capture_screen(frame_on_screen(main_window), "maximised_after_closes_of_a_restored_window");
}
} // namespace
