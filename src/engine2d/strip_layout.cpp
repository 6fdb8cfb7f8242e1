/*
 * Turns a list of strips into the pieces, cuts and waste rectangles of one sheet. The strips are
 * walked in order with two running positions, u along a strip and v across the strips, and a small
 * drawing class maps both to sheet x and y, so one walk serves both directions. Cuts are bands
 * left free between neighbouring rectangles, and the walk has to advance past each of them. The
 * totals are computed last, from the finished vectors.
 */
#include "engine2d/strip_layout.h"

#include <algorithm>
#include <functional>

namespace
{
// Collects rectangles and cuts given along (u) and across (v) the strips and
// stores them in sheet coordinates.
class strip_drawing
{
  public:
    strip_drawing(t_sheet_layout& layout, bool crosswise) : layout_(layout), crosswise_(crosswise) {}

    void waste(int32_t u0, int32_t v0, int32_t u1, int32_t v1)
    {
        // Empty or negative rectangles are dropped here, so callers may pass whatever is left over
        // without testing it, such as a missing trim or a strip filled to its end.
        if (u1 <= u0 || v1 <= v0)
            return;
        t_layout_waste w;
        place(u0, v0, u1, v1, w.top_x, w.top_y, w.bottom_x, w.bottom_y);
        w.W = w.bottom_x - w.top_x;
        w.H = w.bottom_y - w.top_y;
        layout_.wastes.push_back(w);
    }

    void piece(int32_t u0, int32_t v0, int32_t u1, int32_t v1, const t_strip_piece& p)
    {
        t_layout_piece piece;
        place(u0, v0, u1, v1, piece.top_x, piece.top_y, piece.bottom_x, piece.bottom_y);
        piece.length = piece.bottom_x - piece.top_x;
        piece.width = piece.bottom_y - piece.top_y;
        piece.rotated = p.rotated;
        piece.demand_index = p.part_type;
        piece.id = 0;
        layout_.pieces.push_back(piece);
    }

    // A cut along the strips at v from u0 to u1 (along = true), or across
    // them at u from v0 to v1.
    void cut(bool along, int32_t at, int32_t from, int32_t to, int32_t thickness, int32_t level)
    {
        // Only the near edge of the cut is stored, as a line of no width. The material it removes
        // lies beyond that line, towards greater u or v, and callers start the next rectangle
        // after the thickness.
        t_layout_cut c;
        if (along)
            place(from, at, to, at, c.top_x, c.top_y, c.bottom_x, c.bottom_y);
        else
            place(at, from, at, to, c.top_x, c.top_y, c.bottom_x, c.bottom_y);
        c.thickness = thickness;
        c.level = level;
        layout_.cuts.push_back(c);
    }

  private:
    void place(int32_t u0, int32_t v0, int32_t u1, int32_t v1, int32_t& x0, int32_t& y0, int32_t& x1,
               int32_t& y1) const
    {
        // Crosswise swaps the axes: u 0 to 50 and v 10 to 30 become x 10 to 30 and y 0 to 50. Near
        // corners stay near corners, so lengths remain positive.
        if (crosswise_)
            x0 = v0, y0 = u0, x1 = v1, y1 = u1;
        else
            x0 = u0, y0 = v0, x1 = u1, y1 = v1;
    }

    t_sheet_layout& layout_;
    bool crosswise_;
};

// Limits a cut to the room before the edge: with kerf 4, room 9 gives 4, room 2 gives 2 and a
// negative room gives 0.
int32_t cut_thickness(int32_t kerf, int64_t room)
{
    return static_cast<int32_t>(std::max<int64_t>(0, std::min<int64_t>(kerf, room)));
}

void fill_totals(t_sheet_layout& layout)
{
    layout.num_pieces = static_cast<int32_t>(layout.pieces.size());
    layout.num_cuts = static_cast<int32_t>(layout.cuts.size());
    layout.num_wastes = static_cast<int32_t>(layout.wastes.size());
    layout.piece_capacity = layout.num_pieces;
    layout.covered_area_by_parts_full = 0;
    layout.last_x = layout.last_y = 0;
    for (const t_layout_piece& p : layout.pieces)
    {
        // The cast comes before the product so that large sides are multiplied as doubles and
        // cannot overflow 32 bits.
        layout.covered_area_by_parts_full += static_cast<double>(p.length) * p.width;
        layout.last_x = std::max(layout.last_x, p.bottom_x);
        layout.last_y = std::max(layout.last_y, p.bottom_y);
    }
    std::vector<double> areas;
    layout.waste_surface = 0;
    for (const t_layout_waste& w : layout.wastes)
    {
        const double a = static_cast<double>(w.W) * w.H;
        layout.waste_surface += a;
        areas.push_back(a);
    }
    std::sort(areas.begin(), areas.end(), std::greater<double>());
    // Padding with zeros keeps the three reads below valid when there are fewer than three wastes.
    areas.resize(std::max<size_t>(areas.size(), 3), 0.0);
    layout.area_max1 = areas[0];
    layout.area_max2 = areas[1];
    layout.area_max3 = areas[2];
    const double sheet = static_cast<double>(layout.L) * layout.W;
    layout.covered_area_percent = sheet > 0 ? 100 * layout.covered_area_by_parts_full / sheet : 0;
}
} // namespace

void lay_out_strips(const std::vector<t_strip>& strips, int32_t sheet_length, int32_t sheet_width,
                    const t_engine_trims& trims, int32_t kerf, bool crosswise, t_sheet_layout& layout)
{
    layout.init();
    layout.L = sheet_length;
    layout.W = sheet_width;
    const int32_t extent_u = crosswise ? sheet_width : sheet_length;
    const int32_t extent_v = crosswise ? sheet_length : sheet_width;
    const int32_t near_u = crosswise ? trims.top : trims.left;
    const int32_t near_v = crosswise ? trims.left : trims.top;
    strip_drawing draw(layout, crosswise);

    int32_t v = 0;
    if (near_v > 0)
    {
        // The cut ends exactly at the trim: near_v 10 and kerf 4 give waste 0 to 6 and a cut from
        // 6 to 10. A trim of 3 gives no waste and a cut 3 thick.
        const int32_t at = std::max(near_v - kerf, 0);
        draw.waste(0, 0, extent_u, at);
        draw.cut(true, at, 0, extent_u, std::min(near_v, kerf), 1);
        v = near_v;
    }
    int32_t v_end = v;
    for (const t_strip& strip : strips)
    {
        const int32_t height = strip.across - kerf;
        draw.waste(0, v, near_u, v + height);
        int32_t u = near_u;
        int32_t u_end = u;
        for (const t_strip_piece& p : strip.pieces)
        {
            const int32_t length = p.along - kerf;
            const int32_t depth = p.across - kerf;
            draw.piece(u, v, u + length, v + depth, p);
            if (depth < height)
            {
                // With kerf 4, strip 104 and piece 94, height is 100 and depth 90: the cut takes 4
                // and a waste 6 high remains. A gap no larger than the kerf goes wholly into the
                // cut.
                const int32_t t = cut_thickness(kerf, height - depth);
                draw.cut(true, v + depth, u, u + length, t, 3);
                draw.waste(u, v + depth + t, u + length, v + height);
            }
            const int32_t t = cut_thickness(kerf, static_cast<int64_t>(extent_u) - (u + length));
            draw.cut(false, u + length, v, v + height, t, 2);
            // u_end follows the real cut and u the nominal one. They differ only near the far
            // edge, where u_end keeps the closing waste from starting outside the sheet.
            u_end = u + length + t;
            u += p.along;
        }
        draw.waste(u_end, v, extent_u, v + height);
        const int32_t t = cut_thickness(kerf, static_cast<int64_t>(extent_v) - (v + height));
        draw.cut(true, v + height, 0, extent_u, t, 1);
        v_end = v + height + t;
        v += strip.across;
    }
    draw.waste(0, v_end, extent_u, extent_v);
    fill_totals(layout);
}
