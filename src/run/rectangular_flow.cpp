// The rectangular flow: material by material, the rectangular parts and stock
// go to the rectangular engine in integers of one power-of-ten scale, and the
// engine's sheets come back as exact result sheets, identical ones merged.

#include "core/real_helpers.h"
#include "model/decimal_scaling.h"
#include "run/analyzer.h"
#include "run/engine_units.h"
#include "run/flow_groups.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{

typedef t_fractional_number fn;

// The extent of a piece or waste: rounded half away from zero to the
// material's decimals, then a fraction when fractions are in use.
fn extent(int32_t from, int32_t to, double scale, int decimals, bool fractions)
{
    fn value;
    // The subtraction is done in double, so coordinates far apart cannot overflow 32 bits. With
    // scale 10 and one decimal, 105 to 1360 gives 125.5.
    value.from_double(round_to_decimals(decimals, (static_cast<double>(to) - from) / scale));
    if (fractions)
        value.real_to_fraction(scale);
    return value;
}

} // namespace

// Every length is converted with the scale of the current material, so this must be called again
// whenever the scale changes and before the engine runs. Counts and choices go over unscaled, and
// switches become 0 or 1.
void t_analyzer::set_rectangular_parameters(const t_technical_parameters& technical, double scale)
{
    const t_rectangular_technical_parameters& r = technical.rectangular;
    t_rectangular_engine& e = rectangular_engine;
    e.set_cutter_thickness(to_engine(r.cutter_thickness, scale));
    e.set_minimal_break_width(to_engine(r.minimal_break_width, scale));
    e.set_minimal_break_length(to_engine(r.minimal_break_length_2d, scale));
    e.set_optimization_level(r.optimization_level);
    e.set_random_seed(r.random_seed);
    e.set_cut_all_strips_first(r.cut_all_strips_first ? 1 : 0);
    e.set_first_direction_multi_stages(r.first_direction_multi_stages);
    e.set_single_piece_strips(r.single_piece_strips ? 1 : 0);
    e.set_waste_type(r.waste_type);
    e.set_only_pieces_of_the_same_size_in_a_strip(r.only_pieces_of_the_same_size_in_a_strip ? 1 : 0);
    e.set_number_of_stages(r.number_of_stages);
    e.set_size_tolerance(to_engine(r.size_tolerance, scale));
    e.set_maximal_cut_length(to_engine(r.maximal_cut_length, scale));
    e.set_minimal_useful_size(to_engine(r.minimal_useful_size, scale));
}

// Turns rows into single units for the engine and runs the chosen strategy. The two counts are
// units, not rows, and bound the loops below. With no parts or no stock nothing runs, and the
// placed count stays as the caller set it.
void t_analyzer::run_rectangular_engine(const t_parts_list& material_parts, int part_count,
                                        const t_stock_list& material_stock, int stock_count)
{
    if (part_count <= 0 || stock_count <= 0)
        return;
    const t_rectangular_technical_parameters& r = technical_parameters->rectangular;
    const double s = sheet_scale;
    t_rectangular_engine& e = rectangular_engine;

    e.allocate_parts(part_count);
    int i = 0;
    for (const t_part& part : material_parts.rows)
    {
        fn length, width;
        rectangular_part_size(part, r, length, width);
        const int32_t engine_length = to_engine(length, s);
        const int32_t engine_width = to_engine(width, s);
        // The unit index runs on across rows: quantities 2 and 3 fill places 0 to 1 and 2 to 4.
        // The row's index travels along as an id, which the conversion of the sheets later uses to
        // find the row in the full parts list.
        for (int unit = 0; unit < part.quantity && i < part_count; ++unit, ++i)
            // Each row in its own mode, whatever the material's first row
            // uses: a row without a rotation setting follows its grain, any
            // other keeps its rotation permission.
            if (part.allow_rotation == 255)
                e.set_part_with_grain(i, engine_length, engine_width, part.grain, part.index, 0);
            else
                e.set_part_with_rotation(i, engine_length, engine_width, part.allow_rotation, part.index, 0);
    }

    e.allocate_stock(stock_count);
    // The right and bottom trims are applied once, either here or by the engine. For a length of
    // 2000 with trims of 10 left and 20 right, the engine gets 1970 and no right trim when
    // everything is trimmed from the beginning, otherwise 1990 and a right trim of 20.
    const double far_trims = r.trim_everything_from_beginning ? 0.0 : 1.0;
    i = 0;
    for (const t_stock_item& item : material_stock.rows)
    {
        // The left and top trims come off in both cases and the engine is told they are zero. The
        // conversion of the sheets adds them back to the coordinates.
        fn length = fn::difference(item.length, item.trims.left);
        fn width = fn::difference(item.width, item.trims.top);
        if (r.trim_everything_from_beginning)
        {
            length.subtract(item.trims.right);
            width.subtract(item.trims.bottom);
        }
        const int32_t bottom = to_engine(item.trims.bottom.to_double() * far_trims, s);
        const int32_t right = to_engine(item.trims.right.to_double() * far_trims, s);
        for (int unit = 0; unit < item.quantity && i < stock_count; ++unit, ++i)
            e.set_stock(i, to_engine(length, s), to_engine(width, s), 0, 0, bottom, right, item.index,
                        item.priority, item.grain, item.price);
    }

    // A choice outside the three strategies (a hand-edited settings file) runs
    // the nearest one rather than nothing.
    switch (std::clamp(r.which_optimization_engine, 0, 2))
    {
    case 0:
        e.run_strategy_0();
        break;
    case 1:
        e.run_strategy_1();
        break;
    // After the clamp only 2 gets here, so a setting of 7 runs the same strategy as 2, and a
    // negative one runs strategy 0.
    default:
        e.run_strategy_2();
        break;
    }
}

void t_analyzer::relay_rectangular_progress(void* data)
{
    t_analyzer& a = *static_cast<t_analyzer*>(data);
    // Progress is reported before the stop is checked, so a stop requested during that call
    // reaches the engine at once.
    if (a.progress)
        a.progress();
    if (a.is_stop_requested())
        a.rectangular_engine.stop();
}

// Rebuilds one engine sheet in the user's units, with coordinates measured from the corner of the
// untrimmed board. The scale and decimals must still be those the engine was run with.
void t_analyzer::convert_rectangular_sheet(int i, t_result_sheet& sheet) const
{
    const t_rectangular_engine& e = rectangular_engine;
    const t_technical_parameters& technical = *technical_parameters;
    const t_rectangular_technical_parameters& r = technical.rectangular;
    const double s = sheet_scale;
    const int n = sheet_decimals;
    const bool fractions = fractions_in_use();

    sheet.init();
    sheet.quantity = 1;

    int32_t engine_stock = -1;
    int64_t row_id = -1;
    e.get_sheet_stock(i, engine_stock, row_id);
    int32_t engine_length = 0, engine_width = 0, top = 0, left = 0, bottom = 0, right = 0, priority = 0;
    int64_t stock_id = -1;
    uint8_t grain = 255;
    double engine_price = 0.0;
    e.get_stock(engine_stock, engine_length, engine_width, top, left, bottom, right, stock_id, priority,
                grain, engine_price);
    // The id is checked against the stock list before it is used as an index. Without a matching
    // row, the trims, price and label come from a default record and the stock index is -1.
    const bool row_known = row_id >= 0 && row_id < stock->count();
    const t_stock_item no_row;
    const t_stock_item& row = row_known ? stock->rows[static_cast<std::size_t>(row_id)] : no_row;

    t_result_board& board = sheet.board;
    board.stock_index = row_known ? static_cast<int32_t>(row_id) : -1;
    board.id = row.id;
    board.priority = priority;
    board.grain = grain;
    board.trim = row.trims;
    board.sheet_price = row.price;
    board.label = row.label;
    board.length = from_engine(engine_length, s, fractions, s);
    board.width = from_engine(engine_width, s, fractions, s);
    // Undoes the trimming done before the run. With left 10 and right 20, an engine length of 1990
    // becomes 2000 by adding the left trim alone, while 1970 needs both.
    board.width.add(row.trims.top);
    board.length.add(row.trims.left);
    if (r.trim_everything_from_beginning)
    {
        board.width.add(row.trims.bottom);
        board.length.add(row.trims.right);
    }
    if (fractions)
    {
        // Fractions are made only after the last trim has been added, so they describe the final
        // sizes.
        board.trim.bottom.real_to_fraction(s);
        board.trim.right.real_to_fraction(s);
        board.width.real_to_fraction(s);
        board.length.real_to_fraction(s);
    }
    board.top_x.init();
    board.top_y.init();
    board.bottom_x = board.length;
    board.bottom_y = board.width;

    double engine_surface = 0.0, engine_cut_length = 0.0;
    int32_t ignored_index = 0;
    int64_t ignored_id = 0;
    e.get_sheet_waste_surface(i, engine_surface, ignored_index, ignored_id);
    e.get_sheet_cut_length(i, engine_cut_length, ignored_index, ignored_id);
    // A surface carries the scale twice: one division is done here and the other by the
    // conversion. With scale 10, an engine surface of 2500 becomes 250 and then 25.
    sheet.waste_surface = from_engine(engine_surface / s, s, fractions, s * s);
    sheet.cut_length = from_engine(engine_cut_length, s, fractions, s);
    sheet.area_covered.init();

    // Engine coordinates start inside the top and left trims.
    const auto corner = [&](int32_t engine_value, const fn& trim)
    { return fn::sum(from_engine(engine_value, s, fractions, s), trim); };

    int32_t count = 0;
    e.get_sheet_number_of_pieces(i, count, ignored_index, ignored_id);
    // A negative count is taken as zero, since the cast would otherwise turn it into a huge size.
    sheet.pieces.resize(static_cast<std::size_t>(std::max(count, 0)));
    for (int j = 0; j < count; ++j)
    {
        int32_t tx = 0, ty = 0, bx = 0, by = 0, engine_part = -1;
        uint8_t rotated = 0;
        int64_t part_id = -1;
        e.get_sheet_piece(i, j, tx, ty, bx, by, rotated, ignored_index, engine_part, ignored_id, part_id);
        t_placed_piece& piece = sheet.pieces[static_cast<std::size_t>(j)];
        piece.top_x = corner(tx, row.trims.left);
        piece.bottom_x = corner(bx, row.trims.left);
        piece.top_y = corner(ty, row.trims.top);
        piece.bottom_y = corner(by, row.trims.top);
        // A piece whose id matches no part row still gets its position and size, but keeps the
        // default label, customer and edge bands.
        if (part_id >= 0 && part_id < parts->count())
        {
            const t_part& part = parts->rows[static_cast<std::size_t>(part_id)];
            piece.demand_index = static_cast<int32_t>(part_id);
            piece.id = part.id;
            piece.label = part.label;
            piece.customer = part.customer;
            piece.color = part.color;
            piece.allow_rotation = part.allow_rotation;
            piece.grain = part.grain;
            piece.edge_bands = part.edge_bands;
            piece.grinding = part.grinding;
        }
        piece.rotated = rotated;
        // Turning must follow the copy from the part row, which would otherwise overwrite the
        // turned bands and grinding with the unturned ones.
        piece.edge_bands.set_rotated(rotated);
        piece.grinding.rotate(rotated);
        // Sizes are those of the piece as it lies on the sheet, so a rotated piece has its length
        // and width exchanged. They are taken from the engine's coordinates, which the trims do
        // not affect.
        piece.length = extent(tx, bx, s, n, fractions);
        piece.width = extent(ty, by, s, n, fractions);
        sheet.area_covered.add(fn::product(piece.length, piece.width));
    }

    const double area = sheet.area_covered.to_double();
    // The engine's price is either per unit of area or for the whole sheet. In the second case the
    // pieces bear their share: 500000 covered on a board of 1000 by 2000 at price 40 costs 10. A
    // board without area costs 0, which avoids a division by zero.
    if (technical.price_per_what == 1)
        sheet.solution_cost = area * engine_price;
    else
    {
        const double sheet_area = board.length.to_double() * board.width.to_double();
        sheet.solution_cost = sheet_area > 0 ? area * engine_price / sheet_area : 0.0;
    }
    // An area is a product of two lengths, so its fraction needs the square of the scale: tenths
    // times tenths are hundredths.
    if (fractions)
        sheet.area_covered.real_to_fraction(s * s);

    e.get_sheet_number_of_wastes(i, count, ignored_index, ignored_id);
    sheet.wastes.resize(static_cast<std::size_t>(std::max(count, 0)));
    for (int j = 0; j < count; ++j)
    {
        int32_t tx = 0, ty = 0, bx = 0, by = 0;
        e.get_sheet_waste(i, j, tx, ty, bx, by, ignored_index, ignored_id);
        t_waste_piece& waste = sheet.wastes[static_cast<std::size_t>(j)];
        waste.top_x = corner(tx, row.trims.left);
        waste.bottom_x = corner(bx, row.trims.left);
        waste.top_y = corner(ty, row.trims.top);
        waste.bottom_y = corner(by, row.trims.top);
        waste.length = extent(tx, bx, s, n, fractions);
        waste.width = extent(ty, by, s, n, fractions);
        // Being too small in one direction is enough. With a minimal useful size of 100, a waste
        // of 2000 by 80 adds 160000 here, while one of 100 by 100 adds nothing.
        if (fn::less(waste.length, r.minimal_useful_size) || fn::less(waste.width, r.minimal_useful_size))
            sheet.garbage_waste.add(fn::product(waste.length, waste.width));
    }

    e.get_sheet_number_of_cuts(i, count, ignored_index, ignored_id);
    sheet.cuts.resize(static_cast<std::size_t>(std::max(count, 0)));
    for (int j = 0; j < count; ++j)
    {
        int32_t tx = 0, ty = 0, bx = 0, by = 0, thickness = 0, level = 0;
        e.get_sheet_cut(i, j, tx, ty, bx, by, thickness, level, ignored_index, ignored_id);
        t_cut_line& cut = sheet.cuts[static_cast<std::size_t>(j)];
        // Cut ends are shifted by the trims like piece corners. The thickness is a plain length
        // and is only scaled, and the level is copied as it is.
        cut.top_x = corner(tx, row.trims.left);
        cut.bottom_x = corner(bx, row.trims.left);
        cut.top_y = corner(ty, row.trims.top);
        cut.bottom_y = corner(by, row.trims.top);
        cut.thickness = from_engine(thickness, s, fractions, s);
        cut.level = level;
    }
}

void t_analyzer::on_rectangular_solution(void* data)
{
    t_analyzer& a = *static_cast<t_analyzer*>(data);
    a.rectangular_engine.get_number_of_sheets(a.sheet_count);
    a.rectangular_engine.get_number_of_placed_pieces(a.sheet_placed_count);
    // Marks where this run's sheets begin, because the list may already hold those of earlier
    // materials.
    const std::size_t first = a.result_sheets.size();
    for (int i = 0; i < a.sheet_count; ++i)
    {
        a.result_sheets.emplace_back();
        a.convert_rectangular_sheet(i, a.result_sheets.back());
    }
    // Only the sheets of this run of the engine are looked at: those of an
    // earlier material hold pieces of other part rows and equal none of
    // them. Memory running out leaves the sheets one by one, each of
    // quantity 1.
    bool any = false;
    // The flag is only ever raised here. The flow clears it once at its start, so a merge in one
    // material stays recorded when a later one has none.
    if (group_equal_sheets(a.result_sheets, first, any) && any)
        a.sheets_grouped = 1;
}

// Plans one group of parts at a time and appends its sheets to the results, which the caller has
// emptied. A group that cannot be planned is noted in the summary and the next one is tried, so a
// status other than done can come with usable sheets.
t_run_summary t_analyzer::run_rectangular_flow(const t_progress_function& progress_function)
{
    t_run_summary summary;
    sheet_decimals = 0;
    progress = progress_function;
    sheet_scale = 1.0;
    sheets_grouped = 0;
    std::vector<t_plan_group> handled;
    bool planned_any = false;

    for (const t_part& first : parts->rows)
    {
        if (progress)
            progress();
        // Reset for each group, because the engine run may return early and the count of the
        // previous material would then be compared with this one's units.
        sheet_placed_count = 0;
        const t_cstring& material = first.material;
        // Fails when an earlier row has already brought up the group, so part rows of materials A,
        // B and A lead to two passes.
        if (!add_group_of(handled, first, plan_table_rows_as_one_material))
            continue;
        const t_plan_group group = handled.back();

        t_parts_list material_parts;
        int32_t expected = 0;
        // A group that counts as true shape collects nothing and is skipped by the empty check
        // below.
        if (!group.is_true_shape(*parts, *stock))
            expected = collect_group_rows(
                *parts,
                [&](const t_part& part) { return part.use_it && group.holds(part) && part.is_rectangle(); },
                material_parts);
        if (material_parts.rows.empty())
            continue;
        // A stop before the first material skips the flow; after it, the
        // materials not reached stay unplanned and the run is not done.
        if (is_stop_requested())
        {
            if (!planned_any)
                break;
            // Rows without units leave nothing unplaced, so the search goes on for a group that
            // has some before the run is marked as incomplete.
            if (expected == 0)
                continue;
            if (summary.status == run_status_done)
                summary.status = run_status_parts_not_placed;
            break;
        }

        t_stock_list material_stock;
        const int32_t sheets = collect_group_rows(
            *stock,
            [&](const t_stock_item& item)
            { return item.use_it && group.holds(item) && item.has_rectangular_outline(); },
            material_stock);
        if (material_stock.rows.empty())
        {
            summary.status = run_status_parts_not_placed;
            continue;
        }

        double scale = 1.0;
        int digits = 0;
        if (!find_group_scale(material_parts, material_stock, *technical_parameters, scaling_kind_rectangular,
                              scale, digits, summary))
            continue;
        // Scale and decimals are kept in members because the conversion of the sheets reads them
        // from there. They must be set before the parameters are converted and the engine runs.
        sheet_scale = scale;
        sheet_decimals = digits;

        set_rectangular_parameters(*technical_parameters, sheet_scale);
        const std::size_t sheets_before = result_sheets.size();
        planned_any = true;
        run_rectangular_engine(material_parts, expected, material_stock, sheets);
        for (std::size_t k = sheets_before; k < result_sheets.size(); ++k)
        {
            t_result_board& board = result_sheets[k].board;
            // The label and grain are taken from the stock row itself. A board without a known row
            // keeps what the conversion gave it, but still gets the material.
            if (board.stock_index >= 0 && board.stock_index < stock->count())
            {
                const t_stock_item& row = stock->rows[static_cast<std::size_t>(board.stock_index)];
                board.label = row.label;
                board.grain = row.grain;
            }
            board.material = material;
        }

        // With 12 units expected and 10 placed, the run is reported as incomplete. A status set by
        // an earlier material is kept.
        if (expected != 0 && expected != sheet_placed_count && summary.status == run_status_done)
            summary.status = run_status_parts_not_placed;
    }

    // The totals are computed once, after the last material, and also when a stop has ended the
    // loop early, so they match whatever sheets exist.
    compute_sheet_statistics();
    compute_edge_band_totals();
    if (progress)
        progress();
    return summary;
}
