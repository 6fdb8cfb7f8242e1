/*
 * Sorts a stretch of records in place and repeats each exchange in up to two index arrays, so that
 * arrays which start parallel to the records stay parallel. Both public sorts check their range,
 * then hand a strict order to sort_records, which drives hoare_sort through three callbacks: read
 * a record, compare one with the pivot, exchange two. A range that does not lie inside the vector
 * leaves everything as it was.
 */
#include "nesting/record_sorting.h"

#include "nesting/hoare_sort.h"

#include <cstddef>
#include <utility>

namespace
{

void swap_entries(std::vector<int32_t>* values, int32_t i, int32_t j)
{
    // A negative index turns into a huge size_t and fails the same bound as one past the end.
    if (values != nullptr && static_cast<size_t>(i) < values->size() &&
        static_cast<size_t>(j) < values->size())
        std::swap((*values)[static_cast<size_t>(i)], (*values)[static_cast<size_t>(j)]);
}

// Sorts records and the parallel arrays by a strict order `before`.
template <typename Record, typename Before>
void sort_records(std::vector<Record>& records, std::vector<int32_t>* order,
                  std::vector<int32_t>* second_order, int32_t low, int32_t high, const Before& before)
{
    // The read callback returns a copy, so a pivot taken through it keeps its value while swaps
    // move the records.
    hoare_sort(
        low, high, [&](int32_t i) { return records[static_cast<size_t>(i)]; },
        [&](int32_t i, const Record& pivot)
        {
            const Record& r = records[static_cast<size_t>(i)];
            // The strict order is asked both ways; 0 means that neither record goes before the
            // other.
            return before(r, pivot) ? -1 : before(pivot, r) ? 1 : 0;
        },
        [&](int32_t i, int32_t j)
        {
            std::swap(records[static_cast<size_t>(i)], records[static_cast<size_t>(j)]);
            swap_entries(order, i, j);
            swap_entries(second_order, i, j);
        });
}

bool in_range(size_t size, int32_t low, int32_t high)
{
    // The sign is tested before the cast. An empty vector fails for any bounds, while low == high
    // passes as a single record.
    return low >= 0 && high >= low && static_cast<size_t>(high) < size;
}

} // namespace

void sort_by_group_value(std::vector<t_group_value_record>& records, std::vector<int32_t>* order,
                         std::vector<int32_t>* second_order, int32_t low, int32_t high, double tolerance)
{
    if (!in_range(records.size(), low, high))
        return;
    sort_records(records, order, second_order, low, high,
                 [tolerance](const t_group_value_record& a, const t_group_value_record& b)
                 {
                     if (a.group != b.group)
                         return a.group < b.group;
                     // With tolerance 0.5, a value of 10 goes before 9, but 10 and 9.8 count as
                     // equal and fall through to the key.
                     if (a.value > b.value + tolerance)
                         return true;
                     if (b.value > a.value + tolerance)
                         return false;
                     return a.key < b.key;
                 });
}

void sort_by_key_value(std::vector<t_key_value_record>& records, std::vector<int32_t>* order, int32_t low,
                       int32_t high, double tolerance)
{
    if (!in_range(records.size(), low, high))
        return;
    sort_records(records, order, nullptr, low, high,
                 [tolerance](const t_key_value_record& a, const t_key_value_record& b)
                 {
                     if (a.group != b.group)
                         return a.group < b.group;
                     // Same tolerance test as above with the direction turned round: the smaller
                     // value goes first.
                     if (a.value < b.value - tolerance)
                         return true;
                     if (b.value < a.value - tolerance)
                         return false;
                     return a.key < b.key;
                 });
}
