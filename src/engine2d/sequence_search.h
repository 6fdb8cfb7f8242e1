#pragma once
// The skeleton of the three single-sheet sequence searches (strategies 0, 1
// and 2): candidates set up alike, a first population decoded, generations of
// mutated children, the middle of the population ranked priority by priority.
// A search supplies its candidate type C, which brings its own assign(),
// is_better_than() and static rank_compare(), and the mutation and decoding
// of a child.

#include "core/real_helpers.h"
#include "engine2d/engine_callback.h"
#include "engine2d/quicksort.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// What every candidate of one search shares.
struct t_candidate_shape
{
    int n = 0;     // pieces in the sequence
    int32_t L = 0; // the work sheet, along x
    int32_t W = 0; // and along y
    int m = 0;     // at most this many pieces placed
    int32_t group_count = 0;
    uint8_t waste_type = 0;
};

// Sizes a candidate, emptied by its init(), for the search.
template <typename C> void set_up_candidate(C& c, const t_candidate_shape& shape)
{
    c.L = shape.L;
    c.W = shape.W;
    c.piece_capacity = shape.n;
    c.piece_bound = shape.m;
    c.group_count = shape.group_count;
    c.waste_type = shape.waste_type;
    c.allocate();
    // Room for every priority, so that later copies and recomputations reuse it.
    c.distinct_priorities.reserve(shape.n);
    c.surface_covered_by_priorities.reserve(shape.n);
}

// Sets up count candidates in storage, through set_up, and points members at
// them. A large population takes seconds and much memory to set up: a stop
// keeps the first pair, which is all a stopped search decodes.
template <typename C, typename P, typename SetUp>
void set_up_population(std::vector<C>& storage, std::vector<P*>& members, int count, int n,
                       t_work_pulse& pulse, const uint8_t& cancelled, SetUp set_up)
{
    if (static_cast<int>(storage.size()) < count)
        storage.resize(count);
    members.resize(count);
    for (int i = 0; i < count; i++)
    {
        set_up(storage[i]);
        members[i] = &storage[i];
        pulse.add(n);
        if (cancelled && i >= 1)
        {
            members.resize(i + 1);
            break;
        }
    }
}

template <typename C, typename P> C& member(const std::vector<P*>& members, int i)
{
    return static_cast<C&>(*members[i]);
}

// Decodes the first count members through evaluate; after a stop only those
// decoded so far, but at least the first. Gives how many were decoded.
template <typename C, typename P, typename Evaluate>
int decode_first(const std::vector<P*>& members, int count, const uint8_t& cancelled, Evaluate evaluate)
{
    int decoded = 0;
    while (decoded < count && (decoded == 0 || !cancelled))
        evaluate(member<C>(members, decoded++));
    return decoded;
}

// The index of the best of the first count members.
template <typename C, typename P> int best_of(const std::vector<P*>& members, int count)
{
    int best = 0;
    for (int i = 1; i < count; i++)
        if (member<C>(members, i).is_better_than(member<C>(members, best)))
            best = i;
    return best;
}

// Area a candidate leaves uncovered by priority k and the priorities before it.
template <typename C> double uncovered_by_priority(const C& c, int k)
{
    return static_cast<double>(c.L) * c.W - c.surface_covered_by_priorities[k];
}

// The rank order of the sort: the later first priority first, then, priority
// by priority, less area left uncovered (tolerance 0.01), the search's own
// steps (within(a, b)) and the later next priority. Negative when a ranks first.
template <typename C, typename Within> int rank_by_priorities(const C& a, const C& b, Within within)
{
    const int c = std::min(a.number_of_used_priorities, b.number_of_used_priorities);
    if (c <= 0)
        return 0;
    if (a.distinct_priorities[0] != b.distinct_priorities[0])
        return a.distinct_priorities[0] > b.distinct_priorities[0] ? -1 : 1;
    for (int k = 0; k < c; k++)
    {
        int r = compare_eps(uncovered_by_priority(a, k), uncovered_by_priority(b, k), 0.01);
        if (r != 0)
            return r;
        r = within(a, b);
        if (r != 0)
            return r;
        if (k == c - 1)
            return 0;
        if (a.distinct_priorities[k + 1] != b.distinct_priorities[k + 1])
            return a.distinct_priorities[k + 1] > b.distinct_priorities[k + 1] ? -1 : 1;
    }
    return 0;
}

// The three largest free rectangles, largest first: positive when a's are
// larger. The areas are products of whole extents, so they are whole numbers
// and the tolerance of 0.01 decides exactly as an exact comparison would.
template <typename C> int compare_largest_wastes(const C& a, const C& b)
{
    int m = compare_eps(a.area_max1, b.area_max1, 0.01);
    if (m != 0)
        return m;
    m = compare_eps(a.area_max2, b.area_max2, 0.01);
    if (m != 0)
        return m;
    return compare_eps(a.area_max3, b.area_max3, 0.01);
}

// Ranks the members between the keep best ones and the keep worst ones (the
// slots the next children take).
template <typename C, typename P> void rank_middle(std::vector<P*>& members, int total, int keep)
{
    if (total - 2 * keep <= 1)
        return;
    engine_quicksort(members.data(), keep, total - keep - 1,
                     [](const P* a, const P* b)
                     { return C::rank_compare(static_cast<const C&>(*a), static_cast<const C&>(*b)); });
}

// One generation over members [0, total): each of the first `parents` gets a
// child in the slot mirrored from the end, made by make_child(child, i) from
// a copy of it; a child better than one of the first `keep` parents takes its
// place. Then the middle is ranked and the best of the first keep, or the one
// after them when consult_next, is offered to the elite. Gives -1 when a stop
// cut the generation short (its children are partly those of the generation
// before, so it is not ranked), 1 when the elite improved, else 0; best: the
// index offered.
template <typename C, typename P, typename MakeChild>
int breed_generation(std::vector<P*>& members, int total, int parents, int keep, bool consult_next, C& elite,
                     const uint8_t& cancelled, int& best, MakeChild make_child)
{
    for (int i = 0; i < parents && !cancelled; i++)
    {
        C& child = member<C>(members, total - 1 - i);
        child.assign(member<C>(members, i));
        make_child(child, i);
        if (i < keep && child.is_better_than(member<C>(members, i)))
            member<C>(members, i).assign(child);
    }
    if (cancelled)
        return -1;
    rank_middle<C>(members, total, keep);
    best = best_of<C>(members, keep);
    if (consult_next && member<C>(members, keep).is_better_than(member<C>(members, best)))
        best = keep;
    if (!member<C>(members, best).is_better_than(elite))
        return 0;
    elite.assign(member<C>(members, best));
    return 1;
}
