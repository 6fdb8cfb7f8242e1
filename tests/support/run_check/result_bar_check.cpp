/*
 * Rewrites the controller's result bars as numbered problems for check_bar_plan and adds faults of
 * its own. Units of parts and stock rows first become numbered pieces and bars in the group of
 * their material and width; the result bars then hand those numbers out, so the groups must be
 * filled before them. The counts handed out carry over from one result bar to the next, and a unit
 * beyond its row's quantity becomes -1.
 */
#include "result_bar_check.h"

#include <cmath>
#include <sstream>

namespace
{
int64_t thousandths(const t_fractional_number& value)
{
    return std::llround(value.to_double() * 1000);
}

// The material is borrowed from a row of the analyzer, which must outlive the group. The index
// vectors go by row number, and a first piece or bar of -1 marks a row that gave this group
// nothing.
struct t_group
{
    const t_cstring* material;
    double width;
    bar_plan_problem problem;
    std::vector<bar_plan_bar> bars;
    // First checker piece / bar of each part / stock row, and how many were handed out.
    std::vector<int32_t> first_piece, pieces_handed, first_bar, bars_handed;
};
} // namespace

bar_plan_report check_result_bars(const t_analyzer& analyzer)
{
    const t_parts_list& parts = *analyzer.parts;
    const t_stock_list& stock = *analyzer.stock;
    const t_linear_technical_parameters& l = analyzer.technical_parameters->linear;
    std::vector<t_group> groups;
    bar_plan_report report;
    // The returned reference lasts only until the next call, since adding a group may move the
    // vector's storage.
    const auto group_of = [&](const t_cstring& material, double width) -> t_group&
    {
        for (t_group& g : groups)
            if (g.material->equals(material) && g.width == width)
                return g;
        t_group g{&material, width, {}, {}, {}, {}, {}, {}};
        g.problem.blade_width = thousandths(l.cutter_thickness);
        g.problem.profile_width = std::llround(width * 1000);
        g.problem.max_pieces_per_bar = l.max_pieces_per_bar;
        g.problem.max_garbage_waste = thousandths(l.waste_less_equal_to);
        g.problem.min_reused_waste = thousandths(l.waste_greater_equal_to);
        g.first_piece.assign(parts.rows.size(), -1);
        g.pieces_handed.assign(parts.rows.size(), 0);
        g.first_bar.assign(stock.rows.size(), -1);
        g.bars_handed.assign(stock.rows.size(), 0);
        groups.push_back(g);
        return groups.back();
    };
    for (std::size_t p = 0; p < parts.rows.size(); p++)
    {
        const t_part& part = parts.rows[p];
        if (!part.use_it || !part.is_linear() || part.quantity <= 0)
            continue;
        t_group& g = group_of(part.material, part.width.to_double());
        // A row's units are numbered in sequence: with rows of 3 and 2 in one group, first_piece
        // is 0 and 3, and the second row's last unit is piece 4.
        g.first_piece[p] = static_cast<int32_t>(g.problem.pieces.size());
        for (int u = 0; u < part.quantity; u++)
            g.problem.pieces.push_back({thousandths(part.length), part.angle_1, part.angle_2});
    }
    for (std::size_t k = 0; k < stock.rows.size(); k++)
    {
        const t_stock_item& item = stock.rows[k];
        if (!item.use_it || !item.is_linear() || item.quantity <= 0)
            continue;
        t_group& g = group_of(item.material, item.width.to_double());
        g.first_bar[k] = static_cast<int32_t>(g.problem.bar_lengths.size());
        const int64_t length =
            thousandths(item.length) - thousandths(item.trims.left) - thousandths(item.trims.right);
        for (int u = 0; u < item.quantity; u++)
            g.problem.bar_lengths.push_back(length);
    }

    for (std::size_t r = 0; r < analyzer.result_bars.size(); r++)
    {
        const t_result_bar& bar = analyzer.result_bars[r];
        std::ostringstream where;
        where << "result bar " << r << ": ";
        const int32_t row = bar.stock_index;
        if (row < 0 || row >= stock.count() || !stock.rows[row].use_it || !stock.rows[row].is_linear())
        {
            report.faults.push_back(where.str() + "no bar row in use");
            continue;
        }
        const t_stock_item& item = stock.rows[row];
        if (!item.material.equals(bar.material) || !t_fractional_number::equals(item.width, bar.width))
            report.faults.push_back(where.str() + "material or width differs from its row");
        // The group follows the stock row, not the bar, so a mismatch just reported doesn't keep
        // the pieces from being checked.
        t_group& g = group_of(item.material, item.width.to_double());
        for (int q = 0; q < bar.quantity; q++)
        {
            bar_plan_bar checked;
            // A row's units beyond its quantity name no checker bar.
            const int32_t unit = g.bars_handed[row]++;
            // For a row of 3 units and two result bars of quantity 2, the bars get units 0, 1, 2
            // and then -1.
            checked.stock = unit < item.quantity ? g.first_bar[row] + unit : -1;
            for (const t_bar_piece& piece : bar.pieces)
            {
                bar_plan_placement at;
                at.rotated_ox = piece.rotated_ox != 0;
                at.rotated_oy = piece.rotated_oy != 0;
                at.rotated_oz = piece.rotated_oz != 0;
                const int32_t p = piece.demand_index;
                // A part out of use, not linear or of another group has first_piece -1 here; its
                // piece is reported and left out of the checked bar.
                if (p < 0 || p >= parts.count() || g.first_piece[p] < 0)
                {
                    report.faults.push_back(where.str() + "a piece of no bar part of its group");
                    continue;
                }
                const t_part& part = parts.rows[p];
                // The copy keeps the piece's other fields but takes the part's own angles and is
                // laid again, so the stored a1 and a2 are compared with what the part calls for.
                t_bar_piece laid = piece;
                laid.original_a1 = part.angle_1;
                laid.original_a2 = part.angle_2;
                laid.lay_angles();
                if (!t_fractional_number::equals(piece.length, part.length) ||
                    std::fabs(laid.a1 - piece.a1) > 1e-6 || std::fabs(laid.a2 - piece.a2) > 1e-6)
                    report.faults.push_back(where.str() + "a piece's length or angles differ from its part");
                const int32_t handed = g.pieces_handed[p]++;
                at.piece = handed < part.quantity ? g.first_piece[p] + handed : -1;
                checked.placed.push_back(at);
            }
            g.bars.push_back(checked);
        }
    }

    for (const t_group& g : groups)
    {
        // Groups that got no result bar are checked too, with an empty bar list.
        const bar_plan_report part = check_bar_plan(g.problem, g.bars);
        report.faults.insert(report.faults.end(), part.faults.begin(), part.faults.end());
        for (int32_t piece : part.unplaced_pieces)
            report.unplaced_pieces.push_back(piece);
    }
    return report;
}
