// What Project > Open, the wheel turned from the diagram's fit to its top
// zoom and then Statistics cost through the main window on a project whose
// one piece label is a megabyte in six scripts, a letter of 60 000 marks or
// 20 000 family emoji, against the same project with the label's words once;
// and on plans of 100 000 sheets whose labels are of 500 characters, against
// labels of a short word. Needs a display (run it under Xvfb). Each case runs
// in a child process of its own, on a fresh home.
//
//     open_bench                            every case
//     open_bench CASE ...                   the cases named
//     open_bench --write-project CASE FILE  the case's project, for the
//                                           program itself

#include "../tests/support/long_label_project.h"
#include "../tests/support/long_texts.h"
#include "child_cases.h"
#include "dialogs/choose_lang_window.h"
#include "dialogs/project_selector_window.h"
#include "dialogs/prompts.h"
#include "drawing/ui_state.h"
#include "labelled_sheets.h"
#include "mainwindow/main_quil_window.h"
#include "printing/statistics_window.h"
#include "shell/program_globals.h"
#include "shell/program_start.h"
#include "shell/quil_app.h"
#include "window_driver.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/modalhook.h>
#include <wx/panel.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace
{
struct t_case
{
    const char* name;
    const char* what;
    // The longest label of the project.
    std::size_t label_bytes;
    std::function<bool(const std::string& path, std::string* failure)> write;
};

const std::string& short_label()
{
    static const std::string label = megabyte_label().substr(0, megabyte_label().find("\xD8\xA8 ") + 3);
    return label;
}

const std::string& marks_label()
{
    static const std::string label = []
    {
        std::string text = "a";
        for (int i = 0; i < 60000; ++i)
            text += "\xCC\x81";
        return text;
    }();
    return label;
}

const std::string& family_label()
{
    static const std::string label = []
    {
        std::string text;
        for (int i = 0; i < 20000; ++i)
            text += "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7\xE2\x80\x8D\xF0"
                    "\x9F\x91\xA6";
        return text;
    }();
    return label;
}

// The project of one label.
std::function<bool(const std::string&, std::string*)> one_label(const std::string& (*label)())
{
    return [label](const std::string& path, std::string* failure)
    { return write_labelled_project(path, label(), failure); };
}

// The plan of `count` sheets labelled "WORD k", as statistics_bench makes it.
std::function<bool(const std::string&, std::string*)> labelled_plan_of(int count, const std::string& word)
{
    return [count, word](const std::string& path, std::string* failure)
    {
        t_analyzer a;
        labelled_sheets(a, count, [&](int k) { return word + ' ' + std::to_string(k); });
        return save_plan_project(a, path, failure);
    };
}

const std::vector<t_case>& cases()
{
    static const std::vector<t_case> all = {
        {"label_megabyte", "one piece label of 1 MiB in six scripts", megabyte_label().size(),
         one_label(megabyte_label)},
        {"label_short", "the same project, the label's words once", short_label().size(),
         one_label(short_label)},
        {"label_marks", "a letter followed by 60 000 acute accents", marks_label().size(),
         one_label(marks_label)},
        {"label_family", "20 000 family emoji joined by zero-width joiners", family_label().size(),
         one_label(family_label)},
        {"labels_long_100000",
         "100 000 sheets of stock and part rows of their own, labelled \"500 characters k\"",
         std::strlen(long_label()) + 7, labelled_plan_of(100000, long_label())},
        {"labels_accented_100000", "the same labelled \"T\xC3\xBCr k\"", 11,
         labelled_plan_of(100000, "T\xC3\xBCr")},
    };
    return all;
}

// Answers the file chooser with the project and every message with its
// first answer; nothing else is asked.
class t_bench_prompts : public t_prompts
{
  public:
    std::string path;
    t_message_answer show(const t_message& message) override
    {
        // The sample parts of a first start are left unsaved; a refusal is said.
        if (message.kind == t_message_kind::error)
            std::fprintf(stderr, "%s\n", message.text.c_str());
        return t_message_answer::no;
    }
    std::string choose_file(wxFileDialog&) override { return path; }
    bool choose_colour(wxWindow*, wxColour&) override { return false; }
    bool choose_font(wxWindow*, wxFont&) override { return false; }
    void open_in_browser(const std::string&) override {}
};

// The language chooser of a first start, the project selector (Open) and
// its sections (all) are answered; the statistics window is shown and left
// once it has handled what its showing brought, the time of that kept.
class t_bench_windows : public wxModalDialogHook
{
  public:
    std::chrono::steady_clock::time_point clicked;
    double statistics_answered = -1;

  protected:
    int Enter(wxDialog* dialog) override
    {
        if (dynamic_cast<t_choose_lang_window*>(dialog))
            return wxID_OK;
        if (dynamic_cast<t_project_selector_window*>(dialog))
            return t_project_selector_window::open_result;
        if (auto* statistics = dynamic_cast<t_statistics_quil_window*>(dialog))
        {
            statistics->CallAfter(
                [this, statistics]
                {
                    statistics->Update();
                    settle();
                    statistics_answered = seconds_since(clicked);
                    statistics->EndModal(wxID_CANCEL);
                });
            return wxID_NONE;
        }
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}
};

// The program's own application object, started and ended by the driver.
class t_bench_app : public t_QUIL_app
{
  public:
    bool OnInit() override { return true; }
    int OnExit() override { return wxApp::OnExit(); }
};

void press(wxButton* button)
{
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

void run_case(const t_case& c)
{
    std::string home = (std::filesystem::temp_directory_path() / "quil-open-bench-XXXXXX").string();
    if (!mkdtemp(home.data()))
        return;
    setenv("HOME", home.c_str(), 1);
    t_bench_prompts answers;
    answers.path = home + "/project.xml";
    std::string failure;
    if (!c.write(answers.path, &failure))
    {
        std::printf("%s\tnot written: %s\n", c.name, failure.c_str());
        return;
    }
    static char name[] = "open_bench";
    static char* argv[] = {name, nullptr};
    int argc = 1;
    wxApp::SetInstance(new t_bench_app);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
    {
        std::printf("%s\tno display\n", c.name);
        std::fflush(stdout);
        return;
    }
    t_bench_windows windows;
    windows.Register();
    install_prompts(&answers);
    if (start_program({}) && main_window)
    {
        main_window->SetSize(1400, 900);
        settle();
        auto start = std::chrono::steady_clock::now();
        press(main_window->project_button);
        main_window->Update();
        settle();
        const double opened = seconds_since(start);
        // Each notch of the wheel on the diagram, up to its top zoom.
        interface_config.interface_settings.move_pieces = false;
        start = std::chrono::steady_clock::now();
        while (ui_state.zoom_level < 10 * ui_state.base_zoom)
        {
            wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
            wheel.SetEventObject(main_window->diagram_canvas);
            wheel.m_wheelRotation = wheel.m_wheelDelta = 120;
            main_window->diagram_canvas->GetEventHandler()->ProcessEvent(wheel);
            main_window->diagram_canvas->Update();
        }
        settle();
        const double zoomed = seconds_since(start);
        windows.clicked = std::chrono::steady_clock::now();
        press(main_window->statistics_button);
        settle();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("%s\t%.2f\t%.2f\t%.2f\t%ld\t%zu\t%s\n", c.name, opened, zoomed,
                    windows.statistics_answered, usage.ru_maxrss / 1024, c.label_bytes, c.what);
        std::fflush(stdout);
        main_window->Close(true);
        settle();
        finish_program();
    }
    windows.Unregister();
    install_prompts(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
}

int write_project(const char* name, const char* path)
{
    const t_case* c = case_named(cases(), name);
    if (!c)
    {
        std::fprintf(stderr, "no case %s\n", name);
        return 1;
    }
    std::string failure;
    if (c->write(path, &failure))
        return 0;
    std::fprintf(stderr, "%s: %s\n", path, failure.c_str());
    return 1;
}
} // namespace

int main(int argc, char** argv)
{
    // No accessibility bus under a virtual display: asking for it only waits.
    setenv("NO_AT_BRIDGE", "1", 0);
    unsetenv("XDG_CONFIG_HOME");
    if (argc == 4 && std::strcmp(argv[1], "--write-project") == 0)
        return write_project(argv[2], argv[3]);
    std::printf("case\topen_s\tzoom_s\tstatistics_s\tpeak_MB\tlabel_bytes\twhat\n");
    std::fflush(stdout);
    run_cases_in_children(argc, argv, cases(), run_case);
    return 0;
}
