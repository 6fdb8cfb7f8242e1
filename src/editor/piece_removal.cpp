// Removing a placed piece, and the fit test asked before every insertion.

#include "editor/insertion_plan.h"
#include "editor/layout_editor.h"
#include "editor/record_helpers.h"

#include <algorithm>
#include <cstdlib>

// Takes a placed piece out of the layout, answers whether a rectangle could be inserted, and tells
// whether a free rectangle is bounded by full first-stage cuts. A removal picks the cuts that may
// go while the piece record still exists, then turns the piece's place into a free rectangle,
// erases the record, prunes those cuts and refreshes the largest free area. The two insertion
// questions share one test, which makes a plan and discards it. The layout keeps counters beside
// its vectors, so records and counters have to change together.
void t_layout_editor::remove_piece(int32_t i)
{
    if (!layout)
        return;
    if (i >= 0 && i < layout->num_pieces)
    {
        const t_layout_piece piece = layout->pieces[i];
        layout->covered_area_by_parts_full -= static_cast<double>(piece.length) * piece.width;
        // Taken while the piece is still there: the cuts that only it may hold.
        std::vector<int32_t> candidates;
        int side = 0;
        for (int c = 0; c < layout->num_cuts; c++)
            if (cut_touches_piece(layout->cuts[c], piece, side) || cut_touches_no_piece(layout->cuts[c]))
                candidates.push_back(c);
        t_layout_waste freed;
        set_corners(freed, piece.top_x, piece.top_y, piece.bottom_x, piece.bottom_y);
        append_waste(freed);
        remove_piece_record(i);
        if (!candidates.empty())
            prune_candidates(candidates);
        refresh_largest_free_area();
    }
    recompute_cuts();
    notify();
}

void t_layout_editor::remove_piece_record(int32_t i)
{
    if (!layout || i < 0 || i >= layout->num_pieces)
        return;
    // The vector may be longer than the counter says; cutting it to the count first keeps size and
    // counter equal after the erase.
    layout->pieces.resize(layout->num_pieces);
    layout->pieces.erase(layout->pieces.begin() + i);
    layout->num_pieces--;
    // The pieces behind the gap moved down one place, so demand_index follows the position: with
    // piece 1 of 4 gone, the old pieces 2 and 3 get 1 and 2.
    for (int k = i; k < layout->num_pieces; k++)
        layout->pieces[k].demand_index = k;
}

void t_layout_editor::can_insert_piece(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t direction,
                                       bool& fits)
{
    test_insertion(std::nullopt, x1, y1, x2, y2, direction, fits);
}

void t_layout_editor::can_insert_piece_into(int32_t rectangle, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                            uint8_t direction, bool& fits)
{
    test_insertion(rectangle, x1, y1, x2, y2, direction, fits);
}

void t_layout_editor::test_insertion(std::optional<int32_t> only, int32_t x1, int32_t y1, int32_t x2,
                                     int32_t y2, uint8_t direction, bool& fits)
{
    default_maximal_cut_length();
    if (x1 > x2 && y1 > y2)
    {
        // Corners given in reverse are exchanged, so (50, 40) to (10, 10) starts at (10, 10) with
        // extents 40 and 30.
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    if (!can_work())
    {
        fits = false;
        return;
    }
    if (!layout)
        return;
    // The same plan the insertion makes, so that both answer alike.
    t_insertion_plan plan;
    // Mode 1 refuses before a plan is made.
    fits = mode != 1 &&
           plan_insertion(x1, y1, std::abs(x2 - x1), std::abs(y2 - y1), direction, mode == 2, only, plan);
}

bool t_layout_editor::is_first_stage_rectangle(const t_layout_waste& r) const
{
    const int32_t k = parameters.cutter_thickness;
    const bool across_x = parameters.first_direction_multi_stages == 0;
    // With trims a full first-stage cut may also start or end at the placement
    // offset of the trimmed border instead of the border itself.
    auto offset = [k](int32_t trim, int32_t brk) { return trim != 0 ? std::max(trim, k + brk) : 0; };
    // A trim of 10 with cutter 4 and break 20 gives an offset of 24; without a trim it is 0.
    const int32_t span = across_x ? sheet.length : sheet.width;
    const int32_t start_offset = across_x ? offset(sheet.trims.left, parameters.minimal_break_length_2d)
                                          : offset(sheet.trims.top, parameters.minimal_break_width);
    const int32_t end_offset = across_x ? offset(sheet.trims.right, parameters.minimal_break_length_2d)
                                        : offset(sheet.trims.bottom, parameters.minimal_break_width);
    const int32_t low = across_x ? r.top_y : r.top_x;
    const int32_t high = across_x ? r.bottom_y : r.bottom_x;
    // The sheet's own border bounds a side as well as a cut does.
    bool low_side = low == 0;
    bool high_side = high == (across_x ? sheet.width : sheet.length);
    for (int i = 0; i < layout->num_cuts; i++)
    {
        const t_layout_cut& c = layout->cuts[i];
        if (c.is_horizontal() != across_x)
            continue;
        const t_cut_span s = span_along(c, across_x);
        const bool full =
            (s.from == 0 || s.from == start_offset) && (s.to == span || s.to == span - end_offset);
        if (!full)
            continue;
        // A cut occupies its thickness after its line: at 100 with thickness 4, it bounds a
        // rectangle starting at 104.
        if (s.at + c.thickness == low)
            low_side = true;
        else if (s.at == high)
            high_side = true;
    }
    return low_side && high_side;
}
