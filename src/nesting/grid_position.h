#pragma once
// Where a part may sit on a raster grid: one copy, or two copies placed
// together. The part grids fill these; the records of the parts hold them.

#include <cstdint>

struct t_grid_position
{
    int32_t grid_index = -1;
    int32_t relative_rotation_index = -1;
    uint8_t mirrored = 0;
};

struct t_grid_pair_position
{
    int32_t grid_index = -1;
    int32_t relative_rotation_index1 = -1;
    int32_t relative_rotation_index2 = -1;
    uint8_t mirrored1 = 0;
    uint8_t mirrored2 = 0;
    // Offset of the second copy, in scaled units and rows.
    int32_t shift_x = 0;
    int32_t shift_row = 0;
};
