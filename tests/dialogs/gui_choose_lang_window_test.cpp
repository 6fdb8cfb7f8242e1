// The first start's language chooser.

#include "app/gui_program.h"

#include "app/ui_language.h"
#include "dialogs/choose_lang_window.h"
#include "drawing/program_icon.h"

#include <gtest/gtest.h>
#include <wx/radiobox.h>

#include <cstring>
#include <memory>

namespace
{
// Builds the language chooser without showing it and checks its 34 names, their three columns and
// the first choice, then that the answer follows the selection.
TEST(gui_choose_lang_window_test, offers_every_listed_language_in_three_columns_with_english_first_chosen)
{
    auto* chooser =
        new t_choose_lang_window(nullptr, "Language", wxDefaultPosition, wxDefaultSize, program_icon());
    wxRadioBox* names = chooser->language_radio_box;
    // Stops the test on another count, because the loop below uses the box's index to read
    // offered_languages.
    ASSERT_EQ(names->GetCount(), 34u);
    EXPECT_EQ(names->GetColumnCount(), 3u);
    EXPECT_EQ(chooser->chosen_language(), "English");
    EXPECT_EQ(chooser->GetTitle(), "Language");

    const t_ui_texts_fill english = find_ui_texts_fill("English");
    // Names other than English must each find a fill different from the English one, so a choice
    // from the list really changes the texts.
    for (unsigned i = 0; i < names->GetCount(); ++i)
    {
        const std::string name = names->GetString(i).utf8_string();
        EXPECT_EQ(name, offered_languages[i]);
        EXPECT_NE(name, "Chinese");
        EXPECT_NE(name, "Hindi");
        if (name != "English")
        {
            EXPECT_NE(find_ui_texts_fill(name.c_str()), english) << name << " is a name the selection knows";
        }
    }
    names->SetStringSelection("Romana");
    EXPECT_EQ(chooser->chosen_language(), "Romana");
    chooser->Destroy();
    settle_windows();
}
} // namespace
