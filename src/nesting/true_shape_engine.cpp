/*
 * Runs a nesting from input shapes to finished sheets. run calls preprocess, which brings parts
 * and sheets into the working frame and rasterises them, then fill_sheets, which walks the sheets
 * in stock_order and looks for a layout on each kind, then back_transform, which returns the
 * placements to the input frame. The stages share the parts, stock, grids, orders, results and
 * scale, and they poll stop_flag between steps. The run's data is released at the end, so results
 * have to be taken in the callbacks.
 */
#include "nesting/true_shape_engine.h"

#include "nesting/circle_patterns.h"
#include "nesting/placement_geometry.h"
#include "nesting/starting_corner.h"

#include <algorithm>
#include <cmath>
#include <ctime>

void t_true_shape_engine::init()
{
    parameters.init();
    release_run_data();
    free_orders();
    scale = 1.0;
    preprocessing_time = 0;
    frame_mirrored = frame_turned = 0;
    plain_search = false;
    // At rest both flags are up; run lowers them for as long as it works.
    stop_flag = true;
    idle_flag = true;
}

// Drops the input parts and sheets along with everything derived from them, so they must be loaded
// again before another run. The two orders are freed separately by free_orders.
void t_true_shape_engine::release_run_data()
{
    parts.clear();
    stock.clear();
    outline_grids.resize(0);
    offset_grids.resize(0);
    outline_pair_grids.resize(0);
    offset_pair_grids.resize(0);
    stock_grids.resize(0);
    results.clear();
}

void t_true_shape_engine::free_orders()
{
    stock_order.clear();
    part_order.clear();
}

// Unlike init, this keeps the parameters, plain_search and the loaded parts and sheets.
void t_true_shape_engine::reset_fields()
{
    scale = 1.0;
    preprocessing_time = 0;
    frame_mirrored = frame_turned = 0;
    stop_flag = true;
    idle_flag = true;
}

// Has to follow any change of corner or direction and precede the preprocessing of parts, which is
// told whether the frame is mirrored.
void t_true_shape_engine::set_frame_flags()
{
    const t_starting_frame frame =
        t_starting_frame::of(parameters.starting_corner, parameters.starting_direction);
    frame_mirrored = frame.mirrored ? 1 : 0;
    frame_turned = frame.turned ? 1 : 0;
}

namespace
{

double seconds_since(std::clock_t start)
{
    // The clock counts ticks, and the division turns them into seconds. Standard C++ defines it as
    // processor time, which can differ from elapsed time.
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

bool has_arc(const t_polygon& polygon)
{
    return std::any_of(polygon.edges.begin(), polygon.edges.end(), [](const t_edge& e) { return e.is_arc; });
}

bool has_curve(int type, const std::optional<t_polygon>& outline, const std::vector<t_hole>& holes)
{
    // Any type but 0 counts as curved without a look at its outline. So does a hole with no
    // polygon.
    return type != 0 || (outline && has_arc(*outline)) ||
           std::any_of(holes.begin(), holes.end(),
                       [](const t_hole& h)
                       { return !h.shape.polygon || h.shape.circle || has_arc(*h.shape.polygon); });
}

// Past max_shape_vertices a shape is refused before any work on it.
bool too_many_vertices(const std::optional<t_polygon>& outline, const std::vector<t_hole>& holes)
{
    // Summed in 64 bits, so the counts of many holes cannot overflow. Circles add nothing, and a
    // total equal to the limit still passes.
    int64_t vertices = outline ? outline->num_vertices : 0;
    for (const t_hole& h : holes)
        if (h.shape.polygon)
            vertices += h.shape.polygon->num_vertices;
    return vertices > max_shape_vertices;
}

// A part preprocessing refused keeps no rotation, so no grid or position is
// made for it and it is never a candidate.
void refuse(t_true_shape_part& part)
{
    // The zero also keeps an identical part that follows from copying this one, as copying from a
    // twin asks for num_rotations > 0.
    part.num_rotations = 0;
    part.num_positions_1x = 0;
    part.index_grid.clear();
    part.normalized_polygons.clear();
    part.offsetted_polygons.clear();
    part.normalized_holes.clear();
    part.offsetted_holes.clear();
    part.absolute_rotation_index.clear();
}

} // namespace

// Returns false once a stop is seen. A true result does not promise grids: empty input and shapes
// without extent also return true, and run tells these cases apart by the lists and flags.
bool t_true_shape_engine::preprocess(const std::function<void()>& progress_function)
{
    const auto check = [&]
    {
        // The callback goes first, so a stop it requests is seen in this same call.
        if (progress_function)
            progress_function();
        if (!stop_flag)
            return true;
        free_orders();
        // This empties parts and stock, so a caller that gets false must return without touching a
        // part or sheet reference again.
        release_run_data();
        idle_flag = true;
        return false;
    };
    const double eps = parameters.precision;
    // Going upwards lets a run of identical units hand one shared form along from its first member
    // to its last.
    for (int32_t j = 1; j < static_cast<int32_t>(parts.parts.size()); ++j)
        parts.share_with_previous(j);
    parts.normalize(eps);
    for (t_true_shape_stock& s : stock.items)
        s.normalize(eps);
    stock.order(stock_order);
    parts.order_by_extent(part_order, eps);
    // Reads part_order, so it has to follow order_by_extent.
    parts.number_groups(part_order, eps);
    if (stock.items.empty() || parts.parts.empty())
        return true;
    results.stock_count = static_cast<int32_t>(stock.items.size());
    results.part_count = static_cast<int32_t>(parts.parts.size());
    stock.number_groups(stock_order, eps);
    // Needed before the loop below, which passes frame_mirrored to each part it preprocesses.
    set_frame_flags();

    double largest = 0;
    const std::vector<bool> twins = parts.exact_twins();
    for (int32_t j = 0; j < static_cast<int32_t>(parts.parts.size()); ++j)
    {
        t_true_shape_part& p = parts.at(j);
        // The cheapest case comes first. A copied part need not update largest, because its source
        // has already done so. If the source was refused, the part goes through the checks itself.
        if (twins[static_cast<size_t>(j)] && parts.at(j - 1).num_rotations > 0)
            p.copy_preprocessing(parts.at(j - 1));
        else if (too_many_vertices(p.initial_polygon, p.initial_holes))
            refuse(p);
        else if (p.type == 1)
        {
            if (p.preprocess_circle(parameters, frame_mirrored != 0))
            {
                p.init_positions_circle();
                largest = std::max(largest, p.offsetted_circle->bounding_box.max_x);
            }
            else
                refuse(p);
        }
        else if (j > 0 && t_true_shape_part::same_shape(p, parts.at(j - 1), parameters.rotation_center, eps))
            p.copy_preprocessing(parts.at(j - 1));
        else if (p.preprocess_polygon(parameters, frame_mirrored != 0))
        {
            p.init_positions();
            // Each rotation has its own outline, and the one reaching furthest in x counts.
            for (const t_inflated_polygon& o : p.offsetted_polygons)
                largest = std::max(largest, o.bounding_box.max_x);
        }
        else
            refuse(p);
        if (!check())
            return false;
    }
    if (!check())
        return false;
    for (t_true_shape_stock& s : stock.items)
    {
        // Set before the checks, so a sheet that is refused keeps -1 and is counted as unusable
        // below.
        s.index_grid = -1;
        if (too_many_vertices(s.initial_polygon, s.initial_holes))
            continue;
        if (s.type != 0 ? s.preprocess_circle(parameters) : s.preprocess_polygon(parameters))
            largest = std::max(largest, s.type != 0 ? s.normalized_circle->bounding_box.max_x
                                                    : s.normalized_polygon->bounding_box.max_x);
        if (!check())
            return false;
    }
    if (!check())
        return false;
    mark_fillable_holes(parts, stock);
    for (t_true_shape_part& p : parts.parts)
    {
        // Signs are dropped only after the sheet loop, because preprocess_polygon reads a negative
        // area_without_holes as a clockwise outline.
        p.area = std::fabs(p.area);
        p.area_without_holes = std::fabs(p.area_without_holes);
    }
    for (t_true_shape_stock& s : stock.items)
    {
        s.area = std::fabs(s.area);
        s.area_without_holes = std::fabs(s.area_without_holes);
    }
    // Nothing with extent: there is no scale to take, and nothing to nest.
    if (!(largest > eps))
    {
        // With the lists emptied, run takes its early exit although true is returned.
        release_run_data();
        return true;
    }
    // Maps the furthest x to 1e8 units, which leaves about twentyfold room below the 32-bit bound
    // of the grids. A largest extent of 2000 gives a scale of 50000.
    scale = 1e8 / largest;
    // Equal sheets share one grid, so there are as many grids as distinct sheets.
    stock_grids.resize(stock.count_distinct(stock_order, eps));
    if (!build_stock_grids(stock, stock_order, stock_grids, progress_function, &stop_flag,
                           parameters.resolution, eps, scale) ||
        !check())
        return false;
    // Counted once the stock grids are built; sheets still at -1 have none.
    unusable_stock_count =
        static_cast<int32_t>(std::count_if(stock.items.begin(), stock.items.end(),
                                           [](const t_true_shape_stock& s) { return s.index_grid < 0; }));
    // One grid slot per distinct shape and not per part. The outline set is sized only for cutter
    // type 1, the offset set for every type.
    const int32_t m = parts.count_shapes(part_order, parameters.rotation_center, eps);
    if (parameters.cutter_type == 1)
        outline_grids.resize(m);
    offset_grids.resize(m);
    if (!build_outline_grids(parts, part_order, parameters.rotation_center, parameters.starting_direction,
                             parameters.cutter_type, outline_grids, parameters.resolution, eps, scale,
                             progress_function, &stop_flag) ||
        !check())
        return false;
    if (!build_offset_grids(parts, part_order, parameters.rotation_center, parameters.starting_direction,
                            offset_grids, progress_function, parameters.resolution, eps, scale, &stop_flag) ||
        !check())
        return false;
    // Only the plain search reads the pair grids, and their search costs a
    // clearance pass per row offset: quadratic in a part's rows, minutes for
    // ten identical parts at a fine resolution. The rule-seeded search never
    // pays for them.
    if (!plain_search)
        return check();
    offset_pair_grids.resize(parts.num_runs);
    if (!build_offset_pair_grids(parts, part_order, offset_grids, offset_pair_grids, parameters.resolution,
                                 scale, &stop_flag) ||
        !check())
        return false;
    outline_pair_grids.resize(parts.num_runs);
    // Its outcome is not tested here; a stop during the build is picked up by the check that
    // follows.
    build_outline_pair_grids(parts, part_order, offset_grids, outline_pair_grids, parameters.resolution,
                             scale, &stop_flag);
    return check();
}

// Each round handles the sheet at position p of stock_order. A layout that is found is stored and
// repeated on the identical sheets that follow, while a kind of sheet that takes nothing is
// skipped as a whole. The loop ends when the sheets or the parts run out, or on a stop.
void t_true_shape_engine::fill_sheets(const t_callbacks& callbacks)
{
    const double eps = parameters.precision;
    const int32_t stock_count = static_cast<int32_t>(stock.items.size());
    const int32_t part_count = static_cast<int32_t>(parts.parts.size());
    // Group numbers count up from 0 along part_order, so a last number of 0 means that all parts
    // are in one group.
    const bool all_identical = !parts.groups.empty() && parts.groups.back() == 0;
    std::vector<int32_t> group_of_part(parts.parts.size(), 0);
    // Groups are stored by position in part_order and looked up here by part index. An order of 2,
    // 0, 1 with groups 0, 0, 1 gives 0, 1, 0.
    for (size_t i = 0; i < part_order.size() && i < parts.groups.size(); ++i)
        group_of_part[static_cast<size_t>(part_order[i])] = parts.groups[i];
    // Seeded again so that the layouts do not depend on numbers drawn earlier in the run. The step
    // through uint32_t gives a negative seed a defined value: -1 becomes 4294967295.
    random.seed(static_cast<t_nesting_random::result_type>(static_cast<uint32_t>(parameters.random_seed)));
    // The next position whose sheet is of another kind than the one at p.
    const auto next_kind = [&](int32_t p)
    {
        // For groups 0, 0, 1 and p = 0 this gives 2. In the last group it gives stock_count, which
        // ends the loop.
        int32_t q = p + 1;
        while (q < stock_count &&
               stock.groups[static_cast<size_t>(q)] == stock.groups[static_cast<size_t>(p)])
            ++q;
        return q;
    };
    int32_t p = 0;
    while (static_cast<int32_t>(results.sheets.size()) < stock_count && p < stock_count &&
           results.placed_count < part_count)
    {
        if (callbacks.progress_function)
            callbacks.progress_function();
        // Sheets stored so far stay in results, and run still transforms them back.
        if (stop_flag)
            return;
        idle_flag = false;
        bool single_rotations = true;
        const std::vector<int32_t> candidates =
            select_candidates(results, parts, stock, part_order, stock_order, p, eps, single_rotations);
        // Sheets of the same kind would find no candidate either, so the whole kind is passed
        // over.
        if (candidates.empty())
        {
            p = next_kind(p);
            continue;
        }
        const int32_t s = stock_order[static_cast<size_t>(p)];
        const t_true_shape_stock& item = stock.at(s);
        t_layout_individual best;
        best.fill(parts, candidates, static_cast<int32_t>(candidates.size()));
        // A circle pattern that succeeds fills best by itself, and the general search is left out.
        if (!place_circle_pattern(best, parts, item, candidates, static_cast<int32_t>(candidates.size()),
                                  parameters))
        {
            const bool rectangle = item.normalized_polygon && item.normalized_polygon->is_axis_rectangle(eps);
            // A stop raised by now skips the search on a rectangular sheet. On other sheets the
            // search still starts and is given stop_flag to watch.
            if (!(rectangle && stop_flag))
            {
                const t_layout_individual::t_context decoding{
                    parts, candidates,    group_of_part, parameters,  parameters.resolution,
                    scale, outline_grids, offset_grids,  stock_grids, &stop_flag};
                bool idle = false;
                const t_search_context search{decoding,
                                              item,
                                              all_identical,
                                              single_rotations,
                                              callbacks.progress_function,
                                              callbacks.progress,
                                              &stop_flag,
                                              random};
                if (plain_search)
                    search_layout_plain(search, {offset_pair_grids, outline_pair_grids}, best, idle);
                else
                    search_layout(search, best, idle);
                // An idle search does not end the loop; the next round lowers idle_flag again.
                if (idle)
                    idle_flag = true;
            }
        }
        // A quality of zero means nothing was placed, and the sheet gets no result.
        if (best.quality > 0)
        {
            t_true_shape_sheet_result sheet;
            if (to_sheet_result(best.placements, best.placed_count, best.quality, results, parts, stock,
                                sheet, s, parameters, frame_mirrored != 0, frame_turned != 0))
            {
                sheet.stock_index = s;
                // Read before the push_back below, so the size is the index the new result will
                // have.
                results.stock_sheet[static_cast<size_t>(s)] = static_cast<int32_t>(results.sheets.size());
                results.placed_count += sheet.placed_count;
                results.covered_area += sheet.covered_area;
                results.sheets.push_back(std::move(sheet));
            }
            int32_t r = p + 1;
            // Every follower is compared with the sheet just filled and not with its neighbour, so
            // small differences within the tolerance cannot add up along the run.
            while (r < stock_count &&
                   t_true_shape_stock::same_stock(stock.at(stock_order[static_cast<size_t>(r)]), item, eps))
                ++r;
            // r - p counts the identical sheets including the one at p: with p = 2 and equal
            // sheets at 3 and 4, r is 5 and the count 3. The return value is how far p moves on.
            if (r > p + 1)
                p += repeat_on_identical_stock(results.sheets.back(), parts, stock_count, results, r - p, p,
                                               parameters, stock_order);
            else
                ++p;
        }
        else
            p = next_kind(p);
        // Tested after the result is stored, so a layout found before the stop is not lost.
        if (stop_flag)
            return;
    }
}

// Undoes apply_starting_corner on every placement, so its cases must mirror that switch: the steps
// run in reverse order and the angles change sign.
void t_true_shape_engine::back_transform()
{
    const int corner = parameters.starting_corner;
    const int direction = parameters.starting_direction;
    const t_point origin;
    for (t_true_shape_sheet_result& sheet : results.sheets)
        for (t_true_shape_placement& p : sheet.placements)
            switch (corner)
            {
            case 0:
                if (direction == 1)
                {
                    // The frame was turned by 90 and then mirrored, so the mirror is undone first.
                    // The point (3, 1) went to (-1, 3) and on to (1, 3); mirroring gives (-1, 3)
                    // and the turn by -90 gives (3, 1) again.
                    p.mirror_left_right();
                    p.rotate_about(origin, -90);
                }
                break;
            case 1:
                if (direction == 1)
                    p.rotate_about(origin, 90);
                else
                    p.mirror_left_right();
                break;
            case 2:
                if (direction == 1)
                {
                    p.mirror_upside_down();
                    p.rotate_about(origin, -90);
                }
                else
                    p.rotate_about(origin, -180);
                break;
            case 3:
                if (direction == 1)
                    p.rotate_about(origin, -90);
                else
                    p.mirror_upside_down();
                break;
            // An unknown corner left the shapes untouched, so there is nothing to undo.
            default:
                break;
            }
}

void t_true_shape_engine::run(const t_callbacks& callbacks)
{
    preprocessing_time = 0;
    unusable_stock_count = 0;
    // Taken from the input shapes before preprocess, which may empty both lists.
    curved = std::any_of(parts.parts.begin(), parts.parts.end(),
                         [](const t_true_shape_part& p)
                         { return has_curve(p.type, p.initial_polygon, p.initial_holes); }) ||
             std::any_of(stock.items.begin(), stock.items.end(),
                         [](const t_true_shape_stock& s)
                         { return has_curve(s.type, s.initial_polygon, s.initial_holes); }) ||
             // Grown outlines round every convex corner with an arc of the
             // growth's radius: their raster is short there like any arc's.
             cutter_growth(parameters) > 0;
    // Has to be lowered before preprocess, whose first check would otherwise take it for a stop
    // and release the data.
    stop_flag = false;
    idle_flag = false;
    random.seed(static_cast<t_nesting_random::result_type>(static_cast<uint32_t>(parameters.random_seed)));
    const std::clock_t start = std::clock();
    // The return value is not needed: a stop seen inside has emptied the lists, which leads to the
    // early exit below.
    preprocess(callbacks.progress_function);
    preprocessing_time = seconds_since(start);
    // Reported even when preprocessing was cut short.
    if (callbacks.preprocessing_time)
        callbacks.preprocessing_time(preprocessing_time);
    if (callbacks.progress_function)
        callbacks.progress_function();
    // This exit calls neither finished nor end_function.
    if (parts.parts.empty() || stock.items.empty())
    {
        stop_flag = true;
        idle_flag = true;
        free_orders();
        return;
    }
    // The progress callback just above can still request a stop. Filling is then skipped, but the
    // closing callbacks run.
    if (!stop_flag && !idle_flag)
    {
        results.reset_for_run();
        const std::clock_t sheets_start = std::clock();
        fill_sheets(callbacks);
        // Also runs after a stop during filling, so that the sheets finished by then are in the
        // input frame too. Its time counts towards optimization_time.
        back_transform();
        results.optimization_time = seconds_since(sheets_start);
    }
    // Raised before the closing callbacks, so that they find the engine at rest.
    stop_flag = true;
    idle_flag = true;
    free_orders();
    if (callbacks.finished)
        callbacks.finished();
    if (callbacks.end_function)
        callbacks.end_function();
    // Comes last because the callbacks above may still read the results.
    release_run_data();
}

// Prepares parts and sheets without orders, grids or a search, and calls done while the prepared
// shapes are still there. They are released right after it, so done has to take what it needs.
void t_true_shape_engine::preprocess_only(const std::function<void()>& done)
{
    preprocessing_time = 0;
    stop_flag = false;
    const double eps = parameters.precision;
    for (int32_t j = 1; j < static_cast<int32_t>(parts.parts.size()); ++j)
        parts.share_with_previous(j);
    parts.normalize(eps);
    for (t_true_shape_stock& s : stock.items)
        s.normalize(eps);
    if (stock.items.empty() || parts.parts.empty())
    {
        stop_flag = true;
        // With no parts or no sheets, done is not called.
        return;
    }
    results.stock_count = static_cast<int32_t>(stock.items.size());
    results.part_count = static_cast<int32_t>(parts.parts.size());
    // Overwrites the stored parameters, so the shapes keep their input orientation and a later run
    // has to set its corner and direction again.
    parameters.starting_corner = 0;
    parameters.starting_direction = 0;
    const std::vector<bool> twins = parts.exact_twins();
    for (int32_t j = 0; j < static_cast<int32_t>(parts.parts.size()); ++j)
    {
        t_true_shape_part& p = parts.at(j);
        bool prepared = true;
        // The same choice between copying and computing as in preprocess, but without position
        // tables, since no search follows.
        if (twins[static_cast<size_t>(j)] && parts.at(j - 1).num_rotations > 0)
            p.copy_preprocessing(parts.at(j - 1));
        else if (p.type == 1)
            prepared = p.preprocess_circle(parameters, frame_mirrored != 0);
        else if (j == 0 ||
                 !t_true_shape_part::same_shape(p, parts.at(j - 1), parameters.rotation_center, eps))
            prepared = p.preprocess_polygon(parameters, frame_mirrored != 0);
        else
            p.copy_preprocessing(parts.at(j - 1));
        if (!prepared)
            refuse(p);
    }
    for (t_true_shape_stock& s : stock.items)
    {
        // No grid is built on this path, so no sheet may point to one.
        s.index_grid = -1;
        if (s.type != 0)
            s.preprocess_circle(parameters);
        else
            s.preprocess_polygon(parameters);
    }
    // Raised before done, so the callback sees the work as finished.
    stop_flag = true;
    if (done)
        done();
    release_run_data();
}
