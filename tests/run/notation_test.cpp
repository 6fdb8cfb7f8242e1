// The notation check: a project uses fractions or decimals, never both.

#include "run_test_support.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

// Runs small projects through the analyzer and checks that a project holding both a decimal and a
// fraction is refused, with the first row and value of each notation reported. Every table entry
// starts from the same two parts and one stock row in whole numbers, then overwrites a few values,
// so those alone decide the outcome. The parameterized test compares the rows kept in the analyzer
// and, for a mixed project, the run summary too. Two further tests cover what a refused run leaves
// behind and the check of the technical values without a run.
struct t_notation_case
{
    const char* name;
    std::function<void(t_analyzer&)> fill;
    bool mixed;
    // Rows are numbered through the parts and on into the stock: after two parts, stock row 0 is
    // reported as 2. A technical value has a notation_row constant instead, and a notation that
    // does not occur gives notation_row_none.
    int32_t decimal_row;
    int32_t fraction_row;
    double decimal_value;       // the whole part reported
    const char* fraction_value; // the fraction reported
};

// Both parts fit the sheet and no value has decimals or a fraction, so an entry that adds nothing
// mixed must run to the end.
void two_parts_and_stock(t_analyzer& a)
{
    a.parts->rows = {make_part("300", "200", 1), make_part("400", "200", 1)};
    a.stock->rows = {make_stock("1200", "1000", 1)};
}

const t_notation_case notation_cases[] = {
    {"decimal part and fraction stock",
     [](t_analyzer& a)
     {
         two_parts_and_stock(a);
         a.parts->rows[1].width = number("200.5");
         a.stock->rows[0].length = number("1200 1/2");
     },
     true, 1, 2, 200.5, "1200 1/2"},
    {"fraction only in a technical parameter, decimal in a part",
     [](t_analyzer& a)
     {
         two_parts_and_stock(a);
         a.parts->rows[0].length = number("300.25");
         // A fraction typed without a whole part is reported with a zero in front, here as "0
         // 1/8".
         a.technical_parameters->rectangular.cutter_thickness = number("1/8");
     },
     true, 0, notation_row_cutter_thickness, 300.25, "0 1/8"},
    {"decimal in a linear parameter, fraction in a stock trim",
     [](t_analyzer& a)
     {
         two_parts_and_stock(a);
         a.stock->rows[0].trims.bottom = number("1/4");
         // The linear parameters are searched as well, though this project has only sheet rows.
         a.technical_parameters->linear.waste_less_equal_to = number("0.5");
     },
     true, notation_row_linear_waste_less_equal_to, 2, 0.5, "0 1/4"},
    {"the decimal check takes the right grinding before the bottom",
     [](t_analyzer& a)
     {
         two_parts_and_stock(a);
         // Both decimals lie in part row 0, so the row cannot tell which was found first; the
         // value can: 0.75 is the right side, 0.25 would be the bottom.
         a.parts->rows[0].grinding.bottom = number("0.25");
         a.parts->rows[0].grinding.right = number("0.75");
         a.technical_parameters->rectangular.minimal_useful_size = number("10 1/2");
     },
     true, 0, notation_row_minimal_useful_size, 0.75, "10 1/2"},
    {"the fraction check takes the bottom trim before the right",
     [](t_analyzer& a)
     {
         two_parts_and_stock(a);
         a.stock->rows[0].trims.right = number("1/2");
         a.stock->rows[0].trims.bottom = number("1/4");
         a.technical_parameters->rectangular.size_tolerance = number("0.1");
     },
     true, notation_row_size_tolerance, 2, 0.1, "0 1/4"},
    {"a fraction beside whole numbers is not mixed",
     [](t_analyzer& a)
     {
         two_parts_and_stock(a);
         // Whole numbers belong to neither notation, so the 200 and 1000 around this fraction
         // leave the decimal row at none.
         a.parts->rows[0].length = number("3 1/2");
     },
     false, notation_row_none, 0, 0, ""},
    {"decimals only",
     [](t_analyzer& a)
     {
         two_parts_and_stock(a);
         a.parts->rows[0].length = number("300.5");
     },
     false, 0, notation_row_none, 0, ""},
    {"a decimal part out of use still counts",
     [](t_analyzer& a)
     {
         two_parts_and_stock(a);
         a.parts->rows[0].use_it = 0;
         a.parts->rows[0].quantity = 0;
         a.parts->rows[0].length = number("300.5");
         a.parts->rows[1].length = number("400 1/2");
     },
     true, 0, 1, 300.5, "400 1/2"},
};

class notation_check : public testing::TestWithParam<t_notation_case>
{
};

TEST_P(notation_check, reports_the_first_rows_and_values)
{
    const t_notation_case& c = GetParam();
    t_analyzer a;
    use_fast_settings(a);
    // The entry fills the project after the fast settings, so its own technical values are the
    // ones that count.
    c.fill(a);

    const t_run_summary summary = run_now(a);

    // These two rows are compared for unmixed projects too: a single notation is still recorded,
    // as row 0 and none for "decimals only".
    EXPECT_EQ(a.first_decimal_row, c.decimal_row);
    EXPECT_EQ(a.first_fraction_row, c.fraction_row);
    EXPECT_TRUE(a.is_idle());
    if (c.mixed)
    {
        EXPECT_EQ(summary.status, run_status_mixed_notation);
        // In the summary, index 0 of rows is the decimal and index 1 the fraction. The decimal
        // travels as a double in reals, the fraction as an exact number in values.
        EXPECT_EQ(summary.rows[0], c.decimal_row);
        EXPECT_EQ(summary.rows[1], c.fraction_row);
        EXPECT_DOUBLE_EQ(summary.reals[0], c.decimal_value);
        EXPECT_EQ(text_of(summary.values[0]), c.fraction_value);
        EXPECT_TRUE(a.result_sheets.empty());
        EXPECT_EQ(a.get_run_summary().status, run_status_mixed_notation);
    }
    else
    {
        EXPECT_EQ(summary.status, run_status_done);
        EXPECT_FALSE(a.result_sheets.empty());
        EXPECT_PLAN_VALID(a);
    }
}

INSTANTIATE_TEST_SUITE_P(cases, notation_check, testing::ValuesIn(notation_cases),
                         [](const testing::TestParamInfo<t_notation_case>& info)
                         { return test_name_of(info.param.name); });

TEST(notation_check, a_refused_run_keeps_the_statistics_of_the_last_run)
{
    t_analyzer a;
    use_fast_settings(a);
    two_parts_and_stock(a);
    ASSERT_EQ(run_now(a).status, run_status_done);
    // The count is of part rows, not of units.
    ASSERT_EQ(a.placed_sheet_parts.count(), 2);

    // One decimal row and one fraction row turn the project that just ran into a mixed one. The
    // refusal empties the sheets, while the two statistics rows of the first run remain.
    a.parts->rows[0].length = number("300.5");
    a.parts->rows[1].length = number("400 1/2");
    EXPECT_EQ(run_now(a).status, run_status_mixed_notation);
    EXPECT_TRUE(a.result_sheets.empty());
    EXPECT_EQ(a.placed_sheet_parts.count(), 2);
}

// The settings window asks this of the technical values alone: what every
// run refuses whatever its parts and stock, as the run itself reports it.
TEST(notation_check, the_technical_values_alone_are_refused_as_a_run_refuses_them)
{
    struct t_case
    {
        const char* name;
        std::function<void(t_technical_parameters&)> set;
        t_run_status status;
        int32_t decimal_row;
        int32_t fraction_row;
        // The text of values[0]; with nothing refused it stays at zero and reads "0".
        const char* value;
    };
    const t_case cases[] = {
        {"the defaults", [](t_technical_parameters&) {}, run_status_done, 0, 0, "0"},
        {"a cut thickness past the engines' integers",
         [](t_technical_parameters& t) { t.rectangular.cutter_thickness = number("99999999999"); },
         run_status_value_too_large, 0, 0, "99999999999"},
        {"a fraction beside a decimal",
         [](t_technical_parameters& t)
         {
             t.rectangular.minimal_break_width = number("2.5");
             t.rectangular.minimal_useful_size = number("100 3/8");
         },
         run_status_mixed_notation, notation_row_minimal_break_width, notation_row_minimal_useful_size,
         "100 3/8"},
        {"fractions only",
         [](t_technical_parameters& t)
         {
             t.rectangular.minimal_break_width = number("2 1/2");
             t.rectangular.minimal_useful_size = number("100 3/8");
         },
         run_status_done, 0, 0, "0"},
    };
    for (const t_case& c : cases)
    {
        SCOPED_TRACE(c.name);
        t_analyzer a;
        c.set(*a.technical_parameters);
        const t_run_summary alone = check_technical_values(*a.technical_parameters);
        EXPECT_EQ(alone.status, c.status);
        EXPECT_EQ(alone.values[0].to_text('.'), c.value);
        if (c.status == run_status_mixed_notation)
        {
            EXPECT_EQ(alone.rows[0], c.decimal_row);
            EXPECT_EQ(alone.rows[1], c.fraction_row);
        }
        // A run of any parts and stock says the same.
        two_parts_and_stock(a);
        // The fast settings come after the case's values here, so the comparison needs them to
        // leave those values alone.
        use_fast_settings(a);
        if (c.status != run_status_done)
        {
            EXPECT_EQ(run_now(a).status, c.status);
        }
    }
}

} // namespace
