// The links between the records of the results and the demand and stock rows
// they come from.

#include "core/real_helpers.h"
#include "model/part.h"
#include "model/parts_list.h"
#include "model/result_bar.h"
#include "model/result_sheet.h"
#include "model/result_true_shape_sheet.h"
#include "model/stock_item.h"
#include "model/stock_list.h"

bool t_placed_piece::matches_part(const t_part& part) const
{
    t_part_edge_bands part_bands;
    t_grinding part_grinding;
    part_bands.init_rotated(part.edge_bands, rotated ? 1 : 0);
    part_grinding.init_rotated(part.grinding, rotated ? 1 : 0);
    const t_fractional_number& along_part_length = rotated ? width : length;
    const t_fractional_number& along_part_width = rotated ? length : width;
    return t_fractional_number::equals(along_part_length, part.length) &&
           t_fractional_number::equals(along_part_width, part.width) && part_bands.names_equal(edge_bands) &&
           part_grinding.equals(grinding) && part.grain == grain && label.equals(part.label) &&
           customer.equals(part.customer) && color == part.color;
}

void t_placed_piece::to_part(t_part& part, bool add_edge_band_thickness, bool subtract_grinding) const
{
    part.init();
    part.kind = 2;
    part.length = rotated ? width : length;
    part.width = rotated ? length : width;
    part.quantity = 1;
    part.grain = grain;
    part.allow_rotation = allow_rotation;
    part.label = label;
    part.customer = customer;
    part.color = color;
    part.index = -1;
    part.id = id;
    part.use_it = 1;
    part.angle_1 = 90.0;
    part.angle_2 = 90.0;
    part.edge_bands = edge_bands;
    part.grinding = grinding;
    if (rotated)
    {
        part.edge_bands.rotate_back(1);
        part.grinding.rotate_back(1);
    }
    if (add_edge_band_thickness)
    {
        part.length.add(part.edge_bands.left_thick).add(part.edge_bands.right_thick);
        part.width.add(part.edge_bands.top_thick).add(part.edge_bands.bottom_thick);
    }
    if (subtract_grinding)
    {
        part.length.subtract(part.grinding.left).subtract(part.grinding.right);
        part.width.subtract(part.grinding.top).subtract(part.grinding.bottom);
    }
}

void t_result_board::to_stock_item(t_stock_item& item) const
{
    item.init();
    item.kind = 2;
    item.length = length;
    item.width = width;
    item.quantity = 1;
    item.grain = grain;
    item.label = label;
    item.material = material;
    item.trims = trim;
    item.priority = priority;
    item.id = id;
    item.index = -1;
    item.price = sheet_price;
    item.use_it = 1;
}

bool t_bar_piece::matches_part(const t_part& part) const
{
    return t_fractional_number::equals(length, part.length) && label.equals(part.label) &&
           customer.equals(part.customer) && equal_eps(original_a1, part.angle_1, 1e-6) &&
           equal_eps(original_a2, part.angle_2, 1e-6) && color == part.color;
}

void t_bar_piece::to_part(t_part& part) const
{
    part.init();
    part.kind = 1;
    part.length = length;
    part.width.init();
    part.quantity = 1;
    part.label = label;
    part.customer = customer;
    part.index = demand_index;
    part.use_it = 1;
    part.angle_1 = original_a1;
    part.angle_2 = original_a2;
}

void t_result_bar::to_stock_item(t_stock_item& item) const
{
    item.init();
    item.kind = 2;
    item.length = length;
    item.width = width;
    item.quantity = 1;
    item.grain = 0;
    item.label = label;
    item.material = material;
    item.id = id;
    item.index = stock_index;
    item.price = bar_price;
    item.trims = trim;
    item.priority = priority;
    item.use_it = 1;
}

bool t_placed_shape::get_demand_part(t_part& part, const t_parts_list& parts) const
{
    if (demand_index < 0 || demand_index >= parts.count())
        return false;
    part.assign(parts.rows[static_cast<std::size_t>(demand_index)]);
    return true;
}

bool t_placed_shape::is_from_part(const t_part& part, const t_parts_list& parts) const
{
    return demand_index >= 0 && demand_index < parts.count() &&
           parts.rows[static_cast<std::size_t>(demand_index)].equals(part);
}

bool t_result_true_shape_sheet::get_stock_item(t_stock_item& item, const t_stock_list& stock) const
{
    if (stock_index < 0 || stock_index >= stock.count())
        return false;
    item.assign(stock.rows[static_cast<std::size_t>(stock_index)]);
    return true;
}

bool t_result_board::is_cut_from(const t_stock_item& item) const
{
    return t_fractional_number::equals(length, item.length) &&
           t_fractional_number::equals(width, item.width) && material.equals(item.material) &&
           grain == item.grain && label.equals(item.label);
}

bool name_sheet_stock_rows(std::vector<t_result_sheet>& sheets, const t_stock_list& stock)
{
    std::vector<long long> left;
    for (const t_stock_item& item : stock.rows)
        left.push_back(item.quantity);
    const auto holds = [&](int32_t row, const t_result_sheet& sheet)
    {
        return row >= 0 && row < static_cast<int32_t>(left.size()) &&
               sheet.board.is_cut_from(stock.rows[static_cast<std::size_t>(row)]) &&
               left[static_cast<std::size_t>(row)] >= sheet.quantity;
    };
    bool all = true;
    for (t_result_sheet& sheet : sheets)
    {
        int32_t row = sheet.board.stock_index;
        if (!holds(row, sheet))
        {
            row = -1;
            for (std::size_t k = 0; k < left.size() && row < 0; ++k)
                if (holds(static_cast<int32_t>(k), sheet))
                    row = static_cast<int32_t>(k);
        }
        sheet.board.stock_index = row;
        if (row < 0)
            all = false;
        else
            left[static_cast<std::size_t>(row)] -= sheet.quantity;
    }
    return all;
}
