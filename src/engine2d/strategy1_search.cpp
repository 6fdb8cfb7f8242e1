/*
 * Evolves piece orders and rotations into one sheet layout, and afterwards fills the waste
 * rectangles of a finished plan by running the same search on them. A run reduces the target
 * rectangle to a trim-free work sheet, builds the block table and priority groups that candidates
 * rely on, then breeds the upright, turned and embedded populations in turn until a stop or
 * cancel. The elites meet in one final choice, which ends in the upright elite; that must be
 * exported before its population is released. The populations share one random generator, so the
 * order in which they draw is part of the result.
 */
#include "engine2d/strategy1_search.h"

#include "core/real_helpers.h"
#include "engine2d/layout_helpers.h"
#include "engine2d/sequence_search.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

void t_strip_chromosome::init()
{
    t_piece_order_chromosome::init();
    bottom_segments = left_segments = 0;
    bottom_profile.clear();
    left_profile.clear();
}

// Reads piece_capacity and piece_bound, so both must be set before the call. Values of zero or
// below become 0, because a negative count turned into size_t would ask for a huge array. With a
// bound of 10 the layout arrays get 44 slots; with a capacity of 10 each profile reserves 51
// segments.
void t_strip_chromosome::allocate()
{
    const size_t n = piece_capacity > 0 ? piece_capacity : 0;
    const size_t m = piece_bound > 0 ? piece_bound : 0;
    // No cuts: the layouts have pieces and wastes only.
    size_arrays(4 * m + 4, 0);
    // Each placement adds at most two segments.
    bottom_profile.reserve(5 * n + 1);
    left_profile.reserve(5 * n + 1);
}

// The two profiles are deliberately left out of the copy, as they are scratch space of decoding.
// Afterwards the segment counts describe the source, while the profile vectors still hold this
// candidate's own last work, so don't read them together.
t_strip_chromosome& t_strip_chromosome::assign(const t_strip_chromosome& o)
{
    if (&o == this)
        return *this;
    t_piece_order_chromosome::assign(o);
    bottom_segments = o.bottom_segments;
    left_segments = o.left_segments;
    return *this;
}

// Works on the whole length of order, so p needs an entry for each of those indices. An empty
// order returns early, which also keeps the modulo below from dividing by zero.
void t_strip_chromosome::mutate(const t_rectangular_part* p, const int32_t* group_ends,
                                const uint8_t* group_same_size, int parent_position, double rate,
                                t_random_generator& random)
{
    const int n = static_cast<int>(order.size());
    if (n == 0)
        return;
    // The added 1 guarantees a step even for few pieces: at rate 0.1, 5 pieces give 1 step and 25
    // pieces give int(2.5) + 1 = 3.
    const int times = static_cast<int>(n * rate) + 1;
    for (int t = 0; t < times; t++)
    {
        // Positions 0 to 4 skip the exchange, so those children can differ from their genes before
        // the call in rotation alone.
        if (parent_position > 4 && group_count > 0)
            exchange_in_random_group(order.data(), p, group_count, group_ends, group_same_size, random);
        // j is a piece index, not a place in the order, which is why it addresses both p and
        // rotation. A piece drawn twice is flipped back, and one that may not turn uses up the
        // step without a change.
        const int j = random.draw() % n;
        if (p[j].allow_rotation != 0)
            rotation[j] = static_cast<uint8_t>(1 - rotation[j]);
    }
}

namespace
{
// The cast comes before the product so that it is computed in double: a sheet of 50000 by 50000
// has an area of 2.5e9, more than a 32-bit integer holds.
double area_of(const t_strip_chromosome& c)
{
    return static_cast<double>(c.L) * c.W;
}

double uncovered(const t_strip_chromosome& c)
{
    return area_of(c) - c.covered_area_by_parts_full;
}

// Compares instead of subtracting, so extreme values cannot overflow and flip the sign.
int compare_ints(int64_t a, int64_t b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}
} // namespace

// Less uncovered area wins, then the lower last_y, then fewer bottom segments. Full equality gives
// false, so neither of two equal candidates beats the other. The last_y test assumes both layouts
// lie on sheets of the same orientation; is_better_turned covers the other case.
bool t_strip_chromosome::is_better_than(const t_strip_chromosome& o) const
{
    const int u = compare_eps(uncovered(*this), uncovered(o), 0.01);
    if (u != 0)
        return u < 0;
    if (last_y != o.last_y)
        return last_y < o.last_y;
    return bottom_segments < o.bottom_segments;
}

// Compares layouts whose sheets are a quarter turn apart, where last_y runs along different sides.
// It therefore weighs the free band beyond last_y by area: L 1000, W 2000, last_y 1500 leaves 500
// * 1000 = 500000, which beats L 2000, W 1000, last_y 800 with 200 * 2000 = 400000.
bool t_strip_chromosome::is_better_turned(const t_strip_chromosome& o) const
{
    const int u = compare_eps(uncovered(*this), uncovered(o), 0.01);
    if (u != 0)
        return u < 0;
    const int band =
        compare_eps(static_cast<double>(W - last_y) * L, static_cast<double>(o.W - o.last_y) * o.L, 0.01);
    if (band != 0)
        return band > 0;
    return bottom_segments < o.bottom_segments;
}

// Reads waste_area and the waste list, so build_wastes must have run on both candidates first.
bool t_strip_chromosome::has_less_waste(const t_strip_chromosome& o) const
{
    int c = compare_eps(waste_area, o.waste_area, 0.01);
    if (c != 0)
        return c < 0;
    c = compare_largest_wastes(*this, o);
    // The sign is the reverse of the area test above: here a positive result speaks for this
    // candidate.
    if (c != 0)
        return c > 0;
    return num_wastes < o.num_wastes;
}

int t_strip_chromosome::rank_compare(const t_strip_chromosome& a, const t_strip_chromosome& b)
{
    // Within a priority: the lower skyline, then the simpler one.
    return rank_by_priorities(a, b,
                              [](const t_strip_chromosome& x, const t_strip_chromosome& y)
                              {
                                  const int r = compare_ints(x.last_y, y.last_y);
                                  return r != 0 ? r : compare_ints(x.bottom_segments, y.bottom_segments);
                              });
}

// Keeps the order of the pieces and all their other fields, so piece indices and the priority
// groups built from the original list hold for the turned list too.
void turn_piece_list(const t_rectangular_part* pieces, int n, std::vector<t_rectangular_part>& copy)
{
    copy.assign(pieces, pieces + n);
    for (t_rectangular_part& p : copy)
        std::swap(p.length, p.width);
}

// Clears stop but not cancelled, which has its own reset in clear_cancel.
void t_strip_ga::init()
{
    best_index = 0;
    stop = 0;
    improved = 0;
    parameters.init();
    mutation_rate = 0.1;
    release_population(upright);
    release_population(turned);
    embedded.init();
    embedded_elite.init();
    compacted.init();
    release_priority_groups(groups);
    free_block_table(table, 0);
}

void t_strip_ga::prepare_candidate(t_strip_chromosome& c, int n, int32_t L, int32_t W, int m) const
{
    c.init();
    set_up_candidate(c, candidate_shape(n, L, W, m));
}

// The shape depends on groups and parameters, so both must be filled in before any candidate is
// prepared.
t_candidate_shape t_strip_ga::candidate_shape(int n, int32_t L, int32_t W, int m) const
{
    return make_candidate_shape(n, L, W, m, groups, parameters);
}

// The members point into storage, so storage must not be resized while they are in use. The elite
// is a separate candidate, prepared even when a cancel cuts the population short.
void t_strip_ga::allocate_population(population_set& set, int n, int count, int32_t L, int32_t W, int m)
{
    release_population(set);
    set_up_population(set.storage, set.members, count, n, pulse, cancelled,
                      [&](t_strip_chromosome& c) { prepare_candidate(c, n, L, W, m); });
    prepare_candidate(set.elite, n, L, W, m);
}

void t_strip_ga::release_population(population_set& set)
{
    set.members.clear();
    // Swapping with an empty vector gives the memory back, which clear alone would not do.
    std::vector<t_strip_chromosome>().swap(set.storage);
    set.elite.init();
}

void t_strip_ga::initial_population(population_set& set, int n, const t_rectangular_part* p,
                                    int restart_index)
{
    // The population holds parents and children in equal halves; genes are set for the parent half
    // only, since breeding fills the rest.
    const int v = static_cast<int>(set.members.size()) / 2;
    for (int q = 0; q < v; q++)
    {
        t_strip_chromosome& c = *set.members[q];
        // No direction genes: the skyline placement does not read them.
        if (q <= 4)
            c.set_ordered_genes(p, n, q == 0 ? (v == 1 ? restart_index : 0) : q, groups, false, random);
        else
            c.set_random_genes(p, n, groups, false, random);
        pulse.add(n);
        // Tested after the candidate is done, so that even a cancelled search has genes in member
        // 0. At level 8, members 0 to 4 get the orderings 0 to 4 and members 5 to 7 random genes;
        // at level 1 the single parent takes its ordering from restart_index.
        if (cancelled)
            break;
    }
}

int t_strip_ga::start_population(population_set& set, int n, const t_rectangular_part* p,
                                 const t_rectangular_stock& work_sheet, int restart_index)
{
    const int v = static_cast<int>(set.members.size()) / 2;
    initial_population(set, n, p, restart_index);
    return decode_first<t_strip_chromosome>(set.members, v, cancelled,
                                            [&](t_strip_chromosome& c) { evaluate(c, n, p, work_sheet); });
}

// The piece list and the work sheet must be of the same orientation: turned pieces go with the
// turned sheet. The priority areas come second because they describe the layout just decoded.
void t_strip_ga::evaluate(t_strip_chromosome& c, int n, const t_rectangular_part* p,
                          const t_rectangular_stock& work_sheet)
{
    c.decode(p, n, work_sheet, parameters.cutter_thickness);
    c.compute_priority_areas(p);
    pulse.add(n);
}

// Decodes with the settings held in embedded and with the block table of this search, so run must
// have prepared both.
void t_strip_ga::evaluate_embedded(t_piece_order_chromosome& c, int n, const t_rectangular_part* p,
                                   const t_rectangular_stock& work_sheet)
{
    c.decode_free_rectangles(embedded, p, n, work_sheet, table);
    c.drop_empty_wastes();
    c.compute_priority_areas(p);
    pulse.add(n);
}

bool t_strip_ga::breed(population_set& set, int n, const t_rectangular_part* p,
                       const t_rectangular_stock& work_sheet)
{
    const int v = static_cast<int>(set.members.size()) / 2;
    // Up to five candidates are kept. At level 8 that is 5 of 16 members with the flag f < v set;
    // at level 3 it is 3 of 6 with the flag clear.
    const int f = std::min(v, 5);
    int best = 0;
    return breed_generation(set.members, 2 * v, v, f, f < v, set.elite, cancelled, best,
                            [&](t_strip_chromosome& child, int i)
                            {
                                child.mutate(p, groups.group_ends.data(), groups.group_same_size.data(), i,
                                             mutation_rate, random);
                                evaluate(child, n, p, work_sheet);
                            }) > 0;
}

bool t_strip_ga::breed_embedded(int n, const t_rectangular_part* p, const t_rectangular_stock& work_sheet)
{
    std::vector<t_piece_order_chromosome*>& pop = embedded.population;
    // This population is four times the level, with 2v parents. At level 3 there are 12 candidates
    // and 6 parents, g is 5, and g < v is false although 5 is below the number of parents.
    const int v = static_cast<int>(pop.size()) / 4;
    const int g = std::min(2 * v, 5);
    int best = 0;
    // The candidate after the kept ones is consulted only when the level (v)
    // exceeds their number, where strategy 0 run alone consults it once the
    // parents (2v) do: the embedded search's plans were made with this rule.
    return breed_generation(pop, 4 * v, 2 * v, g, g < v, embedded_elite, cancelled, best,
                            [&](t_piece_order_chromosome& child, int i)
                            {
                                child.mutate(p, embedded.groups.group_ends.data(),
                                             embedded.groups.group_same_size.data(), i, mutation_rate,
                                             random);
                                evaluate_embedded(child, n, p, work_sheet);
                            }) > 0;
}

namespace
{
// Exchanging the coordinates of both corners keeps top at or before bottom on each axis, so the
// rectangle stays well formed.
template <typename T> void swap_axes(T& e)
{
    std::swap(e.top_x, e.top_y);
    std::swap(e.bottom_x, e.bottom_y);
}

// Turns a layout of the turned problem back: x and y exchanged everywhere.
void turn_back(t_strip_chromosome& c)
{
    for (int i = 0; i < c.num_pieces; i++)
    {
        t_layout_piece& p = c.pieces[i];
        swap_axes(p);
        // The extents are taken anew from the exchanged corners: a piece from (100, 0) to (400,
        // 200) becomes (0, 100) to (200, 400), with length 200 and width 300.
        p.length = p.bottom_x - p.top_x;
        p.width = p.bottom_y - p.top_y;
    }
    for (int i = 0; i < c.num_wastes; i++)
    {
        t_layout_waste& w = c.wastes[i];
        swap_axes(w);
        w.W = w.bottom_x - w.top_x;
        w.H = w.bottom_y - w.top_y;
    }
    std::swap(c.last_x, c.last_y);
}

template <typename T> void move_by(T& e, int32_t dx, int32_t dy)
{
    e.top_x += dx;
    e.bottom_x += dx;
    e.top_y += dy;
    e.bottom_y += dy;
}
} // namespace

// The final choice: the better orientation, then the compacted guillotine
// layout when it leaves less waste. Releases the embedded and turned
// populations; the result is the upright population's elite.
t_strip_chromosome& t_strip_ga::choose_result(const t_rectangular_part* p, int n,
                                              const t_rectangular_stock& work_sheet, bool square)
{
    t_strip_chromosome& result = upright.elite;
    // The best embedded layout lives on in embedded_elite, so its population can go before the
    // compaction.
    embedded.release_population();
    if (!square)
    {
        // This comparison has to come before turn_back, which exchanges last_x and last_y. A tie
        // keeps the upright layout.
        if (turned.elite.is_better_turned(result))
        {
            turn_back(turned.elite);
            // turn_back leaves L and W as they were, so they are set to the upright sheet before
            // the layout is copied over.
            turned.elite.L = result.L;
            turned.elite.W = result.W;
            result.assign(turned.elite);
        }
        release_population(turned);
    }
    // Both contenders need freshly built wastes before has_less_waste can compare them.
    build_wastes(result, work_sheet);
    compact_layout(embedded_elite, compacted, p, n, work_sheet);
    build_wastes(compacted, work_sheet);
    compacted.compute_priority_areas(p);
    if (compacted.has_less_waste(result))
    {
        improved = 1;
        result.assign(compacted);
    }
    return result;
}

void t_strip_ga::run(t_sheet_plan& plan, const t_rectangular_part* p, int n, const t_layout_waste& rectangle,
                     const t_rectangular_stock& sheet, int restart_index, int m, t_engine_callback hook)
{
    // The search works in the rectangle's own coordinates, on a sheet without
    // trims; for the whole sheet the trim bands are left out of it.
    const t_engine_trims& trims = sheet.trims;
    // Trims are taken off only when the rectangle is the entire sheet. A sheet of 3000 by 1500
    // with trims of 10 on each side is searched as 2980 by 1480.
    const bool whole_sheet = rectangle.top_x == 0 && rectangle.top_y == 0 &&
                             rectangle.bottom_x == sheet.length && rectangle.bottom_y == sheet.width;
    const bool trimmed = trims.top > 0 || trims.left > 0 || trims.bottom > 0 || trims.right > 0;
    t_rectangular_stock work_sheet = sheet;
    work_sheet.trims.clear();
    work_sheet.length = rectangle.W;
    work_sheet.width = rectangle.H;
    if (whole_sheet && trimmed)
    {
        work_sheet.length = rectangle.W - trims.left - trims.right;
        work_sheet.width = rectangle.H - trims.top - trims.bottom;
    }
    // A square sheet turned by a quarter has the same sides, so the turned population is left out
    // altogether.
    const bool square = work_sheet.length == work_sheet.width;
    t_rectangular_stock turned_sheet = work_sheet;
    if (!square)
    {
        turn_piece_list(p, n, turned_pieces);
        std::swap(turned_sheet.length, turned_sheet.width);
    }

    plan.L = rectangle.W;
    plan.W = rectangle.H;
    // The table and the groups come before the allocations, because the shape of each candidate is
    // derived from the groups.
    build_block_table(n, table);
    group_pieces_by_priority(p, n, groups);
    // A level of at least 1 ensures that every population has a parent to decode.
    const int v = parameters.optimization_level > 0 ? parameters.optimization_level : 1;

    allocate_population(upright, n, 2 * v, work_sheet.length, work_sheet.width, m);
    if (!square)
        allocate_population(turned, n, 2 * v, turned_sheet.length, turned_sheet.width, m);
    embedded.init();
    embedded.parameters = parameters;
    embedded.mutation_rate = mutation_rate;
    group_pieces_by_priority(p, n, embedded.groups);
    embedded.allocate_population(n, 4 * v, work_sheet.length, work_sheet.width, m);
    embedded_elite.init();
    set_up_candidate(embedded_elite, embedded.candidate_shape(n, work_sheet.length, work_sheet.width, m));
    prepare_candidate(compacted, n, work_sheet.length, work_sheet.width, n);

    // Only stop is cleared here. A cancel made earlier stays in force, and the run then goes
    // through the shortest path to a layout.
    stop = 0;
    pulse.pending = 0;
    // Seeding on each run makes it repeatable. Upright, turned and embedded draw from this one
    // sequence, so reordering their steps changes the layouts found for a given seed.
    random.seed(static_cast<uint32_t>(parameters.random_seed));
    auto take_best_of_start = [&](population_set& set, int decoded)
    {
        best_index = best_of<t_strip_chromosome>(set.members, decoded);
        // The elite is a copy because the population's slots are overwritten by later generations.
        set.elite.assign(*set.members[best_index]);
    };
    // After a stop every population still decodes its first candidate, so
    // that each elite below is a layout.
    const int upright_decoded = start_population(upright, n, p, work_sheet, restart_index);
    if (!cancelled)
        hook.call();
    take_best_of_start(upright, upright_decoded);
    if (!square)
        take_best_of_start(turned,
                           start_population(turned, n, turned_pieces.data(), turned_sheet, restart_index));
    embedded.initial_population(n, p, v, restart_index, random);
    const int embedded_decoded = decode_first<t_piece_order_chromosome>(
        embedded.population, 2 * v, cancelled,
        [&](t_piece_order_chromosome& c) { evaluate_embedded(c, n, p, work_sheet); });
    if (!cancelled)
        hook.call();
    embedded_elite.assign(
        *embedded.population[best_of<t_piece_order_chromosome>(embedded.population, embedded_decoded)]);
    // Lets the first hook call in the loop see the starting layouts as an improvement.
    improved = 1;

    // There is no generation limit here: the loop ends by stop or cancelled alone, so the hook or
    // another caller must set one of them.
    while (!cancelled)
    {
        // The hook runs before the test, so a stop requested inside it takes effect without
        // another generation.
        hook.call();
        if (stop)
            break;
        // In the two lines that follow, the breeding call stands left of the || on purpose. With
        // better first, short-circuiting would skip a population's generation whenever an earlier
        // one had improved.
        bool better = breed(upright, n, p, work_sheet);
        if (!square)
            better = breed(turned, n, turned_pieces.data(), turned_sheet) || better;
        better = breed_embedded(n, p, work_sheet) || better;
        improved = better ? 1 : 0;
    }

    t_strip_chromosome& result = choose_result(p, n, work_sheet, square);
    // Moves the layout from work-sheet to rectangle coordinates: with a left trim of 10 and a top
    // trim of 15, a piece at (0, 0) ends at (10, 15). The rectangle's own offset is not added;
    // refill_wastes does that for its parts.
    const int32_t dx = rectangle.top_x == 0 && trims.left > 0 ? trims.left : 0;
    const int32_t dy = rectangle.top_y == 0 && trims.top > 0 ? trims.top : 0;
    if (dx != 0 || dy != 0)
    {
        for (int i = 0; i < result.num_pieces; i++)
            move_by(result.pieces[i], dx, dy);
        for (int i = 0; i < result.num_wastes; i++)
            move_by(result.wastes[i], dx, dy);
    }
    result.export_to_plan(plan);
    // States the full rectangle, trims included, rather than the reduced size the candidates
    // worked on.
    plan.L = rectangle.W;
    plan.W = rectangle.H;

    release_population(upright);
    embedded_elite.init();
    compacted.init();
    std::vector<t_rectangular_part>().swap(turned_pieces);
    free_block_table(table, n);
    release_priority_groups(groups);
    release_priority_groups(embedded.groups);
}

// For a waste, gathers unplaced pieces that could fit, searches it as a small sheet of its own,
// and merges an accepted result into the plan. It calls run, so the state of an earlier search is
// replaced and the generator is seeded again for each waste.
bool t_strip_ga::refill_wastes(t_sheet_plan& plan, const t_rectangular_part* pieces, int n, int restart_index,
                               const t_rectangular_stock& sheet, t_engine_callback hook)
{
    bool changed = false;
    std::vector<t_rectangular_part> candidates;
    t_sheet_plan part_plan;
    for (int wi = 0; wi < plan.num_wastes && !cancelled; wi++)
    {
        const t_layout_waste w = plan.wastes[wi];
        const double room = static_cast<double>(w.W) * w.H;
        double taken_area = 0;
        candidates.clear();
        int j = 0;
        while (j < n)
        {
            const t_rectangular_part& first = pieces[j];
            // A state of -1 marks a piece that is still available; pieces taken into the sheet
            // below are set to 0.
            if (plan.piece_state[j] != -1)
            {
                j++;
                continue;
            }
            // The given orientation is preferred, and the turned one is tried only for pieces that
            // may rotate.
            int orientation = -1;
            if (piece_fits_free_rectangle(first, w, 0, sheet, parameters))
                orientation = 0;
            else if (first.allow_rotation != 0 && piece_fits_free_rectangle(first, w, 1, sheet, parameters))
                orientation = 1;
            if (orientation < 0)
            {
                j++;
                continue;
            }
            // Neighbours of equal size and rotation right share one fit test. Their states may
            // differ, so availability is checked again for each piece.
            int end = j + 1;
            while (end < n && pieces[end].length == first.length && pieces[end].width == first.width &&
                   pieces[end].allow_rotation == first.allow_rotation)
                end++;
            const double area = static_cast<double>(first.length) * first.width;
            for (int i = j; i < end; i++)
            {
                if (plan.piece_state[i] != -1)
                    continue;
                // Limits candidates by area alone; the search decides what really fits. A waste of
                // 1000 by 500 takes four pieces of 400 by 300 (480000 of 500000), and the fifth
                // ends this run of equal pieces, while smaller ones further on may still be added.
                if (taken_area + area > room)
                    break;
                taken_area += area;
                t_rectangular_part c = pieces[i];
                if (orientation == 1)
                {
                    std::swap(c.length, c.width);
                    // The flag is toggled with the swap so that it still tells the piece's
                    // orientation relative to its original form.
                    c.rotated = static_cast<uint8_t>(c.rotated ^ 1);
                }
                candidates.push_back(c);
            }
            j = end;
        }
        if (candidates.empty())
            continue;

        const int count = static_cast<int>(candidates.size());
        part_plan.destroy();
        part_plan.init();
        // The capacity must be known before allocate sizes the plan, which is rebuilt for each
        // waste.
        part_plan.piece_capacity = count;
        part_plan.allocate();
        part_plan.reset();
        run(part_plan, candidates.data(), count, w, sheet, restart_index, count, hook);
        // A result is accepted only if it leaves exactly one waste whose size differs from the
        // original. Otherwise the plan and the piece states stay untouched, and the pieces remain
        // available for later wastes.
        if (part_plan.num_wastes != 1 || (part_plan.wastes[0].W == w.W && part_plan.wastes[0].H == w.H))
            continue;

        // Take the sub-layout into the sheet in place of the waste.
        plan.covered_area += part_plan.covered_area;
        plan.waste_area += part_plan.waste_area;
        for (int i = 0; i < part_plan.num_pieces; i++)
        {
            t_layout_piece placed = part_plan.pieces[i];
            move_by(placed, w.top_x, w.top_y);
            // The index comes from demand_index because i only counts within the partial plan,
            // whose candidates were a selection of the full list.
            plan.piece_state[placed.demand_index] = 0;
            // The vector may be longer than num_pieces, so the piece goes into the next unused
            // slot and the vector grows only when none is left.
            if (static_cast<int>(plan.pieces.size()) <= plan.num_pieces)
                plan.pieces.resize(plan.num_pieces + 1);
            plan.pieces[plan.num_pieces++] = placed;
        }
        t_layout_waste rest = part_plan.wastes[0];
        move_by(rest, w.top_x, w.top_y);
        plan.add_waste_slots(1);
        plan.wastes[plan.num_wastes++] = rest;
        bool appended = false;
        for (int k = 0; k < part_plan.number_of_used_priorities; k++)
        {
            const int32_t priority = part_plan.distinct_priorities[k];
            const double area = part_plan.surface_covered_by_priorities[k];
            // Searches only the used part of the list, as entries beyond number_of_used_priorities
            // do not count.
            auto at = std::find(plan.distinct_priorities.begin(),
                                plan.distinct_priorities.begin() + plan.number_of_used_priorities, priority);
            if (at != plan.distinct_priorities.begin() + plan.number_of_used_priorities)
            {
                plan.surface_covered_by_priorities[at - plan.distinct_priorities.begin()] += area;
                continue;
            }
            // Cutting both lists to the used length makes push_back land at the same index in
            // each, which keeps every priority paired with its area.
            plan.distinct_priorities.resize(plan.number_of_used_priorities);
            plan.surface_covered_by_priorities.resize(plan.number_of_used_priorities);
            plan.distinct_priorities.push_back(priority);
            plan.surface_covered_by_priorities.push_back(area);
            plan.number_of_used_priorities++;
            appended = true;
        }
        // A new priority was put at the end, so both lists are sorted together to restore the
        // order; the last argument is an inclusive index.
        if (appended)
            sort_ints_with_reals(plan.distinct_priorities.data(), plan.surface_covered_by_priorities.data(),
                                 0, plan.number_of_used_priorities - 1);
        // The remainder was appended before this, so wi still names the waste that was filled.
        plan.wastes.erase(plan.wastes.begin() + wi);
        plan.num_wastes--;
        changed = true;
    }
    return changed;
}
