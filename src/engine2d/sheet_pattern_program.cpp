/*
 * Turns pooled sheet layouts into a cutting plan by linear programming. Each pooled layout becomes
 * a pattern that counts its pieces per part type, a simplex run says how often each pattern should
 * repeat, and whole repetitions are then cut from real stock records while demand is counted down.
 * Demand still open goes to a caller-supplied run, whose sheets come first in the combined plan,
 * and that plan must hold its own against the heuristic plan. The working part and stock types are
 * shared, mutable state: quantity and first_position advance with every piece and sheet taken, so
 * the order of the passes matters.
 */
#include "engine2d/sheet_pattern_program.h"

#include "engine2d/pattern_rounding.h"
#include "engine2d/simplex_tableau.h"
#include "engine2d/strip_layout.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>

namespace
{
// Atomic so that it can be set on one thread while a run on another thread reads it; null means
// that nobody is notified.
std::atomic<t_pattern_step_observer> pattern_step_observer{nullptr};

// Equal records (by the record's own equality) brought together, types in the
// order of their first record, records of a type in their sorted order.
template <typename R> std::vector<R> group_equal_records(const std::vector<R>& sorted)
{
    // The first record met of each type stands for it, and later records are compared with that
    // one only. Sorted input A, B, A opens types A and B with members {0, 2} and {1}, and comes
    // out as A, A, B.
    std::vector<size_t> representative;
    std::vector<std::vector<size_t>> members;
    for (size_t i = 0; i < sorted.size(); i++)
    {
        size_t t = 0;
        while (t < representative.size() && !sorted[i].equals(sorted[representative[t]]))
            t++;
        // The search ran off the end, so this record opens a new type; t then already indexes the
        // member list added here.
        if (t == representative.size())
        {
            representative.push_back(i);
            members.emplace_back();
        }
        members[t].push_back(i);
    }
    std::vector<R> grouped;
    grouped.reserve(sorted.size());
    for (const std::vector<size_t>& m : members)
        for (size_t i : m)
            grouped.push_back(sorted[i]);
    return grouped;
}

int32_t pieces_of(const t_cutting_solution& solution)
{
    int32_t pieces = 0;
    for (const t_sheet_layout& s : solution.sheets)
        pieces += s.num_pieces;
    return pieces;
}

// Whether a copy of the pattern would hold a piece of some type with demand left.
bool yields_demanded_piece(const t_sheet_pattern& pattern, const std::vector<t_part_type>& part_types)
{
    // Reads parts_quantity at every type index, so the pattern must have been built for the same
    // number of types.
    for (size_t i = 0; i < part_types.size(); i++)
        if (pattern.parts_quantity[i] > 0 && part_types[i].quantity > 0)
            return true;
    return false;
}

// A piece whose demand is met stays out of the sheet: its place becomes waste.
void leave_out_piece(t_sheet_layout& sheet, int32_t i, int32_t priority)
{
    // Taken by value: the erase below shifts the later pieces into this slot, and a reference
    // would then show another piece or lie past the end.
    const t_layout_piece piece = sheet.pieces[i];
    sheet.pieces.erase(sheet.pieces.begin() + i);
    sheet.num_pieces--;
    // The extents come from the piece's corners, not from its length and width fields, so they fit
    // the place on the sheet even if the piece is turned. The remaining fields keep their
    // defaults.
    const t_layout_waste waste{piece.top_x,
                               piece.top_y,
                               piece.bottom_x,
                               piece.bottom_y,
                               piece.bottom_x - piece.top_x,
                               piece.bottom_y - piece.top_y};
    // The array may be longer than num_wastes. Cutting it to the count first makes the pushed
    // waste land at index num_wastes, where the raised count covers it.
    sheet.wastes.resize(sheet.num_wastes);
    sheet.wastes.push_back(waste);
    sheet.num_wastes++;

    // Widened to double before multiplying, as the product of two engine lengths can exceed 32
    // bits. A 5000 x 3000 piece moves 15,000,000 from the covered area to the waste, so the sum of
    // the two is unchanged.
    const double area = static_cast<double>(waste.W) * waste.H;
    sheet.covered_area_by_parts_full -= area;
    sheet.waste_surface += area;
    const double sheet_area = static_cast<double>(sheet.L) * sheet.W;
    sheet.covered_area_percent = sheet_area > 0 ? 100 * sheet.covered_area_by_parts_full / sheet_area : 0;
    // Keeps the three largest wastes in descending order. With 90, 50 and 20 on record, an area of
    // 60 gives 90, 60, 50 and the 20 drops out.
    double largest[4] = {sheet.area_max1, sheet.area_max2, sheet.area_max3, area};
    std::sort(std::begin(largest), std::end(largest), std::greater<double>());
    sheet.area_max1 = largest[0];
    sheet.area_max2 = largest[1];
    sheet.area_max3 = largest[2];
    // The priority totals are parallel arrays, so the walk ends at the shorter one; only the entry
    // of this piece's priority loses the area.
    for (size_t p = 0; p < sheet.distinct_priorities.size() && p < sheet.surface_covered_by_priorities.size();
         p++)
        if (sheet.distinct_priorities[p] == priority)
            sheet.surface_covered_by_priorities[p] -= area;
}

// An entry below zero marks a record that belongs to no type, so it counts as unknown just like an
// index outside the map.
bool valid_index(const std::vector<int32_t>& map, int32_t i)
{
    return i >= 0 && i < static_cast<int32_t>(map.size()) && map[i] >= 0;
}

// Generated layouts name the part type of a piece; the application pass reads
// a part index. Each type is represented by its first part index.
void part_types_to_part_indexes(std::vector<t_sheet_pattern>& patterns, const std::vector<int32_t>& part_map,
                                int32_t type_count)
{
    // Walking the parts backwards lets the lowest index write last and win. For part_map {1, 0,
    // 1}, type 1 first gets index 2 and then 0, and type 0 gets 1. The pieces must still carry
    // valid type numbers here, so this may run only once per pattern.
    std::vector<int32_t> representative(type_count, -1);
    for (int32_t p = static_cast<int32_t>(part_map.size()) - 1; p >= 0; p--)
        if (part_map[p] >= 0 && part_map[p] < type_count)
            representative[part_map[p]] = p;
    for (t_sheet_pattern& pattern : patterns)
        for (t_layout_piece& piece : pattern.layout->pieces)
            piece.demand_index = representative[piece.demand_index];
}
} // namespace

// Counts pieces by type rather than by part index: with part_map {0, 0, 1}, pieces of parts 0, 1
// and 2 give the quantities {2, 1}. The pieces themselves keep their part indexes, which the
// application pass later maps again.
void patterns_from_layouts(std::vector<t_sheet_pattern>& patterns, std::vector<t_sheet_layout>& pool,
                           const std::vector<int32_t>& part_map, int32_t part_type_count,
                           const std::vector<int32_t>& stock_map)
{
    for (t_sheet_layout& layout : pool)
    {
        t_sheet_pattern pattern;
        pattern.construct_sheet(part_type_count);
        // One unknown piece or stock record ends the count and drops the whole layout, since a
        // column with some pieces uncounted would misstate what a sheet yields.
        bool known = valid_index(stock_map, layout.index_repository);
        for (int32_t i = 0; known && i < layout.num_pieces; i++)
        {
            const int32_t part = layout.pieces[i].demand_index;
            known = valid_index(part_map, part) && part_map[part] < part_type_count;
            if (known)
                pattern.parts_quantity[part_map[part]]++;
        }
        if (!known)
            continue;
        // The figures are copied out before the layout is moved into the pattern below.
        pattern.waste = layout.waste_surface;
        pattern.utilized_part_length = layout.covered_area_by_parts_full;
        pattern.stock_index = stock_map[layout.index_repository];
        pattern.layout = std::make_unique<t_sheet_layout>(std::move(layout));
        patterns.push_back(std::move(pattern));
    }
    // Swapping with an empty vector discards the moved-from and rejected layouts and also gives
    // back the pool's storage, which clear() would keep.
    std::vector<t_sheet_layout>().swap(pool);
}

void homogeneous_patterns(const std::vector<t_part_type>& part_types,
                          const std::vector<t_stock_type>& stock_types, int32_t kerf, int32_t break_length,
                          int32_t break_width, int32_t maximal_cut_length,
                          std::vector<t_sheet_pattern>& patterns)
{
    const int32_t type_count = static_cast<int32_t>(part_types.size());
    for (int32_t i = 0; i < type_count; i++)
    {
        const t_part_type& part = part_types[i];
        // Part and stock sizes are compared as they lie; a turned part is not tried. The first
        // match in stock order wins, even if a later sheet is cheaper.
        auto holds = [&](const t_stock_type& s) { return s.length >= part.length && s.width >= part.width; };
        const auto sheet = std::find_if(stock_types.begin(), stock_types.end(), holds);
        if (sheet == stock_types.end() || part.length <= 0 || part.width <= 0)
            continue;
        const t_stock_type& s = *sheet;
        // Stock sizes arrive with one kerf added, so taking it off gives the true sheet size for
        // the cut limit and for the layout.
        const int32_t real_length = s.length - kerf;
        const int32_t real_width = s.width - kerf;
        bool crosswise = false;
        // A limit of zero or less means no limit. On a 3000 x 1500 sheet, a limit of 2000 rules
        // out cuts along the length and switches to columns, while a limit of 1000 is too short
        // for either direction and the part type is skipped.
        if (maximal_cut_length > 0 && maximal_cut_length < real_length)
        {
            if (maximal_cut_length < real_width)
                continue;
            crosswise = true;
        }
        // The kerf included in both sizes makes the division exact for n pieces with n - 1 kerfs
        // between them. A 1000 sheet with kerf 4 and no trims has 1004 of room, and parts of 196
        // take 200 each, so five fit: 5 x 196 + 4 x 4 = 996. On the far side the larger of trim
        // and break distance applies, not their sum.
        const int64_t room_x =
            static_cast<int64_t>(s.length) - s.trims.left - std::max(s.trims.right, break_length);
        const int64_t room_y =
            static_cast<int64_t>(s.width) - s.trims.top - std::max(s.trims.bottom, break_width);
        const int64_t a = std::max<int64_t>(room_x / part.length, 0);
        const int64_t b = std::max<int64_t>(room_y / part.width, 0);
        // The grid never holds more than the demand. With a = 5, b = 3 and a demand of 7, the
        // quantity is 7, cut as one row of five and one of two.
        const int64_t quantity = std::min<int64_t>(a * b, std::max(part.quantity, 0));

        // Rows of a pieces along the length, or columns of b pieces along the width.
        const int64_t per_strip = crosswise ? b : a;
        std::vector<t_strip> strips;
        // Each strip takes a full load until the remainder, so only the last strip can be short.
        for (int64_t left = quantity; left > 0 && per_strip > 0; left -= per_strip)
        {
            t_strip strip;
            strip.across = crosswise ? part.length : part.width;
            // The piece carries the type number i as its demand index; part_types_to_part_indexes
            // must turn it into a part index before the application pass reads it.
            const t_strip_piece piece{crosswise ? part.width : part.length, strip.across, i, 0};
            strip.pieces.assign(static_cast<size_t>(std::min(left, per_strip)), piece);
            strips.push_back(std::move(strip));
        }

        t_sheet_pattern pattern;
        pattern.construct_sheet(type_count);
        pattern.stock_index = static_cast<int32_t>(sheet - stock_types.begin());
        pattern.parts_quantity[i] = static_cast<int32_t>(quantity);
        pattern.layout = std::make_unique<t_sheet_layout>();
        lay_out_strips(strips, real_length, real_width, s.trims, kerf, crosswise, *pattern.layout);
        pattern.waste = static_cast<double>(real_length) * real_width;
        pattern.utilized_part_length = pattern.layout->covered_area_by_parts_full;
        patterns.push_back(std::move(pattern));
    }
}

bool solve_sheet_patterns_relaxation(const std::vector<t_part_type>& part_types,
                                     const std::vector<t_stock_type>& stock_types,
                                     std::vector<t_sheet_pattern>& patterns,
                                     std::vector<t_sheet_layout>& pool, const std::vector<int32_t>& part_map,
                                     const std::vector<int32_t>& stock_map, int32_t kerf,
                                     int32_t break_length, int32_t break_width, int32_t maximal_cut_length,
                                     const t_pattern_stop_probe& stop)
{
    const int32_t m = static_cast<int32_t>(part_types.size());
    if (!pool.empty())
        patterns_from_layouts(patterns, pool, part_map, m, stock_map);
    else
    {
        homogeneous_patterns(part_types, stock_types, kerf, break_length, break_width, maximal_cut_length,
                             patterns);
        part_types_to_part_indexes(patterns, part_map, m);
    }
    if (patterns.empty())
        return true;

    // One cost per pattern, in pattern order: the price of the stock type it is cut from, so the
    // program minimises the money spent on sheets.
    std::vector<double> costs;
    for (const t_sheet_pattern& p : patterns)
        costs.push_back(stock_types[p.stock_index].price);
    std::vector<double> demand;
    for (const t_part_type& t : part_types)
        demand.push_back(t.quantity);

    t_simplex_tableau tableau;
    tableau.init();
    tableau.stop = stop;
    double objective = 0;
    std::vector<double> duals;
    std::vector<double> values;
    std::vector<int32_t> columns;
    std::vector<int32_t> column_map;
    // No solution without a stop still counts as success: the repetitions stay as they were and no
    // pattern is cut. Only a stop returns false.
    if (!solve_pattern_lp(tableau, pattern_refs(patterns), m, costs, demand, {}, objective, duals, values,
                          columns, column_map))
        return !tableau.stopped;
    const int32_t n = static_cast<int32_t>(column_map.size());
    // There is one basic column per part type row. An index of n or more belongs to no pattern,
    // and column_map leads from the solver's column back to the pattern. Values up to 1e-6 are
    // treated as numerical noise.
    for (int32_t k = 0; k < m; k++)
        if (columns[k] < n && values[k] > 1e-6)
            patterns[column_map[columns[k]]].repetitions = values[k];
    return true;
}

bool solve_sheet_patterns_lp(t_cutting_solution& solution,
                             const std::vector<t_rectangular_part>& sorted_parts,
                             const std::vector<t_rectangular_stock>& sorted_stock, int32_t kerf,
                             int32_t break_length, int32_t break_width, int32_t maximal_cut_length,
                             std::vector<t_rectangular_part>& leftover_parts,
                             std::vector<t_rectangular_stock>& leftover_stock,
                             std::vector<t_sheet_layout>& pool, const t_pattern_stop_probe& stop)
{
    // Every later step addresses the free records of a type as first_position onward, which holds
    // only if equal records are adjacent; hence the grouping before the merge.
    const std::vector<t_rectangular_part> parts = group_equal_records(sorted_parts);
    const std::vector<t_rectangular_stock> stock = group_equal_records(sorted_stock);
    std::vector<t_part_type> part_types;
    std::vector<t_stock_type> stock_types;
    std::vector<int32_t> part_map;
    std::vector<int32_t> stock_map;
    merge_part_types(parts, part_types, part_map);
    merge_stock_types(stock, stock_types, stock_map);
    // One kerf is added to parts and sheets alike, so that pieces can be packed edge to edge with
    // their cuts counted in.
    for (t_part_type& t : part_types)
        t.length += kerf, t.width += kerf;
    for (t_stock_type& t : stock_types)
        t.length += kerf, t.width += kerf;
    // Both leftover lists stay empty on this exit, so the caller starts no leftover run.
    if (part_types.empty() || stock_types.empty() || pool.empty())
        return true;
    // The placement maps are written by record index.
    int32_t largest_part = -1;
    int32_t largest_stock = -1;
    for (const t_rectangular_part& p : parts)
        largest_part = std::max(largest_part, p.index);
    for (const t_rectangular_stock& s : stock)
        largest_stock = std::max(largest_stock, s.index);
    // Record indexes may exceed the number of records given here, so the map is sized by the
    // largest index. New entries hold -1, and the count is raised along with the map.
    if (static_cast<int32_t>(solution.repository_index_where_a_demand_piece_is_placed.size()) <= largest_part)
    {
        solution.repository_index_where_a_demand_piece_is_placed.resize(largest_part + 1, -1);
        solution.num_parts = largest_part + 1;
    }
    if (static_cast<int32_t>(solution.sheet_index_of_a_repository_piece.size()) <= largest_stock)
    {
        solution.sheet_index_of_a_repository_piece.resize(largest_stock + 1, -1);
        solution.num_stocks = largest_stock + 1;
    }

    std::vector<t_sheet_pattern> patterns;
    if (!solve_sheet_patterns_relaxation(part_types, stock_types, patterns, pool, part_map, stock_map, kerf,
                                         break_length, break_width, maximal_cut_length, stop))
    {
        free_sheet_patterns(patterns);
        return false;
    }

    // Read before the application pass, because first_position moves on as records are used and
    // may end up past the type's run.
    std::vector<int32_t> type_priority;
    for (const t_part_type& t : part_types)
        type_priority.push_back(parts[t.first_position].priority);

    // Application pass: whole repetitions, as far as stock and demand allow. A
    // copy places the pieces whose type still has demand; the others stay out
    // of the sheet as waste, and a copy that would place nothing is not cut.
    for (t_sheet_pattern& pattern : patterns)
    {
        if (pattern.stock_index < 0 || pattern.stock_index >= static_cast<int32_t>(stock_types.size()))
            continue;
        t_stock_type& sheet_type = stock_types[pattern.stock_index];
        // Earlier patterns may have used sheets of the same stock type, so the limit is what is
        // left now: three whole repetitions with two sheets remaining give k = 2.
        const int64_t k = std::min<int64_t>(whole_repetitions(pattern.repetitions), sheet_type.quantity);
        int64_t cut = 0;
        // Demand is tested again before each copy, since the previous copy, or another pattern,
        // may have used up the last of it.
        for (; cut < k && yields_demanded_piece(pattern, part_types); cut++)
        {
            const t_rectangular_stock& record = stock[sheet_type.first_position];
            t_sheet_layout sheet;
            // Each repetition needs its own copy, as the piece indexes and ids are overwritten
            // below and the pattern's layout must stay intact for the next one.
            sheet.copy_construct(*pattern.layout);
            sheet.index_repository = record.index;
            std::vector<int32_t> surplus;
            for (int32_t i = 0; i < sheet.num_pieces; i++)
            {
                t_layout_piece& piece = sheet.pieces[i];
                t_part_type& type = part_types[part_map[piece.demand_index]];
                // Demand can run out in the middle of a sheet: with two pieces of a type still
                // wanted and three in the pattern, the first two are placed and the third is put
                // on the surplus list. Its demand_index stays the pattern's, which the removal
                // below relies on.
                if (type.quantity <= 0)
                {
                    surplus.push_back(i);
                    continue;
                }
                // Takes the next free record of the type's run; first_position and quantity must
                // move together so that the records left always start at first_position.
                const t_rectangular_part& part = parts[type.first_position++];
                type.quantity--;
                piece.demand_index = part.index;
                piece.id = part.id;
                solution.repository_index_where_a_demand_piece_is_placed[part.index] = record.index;
            }
            // Removed from the highest index down, so the lower ones stay valid. With surplus {1,
            // 4}, erasing 1 first would shift piece 4 to place 3. The priority is looked up before
            // the call erases the piece.
            for (auto i = surplus.rbegin(); i != surplus.rend(); ++i)
                leave_out_piece(sheet, *i, type_priority[part_map[sheet.pieces[*i].demand_index]]);
            // Summed only after the surplus pieces have been turned into waste, so the solution's
            // totals match the sheet as it is cut.
            solution.num_wastes += sheet.num_wastes;
            solution.covered_area += sheet.covered_area_by_parts_full;
            solution.waste += sheet.waste_surface;
            // Taken before the sheet is appended, so the current count is the index the sheet is
            // about to get.
            solution.sheet_index_of_a_repository_piece[record.index] = solution.number_of_sheets();
            solution.sheets.push_back(std::move(sheet));
            sheet_type.quantity--;
            sheet_type.first_position++;
        }
        // Leaves the part of the value that was not cut: 2.7 repetitions with two copies cut
        // become 0.7.
        pattern.repetitions -= static_cast<double>(cut);
    }

    // Whatever demand the pass left goes to the leftover run.
    const bool demand_left = std::any_of(part_types.begin(), part_types.end(),
                                         [](const t_part_type& t) { return t.quantity > 0; });
    if (demand_left)
    {
        // What remains of each type is the tail of its run. A type at positions 4 to 8 with three
        // pieces placed has first_position 7 and quantity 2, so records 7 and 8 are handed over.
        // The sheets below follow the same rule.
        for (const t_part_type& t : part_types)
            for (int32_t i = 0; i < t.quantity; i++)
                leftover_parts.push_back(parts[t.first_position + i]);
        for (const t_stock_type& t : stock_types)
            for (int32_t i = 0; i < t.quantity; i++)
                leftover_stock.push_back(stock[t.first_position + i]);
    }
    free_sheet_patterns(patterns);
    return true;
}

bool same_pooled_layout(const t_sheet_layout& a, const t_sheet_layout& b,
                        const std::vector<t_rectangular_part>& parts)
{
    // Checked first because the loop below indexes both piece lists with a's count and so depends
    // on the layouts having matched.
    if (!a.equals(b))
        return false;
    // Expects parts in index order, each record at the position of its own index; a sorted copy
    // would make most lookups fail and fall back to comparing bare indexes.
    auto record = [&](int32_t i) -> const t_rectangular_part*
    {
        const bool known = i >= 0 && i < static_cast<int32_t>(parts.size()) && parts[i].index == i;
        return known ? &parts[i] : nullptr;
    };
    for (int32_t i = 0; i < a.num_pieces; i++)
    {
        const int32_t x = a.pieces[i].demand_index;
        const int32_t y = b.pieces[i].demand_index;
        const t_rectangular_part* px = record(x);
        const t_rectangular_part* py = record(y);
        // Two known records are compared by content, so different part indexes with equal records
        // still match. If only one is known, the indexes necessarily differ and the layouts count
        // as different.
        if (px && py ? !px->equals(*py) : x != y)
            return false;
    }
    return true;
}

void add_to_layout_pool(std::vector<t_sheet_layout>& pool, const t_sheet_layout& layout,
                        const std::vector<t_rectangular_part>& parts)
{
    // Compares with every pooled layout, so the cost of adding grows with the pool. The first
    // equal layout ends the search, and the pool keeps its earlier copy.
    const bool known =
        std::any_of(pool.begin(), pool.end(),
                    [&](const t_sheet_layout& l) { return same_pooled_layout(l, layout, parts); });
    if (!known)
        pool.push_back(layout);
}

void set_pattern_step_observer(t_pattern_step_observer observer)
{
    pattern_step_observer.store(observer);
}

void combine_with_sheet_patterns(t_cutting_solution& final_solution, const t_cutting_solution& best,
                                 const std::vector<t_rectangular_part>& sorted_parts,
                                 const std::vector<t_rectangular_stock>& sorted_stock,
                                 std::vector<t_sheet_layout>& pool, const t_pattern_step_settings& settings,
                                 const t_leftover_run& leftover_run)
{
    const int32_t num_parts = static_cast<int32_t>(sorted_parts.size());
    const int32_t num_stocks = static_cast<int32_t>(sorted_stock.size());
    // Both placement maps are filled by record index: size them before the reset.
    t_cutting_solution from_patterns;
    from_patterns.num_parts = num_parts;
    from_patterns.num_stocks = num_stocks;
    from_patterns.reset();
    final_solution.clear();
    final_solution.num_parts = num_parts;
    final_solution.num_stocks = num_stocks;
    final_solution.reset();

    // These must be empty on entry, because the pattern pass only appends to them and their being
    // empty afterwards means there is nothing to complete.
    std::vector<t_rectangular_part> leftover_parts;
    std::vector<t_rectangular_stock> leftover_stock;
    t_pattern_step_outcome outcome;
    outcome.stopped =
        !solve_sheet_patterns_lp(from_patterns, sorted_parts, sorted_stock, settings.cutter_thickness,
                                 settings.break_length, settings.break_width, settings.maximal_cut_length,
                                 leftover_parts, leftover_stock, pool, settings.stop);
    from_patterns.compute_totals(settings.minimal_useful_size);
    outcome.demand = num_parts;
    outcome.pattern_sheets = from_patterns.number_of_sheets();
    outcome.pattern_pieces = pieces_of(from_patterns);
    outcome.heuristic_sheets = best.number_of_sheets();
    outcome.heuristic_pieces = pieces_of(best);
    // A stopped pattern pass leaves both lists empty, so this block cannot overwrite an earlier
    // stop with the result of the leftover run. Without leftover stock or a callback, the plan
    // goes on with the pattern sheets alone.
    if (!leftover_parts.empty() && !leftover_stock.empty() && leftover_run)
    {
        outcome.stopped = leftover_run(final_solution, leftover_stock, leftover_parts);
        outcome.leftover_run = true;
        outcome.leftover_sheets = final_solution.number_of_sheets();
        outcome.leftover_pieces = pieces_of(final_solution);
    }
    // The pattern pass can return early without touching the pool, so it is emptied here for every
    // path.
    std::vector<t_sheet_layout>().swap(pool);
    // Appending takes the largest wastes and the last-sheet extents from the
    // appended part: an empty pattern plan would wipe those of the leftover run.
    if (from_patterns.number_of_sheets() > 0)
        final_solution.append(from_patterns);
    // A stop decides before any comparison, since an unfinished plan may lack pieces. On a tie the
    // combined plan stays, because best must be strictly better to replace it.
    if (outcome.stopped || best.is_better_than(final_solution, settings.strategy_0, settings.strategy_1,
                                               settings.waste_type, settings.first_direction_multi_stages))
    {
        final_solution.copy_from(best);
        outcome.heuristic_kept = true;
    }
    // Loaded once into a local, so the pointer tested is the one called even if the observer is
    // changed in between.
    if (const t_pattern_step_observer observer = pattern_step_observer.load())
        observer(outcome);
}
