// The steps the guillotine decoders of the sequence searches share: the empty
// sheet they start from, and pieces, cuts and free rectangles appended to the
// candidate's layout, whose arrays grow as needed.

#include "engine2d/free_rectangle_ga.h"

#include <algorithm>

// Has to run before the other steps of a decoding. The arrays keep their size and old entries from
// the previous run, so the counters, not the vector sizes, tell which entries are valid.
void t_piece_order_chromosome::start_decoding(const t_rectangular_stock& sheet)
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
    // 255 marks a piece as still to be placed; place_piece sets its entry to 0.
    std::fill(unplaced.begin(), unplaced.end(), 255);
}

int t_piece_order_chromosome::append_cut(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t thickness,
                                         int32_t level, int32_t tag)
{
    // Growing 16 entries at a time spares a resize on every append. The reference below is taken
    // only afterwards, because a resize may move the elements.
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
    c.cut_tag = tag;
    return num_cuts++;
}

void t_piece_order_chromosome::laid_extents(const t_rectangular_part& piece, int index, int64_t& px,
                                            int64_t& py) const
{
    // A non-zero rotation swaps the sides: a piece of 800 by 300 then gives px 300 and py 800.
    px = rotation[index] ? piece.width : piece.length;
    py = rotation[index] ? piece.length : piece.width;
}

// The sizes are taken as given, so the caller passes them already turned, as laid_extents returns
// them. The covered area is not updated here; take_block does that.
void t_piece_order_chromosome::place_piece(const t_rectangular_part* pcs, int idx, int32_t x, int32_t y,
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
    // Combines the turn chosen by the search with the one already noted in the record, so two
    // turns cancel out: (1 + 1) % 2 is 0.
    placed.rotated = static_cast<uint8_t>((rotation[idx] + pcs[idx].rotated) % 2);
    placed.demand_index = pcs[idx].index;
    placed.id = pcs[idx].id;
    unplaced[idx] = 0;
}

// Returns the index of the new entry. copy_of should live outside wastes, as growing the array may
// move its elements before the copy is made.
int t_piece_order_chromosome::append_waste(const t_layout_waste& copy_of)
{
    if (static_cast<int>(wastes.size()) <= num_wastes)
        wastes.resize(num_wastes + 16);
    wastes[num_wastes] = copy_of;
    return num_wastes++;
}

// The bands between a trimmed near border and the margin kept there, each a
// free rectangle of its own (too narrow to be used) behind its cut.
void t_piece_order_chromosome::append_trim_strips(const t_layout_waste& r, int32_t lm, int32_t tm, int32_t k,
                                                  int32_t bx, int32_t by, int32_t left_level,
                                                  int32_t top_level)
{
    const int32_t x0 = r.top_x;
    const int32_t y0 = r.top_y;
    if (lm > 0)
    {
        // Starts as a copy of r so that fields not set below carry over. For a rectangle at the
        // origin with lm 20 and k 4, the strip spans x from 0 to 16 and leaves 4 for the cut
        // before the margin ends at 20.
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
        // Begins to the right of the left margin, because the left strip is tm + by high and
        // already takes in the corner.
        strip.top_x = x0 + lm;
        strip.bottom_x = x0 + lm + bx;
        strip.top_y = y0;
        strip.bottom_y = tm - k;
        strip.W = strip.bottom_x - strip.top_x;
        strip.H = strip.bottom_y - strip.top_y;
        append_cut(x0 + lm, tm - k, x0 + lm + bx, tm - k, k, top_level);
    }
}

// p is a position in the order and order[p] the piece's index, which is what rotation is keyed by.
// A square piece is never offered a block turn, since its extents would stay the same.
t_laid_run t_piece_order_chromosome::laid_run(const t_rectangular_part& piece, int p) const
{
    t_laid_run run;
    laid_extents(piece, order[p], run.px, run.py);
    run.may_rotate = piece.allow_rotation != 0;
    run.may_turn_block = run.may_rotate && piece.length != piece.width && same_run[p] <= turn_run[p];
    return run;
}

t_laid_run t_piece_order_chromosome::take_block(const t_rectangular_part* pcs, int p,
                                                const t_block_choice& choice)
{
    const int count = choice.a * choice.b;
    // The turn flips every piece of the block, positions p to p + count - 1, and must come before
    // the extents are read so that they describe the turned piece.
    if (choice.turned)
        for (int i = p; i < p + count; i++)
            rotation[order[i]] = static_cast<uint8_t>((rotation[order[i]] + 1) % 2);
    t_laid_run laid;
    laid_extents(pcs[order[p]], order[p], laid.px, laid.py);
    // The first piece's extents stand for the whole block, so its pieces must be alike. A block of
    // 2 by 3 pieces of 400 by 300 adds 6 times 120000, or 720000.
    covered_area_by_parts_full += static_cast<double>(laid.px) * laid.py * count;
    return laid;
}
