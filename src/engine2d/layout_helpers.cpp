#include "engine2d/layout_helpers.h"

#include "core/real_helpers.h"
#include "engine2d/quicksort.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <utility>

bool piece_fits_free_rectangle(const t_rectangular_part& piece, const t_layout_waste& rect, int orientation,
                               const t_rectangular_stock& sheet, const t_rectangular_parameters& parameters)
{
    return piece_fits_free_rectangle(piece.length, piece.width, rect, orientation, sheet, parameters);
}

bool piece_fits_free_rectangle(int32_t length, int32_t width, const t_layout_waste& rect, int orientation,
                               const t_rectangular_stock& sheet, const t_rectangular_parameters& parameters)
{
    const int64_t p = orientation == 0 ? length : width;
    const int64_t q = orientation == 0 ? width : length;
    const int64_t W = rect.W;
    const int64_t H = rect.H;
    const int64_t k = parameters.cutter_thickness;
    const int64_t bw = parameters.minimal_break_width;
    const int64_t bl = parameters.minimal_break_length_2d;
    const int64_t t_top = rect.top_y == 0 ? sheet.trims.top : 0;
    const int64_t t_left = rect.top_x == 0 ? sheet.trims.left : 0;
    const int64_t t_bottom = rect.bottom_y == sheet.width ? sheet.trims.bottom : 0;
    const int64_t t_right = rect.bottom_x == sheet.length ? sheet.trims.right : 0;
    const int64_t ex = std::max(k + bl, t_right);
    const int64_t ey = std::max(k + bw, t_bottom);

    if (p > W || q > H)
        return false;
    bool x_ok = false;
    if (t_right > 0)
        x_ok = p <= W - ex || (t_top > 0 && t_left > 0 && t_bottom > 0 && p + k > W);
    else if (t_top > 0 && t_left > 0)
        x_ok = p == W || p + bl <= W;
    else
        x_ok = W - p <= k || p + k + bl <= W;
    if (!x_ok)
        return false;
    if (t_bottom > 0)
        return q <= H - ey || (t_top > 0 && t_left > 0 && t_right > 0 && q + k > H);
    if (t_top > 0)
        return q == H || q + bw <= H;
    return H - q <= k || q + k + bw <= H;
}

bool block_fits_inside_near_margins(int64_t block_x, int64_t block_y, const t_layout_waste& rect,
                                    int64_t left_margin, int64_t top_margin, const t_rectangular_stock& sheet,
                                    const t_rectangular_parameters& parameters)
{
    if (block_x > INT32_MAX || block_y > INT32_MAX || left_margin > rect.W || top_margin > rect.H)
        return false;
    t_layout_waste room = rect;
    room.top_x = static_cast<int32_t>(rect.top_x + left_margin);
    room.top_y = static_cast<int32_t>(rect.top_y + top_margin);
    room.W = static_cast<int32_t>(rect.W - left_margin);
    room.H = static_cast<int32_t>(rect.H - top_margin);
    return piece_fits_free_rectangle(static_cast<int32_t>(block_x), static_cast<int32_t>(block_y), room, 0,
                                     sheet, parameters);
}

bool piece_fits_with_border_margins(int32_t length, int32_t width, int32_t sheet_length, int32_t sheet_width,
                                    int32_t top, int32_t left, int32_t bottom, int32_t right,
                                    const t_layout_waste& rect, int orientation, int32_t break_length,
                                    int32_t break_width, int32_t kerf)
{
    const int64_t p = orientation == 0 ? length : width;
    const int64_t q = orientation == 0 ? width : length;
    const int64_t k = kerf;
    const int64_t bl = break_length;
    const int64_t bw = break_width;
    const int64_t t_top = rect.top_y == 0 ? top : 0;
    const int64_t t_left = rect.top_x == 0 ? left : 0;
    const int64_t t_bottom = rect.bottom_y == sheet_width ? bottom : 0;
    const int64_t t_right = rect.bottom_x == sheet_length ? right : 0;
    const int64_t ml = t_left != 0 ? std::max(t_left, k + bl) : 0;
    const int64_t mr = t_right != 0 ? std::max(t_right, k + bl) : 0;
    const int64_t mt = t_top != 0 ? std::max(t_top, k + bw) : 0;
    const int64_t mb = t_bottom != 0 ? std::max(t_bottom, k + bw) : 0;
    const int64_t w = rect.W - ml;
    const int64_t h = rect.H - mt;
    const bool all_four = t_top > 0 && t_left > 0 && t_bottom > 0 && t_right > 0;

    bool x_ok = false;
    if (mr > 0)
        x_ok = p <= w - mr || (all_four && p <= w && w - p < k);
    else if (t_top > 0 && t_left > 0)
        x_ok = p == w || p + bl <= w;
    else
        x_ok = (w - p >= 0 && w - p <= k) || p + k + bl <= w;
    if (!x_ok)
        return false;
    if (mb > 0)
        return q <= h - mb || (all_four && q <= h && h - q < k);
    if (t_top > 0)
        return q == h || q + bw <= h;
    return (h - q >= 0 && h - q <= k) || q + k + bw <= h;
}

void select_fitting_pieces(const t_rectangular_part* slots, int count, const t_layout_waste& rect,
                           std::vector<t_rectangular_part>& chosen, int& num_chosen, int& estimate,
                           const t_rectangular_stock& sheet, const t_rectangular_parameters& parameters)
{
    num_chosen = 0;
    estimate = 0;
    const double sheet_area = static_cast<double>(sheet.length) * sheet.width;

    // One record per run: its first slot, its length, how many of it are taken
    // and whether it is laid turned.
    struct run_record
    {
        int first;
        int length;
        int counted;
        bool turned;
    };
    std::vector<run_record> runs;
    int j = 0;
    while (j < count)
    {
        const t_rectangular_part& s = slots[j];
        bool turned = false;
        int end = j + 1;
        if (piece_fits_free_rectangle(s, rect, 0, sheet, parameters))
        {
            while (end < count && slots[end].length == s.length && slots[end].width == s.width &&
                   slots[end].allow_rotation == s.allow_rotation)
                end++;
        }
        else if (s.allow_rotation != 0 && piece_fits_free_rectangle(s, rect, 1, sheet, parameters))
        {
            turned = true;
            while (end < count && slots[end].length == s.length && slots[end].width == s.width)
                end++;
        }
        else
        {
            j++;
            continue;
        }
        const double area = static_cast<double>(s.length) * s.width;
        int counted = 0;
        double cumulative = 0;
        for (int i = j; i < end; i++)
        {
            cumulative += area;
            if (cumulative > sheet_area)
                break;
            counted++;
        }
        runs.push_back({j, end - j, counted, turned});
        j = end;
    }
    if (runs.empty())
        return;

    std::vector<double> areas(runs.size());
    std::vector<int32_t> lengths(runs.size());
    int total_counted = 0;
    for (size_t r = 0; r < runs.size(); r++)
    {
        areas[r] = static_cast<double>(slots[runs[r].first].length) * slots[runs[r].first].width;
        lengths[r] = runs[r].length;
        total_counted += runs[r].counted;
    }
    sort_areas_with_counts(areas.data(), lengths.data(), 0, static_cast<int>(runs.size()) - 1);
    double d = sheet_area;
    for (size_t r = 0; r < runs.size() && compare_eps(d, 0, 0.01) > 0; r++)
    {
        const double by_area = areas[r] > 0 ? std::ceil(d / areas[r]) : lengths[r];
        const int n = static_cast<int>(std::min<double>(lengths[r], by_area));
        estimate += n;
        d -= n * areas[r];
    }
    if (total_counted == 0)
        return;

    chosen.resize(total_counted);
    for (const run_record& run : runs)
        for (int i = run.first; i < run.first + run.counted; i++)
        {
            t_rectangular_part p = slots[i];
            if (run.turned)
            {
                std::swap(p.length, p.width);
                p.rotated = static_cast<uint8_t>(slots[i].rotated ^ 1);
            }
            chosen[num_chosen++] = p;
        }
}

bool compare_piece_sides(int32_t a1, int32_t a2, int32_t b1, int32_t b2, int32_t threshold)
{
    if (a1 > a2)
        std::swap(a1, a2);
    if (b1 > b2)
        std::swap(b1, b2);
    const int below_a = (a1 < threshold) + (a2 < threshold);
    const int below_b = (b1 < threshold) + (b2 < threshold);
    if (below_a != below_b)
        return below_a < below_b;
    return a1 < b1 || (a1 == b1 && a2 > b2);
}

namespace
{
struct block
{
    int start;
    int size;
};

bool same_size(const t_rectangular_part& a, const t_rectangular_part& b)
{
    return a.length == b.length && a.width == b.width;
}

// The blocks of equal consecutive pieces of positions [first, last] of order.
void split_blocks(const t_rectangular_part* pieces, const int32_t* order, int first, int last,
                  std::vector<block>& blocks)
{
    blocks.clear();
    for (int i = first; i <= last; i++)
    {
        if (!blocks.empty() && same_size(pieces[order[i - 1]], pieces[order[i]]) && i > first)
            blocks.back().size++;
        else
            blocks.push_back({i, 1});
    }
}

void write_blocks(const std::vector<block>& blocks, const int32_t* source, int32_t* order, int first)
{
    int position = first;
    for (const block& b : blocks)
        for (int i = 0; i < b.size; i++)
            order[position++] = source[b.start + i];
}

template <typename Before>
void order_blocks(const t_rectangular_part* pieces, int32_t* order, int count, const int32_t* group_ends,
                  int group_count, Before before)
{
    for (int i = 0; i < count; i++)
        order[i] = i;
    std::vector<block> blocks;
    std::vector<int32_t> source(order, order + count);
    for (int g = 0; g < group_count; g++)
    {
        const int first = g == 0 ? 0 : group_ends[g - 1] + 1;
        const int last = group_ends[g];
        split_blocks(pieces, order, first, last, blocks);
        const int m = static_cast<int>(blocks.size());
        for (int pass = 0; pass < m - 1; pass++)
            for (int b = 0; b < m - 1 - pass; b++)
                if (before(blocks[b + 1], blocks[b]))
                    std::swap(blocks[b], blocks[b + 1]);
        write_blocks(blocks, source.data(), order, first);
    }
}

double block_area(const t_rectangular_part* pieces, const int32_t* order, const block& b)
{
    const t_rectangular_part& p = pieces[order[b.start]];
    return static_cast<double>(p.length) * p.width * b.size;
}

int compare_priority_fit(const t_rectangular_part& a, const t_rectangular_part& b)
{
    if (a.priority != b.priority)
        return a.priority < b.priority ? -1 : 1;
    if (a.fitting_stock_count != b.fitting_stock_count)
        return a.fitting_stock_count < b.fitting_stock_count ? -1 : 1;
    return 0;
}

int descending(int64_t a, int64_t b)
{
    return a > b ? -1 : (a < b ? 1 : 0);
}
} // namespace

void shuffle_equal_size_blocks(const t_rectangular_part* pieces, int32_t* order, int count,
                               const int32_t* group_ends, int group_count, t_random_generator& random)
{
    for (int i = 0; i < count; i++)
        order[i] = i;
    std::vector<block> blocks;
    std::vector<int32_t> source(order, order + count);
    for (int g = 0; g < group_count; g++)
    {
        const int first = g == 0 ? 0 : group_ends[g - 1] + 1;
        const int last = group_ends[g];
        split_blocks(pieces, order, first, last, blocks);
        const int m = static_cast<int>(blocks.size());
        if (m <= 1)
            continue;
        for (int step = 0; step < m * (m - 1) / 2; step++)
        {
            const int b = random.draw() % (m - 1);
            std::swap(blocks[b], blocks[b + 1]);
        }
        write_blocks(blocks, source.data(), order, first);
    }
}

namespace
{
// The initial orderings share their first keys and differ in the last one.
template <typename LastKey>
void order_pieces(const t_rectangular_part* pieces, int32_t* order, int lo, int hi, LastKey last_key)
{
    if (lo < hi)
        engine_quicksort(order, lo, hi,
                         [pieces, last_key](int32_t a, int32_t b)
                         {
                             const int c = compare_priority_fit(pieces[a], pieces[b]);
                             return c != 0 ? c : last_key(pieces[a], pieces[b]);
                         });
}
} // namespace

void order_by_area(const t_rectangular_part* pieces, int32_t* order, int lo, int hi)
{
    order_pieces(pieces, order, lo, hi,
                 [](const t_rectangular_part& a, const t_rectangular_part& b)
                 {
                     return -compare_eps(static_cast<double>(a.length) * a.width,
                                         static_cast<double>(b.length) * b.width, 0.001);
                 });
}

void order_by_long_side(const t_rectangular_part* pieces, int32_t* order, int lo, int hi)
{
    order_pieces(pieces, order, lo, hi,
                 [](const t_rectangular_part& a, const t_rectangular_part& b)
                 { return descending(std::max(a.length, a.width), std::max(b.length, b.width)); });
}

void order_by_short_side(const t_rectangular_part* pieces, int32_t* order, int lo, int hi)
{
    order_pieces(pieces, order, lo, hi,
                 [](const t_rectangular_part& a, const t_rectangular_part& b)
                 { return descending(std::min(a.length, a.width), std::min(b.length, b.width)); });
}

void order_by_length(const t_rectangular_part* pieces, int32_t* order, int lo, int hi)
{
    order_pieces(pieces, order, lo, hi,
                 [](const t_rectangular_part& a, const t_rectangular_part& b)
                 {
                     const int c = descending(a.length, b.length);
                     return c != 0 ? c : descending(a.width, b.width);
                 });
}

void order_blocks_by_area(const t_rectangular_part* pieces, int32_t* order, int count,
                          const int32_t* group_ends, int group_count)
{
    // Blocks are built on the identity order, so positions are piece indexes.
    std::vector<int32_t> identity(count);
    for (int i = 0; i < count; i++)
        identity[i] = i;
    order_blocks(pieces, order, count, group_ends, group_count,
                 [&](const block& a, const block& b)
                 { return block_area(pieces, identity.data(), a) > block_area(pieces, identity.data(), b); });
}

void order_blocks_by_count(const t_rectangular_part* pieces, int32_t* order, int count,
                           const int32_t* group_ends, int group_count)
{
    std::vector<int32_t> identity(count);
    for (int i = 0; i < count; i++)
        identity[i] = i;
    order_blocks(pieces, order, count, group_ends, group_count,
                 [&](const block& a, const block& b)
                 {
                     if (a.size != b.size)
                         return a.size > b.size;
                     return block_area(pieces, identity.data(), a) > block_area(pieces, identity.data(), b);
                 });
}

void sort_areas_with_counts(double* areas, int32_t* counts, int lo, int hi)
{
    if (lo >= hi)
        return;
    std::vector<std::pair<double, int32_t>> items;
    for (int i = lo; i <= hi; i++)
        items.emplace_back(areas[i], counts[i]);
    engine_quicksort(items.data(), 0, hi - lo,
                     [](const std::pair<double, int32_t>& a, const std::pair<double, int32_t>& b)
                     { return compare_eps(a.first, b.first, 0.01); });
    for (int i = lo; i <= hi; i++)
        areas[i] = items[i - lo].first, counts[i] = items[i - lo].second;
}

void sort_ints_with_reals(int32_t* values, double* reals, int lo, int hi)
{
    if (lo >= hi)
        return;
    std::vector<std::pair<int32_t, double>> items;
    for (int i = lo; i <= hi; i++)
        items.emplace_back(values[i], reals[i]);
    engine_quicksort(items.data(), 0, hi - lo,
                     [](const std::pair<int32_t, double>& a, const std::pair<int32_t, double>& b)
                     { return a.first < b.first ? -1 : (a.first > b.first ? 1 : 0); });
    for (int i = lo; i <= hi; i++)
        values[i] = items[i - lo].first, reals[i] = items[i - lo].second;
}

int slot_matches_piece(const t_rectangular_part* slots, int k, const t_rectangular_part& piece)
{
    const t_rectangular_part& s = slots[k];
    if (s.priority != piece.priority)
        return 0;
    if (s.length == piece.length && s.width == piece.width)
        return 1;
    if (s.allow_rotation != 0 && s.length == piece.width && s.width == piece.length)
        return 2;
    return 0;
}

int32_t max_piece_x_within(const t_layout_piece* pieces, int count, const t_int_rectangle& r)
{
    int32_t result = r.top_x;
    for (int i = 0; i < count; i++)
        if (pieces[i].lies_within(r))
            result = std::max(result, std::max(pieces[i].top_x, pieces[i].bottom_x));
    return result;
}

int32_t max_piece_y_within(const t_layout_piece* pieces, int count, const t_int_rectangle& r)
{
    int32_t result = r.top_y;
    for (int i = 0; i < count; i++)
        if (pieces[i].lies_within(r))
            result = std::max(result, std::max(pieces[i].top_y, pieces[i].bottom_y));
    return result;
}

namespace
{
template <typename T> void move_element(T& e, int32_t amount, bool along_x)
{
    if (along_x)
        e.top_x += amount, e.bottom_x += amount;
    else
        e.top_y += amount, e.bottom_y += amount;
}
} // namespace

void shift_two_regions(t_layout_piece* pieces, int num_pieces, t_layout_waste* wastes, int num_wastes,
                       t_layout_cut* cuts, int num_cuts, int32_t a, int32_t b, bool along_x,
                       const t_int_rectangle& region_a, const t_int_rectangle& region_b, int keep_1,
                       int keep_2, int keep_3, int32_t d)
{
    for (int i = 0; i < num_pieces; i++)
    {
        if (pieces[i].lies_within(region_a))
            move_element(pieces[i], b + d, along_x);
        else if (pieces[i].lies_within(region_b))
            move_element(pieces[i], -(a + d), along_x);
    }
    for (int i = 0; i < num_wastes; i++)
    {
        if (wastes[i].lies_within(region_a))
            move_element(wastes[i], b + d, along_x);
        else if (wastes[i].lies_within(region_b))
            move_element(wastes[i], -(a + d), along_x);
    }
    for (int i = 0; i < num_cuts; i++)
    {
        if (i == keep_1 || i == keep_2 || i == keep_3)
            continue;
        if (cuts[i].lies_within(region_a))
            move_element(cuts[i], b + d, along_x);
        else if (cuts[i].lies_within(region_b))
            move_element(cuts[i], -(a + d), along_x);
    }
}

bool cut_crosses_corner_region(const t_layout_cut* cuts, int count, int i, int32_t a,
                               const t_int_rectangle& r)
{
    if (a < count)
        return true;
    if (i < 0 || i >= count)
        return false;
    t_int_rectangle corner;
    corner.top_x = cuts[i].top_x;
    corner.top_y = cuts[i].top_y;
    corner.bottom_x = r.bottom_x;
    corner.bottom_y = r.bottom_y;
    corner.W = corner.bottom_x - corner.top_x;
    corner.H = corner.bottom_y - corner.top_y;
    if (corner.W == 0 || corner.H == 0)
        return false;
    for (int j = 0; j < count; j++)
        if (cuts[j].crosses_interior(corner))
            return true;
    return false;
}

void swap_point_axes(t_engine_point& p, t_engine_point& q)
{
    std::swap(p.x, p.y);
    std::swap(q.x, q.y);
}
