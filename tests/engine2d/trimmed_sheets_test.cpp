// Engine plans on sheets with trims on several sides, where the trim bands
// move the usable area off the sheet's origin: every piece must lie in the
// slot it was planned for, turned as the slot is, with cuts and wastes clear
// of it. Found by random runs of the layout editor; each problem below once
// gave a sheet with overlapping pieces or cuts across a piece.

#include "test_problems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct trimmed_case
{
    int32_t seed;
    int32_t length;
    int32_t width;
    int32_t trims[4]; // top, left, bottom, right
    int32_t kerf;
    int32_t break_width;
    int32_t break_length;
    std::vector<int32_t> parts; // length, width and quantity of each part size
};

// Four sheets of one size, every part allowed to turn, the run's seed the
// problem's number.
test_problem as_problem(const trimmed_case& c)
{
    test_problem p;
    p.name = "trimmed " + std::to_string(c.seed);
    p.seed = c.seed;
    p.kerf = c.kerf;
    p.break_width = c.break_width;
    p.break_length = c.break_length;
    test_stock stock{c.length, c.width, 4};
    stock.trim_top = c.trims[0];
    stock.trim_left = c.trims[1];
    stock.trim_bottom = c.trims[2];
    stock.trim_right = c.trims[3];
    p.stock = {stock};
    for (size_t i = 0; i + 2 < c.parts.size(); i += 3)
        p.parts.push_back({c.parts[i], c.parts[i + 1], static_cast<int>(c.parts[i + 2]), 1, 0});
    return p;
}

const std::vector<trimmed_case>& trimmed_cases()
{
    // clang-format off
    static const std::vector<trimmed_case> cases = {
        {173, 805, 439, {18, 14, 16, 13}, 4, 0, 0, {191, 209, 5, 66, 54, 1, 218, 113, 3}},
        {217, 828, 412, {18, 13, 8, 8}, 0, 0, 0, {218, 77, 4, 241, 88, 4, 181, 139, 3, 124, 151, 3, 324, 137, 4, 184, 108, 5}},
        {247, 1405, 732, {2, 16, 25, 13}, 4, 0, 0, {607, 219, 4, 400, 293, 3, 276, 150, 2, 152, 105, 3, 268, 306, 3}},
        {421, 2102, 1017, {30, 7, 1, 15}, 1, 8, 2, {791, 178, 3, 344, 100, 4, 272, 450, 5, 786, 435, 3, 979, 162, 4, 366, 168, 1}},
        {463, 2380, 591, {28, 21, 5, 26}, 1, 0, 0, {87, 256, 4, 442, 259, 2, 419, 237, 5, 434, 49, 5, 70, 126, 4}},
        {475, 619, 450, {10, 30, 15, 28}, 1, 0, 0, {96, 112, 5, 284, 100, 1, 94, 175, 1, 77, 158, 2}},
        {477, 1067, 1354, {14, 20, 13, 5}, 1, 0, 0, {426, 421, 4, 330, 421, 4, 259, 592, 2, 100, 409, 6, 402, 197, 3, 392, 207, 6}},
        {658, 2044, 1519, {26, 26, 22, 6}, 0, 7, 6, {410, 241, 5, 155, 305, 1, 294, 384, 2, 201, 123, 6, 322, 182, 5, 140, 506, 1}},
        {864, 2010, 1691, {17, 12, 9, 14}, 3, 11, 1, {67, 730, 2, 707, 237, 3, 366, 718, 2, 714, 81, 2, 275, 272, 4}},
        {865, 891, 1459, {20, 20, 17, 18}, 4, 0, 0, {163, 73, 2, 245, 246, 3, 207, 151, 2}},
        {896, 1598, 692, {8, 16, 6, 6}, 3, 0, 0, {393, 60, 4, 316, 301, 2, 564, 199, 1, 351, 303, 6}},
        {904, 1043, 942, {28, 30, 25, 18}, 4, 0, 0, {71, 268, 4, 280, 274, 5, 422, 445, 6, 355, 417, 1, 460, 185, 4, 196, 138, 4}},
        {930, 2117, 1482, {2, 27, 25, 14}, 4, 0, 0, {44, 621, 4, 344, 676, 3, 768, 651, 1, 813, 258, 4, 249, 592, 1}},
        {1102, 1271, 1378, {11, 1, 21, 18}, 1, 0, 0, {240, 585, 3, 164, 628, 6, 492, 389, 6, 379, 673, 1, 281, 388, 6}},
        {1285, 770, 1524, {20, 24, 5, 18}, 3, 0, 4, {373, 168, 1, 133, 318, 1, 217, 352, 5, 70, 112, 2, 295, 298, 6}},
        {1412, 2536, 576, {13, 15, 1, 29}, 3, 5, 15, {1120, 55, 3, 697, 178, 5, 367, 182, 3, 684, 107, 3, 880, 91, 1, 676, 160, 1}},
        {1507, 797, 988, {17, 20, 25, 6}, 0, 0, 0, {364, 370, 5, 380, 367, 1, 227, 52, 3, 106, 228, 5, 301, 83, 4}},
        {1570, 1624, 763, {13, 25, 20, 26}, 0, 0, 0, {680, 316, 2, 650, 180, 3, 693, 55, 1, 341, 347, 4, 187, 211, 6}},
        {1588, 1767, 1086, {24, 20, 4, 7}, 2, 0, 0, {166, 138, 5, 695, 438, 1, 114, 469, 5, 713, 328, 3}},
        {1620, 1908, 539, {18, 0, 24, 7}, 5, 0, 0, {651, 124, 4, 574, 150, 1, 111, 265, 5}},
        {1747, 884, 1574, {13, 16, 3, 12}, 3, 0, 0, {208, 210, 2, 47, 705, 3, 70, 160, 4, 213, 370, 5}},
        {1788, 1096, 1826, {23, 6, 4, 0}, 0, 0, 0, {454, 508, 1, 125, 109, 6, 475, 96, 3}},
        {2110, 1824, 687, {26, 9, 22, 22}, 3, 0, 0, {701, 230, 4, 628, 113, 4, 299, 68, 1, 816, 307, 1, 325, 268, 4, 804, 242, 2}},
        {2434, 2329, 1975, {8, 24, 8, 11}, 3, 0, 0, {738, 222, 6, 287, 124, 3, 637, 661, 5}},
        {2462, 891, 461, {14, 2, 12, 21}, 1, 0, 0, {109, 121, 2, 82, 131, 6}},
        {2519, 2199, 1640, {10, 5, 27, 5}, 6, 14, 15, {478, 519, 3, 531, 503, 5, 1006, 649, 1, 711, 244, 6}},
        {2745, 1147, 545, {22, 0, 21, 6}, 6, 0, 0, {235, 137, 1, 244, 254, 4}},
        {2827, 721, 1550, {19, 15, 24, 28}, 0, 0, 0, {328, 539, 6, 94, 375, 2, 121, 136, 3, 264, 414, 5, 176, 459, 5, 275, 100, 5}},
        {2945, 1443, 1302, {29, 14, 13, 14}, 2, 0, 0, {338, 166, 3, 272, 418, 3, 280, 637, 5, 566, 65, 5, 665, 498, 5, 487, 400, 2}},
    };
    // clang-format on
    return cases;
}

class trimmed_sheets : public ::testing::TestWithParam<int>
{
};

TEST_P(trimmed_sheets, every_plan_passes_the_checker)
{
    const int strategy = GetParam();
    for (const trimmed_case& c : trimmed_cases())
    {
        const test_problem problem = as_problem(c);
        captured_plan plan;
        const sheet_check::report report = run_and_check(problem, plan, strategy);
        EXPECT_TRUE(report.ok()) << problem.name << "\n" << report.text();
        EXPECT_EQ(plan.done_calls, 1) << problem.name;
    }
}

INSTANTIATE_TEST_SUITE_P(strategies, trimmed_sheets, ::testing::Values(0, 1, 2));
} // namespace

namespace
{
// Two stock rows of one size, of which only the second takes the part: a
// trim (top, left, bottom, right) or a grain across it keeps it off the
// first. Run with the rows in both orders.
struct fitting_sheet_case
{
    const char* name;
    int32_t sheet[2]; // length, width
    int32_t part[2];  // grain 1 along the length
    int32_t trims[4];
    int grain;
};

const fitting_sheet_case fitting_sheet_cases[] = {
    {"bottom trim", {500, 500}, {500, 500}, {0, 0, 10, 0}, 1},
    {"right trim", {500, 500}, {500, 500}, {0, 0, 0, 10}, 1},
    {"top trim", {500, 500}, {500, 500}, {10, 0, 0, 0}, 1},
    {"left trim", {500, 500}, {500, 500}, {0, 10, 0, 0}, 1},
    {"grain across", {600, 500}, {600, 400}, {0, 0, 0, 0}, 2},
};

class fitting_sheet : public ::testing::TestWithParam<int>
{
};

TEST_P(fitting_sheet, is_used_whatever_the_order_of_the_rows)
{
    const int strategy = GetParam();
    for (const fitting_sheet_case& c : fitting_sheet_cases)
        for (const bool fitting_first : {false, true})
        {
            test_problem problem;
            problem.name =
                std::string(c.name) + (fitting_first ? ", fitting row first" : ", fitting row second");
            problem.kerf = 4;
            problem.parts = {{c.part[0], c.part[1], 1, -1, 1}};
            test_stock other{c.sheet[0], c.sheet[1], 1};
            other.trim_top = c.trims[0];
            other.trim_left = c.trims[1];
            other.trim_bottom = c.trims[2];
            other.trim_right = c.trims[3];
            other.grain = c.grain;
            test_stock fitting{c.sheet[0], c.sheet[1], 1};
            fitting.grain = 1;
            problem.stock = fitting_first ? std::vector<test_stock>{fitting, other}
                                          : std::vector<test_stock>{other, fitting};
            captured_plan plan;
            const sheet_check::report report = run_and_check(problem, plan, strategy);
            EXPECT_TRUE(report.ok()) << problem.name << "\n" << report.text();
            EXPECT_EQ(report.total_shortfall, 0) << problem.name;
            EXPECT_EQ(plan.sheets.size(), 1u) << problem.name;
            if (!plan.sheets.empty())
            {
                EXPECT_EQ(plan.sheets[0].stock, fitting_first ? 0 : 1) << problem.name;
            }
        }
}

INSTANTIATE_TEST_SUITE_P(strategies, fitting_sheet, ::testing::Values(0, 1, 2));
} // namespace
