// The GUI test programs run inside an initialised toolkit. A toolkit
// assertion fails the running test instead of opening a dialog that would
// hang CI, and every test starts from an empty HOME.

#include "gui_program.h"
#include "gui_start_failure.h"

#include "dialogs/choose_lang_window.h"
#include "mainwindow/main_quil_window.h"
#include "mainwindow/run_thread.h"
#include "shell/program_globals.h"
#include "shell/program_start.h"
#include "shell/quil_app.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/grid.h>
#include <wx/modalhook.h>
#include <wx/radiobox.h>
#include <wx/statbox.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

// Starts the toolkit around the whole test run, with one temporary folder holding the home
// folders, and stands in for the user wherever the program would ask something. Questions the
// program asks through its prompts land in `prompted`, which records them and replies from
// callbacks or queues a test has filled; modal windows are caught by a hook instead. A test
// normally calls start_test_program, acts, lets settle_windows or settle_until run the event loop,
// then calls stop_test_program. The remaining functions check layout, capture the screen or
// collect standard error.
t_test_prompts prompted;
t_language_answer language_answer;
int progress_dialogs_shown = 0;
std::function<int(wxDialog*)> modal_answer_of_test;

// The request is recorded before any answer is looked for, so an unanswered one can still be
// checked. A callback takes precedence and leaves the queue untouched. With two queued names, a
// third request gets the empty string.
std::string t_test_prompts::choose_file(wxFileDialog& dialog)
{
    file_requests.push_back({dialog.GetMessage().utf8_string(), dialog.GetFilename().utf8_string(),
                             dialog.GetWildcard().utf8_string(), dialog.HasFlag(wxFD_SAVE),
                             dialog.GetDirectory().utf8_string(), dialog.HasFlag(wxFD_OVERWRITE_PROMPT)});
    if (file_answer)
        return file_answer(file_requests.back());
    if (file_answers.empty())
        return std::string();
    const std::string answer = file_answers.front();
    file_answers.pop_front();
    return answer;
}

bool t_test_prompts::choose_colour(wxWindow* parent, wxColour& colour)
{
    // GetRGB puts red in the lowest byte, so pure red is recorded as 255 and pure blue as
    // 16711680. Queued answers use the same layout.
    colour_requests.push_back(static_cast<int32_t>(colour.GetRGB()));
    if (colour_answer)
        return colour_answer(parent, colour);
    if (colour_answers.empty())
        return false;
    const int32_t answer = colour_answers.front();
    colour_answers.pop_front();
    // A colour is never negative, so a negative entry stands for a refusal: it uses up its place
    // in the queue and leaves `colour` as it was.
    if (answer < 0)
        return false;
    colour.SetRGB(static_cast<wxUint32>(answer));
    return true;
}

t_message_answer t_test_prompts::show(const t_message& message)
{
    messages.push_back(message);
    // Runs before an answer is taken, so the callback can still queue the reply to this very
    // message.
    if (while_shown)
        while_shown(message);
    // Only the two asking kinds use up a queued answer. With one answer queued, a plain message
    // followed by a question gets ok, and the question gets the queued answer.
    if (message.kind != t_message_kind::question && message.kind != t_message_kind::yes_no)
        return t_message_answer::ok;
    if (answers.empty())
        return t_message_answer::no;
    const t_message_answer answer = answers.front();
    answers.pop_front();
    return answer;
}

bool t_test_prompts::choose_font(wxWindow* parent, wxFont& font)
{
    // The first test keeps an unset callback from being called, which would throw; without one the
    // font choice counts as refused.
    return font_answer && font_answer(parent, font);
}

void t_test_prompts::open_in_browser(const std::string& address)
{
    opened_addresses.push_back(address);
}

namespace
{
// Empty until make_test_home first runs; all the homes lie under it, so removing it removes them
// together.
std::string test_root;

// What one test asked and was answered never reaches the next.
class t_fresh_prompts : public testing::EmptyTestEventListener
{
    // Assigns in place, so the pointer given to install_prompts stays good. Callbacks are dropped
    // along with the records and queues.
    void OnTestStart(const testing::TestInfo&) override { prompted = t_test_prompts(); }
};

// Answers the language chooser before it is shown and lets the progress
// dialog of a run show for real (the run timer ends it); any other modal
// window in a test is a fault, since nothing would answer it.
class t_modal_answer : public wxModalDialogHook
{
  protected:
    // wxID_NONE lets the dialog open as usual; any other value becomes the result of ShowModal
    // without the dialog being shown. The two known windows are matched first, so
    // modal_answer_of_test is not asked about them.
    int Enter(wxDialog* dialog) override
    {
        if (dynamic_cast<t_progress_dialog_window*>(dialog))
        {
            ++progress_dialogs_shown;
            return wxID_NONE;
        }
        if (auto* chooser = dynamic_cast<t_choose_lang_window*>(dialog))
        {
            ++language_answer.shown;
            // The second test matters when both pointers are null: they compare equal, yet there
            // is no main window to be the parent.
            language_answer.parent_was_main_window = chooser->GetParent() == main_window && main_window;
            language_answer.main_window_was_shown = main_window && main_window->IsShown();
            // The choice is made in the chooser's own control, where it would be after a user's
            // click. An empty language keeps the selection the chooser came with.
            if (!language_answer.language.empty())
                chooser->language_radio_box->SetStringSelection(language_answer.language);
            return wxID_OK;
        }
        if (modal_answer_of_test)
            return modal_answer_of_test(dialog);
        ADD_FAILURE() << "an unexpected modal window: " << dialog->GetTitle().utf8_string();
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

t_modal_answer modal_answer;

// The program's own application object, so that what reaches its event loop
// is handled as in the program, without the start and exit that the tests
// run themselves.
class t_test_app : public t_QUIL_app
{
  public:
    bool OnInit() override { return true; }
    int OnExit() override { return wxApp::OnExit(); }
};

void fail_on_assert(const wxString& file, int line, const wxString& function, const wxString& condition,
                    const wxString& message)
{
    // Records a failure at the place of the assertion and returns, so the code that asserted
    // carries on.
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << "toolkit assertion " << condition.utf8_str().data() << " in " << function.utf8_str().data() << ": "
        << message.utf8_str().data();
}

[[noreturn]] void toolkit_did_not_start(const char* why)
{
    report_toolkit_not_started(why);
    // _Exit skips destructors and exit handlers, which could touch a half-started toolkit, so the
    // folder has to be removed by hand first. The error code keeps a failed removal from throwing.
    std::error_code ignored;
    std::filesystem::remove_all(test_root, ignored);
    std::_Exit(1);
}

class t_toolkit_environment : public testing::Environment
{
  public:
    void SetUp() override
    {
        // Nothing a test does reaches the real user's files.
        make_test_home();
        static char name[] = "quil_gui_tests";
        static char* argv[] = {name, nullptr};
        int argc = 1;
        // Set before wxEntryStart, which otherwise creates an application object itself. The
        // toolkit owns it from then on and deletes it in wxEntryCleanup.
        wxApp::SetInstance(new t_test_app);
        if (!wxEntryStart(argc, argv))
            toolkit_did_not_start("no display could be opened");
        wxSetAssertHandler(fail_on_assert);
        if (!wxTheApp->CallOnInit())
            toolkit_did_not_start("the application object did not initialise");
        // capture_screen needs the PNG handler to save its pictures.
        wxInitAllImageHandlers();
        modal_answer.Register();
        install_prompts(&prompted);
        // Set last, so TearDown undoes only a set-up that ran to its end.
        started = true;
    }

    void TearDown() override
    {
        if (!started)
            return;
        modal_answer.Unregister();
        install_prompts(nullptr);
        wxTheApp->OnExit();
        wxEntryCleanup();
        std::error_code ignored;
        std::filesystem::remove_all(test_root, ignored);
    }

  private:
    bool started = false;
};
} // namespace

// Each call moves HOME to a new, empty folder: the first ends in /home1, the second in /home2.
// Earlier homes stay until the root is removed.
std::string make_test_home()
{
    if (test_root.empty())
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quil-gui-XXXXXX").string();
        // mkdtemp writes the final name over the X's in `pattern`, hence the modifiable string.
        test_root = mkdtemp(pattern.data());
    }
    static int count = 0;
    const std::string home = test_root + "/home" + std::to_string(++count);
    std::filesystem::create_directories(home);
    setenv("HOME", home.c_str(), 1);
    return home;
}

std::string quillon_folder()
{
    // HOME is read at each call, so the result follows the latest make_test_home.
    return std::string(getenv("HOME")) + "/tarsel/quillon";
}

void start_test_program(const std::vector<std::string>& arguments)
{
    // Queued file and colour answers are dropped here, so a test queues them after the start.
    // Message answers, callbacks and the chosen language are kept and can serve the start itself.
    prompted.messages.clear();
    prompted.file_requests.clear();
    prompted.file_answers.clear();
    prompted.colour_answers.clear();
    prompted.colour_requests.clear();
    language_answer.shown = 0;
    start_program(arguments);
    settle_windows();
}

void stop_test_program()
{
    // Close(false) lets the window refuse, as it may for a user. The window is destroyed later by
    // the event loop, so the check must come after settling. ASSERT_EQ leaves the function on
    // failure, which keeps finish_program from running under an open window.
    if (main_window)
        main_window->Close(false);
    settle_windows();
    ASSERT_EQ(main_window, nullptr) << "the main window did not close";
    finish_program();
}

void settle_windows()
{
    // Handling one event can queue others, so a single pass is not enough. Ten rounds with their
    // pauses take at least 50 ms.
    for (int i = 0; i < 10; ++i)
    {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
        wxYield();
        wxMilliSleep(5);
    }
}

// The condition is tested before any waiting, so one already met costs nothing. The limit is
// checked between rounds only, on a clock that changes to the system time don't affect.
bool settle_until(const std::function<bool()>& done)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!done())
    {
        if (std::chrono::steady_clock::now() > end)
            return false;
        settle_windows();
    }
    return true;
}

void send_close_request(wxTopLevelWindow& window)
{
    // Sends the message a window manager sends for its close button, so the close arrives through
    // GTK rather than by a direct call. The window must already have its GDK window.
    GdkWindow* gdk_window = gtk_widget_get_window(window.GetHandle());
    Display* display = GDK_WINDOW_XDISPLAY(gdk_window);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = GDK_WINDOW_XID(gdk_window);
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    // Queued for the program before whatever the test sends next.
    XSync(display, False);
}

void size_main_window()
{
    main_window->SetSize(1400, 900);
    // The new size has to reach the layout before the sashes are placed by it.
    settle_windows();
    main_window->place_sashes();
    settle_windows();
}

void expect_centred_on_main_window(const wxWindow& window)
{
    const wxRect shown = window.GetScreenRect();
    const wxRect frame = main_window->GetScreenRect();
    // Halving whole numbers drops up to half a pixel on each side, so the centres may differ by 2.
    // A window at 100 with width 401 has its centre at 300.
    EXPECT_NEAR(shown.x + shown.width / 2, frame.x + frame.width / 2, 2);
    EXPECT_NEAR(shown.y + shown.height / 2, frame.y + frame.height / 2, 2);
}

wxImage capture_window(wxWindow* window, const std::string& name)
{
    window->Refresh();
    window->Update();
    // GTK paints on its frame clock: give it a few frames before reading the screen.
    for (int i = 0; i < 6; ++i)
    {
        settle_windows();
        wxMilliSleep(20);
    }
    return capture_screen(window->GetScreenRect(), name);
}

namespace
{
// Compares every control with the client area of `top`, however deeply it is nested. Skipping a
// child skips all it holds, such as a hidden page or a grid's inner windows.
void collect_cut_off(wxWindow* top, wxWindow* parent, std::vector<std::string>& cut)
{
    const wxSize client = top->GetClientSize();
    for (wxWindow* child : parent->GetChildren())
    {
        if (child->IsTopLevel() || !child->IsShown() || dynamic_cast<wxGrid*>(child))
            continue;
        // A group's frame is sized by its sizer around the controls it holds,
        // which are checked themselves.
        const wxSize best = dynamic_cast<wxStaticBox*>(child) ? wxSize() : child->GetBestSize();
        const wxRect rect(top->ScreenToClient(child->GetScreenPosition()), child->GetSize());
        // GetRight is the last pixel inside: in a client area 300 wide, a control at 200 with
        // width 100 ends at 299 and passes, while width 101 ends at 300 and is reported.
        if (rect.width < best.x || rect.height < best.y || rect.x < 0 || rect.y < 0 ||
            rect.GetRight() >= client.x || rect.GetBottom() >= client.y)
            cut.push_back(wxString(child->GetClassInfo()->GetClassName()).utf8_string() + " '" +
                          child->GetLabel().utf8_string() + "' best " + std::to_string(best.x) + "x" +
                          std::to_string(best.y) + " at " + std::to_string(rect.x) + "," +
                          std::to_string(rect.y) + " size " + std::to_string(rect.width) + "x" +
                          std::to_string(rect.height) + " in " + std::to_string(client.x) + "x" +
                          std::to_string(client.y));
        // Goes on below a control already reported, so a panel and a control in it can both be
        // listed.
        collect_cut_off(top, child, cut);
    }
}
} // namespace

std::vector<std::string> cut_off_controls(wxWindow* window)
{
    std::vector<std::string> cut;
    collect_cut_off(window, window, cut);
    return cut;
}

std::string standard_error_of(const std::function<void()>& steps)
{
    // This also moves HOME, so `steps` run with a new home and quillon_folder names a place in it
    // afterwards.
    const std::filesystem::path path = std::filesystem::path(make_test_home()) / "stderr.txt";
    // Text still buffered from before would otherwise end up in the file; the flush after `steps`
    // likewise keeps their text from going to the restored stream.
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Redirects the descriptor itself, so what C libraries write is caught too. It stays open as
    // standard error after `file` is closed.
    dup2(file, STDERR_FILENO);
    close(file);
    steps();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

// `rect` is in screen coordinates and must lie within the screen, or XGetImage fails. Whatever
// covers the area is captured with it. Without a display the image comes back black and no file is
// written.
wxImage capture_screen(const wxRect& rect, const std::string& name)
{
    // The screen is read straight from the X server: the toolkit's screen
    // context keeps showing what it saw first.
    wxImage image(rect.width, rect.height);
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return image;
    if (XImage* shot =
            XGetImage(display, DefaultRootWindow(display), rect.x, rect.y, static_cast<unsigned>(rect.width),
                      static_cast<unsigned>(rect.height), AllPlanes, ZPixmap))
    {
        for (int y = 0; y < rect.height; ++y)
            for (int x = 0; x < rect.width; ++x)
            {
                const unsigned long pixel = XGetPixel(shot, x, y);
                // Takes red from bits 16 to 23, green from 8 to 15 and blue from the lowest eight:
                // 0x336699 gives 0x33, 0x66 and 0x99.
                image.SetRGB(x, y, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
            }
        XDestroyImage(shot);
    }
    XCloseDisplay(display);
    std::filesystem::create_directories(QUIL_SCREENSHOT_DIR);
    image.SaveFile(std::string(QUIL_SCREENSHOT_DIR) + "/" + name + ".png", wxBITMAP_TYPE_PNG);
    return image;
}

int main(int argc, char** argv)
{
    // No accessibility bus under a virtual display: asking for it only waits.
    setenv("NO_AT_BRIDGE", "1", 0);
    // The Documents folder comes from HOME alone, never from the user's desktop settings.
    unsetenv("XDG_CONFIG_HOME");
    // Both variables are set before this because the toolkit starts inside RUN_ALL_TESTS, when the
    // environment is set up. GoogleTest takes ownership of the environment and the listener.
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new t_toolkit_environment);
    testing::UnitTest::GetInstance()->listeners().Append(new t_fresh_prompts);
    return RUN_ALL_TESTS();
}
