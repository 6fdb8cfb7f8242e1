/*
 * Renders shape outlines and a nested true-shape sheet, then probes the pictures at chosen drawing
 * points. Each test builds a drawing from a fixture and passes it to render_and_probe, which finds
 * the bounds and the fit scale, paints and checks. Filled areas are probed with 0, so the entire
 * square must match, while thin lines need just one matching pixel.
 */
#include "app/interface_settings.h"
#include "drawing/device_mapping.h"
#include "drawing/renderer.h"
#include "drawing/shape_drawings.h"
#include "drawing_fixtures.h"
#include "gui_pixels.h"
#include "texts/ui_texts.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>

namespace
{
// Renders at the drawing's fit scale with margin 20 and checks each probe.
void render_and_probe(const std::string& name, t_drawing& drawing, int width, int height,
                      const std::vector<t_probe>& probes)
{
    // The bounds come first because check_probes measures its points from the corner of the
    // drawing's box.
    drawing.compute_bounds();
    double fit = 0;
    compute_fit_scale(width, height, 20, fit, drawing);
    check_probes(render_to_image(name, drawing, width, height, fit, 20), drawing, fit, 20, probes);
}

TEST(ShapeRendering, OutlineWithArcsAndHoles)
{
    t_drawing drawing;
    build_shape_outline_drawing(fixture_outline_with_arcs(), drawing);
    // The arc has radius 50 about (200, 50), so its outermost point is (250, 50), and 0.7071 is
    // the cosine and sine of 45 degrees. The white probe at (200, 50) fails if a straight side is
    // drawn where the arc replaces it.
    render_and_probe("drawing_outline", drawing, 600, 400,
                     {
                         {"the arc's outermost point", 250, 50, 2, is_black, 1},
                         {"no straight side where the arc is", 200, 50, 2, is_white, 0},
                         {"the arc near its end", 200 + 50 * 0.7071, 50 + 50 * 0.7071, 2, is_black, 1},
                         {"the lower side", 100, 0, 2, is_black, 1},
                         {"the round hole's rim", 35, 50, 2, is_black, 1},
                         {"inside the round hole", 60, 50, 3, is_white, 0},
                         {"the square hole's side", 120, 50, 2, is_black, 1},
                     });
}

TEST(ShapeRendering, TrueShapeSheetWithNestedParts)
{
    fill_ui_texts_english();
    struct t_case
    {
        const char* name;
        bool coloured;
        std::vector<t_probe> probes;
    };
    // Both cases probe the same sheet: the point (30, 30) is red with colours and white without,
    // while the hole rims keep their colours in both. At x = 76 the probe sits between the nested
    // part and the hole's rim at x = 80, so its radius is only 1.
    const t_case cases[] = {
        {"drawing_true_shape_coloured",
         true,
         {
             {"outer part in its colour", 30, 30, 3, is_red, 0},
             {"the outer part's hole painted white", 76, 60, 1, is_white, 0},
             {"the part in that hole drawn over it", 60, 60, 3, is_blue, 0},
             {"the outer part's hole rim", 80, 60, 2, is_blue, 1},
             {"the sheet's hole rim", 270, 150, 2, is_red, 1},
             {"inside the sheet's hole", 250, 150, 3, is_white, 0},
             {"free sheet", 200, 60, 3, is_white, 0},
             {"the sheet outline", 150, 200, 2, is_black, 1},
         }},
        {"drawing_true_shape_outlines",
         false,
         {
             {"outer part not filled", 30, 30, 3, is_white, 0},
             {"outer part's outline", 10, 50, 2, is_black, 1},
             {"the outer part's hole rim", 80, 60, 2, is_blue, 1},
             {"the sheet's hole rim", 270, 150, 2, is_red, 1},
         }},
    };
    for (const t_case& c : cases)
    {
        SCOPED_TRACE(c.name);
        t_interface_settings settings;
        settings.show_color_pieces_2d = c.coloured;
        t_drawing drawing;
        // This small bitmap only gives the builder a device context; the picture itself is painted
        // into another one.
        wxBitmap measuring(8, 8, 24);
        wxMemoryDC dc(measuring);
        // The 800, 600 and 20 repeat the picture size and margin used for rendering below, so they
        // have to change together.
        build_true_shape_sheet_drawing(dc, fixture_true_shape_sheet(), drawing, settings,
                                       t_font_record("DejaVu Sans", 10, false, false), 800, 1.0, 600, 20);
        render_and_probe(c.name, drawing, 800, 600, c.probes);
    }
}
} // namespace
