#pragma once
// The texts of the statistics tables of a sheet plan: what each cell shows,
// free of the toolkit so the window and the delimited-text export share them.

#include <cstdint>
#include <string>

class t_material_totals_list;
class t_result_sheet;

// "=" for grain 1, "||" for grain 2, a single blank otherwise.
std::string grain_mark(unsigned char grain);

// The cuts of a sheet in its cut order, "(x1;y1)-(x2;y2)" joined by " + ",
// with "(level)" after each when `with_levels`. The stored corners already
// lie on the whole stock sheet (trims included) and are written as they are,
// so the list matches the diagram and the plan export.
std::string cut_list_text(const t_result_sheet& sheet, bool with_levels);

// "%g" and "%.3f" independent of the process locale.
std::string general_number_text(double value);
// 100 x used / stock with three decimals; a plan without stock area (0/0 or
// any other quotient that is not a finite number) gives 0.000.
std::string utilisation_percent_text(double used_area, double stock_area);

// The nine figures of the "Other statistics" table, in its row order: used
// area, stock area, percentage, reused scrap, discarded scrap, cut length,
// price, number of parts, running time ("%g" and "s"). Lengths and areas are
// exact sums over every material.
constexpr int misc_figure_count = 9;
struct t_misc_figures
{
    std::string values[misc_figure_count];
};
t_misc_figures misc_figures(const t_material_totals_list& totals, double run_time_seconds);
