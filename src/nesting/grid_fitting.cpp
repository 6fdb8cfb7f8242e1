/*
 * Fits part grids into sheet grids by walking the ordered intervals of both side by side. The
 * search climbs from the lowest row, and within a row it jumps to the next x reported by the
 * failed collision test instead of trying every position. Marking merges a placed part into the
 * sheet's rows, so that later searches collide with it. For pairs, the clearance gives the
 * smallest shift with which the union of two grids may be built.
 */
#include "nesting/grid_fitting.h"

#include <algorithm>
#include <limits>

namespace
{

// Positions are compared in 64 bits so that a shift near the ends of the
// 32-bit range cannot wrap.
const t_interval_list* sheet_row(const t_raster_grid& sheet, int64_t r)
{
    // Both limits are tested because num_rows and the size of the vector are separate values.
    if (r < 0 || r >= sheet.num_rows || static_cast<size_t>(r) >= sheet.rows.size())
        return nullptr;
    return &sheet.rows[static_cast<size_t>(r)];
}

int32_t clamp32(int64_t v)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The found values are written only on success. A stop request gives the same false as a part that
// does not fit.
bool search(const t_raster_grid& sheet, const t_raster_grid& part, int64_t largest_x, int32_t highest_row,
            int32_t& found_x, int32_t& found_row)
{
    // A grid without rows (a shape that could not be rasterised) would fit
    // anywhere; it is never placed.
    if (part.num_rows <= 0)
        return false;
    // Relaxed order is enough, as the flag is only polled and no other data is read on the
    // strength of it.
    const auto stopped = [&sheet]
    { return sheet.stop != nullptr && sheet.stop->load(std::memory_order_relaxed); };
    const int32_t start_row = part.LowerBoundY == -1 ? 0 : part.LowerBoundY;
    for (int32_t row = std::max(start_row, 0); row <= highest_row; ++row)
    {
        // A remembered position (40, 7) starts row 7 at x 40 and the rows above it at 0. With
        // LowerBoundY -1 each row starts at LowerBoundX, or at 0 when that is negative.
        const bool resume = part.LowerBoundY == -1 || part.LowerBoundY == row;
        int32_t x = resume ? std::max(part.LowerBoundX, 0) : 0;
        while (x <= largest_x)
        {
            if (stopped())
                return false;
            int32_t next_x = 0;
            int given_up = 0;
            if (!collides(sheet, part, x, row, next_x, given_up))
            {
                found_x = x;
                found_row = row;
                return true;
            }
            // An x that does not move forward would repeat the same test forever, so it ends the
            // row as well.
            if (given_up || next_x <= x)
                break;
            x = next_x;
        }
    }
    return false;
}

} // namespace

// A sheet row must have an interval to the right of its free space: a part that reaches past the
// last one counts as outside the sheet.
bool collides(const t_raster_grid& sheet, const t_raster_grid& part, int32_t x, int32_t row, int32_t& next_x,
              int& row_given_up)
{
    next_x = 0;
    row_given_up = 0;
    auto give_up = [&]()
    {
        next_x = 0;
        row_given_up = 1;
        return true;
    };
    // A quick test of single points before the full rows, run only when there are fewer nodes than
    // rows. It can prove a collision but not a fit, so passing it leads on to the interval test.
    if (part.num_polygon_nodes > 0 && part.num_polygon_nodes < part.num_rows)
        for (const t_grid_node& node : part.polygon_nodes)
        {
            const t_interval_list* r = sheet_row(sheet, static_cast<int64_t>(row) + node.row);
            const int64_t p = static_cast<int64_t>(node.x) + x;
            if (!r || !r->head)
                return give_up();
            const t_interval_node* n = r->head.get();
            while (n && n->end <= p)
                n = n->next.get();
            if (!n)
            {
                // The point lies at or beyond the last end. With p = 50 a last interval [40, 50]
                // gives the row up, while the single point [50, 50] is merely touched.
                if (r->tail->start < p)
                    return give_up();
                continue;
            }
            if (n->start >= p)
                continue;
            // Puts the node on the end of the interval it hit: node.x 3 at x 10 lies inside [5,
            // 20], so next_x is 17 and the node lands on 20.
            next_x = clamp32(static_cast<int64_t>(n->end) - node.x);
            return true;
        }
    for (int32_t i = 0; i < part.num_rows && static_cast<size_t>(i) < part.rows.size(); ++i)
    {
        const t_interval_list& part_row = part.rows[static_cast<size_t>(i)];
        if (!part_row.head)
            continue;
        const t_interval_list* r = sheet_row(sheet, static_cast<int64_t>(row) + i);
        if (!r || !r->head)
            return give_up();
        // n is not reset between the part's intervals: both rows are ordered, so a sheet interval
        // left behind cannot meet a later part interval.
        const t_interval_node* n = r->head.get();
        for (const t_interval_node* p = part_row.head.get(); p; p = p->next.get())
        {
            const int64_t s = static_cast<int64_t>(p->start) + x;
            const int64_t e = static_cast<int64_t>(p->end) + x;
            while (n && n->end <= s)
                n = n->next.get();
            if (!n)
                return give_up();
            if (n->start < e)
            {
                // Part [0, 8] at x 3 covers [3, 11] and hits sheet interval [0, 5], so next_x is
                // 5. Any x in between would still hit that interval, so the jump misses no free
                // position.
                next_x = clamp32(static_cast<int64_t>(n->end) - p->start);
                return true;
            }
        }
    }
    return false;
}

bool find_lowest_position(const t_raster_grid& sheet, t_raster_grid& part, int32_t& x, int32_t& row,
                          int32_t& highest_row)
{
    int32_t found_x = 0, found_row = 0;
    if (!search(sheet, part, static_cast<int64_t>(sheet.L) - part.L, highest_row, found_x, found_row))
        return false;
    // The next search for this part resumes here, which relies on the sheet only getting fuller in
    // between. Lowering highest_row keeps later searches given the same variable from looking
    // above this row.
    x = part.LowerBoundX = found_x;
    row = part.LowerBoundY = highest_row = found_row;
    return true;
}

bool find_lowest_position_bounded(const t_raster_grid& sheet, const t_raster_grid& part, int32_t largest_x,
                                  int32_t highest_row, int32_t& x, int32_t& row)
{
    return search(sheet, part, largest_x, highest_row, x, row);
}

void mark_occupied(t_raster_grid& sheet, const t_raster_grid& part, int32_t x, int32_t row)
{
    for (int32_t i = 0; i < part.num_rows && static_cast<size_t>(i) < part.rows.size(); ++i)
    {
        const int64_t r = static_cast<int64_t>(row) + i;
        // Rows below the sheet may be followed by rows on it, but past the top no further row can
        // be on it.
        if (r < 0)
            continue;
        if (r >= sheet.num_rows || static_cast<size_t>(r) >= sheet.rows.size())
            break;
        sheet.rows[static_cast<size_t>(r)].merge_shifted(part.rows[static_cast<size_t>(i)], x);
    }
}

int32_t clearance(const t_raster_grid& first, const t_raster_grid& second, int32_t row_offset)
{
    int64_t result = 0;
    for (int64_t i = 0; i < second.num_rows; ++i)
    {
        const int64_t a = row_offset + i;
        if (a < 0)
            continue;
        if (a >= first.num_rows || static_cast<size_t>(a) >= first.rows.size() ||
            static_cast<size_t>(i) >= second.rows.size())
            break;
        const t_interval_list& ra = first.rows[static_cast<size_t>(a)];
        const t_interval_list& rb = second.rows[static_cast<size_t>(i)];
        // A first row ending at 12 and a second starting at 3 need a shift of 9. A row empty in
        // either grid asks for none.
        if (ra.tail && rb.head)
            result = std::max(result, static_cast<int64_t>(ra.tail->end) - rb.head->start);
    }
    return clamp32(result);
}

void build_union(t_raster_grid& out, const t_raster_grid& first, const t_raster_grid& second, int32_t x_shift,
                 int32_t row_offset)
{
    out.init();
    // A first grid of 12 rows and a second of 10 rows at offset 4 give 14 rows.
    const int64_t n = std::max<int64_t>(first.num_rows, static_cast<int64_t>(row_offset) + second.num_rows);
    out.resize_rows(clamp32(n));
    for (size_t k = 0; k < first.rows.size() && k < out.rows.size(); ++k)
        out.rows[k].assign(first.rows[k]);
    for (int64_t i = 0; i < second.num_rows && static_cast<size_t>(i) < second.rows.size(); ++i)
    {
        const int64_t k = row_offset + i;
        // With a negative row_offset the second grid's rows below row 0 are dropped.
        if (k >= 0 && static_cast<size_t>(k) < out.rows.size())
            out.rows[static_cast<size_t>(k)].append_shifted_row(second.rows[static_cast<size_t>(i)], x_shift);
    }
}
