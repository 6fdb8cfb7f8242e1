/*
 * Turns the figures of a plan into the strings its statistics tables show. Exact fractions are
 * written by their own to_text with a point, doubles by snprintf inside a locale scope. The
 * summary figures are first added up over the material rows and formatted only at the end, in the
 * order of the result array.
 */
#include "printing/statistics_texts.h"

#include "core/c_locale.h"
#include "model/result_sheet.h"
#include "model/result_statistics.h"

#include <cmath>
#include <cstdio>

namespace
{
std::string format_real(const char* format, double value)
{
    // Has to be alive while snprintf runs, because the decimal sign printf writes follows the
    // current locale.
    c_locale_scope c_locale;
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string number_text(const t_fractional_number& value)
{
    return value.to_text('.');
}
} // namespace

std::string grain_mark(unsigned char grain)
{
    if (grain == 1)
        return "=";
    if (grain == 2)
        return "||";
    return " ";
}

std::string cut_list_text(const t_result_sheet& sheet, bool with_levels)
{
    std::string text;
    for (std::size_t i = 0; i < sheet.cuts.size(); ++i)
    {
        const t_cut_line& cut = sheet.cuts[i];
        if (i > 0)
            text += " + ";
        text += "(" + number_text(cut.top_x) + ";" + number_text(cut.top_y) + ")-(" +
                number_text(cut.bottom_x) + ";" + number_text(cut.bottom_y) + ")";
        if (with_levels)
            text += "(" + std::to_string(cut.level) + ")";
    }
    return text;
}

std::string general_number_text(double value)
{
    return format_real("%g", value);
}

std::string utilisation_percent_text(double used_area, double stock_area)
{
    const double percent = 100.0 * used_area / stock_area;
    // Used 1.5 of stock 2 gives "75.000". With stock 0 the quotient is NaN or infinite, which
    // "%.3f" would print as a word, so it is replaced by zero.
    return format_real("%.3f", std::isfinite(percent) ? percent : 0.0);
}

t_misc_figures misc_figures(const t_material_totals_list& totals, double run_time_seconds)
{
    // Sizes are added as fractions and turned into doubles only for the percentage, so no rounding
    // piles up over the rows. The price is a plain double sum.
    t_fractional_number used, stock, reused, garbage, cut_length;
    double price = 0.0;
    int64_t parts = 0;
    for (const t_material_totals& row : totals.rows)
    {
        used.add(row.utilized_size);
        stock.add(row.size_of_stock);
        reused.add(row.reused_waste);
        garbage.add(row.garbage_waste);
        cut_length.add(row.length_of_cuts);
        price += row.price;
        parts += row.count_parts;
    }
    t_misc_figures figures;
    figures.values[0] = number_text(used);
    figures.values[1] = number_text(stock);
    figures.values[2] = utilisation_percent_text(used.to_double(), stock.to_double());
    figures.values[3] = number_text(reused);
    figures.values[4] = number_text(garbage);
    figures.values[5] = number_text(cut_length);
    figures.values[6] = general_number_text(price);
    figures.values[7] = std::to_string(parts);
    figures.values[8] = general_number_text(run_time_seconds) + "s";
    return figures;
}
