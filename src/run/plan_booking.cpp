// Booking an accepted plan on the demand and the stock, undoing it, and
// grouping identical result sheets.

#include "run/analyzer.h"

#include "model/library_lists.h"
#include "model/row_list.h"
#include "model/unit_bound.h"
#include "run/planned_materials.h"

#include <algorithm>
#include <new>
#include <optional>
#include <type_traits>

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

// The part rows the pieces of a plan are booked on, found through an index of
// what the pieces are matched on: a walk of every row for every piece made
// booking 100 000 pieces quadratic. A piece still takes from the rows it
// matches in list order.
class t_part_row_finder
{
  public:
    template <class Place> t_part_row_finder(std::vector<t_part>& rows, Place place_of) : rows(rows)
    {
        for (std::size_t i = 0; i < rows.size(); ++i)
            index.add(place_of(rows[i]), i);
    }
    t_part_row_finder(std::vector<t_part>& rows, const std::vector<t_index_place>& places) : rows(rows)
    {
        for (std::size_t i = 0; i < rows.size(); ++i)
            index.add(places[i], i);
    }
    // Takes `quantity` pieces from the rows filed near `place` that `matches`
    // accepts, each row giving at most what it holds.
    template <class Matches> void book(const t_index_place& place, Matches matches, int quantity)
    {
        int remaining = quantity;
        if (remaining <= 0)
            return;
        // Quantities only fall while a plan is booked: a row at 0 gives nothing
        // to any later piece.
        index.walk(
            place, [this](std::size_t i) { return rows[i].quantity <= 0; },
            [&](std::size_t i)
            {
                t_part& part = rows[i];
                if (!matches(part))
                    return false;
                const int take = std::max(0, std::min(part.quantity, remaining));
                part.quantity -= take;
                remaining -= take;
                return remaining <= 0;
            });
    }

  private:
    std::vector<t_part>& rows;
    t_tolerant_index index;
};

// What t_placed_piece::matches_part compares exactly, with the material: the
// band names as a set, since a turned piece names them turned.
uint64_t sheet_piece_key(const t_cstring& material, const t_cstring& label, const t_cstring& customer,
                         int32_t color, unsigned char grain, const t_part_edge_bands& bands)
{
    uint64_t key = t_tolerant_index::text_key(material.c_str(), label.c_str());
    t_tolerant_index::add_text(key, customer.c_str());
    uint64_t names = 0;
    for (const t_cstring* name : {&bands.top_name, &bands.left_name, &bands.bottom_name, &bands.right_name})
        names += t_tolerant_index::text_key(name->c_str());
    for (const int64_t field : {int64_t{color}, int64_t{grain}, static_cast<int64_t>(names)})
        t_tolerant_index::add_number(key, field);
    return key;
}

// The sizes and grinding of a part, as t_placed_piece::matches_part compares
// them within the tolerance.
t_index_place sheet_place(uint64_t key, const fn& length, const fn& width, const t_grinding& grinding)
{
    return {key,
            {length.to_double(), width.to_double(), grinding.top.to_double(), grinding.left.to_double(),
             grinding.bottom.to_double(), grinding.right.to_double()}};
}

t_index_place sheet_part_place(const t_part& part)
{
    return sheet_place(
        sheet_piece_key(part.material, part.label, part.customer, part.color, part.grain, part.edge_bands),
        part.length, part.width, part.grinding);
}

// A piece in its part's frame: a turned piece is matched against its part
// turned, sizes and grinding with it.
t_index_place sheet_piece_place(const t_placed_piece& piece, const t_cstring& material)
{
    const fn& along_part_length = piece.rotated ? piece.width : piece.length;
    const fn& along_part_width = piece.rotated ? piece.length : piece.width;
    t_grinding grinding = piece.grinding;
    grinding.rotate_back(piece.rotated ? 1 : 0);
    return sheet_place(
        sheet_piece_key(material, piece.label, piece.customer, piece.color, piece.grain, piece.edge_bands),
        along_part_length, along_part_width, grinding);
}

// What t_bar_piece::matches_part compares exactly, with the material.
uint64_t bar_piece_key(const t_cstring& material, const t_cstring& label, const t_cstring& customer,
                       int32_t color)
{
    uint64_t key = t_tolerant_index::text_key(material.c_str(), label.c_str());
    t_tolerant_index::add_text(key, customer.c_str());
    t_tolerant_index::add_number(key, color);
    return key;
}

// Every later stock row equal to an earlier one gives it its quantity and
// goes, the order of the rows that stay kept; each row finds the earlier one
// through an index, not by a comparison with every row before it. A sum past
// 32 bits is never formed: the row that cannot take it stays a row of its own.
void merge_equal_stock_rows(std::vector<t_stock_item>& rows)
{
    std::vector<t_stock_item> merged;
    merged.reserve(rows.size());
    t_row_merger<t_stock_item> merger(merged);
    for (const t_stock_item& row : rows)
        if (row.quantity != 0)
            merger.add(row, row.quantity);
    merged.erase(std::remove_if(merged.begin(), merged.end(),
                                [](const t_stock_item& item) { return item.quantity == 0; }),
                 merged.end());
    rows = std::move(merged);
}

// The lists and marks as they were before a booking that cannot stand,
// which has touched nothing but the parts, the stock and the results' marks.
void take_back_booking(t_analyzer& a)
{
    a.parts->rows = std::move(a.parts_before_apply->rows);
    a.stock->rows = std::move(a.stock_before_apply->rows);
    a.parts_before_apply.reset();
    a.stock_before_apply.reset();
    for (t_result_sheet& sheet : a.result_sheets)
        sheet.applied = 0;
    for (t_result_bar& bar : a.result_bars)
        bar.applied = 0;
}

// Whether `test` holds of the plan, tried with the materials the rows were
// planned with, which `planned` then keeps in place. A plan made here names
// the table rows' sheets by no material; one read from a project planned
// material by material names them by their own, and is tried so when the
// first try fails.
template <class T_test>
bool with_planned_materials(t_analyzer& a, std::optional<t_planned_materials>& planned, T_test test)
{
    planned.emplace(a);
    if (test())
        return true;
    if (!a.plan_table_rows_as_one_material)
        return false;
    planned.reset();
    return test();
}

} // namespace

bool t_analyzer::name_result_sheet_stock_rows()
{
    std::optional<t_planned_materials> planned;
    return with_planned_materials(*this, planned,
                                  [this] { return name_sheet_stock_rows(result_sheets, *stock); });
}

bool t_analyzer::plan_names_valid_stock_rows() const
{
    // A row read from a file may name a sheet of another size or material,
    // or hold fewer sheets or bars than results loaded over it take: booked,
    // its count would fall below 0, which no stock file holds.
    std::vector<int64_t> taken(stock->rows.size(), 0);
    const auto take = [&](int32_t row, int32_t quantity)
    {
        if (!names_row(row, *stock))
            return false;
        int64_t& sum = taken[static_cast<std::size_t>(row)];
        sum += quantity;
        return sum <= stock->rows[static_cast<std::size_t>(row)].quantity;
    };
    const auto sheet_ok = [&](const t_result_sheet& s)
    {
        return take(s.board.stock_index, s.quantity) &&
               s.board.is_cut_from(stock->rows[static_cast<std::size_t>(s.board.stock_index)]);
    };
    const auto shape_ok = [&](const t_result_true_shape_sheet& s) { return take(s.stock_index, s.quantity); };
    const auto bar_ok = [&](const t_result_bar& b) { return take(b.stock_index, b.quantity); };
    return std::all_of(result_sheets.begin(), result_sheets.end(), sheet_ok) &&
           std::all_of(result_true_shape_sheets.begin(), result_true_shape_sheets.end(), shape_ok) &&
           std::all_of(result_bars.begin(), result_bars.end(), bar_ok);
}

// Each offcut names its stock row by `index`; its material is that row's,
// given once the row has its own back.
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
        offcuts.rows.push_back(remnant);
    }
}

bool t_analyzer::is_plan_booked() const
{
    const auto booked = [](const auto& result) { return result.applied != 0; };
    return is_solution_applied() || std::any_of(result_sheets.begin(), result_sheets.end(), booked) ||
           std::any_of(result_bars.begin(), result_bars.end(), booked);
}

void t_analyzer::take_results_off_the_rows()
{
    std::vector<t_part>& part_rows = parts->rows;
    if (!result_sheets.empty())
    {
        t_part_row_finder rows(part_rows, sheet_part_place);
        for (t_result_sheet& sheet : result_sheets)
        {
            sheet.applied = 1;
            row_at(*stock, sheet.board.stock_index).quantity -= sheet.quantity;
            const t_cstring& material = sheet.board.material;
            for (const t_placed_piece& placed : sheet.pieces)
            {
                const t_placed_piece piece = at_demand_size(placed, technical_parameters->rectangular);
                rows.book(
                    sheet_piece_place(piece, material),
                    [&](const t_part& part)
                    { return piece.matches_part(part) && part.material.equals(material); },
                    sheet.quantity);
            }
        }
    }
    if (!result_true_shape_sheets.empty())
    {
        // A placement is looked up at the place of the row it names: each
        // row's place, with its outline's points sorted, is made once.
        std::vector<t_index_place> places;
        places.reserve(part_rows.size());
        for (const t_part& part : part_rows)
            places.push_back(part.merge_place());
        t_part_row_finder rows(part_rows, places);
        for (const t_result_true_shape_sheet& sheet : result_true_shape_sheets)
        {
            row_at(*stock, sheet.stock_index).quantity -= sheet.quantity;
            for (const t_placed_shape& shape : sheet.pieces)
            {
                // A placement that names no row of the demand matches none;
                // the rows it matches equal the one it names.
                if (shape.demand_index < 0 || shape.demand_index >= parts->count())
                    continue;
                rows.book(
                    places[static_cast<std::size_t>(shape.demand_index)],
                    [&](const t_part& part)
                    { return shape.is_from_part(part, *parts) && part.material.equals(sheet.material); },
                    sheet.quantity);
            }
        }
    }
    if (!result_bars.empty())
    {
        t_part_row_finder rows(part_rows,
                               [](const t_part& part) -> t_index_place
                               {
                                   return {
                                       bar_piece_key(part.material, part.label, part.customer, part.color),
                                       {part.length.to_double(), part.angle_1, part.angle_2}};
                               });
        for (t_result_bar& bar : result_bars)
        {
            bar.applied = 1;
            for (const t_bar_piece& piece : bar.pieces)
                rows.book(
                    {bar_piece_key(bar.material, piece.label, piece.customer, piece.color),
                     {piece.length.to_double(), piece.original_a1, piece.original_a2}},
                    [&](const t_part& part)
                    { return piece.matches_part(part) && part.material.equals(bar.material); },
                    bar.quantity);
            row_at(*stock, bar.stock_index).quantity -= bar.quantity;
        }
    }
}

t_apply_result t_analyzer::apply_solution()
{
    if (is_plan_booked())
        return apply_result_already_applied;
    // The undo copies keep every row's own material.
    auto parts_before = std::make_unique<t_parts_list>(*parts);
    auto stock_before = std::make_unique<t_stock_list>(*stock);
    t_stock_list offcuts;
    {
        // Pieces, sheets and bars find their rows by the materials they were
        // planned with; the rows keep their own.
        std::optional<t_planned_materials> planned;
        // Refused before anything changes: a result without its stock row
        // cannot take sheets from the stock.
        if (!with_planned_materials(*this, planned, [this] { return plan_names_valid_stock_rows(); }))
            return apply_result_invalid_stock_row;
        // The offcuts are priced from the stock rows as they were before booking.
        collect_offcuts(offcuts);
        take_results_off_the_rows();
    }
    // An offcut is of the material of the board it was cut from: the row's
    // own, which a plan of the tables' rows was made without. Offcuts of
    // boards of two materials stay two rows.
    for (t_stock_item& offcut : offcuts.rows)
        offcut.material = stock->rows[static_cast<std::size_t>(offcut.index)].material;
    parts_before_apply = std::move(parts_before);
    stock_before_apply = std::move(stock_before);

    std::vector<t_part>& part_rows = parts->rows;
    part_rows.erase(std::remove_if(part_rows.begin(), part_rows.end(),
                                   [](const t_part& part) { return part.quantity == 0; }),
                    part_rows.end());

    stock->append_list(offcuts);
    merge_equal_stock_rows(stock->rows);
    // A stock the next start would refuse is never booked: everything goes
    // back as it was.
    if (stock->rows.size() > static_cast<std::size_t>(max_file_units))
    {
        take_back_booking(*this);
        return apply_result_too_many_stock_rows;
    }

    if (extra_components)
    {
        component_refs_before_apply = std::make_unique<t_component_ref_list>(component_refs);
        extra_components_before_apply = std::make_unique<t_extra_component_list>(*extra_components);
        // Found by name through an index, the components appended for names
        // the library lacks among them.
        t_name_finder<t_extra_component> components(extra_components->components);
        for (const t_component_ref& ref : component_refs.refs)
        {
            const int i = components.find(ref.name);
            if (i >= 0)
                extra_components->components[static_cast<std::size_t>(i)].quantity.subtract(ref.quantity);
            else
            {
                t_extra_component used;
                used.name = ref.name;
                used.quantity = negated(ref.quantity);
                extra_components->components.push_back(used);
            }
        }
        extra_components->modified = 1;
        component_refs.clear();
    }
    if (edge_bands)
    {
        edge_bands_before_apply = std::make_unique<t_edge_band_list>(*edge_bands);
        t_name_finder<t_edge_band> bands(edge_bands->bands);
        for (const t_edge_band& total : edge_band_totals.bands)
        {
            const int i = bands.find(total.name);
            if (i >= 0)
                edge_bands->bands[static_cast<std::size_t>(i)].quantity.subtract(total.quantity);
            else
                edge_bands->append_named(total.name, negated(total.quantity));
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
    bool any = false;
    if (!group_equal_sheets(result_sheets, 0, any))
        return false;
    sheets_grouped = any ? 1 : 0;
    return any;
}

// A file holds no more units than a run can plan.
static_assert(max_file_units == max_run_units, "file and run bounds differ");

namespace
{
// The memory one copy of the sheet takes: its records and the bytes of its
// texts.
int64_t copy_bytes(const t_result_sheet& sheet)
{
    int64_t bytes = static_cast<int64_t>(
        sizeof(t_result_sheet) + sheet.pieces.size() * sizeof(t_placed_piece) +
        sheet.cuts.size() * sizeof(t_cut_line) + sheet.wastes.size() * sizeof(t_waste_piece));
    bytes += sheet.board.label.length() + sheet.board.material.length();
    for (const t_placed_piece& piece : sheet.pieces)
        bytes += piece.label.length() + piece.customer.length() + piece.edge_bands.top_name.length() +
                 piece.edge_bands.left_name.length() + piece.edge_bands.bottom_name.length() +
                 piece.edge_bands.right_name.length();
    for (const t_waste_piece& waste : sheet.wastes)
        bytes += waste.label.length();
    return bytes;
}
} // namespace

t_ungroup_check t_analyzer::check_ungrouping() const
{
    // Results come from a run, which never places more than max_run_units
    // pieces, or from a project whose quantities and records were bounded on
    // reading one by one but not as their product: one sheet of 200 pieces,
    // of 1 000 cuts or of a label of 100 kB standing for 100 000 would take
    // gigabytes one by one.
    int64_t units = 0;
    int64_t bytes = 0;
    int64_t cuts = 0;
    int64_t wastes = 0;
    for (const t_result_sheet& sheet : result_sheets)
    {
        const int64_t copies = std::max<int64_t>(sheet.quantity, 1);
        const int64_t pieces = std::max(1, sheet.num_pieces());
        if (!add_file_units(units, copies * pieces))
            return ungroup_past_pieces;
        const int64_t one = copy_bytes(sheet);
        if (one > (max_ungrouped_bytes - bytes) / copies)
            return ungroup_past_memory;
        bytes += one * copies;
        // The plan is saved with its project, whose reader takes no more.
        cuts += copies * static_cast<int64_t>(sheet.cuts.size());
        wastes += copies * static_cast<int64_t>(sheet.wastes.size());
        if (cuts > max_project_cuts || wastes > max_project_wastes)
            return ungroup_past_cuts;
    }
    return ungroup_possible;
}

bool t_analyzer::ungroup_result_sheets()
{
    if (!can_ungroup_result_sheets())
        return false;
    // The copies are made before the plan changes, so that memory running out
    // on the way leaves every sheet and its quantity as they were; the
    // sheets then move into place without allocating.
    std::vector<t_result_sheet> copies;
    std::vector<t_result_sheet> single;
    try
    {
        std::size_t count = 0;
        for (const t_result_sheet& sheet : result_sheets)
            count += static_cast<std::size_t>(std::max(sheet.quantity, 1));
        single.reserve(count);
        copies.reserve(count - result_sheets.size());
        for (const t_result_sheet& sheet : result_sheets)
            for (int copy = 1; copy < sheet.quantity; ++copy)
            {
                copies.push_back(sheet);
                copies.back().quantity = 1;
            }
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
    bool any = false;
    auto copy = copies.begin();
    for (t_result_sheet& sheet : result_sheets)
    {
        const int n = sheet.quantity;
        if (n != 1)
            any = true;
        sheet.quantity = 1;
        single.push_back(std::move(sheet));
        for (int k = 1; k < n; ++k)
            single.push_back(std::move(*copy++));
    }
    result_sheets = std::move(single);
    sheets_grouped = 0;
    return any;
}
