#pragma once
// Bar projects in plan_bench: one row per file (bars used against the L1 bound
// and the proven optimum of reference.csv, seconds, validity by the bar-plan
// checker) and totals per folder and per number of pieces.

#include <string>
#include <vector>

struct bar_instance_result
{
    std::string file;
    int units = 0;
    int placed = 0;
    int bars = 0;
    int l1_bound = -1;
    int optimum = -1;
    double utilisation = 0;
    double seconds = 0;
    bool valid = false;
};

struct bar_totals
{
    int instances = 0, units = 0, placed = 0, bars = 0, invalid = 0;
    int optimum = 0, bars_with_optimum = 0, at_optimum = 0;
    double seconds = 0;
    void add(const bar_instance_result& r);
};

// A project file whose demand rows carry end angles.
bool is_bar_project(const std::string& file);
// level and seed below 0: the file's own settings. With a csv folder the plan
// goes to <folder>/<file name without .xml>.csv (see write_bar_plan_csv).
bar_instance_result measure_bar_project(const std::string& file, int level, long long seed,
                                        const std::string& csv_folder = {});
// Rows and totals on standard output; 1 when any plan is invalid.
int run_bar_files(const std::vector<std::string>& files, int level, long long seed,
                  const std::string& csv_folder = {});
