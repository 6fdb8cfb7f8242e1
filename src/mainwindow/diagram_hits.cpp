/*
 * Finds which piece, waste or cut of a sheet lies under a pixel of the diagram. Each element's two
 * corners go through the view's mapping first, so the comparison is made in whole screen pixels at
 * whatever scale the view has. The result is an index into the sheet's own vector.
 */
#include "mainwindow/diagram_hits.h"

#include <cstdlib>

namespace
{
// Screen y runs downwards, the sheet's upwards: a rectangle's bottom_y is its
// upper edge on the screen.
template <class Rectangle>
int32_t hit_rectangle(const std::vector<Rectangle>& rectangles, const t_device_mapping& view, int32_t px,
                      int32_t py)
{
    for (std::size_t i = 0; i < rectangles.size(); ++i)
    {
        const Rectangle& r = rectangles[i];
        const t_device_point low = view.map(r.top_x.to_double(), r.top_y.to_double());
        const t_device_point high = view.map(r.bottom_x.to_double(), r.bottom_y.to_double());
        // Strict on all four sides: a pixel on an edge shared by two neighbours hits neither.
        if (low.x < px && px < high.x && high.y < py && py < low.y)
            return static_cast<int32_t>(i);
    }
    return -1;
}
} // namespace

int32_t hit_piece(const t_result_sheet& sheet, const t_device_mapping& view, int32_t px, int32_t py)
{
    return hit_rectangle(sheet.pieces, view, px, py);
}

int32_t hit_waste(const t_result_sheet& sheet, const t_device_mapping& view, int32_t px, int32_t py)
{
    return hit_rectangle(sheet.wastes, view, px, py);
}

int32_t hit_cut(const t_result_sheet& sheet, const t_device_mapping& view, int32_t px, int32_t py)
{
    for (std::size_t i = 0; i < sheet.cuts.size(); ++i)
    {
        const t_cut_line& c = sheet.cuts[i];
        const t_device_point low = view.map(c.top_x.to_double(), c.top_y.to_double());
        const t_device_point high = view.map(c.bottom_x.to_double(), c.bottom_y.to_double());
        // A cut whose ends map to one y is tested as horizontal, any other as vertical. For one at
        // y 100 from x 10 to 200, the pixel (50, 105) hits, while (50, 106) and (10, 100) do not.
        const bool hit = low.y == high.y
                             ? low.x < px && px < high.x && std::abs(py - low.y) <= cut_hit_distance
                             : high.y < py && py < low.y && std::abs(px - low.x) <= cut_hit_distance;
        if (hit)
            return static_cast<int32_t>(i);
    }
    return -1;
}
