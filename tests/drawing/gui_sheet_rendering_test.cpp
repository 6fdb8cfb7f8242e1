#include "app/interface_settings.h"
#include "drawing/device_mapping.h"
#include "drawing/renderer.h"
#include "drawing/sheet_drawing.h"
#include "drawing_fixtures.h"
#include "gui_pixels.h"
#include "texts/ui_texts.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>

namespace
{
constexpr int picture_width = 1350;
constexpr int picture_height = 1100;
constexpr int margin = 20;

// The fixture sheet built as the picture export builds it, rendered at its
// fit scale into a 1350 x 1100 picture.
wxImage render_fixture_sheet(const std::string& name, bool coloured)
{
    fill_ui_texts_english();
    t_interface_settings settings;
    settings.show_color_pieces_2d = coloured;
    settings.show_part_size_2d = true;
    settings.show_part_label_2d = true;
    settings.show_waste_size_2d = true;
    settings.font = t_font_record("DejaVu Sans", 10, false, false);
    t_result_sheet sheet = fixture_sheet();
    sheet.pieces[1].label = "Door";

    t_drawing drawing;
    wxBitmap measuring(8, 8, 24);
    wxMemoryDC dc(measuring);
    build_sheet_drawing(sheet, drawing, settings);
    build_sheet_texts(dc, sheet, drawing, settings, settings.font, picture_width, 1.0, 1.0, picture_height,
                      margin);
    drawing.compute_bounds();
    double fit = 0;
    compute_fit_scale(picture_width, picture_height, margin, fit, drawing);
    EXPECT_DOUBLE_EQ(fit, 1.31);
    return render_to_image(name, drawing, picture_width, picture_height, fit, margin);
}

// At 1.31 pixels per unit from the sheet's corner, margin 20.
void check_sheet_probes(const wxImage& image, const std::vector<t_probe>& probes)
{
    t_drawing sheet_box;
    sheet_box.box.min_x = sheet_box.box.min_y = 0;
    check_probes(image, sheet_box, 1.31, margin, probes);
}

TEST(SheetRendering, ColouredPiecesGreyWasteGreenCutsYUpwards)
{
    const wxImage image = render_fixture_sheet("drawing_sheet_coloured", true);
    check_sheet_probes(image, {
                                  {"sheet outline, top edge over the waste", 800, 500, 1, is_black, 1},
                                  {"sheet outline, right edge", 1000, 250, 1, is_black, 1},
                                  {"outside the sheet", 1010, 250, 3, is_white, 0},
                                  // Piece 0 (red) lies at the bottom, piece 1 (blue) above it.
                                  {"piece 0 near the sheet's lower edge", 450, 60, 4, is_red, 0},
                                  {"piece 1 near the sheet's upper edge", 450, 450, 4, is_blue, 0},
                                  {"cut along x = 600", 600, 150, 1, is_green, 1},
                                  {"cut along y = 300", 300, 300, 1, is_green, 1},
                                  {"waste in light grey", 800, 120, 4, is_light_grey, 0},
                              });
    // The title is written below the sheet, centred.
    EXPECT_GT(count_pixels(image, 675, 1090, 9, is_black), 5);
}

TEST(SheetRendering, WithoutColoursPiecesAreWhiteAndTheWasteHatched)
{
    const wxImage image = render_fixture_sheet("drawing_sheet_hatched", false);
    check_sheet_probes(image, {
                                  {"piece 0 white", 450, 60, 4, is_white, 0},
                                  {"hatch lines", 800, 150, 20, is_black, 80},
                                  {"between the hatch lines", 800, 150, 20, is_white, 400},
                                  {"cut along x = 600", 600, 150, 1, is_green, 1},
                              });
}

TEST(SheetRendering, TurnedDrawingHasTheSheetLengthUpwards)
{
    t_interface_settings settings;
    settings.show_color_pieces_2d = true;
    t_drawing drawing;
    build_sheet_drawing(fixture_sheet(), drawing, settings);
    drawing.compute_bounds();
    // Turned, a sheet point (x, y) lands at (20 + 500 - y, 680 - x).
    const wxImage image = render_to_image("drawing_sheet_turned", drawing, 700, 700, 1.0, 20, true);
    EXPECT_TRUE(all_pixels(image, 460, 230, 3, is_red));     // piece 0 at (450, 60)
    EXPECT_TRUE(all_pixels(image, 70, 230, 3, is_blue));     // piece 1 at (450, 450)
    EXPECT_GE(count_pixels(image, 370, 80, 1, is_green), 1); // the cut along x = 600
}

TEST(SheetRendering, WithoutASheetOrAnythingToDrawPaintingOnlyClears)
{
    t_drawing sheet_drawing;
    build_sheet_drawing(fixture_sheet(), sheet_drawing, t_interface_settings());
    sheet_drawing.compute_bounds();
    const t_drawing empty;
    struct t_case
    {
        const char* name;
        bool sheet_shown;
        const t_drawing& drawing;
    };
    for (const t_case& c :
         {t_case{"no sheet shown", false, sheet_drawing}, t_case{"empty drawing", true, empty}})
    {
        SCOPED_TRACE(c.name);
        wxBitmap bitmap(200, 100, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxBLACK_BRUSH);
            dc.Clear();
            paint_drawing(c.sheet_shown, c.drawing, dc, 200, 100, 0, 0, 0.1, 1.0, 0, 0, 10, false);
        }
        EXPECT_TRUE(all_pixels(bitmap.ConvertToImage(), 100, 50, 49, is_white));
    }
}

// Device coordinates are clamped before they reach the toolkit: a zoom of
// 1e9 pixels per unit into a piece fills the panel with that piece's colour,
// a pan of 2e9 pixels leaves the panel white (a coordinate that wrapped
// around would draw the sheet's lines and pieces back into it), and a panel
// of no size draws nothing.
TEST(SheetRendering, HugeZoomPanOrNoRoomDrawWithoutOverflow)
{
    t_interface_settings settings;
    settings.show_color_pieces_2d = true;
    t_drawing drawing;
    build_sheet_drawing(fixture_sheet(), drawing, settings);
    drawing.compute_bounds();
    const auto painted = [&](int32_t width, int32_t height, int32_t offset_x, int32_t offset_y, double scale,
                             double origin_x, double origin_y, bool turned)
    {
        wxBitmap bitmap(100, 100, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxBLACK_BRUSH);
            dc.Clear();
            paint_drawing(true, drawing, dc, width, height, offset_x, offset_y, scale, 1.0, origin_x,
                          origin_y, 0, turned);
        }
        return bitmap.ConvertToImage();
    };
    // Piece 0 (red) holds the sheet point (450, 60), the panel's lower left corner.
    EXPECT_TRUE(all_pixels(painted(100, 100, 0, 0, 1e9, 450, 60, false), 50, 50, 49, is_red));
    EXPECT_TRUE(
        all_pixels(painted(100, 100, 2000000000, -2000000000, 1e12, 0, 0, false), 50, 50, 49, is_white));
    EXPECT_TRUE(
        all_pixels(painted(100, 100, -2000000000, 2000000000, 1e12, 0, 0, true), 50, 50, 49, is_white));
    // A panel shrunk to nothing.
    EXPECT_TRUE(all_pixels(painted(0, -5, 0, 0, 1.0, 0, 0, true), 50, 50, 49, is_black));
}
} // namespace

namespace
{
TEST(SheetRendering, TextsInAFaceTheDesktopLacksAreStillWritten)
{
    t_drawing drawing;
    drawing.add_layer("draw");
    drawing.add_rectangle_with_pen(0, 1, 0, 0xffffff, fill_none, 0, 0, 100, 50);
    drawing.add_text(0, "WWWW", "No Such Face 8271", 20, false, false, 10, 40, 0, 1, 0, 0, fill_solid);
    drawing.compute_bounds();
    wxBitmap measuring(8, 8, 24);
    wxMemoryDC dc(measuring);
    t_dc_text_measurer measurer(dc);
    EXPECT_GT(measurer.text_width("WWWW", drawing.layers[0].texts[0].font, 1.0), 0);
    // 2 pixels per unit, margin 10: the text's top left corner is at (30, 30).
    const wxImage image = render_to_image("drawing_missing_face", drawing, 220, 120, 2.0, 10);
    EXPECT_GT(count_pixels(image, 50, 42, 12, is_black), 10);
}
} // namespace
