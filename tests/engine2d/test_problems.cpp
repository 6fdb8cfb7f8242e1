#include "test_problems.h"

#include <cctype>
#include <random>

std::vector<test_problem> end_to_end_problems()
{
    std::vector<test_problem> list;
    {
        test_problem p;
        p.name = "one part one sheet";
        p.parts = {{300, 200, 1, 1, 0}};
        p.stock = {{1000, 500, 1}};
        list.push_back(p);
    }
    {
        test_problem p;
        p.name = "identical pieces fill a sheet exactly";
        p.parts = {{250, 125, 16, 0, 0}};
        p.stock = {{1000, 500, 2}};
        list.push_back(p);
    }
    {
        test_problem p;
        p.name = "mixed sizes with rotation";
        p.parts = {{400, 300, 3, 1, 0}, {250, 120, 5, 1, 0}, {90, 600, 2, 1, 0}, {150, 150, 4, 1, 0}};
        p.stock = {{1200, 800, 3}};
        list.push_back(p);
    }
    {
        test_problem p;
        p.name = "mixed sizes without rotation";
        p.parts = {{400, 300, 3, 0, 0}, {250, 120, 5, 0, 0}, {90, 600, 2, 0, 0}, {150, 150, 4, 0, 0}};
        p.stock = {{1200, 800, 3}};
        list.push_back(p);
    }
    {
        test_problem p;
        p.name = "kerf between pieces";
        p.parts = {{300, 200, 6, 1, 0}, {180, 95, 7, 1, 0}};
        p.stock = {{1000, 600, 3}};
        p.kerf = 4;
        list.push_back(p);
    }
    {
        test_problem p;
        p.name = "trims on all sides with kerf and breaks";
        p.parts = {{300, 200, 5, 1, 0}, {120, 80, 6, 1, 0}};
        p.stock = {{1000, 600, 3, 10, 10, 10, 10}};
        p.kerf = 4;
        p.break_width = 20;
        p.break_length = 20;
        list.push_back(p);
    }
    {
        test_problem p;
        p.name = "trims only at the near sides";
        p.parts = {{310, 190, 4, 1, 0}, {140, 60, 5, 0, 0}};
        p.stock = {{900, 700, 2, 15, 25, 0, 0}};
        p.kerf = 3;
        list.push_back(p);
    }
    {
        test_problem p;
        p.name = "grain on sheet and parts";
        // Grain 1 runs with the sheet, 2 across it (always turned), 0 free.
        p.parts = {{400, 150, 3, -1, 1}, {300, 120, 3, -1, 2}, {200, 200, 2, -1, 0}, {350, 90, 2, -1, 0}};
        p.stock = {{1000, 800, 3, 0, 0, 0, 0, 1}};
        p.kerf = 2;
        list.push_back(p);
    }
    {
        test_problem p;
        p.name = "one pattern repeated for parts loaded turned and free";
        // Across the grain (loaded turned) and without grain: one pattern, repeated on the
        // identical second sheet for the other part, whose rotated flag must be its own.
        p.parts = {{500, 1000, 1, -1, 2}, {1000, 500, 1, -1, 0}};
        p.stock = {{1000, 500, 2, 0, 0, 0, 0, 1}};
        list.push_back(p);
    }
    {
        test_problem p;
        p.name = "unit sizes without kerf";
        // Pieces one unit across: the free space around them, on a grid of
        // unit cells, must not be taken for waste where a piece lies.
        p.parts = {{7, 2, 1, 0, 0}, {10, 8, 2, 1, 0}, {1, 8, 1, 1, 0}};
        p.stock = {{10, 10, 4}};
        list.push_back(p);
    }
    {
        test_problem p;
        p.name = "equal sizes of which only one may turn";
        // A sheet repeated for the other row of the same size must not turn
        // that row's pieces as the first row's lie.
        p.parts = {{7, 10, 2, 1, 0}, {4, 3, 2, 0, 0}, {7, 10, 2, 0, 0}};
        p.stock = {{10, 10, 6}};
        list.push_back(p);
    }
    {
        test_problem p;
        p.name = "several stock sizes";
        p.parts = {{500, 400, 2, 1, 0}, {220, 180, 8, 1, 0}, {700, 100, 3, 1, 0}};
        p.stock = {{800, 600, 2}, {1500, 900, 1}, {600, 500, 2}};
        p.kerf = 3;
        list.push_back(p);
    }
    {
        test_problem p;
        p.name = "maximal cut length";
        p.parts = {{200, 150, 10, 1, 0}, {90, 70, 10, 1, 0}};
        p.stock = {{1000, 800, 3}};
        p.kerf = 2;
        p.maximal_cut_length = 900;
        list.push_back(p);
    }
    {
        // Two free rectangles side by side whose widths together just fit the
        // cut limit, but whose joined cut also runs over the kerf between them.
        test_problem p;
        p.name = "cut limit just below the sheet length";
        p.parts = {{258, 344, 5, 1, 0}, {349, 194, 3, 1, 0}, {651, 369, 4, 1, 0},
                   {449, 255, 1, 1, 0}, {562, 241, 3, 1, 0}, {382, 385, 5, 1, 0}};
        p.stock = {{1392, 1109, 4}};
        p.kerf = 5;
        p.maximal_cut_length = 1390;
        p.seed = 220;
        list.push_back(p);
    }
    {
        // A block as high as the room between the trims, on a sheet longer
        // than the cut limit: the bottom trim must not come off in one cut.
        test_problem p;
        p.name = "cut limit shorter than a trimmed sheet";
        p.parts = {{485, 108, 6, 1, 0}, {52, 220, 5, 1, 0}, {175, 108, 5, 1, 0}};
        p.stock = {{994, 458, 4, 0, 27, 20, 9}};
        p.kerf = 2;
        p.maximal_cut_length = 627;
        p.seed = 814;
        list.push_back(p);
    }
    {
        // A block just within the cut limit beside a left trim: the cut below
        // it also runs over the trim.
        test_problem p;
        p.name = "cut limit and a block beside a trim";
        p.parts = {{439, 77, 3, 1, 0}, {636, 144, 2, 1, 0}, {837, 193, 5, 1, 0}, {496, 195, 2, 1, 0}};
        p.stock = {{1803, 409, 4, 25, 25, 11, 3}};
        p.kerf = 5;
        p.maximal_cut_length = 1700;
        p.seed = 39;
        list.push_back(p);
    }
    {
        // Two columns filling a narrow sheet: the cut between them runs the
        // whole height of the pieces, longer than the cut limit.
        test_problem p;
        p.name = "cut limit between two columns filling the sheet";
        p.parts = {{165, 63, 6, -1, 0},
                   {218, 164, 8, -1, 2},
                   {256, 492, 1, -1, 0},
                   {682, 223, 4, -1, 2},
                   {351, 438, 6, -1, 1}};
        p.stock = {{450, 890, 1, 0, 0, 0, 0, 1}, {1362, 887, 2, 0, 0, 0, 0, 1}};
        p.kerf = 4;
        p.break_length = 8;
        p.maximal_cut_length = 497;
        p.seed = 717;
        list.push_back(p);
    }
    {
        // Rows beside a left trim: the cuts between them also cross the trim.
        test_problem p;
        p.name = "cut limit and rows beside a left trim";
        p.parts = {{28, 93, 3, -1, 2}, {150, 495, 1, -1, 1}, {239, 52, 5, -1, 2}, {623, 175, 3, -1, 0}};
        p.stock = {{418, 1009, 2, 2, 5, 12, 7, 0}};
        p.break_width = 25;
        p.maximal_cut_length = 643;
        p.level = 2;
        p.seed = 951;
        list.push_back(p);
    }
    {
        // Columns below a top trim: the cuts between them also cross the trim.
        test_problem p;
        p.name = "cut limit and columns below a top trim";
        p.parts = {{226, 128, 8, 0, 0}, {661, 327, 3, 0, 0}, {344, 198, 7, 1, 0}};
        p.stock = {{397, 1018, 1, 6, 0, 1, 0, -1, 1}, {962, 521, 3, 18, 14, 0, 0, -1, 1}};
        p.break_length = 8;
        p.maximal_cut_length = 594;
        p.seed = 29;
        p.waste_type = 1;
        list.push_back(p);
    }
    {
        test_problem p;
        p.name = "stock priorities";
        p.parts = {{300, 300, 4, 1, 0}, {150, 100, 6, 1, 0}};
        p.stock = {{700, 700, 2, 0, 0, 0, 0, -1, 1}, {650, 650, 2, 0, 0, 0, 0, -1, 0}};
        p.kerf = 5;
        list.push_back(p);
    }
    {
        test_problem p;
        p.name = "parts too large for any sheet and not enough stock";
        p.parts = {{1200, 100, 1, 0, 0}, {400, 300, 7, 1, 0}};
        p.stock = {{1000, 600, 1}};
        p.kerf = 4;
        list.push_back(p);
    }
    {
        test_problem p;
        p.name = "higher level with a long run";
        p.parts = {{330, 210, 5, 1, 0}, {120, 95, 9, 1, 0}, {410, 80, 3, 1, 0}};
        p.stock = {{1000, 700, 3}};
        p.kerf = 3;
        p.level = 6;
        p.waste_type = 1;
        list.push_back(p);
    }
    return list;
}

test_problem random_problem(unsigned seed)
{
    std::mt19937 random(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    test_problem p;
    p.seed = pick(0, 1000);
    p.kerf = pick(0, 2) == 0 ? 0 : pick(1, 6);
    p.break_width = pick(0, 3) == 0 ? pick(1, 30) : 0;
    p.break_length = pick(0, 3) == 0 ? pick(1, 30) : 0;
    p.waste_type = pick(0, 1);
    p.level = pick(0, 4) == 0 ? 2 : 1;
    const bool grain = pick(0, 3) == 0;
    const int stock_kinds = pick(1, 3);
    for (int s = 0; s < stock_kinds; s++)
    {
        test_stock st{pick(300, 1500), pick(300, 1200), pick(1, 3)};
        if (pick(0, 2) == 0)
        {
            st.trim_top = pick(0, 1) * pick(1, 20);
            st.trim_left = pick(0, 1) * pick(1, 20);
            st.trim_bottom = pick(0, 1) * pick(1, 20);
            st.trim_right = pick(0, 1) * pick(1, 20);
        }
        st.grain = grain ? pick(0, 2) : -1;
        st.priority = pick(0, 3) == 0 ? 1 : 0;
        p.stock.push_back(st);
    }
    if (pick(0, 3) == 0)
        p.maximal_cut_length = pick(400, 1600);
    const int part_kinds = pick(1, 6);
    for (int k = 0; k < part_kinds; k++)
    {
        test_part part{pick(20, 700), pick(20, 600), pick(1, 8), pick(0, 1), 0};
        if (grain)
        {
            part.rotation = -1;
            part.grain = pick(0, 2);
        }
        p.parts.push_back(part);
    }
    return p;
}

test_problem random_unit_problem(unsigned seed)
{
    std::mt19937 random(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    test_problem p;
    p.seed = pick(0, 1000);
    p.kerf = pick(0, 3) == 0 ? 1 : 0;
    p.stock = {{10, 10, 12}};
    if (pick(0, 2) == 0)
        p.stock.push_back({10, pick(5, 9), 4});
    const int part_kinds = pick(1, 8);
    for (int k = 0; k < part_kinds; k++)
        p.parts.push_back({pick(1, 10), pick(1, 10), pick(1, 2), pick(0, 1), 0});
    // A second row of the same size with the other rotation permission.
    if (pick(0, 1) == 0)
    {
        test_part twin = p.parts.front();
        twin.rotation = 1 - twin.rotation;
        p.parts.push_back(twin);
    }
    return p;
}

test_problem random_trimmed_problem(unsigned seed)
{
    std::mt19937 random(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    test_problem p;
    p.seed = pick(0, 1000);
    p.kerf = pick(0, 6);
    if (pick(0, 2) == 0)
    {
        p.break_width = pick(0, 20);
        p.break_length = pick(0, 20);
    }
    test_stock stock{pick(600, 2400), pick(400, 1600), 4};
    auto trim = [&] { return pick(0, 3) == 0 ? 0 : pick(1, 40); };
    stock.trim_top = trim();
    stock.trim_left = trim();
    stock.trim_bottom = trim();
    stock.trim_right = trim();
    p.stock = {stock};
    const int part_kinds = pick(2, 6);
    for (int k = 0; k < part_kinds; k++)
        p.parts.push_back({pick(40, stock.length / 2), pick(40, stock.width / 2), pick(1, 6), 1, 0});
    return p;
}

std::string problem_name(const ::testing::TestParamInfo<test_problem>& info)
{
    std::string name;
    for (char c : info.param.name)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

void expect_same_plans(const captured_plan& first, const captured_plan& second)
{
    ASSERT_EQ(first.layouts.size(), second.layouts.size());
    for (size_t i = 0; i < first.layouts.size(); i++)
    {
        EXPECT_TRUE(first.layouts[i].equals(second.layouts[i])) << "sheet " << i;
        for (int j = 0; j < first.layouts[i].num_pieces; j++)
            EXPECT_EQ(first.layouts[i].pieces[j].demand_index, second.layouts[i].pieces[j].demand_index);
    }
    EXPECT_EQ(first.progress_calls, second.progress_calls);
}
