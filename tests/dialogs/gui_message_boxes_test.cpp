// The toolkit's own message boxes, as the program shows them through the
// prompts seam: the title bar carries the caption the program gives.

#include "app/gui_program.h"

#include "app/message_sink.h"
#include "dialogs/prompts.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/msgdlg.h>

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
} // namespace
