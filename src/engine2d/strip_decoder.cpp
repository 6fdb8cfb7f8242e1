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
void set_corners(t_layout_waste& w, int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    w.top_x = x0;
    w.top_y = y0;
    w.bottom_x = x1;
    w.bottom_y = y1;
    w.W = x1 - x0;
    w.H = y1 - y0;
}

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
    const int64_t k = frame.k;
    const int64_t M = frame.M;
    const int32_t S = frame.stages;
    start_decoding(sheet);

    int p = 0;
    while (p < n)
    {
        const int first_index = order[p];
        const t_rectangular_part& piece = pcs[first_index];
        int64_t px = 0;
        int64_t py = 0;
        laid_extents(piece, first_index, px, py);
        const bool may_rotate = piece.allow_rotation != 0;
        const bool may_turn = may_rotate && piece.length != piece.width && same_run[p] <= turn_run[p];

        t_block_choice choice;
        choice.area = static_cast<double>(sheet.length) * sheet.width;
        int32_t line_count = 0;
        for (int r = 0; r < num_wastes && choice.rect < 0; r++)
        {
            const t_layout_waste& R = wastes[r];
            const bool first_stage = is_first_stage_region(R);
            const bool usable = S == 1 ? first_stage : S >= 2 && R.waste_level + 1 < S;
            if (!usable)
                continue;
            const int64_t lm = frame.left_margin(R);
            const int64_t tm = frame.top_margin(R);
            if (R.top_x + lm > R.bottom_x || R.top_y + tm > R.bottom_y)
                continue;
            if (!frame.fits(px, py, R, 0) && !(may_rotate && frame.fits(px, py, R, 1)))
                continue;
            const int64_t W = R.W;
            const int64_t H = R.H;
            const bool even = frame.even_parity(R);
            const bool last = frame.last_stage(R);
            const int64_t SX = W - lm + k - frame.right_trim(R);
            const int64_t SY = H - tm + k - frame.bottom_trim(R);
            int64_t c_max = 1;
            if (first_stage)
                c_max = even ? std::max(t_staged_frame::count_of(SX, px + k),
                                        t_staged_frame::count_of(SX, py + k))
                             : std::max(t_staged_frame::count_of(SY, py + k),
                                        t_staged_frame::count_of(SY, px + k));
            c_max = std::min<int64_t>(c_max, same_run[p]);

            // A line of c pieces, each xs by ys as laid: a row at even parity,
            // a column at odd parity.
            auto offer = [&](int64_t c, int64_t xs, int64_t ys)
            {
                const int64_t bound =
                    first_stage ? t_staged_frame::count_of(even ? SX : SY, (even ? xs : ys) + k) : 1;
                if (c > bound)
                    return false;
                const int64_t bx = even ? c * xs + (c - 1) * k : xs;
                const int64_t by = even ? ys : c * ys + (c - 1) * k;
                if (last && (even ? frame.same_size_rejects(H, ys) : frame.same_size_rejects(W, xs)))
                    return false;
                if (!frame.inside_usable(bx, by, R) || !frame.block_fits(bx, by, R) || (even ? W : H) > M)
                    return false;
                // The cuts between the pieces of the line, and the one closing
                // it, reach back through the margin at a trimmed near border.
                const bool cut_along = c > 1 || (even ? lm + bx < W : tm + by < H);
                if (cut_along && (even ? tm + by : lm + bx) > M)
                    return false;
                return context.consider_block(R, static_cast<int32_t>(bx), static_cast<int32_t>(by), r,
                                              choice, static_cast<int32_t>(even ? c : 1),
                                              static_cast<int32_t>(even ? 1 : c));
            };
            for (int64_t c = c_max; c >= 1 && choice.rect < 0; c--)
            {
                if (offer(c, px, py))
                    choice.turned = false;
                else if (may_turn && offer(c, py, px))
                    choice.turned = true;
                if (choice.rect >= 0)
                    line_count = static_cast<int32_t>(c);
            }
        }
        if (choice.rect < 0)
        {
            p++;
            continue;
        }

        const int r = choice.rect;
        const int c = line_count;
        if (choice.turned)
            for (int i = p; i < p + c; i++)
                rotation[order[i]] = static_cast<uint8_t>((rotation[order[i]] + 1) % 2);
        laid_extents(piece, first_index, px, py);
        const int32_t kk = static_cast<int32_t>(k);
        const int32_t spx = static_cast<int32_t>(px);
        const int32_t spy = static_cast<int32_t>(py);
        covered_area_by_parts_full += static_cast<double>(px) * py * c;
        const t_layout_waste R = wastes[r];
        const int32_t s = R.waste_level;
        const bool first_stage = is_first_stage_region(R);
        const bool even = frame.even_parity(R);
        const int32_t lm = frame.left_margin(R);
        const int32_t tm = frame.top_margin(R);
        const int32_t x0 = R.top_x;
        const int32_t y0 = R.top_y;
        const int32_t x1 = R.bottom_x;
        const int32_t y1 = R.bottom_y;
        const int32_t x_start = x0 + lm;
        const int32_t y_start = y0 + tm;

        for (int i = 0; i < c; i++)
            place_piece(pcs, order[p + i], even ? x_start + i * (spx + kk) : x_start,
                        even ? y_start : y_start + i * (spy + kk), spx, spy);
        const int32_t line_end_x = even ? x_start + c * spx + (c - 1) * kk : x_start + spx;
        const int32_t line_end_y = even ? y_start + spy : y_start + c * spy + (c - 1) * kk;

        // The cut closing the line at its far end reaches back through the
        // margin to the rectangle's edge; beside a sliver it only cuts the sliver.
        auto extend_closing_cut = [&](int cut, int32_t rest, bool vertical)
        {
            if (cut < 0 || rest <= -kk)
                return;
            if (vertical)
                cuts[cut].top_y = y0;
            else
                cuts[cut].top_x = x0;
            cuts[cut].thickness = frame.split_thickness(rest);
        };

        t_layout_waste N = R;
        N.owner_index = r;
        t_layout_waste rest_of_r = R;
        int32_t left_level = 1;
        int32_t top_level = 2;
        if (first_stage && even)
        {
            int closing = -1;
            for (int i = 0; i < c; i++)
            {
                const int32_t right = x_start + i * (spx + kk) + spx;
                if (right < x1)
                    closing = append_cut(right, y_start, right, y_start + spy, kk, 1);
                else
                    closing = -1;
            }
            set_corners(N, x0, line_end_y + kk, x1, y1);
            N.waste_level = 0;
            N.waste_flag = 0;
            if (N.H > -kk)
                append_cut(x0, line_end_y, x1, line_end_y, frame.split_thickness(N.H), 0);
            extend_closing_cut(closing, x1 - line_end_x - kk, true);
            set_corners(rest_of_r, line_end_x + kk, y0, x1, line_end_y);
            rest_of_r.waste_level = 0;
            rest_of_r.waste_flag = 1;
        }
        else if (first_stage)
        {
            int closing = -1;
            for (int i = 0; i < c; i++)
            {
                const int32_t bottom = y_start + i * (spy + kk) + spy;
                if (bottom < y1)
                    closing = append_cut(x_start, bottom, x_start + spx, bottom, kk, 1);
                else
                    closing = -1;
            }
            set_corners(N, line_end_x + kk, y0, x1, y1);
            N.waste_level = 0;
            N.waste_flag = 0;
            if (N.W > -kk)
                append_cut(line_end_x, y0, line_end_x, y1, frame.split_thickness(N.W), 0);
            extend_closing_cut(closing, y1 - line_end_y - kk, false);
            set_corners(rest_of_r, x0, line_end_y + kk, line_end_x, y1);
            rest_of_r.waste_level = 0;
            rest_of_r.waste_flag = 1;
            left_level = 2;
            top_level = 3;
        }
        else if (even)
        {
            if (line_end_x < x1)
                extend_closing_cut(append_cut(line_end_x, y_start, line_end_x, y1, kk, s + 1),
                                   x1 - line_end_x - kk, true);
            set_corners(N, x0, line_end_y + kk, line_end_x, y1);
            N.waste_level = s + 1;
            N.waste_flag = 1;
            if (N.H > -kk)
                append_cut(x0, line_end_y, line_end_x, line_end_y, frame.split_thickness(N.H), s + 2);
            set_corners(rest_of_r, line_end_x + kk, y0, x1, y1);
            rest_of_r.waste_flag = 1;
        }
        else
        {
            if (line_end_y < y1)
                extend_closing_cut(append_cut(x_start, line_end_y, x1, line_end_y, kk, s + 1),
                                   y1 - line_end_y - kk, false);
            set_corners(N, line_end_x + kk, y0, x1, line_end_y);
            N.waste_level = s + 1;
            N.waste_flag = 1;
            if (N.W > -kk)
                append_cut(line_end_x, y0, line_end_x, line_end_y, frame.split_thickness(N.W), s + 2);
            set_corners(rest_of_r, x0, line_end_y + kk, x1, y1);
            rest_of_r.waste_flag = 1;
            left_level = 2;
            top_level = 1;
        }
        wastes[r] = rest_of_r;
        const bool n_entered = N.W >= 1 && N.H >= 1;
        const int ni = n_entered ? append_waste(N) : -1;
        append_trim_strips(R, lm, tm, kk, line_end_x - x_start, line_end_y - y_start, left_level, top_level);
        // The next search meets the new strip below a row (or beside a single
        // piece) before the rest of the line.
        if (n_entered)
            std::swap(wastes[r], wastes[ni]);
        p += c;
    }
    compute_waste_statistics();
}
