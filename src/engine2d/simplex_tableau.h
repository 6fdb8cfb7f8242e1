#pragma once
// The dense two-phase simplex of the covering programs: minimise the total cost
// of the chosen columns so that every row (part type) is produced at least as
// often as demanded. Shared by the sheet-pattern program and the bar engine;
// it knows columns only as cost and quantities.
//
// Tableau columns: 0..n-1 structural, n..n+m-1 surplus (-1 on the own row),
// n+m..n+2m-1 artificial (+1 on the own row). A row whose demand is already
// met (0 or below, as fixed columns can leave it) is multiplied by -1 and
// starts with its surplus column basic: the starting basis then stays
// feasible, and the row needs no artificial column. Its dual price is read
// the same way as every other row's.

#include "engine2d/cutting_pattern.h"
#include "engine2d/dense_matrix.h"

#include <cstdint>
#include <functional>
#include <list>
#include <vector>

// Asked between units of work; true when the run was asked to stop. The
// searches then end with the best they hold. An empty probe never stops.
using t_pattern_stop_probe = std::function<bool()>;

// The least cap on the successful iterations of each phase. Cycling cannot
// reach a cap: after a pivot that leaves the objective where it was, the next
// entering column is the first improving one (Bland's rule, with the ratio
// test's ties going to the smallest basic column), until the objective moves.
constexpr int simplex_iteration_limit = 201;
// The tableau entries a solve updates between two questions to its stop
// probe: some tens of microseconds of pivoting.
constexpr int64_t simplex_entries_per_probe = 65536;
// The cap for n structural columns and m rows, 50 (n + m) and at least the
// least cap: a program needs at least one pivot per row whose demand is not
// met at the start, and rarely more than a few times the number of columns.
int32_t simplex_iteration_cap(int32_t n, int32_t m);

// One state of the rounding search: which patterns are fixed and at what level.
struct t_rounding_node
{
    std::vector<int32_t> fixed_values; // -1 free, else the fixed repetitions
    int32_t count = 0;
    int32_t fixed_count = 0;
    double fixed_cost = 0;

    // n free patterns.
    void construct(int32_t n);
    void empty();
    void copy_from(const t_rounding_node& other);
};

struct t_simplex_tableau
{
    t_real_matrix constraints; // m x (n + 2m)
    t_real_matrix phase_row;   // 1 x (n + 2m)
    t_real_matrix cost_row;    // 1 x (n + 2m)
    // (m + 2) x 1: the demand, then the negated cost of the basis (row m) and
    // the phase-one value (row m + 1); after phase one, row m + 1 holds the
    // value of the active objective row.
    t_real_matrix rhs;
    t_int_matrix basis; // 1 x m: the basic column of each row
    std::list<t_rounding_node> nodes;
    // The pivots each phase may take; 0 takes simplex_iteration_cap of the
    // program's size. A caller that solves many programs in a row can hold
    // every solve to a fixed cap.
    int32_t pivot_cap = 0;
    // Whether a phase of the last solve stopped at the cap rather than at an
    // optimum: its objective then bounds nothing.
    bool capped = false;
    // Column generation solves the same rows again with columns appended:
    // with warm_start set, a solve first lays the previous solve's basis
    // (still feasible, as no column left) and goes straight to phase two, so
    // the pivots of every round go on from where the last one stopped. Phase
    // one runs only when that basis no longer fits.
    bool warm_start = false;
    // Asked before a pivot or a built row once simplex_entries_per_probe
    // entries have been updated or written since the last time: a large
    // program takes tens of milliseconds a pivot and thousands of pivots a
    // phase, and is asked before every one; a small one, solved in
    // microseconds, seldom or never. A build or solve that hears a stop ends
    // at once and fails with `stopped` set; from then on every build and
    // solve of this tableau fails without asking again (init clears it).
    t_pattern_stop_probe stop;
    bool stopped = false;

    void init();
    void destroy();

    // The builders ask the stop probe between rows as a solve does between
    // pivots, and are false when it ended them: the tableau is then half
    // built, `stopped` is set and no solve of it runs.
    // matrix: m x (n + 1), the last entry of a row is its demand.
    bool build_dense(int32_t n, int32_t m, const std::vector<double>& costs, const t_real_matrix& matrix);
    // Free patterns (fixed value -1, or no fixed values at all) become the
    // columns in list order; column_map[j] is the list index of column j. A fixed
    // pattern's production is taken off the demand instead, which may then be
    // negative. Quantities beyond a pattern's count are 0.
    bool build_from_patterns(const t_pattern_refs& patterns, int32_t m, const std::vector<double>& costs,
                             std::vector<double>& demand, const std::vector<int32_t>& fixed_values,
                             std::vector<int32_t>& column_map);
    // n structural columns as built. True when a feasible basis was reached and
    // phase two ended (at an optimum, an unbounded column or the iteration cap).
    // An artificial column left basic at level 0 after phase one is pivoted
    // out: a feasible program is never reported as failed for it.
    bool solve_two_phase(int32_t n, int32_t m);

    // After a successful solve: the cost of the basis, the dual price of every
    // row, and each row's basic value and column.
    void extract(int32_t n, int32_t m, double& objective, std::vector<double>& duals,
                 std::vector<double>& basic_values, std::vector<int32_t>& basic_columns) const;

  private:
    // The next constraint row, zeroed, for the builder to write its structural
    // entries; null when the stop probe ended the build.
    double* next_row(int32_t n, int32_t m);
    // Row k's surplus and artificial entries, its demand and its starting basic column.
    void close_row(int32_t n, int32_t m, int32_t k, double demand);
    void finish_rows(int32_t n, int32_t m);
    // One pivot; degenerate tells whether the objective stayed where it was.
    bool iterate(double* active, double* other, int32_t columns, bool phase_one, int32_t m,
                 bool first_improving, bool& degenerate);
    void pivot(int32_t row, int32_t column, double* active, double* other, int32_t columns, int32_t m);
    // The pivots of one phase, up to the cap.
    void run_phase(double* active, double* other, int32_t columns, bool phase_one, int32_t m, int32_t cap);
    bool drive_out_artificials(double* phase, double* cost, int32_t n, int32_t m);
    // Pivots the previous basis in, row by row (largest entry first); false
    // when it is singular or infeasible here.
    bool lay_previous_basis(double* phase, double* cost, int32_t n, int32_t m);
    void remember_basis(int32_t n, int32_t m);
    // Whether the run was asked to stop, before a pivot over `rows` rows of
    // `columns` entries: the probe's answer, kept.
    bool halted(int32_t rows, int32_t columns);
    int64_t entries_since_probe = 0;

    // The last basis, a structural column by its number and a surplus column
    // as -1 - its row, so that it survives appended columns.
    std::vector<int32_t> previous_basis;

    bool cost_row_active = false;
};

// The entering column of a lone objective row of `columns` entries, -1 when
// none qualifies. Phase one: the largest entry of at least 1e-6, the later of
// two within 1e-6. Phase two: the smallest entry of -1e-6 or less, a later one
// only when smaller by at least 1e-6.
int32_t choose_entering_column(const double* row, int32_t columns, bool phase_one);
// Bland's rule: the first column that improves the objective by the same bounds
// (1e-6 or more in phase one, -1e-6 or less in phase two), -1 when none.
int32_t choose_first_entering_column(const double* row, int32_t columns, bool phase_one);
// The last k of a row's `columns` entries (the dual prices) into out.
void copy_last_entries(const double* row, int32_t columns, int32_t k, double* out);

// The pivots taken on the calling thread so far, for measurements: a test
// tells from it whether a run is in a simplex and how far a stop lets it go.
int64_t simplex_pivots_on_this_thread();

// Builds, solves and extracts; the outputs are written only on success.
bool solve_dense_lp(t_simplex_tableau& tableau, int32_t n, int32_t m, const std::vector<double>& costs,
                    const t_real_matrix& matrix, double& objective, std::vector<double>& duals,
                    std::vector<double>& basic_values, std::vector<int32_t>& basic_columns);
// The same over a pattern list with a copy of the demand. Basic columns are
// numbered among the free patterns (below the number of free patterns:
// translate with column_map); the outputs are written only on success.
bool solve_pattern_lp(t_simplex_tableau& tableau, const t_pattern_refs& patterns, int32_t m,
                      const std::vector<double>& costs, const std::vector<double>& demand,
                      const std::vector<int32_t>& fixed_values, double& objective, std::vector<double>& duals,
                      std::vector<double>& basic_values, std::vector<int32_t>& basic_columns,
                      std::vector<int32_t>& column_map);
