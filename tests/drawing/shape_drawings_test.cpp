/*
 * Checks the drawings built from shapes with holes: a plain outline, a list with marked entries,
 * and a whole sheet of nested parts. Each builder fills a t_drawing, and the tests read its layers
 * back, where polygons and arc outlines are kept as shapes and round holes as circles. The sheet
 * tests share a fixture holding the settings, a measurer of fixed character width and the drawing.
 * They check the order of the layers, the colours and fills, and the place of the caption.
 */
#include "app/interface_settings.h"
#include "core/shape_list.h"
#include "drawing/drawing.h"
#include "drawing/shape_drawings.h"
#include "drawing_fixtures.h"
#include "fixed_text_measurer.h"
#include "texts/ui_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::vector<std::string> layer_names(const t_drawing& drawing)
{
    // A layer without a name is listed as (none), so it fails the comparison instead of dropping
    // out of the list.
    std::vector<std::string> names;
    for (const t_drawing_layer& layer : drawing.layers)
        names.push_back(layer.name.value_or("(none)"));
    return names;
}

TEST(ShapeDrawings, OutlineWithHolesIsDrawnAsOutlines)
{
    t_drawing drawing;
    build_shape_outline_drawing(fixture_outline_with_arcs(), drawing);
    ASSERT_EQ(layer_names(drawing), std::vector<std::string>{"first layer"});
    const t_drawing_layer& layer = drawing.layers[0];
    ASSERT_EQ(layer.shapes.size(), 2u); // the outline and the square hole
    ASSERT_EQ(layer.circles.size(), 1u);
    EXPECT_TRUE(layer.shapes[0].has_arcs);
    EXPECT_FALSE(layer.shapes[1].has_arcs);
    EXPECT_EQ(layer.circles[0].radius, 25);
    for (const t_drawing_shape& shape : layer.shapes)
    {
        EXPECT_EQ(shape.pen.colour, 0);
        EXPECT_EQ(shape.brush.fill_style, fill_none);
    }
    // The arc's bulge counts in the bounds.
    drawing.compute_bounds();
    EXPECT_DOUBLE_EQ(drawing.box.max_x, 250);
}

TEST(ShapeDrawings, NothingToDrawAddsNoLayer)
{
    t_drawing drawing;
    // Both calls go into the same drawing, so a layer added by either one makes the count fail.
    t_shape_with_holes no_outline;
    no_outline.main_shape.reset();
    build_shape_outline_drawing(no_outline, drawing);
    t_shape_list empty;
    build_shape_outline_drawing_marked(empty, nullptr, drawing);
    EXPECT_EQ(drawing.num_layers(), 0);
}

TEST(ShapeDrawings, MarkedListShowsCurrentAndSelectedEntries)
{
    t_shape_list list;
    list.from_shape_with_holes(fixture_outline_with_arcs());
    // Entry 0 is the outline, 1 the round hole and 2 the square hole. In the drawing, entry 1
    // therefore becomes circle 0 and entry 2 shape 1, which is neither current nor selected and
    // keeps the plain pen.
    ASSERT_EQ(list.entries.size(), 3u);
    list.toggle_selected(list.entries[0].get());
    list.toggle_selected(list.entries[1].get());
    t_drawing drawing;
    // Entry 0 is both current and selected: current wins.
    build_shape_outline_drawing_marked(list, list.entries[0].get(), drawing);
    ASSERT_EQ(drawing.num_layers(), 1);
    const t_drawing_layer& layer = drawing.layers[0];
    ASSERT_EQ(layer.shapes.size(), 2u);
    ASSERT_EQ(layer.circles.size(), 1u);
    EXPECT_EQ(layer.shapes[0].pen.colour, current_shape_colour);
    EXPECT_EQ(layer.circles[0].pen.colour, selected_shape_colour);
    EXPECT_EQ(layer.shapes[1].pen.colour, 0);
    // The checks above follow the constants wherever they go; these two pin the values themselves.
    EXPECT_EQ(current_shape_colour, 0x0000ff);
    EXPECT_EQ(selected_shape_colour, 0x00ff00);
}

class TrueShapeSheet : public testing::Test
{
  protected:
    // The caption is composed from the interface texts, so they must be filled before a sheet is
    // built.
    void SetUp() override { fill_ui_texts_english(); }

    void build(const t_result_true_shape_sheet& sheet, bool coloured)
    {
        settings.show_color_pieces_2d = coloured;
        // Tests build several times into the same drawing; clearing it keeps one case's layers out
        // of the next.
        drawing.clear();
        build_true_shape_sheet_drawing(measurer, sheet, drawing, settings, font, 800, 1.0, 600, 20);
    }

    t_interface_settings settings;
    t_font_record font;
    t_fixed_text_measurer measurer;
    t_drawing drawing;
};

TEST_F(TrueShapeSheet, LayersFollowTheNestingDepth)
{
    struct t_case
    {
        const char* name;
        std::vector<int32_t> depths;
        bool coloured;
        std::vector<std::string> layers;
    };
    // With colours, each depth from 0 to the deepest gets a layer for parts and one for their
    // holes, between the sheet and its own holes. Depth 0 is there even without parts. In the
    // damaged case, -4 adds no layer and 2000000000 is held to 2, the number of parts, which gives
    // p#0 to p#2.
    const t_case cases[] = {
        {"nested", {0, 1}, true, {"sheet", "p#0", "h#0", "p#1", "h#1", "sheet_holes"}},
        {"flat", {0, 0}, true, {"sheet", "p#0", "h#0", "sheet_holes"}},
        {"no parts", {}, true, {"sheet", "p#0", "h#0", "sheet_holes"}},
        {"without colours", {0, 1}, false, {"sheet"}},
        // A depth read from a damaged record cannot exceed the number of parts.
        {"damaged depths",
         {-4, 2000000000},
         true,
         {"sheet", "p#0", "h#0", "p#1", "h#1", "p#2", "h#2", "sheet_holes"}},
    };
    for (const t_case& c : cases)
    {
        SCOPED_TRACE(c.name);
        t_result_true_shape_sheet sheet = fixture_true_shape_sheet();
        // The number of depths decides how many parts the sheet has.
        sheet.pieces.resize(c.depths.size());
        for (std::size_t i = 0; i < c.depths.size(); ++i)
            sheet.pieces[i].inside_other_part = c.depths[i];
        build(sheet, c.coloured);
        EXPECT_EQ(layer_names(drawing), c.layers);
    }
}

TEST_F(TrueShapeSheet, PartsHolesAndSheetHolesTakeTheirColours)
{
    build(fixture_true_shape_sheet(), true);
    // The indexes below rely on this order: sheet, p#0, h#0, p#1, h#1, sheet_holes. The inner part
    // comes after the filled hole of the outer one, so a part lying in a hole is not painted over
    // by it.
    ASSERT_EQ(drawing.num_layers(), 6);
    const t_drawing_shape& outer = drawing.layers[1].shapes.at(0);
    EXPECT_EQ(outer.brush.colour, 0x0000ff);
    EXPECT_EQ(outer.brush.fill_style, fill_solid);
    const t_drawing_circle& outer_hole = drawing.layers[2].circles.at(0);
    EXPECT_EQ(outer_hole.pen.colour, part_hole_colour);
    EXPECT_EQ(outer_hole.brush.colour, 0xffffff);
    EXPECT_EQ(outer_hole.brush.fill_style, fill_solid);
    EXPECT_EQ(drawing.layers[3].shapes.at(0).brush.colour, 0xff0000); // the inner part
    const t_drawing_circle& sheet_hole = drawing.layers[5].circles.at(0);
    EXPECT_EQ(sheet_hole.pen.colour, sheet_hole_colour);
    EXPECT_EQ(sheet_hole.brush.fill_style, fill_solid);

    // This clears the drawing, so the references taken above must not be read from here on.
    build(fixture_true_shape_sheet(), false);
    const t_drawing_layer& all = drawing.layers.at(0);
    // With a single layer, the order inside it tells the entries apart: the sheet before the
    // parts, and the part's hole before the sheet's.
    ASSERT_EQ(all.shapes.size(), 3u); // the sheet and both parts
    ASSERT_EQ(all.circles.size(), 2u);
    EXPECT_EQ(all.shapes[1].brush.fill_style, fill_none);
    EXPECT_EQ(all.circles[0].pen.colour, part_hole_colour);
    EXPECT_EQ(all.circles[0].brush.fill_style, fill_none);
    // Sheet holes stay filled white.
    EXPECT_EQ(all.circles[1].pen.colour, sheet_hole_colour);
    EXPECT_EQ(all.circles[1].brush.fill_style, fill_solid);
}

TEST_F(TrueShapeSheet, CaptionIsCentredBelowOrBesideTheSheet)
{
    struct t_case
    {
        const char* name;
        double length, width;
        double x, y, angle;
    };
    // The same for both cases: the percentage does not change with the outline set below.
    const std::string caption = "Quantity=1; Area of utilized parts=25.000%  Steel";
    // Fitted into 800 x 600 less 20 on every side; the caption is ten pixels a byte.
    const double half_300 = 10.0 * caption.size() / std::min(760.0 / 300, 560.0 / 200) / 2;
    // Pixels are divided by the fit scale to get drawing units. The caption has 49 bytes, so 490
    // pixels; at a scale of min(3.8, 2.8) = 2.8 that is 175 units, half of it 87.5, and the turned
    // caption starts at y = 100 - 87.5 = 12.5.
    const double half_200 = 10.0 * caption.size() / std::min(760.0 / 200, 560.0 / 200) / 2;
    const t_case cases[] = {
        {"wide", 300, 200, 150 - half_300, 0, 0},
        {"square", 200, 200, 200, 100 - half_200, 90},
    };
    for (const t_case& c : cases)
    {
        SCOPED_TRACE(c.name);
        t_result_true_shape_sheet sheet = fixture_true_shape_sheet();
        // Only the outline changes. Equal sides turn the caption along the right edge, at x = 200;
        // a longer sheet has it level below.
        sheet.main_shape = polygon_shape({{0, 0}, {c.length, 0}, {c.length, c.width}, {0, c.width}});
        build(sheet, true);
        const t_drawing_text& text = drawing.layers[0].texts.at(0);
        EXPECT_EQ(text.text, caption);
        EXPECT_NEAR(text.x, c.x, 1e-9);
        EXPECT_NEAR(text.y, c.y, 1e-9);
        EXPECT_EQ(text.angle, c.angle);
    }
}
} // namespace
