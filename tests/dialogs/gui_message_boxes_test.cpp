// The toolkit's own message boxes and choosers, as the program shows them
// through the prompts seam: the title bar carries the caption the program
// gives, and a chooser answered twice at once ends once.

#include "app/gui_program.h"
#include "modal_script.h"

#include "app/message_sink.h"
#include "dialogs/prompts.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/dialog.h>
#include <wx/msgdlg.h>
#include <wx/uiaction.h>

#include <string>
#include <vector>

namespace
{
TEST(gui_message_boxes, every_caption_reaches_the_title_bar_the_default_one_included)
{
    std::vector<wxString> titles;
    modal_answer_of_test = [&](wxDialog* dialog)
    {
        titles.push_back(dialog->GetTitle());
        return wxID_OK;
    };
    install_prompts(nullptr);
    const std::vector<std::string> captions = {"Message", "Info", "info", "Error"};
    for (const std::string& caption : captions)
        show_message("Invalid number: abc", caption);
    install_prompts(&prompted);
    modal_answer_of_test = nullptr;

    ASSERT_EQ(titles.size(), captions.size());
    for (std::size_t i = 0; i < captions.size(); ++i)
    {
        // wxGTK leaves a title equal to its default caption off the title bar.
        EXPECT_NE(titles[i], wxMessageBoxCaptionStr) << captions[i];
        wxString read = titles[i];
        read.Replace(wxString::FromUTF8("\u2060"), wxString());
        EXPECT_EQ(read.utf8_string(), captions[i]) << "what the user reads";
    }
}

// A click on OK answers the colour chooser, and a close of the window by the
// window manager that arrives before the window has gone answers it again:
// GTK gives each answer to the toolkit, which ended the ended window a second
// time (an assertion). The chooser ends once, with the colour OK accepted.
TEST(gui_toolkit_choosers, ok_and_a_close_together_end_the_colour_chooser_once)
{
    t_modal_scripts scripts;
    scripts.then(
        [](wxDialog& dialog)
        {
            settle_windows();
            GtkWidget* window = dialog.GetHandle();
            GtkWidget* ok = nullptr;
            g_object_get(window, "ok-button", &ok, nullptr);
            ASSERT_NE(ok, nullptr);
            GtkAllocation size;
            gtk_widget_get_allocation(ok, &size);
            int x = 0;
            int y = 0;
            gtk_widget_translate_coordinates(ok, window, size.width / 2, size.height / 2, &x, &y);
            g_object_unref(ok);
            int left = 0;
            int top = 0;
            gdk_window_get_origin(gtk_widget_get_window(window), &left, &top);
            wxUIActionSimulator mouse;
            mouse.MouseMove(left + x, top + y);
            settle_windows();
            mouse.MouseClick();
            send_close_request(dialog);
            settle_windows();
        });
    install_prompts(nullptr);
    wxColour colour(0x336699);
    const bool chosen = prompts().choose_colour(nullptr, colour);
    install_prompts(&prompted);
    EXPECT_TRUE(chosen) << "OK came first";
    EXPECT_EQ(colour.GetRGB(), 0x336699u);
}
} // namespace
