// The free-rectangle decoder: turns one candidate of the sequence search into a
// guillotine layout. Each step places a block of identical pieces in the
// top-left corner of the first free rectangle that takes one, splits the rest
// of that rectangle with two guillotine cuts and, where it can, joins a new
// free rectangle with the one it was split from.

#include "core/real_helpers.h"
#include "engine2d/free_rectangle_ga.h"
#include "engine2d/layout_helpers.h"

#include <algorithm>
#include <cstdlib>

bool t_free_rectangle_ga::consider_block_by_leftovers(const t_layout_waste& rect, int32_t bx, int32_t by,
                                                      int r, t_block_choice& choice, int32_t a,
                                                      int32_t b) const
{
    return consider_block(rect, bx, by, r, choice, a, b, -1);
}

bool t_free_rectangle_ga::consider_block_by_gene(const t_layout_waste& rect, int32_t bx, int32_t by, int r,
                                                 t_block_choice& choice, int32_t a, int32_t b, int gene) const
{
    return consider_block(rect, bx, by, r, choice, a, b, gene);
}

bool t_block_choice::take_if_better(int r, double rect_area, int32_t columns, int32_t rows,
                                    int32_t leftover_1, int32_t leftover_2, int32_t minimal_useful_size)
{
    if (rect >= 0)
    {
        const int c = compare_eps(area, rect_area, 0.01);
        if (c < 0)
            return false;
        if (c == 0 && !compare_piece_sides(leftover_1, leftover_2, lo, hi, minimal_useful_size))
            return false;
    }
    rect = r;
    a = columns;
    b = rows;
    lo = leftover_1;
    hi = leftover_2;
    area = rect_area;
    return true;
}

// gene < 0: decoding variant 1, the direction follows the leftover rule.
bool t_free_rectangle_ga::consider_block(const t_layout_waste& rect, int32_t bx, int32_t by, int r,
                                         t_block_choice& choice, int32_t a, int32_t b, int gene) const
{
    const int32_t W = rect.W;
    const int32_t H = rect.H;
    const int32_t dx = W - bx;
    const int32_t dy = H - by;
    const int32_t lo = std::min(dx, dy);
    const int32_t hi = std::max(dx, dy);
    const int32_t M = parameters.maximal_cut_length;
    int d = 0;
    if (M < H)
        d = 0;
    else if (M < W)
        d = 1;
    else if (bx == W)
        d = 1;
    else if (by == H)
        d = 0;
    else if (gene < 0)
    {
        const double a1 = static_cast<double>(dy) * W;
        const double a2 = static_cast<double>(by) * dx;
        const double b1 = static_cast<double>(bx) * dy;
        const double b2 = static_cast<double>(H) * dx;
        const int larger = compare_eps(std::max(b1, b2), std::max(a1, a2), 0.01);
        d = larger > 0 || (larger == 0 && compare_eps(std::min(b1, b2), std::min(a1, a2), 0.01) < 0) ? 1 : 0;
    }
    else
        d = gene;

    if (!choice.take_if_better(r, static_cast<double>(W) * H, a, b, lo, hi, parameters.minimal_useful_size))
        return false;
    choice.direction = d;
    return true;
}

namespace
{
void empty_rectangle(t_layout_waste& y)
{
    y.W = 0;
    y.H = 0;
    y.bottom_x = y.top_x;
    y.bottom_y = y.top_y;
    y.neighbour_0 = y.neighbour_1 = y.neighbour_2 = y.neighbour_3 = -1;
}

bool same_y_range(const t_layout_cut& a, const t_layout_cut& b)
{
    return a.top_y == b.top_y && a.bottom_y == b.bottom_y;
}

bool same_x_range(const t_layout_cut& a, const t_layout_cut& b)
{
    return a.top_x == b.top_x && a.bottom_x == b.bottom_x;
}
} // namespace

// Joins Y into X across their shared cut. Gives the index of Y's cut that the
// extended cut of X now covers (-1: no join) and, in replacement, that cut of X.
// The joined cut also runs over the kerf between X and Y, so its own length,
// not the sum of the two sides, is held to M.
int t_piece_order_chromosome::join_free_rectangles(int xi, int yi, bool side_by_side, int32_t k, int32_t M,
                                                   int& replacement)
{
    t_layout_waste& X = wastes[xi];
    t_layout_waste& Y = wastes[yi];
    if (side_by_side)
    {
        const int s = X.neighbour_3;
        const int tx = X.neighbour_0;
        const int ty = Y.neighbour_0;
        if (s < 0 || s != Y.neighbour_1 || X.H != Y.H || tx < 0 || ty < 0)
            return -1;
        if (cuts[tx].top_y != cuts[ty].top_y || std::abs(cuts[ty].top_x - cuts[tx].bottom_x) > k ||
            std::abs(Y.top_x - X.bottom_x) > k ||
            static_cast<int64_t>(cuts[ty].bottom_x) - cuts[tx].top_x > M)
            return -1;
        if ((Y.neighbour_3 >= 0 && !same_y_range(cuts[Y.neighbour_3], cuts[s])) ||
            (X.neighbour_1 >= 0 && !same_y_range(cuts[X.neighbour_1], cuts[s])))
            return -1;
        cuts[s].bottom_y = cuts[tx].bottom_y;
        cuts[tx].bottom_x = cuts[ty].bottom_x;
        cuts[tx].cut_tag = std::max(cuts[tx].cut_tag, cuts[ty].cut_tag);
        X.neighbour_3 = Y.neighbour_3;
        X.bottom_x = Y.bottom_x;
        X.W = X.bottom_x - X.top_x;
        empty_rectangle(Y);
        replacement = tx;
        return ty;
    }
    const int s = X.neighbour_2;
    const int lx = X.neighbour_1;
    const int ly = Y.neighbour_1;
    if (s < 0 || s != Y.neighbour_0 || X.W != Y.W || lx < 0 || ly < 0)
        return -1;
    if (cuts[lx].top_x != cuts[ly].top_x || std::abs(cuts[ly].top_y - cuts[lx].bottom_y) > k ||
        std::abs(Y.top_y - X.bottom_y) > k || static_cast<int64_t>(cuts[ly].bottom_y) - cuts[lx].top_y > M)
        return -1;
    if ((Y.neighbour_2 >= 0 && !same_x_range(cuts[Y.neighbour_2], cuts[s])) ||
        (X.neighbour_0 >= 0 && !same_x_range(cuts[X.neighbour_0], cuts[s])))
        return -1;
    cuts[s].bottom_x = cuts[lx].bottom_x;
    cuts[lx].bottom_y = cuts[ly].bottom_y;
    cuts[lx].cut_tag = std::max(cuts[lx].cut_tag, cuts[ly].cut_tag);
    X.neighbour_2 = Y.neighbour_2;
    X.bottom_y = Y.bottom_y;
    X.H = X.bottom_y - X.top_y;
    empty_rectangle(Y);
    replacement = lx;
    return ly;
}

// Takes cut s out of the list by moving the last cut into its slot. Free
// rectangles that referred to s now refer to its replacement, and those that
// referred to the moved cut follow it, so no rectangle keeps a stale index.
void t_piece_order_chromosome::remove_cut(int s, int replacement, int extra_waste)
{
    const int last = num_cuts - 1;
    auto redirect = [&](int32_t& n)
    {
        if (n == s)
            n = replacement;
        else if (n == last)
            n = s;
    };
    const int count = std::max(num_wastes, extra_waste + 1);
    for (int i = 0; i < count; i++)
    {
        t_layout_waste& w = wastes[i];
        redirect(w.neighbour_0);
        redirect(w.neighbour_1);
        redirect(w.neighbour_2);
        redirect(w.neighbour_3);
    }
    if (s != last)
        cuts[s] = cuts[last];
    num_cuts--;
}

void t_piece_order_chromosome::decode_free_rectangles(const t_free_rectangle_ga& context,
                                                      const t_rectangular_part* pcs, int n,
                                                      const t_rectangular_stock& sheet,
                                                      const t_block_table& table)
{
    start_decoding(sheet);
    last_x = last_y = 0;
    decode_runs(
        n, sheet,
        [&](int p, int r, t_block_choice& choice)
        { offer_free_blocks(context, pcs[order[p]], p, r, sheet, table, choice); },
        [&](int p, const t_block_choice& choice)
        { return place_free_block(context, pcs, p, sheet, choice); });
    compute_waste_statistics();
}

void t_piece_order_chromosome::offer_free_blocks(const t_free_rectangle_ga& context,
                                                 const t_rectangular_part& piece, int p, int r,
                                                 const t_rectangular_stock& sheet, const t_block_table& table,
                                                 t_block_choice& choice) const
{
    const t_rectangular_parameters& prm = context.parameters;
    const int64_t k = prm.cutter_thickness;
    const int64_t M = prm.maximal_cut_length;
    const int first_index = order[p];
    const t_laid_run run = laid_run(piece, p);
    const int64_t px = run.px;
    const int64_t py = run.py;
    const bool may_rotate = run.may_rotate;

    const t_layout_waste& R = wastes[r];
    const int64_t W = R.W;
    const int64_t H = R.H;
    if (!((px <= W && py <= H) || (may_rotate && py <= W && px <= H)))
        return;
    const int64_t lm = R.top_x == 0 && sheet.trims.left != 0
                           ? std::max<int64_t>(sheet.trims.left, k + prm.minimal_break_length_2d)
                           : 0;
    const int64_t tm = R.top_y == 0 && sheet.trims.top != 0
                           ? std::max<int64_t>(sheet.trims.top, k + prm.minimal_break_width)
                           : 0;
    if (R.top_x + lm > R.bottom_x || R.top_y + tm > R.bottom_y)
        return;
    const int64_t UW = W - lm;
    const int64_t UH = H - tm;
    if (!((px <= UW && py <= UH) || (may_rotate && py <= UW && px <= UH)))
        return;
    const int64_t tr = R.bottom_x == sheet.length ? sheet.trims.right : 0;
    const int64_t tb = R.bottom_y == sheet.width ? sheet.trims.bottom : 0;
    const int64_t SX = std::min(UW + k - tr, M);
    const int64_t SY = std::min(UH + k - tb, M);
    auto count_of = [](int64_t span, int64_t size) -> int64_t
    { return span < 0 || size <= 0 ? 0 : span / size; };
    int64_t cols = count_of(SX, px + k);
    int64_t rows = count_of(SY, py + k);
    int64_t cols_t = count_of(SX, py + k);
    int64_t rows_t = count_of(SY, px + k);
    // Without a far trim the last column or row needs no kerf after
    // it: one piece still fits when it fits the usable extent on the
    // same axis.
    if (cols == 0 && tr == 0)
        cols = px <= UW ? 1 : 0;
    if (rows == 0 && tb == 0)
        rows = py <= UH ? 1 : 0;
    if (cols_t == 0 && tr == 0)
        cols_t = py <= UW ? 1 : 0;
    if (rows_t == 0 && tb == 0)
        rows_t = px <= UH ? 1 : 0;
    const int64_t Z = std::min<int64_t>(std::max(cols * rows, cols_t * rows_t), same_run[p]);
    if (Z < 1)
        return;

    auto block_fits = [&](int64_t bx, int64_t by)
    {
        // The cuts beside and below the block also run over the near trims.
        return lm + bx <= M && tm + by <= M && (H <= M || W <= M) &&
               block_fits_inside_near_margins(bx, by, R, lm, tm, sheet, prm);
    };
    auto consider = [&](int64_t bx, int64_t by, int32_t a, int32_t b)
    {
        const int32_t x = static_cast<int32_t>(bx);
        const int32_t y = static_cast<int32_t>(by);
        return variant == 1
                   ? context.consider_block_by_leftovers(R, x, y, r, choice, a, b)
                   : context.consider_block_by_gene(R, x, y, r, choice, a, b, direction[first_index]);
    };
    // A block of a columns and b rows, laid as the genes say or turned.
    auto try_block = [&](int64_t bx, int64_t by, int32_t a, int32_t b, bool turned)
    {
        if (!block_fits(bx, by) || !consider(bx, by, a, b))
            return false;
        choice.turned = turned;
        choice.top_start = static_cast<int32_t>(R.top_y + tm);
        choice.left_start = static_cast<int32_t>(R.top_x + lm);
        return true;
    };
    offer_block_counts(
        table, Z,
        [&](int32_t a, int32_t b, bool accepted)
        {
            if (a <= cols && b <= rows && try_block(a * px + (a - 1) * k, b * py + (b - 1) * k, a, b, false))
                accepted = true;
            if ((!accepted || variant == 1) && run.may_turn_block && a <= cols_t && b <= rows_t &&
                try_block(a * py + (a - 1) * k, b * px + (b - 1) * k, a, b, true))
                accepted = true;
            return accepted;
        });
}

int t_piece_order_chromosome::place_free_block(const t_free_rectangle_ga& context,
                                               const t_rectangular_part* pcs, int p,
                                               const t_rectangular_stock& sheet, const t_block_choice& choice)
{
    const t_rectangular_parameters& prm = context.parameters;
    const int32_t t_top = sheet.trims.top;
    const int32_t t_left = sheet.trims.left;
    const int64_t k = prm.cutter_thickness;
    const int64_t M = prm.maximal_cut_length;
    const int first_index = order[p];
    const t_laid_run laid = take_block(pcs, p, choice);
    const int64_t px = laid.px;
    const int64_t py = laid.py;
    const int r = choice.rect;
    const int32_t a = choice.a;
    const int32_t b = choice.b;
    const int count = a * b;
    const int32_t bx = static_cast<int32_t>(a * px + (a - 1) * k);
    const int32_t by = static_cast<int32_t>(b * py + (b - 1) * k);
    const t_layout_waste R = wastes[r];
    const int32_t x0 = R.top_x;
    const int32_t y0 = R.top_y;
    const int32_t raw_top = y0 == 0 ? t_top : 0;
    const int32_t raw_left = x0 == 0 ? t_left : 0;
    const int32_t raw_bottom = R.bottom_y == sheet.width ? sheet.trims.bottom : 0;
    const int32_t raw_right = R.bottom_x == sheet.length ? sheet.trims.right : 0;
    // A block filling the room between the trims is split off by one cut
    // along it; when a far trim stays beyond the block that cut runs over
    // the whole rectangle, so it is taken only within the cut limit.
    int d = choice.direction;
    if (R.H - raw_top - raw_bottom == by && (raw_bottom == 0 || R.W <= M))
        d = 0;
    else if (R.W - raw_left - raw_right == bx && (raw_right == 0 || R.H <= M))
        d = 1;
    direction[first_index] = d;
    const int32_t lm = x0 == 0 && t_left != 0
                           ? static_cast<int32_t>(std::max<int64_t>(t_left, k + prm.minimal_break_length_2d))
                           : 0;
    const int32_t tm = y0 == 0 && t_top != 0
                           ? static_cast<int32_t>(std::max<int64_t>(t_top, k + prm.minimal_break_width))
                           : 0;
    const int32_t kk = static_cast<int32_t>(k);
    if (d == 0)
    {
        last_x = std::max(last_x, R.bottom_x);
        last_y = std::max(last_y, y0 + tm + by);
    }
    else
    {
        last_x = std::max(last_x, x0 + lm + bx);
        last_y = std::max(last_y, R.bottom_y);
    }

    if (static_cast<int>(pieces.size()) < num_pieces + count)
        pieces.resize(num_pieces + count);
    // Room for the trim strips and the new rectangle of the split.
    if (static_cast<int>(wastes.size()) < num_wastes + 3)
        wastes.resize(num_wastes + 16);
    lay_block(pcs, p, a, b, x0 + lm, y0 + tm, static_cast<int32_t>(px), static_cast<int32_t>(py), kk);
    append_trim_strips(R, lm, tm, kk, bx, by, d == 1 ? 2 : 0, d == 1 ? 3 : 0);
    const int ni = split_free_rectangle(r, d, x0 + lm + bx, y0 + tm + by, kk, a, b);
    if (join_with_owner(r, ni, d, kk, M) && wastes[ni].W >= 1 && wastes[ni].H >= 1)
        num_wastes++;
    return count;
}

// a columns of b pieces each, from (x, y), with the cuts between them.
void t_piece_order_chromosome::lay_block(const t_rectangular_part* pcs, int p, int32_t a, int32_t b,
                                         int32_t x, int32_t y, int32_t spx, int32_t spy, int32_t kk)
{
    const int32_t by = b * spy + (b - 1) * kk;
    for (int i = 0; i < a; i++)
    {
        const int32_t column_x = x + i * (spx + kk);
        for (int j = 0; j < b; j++)
        {
            const int32_t top_y = y + j * (spy + kk);
            place_piece(pcs, order[p + b * i + j], column_x, top_y, spx, spy);
            if (j < b - 1)
                append_cut(column_x, top_y + spy, column_x + spx, top_y + spy, kk, 0, 1);
        }
        if (i < a - 1)
        {
            const int32_t cut_x = x + (i + 1) * spx + i * kk;
            append_cut(cut_x, y, cut_x, y + by, kk, 0, 1);
        }
    }
}

// Splits rectangle r around the block in its top-left corner by two cuts,
// the first across the whole rectangle in direction d. The new rectangle N
// goes into the slot after the last; what is left of r (R') stays in its
// slot. Gives N's slot.
int t_piece_order_chromosome::split_free_rectangle(int r, int d, int32_t block_right, int32_t block_bottom,
                                                   int32_t kk, int32_t a, int32_t b)
{
    const t_layout_waste R = wastes[r];
    const int32_t x0 = R.top_x;
    const int32_t y0 = R.top_y;
    const int32_t x1 = R.bottom_x;
    const int32_t y1 = R.bottom_y;
    const int ni = num_wastes;
    t_layout_waste& N = wastes[ni];
    N = R;
    N.owner_index = r;
    t_layout_waste& Rp = wastes[r];
    auto split_thickness = [kk](int32_t extent) { return extent < 0 ? extent + kk : kk; };
    if (d == 0)
    {
        N.top_x = x0;
        N.bottom_x = x1;
        N.top_y = block_bottom + kk;
        N.bottom_y = y1;
        Rp.top_x = block_right + kk;
        Rp.bottom_x = x1;
        Rp.top_y = y0;
        Rp.bottom_y = block_bottom;
        N.W = N.bottom_x - N.top_x;
        N.H = N.bottom_y - N.top_y;
        Rp.W = Rp.bottom_x - Rp.top_x;
        Rp.H = Rp.bottom_y - Rp.top_y;
        if (N.H > -kk)
        {
            const int c1 = append_cut(x0, block_bottom, x1, block_bottom, split_thickness(N.H), 0, b);
            N.neighbour_0 = c1;
            Rp.neighbour_2 = c1;
        }
        if (Rp.W > -kk)
            Rp.neighbour_1 =
                append_cut(block_right, y0, block_right, block_bottom, split_thickness(Rp.W), 0, 1);
    }
    else
    {
        N.top_x = block_right + kk;
        N.bottom_x = x1;
        N.top_y = y0;
        N.bottom_y = y1;
        Rp.top_x = x0;
        Rp.bottom_x = block_right;
        Rp.top_y = block_bottom + kk;
        Rp.bottom_y = y1;
        N.W = N.bottom_x - N.top_x;
        N.H = N.bottom_y - N.top_y;
        Rp.W = Rp.bottom_x - Rp.top_x;
        Rp.H = Rp.bottom_y - Rp.top_y;
        if (N.W > -kk)
        {
            const int c1 = append_cut(block_right, y0, block_right, y1, split_thickness(N.W), 0, a);
            N.neighbour_1 = c1;
            Rp.neighbour_3 = c1;
        }
        if (Rp.H > -kk)
            Rp.neighbour_0 =
                append_cut(x0, block_bottom, block_right, block_bottom, split_thickness(Rp.H), 0, 1);
    }
    return ni;
}

// Joins R' (slot r), or else N (slot ni), with the rectangle R came from.
// False when N was joined and so takes no slot of its own.
bool t_piece_order_chromosome::join_with_owner(int r, int ni, int d, int32_t kk, int64_t M)
{
    const t_layout_waste& Rp = wastes[r];
    const int owner = Rp.owner_index;
    if (!(Rp.W >= 1 && Rp.H >= 1 && owner >= 0 && owner < num_wastes && wastes[owner].W >= 1 &&
          wastes[owner].H >= 1))
        return true;
    const int32_t limit = static_cast<int32_t>(std::min<int64_t>(M, INT32_MAX));
    int replacement = -1;
    int absorbed = join_free_rectangles(owner, r, d == 1, kk, limit, replacement);
    if (absorbed >= 0)
    {
        wastes[ni].owner_index = owner;
        remove_cut(absorbed, replacement, ni);
        return true;
    }
    absorbed = join_free_rectangles(owner, ni, d == 0, kk, limit, replacement);
    if (absorbed < 0)
        return true;
    remove_cut(absorbed, replacement, ni);
    return false;
}
