/*
 * Two thin wrappers over one routine of the sheet checker, which returns the level count and can
 * also report a slab maximum.
 */
#include "staged_cuts_oracle.h"

namespace staged_check
{

int levels_needed(const sheet_check::sheet& s, int first_direction)
{
    return sheet_check::stage_levels_needed(s, first_direction);
}

int most_pieces_in_a_slab(const sheet_check::sheet& s, int first_direction, int level)
{
    int most = 0;
    sheet_check::stage_levels_needed(s, first_direction, level, &most);
    return most;
}

} // namespace staged_check
