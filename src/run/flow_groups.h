#pragma once
// What the rectangular and the linear flow do alike for each group of rows
// they hand to their engine.

#include "model/decimal_scaling.h"
#include "model/parts_list.h"
#include "model/stock_list.h"
#include "model/technical_parameters.h"
#include "run/run_summary.h"

#include <algorithm>
#include <cstdint>

// The rows of `all` that `keep` accepts, each carrying its position in `all`
// as its index: the engines hand it back with every piece and sheet or bar.
// Returns the sum of their quantities.
template <class List, class Keep> int32_t collect_group_rows(const List& all, Keep keep, List& group)
{
    int32_t units = 0;
    for (int k = 0; k < all.count(); ++k)
    {
        const auto& row = all.rows[static_cast<std::size_t>(k)];
        if (!keep(row))
            continue;
        group.rows.push_back(row);
        group.rows.back().index = k;
        units += std::max(row.quantity, 0);
    }
    return units;
}

// The group's power-of-ten scale; false with status 8 and the value at fault
// when a scaled value passes the engines' integer range.
inline bool find_group_scale(const t_parts_list& parts, const t_stock_list& stock,
                             const t_technical_parameters& technical, int kind, double& scale, int& digits,
                             t_run_summary& summary)
{
    scale = 1.0;
    digits = 0;
    t_fractional_number offending;
    if (find_decimal_scale(parts, stock, technical, nullptr, 0, kind, scale, digits, offending))
        return true;
    summary.status = run_status_value_too_large;
    summary.values[0] = offending;
    return false;
}
