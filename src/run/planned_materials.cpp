#include "run/planned_materials.h"

#include "run/analyzer.h"

namespace
{
// Memory is taken before any row changes, so a failure leaves every row whole.
template <class T_row>
void set_aside(std::vector<T_row>& rows, std::vector<std::pair<std::size_t, t_cstring>>& aside)
{
    std::size_t count = 0;
    for (const T_row& row : rows)
        if (row.is_plain_sheet_row() && row.material.length() > 0)
            ++count;
    aside.reserve(count);
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (rows[r].is_plain_sheet_row() && rows[r].material.length() > 0)
        {
            aside.emplace_back(r, std::move(rows[r].material));
            rows[r].material.clear();
        }
}

template <class T_row>
void give_back(std::vector<T_row>& rows, std::vector<std::pair<std::size_t, t_cstring>>& aside)
{
    for (auto& [r, material] : aside)
        rows[r].material = std::move(material);
}
} // namespace

t_planned_materials::t_planned_materials(t_analyzer& analyzer) : analyzer(analyzer)
{
    if (!analyzer.plan_table_rows_as_one_material)
        return;
    set_aside(analyzer.parts->rows, part_materials);
    try
    {
        set_aside(analyzer.stock->rows, stock_materials);
    }
    catch (...)
    {
        give_back(analyzer.parts->rows, part_materials);
        throw;
    }
}

t_planned_materials::~t_planned_materials()
{
    give_back(analyzer.parts->rows, part_materials);
    give_back(analyzer.stock->rows, stock_materials);
}
