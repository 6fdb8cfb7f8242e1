// The main window in other scripts (right-to-left Arabic, Chinese, German with
// its long words, Devanagari, Greek, Polish with its accented Latin letters,
// Thai, Russian, Vietnamese with its stacked marks),
// each as a screenshot for a person to look at, with
// the captions and headers checked to come from the chosen language and the
// title drawn in glyphs, not left blank.

#include "app/gui_program.h"

#include "app/ui_language.h"
#include "mainwindow/main_quil_window.h"
#include "texts/ui_texts.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/grid.h>
#include <wx/stattext.h>

#include <algorithm>
#include <set>

namespace
{

bool has_column_label(wxGrid* grid, const char* text)
{
    for (int c = 0; c < grid->GetNumberCols(); ++c)
        if (grid->GetColLabelValue(c) == wxString::FromUTF8(text))
            return true;
    return false;
}

int dark_pixels_of(const wxImage& image, wxWindow* window)
{
    wxRect rect = window->GetScreenRect();
    rect.Offset(-main_window->GetScreenPosition());
    int count = 0;
    for (int y = std::max(rect.y, 0); y < rect.GetBottom() && y < image.GetHeight(); ++y)
        for (int x = std::max(rect.x, 0); x < rect.GetRight() && x < image.GetWidth(); ++x)
            if (image.GetRed(x, y) < 100 && image.GetGreen(x, y) < 100 && image.GetBlue(x, y) < 100)
                ++count;
    return count;
}

} // namespace

TEST(gui_language_screenshots, main_window_in_several_scripts)
{
    make_test_home();
    start_test_program();
    ASSERT_NE(main_window, nullptr);
    size_main_window();

    const char* const languages[][2] = {{"Arabic", "main_window_arabic"},
                                        {"Chinese", "main_window_chinese"},
                                        {"German", "main_window_german"},
                                        {"Hindi", "main_window_hindi"},
                                        {"Greek", "main_window_greek"},
                                        {"Polish", "main_window_polish"},
                                        {"Thai", "main_window_thai"},
                                        {"Russian", "main_window_russian"},
                                        {"Vietnamese", "main_window_vietnamese"}};
    // Every language's title differs from all shown before it, English first.
    std::set<wxString> titles = {main_window->parts_title_text->GetLabel()};
    for (const auto& language : languages)
    {
        select_ui_language(language[0]);
        main_window->set_texts();
        settle_windows();
        const wxImage shot = capture_window(main_window, language[1]);
        ASSERT_TRUE(shot.IsOk()) << language[0];
        EXPECT_EQ(main_window->parts_title_text->GetLabel(), wxString::FromUTF8(txt_pieces_title))
            << language[0];
        EXPECT_EQ(main_window->parts_open_button->GetLabel(), wxString::FromUTF8(txt_open)) << language[0];
        EXPECT_TRUE(has_column_label(main_window->parts_grid, txt_length)) << language[0];
        EXPECT_TRUE(has_column_label(main_window->stock_grid, txt_quantity)) << language[0];
        EXPECT_TRUE(titles.insert(main_window->parts_title_text->GetLabel()).second) << language[0];
        EXPECT_GT(dark_pixels_of(shot, main_window->parts_title_text), 0) << language[0];
    }
    select_ui_language("English");
    main_window->set_texts();
    stop_test_program();
}
