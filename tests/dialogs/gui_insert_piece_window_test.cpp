// The insert-piece window: its fields and swatch, the check of OK against the
// fraction grid, the piece it hands out, and the colour choice.

#include "app/gui_program.h"
#include "modal_script.h"

#include "app/ui_language.h"
#include "dialogs/insert_piece_window.h"
#include "dialogs/window_captions.h"
#include "model/part.h"
#include "shell/program_globals.h"
#include "texts/ui_texts.h"

#include <gtest/gtest.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>
#include <string>

namespace
{
// Each test works on a freshly cleared, visible insert-piece window: it types into the fields,
// calls accept_fields and read_piece directly, and compares the fields, the part and the messages
// gathered in prompted. The last test instead runs the window modally, with a script acting inside
// the loop. The analyzer and prompted are globals shared with other tests, so SetUp and TearDown
// save, clear and restore what is touched here.
class gui_insert_piece_window_test : public testing::Test
{
  protected:
    void SetUp() override
    {
        select_ui_language("English");
        // Another test may have left an analyzer in place; that one is borrowed, and owns_analyzer
        // stays false so that TearDown does not destroy it.
        if (!analyzer)
        {
            analyzer = std::make_unique<t_analyzer>();
            owns_analyzer = true;
        }
        grid_before = analyzer->technical_parameters->round_to_fractional_index;
        window = new t_insert_piece_window(nullptr, "Insert piece", wxPoint(50, 50), wxSize(450, 340));
        window->clear_fields();
        window->Show();
        settle_windows();
        // Emptied last, so that a test counts none of the messages from before its own first
        // action.
        prompted.messages.clear();
    }
    void TearDown() override
    {
        // Destroy defers the deletion of a top-level window, so the events are settled while the
        // analyzer still exists.
        window->Destroy();
        settle_windows();
        // Must come before the reset below, which leaves the analyzer null when this fixture made
        // it.
        analyzer->technical_parameters->round_to_fractional_index = grid_before;
        if (owns_analyzer)
            analyzer.reset();
        prompted.messages.clear();
    }

    // Replaces the contents of all four fields: a call with sizes alone also empties the label and
    // the customer left by an earlier call.
    void type(const char* length, const char* width, const char* label = "", const char* customer = "")
    {
        window->length_text->SetValue(wxString::FromUTF8(length));
        window->width_text->SetValue(wxString::FromUTF8(width));
        window->label_text->SetValue(wxString::FromUTF8(label));
        window->customer_text->SetValue(wxString::FromUTF8(customer));
    }

    // Hands a left-button release straight to the swatch's handler, so the pointer's place does
    // not matter and the handler has run by the time this returns.
    void click_swatch()
    {
        wxMouseEvent event(wxEVT_LEFT_UP);
        event.SetEventObject(window->colour_swatch);
        window->colour_swatch->GetEventHandler()->ProcessEvent(event);
    }

    t_insert_piece_window* window = nullptr;
    bool owns_analyzer = false;
    int grid_before = 3;
};

TEST_F(gui_insert_piece_window_test, shows_its_captions_and_hands_out_the_typed_piece)
{
    EXPECT_EQ(window->GetTitle(), wxString::FromUTF8(txt_insert_piece));
    EXPECT_EQ(window->length_label->GetLabel(), wxString::FromUTF8(txt_length));
    EXPECT_EQ(window->colour_label->GetLabel(), wxString::FromUTF8(txt_color));
    EXPECT_EQ(window->colour_swatch->GetSize(), wxSize(40, 30));

    type("600", "300");
    EXPECT_TRUE(window->accept_fields());
    EXPECT_TRUE(prompted.messages.empty());
    t_part part;
    window->read_piece(part);
    EXPECT_EQ(part.length.to_text('.'), "600");
    EXPECT_EQ(part.width.to_text('.'), "300");
    EXPECT_STREQ(part.label.c_str(), "");
    EXPECT_STREQ(part.customer.c_str(), "");
    // White, the colour after clear_fields: 255 + 255 * 256 + 255 * 65536 = 16777215.
    EXPECT_EQ(part.color, 16777215);

    // Blanks after a label go, blanks before it stay.
    type("600", "300", "  door  ", "Smith ");
    window->read_piece(part);
    EXPECT_STREQ(part.label.c_str(), "  door");
    EXPECT_STREQ(part.customer.c_str(), "Smith");

    // An empty size leaves the part as it was.
    t_part untouched;
    untouched.label = "kept";
    type("", "300", "new");
    window->read_piece(untouched);
    EXPECT_STREQ(untouched.label.c_str(), "kept");
}

TEST_F(gui_insert_piece_window_test, ok_checks_both_sizes_against_the_fraction_grid)
{
    struct size_case
    {
        const char* length;
        const char* width;
        bool accepted;
        // The expected texts in the order they were shown; an empty string means that no message
        // came.
        const char* messages; // joined by "|"
        const char* length_after;
        const char* width_after;
        bool focus_on_width;
    };
    // 10 1/3 is 82.67 eighths, so it becomes 83 eighths, written back as 10 3/8, while 12.5 keeps
    // its decimal form. A refused length does not stop the check of the width: "abc" and "-5" give
    // two messages, length first. "7  " loses its blanks even though the width beside it is
    // refused.
    const size_case cases[] = {
        {"10 1/3", "12.5", true, "", "10 3/8", "12.5", false},
        {"", "300", false, "Invalid number: ", "", "300", false},
        {"abc", "-5", false, "Invalid number: abc|Invalid number: -5", "abc", "-5", true},
        {"7  ", "0", false, "Invalid number: 0", "7", "0", true},
    };
    // Set here because a borrowed analyzer may carry another index, and the expected 10 3/8
    // depends on it.
    analyzer->technical_parameters->round_to_fractional_index = 3;
    for (const size_case& c : cases)
    {
        SCOPED_TRACE(std::string(c.length) + " x " + c.width);
        prompted.messages.clear();
        type(c.length, c.width);
        EXPECT_EQ(window->accept_fields(), c.accepted);
        std::string messages;
        for (const t_message& m : prompted.messages)
        {
            messages += (messages.empty() ? "" : "|") + m.text;
            EXPECT_EQ(m.caption, "Message");
        }
        EXPECT_EQ(messages, c.messages);
        EXPECT_EQ(window->length_text->GetValue().utf8_string(), c.length_after);
        EXPECT_EQ(window->width_text->GetValue().utf8_string(), c.width_after);
        // The last refused field holds the focus.
        if (!c.accepted)
        {
            // The focus may move only once pending events have been handled, so they are settled
            // before it is read.
            settle_windows();
            EXPECT_EQ(wxWindow::FindFocus(), c.focus_on_width ? window->width_text : window->length_text);
        }
    }
    // The loop ends on a refused pair, so an acceptable one is typed again to see that the part
    // receives the rounded length and not the typed one.
    type("10 1/3", "12.5");
    ASSERT_TRUE(window->accept_fields());
    t_part part;
    window->read_piece(part);
    EXPECT_EQ(part.length.to_text('.'), "10 3/8");
    EXPECT_EQ(part.width.to_text('.'), "12.5");
}

TEST_F(gui_insert_piece_window_test, the_swatch_takes_a_chosen_colour_and_keeps_it_after_cancel)
{
    int asked = 0;
    prompted.colour_answer = [&asked](wxWindow*, wxColour& colour)
    {
        ++asked;
        colour = wxColour(255, 0, 0);
        return true;
    };
    click_swatch();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(window->colour_swatch->GetBackgroundColour(), wxColour(255, 0, 0));
    type("1", "1");
    t_part part;
    window->read_piece(part);
    // Red sits in the lowest byte of a part's colour: 255 + 0 * 256 + 0 * 65536 = 255.
    EXPECT_EQ(part.color, 255);

    // This chooser writes blue and then reports a cancel, so the swatch stays red only if the
    // window goes by the returned answer and not by the colour written.
    prompted.colour_answer = [](wxWindow*, wxColour& colour)
    {
        colour = wxColour(0, 0, 255);
        return false;
    };
    click_swatch();
    EXPECT_EQ(window->colour_swatch->GetBackgroundColour(), wxColour(255, 0, 0));
    // Blue sits in the third byte: 255 * 65536 = 16711680.
    EXPECT_EQ(part_colour_of(0, 0, 255), 16711680);

    // The next use starts empty and white.
    window->clear_fields();
    EXPECT_EQ(window->colour_swatch->GetBackgroundColour(), *wxWHITE);
    EXPECT_TRUE(window->length_text->GetValue().empty());
    EXPECT_TRUE(window->label_text->GetValue().empty());
}

// Return in a field with valid sizes arms OK; a close of the window before
// OK has clicked ends the window as the close asked: the window does not
// answer OK, and no piece is inserted.
TEST_F(gui_insert_piece_window_test, return_and_a_close_together_end_the_window_once)
{
    // SetUp has already shown the window modelessly; it is hidden so that ShowModal starts from a
    // hidden window.
    window->Hide();
    settle_windows();
    type("600", "300");
    bool ended_by_the_close = false;
    t_modal_scripts scripts;
    // Queued before ShowModal, which does not return until the dialog has ended; the result is
    // carried out through the captured flag.
    scripts.then([&](wxDialog& dialog)
                 { ended_by_the_close = press_return_across_a_close(dialog, *window->length_text); });
    EXPECT_NE(window->ShowModal(), wxID_OK);
    EXPECT_TRUE(ended_by_the_close);
    EXPECT_TRUE(prompted.messages.empty());
}
} // namespace
