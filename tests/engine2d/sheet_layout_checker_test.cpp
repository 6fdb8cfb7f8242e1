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
} // namespace
