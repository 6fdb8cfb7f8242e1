// An exception that reaches the event loop from a command is told to the
// user in the interface's language, and the program goes on with the data
// it holds: the windows stay, the grids keep their rows, the next command
// works and the program closes as usual. A toolkit assertion is written to
// the error stream, and the program goes on.

#include "gui_program.h"

#include "mainwindow/main_quil_window.h"
#include "shell/program_globals.h"
#include "shell/program_start.h"
#include "texts/ui_texts.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/debug.h>
#include <wx/grid.h>

#include <functional>
#include <new>
#include <stdexcept>

namespace
{
// The ways a command reaches the event loop: a handler of a window's event,
// as a click or a key calls it, and a call queued for later.
void run_failing_command(bool queued, const std::function<void()>& fail)
{
    if (queued)
    {
        main_window->CallAfter(fail);
        settle_windows();
        return;
    }
    const int id = wxWindow::NewControlId();
    const auto handler = [&](wxCommandEvent&) { fail(); };
    main_window->Bind(wxEVT_MENU, handler, id);
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(main_window);
    main_window->HandleWindowEvent(event);
    main_window->Unbind(wxEVT_MENU, handler, id);
    settle_windows();
}
} // namespace

TEST(gui_safety_net_test, an_exception_from_a_command_is_reported_and_the_program_goes_on)
{
    make_test_home();
    language_answer.language = "German";
    start_test_program();
    language_answer.language.clear();
    ASSERT_NE(main_window, nullptr);
    const int rows = analyzer->parts->count();
    ASSERT_GT(rows, 0);
    const int length = interface_config.parts_columns[0].Length;
    const wxString first_length = main_window->parts_grid->GetCellValue(0, length);
    ASSERT_FALSE(first_length.empty());

    const struct
    {
        const char* what;
        std::function<void()> fail;
        const char* detail; // after the text, in parentheses; nullptr for none
    } failures[] = {
        {"allocation", [] { throw std::bad_alloc(); }, "std::bad_alloc"},
        {"error", [] { throw std::runtime_error("vector::_M_default_append"); }, "vector::_M_default_append"},
        {"anything", [] { throw 42; }, nullptr},
    };
    for (const bool queued : {false, true})
        for (const auto& f : failures)
        {
            SCOPED_TRACE(std::string(f.what) + (queued ? ", queued" : ", from a handler"));
            prompted.messages.clear();
            run_failing_command(queued, f.fail);
            ASSERT_NE(main_window, nullptr) << "the program ended";
            ASSERT_EQ(prompted.messages.size(), 1u);
            const t_message& told = prompted.messages[0];
            EXPECT_EQ(told.kind, t_message_kind::error);
            const std::string expected = std::string(txt_the_command_could_not_be_finished) +
                                         (f.detail ? std::string(" (") + f.detail + ")" : std::string());
            EXPECT_EQ(told.text, expected);
            EXPECT_NE(told.text.find("Befehl"), std::string::npos) << "in the interface's language";
            EXPECT_TRUE(main_window->IsShown());
            EXPECT_EQ(analyzer->parts->count(), rows);
            EXPECT_EQ(main_window->parts_grid->GetCellValue(0, length), first_length);
        }

    // The next command works.
    prompted.messages.clear();
    bool ran = false;
    run_failing_command(true, [&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(prompted.messages.empty());
    stop_test_program();
}

// The program's own answer to a toolkit assertion, in place of the tests'
// one (which fails the test): written to the error stream with where it
// failed, and the program goes on past it.
TEST(gui_safety_net_test, a_toolkit_assertion_is_written_to_the_error_stream_and_the_program_goes_on)
{
    const wxAssertHandler_t tests_handler = wxSetAssertHandler(log_toolkit_assertion);
    testing::internal::CaptureStderr();
    wxFAIL_MSG("a check that failed");
    const std::string logged = testing::internal::GetCapturedStderr();
    wxSetAssertHandler(tests_handler);
    EXPECT_NE(logged.find("a check that failed"), std::string::npos) << logged;
    EXPECT_NE(logged.find("gui_safety_net_test.cpp:"), std::string::npos) << logged;
}
