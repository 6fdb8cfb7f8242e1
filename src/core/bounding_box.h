#pragma once
// Axis-parallel extent of shapes, drawings and placed parts.

#include <cstdio>

struct t_bounding_box
{
    // A tenth of the largest double rounded to six digits: the first extension
    // by any point sets both corners.
    static constexpr double empty_min = 1.79769e307;
    static constexpr double empty_max = -1.79769e307;

    double L = 0;
    double W = 0;
    double min_x = empty_min;
    double min_y = empty_min;
    double max_x = empty_max;
    double max_y = empty_max;

    void init() { *this = t_bounding_box(); }
    void reset() { init(); }
    void init_size(double L_, double W_) { init_all(L_, W_, 0, 0, L_, W_); }
    void init_all(double L_, double W_, double min_x_, double min_y_, double max_x_, double max_y_);
    // Extends the box by an item of box `item` placed at (x, y), turned by 90
    // degrees when swapped; sides move only outward and only by more than eps.
    void include_placed(const t_bounding_box& item, int orientation, int swap, double x, double y,
                        double eps);
    bool fits_in(const t_bounding_box& other, double margin) const;
    void dump(FILE* file) const;

    // Exact widening by a point, without updating L and W.
    void include_point(double x, double y);
    void update_extent()
    {
        L = max_x - min_x;
        W = max_y - min_y;
    }
};
