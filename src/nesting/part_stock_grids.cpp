/*
 * Turns the sheets and parts of a nesting run into raster grids and writes into each record the
 * index of the grid it uses. The stock, offset and outline builders walk their records in the
 * given order, and a record equal to its direct predecessor takes over that one's indices. The
 * pair search needs the offset builder to have run first, because it reads both the positions in
 * index_grid and the grids they point to. An order with an index out of range makes a builder
 * return true with nothing changed, since false is kept for a stop request.
 */
#include "nesting/part_stock_grids.h"

#include "nesting/grid_fitting.h"
#include "nesting/shape_preparation.h"

#include <limits>
#include <optional>

// Existing grids are replaced as well, so nothing rasterised earlier survives the call. A negative
// n empties the set.
void t_raster_grid_set::resize(int32_t n)
{
    grids.assign(static_cast<size_t>(n > 0 ? n : 0), t_raster_grid());
    count = n > 0 ? n : 0;
}

// The reference holds until a later call grows the vector, which may move every grid. i must not
// be negative, as it is cast to an unsigned size. With 2 grids and i = 4 the set grows to 5, slots
// 2 and 3 stay default grids, and count becomes 5.
t_raster_grid& t_raster_grid_set::at_grown(int32_t i)
{
    if (grids.size() <= static_cast<size_t>(i))
        grids.resize(static_cast<size_t>(i) + 1);
    // count rises to cover the highest index asked for and does not drop when a lower one is
    // requested.
    if (count <= i)
        count = i + 1;
    return grids[static_cast<size_t>(i)];
}

namespace
{

// A null flag means the run cannot be stopped.
bool stopped(const std::atomic<bool>* stop)
{
    return stop && stop->load();
}

// Calling an empty std::function throws, so a missing callback is tested for here rather than at
// each call.
void report(const t_grid_progress& progress)
{
    if (progress)
        progress();
}

// An empty order passes, and so does one that repeats an index; the check is for range alone.
bool valid_order(const std::vector<int32_t>& order, int32_t count)
{
    for (int32_t i : order)
        if (i < 0 || i >= count)
            return false;
    return true;
}

// All or nothing: the callers pass num_holes as the length of the array, so a shorter vector must
// give null or it would be read past its end. They pair a null result with a hole count of 0.
const t_hole* hole_data(const std::vector<std::vector<t_hole>>& per_rotation, size_t k, int32_t num_holes)
{
    if (k >= per_rotation.size() || per_rotation[k].size() < static_cast<size_t>(num_holes))
        return nullptr;
    return per_rotation[k].data();
}

// The shape turned upside down and rasterised afresh. Reversing the rows of
// the upright grid would describe the turned shape with its top on the
// grid's top line, so unless its height were a whole number of rows the
// placed part, whose lowest point sits on the row it was fitted at, would
// stand up to one row above its raster.
bool build_upside_down(t_raster_grid& grid, const t_polygon* polygon, const t_circle* circle, int kind,
                       const t_hole* holes, int32_t num_holes, double step, double tolerance, double scale)
{
    // The turning is done on copies, because the caller still needs the upright outline. At most
    // one of the two is filled, and if neither is, the build receives two null outlines.
    std::optional<t_polygon> turned_polygon;
    std::optional<t_circle> turned_circle;
    double top = 0;
    if (kind == 0 && polygon)
    {
        turned_polygon = *polygon;
        // Taken from the upright shape before the mirror. Shifting by it afterwards brings the
        // former highest point down to y = 0: with top = 7, a point at y = 7 goes to -7 and then
        // to 0.
        top = polygon->bounding_box.max_y;
        turned_polygon->mirror_y();
        turned_polygon->translate(0, top);
        // Mirroring reverses the winding, so the orientation has to be restored before
        // rasterising.
        turned_polygon->orient_counter_clockwise(tolerance);
        turned_polygon->update_bounding_box();
    }
    else if (kind == 1 && circle)
    {
        turned_circle = *circle;
        top = circle->center.y + circle->radius;
        turned_circle->mirror_y();
        turned_circle->translate(0, top);
        turned_circle->update_bounding_box();
    }
    // Null holes give an empty range here, so no separate branch is needed.
    std::vector<t_hole> turned_holes(holes, holes + (holes ? num_holes : 0));
    for (t_hole& h : turned_holes)
    {
        h.mirror_y();
        // The holes move by the top of the outline, not by their own, which keeps them in place
        // within the shape.
        h.shape.translate(0, top);
        orient_hole_counter_clockwise(h, tolerance);
        h.shape.update_bounding_box();
    }
    return grid.build(turned_polygon ? &*turned_polygon : nullptr, turned_circle ? &*turned_circle : nullptr,
                      kind, turned_holes.empty() ? nullptr : turned_holes.data(),
                      static_cast<int>(turned_holes.size()), step, tolerance, scale, 1);
}

// Selects which of a part's prepared outlines is rasterised; the numbering of the grids does not
// depend on it.
enum class outline_form
{
    offset,
    normalised
};

// j numbers the grids across all distinct parts and advances even when build is false. The offset
// and outline runs therefore write the same indices into index_grid, provided order,
// rotation_center and tolerance agree, and one index serves both sets.
bool build_part_grids(t_true_shape_part_list& parts, const std::vector<int32_t>& order, int rotation_center,
                      int starting_direction, bool build, outline_form form, t_raster_grid_set& grids,
                      const t_grid_progress& progress, double step, double tolerance, double scale,
                      const std::atomic<bool>* stop)
{
    if (!valid_order(order, static_cast<int32_t>(parts.parts.size())))
        return true;
    int32_t j = 0;
    for (size_t i = 0; i < order.size(); ++i)
    {
        t_true_shape_part& p = parts.at(order[i]);
        if (i > 0)
        {
            const t_true_shape_part& before = parts.at(order[i - 1]);
            // The comparison reaches back one place, so in the order A, B, A the second A gets
            // grids of its own. The predecessor's positions are already complete at this point.
            if (t_true_shape_part::same_shape(p, before, rotation_center, tolerance))
            {
                p.num_positions_1x = before.num_positions_1x;
                p.index_grid = before.index_grid;
                continue;
            }
        }
        // Stays 0 until all rotations are recorded, so a part interrupted by a stop shows no
        // positions even if index_grid has some.
        p.num_positions_1x = 0;
        p.index_grid.clear();
        for (int32_t k = 0; k < p.num_rotations; ++k)
        {
            report(progress);
            if (stopped(stop))
                return false;
            if (build)
            {
                t_raster_grid& g = grids.at_grown(j);
                const size_t kk = static_cast<size_t>(k);
                const t_polygon* polygon = nullptr;
                const t_circle* circle = nullptr;
                const t_hole* holes = nullptr;
                if (form == outline_form::offset)
                {
                    polygon = kk < p.offsetted_polygons.size() ? &p.offsetted_polygons[kk] : nullptr;
                    // A circle looks the same at every rotation, so one record serves all k,
                    // whereas polygons and holes are stored per rotation.
                    circle = p.offsetted_circle ? &*p.offsetted_circle : nullptr;
                    holes = hole_data(p.offsetted_holes, kk, p.num_holes);
                }
                else
                {
                    polygon = kk < p.normalized_polygons.size() ? &p.normalized_polygons[kk] : nullptr;
                    circle = p.normalized_circle ? &*p.normalized_circle : nullptr;
                    holes = hole_data(p.normalized_holes, kk, p.num_holes);
                }
                const int kind = p.type == 1 ? 1 : 0;
                g.build(polygon, circle, kind, holes, holes ? p.num_holes : 0, step, tolerance, scale, 1);
                // The pair search reads max_row_end to get the width of a pair, so it must be
                // current before that search starts.
                g.update_max_row_end();
                if (p.allow_mirror)
                {
                    t_raster_grid& m = grids.at_grown(j + 1);
                    // at_grown may have moved the first grid.
                    const t_raster_grid& first = grids.grids[static_cast<size_t>(j)];
                    // With starting_direction 0 the mirror is derived from the finished first
                    // grid, which must therefore be built before it. Otherwise the turned outline
                    // is rasterised anew.
                    if (starting_direction != 0)
                        build_upside_down(m, polygon, circle, kind, holes, holes ? p.num_holes : 0, step,
                                          tolerance, scale);
                    else
                        m.mirror_x_from(first);
                    m.update_max_row_end();
                }
            }
            // Each position holds grid, rotation and mirror flag. Two rotations with mirroring,
            // starting at j = 0, give {0,0,0}, {1,0,1}, {2,1,0}, {3,1,1} and leave j at 4 for the
            // next part.
            p.index_grid.push_back({j, k, 0});
            if (p.allow_mirror)
                p.index_grid.push_back({j + 1, k, 1});
            j += p.allow_mirror ? 2 : 1;
        }
        p.num_positions_1x = static_cast<int32_t>(p.index_grid.size());
    }
    return true;
}

} // namespace

bool build_stock_grids(t_true_shape_stock_list& stock, const std::vector<int32_t>& stock_order,
                       t_raster_grid_set& stock_grids, const t_grid_progress& progress,
                       const std::atomic<bool>* stop, double step, double tolerance, double scale)
{
    if (!valid_order(stock_order, static_cast<int32_t>(stock.items.size())))
        return true;
    // The slot the next accepted sheet will take. For sheets A, A, a refused one and B, the
    // indices become 0, 0, -1 and 1.
    int32_t next = 0;
    for (size_t i = 0; i < stock_order.size(); ++i)
    {
        t_true_shape_stock& s = stock.at(stock_order[i]);
        if (i > 0)
        {
            const t_true_shape_stock& before = stock.at(stock_order[i - 1]);
            if (t_true_shape_stock::same_stock(s, before, tolerance))
            {
                // A copied -1 counts too: a sheet equal to a refused one is refused without
                // another attempt.
                s.index_grid = before.index_grid;
                continue;
            }
            report(progress);
            if (stopped(stop))
                return false;
        }
        const bool circle = s.type == 1;
        const bool holes_ok = s.normalized_holes.size() >= static_cast<size_t>(s.num_holes);
        // A refused sheet keeps no grid (index -1), so no part is ever placed
        // on it, and its slot is reused by the next sheet.
        if (stock_grids.at_grown(next).build(s.normalized_polygon ? &*s.normalized_polygon : nullptr,
                                             s.normalized_circle ? &*s.normalized_circle : nullptr,
                                             circle ? 1 : 0, holes_ok ? s.normalized_holes.data() : nullptr,
                                             holes_ok ? s.num_holes : 0, step, tolerance, scale, 0))
            s.index_grid = next++;
        else
            s.index_grid = -1;
    }
    return true;
}

bool build_offset_grids(t_true_shape_part_list& parts, const std::vector<int32_t>& part_order,
                        int rotation_center, int starting_direction, t_raster_grid_set& offset_grids,
                        const t_grid_progress& progress, double step, double tolerance, double scale,
                        const std::atomic<bool>* stop)
{
    return build_part_grids(parts, part_order, rotation_center, starting_direction, true,
                            outline_form::offset, offset_grids, progress, step, tolerance, scale, stop);
}

bool build_outline_grids(t_true_shape_part_list& parts, const std::vector<int32_t>& part_order,
                         int rotation_center, int starting_direction, int cutter_type,
                         t_raster_grid_set& outline_grids, double step, double tolerance, double scale,
                         const t_grid_progress& progress, const std::atomic<bool>* stop)
{
    // With any other cutter_type outline_grids is left untouched.
    return build_part_grids(parts, part_order, rotation_center, starting_direction, cutter_type == 1,
                            outline_form::normalised, outline_grids, progress, step, tolerance, scale, stop);
}

// groups runs parallel to part_order, not to the part list, and members of a group must be
// adjacent in it. The first member of a group of two or more does the search and the rest copy its
// result. offset_pair_grids must be a different set from offset_grids, since growing it could
// otherwise move the grids being joined.
bool build_offset_pair_grids(t_true_shape_part_list& parts, const std::vector<int32_t>& part_order,
                             const t_raster_grid_set& offset_grids, t_raster_grid_set& offset_pair_grids,
                             double step, double scale, const std::atomic<bool>* stop)
{
    const size_t n = part_order.size();
    if (n < 2 || !valid_order(part_order, static_cast<int32_t>(parts.parts.size())) ||
        parts.groups.size() < n)
        return true;
    // Gives null for an index outside the set, and the search then skips that position.
    auto grid = [&](int32_t index) -> const t_raster_grid*
    {
        return index >= 0 && static_cast<size_t>(index) < offset_grids.grids.size()
                   ? &offset_grids.grids[static_cast<size_t>(index)]
                   : nullptr;
    };
    int32_t c = 0;
    for (size_t i = 0; i < n; ++i)
    {
        t_true_shape_part& p = parts.at(part_order[i]);
        // Each part gets one default pair position first, which a part alone in its group keeps.
        p.index_grid_2x.assign(1, t_grid_pair_position());
        p.num_positions_2x = 1;
        if (i > 0 && parts.groups[i - 1] == parts.groups[i])
        {
            const t_true_shape_part& before = parts.at(part_order[i - 1]);
            if (!before.index_grid_2x.empty())
                p.index_grid_2x[0] = before.index_grid_2x[0];
            continue;
        }
        // No neighbour of the same group follows, so there is nothing to pair with.
        if (i + 1 == n || parts.groups[i + 1] != parts.groups[i])
            continue;
        double best = std::numeric_limits<double>::max();
        t_grid_pair_position chosen;
        const t_raster_grid* best_a = nullptr;
        const t_raster_grid* best_b = nullptr;
        for (const t_grid_position& a : p.index_grid)
        {
            const t_raster_grid* A = grid(a.grid_index);
            if (!A || A->num_rows <= 0)
                continue;
            // Both loops run over all positions, so each combination is tried in both roles. That
            // is why B need not be tried starting before the first row of A.
            for (const t_grid_position& b : p.index_grid)
            {
                const t_raster_grid* B = grid(b.grid_index);
                if (!B || B->num_rows <= 0)
                    continue;
                // d is the row of A at which B starts; staying below num_rows makes the two share
                // at least one row.
                for (int32_t d = 0; d < A->num_rows; ++d)
                {
                    if (stopped(stop))
                        return false;
                    const int32_t x = clearance(*A, *B, d);
                    // Rows covered by the pair. With 10 rows in A and 8 in B, d = 4 gives max(12,
                    // 10) = 12, while d = 0 gives 10.
                    const double rows =
                        std::max(static_cast<double>(d) + B->num_rows, static_cast<double>(A->num_rows));
                    // Width times height of the pair. For x = 20, max_row_end = 15, 12 rows and
                    // step and scale of 1 this is 35 * 12 = 420.
                    const double cost = (x + B->max_row_end) * step * rows / scale;
                    // Strictly less, so among equal costs the first one found is kept.
                    if (cost < best)
                    {
                        best = cost;
                        chosen = {c,
                                  a.relative_rotation_index,
                                  b.relative_rotation_index,
                                  a.mirrored,
                                  b.mirrored,
                                  x,
                                  d};
                        best_a = A;
                        best_b = B;
                    }
                }
            }
        }
        // No position with a rasterised grid: the part keeps no pair grid.
        if (!best_a)
            continue;
        build_union(offset_pair_grids.at_grown(c), *best_a, *best_b, chosen.shift_x, chosen.shift_row);
        p.index_grid_2x[0] = chosen;
        // Advances only after a union is built, so the pair grids are numbered without gaps.
        ++c;
    }
    return true;
}

bool build_outline_pair_grids(t_true_shape_part_list& parts, const std::vector<int32_t>& part_order,
                              const t_raster_grid_set& offset_grids, t_raster_grid_set& outline_pair_grids,
                              double step, double scale, const std::atomic<bool>* stop)
{
    // Repeats the same search on the same grids, so the pair positions it writes match those of
    // the offset run and their indices fit both pair sets.
    return build_offset_pair_grids(parts, part_order, offset_grids, outline_pair_grids, step, scale, stop);
}
