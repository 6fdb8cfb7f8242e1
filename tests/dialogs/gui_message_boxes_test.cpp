// The toolkit's own message boxes and choosers, as the program shows them
// through the prompts seam: the title bar carries the caption the program
// gives, a chooser answered twice at once ends once, and one closed while it
// picks a colour from the screen leaves the program answering.

#include "app/gtk_widgets.h"
#include "app/gui_program.h"
#include "modal_script.h"

#include "app/message_sink.h"
#include "dialogs/prompts.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/uiaction.h>

#include <string>
#include <vector>

namespace
{
// The toolkit's own colour chooser, asked as the program asks it.
bool choose_with_the_toolkit(wxColour& colour)
{
    install_prompts(nullptr);
    const bool chosen = prompts().choose_colour(nullptr, colour);
    install_prompts(&prompted);
    return chosen;
}

// The colour chooser's button that starts a pick from the screen: its only
// button showing a picture (GTK's colour picker).
GtkWidget* eyedropper_in(GtkWidget* window)
{
    return find_gtk_widget(
        window, [](GtkWidget* widget)
        { return GTK_IS_BUTTON(widget) && GTK_IS_IMAGE(gtk_bin_get_child(GTK_BIN(widget))); });
}

// The window holding the pointer in the program's windows, if any.
GtkWidget* pointer_held_by(GtkWindow* window)
{
    GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
    return gtk_window_group_get_current_device_grab(gtk_window_get_group(window), pointer);
}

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
            click_inside(ok);
            g_object_unref(ok);
            send_close_request(dialog);
            settle_windows();
        });
    wxColour colour(0x336699);
    const bool chosen = choose_with_the_toolkit(colour);
    EXPECT_TRUE(chosen) << "OK came first";
    EXPECT_EQ(colour.GetRGB(), 0x336699u);
}

// The chooser picks a colour from the screen with a window of GTK's own that
// holds the pointer and the keyboard until a click or a key. A close of the
// chooser during a pick (by the window manager, or the program's close)
// destroyed that window still holding them: GTK handed every later click and
// key to the destroyed window, and the program answered nothing again. The
// close ends the pick, the colour as it was.
TEST(gui_toolkit_choosers, a_close_during_a_pick_from_the_screen_leaves_the_program_answering)
{
    GtkWidget* held_during_the_pick = nullptr;
    t_modal_scripts scripts;
    scripts.then(
        [&](wxDialog& dialog)
        {
            settle_windows();
            GtkWidget* window = dialog.GetHandle();
            GtkWidget* dropper = eyedropper_in(window);
            ASSERT_NE(dropper, nullptr);
            click_inside(dropper);
            settle_until([&] { return pointer_held_by(GTK_WINDOW(window)) != nullptr; });
            held_during_the_pick = pointer_held_by(GTK_WINDOW(window));
            send_close_request(dialog);
            settle_windows();
        });
    wxColour colour(0x336699);
    const bool chosen = choose_with_the_toolkit(colour);
    EXPECT_FALSE(chosen) << "closed, not answered";
    EXPECT_EQ(colour.GetRGB(), 0x336699u);
    ASSERT_NE(held_during_the_pick, nullptr) << "the pick began";

    auto* frame = new wxFrame(nullptr, wxID_ANY, "After the chooser", wxPoint(60, 60), wxSize(300, 200));
    auto* button = new wxButton(frame, wxID_ANY, "Press");
    int presses = 0;
    button->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { ++presses; });
    frame->Show();
    settle_windows();
    // A click would go to the destroyed window: looked for only once none holds it.
    ASSERT_EQ(pointer_held_by(GTK_WINDOW(frame->GetHandle())), nullptr)
        << "the pick's window still holds the pointer";
    wxUIActionSimulator mouse;
    mouse.MouseMove(button->GetScreenRect().GetPosition() + wxPoint(10, 10));
    settle_windows();
    mouse.MouseClick();
    EXPECT_TRUE(settle_until([&] { return presses == 1; })) << "the program's window takes a click";
    frame->Destroy();
    settle_windows();
}
} // namespace
