#include "result_sheet_check.h"

#include <cmath>
#include <string>
#include <vector>

namespace
{

int checker_grain(unsigned char grain)
{
    return grain == 255 ? -1 : grain;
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

// The first used rectangle of the material decides whether its parts follow
// their grain (allow_rotation unset) or their rotation permission.
bool material_follows_grain(const t_parts_list& parts, const t_cstring& material)
{
    for (const t_part& p : parts.rows)
        if (p.use_it && p.material.equals(material) && p.is_rectangle())
            return p.allow_rotation == 255;
    return false;
}

bool near(double a, double b)
{
    return std::fabs(a - b) <= 1e-6;
}

} // namespace

sheet_check::report check_result_sheets(const t_analyzer& analyzer)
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
        if (material_follows_grain(parts, p.material))
        {
            d.grain = checker_grain(p.grain);
            d.rotation_allowed = true;
        }
        else
            d.rotation_allowed = p.allow_rotation != 0;
        demand.push_back(d);
    }

    std::vector<std::string> extra;
    std::vector<sheet_check::sheet> sheets;
    int n = 0;
    for (const t_result_sheet& result : analyzer.result_sheets)
    {
        const t_result_board& board = result.board;
        sheet_check::sheet s;
        s.length = board.length.to_double();
        s.width = board.width.to_double();
        s.trim_top = board.trim.top.to_double();
        s.trim_left = board.trim.left.to_double();
        s.trim_bottom = board.trim.bottom.to_double();
        s.trim_right = board.trim.right.to_double();
        s.grain = checker_grain(board.grain);
        s.multiplicity = result.quantity;
        const std::string where = "result sheet " + std::to_string(n);
        if (board.stock_index < 0 || board.stock_index >= stock.count())
            extra.push_back(where + ": no stock row");
        else
        {
            const t_stock_item& row = stock.rows[static_cast<std::size_t>(board.stock_index)];
            if (!near(row.length.to_double(), s.length) || !near(row.width.to_double(), s.width))
                extra.push_back(where + ": board differs from its stock row");
        }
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
                !parts.rows[static_cast<std::size_t>(piece.demand_index)].material.equals(board.material))
                extra.push_back(where + ": piece of another material");
            s.pieces.push_back(c);
        }
        for (const t_waste_piece& w : result.wastes)
            s.wastes.push_back(
                {w.top_x.to_double(), w.top_y.to_double(), w.length.to_double(), w.width.to_double()});
        sheets.push_back(s);
        ++n;
    }

    sheet_check::options options;
    options.kerf = r.cutter_thickness.to_double();
    // The skyline strategy's sheets carry no cuts and need not be guillotine.
    options.check_guillotine = r.which_optimization_engine != 1;
    sheet_check::report report = sheet_check::check_plan(demand, sheets, options);
    report.faults.insert(report.faults.end(), extra.begin(), extra.end());
    return report;
}
