// The adhesive labels window driven through its buttons: the settings in and
// out, the margin checks with their message and focus, the layouts that leave
// no room, the font chooser and the texts of the current language.

#include "app/gui_program.h"
#include "dialogs/window_captions.h"
#include "printing/adhesive_labels_window.h"
#include "texts/ui_texts.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{
// Every test gets its own shown window, already loaded with settings that have a bold font of size
// 11, a top margin of 0.1 and a custom text.
struct t_labels_window : testing::Test
{
    t_labels_window()
    {
        // The text table and the recorded messages live outside the fixture, so both are put into
        // a known state before the window is built.
        fill_ui_texts_english();
        prompted.messages.clear();
        settings.font = t_font_record("DejaVu Sans", 11, false, true);
        settings.paper_top_margin_percent = 0.1;
        settings.text1.assign_text("Kitchen");
        window = new t_adhesive_labels_window(nullptr, "Adhesive labels", wxPoint(50, 50), wxSize(450, 340));
        window->load_settings(settings);
        window->Show();
        settle_windows();
    }
    ~t_labels_window() override
    {
        // A wxWidgets top-level window is ended with Destroy, not delete, as it may still have
        // events pending; settling afterwards lets the removal finish before the next test.
        window->Destroy();
        settle_windows();
    }

    // The button's handler as a click runs it; the code the window would end with.
    int click(wxButton* button)
    {
        // A refused click leaves the return code alone, so without this reset the code of an
        // earlier accepted click would look like success. 0 therefore means that the window stays
        // open.
        window->SetReturnCode(0);
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        // ProcessEvent runs the handler before it returns, so fields, messages and return code can
        // be checked straight after the click.
        button->GetEventHandler()->ProcessEvent(event);
        return window->GetReturnCode();
    }

    t_adhesive_labels_settings settings;
    t_adhesive_labels_window* window = nullptr;
};
} // namespace

TEST_F(t_labels_window, settings_in_and_out)
{
    // The top margin comes from the fixture, while the left margin and the row count show the
    // defaults of the settings record.
    EXPECT_EQ(window->top_field->GetValue(), "0.1");
    EXPECT_EQ(window->left_field->GetValue(), "1");
    EXPECT_EQ(window->rows_spin->GetValue(), 8);
    EXPECT_EQ(window->custom_field->GetValue(), "Kitchen");
    // Only the size at the end of the label is compared, which leaves the face name open.
    EXPECT_TRUE(window->font_button->GetLabel().EndsWith(", 11")) << window->font_button->GetLabel();
    window->set_count(34);
    EXPECT_EQ(window->count_text->GetLabel(), "34");
    EXPECT_EQ(window->count_caption->GetLabel(), "Number of pieces: ");
    capture_window(window, "adhesive_labels_window");

    window->rows_spin->SetValue(5);
    window->date_check->SetValue(false);
    window->custom_field->SetValue("Bath");
    window->right_field->SetValue("2.5");
    ASSERT_EQ(click(window->print_button), labels_print_code);
    t_adhesive_labels_settings read;
    // These start out false so that the true values expected below can only come from
    // read_settings, which sets all three.
    read.show_size = read.show_material = read.print_all_parts = false;
    read.distance_between_rows = 77;
    window->read_settings(read);
    EXPECT_EQ(read.num_rows, 5);
    EXPECT_FALSE(read.show_date);
    EXPECT_EQ(std::string(read.text1.c_str()), "Bath");
    EXPECT_DOUBLE_EQ(read.paper_right_margin_percent, 2.5);
    // A margin nobody edited must survive the way through the text field: 0.1 is shown as text and
    // read back as 0.1.
    EXPECT_DOUBLE_EQ(read.paper_top_margin_percent, 0.1);
    EXPECT_TRUE(read.font.bold);
    EXPECT_EQ(read.font.size, 11);
    EXPECT_TRUE(read.show_size && read.show_material && read.print_all_parts);
    EXPECT_EQ(read.distance_between_rows, 77) << "fields the window does not show stay";
    EXPECT_EQ(click(window->cancel_button), wxID_CANCEL);
}

TEST_F(t_labels_window, margins_checked_in_order_with_message_and_focus)
{
    // Blank fields take their defaults.
    window->label_margin_field->SetValue("  ");
    // Spaces alone and an empty field are treated alike. The click writes the defaults back into
    // the fields, 0 for the label margin and 1 for the bottom margin, and then goes on as if they
    // had been typed.
    window->bottom_field->SetValue("");
    EXPECT_EQ(click(window->preview_button), labels_preview_code);
    EXPECT_EQ(window->label_margin_field->GetValue(), "0");
    EXPECT_EQ(window->bottom_field->GetValue(), "1");
    EXPECT_TRUE(prompted.messages.empty());

    // A leading blank reads, a trailing one does not.
    window->top_field->SetValue(" 2");
    EXPECT_EQ(click(window->print_button), labels_print_code);
    window->top_field->SetValue("2 ");
    EXPECT_EQ(click(window->print_button), 0);
    // The message list must have an entry before its first element is read, so a wrong count ends
    // the test here.
    ASSERT_EQ(prompted.messages.size(), 1u);
    EXPECT_EQ(prompted.messages[0].text, "Invalid number");
    EXPECT_EQ(prompted.messages[0].caption, "Error");
    EXPECT_EQ(wxWindow::FindFocus(), window->top_field);

    // Bottom is checked before top: one message, for the bottom field.
    prompted.messages.clear();
    // Both fields are wrong now, a negative number and a letter. The check ends at the first
    // failure, so the user gets one message and the focus goes to the field it is about.
    window->bottom_field->SetValue("-1");
    window->top_field->SetValue("x");
    EXPECT_EQ(click(window->preview_button), 0);
    EXPECT_EQ(prompted.messages.size(), 1u);
    EXPECT_EQ(wxWindow::FindFocus(), window->bottom_field);
    window->bottom_field->SetValue("1");
    // Common number parsers accept this word as a floating-point value, so it has to be refused
    // separately. The bottom field is valid again, which lets the check get as far as the top one.
    window->top_field->SetValue("nan");
    EXPECT_EQ(click(window->preview_button), 0) << "not a number";
}

// Each number is valid by itself here; it is their combination that leaves nothing to print on.
TEST_F(t_labels_window, layouts_without_room_are_refused)
{
    const struct
    {
        const char* top;
        const char* bottom;
        const char* left;
        const char* right;
        const char* label;
        // A pointer to member names the field that must get the focus, so the table needs no
        // window; it is applied to the current window in the loop.
        wxTextCtrl* t_adhesive_labels_window::*focus;
    } cases[] = {
        {"60", "40", "1", "1", "1", &t_adhesive_labels_window::bottom_field},
        {"1", "1", "50", "50", "1", &t_adhesive_labels_window::right_field},
        {"1", "1", "1", "1", "20", &t_adhesive_labels_window::label_margin_field},
    };
    // Opposite margins are percentages that add up: 60 + 40 and 50 + 50 both reach 100, so a sum
    // of exactly 100 is already refused. The focus goes to the second field of the pair. In the
    // last row the paper margins are small and the label margin alone is too large.
    for (const auto& c : cases)
    {
        prompted.messages.clear();
        window->top_field->SetValue(c.top);
        window->bottom_field->SetValue(c.bottom);
        window->left_field->SetValue(c.left);
        window->right_field->SetValue(c.right);
        window->label_margin_field->SetValue(c.label);
        EXPECT_EQ(click(window->print_button), 0)
            << c.top << " " << c.bottom << " " << c.left << " " << c.right;
        ASSERT_EQ(prompted.messages.size(), 1u);
        EXPECT_EQ(prompted.messages[0].caption, "Error");
        EXPECT_EQ(wxWindow::FindFocus(), window->*c.focus);
    }
    // The last row left the paper margins at 1, so putting the label margin back is enough to make
    // the layout printable again.
    window->label_margin_field->SetValue("1");
    EXPECT_EQ(click(window->print_button), labels_print_code);
}

TEST_F(t_labels_window, font_chooser_and_language)
{
    // Stands in for the font dialog: the answer fills in the font, and the returned flag says
    // whether the choice was confirmed.
    prompted.font_answer = [](wxWindow*, wxFont& font)
    {
        font = wxFont(wxFontInfo(10).FaceName("DejaVu Sans"));
        return true;
    };
    click(window->font_button);
    EXPECT_EQ(window->font_button->GetLabel(), "DejaVu Sans, 10");
    // Changes the font and still returns false, so the label stays right only if the handler looks
    // at the flag before it takes the font.
    prompted.font_answer = [](wxWindow*, wxFont& font)
    {
        font = wxFont(wxFontInfo(30).FaceName("DejaVu Serif"));
        return false;
    };
    click(window->font_button);
    EXPECT_EQ(window->font_button->GetLabel(), "DejaVu Sans, 10") << "Cancel changes nothing";

    // The texts come from the table when the window is shown.
    window->Hide();
    // The table is changed while the window is hidden, so the new texts can only arrive through
    // the following Show.
    fill_ui_texts_german();
    window->Show();
    settle_windows();
    // The table holds UTF-8 text, so it is converted explicitly; otherwise German letters outside
    // ASCII could compare wrongly.
    EXPECT_EQ(window->GetTitle(), wxString::FromUTF8(txt_adhesive_labels));
    EXPECT_EQ(window->rows_caption->GetLabel(), wxString::FromUTF8(txt_rows));
    EXPECT_EQ(window->print_button->GetLabel(), "Print");
    // The table is shared by the whole program, so English is put back for whatever runs next.
    fill_ui_texts_english();
}
