// The single-piece strip decoder of strategy 2: the sheet is cut into
// first-stage strips, each begun by one line of identical pieces; the rest of a
// strip takes single pieces, and beside each single piece a strip one piece
// wide takes further single pieces the same way, stage by stage.

#include "engine2d/sequence_strategy_b.h"
#include "engine2d/staged_frame.h"

#include <algorithm>
#include <utility>

namespace
{
bool is_first_stage_region(const t_layout_waste& r)
{
    return r.waste_level == 0 && r.waste_flag == 0;
}
} // namespace

void t_piece_order_chromosome_b::decode_single_piece_strips(const t_two_decoder_ga& context,
                                                            const t_rectangular_part* pcs, int n,
                                                            const t_rectangular_stock& sheet)
{
    const t_staged_frame frame(context.parameters, sheet);
    start_decoding(sheet);
    // Set with the choice of a line: how many pieces it holds.
    int32_t line_count = 0;
    decode_runs(
        n, sheet,
        [&](int p, int r, t_block_choice& choice)
        { offer_strip_lines(context, frame, pcs[order[p]], p, r, choice, line_count); },
        [&](int p, const t_block_choice& choice)
        {
            place_strip_line(frame, pcs, p, choice, line_count);
            return line_count;
        });
    compute_waste_statistics();
}

void t_piece_order_chromosome_b::offer_strip_lines(const t_two_decoder_ga& context,
                                                   const t_staged_frame& frame,
                                                   const t_rectangular_part& piece, int p, int r,
                                                   t_block_choice& choice, int32_t& line_count) const
{
    const int32_t S = frame.stages;
    const t_layout_waste& R = wastes[r];
    const bool first_stage = is_first_stage_region(R);
    const bool usable = S == 1 ? first_stage : S >= 2 && R.waste_level + 1 < S;
    if (!usable)
        return;
    t_laid_run run;
    t_staged_room room;
    if (!staged_room(frame, piece, p, r, run, room))
        return;
    int64_t c_max = 1;
    if (first_stage)
        c_max = room.even ? std::max(t_staged_frame::count_of(room.SX, run.px + frame.k),
                                     t_staged_frame::count_of(room.SX, run.py + frame.k))
                          : std::max(t_staged_frame::count_of(room.SY, run.py + frame.k),
                                     t_staged_frame::count_of(room.SY, run.px + frame.k));
    c_max = std::min<int64_t>(c_max, same_run[p]);

    // A line of c pieces, each xs by ys as laid: a row at even parity,
    // a column at odd parity.
    auto offer = [&](int64_t c, int64_t xs, int64_t ys)
    {
        const int64_t bound = first_stage ? t_staged_frame::count_of(room.even ? room.SX : room.SY,
                                                                     (room.even ? xs : ys) + frame.k)
                                          : 1;
        if (c > bound)
            return false;
        const int64_t bx = room.even ? c * xs + (c - 1) * frame.k : xs;
        const int64_t by = room.even ? ys : c * ys + (c - 1) * frame.k;
        if (room.last &&
            (room.even ? frame.same_size_rejects(room.H, ys) : frame.same_size_rejects(room.W, xs)))
            return false;
        if (!frame.inside_usable(bx, by, R) || !frame.block_fits(bx, by, R) ||
            (room.even ? room.W : room.H) > frame.M)
            return false;
        // The cuts between the pieces of the line, and the one closing
        // it, reach back through the margin at a trimmed near border.
        const bool cut_along = c > 1 || (room.even ? room.lm + bx < room.W : room.tm + by < room.H);
        if (cut_along && (room.even ? room.tm + by : room.lm + bx) > frame.M)
            return false;
        return context.consider_block(R, static_cast<int32_t>(bx), static_cast<int32_t>(by), r, choice,
                                      static_cast<int32_t>(room.even ? c : 1),
                                      static_cast<int32_t>(room.even ? 1 : c));
    };
    for (int64_t c = c_max; c >= 1 && choice.rect < 0; c--)
    {
        if (offer(c, run.px, run.py))
            choice.turned = false;
        else if (run.may_turn_block && offer(c, run.py, run.px))
            choice.turned = true;
        if (choice.rect >= 0)
            line_count = static_cast<int32_t>(c);
    }
}

void t_piece_order_chromosome_b::place_strip_line(const t_staged_frame& frame, const t_rectangular_part* pcs,
                                                  int p, const t_block_choice& choice, int c)
{
    const int r = choice.rect;
    // A line of c pieces is a block of c by 1 or 1 by c.
    const t_laid_run laid = take_block(pcs, p, choice);
    const int32_t kk = static_cast<int32_t>(frame.k);
    const int32_t spx = static_cast<int32_t>(laid.px);
    const int32_t spy = static_cast<int32_t>(laid.py);
    const t_layout_waste R = wastes[r];
    const bool even = frame.even_parity(R);
    const int32_t lm = frame.left_margin(R);
    const int32_t tm = frame.top_margin(R);
    const int32_t x_start = R.top_x + lm;
    const int32_t y_start = R.top_y + tm;
    for (int i = 0; i < c; i++)
        place_piece(pcs, order[p + i], even ? x_start + i * (spx + kk) : x_start,
                    even ? y_start : y_start + i * (spy + kk), spx, spy);
    const t_strip_line line{x_start,
                            y_start,
                            even ? x_start + c * spx + (c - 1) * kk : x_start + spx,
                            even ? y_start + spy : y_start + c * spy + (c - 1) * kk,
                            spx,
                            spy,
                            c};

    t_layout_waste N = R;
    N.owner_index = r;
    t_layout_waste rest_of_r = R;
    int32_t left_level = 1;
    int32_t top_level = 2;
    if (is_first_stage_region(R))
        cut_first_stage_line(frame, R, even, line, N, rest_of_r, left_level, top_level);
    else
        cut_inner_line(frame, R, even, line, N, rest_of_r, left_level, top_level);
    wastes[r] = rest_of_r;
    const bool n_entered = N.W >= 1 && N.H >= 1;
    const int ni = n_entered ? append_waste(N) : -1;
    append_trim_strips(R, lm, tm, kk, line.end_x - x_start, line.end_y - y_start, left_level, top_level);
    // The next search meets the new strip below a row (or beside a single
    // piece) before the rest of the line.
    if (n_entered)
        std::swap(wastes[r], wastes[ni]);
}

// The cut closing a line at its far end reaches back through the margin to
// the rectangle's edge; beside a sliver it only cuts the sliver.
void t_piece_order_chromosome_b::extend_closing_cut(const t_staged_frame& frame, const t_layout_waste& R,
                                                    int cut, int32_t rest, bool vertical)
{
    if (cut < 0 || rest <= -static_cast<int32_t>(frame.k))
        return;
    if (vertical)
        cuts[cut].top_y = R.top_y;
    else
        cuts[cut].top_x = R.top_x;
    cuts[cut].thickness = frame.split_thickness(rest);
}

// A line of the first stage: its pieces cut apart across it, the strip
// below (or beside) it a new first-stage rectangle, the rest of the line's
// band flagged as split.
void t_piece_order_chromosome_b::cut_first_stage_line(const t_staged_frame& frame, const t_layout_waste& R,
                                                      bool even, const t_strip_line& line, t_layout_waste& N,
                                                      t_layout_waste& rest_of_r, int32_t& left_level,
                                                      int32_t& top_level)
{
    const int32_t kk = static_cast<int32_t>(frame.k);
    const int32_t x0 = R.top_x;
    const int32_t y0 = R.top_y;
    const int32_t x1 = R.bottom_x;
    const int32_t y1 = R.bottom_y;
    int closing = -1;
    if (even)
    {
        for (int i = 0; i < line.count; i++)
        {
            const int32_t right = line.x_start + i * (line.spx + kk) + line.spx;
            if (right < x1)
                closing = append_cut(right, line.y_start, right, line.y_start + line.spy, kk, 1);
            else
                closing = -1;
        }
        set_corners(N, x0, line.end_y + kk, x1, y1);
        N.waste_level = 0;
        N.waste_flag = 0;
        if (N.H > -kk)
            append_cut(x0, line.end_y, x1, line.end_y, frame.split_thickness(N.H), 0);
        extend_closing_cut(frame, R, closing, x1 - line.end_x - kk, true);
        set_corners(rest_of_r, line.end_x + kk, y0, x1, line.end_y);
    }
    else
    {
        for (int i = 0; i < line.count; i++)
        {
            const int32_t bottom = line.y_start + i * (line.spy + kk) + line.spy;
            if (bottom < y1)
                closing = append_cut(line.x_start, bottom, line.x_start + line.spx, bottom, kk, 1);
            else
                closing = -1;
        }
        set_corners(N, line.end_x + kk, y0, x1, y1);
        N.waste_level = 0;
        N.waste_flag = 0;
        if (N.W > -kk)
            append_cut(line.end_x, y0, line.end_x, y1, frame.split_thickness(N.W), 0);
        extend_closing_cut(frame, R, closing, y1 - line.end_y - kk, false);
        set_corners(rest_of_r, x0, line.end_y + kk, line.end_x, y1);
        left_level = 2;
        top_level = 3;
    }
    rest_of_r.waste_level = 0;
    rest_of_r.waste_flag = 1;
}

// A single piece in a later stage: the strip beside it (even) or below it
// (odd) takes the next stage, the rest of the rectangle keeps its own.
void t_piece_order_chromosome_b::cut_inner_line(const t_staged_frame& frame, const t_layout_waste& R,
                                                bool even, const t_strip_line& line, t_layout_waste& N,
                                                t_layout_waste& rest_of_r, int32_t& left_level,
                                                int32_t& top_level)
{
    const int32_t kk = static_cast<int32_t>(frame.k);
    const int32_t s = R.waste_level;
    const int32_t x0 = R.top_x;
    const int32_t y0 = R.top_y;
    const int32_t x1 = R.bottom_x;
    const int32_t y1 = R.bottom_y;
    if (even)
    {
        if (line.end_x < x1)
            extend_closing_cut(frame, R, append_cut(line.end_x, line.y_start, line.end_x, y1, kk, s + 1),
                               x1 - line.end_x - kk, true);
        set_corners(N, x0, line.end_y + kk, line.end_x, y1);
        N.waste_level = s + 1;
        N.waste_flag = 1;
        if (N.H > -kk)
            append_cut(x0, line.end_y, line.end_x, line.end_y, frame.split_thickness(N.H), s + 2);
        set_corners(rest_of_r, line.end_x + kk, y0, x1, y1);
    }
    else
    {
        if (line.end_y < y1)
            extend_closing_cut(frame, R, append_cut(line.x_start, line.end_y, x1, line.end_y, kk, s + 1),
                               y1 - line.end_y - kk, false);
        set_corners(N, line.end_x + kk, y0, x1, line.end_y);
        N.waste_level = s + 1;
        N.waste_flag = 1;
        if (N.W > -kk)
            append_cut(line.end_x, y0, line.end_x, line.end_y, frame.split_thickness(N.W), s + 2);
        set_corners(rest_of_r, x0, line.end_y + kk, x1, y1);
        left_level = 2;
        top_level = 1;
    }
    rest_of_r.waste_flag = 1;
}
