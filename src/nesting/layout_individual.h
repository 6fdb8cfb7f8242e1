#pragma once
// One candidate layout of one sheet in the nesting search: the order in which
// the candidate parts are placed, per part the positions (rotation and
// mirror) tried in the first pass, and the fit rule. Decoding places the
// parts one after another at the lowest free position of the sheet's grid.

#include "core/bounding_box.h"
#include "nesting/part_stock_grids.h"
#include "nesting/raster_grid.h"
#include "nesting/true_shape_part.h"
#include "nesting/true_shape_results.h"
#include "nesting/true_shape_stock.h"

#include <atomic>
#include <cstdint>
#include <vector>

class t_true_shape_technical_parameters;

// The grids of two identical parts placed together: grown shapes, and the
// outlines fitted with cutter type 1.
struct t_pair_grid_sets
{
    t_raster_grid_set& offset;
    t_raster_grid_set& outline;
};

struct t_layout_individual
{
    // 0 lowest bottom, 1 lowest top; any other value places nothing.
    uint8_t fit_rule = 0;
    // A gene is one candidate part; gene g stands for candidates[g].
    int32_t gene_count = 0;
    std::vector<int32_t> order;
    // Per gene, one flag per position of its part: 1 tried in the first
    // pass, 0 in the second.
    std::vector<std::vector<uint8_t>> position_flags;
    std::vector<int32_t> position_counts;
    // The first placed_count are the layout, in the sheet's working frame.
    std::vector<t_true_shape_placement> placements;
    int32_t placed_count = 0;
    // The placed parts' net area.
    double quality = 0;
    t_bounding_box bounding_box;

    void init() { *this = t_layout_individual(); }
    void fill(const t_true_shape_part_list& parts, const std::vector<int32_t>& candidates, int32_t n);
    void fill_plain(int32_t n);
    void destroy() { init(); }
    bool equals(const t_layout_individual& other) const;
    void assign(const t_layout_individual& other)
    {
        if (this != &other)
            *this = other;
    }
    void swap(t_layout_individual& other) { std::swap(*this, other); }

    // The better layout places something, covers more area, or covers as
    // much and ends lower.
    bool is_better(const t_layout_individual& other, double precision) const;

    // What the decoder reads besides the individual. group_of_part gives the
    // group number of each part along the part order (identical parts share
    // one); step and scale are the grids'.
    struct t_context
    {
        const t_true_shape_part_list& parts;
        const std::vector<int32_t>& candidates;
        const std::vector<int32_t>& group_of_part;
        const t_true_shape_technical_parameters& parameters;
        double step;
        double scale;
        t_raster_grid_set& outline_grids;
        t_raster_grid_set& offset_grids;
        const t_raster_grid_set& stock_grids;
        // When set, decoding ends before the next part: at a fine resolution
        // one layout takes seconds, longer than a stop may wait.
        const std::atomic<bool>* stop = nullptr;
    };
    // Overwrites the layout. The sheet grid ends as the sheet with the parts
    // marked. A stock item without a grid, or genes naming parts or grids
    // that do not exist, place nothing. A stop leaves the parts placed so
    // far: a sound layout, only a shorter one.
    void decode(const t_context& context, const t_true_shape_stock& stock, t_raster_grid& sheet_grid);
    // One pass in order without first-pass flags: two consecutive identical
    // parts are tried together on their pair grid first, then, when the
    // pair does not fit, the first of them alone.
    void decode_with_pairs(const t_context& context, const t_pair_grid_sets& pairs,
                           const t_true_shape_stock& stock, t_raster_grid& sheet_grid);
};

// Best first; first and last inclusive.
void sort_individuals(std::vector<t_layout_individual>& population, int32_t first, int32_t last,
                      double precision);

// The lowest position of the part over its allowed positions (flag 1 in pass
// 0, flag 0 in pass 1): grid first_grid + i for position i. fit_lowest_bottom
// compares bottoms, fit_lowest_top tops; both prefer the smaller x among
// equals for polygons (type 0).
bool fit_lowest_bottom(t_raster_grid& sheet, int type, int32_t n, int32_t first_grid,
                       t_raster_grid_set& grids, const std::vector<uint8_t>& flags, double step,
                       double height, int pass, double precision, int32_t& x, int32_t& row, int32_t& k);
bool fit_lowest_top(t_raster_grid& sheet, int type, int32_t n, int32_t first_grid, t_raster_grid_set& grids,
                    const std::vector<uint8_t>& flags, double step, double height, int pass, double precision,
                    int32_t& x, int32_t& row, int32_t& k);
// The same over every position of the part.
bool fit_lowest_bottom_all(t_raster_grid& sheet, int type, int32_t n, int32_t first_grid,
                           t_raster_grid_set& grids, double step, double height, double precision, int32_t& x,
                           int32_t& row, int32_t& k);
bool fit_lowest_top_all(t_raster_grid& sheet, int type, int32_t n, int32_t first_grid,
                        t_raster_grid_set& grids, double step, double height, double precision, int32_t& x,
                        int32_t& row, int32_t& k);
