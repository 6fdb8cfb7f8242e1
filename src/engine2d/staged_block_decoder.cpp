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

void t_piece_order_chromosome_b::start_decoding(const t_rectangular_stock& sheet)
{
    if (wastes.empty())
        wastes.resize(4);
    t_layout_waste& whole = wastes[0];
    whole.init();
    whole.bottom_x = sheet.length;
    whole.bottom_y = sheet.width;
    whole.W = sheet.length;
    whole.H = sheet.width;
    whole.neighbour_0 = whole.neighbour_1 = whole.neighbour_2 = whole.neighbour_3 = -1;
    whole.owner_index = -1;
    num_wastes = 1;
    num_cuts = 0;
    num_pieces = 0;
    covered_area_by_parts_full = 0;
    waste_area = 0;
    std::fill(unplaced.begin(), unplaced.end(), 255);
}

int t_piece_order_chromosome_b::append_cut(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t thickness,
                                           int32_t level)
{
    if (static_cast<int>(cuts.size()) <= num_cuts)
        cuts.resize(num_cuts + 16);
    t_layout_cut& c = cuts[num_cuts];
    c.init();
    c.top_x = x1;
    c.top_y = y1;
    c.bottom_x = x2;
    c.bottom_y = y2;
    c.thickness = thickness;
    c.level = level;
    return num_cuts++;
}

void t_piece_order_chromosome_b::laid_extents(const t_rectangular_part& piece, int index, int64_t& px,
                                              int64_t& py) const
{
    px = rotation[index] ? piece.width : piece.length;
    py = rotation[index] ? piece.length : piece.width;
}

void t_piece_order_chromosome_b::place_piece(const t_rectangular_part* pcs, int idx, int32_t x, int32_t y,
                                             int32_t x_size, int32_t y_size)
{
    if (static_cast<int>(pieces.size()) <= num_pieces)
        pieces.resize(num_pieces + 16);
    t_layout_piece& placed = pieces[num_pieces++];
    placed.top_x = x;
    placed.top_y = y;
    placed.bottom_x = x + x_size;
    placed.bottom_y = y + y_size;
    placed.length = x_size;
    placed.width = y_size;
    placed.rotated = static_cast<uint8_t>((rotation[idx] + pcs[idx].rotated) % 2);
    placed.demand_index = pcs[idx].index;
    placed.id = pcs[idx].id;
    unplaced[idx] = 0;
}

int t_piece_order_chromosome_b::append_waste(const t_layout_waste& copy_of)
{
    if (static_cast<int>(wastes.size()) <= num_wastes)
        wastes.resize(num_wastes + 16);
    wastes[num_wastes] = copy_of;
    return num_wastes++;
}

// The bands between a trimmed near border and the margin kept there, each a
// free rectangle of its own (too narrow to be used) behind its cut.
void t_piece_order_chromosome_b::append_trim_strips(const t_layout_waste& r, int32_t lm, int32_t tm,
                                                    int32_t k, int32_t bx, int32_t by, int32_t left_level,
                                                    int32_t top_level)
{
    const int32_t x0 = r.top_x;
    const int32_t y0 = r.top_y;
    if (lm > 0)
    {
        t_layout_waste& strip = wastes[append_waste(r)];
        strip.owner_index = -1;
        strip.top_x = x0;
        strip.bottom_x = lm - k;
        strip.top_y = y0;
        strip.bottom_y = y0 + tm + by;
        strip.W = strip.bottom_x - strip.top_x;
        strip.H = strip.bottom_y - strip.top_y;
        append_cut(lm - k, y0, lm - k, y0 + tm + by, k, left_level);
    }
    if (tm > 0)
    {
        t_layout_waste& strip = wastes[append_waste(r)];
        strip.owner_index = -1;
        strip.top_x = x0 + lm;
        strip.bottom_x = x0 + lm + bx;
        strip.top_y = y0;
        strip.bottom_y = tm - k;
        strip.W = strip.bottom_x - strip.top_x;
        strip.H = strip.bottom_y - strip.top_y;
        append_cut(x0 + lm, tm - k, x0 + lm + bx, tm - k, k, top_level);
    }
}

void t_piece_order_chromosome_b::decode_staged_blocks(const t_two_decoder_ga& context,
                                                      const t_rectangular_part* pcs, int n,
                                                      const t_rectangular_stock& sheet,
                                                      const t_block_table& table)
{
    const t_staged_frame frame(context.parameters, sheet);
    const int64_t k = frame.k;
    const int64_t M = frame.M;
    start_decoding(sheet);
    last_x = last_y = 0;

    int p = 0;
    while (p < n)
    {
        const int first_index = order[p];
        const t_rectangular_part& piece = pcs[first_index];
        int64_t px = 0;
        int64_t py = 0;
        laid_extents(piece, first_index, px, py);
        const bool may_rotate = piece.allow_rotation != 0;
        const bool may_turn_block = may_rotate && piece.length != piece.width && same_run[p] <= turn_run[p];

        t_block_choice choice;
        choice.area = static_cast<double>(sheet.length) * sheet.width;
        for (int r = 0; r < num_wastes && choice.rect < 0; r++)
        {
            const t_layout_waste& R = wastes[r];
            if (R.waste_level >= frame.stages)
                continue;
            const int64_t lm = frame.left_margin(R);
            const int64_t tm = frame.top_margin(R);
            if (R.top_x + lm > R.bottom_x || R.top_y + tm > R.bottom_y)
                continue;
            if (!frame.fits(px, py, R, 0) && !(may_rotate && frame.fits(px, py, R, 1)))
                continue;
            const int64_t W = R.W;
            const int64_t H = R.H;
            const int64_t SX = W - lm + k - frame.right_trim(R);
            const int64_t SY = H - tm + k - frame.bottom_trim(R);
            const bool even = frame.even_parity(R);
            const bool last = frame.last_stage(R);
            int64_t cols = t_staged_frame::count_of(SX, px + k);
            int64_t cols_t = t_staged_frame::count_of(SX, py + k);
            int64_t rows = t_staged_frame::count_of(SY, py + k);
            int64_t rows_t = t_staged_frame::count_of(SY, px + k);
            if (last && even)
                rows = rows_t = 1;
            else if (last)
                cols = cols_t = 1;
            const int64_t Z = std::min<int64_t>(std::max(cols * rows, cols_t * rows_t), same_run[p]);

            // xs and ys: one piece's extents as laid in the block, lines: its
            // columns (even) or rows (odd). The cuts between the lines and the
            // one beside the block also cross the margin kept at a trimmed
            // near border; only a single line filling the rectangle needs none.
            auto candidate = [&](int64_t bx, int64_t by, int64_t xs, int64_t ys, int64_t lines)
            {
                if (last && (even ? frame.same_size_rejects(H, ys) : frame.same_size_rejects(W, xs)))
                    return false;
                if (!frame.inside_usable(bx, by, R) || !frame.block_fits(bx, by, R))
                    return false;
                return even ? W <= M && (tm + by <= M || (bx == W && lines == 1))
                            : H <= M && (lm + bx <= M || (by == H && lines == 1));
            };
            for (int64_t q = Z; q >= 1; q--)
            {
                bool accepted = false;
                const t_block_table::pair* pairs = table.entry(static_cast<int>(q));
                const int pair_count = table.count(static_cast<int>(q));
                for (int e = 0; e < pair_count; e++)
                {
                    const int32_t a = pairs[e].a;
                    const int32_t b = pairs[e].b;
                    if (a <= cols && b <= rows)
                    {
                        const int64_t bx = a * px + (a - 1) * k;
                        const int64_t by = b * py + (b - 1) * k;
                        if (candidate(bx, by, px, py, even ? a : b) &&
                            context.consider_block(R, static_cast<int32_t>(bx), static_cast<int32_t>(by), r,
                                                   choice, a, b))
                        {
                            choice.turned = false;
                            accepted = true;
                        }
                    }
                    if (!accepted && may_turn_block && a <= cols_t && b <= rows_t)
                    {
                        const int64_t bx = a * py + (a - 1) * k;
                        const int64_t by = b * px + (b - 1) * k;
                        if (candidate(bx, by, py, px, even ? a : b) &&
                            context.consider_block(R, static_cast<int32_t>(bx), static_cast<int32_t>(by), r,
                                                   choice, a, b))
                        {
                            choice.turned = true;
                            accepted = true;
                        }
                    }
                }
                if (accepted)
                    break;
            }
        }
        if (choice.rect < 0)
        {
            p++;
            continue;
        }

        const int r = choice.rect;
        const int32_t a = choice.a;
        const int32_t b = choice.b;
        const int count = a * b;
        if (choice.turned)
            for (int i = p; i < p + count; i++)
                rotation[order[i]] = static_cast<uint8_t>((rotation[order[i]] + 1) % 2);
        laid_extents(piece, first_index, px, py);
        const int32_t kk = static_cast<int32_t>(k);
        const int32_t spx = static_cast<int32_t>(px);
        const int32_t spy = static_cast<int32_t>(py);
        const int32_t bx = a * spx + (a - 1) * kk;
        const int32_t by = b * spy + (b - 1) * kk;
        covered_area_by_parts_full += static_cast<double>(px) * py * count;
        const t_layout_waste R = wastes[r];
        const int32_t s = R.waste_level;
        const bool even = frame.even_parity(R);
        const int32_t lm = frame.left_margin(R);
        const int32_t tm = frame.top_margin(R);
        const int32_t x_start = R.top_x + lm;
        const int32_t y_start = R.top_y + tm;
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

        // Lines of pieces: columns side by side at even parity, rows one below
        // the other at odd parity. A single line as wide (or high) as the
        // rectangle leaves its pieces to cuts of the rectangle's own stage.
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
        append_trim_strips(R, lm, tm, kk, bx, by, even ? 1 : 2, even ? 2 : 1);

        // Split: N keeps the stage and runs across the rectangle; R' beside
        // (even) or below (odd) the block belongs to the next stage.
        t_layout_waste N = R;
        N.owner_index = r;
        t_layout_waste Rp = R;
        const int32_t block_right = x_start + bx;
        const int32_t block_bottom = y_start + by;
        auto set_corners = [](t_layout_waste& w, int32_t x0, int32_t y0, int32_t x1, int32_t y1)
        {
            w.top_x = x0;
            w.top_y = y0;
            w.bottom_x = x1;
            w.bottom_y = y1;
            w.W = x1 - x0;
            w.H = y1 - y0;
        };
        if (even)
        {
            set_corners(N, R.top_x, block_bottom + kk, R.bottom_x, R.bottom_y);
            set_corners(Rp, block_right + kk, R.top_y, R.bottom_x, block_bottom);
            if (N.H > -kk)
                append_cut(R.top_x, block_bottom, R.bottom_x, block_bottom, frame.split_thickness(N.H), s);
            if (Rp.W > -kk)
                append_cut(block_right, R.top_y, block_right, block_bottom, frame.split_thickness(Rp.W),
                           s + 1);
        }
        else
        {
            set_corners(N, block_right + kk, R.top_y, R.bottom_x, R.bottom_y);
            set_corners(Rp, R.top_x, block_bottom + kk, block_right, R.bottom_y);
            if (N.W > -kk)
                append_cut(block_right, R.top_y, block_right, R.bottom_y, frame.split_thickness(N.W), s);
            if (Rp.H > -kk)
                append_cut(R.top_x, block_bottom, block_right, block_bottom, frame.split_thickness(Rp.H),
                           s + 1);
        }
        N.waste_level = s;
        N.waste_flag = 1;
        Rp.waste_level = s + 1;
        Rp.waste_flag = 1;
        wastes[r] = Rp;
        if (N.W >= 1 && N.H >= 1)
            append_waste(N);
        p += count;
    }
    compute_waste_statistics();
}
