#pragma once
// Rows no sheet grid can show, for the tests that write them in the sheet
// form and read them back: a drawn part and a bar piece.

#include "model/part.h"

#include <memory>

// An L-shaped outline 300 × 200, as a drawing file gives it.
inline t_true_shape l_shaped_outline(const char* file)
{
    t_true_shape outline;
    outline.filename.assign_text(file);
    outline.shape = std::make_unique<t_shape_with_holes>();
    outline.shape->main_shape->polygon = std::make_unique<t_polygon>();
    outline.shape->main_shape->polygon->set_l_shape(300, 200, 100, 50);
    outline.shape->holes.reset();
    outline.shape->main_shape->update_bounding_box();
    return outline;
}

// Labelled "drawn": turned in steps of 15°, mirrored.
inline t_part drawn_part()
{
    t_part drawn;
    drawn.shape = l_shaped_outline("bracket.dxf");
    drawn.length = t_fractional_number::from_int(300);
    drawn.width = t_fractional_number::from_int(200);
    drawn.rotation_step = 15;
    drawn.allow_mirror = 1;
    drawn.label.assign_text("drawn");
    return drawn;
}

// Labelled "bar": 600 long, its ends cut at 45° and 60°.
inline t_part mitred_bar()
{
    t_part bar;
    bar.length = t_fractional_number::from_int(600);
    bar.angle_1 = 45;
    bar.angle_2 = 60;
    bar.label.assign_text("bar");
    return bar;
}
