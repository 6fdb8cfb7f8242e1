// The option windows of the exports and the printout, through the commands'
// calling order: the CSV table choice, the DXF options with their enabling
// rules, the text-height check and the record written back, and the print
// direction.

#include "app/gui_program.h"
#include "modal_script.h"

#include "app/dxf_export_options.h"
#include "app/ui_language.h"
#include "dialogs/export_dxf_options_window.h"
#include "dialogs/print_direction_selector_window.h"
#include "mainwindow/dialog_commands.h"
#include "mainwindow/main_quil_window.h"
#include "shell/program_globals.h"
#include "texts/ui_texts.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <functional>
#include <tuple>

namespace
{
using gui_export_options_windows_test = t_started_program_test;

// Asks for the CSV tables three times through the export's own function. The first two showings
// must use the same window with every tick set again, although the showing before had cleared
// some; the third is cancelled.
TEST_F(gui_export_options_windows_test, csv_choice_opens_with_every_table_ticked_and_returns_the_ticks)
{
    select_ui_language("French");
    // Starts with zeros, so the 1 expected in the middle can only come from the ticked box.
    t_csv_export_choice choice{};
    wxDialog* first = nullptr;
    t_modal_scripts scripts;
    scripts.then(
        [&](wxDialog& dialog)
        {
            first = &dialog;
            auto& window = dynamic_cast<t_export_csv_options_window&>(dialog);
            EXPECT_EQ(window.GetTitle(), wxString::FromUTF8(txt_export_options));
            const char* const captions[] = {txt_pieces_title, txt_scrap, txt_cuts};
            // The boxes stand in the order pieces, scrap, cuts, and the returned choice uses the
            // same order: with only the second ticked it is {0, 1, 0}.
            for (int i = 0; i < 3; ++i)
            {
                EXPECT_TRUE(window.table_checks[i]->GetValue());
                EXPECT_EQ(window.table_checks[i]->GetLabel(), wxString::FromUTF8(captions[i]));
                window.table_checks[i]->SetValue(false);
            }
            window.table_checks[1]->SetValue(true);
            press(dialog, wxID_OK);
        });
    ASSERT_TRUE(ask_csv_export_choice(*main_window, choice));
    EXPECT_EQ(choice, (t_csv_export_choice{0, 1, 0}));

    // The next export opens the same window, all ticked again; clearing every box is accepted.
    scripts.then(
        [&](wxDialog& dialog)
        {
            EXPECT_EQ(&dialog, first);
            auto& window = dynamic_cast<t_export_csv_options_window&>(dialog);
            for (wxCheckBox* check : window.table_checks)
            {
                EXPECT_TRUE(check->GetValue());
                check->SetValue(false);
            }
            press(dialog, wxID_OK);
        });
    // Three zeros with a result of true are a valid answer. Only the returned value tells this
    // apart from a cancelled window.
    ASSERT_TRUE(ask_csv_export_choice(*main_window, choice));
    EXPECT_EQ(choice, (t_csv_export_choice{0, 0, 0}));
    scripts.then([](wxDialog& dialog) { press(dialog, wxID_CANCEL); });
    EXPECT_FALSE(ask_csv_export_choice(*main_window, choice));
}

using t_dxf_step = std::function<void(t_export_dxf_options_window&)>;

// One showing of the DXF options for `options`; true when it ended with OK.
bool show_dxf_options(t_dxf_export_options& options, int sheets, const t_dxf_step& step)
{
    // The step is queued first, because ask_dxf_export_options shows the window modally and
    // returns only after it has ended.
    t_modal_scripts scripts;
    scripts.then(
        [&](wxDialog& dialog)
        {
            step(dynamic_cast<t_export_dxf_options_window&>(dialog));
            // A step that leaves the window open, because it pressed nothing or its OK was
            // refused, is ended here with Cancel. The function then returns false, which the tests
            // read as not accepted, and does not hang.
            if (dialog.IsModal())
                press(dialog, wxID_CANCEL);
        });
    return ask_dxf_export_options(*main_window, options, sheets);
}

// Passes one record through three showings: with one sheet and changed values, with two sheets and
// the export-all rules, and with a Cancel. Each showing starts from what the one before wrote
// back.
TEST_F(gui_export_options_windows_test, dxf_options_load_enable_and_write_back_the_record)
{
    select_ui_language("German");
    // Left at its initial values; the window must show these as labels off, sizes on, millimetres
    // and a text height of 50.
    t_dxf_export_options options;
    EXPECT_TRUE(show_dxf_options(
        options, 1,
        [](t_export_dxf_options_window& window)
        {
            EXPECT_EQ(window.GetTitle(), "DXF " + wxString::FromUTF8(txt_options));
            EXPECT_EQ(window.layer_box->GetStaticBox()->GetLabel(), wxString::FromUTF8(txt_layer_s_name));
            EXPECT_EQ(window.export_box->GetStaticBox()->GetLabel(), wxString::FromUTF8(txt_export));
            EXPECT_EQ(window.customer_check->GetLabel(), wxString::FromUTF8(txt_customer_name));
            EXPECT_EQ(window.unit_label->GetLabel(), wxString::FromUTF8(txt_measurement_unit));
            EXPECT_EQ(window.text_layer_label->GetLabel(), "Text");
            EXPECT_EQ(window.font_label->GetLabel(), "Font");
            // One sheet: neither export-all choice is offered.
            EXPECT_FALSE(window.export_all_check->IsEnabled());
            EXPECT_FALSE(window.single_file_check->IsEnabled());
            EXPECT_FALSE(window.labels_check->GetValue());
            EXPECT_TRUE(window.sizes_check->GetValue());
            EXPECT_EQ(window.unit_combo->GetValue(), "Millimeters");
            EXPECT_EQ(window.text_height_text->GetValue(), "50");
            capture_window(&window, "dxf_options_window_german");
            // The German captions are longer than the English ones the window was made with.
            const int box_width = window.export_box->GetStaticBox()->GetSize().x;
            for (wxCheckBox* check :
                 {window.sheet_check, window.sizes_check, window.labels_check, window.customer_check})
            {
                // wx keeps a control's best size once it is computed. Dropping it makes the next
                // line measure the German caption and not an earlier, shorter one.
                check->InvalidateBestSize();
                // The right edge, position plus needed width, must stay inside the frame, or the
                // caption would be cut off.
                EXPECT_LE(check->GetPosition().x + check->GetBestSize().x, box_width)
                    << check->GetLabel().utf8_string();
            }
            // Entry 6 comes back below as unit code 6: the place in the list is the stored code.
            window.unit_combo->SetSelection(6);
            // A name of blanks only comes back as "0", the name of the layer that each DXF drawing
            // has. In the next field the trailing blanks are dropped and the leading ones kept, so
            // "  parts  " is stored as "  parts".
            window.text_layer_text->SetValue("   ");
            window.parts_layer_text->SetValue("  parts  ");
            window.sheet_layer_text->SetValue(wxString::FromUTF8("Blätter"));
            press(window, wxID_OK);
        }));
    // One labels box drives both label flags.
    EXPECT_FALSE(options.export_sheet_label);
    EXPECT_FALSE(options.export_parts_label);
    EXPECT_TRUE(options.export_sheet_size);
    EXPECT_EQ(options.measurement_unit, 6);
    EXPECT_EQ(std::string(options.text_layer_name.c_str()), "0");
    EXPECT_EQ(std::string(options.parts_layer_name.c_str()), "  parts");
    EXPECT_EQ(std::string(options.sheet_layer_name.c_str()), "Blätter");

    // Two sheets: export-all is offered again; the single-file rule follows its tick.
    options.export_all_diagrams = true;
    options.export_all_diagrams_in_one_file = true;
    EXPECT_TRUE(show_dxf_options(options, 2,
                                 [](t_export_dxf_options_window& window)
                                 {
                                     EXPECT_TRUE(window.export_all_check->IsEnabled());
                                     EXPECT_TRUE(window.single_file_check->IsEnabled());
                                     EXPECT_TRUE(window.single_file_check->GetValue());
                                     // Unticking export-all both clears and disables the
                                     // single-file box. Ticking it again only enables the box,
                                     // without restoring its tick, so the record ends with single
                                     // file off although it started on.
                                     toggle(window.export_all_check);
                                     EXPECT_FALSE(window.single_file_check->GetValue());
                                     EXPECT_FALSE(window.single_file_check->IsEnabled());
                                     toggle(window.export_all_check);
                                     EXPECT_TRUE(window.single_file_check->IsEnabled());
                                     EXPECT_FALSE(window.single_file_check->GetValue());
                                     press(window, wxID_OK);
                                 }));
    EXPECT_TRUE(options.export_all_diagrams);
    EXPECT_FALSE(options.export_all_diagrams_in_one_file);

    // Cancel leaves the record as it was.
    const t_dxf_export_options before = options;
    // The step changes three values and presses nothing, so the helper cancels the window. All
    // three must still have their old values in the record.
    EXPECT_FALSE(show_dxf_options(options, 2,
                                  [](t_export_dxf_options_window& window)
                                  {
                                      toggle(window.export_all_check);
                                      window.unit_combo->SetSelection(0);
                                      window.text_height_text->SetValue("3");
                                  }));
    EXPECT_EQ(options.export_all_diagrams, before.export_all_diagrams);
    EXPECT_EQ(options.measurement_unit, before.measurement_unit);
    EXPECT_EQ(options.font_height, before.font_height);
}

// Opens the window once per case with a stored height, types a text if the case has one, and
// presses OK. A good value is written to the record; a bad one gives one message, puts the focus
// back into the field and leaves the record alone.
TEST_F(gui_export_options_windows_test, dxf_text_height_is_shown_exactly_and_checked_on_ok)
{
    struct t_case
    {
        double stored;
        const char* shown;
        const char* typed; // null: OK on what is shown
        std::vector<std::string> messages;
        // Read only for accepted cases, so the 0 in the refused rows is never compared.
        double written; // when accepted
    };
    // Expected messages are written as caption, bar and text, the form in which the recorded ones
    // are joined below.
    const std::string zero_or_less = "Message|Value must be greater than zero";
    const std::string too_big =
        "Message|The number is too big or it has too many digits after decimal separator!: ";
    // A leading blank is accepted and a trailing one refused, and the message then shows the text
    // without that blank. A decimal comma is refused too. 1e300 is a readable number but too big,
    // while 214748364 still passes. The heights 12.7 and 0.4 must appear without rounding or added
    // digits.
    const t_case cases[] = {
        {12.7, "12.7", nullptr, {}, 12.7},
        {0.4, "0.4", nullptr, {}, 0.4},
        {50.0, "50", "12.5", {}, 12.5},
        {50.0, "50", " 7", {}, 7.0},
        {50.0, "50", "12 ", {"Message|Invalid number: 12"}, 0},
        {50.0, "50", "abc", {"Message|Invalid number: abc"}, 0},
        {50.0, "50", "", {"Message|Invalid number: "}, 0},
        {50.0, "50", "12,5", {"Message|Invalid number: 12,5"}, 0},
        {50.0, "50", "0", {zero_or_less}, 0},
        {50.0, "50", "-3", {zero_or_less}, 0},
        // Taller than any drawing can use.
        {50.0, "50", "99999999999", {too_big + "99999999999"}, 0},
        {50.0, "50", "1e300", {too_big + "1e300"}, 0},
        {50.0, "50", "214748364", {}, 214748364.0},
    };
    for (const t_case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.stored << " typed " << (c.typed ? c.typed : "(nothing)"));
        // Messages of the previous case would otherwise be counted in this one; the options are
        // new for each case as well.
        prompted.messages.clear();
        t_dxf_export_options options;
        options.font_height = c.stored;
        bool focused = false;
        const bool accepted = show_dxf_options(options, 1,
                                               [&](t_export_dxf_options_window& window)
                                               {
                                                   EXPECT_EQ(window.text_height_text->GetValue(), c.shown);
                                                   if (c.typed)
                                                       window.text_height_text->SetValue(c.typed);
                                                   press(window, wxID_OK);
                                                   // Looked up inside the step, while the window is
                                                   // still open. After a refused OK the helper cancels
                                                   // the window, and the focus would be gone by then.
                                                   focused = wxWindow::FindFocus() == window.text_height_text;
                                               });
        std::vector<std::string> messages;
        for (const t_message& message : prompted.messages)
            messages.push_back(message.caption + "|" + message.text);
        EXPECT_EQ(messages, c.messages);
        // A message and a refusal must go together: an accepted height gives no message, and a
        // refused one gives at least one.
        EXPECT_EQ(accepted, c.messages.empty());
        if (accepted)
        {
            EXPECT_EQ(options.font_height, c.written);
        }
        else
        {
            EXPECT_TRUE(focused);
            // The refused text must not have reached the record, not even in part.
            EXPECT_EQ(options.font_height, c.stored);
        }
    }
}

// Return in the text height arms OK; a close of the window before OK has
// clicked ends the window as the close asked: the export does not go on
// and the record keeps its values.
TEST_F(gui_export_options_windows_test, return_and_a_close_together_end_the_dxf_options_once)
{
    t_dxf_export_options options;
    options.font_height = 50.0;
    bool ended_by_the_close = false;
    EXPECT_FALSE(show_dxf_options(options, 1,
                                  [&](t_export_dxf_options_window& window)
                                  {
                                      // 12.5 is a height that OK would accept, so the 50.0 found
                                      // afterwards proves that OK did not write, and not that the
                                      // value was turned down.
                                      window.text_height_text->SetValue("12.5");
                                      ended_by_the_close =
                                          press_return_across_a_close(window, *window.text_height_text);
                                  }));
    EXPECT_TRUE(ended_by_the_close);
    EXPECT_EQ(options.font_height, 50.0);
    // The height check shows its complaints as messages; none may appear when the close has won.
    EXPECT_TRUE(prompted.messages.empty());
}

// Looks at unit codes from both sides: a stored code the list lacks, through the window, and then
// the function that turns the list's state back into a code.
TEST_F(gui_export_options_windows_test, dxf_units_from_outside_the_list_never_reach_the_list)
{
    // A unit code that the list does not offer shows millimetres; a list that
    // shows no unit keeps the stored one.
    t_dxf_export_options options;
    // 9 is not in the list, so the window selects entry 4, millimetres. Pressing OK then writes 4,
    // and the record holds a listed unit again.
    options.measurement_unit = 9;
    EXPECT_TRUE(show_dxf_options(options, 1,
                                 [](t_export_dxf_options_window& window)
                                 {
                                     EXPECT_EQ(window.unit_combo->GetSelection(), 4);
                                     press(window, wxID_OK);
                                 }));
    EXPECT_EQ(options.measurement_unit, 4);
    // Each row gives the selection, the text shown, the previous code and the expected code. A
    // valid selection wins: 6 gives 6. Without one the text is looked up, and "centimeters" gives
    // 5. An empty or unknown text keeps the previous code, as "Furlongs" keeps 3, and so does
    // selection 7, which comes back as the previous 1.
    const std::tuple<int, const char*, int, int> readings[] = {{6, "Meters", 2, 6},
                                                               {-1, "centimeters", 2, 5},
                                                               {-1, "", 2, 2},
                                                               {-1, "Furlongs", 3, 3},
                                                               {7, "", 1, 1}};
    for (const auto& [selection, shown, previous, code] : readings)
        EXPECT_EQ(dxf_unit_code(selection, shown, previous), code) << selection << " " << shown;
}

// Opens the direction window four times, choosing a different entry than the showing before, and
// ends the last one with Cancel. The window is the same each time, but its choice must start at 0
// again.
TEST_F(gui_export_options_windows_test, print_direction_starts_as_it_is_in_the_current_language)
{
    struct t_case
    {
        int chosen;
        bool ok;
    };
    // After the first case has chosen 1, the second would open at 1 if the window kept its last
    // choice.
    const t_case cases[] = {{1, true}, {2, true}, {0, true}, {1, false}};
    wxDialog* first = nullptr;
    select_ui_language("Spanish");
    for (const t_case& c : cases)
    {
        // -1 is none of the directions chosen here, so finding it again after Cancel shows that
        // the caller's variable was left alone.
        int direction = -1;
        t_modal_scripts scripts;
        scripts.then(
            [&](wxDialog& dialog)
            {
                if (!first)
                    first = &dialog;
                EXPECT_EQ(&dialog, first) << "one window serves every printout";
                auto& window = dynamic_cast<t_print_direction_selector_window&>(dialog);
                EXPECT_EQ(window.GetTitle(), wxString::FromUTF8(txt_print));
                EXPECT_EQ(window.direction_radio_box->GetLabel(), wxString::FromUTF8(txt_direction));
                EXPECT_EQ(window.direction_radio_box->GetString(1), wxString::FromUTF8(txt_rotated));
                // Read before the script changes the selection, so it is the value the window
                // opened with.
                EXPECT_EQ(window.get_direction(), 0);
                window.direction_radio_box->SetSelection(c.chosen);
                press(dialog, c.ok ? wxID_OK : wxID_CANCEL);
            });
        EXPECT_EQ(ask_print_direction(*main_window, direction), c.ok);
        EXPECT_EQ(direction, c.ok ? c.chosen : -1);
    }
}
} // namespace
