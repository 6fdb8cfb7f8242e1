#pragma once
// What a nesting run produces: result sheets, each a stock item with the
// parts placed on it, and per part and per stock item where it went.

#include "core/circle.h"
#include "core/point.h"
#include "core/polygon.h"
#include "core/shape.h"

#include <pugixml.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class t_true_shape_technical_parameters;
struct t_true_shape_part_list;

struct t_true_shape_placement
{
    // The part's type: 0 polygon, 1 circle.
    uint8_t kind = 0;
    // The placed outline in the stock item's frame; one of the two by kind.
    std::optional<t_polygon> polygon;
    std::optional<t_circle> circle;
    std::vector<t_hole> holes;
    int32_t num_holes = 0;
    uint8_t mirrored = 0;
    // The part's kept rotation.
    int32_t rotation_index = 0;
    int32_t part_index = 0;
    int64_t UserDefinedData = 0;
    // Translation after turning and mirroring; the shapes include it.
    double offset_x = 0;
    double offset_y = 0;
    // Where the decoder put the part's grown shape in the sheet's working frame.
    double x = 0;
    double y = 0;

    void init() { *this = t_true_shape_placement(); }
    void destroy();
    void assign(const t_true_shape_placement& other)
    {
        if (this != &other)
            *this = other;
    }
    void copy_construct(const t_true_shape_placement& other) { *this = other; }

    // Moves of a placed part with its holes and offsets, for the way back
    // from the working frame.
    void mirror_left_right();
    void mirror_upside_down();
    void rotate_about(const t_point& point, double angle);

    void write_xml(pugi::xml_node piece) const;
    // False with a reason, the placement unchanged, when the piece does not read.
    bool read_xml(pugi::xml_node piece, std::string& failure);
};

struct t_true_shape_sheet_result
{
    std::vector<t_true_shape_placement> placements;
    int32_t placed_count = 0;
    int32_t stock_index = -1;
    // The net areas of the placed parts.
    double covered_area = 0;

    void init() { *this = t_true_shape_sheet_result(); }
    // placed_count fresh placements.
    void allocate_placements();
    void destroy() { init(); }
    void assign(const t_true_shape_sheet_result& other)
    {
        if (this != &other)
            *this = other;
    }

    void write_xml(pugi::xml_node sheet) const;
    bool read_xml(pugi::xml_node sheet, std::string& failure);
};

struct t_true_shape_results
{
    int32_t placed_count = 0;
    // Per part the stock index it lies on, stock_count when not placed.
    std::vector<int32_t> part_stock;
    // Per stock item the index of its sheet in `sheets`, stock_count when unused.
    std::vector<int32_t> stock_sheet;
    int32_t stock_count = 0;
    int32_t part_count = 0;
    double covered_area = 0;
    // In the order produced.
    std::vector<t_true_shape_sheet_result> sheets;
    // Processor seconds of the last run's sheet loop and back-transform.
    double optimization_time = 0;

    void init() { *this = t_true_shape_results(); }
    void clear() { init(); }
    void destroy() { clear(); }
    // Empties the sheets and marks every part and stock item unused; the
    // counts must be set.
    void reset_for_run();
    // Deep copy without the optimisation time.
    void assign(const t_true_shape_results& other);

    // One "sheet_true_shape" per sheet.
    void write_xml(pugi::xml_node element) const;
    // Replaces the sheets by those of the element's "sheet_true_shape"
    // children. On failure nothing changes.
    bool read_xml(pugi::xml_node element, std::string& failure);
};

// Copies a finished sheet onto the following identical stock items of the
// order while every placement finds an identical unplaced part. Returns how
// many stock positions are used, counting the finished sheet.
int32_t repeat_on_identical_stock(const t_true_shape_sheet_result& sheet, const t_true_shape_part_list& parts,
                                  int32_t not_placed, t_true_shape_results& results, int32_t run_length,
                                  int32_t first_position, const t_true_shape_technical_parameters& parameters,
                                  const std::vector<int32_t>& stock_order);
