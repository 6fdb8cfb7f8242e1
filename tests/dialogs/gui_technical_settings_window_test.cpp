// The technical settings window driven through the main window's command:
// the OK check of every number field (message, focus, window kept open),
// rounding to the grid chosen in the window, the record written back and the
// results thrown away.

#include "app/gui_program.h"
#include "modal_script.h"

#include "app/ui_language.h"
#include "dialogs/technical_settings_window.h"
#include "drawing/ui_state.h"
#include "mainwindow/dialog_commands.h"
#include "mainwindow/main_quil_window.h"
#include "shell/program_globals.h"
#include "texts/ui_texts.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <array>

namespace
{
class gui_technical_settings_window_test : public t_started_program_test
{
  protected:
    // The order here is the index that typed, shown and focused share in t_ok_case: 0 cutter
    // thickness, 1 minimal break, 2 maximal cut length, 3 usable size. The pointers belong to the
    // window and are good only while it exists.
    static std::array<wxTextCtrl*, 4> fields(t_technical_settings_window& window)
    {
        return {window.cutter_thickness_text, window.minimal_break_text, window.maximal_cut_length_text,
                window.usable_size_text};
    }

    // Caption and text are joined with a bar, so one comparison with a table row covers the
    // wording, the order and the number of messages.
    static std::vector<std::string> messages()
    {
        std::vector<std::string> texts;
        for (const t_message& message : prompted.messages)
            texts.push_back(message.caption + "|" + message.text);
        return texts;
    }
};

struct t_ok_case
{
    // Index into the grid combo, and also the value the record is to hold after an accepted OK.
    int grid;
    std::array<const char*, 4> typed;
    // What the fields show after OK; the window closes exactly when no message came.
    std::array<const char*, 4> shown;
    std::vector<std::string> messages;
    // Index into fields() of the refused field, which is to receive the focus.
    int focused; // -1 when the window closed
};

// All rows run in one started program, so each accepted row changes the record the next one opens
// with. Every row therefore sets the grid and all four fields itself.
TEST_F(gui_technical_settings_window_test, ok_checks_every_field_in_order_and_rounds_to_the_chosen_grid)
{
    // An empty field counts as 0, 2.50 loses its last zero, and trailing spaces are dropped.
    // Fractions off the grid go up here: 3/4 to 1 with grid 0, 1/3 to 3/8 with grid 3, and 5/64,
    // midway between 2/32 and 3/32, to 3/32 with grid 4. The check stops at the first bad field:
    // 12mm and 1/0 together give one message. In the second row field 0 is already rounded to 0
    // 3/8 when field 2 is refused, and the window goes on showing that.
    const t_ok_case cases[] = {
        {3, {"", "0", "7000", "0"}, {"0", "0", "7000", "0"}, {}, -1},
        {3, {"1/3", "1 1/2", "-1", "5"}, {"0 3/8", "1 1/2", "-1", "5"}, {"Message|Invalid number: -1"}, 2},
        {3, {"0", "1/3", "100", "0"}, {"0", "0 3/8", "100", "0"}, {}, -1},
        {0, {"3/4", "1 1/2", "100", "0"}, {"1", "1 1/2", "100", "0"}, {}, -1},
        {4, {"5/64", "0", "100", "0"}, {"0 3/32", "0", "100", "0"}, {}, -1},
        {1, {"2.50", "0", "100  ", "0"}, {"2.5", "0", "100", "0"}, {}, -1},
        {3, {"3,5", "0", "100", "0"}, {"3,5", "0", "100", "0"}, {"Message|Invalid number: 3,5"}, 0},
        {3, {"0", "0", "12mm", "1/0"}, {"0", "0", "12mm", "1/0"}, {"Message|Invalid number: 12mm"}, 2},
        // What every later Start would refuse: a value the engines cannot
        // hold, and a fraction beside a decimal.
        {3,
         {"99999999999", "0", "100", "0"},
         {"99999999999", "0", "100", "0"},
         {"Message|Cut thickness: The number is too big or it has too many digits after decimal separator!: "
          "99999999999"},
         0},
        // The refused field keeps the text typed, not its rounding.
        {3,
         {"0", "2.5", "100", "100 1/3"},
         {"0", "2.5", "100", "100 1/3"},
         {"Message|Usable size: You cannot mix fractional values with real values! Minimal break "
          "size=2.500000 "
          "Minimal useful size=100 3/8 "},
         3},
        {3, {"0", "0", "100", "100 1/3"}, {"0", "0", "100", "100 3/8"}, {}, -1},
    };
    for (const t_ok_case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "typed " << c.typed[0] << " | " << c.typed[1] << " | "
                                        << c.typed[2] << " | " << c.typed[3]);
        // The messages pile up in a global, and the comparison below is exact, so those of the row
        // before have to go.
        prompted.messages.clear();
        // A copy, since OK writes to the record itself; a reference would compare the record with
        // itself.
        const t_technical_parameters before = *analyzer->technical_parameters;
        // Filled inside the modal loop and compared after it, when the window is no longer open.
        std::array<std::string, 4> shown;
        bool closed_by_ok = false;
        wxWindow* focused = nullptr;
        t_modal_scripts scripts;
        scripts.then(
            [&](wxDialog& dialog)
            {
                auto& window = dynamic_cast<t_technical_settings_window&>(dialog);
                window.fraction_grid_combo->SetSelection(c.grid);
                for (int i = 0; i < 4; ++i)
                    fields(window)[i]->SetValue(c.typed[i]);
                press(dialog, wxID_OK);
                // Read before the Cancel below, which would end the window as well and hide a
                // refusal.
                closed_by_ok = !dialog.IsModal();
                for (int i = 0; i < 4; ++i)
                    shown[i] = fields(window)[i]->GetValue().utf8_string();
                // Taken while the window is still up, because a closing window gives the focus
                // away.
                focused = wxWindow::FindFocus();
                if (c.focused >= 0)
                {
                    EXPECT_EQ(focused, fields(window)[c.focused]);
                }
                // A refused window is still modal, and t_modal_scripts fails a script that leaves
                // one open.
                if (!closed_by_ok)
                    press(dialog, wxID_CANCEL);
            });
        // Returns only when the window has ended, so the script has run by the next line.
        on_technical_settings_clicked(*main_window);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(shown[i], c.shown[i]) << "field " << i;
        EXPECT_EQ(messages(), c.messages);
        EXPECT_EQ(closed_by_ok, c.focused < 0);
        const t_rectangular_technical_parameters& stored = analyzer->technical_parameters->rectangular;
        // A refusal must leave the record as it was, even where the window had already rounded an
        // earlier field, as with the 0 3/8 of the second row.
        if (!closed_by_ok)
        {
            EXPECT_EQ(stored.cutter_thickness.to_text('.'), before.rectangular.cutter_thickness.to_text('.'));
            EXPECT_EQ(analyzer->technical_parameters->round_to_fractional_index,
                      before.round_to_fractional_index);
            continue;
        }
        EXPECT_EQ(analyzer->technical_parameters->round_to_fractional_index, c.grid);
        EXPECT_EQ(stored.cutter_thickness.to_text('.'), c.shown[0]);
        // One field of the window feeds two members of the record, the break width and the 2D
        // break length.
        EXPECT_EQ(stored.minimal_break_width.to_text('.'), c.shown[1]);
        EXPECT_EQ(stored.minimal_break_length_2d.to_text('.'), c.shown[1]);
        EXPECT_EQ(stored.maximal_cut_length.to_text('.'), c.shown[2]);
        EXPECT_EQ(stored.minimal_useful_size.to_text('.'), c.shown[3]);
    }
}

// The window is opened twice: by the command and cancelled, then by the button and confirmed. The
// same record and result state are checked after each.
TEST_F(gui_technical_settings_window_test,
       shows_the_record_in_the_current_language_and_throws_results_away_on_ok)
{
    t_technical_parameters& parameters = *analyzer->technical_parameters;
    // The two break sizes differ on purpose. The window shows the width, 1/4, so the 7 tells
    // whether anything was written: it must outlive Cancel and become 1/4 on OK.
    parameters.rectangular.minimal_break_width.parse("1/4", '.');
    parameters.rectangular.minimal_break_length_2d.parse("7", '.');
    // A grid index from outside the offered five, as a hand-edited file may hold.
    parameters.round_to_fractional_index = 9;
    select_ui_language("German");
    ui_state.result_state = 1;

    t_modal_scripts scripts;
    // Scripts are used up in the order queued: this one serves the command, the next one the
    // button.
    scripts.then(
        [&](wxDialog& dialog)
        {
            auto& window = dynamic_cast<t_technical_settings_window&>(dialog);
            EXPECT_EQ(window.GetTitle(), wxString::FromUTF8(txt_settings));
            EXPECT_EQ(window.cutter_thickness_label->GetLabel(), wxString::FromUTF8(txt_cut_thickness));
            EXPECT_EQ(window.minimal_break_label->GetLabel(), wxString::FromUTF8(txt_minimal_break_size));
            EXPECT_EQ(window.maximal_cut_length_label->GetLabel(),
                      wxString::FromUTF8(txt_maximal_cut_length));
            // Compared with a literal, as this label stays English while the others follow the
            // language.
            EXPECT_EQ(window.usable_size_label->GetLabel(), "Usable size");
            EXPECT_EQ(window.fraction_grid_label->GetLabel(),
                      wxString::FromUTF8(txt_the_fractional_values_must_be));
            EXPECT_EQ(window.minimal_break_text->GetValue(), "0 1/4");
            // Index 9 is shown as the last entry, 1/32, whose index is 4.
            EXPECT_EQ(window.fraction_grid_combo->GetValue(), "1/32");
            press(dialog, wxID_CANCEL);
        });
    scripts.then([](wxDialog& dialog) { press(dialog, wxID_OK); });
    on_technical_settings_clicked(*main_window);
    EXPECT_EQ(ui_state.result_state, 1) << "Cancel keeps the results";
    EXPECT_EQ(parameters.rectangular.minimal_break_length_2d.to_text('.'), "7");
    // The label checks above read the same txt_ variables as the window and would pass in any
    // language; this literal proves the switch took place.
    EXPECT_STREQ(txt_settings, "Einstellungen") << "German texts are in use";

    // The same window again, through the top bar's button; OK stores the grid shown.
    press(main_window->technical_button);
    // OK drops the results although nobody typed anything in the window.
    EXPECT_EQ(ui_state.result_state, 0);
    EXPECT_EQ(parameters.round_to_fractional_index, 4);
    EXPECT_EQ(parameters.rectangular.minimal_break_length_2d.to_text('.'), "0 1/4");
}

// Return arms the default button, which clicks when the key is let go (or a
// moment later); a close of the window in between has ended the window
// already. The window ends once, as the close asked: the settings stay.
TEST_F(gui_technical_settings_window_test, return_and_a_close_together_end_the_window_once)
{
    const std::string before = analyzer->technical_parameters->rectangular.cutter_thickness.to_text('.');
    ui_state.result_state = 1;
    bool ended_by_the_close = false;
    t_modal_scripts scripts;
    scripts.then(
        [&](wxDialog& dialog)
        {
            auto& window = dynamic_cast<t_technical_settings_window&>(dialog);
            // A valid number, so a late click on OK would be accepted and would show in the record
            // and the results.
            window.cutter_thickness_text->SetValue("5");
            ended_by_the_close = press_return_across_a_close(window, *window.cutter_thickness_text);
        });
    on_technical_settings_clicked(*main_window);
    // Lets events still waiting run before the checks, so that a late click cannot go unnoticed.
    settle_windows();
    EXPECT_TRUE(ended_by_the_close);
    EXPECT_EQ(analyzer->technical_parameters->rectangular.cutter_thickness.to_text('.'), before);
    EXPECT_EQ(ui_state.result_state, 1) << "the results stay";
    EXPECT_TRUE(prompted.messages.empty());
}
} // namespace
