#pragma once
// The nester's own copy of a part: the caller's outline and holes, and the
// forms preprocessing derives from them (oriented, one normalised and one
// offsetted outline per kept rotation). Every array and shape is owned, so a
// copy is deep.

#include "core/circle.h"
#include "core/point.h"
#include "core/polygon.h"
#include "core/polygon_offset.h"
#include "core/shape.h"
#include "nesting/grid_position.h"

#include <cstdint>
#include <optional>
#include <vector>

struct t_true_shape_part
{
    // 0 polygon part, 1 circular part, 255 not defined.
    uint8_t type = 255;
    std::vector<t_hole> initial_holes;
    std::vector<t_hole> oriented_holes;
    int32_t num_holes = 0;
    // One entry per kept rotation, each num_holes holes (empty: none).
    std::vector<std::vector<t_hole>> normalized_holes;
    std::vector<std::vector<t_hole>> offsetted_holes;
    std::optional<t_polygon> initial_polygon;
    std::optional<t_polygon> oriented_polygon;
    std::vector<t_polygon> normalized_polygons;
    std::vector<t_inflated_polygon> offsetted_polygons;
    std::optional<t_circle> initial_circle;
    std::optional<t_circle> oriented_circle;
    std::optional<t_circle> normalized_circle;
    std::optional<t_inflated_circle> offsetted_circle;
    std::vector<t_grid_position> index_grid;
    std::vector<t_grid_pair_position> index_grid_2x;
    uint8_t allow_mirror = 0;
    int64_t UserDefinedData = -1;
    int32_t num_rotations = 0;
    int32_t num_positions_1x = 0;
    int32_t num_positions_2x = 1;
    int32_t index = -1;
    int32_t user_int = 0;
    std::vector<double> absolute_rotation_index;
    std::vector<double> allowed_angles;
    double area = 0;
    // Signed until preprocessing ends, then its absolute value.
    double area_without_holes = 0;
    // 0 with an explicit angle list.
    double rotation_step = 0;
    double perimeter = 0;
    t_point rot_center;

    void init() { *this = t_true_shape_part(); }
    // Frees every owned array and shape; the position counts and the
    // rotation centre stay, as the part setters expect.
    void clear();
    void destroy() { clear(); }
    void assign(const t_true_shape_part& other)
    {
        if (this != &other)
            *this = other;
    }
    void copy_construct(const t_true_shape_part& other) { *this = other; }

    // Whether two parts may share their grids and placements. centre_mode 0
    // also compares the given rotation centres.
    static bool same_shape(const t_true_shape_part& a, const t_true_shape_part& b, int centre_mode,
                           double tolerance);
};

struct t_true_shape_part_list
{
    int32_t count = 0;
    std::vector<t_true_shape_part> parts;
    // One number per position of the part order.
    std::vector<int32_t> groups;
    // Runs of two or more identical parts along the part order.
    int32_t num_runs = 0;

    void init() { *this = t_true_shape_part_list(); }
    void clear() { init(); }
    void destroy() { clear(); }
    // Resets the list to n fresh records, each knowing its position.
    void allocate(int32_t n);
    t_true_shape_part& at(int i) { return parts[static_cast<size_t>(i)]; }
    const t_true_shape_part& at(int i) const { return parts[static_cast<size_t>(i)]; }
};

// Hole i of a equals hole i of b for every i.
bool same_holes(const std::vector<t_hole>& a, const std::vector<t_hole>& b, int32_t count, double tolerance);
