#pragma once
// Driving modal windows from a test: each script runs inside the modal loop of
// the next window the test opens, as a user would act on it, and ends it with
// one of its buttons or its close box. A window left open fails the test.

#include "app/gui_program.h"
#include "app/ui_language.h"
#include "mainwindow/main_quil_window.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <deque>
#include <functional>

class t_modal_scripts
{
  public:
    using t_script = std::function<void(wxDialog&)>;

    t_modal_scripts()
    {
        modal_answer_of_test = [this](wxDialog* dialog) { return enter(*dialog); };
    }
    ~t_modal_scripts()
    {
        modal_answer_of_test = nullptr;
        EXPECT_TRUE(scripts.empty()) << scripts.size() << " modal windows expected but not opened";
    }
    t_modal_scripts(const t_modal_scripts&) = delete;
    t_modal_scripts& operator=(const t_modal_scripts&) = delete;

    void then(t_script script) { scripts.push_back(std::move(script)); }

  private:
    int enter(wxDialog& dialog)
    {
        // Shown again from inside its own modal loop: refused here, where
        // the toolkit would assert and stack a second loop that no script
        // ends.
        if (dialog.IsModal())
        {
            ADD_FAILURE() << dialog.GetTitle().utf8_string() << " shown while it is shown";
            return wxID_CANCEL;
        }
        if (scripts.empty())
        {
            ADD_FAILURE() << "an unexpected modal window: " << dialog.GetTitle().utf8_string();
            return wxID_CANCEL;
        }
        t_script script = std::move(scripts.front());
        scripts.pop_front();
        dialog.CallAfter(
            [&dialog, script]
            {
                script(dialog);
                if (dialog.IsModal())
                {
                    ADD_FAILURE() << "the script left " << dialog.GetTitle().utf8_string() << " open";
                    dialog.EndModal(wxID_ABORT);
                }
            });
        return wxID_NONE;
    }

    std::deque<t_script> scripts;
};

// A click on a button (or any control that sends button events), handled by
// the control and then by its window as the toolkit does.
inline void press(wxWindow* button)
{
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

// A button of the toolkit's standard row (wxID_OK, wxID_CANCEL) of `dialog`.
inline void press(wxDialog& dialog, int id)
{
    wxWindow* button = dialog.FindWindow(id);
    ASSERT_NE(button, nullptr) << "no button " << id;
    press(button);
}

// A check box toggled by the user: its tick changes and its handlers run.
inline void toggle(wxCheckBox* check)
{
    check->SetValue(!check->GetValue());
    wxCommandEvent event(wxEVT_CHECKBOX, check->GetId());
    event.SetEventObject(check);
    event.SetInt(check->GetValue() ? 1 : 0);
    check->GetEventHandler()->ProcessEvent(event);
}

// GTK clicks a button that Return activated when the key is let go, or a
// quarter of a second later when it was let go elsewhere: waits past that.
inline void wait_past_a_button_click()
{
    for (int i = 0; i < 8; ++i)
    {
        settle_windows();
        wxMilliSleep(50);
    }
}

// Return pressed in `focus` of the shown `dialog` as a user's key is, a close
// request of the window manager while the key is down, then the key let go:
// the default button that Return armed clicks on the release, after the close
// has ended the window. True when the close ended it.
inline bool press_return_across_a_close(wxDialog& dialog, wxWindow& focus)
{
    dialog.Raise();
    focus.SetFocus();
    settle_windows();
    wxUIActionSimulator keys;
    keys.KeyDown(WXK_RETURN);
    settle_windows();
    send_close_request(dialog);
    settle_windows();
    const bool ended_by_the_close = !dialog.IsModal();
    keys.KeyUp(WXK_RETURN);
    wait_past_a_button_click();
    return ended_by_the_close;
}

// Each test on a freshly started program (a first start with its sample
// project) that it closes again in English, without saving the parts.
class t_started_program_test : public testing::Test
{
  protected:
    void SetUp() override
    {
        make_test_home();
        start_test_program();
        ASSERT_NE(main_window, nullptr);
        prompted.messages.clear();
    }
    void TearDown() override
    {
        select_ui_language("English");
        prompted.answers = {t_message_answer::no};
        stop_test_program();
    }
};
