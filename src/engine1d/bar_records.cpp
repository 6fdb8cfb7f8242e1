/*
 * Turns flat lists of demand pieces and stock bars into the ordered, folded and split form that
 * pattern building works on. Folding and splitting compare a record only with its neighbour, so a
 * list has to be sorted before either is called. The sorts share one three-way integer comparison
 * and hand it to the engine's quicksort as chained keys, where the first non-zero result decides.
 * One rotation function supplies the turned end angles to the piece methods and to the joint test,
 * so they agree on what a rotation flag means.
 */
#include "engine1d/bar_records.h"

#include "core/real_helpers.h"
#include "engine2d/quicksort.h"

#include <algorithm>
#include <cfloat>

namespace
{
// Absolute tolerance for deciding that two records are identical. It is separate from the
// tolerance that callers pass to the sorts and to the joint test.
const double record_tolerance = 1e-6;

int compare_int(int64_t a, int64_t b)
{
    // Comparing instead of subtracting keeps the sign right for values far apart, where a
    // difference could overflow or be cut when narrowed to int.
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Runs of identical neighbours become types; shared by both lists.
template <typename Record, typename Type, typename MakeType>
void fold_identical(const std::vector<Record>& items, std::vector<Type>& types, std::vector<int32_t>& map,
                    MakeType make_type)
{
    // Both outputs are cleared before the empty check, so an empty list leaves no results from an
    // earlier call.
    types.clear();
    map.clear();
    if (items.empty())
        return;
    int32_t largest_index = -1;
    for (const Record& r : items)
        largest_index = std::max(largest_index, r.index);
    // Sized by the largest index, not by the record count, because a sublist keeps the indices of
    // the full list. Indices 4, 0, 2 with lengths 500, 500, 300 give two types and the map 0, -1,
    // 1, -1, 0. If all indices are negative, the size is 0.
    map.assign(static_cast<std::size_t>(largest_index) + 1, -1);
    for (std::size_t i = 0; i < items.size(); i++)
    {
        // Each record is compared with the one before it, not with the first of its type. A new
        // type starts with count 1 from its default, so only the following records add to it.
        // Group keys are not compared, so a run can continue across a group border.
        if (i == 0 || items[i].differs(items[i - 1]))
            types.push_back(make_type(items[i], static_cast<int32_t>(i)));
        else
            types.back().count++;
        // A record without a list position (negative index) has no map entry.
        if (items[i].index >= 0)
            map[static_cast<std::size_t>(items[i].index)] = static_cast<int32_t>(types.size()) - 1;
    }
}

template <typename Record> std::vector<int32_t> group_ends(const std::vector<Record>& items)
{
    std::vector<int32_t> ends;
    for (std::size_t i = 1; i < items.size(); i++)
        if (items[i].group_key != items[i - 1].group_key)
            ends.push_back(static_cast<int32_t>(i) - 1);
    // The loop records a group's end only when the next group begins, so the last group is closed
    // here. Keys 7, 7, 9 give 1 and then 2. An empty list also yields 0, so callers must check for
    // records before using it as a position.
    ends.push_back(items.size() < 2 ? 0 : static_cast<int32_t>(items.size()) - 1);
    return ends;
}

// A bar of length 0 carries no material: it sorts after every priced bar.
double cost_per_length(const t_repository_piece& r)
{
    return r.length > 0 ? r.cost / r.length : DBL_MAX;
}
} // namespace

bool t_demand_piece::equals(const t_demand_piece& other) const
{
    return length == other.length && equal_eps(angle_1, other.angle_1, record_tolerance) &&
           equal_eps(angle_2, other.angle_2, record_tolerance) &&
           equal_eps(utility, other.utility, record_tolerance);
}

void t_demand_piece::rotate_angles(bool ox, bool oy, bool oz)
{
    // Both ends are computed from the old pair before either is written. The turn applies to the
    // current angles, so repeated calls add up.
    const t_turned_angles t = turned_angles(angle_1, angle_2, ox, oy, oz);
    angle_1 = t.first_end;
    angle_2 = t.last_end;
}

double t_demand_piece::leading_angle(bool ox, bool oy, bool oz) const
{
    return turned_angles(angle_1, angle_2, ox, oy, oz).first_end;
}

double t_demand_piece::trailing_angle(bool ox, bool oy, bool oz) const
{
    return turned_angles(angle_1, angle_2, ox, oy, oz).last_end;
}

bool t_repository_piece::equals(const t_repository_piece& other) const
{
    return length == other.length && equal_eps(cost, other.cost, record_tolerance);
}

void t_demand_piece_list::group_identical(std::vector<t_demand_piece_type>& types,
                                          std::vector<int32_t>& map) const
{
    fold_identical(items, types, map,
                   [](const t_demand_piece& p, int32_t first)
                   {
                       t_demand_piece_type t;
                       t.length = p.length;
                       // This is the position in the list being folded, not the record's own
                       // index, which can differ in a sublist.
                       t.first_index = first;
                       t.angle_1 = p.angle_1;
                       t.angle_2 = p.angle_2;
                       return t;
                   });
}

void t_repository_piece_list::group_identical(std::vector<t_repository_piece_type>& types,
                                              std::vector<int32_t>& map) const
{
    fold_identical(items, types, map,
                   [](const t_repository_piece& p, int32_t first)
                   {
                       t_repository_piece_type t;
                       t.length = p.length;
                       t.cost = p.cost;
                       t.first_index = first;
                       return t;
                   });
}

// The flags are applied in the order Ox, Oy, Oz. For ends 45 and 60, Ox gives 135 and 120, Oy
// alone gives 120 and 135, and Ox with Oy gives 60 and 45. Adding Oz then returns 45 and 60, so
// all three flags together change nothing.
t_turned_angles turned_angles(double angle_1, double angle_2, bool ox, bool oy, bool oz)
{
    double a = angle_1;
    double b = angle_2;
    if (ox)
    {
        a = 180 - a;
        b = 180 - b;
    }
    if (oy)
    {
        // Held in a temporary because the new second end still needs the old first end.
        const double first = 180 - b;
        b = 180 - a;
        a = first;
    }
    return oz ? t_turned_angles{b, a} : t_turned_angles{a, b};
}

std::vector<int32_t> split_demand_groups(const t_demand_piece_list& list)
{
    return group_ends(list.items);
}

std::vector<int32_t> split_repository_groups(const t_repository_piece_list& list)
{
    return group_ends(list.items);
}

bool joints_match(const t_bar_piece_slot* slots, int32_t count, const t_demand_piece_list& demand,
                  double tolerance)
{
    // With fewer than two pieces there is no joint, so this passes before any angle is read.
    if (count <= 1)
        return true;
    const auto turned = [&](const t_bar_piece_slot& s)
    {
        // The slot's demand index is used as a position in this list, so the list must be the one
        // the slots were filled from.
        const t_demand_piece& p = demand.items[static_cast<std::size_t>(s.demand_index)];
        return turned_angles(p.angle_1, p.angle_2, s.rotated_ox != 0, s.rotated_oy != 0, s.rotated_oz != 0);
    };
    t_turned_angles previous = turned(slots[0]);
    if (!equal_eps(previous.first_end, 90, tolerance))
        return false;
    for (int32_t i = 1; i < count; i++)
    {
        const t_turned_angles next = turned(slots[i]);
        // Pieces with ends 90, 45 and 45, 90 meet at 45 and pass. The far end of the last piece is
        // not tested.
        if (!equal_eps(previous.last_end, next.first_end, tolerance))
            return false;
        previous = next;
    }
    return true;
}

// Shortest first across the whole range. Group keys are ignored, so groups may be interleaved
// afterwards.
void sort_demand_by_length(t_demand_piece* a, int first, int last)
{
    engine_quicksort(a, first, last,
                     [](const t_demand_piece& x, const t_demand_piece& y)
                     { return compare_int(x.length, y.length); });
}

void sort_demand_by_group_and_length(t_demand_piece* a, int first, int last)
{
    engine_quicksort(a, first, last,
                     [](const t_demand_piece& x, const t_demand_piece& y)
                     {
                         if (int c = compare_int(x.group_key, y.group_key))
                             return c;
                         // The swapped arguments put the longest piece first within its group.
                         if (int c = compare_int(y.length, x.length))
                             return c;
                         // The index settles equal lengths, so the result does not depend on how
                         // the quicksort leaves ties. Angles take no part, so pieces of one length
                         // but different angles may alternate and fold into several types.
                         return compare_int(x.index, y.index);
                     });
}

void sort_demand_by_group_and_utility(t_demand_piece* a, int first, int last)
{
    engine_quicksort(a, first, last,
                     [](const t_demand_piece& x, const t_demand_piece& y)
                     {
                         if (int c = compare_int(x.group_key, y.group_key))
                             return c;
                         // Highest utility first, compared exactly without a tolerance.
                         return x.utility > y.utility ? -1 : (x.utility < y.utility ? 1 : 0);
                     });
}

void sort_repository_by_group_and_length(t_repository_piece* a, int first, int last, double tolerance)
{
    engine_quicksort(a, first, last,
                     [tolerance](const t_repository_piece& x, const t_repository_piece& y)
                     {
                         if (int c = compare_int(x.group_key, y.group_key))
                             return c;
                         if (int c = compare_int(x.length, y.length))
                             return c;
                         // Cost decides only between bars of equal length, which brings bars with
                         // matching length and cost together for folding.
                         return compare_eps(x.cost, y.cost, tolerance);
                     });
}

void sort_repository_by_group_and_length_desc(t_repository_piece* a, int first, int last, double tolerance)
{
    engine_quicksort(a, first, last,
                     [tolerance](const t_repository_piece& x, const t_repository_piece& y)
                     {
                         if (int c = compare_int(x.group_key, y.group_key))
                             return c;
                         if (int c = compare_int(y.length, x.length))
                             return c;
                         return compare_eps(x.cost, y.cost, tolerance);
                     });
}

// Longest first over the whole range without regard to group, so the result is not suited to a
// group split unless the range holds one group.
void sort_repository_by_length_desc(t_repository_piece* a, int first, int last, double tolerance)
{
    engine_quicksort(a, first, last,
                     [tolerance](const t_repository_piece& x, const t_repository_piece& y)
                     {
                         if (int c = compare_int(y.length, x.length))
                             return c;
                         return compare_eps(x.cost, y.cost, tolerance);
                     });
}

void sort_repository_by_group_and_cost(t_repository_piece* a, int first, int last, double tolerance)
{
    engine_quicksort(a, first, last,
                     [tolerance](const t_repository_piece& x, const t_repository_piece& y)
                     {
                         if (int c = compare_int(x.group_key, y.group_key))
                             return c;
                         if (int c = compare_eps(x.cost, y.cost, tolerance))
                             return c;
                         return compare_int(x.length, y.length);
                     });
}

void sort_repository_pieces(t_repository_piece* a, int first, int last, double tolerance)
{
    engine_quicksort(a, first, last,
                     [tolerance](const t_repository_piece& x, const t_repository_piece& y)
                     {
                         if (int c = compare_int(x.group_key, y.group_key))
                             return c;
                         // The tolerance applies to the rate, not to the whole cost. A bar of 6000
                         // at cost 12 has rate 0.002 and one of 3000 at cost 9 has 0.003, a
                         // difference of only 0.001. Rates that tie fall through to the shorter
                         // bar first.
                         if (int c = compare_eps(cost_per_length(x), cost_per_length(y), tolerance))
                             return c;
                         return compare_int(x.length, y.length);
                     });
}
