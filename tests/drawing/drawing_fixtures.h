#pragma once
// Small sheets and shapes shared by the headless and the GUI drawing tests.

#include "core/shape_with_holes.h"
#include "model/result_sheet.h"
#include "model/result_true_shape_sheet.h"

// A piece or waste from its lower-left corner (x, y) and its extent.
t_placed_piece fixture_piece(double x, double y, double length, double width, int32_t colour = 0xffffff);
t_waste_piece fixture_waste(double x, double y, double length, double width);

// A 1000 x 500 sheet labelled "Oak 18", quantity 2, cut once along x = 600
// and once along y = 300 left of it:
//
//   500 +------------+--------+
//       |  piece 1   |        |
//   300 +---(blue)---+ waste  |
//       |  piece 0   |        |
//       |   (red)    |        |
//     0 +------------+--------+
//       0           600     1000
t_result_sheet fixture_sheet();

// A 200 x 100 rectangle whose right side bulges out to x = 250 by a
// counter-clockwise half circle, with a round hole at (60, 50) of radius 25
// and a square hole from (120, 30) to (160, 70).
t_shape_with_holes fixture_outline_with_arcs();

// A 300 x 200 sheet with a round hole at (250, 150) of radius 20; a red
// 100 x 100 part at (10, 10) with a round hole at (60, 60) of radius 20, and
// a blue 16 x 16 part inside that hole (depth 1).
t_result_true_shape_sheet fixture_true_shape_sheet();

t_shape polygon_shape(const std::vector<t_vertex>& vertices);
t_shape circle_shape(double x, double y, double radius);
