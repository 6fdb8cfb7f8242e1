/*
 * Splits pieces and stock into runs of equal priority, recording the inclusive index at which each
 * run ends. Only neighbours are compared, so equal priorities must already stand together: 1, 1,
 * 2, 1 gives three groups ending at 1, 2 and 3.
 */
#include "engine2d/priority_groups.h"

#include <cstddef>

void group_pieces_by_priority(const t_rectangular_part* pieces, int count, t_priority_groups& groups)
{
    groups.group_ends.clear();
    groups.piece_group.assign(count > 0 ? count : 0, 0);
    groups.group_same_size.clear();
    if (count < 2)
    {
        // Even an empty list counts as one group, with end -1, whereas stock_group_ends returns no
        // ends for empty stock.
        groups.group_count = 1;
        groups.group_ends.push_back(count > 0 ? count - 1 : -1);
        groups.group_same_size.push_back(1);
        return;
    }
    int first = 0;
    groups.group_same_size.push_back(1);
    for (int i = 0; i < count; i++)
    {
        if (i > 0 && pieces[i].priority != pieces[i - 1].priority)
        {
            groups.group_ends.push_back(i - 1);
            groups.group_same_size.push_back(1);
            first = i;
        }
        // The number of groups already closed is the index of the open one.
        const int g = static_cast<int>(groups.group_ends.size());
        groups.piece_group[i] = g;
        // Sides are compared as given, so 600 by 400 and 400 by 600 count as different sizes.
        if (pieces[i].length != pieces[first].length || pieces[i].width != pieces[first].width)
            groups.group_same_size[g] = 0;
    }
    groups.group_ends.push_back(count - 1);
    groups.group_count = static_cast<int32_t>(groups.group_ends.size());
}

void release_priority_groups(t_priority_groups& groups)
{
    groups = t_priority_groups();
}

std::vector<int32_t> stock_group_ends(const std::vector<t_rectangular_stock>& stock)
{
    std::vector<int32_t> ends;
    for (std::size_t i = 1; i < stock.size(); i++)
        if (stock[i].priority != stock[i - 1].priority)
            ends.push_back(static_cast<int32_t>(i) - 1);
    if (!stock.empty())
        ends.push_back(static_cast<int32_t>(stock.size()) - 1);
    return ends;
}
