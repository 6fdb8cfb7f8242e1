/*
 * Runs the independent layout checker on small layouts whose verdict can be worked out by hand.
 * The helpers build regions and put them on a sheet, with demand row 0 for each part unless a test
 * changes it. One test goes through a table of overlaps, edges, holes and gaps, one sheet per
 * check; the other looks at demand counts, areas and the wording of the report.
 */
#include "../support/nesting_layout_checker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

using nest_check::outline;
using nest_check::region;

// (x, y) is the corner with the smallest coordinates, and the corners run anticlockwise.
region square(double x, double y, double side)
{
    return region{outline::polygon({{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}}), {}};
}

region disc(double cx, double cy, double r)
{
    return region{outline::circle(cx, cy, r), {}};
}

// A half disc of radius r standing on (x, y)-(x + 2r, y), its top an arc.
region dome(double x, double y, double r)
{
    outline o = outline::polygon({{x, y}, {x + 2 * r, y}});
    // An arc belongs to the vertex it starts from. This one leads from (x + 2r, y) back to the
    // first vertex about the middle of the base, and runs over the top as long as clockwise stays
    // unset.
    o.vertices[1].arc = true;
    o.vertices[1].cx = x + r;
    o.vertices[1].cy = y;
    return region{o, {}};
}

nest_check::sheet sheet_of(region shape, std::vector<region> parts)
{
    nest_check::sheet s;
    s.shape = std::move(shape);
    for (region& p : parts)
        s.parts.push_back(nest_check::placed_part{0, std::move(p)});
    return s;
}

} // namespace

// ASCII sketches are of the 10 x 10 sheet, y up.
TEST(NestingLayoutChecker, JudgesOverlapsEdgesHolesAndClearance)
{
    // The sheet's hole covers 4 to 6 both ways, and the frame's hole covers 2 to 6, so the frame
    // can lie round the sheet's hole without touching it.
    region holed = square(0, 0, 10);
    holed.holes.push_back(square(4, 4, 2).outer);
    region frame = square(1, 1, 6);
    frame.holes.push_back(square(2, 2, 4).outer);
    struct row
    {
        const char* name;
        nest_check::sheet sheet;
        double step, clearance;
        bool valid;
        // Below 0: the clearance.
        double edge_clearance = -1;
    };
    // Overlaps up to about the step are let through: squares at 0 and 1.6 with side 2 overlap by
    // 0.4, below the step of 0.5, and pass, while an overlap of 1 fails. Gaps are judged against
    // the clearance: squares at 1 and 4 leave 4 - 3 = 1 and pass, while 3.5 leaves 0.5 and fails.
    const std::vector<row> rows = {
        {"side by side", sheet_of(square(0, 0, 10), {square(0, 0, 2), square(2, 0, 2)}), 0.5, 0, true},
        {"shallow overlap", sheet_of(square(0, 0, 10), {square(0, 0, 2), square(1.6, 0, 2)}), 0.5, 0, true},
        {"deep overlap", sheet_of(square(0, 0, 10), {square(0, 0, 2), square(1, 0, 2)}), 0.5, 0, false},
        {"one on another", sheet_of(square(0, 0, 10), {square(3, 3, 2), square(3, 3, 2)}), 0.5, 0, false},
        {"over the edge", sheet_of(square(0, 0, 10), {square(9, 0, 2)}), 0.5, 0, false},
        {"edge touched", sheet_of(square(0, 0, 10), {square(8, 8, 2)}), 0.5, 0, true},
        {"in a sheet hole", sheet_of(holed, {square(4.5, 4.5, 1)}), 0.25, 0, false},
        {"round a sheet hole", sheet_of(holed, {frame}), 0.25, 0, true},
        {"part in a part's hole", sheet_of(square(0, 0, 10), {frame, square(3, 3, 2)}), 0.25, 0, true},
        {"part across a part's hole", sheet_of(square(0, 0, 10), {frame, square(1.5, 3, 2)}), 0.25, 0, false},
        {"touching discs", sheet_of(square(0, 0, 10), {disc(2, 2, 1), disc(4, 2, 1)}), 0.25, 0, true},
        {"overlapping discs", sheet_of(square(0, 0, 10), {disc(2, 2, 1), disc(3, 2, 1)}), 0.25, 0, false},
        {"dome under square", sheet_of(square(0, 0, 10), {dome(0, 0, 2), square(1, 2, 2)}), 0.25, 0, true},
        {"square in dome", sheet_of(square(0, 0, 10), {dome(0, 0, 2), square(1, 1, 2)}), 0.25, 0, false},
        {"disc sheet", sheet_of(disc(5, 5, 5), {square(4, 4, 2), disc(5, 1.5, 1)}), 0.25, 0, true},
        {"corner out of disc sheet", sheet_of(disc(5, 5, 5), {square(7, 7, 2)}), 0.25, 0, false},
        {"gap kept", sheet_of(square(0, 0, 10), {square(1, 1, 2), square(4, 1, 2)}), 0.25, 1, true},
        {"gap too small", sheet_of(square(0, 0, 10), {square(1, 1, 2), square(3.5, 1, 2)}), 0.25, 1, false},
        {"too near the edge", sheet_of(square(0, 0, 10), {square(0.2, 1, 2)}), 0.25, 1, false},
        {"edges free, gap kept", sheet_of(square(0, 0, 10), {square(0, 0, 2), square(3, 0, 2)}), 0.25, 1,
         true, 0},
        {"edges free, gap too small", sheet_of(square(0, 0, 10), {square(0, 0, 2), square(2.5, 0, 2)}), 0.25,
         1, false, 0},
        {"edge gap alone", sheet_of(square(0, 0, 10), {square(0.2, 1, 2)}), 0.25, 0, false, 1}};
    for (const row& r : rows)
    {
        const int count = static_cast<int>(r.sheet.parts.size());
        // The demand equals the number of parts, so counts cannot spoil the verdict. An area of -1
        // switches the area comparison off, which is needed because frame and square share row 0
        // with different areas.
        const nest_check::report report =
            nest_check::check({r.sheet}, {{0, {count, -1}}}, r.step, r.clearance,
                              r.edge_clearance < 0 ? r.clearance : r.edge_clearance);
        EXPECT_EQ(report.valid(), r.valid) << r.name << "\n" << report.text();
        EXPECT_EQ(report.placed, count) << r.name;
    }
}

TEST(NestingLayoutChecker, CountsDemandAndKeepsAreas)
{
    // Half a disc of radius 2: pi * 4 / 2, about 6.283.
    const double dome_area = std::acos(-1.0) * 2;
    EXPECT_NEAR(nest_check::area(dome(0, 0, 2)), dome_area, 1e-6);
    nest_check::sheet s = sheet_of(square(0, 0, 20), {square(0, 0, 2), square(5, 5, 2), dome(10, 0, 2)});
    s.parts[2].id = 1;
    // Too few parts do not make a layout invalid. Row 0 wants 3 and gets 2, row 2 wants 2 and gets
    // none, and both gaps appear in the shortfall instead.
    nest_check::report report = nest_check::check({s}, {{0, {3, 4}}, {1, {1, dome_area}}, {2, {2, -1}}}, 0.5);
    EXPECT_TRUE(report.valid()) << report.text();
    EXPECT_EQ(report.shortfall, (std::map<int, int>{{0, 1}, {2, 2}}));
    EXPECT_NEAR(report.placed_area, 8 + dome_area, 1e-6);

    // Side 3 gives area 9 where row 0 states 4; the square still ends at 8, clear of the dome at
    // 10, so no overlap mixes into the report.
    s.parts[1].shape = square(5, 5, 3);
    s.parts.push_back(nest_check::placed_part{7, square(15, 15, 1)});
    // The same sheet is passed twice, so the single dome counts as 2 against a demand of 1.
    report = nest_check::check({s, s}, {{0, {3, 4}}, {1, {1, dome_area}}}, 0.5);
    EXPECT_FALSE(report.valid());
    const std::string text = report.text();
    EXPECT_NE(text.find("sheet 0, part 1 (row 0): area 9"), std::string::npos) << text;
    EXPECT_NE(text.find("(row 7): no such demand row"), std::string::npos) << text;
    EXPECT_NE(text.find("row 1: 2 placed, only 1 wanted"), std::string::npos) << text;
}
