// Commands that open a kept window, from the main window or from a window
// already shown modally, driven with the user's real keys: Return twice on
// the button ends the window as fast as it opens (the second Return is its
// OK), and the next time the window opens once and on the screen, where the
// keys reach it, instead of running its modal loop unseen while the command
// runs again under it.

#include "dialogs/modal_script.h"
#include "mainwindow/gui_results_support.h"
#include "printing/print_jobs.h"
#include "printing/print_statistics_options_window.h"
#include "printing/statistics_window.h"

#include <wx/button.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// Return twice on `button` of `window`, as fast as a user's keyboard
// repeats: the first press opens the next window, the second reaches the
// program while it opens.
void press_return_twice(wxTopLevelWindow& window, wxWindow& button)
{
    window.Raise();
    button.SetFocus();
    settle_windows();
    wxUIActionSimulator keys;
    keys.Char(WXK_RETURN);
    keys.Char(WXK_RETURN);
    wait_past_a_button_click();
}

// A window in its modal loop that is not on the screen takes no key and no
// close: nothing but a kill ends it.
void expect_on_the_screen_while_modal(wxDialog& dialog)
{
    if (!dialog.IsModal())
        return;
    EXPECT_TRUE(gtk_widget_get_mapped(dialog.GetHandle()))
        << dialog.GetTitle().utf8_string() << " is shown modally but not on the screen";
}

using modal_commands_test = gui_results_test;

// Statistics, then Return Return on its Save, twice over: each time the
// options window opens once, on the screen, and the statistics window closes
// again.
TEST_F(modal_commands_test, return_twice_on_statistics_save_opens_its_options_once)
{
    plan_and_show();
    // The file chooser that OK opens is cancelled.
    prompted.file_answer = [](const t_file_request&) { return std::string(); };
    constexpr int rounds = 2;
    int options_shown = 0;
    t_modal_scripts scripts;
    scripts.then(
        [&](wxDialog& dialog)
        {
            auto& window = dynamic_cast<t_statistics_quil_window&>(dialog);
            for (int round = 0; round < rounds; ++round)
            {
                SCOPED_TRACE("round " + std::to_string(round));
                press_return_twice(window, *window.save_button);
                EXPECT_FALSE(window.options_window && window.options_window->IsModal());
            }
            press(dialog, wxID_CANCEL);
        });
    for (int round = 0; round < rounds; ++round)
        scripts.then(
            [&](wxDialog& dialog)
            {
                ASSERT_NE(dynamic_cast<t_print_statistics_options_window*>(&dialog), nullptr);
                ++options_shown;
                wait_past_a_button_click();
                expect_on_the_screen_while_modal(dialog);
                if (dialog.IsModal())
                    press(dialog, wxID_CANCEL);
            });
    press_button(main_window->statistics_button);
    settle_windows();
    EXPECT_EQ(options_shown, rounds);
}

// Return twice on a button of the main window that opens a kept window,
// twice over: the second Return may end the window (its default button)
// before the X server has told of its showing; the window opens once each
// time all the same, and on the screen.
TEST_F(modal_commands_test, return_twice_on_a_main_window_button_opens_its_window_once_on_the_screen)
{
    set_print_function([](wxWindow*, wxPrintout&) { return t_print_outcome::cancelled; });
    prompted.file_answer = [](const t_file_request&) { return std::string(); };
    main_window->parts_grid->SetGridCursor(0, 0);
    const std::pair<const char*, wxButton*> buttons[] = {
        {"Technical", main_window->technical_button}, {"Statistics", main_window->statistics_button},
        {"Print", main_window->print_sheets_button},  {"Sort", main_window->parts_sort_button},
        {"Project", main_window->project_button},
    };
    for (const auto& [name, button] : buttons)
    {
        plan_and_show();
        for (int round = 0; round < 2; ++round)
        {
            SCOPED_TRACE(std::string(name) + " round " + std::to_string(round));
            // The window the button opens, ended once the button could have
            // clicked again; a window that the second Return opens from it
            // is cancelled before it shows.
            std::vector<wxDialog*> shown;
            modal_answer_of_test = [&shown](wxDialog* dialog)
            {
                shown.push_back(dialog);
                if (shown.size() > 1)
                    return static_cast<int>(wxID_CANCEL);
                dialog->CallAfter(
                    [dialog]
                    {
                        wait_past_a_button_click();
                        expect_on_the_screen_while_modal(*dialog);
                        if (dialog->IsModal())
                            dialog->EndModal(wxID_CANCEL);
                    });
                return static_cast<int>(wxID_NONE);
            };
            press_return_twice(*main_window, *button);
            modal_answer_of_test = nullptr;
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(std::count(shown.begin(), shown.end(), shown.front()), 1);
        }
    }
    set_print_function(nullptr);
}
} // namespace
