// Loading the shown result sheet into the layout editor and rebuilding it from
// the editor's layout; the cut and move edits of the diagram.

#include "editor/sheet_bridge.h"

#include "core/real_helpers.h"
#include "editor/layout_editor.h"
#include "model/decimal_scaling.h"
#include "run/analyzer.h"

#include <cmath>
#include <utility>

namespace
{
// The bridge whose edit is under way: the editor's hook takes no argument.
t_sheet_bridge* active_bridge = nullptr;

using fn = t_fractional_number;

// Raises the scale for one sheet value and checks it against the cap.
bool take_value(const fn& value, double& scale, int& digits)
{
    // The value at fault is dropped here, so callers learn only that the scale could not be
    // raised.
    fn offending;
    return raise_decimal_scale(value, scale, digits, offending);
}

bool take_corners(const fn& a, const fn& b, const fn& c, const fn& d, double& scale, int& digits)
{
    // The scale reached for one value is the starting point for the next, so after the fourth it
    // serves all of them; the first failure ends the chain.
    return take_value(a, scale, digits) && take_value(b, scale, digits) && take_value(c, scale, digits) &&
           take_value(d, scale, digits);
}

bool within_cap(const fn& value, double scale)
{
    // Tests the value at a scale already settled, without raising it.
    fn offending;
    return fits_integer_range(value, offending, scale);
}
} // namespace

t_sheet_bridge::t_sheet_bridge(t_analyzer& analyzer, t_layout_editor& editor,
                               const t_sheet_edit_fields& fields)
    : analyzer(analyzer), editor(editor), fields(fields)
{
}

t_sheet_bridge::~t_sheet_bridge()
{
    // An edit that was cut short must not leave the sheet missing from the material totals.
    put_sheet_back();
    // The editor may still hold the hook after this bridge is gone; with the pointer cleared,
    // rebuild_hook does nothing. Another bridge that has become active since is left alone.
    if (active_bridge == this)
        active_bridge = nullptr;
}

void t_sheet_bridge::rebuild_hook()
{
    if (active_bridge != nullptr)
        active_bridge->rebuild_sheet_from_layout_editor();
}

void t_sheet_bridge::activate()
{
    // The latest bridge to load a sheet receives the editor's hook calls, so the pointer and the
    // hook are set together.
    active_bridge = this;
    editor.edit_done_hook = &t_sheet_bridge::rebuild_hook;
}

// The board, the pieces with their bands and grinding, the technical values
// and the part decide the factor as for a run; the corners of the pieces,
// wastes and cuts join them, since a hand edit may have left any of them
// between the steps of the sizes.
bool t_sheet_bridge::scale_for(const t_part* extra_part, double& scale, int& digits, fn& offending) const
{
    // The sheet is dereferenced unchecked: both paths into this method test current_sheet for null
    // first.
    const t_result_sheet& sheet = *fields.current_sheet;
    const t_technical_parameters& technical = *analyzer.technical_parameters;
    scale = 1.0;
    digits = 0;
    const bool found = extra_part != nullptr
                           ? find_sheet_decimal_scale(sheet, *extra_part, technical, scale, digits, offending)
                           : find_sheet_decimal_scale_no_part(sheet, technical, scale, digits, offending);
    if (!found)
        return false;
    // The corners carry on from the scale the sizes reached: if the sizes needed 10, a corner at
    // 3.25 raises it to 100 with 2 digits.
    for (const t_placed_piece& p : sheet.pieces)
        if (!take_corners(p.top_x, p.top_y, p.bottom_x, p.bottom_y, scale, digits))
            return false;
    for (const t_waste_piece& w : sheet.wastes)
        if (!take_corners(w.top_x, w.top_y, w.bottom_x, w.bottom_y, scale, digits))
            return false;
    for (const t_cut_line& c : sheet.cuts)
        if (!take_corners(c.top_x, c.top_y, c.bottom_x, c.bottom_y, scale, digits) ||
            !take_value(c.thickness, scale, digits))
            return false;
    // The factor may have grown past what the first values were checked for.
    const auto fits = [scale](const fn& a, const fn& b, const fn& c, const fn& d)
    { return within_cap(a, scale) && within_cap(b, scale) && within_cap(c, scale) && within_cap(d, scale); };
    const t_trim& trim = sheet.board.trim;
    if (!fits(sheet.board.length, sheet.board.width, technical.rectangular.cutter_thickness,
              technical.rectangular.maximal_cut_length) ||
        !fits(trim.top, trim.left, trim.bottom, trim.right))
        return false;
    // The part's sizes are tested again at the final factor, and here the value that is too large
    // does reach the caller through offending.
    if (extra_part != nullptr)
        for (const fn* size : {&extra_part->length, &extra_part->width})
            if (!fits_integer_range(*size, offending, scale))
                return false;
    for (const t_placed_piece& p : sheet.pieces)
        if (!fits(p.top_x, p.top_y, p.bottom_x, p.bottom_y))
            return false;
    return true;
}

bool t_sheet_bridge::find_scale(const t_part* extra_part)
{
    double scale = 1.0;
    int digits = 0;
    fn offending;
    // The search runs on locals, so a sheet that cannot be scaled leaves the factor and decimals
    // of the last successful load in place.
    if (!scale_for(extra_part, scale, digits, offending))
        return false;
    fields.unit_factor = scale;
    fields.decimals = digits;
    return true;
}

bool t_sheet_bridge::sheet_takes_sizes_of(const t_part& part, t_fractional_number& offending) const
{
    if (fields.current_sheet == nullptr)
        return true;
    // The scale found here is thrown away; asking about a part does not disturb the unit factor
    // that later conversions use.
    double scale = 1.0;
    int digits = 0;
    return scale_for(&part, scale, digits, offending);
}

int32_t t_sheet_bridge::to_editor_units(double value) const
{
    // Rounding matters because the product is a double: 0.29 times 100 comes out just under 29,
    // and a bare cast would give 28.
    return static_cast<int32_t>(round_to_nearest(value * fields.unit_factor));
}

int32_t t_sheet_bridge::to_editor_units(const t_fractional_number& value) const
{
    return to_editor_units(value.to_double());
}

t_fractional_number t_sheet_bridge::from_editor_units(int64_t value) const
{
    const double s = fields.unit_factor;
    fn result;
    if (fractions)
    {
        // The quotient is a double first and is then turned into a fraction with the factor as the
        // base, so the sheet keeps its fractional notation.
        result.from_double(static_cast<double>(value) / s);
        result.real_to_fraction(s);
    }
    else
        result.from_double(round_to_decimals(fields.decimals, static_cast<double>(value) / s));
    return result;
}

t_fractional_number t_sheet_bridge::extent(int32_t from, int32_t to) const
{
    // The difference is taken between integers and converted once, so no rounding of two separate
    // corners enters it. Widening before the subtraction keeps it from overflowing 32 bits.
    return from_editor_units(static_cast<int64_t>(to) - from);
}

bool t_sheet_bridge::load_sheet_into_layout_editor(const t_part* extra_part)
{
    if (!analyzer.is_idle() || fields.current_sheet == nullptr)
        return false;
    // This has to come before any conversion below, since to_editor_units multiplies by the factor
    // stored here. Up to this point the editor is untouched, so a refusal leaves its layout as it
    // was.
    if (!find_scale(extra_part))
        return false;
    // Remembered for the way back: from_editor_units chooses between fractions and decimals by
    // this flag.
    fractions = analyzer.first_fraction_row != notation_row_none;
    const t_result_sheet& sheet = *fields.current_sheet;
    const t_rectangular_technical_parameters& r = analyzer.technical_parameters->rectangular;

    // The editor may have been left in another mode; in mode 1 its fit test refuses every
    // insertion, and a move would fail with it.
    editor.set_mode(0);
    // The offcuts of a plan run on through the bottom and right trims (the
    // flow lays the sheet inside the top and left ones only): the editor
    // needs the trims to keep a moved or inserted piece off them.
    const t_trim& trim = sheet.board.trim;
    editor.set_sheet(to_editor_units(sheet.board.length), to_editor_units(sheet.board.width),
                     to_editor_units(trim.top), to_editor_units(trim.left), to_editor_units(trim.bottom),
                     to_editor_units(trim.right));
    editor.set_maximal_cut_length(to_editor_units(r.maximal_cut_length));
    editor.set_minimal_break_width(to_editor_units(r.minimal_break_width));
    editor.set_cutter_thickness(to_editor_units(r.cutter_thickness));
    editor.set_size_tolerance(to_editor_units(r.size_tolerance));
    editor.set_minimal_useful_size(to_editor_units(r.minimal_useful_size));
    editor.set_first_direction_multi_stages(r.first_direction_multi_stages);
    editor.set_number_of_stages(r.number_of_stages);
    editor.set_only_pieces_of_the_same_size_in_a_strip(r.only_pieces_of_the_same_size_in_a_strip);
    editor.set_single_piece_strips(r.single_piece_strips);

    // Records go in at the same positions they have in the sheet, for pieces, wastes and cuts
    // alike. That is why the edits below can hand a sheet index straight to the editor.
    editor.allocate_pieces(sheet.num_pieces());
    for (int i = 0; i < sheet.num_pieces(); ++i)
    {
        const t_placed_piece& p = sheet.pieces[static_cast<std::size_t>(i)];
        editor.set_piece(i, to_editor_units(p.top_x), to_editor_units(p.top_y), to_editor_units(p.bottom_x),
                         to_editor_units(p.bottom_y), p.rotated, p.demand_index);
    }
    editor.allocate_wastes(sheet.num_wastes());
    for (int i = 0; i < sheet.num_wastes(); ++i)
    {
        const t_waste_piece& w = sheet.wastes[static_cast<std::size_t>(i)];
        editor.set_waste(i, to_editor_units(w.top_x), to_editor_units(w.top_y), to_editor_units(w.bottom_x),
                         to_editor_units(w.bottom_y));
    }
    editor.allocate_cuts(sheet.num_cuts());
    for (int i = 0; i < sheet.num_cuts(); ++i)
    {
        const t_cut_line& c = sheet.cuts[static_cast<std::size_t>(i)];
        editor.set_cut(i, to_editor_units(c.top_x), to_editor_units(c.top_y), to_editor_units(c.bottom_x),
                       to_editor_units(c.bottom_y), to_editor_units(c.thickness));
    }
    // Installed last, once the layout is complete, so a refused load does not redirect the hook.
    activate();
    return true;
}

void t_sheet_bridge::take_sheet_out()
{
    // An edit may trigger the rebuild more than once. The sheet is subtracted the first time only,
    // while its amounts are still those that were added to the totals.
    if (taken_out != nullptr || fields.current_sheet == nullptr)
        return;
    taken_out = fields.current_sheet;
    analyzer.sheet_material_totals.remove_sheet(*taken_out);
}

void t_sheet_bridge::put_sheet_back()
{
    if (taken_out == nullptr)
        return;
    // The sheet is added with the amounts it has now, so this must follow all changes to it. When
    // no rebuild ran, taken_out is null and the totals stay as they are.
    analyzer.sheet_material_totals.add_sheet(*taken_out);
    taken_out = nullptr;
}

// A piece's or waste's length runs along x, its width along y.
template <class Rectangle>
void t_sheet_bridge::write_rectangle(Rectangle& r, int32_t tx, int32_t ty, int32_t bx, int32_t by) const
{
    r.top_x = from_editor_units(tx);
    r.top_y = from_editor_units(ty);
    r.bottom_x = from_editor_units(bx);
    r.bottom_y = from_editor_units(by);
    // Taken from the editor's integers rather than from the converted corners, so the size does
    // not depend on where the rectangle lies.
    r.length = extent(tx, bx);
    r.width = extent(ty, by);
}

void t_sheet_bridge::rebuild_sheet_from_layout_editor()
{
    if (fields.current_sheet == nullptr)
        return;
    // Must precede the first write below: remove_sheet has to see the old cuts and wastes.
    take_sheet_out();
    t_result_sheet& sheet = *fields.current_sheet;

    // The list is replaced by blank records, as many as the editor holds; a negative count is
    // taken as 0.
    sheet.cuts.assign(static_cast<std::size_t>(std::max(editor.get_cut_count(), 0)), t_cut_line());
    sheet.cut_length.init();
    for (int i = 0; i < sheet.num_cuts(); ++i)
    {
        int32_t tx = 0, ty = 0, bx = 0, by = 0, thickness = 0;
        editor.get_cut(i, tx, ty, bx, by, thickness);
        t_cut_line& c = sheet.cuts[static_cast<std::size_t>(i)];
        c.top_x = from_editor_units(tx);
        c.top_y = from_editor_units(ty);
        c.bottom_x = from_editor_units(bx);
        c.bottom_y = from_editor_units(by);
        c.thickness = from_editor_units(thickness);
        // For a cut along one axis the other extent is 0, so adding both gives its length without
        // asking its direction: from (0, 300) to (1200, 300) adds 0 and 1200.
        sheet.cut_length.add(extent(ty, by)).add(extent(tx, bx));
    }

    // Cut edits set edited_piece to -1 and skip this step. A move takes the piece out of the
    // editor and inserts it anew, so its new place is read from the editor's last record, while
    // the sheet keeps the piece at its old index. The rotation and id read here are not used;
    // move_piece sets the orientation itself.
    if (edited_piece >= 0 && edited_piece < sheet.num_pieces() && editor.get_piece_count() > 0)
    {
        int32_t tx = 0, ty = 0, bx = 0, by = 0;
        uint8_t rotated = 0;
        int64_t id = 0;
        editor.get_piece(editor.get_piece_count() - 1, tx, ty, bx, by, rotated, id);
        write_rectangle(sheet.pieces[static_cast<std::size_t>(edited_piece)], tx, ty, bx, by);
    }

    // The threshold is compared in the sheet's exact numbers, not in rounded editor units.
    const fn& useful = analyzer.technical_parameters->rectangular.minimal_useful_size;
    // The offcuts are what the editor left free: the kerf of new cuts is no
    // longer offcut, the kerf of a removed cut is offcut again.
    sheet.garbage_waste.init();
    sheet.waste_surface.init();
    sheet.wastes.assign(static_cast<std::size_t>(std::max(editor.get_waste_count(), 0)), t_waste_piece());
    for (int i = 0; i < sheet.num_wastes(); ++i)
    {
        int32_t tx = 0, ty = 0, bx = 0, by = 0;
        editor.get_waste(i, tx, ty, bx, by);
        t_waste_piece& w = sheet.wastes[static_cast<std::size_t>(i)];
        write_rectangle(w, tx, ty, bx, by);
        // All wastes count towards the surface, and those with a side below the useful size count
        // as garbage too. With a minimum of 50, a 40 by 900 strip adds 36000 to both sums, while a
        // 50 by 50 piece adds to the surface only.
        sheet.waste_surface.add(fn::product(w.width, w.length));
        if (fn::less(w.width, useful) || fn::less(w.length, useful))
            sheet.garbage_waste.add(fn::product(w.width, w.length));
    }
}

bool t_sheet_bridge::remove_cut(int32_t cut)
{
    // Set before the editor works, since the rebuild reads it and must not write a piece left over
    // from another edit.
    edited_piece = -1;
    if (!load_sheet_into_layout_editor())
        return false;
    // The editor's removal hands back no result here, so success is read from the number of cuts
    // before and after.
    const int32_t before = editor.get_cut_count();
    editor.remove_cut(cut);
    put_sheet_back();
    // The cuts were rebuilt, so an old index could now point at a different cut. The selection is
    // dropped even when the editor refused.
    fields.selected_cut_index = -1;
    return editor.get_cut_count() != before;
}

bool t_sheet_bridge::can_remove_cut(int32_t cut)
{
    bool removable = false;
    // The answer comes from a fresh load, so it reflects the sheet as shown now; a sheet that
    // cannot be loaded counts as having no removable cut.
    if (load_sheet_into_layout_editor())
        editor.can_remove_cut(cut, removable);
    return removable;
}

// A pointer position picks a junction: truncated, not rounded, into editor units.
bool t_sheet_bridge::can_change_cut_direction(int32_t cut, double x, double y)
{
    bool possible = false;
    // At factor 10 a pointer at 12.39 becomes 123.
    if (load_sheet_into_layout_editor())
        editor.can_change_cut_direction(cut, static_cast<int32_t>(x * fields.unit_factor),
                                        static_cast<int32_t>(y * fields.unit_factor), possible);
    return possible;
}

bool t_sheet_bridge::change_cut_direction(int32_t cut, double x, double y)
{
    edited_piece = -1;
    if (!load_sheet_into_layout_editor())
        return false;
    bool done = false;
    // The count of cuts cannot be relied on to show a change of direction, so the editor reports
    // through done.
    editor.change_cut_direction(cut, static_cast<int32_t>(x * fields.unit_factor),
                                static_cast<int32_t>(y * fields.unit_factor), done);
    put_sheet_back();
    fields.selected_cut_index = -1;
    return done;
}

bool t_sheet_bridge::move_piece(int32_t index, double x, double y, bool turned)
{
    t_result_sheet* sheet = fields.current_sheet;
    if (sheet == nullptr || index < 0 || index >= sheet->num_pieces())
        return false;
    // The rebuild runs inside the editor's move, so the index has to be in place before the call
    // and is cleared right after it.
    edited_piece = index;
    if (!load_sheet_into_layout_editor())
        return false;
    // This reference stays valid across the move: the rebuild replaces the cuts and wastes but
    // writes pieces in place.
    t_placed_piece& piece = sheet->pieces[static_cast<std::size_t>(index)];
    // The pointer picks the place; the piece keeps its exact size.
    const int32_t x1 = static_cast<int32_t>(x * fields.unit_factor);
    const int32_t y1 = static_cast<int32_t>(y * fields.unit_factor);
    int32_t length = to_editor_units(piece.length);
    int32_t width = to_editor_units(piece.width);
    // A turn exchanges the extents: an 800 by 300 piece put at (100, 50) ends at (400, 850)
    // instead of (900, 350).
    if (turned)
        std::swap(length, width);
    // The turn is relative to the present state: turning a rotated piece gives 0, and without a
    // turn the flag keeps its sense.
    const unsigned char rotated = static_cast<unsigned char>((piece.rotated != 0) != turned);
    uint8_t done = 0;
    editor.move_piece(index, x1, y1, x1 + length, y1 + width, rotated, 0, done);
    edited_piece = -1;
    // The rebuild has written corners and sizes only. The flag, edge bands and grinding follow
    // here, once the move has succeeded and the orientation really differs, so that a plain shift
    // does not turn them.
    if (done == 1 && rotated != piece.rotated)
    {
        piece.rotated = rotated;
        piece.edge_bands.set_rotated(rotated);
        if (rotated)
            piece.grinding.rotate(1);
        else
            piece.grinding.rotate_back(1);
    }
    // Comes after the orientation is updated, so the totals receive the sheet in its finished
    // state.
    put_sheet_back();
    return done == 1;
}

void t_sheet_bridge::clear_selections()
{
    // An index of -1 means that nothing is selected.
    fields.selected_piece_index = -1;
    fields.selected_waste_index = -1;
    fields.selected_cut_index = -1;
}
