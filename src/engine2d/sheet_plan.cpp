/*
 * Keeps the layout of one sheet as flat arrays of pieces, wastes and cuts with separate counts,
 * and reorders, cleans, mirrors and shifts that layout in place. The arrays are sized up front,
 * and the num_ counts tell how much of them is live, so entries past a count are stale. Ordering
 * works on side lists and writes back only on success. The relative cuts are derived from the
 * ordered cuts and their levels, so they have to be rebuilt after the cuts change. Shifting and
 * mirroring move pieces, wastes and cuts together, since the three describe the same rectangles.
 */
#include "engine2d/sheet_plan.h"

#include "core/int_ranges.h"
#include "engine2d/engine_arrays.h"
#include "engine2d/layout_helpers.h"

#include <algorithm>
#include <utility>

void t_sheet_plan::init()
{
    *this = t_sheet_plan();
}

// Sizes come from piece_capacity alone, which must be set first; a capacity of 0 or less still
// leaves the few constant slots. A capacity of 10 gives 62 cuts, 84 wastes and 242 relative cuts.
// The counts are not touched here.
void t_sheet_plan::allocate()
{
    const size_t n = piece_capacity > 0 ? static_cast<size_t>(piece_capacity) : 0;
    pieces.assign(n, t_layout_piece());
    cuts.assign(6 * n + 2, t_layout_cut());
    wastes.assign(8 * n + 4, t_layout_waste());
    piece_state.assign(n, -1);
    relative_cuts.assign(24 * n + 2, t_layout_cut());
}

// Only counts, sums and piece states go back to their start values: the arrays keep their size and
// old contents, which is what makes a refill cheap. L, W and the priority data stay as they are.
void t_sheet_plan::reset()
{
    std::fill(piece_state.begin(), piece_state.end(), -1);
    covered_area = 0;
    area_max1 = area_max2 = area_max3 = 0;
    waste_area = 0;
    num_cuts = num_relative_cuts = num_pieces = num_wastes = 0;
    last_x = last_y = 0;
}

// Copies only the live prefix of each counted array, so the cost follows the filling of the sheet
// and not its capacity. piece_capacity itself is not taken over.
t_sheet_plan& t_sheet_plan::assign(const t_sheet_plan& o)
{
    if (&o == this)
        return *this;
    copy_prefix(cuts, o.cuts, static_cast<size_t>(o.num_cuts));
    copy_prefix(relative_cuts, o.relative_cuts, static_cast<size_t>(o.num_relative_cuts));
    // piece_state is indexed by piece and not by placement, so its length follows the capacity and
    // not num_pieces; the vector's size bounds it so that the copy cannot read past the end.
    copy_prefix(piece_state, o.piece_state,
                std::min<int>(o.piece_capacity, static_cast<int>(o.piece_state.size())));
    copy_prefix(wastes, o.wastes, static_cast<size_t>(o.num_wastes));
    copy_prefix(pieces, o.pieces, static_cast<size_t>(o.num_pieces));
    covered_area = o.covered_area;
    waste_area = o.waste_area;
    area_max1 = o.area_max1;
    area_max2 = o.area_max2;
    area_max3 = o.area_max3;
    L = o.L;
    W = o.W;
    num_cuts = o.num_cuts;
    num_relative_cuts = o.num_relative_cuts;
    num_wastes = o.num_wastes;
    num_pieces = o.num_pieces;
    last_x = o.last_x;
    last_y = o.last_y;
    number_of_used_priorities = o.number_of_used_priorities;
    // Both priority vectors of the source must hold at least number_of_used_priorities entries, or
    // the iterator ranges run past their ends.
    surface_covered_by_priorities.assign(o.surface_covered_by_priorities.begin(),
                                         o.surface_covered_by_priorities.begin() +
                                             o.number_of_used_priorities);
    distinct_priorities.assign(o.distinct_priorities.begin(),
                               o.distinct_priorities.begin() + o.number_of_used_priorities);
    return *this;
}

void t_sheet_plan::destroy()
{
    // Swapping with an empty temporary gives the memory back, whereas clear() would keep the
    // capacity.
    std::vector<t_layout_cut>().swap(relative_cuts);
    std::vector<int32_t>().swap(piece_state);
    std::vector<double>().swap(surface_covered_by_priorities);
    std::vector<int32_t>().swap(distinct_priorities);
    // The count goes to 0 with its two vectors, so that assigning from a destroyed plan copies
    // empty ranges.
    number_of_used_priorities = 0;
    num_relative_cuts = 0;
    t_layout_base::destroy();
}

// The counts keep their old values while the arrays become empty, so allocate() and reset() have
// to run before a method walks the arrays again.
void t_sheet_plan::detach_arrays()
{
    // The new owner has moved the arrays out; drop what is left.
    std::vector<t_layout_cut>().swap(cuts);
    std::vector<int32_t>().swap(piece_state);
    std::vector<t_layout_waste>().swap(wastes);
    std::vector<t_layout_piece>().swap(pieces);
    std::vector<t_layout_cut>().swap(relative_cuts);
}

// Adds default slots at the end without changing num_wastes. Growing can move the array, so
// pointers and references into wastes do not survive the call.
void t_sheet_plan::add_waste_slots(int n)
{
    if (n > 0)
        wastes.resize(wastes.size() + n, t_layout_waste());
}

// Drops a cut that lies wholly on another cut of the same line and direction. A horizontal cut at
// y = 100 from x = 0 to 500 swallows one at y = 100 from 100 to 300; two that overlap only in part
// both stay. Thickness and level are not compared.
void t_sheet_plan::remove_covered_cuts()
{
    std::vector<uint8_t> marked(num_cuts, 0);
    for (int j = 0; j < num_cuts; j++)
        for (int k = 0; k < num_cuts; k++)
        {
            if (k == j || marked[k])
                continue;
            const t_layout_cut& a = cuts[j];
            const t_layout_cut& b = cuts[k];
            if (a.is_horizontal() && b.is_horizontal())
            {
                if (in_closed_range(b.top_x, a.top_x, a.bottom_x) &&
                    in_closed_range(b.bottom_x, a.top_x, a.bottom_x) && b.top_y == a.top_y)
                {
                    // Identical cuts cover each other, so a marked one must not mark its twin, or
                    // both would vanish. With twins 0 and 1, j = 0 marks 1, and at j = 1 this test
                    // spares 0. A marked cut may still remove a shorter one, because whatever
                    // covers the marked cut covers that one too.
                    const bool identical = b.top_x == a.top_x && b.bottom_x == a.bottom_x;
                    if (!identical || !marked[j])
                        marked[k] = 1;
                }
            }
            else if (a.is_vertical() && b.is_vertical())
            {
                if (in_closed_range(b.top_y, a.top_y, a.bottom_y) &&
                    in_closed_range(b.bottom_y, a.top_y, a.bottom_y) && b.top_x == a.top_x)
                {
                    const bool identical = b.top_y == a.top_y && b.bottom_y == a.bottom_y;
                    if (!identical || !marked[j])
                        marked[k] = 1;
                }
            }
        }
    // Closes the gaps in place and keeps the relative order; kept never runs ahead of i, so no
    // unread cut is overwritten.
    int kept = 0;
    for (int i = 0; i < num_cuts; i++)
        if (!marked[i])
            cuts[kept++] = cuts[i];
    num_cuts = kept;
}

// The order is built in a separate list and copied back only when complete. A plan without cuts
// gives false as well.
bool t_sheet_plan::order_cuts(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    if (num_cuts <= 0)
        return false;
    std::vector<uint8_t> used(num_cuts, 0);
    std::vector<t_layout_cut> output;
    output.reserve(num_cuts + 1);
    order_cuts_step(x1, y1, x2, y2, used, output);
    // A shorter list means that some cut does not span the rectangle it would have to divide.
    if (static_cast<int>(output.size()) != num_cuts)
        return false;
    std::copy(output.begin(), output.end(), cuts.begin());
    return true;
}

// Splits the rectangle at the first cut that runs right across it, recurses into the part before
// the cut and loops on with the part behind it. used and output are shared by the whole recursion,
// so the loop also counts cuts taken in nested calls.
void t_sheet_plan::order_cuts_step(int32_t x1, int32_t y1, int32_t x2, int32_t y2, std::vector<uint8_t>& used,
                                   std::vector<t_layout_cut>& output)
{
    // Every round takes one cut, so the walk ends after at most num_cuts rounds.
    while (static_cast<int>(output.size()) < num_cuts)
    {
        // Among the unused cuts spanning x1 to x2, the one with the smallest y comes first, so
        // that the part before it holds no further horizontal through cut.
        int horizontal = -1;
        for (int i = 0; i < num_cuts; i++)
        {
            const t_layout_cut& c = cuts[i];
            if (!used[i] && c.is_horizontal() && c.top_x == x1 && c.bottom_x == x2 &&
                in_closed_range(c.top_y, y1, y2) && (horizontal < 0 || c.top_y < cuts[horizontal].top_y))
                horizontal = i;
        }
        int vertical = -1;
        bool vertical_at_end = false;
        for (int i = 0; i < num_cuts; i++)
        {
            const t_layout_cut& c = cuts[i];
            if (!used[i] && c.is_vertical() && c.top_y == y1 && c.bottom_y == y2 &&
                in_closed_range(c.top_x, x1, x2))
            {
                if (vertical < 0 || c.top_x < cuts[vertical].top_x)
                    vertical = i;
                // A full-height cut on the right edge goes before the horizontal one. Taking the
                // horizontal cut first would split the height, and the vertical cut would then
                // span neither part; a vertical cut at x2 leaves x1 to x2 unchanged for the
                // recursion.
                if (horizontal >= 0 && c.top_x == cuts[horizontal].bottom_x)
                    vertical_at_end = true;
            }
        }
        int chosen = horizontal;
        if (horizontal < 0 || vertical_at_end)
            chosen = vertical;
        // Nothing crosses this rectangle completely. Cuts still unused may belong to a rectangle
        // further up, so only order_cuts can judge whether any were left over.
        if (chosen < 0)
            return;
        used[chosen] = 1;
        const t_layout_cut c = cuts[chosen];
        output.push_back(c);
        if (chosen == horizontal)
        {
            order_cuts_step(x1, y1, x2, c.top_y, used, output);
            // The rest starts behind the kerf: a cut at y = 200 with thickness 4 in a rectangle
            // from 0 to 600 gives the parts 0 to 200 and 204 to 600.
            y1 = c.top_y + c.thickness;
        }
        else
        {
            order_cuts_step(x1, y1, c.top_x, y2, used, output);
            x1 = c.top_x + c.thickness;
        }
    }
}

// Unlike order_cuts, this needs no nested through cuts, only that both ends of a cut rest on
// crossing ones. Passes alternate between the directions, starting with horizontal when
// first_direction is 0, because a cut just attached can only carry cuts of the other direction. No
// cuts at all counts as success.
bool t_sheet_plan::order_cuts_by_attachment(int32_t sheet_length, int32_t sheet_width, int first_direction)
{
    std::vector<t_layout_cut> work;
    work.reserve(num_cuts + 4);
    t_layout_cut border;
    border.top_x = 0, border.top_y = 0, border.bottom_x = sheet_length, border.bottom_y = 0;
    work.push_back(border);
    border.top_x = 0, border.top_y = sheet_width, border.bottom_x = sheet_length,
    border.bottom_y = sheet_width;
    work.push_back(border);
    border.top_x = 0, border.top_y = 0, border.bottom_x = 0, border.bottom_y = sheet_width;
    work.push_back(border);
    border.top_x = sheet_length, border.top_y = 0, border.bottom_x = sheet_length,
    border.bottom_y = sheet_width;
    work.push_back(border);

    std::vector<uint8_t> attached(num_cuts, 0);
    int remaining = num_cuts;
    bool horizontal_pass = first_direction == 0;
    int idle_passes = 0;
    while (remaining > 0)
    {
        int attached_now = 0;
        for (int i = 0; i < num_cuts; i++)
        {
            const t_layout_cut& c = cuts[i];
            if (attached[i] || (horizontal_pass ? !c.is_horizontal() : !c.is_vertical()))
                continue;
            bool has_p = false;
            bool has_q = false;
            for (const t_layout_cut& w : work)
            {
                if (horizontal_pass)
                {
                    if (!w.is_vertical() || c.top_y < w.top_y || c.bottom_y > w.bottom_y)
                        continue;
                    // A cut starts behind the kerf of its left carrier but ends on the line of its
                    // right one. With a vertical cut at x = 400 and thickness 4, a right-hand
                    // neighbour starts at 404 and a left-hand one ends at 400.
                    has_p = has_p || w.bottom_x + w.thickness == c.top_x;
                    has_q = has_q || c.bottom_x == w.bottom_x;
                }
                else
                {
                    if (!w.is_horizontal() || c.top_x < w.top_x || c.bottom_x > w.bottom_x)
                        continue;
                    has_p = has_p || w.bottom_y + w.thickness == c.top_y;
                    has_q = has_q || c.bottom_y == w.bottom_y;
                }
            }
            if (has_p && has_q)
            {
                attached[i] = 1;
                work.push_back(c);
                attached_now++;
                remaining--;
            }
        }
        // A cut that no pair of attached cuts carries would keep the passes
        // alternating for ever: two passes in a row without progress give up.
        idle_passes = attached_now == 0 ? idle_passes + 1 : 0;
        // One idle pass proves nothing, as the other direction may still have cuts ready.
        if (idle_passes >= 2)
            return false;
        horizontal_pass = !horizontal_pass;
    }
    // The first four entries are the borders, which are not cuts of the plan.
    std::copy(work.begin() + 4, work.end(), cuts.begin());
    return true;
}

// Turns absolute positions into distances from the preceding cut of the same direction. Expects
// depth-first order with levels set, because a run of levels not below a cut's own is taken as the
// range it affects.
void t_sheet_plan::build_relative_cuts()
{
    if (static_cast<int>(relative_cuts.size()) < num_cuts)
        relative_cuts.resize(num_cuts);
    std::vector<int32_t> position(num_cuts);
    for (int i = 0; i < num_cuts; i++)
    {
        position[i] = cuts[i].is_horizontal() ? cuts[i].top_y : cuts[i].top_x;
        relative_cuts[i] = cuts[i];
        relative_cuts[i].cut_flag = 0;
    }
    num_relative_cuts = num_cuts;
    for (int i = 0; i + 1 < num_cuts; i++)
    {
        const int32_t level = cuts[i].level;
        // The first lower level ends the part of the sheet this cut belongs to.
        for (int j = i + 1; j < num_cuts && cuts[j].level >= level; j++)
        {
            if ((cuts[j].level & 1) != (level & 1) || position[j] <= position[i])
                continue;
            // Horizontal cuts of one level at y = 100, 250 and 400 become 100, 150 and 300 after i
            // = 0, then 100, 150 and 150 after i = 1. Cut i is final when its turn comes, so
            // subtracting its relative value is right. Kerfs stay included in the distances.
            position[j] -= position[i];
            if (cuts[i].is_horizontal())
            {
                relative_cuts[j].top_y -= relative_cuts[i].top_y;
                relative_cuts[j].bottom_y -= relative_cuts[i].bottom_y;
            }
            else
            {
                relative_cuts[j].top_x -= relative_cuts[i].top_x;
                relative_cuts[j].bottom_x -= relative_cuts[i].bottom_x;
            }
        }
    }
}

// Exchanges neighbouring strips of a region so that the strip with more unused room at its end
// comes first, from this level down to last_level. Strip direction flips with each level.
void t_sheet_plan::shift_strips(int32_t level, const t_int_rectangle& r, int32_t last_level, bool along_x)
{
    // The cuts of this level across the region, in list order: vertical ones
    // when the strips run along x, horizontal ones otherwise.
    auto is_strip_cut = [&](const t_layout_cut& c)
    { return c.level == level && c.lies_within(r) && (along_x ? c.is_vertical() : c.is_horizontal()); };
    auto position = [&](const t_layout_cut& c) { return along_x ? c.top_x : c.top_y; };
    const int32_t region_start = along_x ? r.top_x : r.top_y;
    const int32_t region_end = along_x ? r.bottom_x : r.bottom_y;
    auto sub_region = [&](int32_t from, int32_t to)
    {
        t_int_rectangle s = r;
        if (along_x)
            s.top_x = from, s.bottom_x = to, s.W = to - from;
        else
            s.top_y = from, s.bottom_y = to, s.H = to - from;
        return s;
    };

    // Indices stay valid throughout, since the exchanges change coordinates and not the order of
    // the list. The cuts must be listed by rising position, because each strip is measured from
    // one cut to the next.
    std::vector<int> strip_cuts;
    for (int i = 0; i < num_cuts; i++)
        if (is_strip_cut(cuts[i]))
            strip_cuts.push_back(i);
    // Deeper levels go first: they move pieces inside the strips, and the reach measured below has
    // to reflect that.
    if (level < last_level)
    {
        int32_t previous = region_start;
        for (int i : strip_cuts)
        {
            shift_strips(level + 1, sub_region(previous, position(cuts[i])), last_level, !along_x);
            previous = position(cuts[i]) + cuts[i].thickness;
        }
        if (previous < region_end)
            shift_strips(level + 1, sub_region(previous, region_end), last_level, !along_x);
    }

    // Every exchange puts the larger gap first, so a pass over swapped cuts finds
    // nothing more; the bound only guards against a layout that keeps moving.
    const int max_passes = static_cast<int>(strip_cuts.size()) + 2;
    for (int pass = 0; pass < max_passes; pass++)
    {
        bool changed = false;
        int32_t previous = region_start;
        for (size_t s = 0; s < strip_cuts.size(); s++)
        {
            t_layout_cut& c = cuts[strip_cuts[s]];
            const int32_t pos = position(c);
            const int32_t next = s + 1 < strip_cuts.size() ? position(cuts[strip_cuts[s + 1]]) : region_end;
            const t_int_rectangle before = sub_region(previous, pos);
            const t_int_rectangle after = sub_region(pos + c.thickness, next);
            const int32_t reach_before = along_x ? max_piece_x_within(pieces.data(), num_pieces, before)
                                                 : max_piece_y_within(pieces.data(), num_pieces, before);
            const int32_t reach_after = along_x ? max_piece_x_within(pieces.data(), num_pieces, after)
                                                : max_piece_y_within(pieces.data(), num_pieces, after);
            const int32_t gap_1 = pos - reach_before;
            const int32_t gap_2 = next - reach_after;
            // A strip filled to its end has gap 0 and is left where it is, as is its partner.
            if (gap_1 != 0 && gap_2 != 0 && gap_1 < gap_2)
            {
                // -1 stands for a side where the region's edge, and not a neighbouring strip cut,
                // is the boundary.
                const int keep_previous = s > 0 ? strip_cuts[s - 1] : -1;
                const int keep_next = s + 1 < strip_cuts.size() ? strip_cuts[s + 1] : -1;
                shift_two_regions(pieces.data(), num_pieces, wastes.data(), num_wastes, cuts.data(), num_cuts,
                                  pos - previous, next - pos - c.thickness, along_x, before, after,
                                  strip_cuts[s], keep_previous, keep_next, c.thickness);
                // The cut lands right behind the strip that came forward. In a region from 0 to
                // 1000 with a cut at 300 and thickness 4, the second strip is 696 wide, so the cut
                // moves to 696 and the first strip fills 700 to 1000.
                const int32_t new_position = previous + next - pos - c.thickness;
                if (along_x)
                    c.top_x = c.bottom_x = new_position;
                else
                    c.top_y = c.bottom_y = new_position;
                changed = true;
            }
            // Read again from the cut, because an exchange has just moved it.
            previous = position(c) + c.thickness;
        }
        if (!changed)
            break;
    }
}

namespace
{
// The two edges swap roles so that top stays the smaller one: with a = 1000, 100 to 300 becomes
// 700 to 900.
template <typename T> void mirror_x(T& e, int32_t a)
{
    const int32_t top = e.top_x;
    e.top_x = a - e.bottom_x;
    e.bottom_x = a - top;
}

template <typename T> void mirror_y(T& e, int32_t a)
{
    const int32_t top = e.top_y;
    e.top_y = a - e.bottom_y;
    e.bottom_y = a - top;
}
} // namespace

// relative_cuts is not mirrored and has to be rebuilt if it is needed afterwards.
void mirror_plan_x(t_sheet_plan& plan, int32_t a)
{
    for (int i = 0; i < plan.num_pieces; i++)
        mirror_x(plan.pieces[i], a);
    for (int i = 0; i < plan.num_wastes; i++)
        mirror_x(plan.wastes[i], a);
    for (int i = 0; i < plan.num_cuts; i++)
    {
        t_layout_cut& c = plan.cuts[i];
        mirror_x(c, a);
        // A vertical cut at 300 with thickness 4 fills 300 to 304, which mirrors to 696 to 700 for
        // a = 1000. The plain mirror gives 700, so the thickness comes off to reach the lower edge
        // again.
        if (c.is_vertical())
            c.top_x -= c.thickness, c.bottom_x -= c.thickness;
    }
}

void mirror_plan_y(t_sheet_plan& plan, int32_t a)
{
    for (int i = 0; i < plan.num_pieces; i++)
        mirror_y(plan.pieces[i], a);
    for (int i = 0; i < plan.num_wastes; i++)
        mirror_y(plan.wastes[i], a);
    for (int i = 0; i < plan.num_cuts; i++)
    {
        t_layout_cut& c = plan.cuts[i];
        mirror_y(c, a);
        // Only horizontal cuts have their kerf along y; for a = 600, a cut at y = 200 with
        // thickness 4 ends up at 396.
        if (c.is_horizontal())
            c.top_y -= c.thickness, c.bottom_y -= c.thickness;
    }
}
