#pragma once
// Priority groups of a filtered piece list or of a stock list sorted by
// priority: consecutive records of equal priority form a group.

#include "engine2d/engine_records.h"

#include <cstdint>
#include <vector>

struct t_priority_groups
{
    int32_t group_count = 0;
    std::vector<int32_t> group_ends;      // position of each group's last piece
    std::vector<int32_t> piece_group;     // group of each piece
    std::vector<uint8_t> group_same_size; // 1 when every piece has the group's first piece's sizes
};

void group_pieces_by_priority(const t_rectangular_part* pieces, int count, t_priority_groups& groups);
void release_priority_groups(t_priority_groups& groups);

// The position of each group's last sheet in a stock list ordered by
// priority; none for an empty list.
std::vector<int32_t> stock_group_ends(const std::vector<t_rectangular_stock>& stock);
