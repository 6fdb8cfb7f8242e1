// The checker's own tests: hand-made bad layouts it must refuse, so that a
// passing engine test means something.

#include "../support/sheet_layout_checker.h"

#include <gtest/gtest.h>

namespace
{
using sheet_check::part;
using sheet_check::placed_piece;
using sheet_check::sheet;

sheet make_sheet(std::vector<placed_piece> pieces)
{
    sheet s;
    s.length = 100;
    s.width = 100;
    s.pieces = std::move(pieces);
    return s;
}

sheet_check::report check(const std::vector<part>& demand, const sheet& s, double kerf = 0,
                          bool guillotine = true)
{
    sheet_check::options opt;
    opt.kerf = kerf;
    opt.check_guillotine = guillotine;
    return sheet_check::check_plan(demand, {s}, opt);
}

const std::vector<part> square_40 = {{40, 40, true, -1, 4}};

TEST(sheet_checker, accepts_a_good_layout_and_reports_the_shortfall)
{
    // +----+-+----+
    // | 0  | | 1  |
    // +----+-+----+
    sheet s = make_sheet({{0, 0, 0, 40, 40}, {0, 44, 0, 40, 40}});
    s.wastes = {{0, 40, 100, 60}, {84, 0, 16, 40}};
    const sheet_check::report r = check(square_40, s, 4);
    EXPECT_TRUE(r.ok()) << r.text();
    EXPECT_EQ(r.placed[0], 2);
    EXPECT_EQ(r.total_shortfall, 2);
}

TEST(sheet_checker, refuses_bad_layouts)
{
    struct bad_case
    {
        const char* what;
        sheet s;
        double kerf;
    };
    sheet trimmed = make_sheet({{0, 5, 5, 40, 40}});
    trimmed.trim_left = 10;
    sheet waste_over_piece = make_sheet({{0, 0, 0, 40, 40}});
    waste_over_piece.wastes = {{40, 0, 60, 100}, {30, 30, 70, 70}};
    sheet waste_outside = make_sheet({{0, 0, 0, 40, 40}});
    waste_outside.wastes = {{40, 0, 61, 100}};
    const bad_case cases[] = {
        {"overlap", make_sheet({{0, 0, 0, 40, 40}, {0, 30, 30, 40, 40}}), 0},
        {"outside the sheet", make_sheet({{0, 70, 0, 40, 40}}), 0},
        {"inside the trim", trimmed, 0},
        {"kerf too small", make_sheet({{0, 0, 0, 40, 40}, {0, 42, 0, 40, 40}}), 4},
        {"wrong size", make_sheet({{0, 0, 0, 40, 39}}), 0},
        {"waste over a piece", waste_over_piece, 0},
        {"waste outside the sheet", waste_outside, 0},
        // A pinwheel: four pieces around a centre square, no cut runs across.
        // +---+--+
        // |   |  |
        // +-+-+  |
        // | | +--+
        // | +-+  |
        // +---+--+
        {"pinwheel",
         make_sheet({{1, 0, 0, 60, 20}, {1, 60, 0, 20, 60}, {1, 20, 60, 60, 20}, {1, 0, 20, 20, 60}}), 0},
    };
    std::vector<part> demand = square_40;
    demand.push_back({60, 20, true, -1, 4});
    for (const bad_case& c : cases)
    {
        const sheet_check::report r = check(demand, c.s, c.kerf);
        EXPECT_FALSE(r.ok()) << c.what;
    }
}

TEST(sheet_checker, pinwheel_passes_when_guillotine_is_not_asked)
{
    const std::vector<part> demand = {{60, 20, true, -1, 4}};
    const sheet s =
        make_sheet({{0, 0, 0, 60, 20}, {0, 60, 0, 20, 60}, {0, 20, 60, 60, 20}, {0, 0, 20, 20, 60}});
    EXPECT_FALSE(check(demand, s).ok());
    EXPECT_TRUE(check(demand, s, 0, false).ok());
}

TEST(sheet_checker, rotation_grain_and_overplacement)
{
    const std::vector<part> no_turn = {{40, 20, false, -1, 1}};
    EXPECT_FALSE(check(no_turn, make_sheet({{0, 0, 0, 20, 40}})).ok());
    EXPECT_TRUE(check(no_turn, make_sheet({{0, 0, 0, 40, 20}})).ok());

    // Grain along the sheet: a part with the same code must not turn, one with
    // another code must.
    sheet grained = make_sheet({{0, 0, 0, 20, 40}});
    grained.grain = 1;
    EXPECT_FALSE(check({{40, 20, true, 1, 1}}, grained).ok());
    EXPECT_TRUE(check({{40, 20, true, 2, 1}}, grained).ok());
    EXPECT_TRUE(check({{40, 20, false, 0, 1}}, grained).ok());

    // The producer's own rotated flag must agree with the extents.
    sheet flagged = make_sheet({{0, 0, 0, 20, 40, 0}});
    EXPECT_FALSE(check({{40, 20, true, -1, 1}}, flagged).ok());

    const sheet twice = make_sheet({{0, 0, 0, 40, 40}, {0, 50, 0, 40, 40}});
    EXPECT_FALSE(check({{40, 40, true, -1, 1}}, twice).ok());
}

TEST(sheet_checker, guillotine_needs_a_kerf_wide_cut)
{
    // Two pieces 2 apart can be cut with a kerf of 2 but not of 3.
    const std::vector<placed_piece> pieces = {{0, 0, 0, 40, 40}, {0, 42, 0, 40, 40}};
    EXPECT_TRUE(sheet_check::is_guillotine(pieces, 2, 1e-6));
    EXPECT_FALSE(sheet_check::is_guillotine(pieces, 3, 1e-6));
}

// The user's cutting rules. Every case holds one sheet 100 long and 60 wide
// unless it says otherwise.
struct rule_case
{
    const char* what;
    std::vector<placed_piece> pieces;
    sheet_check::options opt;
    bool ok;
    std::vector<sheet_check::cut> cuts = {};
    double trim_right = 0;
};

sheet_check::options rules(double kerf, double break_length, double break_width, double longest = 0,
                           int stages = 0)
{
    sheet_check::options opt;
    opt.kerf = kerf;
    opt.break_length = break_length;
    opt.break_width = break_width;
    opt.maximal_cut_length = longest;
    opt.stages = stages;
    return opt;
}

TEST(sheet_checker, strips_beside_pieces_cut_length_and_stages)
{
    const std::vector<part> demand = {{40, 60, false, -1, 9}, {40, 30, false, -1, 9}, {100, 30, false, -1, 9},
                                      {95, 60, false, -1, 9}, {98, 60, false, -1, 9}, {88, 60, false, -1, 9},
                                      {90, 60, false, -1, 9}, {60, 60, false, -1, 9}, {100, 20, false, -1, 9},
                                      {6, 30, false, -1, 9}};
    const rule_case cases[] = {
        // Kerf 2, break 10 along the length: between two pieces up to a kerf
        // each, or a strip of at least the break after a kerf.
        {"two pieces 2 apart", {{0, 0, 0, 40, 60}, {0, 42, 0, 40, 60}}, rules(2, 10, 0), true},
        {"two pieces 4 apart", {{0, 0, 0, 40, 60}, {0, 44, 0, 40, 60}}, rules(2, 10, 0), true},
        {"two pieces 8 apart", {{0, 0, 0, 40, 60}, {0, 48, 0, 40, 60}}, rules(2, 10, 0), false},
        {"two pieces 18 apart", {{0, 0, 0, 40, 60}, {0, 58, 0, 40, 60}}, rules(2, 10, 0), true},
        {"8 apart without a break", {{0, 0, 0, 40, 60}, {0, 48, 0, 40, 60}}, rules(2, 0, 0), true},
        {"a 5 strip at the edge", {{3, 0, 0, 95, 60}}, rules(2, 10, 0), false},
        {"a 2 strip at the edge", {{4, 0, 0, 98, 60}}, rules(2, 10, 0), true},
        {"a 12 strip at the edge", {{5, 0, 0, 88, 60}}, rules(2, 10, 0), true},
        {"the break across is its own", {{5, 0, 0, 88, 60}}, rules(2, 0, 30), true},
        {"a strip across the width", {{8, 0, 0, 100, 20}, {8, 0, 27, 100, 20}}, rules(2, 0, 10), false},
        {"a wide strip across the width", {{8, 0, 0, 100, 20}, {8, 0, 38, 100, 20}}, rules(2, 0, 10), true},
        // A reported cut ends the strip: the piece's edge is cut, then the cut
        // beyond takes the rest.
        {"a strip of 2 to the edge", {{0, 58, 0, 40, 60}}, rules(1, 2, 0), false},
        {"the same with a cut 1 beyond", {{0, 58, 0, 40, 60}}, rules(1, 2, 0), true, {{99, 0, 99, 60}}},
        // A cut on the piece's edge: beyond it the rest is judged, unless the
        // cut bounds a region of other pieces, which have strips of their own.
        {"a narrow rest beyond its own cut", {{6, 0, 0, 90, 60}}, rules(2, 10, 0), false, {{90, 0, 90, 60}}},
        {"a wide rest beyond its own cut", {{5, 0, 0, 88, 60}}, rules(2, 10, 0), true, {{88, 0, 88, 60}}},
        {"a narrow region of others beyond",
         {{1, 0, 0, 40, 30}, {9, 42, 30, 6, 30}},
         rules(2, 10, 0),
         true,
         {{40, 0, 40, 60}, {48, 0, 48, 60}}},
        {"the same region empty",
         {{1, 0, 0, 40, 30}},
         rules(2, 10, 0),
         false,
         {{40, 0, 40, 60}, {48, 0, 48, 60}}},
        // Trim 5 on the right: the strip may go off with the trim.
        {"5 to the trim, 10 to the edge", {{6, 0, 0, 90, 60}}, rules(2, 10, 0), false, {}, 5},
        {"7 to the trim, 12 to the edge", {{5, 0, 0, 88, 60}}, rules(2, 10, 0), true, {}, 5},
        // Maximal cut length 60: cuts across the width only, then across the
        // narrower strips.
        {"strips across the width",
         {{1, 0, 0, 40, 30}, {1, 0, 30, 40, 30}, {7, 40, 0, 60, 60}},
         rules(0, 0, 0, 60),
         true},
        {"a cut along the whole length",
         {{2, 0, 0, 100, 30}, {2, 0, 30, 100, 30}},
         rules(0, 0, 0, 60),
         false},
        {"the same with no limit", {{2, 0, 0, 100, 30}, {2, 0, 30, 100, 30}}, rules(0, 0, 0, 0), true},
        {"a reported cut too long",
         {{0, 0, 0, 40, 60}, {7, 40, 0, 60, 60}},
         rules(0, 0, 0, 60),
         false,
         {{40, 0, 40, 60}, {0, 60, 100, 60}}},
        {"reported cuts short enough",
         {{0, 0, 0, 40, 60}, {7, 40, 0, 60, 60}},
         rules(0, 0, 0, 60),
         true,
         {{40, 0, 40, 60}}},
        {"a reported cut across a piece",
         {{0, 0, 0, 40, 60}, {7, 40, 0, 60, 60}},
         rules(0, 0, 0, 0),
         false,
         {{20, 0, 20, 60}}},
        {"a slanting cut", {{0, 0, 0, 40, 60}}, rules(0, 0, 0, 0), false, {{40, 0, 41, 60}}},
        // Rows of unequal heights need a third level of cuts to trim.
        {"ragged rows in two stages", {{0, 0, 0, 40, 60}, {1, 40, 0, 40, 30}}, rules(0, 0, 0, 0, 2), true},
        {"ragged rows in one stage", {{0, 0, 0, 40, 60}, {1, 40, 0, 40, 30}}, rules(0, 0, 0, 0, 1), false},
        {"equal rows in one stage", {{0, 0, 0, 40, 60}, {0, 40, 0, 40, 60}}, rules(0, 0, 0, 0, 1), true},
    };
    for (const rule_case& c : cases)
    {
        sheet s;
        s.length = 100;
        s.width = 60;
        s.trim_right = c.trim_right;
        s.pieces = c.pieces;
        s.cuts = c.cuts;
        const sheet_check::report r = sheet_check::check_plan(demand, {s}, c.opt);
        EXPECT_EQ(r.ok(), c.ok) << c.what << "\n" << r.text();
    }
}

TEST(sheet_checker, stock_rows_and_priorities)
{
    const std::vector<part> demand = {{40, 40, false, -1, 9}, {40, 20, false, 1, 9}};
    // Two rows of 100 x 100, priorities 0 and 1, one sheet each.
    const std::vector<sheet_check::stock_row> stock = {{100, 100, 0, 0, 0, 0, -1, 0, 1, 0},
                                                       {100, 100, 0, 0, 0, 0, -1, 1, 1, 0}};
    auto on_row = [](int row, std::vector<placed_piece> pieces)
    {
        sheet s = make_sheet(std::move(pieces));
        s.stock = row;
        return s;
    };
    struct stock_case
    {
        const char* what;
        std::vector<sheet_check::stock_row> stock;
        std::vector<sheet> sheets;
        bool ok;
    };
    std::vector<sheet_check::stock_row> small_first = stock;
    small_first[0].length = 30;
    std::vector<sheet_check::stock_row> other_material = stock;
    other_material[0].material = 1;
    std::vector<sheet_check::stock_row> grained_first = stock;
    grained_first[0].grain = 2;
    grained_first[0].width = 30;
    std::vector<sheet_check::stock_row> trimmed_first = stock;
    trimmed_first[0].trim_left = 65;
    const stock_case cases[] = {
        {"first priority first", stock, {on_row(0, {{0, 0, 0, 40, 40}})}, true},
        {"second while the first stays", stock, {on_row(1, {{0, 0, 0, 40, 40}})}, false},
        {"both used", stock, {on_row(0, {{0, 0, 0, 40, 40}}), on_row(1, {{0, 0, 0, 40, 40}})}, true},
        {"the first too small", small_first, {on_row(1, {{0, 0, 0, 40, 40}})}, true},
        {"the first trimmed too much", trimmed_first, {on_row(1, {{0, 0, 0, 40, 40}})}, true},
        {"the first of another material", other_material, {on_row(1, {{0, 0, 0, 40, 40}})}, true},
        // On grain 2 the part of grain 1 must turn, and 40 does not go across 30.
        {"the first's grain refuses the piece", grained_first, {on_row(1, {{1, 0, 0, 40, 20}})}, true},
        {"a row used twice", stock, {on_row(0, {{0, 0, 0, 40, 40}}), on_row(0, {{0, 0, 0, 40, 40}})}, false},
        {"no such row", stock, {on_row(2, {{0, 0, 0, 40, 40}})}, false},
        {"another size than its row", small_first, {on_row(0, {})}, false},
    };
    for (const stock_case& c : cases)
    {
        const sheet_check::report r =
            sheet_check::check_plan(demand, c.stock, c.sheets, sheet_check::options());
        EXPECT_EQ(r.ok(), c.ok) << c.what << "\n" << r.text();
    }
}
} // namespace
