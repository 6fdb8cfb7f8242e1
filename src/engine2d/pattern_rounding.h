#pragma once
// Whole repetitions for a pattern program (a diving search that fixes one
// fractional pattern at a time) and the knapsacks that price new patterns.
// Column generation over bars or sheets is built from these; nothing here
// knows what a pattern is cut from.

#include "engine2d/cutting_pattern.h"
#include "engine2d/simplex_tableau.h"

#include <cstdint>
#include <vector>

// The objective reported when no program was solved.
constexpr double pattern_objective_none = 1.7e307;

// The whole repetitions of a solved value, rounded down: a value within 1e-6
// below a whole number counts as that number (the simplex leaves 0.9999999
// where it means 1).
int64_t whole_repetitions(double value);

// Solves the program over all n patterns, then repeatedly fixes the first
// fractional basic pattern (in basis order) at its value rounded down and
// solves again, until the basic values are whole (within 1e-6) or
// fixing_limit fixings were made. Whole values: every basic and fixed pattern
// gets its repetitions (the nearest whole number), the
// objective includes the fixed cost and duals holds the last solve's prices.
// Limit reached or a later solve failing: the root program's values are
// written (possibly fractional), the objective is the root's and duals holds
// the last successful solve's prices. False (and nothing written but the
// objective 1.7e307) when the root program fails or fixing_limit is below 1.
// A solve that the tableau's stop probe ends counts as failing.
// Patterns not mentioned keep their repetitions: callers set them to 0 first.
// user_data is for the caller's bookkeeping and is not read.
bool solve_patterns_with_rounding(t_simplex_tableau& tableau, const t_pattern_refs& patterns, int32_t m,
                                  const std::vector<double>& costs, const std::vector<double>& demand,
                                  int32_t fixing_limit, double& objective, std::vector<double>& duals,
                                  void* user_data);

// The most valuable combination of items (each any number of times) whose
// total size T leaves an acceptable rest: T >= capacity - small_waste (no
// useful waste) or T <= capacity - small_waste - gap (a waste at least gap
// wide). Items worth 1e-6 or less, or of no size, are never packed. With no
// acceptable combination the pattern is left untouched; otherwise it is cleared
// and gets the quantities (one per item), their value as shadow cost, the used
// size and the rest as waste. Of equally valuable totals the shortest is taken.
void knapsack_exact(const std::vector<double>& values, const std::vector<int32_t>& sizes, int32_t count,
                    int32_t capacity, int32_t small_waste, int32_t gap, t_cutting_pattern& pattern);

// Items by value per size, best first (ties within 1e-10 by item order), each
// taken as often as it still fits.
void knapsack_greedy(const std::vector<double>& values, const std::vector<int32_t>& sizes, int32_t count,
                     int32_t capacity, t_cutting_pattern& pattern);
