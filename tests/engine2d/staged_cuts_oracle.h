#pragma once
// How many stages of guillotine cuts a sheet's pieces need, worked out from the
// pieces alone (no engine code): stage 0 cuts run across the whole region in
// the first direction, stage 1 across each of the resulting slabs in the other
// direction, and so on, every stage cutting at every gap it can. A layout of S
// stages, as the staged decoders build them, needs cut levels 0 to S: the last
// level separates the pieces of a line, no trimming after it.

#include "../support/sheet_layout_checker.h"

namespace staged_check
{

// The piece-free space around the usable part of a sheet is cut away at no
// cost; pieces that need no cut give -1, pieces no staged cutting separates a
// large number.
int levels_needed(const sheet_check::sheet& s, int first_direction);

// The most pieces that one slab of the given level holds (a level that makes
// no cut in a region leaves the whole region as its slab).
int most_pieces_in_a_slab(const sheet_check::sheet& s, int first_direction, int level);

} // namespace staged_check
