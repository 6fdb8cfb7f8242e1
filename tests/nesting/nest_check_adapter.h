#pragma once
// The nester's shapes as the plain outlines of the independent checker.

#include "../support/nesting_layout_checker.h"
#include "core/circle.h"
#include "core/polygon.h"
#include "core/shape.h"
#include "nesting/true_shape_results.h"

#include <vector>

inline nest_check::outline checked_outline(const t_polygon& p)
{
    nest_check::outline o;
    for (int i = 0; i < p.num_vertices; ++i)
    {
        nest_check::vertex v;
        v.x = p.vertices[static_cast<size_t>(i)].x;
        v.y = p.vertices[static_cast<size_t>(i)].y;
        const t_edge& e = p.edges[static_cast<size_t>(i)];
        v.arc = e.is_arc != 0;
        v.cx = e.center.x;
        v.cy = e.center.y;
        v.clockwise = e.direction == 1;
        o.vertices.push_back(v);
    }
    return o;
}

inline nest_check::outline checked_outline(const t_circle& c)
{
    return nest_check::outline::circle(c.center.x, c.center.y, c.radius);
}

inline nest_check::outline checked_outline(const t_shape& s)
{
    return s.polygon ? checked_outline(*s.polygon) : checked_outline(*s.circle);
}

inline nest_check::region checked_region(const nest_check::outline& outer, const std::vector<t_hole>& holes)
{
    nest_check::region r{outer, {}};
    for (const t_hole& h : holes)
        r.holes.push_back(checked_outline(h.shape));
    return r;
}

// A result sheet on the given sheet region; each part fills the demand row
// `row_of(part_index)`.
template <typename RowOf>
nest_check::sheet checked_sheet(const nest_check::region& sheet_region,
                                const t_true_shape_sheet_result& sheet, const RowOf& row_of)
{
    nest_check::sheet s;
    s.shape = sheet_region;
    for (int32_t i = 0; i < sheet.placed_count && static_cast<size_t>(i) < sheet.placements.size(); ++i)
    {
        const t_true_shape_placement& p = sheet.placements[static_cast<size_t>(i)];
        const nest_check::outline outer =
            p.polygon ? checked_outline(*p.polygon) : checked_outline(*p.circle);
        s.parts.push_back(nest_check::placed_part{row_of(p.part_index), checked_region(outer, p.holes)});
    }
    return s;
}

// The step at which a layout is checked: the nester's stated overlap
// tolerance, but not below a quarter of a raster band. For straight-edged
// layouts the stated tolerance is only rounding (far below what sampling
// can resolve in a test's time); a quarter band still catches any fault of
// the rasters, which are off by whole bands or parts of one.
inline double nest_check_step(double overlap_tolerance, double resolution)
{
    return overlap_tolerance > resolution / 4 ? overlap_tolerance : resolution / 4;
}
