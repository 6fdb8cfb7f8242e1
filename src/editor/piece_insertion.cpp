// Inserting a piece into the free rectangle under the pointed place, pushed
// into the rectangle's nearest corner, with the cuts that separate it from the
// rest of the rectangle and from trimmed sheet borders; the staged form of
// editor mode 2 first cuts off the trims on the first-stage sides.

#include "core/int_ranges.h"
#include "editor/insertion_plan.h"
#include "editor/layout_editor.h"
#include "editor/record_helpers.h"
#include "engine2d/layout_helpers.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// Common shape for pieces, free rectangles, kerfs and bare cut lines, so that the same containment
// and overlap tests serve them all.
struct t_box
{
    int32_t top_x;
    int32_t top_y;
    int32_t bottom_x;
    int32_t bottom_y;
};

t_box box_of(const t_layout_waste& w)
{
    return {w.top_x, w.top_y, w.bottom_x, w.bottom_y};
}

bool interiors_overlap(const t_box& a, const t_box& b)
{
    // The comparisons are strict: boxes 0..100 and 100..200 share an edge but do not overlap. A
    // box without width or height overlaps nothing, so with a cutter thickness of 0 a kerf never
    // collides with a piece.
    return std::max(a.top_x, b.top_x) < std::min(a.bottom_x, b.bottom_x) &&
           std::max(a.top_y, b.top_y) < std::min(a.bottom_y, b.bottom_y);
}

t_box kerf_of(const t_layout_cut& c)
{
    // The kerf extends from the stored line towards higher coordinates: a vertical cut at x = 300
    // with thickness 4 covers 300..304.
    return c.is_horizontal() ? t_box{c.top_x, c.top_y, c.bottom_x, c.top_y + c.thickness}
                             : t_box{c.top_x, c.top_y, c.top_x + c.thickness, c.bottom_y};
}

bool box_within(const t_box& inner, const t_box& outer)
{
    // Touching edges count as inside.
    return outer.top_x <= inner.top_x && inner.bottom_x <= outer.bottom_x && outer.top_y <= inner.top_y &&
           inner.bottom_y <= outer.bottom_y;
}

t_layout_waste make_waste(int32_t top_x, int32_t top_y, int32_t bottom_x, int32_t bottom_y)
{
    t_layout_waste w;
    set_corners(w, top_x, top_y, bottom_x, bottom_y);
    return w;
}

// Everything an insertion appends, with the new records built in order.
struct t_plan_builder
{
    // Held by reference, so each call writes straight into the caller's plan; the plan has to be
    // reset before the first call, not later.
    t_insertion_plan& plan;
    int32_t kerf;

    void cut(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
    {
        t_layout_cut c;
        c.top_x = x1;
        c.top_y = y1;
        c.bottom_x = x2;
        c.bottom_y = y2;
        c.thickness = kerf;
        plan.cuts.push_back(c);
    }

    // A free rectangle is recorded only when it has an area; its position, or -1.
    int waste(int32_t top_x, int32_t top_y, int32_t bottom_x, int32_t bottom_y)
    {
        // The cut belonging to an empty rest is still recorded. With a kerf of 4 and a rest of 3
        // the extent is -1, so the cut exists without a free rectangle behind it.
        if (bottom_x - top_x <= 0 || bottom_y - top_y <= 0)
            return -1;
        plan.wastes.push_back(make_waste(top_x, top_y, bottom_x, bottom_y));
        return static_cast<int>(plan.wastes.size()) - 1;
    }
};
} // namespace

// Decides from the rest, which is what the free extent has left after the piece and the room
// reserved for trims on both ends. Nothing is recorded here; the caller builds the cut itself.
int t_layout_editor::plan_separating_cut(int32_t piece_extent, int32_t free_extent, int32_t near_trim,
                                         int32_t far_trim, int e, int32_t& thickness, int f) const
{
    const int64_t k = parameters.cutter_thickness;
    const int64_t brk = f ? parameters.minimal_break_length_2d : parameters.minimal_break_width;
    // No trim reserves nothing; any other trim reserves at least a kerf plus a break. With kerf 4
    // and break 10, a trim of 5 reserves 14 and a trim of 20 reserves 20.
    auto reserve = [&](int64_t t) { return t == 0 ? 0 : std::max(t, k + brk); };
    const int64_t rest =
        static_cast<int64_t>(free_extent) - piece_extent - reserve(near_trim) - reserve(far_trim);
    // A piece at the near end has its rest at the far end, and the other way round.
    const int32_t trim_beside_rest = e == 0 ? far_trim : near_trim;
    // Without a trim beside the rest, kerf 4 and break 10 give a cut for a rest of 3 or 15, but
    // none for 0, 8 or 14.
    bool needed = false;
    // The rest and the reserved trim come off together as one strip, which is already wide enough
    // to break, so any positive rest will do.
    if (trim_beside_rest != 0)
        needed = rest > 0;
    else
        // A rest wider than a kerf but narrower than kerf and break can neither
        // be broken off nor vanish in the kerf: no cut.
        needed = rest > k + brk || (rest > 0 && rest <= k);
    if (!needed)
        return 0;
    // Written only when a cut is needed; otherwise the caller's value stays.
    thickness = parameters.cutter_thickness;
    return 2;
}

// Works in stages: pick the free rectangle, settle the first cut's direction and the nearest
// corner, cut off staged trims, place the piece, add separating cuts and trim strips, then check
// the result against the rectangle and the layout. The layout is only read. After a false return
// the plan may be partly filled and must not be committed.
bool t_layout_editor::plan_insertion(int32_t x1, int32_t y1, int32_t length, int32_t width, uint8_t direction,
                                     bool staged, std::optional<int32_t> only, t_insertion_plan& plan) const
{
    // The staged form works out its own direction, so the argument is checked only for the normal
    // form.
    if (!layout || length <= 0 || width <= 0 || (!staged && direction > 2))
        return false;
    const int32_t k = parameters.cutter_thickness;
    const int32_t L = sheet.length;
    const int32_t W = sheet.width;
    const t_engine_trims& trims = sheet.trims;
    const int32_t brk_x = parameters.minimal_break_length_2d;
    const int32_t brk_y = parameters.minimal_break_width;
    // A trim counts only where the rectangle reaches that edge of the sheet. It is evaluated again
    // whenever r shrinks, so a trim already cut off drops out by itself.
    auto applying = [&](const t_box& r)
    {
        t_engine_trims t;
        t.top = r.top_y == 0 ? trims.top : 0;
        t.left = r.top_x == 0 ? trims.left : 0;
        t.bottom = r.bottom_y == W ? trims.bottom : 0;
        t.right = r.bottom_x == L ? trims.right : 0;
        return t;
    };
    auto offset = [k](int32_t t, int32_t brk) { return t == 0 ? 0 : std::max(t, k + brk); };
    // The placement keeps the offsets of the trimmed borders free, on both
    // sides: a piece that fits only by reaching into them would lie across a
    // trim or outside its rectangle.
    auto fits_between_offsets = [&](const t_box& r)
    {
        // Both borders count at once: a length of 980 with offsets 10 and 14 needs 1004 and is
        // refused in a rectangle 1000 long.
        const t_engine_trims t = applying(r);
        return static_cast<int64_t>(length) + offset(t.left, brk_x) + offset(t.right, brk_x) <=
                   static_cast<int64_t>(r.bottom_x) - r.top_x &&
               static_cast<int64_t>(width) + offset(t.top, brk_y) + offset(t.bottom, brk_y) <=
                   static_cast<int64_t>(r.bottom_y) - r.top_y;
    };
    const bool first_stage_vertical = parameters.first_direction_multi_stages != 0;

    // The first rectangle that passes all tests wins. A point on an edge shared by two rectangles
    // lies in both, so the lower index gets the piece unless only names the other one.
    int found = -1;
    for (int i = 0; i < layout->num_wastes && found < 0; i++)
    {
        // Comparing inside the loop means that an index outside the array simply finds nothing.
        if (only && i != *only)
            continue;
        const t_layout_waste& r = layout->wastes[i];
        if (staged && !is_first_stage_rectangle(r))
            continue;
        if (!in_closed_range(x1, r.top_x, r.bottom_x) || !in_closed_range(y1, r.top_y, r.bottom_y))
            continue;
        if (!piece_fits_free_rectangle(length, width, r, 0, sheet, parameters) ||
            !fits_between_offsets(box_of(r)))
            continue;
        if (staged && parameters.only_pieces_of_the_same_size_in_a_strip)
        {
            // A rectangle starting at the top edge (vertical first stage) or the left edge
            // (horizontal) takes any size. Elsewhere the piece may fall short of the strip by at
            // most the tolerance: in a strip 500 wide with tolerance 3, a length of 497 passes and
            // 496 does not.
            const bool same_size =
                first_stage_vertical
                    ? r.top_y == 0 || parameters.size_tolerance >= static_cast<int64_t>(r.W) - length
                    : r.top_x == 0 || parameters.size_tolerance >= static_cast<int64_t>(r.H) - width;
            if (!same_size)
                continue;
        }
        found = i;
    }
    if (found < 0)
        return false;
    const t_layout_waste& found_rect = layout->wastes[found];
    // r is a working copy that the staged branch shrinks; found_rect keeps the full extent for the
    // checks at the end.
    t_box r = box_of(found_rect);

    // An automatic direction makes the first cut run along the shorter side: 800 by 500 gets a
    // vertical cut of length 500, and a square is also cut vertically.
    int dir = direction;
    if (staged)
        dir = first_stage_vertical ? (r.top_y == 0 ? 2 : 1) : (r.top_x != 0 ? 2 : 1);
    else if (dir == 0)
        dir = found_rect.W >= found_rect.H ? 2 : 1;
    // The first cut may span the whole rectangle and the second the piece's side, so both lengths
    // must stay within the limit.
    const int32_t limit = parameters.maximal_cut_length;
    if (dir == 1 ? limit < found_rect.W || limit < width : limit < found_rect.H || limit < length)
        return false;

    // The sum is formed in 64 bits. In a rectangle 0..1000 the place 499 pushes the piece left and
    // 500 pushes it right, so the middle belongs to the far side.
    const bool left = x1 < (static_cast<int64_t>(r.top_x) + r.bottom_x) / 2;
    const bool top = y1 < (static_cast<int64_t>(r.top_y) + r.bottom_y) / 2;
    // Clears whatever the caller's plan held, so the positions counted below start at 0.
    plan = t_insertion_plan();
    plan.rectangle = found;
    t_plan_builder add{plan, k};

    if (staged)
    {
        // The trims of the first-stage sides are cut off across the whole
        // rectangle before anything else; the rectangle then shrinks.
        auto cut_off = [&](int side)
        {
            const t_engine_trims t = applying(r);
            switch (side)
            {
            case 0:
            { // left
                // The kerf ends where the shrunk rectangle begins: with an offset of 14 and a kerf
                // of 4 from x = 0, the cut is at 10, the strip is 0..10 and r starts at 14.
                const int32_t o = offset(t.left, brk_x);
                add.cut(r.top_x + o - k, r.top_y, r.top_x + o - k, r.bottom_y);
                add.waste(r.top_x, r.top_y, r.top_x + o - k, r.bottom_y);
                r.top_x += o;
                break;
            }
            case 1:
            { // right
                // Here the kerf starts at the new border: with the edge at 1000 and an offset of
                // 14, the cut is at 986, the strip is 990..1000 and r ends at 986.
                const int32_t o = offset(t.right, brk_x);
                add.cut(r.bottom_x - o, r.top_y, r.bottom_x - o, r.bottom_y);
                add.waste(r.bottom_x - o + k, r.top_y, r.bottom_x, r.bottom_y);
                r.bottom_x -= o;
                break;
            }
            case 2:
            { // top
                const int32_t o = offset(t.top, brk_y);
                add.cut(r.top_x, r.top_y + o - k, r.bottom_x, r.top_y + o - k);
                add.waste(r.top_x, r.top_y, r.bottom_x, r.top_y + o - k);
                r.top_y += o;
                break;
            }
            default:
            { // bottom
                const int32_t o = offset(t.bottom, brk_y);
                add.cut(r.top_x, r.bottom_y - o, r.bottom_x, r.bottom_y - o);
                add.waste(r.top_x, r.bottom_y - o + k, r.bottom_x, r.bottom_y);
                r.bottom_y -= o;
                break;
            }
            }
        };
        auto trim_of = [&](int side)
        {
            const t_engine_trims t = applying(r);
            return side == 0 ? t.left : side == 1 ? t.right : side == 2 ? t.top : t.bottom;
        };
        // The near side is the one the piece is pushed against, along the axis on which the
        // first-stage cuts follow each other.
        const int near_side = first_stage_vertical ? (left ? 0 : 1) : (top ? 2 : 3);
        const int other_side = first_stage_vertical ? (left ? 1 : 0) : (top ? 3 : 2);
        if (trim_of(near_side) != 0)
            cut_off(near_side);
        // The near side has to be cut off before this, because the extent below must be that of
        // the shrunk rectangle. For 1000 with offsets 14 and 20 and a length of 966, the extent is
        // 986 = 966 + 20, so the other trim comes off as well.
        const int32_t other_trim = trim_of(other_side);
        if (other_trim != 0)
        {
            const int32_t brk = first_stage_vertical ? brk_x : brk_y;
            const int64_t extent = first_stage_vertical ? r.bottom_x - r.top_x : r.bottom_y - r.top_y;
            // Only an exact fill cuts the second trim off here; otherwise the rest and that trim
            // stay together for the separating cut.
            if (extent ==
                static_cast<int64_t>(first_stage_vertical ? length : width) + offset(other_trim, brk))
                cut_off(other_side);
        }
    }

    // Taken after the staged branch, so trims it has cut off are now 0 and are not reserved twice.
    const t_engine_trims t = applying(r);
    const int32_t o_left = offset(t.left, brk_x);
    const int32_t o_right = offset(t.right, brk_x);
    const int32_t o_top = offset(t.top, brk_y);
    const int32_t o_bottom = offset(t.bottom, brk_y);
    t_box p;
    // The offset keeps the trim strip and its kerf free beside the piece. Pushed right against
    // 1000 with an offset of 20, a length of 300 lies at 680..980.
    p.top_x = left ? r.top_x + o_left : r.bottom_x - o_right - length;
    p.bottom_x = p.top_x + length;
    p.top_y = top ? r.top_y + o_top : r.bottom_y - o_bottom - width;
    p.bottom_y = p.top_y + width;

    // The builder already knows the kerf, so the thickness reported by the test is dropped.
    int32_t unused = 0;
    const bool cut_y =
        plan_separating_cut(width, r.bottom_y - r.top_y, t.top, t.bottom, top ? 0 : 1, unused, 1) == 2;
    const bool cut_x =
        plan_separating_cut(length, r.bottom_x - r.top_x, t.left, t.right, left ? 0 : 1, unused, 0) == 2;
    auto horizontal_cut = [&](int32_t from_x, int32_t to_x, int& cut_at, int& waste_at)
    {
        // The kerf lies against the piece on the side of the rest: it starts at the piece's lower
        // edge when the piece is at the top, and ends at its upper edge when it is at the bottom.
        const int32_t line = top ? p.bottom_y : p.top_y - k;
        // The size before the append is the position of the new cut.
        cut_at = static_cast<int>(plan.cuts.size());
        add.cut(from_x, line, to_x, line);
        waste_at = top ? add.waste(from_x, p.bottom_y + k, to_x, r.bottom_y)
                       : add.waste(from_x, r.top_y, to_x, line);
    };
    auto vertical_cut = [&](int32_t from_y, int32_t to_y, int& cut_at, int& waste_at)
    {
        // The same rule as for the horizontal cut, along x.
        const int32_t line = left ? p.bottom_x : p.top_x - k;
        cut_at = static_cast<int>(plan.cuts.size());
        add.cut(line, from_y, line, to_y);
        waste_at = left ? add.waste(p.bottom_x + k, from_y, r.bottom_x, to_y)
                        : add.waste(r.top_x, from_y, line, to_y);
    };
    // The band of the rectangle that holds the piece, including the offset at the border it was
    // pushed to. Cuts made after a horizontal one have to stay within it.
    const int32_t strip_top = top ? r.top_y : p.top_y;
    const int32_t strip_bottom = top ? p.bottom_y : r.bottom_y;
    if (dir == 1)
    {
        // For a 300 by 200 piece at the top left of 1000 by 600 with kerf 4, the horizontal cut
        // runs 0..1000 at y = 200 and leaves 0..1000 by 204..600. The vertical cut at x = 300 then
        // covers only y 0..200 and leaves 304..1000 by 0..200.
        if (cut_y)
            horizontal_cut(r.top_x, r.bottom_x, plan.first_cut, plan.first_rectangle);
        if (cut_x)
            vertical_cut(strip_top, strip_bottom, plan.second_cut, plan.second_rectangle);
    }
    else
    {
        // The same piece with a vertical first cut leaves 304..1000 over the full height 0..600,
        // and the second cut leaves 0..300 by 204..600.
        if (cut_x)
            vertical_cut(r.top_y, r.bottom_y, plan.first_cut, plan.first_rectangle);
        if (cut_y)
        {
            // The horizontal cut stops at the vertical one, on the piece's edge facing it. Without
            // a vertical cut it runs across the whole rectangle.
            const int32_t from_x = cut_x && !left ? p.top_x : r.top_x;
            const int32_t to_x = cut_x && left ? p.bottom_x : r.bottom_x;
            horizontal_cut(from_x, to_x, plan.second_cut, plan.second_rectangle);
        }
    }

    // Trim strips between a trimmed border and the piece, each with a cut whose
    // kerf lies against the piece.
    auto left_strip = [&]()
    {
        // The strip spans the height of the band, so it also takes the corner beside a top or
        // bottom trim.
        add.cut(p.top_x - k, strip_top, p.top_x - k, strip_bottom);
        add.waste(r.top_x, strip_top, p.top_x - k, strip_bottom);
    };
    auto right_strip = [&]()
    {
        add.cut(p.bottom_x, strip_top, p.bottom_x, strip_bottom);
        add.waste(p.bottom_x + k, strip_top, r.bottom_x, strip_bottom);
    };
    // The x range is passed in because the strip is as long as the piece on the near side but may
    // be longer on the far side.
    auto top_strip = [&](int32_t from_x, int32_t to_x)
    {
        add.cut(from_x, p.top_y - k, to_x, p.top_y - k);
        add.waste(from_x, r.top_y, to_x, p.top_y - k);
    };
    auto bottom_strip = [&](int32_t from_x, int32_t to_x)
    {
        add.cut(from_x, p.bottom_y, to_x, p.bottom_y);
        add.waste(from_x, p.bottom_y + k, to_x, r.bottom_y);
    };
    if (left && t.left != 0)
        left_strip();
    if (!left && t.right != 0)
        right_strip();
    // Limited to the piece's own length: the corner already belongs to the side strip, and a
    // longer strip would overlap it.
    if (top && t.top != 0)
        top_strip(p.top_x, p.bottom_x);
    if (!top && t.bottom != 0)
        bottom_strip(p.top_x, p.bottom_x);
    // The far sides get a strip only when the piece fills the rectangle up to
    // their offsets; a separating cut already made on that side is the strip's
    // cut, and a second one would lay a free rectangle over the first.
    const bool fills_x = static_cast<int64_t>(length) + o_left + o_right == r.bottom_x - r.top_x;
    const bool fills_y = static_cast<int64_t>(width) + o_top + o_bottom == r.bottom_y - r.top_y;
    // A length of 966 between offsets 14 and 20 fills 1000: the piece ends at 980, the cut is made
    // there, and with kerf 4 the strip is 984..1000.
    if (!cut_x && fills_x && left && t.right != 0)
        right_strip();
    if (!cut_x && fills_x && !left && t.left != 0)
        left_strip();
    if (!cut_y && fills_y && (top ? t.bottom : t.top) != 0)
    {
        // The strip covers at least the piece's length. For a piece at the top left it starts at
        // the rectangle's edge, because the left trim strip ends at the piece's lower edge.
        int32_t from_x = p.top_x;
        int32_t to_x = p.bottom_x;
        if (top && left)
            from_x = r.top_x;
        else if (top)
            from_x = cut_x ? p.top_x : r.top_x, to_x = r.bottom_x;
        else if (!left)
            to_x = r.bottom_x;
        if (top)
            bottom_strip(from_x, to_x);
        else
            top_strip(from_x, to_x);
    }

    // The rotation, id and demand_index are filled in by insert when it commits the plan.
    plan.piece.top_x = p.top_x;
    plan.piece.top_y = p.top_y;
    plan.piece.bottom_x = p.bottom_x;
    plan.piece.bottom_y = p.bottom_y;
    plan.piece.length = length;
    plan.piece.width = width;

    // Nothing may leave the rectangle it came from or lie across a trim; a kerf
    // may reach past the rectangle where the rest beside the piece is narrower.
    const t_box whole = box_of(found_rect);
    const t_box inside_trims{trims.left, trims.top, L - trims.right, W - trims.bottom};
    if (!box_within(p, whole) || !box_within(p, inside_trims))
        return false;
    for (const t_layout_cut& c : plan.cuts)
    {
        // Only the cut line has to lie in the rectangle, not its kerf. With a rectangle 0..303, a
        // piece of 300 and kerf 4, the line at 300 passes although its kerf reaches 304.
        const t_box line{c.top_x, c.top_y, c.bottom_x, c.bottom_y};
        if (c.top_x > c.bottom_x || c.top_y > c.bottom_y || !box_within(line, whole) ||
            interiors_overlap(kerf_of(c), p))
            return false;
    }
    for (size_t i = 0; i < plan.wastes.size(); i++)
    {
        const t_box w = box_of(plan.wastes[i]);
        if (!box_within(w, whole) || interiors_overlap(w, p))
            return false;
        // Each new free rectangle is compared with those before it, which covers every pair once.
        for (size_t j = 0; j < i; j++)
            if (interiors_overlap(w, box_of(plan.wastes[j])))
                return false;
    }
    // A loaded sheet whose free rectangle reaches into a kerf or up to a piece
    // must not get a piece there: it keeps off every kerf and a kerf away from
    // the pieces it faces.
    for (int i = 0; i < layout->num_cuts; i++)
        if (interiors_overlap(kerf_of(layout->cuts[i]), p))
            return false;
    for (int i = 0; i < layout->num_pieces; i++)
    {
        const t_layout_piece& q = layout->pieces[i];
        // Growing along one axis at a time keeps the distance only to pieces that face this one.
        // With p at 100..200 on both axes and k = 4, a neighbour beside it starting at x = 202 is
        // refused and one at 204 accepted, while one starting at (201, 201) touches neither box.
        const t_box grown_x{p.top_x - k, p.top_y, p.bottom_x + k, p.bottom_y};
        const t_box grown_y{p.top_x, p.top_y - k, p.bottom_x, p.bottom_y + k};
        const t_box other{q.top_x, q.top_y, q.bottom_x, q.bottom_y};
        if (interiors_overlap(grown_x, other) || interiors_overlap(grown_y, other))
            return false;
    }
    return true;
}

// Commits a plan in a fixed order: piece, cuts, removal of the used rectangle, new free
// rectangles, totals. Every index handed out is derived from the counts as they stood in between,
// so the order matters.
void t_layout_editor::insert(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t rotated,
                             uint8_t direction, bool staged, std::optional<int32_t> only, int64_t id,
                             int32_t& rectangle, int32_t& first_rectangle, int32_t& second_rectangle,
                             int32_t& first_cut, int32_t& second_cut, uint8_t& done)
{
    done = 0;
    // Set before the first return, so a refused insertion still reports -1 throughout.
    rectangle = first_rectangle = second_rectangle = first_cut = second_cut = -1;
    if (!layout)
        return;
    // Mode 1 blocks the normal form only; a staged request is still planned.
    if (can_work() && (staged || mode != 1))
    {
        if (x2 < x1 && y2 < y1)
        {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        // The planner is const and cannot fill in the default itself, so this has to come first.
        default_maximal_cut_length();
        const int32_t length = std::abs(x2 - x1);
        const int32_t width = std::abs(y2 - y1);
        t_insertion_plan plan;
        if (plan_insertion(x1, y1, length, width, direction, staged, only, plan))
        {
            t_layout_piece piece = plan.piece;
            piece.rotated = rotated;
            piece.id = id;
            // The count before the append is the position the piece is about to take.
            piece.demand_index = layout->num_pieces;
            // Cuts the vector to the counted pieces, so push_back puts the record exactly at
            // num_pieces.
            layout->pieces.resize(layout->num_pieces);
            layout->pieces.push_back(piece);
            layout->num_pieces++;
            // Read before the cuts are appended, so that plan positions can be turned into layout
            // indexes.
            const int32_t cut_base = layout->num_cuts;
            for (const t_layout_cut& c : plan.cuts)
                append_cut(c);
            remove_free_rectangle(plan.rectangle);
            // The removal comes first, because the base has to be the count onto which the new
            // rectangles are appended.
            const int32_t waste_base = layout->num_wastes;
            for (const t_layout_waste& w : plan.wastes)
                append_waste(w);
            // With a base of 5, plan position 1 becomes 6, while -1 stays -1.
            auto position = [](int32_t base, int at) { return at < 0 ? -1 : base + at; };
            // This is the index the used rectangle had before it was removed, so it no longer
            // refers to that rectangle.
            rectangle = plan.rectangle;
            first_rectangle = position(waste_base, plan.first_rectangle);
            second_rectangle = position(waste_base, plan.second_rectangle);
            first_cut = position(cut_base, plan.first_cut);
            second_cut = position(cut_base, plan.second_cut);
            refresh_largest_free_area();
            // The piece's own area: corners given with one pair reversed must
            // not count it negative.
            layout->covered_area_by_parts_full += static_cast<double>(length) * width;
            done = 1;
        }
    }
    // This and the notification also run when nothing was inserted, so a listener cannot take the
    // call as a sign of success; done tells that.
    recompute_cuts();
    notify();
}

void t_layout_editor::insert_piece(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t rotated,
                                   uint8_t direction, int64_t id, int32_t& rectangle,
                                   int32_t& first_rectangle, int32_t& second_rectangle, int32_t& first_cut,
                                   int32_t& second_cut, uint8_t& done)
{
    // Mode 2 selects the staged form, in which the given direction has no effect, and nullopt lets
    // every free rectangle be considered.
    insert(x1, y1, x2, y2, rotated, direction, mode == 2, std::nullopt, id, rectangle, first_rectangle,
           second_rectangle, first_cut, second_cut, done);
}

void t_layout_editor::insert_piece_into(int32_t rectangle, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                        uint8_t rotated, uint8_t direction, int64_t id,
                                        int32_t& first_rectangle, int32_t& second_rectangle,
                                        int32_t& first_cut, int32_t& second_cut, uint8_t& done)
{
    // The caller already knows the rectangle, so the reported index is not passed on.
    int32_t taken = -1;
    insert(x1, y1, x2, y2, rotated, direction, mode == 2, rectangle, id, taken, first_rectangle,
           second_rectangle, first_cut, second_cut, done);
}

void t_layout_editor::insert_piece_staged(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t rotated,
                                          int64_t id, int32_t& rectangle, int32_t& first_rectangle,
                                          int32_t& second_rectangle, int32_t& first_cut, int32_t& second_cut,
                                          uint8_t& done)
{
    // Staged whatever the mode is; the 0 is only a placeholder, as the planner derives the
    // direction from the first-stage setting and the rectangle's position.
    insert(x1, y1, x2, y2, rotated, 0, true, std::nullopt, id, rectangle, first_rectangle, second_rectangle,
           first_cut, second_cut, done);
}
