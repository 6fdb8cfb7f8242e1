// The about window and the update check through the main window's commands.
// The update check reads from a loopback server that each case starts, with a
// short timeout, and ends every case with its message or the updates window.

#include "app/gui_program.h"
#include "modal_script.h"
#include "support/loopback_http_server.h"

#include "app/maker_addresses.h"
#include "app/startup_files.h"
#include "app/ui_language.h"
#include "dialogs/about_window.h"
#include "dialogs/updates_window.h"
#include "dialogs/window_captions.h"
#include "mainwindow/dialog_commands.h"
#include "mainwindow/main_quil_window.h"
#include "shell/program_globals.h"
#include "texts/ui_texts.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/stattext.h>

#include <chrono>
#include <cstdlib>
#include <optional>

namespace
{
// Presses the main window's about and updates buttons and checks what the user is left with: a
// window, a message or an opened web address. What to do in a dialog is queued in t_modal_scripts
// before the press that opens it, and messages and addresses are read afterwards from the shared
// record prompted. The update cases steer the check through interface_config, where they put the
// address to ask and the timeout. The last test calls the update command directly with addresses
// that must end in the connection message.
class gui_about_and_updates_test : public t_started_program_test
{
  protected:
    void SetUp() override
    {
        t_started_program_test::SetUp();
        // The loopback server is asked directly, whatever proxy the machine names.
        setenv("no_proxy", "127.0.0.1", 1);
        // Both spellings are set because HTTP clients differ in which one they read. The final 1
        // overwrites a value the machine already has.
        setenv("NO_PROXY", "127.0.0.1", 1);
    }
};

// Shows the window twice, with another version and another language the second time. A window that
// took its texts only when it was built would fail the second showing.
TEST_F(gui_about_and_updates_test, about_shows_the_version_at_every_showing_and_opens_the_web_site)
{
    // Set in the first showing and compared in the second, so it has to outlive the loop: both
    // showings must use the same window object.
    wxDialog* first = nullptr;
    t_modal_scripts scripts;
    for (const char* version : {"2020.09.12.0", "2031.01.01.7"})
    {
        interface_config.version = version;
        scripts.then(
            [&, version = std::string(version)](wxDialog& dialog)
            {
                if (!first)
                    first = &dialog;
                EXPECT_EQ(&dialog, first);
                auto& window = dynamic_cast<t_about_window_quil&>(dialog);
                EXPECT_EQ(window.version_line->GetLabel(), version);
                EXPECT_EQ(window.GetTitle(), wxString::FromUTF8(txt_about));
                EXPECT_EQ(window.product_title->GetLabel(), "Quillon");
                EXPECT_EQ(window.product_title->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
                EXPECT_EQ(window.contact_line->GetLabel(), contact_address);
                // Two presses in each of two showings make the four addresses expected at the end.
                // The second press also shows that the link still works after its first use.
                press(window.web_site_link);
                press(window.web_site_link);
                EXPECT_TRUE(dialog.IsModal()) << "the link leaves the window open";
                press(dialog, wxID_OK);
            });
        press(main_window->about_button);
        // Changed after the window has closed, so the second showing must pick up the Italian
        // title. The script reads txt_about when it runs, and so compares with the language of
        // that moment.
        select_ui_language("Italian");
    }
    EXPECT_EQ(prompted.opened_addresses, std::vector<std::string>(4, maker_web_site));
}

// Each case fills either message or new_version and leaves the other empty. The test takes an
// empty new_version as the sign that a message is expected and no window.
struct t_update_case
{
    const char* name;
    // The server's reply; no server at all when empty.
    std::string reply;
    std::chrono::milliseconds delay{0};
    // The message shown, or the new version the updates window shows.
    std::string message;
    std::string new_version;
};

// Runs one update check per case: starts a server with the canned reply, points the configuration
// at it, presses the button, then reads either the recorded message or the texts taken from the
// updates window.
TEST_F(gui_about_and_updates_test, update_check_ends_every_case_with_its_message_within_the_timeout)
{
    const std::string latest = txt_you_already_have_the_latest;
    const std::string cannot_read = "Cannot read version file!";
    const std::string incomplete =
        std::string("Incomplete version number! Please contact us at ") + contact_address;
    const std::string cannot_connect = txt_cannot_connect_to_the_internet;
    const std::chrono::milliseconds slow(8000);
    // Parts are compared as numbers: 2020.9.11.99 is older than 2020.09.12.0 because 11 is below
    // 12, while a text comparison would put "9" after "09". 2147483648 is one more than a signed
    // 32-bit number holds. The zero-byte reply needs its length of 12, ten characters plus the
    // zero and the x, or the literal would end as a valid version. The reply without a length can
    // be found too long only while it is read. The 404 carries a newer version, which must not be
    // used.
    const t_update_case cases[] = {
        {"current", http_reply(200, "OK", "2020.09.12.0"), {}, latest, ""},
        {"current with line end", http_reply(200, "OK", "2020.09.12.0\r\n"), {}, latest, ""},
        {"older", http_reply(200, "OK", "2020.9.11.99"), {}, latest, ""},
        {"newer", http_reply(200, "OK", "2021.01.1.0\n"), {}, "", "2021.1.1.0"},
        {"malformed", http_reply(200, "OK", "2021.1.x.0"), {}, incomplete, ""},
        {"too many parts", http_reply(200, "OK", "2099.1.1.1.<b>"), {}, incomplete, ""},
        {"sign", http_reply(200, "OK", "-1.0.0.0"), {}, incomplete, ""},
        {"beyond 32 bits", http_reply(200, "OK", "2147483648.0.0.0"), {}, incomplete, ""},
        {"zero byte", http_reply(200, "OK", std::string("2099.1.1.1\0x", 12)), {}, incomplete, ""},
        {"empty", http_reply(200, "OK", ""), {}, incomplete, ""},
        {"oversized", http_reply(200, "OK", std::string(100000, '9')), {}, cannot_read, ""},
        {"oversized without length",
         "HTTP/1.0 200 OK\r\n\r\n" + std::string(100000, '9'),
         {},
         cannot_read,
         ""},
        {"404", http_reply(404, "Not Found", "2099.1.1.1"), {}, cannot_read, ""},
        {"redirect",
         "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:1/\r\nContent-Length: 0\r\n\r\n",
         {},
         cannot_read,
         ""},
        {"no server", "", {}, cannot_connect, ""},
        {"too slow", http_reply(200, "OK", "2099.1.1.1"), slow, cannot_read, ""},
    };
    // One second against the slow server's eight leaves a wide gap, so a busy machine does not
    // blur which of the two came first.
    interface_config.update_check.timeout_ms = 1000;
    for (const t_update_case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The record is shared by all cases of this test; without clearing it, the count of one
        // message would fail from the second message on.
        prompted.messages.clear();
        prompted.opened_addresses.clear();
        // Declared inside the loop, so a server lasts exactly as long as its case. It stays empty
        // for the case that needs a port where nobody listens.
        std::optional<t_loopback_http_server> server;
        if (!c.reply.empty())
        {
            server.emplace(c.reply, c.delay);
            ASSERT_NE(server->port(), 0);
            interface_config.update_check.address = server->address();
        }
        else
            interface_config.update_check.address =
                "http://127.0.0.1:" + std::to_string(t_loopback_http_server::unused_port()) + "/version.txt";

        t_modal_scripts scripts;
        // Filled while the window is open and compared after the press has returned, when the
        // dialog is no longer modal.
        std::string shown_new, shown_current;
        if (!c.new_version.empty())
            scripts.then(
                [&](wxDialog& dialog)
                {
                    auto& window = dynamic_cast<t_updates_window&>(dialog);
                    shown_current = window.current_version_text->GetLabel().utf8_string();
                    shown_new = window.new_version_text->GetLabel().utf8_string();
                    EXPECT_EQ(window.new_version_text->GetForegroundColour(), wxColour(255, 0, 0));
                    // The new version is drawn in red on the screen.
                    const wxImage shot = capture_window(&dialog, "updates_window");
                    const wxRect text = window.new_version_text->GetScreenRect();
                    const wxPoint origin = dialog.GetScreenPosition();
                    int red = 0;
                    for (int y = text.y; y < text.GetBottom(); ++y)
                        for (int x = text.x; x < text.GetRight(); ++x)
                        {
                            // The text's rectangle is in screen coordinates and the picture starts
                            // at the dialog's corner. With the dialog at x = 300, a text pixel at
                            // 340 is column 40 of the picture.
                            const int px = x - origin.x;
                            const int py = y - origin.y;
                            // The picture's validity and the bounds are tested first, so the
                            // colour reads are reached only for pixels that exist. The limits
                            // allow for smoothed letter edges: (200, 60, 60) counts as red, (255,
                            // 128, 128) does not.
                            if (shot.IsOk() && px >= 0 && py >= 0 && px < shot.GetWidth() &&
                                py < shot.GetHeight() && shot.GetRed(px, py) > 180 &&
                                shot.GetGreen(px, py) < 90 && shot.GetBlue(px, py) < 90)
                                ++red;
                        }
                    // The colour property checked above tells only what was asked for; counted
                    // pixels show that it was drawn.
                    EXPECT_GT(red, 10);
                    EXPECT_EQ(window.download_button->GetLabel(), wxString::FromUTF8(txt_download));
                    // Each press must open the product page and leave the window modal, hence the
                    // two addresses expected after the check.
                    press(window.download_button);
                    press(window.download_button);
                    EXPECT_TRUE(dialog.IsModal());
                    // Ends the modal loop, so that the press on the updates button can return.
                    dialog.Close();
                });
        // The slow server answers with a newer version only after the check's
        // timeout: the timeout's message, not the version, shows that the
        // check gave up in time.
        press(main_window->updates_button);
        if (c.new_version.empty())
        {
            // An assertion that stops the test, because the next lines read messages[0], which
            // does not exist in an empty list.
            ASSERT_EQ(prompted.messages.size(), 1u);
            EXPECT_EQ(prompted.messages[0].text, c.message);
            EXPECT_EQ(prompted.messages[0].caption, "Message");
        }
        else
        {
            EXPECT_TRUE(prompted.messages.empty());
            // The current version keeps its text with the leading zero, while the new one is
            // written from its numbers: 2021.01.1.0 was served and 2021.1.1.0 is shown.
            EXPECT_EQ(shown_current, std::string(txt_current_version) + ": 2020.09.12.0");
            EXPECT_EQ(shown_new, std::string(txt_new_version) + ": " + c.new_version);
            EXPECT_EQ(prompted.opened_addresses, std::vector<std::string>(2, product_page));
        }
    }
}

// No dialog script is queued here: each address has to end in exactly one message. The plain
// server offers a newer version, so an https check that fell back to plain text would show itself
// by finding it.
TEST_F(gui_about_and_updates_test, update_check_refuses_addresses_that_are_not_web_addresses_and_plain_https)
{
    // An https address is asked over TLS: a server that answers in plain text is not reached.
    const t_loopback_http_server plain(http_reply(200, "OK", "2099.1.1.1"));
    // Bounds the https case, where the two sides may wait for each other because the server does
    // not speak TLS.
    interface_config.update_check.timeout_ms = 1000;
    const std::string https = "https://127.0.0.1:" + std::to_string(plain.port()) + "/version.txt";
    for (const std::string& address :
         {std::string("file:///etc/passwd"), std::string("ftp://127.0.0.1/version.txt"),
          std::string("version.txt"), std::string(), https})
    {
        SCOPED_TRACE(address);
        prompted.messages.clear();
        interface_config.update_check.address = address;
        on_updates_clicked(*main_window);
        ASSERT_EQ(prompted.messages.size(), 1u);
        EXPECT_EQ(prompted.messages[0].text, txt_cannot_connect_to_the_internet);
    }
}
} // namespace
