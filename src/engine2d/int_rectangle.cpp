#include "engine2d/int_rectangle.h"

void clear_int_rectangle(t_int_rectangle& r)
{
    r.top_x = 0;
    r.top_y = 0;
    r.bottom_x = 0;
    r.bottom_y = 0;
    r.W = 0;
    r.H = 0;
}
