/*
 * Checks the layered drawing model on its own, without drawing anything: elements go into a layer
 * by its index, keep their values and order, and the bounds are computed only on request. Each
 * test builds a fresh t_drawing and adds the layers before the elements, since an element without
 * a layer to receive it is dropped. The results are then read straight from the public lists of
 * the layers and from the box that compute_bounds() fills.
 */
#include "drawing/drawing.h"

#include <gtest/gtest.h>

namespace
{
TEST(DrawingModel, AddersFindTheirLayerLikeTheModelLists)
{
    t_drawing drawing;
    drawing.add_rectangle(0, 0, 0, 1, 1); // no layer yet: nothing
    EXPECT_EQ(drawing.add_layer("draw"), 0);
    EXPECT_EQ(drawing.add_layer(nullptr), 1);
    EXPECT_FALSE(drawing.layers[1].name.has_value());

    struct t_case
    {
        int layer;
        int receiving; // -1: nothing added
    };
    // With two layers, index -1 falls back on layer 0, while 2 and 5 lie past the end and add
    // nothing.
    for (const t_case& c : {t_case{-1, 0}, t_case{0, 0}, t_case{1, 1}, t_case{2, -1}, t_case{5, -1}})
    {
        SCOPED_TRACE(c.layer);
        t_drawing copy;
        copy.layers = drawing.layers;
        copy.add_line(c.layer, 0, 0, 1, 1);
        copy.add_text(c.layer, "t", "DejaVu Sans", 10, false, true, 0, 0, 90, 1, 0, 0, fill_solid);
        copy.add_circle(c.layer, 1, 0, 0xffffff, fill_none, 0, 0, 1);
        // One line, one text and one circle make three elements. For a receiving value of -1 no
        // index matches, so both layers have to stay empty.
        for (int i = 0; i < copy.num_layers(); ++i)
            EXPECT_EQ(copy.layers[i].num_elements(), i == c.receiving ? 3u : 0u);
    }
}

TEST(DrawingModel, ElementsKeepTheirValuesAndOrder)
{
    t_drawing drawing;
    drawing.add_layer("draw");
    // Pen and brush get different colours, so exchanged arguments would show below.
    drawing.add_rectangle_with_pen(0, 2, 0x123456, 0xabcdef, fill_hatch, 1, 2, 3, 4);
    drawing.add_rectangle(0, 5, 6, 7, 8);
    drawing.add_text(0, "Oak", "DejaVu Serif", 11, true, false, 9, 10, 90, 1, 0, 0, fill_solid);
    const t_drawing_layer& layer = drawing.layers[0];
    ASSERT_EQ(layer.rectangles.size(), 2u);
    const t_drawing_rectangle& first = layer.rectangles[0];
    EXPECT_EQ(first.pen.width, 2);
    EXPECT_EQ(first.pen.colour, 0x123456);
    EXPECT_EQ(first.brush.colour, 0xabcdef);
    EXPECT_EQ(first.brush.fill_style, fill_hatch);
    EXPECT_EQ(layer.rectangles[1].x, 5);
    // Default pen and brush: width 1 black, white solid.
    EXPECT_EQ(layer.rectangles[1].pen.colour, 0);
    EXPECT_EQ(layer.rectangles[1].brush.colour, 0xffffff);
    EXPECT_EQ(layer.rectangles[1].brush.fill_style, fill_solid);
    const t_drawing_text& text = layer.texts.at(0);
    EXPECT_EQ(text.text, "Oak");
    EXPECT_EQ(text.font.name, "DejaVu Serif");
    EXPECT_EQ(text.font.size, 11);
    EXPECT_TRUE(text.font.italic);
    EXPECT_FALSE(text.font.bold);
    EXPECT_EQ(text.angle, 90);
}

TEST(DrawingModel, ShapesCopyThePolygonAndNoteArcs)
{
    t_polygon polygon;
    polygon.resize(3);
    polygon.vertices = {{0, 0}, {4, 0}, {0, 3}};
    t_drawing drawing;
    drawing.add_layer("shapes");
    drawing.add_shape(0, &polygon, 1, 0, 0xffffff, fill_none);
    // Set between the two calls: the first shape was added without arcs and must stay so, the
    // second must note the arc.
    polygon.edges[0].is_arc = 1;
    drawing.add_shape(0, &polygon, 1, 0, 0xffffff, fill_none);
    // A null polygon still takes its place in the list, which is why three shapes are expected.
    drawing.add_shape(0, nullptr, 1, 0, 0xffffff, fill_none);
    polygon.vertices[0].x = -100; // the drawing keeps its own copy
    const auto& shapes = drawing.layers[0].shapes;
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_FALSE(shapes[0].has_arcs);
    EXPECT_TRUE(shapes[1].has_arcs);
    EXPECT_FALSE(shapes[2].polygon.has_value());
    EXPECT_EQ(shapes[0].polygon->vertices[0].x, 0);
}

TEST(DrawingModel, BoundsCountRectanglesCirclesAndShapesOnly)
{
    t_drawing drawing;
    drawing.add_layer("a");
    drawing.add_layer("b");
    // The line spans -50 to 500 and the text stands at 900, both beyond the limits expected at the
    // end, so counting either would change the box.
    drawing.add_line(0, -50, -50, 500, 500);
    drawing.add_text(1, "far", "", 10, false, false, 900, 900, 0, 1, 0, 0, fill_solid);
    // Only lines and texts: the box stays empty.
    EXPECT_DOUBLE_EQ(drawing.compute_bounds(), -3.59538e307);
    EXPECT_DOUBLE_EQ(drawing.box.W, -3.59538e307);

    drawing.add_rectangle(0, 10, 20, 100, 50);
    drawing.add_circle(1, 1, 0, 0, fill_solid, 0, 0, 5);
    t_polygon triangle;
    triangle.resize(3);
    triangle.vertices = {{0, 0}, {300, 0}, {0, 30}};
    drawing.add_shape(1, &triangle, 1, 0, 0, fill_solid);
    // Elements of both layers count. The circle gives the minimum of -5 on both axes, the triangle
    // the largest x of 300 and the rectangle the largest y of 20 + 50 = 70. The call returns the x
    // extent, 300 + 5 = 305, while box.W holds the y extent, 70 + 5 = 75.
    EXPECT_DOUBLE_EQ(drawing.compute_bounds(), 305);
    EXPECT_DOUBLE_EQ(drawing.box.min_x, -5);
    EXPECT_DOUBLE_EQ(drawing.box.min_y, -5);
    EXPECT_DOUBLE_EQ(drawing.box.max_x, 300);
    EXPECT_DOUBLE_EQ(drawing.box.max_y, 70);
    EXPECT_DOUBLE_EQ(drawing.box.W, 75);
}

TEST(DrawingModel, ClearStartsTheLayerIndexesAgain)
{
    t_drawing drawing;
    drawing.add_layer("draw");
    drawing.add_layer("text");
    drawing.add_rectangle(1, 0, 0, 10, 10);
    // Fills the box first, so that clear() has limits to reset.
    drawing.compute_bounds();
    drawing.clear();
    EXPECT_EQ(drawing.num_layers(), 0);
    EXPECT_EQ(drawing.box.min_x, t_bounding_box::empty_min);
    EXPECT_EQ(drawing.add_layer("again"), 0);
}

TEST(DrawingModel, MeasuringTextsStartAtTheOrigin)
{
    t_font_record font("DejaVu Sans", 9, false, true);
    const t_drawing_text text = t_drawing_text::init_with_font_record("W", font);
    EXPECT_EQ(text.text, "W");
    EXPECT_EQ(text.x, 0);
    EXPECT_EQ(text.angle, 0);
    EXPECT_TRUE(text.font.bold);
    EXPECT_EQ(t_drawing_text::init_with_font_record(nullptr, font).text, "");

    t_drawing drawing;
    drawing.add_layer("text");
    // A null font name must give the name of a default font record; comparing with such a record
    // keeps the test valid if that default changes.
    drawing.add_text(0, "x", nullptr, 10, false, false, 0, 0, 0, 1, 0, 0, fill_solid);
    EXPECT_EQ(drawing.layers[0].texts.at(0).font.name, t_font_record().name);
}
} // namespace
