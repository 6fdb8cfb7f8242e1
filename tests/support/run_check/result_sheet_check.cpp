#include "result_sheet_check.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{

int checker_grain(unsigned char grain)
{
    return grain == 255 ? -1 : grain;
}

// Size, trims and grain of a stock row or a board, for a checker sheet or row.
template <class Checked>
void take_outline(Checked& checked, const t_fractional_number& length, const t_fractional_number& width,
                  const t_trim& trim, unsigned char grain)
{
    checked.length = length.to_double();
    checked.width = width.to_double();
    checked.trim_top = trim.top.to_double();
    checked.trim_left = trim.left.to_double();
    checked.trim_bottom = trim.bottom.to_double();
    checked.trim_right = trim.right.to_double();
    checked.grain = checker_grain(grain);
}

// The size a part row has on the sheet: edge bands off, grinding on, as the
// technical options say.
void sheet_size(const t_part& part, const t_rectangular_technical_parameters& r, double& length,
                double& width)
{
    length = part.length.to_double();
    width = part.width.to_double();
    if (r.subtract_band_thickness_from_part_size)
    {
        length -= part.edge_bands.left_thick.to_double() + part.edge_bands.right_thick.to_double();
        width -= part.edge_bands.top_thick.to_double() + part.edge_bands.bottom_thick.to_double();
    }
    if (r.add_grinding_thickness_to_part_size)
    {
        length += part.grinding.left.to_double() + part.grinding.right.to_double();
        width += part.grinding.top.to_double() + part.grinding.bottom.to_double();
    }
}

bool near(double a, double b)
{
    return std::fabs(a - b) <= 1e-6;
}

// Materials as numbers, so that the checker keeps their stock apart.
int material_number(std::vector<const t_cstring*>& known, const t_cstring& material)
{
    for (std::size_t i = 0; i < known.size(); i++)
        if (known[i]->equals(material))
            return static_cast<int>(i);
    known.push_back(&material);
    return static_cast<int>(known.size()) - 1;
}

// The material a row is planned with: a controller that plans its tables'
// rows as one material plans every plain sheet row with none.
template <class T_row> const t_cstring& planned_material(const T_row& row, bool one_material)
{
    static const t_cstring none;
    return one_material && row.is_plain_sheet_row() ? none : row.material;
}

// Such a controller plans the tables' rows apart from the drawn items, even
// of no material: their boards are no stock of the drawn items'.
template <class T_row> bool table_row(const T_row& row, bool one_material)
{
    return one_material && row.is_plain_sheet_row();
}

sheet_check::report check_with_materials(const t_analyzer& analyzer, bool one_material)
{
    const t_parts_list& parts = *analyzer.parts;
    const t_stock_list& stock = *analyzer.stock;
    const t_rectangular_technical_parameters& r = analyzer.technical_parameters->rectangular;

    std::vector<sheet_check::part> demand;
    for (const t_part& p : parts.rows)
    {
        sheet_check::part d;
        sheet_size(p, r, d.length, d.width);
        d.quantity = p.use_it ? p.quantity : 0;
        // A row either follows its grain or says itself whether it may turn,
        // whatever the other rows of its material do.
        if (p.allow_rotation == 255)
        {
            d.grain = checker_grain(p.grain);
            d.rotation_allowed = true;
        }
        else
            d.rotation_allowed = p.allow_rotation != 0;
        demand.push_back(d);
    }

    std::vector<const t_cstring*> materials;
    std::vector<sheet_check::stock_row> rows;
    for (const t_stock_item& item : stock.rows)
    {
        sheet_check::stock_row row;
        take_outline(row, item.length, item.width, item.trims, item.grain);
        row.priority = item.priority;
        row.quantity = item.use_it ? item.quantity : 0;
        row.material = table_row(item, one_material)
                           ? -1
                           : material_number(materials, planned_material(item, one_material));
        rows.push_back(row);
    }

    std::vector<std::string> extra;
    std::vector<sheet_check::sheet> sheets;
    int n = 0;
    for (const t_result_sheet& result : analyzer.result_sheets)
    {
        const t_result_board& board = result.board;
        sheet_check::sheet s;
        take_outline(s, board.length, board.width, board.trim, board.grain);
        s.multiplicity = result.quantity;
        s.stock = board.stock_index;
        const std::string where = "result sheet " + std::to_string(n);
        const bool board_row_known = board.stock_index >= 0 && board.stock_index < stock.count();
        const t_stock_item* board_row =
            board_row_known ? &stock.rows[static_cast<std::size_t>(board.stock_index)] : nullptr;
        if (board_row && !planned_material(*board_row, one_material).equals(board.material))
            extra.push_back(where + ": board of another material than its stock row");
        for (const t_placed_piece& piece : result.pieces)
        {
            sheet_check::placed_piece c;
            c.part = piece.demand_index;
            c.x = piece.top_x.to_double();
            c.y = piece.top_y.to_double();
            c.length = piece.length.to_double();
            c.width = piece.width.to_double();
            c.rotated = piece.rotated;
            if (!near(piece.bottom_x.to_double() - c.x, c.length) ||
                !near(piece.bottom_y.to_double() - c.y, c.width))
                extra.push_back(where + ": piece corners disagree with its extents");
            if (piece.demand_index >= 0 && piece.demand_index < parts.count() &&
                !planned_material(parts.rows[static_cast<std::size_t>(piece.demand_index)], one_material)
                     .equals(board.material))
                extra.push_back(where + ": piece of another material");
            s.pieces.push_back(c);
        }
        for (const t_waste_piece& w : result.wastes)
            s.wastes.push_back(
                {w.top_x.to_double(), w.top_y.to_double(), w.length.to_double(), w.width.to_double()});
        for (const t_cut_line& c : result.cuts)
            s.cuts.push_back(
                {c.top_x.to_double(), c.top_y.to_double(), c.bottom_x.to_double(), c.bottom_y.to_double()});
        sheets.push_back(s);
        ++n;
    }

    sheet_check::options options;
    options.kerf = r.cutter_thickness.to_double();
    // The skyline strategy's sheets carry no cuts and need not be guillotine.
    const int strategy = std::clamp(r.which_optimization_engine, 0, 2);
    options.check_guillotine = strategy != 1;
    options.maximal_cut_length = std::max(r.maximal_cut_length.to_double(), 0.0);
    options.break_length = std::max(r.minimal_break_length_2d.to_double(), 0.0);
    options.break_width = std::max(r.minimal_break_width.to_double(), 0.0);
    // Only the staged strategy counts stages; an unset number means two, and a
    // first direction other than 1 starts along the length.
    if (strategy == 2)
    {
        options.stages = r.number_of_stages > 0 ? r.number_of_stages : 2;
        options.first_direction = r.first_direction_multi_stages == 1 ? 1 : 0;
    }
    sheet_check::report report = sheet_check::check_plan(demand, rows, sheets, options);
    report.faults.insert(report.faults.end(), extra.begin(), extra.end());
    return report;
}

// Such a controller plans the tables' rows apart from the drawn items, even
// of no material, whatever materials the plan was made with: a piece of a
// row the tables show never lies on a drawn board, nor a drawn part on a
// board the tables show.
std::vector<std::string> table_rows_on_drawn_boards(const t_analyzer& analyzer)
{
    const t_parts_list& parts = *analyzer.parts;
    const t_stock_list& stock = *analyzer.stock;
    std::vector<std::string> faults;
    for (std::size_t n = 0; n < analyzer.result_sheets.size(); ++n)
    {
        const t_result_sheet& result = analyzer.result_sheets[n];
        const int32_t board_row = result.board.stock_index;
        if (board_row < 0 || board_row >= stock.count())
            continue;
        const bool table_board = stock.rows[static_cast<std::size_t>(board_row)].is_plain_sheet_row();
        for (const t_placed_piece& piece : result.pieces)
            if (piece.demand_index >= 0 && piece.demand_index < parts.count() &&
                parts.rows[static_cast<std::size_t>(piece.demand_index)].is_plain_sheet_row() != table_board)
                faults.push_back("result sheet " + std::to_string(n) +
                                 ": a row the tables show and a drawn item share a board");
    }
    return faults;
}

} // namespace

sheet_check::report check_result_sheets(const t_analyzer& analyzer)
{
    if (!analyzer.plan_table_rows_as_one_material)
        return check_with_materials(analyzer, false);
    // A plan read from a project may have been made material by material.
    sheet_check::report report = check_with_materials(analyzer, true);
    if (!report.ok())
    {
        sheet_check::report by_material = check_with_materials(analyzer, false);
        if (by_material.ok())
            report = std::move(by_material);
    }
    const std::vector<std::string> mixed = table_rows_on_drawn_boards(analyzer);
    report.faults.insert(report.faults.end(), mixed.begin(), mixed.end());
    return report;
}
