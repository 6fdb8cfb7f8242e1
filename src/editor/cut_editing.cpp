// Cut tests, the removal of a chosen cut and the pruning of the cuts that no
// longer separate anything.

#include "core/int_ranges.h"
#include "editor/layout_editor.h"
#include "editor/record_helpers.h"

#include <algorithm>

namespace
{
// The touch test on the corners of a piece or a free rectangle.
bool cut_touches(const t_layout_cut& c, int32_t top_x, int32_t top_y, int32_t bottom_x, int32_t bottom_y,
                 int& side)
{
    const int32_t t = c.thickness;
    if (c.is_horizontal())
    {
        if (!ranges_overlap(c.top_x, c.bottom_x, top_x, bottom_x))
            return false;
        if (c.top_y + t == top_y)
            side = 0;
        else if (c.top_y == bottom_y)
            side = 2;
        else
            return false;
        return true;
    }
    if (!ranges_overlap(c.top_y, c.bottom_y, top_y, bottom_y))
        return false;
    if (c.top_x + t == top_x)
        side = 3;
    else if (c.top_x == bottom_x)
        side = 1;
    else
        return false;
    return true;
}

// Side codes 0 and 3 lie after the cut, 2 and 1 before it.
bool lies_after(int side)
{
    return side == 0 || side == 3;
}
} // namespace

bool t_layout_editor::cut_touches_piece(const t_layout_cut& c, const t_layout_piece& p, int& side) const
{
    return cut_touches(c, p.top_x, p.top_y, p.bottom_x, p.bottom_y, side);
}

bool t_layout_editor::cut_touches_free_rectangle(const t_layout_cut& c, const t_layout_waste& r,
                                                 int& side) const
{
    return cut_touches(c, r.top_x, r.top_y, r.bottom_x, r.bottom_y, side);
}

bool t_layout_editor::cut_touches_no_piece(const t_layout_cut& c) const
{
    int side = 0;
    for (int i = 0; i < layout->num_pieces; i++)
        if (cut_touches_piece(c, layout->pieces[i], side))
            return false;
    return true;
}

bool t_layout_editor::rectangle_within_cut_span(const t_layout_cut& c, const t_layout_waste& r)
{
    if (c.is_horizontal())
        return in_closed_range(r.top_x, c.top_x, c.bottom_x) &&
               in_closed_range(r.bottom_x, c.top_x, c.bottom_x);
    return in_closed_range(r.top_y, c.top_y, c.bottom_y) && in_closed_range(r.bottom_y, c.top_y, c.bottom_y);
}

bool t_layout_editor::cut_ends_on_cut(const t_layout_cut& a, const t_layout_cut& b) const
{
    const int32_t k = parameters.cutter_thickness;
    const int32_t t = a.thickness;
    if (a.is_horizontal() == b.is_horizontal())
        return false;
    if (a.is_horizontal())
        return (a.top_x == b.top_x + k || a.bottom_x == b.top_x) &&
               (in_open_range(a.top_y + t, b.top_y, b.bottom_y) ||
                in_open_range(a.top_y - t, b.top_y, b.bottom_y));
    return (a.top_y == b.top_y + k || a.bottom_y == b.top_y) &&
           (in_open_range(a.top_x + t, b.top_x, b.bottom_x) ||
            in_open_range(a.top_x - t, b.top_x, b.bottom_x));
}

bool t_layout_editor::is_cut_removable(const t_layout_cut& c) const
{
    int side = 0;
    for (int i = 0; i < layout->num_pieces; i++)
        if (cut_touches_piece(c, layout->pieces[i], side))
            return false;
    for (int d = 0; d < layout->num_cuts; d++)
    {
        const bool taken_out = d < static_cast<int>(cut_marks.size()) && cut_marks[d] != 0;
        if (!taken_out && cut_ends_on_cut(layout->cuts[d], c))
            return false;
    }
    return true;
}

void t_layout_editor::can_remove_cut(int32_t i, bool& removable)
{
    if (!layout)
        return;
    removable = false;
    // The index comes from a hit test; one outside the array answers no.
    if (i < 0 || i >= layout->num_cuts)
        return;
    cut_marks.assign(layout->num_cuts, 0);
    int32_t f, g;
    t_layout_waste joined;
    removable = is_cut_removable(layout->cuts[i]) && plan_merge(layout->cuts[i], f, g, joined);
    cut_marks.clear();
}

void t_layout_editor::remove_cut(int32_t i)
{
    if (!layout)
        return;
    if (can_work() && i >= 0 && i < layout->num_cuts)
    {
        cut_marks.assign(layout->num_cuts, 0);
        const t_layout_cut removed = layout->cuts[i];
        if (is_cut_removable(removed) && merge_free_rectangles_across_cut(removed))
            remove_cut_record(i);
        cut_marks.clear();
    }
    recompute_cuts();
    notify();
}

bool t_layout_editor::plan_merge(const t_layout_cut& c, int32_t& f, int32_t& g, t_layout_waste& result) const
{
    f = g = -1;
    int side_f = 0;
    int side_g = 0;
    int touching = 0;
    bool after = false;
    bool before = false;
    for (int i = 0; i < layout->num_wastes; i++)
    {
        int side = 0;
        const t_layout_waste& r = layout->wastes[i];
        if (!cut_touches_free_rectangle(c, r, side))
            continue;
        touching++;
        (lies_after(side) ? after : before) = true;
        if (!rectangle_within_cut_span(c, r))
            continue;
        if (f < 0)
            f = i, side_f = side;
        else if (g < 0)
            g = i, side_g = side;
    }
    const bool horizontal = c.is_horizontal();
    if (after && before)
    {
        // Free space on both sides: it must be one rectangle on each side over
        // the same extent, so that their union is exactly the two and the kerf.
        // Anything else would leave two free rectangles side by side with no
        // cut between them, where two pieces could later meet without a kerf.
        if (touching != 2 || g < 0 || lies_after(side_f) == lies_after(side_g))
            return false;
        const t_layout_waste& a = layout->wastes[f];
        const t_layout_waste& b = layout->wastes[g];
        const bool same_extent = horizontal ? a.top_x == b.top_x && a.bottom_x == b.bottom_x
                                            : a.top_y == b.top_y && a.bottom_y == b.bottom_y;
        if (!same_extent)
            return false;
        result = a;
        set_corners(result, std::min(a.top_x, b.top_x), std::min(a.top_y, b.top_y),
                    std::max(a.bottom_x, b.bottom_x), std::max(a.bottom_y, b.bottom_y));
        return !overlaps_layout(result, f, g);
    }
    g = -1;
    if (f < 0)
        return true;
    // Free space on one side only: the first rectangle there takes the kerf.
    result = layout->wastes[f];
    const int32_t t = c.thickness;
    switch (side_f)
    {
    case 0:
        result.top_y -= t;
        break;
    case 2:
        result.bottom_y += t;
        break;
    case 3:
        result.top_x -= t;
        break;
    default:
        result.bottom_x += t;
        break;
    }
    // A kerf that reached past the edge of the sheet (the rest beside a piece
    // was narrower than it) gives only what lies on the sheet.
    set_corners(result, std::max(result.top_x, 0), std::max(result.top_y, 0),
                std::min(result.bottom_x, layout->L), std::min(result.bottom_y, layout->W));
    // A sheet whose records reach into the kerf keeps the cut rather than have
    // free rectangles or a piece overlap.
    return !overlaps_layout(result, f, -1);
}

bool t_layout_editor::merge_free_rectangles_across_cut(const t_layout_cut& c)
{
    int32_t f = -1;
    int32_t g = -1;
    t_layout_waste result;
    if (!plan_merge(c, f, g, result))
        return false;
    if (f < 0)
        return true;
    layout->wastes[f] = result;
    layout->area_max1 = std::max(layout->area_max1, static_cast<double>(result.W) * result.H);
    if (g >= 0)
        remove_free_rectangle(g);
    return true;
}

bool t_layout_editor::overlaps_layout(const t_layout_waste& r, int32_t skip_1, int32_t skip_2) const
{
    auto overlap = [&r](int32_t top_x, int32_t top_y, int32_t bottom_x, int32_t bottom_y)
    {
        return std::max(r.top_x, top_x) < std::min(r.bottom_x, bottom_x) &&
               std::max(r.top_y, top_y) < std::min(r.bottom_y, bottom_y);
    };
    for (int i = 0; i < layout->num_wastes; i++)
    {
        const t_layout_waste& w = layout->wastes[i];
        if (i != skip_1 && i != skip_2 && overlap(w.top_x, w.top_y, w.bottom_x, w.bottom_y))
            return true;
    }
    for (int i = 0; i < layout->num_pieces; i++)
    {
        const t_layout_piece& p = layout->pieces[i];
        if (overlap(p.top_x, p.top_y, p.bottom_x, p.bottom_y))
            return true;
    }
    return false;
}

void t_layout_editor::remove_cut_record(int32_t i)
{
    if (i < 0 || i >= layout->num_cuts)
        return;
    layout->cuts.resize(layout->num_cuts);
    layout->cuts.erase(layout->cuts.begin() + i);
    layout->num_cuts--;
}

void t_layout_editor::remove_free_rectangle(int32_t i)
{
    if (i < 0 || i >= layout->num_wastes)
        return;
    layout->wastes.resize(layout->num_wastes);
    layout->wastes.erase(layout->wastes.begin() + i);
    layout->num_wastes--;
}

std::vector<int32_t> t_layout_editor::removal_order(const std::vector<int32_t>& candidates) const
{
    // ends_against[u][v]: candidate v ends against candidate u, so v must go
    // first. A candidate is ordered once nothing unordered ends against it;
    // candidates caught in a cycle of such records are never ordered, which
    // keeps them and ends the loop.
    const size_t n = candidates.size();
    std::vector<std::vector<uint8_t>> ends_against(n, std::vector<uint8_t>(n, 0));
    std::vector<int32_t> pending(n, 0);
    for (size_t u = 0; u < n; u++)
        for (size_t v = 0; v < n; v++)
            if (u != v && cut_ends_on_cut(layout->cuts[candidates[v]], layout->cuts[candidates[u]]))
            {
                ends_against[u][v] = 1;
                pending[u]++;
            }
    std::vector<uint8_t> ordered(n, 0);
    std::vector<int32_t> order;
    order.reserve(n);
    for (;;)
    {
        size_t u = 0;
        while (u < n && (ordered[u] || pending[u] != 0))
            u++;
        if (u == n)
            break;
        ordered[u] = 1;
        order.push_back(static_cast<int32_t>(u));
        for (size_t w = 0; w < n; w++)
            if (ends_against[w][u])
            {
                ends_against[w][u] = 0;
                pending[w]--;
            }
    }
    return order;
}

void t_layout_editor::prune_candidates(const std::vector<int32_t>& candidates)
{
    const std::vector<int32_t> order = removal_order(candidates);
    cut_marks.assign(layout->num_cuts, 0);
    for (int32_t u : order)
    {
        const t_layout_cut c = layout->cuts[candidates[u]];
        if (is_cut_removable(c) && merge_free_rectangles_across_cut(c))
            cut_marks[candidates[u]] = 1;
    }
    int kept = 0;
    for (int i = 0; i < layout->num_cuts; i++)
        if (!cut_marks[i])
            layout->cuts[kept++] = layout->cuts[i];
    layout->num_cuts = kept;
    layout->cuts.resize(kept);
    std::vector<uint8_t>().swap(cut_marks);
}

void t_layout_editor::recompute_cuts()
{
    if (!can_work() || !layout || layout->num_cuts <= 0)
        return;
    std::vector<int32_t> candidates;
    for (int i = 0; i < layout->num_cuts; i++)
        if (cut_touches_no_piece(layout->cuts[i]))
            candidates.push_back(i);
    if (!candidates.empty())
        prune_candidates(candidates);
}
