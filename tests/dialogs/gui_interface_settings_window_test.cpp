// The interface settings window through the main window's command: the
// stored language found in the list, the fonts through the font chooser, and
// a new language taking over the main window at once.

#include "app/gui_program.h"
#include "modal_script.h"

#include "app/ui_language.h"
#include "dialogs/interface_settings_window.h"
#include "dialogs/window_captions.h"
#include "mainwindow/dialog_commands.h"
#include "mainwindow/main_quil_window.h"
#include "shell/program_globals.h"
#include "texts/ui_texts.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

namespace
{
// Each test prepares interface_config, opens the settings window through the main window's own
// command, and acts on it in a step that ends it with OK or Cancel. The step runs inside the
// command's modal loop, so checks placed after show see what the command left in the configuration
// and the main window. The configuration outlives a showing: a second one in the same test starts
// from what the first one kept.
class gui_interface_settings_window_test : public t_started_program_test
{
  protected:
    // One showing through the command: `step` acts on the window and ends it.
    static void show(const std::function<void(t_interface_settings_window&)>& step)
    {
        t_modal_scripts scripts;
        // The cast is to a reference, so a dialog of another type throws std::bad_cast instead of
        // being passed to the step.
        scripts.then([&](wxDialog& dialog) { step(dynamic_cast<t_interface_settings_window&>(dialog)); });
        on_interface_settings_clicked(*main_window);
    }
};

// Separates what the list shows from what is stored, by ending the window both ways on names that
// the list does not show as they are stored.
TEST_F(gui_interface_settings_window_test, finds_the_stored_language_and_stores_it_as_the_list_spells_it)
{
    struct t_case
    {
        const char* stored;
        const char* shown;
        bool ok;
        // The stored language after the window has ended.
        const char* kept;
    };
    // The match ignores case, and OK stores the list's spelling: "ROMANA" becomes "Romana". A name
    // that is not found shows as English; OK then stores "English", while Cancel leaves "Hindi" or
    // the empty name as it was.
    const t_case cases[] = {
        {"english", "English", true, "English"}, {"ROMANA", "Romana", true, "Romana"},
        {"Hindi", "English", false, "Hindi"},    {"Hindi", "English", true, "English"},
        {"Klingon", "English", true, "English"}, {"", "English", false, ""},
    };
    for (const t_case& c : cases)
    {
        // The ending is part of the trace because "Hindi" is tried with both.
        SCOPED_TRACE(testing::Message() << c.stored << (c.ok ? " OK" : " Cancel"));
        interface_config.interface_settings.language = c.stored;
        show(
            [&](t_interface_settings_window& window)
            {
                EXPECT_EQ(window.language_combo_box->GetValue(), c.shown);
                press(window, c.ok ? wxID_OK : wxID_CANCEL);
            });
        EXPECT_STREQ(interface_config.interface_settings.language.c_str(), c.kept);
    }
}

TEST_F(gui_interface_settings_window_test,
       a_new_language_relabels_the_main_window_at_once_and_the_next_showing)
{
    // Set in the configuration and not in the window: the step changes just the language, yet OK
    // must also bring this size to the main window's grids, as checked below.
    interface_config.interface_settings.font_grid.size = 15;
    show(
        [](t_interface_settings_window& window)
        {
            // These captions are spelled out in English because the language changes only after
            // the step has pressed OK.
            EXPECT_EQ(window.GetTitle(), "Interface settings");
            EXPECT_EQ(window.drawing_font_box->GetStaticBox()->GetLabel(), "Drawing");
            EXPECT_EQ(window.grid_font_box->GetStaticBox()->GetLabel(), "Tables");
            window.language_combo_box->SetStringSelection("German");
            press(window, wxID_OK);
        });
    EXPECT_STREQ(interface_config.interface_settings.language.c_str(), "German");
    // The txt_ texts are read after the command has returned, so they are those of the language
    // now selected. A comparison with them would also pass if nothing had switched; the check that
    // txt_length is no longer "Length" rules that out.
    EXPECT_EQ(main_window->technical_button->GetLabel(), wxString::FromUTF8(txt_technical));
    EXPECT_EQ(main_window->interface_button->GetLabel(), wxString::FromUTF8(txt_interface));
    EXPECT_EQ(main_window->parts_grid->GetColLabelValue(0), wxString::FromUTF8(txt_length));
    EXPECT_STRNE(txt_length, "Length") << "the German texts are selected";
    EXPECT_EQ(main_window->parts_grid->GetDefaultCellFont().GetPointSize(), 15);
    EXPECT_EQ(main_window->stock_grid->GetLabelFont().GetPointSize(), 15);

    // A second window, built after the change, must take its own captions from the new texts and
    // find German in the list.
    show(
        [](t_interface_settings_window& window)
        {
            EXPECT_EQ(window.GetTitle(), wxString::FromUTF8(txt_interface_settings));
            EXPECT_EQ(window.printing_font_box->GetStaticBox()->GetLabel(), wxString::FromUTF8(txt_printing));
            EXPECT_EQ(window.language_combo_box->GetValue(), "German");
            press(window, wxID_CANCEL);
        });
}

TEST_F(gui_interface_settings_window_test, a_chosen_font_relabels_its_button_and_is_stored_only_on_ok)
{
    // A reference into the configuration, so the checks after each showing read what the window
    // stored there.
    t_font_record& drawing = interface_config.interface_settings.font;
    drawing.name = "DejaVu Sans";
    drawing.size = 12;
    bool answer_ok = true;
    // Captures answer_ok by reference, so the step can switch between a cancelled and an accepted
    // chooser while the window is open. The refusal leaves the font untouched.
    prompted.font_answer = [&](wxWindow*, wxFont& font)
    {
        if (!answer_ok)
            return false;
        font = wxFont(wxFontInfo(17).FaceName("DejaVu Serif").Bold());
        return true;
    };
    // Cancel has to come first: the second showing again expects "DejaVu Sans, 12" at its start,
    // which holds only if the first stored nothing.
    for (const int ending : {wxID_CANCEL, wxID_OK})
    {
        show(
            [&](t_interface_settings_window& window)
            {
                EXPECT_EQ(window.drawing_font_button->GetLabel(), "DejaVu Sans, 12");
                // Kept to show that choosing the drawing font leaves the neighbouring button's
                // label alone.
                const wxString grid_label = window.grid_font_button->GetLabel();
                answer_ok = false;
                press(window.drawing_font_button);
                EXPECT_EQ(window.drawing_font_button->GetLabel(), "DejaVu Sans, 12");
                answer_ok = true;
                press(window.drawing_font_button);
                EXPECT_EQ(window.drawing_font_button->GetLabel(), "DejaVu Serif, 17");
                EXPECT_EQ(window.grid_font_button->GetLabel(), grid_label);
                press(window, ending);
            });
        if (ending == wxID_CANCEL)
        {
            EXPECT_STREQ(drawing.name.c_str(), "DejaVu Sans");
            EXPECT_EQ(drawing.size, 12);
        }
    }
    EXPECT_STREQ(drawing.name.c_str(), "DejaVu Serif");
    EXPECT_EQ(drawing.size, 17);
    // The button's label gives just the name and the size, so the weight can be checked only in
    // the stored record.
    EXPECT_TRUE(drawing.bold);
}
} // namespace
