#pragma once
// A shape cut into horizontal bands of height step, each band stored as the
// interval list of the x stretches the shape occupies there. Placing parts on
// sheets then becomes a row-by-row comparison of integer intervals.
// Rows count from the bottom: row k is the band k * step .. (k + 1) * step.
// x is held in scaled units, round(x * scale) with round(v) = floor(v + 0.5).

#include "core/circle.h"
#include "core/edge.h"
#include "core/point.h"
#include "core/polygon.h"
#include "core/shape.h"
#include "nesting/interval_list.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <vector>

// A vertex of the outline in grid terms, for the quick collision pre-test.
struct t_grid_node
{
    int32_t row = 0;
    int32_t x = 0;
};

// Where a boundary meets a scanline, and the x range the boundary covers in
// the band below and the band above before it leaves the band or returns.
struct t_scan_crossing
{
    // 0 no chain on that side; 1 the chain leaves through the far line;
    // 2 it has vertices inside the band and comes back to the scanline.
    uint8_t upper_state = 0;
    uint8_t lower_state = 0;
    double x = 0;
    double lower_min_x = 0;
    double lower_max_x = 0;
    double upper_min_x = 0;
    double upper_max_x = 0;

    explicit t_scan_crossing(double x_ = 0)
        : x(x_), lower_min_x(x_), lower_max_x(x_), upper_min_x(x_), upper_max_x(x_)
    {
    }
};

// A closed boundary whose edges are each monotone in y: edge i runs from
// points[i] to points[i + 1], the last back to points[0].
struct t_boundary_chain
{
    std::vector<t_point> points;
    std::vector<t_edge> edges;
    int count = 0;
};

struct t_raster_grid
{
    // Above this many rows a build is refused rather than exhaust memory.
    static constexpr int32_t max_rows = 1 << 24;

    std::vector<t_interval_list> rows;
    int32_t num_rows = 0;
    std::vector<t_grid_node> polygon_nodes;
    int32_t num_polygon_nodes = 0;
    // x extent truncated, y extent rounded, both in scaled units; W is held
    // at the 32-bit bound and only shown in dumps.
    int32_t L = 0;
    int32_t W = 0;
    // Where the fitting search last found this grid free; -1 for none.
    int32_t LowerBoundX = -1;
    int32_t LowerBoundY = -1;
    double step = 1.0;
    double scale = 1.0;
    double max_row_end = 0;
    // Of a sheet grid a layout is decoded on: the run's stop request, which
    // ends every fitting search on it at its next row or shift. One search
    // over a fine grid takes seconds, longer than a stop may wait.
    const std::atomic<bool>* stop = nullptr;

    void init() { *this = t_raster_grid(); }
    void destroy();
    void copy_construct(const t_raster_grid& other);
    void assign(const t_raster_grid& other);
    void resize_rows(int n);
    // kind 0 takes the polygon (its bounding box up to date), kind 1 the
    // circle. mode 1 builds a part grid (inside occupied, holes with
    // _AllowFillHole left free); mode 0 a sheet grid (outside and every hole
    // occupied). False, with an empty grid, for a shape without extent, a
    // step or scale that is not positive, or a shape too large for the grid.
    bool build(const t_polygon* polygon, const t_circle* circle, int kind, const t_hole* holes,
               int hole_count, double step, double tolerance, double scale, int mode);
    void update_max_row_end();
    void mirror_x_from(const t_raster_grid& other);
    void mirror_y_from(const t_raster_grid& other);

    static t_boundary_chain extract_outline(const t_polygon* polygon, const t_circle* circle,
                                            double tolerance);
    static void scan_crossings(const t_boundary_chain& chain, double y, double lower_y, double upper_y,
                               double tolerance, std::vector<t_scan_crossing>& records);

    void dump(FILE* file) const;
    // Appends to the file; nothing happens when it cannot be opened.
    void dump_to_file(const char* file_name) const;

    // Occupied area in input units (x in scaled units over scale, times step).
    double occupied_area() const;

  private:
    // Everything but the rows and max_row_end, for the mirrors.
    void take_frame(const t_raster_grid& other);
};
