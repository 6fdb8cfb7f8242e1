// The dense two-phase simplex on small textbook programs with known optima and
// dual prices, on degenerate, infeasible and iteration-capped ones, and on
// pattern columns with fixed patterns.

#include "engine2d/simplex_tableau.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace
{
struct lp_case
{
    const char* name;
    int n;
    std::vector<double> costs;
    std::vector<std::vector<double>> rows; // n coefficients, then the demand
    bool solved;
    double objective;
    std::vector<double> duals; // empty when not unique
    bool optimal;              // false: the iteration cap ended phase two early
};

// Klee and Minty's cube, max sum 2^(n-j) x_j subject to
// sum_{j<i} 2^(i-j+1) x_j + x_i <= 5^i, written as a covering program with
// negated rows: the largest-coefficient rule walks all 2^n - 1 vertices.
lp_case klee_minty(int n, const char* name)
{
    lp_case c{name, n, {}, {}, true, 0, {}, true};
    for (int j = 1; j <= n; j++)
        c.costs.push_back(-std::pow(2.0, n - j));
    for (int i = 1; i <= n; i++)
    {
        std::vector<double> row(n + 1, 0);
        for (int j = 1; j < i; j++)
            row[j - 1] = -std::pow(2.0, i - j + 1);
        row[i - 1] = -1;
        row[n] = -std::pow(5.0, i);
        c.rows.push_back(row);
    }
    c.objective = -std::pow(5.0, n);
    return c;
}

// n unit columns, one per row: phase one needs one pivot per row.
lp_case unit_rows(int m, const char* name, bool solved)
{
    lp_case c{name, m, std::vector<double>(m, 1), {}, solved, static_cast<double>(m), {}, true};
    for (int i = 0; i < m; i++)
    {
        std::vector<double> row(m + 1, 0);
        row[i] = 1;
        row[m] = 1;
        c.rows.push_back(row);
    }
    c.duals.assign(m, 1);
    return c;
}

// A column covering every row, costing 1.5, beside the unit columns. Phase one
// reaches the value 0 with its first pivot, then needs one degenerate pivot per
// further row to drive the artificial columns out of the basis; one left at
// level 0 when the cap hits refuses the program.
lp_case cover_all_column(int m, const char* name, bool solved)
{
    lp_case c{name, m + 1, std::vector<double>(m + 1, 1), {}, solved, 1.5, {}, true};
    c.costs[0] = 1.5;
    for (int i = 0; i < m; i++)
    {
        std::vector<double> row(m + 2, 0);
        row[0] = 1;
        row[i + 1] = 1;
        row[m + 1] = 1;
        c.rows.push_back(row);
    }
    return c;
}

std::vector<lp_case> cases()
{
    std::vector<lp_case> list = {
        // min x1 + x2: 2x1 + x2 >= 4, x1 + 3x2 >= 6; optimum (1.2, 1.6).
        {"two_rows_meeting_at_a_vertex", 2, {1, 1}, {{2, 1, 4}, {1, 3, 6}}, true, 2.8, {0.4, 0.2}, true},
        // min 3x1 + 2x2: x1 + x2 >= 4, x1 + 3x2 >= 6; optimum (0, 4), the second row slack.
        {"one_row_slack", 2, {3, 2}, {{1, 1, 4}, {1, 3, 6}}, true, 8, {2, 0}, true},
        // Cutting patterns (3,0), (1,2), (0,4) for demands 9 and 8: three and two sheets.
        {"cutting_patterns", 3, {1, 1, 1}, {{3, 1, 0, 9}, {0, 2, 4, 8}}, true, 5, {1.0 / 3, 0.25}, true},
        // Three rows tight at (1, 1) with two columns: a degenerate vertex.
        {"degenerate_vertex", 2, {1, 1}, {{1, 1, 2}, {1, 0, 1}, {0, 1, 1}}, true, 2, {}, true},
        {"no_rows", 2, {1, 2}, {}, true, 0, {}, true},
        {"no_column_covers_a_row", 1, {1}, {{0, 1}}, false, 0, {}, true},
        {"contradictory_rows", 2, {1, 1}, {{1, -1, 1}, {-1, 1, 1}}, false, 0, {}, true},
        // The second row is met by every x >= 0: it starts with its surplus basic.
        {"negative_demand", 2, {1, 1}, {{1, 1, 2}, {1, 0, -3}}, true, 2, {1, 0}, true},
        {"zero_demand", 2, {1, 3}, {{1, 1, 2}, {0, 1, 0}}, true, 2, {1, 0}, true},
        klee_minty(3, "klee_minty_3"),
        klee_minty(7, "klee_minty_7_needs_127_pivots"),
        unit_rows(201, "phase_one_with_201_pivots", true),
        // The cap grows with the program: a feasible program of many rows is
        // solved, however many pivots its rows need.
        unit_rows(202, "phase_one_beyond_the_least_cap", true),
        unit_rows(600, "phase_one_with_600_pivots", true),
        cover_all_column(201, "feasible_basis_cleaned_within_the_cap", true),
        // Artificial columns still basic at level 0 after phase one are
        // pivoted out instead of refusing a feasible program.
        cover_all_column(202, "artificial_at_level_zero_pivoted_out", true),
        cover_all_column(500, "artificials_at_level_zero_of_many_rows", true),
        // 255 pivots, beyond the least cap but within this program's.
        klee_minty(8, "klee_minty_8_needs_255_pivots"),
        // Beale's example cycles under the largest-coefficient rule; after a
        // pivot that leaves the objective unchanged the first improving column
        // enters, which cannot cycle.
        {"beale_cycling_broken",
         4,
         {-0.75, 20, -0.5, 6},
         {{-0.25, 8, 1, -9, 0}, {-0.5, 12, 0.5, -3, 0}, {0, 0, -1, 0, -1}},
         true,
         -1.25,
         {},
         true},
    };
    // 4095 pivots needed, beyond the cap of 50 (n + m) = 1200: phase two stops
    // at the cap on a feasible, worse vertex.
    lp_case capped = klee_minty(12, "klee_minty_12_capped_in_phase_two");
    capped.optimal = false;
    list.push_back(capped);
    return list;
}

class simplex_table : public ::testing::TestWithParam<lp_case>
{
};

// The case's rows, each ending with its demand.
t_real_matrix matrix_of(const lp_case& c)
{
    const int m = static_cast<int>(c.rows.size());
    t_real_matrix matrix;
    matrix.init(m, c.n + 1);
    for (int k = 0; k < m; k++)
        for (int j = 0; j <= c.n; j++)
            matrix.at(k, j) = c.rows[k][j];
    return matrix;
}

TEST_P(simplex_table, optimum_and_dual_prices)
{
    const lp_case& c = GetParam();
    const int m = static_cast<int>(c.rows.size());
    const t_real_matrix matrix = matrix_of(c);

    t_simplex_tableau tableau;
    tableau.init();
    double objective = 12345;
    std::vector<double> duals{-7};
    std::vector<double> values;
    std::vector<int32_t> columns;
    const bool solved = solve_dense_lp(tableau, c.n, m, c.costs, matrix, objective, duals, values, columns);
    ASSERT_EQ(solved, c.solved);
    if (!solved)
    {
        // Outputs stay as the caller had them.
        EXPECT_EQ(objective, 12345);
        EXPECT_EQ(duals, std::vector<double>{-7});
        return;
    }
    ASSERT_EQ(static_cast<int>(duals.size()), m);

    // The basic values form a feasible point of the stated cost.
    std::vector<double> x(c.n, 0);
    for (int k = 0; k < m; k++)
    {
        EXPECT_GE(values[k], -1e-9) << "row " << k;
        if (columns[k] < c.n)
            x[columns[k]] = values[k];
    }
    double cost = 0;
    for (int j = 0; j < c.n; j++)
        cost += c.costs[j] * x[j];
    EXPECT_NEAR(cost, objective, 1e-6);
    for (int k = 0; k < m; k++)
    {
        double produced = 0;
        for (int j = 0; j < c.n; j++)
            produced += c.rows[k][j] * x[j];
        EXPECT_GE(produced, c.rows[k][c.n] - 1e-6) << "row " << k;
    }
    if (!c.optimal)
    {
        EXPECT_GT(objective, c.objective + 1e-3);
        return;
    }
    EXPECT_NEAR(objective, c.objective, 1e-6);
    for (size_t k = 0; k < c.duals.size(); k++)
        EXPECT_NEAR(duals[k], c.duals[k], 1e-9) << "row " << k;
    // At an optimum the prices are dual feasible and worth the objective.
    double worth = 0;
    for (int k = 0; k < m; k++)
    {
        EXPECT_GE(duals[k], -1e-9) << "row " << k;
        worth += duals[k] * c.rows[k][c.n];
    }
    EXPECT_NEAR(worth, objective, 1e-6);
    for (int j = 0; j < c.n; j++)
    {
        double priced = 0;
        for (int k = 0; k < m; k++)
            priced += duals[k] * c.rows[k][j];
        EXPECT_LE(priced, c.costs[j] + 1e-9) << "column " << j;
    }
}

INSTANTIATE_TEST_SUITE_P(programs, simplex_table, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<lp_case>& info) { return info.param.name; });

TEST(simplex_entering_column, ties_go_to_the_later_in_phase_one_and_the_earlier_in_phase_two)
{
    struct entering_case
    {
        std::vector<double> row;
        bool phase_one;
        int32_t expected;
    };
    const std::vector<entering_case> table = {
        {{0.5, 0.5000005}, true, 1}, {{0.5, 0.4999995}, true, 1},    {{0.5, 0.49}, true, 0},
        {{1e-7, -1, 0}, true, -1},   {{-0.5, -0.5000005}, false, 0}, {{-0.5, -0.502}, false, 1},
        {{-1e-7, 0.3}, false, -1},   {{0.2, -2e-6}, false, 1},       {{}, false, -1},
    };
    for (size_t i = 0; i < table.size(); i++)
        EXPECT_EQ(choose_entering_column(table[i].row.data(), static_cast<int32_t>(table[i].row.size()),
                                         table[i].phase_one),
                  table[i].expected)
            << "case " << i;
}

TEST(simplex_patterns, fixed_patterns_leave_their_rows_met_and_columns_renumbered)
{
    // Two part types; patterns (2,0), (0,1), (1,1). Fixing the first at 1 meets
    // the first demand twice over: its row's demand becomes -1.
    std::vector<t_cutting_pattern> patterns(3, t_cutting_pattern(2));
    patterns[0].parts_quantity = {2, 0};
    patterns[1].parts_quantity = {0, 1};
    patterns[2].parts_quantity = {1, 1};
    const t_pattern_refs refs = pattern_refs(patterns);
    const std::vector<double> costs{1, 1, 1};
    const std::vector<double> demand{1, 3};

    t_simplex_tableau tableau;
    tableau.init();
    double objective = 0;
    std::vector<double> duals, values;
    std::vector<int32_t> columns, map;
    ASSERT_TRUE(solve_pattern_lp(tableau, refs, 2, costs, demand, {1, -1, -1}, objective, duals, values,
                                 columns, map));
    EXPECT_EQ(map, (std::vector<int32_t>{1, 2}));
    EXPECT_NEAR(objective, 3, 1e-9);
    EXPECT_NEAR(duals[0], 0, 1e-9);
    EXPECT_NEAR(duals[1], 1, 1e-9);
    double second = 0;
    for (int k = 0; k < 2; k++)
    {
        EXPECT_GE(values[k], -1e-9);
        if (columns[k] < 2)
            second += values[k];
    }
    EXPECT_NEAR(second, 3, 1e-9);
    EXPECT_EQ(demand, (std::vector<double>{1, 3})) << "the caller's demand is copied";

    // Nothing fixed: the root program over all three columns.
    ASSERT_TRUE(
        solve_pattern_lp(tableau, refs, 2, costs, demand, {}, objective, duals, values, columns, map));
    EXPECT_EQ(map, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_NEAR(objective, 3, 1e-9);
}

TEST(simplex_patterns, a_tableau_is_reused_for_programs_of_other_shapes)
{
    t_simplex_tableau tableau;
    tableau.init();
    std::vector<t_cutting_pattern> big(4, t_cutting_pattern(3));
    for (int i = 0; i < 3; i++)
        big[i].parts_quantity[i] = 2;
    big[3].parts_quantity = {1, 1, 1};
    std::vector<t_cutting_pattern> small(1, t_cutting_pattern(1));
    small[0].parts_quantity = {4};
    double objective = 0;
    std::vector<double> duals, values;
    std::vector<int32_t> columns, map;
    ASSERT_TRUE(solve_pattern_lp(tableau, pattern_refs(big), 3, {1, 1, 1, 1}, {2, 2, 2}, {}, objective, duals,
                                 values, columns, map));
    EXPECT_NEAR(objective, 2, 1e-9);
    ASSERT_TRUE(solve_pattern_lp(tableau, pattern_refs(small), 1, {3}, {6}, {}, objective, duals, values,
                                 columns, map));
    EXPECT_NEAR(objective, 4.5, 1e-9);
    EXPECT_NEAR(duals[0], 0.75, 1e-9);
    tableau.destroy();
}

TEST(cutting_pattern, equality_ignores_repetitions_and_assignment_to_itself_keeps_it)
{
    t_cutting_pattern a(3);
    a.parts_quantity = {1, 0, 2};
    a.stock_index = 1;
    a.shadow_cost = 0.5;
    t_cutting_pattern b;
    b.copy_construct(a);
    b.repetitions = 4;
    b.waste = 10;
    b.utilized_part_length = 3;
    b.shadow_cost = 0.5000005;
    EXPECT_TRUE(a.equals(b));
    b.parts_quantity[2] = 1;
    EXPECT_TRUE(a.not_equals(b));
    a.assign(a);
    EXPECT_EQ(a.parts_quantity, (std::vector<int32_t>{1, 0, 2}));
    a.clear();
    EXPECT_EQ(a.count, 3);
    EXPECT_EQ(a.stock_index, -1);
    EXPECT_EQ(a.parts_quantity, (std::vector<int32_t>{0, 0, 0}));
    a.destroy();
    EXPECT_EQ(a.count, 0);
    EXPECT_TRUE(a.parts_quantity.empty());
}

TEST(dense_matrix, product_elimination_and_equality)
{
    t_real_matrix a, b, product;
    a.init(2, 3);
    b.init(3, 1);
    const double av[] = {1, 2, 3, 4, 5, 6};
    const double bv[] = {1, 0, -1};
    a.data.assign(av, av + 6);
    b.data.assign(bv, bv + 3);
    multiply(a, b, product);
    ASSERT_EQ(product.rows, 2);
    ASSERT_EQ(product.cols, 1);
    EXPECT_DOUBLE_EQ(product.at(0, 0), -2);
    EXPECT_DOUBLE_EQ(product.at(1, 0), -2);

    // Eliminating column 0 with row 1 as the pivot row.
    const double column[] = {1, 4};
    pivot_rows(a, 1, column);
    EXPECT_NEAR(a.at(0, 0), 0, 1e-12);
    EXPECT_NEAR(a.at(0, 1), 0.75, 1e-12);
    EXPECT_NEAR(a.at(1, 0), 1, 1e-12);
    EXPECT_NEAR(a.at(1, 2), 1.5, 1e-12);

    t_real_matrix c;
    c.assign(a);
    EXPECT_TRUE(c.equals(a));
    c.at(1, 1) += 5e-7;
    EXPECT_TRUE(c.equals(a));
    c.at(1, 1) += 1e-5;
    EXPECT_FALSE(c.equals(a));
    t_int_matrix i, j;
    i.init(1, 2);
    j.init(1, 2);
    j.at(0, 1) = 1;
    EXPECT_FALSE(i.equals(j));
    t_real_matrix empty;
    empty.init(0, 4);
    EXPECT_TRUE(empty.data.empty());
}
} // namespace

namespace
{
std::string read_back(FILE* f)
{
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;)
        text += static_cast<char>(c);
    std::fclose(f);
    return text;
}

TEST(cutting_pattern, text_dumps_of_both_forms_and_of_a_matrix)
{
    t_sheet_pattern p;
    p.construct_sheet(3);
    p.parts_quantity = {2, 0, 1};
    p.stock_index = 4;
    p.repetitions = 1.5;
    p.shadow_cost = 0.25;
    p.utilized_part_length = 7;
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    p.dump(f, "bar");
    p.dump_sheet(f, "sheet");
    EXPECT_EQ(read_back(f), "bar\nmerged stock index = 4\nrepetitions = 1.500000\nshadow cost = 0.250000\n"
                            "utilized_part_length = 7.000000\nparts_quantity = 2, 0, 1, \n"
                            "sheet\nstock index = 4\nrepetitions = 1.500000\nparts_quantity = 2, 0, 1, \n");

    t_real_matrix m;
    m.init(2, 2);
    m.at(0, 1) = -1.5;
    m.at(1, 0) = 2;
    f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    m.print(f, "M");
    m.print_transposed(f);
    EXPECT_EQ(read_back(f),
              "M = \n+0.00 -1.50 \n+2.00 +0.00 \n" + std::string(45, '-') + "\n+0.00 +2.00 \n-1.50 +0.00 \n");
}
} // namespace

TEST(simplex_patterns, a_warm_start_goes_on_from_the_last_basis_to_the_same_optimum)
{
    // Columns arrive one at a time, as pricing appends them. The third row is
    // met from the start (demand 0), so a surplus column is basic throughout.
    const std::vector<double> demand{9, 8, 0, 5};
    const std::vector<std::vector<int32_t>> columns = {
        {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}, {3, 0, 0, 0},
        {1, 2, 0, 0}, {0, 4, 1, 0}, {0, 1, 0, 2}, {2, 1, 1, 1}, {0, 0, 0, 3},
    };
    t_simplex_tableau warm;
    warm.init();
    warm.warm_start = true;
    t_simplex_tableau cold;
    cold.init();
    std::vector<t_cutting_pattern> patterns;
    std::vector<double> costs;
    for (const std::vector<int32_t>& q : columns)
    {
        patterns.emplace_back(4);
        patterns.back().parts_quantity = q;
        costs.push_back(1);
        double warm_objective = 0, cold_objective = 0;
        std::vector<double> duals, values;
        std::vector<int32_t> basic, map;
        const bool warm_solved = solve_pattern_lp(warm, pattern_refs(patterns), 4, costs, demand, {},
                                                  warm_objective, duals, values, basic, map);
        const bool cold_solved = solve_pattern_lp(cold, pattern_refs(patterns), 4, costs, demand, {},
                                                  cold_objective, duals, values, basic, map);
        ASSERT_EQ(warm_solved, cold_solved) << patterns.size() << " columns";
        if (!cold_solved)
            continue;
        EXPECT_FALSE(warm.capped);
        EXPECT_NEAR(warm_objective, cold_objective, 1e-9) << patterns.size() << " columns";
    }

    // A program of other rows cannot take the last basis: phase one runs.
    std::vector<t_cutting_pattern> small(1, t_cutting_pattern(1));
    small[0].parts_quantity = {4};
    double objective = 0;
    std::vector<double> duals, values;
    std::vector<int32_t> basic, map;
    ASSERT_TRUE(
        solve_pattern_lp(warm, pattern_refs(small), 1, {3}, {6}, {}, objective, duals, values, basic, map));
    EXPECT_NEAR(objective, 4.5, 1e-9);
}

// A probe that says stop at its k-th question ends the solve before the next
// pivot, the solve fails with its outputs untouched, and the tableau asks no
// more, in this solve or a later one. 600 rows, each needing its own pivot in
// phase one, every pivot updating some 10^6 entries: asked before every one
// (and every few dozen rows while the tableau is built). Klee and Minty's cube
// of 10 rows starts feasible and pivots only in phase two, some 240 entries a
// pivot: asked once every 270 pivots or so. A probe that never stops changes
// nothing.
TEST(simplex_stop, a_stop_ends_the_solve_before_the_next_pivot)
{
    struct stop_case
    {
        lp_case program;
        std::vector<int> stops_at;
        bool pivots_before_the_first_question;
    };
    const stop_case table[] = {
        {unit_rows(600, "unit_rows_600", true), {1, 2, 300}, false},
        {klee_minty(10, "klee_minty_10_in_phase_two"), {1, 2}, true},
    };
    for (const stop_case& sc : table)
        for (int stop_at : sc.stops_at)
        {
            const lp_case& c = sc.program;
            SCOPED_TRACE(std::string(c.name) + ", stop at question " + std::to_string(stop_at));
            const int m = static_cast<int>(c.rows.size());
            const t_real_matrix matrix = matrix_of(c);
            t_simplex_tableau tableau;
            tableau.init();
            int asked = 0;
            const int64_t pivots_before = simplex_pivots_on_this_thread();
            int64_t pivots_at_stop = -1;
            tableau.stop = [&]
            {
                if (++asked < stop_at)
                    return false;
                pivots_at_stop = simplex_pivots_on_this_thread();
                return true;
            };
            double objective = 12345;
            std::vector<double> duals{-7}, values;
            std::vector<int32_t> columns;
            EXPECT_FALSE(solve_dense_lp(tableau, c.n, m, c.costs, matrix, objective, duals, values, columns));
            EXPECT_TRUE(tableau.stopped);
            EXPECT_EQ(asked, stop_at);
            ASSERT_GE(pivots_at_stop, 0);
            EXPECT_EQ(simplex_pivots_on_this_thread(), pivots_at_stop);
            EXPECT_EQ(objective, 12345);
            EXPECT_EQ(duals, std::vector<double>{-7});
            if (sc.pivots_before_the_first_question)
            {
                EXPECT_GT(pivots_at_stop, pivots_before);
            }
            EXPECT_FALSE(solve_dense_lp(tableau, c.n, m, c.costs, matrix, objective, duals, values, columns));
            EXPECT_EQ(asked, stop_at);
            EXPECT_EQ(simplex_pivots_on_this_thread(), pivots_at_stop);
        }
    const lp_case c = unit_rows(600, "unit_rows_600", true);
    const int m = static_cast<int>(c.rows.size());
    const t_real_matrix matrix = matrix_of(c);
    double objective = 0;
    std::vector<double> duals, values;
    std::vector<int32_t> columns;
    t_simplex_tableau tableau;
    tableau.init();
    int asked = 0;
    tableau.stop = [&]
    {
        asked++;
        return false;
    };
    ASSERT_TRUE(solve_dense_lp(tableau, c.n, m, c.costs, matrix, objective, duals, values, columns));
    EXPECT_GE(asked, m);
    EXPECT_NEAR(objective, c.objective, 1e-6);
    EXPECT_EQ(duals, c.duals);
}

namespace
{
// n patterns of one piece each, one per row: the program of unit_rows(n) as
// pattern columns.
std::vector<t_cutting_pattern> unit_patterns(int n)
{
    std::vector<t_cutting_pattern> patterns(static_cast<size_t>(n), t_cutting_pattern(n));
    for (int i = 0; i < n; i++)
        patterns[static_cast<size_t>(i)].parts_quantity[static_cast<size_t>(i)] = 1;
    return patterns;
}
} // namespace

// 600 rows of 1800 entries lay out some 10^6 entries before the first pivot:
// the probe is asked while the rows are built, a stop there ends the build
// with rows still missing, and the solve fails without a pivot. A probe that
// never stops is asked during the build as during the pivots.
TEST(simplex_stop, a_stop_while_the_tableau_is_built_ends_the_build)
{
    const int m = 600;
    std::vector<t_cutting_pattern> patterns = unit_patterns(m);
    const std::vector<double> costs(m, 1), demand(m, 1);
    for (int stop_at : {1, 3, 0})
    {
        SCOPED_TRACE(stop_at ? "stop at question " + std::to_string(stop_at) : std::string("no stop"));
        t_simplex_tableau tableau;
        tableau.init();
        int asked = 0;
        int rows_at_first_question = -1;
        tableau.stop = [&]
        {
            if (asked++ == 0)
                rows_at_first_question = tableau.constraints.rows;
            return asked == stop_at;
        };
        const int64_t pivots_before = simplex_pivots_on_this_thread();
        double objective = 12345;
        std::vector<double> duals, values;
        std::vector<int32_t> columns, map;
        const bool solved = solve_pattern_lp(tableau, pattern_refs(patterns), m, costs, demand, {}, objective,
                                             duals, values, columns, map);
        EXPECT_GE(rows_at_first_question, 0);
        EXPECT_LT(rows_at_first_question, m);
        if (stop_at == 0)
        {
            ASSERT_TRUE(solved);
            EXPECT_NEAR(objective, m, 1e-6);
            continue;
        }
        EXPECT_FALSE(solved);
        EXPECT_TRUE(tableau.stopped);
        EXPECT_EQ(asked, stop_at);
        EXPECT_LT(tableau.constraints.rows, m);
        EXPECT_EQ(simplex_pivots_on_this_thread(), pivots_before);
        EXPECT_EQ(objective, 12345);
    }
}

// A warm solve first pivots the last basis in, one pivot per row: for 600
// rows, 600 pivots of some 10^6 entries. The probe is asked before each as
// before any other pivot: stopped at its first question after the build, the
// solve takes none of them and fails.
TEST(simplex_stop, a_stop_while_a_warm_start_lays_the_last_basis)
{
    const int m = 600;
    std::vector<t_cutting_pattern> patterns = unit_patterns(m);
    std::vector<double> costs(m, 1);
    const std::vector<double> demand(m, 1);
    t_simplex_tableau tableau;
    tableau.init();
    tableau.warm_start = true;
    double objective = 0;
    std::vector<double> duals, values;
    std::vector<int32_t> columns, map;
    ASSERT_TRUE(solve_pattern_lp(tableau, pattern_refs(patterns), m, costs, demand, {}, objective, duals,
                                 values, columns, map));

    // Pricing appends a column covering the first two rows for less than two.
    patterns.emplace_back(m);
    patterns.back().parts_quantity[0] = patterns.back().parts_quantity[1] = 1;
    costs.push_back(1.5);
    int64_t pivots_at_stop = -1;
    tableau.stop = [&]
    {
        if (tableau.constraints.rows < m)
            return false;
        pivots_at_stop = simplex_pivots_on_this_thread();
        return true;
    };
    const int64_t pivots_before = simplex_pivots_on_this_thread();
    EXPECT_FALSE(solve_pattern_lp(tableau, pattern_refs(patterns), m, costs, demand, {}, objective, duals,
                                  values, columns, map));
    EXPECT_TRUE(tableau.stopped);
    EXPECT_EQ(pivots_at_stop, pivots_before);
    EXPECT_EQ(simplex_pivots_on_this_thread(), pivots_before);

    // Unstopped, the warm solve goes on to the same optimum as a cold one.
    for (const bool warm : {true, false})
    {
        t_simplex_tableau again;
        again.init();
        again.warm_start = warm;
        std::vector<t_cutting_pattern> first = unit_patterns(m);
        ASSERT_TRUE(solve_pattern_lp(again, pattern_refs(first), m, std::vector<double>(m, 1), demand, {},
                                     objective, duals, values, columns, map));
        ASSERT_TRUE(solve_pattern_lp(again, pattern_refs(patterns), m, costs, demand, {}, objective, duals,
                                     values, columns, map));
        EXPECT_NEAR(objective, m - 0.5, 1e-6) << (warm ? "warm" : "cold");
    }
}
