/*
 * Empties the material and rotation step of plain sheet rows during a plan and restores them
 * afterwards. The constructor moves the values into one list for parts and one for stock, each
 * entry with its row's place, and the destructor writes them back by that place. The run keeps
 * such an object around its flows, so the values return even when a flow throws.
 */
#include "run/planned_materials.h"

#include "run/analyzer.h"

namespace
{
using t_set_aside = t_planned_materials::t_set_aside;

// A part row's rotation step; stock rows have none.
double* step_of(t_part& part)
{
    return &part.rotation_step;
}

double* step_of(t_stock_item&)
{
    return nullptr;
}

template <class T_row> bool keeps_a_value(T_row& row)
{
    const double* step = step_of(row);
    return row.is_plain_sheet_row() && (row.material.length() > 0 || (step && *step != 0.0));
}

// Memory is taken before any row changes, so a failure leaves every row whole.
template <class T_row> void set_aside(std::vector<T_row>& rows, std::vector<t_set_aside>& aside)
{
    std::size_t count = 0;
    for (T_row& row : rows)
        if (keeps_a_value(row))
            ++count;
    aside.reserve(count);
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (keeps_a_value(rows[r]))
        {
            double* step = step_of(rows[r]);
            // The step is read here before it is zeroed below. The explicit clear is needed
            // because a moved-from string need not be empty.
            aside.push_back({r, std::move(rows[r].material), step ? *step : 0.0});
            rows[r].material.clear();
            if (step)
                *step = 0.0;
        }
}

template <class T_row> void give_back(std::vector<T_row>& rows, std::vector<t_set_aside>& aside)
{
    for (t_set_aside& kept : aside)
    {
        T_row& row = rows[kept.row];
        row.material = std::move(kept.material);
        if (double* step = step_of(row))
            *step = kept.rotation_step;
    }
}
} // namespace

t_planned_materials::t_planned_materials(t_analyzer& analyzer) : analyzer(analyzer)
{
    if (!analyzer.plan_table_rows_as_one_material)
        return;
    set_aside(analyzer.parts->rows, part_values);
    try
    {
        set_aside(analyzer.stock->rows, stock_values);
    }
    catch (...)
    {
        // A constructor that throws gets no destructor call, so the part rows must be restored
        // here.
        give_back(analyzer.parts->rows, part_values);
        throw;
    }
}

t_planned_materials::~t_planned_materials()
{
    give_back(analyzer.parts->rows, part_values);
    give_back(analyzer.stock->rows, stock_values);
}
