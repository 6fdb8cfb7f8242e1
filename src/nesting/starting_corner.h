#pragma once
// The working frame of a run: every part and sheet is turned or mirrored so
// that the chosen starting corner of the sheet becomes its lower left corner
// and, with direction 1, the sheet is filled along y instead of x. The engine
// undoes the same transform on its results.

#include "core/point.h"

// Which kind of transform a corner and direction give. A mirrored frame makes
// turned angles run the other way; a turned frame swaps the axes, so a mirror
// of a placed part goes upside down instead of left to right.
struct t_starting_frame
{
    bool mirrored = false;
    bool turned = false;

    static t_starting_frame of(int corner, int direction);
};

// Corner 0 lower left, 1 lower right, 2 upper right, 3 upper left; any other
// corner leaves the shape as it is. Works on every shape that can be turned
// about a point and mirrored in x and y (polygons, circles, shapes, holes);
// bounding boxes are left for the caller to update.
template <typename Shape> void apply_starting_corner(Shape& shape, int corner, int direction)
{
    const t_point origin;
    switch (corner)
    {
    case 0:
        if (direction == 1)
        {
            shape.rotate(origin, 90);
            shape.mirror_x();
        }
        break;
    case 1:
        if (direction == 1)
            shape.rotate(origin, -90);
        else
            shape.mirror_x();
        break;
    case 2:
        if (direction == 1)
        {
            shape.rotate(origin, 90);
            shape.mirror_y();
        }
        else
            shape.rotate(origin, 180);
        break;
    case 3:
        if (direction == 1)
            shape.rotate(origin, 90);
        else
            shape.mirror_y();
        break;
    default:
        break;
    }
}
