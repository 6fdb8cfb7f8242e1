// Cut tests, the removal of a chosen cut and the pruning of the cuts that no
// longer separate anything.

#include "core/int_ranges.h"
#include "editor/layout_editor.h"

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
    removable = is_cut_removable(layout->cuts[i]);
    cut_marks.clear();
}

void t_layout_editor::remove_cut(int32_t i)
{
    if (!layout)
        return;
    if (can_work() && i >= 0 && i < layout->num_cuts)
    {
        cut_marks.assign(layout->num_cuts, 0);
        if (is_cut_removable(layout->cuts[i]))
        {
            const t_layout_cut removed = layout->cuts[i];
            remove_cut_record(i);
            merge_free_rectangles_across_cut(removed);
        }
        cut_marks.clear();
    }
    recompute_cuts();
    notify();
}

void t_layout_editor::merge_free_rectangles_across_cut(const t_layout_cut& c)
{
    int f = -1;
    int g = -1;
    int side_f = 0;
    int side_g = 0;
    for (int i = 0; i < layout->num_wastes && g < 0; i++)
    {
        int side = 0;
        const t_layout_waste& r = layout->wastes[i];
        if (!cut_touches_free_rectangle(c, r, side) || !rectangle_within_cut_span(c, r))
            continue;
        if (f < 0)
            f = i, side_f = side;
        else
            g = i, side_g = side;
    }
    if (f < 0)
        return;
    t_layout_waste& a = layout->wastes[f];
    const bool horizontal = c.is_horizontal();
    // Two rectangles are joined only when they face each other across the cut
    // over the same extent: their union is then exactly the two and the kerf.
    // Otherwise the union would reach over space that is not free, and only the
    // kerf is given to the first one.
    bool join = g >= 0 && lies_after(side_f) != lies_after(side_g);
    if (join)
    {
        const t_layout_waste& b = layout->wastes[g];
        join = horizontal ? a.top_x == b.top_x && a.bottom_x == b.bottom_x
                          : a.top_y == b.top_y && a.bottom_y == b.bottom_y;
    }
    if (join)
    {
        const t_layout_waste b = layout->wastes[g];
        if (horizontal)
        {
            if (b.top_y < a.top_y)
                a.top_y = b.top_y;
            else
                a.bottom_y = b.bottom_y;
            a.H = a.bottom_y - a.top_y;
        }
        else
        {
            if (b.top_x < a.top_x)
                a.top_x = b.top_x;
            else
                a.bottom_x = b.bottom_x;
            a.W = a.bottom_x - a.top_x;
        }
    }
    else
    {
        const int32_t t = c.thickness;
        switch (side_f)
        {
        case 0:
            a.top_y -= t;
            break;
        case 2:
            a.bottom_y += t;
            break;
        case 3:
            a.top_x -= t;
            break;
        default:
            a.bottom_x += t;
            break;
        }
        a.W = a.bottom_x - a.top_x;
        a.H = a.bottom_y - a.top_y;
    }
    layout->area_max1 = std::max(layout->area_max1, static_cast<double>(a.W) * a.H);
    if (join)
        remove_free_rectangle(g);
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
        if (is_cut_removable(c))
        {
            cut_marks[candidates[u]] = 1;
            merge_free_rectangles_across_cut(c);
        }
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
