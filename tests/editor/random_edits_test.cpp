// A seeded random sequence of insertions, removals, moves and cut edits on
// sheets made by the rectangular engine, with the invariant check after every
// edit and the layout unchanged after every refusal.

#include "editor_fixtures.h"
#include "engine2d/rectangular_engine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <sstream>

namespace
{
struct engine_sheet
{
    t_sheet_layout layout;
    t_engine_trims trims;
};

struct problem
{
    int32_t length = 0;
    int32_t width = 0;
    t_engine_trims trims;
    int32_t kerf = 0;
    int32_t break_width = 0;
    int32_t break_length = 0;
    std::vector<std::pair<int32_t, int32_t>> parts; // one entry per unit
    bool staged = false;                            // strategy 2, edited in mode 2
    uint8_t first_direction = 0;
};

// The numbers come from one generator in a fixed order, and the test goes on drawing its edits
// from the same one: a draw added or moved here changes both the problem and the edits of a seed.
problem random_problem(std::mt19937& rng)
{
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    problem p;
    p.length = pick(600, 2800);
    p.width = pick(400, 2000);
    if (pick(0, 1))
        p.trims.set(pick(0, 30), pick(0, 30), pick(0, 30), pick(0, 30));
    p.kerf = pick(0, 6);
    if (pick(0, 2) == 0)
    {
        p.break_width = pick(0, 20);
        p.break_length = pick(0, 20);
    }
    p.staged = pick(0, 2) == 0;
    p.first_direction = static_cast<uint8_t>(pick(0, 1));
    const int kinds = pick(2, 6);
    for (int k = 0; k < kinds; k++)
    {
        // At most half the sheet's side, so a part fits inside the trims: at the least length of
        // 600 with 30 trimmed at both ends, 540 is left for a part of at most 300.
        const int32_t l = pick(40, p.length / 2);
        const int32_t w = pick(40, p.width / 2);
        // The count is drawn once, as the loop starts, so a kind gives 1 to 6 equal units and a
        // problem 2 to 36 parts.
        for (int q = pick(1, 6); q > 0; q--)
            p.parts.push_back({l, w});
    }
    return p;
}

struct capture
{
    t_rectangular_engine* engine = nullptr;
    std::vector<t_sheet_layout> layouts;
};

// Copies the layouts while the engine still exists: it is a local of run_engine, and the sheets
// are used after that has returned. A null layout is left out, so fewer than count may be kept.
void on_done(void* data)
{
    auto* c = static_cast<capture*>(data);
    int32_t count = 0;
    c->engine->get_number_of_sheets(count);
    for (int i = 0; i < count; i++)
        if (const t_sheet_layout* layout = c->engine->get_sheet_layout(i))
            c->layouts.push_back(*layout);
}

std::vector<t_sheet_layout> run_engine(const problem& p, int32_t seed)
{
    t_rectangular_engine engine;
    engine.set_cutter_thickness(p.kerf);
    engine.set_minimal_break_width(p.break_width);
    engine.set_minimal_break_length(p.break_length);
    engine.set_optimization_level(1);
    engine.set_random_seed(seed);
    engine.set_maximal_cut_length(0);
    engine.allocate_parts(static_cast<int>(p.parts.size()));
    for (size_t i = 0; i < p.parts.size(); i++)
        engine.set_part_with_rotation(static_cast<int>(i), p.parts[i].first, p.parts[i].second, 1,
                                      static_cast<int64_t>(i), 0);
    engine.allocate_stock(4);
    for (int i = 0; i < 4; i++)
        engine.set_stock(i, p.length, p.width, p.trims.top, p.trims.left, p.trims.bottom, p.trims.right,
                         1000 + i, 0, 255, 1.0);
    capture c;
    c.engine = &engine;
    // Has to be set before the run, since c gets its layouts through this callback alone. They are
    // returned as soon as the strategy call ends, so the callback must have come by then.
    engine.done_callback = {on_done, &c};
    if (p.staged)
    {
        engine.set_first_direction_multi_stages(p.first_direction);
        engine.run_strategy_2();
    }
    else
        engine.run_strategy_0();
    return c.layouts;
}

// Hands the engine's sheet to the editor through its setters: sheet, kerf, breaks and mode first,
// then each list allocated at its size before its elements are set. The trims go in the order top,
// left, bottom, right, as in run_engine's set_stock, and the mode has to match the strategy that
// made the sheet: 2 for a staged one, else 0.
void load_layout(t_layout_editor& e, const problem& p, const t_sheet_layout& layout)
{
    e.set_sheet(layout.L, layout.W, p.trims.top, p.trims.left, p.trims.bottom, p.trims.right);
    e.set_cutter_thickness(p.kerf);
    e.set_minimal_break_width(p.break_width);
    e.set_minimal_break_length(p.break_length);
    e.set_mode(p.staged ? 2 : 0);
    e.set_first_direction_multi_stages(p.first_direction);
    e.allocate_pieces(layout.num_pieces);
    for (int i = 0; i < layout.num_pieces; i++)
    {
        const t_layout_piece& q = layout.pieces[i];
        e.set_piece(i, q.top_x, q.top_y, q.bottom_x, q.bottom_y, q.rotated, q.id);
    }
    e.allocate_wastes(layout.num_wastes);
    for (int i = 0; i < layout.num_wastes; i++)
    {
        const t_layout_waste& w = layout.wastes[i];
        e.set_waste(i, w.top_x, w.top_y, w.bottom_x, w.bottom_y);
    }
    e.allocate_cuts(layout.num_cuts);
    for (int i = 0; i < layout.num_cuts; i++)
    {
        const t_layout_cut& c = layout.cuts[i];
        e.set_cut(i, c.top_x, c.top_y, c.bottom_x, c.bottom_y, c.thickness);
    }
}

// One random edit; its name, and whether it reported a change.
std::string random_edit(t_layout_editor& e, std::mt19937& rng, bool& changed)
{
    // uniform_int_distribution needs lo <= hi, so an empty range gives lo instead.
    auto pick = [&](int lo, int hi)
    { return hi < lo ? lo : std::uniform_int_distribution<int>(lo, hi)(rng); };
    // A reference to the editor's own layout, not a copy: an edit can change what it shows, so
    // indexes and corners are drawn before the edit is called.
    const t_sheet_layout& layout = *e.get_layout();
    // 0 to 3 insert, 4 removes a piece, 5 and 6 move one, 7 removes a cut, 8 changes a cut's
    // direction and 9 flips its junctions. A draw from 0 to 6 that lacks the pieces or free
    // rectangles it needs ends as a flip, or as nothing on a sheet without cuts.
    const int op = pick(0, 9);
    std::ostringstream name;
    // Insertions and moves overwrite this with what they report; the other edits leave it true,
    // and the caller then makes no comparison with the layout before.
    changed = true;
    if (op <= 3 && layout.num_wastes > 0)
    {
        // Insert a piece into a random free rectangle, sized to it now and then.
        const t_layout_waste& w = layout.wastes[pick(0, layout.num_wastes - 1)];
        const int32_t x = pick(w.top_x, w.bottom_x);
        const int32_t y = pick(w.top_y, w.bottom_y);
        // Three times in four the side is drawn up to half the rectangle's, else up to the whole:
        // for W 300, from 1..150 or 1..300. As the corner may lie anywhere in the rectangle, the
        // box can reach past it.
        const int32_t l = pick(1, pick(0, 3) == 0 ? w.W : std::max(1, w.W / 2));
        const int32_t h = pick(1, pick(0, 3) == 0 ? w.H : std::max(1, w.H / 2));
        const uint8_t direction = static_cast<uint8_t>(pick(0, 2));
        name << "insert " << l << "x" << h << " at " << x << "," << y << " direction " << int(direction);
        bool fits = false;
        e.can_insert_piece(x, y, x + l, y + h, direction, fits);
        int32_t rect, first_rect, second_rect, first_cut, second_cut;
        uint8_t done = 0;
        e.insert_piece(x, y, x + l, y + h, 0, direction, 9000, rect, first_rect, second_rect, first_cut,
                       second_cut, done);
        // The test searches the name for the words "fit test" to fail on a disagreement, so the
        // wording has to stay the same in both places.
        if (fits != (done == 1))
            name << ": the fit test said " << fits;
        changed = done == 1;
    }
    else if (op == 4 && layout.num_pieces > 0)
    {
        const int32_t i = pick(0, layout.num_pieces - 1);
        name << "remove piece " << i;
        e.remove_piece(i);
    }
    else if (op <= 6 && layout.num_pieces > 0 && layout.num_wastes > 0)
    {
        const int32_t i = pick(0, layout.num_pieces - 1);
        const t_layout_piece p = layout.pieces[i];
        const bool turn = pick(0, 1) == 1;
        // Turning swaps the sides as the piece now lies: one of 200 x 100 is asked for as a box of
        // 100 x 200.
        const int32_t l = turn ? p.width : p.length;
        const int32_t h = turn ? p.length : p.width;
        const t_layout_waste& w = layout.wastes[pick(0, layout.num_wastes - 1)];
        const int32_t x = pick(w.top_x, w.bottom_x);
        const int32_t y = pick(w.top_y, w.bottom_y);
        name << "move piece " << i << " to " << x << "," << y << (turn ? " turned" : "");
        uint8_t done = 0;
        e.move_piece(i, x, y, x + l, y + h, turn ? 1 : 0, 0, done);
        changed = done == 1;
    }
    else if (op == 7 && layout.num_cuts > 0)
    {
        const int32_t i = pick(0, layout.num_cuts - 1);
        name << "remove cut " << i;
        e.remove_cut(i);
    }
    else if (layout.num_cuts > 0)
    {
        const int32_t i = pick(0, layout.num_cuts - 1);
        const t_layout_cut c = layout.cuts[i];
        // Keeps the point on the cut: for one at x 300 from y 0 to 500, x can only be 300 while y
        // is any value from 0 to 500.
        const int32_t x = pick(c.top_x, c.bottom_x);
        const int32_t y = pick(c.top_y, c.bottom_y);
        bool done = false;
        if (op == 8)
        {
            name << "change direction of cut " << i << " at " << x << "," << y;
            e.change_cut_direction(i, x, y, done);
        }
        else
        {
            name << "flip all junctions of cut " << i;
            e.flip_all_junctions(i, done);
        }
    }
    else
        name << "nothing";
    return name.str();
}

std::string describe(const t_sheet_layout& l)
{
    std::ostringstream out;
    out << "\npieces:";
    for (int i = 0; i < l.num_pieces; i++)
        out << " " << i
            << box{l.pieces[i].top_x, l.pieces[i].top_y, l.pieces[i].bottom_x, l.pieces[i].bottom_y};
    out << "\ncuts:";
    for (int i = 0; i < l.num_cuts; i++)
        out << " " << i
            << line{l.cuts[i].top_x, l.cuts[i].top_y, l.cuts[i].bottom_x, l.cuts[i].bottom_y,
                    l.cuts[i].thickness};
    out << "\nfree:";
    for (int i = 0; i < l.num_wastes; i++)
        out << " " << i
            << box{l.wastes[i].top_x, l.wastes[i].top_y, l.wastes[i].bottom_x, l.wastes[i].bottom_y};
    return out.str();
}

class random_edits : public ::testing::TestWithParam<unsigned>
{
};
} // namespace

TEST_P(random_edits, keep_every_invariant)
{
    const unsigned seed = GetParam();
    std::mt19937 rng(seed);
    const problem p = random_problem(rng);
    const std::vector<t_sheet_layout> layouts = run_engine(p, static_cast<int32_t>(seed));
    ASSERT_FALSE(layouts.empty());
    size_t skipped = 0;
    for (size_t s = 0; s < layouts.size(); s++)
    {
        t_layout_editor e;
        load_layout(e, p, layouts[s]);
        std::vector<std::string> faults = layout_faults(e);
        if (!faults.empty())
        {
            // A sheet the engine already got wrong is the engine's fault, for
            // its own tests; the editor is tested on the sound ones.
            std::printf(
                "seed %u (sheet %d x %d, trims %d %d %d %d, kerf %d, breaks %d %d, %zu parts): engine "
                "sheet %zu skipped: %s\n%s\n",
                seed, p.length, p.width, p.trims.top, p.trims.left, p.trims.bottom, p.trims.right, p.kerf,
                p.break_width, p.break_length, p.parts.size(), s, ::testing::PrintToString(faults).c_str(),
                describe(layouts[s]).c_str());
            skipped++;
            continue;
        }
        // The edits build on one another in the same editor, so a failing step depends on the ones
        // before it; the message therefore gives the layout on both sides of the edit.
        for (int step = 0; step < 50; step++)
        {
            const t_sheet_layout before = *e.get_layout();
            bool changed = true;
            const std::string edit = random_edit(e, rng, changed);
            faults = layout_faults(e);
            ASSERT_TRUE(faults.empty()) << "sheet " << s << " step " << step << " " << edit << ": "
                                        << ::testing::PrintToString(faults) << "\nbefore:" << describe(before)
                                        << "\nafter:" << describe(*e.get_layout());
            ASSERT_EQ(edit.find("fit test"), std::string::npos) << edit;
            if (!changed)
            {
                ASSERT_TRUE(same_layout(before, *e.get_layout()))
                    << "sheet " << s << " step " << step << " " << edit;
            }
        }
    }
    // At least one sheet has to have gone through the edits, or a seed whose sheets were all
    // skipped would pass with no edit tested.
    EXPECT_LT(skipped, layouts.size());
}

// Range leaves out its end, so the seeds are 1 to 80; the u suffix matches the unsigned parameter
// of the fixture.
INSTANTIATE_TEST_SUITE_P(seeds, random_edits, ::testing::Range(1u, 81u));
