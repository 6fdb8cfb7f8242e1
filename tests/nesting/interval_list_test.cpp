/*
 * Each test runs tables of small rows through the in-place edits of t_interval_list: coalescing,
 * merging, subtracting, appending and editing by position. A row is built with make, changed by
 * one operation and handed to expect_row, which compares its contents as well as the head, tail
 * and count the list keeps beside its chain. The tables settle the joining rule: intervals that
 * share an end value join, while integer neighbours such as 5 and 6 stay apart.
 */
#include "nesting/interval_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using rows = std::vector<t_interval>;

t_interval_list make(const rows& r)
{
    t_interval_list list;
    for (const t_interval& i : r)
        list.append_copy(i);
    return list;
}

// count and tail agree with the chain.
void expect_row(const t_interval_list& list, const rows& expected, const std::string& name)
{
    EXPECT_EQ(list.intervals(), expected) << name;
    EXPECT_EQ(list.count, static_cast<int32_t>(expected.size())) << name;
    if (expected.empty())
    {
        EXPECT_EQ(list.head, nullptr) << name;
        EXPECT_EQ(list.tail, nullptr) << name;
    }
    else
    {
        // A null tail ends this helper but not the calling test, which goes on to its next case.
        ASSERT_NE(list.tail, nullptr) << name;
        EXPECT_EQ(list.tail->next, nullptr) << name;
        EXPECT_EQ(list.tail->start, expected.back().start) << name;
        EXPECT_EQ(list.tail->end, expected.back().end) << name;
    }
}

} // namespace

TEST(IntervalList, Coalesce)
{
    // The contained {2, 3} must not pull the end back from 10, or {10, 12} would no longer touch
    // it and the result would not be {0, 12}. The zero-length {3, 3} is kept.
    struct case_t
    {
        rows row, expected;
    } cases[] = {
        {{{0, 5}, {5, 8}}, {{0, 8}}},
        {{{0, 5}, {6, 8}}, {{0, 5}, {6, 8}}},
        {{{0, 10}, {2, 3}, {10, 12}}, {{0, 12}}},
        {{{0, 2}, {1, 5}, {4, 9}}, {{0, 9}}},
        {{{0, 10}, {2, 3}}, {{0, 10}}},
        {{{3, 3}}, {{3, 3}}},
        {{}, {}},
    };
    for (const case_t& c : cases)
    {
        t_interval_list list = make(c.row);
        list.coalesce();
        expect_row(list, c.expected, "coalesce of " + std::to_string(c.row.size()) + " intervals");
    }
}

TEST(IntervalList, MergeShiftedEvenOdd)
{
    enum kind_t
    {
        shifted,
        even,
        odd
    };
    // The shift moves the other row before it is merged: with 10, {2, 4} becomes {12, 14}, which
    // meets {0, 12} at 12 and gives {0, 14}, while {3, 4} becomes {13, 14} and stays apart. Even
    // and odd count positions in the other row from 0, so of three intervals even takes the first
    // and third. Those two calls take no shift.
    struct case_t
    {
        const char* name;
        rows row, other;
        kind_t kind;
        int32_t shift;
        rows expected;
    } cases[] = {
        {"joins overlaps", {{0, 12}}, {{2, 4}, {20, 22}}, shifted, 10, {{0, 14}, {30, 32}}},
        {"keeps integer neighbours",
         {{0, 12}},
         {{3, 4}, {20, 22}},
         shifted,
         10,
         {{0, 12}, {13, 14}, {30, 32}}},
        {"into an empty row", {}, {{1, 2}, {5, 6}}, shifted, -1, {{0, 1}, {4, 5}}},
        {"empty other row coalesces", {{0, 5}, {5, 8}}, {}, shifted, 7, {{0, 8}}},
        {"interleaved",
         {{0, 1}, {10, 11}},
         {{5, 6}, {20, 21}},
         shifted,
         0,
         {{0, 1}, {5, 6}, {10, 11}, {20, 21}}},
        {"equal starts", {{4, 5}}, {{4, 9}}, shifted, 0, {{4, 9}}},
        {"even positions", {{0, 1}}, {{3, 4}, {6, 7}, {9, 10}}, even, 0, {{0, 1}, {3, 4}, {9, 10}}},
        {"odd positions", {{0, 1}}, {{3, 4}, {6, 7}, {9, 10}}, odd, 0, {{0, 1}, {6, 7}}},
    };
    for (const case_t& c : cases)
    {
        t_interval_list list = make(c.row);
        const t_interval_list other = make(c.other);
        if (c.kind == shifted)
            list.merge_shifted(other, c.shift);
        else if (c.kind == even)
            list.merge_even(other);
        else
            list.merge_odd(other);
        expect_row(list, c.expected, c.name);
    }
}

TEST(IntervalList, SubtractOdd)
{
    // The interval at position 0 of the other row is a filler that must have no effect; the one at
    // position 1 cuts. Taking {3, 7} from {2, 10} leaves {2, 3} and {7, 10}, both keeping the
    // cut's end values, so a cut that merely touches a row removes nothing.
    struct case_t
    {
        const char* name;
        rows row, other, expected;
    } cases[] = {
        {"cut in two, even passed over", {{2, 10}}, {{0, 1}, {3, 7}}, {{2, 3}, {7, 10}}},
        {"front removed", {{2, 10}}, {{0, 1}, {0, 5}}, {{5, 10}}},
        {"back removed", {{2, 10}}, {{0, 1}, {6, 12}}, {{2, 6}}},
        {"inside removed", {{2, 4}, {6, 8}}, {{-5, -4}, {1, 5}}, {{6, 8}}},
        {"overlapping even kept", {{2, 10}}, {{3, 7}}, {{2, 10}}},
        {"one odd over several", {{0, 2}, {4, 6}, {8, 12}}, {{-3, -2}, {1, 9}}, {{0, 1}, {9, 12}}},
        {"touching only", {{0, 3}, {7, 9}}, {{-3, -2}, {3, 7}}, {{0, 3}, {7, 9}}},
        {"empty other", {{0, 3}}, {}, {{0, 3}}},
    };
    for (const case_t& c : cases)
    {
        t_interval_list list = make(c.row);
        // The temporary row is destroyed before the result is checked, so the list cannot lean on
        // its nodes.
        list.subtract_odd(make(c.other));
        expect_row(list, c.expected, c.name);
    }
}

TEST(IntervalList, AppendShiftedRow)
{
    struct case_t
    {
        const char* name;
        rows row, other;
        int32_t shift;
        rows expected;
    } cases[] = {
        {"meeting ends join", {{0, 4}}, {{4, 6}, {8, 9}}, 0, {{0, 6}, {8, 9}}},
        {"neighbours stay apart", {{0, 4}}, {{5, 6}}, 0, {{0, 4}, {5, 6}}},
        {"onto an empty row", {}, {{1, 2}, {4, 5}}, 10, {{11, 12}, {14, 15}}},
        {"empty other row", {{0, 4}}, {}, 10, {{0, 4}}},
        {"shifted to meet", {{0, 10}}, {{0, 3}}, 10, {{0, 13}}},
    };
    for (const case_t& c : cases)
    {
        t_interval_list list = make(c.row);
        list.append_shifted_row(make(c.other), c.shift);
        expect_row(list, c.expected, c.name);
    }
}

TEST(IntervalList, PositionalEdits)
{
    t_interval_list list;
    list.insert_at(0, {5, 6}, 0);
    expect_row(list, {{5, 6}}, "insert into empty");
    list.remove_at(0);
    expect_row(list, {}, "remove the only node");

    list = make({{0, 1}, {4, 5}});
    // The last argument is added to both ends, so {7, 8} goes in as {8, 9}. Below, position -3
    // inserts at the front and 99 at the back.
    list.insert_at(list.count, {7, 8}, 1);
    list.insert_values_at(1, 2, 3, 0);
    list.insert_at(-3, {-2, -1}, 0);
    list.insert_node_at(99, std::make_unique<t_interval_node>(20, 21));
    expect_row(list, {{-2, -1}, {0, 1}, {2, 3}, {4, 5}, {8, 9}, {20, 21}}, "inserts");

    list.remove_at(5);
    // Five intervals are left, so position 5 is past the end and nothing goes. Removing at -1 also
    // changes nothing, unlike inserting or setting there, which act on the front.
    list.remove_at_checked(5);
    list.remove_at(-1);
    list.remove_at(2);
    expect_row(list, {{-2, -1}, {0, 1}, {4, 5}, {8, 9}}, "removals");

    EXPECT_EQ(list.set_at(4, {0, 0}), nullptr);
    ASSERT_NE(list.set_at(-1, {-3, -1}), nullptr);
    ASSERT_NE(list.set_at(3, {8, 10}), nullptr);
    expect_row(list, {{-3, -1}, {0, 1}, {4, 5}, {8, 10}}, "set_at");

    auto node = std::make_unique<t_interval_node>(12, 13);
    // The node arrives with a successor, which must be dropped: {99, 99} does not show up in the
    // row.
    node->next = std::make_unique<t_interval_node>(99, 99);
    list.append_node(std::move(node));
    expect_row(list, {{-3, -1}, {0, 1}, {4, 5}, {8, 10}, {12, 13}}, "append_node");

    t_interval_list copy;
    copy.copy_construct(list);
    // Assigning a list to itself must leave its contents as they are.
    list.assign(list);
    copy.assign(copy);
    expect_row(copy, list.intervals(), "copy");
    list.clear();
    // Clearing a list that is already empty is allowed.
    list.clear();
    expect_row(list, {}, "clear");
    expect_row(copy, {{-3, -1}, {0, 1}, {4, 5}, {8, 10}, {12, 13}}, "copy is independent");
    copy.free_nodes();
    expect_row(copy, {}, "free_nodes");
    copy.append(1, 2);
    expect_row(copy, {{1, 2}}, "usable after free_nodes");
}
