// Removing and inserting a piece of the shown sheet through the layout editor,
// with the demand list, the sheet's totals and the material totals kept in step.

#include "core/real_helpers.h"
#include "editor/layout_editor.h"
#include "editor/sheet_bridge.h"
#include "model/unit_bound.h"
#include "run/analyzer.h"
#include "run/planned_materials.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace
{
using fn = t_fractional_number;

// Whether the plan, saved with its project, still reads back once a piece is
// inserted: the piece, at most two cuts that part it from the rest and the
// free rectangles left beside it.
bool plan_takes_an_insertion(const std::vector<t_result_sheet>& sheets)
{
    int64_t pieces = 1, cuts = 2, wastes = 2;
    for (const t_result_sheet& sheet : sheets)
    {
        pieces += sheet.num_pieces();
        cuts += sheet.num_cuts();
        wastes += sheet.num_wastes();
    }
    return pieces <= max_project_pieces && cuts <= max_project_cuts && wastes <= max_project_wastes;
}

// The sheet's cost as the rectangular flow prices it: by area, or by the share
// of the board that the pieces cover.
void reprice(t_result_sheet& sheet, const t_technical_parameters& technical)
{
    const double area = sheet.area_covered.to_double();
    const double price = sheet.board.sheet_price;
    if (technical.price_per_what == 1)
        sheet.solution_cost = area * price;
    else
    {
        const double board_area = sheet.board.length.to_double() * sheet.board.width.to_double();
        sheet.solution_cost = board_area > 0 ? area * price / board_area : 0.0;
    }
}

// A demand index after the row `removed` left the list: -1 for that row.
template <class Piece> void renumber(Piece& piece, int32_t removed)
{
    if (piece.demand_index == removed)
        piece.demand_index = -1;
    else if (piece.demand_index > removed)
        piece.demand_index -= 1;
}
} // namespace

// Every result names parts by their row, the bars and the true-shape sheets
// as much as the rectangular sheets.
void t_sheet_bridge::renumber_demand(int32_t removed_row)
{
    for (t_result_sheet& sheet : analyzer.result_sheets)
        for (t_placed_piece& piece : sheet.pieces)
            renumber(piece, removed_row);
    for (t_result_bar& bar : analyzer.result_bars)
        for (t_bar_piece& piece : bar.pieces)
            renumber(piece, removed_row);
    for (t_result_true_shape_sheet& sheet : analyzer.result_true_shape_sheets)
        for (t_placed_shape& piece : sheet.pieces)
            renumber(piece, removed_row);
}

int32_t t_sheet_bridge::remove_selected_piece_from_sheet(int32_t& remaining)
{
    remaining = -1;
    t_result_sheet* sheet = fields.current_sheet;
    const int32_t p = fields.selected_piece_index;
    edited_piece = -1;
    // While a plan is booked the pieces name the rows of the list kept for its
    // undo, not of the booked list.
    if (sheet == nullptr || p < 0 || p >= sheet->num_pieces() || analyzer.is_solution_applied() ||
        !load_sheet_into_layout_editor())
    {
        clear_selections();
        return -2;
    }
    take_sheet_out();
    editor.remove_piece(p);

    t_parts_list& parts = *analyzer.parts;
    int32_t r = sheet->pieces[static_cast<std::size_t>(p)].demand_index;
    if (r >= 0 && r < parts.count())
    {
        t_part& part = parts.rows[static_cast<std::size_t>(r)];
        // A sheet may hold more units than its row still asks for.
        part.quantity = std::max(part.quantity - sheet->quantity, 0);
        remaining = part.quantity;
        parts.saved = 0;
        if (remaining == 0)
        {
            parts.remove_at(r);
            renumber_demand(r);
        }
        fields.parts_modified = true;
    }
    else
        r = -1;

    t_placed_piece& removed = sheet->pieces[static_cast<std::size_t>(p)];
    // The rebuild has already given the piece's place to the offcuts.
    sheet->area_covered.subtract(fn::product(removed.length, removed.width));
    std::swap(removed, sheet->pieces.back());
    sheet->pieces.pop_back();
    reprice(*sheet, *analyzer.technical_parameters);
    put_sheet_back();
    clear_selections();
    return r;
}

int32_t t_sheet_bridge::insert_piece_into_sheet(t_part& part, int32_t& row)
{
    row = -1;
    t_result_sheet* sheet = fields.current_sheet;
    const int32_t w = fields.selected_waste_index;
    edited_piece = -1;
    if (sheet == nullptr || w < 0 || w >= sheet->num_wastes())
        return insert_piece_does_not_fit;
    if (analyzer.is_solution_applied())
        return insert_piece_editor_not_normal;
    part.quantity = sheet->quantity;
    part.material = sheet->board.material;
    part.grain = sheet->board.grain;
    if (!load_sheet_into_layout_editor(&part))
    {
        clear_selections();
        return insert_piece_not_scalable;
    }
    int32_t mode = 0;
    editor.get_mode(mode);
    if (mode != 0)
        return insert_piece_editor_not_normal;

    const t_technical_parameters& technical = *analyzer.technical_parameters;
    fn length, width;
    t_analyzer::rectangular_part_size(part, technical.rectangular, length, width);
    const t_waste_piece& waste = sheet->wastes[static_cast<std::size_t>(w)];
    // One rectangle for the fit test and the placement, into the waste the
    // user chose, which the editor holds at the same index: with a cut of 0
    // its corner lies on the edges of its neighbours too.
    const int32_t x1 = to_editor_units(waste.top_x);
    const int32_t y1 = to_editor_units(waste.top_y);
    const int32_t x2 = x1 + to_editor_units(length);
    const int32_t y2 = y1 + to_editor_units(width);
    bool fits = false;
    if (length.to_double() > 0 && width.to_double() > 0)
        editor.can_insert_piece_into(w, x1, y1, x2, y2, 0, fits);
    if (!fits)
        return insert_piece_does_not_fit;
    if (!plan_takes_an_insertion(analyzer.result_sheets))
        return insert_piece_past_the_plan_elements;

    t_parts_list& parts = *analyzer.parts;
    const t_parts_list parts_before = parts;
    const t_result_sheet sheet_before = *sheet;
    take_sheet_out();
    sheet->pieces.emplace_back();
    edited_piece = sheet->num_pieces() - 1;
    const auto put_back_as_before = [&]
    {
        edited_piece = -1;
        *sheet = sheet_before;
        parts = parts_before;
        put_sheet_back();
    };
    int32_t r = -1;
    {
        // On a sheet planned with no material, the piece joins the row it is
        // alike with in the tables, whatever material that row keeps for
        // its file.
        std::optional<t_planned_materials> planned;
        if (part.material.length() == 0)
            planned.emplace(analyzer);
        r = parts.add_or_merge(part, sheet->quantity);
    }
    if (parts.count() > max_file_units)
    {
        put_back_as_before();
        return insert_piece_past_the_parts_rows;
    }
    int32_t first_rectangle, second_rectangle, first_cut, second_cut;
    uint8_t done = 0;
    editor.insert_piece_into(w, x1, y1, x2, y2, 0, 0, r, first_rectangle, second_rectangle, first_cut,
                             second_cut, done);
    if (done != 1)
    {
        // The fit test agreed, so this is not expected; the sheet and the
        // demand are put back as they were all the same.
        put_back_as_before();
        return insert_piece_does_not_fit;
    }
    edited_piece = -1;

    t_placed_piece& piece = sheet->pieces.back();
    piece.label = part.label;
    piece.customer = part.customer;
    piece.color = part.color;
    piece.grain = part.grain;
    piece.allow_rotation = part.allow_rotation;
    piece.edge_bands = part.edge_bands;
    piece.grinding = part.grinding;
    piece.id = part.id;
    piece.demand_index = r;
    sheet->area_covered.add(fn::product(piece.length, piece.width));
    reprice(*sheet, technical);
    put_sheet_back();
    fields.parts_modified = true;
    clear_selections();
    row = r;
    return insert_piece_done;
}
