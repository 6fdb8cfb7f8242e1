// The small dialogs of the grid and project commands, shown modally under the
// virtual display: the sort direction, the project selector and the choice of
// project sections; the sort window where the user meets it.

#include "app/gui_program.h"
#include "modal_script.h"

#include "app/project_section_flags.h"
#include "app/ui_language.h"
#include "dialogs/option_boxes.h"
#include "dialogs/project_save_load_options_window.h"
#include "dialogs/project_selector_window.h"
#include "dialogs/sort_options_dialog.h"
#include "drawing/program_icon.h"
#include "shell/program_globals.h"
#include "texts/ui_texts.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/stattext.h>

#include <functional>
#include <string>

namespace
{
// Runs the sort, project and section-choice dialogs modally and checks how each of them ends.
// show_and lets the dialog's own modal loop start and queues the test's action into it, so clicks
// and keys meet a dialog that is really modal; it returns the dialog's code, or a fallback code
// when the action left it open. The first two tests build their dialogs without a main window. The
// later ones open them with the main window's buttons and t_modal_scripts, to check the position
// and a Return that meets a close.
wxKeyEvent key(int code, bool control = false, bool shift = false)
{
    // wx sends this event ahead of the normal key events, so a dialog can act on a shortcut
    // whichever control has the focus.
    wxKeyEvent event(wxEVT_CHAR_HOOK);
    event.m_keyCode = code;
    event.SetControlDown(control);
    event.SetShiftDown(shift);
    return event;
}

// Shows the dialog modally and runs `inside` once its modal loop runs; the
// dialog's result, or `still_open` when `inside` left it open (it is then
// closed with that code).
int show_and(wxDialog* dialog, const std::function<void()>& inside, int still_open = 777)
{
    // Called with the dialog about to be shown. Returning wxID_NONE gives no answer in the
    // dialog's place, so its real modal loop runs.
    modal_answer_of_test = [&](wxDialog* shown)
    {
        EXPECT_EQ(shown, dialog);
        // Queued, not called at once: at this point the loop has not started, and an EndModal from
        // a click would have nothing to end.
        shown->CallAfter(
            [&, shown]
            {
                inside();
                // Still modal means the action did not end the dialog. Without this call ShowModal
                // would not return and the test would hang.
                if (shown->IsModal())
                    shown->EndModal(still_open);
            });
        return static_cast<int>(wxID_NONE);
    };
    const int result = dialog->ShowModal();
    // The function set above refers to locals of this call, so it must not stay installed after
    // the return.
    modal_answer_of_test = nullptr;
    return result;
}

// Hands a button event straight to the button's handler, with no need for mouse or focus. Command
// events travel up to the parent windows, so handlers bound on the dialog are reached too.
void click(wxButton* button)
{
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

// Shows the same two dialogs again and again, which also checks that an ended dialog can be shown
// once more with a new result.
TEST(gui_choice_dialogs_test, buttons_and_keys_end_the_choice_dialogs_with_their_codes)
{
    select_ui_language("English");
    auto* sort = new t_sort_options_dialog(nullptr, "Sort", wxDefaultPosition, wxDefaultSize, program_icon());
    auto* selector =
        new t_project_selector_window(nullptr, "Project", wxDefaultPosition, wxDefaultSize, program_icon());
    // These are the captions from before the first showing: the button reads "Load" here and
    // "Open" further down, once a showing has refreshed it.
    EXPECT_EQ(sort->message_text->GetLabel(), wxString(' ', 22));
    EXPECT_EQ(sort->ascending_button->GetLabel(), "Ascending          ");
    EXPECT_EQ(selector->open_button->GetLabel(), "Load");
    // The codes belong to the dialog: -4 means ascending in one and open in the other, so a caller
    // must know which dialog it has asked.
    const struct
    {
        const char* what;
        wxDialog* dialog;
        std::function<void()> act;
        int result;
    } cases[] = {
        {"Ascending", sort, [&] { click(sort->ascending_button); }, -4},
        {"Descending", sort, [&] { click(sort->descending_button); }, -5},
        {"Open", selector, [&] { click(selector->open_button); }, -4},
        {"Save", selector, [&] { click(selector->save_button); }, -5},
        {"Save everything", selector, [&] { click(selector->save_everything_button); }, -6},
    };
    for (const auto& c : cases)
        EXPECT_EQ(show_and(c.dialog, c.act), c.result) << c.what;

    // An expected 0 means the key closed the dialog; 777 is the fallback of show_and and means the
    // key left it open. An added Shift makes no difference to Ctrl+W, but W without Control does
    // nothing.
    const struct
    {
        const char* what;
        wxKeyEvent event;
        int result;
    } keys[] = {
        {"Escape", key(WXK_ESCAPE), 0},
        {"Escape with Control and Shift", key(WXK_ESCAPE, true, true), 0},
        {"Ctrl+W", key('W', true), 0},
        {"Ctrl+Shift+W", key('W', true, true), 0},
        {"W alone is passed on", key('W'), 777},
        {"Ctrl+Q is passed on", key('Q', true), 777},
    };
    for (wxDialog* dialog : {static_cast<wxDialog*>(sort), static_cast<wxDialog*>(selector)})
        for (const auto& k : keys)
        {
            // ProcessEvent takes a changeable event and handlers may alter it, for instance by
            // skipping it. The copy gives both dialogs the same fresh key.
            wxKeyEvent event = k.event;
            EXPECT_EQ(show_and(dialog, [&] { dialog->GetEventHandler()->ProcessEvent(event); }), k.result)
                << k.what;
        }

    // Captions follow the language on every showing; the message stays.
    sort->set_message("Texture direction, a long heading");
    // The heading is far longer than the 22 blanks, so the dialog has to be laid out anew to hold
    // it.
    sort->Fit();
    EXPECT_GT(sort->GetSize().GetWidth(), sort->message_text->GetSize().GetWidth());
    // The empty action leaves the dialog open, so show_and closes it at once; only the refresh of
    // the captions at the showing is wanted.
    show_and(sort, [] {});
    EXPECT_EQ(sort->GetTitle(), "Sort");
    EXPECT_EQ(sort->ascending_button->GetLabel(), wxString::FromUTF8(txt_ascending));
    EXPECT_EQ(sort->message_text->GetLabel(), "Texture direction, a long heading");
    show_and(selector, [] {});
    EXPECT_EQ(selector->GetTitle(), wxString::FromUTF8(txt_project));
    EXPECT_EQ(selector->open_button->GetLabel(), "Open");
    EXPECT_EQ(selector->save_everything_button->GetLabel(), wxString::FromUTF8(txt_save_everything));
    // wx deletes a destroyed top-level window later, while events are handled, so the pointer must
    // not be used from here on.
    sort->Destroy();
    selector->Destroy();
    settle_windows();
}

// Sets the four section flags by their named places and leaves the others at their initial values.
t_project_section_flags available(bool parts, bool stock, bool technical, bool results)
{
    t_project_section_flags flags;
    flags.flags[t_project_section_flags::available_parts] = parts;
    flags.flags[t_project_section_flags::available_stock] = stock;
    flags.flags[t_project_section_flags::available_technical] = technical;
    flags.flags[t_project_section_flags::available_results] = results;
    return flags;
}

// Feeds flags and box changes to one window and compares the four boxes as a string in the order
// parts, stock, technical, results. A capital letter is an enabled box and a small one a disabled
// box; C is checked, U is not.
TEST(gui_choice_dialogs_test, results_go_only_together_with_every_available_section)
{
    select_ui_language("English");
    auto* window = new t_project_save_load_options_window(nullptr, "Options", wxDefaultPosition,
                                                          wxDefaultSize, program_icon());
    // A ticked Results box holds the others ticked and locked. From "cccC", unticking Results
    // gives "CCCU", unticking parts gives "UCCU", and ticking Results again brings back "cccC".
    // Results must therefore be unticked before another box can change. A section that is not
    // available stays "u" throughout.
    const struct
    {
        const char* what;
        t_project_section_flags flags;
        std::vector<std::pair<int, bool>> clicks;
        std::string state;
    } cases[] = {
        {"saving without result sheets", available(true, true, true, false), {}, "CCCu"},
        {"saving with result sheets", available(true, true, true, true), {}, "cccC"},
        {"a file without stock", available(true, false, true, true), {}, "cucC"},
        {"... with Results unchecked", available(true, false, true, true), {{3, false}}, "CuCU"},
        {"parts unchecked, then Results checked",
         available(true, true, true, true),
         {{3, false}, {0, false}, {3, true}},
         "cccC"},
        {"parts unchecked with Results unchecked",
         available(true, true, true, true),
         {{3, false}, {0, false}},
         "UCCU"},
        {"nothing available", available(false, false, false, false), {}, "uuuu"},
    };
    for (const auto& c : cases)
    {
        // Loads the boxes anew for each case, since the window still holds the state the previous
        // case left.
        window->apply_flags(c.flags);
        for (const auto& [k, checked] : c.clicks)
            set_box(*window, k, checked);
        EXPECT_EQ(boxes_state(*window), c.state) << c.what;
    }

    // OK hands the four choices back; the other eight flags pass through.
    t_project_section_flags flags = available(true, true, true, false);
    // Flags 4 and 11 lie outside the four choices and are set as markers. Together with flag 9,
    // which stays false, they show that get_choices neither clears nor sets what it does not own.
    flags.flags[4] = true;
    flags.flags[11] = true;
    window->apply_flags(flags);
    const int result = show_and(window,
                                [&]
                                {
                                    // Three boxes are enough: Results is not available in these
                                    // flags and so is unchecked already.
                                    for (int k = 0; k < 3; ++k)
                                        set_box(*window, k, false);
                                    window->EndModal(wxID_OK);
                                });
    EXPECT_EQ(result, wxID_OK);
    window->get_choices(flags);
    for (int k = 0; k < 4; ++k)
        EXPECT_FALSE(flags.flags[k]) << k;
    EXPECT_TRUE(flags.flags[4]);
    EXPECT_TRUE(flags.flags[11]);
    EXPECT_FALSE(flags.flags[9]);
    window->set_choices(available(false, false, false, false));
    EXPECT_EQ(boxes_state(*window), "CCCc") << "checked by the choices alone, the defaults here";

    EXPECT_EQ(window->GetTitle(), wxString::FromUTF8(txt_options));
    EXPECT_EQ(window->boxes[0]->GetLabel(), wxString::FromUTF8(txt_pieces_title));
    EXPECT_EQ(window->boxes[1]->GetLabel(), wxString::FromUTF8(txt_stock_title));
    EXPECT_EQ(window->boxes[2]->GetLabel(), "Settings (Technical)");
    EXPECT_EQ(window->boxes[3]->GetLabel(), wxString::FromUTF8(txt_results));
    window->Destroy();
    settle_windows();
}
using gui_sort_window_test = t_started_program_test;

// Opened from the parts panel with the cursor in one column after another
// (headings of other widths), the first opening of the session included,
// and after a change of language: centred on the main window each time.
TEST_F(gui_sort_window_test, opens_centred_on_the_main_window_every_time)
{
    size_main_window();
    const t_parts_columns& columns = interface_config.parts_columns[0];
    const std::pair<const char*, int> openings[] = {
        {"English", columns.Length}, {"English", columns.Grain}, {"Hindi", columns.Quantity}};
    for (const auto& [language, column] : openings)
    {
        SCOPED_TRACE(std::string(language) + " column " + std::to_string(column));
        select_ui_language(language);
        // Moved before the press, because the cursor's column is what the sort window is opened
        // for.
        main_window->parts_grid->SetGridCursor(0, column);
        t_modal_scripts scripts;
        scripts.then(
            [&](wxDialog& dialog)
            {
                // Lets pending moves and layout finish before the position is measured.
                settle_windows();
                const wxRect shown = dialog.GetScreenRect();
                const wxRect frame = main_window->GetScreenRect();
                // Halving whole numbers drops a half: x = 100 with width 301 gives 250, not 250.5.
                // Two pixels of tolerance cover this on both sides.
                EXPECT_NEAR(shown.x + shown.width / 2, frame.x + frame.width / 2, 2);
                EXPECT_NEAR(shown.y + shown.height / 2, frame.y + frame.height / 2, 2);
                capture_window(&dialog,
                               std::string("sort_window_") + language + "_" + std::to_string(column));
                // The same code that Escape gives, so neither direction is chosen.
                dialog.EndModal(0);
            });
        press(main_window->parts_sort_button);
    }
}

// Return on a focused button of the window that the parts panel's Sort or
// the top bar's Project opens, and a close of the window before the button
// has clicked: the window ends once, as the close asked, and nothing the
// button starts is done (the parts keep their order, no file chooser opens).
using gui_choice_windows_test = t_started_program_test;

// Opens each window by its real button, then lets press_return_across_a_close bring the key and
// the close together. The grid and the list of file requests afterwards show whether the button's
// work was done all the same.
TEST_F(gui_choice_windows_test, return_and_a_close_together_end_the_window_once)
{
    const int length = interface_config.parts_columns[0].Length;
    wxGrid* grid = main_window->parts_grid;
    // Neither ascending nor descending, so a sort in either direction would change the order and
    // be noticed.
    const char* lengths[] = {"200", "100", "300"};
    const struct
    {
        const char* what;
        wxButton* opener;
        // The lambdas state their return type because, without it, they would return the button by
        // value and not a reference to it.
        std::function<wxWindow&(wxDialog&)> button;
    } cases[] = {
        {"Sort, Ascending", main_window->parts_sort_button,
         [](wxDialog& dialog) -> wxWindow&
         { return *dynamic_cast<t_sort_options_dialog&>(dialog).ascending_button; }},
        {"Sort, Descending", main_window->parts_sort_button,
         [](wxDialog& dialog) -> wxWindow&
         { return *dynamic_cast<t_sort_options_dialog&>(dialog).descending_button; }},
        {"Project, Open", main_window->project_button,
         [](wxDialog& dialog) -> wxWindow&
         { return *dynamic_cast<t_project_selector_window&>(dialog).open_button; }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Written again for every case, so that a sort let through in one case does not spoil the
        // next.
        for (int row = 0; row < 3; ++row)
            grid->SetCellValue(row, length, lengths[row]);
        // With the cursor in the length column, a sort that slipped through would act on the very
        // values compared below.
        grid->SetGridCursor(0, length);
        bool ended_by_the_close = false;
        {
            t_modal_scripts scripts;
            scripts.then([&](wxDialog& dialog)
                         { ended_by_the_close = press_return_across_a_close(dialog, c.button(dialog)); });
            press(c.opener);
            // A click that is still waiting in the event queue gets its chance here; checking
            // earlier could miss it.
            settle_windows();
        }
        EXPECT_TRUE(ended_by_the_close);
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(grid->GetCellValue(row, length), lengths[row]) << "row " << row;
        // The text after << is evaluated only when the expectation fails, that is when the list
        // has a first entry to read.
        EXPECT_TRUE(prompted.file_requests.empty()) << prompted.file_requests[0].title;
    }
}
} // namespace
