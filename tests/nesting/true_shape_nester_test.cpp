/*
 * Drives t_true_shape_nester through its setters, slots and getters and checks what comes back.
 * load gives a nester one fixed job, and a test may change parts of it before it calls optimize or
 * preprocess. Results are read inside finished_slot or preprocessed_slot, which run before that
 * call returns, because the part and sheet counts are back at 0 afterwards. The slots write into
 * locals of the test by reference, and the assertions after the call use those locals. Two tables
 * cover the parameter setters and the rotations a part takes.
 */
#include "nesting/true_shape_nester.h"

#include "../support/nesting_layout_checker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <vector>

namespace
{

// Slack for the utilization, a quotient of computed areas; values that are only stored and read
// back are compared exactly.
constexpr double tol = 1e-6;

// Rectangles of a cut 12 x 6 sheet (one layout uses it all), the last with a
// round hole that nothing fits.
const std::vector<std::pair<double, double>> pieces = {{2, 4}, {6, 2}, {5, 2}, {3, 2}, {4, 4}, {10, 2}};

// Sets the parameters, then the parts, then the stock, with each count set before the items it
// makes room for. The piece areas 8 + 12 + 10 + 6 + 16 + 20 add up to 72, the whole 12 x 6 sheet,
// so all six are placed only if the search finds a layout without gaps. Tests that need another
// cutter or other parts must change them after this call, which would overwrite them.
void load(t_true_shape_nester& nester)
{
    nester.set_cutter_diameter(0);
    nester.set_cutter_type(0);
    nester.set_optimization_level(26);
    nester.set_starting_corner(2);
    nester.set_starting_direction(1);
    nester.set_precision(1e-6);
    nester.set_random_seed(3);
    nester.set_resolution(0.25);
    nester.set_rotation_center(1);
    nester.set_part_count(static_cast<int32_t>(pieces.size()));
    for (int32_t i = 0; i < static_cast<int32_t>(pieces.size()); ++i)
    {
        const auto [L, W] = pieces[static_cast<size_t>(i)];
        const bool holed = i == 4;
        // The last argument is the user data: part 4 is read back with 104 and part 5 with 105.
        nester.set_part(i, 0, 4, holed ? 1 : 0, 0, 0, 0, 0, 90, 0, 0, i, 100 + i);
        const double corners[4][2] = {{0, 0}, {L, 0}, {L, W}, {0, W}};
        // The outline starts at (20, 30) instead of the origin, so a layout that forgot to move
        // the part would fall off the sheet. The second k is the vertex's user value, by which the
        // placed vertices are matched later.
        for (int32_t k = 0; k < 4; ++k)
            nester.set_part_vertex(i, k, k, corners[k][0] + 20, corners[k][1] + 30);
        // Part 4 spans 20 to 24 by 30 to 34, so the hole of radius 0.5 sits at its centre (22,
        // 32). The 7 is the hole's user data.
        if (holed)
            nester.set_part_hole(i, 0, 1, 0, 1, 22, 32, 0.5, 7);
    }
    nester.set_stock_count(1);
    nester.set_stock(0, 0, 4, 0, 0, 0, 0, 0, 0, 55);
    // The shift below puts the sheet's lower left corner at (-4, 1), so placements reported from
    // the origin would not pass the check against this outline.
    const double sheet[4][2] = {{0, 0}, {12, 0}, {12, 6}, {0, 6}};
    for (int32_t k = 0; k < 4; ++k)
        nester.set_stock_vertex(0, k, k, sheet[k][0] - 4, sheet[k][1] + 1);
}

} // namespace

namespace
{
// One parameter set on a fresh nester and read back; the bytes the
// integer settings take are their low eight bits.
struct t_parameter_case
{
    const char* name;
    std::function<void(t_true_shape_nester&)> set;
    // Returns double so that integer, byte and floating settings share one table; the small
    // integers used here convert exactly.
    std::function<double(const t_true_shape_nester&)> get;
    double expected;
};

// A bound and its replacement need not be the same number: precision 1e-8 becomes 1e-6, while 2e-8
// stays. The byte settings are cut to eight bits before they are judged: 256 is 0x100, whose low
// byte 0 is a valid rotation centre, whereas 2 is replaced by 1.
const t_parameter_case parameter_cases[] = {
    {"optimization level 0 is raised to 1", [](auto& n) { n.set_optimization_level(0); },
     [](const auto& n) { return n.get_optimization_level(); }, 1},
    {"a negative optimization level is raised to 1", [](auto& n) { n.set_optimization_level(-5); },
     [](const auto& n) { return n.get_optimization_level(); }, 1},
    {"the largest optimization level is held to the bound",
     [](auto& n) { n.set_optimization_level(2147483647); },
     [](const auto& n) { return n.get_optimization_level(); }, max_true_shape_optimization_level},
    {"optimization level 1000 is kept", [](auto& n) { n.set_optimization_level(1000); },
     [](const auto& n) { return n.get_optimization_level(); }, 1000},
    {"precision 1e-8 is raised to 1e-6", [](auto& n) { n.set_precision(1e-8); },
     [](const auto& n) { return n.get_precision(); }, 1e-6},
    {"precision 2e-8 is kept", [](auto& n) { n.set_precision(2e-8); },
     [](const auto& n) { return n.precision_value(); }, 2e-8},
    {"resolution 0 becomes 1", [](auto& n) { n.set_resolution(0); },
     [](const auto& n) { return n.get_resolution(); }, 1.0},
    {"rotation centre 2 becomes 1", [](auto& n) { n.set_rotation_center(2); },
     [](const auto& n) { return n.get_rotation_center(); }, 1},
    {"rotation centre 256 keeps its low byte, 0", [](auto& n) { n.set_rotation_center(256); },
     [](const auto& n) { return n.rotation_center_value(); }, 0},
    {"starting corner 4 becomes 0", [](auto& n) { n.set_starting_corner(4); },
     [](const auto& n) { return n.get_starting_corner(); }, 0},
    {"starting direction 7 becomes 1", [](auto& n) { n.set_starting_direction(7); },
     [](const auto& n) { return n.get_starting_direction(); }, 1},
    {"cutter type 2 is refused and type 1 stays",
     [](auto& n)
     {
         // Setting 1 first gives the refused 2 a known value to leave in place.
         n.set_cutter_type(1);
         n.set_cutter_type(2);
     },
     [](const auto& n) { return n.get_cutter_type(); }, 1},
    {"a negative cutter diameter is kept", [](auto& n) { n.set_cutter_diameter(-2.5); },
     [](const auto& n) { return n.get_cutter_diameter(); }, -2.5},
};
} // namespace

TEST(TrueShapeNester, ParameterSettersClampTheirInput)
{
    EXPECT_STREQ(t_true_shape_nester::get_version(), "2020.02.23.0");
    for (const t_parameter_case& c : parameter_cases)
    {
        // A new nester for each row keeps one setter's effect out of the next row.
        t_true_shape_nester n;
        c.set(n);
        EXPECT_EQ(c.get(n), c.expected) << c.name;
    }
}

namespace
{
// Shape types as set_part and set_part_with_angle_list take them; load writes the 0 out.
constexpr int32_t polygon = 0;
constexpr int32_t circle = 1;

// Part i of a nester set up one way, and the rotations it then takes.
struct t_rotation_case
{
    const char* name;
    // Takes the index because all rows are set on one nester, each at its own place in the table.
    std::function<void(t_true_shape_nester&, int32_t i)> set;
    // At least 1 in each row, also where the division gives nothing usable: 360 / 90 is 4, but 360
    // / 500 is below one whole step and 360 / 1e-7 is 3.6e9, more than an int32_t holds.
    int32_t rotations;
};

// In part order: the checks after the table use parts 0, 3 and 4.
const t_rotation_case rotation_cases[] = {
    {"a step of 90 degrees gives four",
     [](auto& n, int32_t i) { n.set_part(i, polygon, 4, 0, 0, 0, 0, 0, 90, 0, 0, 0, 0); }, 4},
    {"no step gives one", [](auto& n, int32_t i) { n.set_part(i, polygon, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0); },
     1},
    {"a step of 1e-7 degrees gives one",
     [](auto& n, int32_t i) { n.set_part(i, polygon, 4, 0, 0, 0, 0, 0, 1e-7, 0, 0, 0, 0); }, 1},
    {"a circle takes one whatever its step",
     [](auto& n, int32_t i) { n.set_part(i, circle, 0, 0, 0, 1, 1, 2, 45, 0, 0, 0, 0); }, 1},
    {"an empty angle list gives one",
     [](auto& n, int32_t i) { n.set_part_with_angle_list(i, polygon, 3, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0); }, 1},
    {"a step past a whole turn gives one",
     [](auto& n, int32_t i) { n.set_part(i, polygon, 4, 0, 0, 0, 0, 0, 500, 0, 0, 0, 0); }, 1},
};
} // namespace

TEST(TrueShapeNester, PartsTakeTheirRotationsFromStepOrList)
{
    t_true_shape_nester n;
    n.set_part_count(-3);
    // Starts at 9 so that the 0 must come from the getter: a negative part count is taken as none.
    int32_t count = 9;
    n.get_part_count(count);
    EXPECT_EQ(count, 0);
    const auto case_count = static_cast<int32_t>(std::size(rotation_cases));
    n.set_part_count(case_count);
    for (int32_t i = 0; i < case_count; ++i)
        rotation_cases[i].set(n, i);
    // Reading starts only after every part is set, so a set_part that disturbed an earlier part
    // would show here.
    for (int32_t i = 0; i < case_count; ++i)
    {
        t_true_shape_nester::t_shape_report shape;
        int32_t rotations = -1;
        double cx = 0, cy = 0;
        uint8_t mirror = 0;
        int32_t user_int = 0;
        int64_t user_data = 0;
        ASSERT_TRUE(n.get_part_rotations(i, shape, rotations, cx, cy, mirror, user_int, user_data));
        EXPECT_EQ(rotations, rotation_cases[i].rotations) << rotation_cases[i].name;
    }
    double angle = -1;
    // Angle k of a stepped part is k times the step: 3 * 90 = 270.
    EXPECT_TRUE(n.get_part_angle(0, 3, angle));
    EXPECT_EQ(angle, 270);
    // Part 4 is given again, now with a list of two angles, so index 1 is the last one. The write
    // to index 2 is dropped, and reading it returns false and overwrites the 33 still in angle
    // with 0.
    n.set_part_with_angle_list(4, polygon, 3, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0);
    n.set_part_angle(4, 1, 33);
    n.set_part_angle(4, 2, 44);
    EXPECT_TRUE(n.get_part_angle(4, 1, angle));
    EXPECT_EQ(angle, 33);
    EXPECT_FALSE(n.get_part_angle(4, 2, angle));
    EXPECT_EQ(angle, 0);
    // Vertex and arc operations on a circle do nothing.
    n.set_part_vertex(3, 0, 0, 5, 5);
    t_true_shape_nester::t_vertex_report v;
    EXPECT_FALSE(n.get_part_vertex(3, 0, v));
    n.set_part_vertex(0, 2, 9, 5, 6);
    // Comes after the vertex is set; the 9 read back below shows that making the edge an arc keeps
    // the vertex's user value.
    n.set_part_vertex_arc(0, 2, 1, 4, 5, 3);
    ASSERT_TRUE(n.get_part_vertex(0, 2, v));
    EXPECT_EQ(v.user_value, 9);
    t_true_shape_nester::t_arc_report a;
    ASSERT_TRUE(n.get_part_vertex_arc(0, 2, a));
    EXPECT_EQ(a.is_arc, 1);
    EXPECT_EQ(a.direction, 1);
    EXPECT_EQ(a.tag, 4);
}

// The run controller's calling order: parameters, parts, stock, optimize,
// then every result read through the getters inside the finished slot. The
// layout read that way passes the independent checker in the stock's frame.
TEST(TrueShapeNester, ResultsAreReadThroughTheGettersInTheFinishedSlot)
{
    t_true_shape_nester n;
    load(n);
    bool finished = false;
    nest_check::report report;
    std::vector<int64_t> part_data;
    // An ASSERT that fails in here leaves only the slot, not the test, so the code after optimize
    // still runs.
    n.finished_slot = [&]
    {
        finished = true;
        int32_t sheets = 0, placed = 0;
        n.get_sheet_count(sheets);
        n.get_placed_part_count(placed);
        EXPECT_EQ(sheets, 1);
        EXPECT_EQ(placed, 6);
        std::vector<nest_check::sheet> checked;
        std::map<int, nest_check::demand> demands;
        // The expected area comes from the input sizes, not from the getters under test. For part
        // 4 it is 16 less the hole's pi * 0.25, about 15.21.
        for (int32_t i = 0; i < 6; ++i)
            demands[i] = {1, pieces[static_cast<size_t>(i)].first * pieces[static_cast<size_t>(i)].second -
                                 (i == 4 ? 3.14159265358979 * 0.25 : 0)};
        for (int32_t s = 0; s < sheets; ++s)
        {
            n.sheet_hook(s, nullptr);
            int32_t type = -1, stock_index = -1, count = 0;
            int64_t stock_data = 0;
            ASSERT_TRUE(n.get_sheet_stock(s, type, stock_index, stock_data));
            EXPECT_EQ(stock_index, 0);
            EXPECT_EQ(stock_data, 55);
            nest_check::sheet sheet;
            for (int32_t k = 0; k < 4; ++k)
            {
                t_true_shape_nester::t_vertex_report v;
                ASSERT_TRUE(n.get_stock_vertex(stock_index, k, v));
                // The sheet's outline is read in the stock's own frame, so the placed vertices
                // have to be in that frame too.
                sheet.shape.outer.vertices.push_back({v.x, v.y});
            }
            double utilization = 0;
            ASSERT_TRUE(n.get_sheet_utilization(s, utilization, stock_index, stock_data));
            // The hole counts as unused sheet: (72 - 0.785) / 72 is about 0.989, although the
            // pieces fill the sheet.
            EXPECT_NEAR(utilization, (72 - 3.14159265358979 * 0.25) / 72, tol);
            ASSERT_TRUE(n.get_sheet_part_count(s, count, stock_index, stock_data));
            for (int32_t p = 0; p < count; ++p)
            {
                t_true_shape_nester::t_placement_report placement;
                ASSERT_TRUE(n.get_placement(s, p, placement));
                // Collected in placement order, which need not be part order; only the number is
                // checked.
                part_data.push_back(placement.owner.part_user_data);
                nest_check::placed_part part;
                part.id = placement.owner.part_index;
                for (int32_t k = 0; k < placement.vertex_count; ++k)
                {
                    t_true_shape_nester::t_arc_report edge;
                    t_true_shape_nester::t_vertex_report v;
                    t_true_shape_nester::t_owner owner;
                    ASSERT_TRUE(n.get_placement_vertex(s, p, k, edge, v, owner));
                    // Vertex k still carries the k that load gave it, so turning and moving a part
                    // keep its vertex order.
                    EXPECT_EQ(v.user_value, k);
                    part.shape.outer.vertices.push_back(
                        {v.x, v.y, edge.is_arc != 0, edge.cx, edge.cy, edge.direction == 1});
                }
                for (int32_t h = 0; h < placement.num_holes; ++h)
                {
                    t_true_shape_nester::t_hole_report hole;
                    t_true_shape_nester::t_owner owner;
                    ASSERT_TRUE(n.get_placement_hole(s, p, h, hole, owner));
                    EXPECT_EQ(hole.user_data, 7);
                    part.shape.holes.push_back(nest_check::outline::circle(hole.cx, hole.cy, hole.radius));
                }
                sheet.parts.push_back(part);
            }
            checked.push_back(sheet);
        }
        // The 0.25 equals the resolution load sets. No clearance is passed, as the cutter diameter
        // is 0.
        report = nest_check::check(checked, demands, 0.25);
        int32_t type = 0, sheet = -1, stock_index = -1;
        int64_t part_ud = 0, stock_ud = -1;
        ASSERT_TRUE(n.get_part_result(4, type, sheet, stock_index, part_ud, stock_ud));
        EXPECT_EQ(sheet, 0);
        EXPECT_EQ(part_ud, 104);
        EXPECT_EQ(stock_ud, 55);
        // Out of range: the fallbacks.
        EXPECT_FALSE(n.get_sheet_stock(5, type, stock_index, stock_ud));
        // The fallback index is 1, one past the only stock item, and not a negative number.
        EXPECT_EQ(stock_index, 1);
        // sheet serves as the out parameter for the part count here.
        EXPECT_FALSE(n.get_sheet_part_count(5, sheet, stock_index, stock_ud));
        EXPECT_EQ(sheet, 0);
        // Setters act here; the parameters stay after the run.
        n.set_optimization_level(3);
    };
    n.optimize(nullptr, nullptr);
    ASSERT_TRUE(finished);
    EXPECT_TRUE(report.valid()) << report.text();
    EXPECT_TRUE(report.shortfall.empty());
    EXPECT_EQ(part_data.size(), 6u);
    EXPECT_EQ(n.get_optimization_level(), 3);
    // The run has dropped its parts and sheets, so another run needs them given again.
    int32_t count = -1;
    n.get_part_count(count);
    EXPECT_EQ(count, 0);
    n.get_sheet_count(count);
    EXPECT_EQ(count, 0);
}

TEST(TrueShapeNester, SettersWaitForTheRunAndUnplacedPartsReportTheStockCount)
{
    t_true_shape_nester n;
    load(n);
    // Replaces the 10 x 2 bar by a 50 x 50 square that cannot fit the 12 x 6 sheet, which leaves
    // one part unplaced.
    n.set_part(5, 0, 4, 0, 0, 0, 0, 0, 90, 0, 0, 0, 77);
    const double big[4][2] = {{0, 0}, {50, 0}, {50, 50}, {0, 50}};
    for (int32_t k = 0; k < 4; ++k)
        n.set_part_vertex(5, k, k, big[k][0], big[k][1]);
    int calls = 0;
    n.progress_slot = [&]
    {
        // Only the first progress call tries the setters, while the run is under way. The part
        // count and optimization level must still read 6 and 26 in the finished slot, whereas the
        // precision changes at once.
        if (++calls == 1)
        {
            n.set_part_count(0);
            n.set_optimization_level(9);
            n.set_precision(2e-6);
        }
    };
    bool checked = false;
    n.finished_slot = [&]
    {
        int32_t count = 0;
        n.get_part_count(count);
        EXPECT_EQ(count, 6);
        EXPECT_EQ(n.get_optimization_level(), 26);
        EXPECT_EQ(n.get_precision(), 2e-6);
        int32_t type = 0, sheet = -1, stock_index = -1;
        int64_t part_ud = 0, stock_ud = -1;
        // An unplaced part still gives true. It is told by its sheet and stock index, both 1 and
        // so one past the last valid index 0, with the stock's user data at 0 and the part's own
        // 77 kept.
        ASSERT_TRUE(n.get_part_result(5, type, sheet, stock_index, part_ud, stock_ud));
        EXPECT_EQ(sheet, 1);
        EXPECT_EQ(stock_index, 1);
        EXPECT_EQ(stock_ud, 0);
        EXPECT_EQ(part_ud, 77);
        // Set last, so an ASSERT that left the slot early is also seen after the run.
        checked = true;
    };
    n.optimize(nullptr, nullptr);
    EXPECT_TRUE(checked);
    // Without a progress call the setters above would not have been tried at all.
    EXPECT_GT(calls, 0);
}

// The preprocess-only run: the grown outlines are readable in its slot, with
// the starting corner and direction reset to 0 for good.
TEST(TrueShapeNester, PreprocessOnlyShowsTheGrownOutlines)
{
    t_true_shape_nester n;
    load(n);
    // Must follow load, which sets the diameter to 0.
    n.set_cutter_diameter(0.5);
    bool read = false;
    n.preprocessed_slot = [&]
    {
        int32_t type = -1, vertices = 0;
        double cx = 0, cy = 0, r = 0, min_x = 0, min_y = 0;
        int64_t user_data = 0;
        ASSERT_TRUE(n.get_part_inflated_shape(5, type, vertices, cx, cy, r, min_x, min_y, user_data));
        EXPECT_EQ(type, 0);
        EXPECT_GT(vertices, 4); // rounded corners
        // The outline was given from x = 20, yet its grown left edge is at -0.5: it is moved to
        // the origin first and then grown by the full cutter diameter, not half of it.
        EXPECT_EQ(min_x, -0.5);
        EXPECT_EQ(user_data, 105);
        ASSERT_TRUE(n.get_part_inflated_shape_for_rotation(5, type, vertices, cx, cy, r, 1, user_data));
        // Index 2 is refused for this bar although its step is 90 degrees; a half turn brings a
        // rectangle onto itself.
        EXPECT_FALSE(n.get_part_inflated_shape_for_rotation(5, type, vertices, cx, cy, r, 2, user_data));
        double top = 0;
        for (int32_t k = 0; k < vertices; ++k)
        {
            double x = 0, y = 0;
            ASSERT_TRUE(n.get_part_inflated_vertex_for_rotation(5, k, x, y, 1));
            top = std::max(top, y);
        }
        // The upright bar is 10 high and gains 0.5 at each end, 11 in all, so a top of 11 means
        // that this turned outline stands on 0, unlike the one above that starts at -0.5.
        EXPECT_NEAR(top, 11, 1e-3); // the 10 x 2 bar turned upright, grown by 0.5
        read = true;
    };
    n.preprocess();
    EXPECT_TRUE(read);
    // load had set corner 2 and direction 1, so a caller must set both again before a real run.
    EXPECT_EQ(n.get_starting_corner(), 0);
    EXPECT_EQ(n.get_starting_direction(), 0);
    int32_t count = -1;
    n.get_part_count(count);
    EXPECT_EQ(count, 0);
}

// Identical units given one after another keep their outlines once, given,
// turned and grown alike, however many there are; a unit changed after it
// was shared gets its own outline and leaves the others as they were.
TEST(TrueShapeNester, IdenticalUnitsKeepTheirOutlinesOnce)
{
    t_true_shape_nester n;
    load(n);
    const int32_t units = 4;
    // Replaces the six pieces of load by four units.
    n.set_part_count(units);
    for (int32_t i = 0; i < units; ++i)
    {
        // The units differ in their user data, which must not keep equal outlines from being
        // shared.
        n.set_part(i, 0, 4, 0, 0, 0, 0, 0, 90, 0, 0, i, 100 + i);
        const double corners[4][2] = {{0, 0}, {3, 0}, {3, 2}, {0, 2}};
        for (int32_t k = 0; k < 4; ++k)
            n.set_part_vertex(i, k, k, corners[k][0], corners[k][1]);
    }
    // Unit 2 was shared with unit 1 once unit 3 was given.
    n.set_part_vertex(2, 2, 2, 4, 2);
    bool read = false;
    n.preprocessed_slot = [&]
    {
        // Reaches into the engine because sharing shows only in addresses; the getters hand out
        // coordinates, which are equal for copies too.
        const t_true_shape_part_list& parts = n.engine.parts;
        const t_true_shape_part& first = parts.at(0);
        const t_true_shape_part& second = parts.at(1);
        // Has to hold before the loop, which indexes both parts' lists by the first part's count.
        ASSERT_EQ(second.num_rotations, first.num_rotations);
        EXPECT_EQ(&second.initial_polygon->vertices, &first.initial_polygon->vertices);
        EXPECT_EQ(&second.oriented_polygon->vertices, &first.oriented_polygon->vertices);
        for (size_t r = 0; r < static_cast<size_t>(first.num_rotations); ++r)
        {
            // Compares the addresses of the elements, so the two parts must use the very same
            // stored outlines, not equal ones.
            EXPECT_EQ(&second.normalized_polygons[r], &first.normalized_polygons[r]);
            EXPECT_EQ(&second.offsetted_polygons[r], &first.offsetted_polygons[r]);
        }
        EXPECT_NE(&parts.at(2).initial_polygon->vertices, &first.initial_polygon->vertices);
        t_true_shape_nester::t_vertex_report v;
        ASSERT_TRUE(n.get_part_vertex(2, 2, v));
        EXPECT_EQ(v.x, 4);
        // Vertex 2 moved from x = 3 to x = 4 in unit 2 alone; the units given before and after it
        // still read 3.
        for (int32_t i : {0, 1, 3})
        {
            ASSERT_TRUE(n.get_part_vertex(i, 2, v));
            EXPECT_EQ(v.x, 3) << i;
        }
        read = true;
    };
    n.preprocess();
    EXPECT_TRUE(read);
}
