// Windows laid out for the texts of the language they are shown in: every
// control at least its best size and inside the window, and the window at
// least as wide as its title, in the languages whose texts are the longest
// or the tallest.

#include "app/gui_program.h"
#include "modal_script.h"

#include "app/dxf_export_options.h"
#include "app/ui_language.h"
#include "dialogs/export_dxf_options_window.h"
#include "dialogs/insert_piece_window.h"
#include "dialogs/interface_settings_window.h"
#include "dialogs/project_selector_window.h"
#include "dialogs/window_captions.h"
#include "mainwindow/dialog_commands.h"
#include "shell/program_globals.h"
#include "texts/ui_texts.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

namespace
{
// Every control whole, and the title whole beside the window manager's
// buttons; a screenshot for a person to look at. Checked once the toolkit has
// fitted the window to its contents again, as it does under a window manager
// at a window's first showing: the fitting size it worked out while the
// window was hidden is set then, after the window's own handlers have sized
// it (there is no window manager here to make it).
void expect_laid_out_for_its_texts(wxDialog& window, const std::string& screenshot)
{
    settle_windows();
    window.GetSizer()->Fit(&window);
    settle_windows();
    for (const std::string& cut : cut_off_controls(&window))
        ADD_FAILURE() << cut;
    wxClientDC dc(&window);
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Bold());
    const int title_width = dc.GetTextExtent(window.GetTitle()).GetWidth();
    EXPECT_GE(window.GetClientSize().GetWidth(), title_width + title_bar_allowance)
        << window.GetTitle().utf8_string();
    capture_window(&window, screenshot);
}

// The language whose text in `slot` is the widest in the toolkit's font:
// the one that needs the most room.
std::string widest_language(const char* const& slot)
{
    wxClientDC dc(main_window);
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    std::string widest;
    int widest_width = 0;
    for (const t_ui_language& language : ui_languages)
    {
        select_ui_language(language.name);
        const int width = dc.GetTextExtent(wxString::FromUTF8(slot)).GetWidth();
        if (width > widest_width)
        {
            widest_width = width;
            widest = language.name;
        }
    }
    return widest;
}

using gui_window_fits_test = t_started_program_test;

TEST_F(gui_window_fits_test, insert_piece_window_shows_its_labels_and_swatch_whole)
{
    // One window kept from an English showing, as the main window keeps it.
    auto* window = new t_insert_piece_window(main_window, "Insert piece", wxPoint(50, 50), wxSize(450, 340));
    window->Show();
    settle_windows();
    window->Hide();
    for (const char* language : {"Thai", "Russian", "Hindi", "English"})
    {
        SCOPED_TRACE(language);
        select_ui_language(language);
        window->Show();
        expect_laid_out_for_its_texts(*window, std::string("insert_piece_") + language);
        EXPECT_EQ(window->colour_swatch->GetSize(), wxSize(40, 30));
        window->Hide();
    }
    window->Destroy();
    settle_windows();
}

TEST_F(gui_window_fits_test, interface_settings_window_is_as_wide_as_its_title)
{
    for (const std::string& language : {widest_language(txt_interface_settings), std::string("Thai"),
                                        std::string("Russian"), std::string("English")})
    {
        SCOPED_TRACE(language);
        select_ui_language(language.c_str());
        t_modal_scripts scripts;
        scripts.then(
            [&](wxDialog& dialog)
            {
                expect_laid_out_for_its_texts(dialog, "interface_settings_" + language);
                press(dialog, wxID_CANCEL);
            });
        on_interface_settings_clicked(*main_window);
    }
}

// A kept window shown in another language is fitted to its captions, the
// narrower ones too, and centred again on the main window, not left where
// its command put it for its old size.
TEST_F(gui_window_fits_test, kept_windows_shown_in_another_language_stay_centred_on_the_main_window)
{
    size_main_window();
    const std::pair<const char*, void (*)(t_main_quil_window&)> commands[] = {
        {"interface settings", on_interface_settings_clicked},
        {"technical settings", on_technical_settings_clicked},
    };
    for (const auto& [name, command] : commands)
        for (const char* language : {"English", "Ukrainian", "Thai", "English"})
        {
            SCOPED_TRACE(std::string(name) + " in " + language);
            select_ui_language(language);
            t_modal_scripts scripts;
            scripts.then(
                [&](wxDialog& dialog)
                {
                    settle_windows();
                    EXPECT_EQ(dialog.GetScreenRect().GetSize(), dialog.GetBestSize());
                    expect_centred_on_main_window(dialog);
                    press(dialog, wxID_CANCEL);
                });
            command(*main_window);
        }
}

TEST_F(gui_window_fits_test, dxf_options_window_shows_every_layer_field_inside_its_group)
{
    for (const std::string& language : {widest_language(txt_pieces), widest_language(txt_customer_name),
                                        std::string("Thai"), std::string("Russian")})
    {
        SCOPED_TRACE(language);
        select_ui_language(language.c_str());
        t_dxf_export_options options;
        t_modal_scripts scripts;
        scripts.then(
            [&](wxDialog& dialog)
            {
                auto& window = dynamic_cast<t_export_dxf_options_window&>(dialog);
                expect_laid_out_for_its_texts(dialog, "dxf_options_" + language);
                // Clear of the group's frame, not only inside the window.
                const wxRect group = window.layer_box->GetStaticBox()->GetScreenRect().Deflate(3);
                for (wxWindow* field :
                     {window.text_layer_text, window.parts_layer_text, window.sheet_layer_text})
                    EXPECT_TRUE(group.Contains(field->GetScreenRect()))
                        << field->GetScreenRect().GetRight() << " past " << group.GetRight();
                press(dialog, wxID_CANCEL);
            });
        ask_dxf_export_options(*main_window, options, 2);
    }
}
TEST_F(gui_window_fits_test, project_selector_is_as_wide_as_its_title)
{
    // Made in Hindi, whose title is wider than the buttons, then shown in
    // English, in Hindi again and in the language whose title is the widest.
    const std::string widest = widest_language(txt_project);
    for (const std::string& language :
         {std::string("Hindi"), std::string("English"), std::string("Hindi"), widest, std::string("English")})
    {
        SCOPED_TRACE(language);
        select_ui_language(language.c_str());
        t_modal_scripts scripts;
        scripts.then(
            [&](wxDialog& dialog)
            {
                expect_laid_out_for_its_texts(dialog, "project_selector_" + language);
                dialog.EndModal(0);
            });
        press(main_window->project_button);
    }
}
} // namespace
