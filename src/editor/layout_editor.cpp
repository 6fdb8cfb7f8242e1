/*
 * Covers the loading, reading and parameter side of the sheet editor, plus small helpers that the
 * edits share. An allocate call sizes one array of the layout, the matching set call fills its
 * slots, and the get calls copy records back out. All of them work on the single layout object,
 * and the set calls ignore indexes beyond the allocated count, so allocation has to come first.
 * The sheet size is copied from the sheet description into the layout during loading, so the sheet
 * should be set before the arrays are allocated.
 */
#include "editor/layout_editor.h"

#include "editor/record_helpers.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace
{
// A piece or free rectangle gets its corners exchanged only when the second one
// lies before the first on both axes.
void order_corners(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2)
{
    // Corners (10, 10) and (4, 3) become (4, 3) and (10, 10).
    if (x2 < x1 && y2 < y1)
    {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
}

double area_of(int32_t length, int32_t width)
{
    // The cast comes before the product, so 100000 by 50000 gives 5e9 instead of overflowing 32
    // bits.
    return static_cast<double>(length) * width;
}
} // namespace

void t_layout_editor::construct()
{
    ready = true;
    busy = false;
    layout.reset();
    notify_changes = true;
    cut_marks.clear();
    edit_done_hook = nullptr;
    edit_done_callback = nullptr;
    edit_done_data = 0;
    // Twelve characters and the terminator fill the 13 bytes of the array exactly.
    std::strcpy(version, "2020.05.11.0");
    mode = 0;
    parameters.init();
    parameters.cutter_thickness = 0;
    parameters.minimal_break_width = 0;
    parameters.minimal_break_length_2d = 0;
    parameters.size_tolerance = 0;
    // 0: not set; the fit test and the insertion take max(L, W) on first use.
    parameters.maximal_cut_length = 0;
    parameters.minimal_useful_size = 0;
    parameters.cut_all_strips_first = 0;
    parameters.first_direction_multi_stages = 0;
    parameters.only_pieces_of_the_same_size_in_a_strip = 0;
    parameters.single_piece_strips = 0;
    // Two stages is also what set_number_of_stages falls back to for values that are not positive.
    parameters.number_of_stages = 2;
    sheet.init();
    sheet.length = sheet.width = 0;
    sheet.trims.clear();
}

void t_layout_editor::destroy()
{
    if (layout)
        layout->clear();
    layout.reset();
    cut_marks.clear();
}

// When both are set, the callback with its data runs first and the hook after it.
void t_layout_editor::notify() const
{
    if (!notify_changes)
        return;
    if (edit_done_callback)
        edit_done_callback(edit_done_data);
    if (edit_done_hook)
        edit_done_hook();
}

// An existing layout is kept, so the three allocate calls fill the same object whichever comes
// first.
void t_layout_editor::ensure_layout()
{
    if (layout)
        return;
    layout = std::make_unique<t_sheet_layout>();
    layout->init();
    layout->index_repository = 0;
}

void t_layout_editor::allocate_pieces(int32_t n)
{
    if (!can_work())
        return;
    ensure_layout();
    layout->num_pieces = n > 0 ? n : 0;
    // Swapping in a new vector drops every old record, so each slot starts with default values
    // before set_piece fills it.
    std::vector<t_layout_piece>(layout->num_pieces).swap(layout->pieces);
    // set_piece adds each piece's area to this sum, so it has to start at zero.
    layout->covered_area_by_parts_full = 0;
    layout->covered_area_percent = 0;
}

void t_layout_editor::allocate_wastes(int32_t n)
{
    if (!can_work())
        return;
    ensure_layout();
    layout->num_wastes = n > 0 ? n : 0;
    std::vector<t_layout_waste>(layout->num_wastes).swap(layout->wastes);
    // set_waste only raises area_max1, so a value left from an earlier load would never come down.
    layout->area_max1 = layout->area_max2 = layout->area_max3 = 0;
    layout->L = sheet.length;
    layout->W = sheet.width;
}

void t_layout_editor::allocate_cuts(int32_t n)
{
    if (!can_work())
        return;
    ensure_layout();
    layout->num_cuts = n > 0 ? n : 0;
    std::vector<t_layout_cut>(layout->num_cuts).swap(layout->cuts);
    layout->L = sheet.length;
    layout->W = sheet.width;
}

void t_layout_editor::set_piece(int32_t i, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t rotated,
                                int64_t id)
{
    if (!can_work() || !layout || i < 0 || i >= layout->num_pieces)
        return;
    order_corners(x1, y1, x2, y2);
    t_layout_piece& p = layout->pieces[i];
    // A slot that is filled again first gives back its old area, so it counts once: 40 by 30
    // replaced by 50 by 30 takes the sum from 1200 to 0 and then to 1500.
    if (p.length > 0 || p.width > 0)
        layout->covered_area_by_parts_full -= area_of(p.length, p.width);
    p.top_x = x1;
    p.top_y = y1;
    p.bottom_x = x2;
    p.bottom_y = y2;
    p.length = x2 - x1;
    p.width = y2 - y1;
    p.rotated = rotated;
    p.id = id;
    p.demand_index = i;
    layout->covered_area_by_parts_full += area_of(p.length, p.width);
    layout->L = sheet.length;
    layout->W = sheet.width;
}

void t_layout_editor::set_waste(int32_t i, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    if (!can_work() || !layout || i < 0 || i >= layout->num_wastes)
        return;
    order_corners(x1, y1, x2, y2);
    t_layout_waste& w = layout->wastes[i];
    // This is read before the new corners are stored, because afterwards W and H describe the new
    // rectangle.
    const bool was_empty = w.W == 0 && w.H == 0;
    set_corners(w, x1, y1, x2, y2);
    if (was_empty)
        layout->area_max1 = std::max(layout->area_max1, area_of(w.W, w.H));
}

void t_layout_editor::set_cut(int32_t i, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t thickness)
{
    if (!can_work() || !layout || i < 0 || i >= layout->num_cuts)
        return;
    // A cut has equal coordinates on one axis, so one reversed axis is enough for an exchange,
    // unlike order_corners: (500, 200) to (0, 200) becomes (0, 200) to (500, 200).
    if (x1 > x2 || y1 > y2)
    {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    t_layout_cut& c = layout->cuts[i];
    c.top_x = x1;
    c.top_y = y1;
    c.bottom_x = x2;
    c.bottom_y = y2;
    c.thickness = thickness;
}

// Changes only the sheet description; the layout keeps its own L and W until the next set_piece,
// allocate_wastes or allocate_cuts.
void t_layout_editor::set_sheet(int32_t length, int32_t width, int32_t top, int32_t left, int32_t bottom,
                                int32_t right)
{
    sheet.length = length;
    sheet.width = width;
    sheet.trims.set(top, left, bottom, right);
}

void t_layout_editor::get_sheet(int32_t& length, int32_t& width, int32_t& top, int32_t& left, int32_t& bottom,
                                int32_t& right) const
{
    length = sheet.length;
    width = sheet.width;
    top = sheet.trims.top;
    left = sheet.trims.left;
    bottom = sheet.trims.bottom;
    right = sheet.trims.right;
}

int32_t t_layout_editor::get_cut_count() const
{
    return layout ? layout->num_cuts : 0;
}

int32_t t_layout_editor::get_piece_count() const
{
    return layout ? layout->num_pieces : 0;
}

int32_t t_layout_editor::get_waste_count() const
{
    return layout ? layout->num_wastes : 0;
}

void t_layout_editor::get_cut(int32_t i, int32_t& top_x, int32_t& top_y, int32_t& bottom_x, int32_t& bottom_y,
                              int32_t& thickness) const
{
    // For an index out of range the caller's variables keep their values.
    if (!layout || i < 0 || i >= layout->num_cuts)
        return;
    const t_layout_cut& c = layout->cuts[i];
    top_x = c.top_x;
    top_y = c.top_y;
    bottom_x = c.bottom_x;
    bottom_y = c.bottom_y;
    thickness = c.thickness;
}

void t_layout_editor::get_piece(int32_t i, int32_t& top_x, int32_t& top_y, int32_t& bottom_x,
                                int32_t& bottom_y, uint8_t& rotated, int64_t& id) const
{
    if (!layout || i < 0 || i >= layout->num_pieces)
        return;
    const t_layout_piece& p = layout->pieces[i];
    top_x = p.top_x;
    top_y = p.top_y;
    bottom_x = p.bottom_x;
    bottom_y = p.bottom_y;
    rotated = p.rotated;
    id = p.id;
}

void t_layout_editor::get_waste(int32_t i, int32_t& top_x, int32_t& top_y, int32_t& bottom_x,
                                int32_t& bottom_y) const
{
    if (!layout || i < 0 || i >= layout->num_wastes)
        return;
    const t_layout_waste& w = layout->wastes[i];
    top_x = w.top_x;
    top_y = w.top_y;
    bottom_x = w.bottom_x;
    bottom_y = w.bottom_y;
}

void t_layout_editor::get_covered_area(double& area) const
{
    if (layout)
        area = layout->covered_area_by_parts_full;
}

void t_layout_editor::set_cutter_thickness(int32_t v)
{
    if (ready)
        parameters.cutter_thickness = std::max(v, 0);
}

void t_layout_editor::set_minimal_break_width(int32_t v)
{
    if (ready)
        parameters.minimal_break_width = std::max(v, 0);
}

void t_layout_editor::set_minimal_break_length(int32_t v)
{
    if (ready)
        parameters.minimal_break_length_2d = std::max(v, 0);
}

void t_layout_editor::set_size_tolerance(int32_t v)
{
    if (ready)
        parameters.size_tolerance = std::max(v, 0);
}

void t_layout_editor::set_maximal_cut_length(int32_t v)
{
    // A stored 0 means not set, so zero or a negative value here brings back the default taken
    // from the sheet.
    if (ready)
        parameters.maximal_cut_length = std::max(v, 0);
}

void t_layout_editor::set_minimal_useful_size(int32_t v)
{
    if (ready)
        parameters.minimal_useful_size = v;
}

void t_layout_editor::set_number_of_stages(int32_t v)
{
    if (ready)
        parameters.number_of_stages = v > 0 ? v : 2;
}

void t_layout_editor::set_first_direction_multi_stages(uint8_t v)
{
    // Values above 2 become 2; the insertion only distinguishes zero from nonzero, where nonzero
    // means a vertical first stage.
    if (ready)
        parameters.first_direction_multi_stages = std::min<uint8_t>(v, 2);
}

void t_layout_editor::set_cut_all_strips_first(uint8_t v)
{
    if (ready)
        parameters.cut_all_strips_first = v;
}

void t_layout_editor::set_single_piece_strips(uint8_t v)
{
    if (ready)
        parameters.single_piece_strips = v;
}

void t_layout_editor::set_only_pieces_of_the_same_size_in_a_strip(uint8_t v)
{
    parameters.only_pieces_of_the_same_size_in_a_strip = ready ? v : 0;
}

void t_layout_editor::set_mode(int32_t v)
{
    // The cast turns negatives into large unsigned numbers, so one comparison rejects both -1 and
    // 3 and the old mode stays.
    if (static_cast<uint32_t>(v) <= 2)
        mode = v;
}

void t_layout_editor::get_minimal_break_width(int32_t& v) const
{
    v = std::max(parameters.minimal_break_width, 0);
}

void t_layout_editor::get_minimal_break_length(int32_t& v) const
{
    v = std::max(parameters.minimal_break_length_2d, 0);
}

void t_layout_editor::get_version_text(char* buffer) const
{
    // sizeof covers the whole array, so the terminator is copied too.
    std::memcpy(buffer, version, sizeof version);
}

// Must run before an insertion is planned, because a limit of 0 would refuse every piece. A sheet
// of 6000 by 3210 gives 6000, which then stays until the property is set again.
void t_layout_editor::default_maximal_cut_length()
{
    if (parameters.maximal_cut_length == 0)
        parameters.maximal_cut_length = std::max(sheet.length, sheet.width);
}

// Recomputes the maximum from all free rectangles, since an edit may have removed the largest one;
// without any the result is 0. The layout must exist.
void t_layout_editor::refresh_largest_free_area()
{
    double largest = 0;
    for (int i = 0; i < layout->num_wastes; i++)
        largest = std::max(largest, area_of(layout->wastes[i].W, layout->wastes[i].H));
    layout->area_max1 = largest;
}

void t_layout_editor::append_cut(const t_layout_cut& c)
{
    layout->add_cut_slot();
    // The old count is the position of the new record; the insertion relies on this when it
    // reports cut indexes.
    layout->cuts[layout->num_cuts++] = c;
}

void t_layout_editor::append_waste(const t_layout_waste& w)
{
    layout->add_waste_slot();
    // Records land in the order of the calls, so a plan position plus the count before the first
    // append gives the final index.
    layout->wastes[layout->num_wastes++] = w;
}
