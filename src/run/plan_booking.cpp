// Booking an accepted plan on the demand and the stock, undoing it, and
// grouping identical result sheets.

#include "run/analyzer.h"

#include "model/unit_bound.h"

#include <algorithm>
#include <unordered_map>

namespace
{

typedef t_fractional_number fn;

bool names_row(int32_t index, const t_stock_list& stock)
{
    return index >= 0 && index < stock.count();
}

t_stock_item& row_at(t_stock_list& stock, int32_t index)
{
    return stock.rows[static_cast<std::size_t>(index)];
}

// Price of an offcut: its share of the stock row's price by area.
double area_price(const t_stock_item& row, const fn& length, const fn& width)
{
    const double row_area = row.length.to_double() * row.width.to_double();
    if (row_area <= 0.0)
        return 0.0;
    return row.price / row_area * length.to_double() * width.to_double();
}

// Price of a bar remnant: its share of the bar's price by length, or by width
// for a row that has no length.
double length_price(const t_stock_item& row, const fn& length, const fn& width)
{
    if (fn::greater_double(row.length, 1e-6))
        return row.price / row.length.to_double() * length.to_double();
    const double row_width = row.width.to_double();
    return row_width > 0.0 ? row.price / row_width * width.to_double() : 0.0;
}

// -v in the form the exact type keeps signs: a whole carries the sign, a
// value below one whole carries it on its numerator.
fn negated(const fn& value)
{
    fn result = value;
    if (result.numerator != 0 && result.whole > -1e-6 && result.whole < 1e-6)
    {
        result.whole = 0.0;
        result.numerator = -result.numerator;
    }
    else
        result.whole = -result.whole;
    return result;
}

// The piece at the size of the demand row it was cut for: the size options
// make the engine cut a banded part smaller and a ground part larger than its
// row, and a piece is matched to its row at the row's size.
t_placed_piece at_demand_size(const t_placed_piece& piece, const t_rectangular_technical_parameters& r)
{
    t_part part;
    piece.to_part(part, r.subtract_band_thickness_from_part_size, r.add_grinding_thickness_to_part_size);
    t_placed_piece resized = piece;
    resized.length = piece.rotated ? part.width : part.length;
    resized.width = piece.rotated ? part.length : part.width;
    return resized;
}

bool is_offcut_size(const fn& value, const fn& minimal_useful_size)
{
    return fn::greater_or_equal(value, minimal_useful_size) && value.to_double() > 0.0;
}

// The trims of the board edges the offcut reaches. The flow lays a sheet
// inside its top and left trims but lets the offcuts run on through the
// bottom and right ones; booked without them, the next plan would cut parts
// from the untrimmed edge.
t_trim trims_reached(const t_waste_piece& waste, const t_result_board& board)
{
    const fn zero;
    t_trim reached;
    if (fn::less_or_equal(waste.top_y, zero))
        reached.top = board.trim.top;
    if (fn::less_or_equal(waste.top_x, zero))
        reached.left = board.trim.left;
    if (fn::greater_or_equal(waste.bottom_y, board.width))
        reached.bottom = board.trim.bottom;
    if (fn::greater_or_equal(waste.bottom_x, board.length))
        reached.right = board.trim.right;
    return reached;
}

} // namespace

bool t_analyzer::plan_names_valid_stock_rows() const
{
    // A row read from a file may name a sheet of another size or material.
    const auto sheet_ok = [this](const t_result_sheet& s)
    {
        return names_row(s.board.stock_index, *stock) &&
               s.board.is_cut_from(stock->rows[static_cast<std::size_t>(s.board.stock_index)]);
    };
    const auto shape_ok = [this](const t_result_true_shape_sheet& s)
    { return names_row(s.stock_index, *stock); };
    const auto bar_ok = [this](const t_result_bar& b) { return names_row(b.stock_index, *stock); };
    return std::all_of(result_sheets.begin(), result_sheets.end(), sheet_ok) &&
           std::all_of(result_true_shape_sheets.begin(), result_true_shape_sheets.end(), shape_ok) &&
           std::all_of(result_bars.begin(), result_bars.end(), bar_ok);
}

void t_analyzer::book_parts(const std::function<bool(const t_part&)>& matches, const t_cstring& material,
                            int quantity)
{
    int remaining = quantity;
    for (t_part& part : parts->rows)
    {
        if (remaining <= 0)
            return;
        if (!matches(part) || !part.material.equals(material))
            continue;
        const int take = std::max(0, std::min(part.quantity, remaining));
        part.quantity -= take;
        remaining -= take;
    }
}

void t_analyzer::collect_offcuts(t_stock_list& offcuts) const
{
    const fn& sheet_minimum = technical_parameters->rectangular.minimal_useful_size;
    for (const t_result_sheet& sheet : result_sheets)
    {
        const t_stock_item& row = stock->rows[static_cast<std::size_t>(sheet.board.stock_index)];
        for (const t_waste_piece& waste : sheet.wastes)
        {
            // Worth keeping for what lies inside the trims it keeps.
            const t_trim trims = trims_reached(waste, sheet.board);
            const fn usable_length = fn::difference(waste.length, trims.left).subtract(trims.right);
            const fn usable_width = fn::difference(waste.width, trims.top).subtract(trims.bottom);
            if (!is_offcut_size(usable_width, sheet_minimum) || !is_offcut_size(usable_length, sheet_minimum))
                continue;
            t_stock_item offcut;
            offcut.length = waste.length;
            offcut.width = waste.width;
            offcut.trims = trims;
            offcut.quantity = sheet.quantity;
            offcut.index = sheet.board.stock_index;
            offcut.grain = row.grain;
            offcut.id = sheet.board.id;
            offcut.price = area_price(row, waste.length, waste.width);
            offcut.material = sheet.board.material;
            offcuts.rows.push_back(offcut);
        }
    }
    const fn& bar_minimum = technical_parameters->linear.minimal_useful_size;
    for (const t_result_bar& bar : result_bars)
    {
        if (!is_offcut_size(bar.waste, bar_minimum))
            continue;
        const t_stock_item& row = stock->rows[static_cast<std::size_t>(bar.stock_index)];
        t_stock_item remnant;
        // A remnant of a bar is a bar.
        remnant.kind = row.kind;
        remnant.length = bar.waste;
        remnant.width = bar.width;
        remnant.quantity = bar.quantity;
        remnant.index = bar.stock_index;
        remnant.grain = row.grain;
        remnant.price = length_price(row, bar.waste, bar.width);
        remnant.material = bar.material;
        offcuts.rows.push_back(remnant);
    }
}

bool t_analyzer::is_plan_booked() const
{
    const auto booked = [](const auto& result) { return result.applied != 0; };
    return is_solution_applied() || std::any_of(result_sheets.begin(), result_sheets.end(), booked) ||
           std::any_of(result_bars.begin(), result_bars.end(), booked);
}

t_apply_result t_analyzer::apply_solution()
{
    if (is_plan_booked())
        return apply_result_already_applied;
    // Refused before anything changes: a result without its stock row cannot
    // take sheets from the stock.
    if (!plan_names_valid_stock_rows())
        return apply_result_invalid_stock_row;

    parts_before_apply = std::make_unique<t_parts_list>(*parts);
    stock_before_apply = std::make_unique<t_stock_list>(*stock);

    // The offcuts are priced from the stock rows as they were before booking.
    t_stock_list offcuts;
    collect_offcuts(offcuts);

    for (t_result_sheet& sheet : result_sheets)
    {
        sheet.applied = 1;
        row_at(*stock, sheet.board.stock_index).quantity -= sheet.quantity;
        for (const t_placed_piece& placed : sheet.pieces)
        {
            const t_placed_piece piece = at_demand_size(placed, technical_parameters->rectangular);
            book_parts([&piece](const t_part& part) { return piece.matches_part(part); },
                       sheet.board.material, sheet.quantity);
        }
    }
    for (const t_result_true_shape_sheet& sheet : result_true_shape_sheets)
    {
        row_at(*stock, sheet.stock_index).quantity -= sheet.quantity;
        for (const t_placed_shape& shape : sheet.pieces)
            book_parts([this, &shape](const t_part& part) { return shape.is_from_part(part, *parts); },
                       sheet.material, sheet.quantity);
    }
    for (t_result_bar& bar : result_bars)
    {
        bar.applied = 1;
        for (const t_bar_piece& piece : bar.pieces)
            book_parts([&piece](const t_part& part) { return piece.matches_part(part); }, bar.material,
                       bar.quantity);
        row_at(*stock, bar.stock_index).quantity -= bar.quantity;
    }

    std::vector<t_part>& part_rows = parts->rows;
    part_rows.erase(std::remove_if(part_rows.begin(), part_rows.end(),
                                   [](const t_part& part) { return part.quantity == 0; }),
                    part_rows.end());

    stock->append_list(offcuts);
    std::vector<t_stock_item>& stock_rows = stock->rows;
    for (std::size_t k = 0; k < stock_rows.size(); ++k)
    {
        if (stock_rows[k].quantity == 0)
            continue;
        for (std::size_t m = k + 1; m < stock_rows.size(); ++m)
            if (stock_rows[m].equals(stock_rows[k]))
            {
                stock_rows[k].quantity += stock_rows[m].quantity;
                stock_rows[m].quantity = 0;
            }
    }
    stock_rows.erase(std::remove_if(stock_rows.begin(), stock_rows.end(),
                                    [](const t_stock_item& item) { return item.quantity == 0; }),
                     stock_rows.end());

    if (extra_components)
    {
        component_refs_before_apply = std::make_unique<t_component_ref_list>(component_refs);
        extra_components_before_apply = std::make_unique<t_extra_component_list>(*extra_components);
        for (const t_component_ref& ref : component_refs.refs)
        {
            t_extra_component used;
            used.name = ref.name;
            const int i = extra_components->find(used);
            if (i >= 0)
                extra_components->components[static_cast<std::size_t>(i)].quantity.subtract(ref.quantity);
            else
            {
                used.quantity = negated(ref.quantity);
                extra_components->add_or_merge(used);
            }
        }
        extra_components->modified = 1;
        component_refs.clear();
    }
    if (edge_bands)
    {
        edge_bands_before_apply = std::make_unique<t_edge_band_list>(*edge_bands);
        for (const t_edge_band& total : edge_band_totals.bands)
        {
            const int i = edge_bands->find(total);
            if (i >= 0)
                edge_bands->bands[static_cast<std::size_t>(i)].quantity.subtract(total.quantity);
            else
            {
                t_edge_band used;
                used.name = total.name;
                used.quantity = negated(total.quantity);
                edge_bands->add_or_merge(used);
            }
        }
        edge_bands->modified = 1;
    }

    parts->saved = 0;
    stock->saved = 0;
    return apply_result_applied;
}

void t_analyzer::undo_apply_solution()
{
    if (!parts_before_apply)
        return;
    parts->saved = 0;
    stock->saved = 0;
    parts->rows = std::move(parts_before_apply->rows);
    parts_before_apply.reset();
    if (stock_before_apply)
        stock->rows = std::move(stock_before_apply->rows);
    stock_before_apply.reset();

    for (t_result_sheet& sheet : result_sheets)
        sheet.applied = 0;
    for (t_result_bar& bar : result_bars)
        bar.applied = 0;

    if (extra_components_before_apply)
    {
        if (component_refs_before_apply)
            component_refs = *component_refs_before_apply;
        if (extra_components)
        {
            extra_components->clear();
            extra_components->assign(*extra_components_before_apply);
            extra_components->modified = 1;
        }
    }
    component_refs_before_apply.reset();
    extra_components_before_apply.reset();
    if (edge_bands_before_apply && edge_bands)
    {
        edge_bands->clear();
        edge_bands->assign(*edge_bands_before_apply);
        edge_bands->modified = 1;
    }
    edge_bands_before_apply.reset();
}

bool t_analyzer::group_result_sheets()
{
    sheets_grouped = 0;
    std::vector<t_result_sheet> grouped;
    grouped.reserve(result_sheets.size());
    // The sheets kept so far by key, in the order they were kept.
    std::unordered_map<uint64_t, std::vector<std::size_t>> kept;
    for (t_result_sheet& sheet : result_sheets)
    {
        std::vector<std::size_t>& same_key = kept[sheet.grouping_key()];
        const auto same = std::find_if(same_key.begin(), same_key.end(),
                                       [&](std::size_t k) { return grouped[k].equals(sheet, 1e-6); });
        if (same != same_key.end())
        {
            // The taken sheet may itself stand for several.
            grouped[*same].quantity += sheet.quantity;
            sheets_grouped = 1;
        }
        else
        {
            same_key.push_back(grouped.size());
            grouped.push_back(std::move(sheet));
        }
    }
    result_sheets = std::move(grouped);
    return sheets_grouped != 0;
}

// A file holds no more units than a run can plan.
static_assert(max_file_units == max_run_units, "file and run bounds differ");

bool t_analyzer::can_ungroup_result_sheets() const
{
    // Results come from a run, which never places more than max_run_units
    // pieces, or from a project whose quantities and pieces were bounded on
    // reading one by one but not as their product: one sheet of 200 pieces
    // standing for 100 000 would become twenty million pieces.
    int64_t units = 0;
    for (const t_result_sheet& sheet : result_sheets)
    {
        const int64_t pieces = std::max(1, sheet.num_pieces());
        if (!add_file_units(units, std::max<int64_t>(sheet.quantity, 1) * pieces))
            return false;
    }
    return true;
}

bool t_analyzer::ungroup_result_sheets()
{
    if (!can_ungroup_result_sheets())
        return false;
    std::size_t copies = 0;
    for (const t_result_sheet& sheet : result_sheets)
        copies += static_cast<std::size_t>(std::max(sheet.quantity, 1));
    bool any = false;
    std::vector<t_result_sheet> single;
    single.reserve(copies);
    for (t_result_sheet& sheet : result_sheets)
    {
        const int n = sheet.quantity;
        if (n != 1)
            any = true;
        sheet.quantity = 1;
        single.push_back(sheet);
        for (int copy = 1; copy < n; ++copy)
            single.push_back(sheet);
    }
    result_sheets = std::move(single);
    sheets_grouped = 0;
    return any;
}
