#pragma once
// The two record sorts of the nester: quicksort with Hoare partitioning about
// the middle record, every swap repeated in parallel index arrays so that
// they follow the records. Ties are broken by the key, so the result does not
// depend on the input order of equal records.

#include <cstdint>
#include <vector>

struct t_group_value_record
{
    int32_t key = 0;
    int32_t group = 0;
    double value = 0;
};

struct t_key_value_record
{
    int32_t group = 0;
    double value = 0;
    int32_t key = 0;
};

// Group ascending, value descending, key ascending among values within
// tolerance. The parallel arrays may be null; entries beyond their end are
// left alone. low and high are inclusive.
void sort_by_group_value(std::vector<t_group_value_record>& records, std::vector<int32_t>* order,
                         std::vector<int32_t>* second_order, int32_t low, int32_t high, double tolerance);
// Group ascending, value ascending beyond tolerance, key ascending.
void sort_by_key_value(std::vector<t_key_value_record>& records, std::vector<int32_t>* order, int32_t low,
                       int32_t high, double tolerance);
