#pragma once
// A nesting run prepared by the engine as far as the sheet loop: parts and
// sheets normalised and preprocessed, orders and groups, the scale and every
// grid, kept after the engine is gone. For the decoder and layout tests.

#include "model/true_shape_technical_parameters.h"
#include "nesting/part_stock_grids.h"
#include "nesting/starting_corner.h"
#include "nesting/true_shape_engine.h"
#include "nesting/true_shape_part.h"
#include "nesting/true_shape_stock.h"

#include <utility>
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
    t_raster_grid_set offset_pair_grids;
    t_raster_grid_set outline_pair_grids;
    t_starting_frame frame;
    double scale = 1;

    // The engine's own preprocessing; false when it left nothing to nest.
    bool prepare()
    {
        t_true_shape_engine engine;
        engine.init();
        engine.parameters = parameters;
        engine.parts = parts;
        engine.stock = stock;
        // The pair grids too, for the decoder with pairs.
        engine.plain_search = true;
        engine.stop_flag = false;
        engine.idle_flag = false;
        if (!engine.preprocess(nullptr) || engine.parts.parts.empty())
            return false;
        parts = std::move(engine.parts);
        stock = std::move(engine.stock);
        part_order = engine.part_order;
        stock_order = engine.stock_order;
        outline_grids = std::move(engine.outline_grids);
        offset_grids = std::move(engine.offset_grids);
        stock_grids = std::move(engine.stock_grids);
        offset_pair_grids = std::move(engine.offset_pair_grids);
        outline_pair_grids = std::move(engine.outline_pair_grids);
        scale = engine.scale;
        frame.mirrored = engine.frame_mirrored != 0;
        frame.turned = engine.frame_turned != 0;
        group_of_part.assign(part_order.size(), 0);
        for (size_t i = 0; i < part_order.size(); ++i)
            group_of_part[static_cast<size_t>(part_order[i])] = parts.groups[i];
        return true;
    }
};
