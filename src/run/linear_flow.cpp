// The linear flow: per group of material and exactly equal profile width, the
// bar parts and bars go to the bar engine in integers of one power-of-ten
// scale, one engine piece per unit of quantity, and the engine's bars come
// back as exact result bars, identical ones merged.

#include "core/real_helpers.h"
#include "run/analyzer.h"
#include "run/engine_units.h"
#include "run/flow_groups.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{

typedef t_fractional_number fn;

// Key of a group already visited. The material pointer refers to a row in the parts list, so that
// list must not grow or shrink while the keys are in use.
struct t_linear_group
{
    const t_cstring* material;
    double width;

    // Widths compare exactly, with no tolerance: 40 and 40.0001 are two groups, each with its own
    // engine run.
    bool holds(const t_cstring& m, double w) const { return material->equals(m) && width == w; }
};

} // namespace

// Runs again for each group because the scale can change between groups. Every length must use the
// scale that the pieces and bars get: at scale 10 a cutter of 3.2 becomes 32, in the same unit as
// a bar of 60000 for 6000.
void t_analyzer::set_linear_parameters(const t_technical_parameters& technical, double scale)
{
    const t_linear_technical_parameters& l = technical.linear;
    TVeltrum& e = linear_engine;
    e.set_BladeWidth(to_engine(l.cutter_thickness, scale));
    e.set_OptimizationLevel(l.optimization_level);
    e.set_RandomSeed(l.random_seed);
    e.set_MinReusedWaste(to_engine(l.waste_greater_equal_to, scale));
    e.set_MaxGarbageWaste(to_engine(l.waste_less_equal_to, scale));
    e.set_MaxPiecesPerBar(l.max_pieces_per_bar);
    e.set_OptimizationType(l.optimization_type);
    // Without the global setting the rotation flags are left alone here, and run_linear_engine
    // sets them from the group's material.
    if (l.use_global_rotation_for_all_materials)
    {
        e.set_OxRotationAllowed(l.ox_rotation_allowed ? 1 : 0);
        e.set_OyRotationAllowed(l.oy_rotation_allowed ? 1 : 0);
        e.set_OzRotationAllowed(l.oz_rotation_allowed ? 1 : 0);
    }
}

// Expects linear_scale and the engine parameters to be set for this group, and the counts to be
// the sums of the row quantities. With no units on either side it returns before the engine
// starts, which leaves bar_placed_count at the 0 the flow gave it.
void t_analyzer::run_linear_engine(const t_parts_list& group_parts, int part_count,
                                   const t_stock_list& group_stock, int stock_count)
{
    if (part_count <= 0 || stock_count <= 0 || group_parts.rows.empty())
        return;
    const t_linear_technical_parameters& l = technical_parameters->linear;
    const double s = linear_scale;
    TVeltrum& e = linear_engine;

    e.set_Width(to_engine(group_parts.rows.front().width, s));
    e.set_NumberOfDemandPieces(part_count);
    int i = 0;
    for (const t_part& part : group_parts.rows)
    {
        // Grinding is added to the exact length before rounding, so only the final sum is rounded
        // to an engine integer.
        fn length = part.length;
        if (l.add_grinding_thickness_to_part_size)
            length.add(part.grinding.left).add(part.grinding.right);
        const int32_t engine_length = to_engine(length, s);
        // One slot per unit, numbered on across rows: quantities 2 and 3 fill slots 0 to 1 and 2
        // to 4. The last argument is the row's position in the full parts list, which
        // convert_linear_bar reads back to find the row.
        for (int unit = 0; unit < part.quantity && i < part_count; ++unit, ++i)
            e.SetDemandPiece3(i, engine_length, part.angle_1, part.angle_2, 0.0, 0, part.index);
    }

    e.set_NumberOfRepositoryPieces(stock_count);
    i = 0;
    for (const t_stock_item& item : group_stock.rows)
    {
        // The engine sees only the length between the trims: 6000 with trims 10 and 15 goes in as
        // 5975. convert_linear_bar adds the same trims back.
        const fn length = fn::difference(item.length, item.trims.left).subtract(item.trims.right);
        const int32_t engine_length = to_engine(length, s);
        for (int unit = 0; unit < item.quantity && i < stock_count; ++unit, ++i)
            e.SetRepositoryPiece2(i, engine_length, item.price, item.priority, item.index);
    }

    if (!l.use_global_rotation_for_all_materials && linear_materials != nullptr)
    {
        const t_cstring& material = group_parts.rows.front().material;
        const auto record =
            std::find_if(linear_materials->materials.begin(), linear_materials->materials.end(),
                         [&](const t_linear_material& m) { return m.name.equals(material); });
        // A material with no record of its own may turn about all three axes.
        const bool found = record != linear_materials->materials.end();
        e.set_OxRotationAllowed(found ? record->ox_rotation_allowed : 1);
        e.set_OyRotationAllowed(found ? record->oy_rotation_allowed : 1);
        e.set_OzRotationAllowed(found ? record->oz_rotation_allowed : 1);
    }
    e.Optimize();
}

// Engine callback; data must be the analyzer itself. The stop is passed on before the progress
// function is called, and that function may be empty.
void t_analyzer::relay_linear_progress(void* data)
{
    t_analyzer& a = *static_cast<t_analyzer*>(data);
    if (a.is_stop_requested())
        a.linear_engine.Stop();
    if (a.progress)
        a.progress();
}

void t_analyzer::relay_linear_pattern_progress(void* data)
{
    relay_linear_progress(data);
}

// Reads bar b from the engine, so the engine must still hold the solution and linear_scale must
// still be the scale it was given. Results are matched to project rows by the positions handed
// over with the pieces.
void t_analyzer::convert_linear_bar(int b, t_result_bar& bar)
{
    TVeltrum& e = linear_engine;
    const t_technical_parameters& technical = *technical_parameters;
    const double s = linear_scale;
    const bool fractions = fractions_in_use();

    bar.init();
    bar.quantity = 1;
    bar.bar_number = e.GetBarNumber(b);
    int repository_index = -1;
    int64_t row_id = -1;
    e.GetBarRepositoryPiece(b, repository_index, row_id);
    int repository_length = 0;
    double cost = 0.0;
    int group_key = 0;
    int64_t user_data = 0;
    e.GetRepositoryPiece2(repository_index, repository_length, cost, group_key, user_data);
    // The position is checked before it is used as an index. An unknown row falls back to a
    // default item, so the bar still gets its length and cost but has stock_index -1.
    const bool row_known = row_id >= 0 && row_id < stock->count();
    const t_stock_item no_row;
    const t_stock_item& row = row_known ? stock->rows[static_cast<std::size_t>(row_id)] : no_row;
    bar.stock_index = row_known ? static_cast<int32_t>(row_id) : -1;
    bar.id = row.id;
    bar.bar_price = cost;
    bar.width = row.width;
    bar.label = row.label;
    bar.priority = row.priority;
    bar.trim.left = row.trims.left;
    bar.trim.right = row.trims.right;
    // The engine length excludes the trims, so they are added back exactly: at scale 10, 59750
    // becomes 5975, and trims of 10 and 15 restore 6000.
    bar.length = from_engine(repository_length, s, fractions, s);
    bar.length.add(row.trims.left).add(row.trims.right);

    int count = 0;
    int ignored_index = 0;
    int64_t ignored_data = 0;
    e.GetBar(b, count, ignored_index, ignored_data);
    bar.pieces.resize(static_cast<std::size_t>(std::max(count, 0)));
    for (int k = 0; k < count; ++k)
    {
        t_bar_piece& piece = bar.pieces[static_cast<std::size_t>(k)];
        int demand_index = -1;
        int64_t part_id = -1;
        e.GetBarPiece(b, k, ignored_index, demand_index, piece.rotated_ox, piece.rotated_oy, piece.rotated_oz,
                      ignored_data, part_id);
        double start = 0.0, end = 0.0;
        e.GetBarPiecePosition(b, k, start, end);
        piece.start_x = from_engine(start, s, fractions, s);
        int engine_length = 0;
        double angle_1 = 90.0, angle_2 = 90.0;
        e.GetDemandPiece(demand_index, engine_length, angle_1, angle_2, ignored_data);
        piece.original_a1 = angle_1;
        piece.original_a2 = angle_2;
        // Comes after the rotation flags and both original angles have been filled in; the sort
        // below compares the resulting a1 and a2.
        piece.lay_angles();
        if (part_id >= 0 && part_id < parts->count())
        {
            t_part& part = parts->rows[static_cast<std::size_t>(part_id)];
            piece.demand_index = static_cast<int32_t>(part_id);
            // Taken from the project row instead of the engine integer, so it is exact and leaves
            // out any grinding allowance. utilized_length therefore sums the lengths as ordered.
            piece.length = part.length;
            piece.id = part.id;
            piece.customer = part.customer;
            piece.label = part.label;
            piece.color = part.color;
            // Marks the row in the project's own parts list, not in the group's copy.
            part.utilized_in_optimization = 1;
        }
        bar.utilized_length.add(piece.length);
    }

    // Longer pieces first among pieces of the same angles; pieces of equal
    // length keep the engine's order.
    for (std::size_t k = 0; k < bar.pieces.size(); ++k)
        for (std::size_t m = k + 1; m < bar.pieces.size(); ++m)
        {
            t_bar_piece& p = bar.pieces[k];
            t_bar_piece& q = bar.pieces[m];
            // Whole records are swapped, so each piece keeps its start_x, and the list order need
            // not follow the positions along the bar.
            if (equal_eps(p.a1, q.a1, 1e-6) && equal_eps(p.a2, q.a2, 1e-6) &&
                compare_eps(p.length.to_double(), q.length.to_double(), 1e-6) < 0)
                std::swap(p, q);
        }

    const double used = bar.utilized_length.to_double();
    const double length = bar.length.to_double();
    // With 1 the price counts per unit of length, otherwise for the whole bar, of which the used
    // share is charged: a bar of 6000 at 30 with 4500 used costs 4500 x 30 / 6000 = 22.5. A bar of
    // length 0 costs 0.
    if (technical.price_per_what == 1)
        bar.solution_cost = used * bar.bar_price;
    else
        bar.solution_cost = length > 0 ? used * bar.bar_price / length : 0.0;

    double engine_waste = 0.0;
    e.GetBarWaste(b, engine_waste, ignored_index, ignored_data);
    bar.waste.from_double(engine_waste / s);
    // The waste is already held as a real here, so the grid test has a value to judge. If it does
    // not fit, the waste stays a real, cut off and not rounded at the project's number of
    // decimals.
    if (fractions && bar.waste.fraction_fits_grid(technical.grid_denominator(), s))
        bar.waste.real_to_fraction(s);
    else
        bar.waste.from_double(
            truncate_to_decimals(technical.rectangular.max_digits_after_comma, engine_waste / s));
    // Waste shorter than the minimal useful size also counts as garbage; a length equal to it
    // within 1e-6 does not.
    if (compare_eps(bar.waste.to_double(), technical.linear.minimal_useful_size.to_double(), 1e-6) < 0)
        bar.garbage_waste.add(bar.waste);
}

// Engine callback that turns the solution into result bars. It appends to the bars of earlier
// groups, and leaves in bar_placed_count the number the flow compares with the units it asked for.
void t_analyzer::on_linear_solution(void* data)
{
    t_analyzer& a = *static_cast<t_analyzer*>(data);
    a.bar_count = a.linear_engine.get_NumberOfBars();
    a.bar_placed_count = a.linear_engine.get_NumberOfPlacedPieces();
    for (int b = 0; b < a.bar_count; ++b)
    {
        t_result_bar bar;
        a.convert_linear_bar(b, bar);
        // The material is still empty here: the flow sets it once the engine
        // returns, so a bar merges only with bars of its own group.
        const auto same = std::find_if(a.result_bars.begin(), a.result_bars.end(),
                                       [&](const t_result_bar& other) { return other.equals(bar); });
        // Each converted bar starts with quantity 1, so three identical bars end as one entry of
        // quantity 3.
        if (same != a.result_bars.end())
            same->quantity += 1;
        else
            a.result_bars.push_back(std::move(bar));
    }
}

// Walks the parts and plans a group at the first row that shows its material and width. A group
// that cannot be planned sets the status and the loop goes on, so the result may hold bars even
// when the status is not done.
t_run_summary t_analyzer::run_linear_flow(const t_progress_function& progress_function)
{
    t_run_summary summary;
    linear_decimals = 0;
    progress = progress_function;
    linear_scale = 1.0;
    std::vector<t_linear_group> handled;
    bool planned_any = false;

    for (const t_part& first : parts->rows)
    {
        if (progress)
            progress();
        // Cleared for each row, so a group whose engine never starts is not credited with the
        // pieces of the one before.
        bar_placed_count = 0;
        const t_cstring& material = first.material;
        const double width = first.width.to_double();
        if (std::any_of(handled.begin(), handled.end(),
                        [&](const t_linear_group& g) { return g.holds(material, width); }))
            continue;
        // Noted before any test below, so a group that is skipped or refused is not tried again at
        // its next row.
        handled.push_back({&material, width});

        // A material with any true-shape item belongs wholly to the true-shape flow.
        const bool true_shape_material =
            parts->material_has_true_shape_part(material) || stock->material_has_true_shape_stock(material);
        t_parts_list group_parts;
        int32_t expected = 0;
        // A row of no quantity asks for nothing, so it makes no group.
        if (!true_shape_material)
            expected = collect_group_rows(
                *parts,
                [&](const t_part& part)
                {
                    return part.use_it && part.quantity > 0 && part.material.equals(material) &&
                           part.width.to_double() == width && part.is_linear();
                },
                group_parts);
        if (group_parts.rows.empty())
            continue;
        // A stop before the first group skips the flow; after it, the groups
        // not reached stay unplanned and the run is not done.
        if (is_stop_requested())
        {
            if (!planned_any)
                break;
            if (expected != 0 && summary.status == run_status_done)
                summary.status = run_status_parts_not_placed;
            break;
        }

        t_stock_list group_stock;
        // Rows of quantity 0 are collected too. If they are all there is, the sum is 0, the engine
        // is not started, and the check on placed pieces reports the parts as not placed.
        const int32_t bars = collect_group_rows(
            *stock,
            [&](const t_stock_item& item)
            {
                return item.use_it && item.material.equals(material) && item.width.to_double() == width &&
                       item.is_linear();
            },
            group_stock);
        if (group_stock.rows.empty())
        {
            summary.status = run_status_parts_not_placed;
            continue;
        }

        double scale = 1.0;
        int digits = 0;
        if (!find_group_scale(group_parts, group_stock, *technical_parameters, scaling_kind_linear, scale,
                              digits, summary))
            continue;
        // Must be set before the engine runs, since the conversion of its bars divides by this
        // member.
        linear_scale = scale;
        linear_decimals = std::max(digits, minimal_linear_decimals);

        set_linear_parameters(*technical_parameters, linear_scale);
        // Bars from this position on belong to the current group; those before it already have
        // their material.
        const std::size_t bars_before = result_bars.size();
        planned_any = true;
        run_linear_engine(group_parts, expected, group_stock, bars);
        for (std::size_t k = bars_before; k < result_bars.size(); ++k)
        {
            t_result_bar& bar = result_bars[k];
            bar.material = material;
            for (t_bar_piece& piece : bar.pieces)
                if (piece.demand_index >= 0 && piece.demand_index < parts->count())
                    piece.label = parts->rows[static_cast<std::size_t>(piece.demand_index)].label;
        }

        // Placing 7 of 10 units is enough to change the status, but an earlier, more specific
        // status is kept.
        if (expected != 0 && expected != bar_placed_count && summary.status == run_status_done)
            summary.status = run_status_parts_not_placed;
    }

    // Runs once, after the last group, when every bar has its material and final quantity.
    compute_bar_statistics();
    if (progress)
        progress();
    return summary;
}
