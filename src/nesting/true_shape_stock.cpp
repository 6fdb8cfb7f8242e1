/*
 * Copies, compares and allocates stock sheets and derives figures from a whole list of them. The
 * comparison and the rectangle test use the given outline, not the oriented or normalised one.
 * smallest_width_step reads bounding boxes, so these must be filled in before it is called.
 */
#include "nesting/true_shape_stock.h"

#include "nesting/true_shape_part.h"

#include <algorithm>
#include <limits>

void t_true_shape_stock::assign(const t_true_shape_stock& other)
{
    // Without this return a self-assignment would drop the sheet's own offset shapes below.
    if (this == &other)
        return;
    *this = other;
    offsetted_polygon.reset();
    offsetted_circle.reset();
}

// A missing outline makes two sheets different, even when both lack it.
bool t_true_shape_stock::same_stock(const t_true_shape_stock& a, const t_true_shape_stock& b,
                                    double tolerance)
{
    if (a.type != b.type)
        return false;
    if (a.type == 1)
    {
        if (!a.initial_circle || !b.initial_circle || !a.initial_circle->equals(*b.initial_circle, tolerance))
            return false;
    }
    else if (!a.initial_polygon || !b.initial_polygon ||
             !a.initial_polygon->equals(*b.initial_polygon, tolerance))
        return false;
    return a.num_holes == b.num_holes && same_holes(a.initial_holes, b.initial_holes, a.num_holes, tolerance);
}

bool t_true_shape_stock::is_rectangle(double tolerance) const
{
    return type == 0 && initial_polygon && initial_polygon->is_axis_rectangle(tolerance);
}

void t_true_shape_stock_list::allocate(int32_t n)
{
    // Emptying first means that n of 0 or less leaves an empty list with count 0.
    init();
    if (n <= 0)
        return;
    count = n;
    items.resize(static_cast<size_t>(n));
    groups.assign(static_cast<size_t>(n), 0);
    for (int32_t i = 0; i < n; ++i)
        items[static_cast<size_t>(i)].index = i;
}

bool t_true_shape_stock_list::all_rectangles(double tolerance) const
{
    // True for an empty list as well.
    return std::all_of(items.begin(), items.end(),
                       [tolerance](const t_true_shape_stock& s) { return s.is_rectangle(tolerance); });
}

double t_true_shape_stock_list::smallest_width_step() const
{
    double smallest = std::numeric_limits<double>::max();
    bool any = false;
    for (const t_true_shape_stock& s : items)
    {
        double width;
        if (s.initial_polygon)
            width = s.initial_polygon->bounding_box.W;
        else if (s.initial_circle)
            width = 2 * s.initial_circle->radius;
        else
            continue;
        smallest = std::min(smallest, width);
        any = true;
    }
    // A polygon 1000 wide and a circle of radius 250 give a smallest width of 500 and so a step of
    // 1.
    return any ? smallest / 500 : 0;
}

int64_t true_shape_stock_bytes(int64_t vertices, int64_t holes, int64_t units)
{
    return units *
           (static_cast<int64_t>(sizeof(t_true_shape_stock)) + 3 * true_shape_outline_bytes(vertices, holes));
}
