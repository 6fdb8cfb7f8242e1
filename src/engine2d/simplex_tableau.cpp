/*
 * Minimises a linear cost under rows of the form a x >= demand with x >= 0, on a dense tableau in
 * two phases. A build lays out the rows, solve_two_phase pivots to a feasible and then a cheaper
 * basis, and extract reads objective, duals and basic values; the two solve functions at the end
 * run these steps in that order. Basis, right-hand sides and both objective rows are updated
 * together by pivot, so they describe the same basis between steps. A stop request is remembered
 * in the tableau and makes the later steps fail.
 */
#include "engine2d/simplex_tableau.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{
// One counter per thread needs no locking. It is not reset here, so the pivots of a single solve
// are the difference of two readings.
thread_local int64_t pivots_taken = 0;
} // namespace

int64_t simplex_pivots_on_this_thread()
{
    return pivots_taken;
}

void t_rounding_node::construct(int32_t n)
{
    // A negative n gives an empty node. The -1 entries match the mark for a free pattern in
    // build_from_patterns.
    count = n > 0 ? n : 0;
    fixed_values.assign(count, -1);
    fixed_count = 0;
    fixed_cost = 0;
}

void t_rounding_node::empty()
{
    std::vector<int32_t>().swap(fixed_values);
    count = fixed_count = 0;
    fixed_cost = 0;
}

void t_rounding_node::copy_from(const t_rounding_node& other)
{
    if (&other != this)
        *this = other;
}

// Clears a remembered stop, without which a halted tableau would refuse further solves. The stop
// probe, pivot_cap, warm_start and previous_basis keep their values, so a warm start survives this
// call.
void t_simplex_tableau::init()
{
    constraints.clear_header();
    phase_row.clear_header();
    cost_row.clear_header();
    rhs.clear_header();
    basis.clear_header();
    nodes.clear();
    cost_row_active = false;
    stopped = false;
    entries_since_probe = 0;
}

void t_simplex_tableau::destroy()
{
    nodes.clear();
    constraints.destroy();
    phase_row.destroy();
    cost_row.destroy();
    rhs.destroy();
    basis.destroy();
}

// Shapes the tableau for n structural columns and m rows; the builder then
// appends the constraint rows.
static void shape(t_simplex_tableau& t, int32_t n, int32_t m)
{
    // Columns are n structural, then m surplus, then m artificial: for n = 3 and m = 2 these are 0
    // to 2, 3 to 4 and 5 to 6. In rhs, row m + 1 belongs to the objective being optimised and row
    // m to the other one.
    const int32_t width = n + 2 * m;
    t.constraints.start_rows(m, width);
    t.phase_row.init(1, width);
    t.cost_row.init(1, width);
    t.rhs.init(m + 2, 1);
    t.basis.init(1, m);
}

// A large program's rows take seconds to lay out (a gigabyte of tableau for
// thousands of part types, most of it in the first touch of its pages): the
// stop probe is asked between rows as between pivots, for the entries written.
double* t_simplex_tableau::next_row(int32_t n, int32_t m)
{
    if (halted(1, n + 2 * m))
        return nullptr;
    return constraints.append_row();
}

// Turns the coefficients of row k into an equation with a ready basic column at a level of 0 or
// more. A demand of 5 becomes a x - s + t = 5 with the artificial t basic at 5.
void t_simplex_tableau::close_row(int32_t n, int32_t m, int32_t k, double demand)
{
    const int32_t width = n + 2 * m;
    double* row = constraints.row(k);
    row[n + k] = -1;
    row[n + m + k] = 1;
    if (demand <= 0)
    {
        // Already met: -a x + s = -d with s basic at a level of 0 or more.
        for (int32_t j = 0; j < width; j++)
            row[j] = -row[j];
        rhs.at(k, 0) = -demand;
        basis.at(0, k) = n + k;
        return;
    }
    rhs.at(k, 0) = demand;
    basis.at(0, k) = n + m + k;
    // Adding up the rows with a basic artificial expresses the phase-one objective in the nonbasic
    // columns. Its right-hand side is the total still unmet: demands of 5 and 7 start it at 12.
    double* phase = phase_row.row(0);
    for (int32_t j = 0; j < width; j++)
        phase[j] += row[j];
    rhs.at(m + 1, 0) += demand;
}

// Must follow the last close_row. An artificial that is basic has the row sum 1 and ends at 0, as
// a basic column must; that of a negated row ends at -1 and so never enters in phase one.
void t_simplex_tableau::finish_rows(int32_t n, int32_t m)
{
    // Artificial columns cost 1 in phase one: their entries are the row sums less 1.
    for (int32_t k = 0; k < m; k++)
        phase_row.at(0, n + m + k) -= 1;
}

// False means a stop was requested while the rows were written; the half-built tableau is then
// refused by solve_two_phase as well.
bool t_simplex_tableau::build_dense(int32_t n, int32_t m, const std::vector<double>& costs,
                                    const t_real_matrix& matrix)
{
    shape(*this, n, m);
    for (int32_t j = 0; j < n; j++)
        cost_row.at(0, j) = costs[j];
    for (int32_t k = 0; k < m; k++)
    {
        double* row = next_row(n, m);
        if (row == nullptr)
            return false;
        for (int32_t j = 0; j < n; j++)
            row[j] = matrix.at(k, j);
        // Column n of the matrix, just behind the coefficients, holds the demand.
        close_row(n, m, k, matrix.at(k, n));
    }
    finish_rows(n, m);
    return true;
}

// Patterns with a fixed value get no column; what they produce is taken off demand, which is
// changed in place. A demand of 10 with a pattern fixed at 3 that yields 2 leaves 4. column_map
// gives the pattern index for each structural column.
bool t_simplex_tableau::build_from_patterns(const t_pattern_refs& patterns, int32_t m,
                                            const std::vector<double>& costs, std::vector<double>& demand,
                                            const std::vector<int32_t>& fixed_values,
                                            std::vector<int32_t>& column_map)
{
    const int32_t total = static_cast<int32_t>(patterns.size());
    // A pattern beyond the end of fixed_values counts as free, and a part beyond the end of a
    // pattern's quantities counts as 0.
    auto fixed_value = [&](int32_t i)
    { return i < static_cast<int32_t>(fixed_values.size()) ? fixed_values[i] : -1; };
    auto quantity = [&](const t_cutting_pattern& p, int32_t k)
    { return k < static_cast<int32_t>(p.parts_quantity.size()) ? p.parts_quantity[k] : 0; };
    column_map.clear();
    for (int32_t i = 0; i < total; i++)
    {
        const int32_t v = fixed_value(i);
        if (v == -1)
        {
            column_map.push_back(i);
            continue;
        }
        for (int32_t k = 0; k < m; k++)
            demand[k] -= static_cast<double>(v) * quantity(*patterns[i], k);
    }
    const int32_t n = static_cast<int32_t>(column_map.size());
    shape(*this, n, m);
    for (int32_t j = 0; j < n; j++)
        cost_row.at(0, j) = costs[column_map[j]];
    for (int32_t k = 0; k < m; k++)
    {
        double* row = next_row(n, m);
        if (row == nullptr)
            return false;
        for (int32_t j = 0; j < n; j++)
            row[j] = quantity(*patterns[column_map[j]], k);
        // Fixed patterns may have overfilled the demand; close_row takes the resulting value of 0
        // or less as already met.
        close_row(n, m, k, demand[k]);
    }
    finish_rows(n, m);
    return true;
}

// Phase one looks for the largest positive entry, phase two for the most negative. Near ties
// differ: two entries of 0.5 in phase one give the later column, two of -0.5 in phase two the
// earlier. As best starts at 0, phase two needs an entry of about -1e-6 or lower.
int32_t choose_entering_column(const double* row, int32_t columns, bool phase_one)
{
    int32_t chosen = -1;
    double best = 0;
    for (int32_t c = 0; c < columns; c++)
    {
        const double r = row[c];
        const bool better = phase_one ? (r >= 1e-6 && r + 1e-6 >= best) : (r <= 1e-6 && r + 1e-6 <= best);
        if (better)
        {
            chosen = c;
            best = r;
        }
    }
    return chosen;
}

// Takes the lowest improving index. With the tie-break on the smallest basic index in iterate this
// is Bland's rule, which prevents cycling.
int32_t choose_first_entering_column(const double* row, int32_t columns, bool phase_one)
{
    for (int32_t c = 0; c < columns; c++)
        if (phase_one ? row[c] >= 1e-6 : row[c] <= -1e-6)
            return c;
    return -1;
}

int32_t simplex_iteration_cap(int32_t n, int32_t m)
{
    // Computed in 64 bits so that large sizes cannot overflow before the clamp. n = 1000 and m =
    // 200 give 60000, unless simplex_iteration_limit is higher.
    const int64_t cap = 50 * (static_cast<int64_t>(std::max(n, 0)) + std::max(m, 0));
    return static_cast<int32_t>(std::clamp<int64_t>(cap, simplex_iteration_limit, INT32_MAX));
}

// k must not exceed columns, or the read starts before the row.
void copy_last_entries(const double* row, int32_t columns, int32_t k, double* out)
{
    for (int32_t i = 0; i < k; i++)
        out[i] = row[columns - k + i];
}

// Performs one pivot; false means that no column improves or that no row limits the entering one,
// and the caller ends the phase either way.
bool t_simplex_tableau::iterate(double* active, double* other, int32_t columns, bool phase_one, int32_t m,
                                bool first_improving, bool& degenerate)
{
    if (columns <= 0)
        return false;
    const int32_t c = first_improving ? choose_first_entering_column(active, columns, phase_one)
                                      : choose_entering_column(active, columns, phase_one);
    if (c < 0)
        return false;

    int32_t leaving = -1;
    double best = 1.7e308;
    for (int32_t i = 0; i < m; i++)
    {
        const double a = constraints.at(i, c);
        // Only a clearly positive entry limits the entering column; a tiny one would also give a
        // pivot that magnifies rounding errors.
        if (a < 1e-6)
            continue;
        const double ratio = rhs.at(i, 0) / a;
        // The smallest ratio keeps the right-hand sides from going negative. With equal ratios,
        // the row with the smaller basic index leaves: basic columns 7 and 4 tied at 2.0 give the
        // row of 4.
        if (ratio <= best - 1e-6)
        {
            leaving = i;
            best = ratio;
        }
        else if (leaving >= 0 && std::fabs(ratio - best) <= 1e-6 && basis.at(0, i) < basis.at(0, leaving))
            leaving = i;
    }
    if (leaving < 0)
        return false;
    // Has to be read before pivot rewrites the right-hand side. At level 0 the step changes the
    // basis but not the objective, which is where cycling can begin.
    degenerate = rhs.at(leaving, 0) <= 1e-9;
    pivot(leaving, c, active, other, columns, m);
    return true;
}

// Work is counted in tableau entries and not in calls, so the probe comes at similar intervals for
// small and large programs. Once it has said stop, it is not asked again.
bool t_simplex_tableau::halted(int32_t rows, int32_t columns)
{
    if (stopped || !stop)
        return stopped;
    entries_since_probe += static_cast<int64_t>(rows) * columns;
    if (entries_since_probe < simplex_entries_per_probe)
        return false;
    entries_since_probe = 0;
    stopped = stop();
    return stopped;
}

// Gauss-Jordan step that makes column c a unit column. Entries from columns onward are not
// updated, so once a phase leaves the artificials out, they are stale and must not be read.
void t_simplex_tableau::pivot(int32_t leaving, int32_t c, double* active, double* other, int32_t columns,
                              int32_t m)
{
    pivots_taken++;
    basis.at(0, leaving) = c;
    const double* pivot = constraints.row(leaving);
    const double p = pivot[c];
    const double pivot_rhs = rhs.at(leaving, 0);
    for (int32_t i = 0; i < m; i++)
    {
        if (i == leaving)
            continue;
        double* row = constraints.row(i);
        const double f = row[c] / p;
        // The row has nothing in the entering column, so a pass over it would change nothing.
        if (f == 0)
            continue;
        for (int32_t j = 0; j < columns; j++)
            row[j] -= f * pivot[j];
        rhs.at(i, 0) -= f * pivot_rhs;
    }
    const double fa = active[c] / p;
    for (int32_t j = 0; j < columns; j++)
        active[j] -= fa * pivot[j];
    rhs.at(m + 1, 0) -= fa * pivot_rhs;
    const double fo = other[c] / p;
    for (int32_t j = 0; j < columns; j++)
        other[j] -= fo * pivot[j];
    rhs.at(m, 0) -= fo * pivot_rhs;
    // The pivot row is divided last, because the eliminations above use its undivided entries
    // together with p.
    double* own = constraints.row(leaving);
    for (int32_t j = 0; j < columns; j++)
        own[j] /= p;
    rhs.at(leaving, 0) /= p;
}

// Ends when no pivot is left, on a stop, or at the cap; only the last sets capped, which tells
// that the result may be short of optimal.
void t_simplex_tableau::run_phase(double* active, double* other, int32_t columns, bool phase_one, int32_t m,
                                  int32_t cap)
{
    bool first_improving = false;
    for (int32_t done = 0; done < cap; done++)
    {
        // The two extra rows are the objective rows, which a pivot rewrites as well.
        if (halted(m + 2, columns))
            return;
        bool degenerate = false;
        if (!iterate(active, other, columns, phase_one, m, first_improving, degenerate))
            return;
        // The lowest-index rule applies only directly after a degenerate pivot; the first step
        // that moves brings the faster choice back.
        first_improving = degenerate;
    }
    capped = true;
}

// Rows whose artificial column is still basic (at level 0, as phase one
// ended feasible) take another column of their row instead: the surplus
// columns make the rows independent, so there always is one.
bool t_simplex_tableau::drive_out_artificials(double* phase, double* cost, int32_t n, int32_t m)
{
    const int32_t all_columns = n + 2 * m;
    for (int32_t k = 0; k < m; k++)
    {
        // Phase two no longer looks at the artificial columns, so one left in the basis could rise
        // above 0 unnoticed and break its row.
        if (basis.at(0, k) < n + m)
            continue;
        if (halted(m + 2, all_columns))
            return false;
        const double* row = constraints.row(k);
        int32_t column = -1;
        // A negative entry will do too: the row's level is about 0, so dividing by it cannot make
        // the right-hand sides clearly negative.
        for (int32_t j = 0; j < n + m && column < 0; j++)
            if (std::fabs(row[j]) >= 1e-6)
                column = j;
        if (column < 0)
            return false;
        pivot(k, column, phase, cost, all_columns, m);
    }
    return true;
}

// Pivots the columns of the last solve into the new tableau, which replaces phase one when the
// levels come out at 0 or more. On false the tableau may be partly pivoted, and the caller has to
// restore it.
bool t_simplex_tableau::lay_previous_basis(double* phase, double* cost, int32_t n, int32_t m)
{
    if (static_cast<int32_t>(previous_basis.size()) != m)
        return false;
    std::vector<uint8_t> laid(static_cast<size_t>(m), 0);
    for (const int32_t code : previous_basis)
    {
        // A code of 0 or more is a structural column, and -1 - k is the surplus column of row k.
        // Code -3 means column 7 for n = 5 and column 10 for n = 8, so the basis still fits after
        // columns are appended.
        const int32_t c = code >= 0 ? code : n - 1 - code;
        if (code >= n || c >= n + m)
            return false;
        int32_t row = -1;
        double largest = 1e-9;
        // A row already laid is passed over, or its column would be pushed out again. Taking the
        // largest entry keeps rounding errors small, and finding none means the columns are
        // dependent, as with a repeated code.
        for (int32_t i = 0; i < m; i++)
            if (!laid[static_cast<size_t>(i)] && std::fabs(constraints.at(i, c)) > largest)
            {
                row = i;
                largest = std::fabs(constraints.at(i, c));
            }
        if (row < 0 || halted(m + 2, n + 2 * m))
            return false;
        pivot(row, c, phase, cost, n + 2 * m, m);
        laid[static_cast<size_t>(row)] = 1;
    }
    for (int32_t i = 0; i < m; i++)
    {
        if (rhs.at(i, 0) < -1e-7)
            return false;
        // Rounding may leave a level just below 0; the ratio test relies on levels of at least 0.
        rhs.at(i, 0) = std::max(rhs.at(i, 0), 0.0);
    }
    return true;
}

// Stores the basis in the form lay_previous_basis reads: for n = 5, column 7 becomes -3. A basis
// with an artificial column cannot replace phase one, so nothing is kept of it.
void t_simplex_tableau::remember_basis(int32_t n, int32_t m)
{
    previous_basis.clear();
    for (int32_t k = 0; k < m; k++)
    {
        const int32_t b = basis.at(0, k);
        if (b >= n + m)
        {
            previous_basis.clear();
            return;
        }
        previous_basis.push_back(b < n ? b : -1 - (b - n));
    }
}

bool t_simplex_tableau::solve_two_phase(int32_t n, int32_t m)
{
    // With m = 0 the matrices hold no entries; the rows are then never read.
    double* phase = phase_row.data.empty() ? nullptr : phase_row.row(0);
    double* cost = cost_row.data.empty() ? nullptr : cost_row.row(0);
    const int32_t all_columns = phase ? n + 2 * m : 0;

    if (stopped)
        return false;
    const int32_t cap = pivot_cap > 0 ? pivot_cap : simplex_iteration_cap(n, m);
    cost_row_active = false;
    capped = false;
    bool warm = false;
    if (warm_start && phase && !previous_basis.empty())
    {
        // The trial pivots in place, so the built tableau is copied whole first; a warm start
        // needs room for two tableaus meanwhile.
        const t_real_matrix built_constraints = constraints, built_phase = phase_row, built_cost = cost_row,
                            built_rhs = rhs;
        const t_int_matrix built_basis = basis;
        warm = lay_previous_basis(phase, cost, n, m);
        if (!warm)
        {
            constraints = built_constraints;
            phase_row = built_phase;
            cost_row = built_cost;
            rhs = built_rhs;
            basis = built_basis;
            // Assigning the matrices may have replaced their storage, so the row pointers are
            // fetched again.
            phase = phase_row.row(0);
            cost = cost_row.row(0);
        }
    }
    if (!warm)
    {
        run_phase(phase, cost, all_columns, true, m, cap);
        // What remains in the phase-one objective is unmet demand: above the tolerance, no
        // feasible basis was reached.
        if (stopped || std::fabs(rhs.at(m + 1, 0)) > 1e-6)
            return false;
        if (phase && !drive_out_artificials(phase, cost, n, m))
            return false;
    }

    // The artificial columns are dropped by no longer looking at them.
    const int32_t columns = phase ? n + m : 0;
    // The objectives change roles here: the cost value, carried along in row m so far, moves to
    // row m + 1, where pivot updates the active one.
    rhs.at(m + 1, 0) = rhs.at(m, 0);
    cost_row_active = true;
    run_phase(cost, phase, columns, false, m, cap);
    if (stopped)
        return false;
    if (warm_start)
        remember_basis(n, m);
    return true;
}

// For one row 2x >= 6 at cost 4, the pivot leaves -12 in rhs row m + 1 and 2 in the surplus
// column: objective 12, dual 2, x = 3. The surplus entry is the dual itself because that column
// has cost 0 and coefficient -1.
void t_simplex_tableau::extract(int32_t n, int32_t m, double& objective, std::vector<double>& duals,
                                std::vector<double>& basic_values, std::vector<int32_t>& basic_columns) const
{
    objective = -rhs.at(m + 1, 0);
    duals.assign(m, 0);
    basic_values.assign(m, 0);
    basic_columns.assign(m, -1);
    const t_real_matrix& active = cost_row_active ? cost_row : phase_row;
    if (m > 0)
        copy_last_entries(active.row(0), n + m, m, duals.data());
    for (int32_t k = 0; k < m; k++)
    {
        basic_values[k] = rhs.at(k, 0);
        basic_columns[k] = basis.at(0, k);
    }
}

// The outputs are written only on success, so on false they keep what the caller had in them.
bool solve_dense_lp(t_simplex_tableau& tableau, int32_t n, int32_t m, const std::vector<double>& costs,
                    const t_real_matrix& matrix, double& objective, std::vector<double>& duals,
                    std::vector<double>& basic_values, std::vector<int32_t>& basic_columns)
{
    if (!tableau.build_dense(n, m, costs, matrix) || !tableau.solve_two_phase(n, m))
        return false;
    tableau.extract(n, m, objective, duals, basic_values, basic_columns);
    return true;
}

// The objective leaves out the cost of fixed patterns. Entries of basic_columns below the size of
// column_map lead through it to a pattern; higher ones are surplus columns.
bool solve_pattern_lp(t_simplex_tableau& tableau, const t_pattern_refs& patterns, int32_t m,
                      const std::vector<double>& costs, const std::vector<double>& demand,
                      const std::vector<int32_t>& fixed_values, double& objective, std::vector<double>& duals,
                      std::vector<double>& basic_values, std::vector<int32_t>& basic_columns,
                      std::vector<int32_t>& column_map)
{
    // The build lowers the demand in place, so it gets a copy; demand must hold at least m
    // entries.
    std::vector<double> reduced(demand.begin(), demand.begin() + m);
    std::vector<int32_t> map;
    if (!tableau.build_from_patterns(patterns, m, costs, reduced, fixed_values, map))
        return false;
    const int32_t n = static_cast<int32_t>(map.size());
    if (!tableau.solve_two_phase(n, m))
        return false;
    tableau.extract(n, m, objective, duals, basic_values, basic_columns);
    column_map = std::move(map);
    return true;
}
