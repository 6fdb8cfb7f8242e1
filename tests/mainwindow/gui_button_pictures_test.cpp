// The main window's buttons carry their pictures: 32 x 32 in the top bar and
// the result bar, 16 x 16 in the parts and stock rows, each with something
// drawn on a transparent ground.

#include "app/gui_program.h"

#include "mainwindow/main_quil_window.h"

#include <gtest/gtest.h>
#include <wx/button.h>

namespace
{
// One row of the table: a button and the picture size expected on it.
struct t_picture_case
{
    // Put into the failure trace, since the loop runs the same checks for each button.
    const char* name;
    // A pointer to member, not a button: the table is initialised before the test has started the
    // program, and the test applies it to main_window then.
    wxButton* t_main_quil_window::*button;
    // Side of the square in pixels, checked as width and as height; the least drawn area is worked
    // out from it too.
    int size;
};

// The test looks only at the buttons listed here, so a button left out of the table goes
// unchecked.
const t_picture_case picture_cases[] = {
    {"start", &t_main_quil_window::start_button, 32},
    {"project", &t_main_quil_window::project_button, 32},
    {"technical", &t_main_quil_window::technical_button, 32},
    {"interface", &t_main_quil_window::interface_button, 32},
    {"about", &t_main_quil_window::about_button, 32},
    {"updates", &t_main_quil_window::updates_button, 32},
    {"parts open", &t_main_quil_window::parts_open_button, 16},
    {"parts save", &t_main_quil_window::parts_save_button, 16},
    {"parts new", &t_main_quil_window::parts_clear_button, 16},
    {"parts print", &t_main_quil_window::parts_print_button, 16},
    {"parts labels", &t_main_quil_window::parts_labels_button, 16},
    {"parts append", &t_main_quil_window::parts_append_button, 16},
    {"parts save as", &t_main_quil_window::parts_save_as_button, 16},
    {"parts sort", &t_main_quil_window::parts_sort_button, 16},
    {"stock clear", &t_main_quil_window::stock_clear_button, 16},
    {"stock print", &t_main_quil_window::stock_print_button, 16},
    {"stock sort", &t_main_quil_window::stock_sort_button, 16},
    {"accept", &t_main_quil_window::accept_button, 32},
    {"save picture", &t_main_quil_window::save_picture_button, 32},
    {"export csv", &t_main_quil_window::export_csv_button, 32},
    {"export dxf", &t_main_quil_window::export_dxf_button, 32},
    {"print sheets", &t_main_quil_window::print_sheets_button, 32},
    {"preview", &t_main_quil_window::preview_button, 32},
    {"statistics", &t_main_quil_window::statistics_button, 32},
};

TEST(gui_button_pictures_test, every_button_carries_a_drawn_picture_of_its_size)
{
    make_test_home();
    start_test_program();
    ASSERT_NE(main_window, nullptr);
    settle_windows();
    for (const t_picture_case& c : picture_cases)
    {
        SCOPED_TRACE(c.name);
        wxButton* button = main_window->*c.button;
        ASSERT_NE(button, nullptr);
        const wxBitmap bitmap = button->GetBitmap();
        ASSERT_TRUE(bitmap.IsOk());
        EXPECT_EQ(bitmap.GetWidth(), c.size);
        EXPECT_EQ(bitmap.GetHeight(), c.size);
        const wxImage image = bitmap.ConvertToImage();
        // wxImage::GetAlpha may only be called on an image with an alpha channel, so the count
        // below depends on this.
        ASSERT_TRUE(image.HasAlpha());
        int opaque = 0;
        int transparent = 0;
        // Each pixel adds to exactly one counter: alpha 129 and up counts as opaque, 128 and below
        // as transparent, so faint edge pixels fall on the transparent side.
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                (image.GetAlpha(x, y) > 128 ? opaque : transparent) += 1;
        // At least a twentieth of the square, in integer division: 1024 / 20 gives 51 pixels at
        // size 32, 256 / 20 gives 12 at size 16.
        EXPECT_GE(opaque, c.size * c.size / 20) << "too little drawn";
        EXPECT_GT(transparent, 0) << "no transparent ground";
    }
    stop_test_program();
}
} // namespace
