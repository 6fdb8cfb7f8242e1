// Result sheets printed one per page in each print direction, into a PDF
// file and into memory bitmaps.

#include "app/interface_settings.h"
#include "drawing/ui_state.h"
#include "drawing_fixtures.h"
#include "gui_pages.h"
#include "printing/printout_sheets.h"
#include "texts/ui_texts.h"

#include <gtest/gtest.h>

namespace
{
struct t_sheet_print : testing::Test
{
    t_sheet_print()
    {
        fill_ui_texts_english();
        settings.show_color_pieces_2d = true;
        settings.font_print = t_font_record("DejaVu Sans", 10, false, false);
        // A 1000 x 500 sheet, a third one grouped three times.
        sheets = {fixture_sheet(), fixture_sheet(), fixture_sheet()};
        sheets[2].quantity = 3;
        view.zoom_level = view.base_zoom = t_ui_state::default_zoom;
        view.scale = 1.0;
    }

    t_interface_settings settings;
    std::vector<t_result_sheet> sheets;
    t_ui_state view;
};

// Ink in the top third of the page: the sheet is wider than tall, so upright
// it fills the page's width and leaves the top of a portrait page blank;
// turned it fills the page's height.
int ink_in_top_third(const wxImage& page)
{
    return count_ink(page, 0, page.GetHeight() / 10, page.GetWidth(), page.GetHeight() / 4);
}
} // namespace

TEST_F(t_sheet_print, one_page_per_sheet_in_every_direction_into_pdf)
{
    const struct
    {
        int direction;
        const char* name;
        bool turned;
    } cases[] = {{print_as_it_is, "sheets_as_it_is", false},
                 {print_rotated, "sheets_rotated", true},
                 {print_automatic, "sheets_automatic", true}};
    for (const auto& c : cases)
    {
        t_printout_sheets printout("Print", c.direction, sheets, settings, view);
        const std::vector<wxImage> pages = print_to_pdf_pages(printout, c.name);
        ASSERT_EQ(pages.size(), 3u) << c.name;
        EXPECT_EQ(printout.last_page_turned, c.turned) << c.name;
        for (const wxImage& page : pages)
        {
            EXPECT_GT(count_ink(page, 0, 0, page.GetWidth(), page.GetHeight()), 1000) << c.name;
            if (c.turned)
                EXPECT_GT(ink_in_top_third(page), 1000) << c.name;
            else
                EXPECT_EQ(ink_in_top_third(page), 0) << c.name;
        }
    }
}

TEST_F(t_sheet_print, pages_of_the_plan_and_no_device_context)
{
    sheets.resize(5, fixture_sheet());
    t_printout_sheets printout("My printout", print_automatic, sheets, settings, view);
    int min_page = 0, max_page = 0, from = 0, to = 0;
    printout.GetPageInfo(&min_page, &max_page, &from, &to);
    EXPECT_EQ(min_page, 1);
    EXPECT_EQ(max_page, 5);
    EXPECT_EQ(from, 1);
    EXPECT_EQ(to, 5);
    EXPECT_FALSE(printout.HasPage(0));
    EXPECT_TRUE(printout.HasPage(1));
    EXPECT_TRUE(printout.HasPage(5));
    EXPECT_FALSE(printout.HasPage(6));
    EXPECT_FALSE(printout.OnPrintPage(1));

    bool printed = false;
    print_page_to_bitmap(printout, 6, 400, 560, 96, &printed);
    EXPECT_FALSE(printed);
    print_page_to_bitmap(printout, 5, 400, 560, 96, &printed);
    EXPECT_TRUE(printed);
}

TEST_F(t_sheet_print, screen_zoom_and_direction_choice_on_a_memory_page)
{
    t_printout_sheets upright("Print", print_as_it_is, sheets, settings, view);
    const wxImage fitted = print_page_to_bitmap(upright, 1, 400, 560, 96);
    fitted.SaveFile(std::string(QUIL_SCREENSHOT_DIR) + "/sheets_memory_zoom1.png", wxBITMAP_TYPE_PNG);
    EXPECT_EQ(ink_in_top_third(fitted), 0);
    // The page's lower left corner holds the sheet's corner at the base zoom.
    EXPECT_GT(count_ink(fitted, 0, 300, 400, 200), 1000);

    // Twice the base zoom doubles the scale: the sheet runs off the page's
    // right edge and rises by its own height (about 160 of the 560 pixels).
    view.zoom_level = 2 * view.base_zoom;
    const wxImage zoomed = print_page_to_bitmap(upright, 1, 400, 560, 96);
    zoomed.SaveFile(std::string(QUIL_SCREENSHOT_DIR) + "/sheets_memory_zoom2.png", wxBITMAP_TYPE_PNG);
    EXPECT_EQ(count_ink(fitted, 395, 0, 5, 560), 0);
    EXPECT_GT(count_ink(zoomed, 395, 0, 5, 560), 100);
    EXPECT_LT(measure_page(zoomed).top, measure_page(fitted).top - 0.2);

    // Automatic on a square page: the 2:1 sheet fits larger upright.
    view.zoom_level = view.base_zoom;
    t_printout_sheets automatic("Print", print_automatic, sheets, settings, view);
    print_page_to_bitmap(automatic, 1, 500, 500, 96);
    EXPECT_FALSE(automatic.last_page_turned);

    EXPECT_FALSE(print_turned(print_automatic, 2.0, 2.0));
    EXPECT_TRUE(print_turned(print_automatic, 1.0, 2.0));
    EXPECT_FALSE(print_turned(print_as_it_is, 1.0, 2.0));
    EXPECT_TRUE(print_turned(print_rotated, 2.0, 1.0));
    EXPECT_TRUE(print_turned(7, 2.0, 1.0));
}
