// What the user set for the cutting holds in finished plans of every strategy:
// the maximal cut length, the minimal breaks, the number of stages, stock
// priorities and the choice between stock sizes. Each case is built so that the
// plan made without its rule breaks it, and each plan goes through the shared
// checker, which judges these rules from the project alone.

#include "run_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

struct rule_case
{
    const char* what;
    std::function<void(t_analyzer&)> fill;
    std::vector<int> strategies;
    int sheets_at_least = 0; // sheets the rule forces, multiplicities counted
    int unplaced = 0;        // units the rule keeps off every sheet
};

int sheets_used(const t_analyzer& a)
{
    int sheets = 0;
    for (const t_result_sheet& s : a.result_sheets)
        sheets += s.quantity;
    return sheets;
}

t_stock_item stock_with_priority(const char* length, const char* width, int quantity, int priority)
{
    t_stock_item item = make_stock(length, width, quantity);
    item.priority = priority;
    return item;
}

const rule_case cases[] = {
    // Four pieces go on one sheet in two rows and two columns; cuts may be at
    // most 1200 long, so the sheet is cut across its width first (as the first
    // direction says: cut along the length first, the staged strategy could
    // place nothing).
    {"maximal cut length",
     [](t_analyzer& a)
     {
         a.technical_parameters->rectangular.maximal_cut_length = number("1200");
         a.technical_parameters->rectangular.first_direction_multi_stages = 1;
         a.parts->rows = {make_part("950", "480", 8, "wood", "", 0)};
         a.stock->rows = {make_stock("2000", "1000", 4)};
     },
     {0, 1, 2},
     2},
    // Two pieces side by side would leave a strip of 36 along the length and
    // of 16 across, wider than the kerf 4 and narrower than the breaks of 50:
    // one piece a sheet. The skyline strategy knows no breaks: its sheets are
    // not sawn.
    {"minimal breaks",
     [](t_analyzer& a)
     {
         a.technical_parameters->rectangular.cutter_thickness = number("4");
         a.technical_parameters->rectangular.minimal_break_length_2d = number("50");
         a.technical_parameters->rectangular.minimal_break_width = number("50");
         a.parts->rows = {make_part("480", "240", 4, "wood", "", 0)};
         a.stock->rows = {make_stock("1000", "500", 4)};
     },
     {0, 2},
     4},
    // One stage: strips of one height across the sheet, nothing cut beside a
    // piece within its strip.
    {"one stage",
     [](t_analyzer& a)
     {
         a.technical_parameters->rectangular.number_of_stages = 1;
         a.parts->rows = {make_part("400", "300", 3, "wood", "", 0),
                          make_part("300", "200", 4, "wood", "", 0)};
         a.stock->rows = {make_stock("1000", "600", 4)};
     },
     {2},
     0},
    // The smaller sheets of the lower priority would be filled better; the
    // larger ones of priority 0 come first all the same, also for what is left
    // after the cutting-pattern step.
    {"stock priorities",
     [](t_analyzer& a)
     {
         a.parts->rows = {make_part("310", "190", 9), make_part("170", "120", 11)};
         a.stock->rows = {stock_with_priority("700", "400", 20, 1),
                          stock_with_priority("1200", "600", 20, 0)};
     },
     {0, 1, 2},
     0},
    // The large part takes the large sheet, which comes later by priority;
    // the small parts belong on the small sheets of priority 0.
    {"choice between stock sizes",
     [](t_analyzer& a)
     {
         a.parts->rows = {make_part("1500", "800", 1), make_part("400", "400", 6)};
         a.stock->rows = {stock_with_priority("2000", "1000", 1, 1), stock_with_priority("900", "450", 8, 0)};
     },
     {0, 1, 2},
     4},
    // The first row of the material follows its grain; the second may not
    // turn, and goes on the sheet only turned, so it stays unplaced.
    {"rotation ban of a row after a grain row",
     [](t_analyzer& a)
     {
         a.parts->rows = {make_part("300", "200", 1, "wood", "", 255, 0),
                          make_part("900", "300", 1, "wood", "", 0)};
         a.stock->rows = {make_stock("400", "1000", 2)};
     },
     {0, 1, 2},
     0,
     1},
};

TEST(plan_rules, every_strategy_keeps_what_the_user_set)
{
    for (const rule_case& c : cases)
        for (int strategy : c.strategies)
        {
            SCOPED_TRACE(std::string(c.what) + ", strategy " + std::to_string(strategy));
            t_analyzer a;
            use_fast_settings(a);
            a.technical_parameters->rectangular.which_optimization_engine = strategy;
            c.fill(a);
            int demanded = 0;
            for (const t_part& p : a.parts->rows)
                demanded += p.quantity;
            EXPECT_EQ(run_now(a).status, c.unplaced ? run_status_parts_not_placed : run_status_done);
            EXPECT_EQ(placed_units(a), demanded - c.unplaced);
            EXPECT_GE(sheets_used(a), c.sheets_at_least);
            EXPECT_PLAN_VALID(a);
        }
}

} // namespace
