/*
 * Searches for a two-stage strip pattern whose value under the dual prices beats the cost of a
 * sheet. A first knapsack fills one strip behind each possible leading piece; a second one takes
 * those strip values and decides how often each strip is stacked across the sheet. The chosen
 * strips are then expanded into pieces, counted per part type and drawn as a layout. Both strip
 * directions share this path through a frame that swaps the sheet's axes.
 */
#include "engine2d/pattern_pricing.h"

#include "engine2d/pattern_rounding.h"
#include "engine2d/strip_layout.h"

#include <algorithm>
#include <memory>

namespace
{
// One part type in one orientation: a rotatable part gives two entries with the same part_type,
// whose counts are added together in the pattern.
struct candidate
{
    int32_t part_type;
    int32_t along;
    int32_t across;
    uint8_t rotated;
    double dual;
};

// Sheet sizes and trims seen along (u) and across (v) the strips.
struct strip_frame
{
    int32_t extent_u;
    int32_t extent_v;
    int32_t near_u;
    int32_t far_u;
    int32_t near_v;
    int32_t far_v;
    int32_t break_u;
    int32_t break_v;
};

bool price_strips(const std::vector<double>& duals, const std::vector<t_pricing_part>& parts,
                  int32_t sheet_length, int32_t sheet_width, double sheet_cost, const t_engine_trims& trims,
                  int32_t kerf, int32_t break_length, int32_t break_width, bool crosswise,
                  t_sheet_pattern& pattern)
{
    const int32_t type_count = static_cast<int32_t>(parts.size());
    // The values follow the field order of strip_frame; all are int32_t, so a reordered field
    // would swap trims or break sizes without a compile error.
    const strip_frame f = crosswise ? strip_frame{sheet_width, sheet_length, trims.top,   trims.bottom,
                                                  trims.left,  trims.right,  break_width, break_length}
                                    : strip_frame{sheet_length, sheet_width,  trims.left,   trims.right,
                                                  trims.top,    trims.bottom, break_length, break_width};

    std::vector<candidate> candidates;
    for (int32_t i = 0; i < type_count; i++)
    {
        const t_pricing_part& p = parts[i];
        const double dual = i < static_cast<int32_t>(duals.size()) ? duals[i] : 0;
        for (uint8_t turned = 0; turned <= (p.rotation_allowed ? 1 : 0); turned++)
        {
            const int32_t x = turned ? p.width : p.length;
            const int32_t y = turned ? p.length : p.width;
            // An unturned part of 600 by 400 takes 600 along and 400 across in a lengthwise strip,
            // but 400 along and 600 across in a crosswise one.
            const int32_t along = crosswise ? y : x;
            const int32_t across = crosswise ? x : y;
            if (along < f.extent_u && across < f.extent_v)
                candidates.push_back({i, along, across, turned, dual});
        }
    }
    const int32_t count = static_cast<int32_t>(candidates.size());

    // The best strip led by each candidate.
    std::vector<int32_t> alongs(count);
    for (int32_t c = 0; c < count; c++)
        alongs[c] = candidates[c].along;
    std::vector<std::vector<int32_t>> strip_content(count);
    std::vector<double> strip_values(count, 0);
    std::vector<int32_t> strip_widths(count);
    // The far trim adds to the rest at the strip's end, so only what it lacks is demanded: break
    // 50 with trim 10 gives a gap of 40.
    const int32_t gap_u = std::max(f.break_u - f.far_u, 0);
    std::vector<double> values(count);
    t_cutting_pattern fill;
    for (int32_t j = 0; j < count; j++)
    {
        const int32_t width = candidates[j].across;
        strip_widths[j] = width;
        // The space left for filling: 1000 less a leading piece of 300 and two trims of 10 is 680.
        // A strip skipped below keeps value 0, so the second knapsack never picks it and its empty
        // strip_content is never indexed.
        const int64_t capacity = static_cast<int64_t>(f.extent_u) - candidates[j].along - f.near_u - f.far_u;
        if (capacity < 0)
            continue; // not even the leading piece fits between the trims
        for (int32_t c = 0; c < count; c++)
        {
            const int32_t a = candidates[c].across;
            // A piece narrower than the strip must leave at least break_v beside it: with width
            // 400 and break 50, pieces of 400 or up to 350 qualify, but 380 does not. Value 0
            // makes knapsack_exact pass over the others.
            values[c] = a == width || static_cast<int64_t>(a) <= static_cast<int64_t>(width) - f.break_v
                            ? candidates[c].dual
                            : 0;
        }
        // knapsack_exact leaves its pattern untouched when no filling is acceptable, so without
        // this reset the previous strip's filling would be copied into this one.
        fill.construct(count);
        knapsack_exact(values, alongs, count, static_cast<int32_t>(capacity), kerf, gap_u, fill);
        strip_content[j] = fill.parts_quantity;
        strip_values[j] = fill.shadow_cost + candidates[j].dual;
    }

    // How many strips of each kind across the sheet.
    pattern.construct_sheet(type_count);
    t_cutting_pattern stack;
    stack.construct(count);
    const int64_t capacity_v = static_cast<int64_t>(f.extent_v) - f.near_v - f.far_v;
    if (capacity_v >= 0)
        knapsack_exact(strip_values, strip_widths, count, static_cast<int32_t>(capacity_v), kerf,
                       std::max(f.break_v - f.far_v, 0), stack);

    std::vector<t_strip> strips;
    for (int32_t j = 0; j < count; j++)
        for (int32_t s = 0; s < stack.parts_quantity[j]; s++)
        {
            t_strip strip;
            strip.across = strip_widths[j];
            // The leading piece is not counted in strip_content, since its length was taken off
            // the capacity beforehand, so it is added separately ahead of the filling.
            auto add = [&](int32_t c)
            {
                const candidate& k = candidates[c];
                strip.pieces.push_back({k.along, k.across, k.part_type, k.rotated});
                pattern.parts_quantity[k.part_type]++;
            };
            add(j);
            for (int32_t c = 0; c < count; c++)
                for (int32_t q = 0; q < strip_content[j][c]; q++)
                    add(c);
            strips.push_back(std::move(strip));
        }
    pattern.layout = std::make_unique<t_sheet_layout>();
    lay_out_strips(strips, sheet_length - kerf, sheet_width - kerf, trims, kerf, crosswise, *pattern.layout);
    pattern.shadow_cost = stack.shadow_cost;
    pattern.waste = pattern.layout->waste_surface;
    pattern.utilized_part_length = pattern.layout->covered_area_by_parts_full;
    return pattern.shadow_cost > sheet_cost + 1e-6;
}
} // namespace

bool price_strips_lengthwise(const std::vector<double>& duals, const std::vector<t_pricing_part>& parts,
                             int32_t sheet_length, int32_t sheet_width, double sheet_cost,
                             const t_engine_trims& trims, int32_t kerf, int32_t break_length,
                             int32_t break_width, t_sheet_pattern& pattern)
{
    return price_strips(duals, parts, sheet_length, sheet_width, sheet_cost, trims, kerf, break_length,
                        break_width, false, pattern);
}

bool price_strips_crosswise(const std::vector<double>& duals, const std::vector<t_pricing_part>& parts,
                            int32_t sheet_length, int32_t sheet_width, double sheet_cost,
                            const t_engine_trims& trims, int32_t kerf, int32_t break_length,
                            int32_t break_width, t_sheet_pattern& pattern)
{
    return price_strips(duals, parts, sheet_length, sheet_width, sheet_cost, trims, kerf, break_length,
                        break_width, true, pattern);
}

// Stops at the first improvement instead of comparing stock types by gain. The crosswise attempt
// runs only when the lengthwise one did not improve, because each attempt rewrites pattern. After
// -1, pattern may hold a non-improving attempt, so callers must go by the result.
int32_t price_sheet_patterns(const std::vector<double>& duals, const std::vector<t_pricing_part>& parts,
                             const std::vector<t_stock_type>& stock_types, int32_t kerf, int32_t break_length,
                             int32_t break_width, int32_t maximal_cut_length, t_sheet_pattern& pattern,
                             bool& found)
{
    found = false;
    for (int32_t s = static_cast<int32_t>(stock_types.size()) - 1; s >= 0; s--)
    {
        const t_stock_type& t = stock_types[s];
        // The full-length cuts run over the real sheet, one cutter thickness less.
        const bool lengthwise = maximal_cut_length <= 0 || maximal_cut_length >= t.length - kerf;
        // With a width of 2004 and a cutter of 4, a limit of 2000 still allows crosswise strips.
        const bool crosswise = maximal_cut_length <= 0 || maximal_cut_length >= t.width - kerf;
        if ((lengthwise && price_strips_lengthwise(duals, parts, t.length, t.width, t.price, t.trims, kerf,
                                                   break_length, break_width, pattern)) ||
            (crosswise && price_strips_crosswise(duals, parts, t.length, t.width, t.price, t.trims, kerf,
                                                 break_length, break_width, pattern)))
        {
            pattern.stock_index = s;
            found = true;
            return s;
        }
    }
    return -1;
}
