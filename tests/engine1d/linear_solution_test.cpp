/*
 * Checks the solution record of the bar engine by filling its fields by hand, without running a
 * solver: ranking, appending, resetting, copying, releasing and dumping as text. Totals are
 * written directly, so they need not agree with the bars beneath them. Tests that write into the
 * two index maps set the allocated counts first and then call clear, which sizes the maps from
 * those counts.
 */
#include "engine1d/linear_solution.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace
{
// The piece count is taken from the slots built, so num_utilized and pieces agree: {3, 7} gives 2,
// the default gives an empty bar. Stock index and length keep their defaults.
t_utilized_bar cut_bar(int32_t number, double waste, std::vector<int32_t> demand = {})
{
    t_utilized_bar b;
    b.number = number;
    b.waste = waste;
    for (int32_t d : demand)
    {
        t_bar_piece_slot s;
        s.demand_index = d;
        b.pieces.push_back(s);
    }
    b.num_utilized = static_cast<int32_t>(b.pieces.size());
    return b;
}

// Filled by position in the case table, so swapping two fields of like type would compile and
// change what the rows test.
struct Totals
{
    int32_t part_length;
    int32_t stock_length;
    double waste;
    int32_t num_wastes;
    double cost;
    double utility;
    std::vector<double> bar_wastes;
};

// Copies the totals instead of summing the bars, so a row can vary one criterion alone; the first
// row has waste 0 over a bar with waste 1.
t_linear_solution solution_of(const Totals& t)
{
    t_linear_solution s;
    s.utilized_part_length = t.part_length;
    s.utilized_stock_length = t.stock_length;
    s.waste = t.waste;
    s.num_wastes = t.num_wastes;
    s.cost = t.cost;
    s.utility = t.utility;
    for (double w : t.bar_wastes)
        s.bars.push_back(cut_bar(static_cast<int32_t>(s.bars.size()), w));
    return s;
}

// Keeps the line ends, which the multi-line searches below depend on. A file that cannot be opened
// yields an empty string.
std::string read_text(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

TEST(LinearSolution, BetterThanOrder)
{
    struct Case
    {
        const char* what;
        Totals a;
        Totals b;
        int type;
        bool a_better;
        bool b_better;
    };
    // A row often sets a later criterion against the winner to prove precedence: in the first,
    // part length 9000 beats 8000 although 12000 of stock is worse than 6000. The two cost rows
    // share their figures, and only the type turns the result round.
    const Case cases[] = {
        {"more part length wins",
         {9000, 12000, 0, 1, 0, 0, {1}},
         {8000, 6000, 0, 1, 0, 0, {1}},
         0,
         true,
         false},
        {"less stock length wins",
         {9000, 11000, 0, 1, 0, 0, {1}},
         {9000, 12000, 0, 1, 0, 0, {1}},
         0,
         true,
         false},
        {"type 1: less cost before stock",
         {9000, 12000, 0, 1, 9, 0, {1}},
         {9000, 11000, 0, 1, 10, 0, {1}},
         1,
         true,
         false},
        {"type 0 ignores cost",
         {9000, 12000, 0, 1, 9, 0, {1}},
         {9000, 11000, 0, 1, 10, 0, {1}},
         0,
         false,
         true},
        {"type 2: more utility wins",
         {9000, 12000, 0, 1, 0, 5, {1}},
         {9000, 11000, 0, 1, 0, 4, {1}},
         2,
         true,
         false},
        {"more waste wins",
         {9000, 12000, 400, 1, 0, 0, {1}},
         {9000, 12000, 300, 1, 0, 0, {1}},
         0,
         true,
         false},
        {"wastes within tolerance, fewer remainders win",
         {9000, 12000, 300.0, 1, 0, 0, {300}},
         {9000, 12000, 300.000001, 2, 0, 0, {150, 150}},
         0,
         true,
         false},
        {"then the largest single remainder wins",
         {9000, 12000, 300.0, 2, 0, 0, {100, 200}},
         {9000, 12000, 300.000001, 2, 0, 0, {150, 150}},
         0,
         true,
         false},
        {"all equal: neither",
         {9000, 12000, 300, 2, 0, 0, {150, 150}},
         {9000, 12000, 300, 2, 0, 0, {150, 150}},
         0,
         false,
         false},
        {"no bars is never better",
         {9000, 0, 0, 0, 0, 0, {}},
         {1000, 12000, 0, 1, 0, 0, {1}},
         0,
         false,
         true},
        {"not even than no bars", {0, 0, 0, 0, 0, 0, {}}, {0, 0, 0, 0, 0, 0, {}}, 0, false, false},
    };
    for (const Case& c : cases)
    {
        const t_linear_solution a = solution_of(c.a);
        const t_linear_solution b = solution_of(c.b);
        // Both directions are asked because false one way does not imply true the other: equal
        // solutions answer false twice. At tolerance 1e-5 the wastes 300.0 and 300.000001 count as
        // equal, so the remainders decide.
        EXPECT_EQ(a.is_better_than(b, c.type, 1e-5), c.a_better) << c.what;
        EXPECT_EQ(b.is_better_than(a, c.type, 1e-5), c.b_better) << c.what;
    }
}

// Incoming bar numbers are shifted past the five present, and so are the bar numbers in
// utilized_stocks. The placement map holds stock indexes and is merged unshifted. An entry already
// set wins over the incoming one.
TEST(LinearSolution, AppendNumbersOnAndMergesMaps)
{
    t_linear_solution first;
    first.allocated_num_parts = 3;
    first.allocated_num_stock = 3;
    first.clear();
    for (int32_t n = 0; n < 5; n++)
        first.bars.push_back(cut_bar(n, 0));
    first.utilized_stocks[0] = 4;
    first.repository_index_where_a_demand_piece_is_placed[0] = 0;
    first.utilized_part_length = 100;

    const auto second_part = []
    {
        t_linear_solution s;
        s.allocated_num_parts = 3;
        s.allocated_num_stock = 3;
        s.clear();
        s.bars.push_back(cut_bar(0, 1));
        s.bars.push_back(cut_bar(1, 2));
        s.utilized_stocks = {0, 1, -1};
        s.repository_index_where_a_demand_piece_is_placed = {1, 1, 2};
        s.utilized_part_length = 50;
        s.waste = 3;
        return s;
    };
    t_linear_solution other = second_part();
    first.append(other);
    // Append takes the bars out of its argument but leaves the totals there, hence a fresh second
    // part for each call.
    EXPECT_TRUE(other.bars.empty());
    EXPECT_EQ(other.utilized_part_length, 50);
    ASSERT_EQ(first.bars.size(), 7u);
    EXPECT_EQ(first.bars.back().number, 6);
    EXPECT_EQ(std::next(first.bars.begin(), 5)->number, 5);
    // Stock 0 keeps 4, stock 1 becomes 1 + 5 = 6, and the unused stock 2 stays -1 instead of being
    // shifted to 4.
    EXPECT_EQ(first.utilized_stocks, (std::vector<int32_t>{4, 6, -1}));
    EXPECT_EQ(first.repository_index_where_a_demand_piece_is_placed, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(first.utilized_part_length, 150);
    EXPECT_EQ(first.waste, 3);

    t_linear_solution more = second_part();
    first.append(more);
    EXPECT_EQ(first.bars.back().number, 8);

    // Into an empty solution the bars come as they are.
    t_linear_solution empty;
    t_linear_solution third = second_part();
    empty.append(third);
    EXPECT_EQ(empty.bars.back().number, 1);

    t_utilized_bar_list copies;
    copies.push_back(cut_bar(0, 0));
    append_bar_copies(copies, empty.bars);
    EXPECT_EQ(copies.back().number, 2);
    EXPECT_EQ(empty.bars.size(), 2u);
}

TEST(LinearSolution, ClearAssignRelease)
{
    t_linear_solution s;
    s.allocated_num_parts = 4;
    s.allocated_num_stock = 2;
    s.num_parts = 4;
    s.clear();
    // The allocated counts 4 and 2 set the map sizes, and -1 marks an entry with no placement.
    EXPECT_EQ(s.repository_index_where_a_demand_piece_is_placed, (std::vector<int32_t>(4, -1)));
    EXPECT_EQ(s.utilized_stocks, (std::vector<int32_t>(2, -1)));
    s.utilized_stocks[1] = 0;
    s.bars.push_back(cut_bar(0, 5, {3, 7}));
    s.waste = 5;

    t_linear_solution copy;
    copy.assign(s);
    // Self-assignment must keep the contents; emptying the target before reading the source would
    // lose the bar.
    copy.assign(copy);
    EXPECT_EQ(copy.bars.size(), 1u);
    EXPECT_EQ(copy.bars.front().pieces[1].demand_index, 7);
    EXPECT_EQ(copy.utilized_stocks[1], 0);

    s.clear();
    EXPECT_TRUE(s.bars.empty());
    EXPECT_EQ(s.utilized_stocks[1], -1);
    EXPECT_EQ(s.waste, 0);
    EXPECT_EQ(s.num_parts, 4);
    EXPECT_EQ(copy.waste, 5);
    s.release();
    EXPECT_TRUE(s.utilized_stocks.empty());
    EXPECT_EQ(s.allocated_num_parts, 0);
}

TEST(LinearSolution, DumpLinesAndRefusal)
{
    t_linear_solution s;
    s.allocated_num_parts = 1;
    s.allocated_num_stock = 1;
    s.clear();
    t_utilized_bar b = cut_bar(0, 12.5, {3, 7});
    b.length = 6000;
    s.bars.push_back(b);
    // The sanitizer build runs this test beside the full build's: a file of its own.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("bars_solution_dump_" + std::to_string(::getpid()) + ".txt"))
            .string();
    ASSERT_TRUE(s.write(path));
    const std::string text = read_text(path);
    // The solution's waste prints as 0 although its bar wastes 12.5: stored fields are dumped,
    // nothing is summed.
    EXPECT_NE(text.find("allocated_num_parts=1\nwaste=0.000000\n"), std::string::npos);
    // A map entry is written as index, comma, value, so the single unset entry reads "0, -1".
    EXPECT_NE(text.find("repository_index_where_a_demand_piece_is_placed=\n0, -1\nutilized_stocks=\n0, -1\n"),
              std::string::npos);
    EXPECT_NE(text.find("---------------Bar 0-------------------------\nnum_utilized=2\n3,7,\nstock_index=0\n"
                        "length=6000\n"),
              std::string::npos);
    EXPECT_NE(text.find("waste=12.500000\n"), std::string::npos);
    std::filesystem::remove(path);
    // A folder in the way: refused, nothing written.
    EXPECT_FALSE(s.write(std::filesystem::temp_directory_path().string()));
}
