/*
 * Exercises the demand and repository records: their defaults and equality, folding equal
 * neighbours into types, splitting sorted lists into groups, matching the angles of adjoining
 * pieces, and the sort orders. Folding and splitting look at neighbours only, so their result
 * depends on the order the list is already in. The type map is addressed by a record's index
 * field, not by its place in the list, which is why the helpers differ in whether they set that
 * field.
 */
#include "engine1d/bar_records.h"

#include <gtest/gtest.h>

namespace
{
t_demand_piece piece(int32_t length, double a1 = 90, double a2 = 90, double utility = 0, int32_t group = 0,
                     int32_t index = 0)
{
    t_demand_piece p;
    p.length = length;
    p.angle_1 = a1;
    p.angle_2 = a2;
    p.utility = utility;
    p.group_key = group;
    p.index = index;
    return p;
}

// Overwrites each index with the list position, so an index given to piece() is lost here. Tests
// of unusual indexes fill the items directly.
t_demand_piece_list demand_of(std::vector<t_demand_piece> pieces)
{
    t_demand_piece_list list;
    list.items = std::move(pieces);
    for (std::size_t i = 0; i < list.items.size(); i++)
        list.items[i].index = static_cast<int32_t>(i);
    return list;
}

// Leaves the index at its default; a test that reads the type map has to number the bars itself.
t_repository_piece bar(int32_t length, double cost, int32_t group = 0)
{
    t_repository_piece r;
    r.length = length;
    r.cost = cost;
    r.group_key = group;
    return r;
}
} // namespace

TEST(BarRecords, DefaultsAndEquality)
{
    const t_demand_piece d;
    EXPECT_EQ(d.length, 0);
    EXPECT_EQ(d.angle_1, 90);
    EXPECT_EQ(d.angle_2, 90);
    EXPECT_EQ(t_repository_piece().cost, 1.0);
    const t_demand_piece_type type;
    EXPECT_EQ(type.count, 1);

    // Utility takes part in the equality at 1e-6; group key, user data and index do not.
    EXPECT_TRUE(piece(500, 90, 90, 1.0).differs(piece(500, 90, 90, 1.0 + 2e-6)));
    EXPECT_TRUE(piece(500, 90, 90, 1.0).equals(piece(500, 90, 90, 1.0 + 0.5e-6)));
    // Groups 3 and 4 and indexes 7 and 1 differ, yet the pieces are equal, so folding by equality
    // alone can join pieces of different groups.
    EXPECT_TRUE(piece(500, 45, 90, 0, 3, 7).equals(piece(500, 45, 90, 0, 4, 1)));
    EXPECT_TRUE(bar(6000, 60).equals(bar(6000, 60 + 0.5e-6, 2)));
    EXPECT_TRUE(bar(6000, 60).differs(bar(6000, 60.001)));
}

// The last 500 is cut off from the first two by the 300 and becomes a third type. A caller that
// wants one type per length must sort first.
TEST(BarRecords, GroupIdenticalFoldsNeighboursOnly)
{
    const t_demand_piece_list list = demand_of({piece(500), piece(500), piece(300), piece(500)});
    std::vector<t_demand_piece_type> types;
    std::vector<int32_t> map;
    list.group_identical(types, map);
    ASSERT_EQ(types.size(), 3u);
    EXPECT_EQ(types[0].length, 500);
    EXPECT_EQ(types[0].count, 2);
    EXPECT_EQ(types[1].length, 300);
    EXPECT_EQ(types[1].first_index, 2);
    EXPECT_EQ(types[2].first_index, 3);
    EXPECT_EQ(map, (std::vector<int32_t>{0, 0, 1, 2}));

    // Utilities 2e-6 apart are two types, 0.5e-6 apart one.
    const t_demand_piece_list near = demand_of({piece(500, 90, 90, 1), piece(500, 90, 90, 1 + 0.5e-6)});
    // The vectors still hold the previous result; a size of 1 afterwards shows that the call
    // replaces them instead of adding to them.
    near.group_identical(types, map);
    ASSERT_EQ(types.size(), 1u);
    EXPECT_EQ(types[0].count, 2);
    const t_demand_piece_list apart = demand_of({piece(500, 90, 90, 1), piece(500, 90, 90, 1 + 2e-6)});
    apart.group_identical(types, map);
    EXPECT_EQ(types.size(), 2u);
}

TEST(BarRecords, GroupMapIsIndexedByRecordIndex)
{
    t_demand_piece_list list;
    list.items = {piece(100, 90, 90, 0, 0, 0), piece(200, 90, 90, 0, 0, 7), piece(200, 90, 90, 0, 0, 3)};
    std::vector<t_demand_piece_type> types;
    std::vector<int32_t> map;
    list.group_identical(types, map);
    // The highest index, 7, makes the map 8 long. Type 1 appears at 3 and 7, the indexes of the
    // two 200 pieces, and positions no record claims hold -1.
    EXPECT_EQ(map, (std::vector<int32_t>{0, -1, -1, 1, -1, -1, -1, 1}));

    t_repository_piece_list bars;
    bars.items = {bar(6000, 60), bar(6000, 60), bar(3000, 45)};
    for (int32_t i = 0; i < 3; i++)
        bars.items[static_cast<std::size_t>(i)].index = i;
    std::vector<t_repository_piece_type> bar_types;
    bars.group_identical(bar_types, map);
    ASSERT_EQ(bar_types.size(), 2u);
    EXPECT_EQ(bar_types[0].count, 2);
    EXPECT_EQ(bar_types[1].cost, 45);
    EXPECT_EQ(map, (std::vector<int32_t>{0, 0, 1}));

    // An empty list folds to nothing and a record without a position is left out of the map.
    t_demand_piece_list odd;
    odd.group_identical(types, map);
    EXPECT_TRUE(types.empty());
    EXPECT_TRUE(map.empty());
    odd.items = {piece(100, 90, 90, 0, 0, -1)};
    odd.group_identical(types, map);
    // The piece with index -1 still forms a type; it only has no slot in the map to write to.
    EXPECT_EQ(types.size(), 1u);
    EXPECT_TRUE(map.empty());
}

TEST(BarRecords, GroupSplit)
{
    struct Case
    {
        std::vector<int32_t> keys;
        std::vector<int32_t> ends;
    };
    // Each end is the last position of a run of equal keys, inclusive: 0, 0, 1, 1, 1, 4 ends at 1,
    // 4 and 5. An empty list gives {0} just as a single record does, so the result alone cannot
    // tell them apart.
    const Case cases[] = {
        {{0, 0, 1, 1, 1, 4}, {1, 4, 5}},
        {{}, {0}},
        {{3}, {0}},
        {{2, 2}, {1}},
    };
    for (const Case& c : cases)
    {
        t_demand_piece_list demand;
        t_repository_piece_list bars;
        for (int32_t key : c.keys)
        {
            demand.items.push_back(piece(100, 90, 90, 0, key));
            bars.items.push_back(bar(100, 1, key));
        }
        EXPECT_EQ(split_demand_groups(demand), c.ends);
        EXPECT_EQ(split_repository_groups(bars), c.ends);
    }
}

TEST(BarRecords, JointsMatch)
{
    const t_demand_piece_list demand =
        demand_of({piece(500), piece(500), piece(400, 45, 90), piece(400, 90, 45), piece(300, 45, 135)});
    const auto slot = [](int32_t i, uint8_t ox = 0, uint8_t oy = 0, uint8_t oz = 0)
    {
        t_bar_piece_slot s;
        s.demand_index = i;
        s.rotated_ox = ox;
        s.rotated_oy = oy;
        s.rotated_oz = oz;
        return s;
    };
    struct Case
    {
        std::vector<t_bar_piece_slot> slots;
        bool match;
    };
    // More than the inner joint counts. In row {2, 0} an end of 90 meets a start of 90, and the 45
    // degree start of the first piece still makes it fail, while the same piece alone passes.
    // Turning piece 4 about Ox makes its start 135, which no longer meets the 45 of piece 3.
    const Case cases[] = {
        {{slot(2)}, true},                    // one piece, whatever its angles
        {{slot(0), slot(1)}, true},           // two square pieces
        {{slot(2), slot(0)}, false},          // the first starts with a 45 degree end
        {{slot(2, 0, 0, 1), slot(0)}, false}, // turned about Oz it ends at 45 before a square end
        {{slot(3), slot(4)}, true},           // 45 meets 45
        {{slot(3), slot(4, 1)}, false},       // Ox turns 45 into 135
        {{slot(3), slot(4, 0, 1)}, true},     // Oy: (180 - 135, 180 - 45) = (45, 135)
        {{}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(joints_match(c.slots.data(), static_cast<int32_t>(c.slots.size()), demand, 1e-5), c.match);

    t_demand_piece p = piece(300, 30, 60);
    // Ox turns (30, 60) into (180 - 30, 180 - 60) = (150, 120), and Oz swaps the ends to (120,
    // 150).
    p.rotate_angles(true, false, true);
    EXPECT_DOUBLE_EQ(p.angle_1, 120);
    EXPECT_DOUBLE_EQ(p.angle_2, 150);
}

TEST(BarRecords, Sorts)
{
    std::vector<t_demand_piece> d = {piece(300, 90, 90, 0, 0, 0), piece(900, 90, 90, 0, 1, 1),
                                     piece(500, 90, 90, 0, 0, 2)};
    // Both bounds are inclusive, so 0 and 2 cover three pieces. Groups ascend and lengths descend
    // within a group: 500 and 300 of group 0 come before the 900 of group 1.
    sort_demand_by_group_and_length(d.data(), 0, 2);
    EXPECT_EQ(d[0].length, 500);
    EXPECT_EQ(d[1].length, 300);
    EXPECT_EQ(d[2].length, 900);
    sort_demand_by_length(d.data(), 0, 2);
    EXPECT_EQ(d[0].length, 300);
    EXPECT_EQ(d[2].length, 900);
    d = {piece(1, 90, 90, 2, 1), piece(2, 90, 90, 5, 0), piece(3, 90, 90, 7, 0)};
    // The lengths 1, 2 and 3 serve as labels here. Group 0 comes first with utility 7 before 5,
    // then group 1.
    sort_demand_by_group_and_utility(d.data(), 0, 2);
    EXPECT_EQ(d[0].length, 3);
    EXPECT_EQ(d[1].length, 2);
    EXPECT_EQ(d[2].length, 1);

    // 6000 at 60 costs 0.01 per unit, 3000 at 45 costs 0.015: the cheaper material first.
    std::vector<t_repository_piece> r = {bar(3000, 45), bar(6000, 60), bar(0, 0)};
    sort_repository_pieces(r.data(), 0, 2, 1e-6);
    EXPECT_EQ(r[0].length, 6000);
    EXPECT_EQ(r[1].length, 3000);
    // A bar of length 0 has no cost per unit to compare and is expected last.
    EXPECT_EQ(r[2].length, 0);

    struct Case
    {
        void (*sort)(t_repository_piece*, int, int, double);
        std::vector<int32_t> lengths;
    };
    // The 1000 bar is alone in group 1. It comes last in the first row although it is the
    // shortest, and last in the cost row although its cost of 5 is the lowest, which shows that
    // the group is compared first.
    const Case cases[] = {
        {sort_repository_by_group_and_length, {2000, 3000, 3000, 1000}},
        {sort_repository_by_group_and_length_desc, {3000, 3000, 2000, 1000}},
        {sort_repository_by_length_desc, {3000, 3000, 2000, 1000}},
        {sort_repository_by_group_and_cost, {3000, 3000, 2000, 1000}},
    };
    for (const Case& c : cases)
    {
        // Sorting works in place, so each case needs the unsorted bars again.
        r = {bar(3000, 20), bar(1000, 5, 1), bar(2000, 30), bar(3000, 10)};
        c.sort(r.data(), 0, 3, 1e-5);
        std::vector<int32_t> lengths;
        for (const t_repository_piece& b : r)
            lengths.push_back(b.length);
        EXPECT_EQ(lengths, c.lengths);
    }
    // Equal lengths order by cost.
    r = {bar(3000, 20), bar(3000, 10)};
    sort_repository_by_group_and_length(r.data(), 0, 1, 1e-5);
    EXPECT_EQ(r[0].cost, 10);
}
