#pragma once
// Steps that part and sheet preprocessing share: making stored arcs agree
// with their vertices, measuring holes, and carrying holes into a frame.

#include "core/polygon.h"
#include "core/shape.h"

#include <pugixml.hpp>

#include <optional>
#include <string>

#include <cstdint>
#include <vector>

// Every arc's end points become its vertices, its radius the distance from
// its centre to its start, and its angles follow.
void repair_outline_arcs(t_polygon& polygon, double eps);

// Repairs a polygon hole's arcs, updates the hole's box and area and returns
// the absolute area.
double measure_hole(t_hole& hole, double eps);

// Measures the first `count` initial holes (the array is cut to them) and
// gives their copies with the starting-corner transform applied.
std::vector<t_hole> orient_holes(std::vector<t_hole>& initial, int32_t count, int corner, int direction,
                                 double eps);

// Moves an outline so that its box starts at (0, 0) and measures it again;
// returns the shift, which the outline's holes take too.
t_point normalise_outline(t_polygon& polygon);

// A polygon hole turned counter-clockwise, so that every hole of a grid runs
// the same way whatever mirror the frame applied.
void orient_hole_counter_clockwise(t_hole& hole, double eps);

// Reads the "polygon" or "circle" child of a "main_shape" element, measured;
// returns the kind (0 polygon, 1 circle) or -1 with a reason.
int read_outline(pugi::xml_node main_shape, std::optional<t_polygon>& polygon,
                 std::optional<t_circle>& circle, std::string& failure);
// Every "hole" child, measured; false with a reason at the first that does
// not read.
bool read_holes(pugi::xml_node holes_node, std::vector<t_hole>& holes, std::string& failure);
