#pragma once
// Starting and stopping the whole program inside a test: a fresh HOME per
// start so the Documents folder is a temporary one, messages recorded and
// answered instead of shown, file, colour and font choosers and the browser
// answered the same way,
// the first start's language chooser answered before it opens, and a few
// helpers to look at the windows.

#include "app/message_sink.h"
#include "dialogs/prompts.h"

#include <wx/image.h>
#include <wx/log.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

class wxDialog;
class wxTopLevelWindow;
class wxWindow;

// The toolkit's error log, kept instead of shown; installed by the test that
// wants it with wxLog::SetActiveTarget.
class t_kept_log : public wxLog
{
  public:
    std::vector<std::string> errors;

  protected:
    void DoLogRecord(wxLogLevel level, const wxString& text, const wxLogRecordInfo&) override
    {
        if (level == wxLOG_Error)
            errors.push_back(text.utf8_string());
    }
};

// What a file dialog was asked with.
struct t_file_request
{
    std::string title;
    std::string default_name;
    std::string wildcard;
    bool save = false;
    // The folder the dialog opens in.
    std::string directory;
    // The dialog asks before a file of the name typed is replaced.
    bool asks_before_replacing = false;
};

// The one double of the prompts: records what was asked and answers it.
// Every test starts with a fresh one.
class t_test_prompts : public t_prompts
{
  public:
    t_message_answer show(const t_message& message) override;
    std::string choose_file(wxFileDialog& dialog) override;
    bool choose_colour(wxWindow* parent, wxColour& colour) override;
    bool choose_font(wxWindow* parent, wxFont& font) override;
    void open_in_browser(const std::string& address) override;

    std::vector<t_message> messages;
    // Answers to questions in order; No once they run out.
    std::deque<t_message_answer> answers;
    // Called as each message is shown, before it is answered: what happens
    // while a real message box runs its event loop.
    std::function<void(const t_message&)> while_shown;

    std::vector<t_file_request> file_requests;
    // Paths in order; an empty one, or none left, cancels. A test that
    // answers every file dialog alike sets file_answer instead.
    std::deque<std::string> file_answers;
    std::function<std::string(const t_file_request&)> file_answer;

    // Colours as 0x00BBGGRR in order; -1, or none left, cancels.
    std::deque<int32_t> colour_answers;
    // The colour each chooser was opened with.
    std::vector<int32_t> colour_requests;
    // Answers every colour chooser instead of colour_answers when set.
    std::function<bool(wxWindow* parent, wxColour& colour)> colour_answer;

    // The font chooser's answer; none cancels.
    std::function<bool(wxWindow* parent, wxFont& font)> font_answer;

    std::vector<std::string> opened_addresses;
};

extern t_test_prompts prompted;

struct t_language_answer
{
    // The name the chooser is given; empty leaves its preselection.
    std::string language;
    int shown = 0;
    bool parent_was_main_window = false;
    bool main_window_was_shown = false;
};

extern t_language_answer language_answer;
// How often a run's progress dialog was shown.
extern int progress_dialogs_shown;

// A test's answer to the modal windows it opens itself, asked before the
// window is shown: wxID_NONE lets it run its modal loop (the test then drives
// it, e.g. from CallAfter), any other code ends ShowModal at once with it.
extern std::function<int(wxDialog*)> modal_answer_of_test;

// A fresh HOME whose Documents folder the program uses (the toolkit falls
// back to HOME when the desktop names no Documents folder).
std::string make_test_home();
// The program's folder under the current test HOME.
std::string quillon_folder();

void start_test_program(const std::vector<std::string>& arguments = {});
// Closes the main window as the user would, lets the toolkit destroy it and
// runs the exit steps.
void stop_test_program();

// A window manager's request to close `window`, as its close box or
// `wmctrl -c` sends it: a WM_DELETE_WINDOW message, which the program reads
// with its next events.
void send_close_request(wxTopLevelWindow& window);

// Lets the toolkit lay out and paint what is pending.
void settle_windows();
// Lets the toolkit run until `done` holds: for what comes when a busy machine
// gets to it (a worker's step, a window placed by the window manager), never
// a fixed time. False when it has not come within a minute, which only a hang
// makes happen.
bool settle_until(const std::function<bool()>& done);
// No window manager maximises the frame under the virtual display: the main
// window at 1400x900 with its sashes placed as at start-up, for screenshots
// and hit tests that need room.
void size_main_window();
// The window's centre on the screen is the main window's, within the
// rounding of halving both sizes.
void expect_centred_on_main_window(const wxWindow& window);
// The window as it is on the screen; saved as build/screenshots/<name>.png.
wxImage capture_window(wxWindow* window, const std::string& name);
// The controls inside `window` that are shown smaller than their best size
// or that reach past the window's client area, each as "class 'label' best
// WxH at x,y size WxH"; grids, which scroll, are left out with their insides.
std::vector<std::string> cut_off_controls(wxWindow* window);
// What the toolkit writes to the standard error (GTK's complaints of
// squeezed controls among it) while `steps` run.
std::string standard_error_of(const std::function<void()>& steps);
// A part of the screen, saved the same way: for the toolkit's own windows
// that are no wxWindow (its message boxes).
wxImage capture_screen(const wxRect& rect, const std::string& name);
