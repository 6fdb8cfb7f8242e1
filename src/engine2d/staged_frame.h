#pragma once
// What the two stage-aware decoders of strategy 2 read of the sheet and the
// parameters for every free rectangle: the margins at trimmed borders, the far
// trims, the cut direction of a stage and the last-stage rule.

#include "engine2d/engine_records.h"
#include "engine2d/layout_helpers.h"
#include "engine2d/sequence_strategy_b.h"
#include "engine2d/sheet_layout.h"

#include <algorithm>
#include <cstdint>

// What a free rectangle offers the staged decoders: its extents, the room
// kept at its trimmed near borders, the spans a row (SX) or a column (SY) of
// pieces may take up to the far trims (one kerf more, for the last piece needs
// none after it), whether its next cut runs across its width, whether it is
// of a last stage.
struct t_staged_room
{
    int64_t W = 0;
    int64_t H = 0;
    int64_t lm = 0;
    int64_t tm = 0;
    int64_t SX = 0;
    int64_t SY = 0;
    bool even = false;
    bool last = false;
};

struct t_staged_frame
{
    const t_rectangular_parameters& parameters;
    const t_rectangular_stock& sheet;
    int64_t k;
    int64_t M;
    int32_t stages;

    t_staged_frame(const t_rectangular_parameters& p, const t_rectangular_stock& s)
        : parameters(p), sheet(s), k(p.cutter_thickness), M(p.maximal_cut_length), stages(p.number_of_stages)
    {
    }

    // Room kept at a trimmed near border: the trim, but at least a kerf and a break.
    int32_t left_margin(const t_layout_waste& r) const
    {
        return r.top_x == 0 && sheet.trims.left != 0
                   ? static_cast<int32_t>(
                         std::max<int64_t>(sheet.trims.left, k + parameters.minimal_break_length_2d))
                   : 0;
    }
    int32_t top_margin(const t_layout_waste& r) const
    {
        return r.top_y == 0 && sheet.trims.top != 0
                   ? static_cast<int32_t>(
                         std::max<int64_t>(sheet.trims.top, k + parameters.minimal_break_width))
                   : 0;
    }
    int32_t right_trim(const t_layout_waste& r) const
    {
        return r.bottom_x == sheet.length ? sheet.trims.right : 0;
    }
    int32_t bottom_trim(const t_layout_waste& r) const
    {
        return r.bottom_y == sheet.width ? sheet.trims.bottom : 0;
    }

    // Even: the rectangle's next cut runs across its width (rows of pieces).
    bool even_parity(const t_layout_waste& r) const
    {
        return (r.waste_level + parameters.first_direction_multi_stages) % 2 == 0;
    }
    bool last_stage(const t_layout_waste& r) const
    {
        return kind_rule_at_most(stages, r.waste_level, r.waste_flag) != 0;
    }

    bool fits(int64_t x_size, int64_t y_size, const t_layout_waste& r, int orientation) const
    {
        return piece_fits_free_rectangle(static_cast<int32_t>(x_size), static_cast<int32_t>(y_size), r,
                                         orientation, sheet, parameters);
    }
    // A block as laid, judged in the room after the near margins.
    bool block_fits(int64_t bx, int64_t by, const t_layout_waste& r) const
    {
        return block_fits_inside_near_margins(bx, by, r, left_margin(r), top_margin(r), sheet, parameters);
    }
    // Whether a block lies inside the rectangle once the near margins and the
    // far trims are kept free. The fit test alone does not see the margins, and
    // the last stages take single lines without counting the room across them.
    bool inside_usable(int64_t bx, int64_t by, const t_layout_waste& r) const
    {
        return bx <= static_cast<int64_t>(r.W) - left_margin(r) - right_trim(r) &&
               by <= static_cast<int64_t>(r.H) - top_margin(r) - bottom_trim(r);
    }
    bool same_size_rejects(int64_t across, int64_t extent) const
    {
        const int64_t d = across - extent;
        return parameters.only_pieces_of_the_same_size_in_a_strip != 0 &&
               (d < 0 ? -d : d) > parameters.size_tolerance;
    }

    // False when the near margins leave no room or the run's first piece fits
    // the rectangle in neither orientation.
    bool room_for(const t_layout_waste& r, const t_laid_run& run, t_staged_room& room) const
    {
        room.lm = left_margin(r);
        room.tm = top_margin(r);
        if (r.top_x + room.lm > r.bottom_x || r.top_y + room.tm > r.bottom_y)
            return false;
        if (!fits(run.px, run.py, r, 0) && !(run.may_rotate && fits(run.px, run.py, r, 1)))
            return false;
        room.W = r.W;
        room.H = r.H;
        room.SX = r.W - room.lm + k - right_trim(r);
        room.SY = r.H - room.tm + k - bottom_trim(r);
        room.even = even_parity(r);
        room.last = last_stage(r);
        return true;
    }

    static int64_t count_of(int64_t span, int64_t size) { return span < 0 || size <= 0 ? 0 : span / size; }
    // A split cut beside a sliver narrower than the kerf only cuts the sliver.
    int32_t split_thickness(int32_t extent) const
    {
        return static_cast<int32_t>(extent < 0 ? extent + k : k);
    }
};

// Sets a free rectangle's corners and extents.
inline void set_corners(t_layout_waste& w, int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    w.top_x = x0;
    w.top_y = y0;
    w.bottom_x = x1;
    w.bottom_y = y1;
    w.W = x1 - x0;
    w.H = y1 - y0;
}
