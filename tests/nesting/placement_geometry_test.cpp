/*
 * Checks that a decoder's record, made of a grid column, a height, a rotation and a mirror flag,
 * becomes the right outline, holes and offsets on a sheet. t_setup prepares two parts and one
 * sheet for a chosen starting corner and direction. record_placement then fills a record and grows
 * the layout's box, and to_sheet_result turns records into placed shapes and notes the sheet of
 * each part. The tests undo the known shift and compare with the normalised shapes, or hand the
 * result to a separate checker. Columns count grid steps while y is in plain units: column 125 at
 * scale 10 is 12.5.
 */
#include "model/true_shape_technical_parameters.h"
#include "nesting/placement_geometry.h"
#include "nesting/starting_corner.h"

#include "nest_check_adapter.h"
#include "test_shapes.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace
{

constexpr double tol = 1e-6;

void allow_quarter_turns(t_true_shape_part& p)
{
    p.rotation_step = 90;
    p.num_rotations = 4;
    p.allowed_angles = {0, 90, 180, 270, 360};
}

t_true_shape_part l_part()
{
    t_true_shape_part p;
    p.type = 0;
    p.initial_polygon.emplace();
    p.initial_polygon.edit()->set_l_shape(6, 4, 4, 2);
    // The L starts off the origin, so offset_x and offset_y have a known 3 and 1 to undo. The hole
    // is given in the same moved coordinates, one unit in from the outline's corner.
    p.initial_polygon.edit()->translate(3, 1);
    allow_quarter_turns(p);
    p.initial_holes = {square_hole(4, 2, 1)};
    p.num_holes = 1;
    p.UserDefinedData = 11;
    return p;
}

t_true_shape_part holed_disc()
{
    t_true_shape_part p;
    p.type = 1;
    p.initial_circle.emplace();
    p.initial_circle->init_at(20, 10, 5);
    allow_quarter_turns(p);
    // The hole is 3 off the centre, so quarter turns give four different shapes; a centred one
    // would leave a single rotation to loop over.
    p.initial_holes = {circle_hole(23, 10, 1)};
    p.num_holes = 1;
    p.UserDefinedData = 12;
    return p;
}

// Prepares everything in the order the steps depend on: the frame first, because part
// preprocessing asks whether it mirrors, then normalize before preprocess for parts and sheet.
// ASSERT_ checks cannot be used in a constructor, since they return from the function, so a
// failure here is reported with EXPECT_ and the test goes on.
struct t_setup
{
    t_true_shape_technical_parameters parameters;
    t_true_shape_part_list parts;
    t_true_shape_stock_list stock;
    t_true_shape_results results;
    t_starting_frame frame;

    explicit t_setup(const t_true_shape_technical_parameters& p) : parameters(p)
    {
        frame = t_starting_frame::of(p.starting_corner, p.starting_direction);
        parts.allocate(2);
        parts.at(0) = l_part();
        parts.at(1) = holed_disc();
        for (int i = 0; i < 2; ++i)
        {
            t_true_shape_part& part = parts.at(i);
            part.index = i;
            part.normalize(p.precision);
            const bool prepared = part.type == 1 ? part.preprocess_circle(p, frame.mirrored)
                                                 : part.preprocess_polygon(p, frame.mirrored);
            EXPECT_TRUE(prepared);
        }
        stock.allocate(1);
        stock.at(0) = polygon_stock(100, 50);
        stock.at(0).initial_polygon->translate(7, -3);
        stock.at(0).index = 0;
        stock.at(0).normalize(p.precision);
        EXPECT_TRUE(stock.at(0).preprocess_polygon(p));
        results.part_count = 2;
        results.stock_count = 1;
        results.reset_for_run();
    }

    // Goes from a decoder position to a placed sheet: the record is made at scale 10 and handed on
    // alone, for sheet 0, with 3.5 as the covered area. A refused record shows as a failed check
    // and a sheet without placements, so placed_count should be tested before placements[0] is
    // read.
    t_true_shape_sheet_result place(int part, int32_t rotation, bool mirrored, int32_t column, double y)
    {
        t_true_shape_placement record;
        t_bounding_box box;
        record_placement(parts.at(part), rotation, mirrored, record, column, parameters, y, 10, box);
        t_true_shape_sheet_result sheet;
        EXPECT_TRUE(to_sheet_result({record}, 1, 3.5, results, parts, stock, sheet, 0, parameters,
                                    frame.mirrored, frame.turned));
        return sheet;
    }
};

// The part's outline as the grids saw it, mirrored within its box like a
// mirrored grid.
template <typename Shape>
void mirror_within(Shape& shape, const t_bounding_box& box, bool mirrored, bool frame_turned)
{
    // Negating a coordinate and adding max + min maps the box onto itself: in a box from 0 to 6 an
    // x of 1 goes to 5. A hole has to be given its part's box, because within its own box it would
    // stay where it is.
    if (!mirrored)
        return;
    // In a turned frame x and y have changed places, so the flip runs along y.
    if (frame_turned)
    {
        shape.mirror_y();
        shape.translate(0, box.max_y + box.min_y);
    }
    else
    {
        shape.mirror_x();
        shape.translate(box.max_x + box.min_x, 0);
    }
}

void orient(t_hole& hole)
{
    // Circles have no vertex order and pass through unchanged. A polygon's area carries the sign
    // of that order, so it is computed again after reordering.
    if (hole.shape.polygon)
    {
        hole.shape.polygon->orient_counter_clockwise(tol);
        hole.shape.polygon->compute_area();
    }
}

} // namespace

// Wherever the decoder puts a part, in any frame, rotation and mirror, the
// placed outline and holes, taken back into the sheet's working frame, are
// exactly the shapes the part grids were built from, at the recorded
// position plus the cutter growth.
TEST(PlacementGeometry, PlacedShapesMatchTheGridShapesInEveryFrame)
{
    for (int corner = 0; corner < 4; ++corner)
        for (int direction = 0; direction < 2; ++direction)
            for (int mirrored = 0; mirrored < 2; ++mirrored)
            {
                t_true_shape_technical_parameters parameters;
                parameters.starting_corner = static_cast<unsigned char>(corner);
                parameters.starting_direction = static_cast<unsigned char>(direction);
                parameters.cutter_diameter = 0.5;
                t_setup setup(parameters);
                const t_bounding_box& sheet_box = setup.stock.at(0).oriented_polygon->bounding_box;
                for (int part = 0; part < 2; ++part)
                {
                    const t_true_shape_part& P = setup.parts.at(part);
                    for (int32_t r = 0; r < P.num_rotations; ++r)
                    {
                        SCOPED_TRACE(testing::Message()
                                     << "corner " << corner << " direction " << direction << " mirrored "
                                     << mirrored << " part " << part << " rotation " << r);
                        const t_true_shape_sheet_result sheet = setup.place(part, r, mirrored != 0, 125, 7);
                        ASSERT_EQ(sheet.placed_count, 1);
                        const t_true_shape_placement& p = sheet.placements[0];
                        EXPECT_EQ(p.UserDefinedData, P.UserDefinedData);
                        EXPECT_EQ(setup.results.part_stock[static_cast<size_t>(part)], 0);
                        // The recorded position is that of the grown outline, so the way back
                        // takes off the sheet's corner, the column's 125 / 10 = 12.5, and the 0.5
                        // of growth between the grown and the true outline.
                        const double dx = -sheet_box.min_x - 12.5 - 0.5;
                        const double dy = -sheet_box.min_y - 7 - 0.5;
                        t_hole expected_hole = P.normalized_holes[static_cast<size_t>(r)][0];
                        t_hole placed_hole = p.holes[0];
                        placed_hole.shape.translate(dx, dy);
                        // Mirrored frames and mirrored placements reverse the
                        // vertex order; the comparison is of the geometry.
                        orient(placed_hole);
                        if (part == 0)
                        {
                            t_polygon expected = P.normalized_polygons[static_cast<size_t>(r)];
                            const t_bounding_box box = expected.bounding_box;
                            mirror_within(expected, box, mirrored != 0, setup.frame.turned);
                            mirror_within(expected_hole.shape, box, mirrored != 0, setup.frame.turned);
                            orient(expected_hole);
                            t_polygon placed = *p.polygon;
                            placed.translate(dx, dy);
                            placed.orient_counter_clockwise(tol);
                            placed.compute_area();
                            expected.orient_counter_clockwise(tol);
                            expected.compute_area();
                            EXPECT_TRUE(placed.equals(expected, 1e-9));
                        }
                        else
                        {
                            t_circle expected = *P.normalized_circle;
                            expected.update_bounding_box();
                            const t_bounding_box box = expected.bounding_box;
                            // A mirrored circle covers the same disc, so just the hole is flipped,
                            // within the circle's box. At rotation 0 in the plain frame that box
                            // runs from 0 to 10 and the hole's centre goes from x = 8 to 2.
                            mirror_within(expected_hole.shape, box, mirrored != 0, setup.frame.turned);
                            t_circle placed = *p.circle;
                            placed.translate(dx, dy);
                            EXPECT_TRUE(placed.equals(expected, 1e-9));
                        }
                        EXPECT_TRUE(placed_hole.shape.equals(expected_hole.shape, 1e-9));
                    }
                }
            }
}

TEST(PlacementGeometry, CutterTypeOneShiftsBackByTheDiameter)
{
    {
        // Growth rounded up to whole rows (1.2 for 1.0): the outline still
        // lands where its own grid was fitted.
        t_true_shape_technical_parameters parameters;
        parameters.cutter_type = 1;
        parameters.resolution = 0.3;
        parameters.cutter_diameter = 1.0;
        t_setup setup(parameters);
        const t_true_shape_sheet_result sheet = setup.place(0, 0, false, 50, 3);
        // Column 50 is x = 5. The growth is 4 rows of 0.3, so taking back the bare diameter of 1.0
        // would leave the outline at 12.2 instead of 12.
        EXPECT_NEAR(sheet.placements[0].polygon->bounding_box.min_x, 7 + 5, tol);
        EXPECT_NEAR(sheet.placements[0].polygon->bounding_box.min_y, -3 + 3, tol);
    }
    for (int type = 0; type < 2; ++type)
    {
        t_true_shape_technical_parameters parameters;
        parameters.cutter_type = static_cast<unsigned char>(type);
        parameters.cutter_diameter = 2;
        t_setup setup(parameters);
        const t_true_shape_sheet_result sheet = setup.place(0, 0, false, 50, 3);
        // Sheet corner (7, -3), part outline at (0, 0) of its box, growth 2.
        const double shift = type == 0 ? 2 : 0;
        // The offsets are the move from the part's own coordinates, hence the 3 and 1 of the L's
        // start taken off: type 0 gives (11, 1) and type 1 gives (9, -1).
        EXPECT_NEAR(sheet.placements[0].offset_x, 7 + 5 + shift - 3, tol) << type;
        EXPECT_NEAR(sheet.placements[0].offset_y, -3 + 3 + shift - 1, tol) << type;
        EXPECT_NEAR(sheet.placements[0].polygon->bounding_box.min_x, 7 + 5 + shift, tol) << type;
        EXPECT_NEAR(sheet.covered_area, 3.5, tol);
    }
}

// The layout's box is measured in the working frame, where the part's grown
// length runs along x whatever the starting direction.
TEST(PlacementGeometry, RecordGrowsTheLayoutBoxInTheWorkingFrame)
{
    for (int direction = 0; direction < 2; ++direction)
    {
        t_true_shape_technical_parameters parameters;
        parameters.starting_direction = static_cast<unsigned char>(direction);
        t_setup setup(parameters);
        const t_true_shape_part& P = setup.parts.at(0);
        const t_bounding_box& grown = P.offsetted_polygons[0].bounding_box;
        t_true_shape_placement record;
        // A new box counts as empty, so the first record sets min_x to 25 instead of stretching it
        // from 0. Mirroring happens inside the grown outline's box, which is why a mirrored record
        // gives the same extents.
        t_bounding_box box;
        record_placement(P, 0, true, record, 250, parameters, 4, 10, box);
        EXPECT_EQ(record.part_index, 0);
        EXPECT_EQ(record.mirrored, 1);
        EXPECT_EQ(record.kind, 0);
        EXPECT_NEAR(record.x, 25, tol);
        EXPECT_NEAR(box.min_x, 25, tol);
        EXPECT_NEAR(box.max_x, 25 + grown.L, tol) << direction;
        EXPECT_NEAR(box.max_y, 4 + grown.W, tol) << direction;
    }
}

TEST(PlacementGeometry, RecordsNamingMissingPartsOrRotationsAreRefused)
{
    t_true_shape_technical_parameters parameters;
    t_setup setup(parameters);
    t_true_shape_placement record;
    t_bounding_box box;
    record_placement(setup.parts.at(0), 0, false, record, 0, parameters, 0, 1, box);
    t_true_shape_sheet_result sheet;
    // No sheet here has index 9, so the value shows whether a refused call wrote to the result.
    sheet.stock_index = 9;
    // One index is out of range at a time: part 5 of 2, rotation 7 of 4, sheet 3 of 1.
    for (const auto& [part, rotation, k] : {std::tuple{5, 0, 0}, std::tuple{0, 7, 0}, std::tuple{0, 0, 3}})
    {
        record.part_index = part;
        record.rotation_index = rotation;
        EXPECT_FALSE(to_sheet_result({record}, 1, 1, setup.results, setup.parts, setup.stock, sheet, k,
                                     parameters, false, false));
        EXPECT_EQ(sheet.stock_index, 9);
        EXPECT_TRUE(sheet.placements.empty());
    }
    // A count of 1 with no record behind it is refused as well.
    EXPECT_FALSE(to_sheet_result({}, 1, 1, setup.results, setup.parts, setup.stock, sheet, 0, parameters,
                                 false, false));
    // With a single sheet, 1 is no valid sheet index and marks a part as not placed; a successful
    // call writes 0.
    EXPECT_EQ(setup.results.part_stock, (std::vector<int32_t>{1, 1}));
}

// Two parts recorded side by side, grown shapes touching, pass the
// independent checker with the cutter's clearance between their outlines.
TEST(PlacementGeometry, PartsPlacedSideBySidePassTheChecker)
{
    for (int corner = 0; corner < 4; ++corner)
    {
        t_true_shape_technical_parameters parameters;
        parameters.starting_corner = static_cast<unsigned char>(corner);
        // Corner and direction go together as (0, 0), (1, 1), (2, 0) and (3, 1), which gives plain
        // and turned frames but no mirrored one.
        parameters.starting_direction = static_cast<unsigned char>(corner % 2);
        parameters.cutter_diameter = 0.5;
        t_setup setup(parameters);
        t_true_shape_placement first;
        t_true_shape_placement second;
        t_bounding_box box;
        record_placement(setup.parts.at(0), 1, true, first, 0, parameters, 0, 10, box);
        // The box now ends where the first grown outline ends. In the plain frame the turned L is
        // 4 + 2 * 0.5 = 5 long, so the second part starts at column 50. Both shapes carry 0.5 of
        // growth, which leaves about twice the cutter between the outlines.
        record_placement(setup.parts.at(1), 2, corner > 1, second, static_cast<int32_t>(box.max_x * 10),
                         parameters, 0, 10, box);
        t_true_shape_sheet_result sheet;
        ASSERT_TRUE(to_sheet_result({first, second}, 2, 1, setup.results, setup.parts, setup.stock, sheet, 0,
                                    parameters, setup.frame.mirrored, setup.frame.turned));
        const t_true_shape_stock& item = setup.stock.at(0);
        const nest_check::sheet checked =
            checked_sheet(checked_region(checked_outline(*item.oriented_polygon), item.oriented_holes), sheet,
                          [](int32_t part) { return part; });
        const nest_check::report report = nest_check::check(
            {checked}, {{0, {1, setup.parts.at(0).area}}, {1, {1, setup.parts.at(1).area}}}, 0.25, 0.5);
        EXPECT_TRUE(report.valid()) << "corner " << corner << "\n" << report.text();
        EXPECT_TRUE(report.shortfall.empty());
    }
}
