#pragma once
// A nesting run prepared as far as the sheet loop: parts and sheets
// normalised and preprocessed, orders and groups, the scale and every grid.
// For the decoder and layout tests.

#include "model/true_shape_technical_parameters.h"
#include "nesting/part_stock_grids.h"
#include "nesting/starting_corner.h"
#include "nesting/true_shape_part.h"
#include "nesting/true_shape_stock.h"

#include <algorithm>
#include <cmath>
#include <vector>

struct t_prepared_run
{
    t_true_shape_technical_parameters parameters;
    t_true_shape_part_list parts;
    t_true_shape_stock_list stock;
    std::vector<int32_t> part_order;
    std::vector<int32_t> stock_order;
    std::vector<int32_t> group_of_part;
    t_raster_grid_set outline_grids;
    t_raster_grid_set offset_grids;
    t_raster_grid_set stock_grids;
    t_starting_frame frame;
    double scale = 1;

    // False when a shape was refused or a grid could not be built.
    bool prepare()
    {
        const double eps = parameters.precision;
        for (t_true_shape_part& p : parts.parts)
            p.normalize(eps);
        for (t_true_shape_stock& s : stock.items)
            s.normalize(eps);
        stock.order(stock_order);
        parts.order_by_extent(part_order, eps);
        parts.number_groups(part_order, eps);
        stock.number_groups(stock_order, eps);
        frame = t_starting_frame::of(parameters.starting_corner, parameters.starting_direction);
        double largest = 0;
        for (int32_t j = 0; j < parts.count; ++j)
        {
            t_true_shape_part& p = parts.at(j);
            if (p.type == 1)
            {
                if (!p.preprocess_circle(parameters, frame.mirrored))
                    return false;
                p.init_positions_circle();
                largest = std::max(largest, p.offsetted_circle->bounding_box.max_x);
            }
            else if (j > 0 &&
                     t_true_shape_part::same_shape(p, parts.at(j - 1), parameters.rotation_center, eps))
                p.copy_preprocessing(parts.at(j - 1));
            else
            {
                if (!p.preprocess_polygon(parameters, frame.mirrored))
                    return false;
                p.init_positions();
                for (const t_inflated_polygon& o : p.offsetted_polygons)
                    largest = std::max(largest, o.bounding_box.max_x);
            }
        }
        for (t_true_shape_stock& s : stock.items)
        {
            s.index_grid = -1;
            if (!(s.type == 1 ? s.preprocess_circle(parameters) : s.preprocess_polygon(parameters)))
                return false;
            largest = std::max(largest, s.type == 1 ? s.normalized_circle->bounding_box.max_x
                                                    : s.normalized_polygon->bounding_box.max_x);
        }
        for (t_true_shape_part& p : parts.parts)
            p.area = std::fabs(p.area);
        scale = 1e8 / largest;
        stock_grids.resize(stock.count_distinct(stock_order, eps));
        if (!build_stock_grids(stock, stock_order, stock_grids, nullptr, nullptr, parameters.resolution, eps,
                               scale))
            return false;
        const int32_t m = parts.count_shapes(part_order, parameters.rotation_center, eps);
        if (parameters.cutter_type == 1)
            outline_grids.resize(m);
        offset_grids.resize(m);
        if (!build_outline_grids(parts, part_order, parameters.rotation_center, parameters.starting_direction,
                                 parameters.cutter_type, outline_grids, parameters.resolution, eps, scale,
                                 nullptr, nullptr) ||
            !build_offset_grids(parts, part_order, parameters.rotation_center, parameters.starting_direction,
                                offset_grids, nullptr, parameters.resolution, eps, scale, nullptr))
            return false;
        group_of_part.assign(part_order.size(), 0);
        for (size_t i = 0; i < part_order.size(); ++i)
            group_of_part[static_cast<size_t>(part_order[i])] = parts.groups[i];
        return true;
    }
};
