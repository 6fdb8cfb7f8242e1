#pragma once
// What the part and stock rows share about their outlines.

#include "core/fractional_number.h"
#include "core/shape_with_holes.h"
#include "model/tolerant_index.h"

#include <pugixml.hpp>

// A single polygon of four straight, axis-parallel sides (in either order of
// the axes) without holes: the outline of a plain rectangle.
bool is_rectangular_outline(const t_true_shape& outline);

// Releases the outline, reads "filename" and "shape" from the row and, when
// the row brings an outline with a main shape, gives its box as the sizes.
// Returns whether the sizes came from the outline.
bool read_xml_outline(pugi::xml_node row, t_true_shape& outline, t_fractional_number& length,
                      t_fractional_number& width);

// Adds to a row's place what t_true_shape::outline_equals compares: the kind
// and count of every shape and point list to the key, and values within the
// tolerance of every equal outline's values one by one.
void add_outline_place(t_index_place& place, const t_shape_with_holes* outline);
