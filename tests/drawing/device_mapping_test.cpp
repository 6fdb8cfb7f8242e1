/*
 * Checks the arithmetic between sheet coordinates and device pixels: the mapping forwards and
 * backwards, the clamping to the device range, the scale that fits a drawing into a panel, the
 * points an outline is drawn through and the colour channels. Most tests walk a table of inputs
 * with results worked out by hand. box_drawing and arc_polygon build the inputs for the scale and
 * the arc tables, and the tests share no state.
 */
#include "core/polygon.h"
#include "drawing/device_mapping.h"
#include "drawing/drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
TEST(DeviceMapping, SheetPointsLandOnTheirPixels)
{
    // Device x is margin + pan + (x - origin) * scale; device y is counted up from the bottom,
    // height - margin + pan - (y - origin) * scale. With origin 40, 20 the point 100, 50 gives 10
    // + 60 = 70 and 490 - 30 = 460. The finished sum is truncated: 490 - 0.9 = 489.1 becomes 489.
    // Turned, 100, 80 gives 10 + (80 - 80) = 10 and 490 - 100 = 390.
    struct t_case
    {
        double x, y;
        int32_t offset_x, offset_y;
        double scale, origin_x, origin_y;
        bool turned;
        t_device_point expected;
    };
    // Margin 10, device height 500; turned drawings use a box 80 wide along y.
    const t_case cases[] = {
        {0, 0, 0, 0, 1, 0, 0, false, {10, 490}},
        {100, 50, 0, 0, 1, 0, 0, false, {110, 440}},
        {100, 50, 7, -3, 1, 0, 0, false, {117, 437}},
        {100, 50, 0, 0, 2, 0, 0, false, {210, 390}},
        {100, 50, 0, 0, 1, 40, 20, false, {70, 460}},
        {10.9, 0.9, 0, 0, 1, 0, 0, false, {20, 489}}, // truncated, not rounded
        // Turned: (x, y) is drawn at (W - y, x), the sheet's x axis upwards.
        {0, 0, 0, 0, 1, 0, 0, true, {90, 490}},
        {100, 80, 0, 0, 1, 0, 0, true, {10, 390}},
    };
    for (const t_case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << (c.turned ? " turned" : ""));
        t_device_mapping mapping;
        mapping.offset_x = c.offset_x;
        mapping.offset_y = c.offset_y;
        mapping.margin = 10;
        mapping.height = 500;
        mapping.scale = c.scale;
        mapping.origin_x = c.origin_x;
        mapping.origin_y = c.origin_y;
        mapping.turned = c.turned;
        mapping.turned_width = 80;
        EXPECT_EQ(mapping.map(c.x, c.y), c.expected);
    }
}

TEST(DeviceMapping, ForwardAndInverseFunctions)
{
    // 3 + 10 + (100 - 20) * 1.5 = 133. In the y function below the first argument is taken off
    // together with the margin, 500 - 10 - 3 - 120 = 367, whereas map() adds offset_y.
    EXPECT_EQ(model_to_device_x(3, 10, 100, 1.5, 20), 133);
    EXPECT_EQ(model_to_device_y(3, 10, 500, 100, 1.5, 20), 367);
    // The inverse functions take the pan into account, as the mouse handlers need.
    EXPECT_DOUBLE_EQ(device_to_model_x(110, 0, 10, 1), 100);
    // (500 - 10 - 440) / 1 = 50. With a pan, the last check below gives (500 - 10 - 30 - 410) / 2
    // = 25, so here the pan is added.
    EXPECT_DOUBLE_EQ(device_to_model_y(440, 0, 10, 500, 1), 50);
    EXPECT_DOUBLE_EQ(device_to_model_x(230, 20, 10, 2), 100);
    EXPECT_DOUBLE_EQ(device_to_model_y(410, -30, 10, 500, 2), 25);
}

// Converting a double that is out of range or not a number to an integer is undefined in C++, so
// the limit has to be applied while the value is still a double.
TEST(DeviceMapping, CoordinatesAreClampedBeforeTheyBecomeIntegers)
{
    const double huge = 1e300;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(to_device_coordinate(huge), device_coordinate_limit);
    EXPECT_EQ(to_device_coordinate(-inf), -device_coordinate_limit);
    // Not a number compares false with both limits, so it needs a result of its own, 0.
    EXPECT_EQ(to_device_coordinate(nan), 0);
    EXPECT_EQ(to_device_coordinate(-7.9), -7);
    EXPECT_EQ(model_to_device_x(0, 10, 1e12, 1e9, 0), device_coordinate_limit);
    EXPECT_EQ(model_to_device_y(0, 10, 500, 1e12, 1e9, 0), -device_coordinate_limit);

    // A pan at the end of the integer range does not wrap around.
    t_device_mapping mapping;
    // Adding to the largest int32_t would overflow in integer arithmetic. The scaled coordinate,
    // 1e200 * 1e200, is beyond a double too and becomes infinity, which must still end at the
    // limit with the right sign.
    mapping.offset_x = std::numeric_limits<int32_t>::max();
    mapping.offset_y = std::numeric_limits<int32_t>::min();
    mapping.scale = 1e200;
    const t_device_point p = mapping.map(1e200, 1e200);
    EXPECT_EQ(p.x, device_coordinate_limit);
    EXPECT_EQ(p.y, -device_coordinate_limit);
    EXPECT_EQ(mapping.length(inf), device_coordinate_limit);
}

// The layer comes first because the rectangle goes into layer 0, and the bounds are computed last
// so that they include it.
t_drawing box_drawing(double min_x, double min_y, double max_x, double max_y)
{
    t_drawing drawing;
    drawing.add_layer("draw");
    drawing.add_rectangle(0, min_x, min_y, max_x - min_x, max_y - min_y);
    drawing.compute_bounds();
    return drawing;
}

TEST(DeviceMapping, FitScaleIsTheSmallerDirectionAndNeverZeroNegativeOrInfinite)
{
    struct t_case
    {
        const char* name;
        int32_t width, height, margin;
        t_drawing drawing;
        double expected;
    };
    // Each direction gives (size - 2 * margin) / extent and the smaller one wins. The wide sheet
    // has 1300 / 1000 = 1.3 against 1050 / 500 = 2.1; the tall one 1300 / 500 = 2.6 against 1050 /
    // 2100 = 0.5. The tiny panel would have 30 - 40 = -10 pixels, counts as 1, and gives 1 / 100 =
    // 0.01.
    const t_case cases[] = {
        {"wide sheet", 1350, 1100, 25, box_drawing(0, 0, 1000, 500), 1.3},
        {"tall sheet", 1350, 1100, 25, box_drawing(0, 0, 500, 2100), 0.5},
        {"offset box", 220, 120, 10, box_drawing(-100, 50, 100, 100), 1.0},
        {"no margin", 100, 100, 0, box_drawing(0, 0, 50, 25), 2.0},
        // Smaller than twice the margin: one pixel of room, never zero or less.
        {"tiny panel", 30, 30, 20, box_drawing(0, 0, 100, 50), 0.01},
        {"empty panel", 0, 0, 20, box_drawing(0, 0, 10, 10), 0.1},
        {"negative size", -500, 200, 10, box_drawing(0, 0, 10, 10), 0.1},
        // A direction without extent does not count; no extent at all gives 1.
        {"flat box", 1000, 1000, 0, box_drawing(0, 0, 250, 0), 4.0},
        {"point box", 1000, 1000, 0, box_drawing(5, 5, 5, 5), 1.0},
        {"empty drawing", 1000, 1000, 0, t_drawing(), 1.0},
        // Bounded above for a box of next to no extent.
        {"speck", 1000, 1000, 0, box_drawing(0, 0, 1e-300, 1e-300), max_fit_scale},
    };
    for (const t_case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Starts at a value no fit can have, so an output argument left unwritten is noticed.
        double fit = -1;
        const double result = compute_fit_scale(c.width, c.height, c.margin, fit, c.drawing);
        EXPECT_DOUBLE_EQ(result, c.expected);
        EXPECT_DOUBLE_EQ(fit, result);
        EXPECT_TRUE(std::isfinite(fit) && fit > 0);
    }
}

// Edge 0 is an arc about 0, 0 with radius 10 and edge 1 a straight line back. The vertices stay
// the same for every start angle, so they need not lie on the arc's ends; the expected points come
// from the start and sweep angles alone.
t_polygon arc_polygon(int direction, double start, double sweep)
{
    t_polygon polygon;
    polygon.resize(2);
    polygon.vertices = {{10, 0}, {0, 0}};
    t_edge& arc = polygon.edges[0];
    arc.is_arc = 1;
    arc.direction = static_cast<uint8_t>(direction);
    arc.center = t_point(0, 0);
    arc.radius = 10;
    arc.start_angle = start;
    arc.sweep_angle = sweep;
    return polygon;
}

TEST(DeviceMapping, ArcsBecomeAPointEveryTenDegreesAndTheirEnd)
{
    struct t_case
    {
        const char* name;
        int direction;
        double start, sweep;
        std::vector<double> angles; // of the points after the first vertex
    };
    // Steps of ten degrees run from the start angle, and the end is added once: a sweep of 25
    // gives 10, 20, 25, while 20 gives 10, 20 with no double point. Direction 1 counts down, 90 to
    // 80, 70, 65. Angles may pass 360, which sine and cosine don't mind. The sweep of 1e30 is cut
    // to 360, hence 36 points.
    const t_case cases[] = {
        {"counter-clockwise 25", 0, 0, 25, {10, 20, 25}},
        {"counter-clockwise 20", 0, 0, 20, {10, 20}},
        {"short", 0, 30, 5, {35}},
        {"clockwise 25", 1, 90, 25, {80, 70, 65}},
        {"through zero", 0, 350, 30, {360, 370, 380}},
        // A damaged sweep is bounded by a full turn.
        {"damaged", 0, 0, 1e30, {10,  20,  30,  40,  50,  60,  70,  80,  90,  100, 110, 120,
                                 130, 140, 150, 160, 170, 180, 190, 200, 210, 220, 230, 240,
                                 250, 260, 270, 280, 290, 300, 310, 320, 330, 340, 350, 360}},
    };
    for (const t_case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::vector<t_point> points =
            polygon_outline_points(arc_polygon(c.direction, c.start, c.sweep));
        // First vertex, the arc's points, then the second vertex (a straight edge back).
        ASSERT_EQ(points.size(), c.angles.size() + 2);
        EXPECT_DOUBLE_EQ(points.front().x, 10);
        for (std::size_t i = 0; i < c.angles.size(); ++i)
        {
            const double a = c.angles[i] * M_PI / 180;
            EXPECT_NEAR(points[i + 1].x, 10 * std::cos(a), 1e-9) << c.angles[i];
            EXPECT_NEAR(points[i + 1].y, 10 * std::sin(a), 1e-9) << c.angles[i];
        }
        EXPECT_DOUBLE_EQ(points.back().x, 0);
    }
}

// The outline is not closed by repeating the first vertex: four vertices give four points.
TEST(DeviceMapping, StraightPolygonsAreTheirVertices)
{
    t_polygon square;
    square.resize(4);
    square.vertices = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const std::vector<t_point> points = polygon_outline_points(square);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[2].x, 1);
    EXPECT_EQ(points[2].y, 1);
}

TEST(DeviceMapping, ColoursHaveRedInTheLowByte)
{
    EXPECT_EQ(colour_red(0x0000ff), 255);
    EXPECT_EQ(colour_green(0x0000ff), 0);
    EXPECT_EQ(colour_green(0x00ff00), 255);
    EXPECT_EQ(colour_blue(0xff0000), 255);
    EXPECT_EQ(colour_red(0xe0e0e0), 0xe0);
}
} // namespace
