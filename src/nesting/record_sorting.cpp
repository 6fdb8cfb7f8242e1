#include "nesting/record_sorting.h"

#include <cstddef>
#include <utility>

namespace
{

void swap_entries(std::vector<int32_t>* values, int32_t i, int32_t j)
{
    if (values != nullptr && static_cast<size_t>(i) < values->size() &&
        static_cast<size_t>(j) < values->size())
        std::swap((*values)[static_cast<size_t>(i)], (*values)[static_cast<size_t>(j)]);
}

template <typename Record, typename Before>
void hoare_sort(std::vector<Record>& records, std::vector<int32_t>* order, std::vector<int32_t>* second_order,
                int32_t low, int32_t high, const Before& before)
{
    // The smaller side is sorted by recursion and the larger one by the loop,
    // so the stack stays logarithmic whatever the input.
    while (low < high)
    {
        const Record pivot = records[static_cast<size_t>(low + (high - low) / 2)];
        int32_t i = low;
        int32_t j = high;
        while (i <= j)
        {
            while (before(records[static_cast<size_t>(i)], pivot))
                ++i;
            while (before(pivot, records[static_cast<size_t>(j)]))
                --j;
            if (i < j)
            {
                std::swap(records[static_cast<size_t>(i)], records[static_cast<size_t>(j)]);
                swap_entries(order, i, j);
                swap_entries(second_order, i, j);
            }
            if (i <= j)
            {
                ++i;
                --j;
            }
        }
        if (j - low < high - i)
        {
            if (low < j)
                hoare_sort(records, order, second_order, low, j, before);
            low = i;
        }
        else
        {
            if (i < high)
                hoare_sort(records, order, second_order, i, high, before);
            high = j;
        }
    }
}

bool in_range(size_t size, int32_t low, int32_t high)
{
    return low >= 0 && high >= low && static_cast<size_t>(high) < size;
}

} // namespace

void sort_by_group_value(std::vector<t_group_value_record>& records, std::vector<int32_t>* order,
                         std::vector<int32_t>* second_order, int32_t low, int32_t high, double tolerance)
{
    if (!in_range(records.size(), low, high))
        return;
    hoare_sort(records, order, second_order, low, high,
               [tolerance](const t_group_value_record& a, const t_group_value_record& b)
               {
                   if (a.group != b.group)
                       return a.group < b.group;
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
    hoare_sort(records, order, nullptr, low, high,
               [tolerance](const t_key_value_record& a, const t_key_value_record& b)
               {
                   if (a.group != b.group)
                       return a.group < b.group;
                   if (a.value < b.value - tolerance)
                       return true;
                   if (b.value < a.value - tolerance)
                       return false;
                   return a.key < b.key;
               });
}
