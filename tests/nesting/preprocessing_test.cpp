/*
 * Runs parts and sheets through normalising and preprocessing and compares the results with shapes
 * and numbers worked out in the tests. Parts are measured, taken through the starting-corner
 * transform, reduced to the rotations that look different and grown for the cutter, with their
 * holes moving along; sheets are measured and transformed, and round ones lose their trim. The two
 * local preprocess helpers fix the call order, normalize before the method for the shape's type.
 * expected_outline rebuilds a part's transform step by step from apply_starting_corner, which the
 * first test checks against a table.
 */
#include "model/true_shape_technical_parameters.h"
#include "nesting/starting_corner.h"
#include "nesting/true_shape_part.h"
#include "nesting/true_shape_stock.h"

#include "test_shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{

constexpr double tol = 1e-6;

t_polygon l_shape()
{
    t_polygon p;
    p.set_l_shape(6, 4, 4, 2);
    p.compute_area();
    p.update_bounding_box();
    return p;
}

// A polygon part as the setters leave it: with a step, the angles k * step up
// to 360 and one rotation fewer; else the explicit list.
t_true_shape_part polygon_part(const t_polygon& outline, double step, std::vector<double> angles = {})
{
    t_true_shape_part p;
    p.type = 0;
    p.initial_polygon = outline;
    p.rotation_step = step;
    if (step > 0)
    {
        const int n = static_cast<int>(360 / step);
        for (int k = 0; k <= n; ++k)
            p.allowed_angles.push_back(k * step);
        p.num_rotations = n;
    }
    else
    {
        p.allowed_angles = angles;
        p.num_rotations = static_cast<int32_t>(angles.size());
    }
    return p;
}

// One angle more than the rotations is listed, in steps of 90: one rotation gives {0, 90}, of
// which just the 0 is counted.
t_true_shape_part circle_part(double cx, double cy, double r, int rotations)
{
    t_true_shape_part p;
    p.type = 1;
    p.initial_circle.emplace();
    p.initial_circle->init_at(cx, cy, r);
    p.num_rotations = rotations;
    for (int k = 0; k <= rotations; ++k)
        p.allowed_angles.push_back(90.0 * k);
    return p;
}

void add_hole(t_true_shape_part& p, const t_hole& h)
{
    p.initial_holes.push_back(h);
    p.num_holes = static_cast<int32_t>(p.initial_holes.size());
}

bool preprocess(t_true_shape_part& p, const t_true_shape_technical_parameters& parameters)
{
    p.normalize(parameters.precision);
    // The frame comes from the same parameters the method receives, so the mirrored flag agrees
    // with the corner that is applied.
    const t_starting_frame frame =
        t_starting_frame::of(parameters.starting_corner, parameters.starting_direction);
    return p.type == 1 ? p.preprocess_circle(parameters, frame.mirrored)
                       : p.preprocess_polygon(parameters, frame.mirrored);
}

// The outline in the part's working frame as the grids should see it: the
// starting-corner transform, counter-clockwise, turned, at the origin.
t_polygon expected_outline(const t_polygon& outline, int corner, int direction, double angle)
{
    t_polygon p = outline;
    apply_starting_corner(p, corner, direction);
    p.orient_counter_clockwise(tol);
    // A mirrored frame reverses the sense of turning, so the angle changes sign to give the mirror
    // image of the turned part: (1, 0) turned by 90 and mirrored in x is (0, 1), and so is (-1, 0)
    // turned by -90. The centre of the turn does not matter, as the outline is moved to the origin
    // afterwards.
    p.rotate(t_point(), t_starting_frame::of(corner, direction).mirrored ? -angle : angle);
    p.update_bounding_box();
    p.move_to_origin();
    p.compute_area();
    return p;
}

} // namespace

TEST(StartingCorner, EveryCornerAndDirectionMapsAPointAndNamesItsFrame)
{
    struct row
    {
        int corner, direction;
        double x, y;
        bool mirrored, turned;
    };
    // mirrored is true where the map reverses orientation, turned where x and y change places.
    // Corner 1 with direction 1 sends (x, y) to (y, -x), a quarter turn, so it is turned but not
    // mirrored; corner 0 with direction 1 swaps the two and is both. A corner of 7 leaves the
    // point alone even with direction 1.
    const row rows[] = {{0, 0, 3, 1, false, false}, {0, 1, 1, 3, true, true},     {1, 0, -3, 1, true, false},
                        {1, 1, 1, -3, false, true}, {2, 0, -3, -1, false, false}, {2, 1, -1, -3, true, true},
                        {3, 0, 3, -1, true, false}, {3, 1, -1, 3, false, true},   {7, 1, 3, 1, false, false}};
    for (const row& r : rows)
    {
        SCOPED_TRACE(testing::Message() << "corner " << r.corner << " direction " << r.direction);
        t_circle c;
        c.init_at(3, 1, 1);
        apply_starting_corner(c, r.corner, r.direction);
        EXPECT_NEAR(c.center.x, r.x, tol);
        EXPECT_NEAR(c.center.y, r.y, tol);
        const t_starting_frame frame = t_starting_frame::of(r.corner, r.direction);
        EXPECT_EQ(frame.mirrored, r.mirrored);
        EXPECT_EQ(frame.turned, r.turned);
    }
}

TEST(PartPreprocessing, NormalizeMeasuresOutlinesAndHoles)
{
    t_true_shape_part square = polygon_part(rectangle(10, 6), 0, {0});
    add_hole(square, square_hole(2, 2, 2));
    square.normalize(tol);
    EXPECT_NEAR(square.area_without_holes, 60, tol);
    EXPECT_NEAR(square.area, 56, tol);
    // Just the outline counts, 2 * (10 + 6); the hole's 8 is not added.
    EXPECT_NEAR(square.perimeter, 32, tol);

    t_polygon clockwise = rectangle(10, 6);
    std::reverse(clockwise.vertices.begin(), clockwise.vertices.end());
    t_true_shape_part reversed = polygon_part(clockwise, 0, {0});
    reversed.normalize(tol);
    // The area without holes keeps the sign of the vertex order, while the part's own area comes
    // out positive either way.
    EXPECT_NEAR(reversed.area_without_holes, -60, tol);
    EXPECT_NEAR(reversed.area, 60, tol);

    t_true_shape_part disc = circle_part(5, 5, 2, 1);
    add_hole(disc, circle_hole(5, 5, 1));
    disc.normalize(tol);
    EXPECT_NEAR(disc.area_without_holes, 4 * M_PI, tol);
    EXPECT_NEAR(disc.area, 3 * M_PI, tol);
    EXPECT_NEAR(disc.perimeter, 4 * M_PI, tol);
}

TEST(PartPreprocessing, KeepsOnlyRotationsThatLookDifferent)
{
    struct row
    {
        const char* name;
        t_true_shape_part part;
        std::vector<double> kept;
    };
    // A hole off the centre tells the quarter turns apart; one at the centre turns onto itself and
    // the disc keeps a single rotation.
    t_true_shape_part holed_disc = circle_part(0, 0, 10, 4);
    add_hole(holed_disc, circle_hole(5, 0, 1));
    t_true_shape_part centred_hole = circle_part(0, 0, 10, 4);
    add_hole(centred_hole, circle_hole(0, 0, 1));
    // The first of two equal rotations stays and the list's order is kept: {90, 0, 180} gives {90,
    // 0}, since 180 repeats 0 for a rectangle.
    std::vector<row> rows = {{"square", polygon_part(rectangle(10, 10), 90), {0}},
                             {"2 x 1 rectangle", polygon_part(rectangle(2, 1), 90), {0, 90}},
                             {"L", polygon_part(l_shape(), 90), {0, 90, 180, 270}},
                             {"explicit list", polygon_part(rectangle(2, 1), 0, {90, 0, 180}), {90, 0}},
                             {"plain circle", circle_part(0, 0, 10, 4), {0}},
                             {"circle with hole", holed_disc, {0, 90, 180, 270}},
                             {"circle with centred hole", centred_hole, {0}}};
    for (row& r : rows)
    {
        SCOPED_TRACE(r.name);
        t_true_shape_technical_parameters parameters;
        ASSERT_TRUE(preprocess(r.part, parameters));
        // absolute_rotation_index holds angles in degrees, not indices.
        EXPECT_EQ(r.part.absolute_rotation_index, r.kept);
        EXPECT_EQ(r.part.num_rotations, static_cast<int32_t>(r.kept.size()));
        r.part.init_positions();
        EXPECT_EQ(r.part.index_grid.size(), r.kept.size());
        EXPECT_EQ(r.part.index_grid_2x.size(), 1u);
    }
}

// The outline grows by the cutter, rounded up to whole rows for cutter type
// 1; the holes move with the grown outline so they stay where they are in
// the part. The inflated bounds carry the diameter itself.
TEST(PartPreprocessing, OffsetOutlinesAndHolesGrowTogether)
{
    struct row
    {
        int cutter_type;
        double resolution, diameter, growth;
    };
    // A diameter of 1.0 at a resolution of 0.3 takes 4 rows, 1.2, while 0.9 fills exactly 3 and
    // must not gain a fourth. Type 0 takes the diameter as it is.
    const row rows[] = {{0, 1.0, 0, 0}, {0, 1.0, 2, 2}, {1, 0.3, 1.0, 1.2}, {1, 0.3, 0.9, 0.9}};
    for (const row& r : rows)
    {
        SCOPED_TRACE(testing::Message() << "type " << r.cutter_type << " diameter " << r.diameter);
        t_true_shape_technical_parameters parameters;
        parameters.cutter_type = static_cast<unsigned char>(r.cutter_type);
        parameters.resolution = r.resolution;
        parameters.cutter_diameter = r.diameter;
        EXPECT_NEAR(cutter_growth(parameters), r.growth, tol);

        t_true_shape_part p = polygon_part(rectangle(10, 6), 0, {0});
        add_hole(p, square_hole(2, 2, 2));
        ASSERT_TRUE(preprocess(p, parameters));
        const t_inflated_polygon& o = p.offsetted_polygons[0];
        EXPECT_NEAR(o.bounding_box.min_x, 0, tol);
        EXPECT_NEAR(o.bounding_box.L, 10 + 2 * r.growth, 1e-3);
        EXPECT_NEAR(o.bounding_box.W, 6 + 2 * r.growth, 1e-3);
        // These bounds are measured from the ungrown outline's corner, whereas bounding_box starts
        // at the grown one. In the third row the box is 12.4 long and the hole starts at 3.2, yet
        // inflated_min_x is -1 and inflated_max_y is 7.
        EXPECT_NEAR(o.inflated_min_x, -r.diameter, tol);
        EXPECT_NEAR(o.inflated_max_y, 6 + r.diameter, tol);
        EXPECT_NEAR(p.offsetted_holes[0][0].shape.bounding_box.min_x, 2 + r.growth, tol);
        EXPECT_NEAR(p.offsetted_holes[0][0].shape.bounding_box.min_y, 2 + r.growth, tol);
        if (r.growth == 0)
        {
            EXPECT_TRUE(o.equals(p.normalized_polygons[0], tol));
        }

        t_true_shape_part disc = circle_part(0, 0, 5, 1);
        add_hole(disc, circle_hole(2, 0, 1));
        ASSERT_TRUE(preprocess(disc, parameters));
        EXPECT_NEAR(disc.offsetted_circle->radius, 5 + r.growth, tol);
        // The circle's box starts at 0, so the centre sits at the grown radius, and the hole keeps
        // its distance of 2 from it.
        EXPECT_NEAR(disc.offsetted_circle->center.x, 5 + r.growth, tol);
        EXPECT_NEAR(disc.offsetted_circle->inflated_min_x, -r.diameter, tol);
        EXPECT_NEAR(disc.offsetted_holes[0][0].shape.circle->center.x, 7 + r.growth, tol);
    }
}

// The offset is computed once and turned into the other rotations: each
// rotation's grown outline must be the grown outline of that rotation, also
// when the first kept angle is not 0.
TEST(PartPreprocessing, EveryRotationIsGrownAroundItsOwnOutline)
{
    t_true_shape_technical_parameters parameters;
    parameters.cutter_diameter = 1;
    // {30, 120} begins with an outline that is already turned: going on from it takes 120 - 30 =
    // 90, and a turn by the full 120 would end at 150. {45, 10, 200} is unsorted, so the step to
    // 10 goes backwards.
    for (const std::vector<double>& angles : {std::vector<double>{0, 90}, {30, 120}, {45, 10, 200}})
    {
        t_true_shape_part p = polygon_part(rectangle(4, 2), 0, angles);
        add_hole(p, square_hole(0.5, 0.5, 1));
        ASSERT_TRUE(preprocess(p, parameters));
        ASSERT_EQ(p.num_rotations, static_cast<int32_t>(angles.size()));
        for (size_t j = 0; j < angles.size(); ++j)
        {
            SCOPED_TRACE(testing::Message() << "angle " << angles[j]);
            const t_bounding_box& outline = p.normalized_polygons[j].bounding_box;
            const t_bounding_box& grown = p.offsetted_polygons[j].bounding_box;
            // Growing by 1 adds 2 to the extent whatever the angle, because corners grow round:
            // the 4 x 2 at 30 degrees is 4.464 long and becomes 6.464, where square corners would
            // give 7.196. The 0.02 leaves room for arcs made of straight pieces.
            EXPECT_NEAR(grown.L, outline.L + 2, 0.02);
            EXPECT_NEAR(grown.W, outline.W + 2, 0.02);
            const t_polygon expected = expected_outline(rectangle(4, 2), 0, 0, angles[j]);
            EXPECT_TRUE(p.normalized_polygons[j].equals(expected, 1e-9));
            EXPECT_NEAR(p.offsetted_holes[j][0].shape.bounding_box.min_x,
                        p.normalized_holes[j][0].shape.bounding_box.min_x + 1, tol);
        }
    }
}

TEST(PartPreprocessing, StartingCornerTurnsOrMirrorsEveryRotation)
{
    struct row
    {
        int corner, direction;
    };
    for (const row r : {row{2, 0}, row{1, 0}, row{1, 1}, row{0, 1}, row{3, 0}})
    {
        SCOPED_TRACE(testing::Message() << "corner " << r.corner << " direction " << r.direction);
        t_true_shape_technical_parameters parameters;
        parameters.starting_corner = static_cast<unsigned char>(r.corner);
        parameters.starting_direction = static_cast<unsigned char>(r.direction);
        t_true_shape_part p = polygon_part(l_shape(), 90);
        add_hole(p, square_hole(1, 1, 1));
        ASSERT_TRUE(preprocess(p, parameters));
        ASSERT_EQ(p.num_rotations, 4);
        for (int j = 0; j < 4; ++j)
        {
            const t_polygon& n = p.normalized_polygons[static_cast<size_t>(j)];
            // Mirroring reverses the vertex order, yet a part's outline has to end up
            // counter-clockwise in mirrored frames too.
            EXPECT_FALSE(n.is_clockwise(tol));
            EXPECT_TRUE(n.equals(expected_outline(l_shape(), r.corner, r.direction, 90.0 * j), 1e-9)) << j;
            // The hole stays inside the outline however the part is turned.
            const t_bounding_box& h = p.normalized_holes[static_cast<size_t>(j)][0].shape.bounding_box;
            // The hole's centre is (1.5, 1.5) in the plain L. After a half turn that spot lies in
            // the notch, so a hole left behind would be caught; the one that moved along is at
            // (4.5, 2.5).
            EXPECT_TRUE(n.contains_point_even_odd(t_point((h.min_x + h.max_x) / 2, (h.min_y + h.max_y) / 2)));
        }
    }
}

TEST(PartPreprocessing, IdenticalNeighbourTakesOverTheWork)
{
    t_true_shape_technical_parameters parameters;
    parameters.cutter_diameter = 0.5;
    t_true_shape_part first = polygon_part(l_shape(), 90);
    add_hole(first, square_hole(1, 1, 1));
    ASSERT_TRUE(preprocess(first, parameters));
    // Called on first alone, so the four positions found in second below come from the copy.
    first.init_positions();

    // The same outline listed from another vertex.
    t_polygon shifted = l_shape();
    std::rotate(shifted.vertices.begin(), shifted.vertices.begin() + 2, shifted.vertices.end());
    t_true_shape_part second = polygon_part(shifted, 90);
    second.UserDefinedData = 42;
    add_hole(second, square_hole(1, 1, 1));
    second.initial_holes.edit()[0].UserDefinedData = 7;
    second.normalize(tol);
    ASSERT_TRUE(t_true_shape_part::same_shape(second, first, parameters.rotation_center, tol));
    second.copy_preprocessing(first);
    EXPECT_EQ(second.num_rotations, 4);
    EXPECT_EQ(second.absolute_rotation_index, first.absolute_rotation_index);
    EXPECT_EQ(second.index_grid.size(), 4u);
    for (size_t j = 0; j < 4; ++j)
    {
        EXPECT_TRUE(second.offsetted_polygons[j].equals(first.offsetted_polygons[j], tol));
        EXPECT_TRUE(second.normalized_holes[j][0].equals(first.normalized_holes[j][0], tol));
    }
    // Geometry comes from first, identity stays with second: its 42 and its hole's 7 survive, the
    // 7 in oriented_holes as well.
    EXPECT_EQ(second.UserDefinedData, 42);
    EXPECT_EQ(second.initial_holes[0].UserDefinedData, 7);
    EXPECT_EQ(second.oriented_holes[0].UserDefinedData, 7);

    // A part that dropped a repeated rotation no longer matches one that
    // still has all its allowed angles.
    t_true_shape_part square = polygon_part(rectangle(3, 3), 90);
    t_true_shape_part other_square = square;
    ASSERT_TRUE(preprocess(square, parameters));
    other_square.normalize(tol);
    EXPECT_FALSE(t_true_shape_part::same_shape(other_square, square, 1, tol));
}

TEST(PartPreprocessing, RotationQueriesFindPositionsByExtentAndAngle)
{
    t_true_shape_technical_parameters parameters;
    t_true_shape_part p = polygon_part(rectangle(4, 2), 90);
    p.allow_mirror = 1;
    ASSERT_TRUE(preprocess(p, parameters));
    p.init_positions();
    ASSERT_EQ(p.index_grid.size(), 4u);
    // The 4 x 2 keeps 0 and 90, and mirroring doubles that to four positions. They are filled in
    // the grid builders' order: positions 0 and 1 have rotation 0, 2 and 3 have rotation 1, and
    // the odd ones are mirrored.
    for (int32_t i = 0; i < 4; ++i)
        p.index_grid[static_cast<size_t>(i)] = t_grid_position{i, i / 2, static_cast<uint8_t>(i % 2)};
    p.num_positions_1x = 4;
    // Narrowest goes by W and shortest by L: rotation 0 is 4 x 2, rotation 1 is 2 x 4. A plain
    // position and its mirrored one tie, and the first is returned.
    EXPECT_EQ(p.position_of_narrowest(tol), 0);
    EXPECT_EQ(p.position_of_shortest(tol), 2);
    EXPECT_EQ(p.position_turned_by(0, 90, tol), 2);
    EXPECT_EQ(p.position_turned_by(0, 45, tol), -1);
    // Position 2 stands at 90, and 180 was dropped as a repeat of 0, so there is nothing to find.
    // An index past the end also gives -1.
    EXPECT_EQ(p.position_turned_by(2, 90, tol), -1);
    EXPECT_EQ(p.position_turned_by(9, 0, tol), -1);
    int32_t opposite = -1;
    EXPECT_FALSE(p.find_opposite_position(1, 4, opposite, tol));
    // An exact fit counts. The third argument is a rotation, not a position: position 1 is the
    // mirrored 4 x 2 and would fit, but rotation 1 is 2 x 4.
    EXPECT_TRUE(p.extent_fits(4, 2, 0, false));
    EXPECT_FALSE(p.extent_fits(4, 2, 1, false));
    EXPECT_FALSE(p.extent_fits(4, 2, 5, false));
}

TEST(PartPreprocessing, PartsWithoutExtentAreRefused)
{
    t_true_shape_technical_parameters parameters;
    t_polygon line;
    line.vertices = {t_vertex(0, 0), t_vertex(5, 0), t_vertex(10, 0)};
    line.edges.assign(3, t_edge());
    line.num_vertices = 3;
    t_true_shape_part flat = polygon_part(line, 90);
    EXPECT_FALSE(preprocess(flat, parameters));
    t_true_shape_part point = circle_part(1, 1, 0, 1);
    EXPECT_FALSE(preprocess(point, parameters));
    t_true_shape_part undefined;
    undefined.type = 0;
    undefined.num_rotations = 1;
    undefined.allowed_angles = {0};
    EXPECT_FALSE(preprocess(undefined, parameters));
    // The outline has extent here; it is the empty angle list that leaves no rotation to keep.
    t_true_shape_part no_angles = polygon_part(rectangle(2, 1), 0, {});
    EXPECT_FALSE(preprocess(no_angles, parameters));
}

namespace
{

t_true_shape_stock circle_stock(double cx, double cy, double r, double trim)
{
    t_true_shape_stock s;
    s.type = 1;
    s.initial_circle.emplace();
    s.initial_circle->init_at(cx, cy, r);
    s.TrimMargin = trim;
    s.initial_holes.push_back(circle_hole(cx + 20, cy, 5));
    s.num_holes = 1;
    return s;
}

bool preprocess(t_true_shape_stock& s, const t_true_shape_technical_parameters& parameters)
{
    s.normalize(parameters.precision);
    return s.type == 1 ? s.preprocess_circle(parameters) : s.preprocess_polygon(parameters);
}

} // namespace

TEST(StockPreprocessing, CircularSheetsLoseTheirTrimAndCarryTheirHoles)
{
    struct row
    {
        int corner, direction;
        double hole_x, hole_y;
    };
    // The trimmed circle has its centre at (95, 95), and the hole's distance of 20 follows the
    // corner's map: unchanged it gives x = 115, corner 2 with direction 1 sends (20, 0) to (0,
    // -20) and so y to 75, and corner 1 sends it to (-20, 0) and x to 75.
    for (const row r : {row{0, 0, 115, 95}, row{2, 1, 95, 75}, row{1, 0, 75, 95}})
    {
        SCOPED_TRACE(testing::Message() << "corner " << r.corner << " direction " << r.direction);
        t_true_shape_technical_parameters parameters;
        parameters.starting_corner = static_cast<unsigned char>(r.corner);
        parameters.starting_direction = static_cast<unsigned char>(r.direction);
        t_true_shape_stock s = circle_stock(50, 50, 100, 5);
        ASSERT_TRUE(preprocess(s, parameters));
        // The area is that of the whole disc of radius 100 less the hole, not of the trimmed 95.
        EXPECT_NEAR(s.area, 10000 * M_PI - 25 * M_PI, 1e-6);
        EXPECT_NEAR(s.normalized_circle->radius, 95, tol);
        EXPECT_NEAR(s.normalized_circle->center.x, 95, tol);
        EXPECT_NEAR(s.normalized_circle->center.y, 95, tol);
        EXPECT_NEAR(s.normalized_circle->bounding_box.min_x, 0, tol);
        EXPECT_NEAR(s.normalized_circle->bounding_box.max_y, 190, tol);
        EXPECT_NEAR(s.normalized_holes[0].shape.circle->center.x, r.hole_x, tol);
        EXPECT_NEAR(s.normalized_holes[0].shape.circle->center.y, r.hole_y, tol);
    }
    t_true_shape_technical_parameters parameters;
    // A trim equal to the radius leaves 0, and 150 leaves -50, whose square is positive again, so
    // the refusal cannot rest on the area alone.
    for (double trim : {100.0, 150.0})
    {
        t_true_shape_stock eaten = circle_stock(0, 0, 100, trim);
        EXPECT_FALSE(preprocess(eaten, parameters)) << trim;
    }
}

TEST(StockPreprocessing, PolygonSheetsAreNormalisedCounterClockwiseUnlessTheFrameMirrors)
{
    t_polygon clockwise = rectangle(20, 10);
    std::reverse(clockwise.vertices.begin(), clockwise.vertices.end());
    struct row
    {
        t_polygon outline;
        int corner;
        bool clockwise_after;
    };
    // Sheets differ from parts here: in a mirrored frame the outline stays clockwise instead of
    // being reversed back.
    const row rows[] = {{clockwise, 0, false}, {rectangle(20, 10), 0, false}, {rectangle(20, 10), 1, true}};
    for (const row& r : rows)
    {
        t_true_shape_technical_parameters parameters;
        parameters.starting_corner = static_cast<unsigned char>(r.corner);
        t_true_shape_stock s;
        s.type = 0;
        s.initial_polygon = r.outline;
        s.TrimMargin = 3;
        s.initial_holes.push_back(square_hole(2, 3, 1));
        s.num_holes = 1;
        ASSERT_TRUE(preprocess(s, parameters));
        EXPECT_EQ(s.normalized_polygon->is_clockwise(tol), r.clockwise_after);
        EXPECT_NEAR(s.normalized_polygon->bounding_box.min_x, 0, tol);
        // Unlike a round sheet, the polygon is not shrunk by its trim at this stage: the length
        // stays 20 with a margin of 3.
        EXPECT_NEAR(s.normalized_polygon->bounding_box.L, 20, tol);
        EXPECT_NEAR(s.area, 199, tol);
        // The hole spans x from 2 to 3; mirrored in a length of 20 it spans 17 to 18.
        const double expected_x = r.corner == 1 ? 17 : 2;
        EXPECT_NEAR(s.normalized_holes[0].shape.bounding_box.min_x, expected_x, tol);
        EXPECT_NEAR(s.normalized_holes[0].shape.bounding_box.min_y, 3, tol);
    }
    t_true_shape_stock flat;
    flat.type = 0;
    flat.initial_polygon = rectangle(20, 0);
    t_true_shape_technical_parameters parameters;
    EXPECT_FALSE(preprocess(flat, parameters));
}
