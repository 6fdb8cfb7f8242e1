/*
 * Grows an axis-aligned box around placed items or single points, and tests whether it fits in
 * another. The edges and the sizes L and W are stored separately; include_placed ends with
 * update_extent, while include_point moves only edges.
 */
#include "core/bounding_box.h"

#include "core/c_locale.h"
#include "core/real_helpers.h"

void t_bounding_box::init_all(double L_, double W_, double min_x_, double min_y_, double max_x_,
                              double max_y_)
{
    L = L_;
    W = W_;
    min_x = min_x_;
    min_y = min_y_;
    max_x = max_x_;
    max_y = max_y_;
}

void t_bounding_box::include_placed(const t_bounding_box& item, int orientation, int swap, double x, double y,
                                    double eps)
{
    // Any other orientation adds nothing, though update_extent still runs.
    if (orientation >= 0 && orientation <= 3)
    {
        // With L=4, W=2 and swap=1, an item at (10, 5) reaches to (12, 9).
        const double a = swap == 0 ? item.L : item.W;
        const double b = swap == 0 ? item.W : item.L;
        if (compare_eps(min_x, x, eps) > 0)
            min_x = x;
        if (compare_eps(max_x, x + a, eps) < 0)
            max_x = x + a;
        if (compare_eps(min_y, y, eps) > 0)
            min_y = y;
        if (compare_eps(max_y, y + b, eps) < 0)
            max_y = y + b;
    }
    update_extent();
}

bool t_bounding_box::fits_in(const t_bounding_box& other, double margin) const
{
    if (L > other.L || W > other.W)
        return false;
    // The margin loosens edges only, by twice its value per side; the size test above is exact.
    const double m2 = 2 * margin;
    return min_x >= other.min_x - m2 && max_x <= other.max_x + m2 && min_y >= other.min_y - m2 &&
           max_y <= other.max_y + m2;
}

void t_bounding_box::dump(FILE* file) const
{
    // Must live through the fprintf, as %lf takes its decimal separator from the locale.
    c_locale_scope scope;
    std::fprintf(file, "min_x=%lf\nmin_y=%lf\nmax_x=%lf\nmax_y=%lf\nL=%lf\nW=%lf\n", min_x, min_y, max_x,
                 max_y, L, W);
}

void t_bounding_box::include_point(double x, double y)
{
    // Separate tests, not else-if: in a box whose min exceeds its max, one point may set both.
    if (x < min_x)
        min_x = x;
    if (x > max_x)
        max_x = x;
    if (y < min_y)
        min_y = y;
    if (y > max_y)
        max_y = y;
}
