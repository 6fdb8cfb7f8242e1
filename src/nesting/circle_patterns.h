#pragma once
// Identical circles on a plain rectangular sheet are laid out by formula in
// staggered (hexagonal) or aligned (square) rows instead of by the search.

#include "nesting/layout_individual.h"
#include "nesting/true_shape_part.h"
#include "nesting/true_shape_stock.h"

#include <cstdint>
#include <vector>

class t_true_shape_technical_parameters;

// True, with the better of the two patterns in the individual, when every
// candidate is the same circle and the sheet a rectangle without holes;
// false, with the individual's layout empty, otherwise.
bool place_circle_pattern(t_layout_individual& individual, const t_true_shape_part_list& parts,
                          const t_true_shape_stock& stock, const std::vector<int32_t>& candidates, int32_t n,
                          const t_true_shape_technical_parameters& parameters);

// One pattern: hexagonal unless square. The positions are the lower left
// corners of the circles' cells in the sheet's working frame.
void fill_circle_pattern(t_layout_individual& individual, const t_true_shape_part_list& parts,
                         const t_true_shape_stock& stock, const std::vector<int32_t>& candidates, int32_t n,
                         bool square, const t_true_shape_technical_parameters& parameters);

// The same rows with the roles exchanged: circles of the radius of a circle
// sheet, in rows along the vertical side of the first candidate's outline
// (its first three vertices) and stacked along the other side. Nothing when
// the sheet is no circle or the first candidate has no such outline.
void fill_circle_pattern_variant(t_layout_individual& individual, const t_true_shape_part_list& parts,
                                 const t_true_shape_stock& stock, const std::vector<int32_t>& candidates,
                                 int32_t n, bool square, const t_true_shape_technical_parameters& parameters);
