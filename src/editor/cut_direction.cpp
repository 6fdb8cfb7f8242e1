// Changing a cut's direction: where two perpendicular cuts meet cut A from its
// two sides on one line, they become one cut through the junction and A is
// split in two at that line. A missing partner on one side is first made by
// splitting the free rectangle there.

#include "core/int_ranges.h"
#include "editor/layout_editor.h"
#include "editor/record_helpers.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace
{
// The outcome of the partner search for a cut and a pointer.
struct t_partner
{
    enum
    {
        none,
        found,
        to_create
    } kind = none;
    int32_t b = -1; // the perpendicular cut nearest the pointer
    int32_t d = -1; // its partner on A's other side
    int32_t x = 0;  // where the missing partner is to be made
    int32_t y = 0;
    uint8_t direction = 0;
    int32_t thickness = 0;
};

t_partner find_partner(const t_sheet_layout& layout, const t_layout_cut& a, int32_t k, int32_t x, int32_t y)
{
    t_partner result;
    const bool vertical = !a.is_horizontal();
    const t_cut_span a_span = span_along(a, !vertical);
    const int32_t line = a_span.at;
    const int32_t span_from = a_span.from;
    const int32_t span_to = a_span.to;
    const int32_t pointer = vertical ? y : x;
    // The perpendicular cut that ends on A's line (near side) or starts just
    // past A's kerf (far side), nearest the pointer along A.
    auto nearest = [&](bool near_side)
    {
        int32_t best = -1;
        int64_t best_distance = std::llabs(static_cast<int64_t>(span_to) - span_from);
        for (int i = 0; i < layout.num_cuts; i++)
        {
            const t_layout_cut& q = layout.cuts[i];
            if (q.is_horizontal() != vertical)
                continue;
            const t_cut_span s = span_along(q, vertical);
            if ((near_side ? s.to != line : s.from != line + k) || !in_closed_range(s.at, span_from, span_to))
                continue;
            const int64_t distance = std::llabs(static_cast<int64_t>(pointer) - s.at);
            if (distance < best_distance)
            {
                best_distance = distance;
                best = i;
            }
        }
        return best;
    };
    bool near_side = true;
    result.b = nearest(true);
    if (result.b < 0)
    {
        near_side = false;
        result.b = nearest(false);
        if (result.b < 0)
            return result;
    }
    const t_layout_cut& b = layout.cuts[result.b];
    const int32_t position = span_along(b, vertical).at;
    for (int i = 0; i < layout.num_cuts && result.d < 0; i++)
    {
        const t_layout_cut& d = layout.cuts[i];
        if (d.is_horizontal() != vertical)
            continue;
        const t_cut_span s = span_along(d, vertical);
        if ((near_side ? s.from == line + k : s.to == line) && s.at == position)
            result.d = i;
    }
    if (result.d >= 0)
    {
        result.kind = t_partner::found;
        return result;
    }
    result.kind = t_partner::to_create;
    const int32_t across = near_side ? line + k + 1 : line - 1;
    result.x = vertical ? across : position;
    result.y = vertical ? position : across;
    result.direction = vertical ? 1 : 2;
    result.thickness = b.thickness;
    return result;
}
} // namespace

void t_layout_editor::can_change_cut_direction(int32_t a, int32_t x, int32_t y, bool& possible)
{
    possible = false;
    if (mode != 0 || !can_work() || a < 0 || !layout || a >= layout->num_cuts)
        return;
    const t_partner partner = find_partner(*layout, layout->cuts[a], parameters.cutter_thickness, x, y);
    if (partner.kind == t_partner::found)
        possible = true;
    else if (partner.kind == t_partner::to_create)
        can_split_free_rectangle(partner.x, partner.y, partner.direction, partner.thickness, possible);
}

void t_layout_editor::can_split_free_rectangle(int32_t x, int32_t y, uint8_t direction, int32_t thickness,
                                               bool& possible)
{
    if (!can_work())
        return;
    if (thickness > parameters.cutter_thickness || thickness < 0)
    {
        possible = false;
        return;
    }
    possible = true;
    if (!layout)
        return;
    possible = false;
    for (int i = 0; i < layout->num_wastes; i++)
    {
        const t_layout_waste& r = layout->wastes[i];
        if (!in_closed_range(x, r.top_x, r.bottom_x) || !in_closed_range(y, r.top_y, r.bottom_y))
            continue;
        const int64_t at = direction == 1 ? y : x;
        const int64_t from = direction == 1 ? r.top_y : r.top_x;
        const int64_t to = direction == 1 ? r.bottom_y : r.bottom_x;
        const int64_t brk =
            direction == 1 ? parameters.minimal_break_width : parameters.minimal_break_length_2d;
        possible =
            (direction == 1 || direction == 2) && at + thickness <= to && at - from >= brk && to - at >= brk;
        return;
    }
}

void t_layout_editor::split_free_rectangle(int32_t x, int32_t y, uint8_t direction, int32_t thickness,
                                           bool& done, int32_t& cut, int32_t& split, int32_t& first,
                                           int32_t& second)
{
    if (can_work())
    {
        if (!layout)
            return;
        cut = split = first = second = -1;
        can_split_free_rectangle(x, y, direction, thickness, done);
        int found = -1;
        for (int i = 0; done && i < layout->num_wastes && found < 0; i++)
        {
            const t_layout_waste& r = layout->wastes[i];
            if (in_closed_range(x, r.top_x, r.bottom_x) && in_closed_range(y, r.top_y, r.bottom_y))
                found = i;
        }
        if (found >= 0)
        {
            const t_layout_waste r = layout->wastes[found];
            t_layout_cut c;
            t_layout_waste before = r;
            t_layout_waste after = r;
            if (direction == 1)
            {
                c.top_x = r.top_x;
                c.bottom_x = r.bottom_x;
                c.top_y = c.bottom_y = y;
                before.bottom_y = y;
                after.top_y = y + thickness;
            }
            else
            {
                c.top_y = r.top_y;
                c.bottom_y = r.bottom_y;
                c.top_x = c.bottom_x = x;
                before.bottom_x = x;
                after.top_x = x + thickness;
            }
            c.thickness = thickness;
            set_corners(before, before.top_x, before.top_y, before.bottom_x, before.bottom_y);
            set_corners(after, after.top_x, after.top_y, after.bottom_x, after.bottom_y);
            cut = layout->num_cuts;
            append_cut(c);
            split = found;
            remove_free_rectangle(found);
            // Indexes after the split rectangle left the array; a side without
            // area is not recorded.
            if (before.W > 0 && before.H > 0)
            {
                first = layout->num_wastes;
                append_waste(before);
            }
            if (after.W > 0 && after.H > 0)
            {
                second = layout->num_wastes;
                append_waste(after);
            }
            refresh_largest_free_area();
        }
    }
    notify();
}

bool t_layout_editor::runs_across_region_of(const t_layout_cut& a, int32_t from, int32_t to) const
{
    // A cut runs first across the region it divides, so that region reaches
    // across A's whole extent, up to parallel lines of cuts or the usable
    // sheet's edges. The joined cut must end on those: ending on a shorter
    // parallel cut would put it inside a region nested on one side of A, and
    // the cuts would wind round each other (a pinwheel) that no sequence of
    // guillotine cuts makes.
    const bool vertical = !a.is_horizontal();
    const t_cut_span a_span = span_along(a, !vertical);
    const int32_t k = parameters.cutter_thickness;
    const int32_t brk = vertical ? parameters.minimal_break_length_2d : parameters.minimal_break_width;
    auto offset = [k, brk](int32_t trim) { return trim != 0 ? std::max(trim, k + brk) : 0; };
    const int32_t extent = vertical ? sheet.length : sheet.width;
    const int32_t near_edge = offset(vertical ? sheet.trims.left : sheet.trims.top);
    const int32_t far_edge = extent - offset(vertical ? sheet.trims.right : sheet.trims.bottom);
    // Whether the cuts parallel to A on one line cover A's extent; the line is
    // where their kerf ends (at_kerf_end) or where it starts.
    auto line_covers = [&](int32_t at, bool at_kerf_end)
    {
        std::vector<t_cut_span> parts;
        for (int i = 0; i < layout->num_cuts; i++)
        {
            const t_layout_cut& c = layout->cuts[i];
            if (c.is_horizontal() != a.is_horizontal())
                continue;
            const t_cut_span s = span_along(c, !vertical);
            if ((at_kerf_end ? static_cast<int64_t>(s.at) + c.thickness : s.at) == at)
                parts.push_back(s);
        }
        std::sort(parts.begin(), parts.end(),
                  [](const t_cut_span& p, const t_cut_span& q) { return p.from < q.from; });
        int32_t reached = a_span.from;
        for (const t_cut_span& p : parts)
            if (p.from <= reached)
                reached = std::max(reached, p.to);
        return reached >= a_span.to;
    };
    // Within a trim band the joined cut reaches the usable edge only when no
    // parallel cut (a trim strip's, made for part of the sheet) lies between
    // it and the sheet's edge beside A.
    auto open_to_edge = [&](int32_t lo, int32_t hi)
    {
        for (int i = 0; i < layout->num_cuts; i++)
        {
            const t_layout_cut& c = layout->cuts[i];
            const t_cut_span s = span_along(c, !vertical);
            if (c.is_horizontal() == a.is_horizontal() && lo <= s.at && s.at + int64_t{c.thickness} <= hi &&
                s.from < a_span.to && a_span.from < s.to)
                return false;
        }
        return true;
    };
    const bool near_end =
        from <= 0 || (from <= near_edge && open_to_edge(0, from)) || line_covers(from, true);
    const bool far_end =
        to >= extent || (to >= far_edge && open_to_edge(to, extent)) || line_covers(to, false);
    return near_end && far_end;
}

bool t_layout_editor::swap_junction_records(int32_t a, int32_t b, int32_t c, int32_t& o1, int32_t& o2,
                                            int32_t& o3)
{
    const int32_t n = layout->num_cuts;
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n)
        return false;
    std::vector<t_layout_cut>& cuts = layout->cuts;
    if (cuts[b].thickness != cuts[c].thickness)
        return false;
    const bool ha = cuts[a].is_horizontal();
    const bool hb = cuts[b].is_horizontal();
    const bool hc = cuts[c].is_horizontal();
    int32_t ia, i1, i2;
    if (ha != hb && ha != hc)
        ia = a, i1 = b, i2 = c;
    else if (hb != ha && hb != hc)
        ia = b, i1 = a, i2 = c;
    else if (hc != ha && hc != hb)
        ia = c, i1 = b, i2 = a;
    else
        return false;
    t_layout_cut& A = cuts[ia];
    t_layout_cut& B1 = cuts[i1];
    const t_layout_cut B2 = cuts[i2];
    const bool vertical = !A.is_horizontal();
    // Along A's normal: where B1 and B2 start and end; across: their line.
    const int32_t line = vertical ? A.top_x : A.top_y;
    const int32_t t = A.thickness;
    int32_t& b1_from = vertical ? B1.top_x : B1.top_y;
    int32_t& b1_to = vertical ? B1.bottom_x : B1.bottom_y;
    const t_cut_span b2 = span_along(B2, vertical);
    const int32_t b1_at = vertical ? B1.top_y : B1.top_x;
    const t_cut_span a_span = span_along(A, !vertical);
    // Both parts of A must keep a length: a junction at A's very end would
    // leave an empty or reversed record.
    if (b1_at != b2.at || b1_at <= a_span.from || static_cast<int64_t>(b1_at) + B1.thickness >= a_span.to)
        return false;
    const bool b1_first = b1_from < b2.from && b1_to == line && b2.from == b1_to + t;
    if (!b1_first && !(b1_from > b2.from && b1_from == line + t && b2.to == line))
        return false;
    const int32_t through_from = b1_first ? b1_from : b2.from;
    const int32_t through_to = b1_first ? b2.to : b1_to;
    if (!runs_across_region_of(A, through_from, through_to))
        return false;
    if (b1_first)
        b1_to = b2.to;
    else
        b1_from = b2.from;
    // B2's record takes the second part of A; the parts meet B1's kerf.
    t_layout_cut second_part = A;
    if (vertical)
    {
        A.bottom_y = b1_at;
        second_part.top_y = b1_at + B1.thickness;
    }
    else
    {
        A.bottom_x = b1_at;
        second_part.top_x = b1_at + B1.thickness;
    }
    cuts[i2] = second_part;
    o1 = i1;
    o2 = ia;
    o3 = i2;
    return true;
}

void t_layout_editor::swap_junction(int32_t a, int32_t b, int32_t c, int32_t& o1, int32_t& o2, int32_t& o3,
                                    bool& done)
{
    done = false;
    if (mode == 0 && can_work())
    {
        if (!layout)
            return;
        done = swap_junction_records(a, b, c, o1, o2, o3);
    }
    recompute_cuts();
    notify();
}

void t_layout_editor::change_cut_direction(int32_t a, int32_t x, int32_t y, bool& done)
{
    done = false;
    if (!layout)
        return;
    notify_changes = false;
    if (mode == 0 && can_work() && a >= 0 && a < layout->num_cuts)
    {
        const t_partner partner = find_partner(*layout, layout->cuts[a], parameters.cutter_thickness, x, y);
        int32_t partner_cut = partner.d;
        if (partner.kind == t_partner::found)
            done = true;
        else if (partner.kind == t_partner::to_create)
        {
            int32_t split, first, second;
            split_free_rectangle(partner.x, partner.y, partner.direction, partner.thickness, done,
                                 partner_cut, split, first, second);
        }
        int32_t o1, o2, o3;
        if (done && swap_junction_records(a, partner.b, partner_cut, o1, o2, o3))
        {
            // Each part goes when it separates nothing; they are found again by
            // their records, since every removal renumbers the cuts.
            const t_layout_cut parts[2] = {layout->cuts[o2], layout->cuts[o3]};
            for (const t_layout_cut& part : parts)
                for (int i = 0; i < layout->num_cuts; i++)
                    if (layout->cuts[i].equals(part))
                    {
                        remove_cut(i);
                        break;
                    }
        }
    }
    recompute_cuts();
    notify_changes = true;
    notify();
}

int32_t t_layout_editor::find_flippable_pair(int32_t a, int32_t& j_out) const
{
    const t_layout_cut& A = layout->cuts[a];
    const bool vertical = !A.is_horizontal();
    const t_cut_span span = span_along(A, !vertical);
    const int32_t line = span.at;
    const int32_t k = parameters.cutter_thickness;
    for (int i = 0; i < layout->num_cuts; i++)
    {
        const t_layout_cut& ci = layout->cuts[i];
        if (ci.is_horizontal() != vertical)
            continue;
        for (int j = i + 1; j < layout->num_cuts; j++)
        {
            const t_layout_cut& cj = layout->cuts[j];
            if (cj.is_horizontal() != vertical)
                continue;
            const t_cut_span si = span_along(ci, vertical);
            const t_cut_span sj = span_along(cj, vertical);
            const bool meet = (si.from < sj.from && si.to == line && sj.from == si.to + k) ||
                              (si.from > sj.from && sj.to == line && si.from == line + k);
            if (meet && si.at == sj.at && in_closed_range(si.at, span.from, span.to))
            {
                j_out = j;
                return i;
            }
        }
    }
    return -1;
}

void t_layout_editor::has_flippable_junction(int32_t a, bool& found)
{
    found = false;
    if (mode != 0 || !layout || a < 0 || a >= layout->num_cuts)
        return;
    int32_t j = -1;
    found = find_flippable_pair(a, j) >= 0;
}

void t_layout_editor::flip_all_junctions(int32_t a, bool& done)
{
    done = false;
    if (mode == 0)
    {
        if (!layout)
            return;
        // Depth first over the parts of A, as the recursion on the two parts
        // would go. Every swap turns one cut across A into a part of A, so the
        // swaps are bounded by the cut count; the budget also ends the walk on
        // records that do not behave so.
        std::vector<int32_t> pending;
        if (a >= 0 && a < layout->num_cuts)
            pending.push_back(a);
        int32_t budget = layout->num_cuts;
        const bool saved_notify = notify_changes;
        while (!pending.empty() && budget > 0)
        {
            const int32_t current = pending.back();
            pending.pop_back();
            int32_t j = -1;
            const int32_t i = find_flippable_pair(current, j);
            if (i < 0)
                continue;
            done = true;
            notify_changes = false;
            int32_t o1, o2, o3;
            if (can_work() && swap_junction_records(current, i, j, o1, o2, o3))
            {
                budget--;
                pending.push_back(o3);
                pending.push_back(o2);
            }
        }
        notify_changes = saved_notify;
    }
    recompute_cuts();
    notify();
}
