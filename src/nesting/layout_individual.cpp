/*
 * Turns an order of parts into a layout of one sheet and ranks such layouts. Both decoders begin
 * with prepare_sheet, which copies the stock grid and resets the search bounds stored in the part
 * grids. They then walk the genes, fit each part by the individual's rule, record its placement
 * and mark its cells so that later genes see them. The totals gathered on the way are what
 * compare_layouts ranks for is_better and sort_individuals. Because the bounds live in the shared
 * grid sets, two decodes must not run at the same time on the same sets.
 */
#include "nesting/layout_individual.h"

#include "model/true_shape_technical_parameters.h"
#include "nesting/grid_fitting.h"
#include "nesting/hoare_sort.h"
#include "nesting/placement_geometry.h"
#include "nesting/true_shape_part.h"

#include "core/real_helpers.h"

#include <algorithm>
#include <cmath>
#include <numeric>

// Gives each gene one cleared flag per rotation, doubled when mirroring is allowed: 4 rotations
// with allow_mirror 1 give (1 + 1) * 4 = 8 flags. A cleared flag puts its position in the second
// pass, so the flags still have to be chosen afterwards. With n of zero or less the individual
// stays as it was.
void t_layout_individual::fill(const t_true_shape_part_list& parts, const std::vector<int32_t>& candidates,
                               int32_t n)
{
    if (n <= 0)
        return;
    fill_plain(n);
    position_counts.assign(static_cast<size_t>(n), 0);
    position_flags.assign(static_cast<size_t>(n), {});
    for (int32_t g = 0; g < n && static_cast<size_t>(g) < candidates.size(); ++g)
    {
        const int32_t part = candidates[static_cast<size_t>(g)];
        // The gene keeps a count of 0 and no flags, so it places nothing while the genes after it
        // keep their numbers.
        if (part < 0 || part >= static_cast<int32_t>(parts.parts.size()))
            continue;
        const t_true_shape_part& p = parts.at(part);
        const int32_t count = (p.allow_mirror + 1) * std::max(p.num_rotations, 0);
        position_counts[static_cast<size_t>(g)] = count;
        position_flags[static_cast<size_t>(g)].assign(static_cast<size_t>(count), 0);
    }
}

// Flags and counts are not touched here. That is enough for decode_with_pairs, which builds its
// own flags, while decode places nothing for a gene without flags.
void t_layout_individual::fill_plain(int32_t n)
{
    if (n <= 0)
        return;
    gene_count = n;
    order.resize(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    placements.assign(static_cast<size_t>(n), t_true_shape_placement());
}

// The order and the decoded result take no part, so individuals that differ only in those count as
// equal.
bool t_layout_individual::equals(const t_layout_individual& other) const
{
    return fit_rule == other.fit_rule && position_counts == other.position_counts &&
           position_flags == other.position_flags;
}

namespace
{

bool box_empty(const t_bounding_box& box, double precision)
{
    return equal_eps(box.min_y, t_bounding_box::empty_min, precision);
}

// +1 when a is the better layout, -1 when b is, 0 when neither.
int compare_layouts(int32_t a_placed, double a_quality, const t_bounding_box& a_box, int32_t b_placed,
                    double b_quality, const t_bounding_box& b_box, double precision)
{
    // The count decides only between something and nothing: 5 parts against 3 go on to the area,
    // while 1 part against 0 returns 1 - 0 = +1.
    if (a_placed == 0 || b_placed == 0)
        return (a_placed > 0) - (b_placed > 0);
    const int by_quality = compare_eps(a_quality, b_quality, precision);
    if (by_quality != 0)
        return by_quality;
    // A box that nothing was added to has no meaningful max_y, so it is settled before the heights
    // are compared: it ranks above a filled box, and two empty ones tie.
    const bool a_empty = box_empty(a_box, precision);
    const bool b_empty = box_empty(b_box, precision);
    if (a_empty || b_empty)
        return a_empty - b_empty;
    // The sign is turned because ending lower is better: 40 against 55 gives -1 from compare_eps
    // and +1 here.
    return -compare_eps(a_box.max_y, b_box.max_y, precision);
}

int compare_layouts(const t_layout_individual& a, const t_layout_individual& b, double precision)
{
    return compare_layouts(a.placed_count, a.quality, a.bounding_box, b.placed_count, b.quality,
                           b.bounding_box, precision);
}

// Splits a part's positions between the passes so that none is tried in both. With flags 1, 0, 0,
// 1 pass 0 tries positions 0 and 3, pass 1 tries 1 and 2. A position without a flag is refused in
// both.
bool allowed(const std::vector<uint8_t>& flags, int32_t i, int pass)
{
    if (static_cast<size_t>(i) >= flags.size() || (pass != 0 && pass != 1))
        return false;
    return flags[static_cast<size_t>(i)] == (pass == 0 ? 1 : 0);
}

t_raster_grid* grid_at(t_raster_grid_set& grids, int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= grids.grids.size())
        return nullptr;
    return &grids.grids[static_cast<size_t>(index)];
}

// Circles are round whatever their position: the first lowest row wins.
bool fit_circle(t_raster_grid& sheet, int32_t n, int32_t first_grid, t_raster_grid_set& grids,
                const std::vector<uint8_t>& flags, double step, double best, int pass, double precision,
                int32_t& x, int32_t& row, int32_t& k)
{
    bool found = false;
    for (int32_t i = 0; i < n; ++i)
    {
        t_raster_grid* G = grid_at(grids, first_grid + i);
        if (G == nullptr || !allowed(flags, i, pass))
            continue;
        // The last row at which the part still ends inside the sheet: 100 sheet rows and 30 part
        // rows give 70. A negative value means that the part has more rows than the sheet.
        int32_t highest = sheet.num_rows - G->num_rows;
        int32_t fx = 0, frow = 0;
        if (highest < 0 || !find_lowest_position(sheet, *G, fx, frow, highest))
            continue;
        if (compare_eps(frow * step, best, precision) == -1)
        {
            x = fx;
            row = frow;
            k = i;
            G->LowerBoundX = fx;
            best = frow * step;
            found = true;
        }
    }
    return found;
}

} // namespace

bool t_layout_individual::is_better(const t_layout_individual& other, double precision) const
{
    return compare_layouts(*this, other, precision) > 0;
}

void sort_individuals(std::vector<t_layout_individual>& population, int32_t first, int32_t last,
                      double precision)
{
    if (first < 0 || last >= static_cast<int32_t>(population.size()))
        return;
    // The pivot is a copy because the swaps move individuals while it is still in use. It holds
    // just the three ranking values, which spares copying the gene and placement vectors.
    struct t_pivot
    {
        int32_t placed_count;
        double quality;
        t_bounding_box bounding_box;
    };
    hoare_sort(
        first, last,
        [&](int32_t i)
        {
            const t_layout_individual& l = population[static_cast<size_t>(i)];
            return t_pivot{l.placed_count, l.quality, l.bounding_box};
        },
        [&](int32_t i, const t_pivot& pivot)
        {
            const t_layout_individual& a = population[static_cast<size_t>(i)];
            // Better layouts come first.
            return -compare_layouts(a.placed_count, a.quality, a.bounding_box, pivot.placed_count,
                                    pivot.quality, pivot.bounding_box, precision);
        },
        [&](int32_t i, int32_t j)
        { population[static_cast<size_t>(i)].swap(population[static_cast<size_t>(j)]); });
}

// Tries the allowed positions in turn and keeps the lowest bottom, then the smallest x. x, row and
// k are written only on success, k being the offset from first_grid. Once a position has been
// accepted, limit caps the rows searched for the next ones. The grid bounds must have been reset
// for this sheet.
bool fit_lowest_bottom(t_raster_grid& sheet, int type, int32_t n, int32_t first_grid,
                       t_raster_grid_set& grids, const std::vector<uint8_t>& flags, double step,
                       double height, int pass, double precision, int32_t& x, int32_t& row, int32_t& k)
{
    if (type != 0)
        return fit_circle(sheet, n, first_grid, grids, flags, step, height, pass, precision, x, row, k);
    double best = height;
    bool found = false;
    bool first = true;
    int32_t limit = 0;
    for (int32_t i = 0; i < n; ++i)
    {
        t_raster_grid* G = grid_at(grids, first_grid + i);
        if (G == nullptr || !allowed(flags, i, pass))
            continue;
        const int32_t d = sheet.num_rows - G->num_rows;
        if (d < 0)
            continue;
        int32_t highest = first ? d : std::min(d, limit);
        if (first)
            limit = d;
        int32_t fx = 0, frow = 0;
        if (!find_lowest_position(sheet, *G, fx, frow, highest))
        {
            // Nothing is free up to highest. A decode only adds parts to the sheet, so these rows
            // stay unusable for this grid and the bound is kept for later copies; max keeps a
            // higher bound found earlier.
            G->LowerBoundY = std::max(G->LowerBoundY, highest);
            continue;
        }
        const double y = frow * step;
        // A tie goes to the smaller x only once something was found, since x holds the caller's
        // value until then.
        const int by_height = compare_eps(y, best, precision);
        if (by_height == -1 || (by_height == 0 && found && fx < x))
        {
            x = fx;
            row = frow;
            k = i;
            G->LowerBoundX = fx;
            best = y;
            found = true;
            first = false;
        }
        limit = std::min(limit, highest);
    }
    return found;
}

// Picks the lowest top edge, so a flat position can beat a taller one with a lower bottom: 10 rows
// from row 5 end at 15 and win over 20 rows from row 0. limit is a top row here, not a start row,
// because the grids differ in height.
bool fit_lowest_top(t_raster_grid& sheet, int type, int32_t n, int32_t first_grid, t_raster_grid_set& grids,
                    const std::vector<uint8_t>& flags, double step, double height, int pass, double precision,
                    int32_t& x, int32_t& row, int32_t& k)
{
    if (type != 0)
        return fit_circle(sheet, n, first_grid, grids, flags, step, height, pass, precision, x, row, k);
    // One unit above the sheet, so that a part ending exactly at the sheet's height still compares
    // as lower. Starting from height would make it a tie, which is refused while nothing is found.
    double best = height + 1.0;
    bool found = false;
    int32_t limit = sheet.num_rows;
    for (int32_t i = 0; i < n; ++i)
    {
        t_raster_grid* G = grid_at(grids, first_grid + i);
        if (G == nullptr || !allowed(flags, i, pass))
            continue;
        // Turns the best top so far into the last start row for this grid. After a find at row 10
        // with 30 rows limit is 40: a 25-row grid may start at 15 at most, and a 45-row grid gives
        // -5 and is skipped.
        int32_t highest = limit - G->num_rows;
        if (highest < 0)
            continue;
        int32_t fx = 0, frow = 0;
        if (!find_lowest_position(sheet, *G, fx, frow, highest))
        {
            G->LowerBoundY = std::max(G->LowerBoundY, highest);
            continue;
        }
        const double top = (static_cast<double>(frow) + G->num_rows) * step;
        const int by_top = compare_eps(top, best, precision);
        if (by_top == -1 || (by_top == 0 && found && fx < x))
        {
            x = fx;
            row = frow;
            k = i;
            G->LowerBoundX = fx;
            best = top;
            found = true;
        }
        limit = std::min(limit, frow + G->num_rows);
    }
    return found;
}

namespace
{

// What every decode of one sheet shares: the sheet's height, the emptied
// sheet grid, reset part bounds and the cutter-type-1 marking shift.
struct t_sheet_setup
{
    double height = 0;
    int32_t shift_rows = 0;
    int32_t shift_x = 0;
};

// Bounds learned on a partly filled sheet say nothing about a new one, so each decode starts again
// from these values.
void reset_bounds(t_raster_grid_set* grids)
{
    if (grids == nullptr)
        return;
    for (t_raster_grid& g : grids->grids)
    {
        g.LowerBoundX = 0;
        g.LowerBoundY = -1;
    }
}

bool stopped(const t_layout_individual::t_context& context)
{
    return context.stop != nullptr && context.stop->load(std::memory_order_relaxed);
}

// False when the stock item has no grid: nothing can be placed.
bool prepare_sheet(const t_layout_individual::t_context& context, t_raster_grid_set* pair_fitting,
                   const t_true_shape_stock& stock, t_raster_grid& sheet_grid, t_sheet_setup& setup)
{
    const t_true_shape_technical_parameters& parameters = context.parameters;
    // The callers have already zeroed the layout, so returning here leaves it empty.
    if (stock.index_grid < 0 || static_cast<size_t>(stock.index_grid) >= context.stock_grids.grids.size())
        return false;
    // A circular sheet is as high as the circle left inside its trim margin.
    if (stock.type == 1 && stock.normalized_circle)
        setup.height = 2 * stock.normalized_circle->radius;
    else if (stock.normalized_polygon)
        setup.height = stock.normalized_polygon->bounding_box.W;
    // A copy, because marking parts in the stock grid itself would spoil it for the next decode.
    sheet_grid.assign(context.stock_grids.grids[static_cast<size_t>(stock.index_grid)]);
    sheet_grid.stop = context.stop;
    // The set reset here has to be the one used for fitting; place_single chooses it by the same
    // test.
    reset_bounds(parameters.cutter_type != 0 ? &context.outline_grids : &context.offset_grids);
    reset_bounds(pair_fitting);
    // With cutter type 1 parts are fitted by their outlines and the grown
    // shape is marked the growth lower and further left.
    if (parameters.cutter_type == 1 && parameters.resolution > 0)
    {
        // Counts the whole resolution steps that cover the cutter diameter, rounding up unless the
        // division is exact within precision. Diameter 5 at resolution 2 gives 2, and 2 * 2 = 4 is
        // not 5, so f becomes 3. A quotient that rounding leaves just under 3 also ends at 3.
        double f = std::trunc(parameters.cutter_diameter / parameters.resolution);
        if (!equal_eps(f * parameters.resolution, parameters.cutter_diameter, parameters.precision))
            f += 1;
        setup.shift_rows = static_cast<int32_t>(f);
        setup.shift_x = static_cast<int32_t>(std::trunc(f * context.scale * parameters.resolution));
    }
    return true;
}

// Follows position i to its gene and on to its part: with order {2, 0, 1} and candidates {7, 4,
// 9}, position 0 is gene 2 and thus part 9. A bad index at either step gives null, so callers may
// ask for the neighbour past the end.
const t_true_shape_part* part_of_gene(const t_layout_individual& individual,
                                      const t_layout_individual::t_context& context, int32_t i)
{
    if (i < 0 || static_cast<size_t>(i) >= individual.order.size())
        return nullptr;
    const int32_t g = individual.order[static_cast<size_t>(i)];
    if (g < 0 || static_cast<size_t>(g) >= context.candidates.size())
        return nullptr;
    const int32_t part = context.candidates[static_cast<size_t>(g)];
    if (part < 0 || part >= static_cast<int32_t>(context.parts.parts.size()))
        return nullptr;
    return &context.parts.at(part);
}

// Callers test for a group of at least 0 before comparing, since two parts of unknown group would
// otherwise look identical.
int32_t group_of(const t_layout_individual::t_context& context, const t_true_shape_part* p)
{
    return p != nullptr && p->index >= 0 && static_cast<size_t>(p->index) < context.group_of_part.size()
               ? context.group_of_part[static_cast<size_t>(p->index)]
               : -1;
}

// Fits a part (or a pair, type 0) by the individual's fit rule; a rule
// other than 0 and 1 fits nothing.
bool fit_by_rule(uint8_t fit_rule, t_raster_grid& sheet, int type, int32_t n, int32_t first_grid,
                 t_raster_grid_set& grids, const std::vector<uint8_t>& flags, double step, double height,
                 int pass, double precision, int32_t& x, int32_t& row, int32_t& k)
{
    if (fit_rule == 0)
        return fit_lowest_bottom(sheet, type, n, first_grid, grids, flags, step, height, pass, precision, x,
                                 row, k);
    if (fit_rule == 1)
        return fit_lowest_top(sheet, type, n, first_grid, grids, flags, step, height, pass, precision, x, row,
                              k);
    return false;
}

// Records one placed copy of P at (x, row) and counts its area.
void record(t_layout_individual& individual, const t_layout_individual::t_context& context,
            const t_true_shape_part& P, int32_t rotation, uint8_t mirrored, int32_t x, int32_t row)
{
    // placed_count is the next free slot and is raised only after the write. placements must
    // already hold one entry per gene, which both decoders ensure by resizing it first.
    record_placement(P, rotation, mirrored != 0,
                     individual.placements[static_cast<size_t>(individual.placed_count)], x,
                     context.parameters, row * context.step, context.scale, individual.bounding_box);
    ++individual.placed_count;
    individual.quality += P.area;
}

// Places gene i alone with the given flags and pass; true when placed.
bool place_single(t_layout_individual& individual, const t_layout_individual::t_context& context,
                  const t_sheet_setup& setup, t_raster_grid& sheet_grid, const t_true_shape_part& P,
                  const std::vector<uint8_t>& flags, int pass)
{
    t_raster_grid_set& fitting =
        context.parameters.cutter_type != 0 ? context.outline_grids : context.offset_grids;
    // The grids of a part's positions lie one after another, so the fits need just the first index
    // and a count. index_grid[0] is read without a test because both decoders skip parts with an
    // empty index_grid.
    const int32_t n = std::min<int32_t>(P.num_positions_1x, static_cast<int32_t>(P.index_grid.size()));
    int32_t x = 0, row = 0, k = 0;
    const bool found =
        fit_by_rule(individual.fit_rule, sheet_grid, P.type, n, P.index_grid[0].grid_index, fitting, flags,
                    context.step, setup.height, pass, context.parameters.precision, x, row, k);
    const t_raster_grid* grown =
        found ? grid_at(context.offset_grids, P.index_grid[static_cast<size_t>(k)].grid_index) : nullptr;
    // The bottom is checked against the height here because fit_lowest_top accepts tops a little
    // above the sheet.
    if (grown == nullptr || !(setup.height > row * context.step))
        return false;
    const t_grid_position& position = P.index_grid[static_cast<size_t>(k)];
    record(individual, context, P, position.relative_rotation_index, position.mirrored, x, row);
    // With cutter type 1 and shift_rows 3, an outline fitted at row 8 is marked from row 5. For
    // other types both shifts are 0.
    mark_occupied(sheet_grid, *grown, x - setup.shift_x, row - setup.shift_rows);
    return true;
}

// Places P and the identical Q together on P's pair grid; true when placed.
bool place_pair(t_layout_individual& individual, const t_layout_individual::t_context& context,
                const t_pair_grid_sets& pairs, const t_sheet_setup& setup, t_raster_grid& sheet_grid,
                const t_true_shape_part& P, const t_true_shape_part& Q)
{
    t_raster_grid_set& fitting = context.parameters.cutter_type != 0 ? pairs.outline : pairs.offset;
    const int32_t n = std::min<int32_t>(P.num_positions_2x, static_cast<int32_t>(P.index_grid_2x.size()));
    // A part without pair grids is reported as a pair that does not fit, and decode_with_pairs
    // then tries it alone.
    if (n <= 0 || P.index_grid_2x[0].grid_index < 0)
        return false;
    int32_t x = 0, row = 0, k = 0;
    bool found = false;
    if (individual.fit_rule == 0)
        found = fit_lowest_bottom_all(sheet_grid, 0, n, P.index_grid_2x[0].grid_index, fitting, context.step,
                                      setup.height, context.parameters.precision, x, row, k);
    else if (individual.fit_rule == 1)
        found = fit_lowest_top_all(sheet_grid, 0, n, P.index_grid_2x[0].grid_index, fitting, context.step,
                                   setup.height, context.parameters.precision, x, row, k);
    const t_grid_pair_position& pair = P.index_grid_2x[static_cast<size_t>(std::max(k, 0))];
    const t_raster_grid* grown = found ? grid_at(pairs.offset, pair.grid_index) : nullptr;
    if (grown == nullptr || !(setup.height > row * context.step))
        return false;
    // Both pair sets hold the grown pair, so the fitted position is the
    // grown shape's; with cutter type 1 the outlines lie the growth higher
    // and further right, as a single part's outline does above its mark.
    const int32_t outline_x = x + setup.shift_x;
    const int32_t outline_row = row + setup.shift_rows;
    if (!(setup.height > outline_row * context.step))
        return false;
    record(individual, context, P, pair.relative_rotation_index1, pair.mirrored1, outline_x, outline_row);
    record(individual, context, Q, pair.relative_rotation_index2, pair.mirrored2, outline_x + pair.shift_x,
           outline_row + pair.shift_row);
    // One mark covers both parts, as the pair grid holds the two grown shapes. It goes to the
    // fitted position, without the shift added for the outlines.
    mark_occupied(sheet_grid, *grown, x, row);
    return true;
}

} // namespace

// Runs twice over the genes: first with the flagged positions, then with the remaining ones for
// genes still unplaced. Placements are stored in the order of placing, so a gene placed in the
// second pass comes after later genes of the first.
void t_layout_individual::decode(const t_context& context, const t_true_shape_stock& stock,
                                 t_raster_grid& sheet_grid)
{
    // Cleared before the first return, so a failed setup cannot leave the previous result behind.
    placed_count = 0;
    quality = 0;
    bounding_box.init();
    t_sheet_setup setup;
    if (!prepare_sheet(context, nullptr, stock, sheet_grid, setup))
        return;
    const int32_t genes = std::min<int32_t>(gene_count, static_cast<int32_t>(order.size()));
    std::vector<uint8_t> placed(static_cast<size_t>(std::max(genes, 0)), 0);
    placements.resize(static_cast<size_t>(std::max(genes, 0)));
    static const std::vector<uint8_t> no_flags;
    for (int pass = 0; pass < 2; ++pass)
    {
        if (pass == 1 && std::all_of(placed.begin(), placed.end(), [](uint8_t p) { return p != 0; }))
            break;
        for (int32_t i = 0; i < genes; ++i)
        {
            if (stopped(context))
                return;
            if (placed[static_cast<size_t>(i)])
                continue;
            const t_true_shape_part* P = part_of_gene(*this, context, i);
            if (P == nullptr || P->index_grid.empty())
                continue;
            // An identical part has just failed: this one would fail too.
            const int32_t group = group_of(context, P);
            // A skipped gene stays unplaced, so the next identical one is skipped in turn: in a
            // run of ten equal parts one failed search spares the rest of the run in this pass.
            if (i > 0 && group >= 0 && group == group_of(context, part_of_gene(*this, context, i - 1)) &&
                !placed[static_cast<size_t>(i - 1)])
                continue;
            const size_t g = static_cast<size_t>(order[static_cast<size_t>(i)]);
            const std::vector<uint8_t>& flags = g < position_flags.size() ? position_flags[g] : no_flags;
            placed[static_cast<size_t>(i)] = place_single(*this, context, setup, sheet_grid, *P, flags, pass);
        }
    }
}

// Walks the order once and uses up one or two genes per turn. With parts A A A B and a fitting
// pair, genes 0 and 1 go down together, gene 2 is placed alone because B has another group, then B
// follows. If the pair does not fit, gene 0 is tried alone and genes 1 and 2 form the next pair.
void t_layout_individual::decode_with_pairs(const t_context& context, const t_pair_grid_sets& pairs,
                                            const t_true_shape_stock& stock, t_raster_grid& sheet_grid)
{
    placed_count = 0;
    quality = 0;
    bounding_box.init();
    t_sheet_setup setup;
    if (!prepare_sheet(context, context.parameters.cutter_type != 0 ? &pairs.outline : &pairs.offset, stock,
                       sheet_grid, setup))
        return;
    const int32_t genes = std::min<int32_t>(gene_count, static_cast<int32_t>(order.size()));
    placements.resize(static_cast<size_t>(std::max(genes, 0)));
    // After a failed pair the same gene is tried alone before pairs resume.
    bool retry = false;
    for (int32_t i = 0; i < genes && !stopped(context);)
    {
        const t_true_shape_part* P = part_of_gene(*this, context, i);
        if (P == nullptr || P->index_grid.empty())
        {
            ++i;
            retry = false;
            continue;
        }
        const t_true_shape_part* Q = part_of_gene(*this, context, i + 1);
        if (!retry && Q != nullptr && group_of(context, P) >= 0 &&
            group_of(context, P) == group_of(context, Q) && P->num_positions_2x > 0)
        {
            if (place_pair(*this, context, pairs, setup, sheet_grid, *P, *Q))
            {
                i += 2;
                continue;
            }
            // i stays where it is, and retry makes the next turn skip the pair branch; without it
            // the same pair would be tried again and again.
            retry = true;
            continue;
        }
        retry = false;
        const int32_t n = std::min<int32_t>(P->num_positions_1x, static_cast<int32_t>(P->index_grid.size()));
        // With each flag at 1, pass 0 covers the whole range and the individual's own flags are
        // not read. The result is not needed, since a part that does not fit gets no second try.
        place_single(*this, context, setup, sheet_grid, *P, std::vector<uint8_t>(static_cast<size_t>(n), 1),
                     0);
        ++i;
    }
}

namespace
{

using t_fit = bool (*)(t_raster_grid&, int, int32_t, int32_t, t_raster_grid_set&, const std::vector<uint8_t>&,
                       double, double, int, double, int32_t&, int32_t&, int32_t&);

// Every position flagged for the first pass.
bool fit_every_position(t_fit fit, t_raster_grid& sheet, int type, int32_t n, int32_t first_grid,
                        t_raster_grid_set& grids, double step, double height, double precision, int32_t& x,
                        int32_t& row, int32_t& k)
{
    return fit(sheet, type, n, first_grid, grids,
               std::vector<uint8_t>(static_cast<size_t>(std::max(n, 0)), 1), step, height, 0, precision, x,
               row, k);
}

} // namespace

bool fit_lowest_bottom_all(t_raster_grid& sheet, int type, int32_t n, int32_t first_grid,
                           t_raster_grid_set& grids, double step, double height, double precision, int32_t& x,
                           int32_t& row, int32_t& k)
{
    return fit_every_position(fit_lowest_bottom, sheet, type, n, first_grid, grids, step, height, precision,
                              x, row, k);
}

bool fit_lowest_top_all(t_raster_grid& sheet, int type, int32_t n, int32_t first_grid,
                        t_raster_grid_set& grids, double step, double height, double precision, int32_t& x,
                        int32_t& row, int32_t& k)
{
    return fit_every_position(fit_lowest_top, sheet, type, n, first_grid, grids, step, height, precision, x,
                              row, k);
}
