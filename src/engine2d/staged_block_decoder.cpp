// The staged block decoder of strategy 2: like the free-rectangle decoder it
// places blocks of identical pieces in the top-left corner of the first free
// rectangle that takes one and splits the rest by two cuts, but every free
// rectangle carries its stage, the stage fixes the direction of its cuts, the
// last stages take single lines, and nothing is merged. Cut levels are stages:
// a layout of S stages has cuts of levels 0 to S, level l running across the
// sheet's length when l + first_direction_multi_stages is even.

#include "engine2d/sequence_strategy_b.h"
#include "engine2d/staged_frame.h"

#include <algorithm>

void t_piece_order_chromosome_b::decode_staged_blocks(const t_two_decoder_ga& context,
                                                      const t_rectangular_part* pcs, int n,
                                                      const t_rectangular_stock& sheet,
                                                      const t_block_table& table)
{
    const t_staged_frame frame(context.parameters, sheet);
    start_decoding(sheet);
    last_x = last_y = 0;
    decode_runs(
        n, sheet,
        [&](int p, int r, t_block_choice& choice)
        { offer_staged_blocks(context, frame, pcs[order[p]], p, r, table, choice); },
        [&](int p, const t_block_choice& choice) { return place_staged_block(frame, pcs, p, choice); });
    compute_waste_statistics();
}

bool t_piece_order_chromosome_b::staged_room(const t_staged_frame& frame, const t_rectangular_part& piece,
                                             int p, int r, t_laid_run& run, t_staged_room& room) const
{
    run = laid_run(piece, p);
    return frame.room_for(wastes[r], run, room);
}

void t_piece_order_chromosome_b::offer_staged_blocks(const t_two_decoder_ga& context,
                                                     const t_staged_frame& frame,
                                                     const t_rectangular_part& piece, int p, int r,
                                                     const t_block_table& table, t_block_choice& choice) const
{
    const t_layout_waste& R = wastes[r];
    if (R.waste_level >= frame.stages)
        return;
    t_laid_run run;
    t_staged_room room;
    if (!staged_room(frame, piece, p, r, run, room))
        return;
    int64_t cols = t_staged_frame::count_of(room.SX, run.px + frame.k);
    int64_t cols_t = t_staged_frame::count_of(room.SX, run.py + frame.k);
    int64_t rows = t_staged_frame::count_of(room.SY, run.py + frame.k);
    int64_t rows_t = t_staged_frame::count_of(room.SY, run.px + frame.k);
    if (room.last && room.even)
        rows = rows_t = 1;
    else if (room.last)
        cols = cols_t = 1;
    const int64_t Z = std::min<int64_t>(std::max(cols * rows, cols_t * rows_t), same_run[p]);

    // xs and ys: one piece's extents as laid in the block, lines: its
    // columns (even) or rows (odd). The cuts between the lines and the
    // one beside the block also cross the margin kept at a trimmed
    // near border; only a single line filling the rectangle needs none.
    auto candidate = [&](int64_t bx, int64_t by, int64_t xs, int64_t ys, int64_t lines)
    {
        if (room.last &&
            (room.even ? frame.same_size_rejects(room.H, ys) : frame.same_size_rejects(room.W, xs)))
            return false;
        if (!frame.inside_usable(bx, by, R) || !frame.block_fits(bx, by, R))
            return false;
        return room.even ? room.W <= frame.M && (room.tm + by <= frame.M || (bx == room.W && lines == 1))
                         : room.H <= frame.M && (room.lm + bx <= frame.M || (by == room.H && lines == 1));
    };
    // A block of a columns and b rows of pieces xs by ys.
    auto offer = [&](int32_t a, int32_t b, int64_t xs, int64_t ys)
    {
        const int64_t bx = a * xs + (a - 1) * frame.k;
        const int64_t by = b * ys + (b - 1) * frame.k;
        return candidate(bx, by, xs, ys, room.even ? a : b) &&
               context.consider_block(R, static_cast<int32_t>(bx), static_cast<int32_t>(by), r, choice, a, b);
    };
    // Unlike strategy 0's decoding variant 1, a block accepted upright is not
    // offered turned as well.
    offer_block_counts(table, Z,
                       [&](int32_t a, int32_t b, bool accepted)
                       {
                           if (a <= cols && b <= rows && offer(a, b, run.px, run.py))
                           {
                               choice.turned = false;
                               accepted = true;
                           }
                           if (!accepted && run.may_turn_block && a <= cols_t && b <= rows_t &&
                               offer(a, b, run.py, run.px))
                           {
                               choice.turned = true;
                               accepted = true;
                           }
                           return accepted;
                       });
}

int t_piece_order_chromosome_b::place_staged_block(const t_staged_frame& frame, const t_rectangular_part* pcs,
                                                   int p, const t_block_choice& choice)
{
    const t_laid_run laid = take_block(pcs, p, choice);
    const int r = choice.rect;
    const int32_t a = choice.a;
    const int32_t b = choice.b;
    const int32_t kk = static_cast<int32_t>(frame.k);
    const int32_t spx = static_cast<int32_t>(laid.px);
    const int32_t spy = static_cast<int32_t>(laid.py);
    const int32_t bx = a * spx + (a - 1) * kk;
    const int32_t by = b * spy + (b - 1) * kk;
    const t_layout_waste R = wastes[r];
    const bool even = frame.even_parity(R);
    const int32_t lm = frame.left_margin(R);
    const int32_t tm = frame.top_margin(R);
    if (even)
    {
        last_x = std::max(last_x, R.bottom_x);
        last_y = std::max(last_y, R.top_y + by);
    }
    else
    {
        last_x = std::max(last_x, R.top_x + bx);
        last_y = std::max(last_y, R.bottom_y);
    }
    lay_staged_lines(pcs, p, R, even, a, b, R.top_x + lm, R.top_y + tm, spx, spy, kk);
    append_trim_strips(R, lm, tm, kk, bx, by, even ? 1 : 2, even ? 2 : 1);
    split_staged_rectangle(frame, r, R, even, R.top_x + lm + bx, R.top_y + tm + by);
    return a * b;
}

// Lines of pieces: columns side by side at even parity, rows one below the
// other at odd parity. A single line as wide (or high) as the rectangle
// leaves its pieces to cuts of the rectangle's own stage.
void t_piece_order_chromosome_b::lay_staged_lines(const t_rectangular_part* pcs, int p,
                                                  const t_layout_waste& R, bool even, int32_t a, int32_t b,
                                                  int32_t x_start, int32_t y_start, int32_t spx, int32_t spy,
                                                  int32_t kk)
{
    const int32_t s = R.waste_level;
    const int32_t bx = a * spx + (a - 1) * kk;
    const int32_t by = b * spy + (b - 1) * kk;
    const int lines = even ? a : b;
    const int per_line = even ? b : a;
    const int32_t inner = (even ? a == 1 && bx >= R.W : b == 1 && by >= R.H) ? s : s + 2;
    for (int l = 0; l < lines; l++)
    {
        for (int e = 0; e < per_line; e++)
        {
            const int32_t x = x_start + (even ? l : e) * (spx + kk);
            const int32_t y = y_start + (even ? e : l) * (spy + kk);
            place_piece(pcs, order[p + per_line * l + e], x, y, spx, spy);
            if (e < per_line - 1 && even)
                append_cut(x, y + spy, x + spx, y + spy, kk, inner);
            else if (e < per_line - 1)
                append_cut(x + spx, y, x + spx, y + spy, kk, inner);
        }
        if (l < lines - 1 && even)
        {
            const int32_t x = x_start + (l + 1) * spx + l * kk;
            append_cut(x, y_start, x, y_start + by, kk, s + 1);
        }
        else if (l < lines - 1)
        {
            const int32_t y = y_start + (l + 1) * spy + l * kk;
            append_cut(x_start, y, x_start + bx, y, kk, s + 1);
        }
    }
}

// Split: N keeps the stage and runs across the rectangle; R' beside (even)
// or below (odd) the block belongs to the next stage.
void t_piece_order_chromosome_b::split_staged_rectangle(const t_staged_frame& frame, int r,
                                                        const t_layout_waste& R, bool even,
                                                        int32_t block_right, int32_t block_bottom)
{
    const int32_t s = R.waste_level;
    const int32_t kk = static_cast<int32_t>(frame.k);
    t_layout_waste N = R;
    N.owner_index = r;
    t_layout_waste Rp = R;
    if (even)
    {
        set_corners(N, R.top_x, block_bottom + kk, R.bottom_x, R.bottom_y);
        set_corners(Rp, block_right + kk, R.top_y, R.bottom_x, block_bottom);
        if (N.H > -kk)
            append_cut(R.top_x, block_bottom, R.bottom_x, block_bottom, frame.split_thickness(N.H), s);
        if (Rp.W > -kk)
            append_cut(block_right, R.top_y, block_right, block_bottom, frame.split_thickness(Rp.W), s + 1);
    }
    else
    {
        set_corners(N, block_right + kk, R.top_y, R.bottom_x, R.bottom_y);
        set_corners(Rp, R.top_x, block_bottom + kk, block_right, R.bottom_y);
        if (N.W > -kk)
            append_cut(block_right, R.top_y, block_right, R.bottom_y, frame.split_thickness(N.W), s);
        if (Rp.H > -kk)
            append_cut(R.top_x, block_bottom, block_right, block_bottom, frame.split_thickness(Rp.H), s + 1);
    }
    N.waste_level = s;
    N.waste_flag = 1;
    Rp.waste_level = s + 1;
    Rp.waste_flag = 1;
    wastes[r] = Rp;
    if (N.W >= 1 && N.H >= 1)
        append_waste(N);
}
