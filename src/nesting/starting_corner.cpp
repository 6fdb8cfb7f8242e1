/*
 * Tells whether a corner and direction mirror the frame: with direction 1, corner 0 does and
 * corner 1 does not.
 */
#include "nesting/starting_corner.h"

t_starting_frame t_starting_frame::of(int corner, int direction)
{
    t_starting_frame frame;
    if (corner < 0 || corner > 3)
        return frame;
    const bool odd_corner = corner % 2 == 1;
    frame.mirrored = direction == 1 ? !odd_corner : odd_corner;
    frame.turned = direction == 1;
    return frame;
}
