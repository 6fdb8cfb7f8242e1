#pragma once
// Sheet layouts of strips: the strips lie one after the other across the
// sheet, each cut off by a full-length cut, and the pieces of a strip side by
// side from its near end, each cut off across the strip. The generated
// patterns of the pattern programs (homogeneous grids, priced strip patterns)
// are drawn this way.

#include "engine2d/engine_records.h"
#include "engine2d/sheet_layout.h"

#include <cstdint>
#include <vector>

// Extents include one cutter thickness, as the pattern programs count them.
struct t_strip_piece
{
    int32_t along = 0;  // along the strip
    int32_t across = 0; // across it; at most the strip's own
    int32_t part_type = -1;
    uint8_t rotated = 0;
};

struct t_strip
{
    int32_t across = 0; // the strip's extent across, cutter thickness included
    std::vector<t_strip_piece> pieces;
};

// Draws the strips on a sheet of the given real size with its trims: strips
// run along x (lengthwise) or along y (crosswise). Pieces and strips take
// their extents less one cutter thickness, every cut is the cutter thickness
// thick or what room is left, a non-zero near trim across the strips ends in a
// cut that lies inside the trim, and the rest of every strip and of the sheet
// are waste rectangles, as is the room under a piece narrower than its strip
// (cut off along the piece). A piece's demand_index holds its part type. The
// layout's totals (covered area, waste surface, largest wastes, extents used)
// are filled in; the content is expected to fit.
void lay_out_strips(const std::vector<t_strip>& strips, int32_t sheet_length, int32_t sheet_width,
                    const t_engine_trims& trims, int32_t kerf, bool crosswise, t_sheet_layout& layout);
