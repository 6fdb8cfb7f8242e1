/*
 * Drives the layout editor from plain lists of rectangles and cuts and reads its state back in the
 * same form, so that a test can compare whole vectors. The loader fills an editor, and the readers
 * return pieces, free rectangles and cuts in array order. The fault check turns the edited layout
 * into input for the separate sheet checker and adds its own tests of the editor's records. The
 * callback counter points the editor's completion callbacks at free functions that write to one
 * log shared in this file, so it is installed after loading and destroyed before its editor.
 */
#include "editor_fixtures.h"

#include "../support/sheet_layout_checker.h"

#include <algorithm>
#include <sstream>

// Test failures print boxes through this as an x range by a y range: {0, 204, 600, 500} reads
// [0..600 x 204..500].
std::ostream& operator<<(std::ostream& out, const box& b)
{
    return out << "[" << b.x1 << ".." << b.x2 << " x " << b.y1 << ".." << b.y2 << "]";
}

std::ostream& operator<<(std::ostream& out, const line& c)
{
    return out << "(" << c.x1 << "," << c.y1 << ")-(" << c.x2 << "," << c.y2 << ") t" << c.thickness;
}

// Each array is allocated at its final count before its records are set by index; an empty list
// allocates zero records.
void load(t_layout_editor& editor, const sheet_fixture& s)
{
    editor.set_sheet(s.length, s.width, s.trim_top, s.trim_left, s.trim_bottom, s.trim_right);
    editor.set_cutter_thickness(s.kerf);
    editor.set_minimal_break_width(s.break_width);
    editor.set_minimal_break_length(s.break_length);
    editor.allocate_pieces(static_cast<int32_t>(s.pieces.size()));
    for (size_t i = 0; i < s.pieces.size(); i++)
    {
        const box& b = s.pieces[i];
        // Pieces are loaded unrotated. Ids start at 100, which keeps them apart from array indexes
        // in small layouts: piece 2 has id 102.
        editor.set_piece(static_cast<int32_t>(i), b.x1, b.y1, b.x2, b.y2, 0, 100 + static_cast<int64_t>(i));
    }
    editor.allocate_wastes(static_cast<int32_t>(s.wastes.size()));
    for (size_t i = 0; i < s.wastes.size(); i++)
    {
        const box& b = s.wastes[i];
        editor.set_waste(static_cast<int32_t>(i), b.x1, b.y1, b.x2, b.y2);
    }
    editor.allocate_cuts(static_cast<int32_t>(s.cuts.size()));
    for (size_t i = 0; i < s.cuts.size(); i++)
    {
        const line& c = s.cuts[i];
        editor.set_cut(static_cast<int32_t>(i), c.x1, c.y1, c.x2, c.y2, c.thickness);
    }
}

std::vector<box> pieces_of(const t_layout_editor& editor)
{
    std::vector<box> result;
    for (int i = 0; i < editor.get_piece_count(); i++)
    {
        box b;
        // The getter also returns rotation and id, which are dropped here; tests that need them
        // read the layout's records.
        uint8_t rotated = 0;
        int64_t id = 0;
        editor.get_piece(i, b.x1, b.y1, b.x2, b.y2, rotated, id);
        result.push_back(b);
    }
    return result;
}

std::vector<box> wastes_of(const t_layout_editor& editor)
{
    std::vector<box> result;
    for (int i = 0; i < editor.get_waste_count(); i++)
    {
        box b;
        editor.get_waste(i, b.x1, b.y1, b.x2, b.y2);
        result.push_back(b);
    }
    return result;
}

std::vector<line> cuts_of(const t_layout_editor& editor)
{
    std::vector<line> result;
    for (int i = 0; i < editor.get_cut_count(); i++)
    {
        line c;
        editor.get_cut(i, c.x1, c.y1, c.x2, c.y2, c.thickness);
        result.push_back(c);
    }
    return result;
}

namespace
{
// The comparisons are strict, so rectangles that only share an edge do not overlap: 0..100 and
// 100..200 give 100 < 100, which is false. A rectangle without width or height overlaps nothing.
bool interiors_overlap(int32_t ax1, int32_t ay1, int32_t ax2, int32_t ay2, int32_t bx1, int32_t by1,
                       int32_t bx2, int32_t by2)
{
    return std::max(ax1, bx1) < std::min(ax2, bx2) && std::max(ay1, by1) < std::min(ay2, by2);
}

std::string text_of(const char* what, int i, const box& b)
{
    std::ostringstream out;
    out << what << " " << i << " " << b;
    return out.str();
}
} // namespace

// Faults are collected instead of stopping at the first, so one run shows all that were found. A
// missing layout alone returns early, because everything below reads its records.
std::vector<std::string> layout_faults(const t_layout_editor& editor)
{
    std::vector<std::string> faults;
    const t_sheet_layout* layout = editor.get_layout();
    if (!layout)
        return {"no layout"};
    int32_t L, W, top, left, bottom, right, kerf;
    editor.get_sheet(L, W, top, left, bottom, right);
    editor.get_cutter_thickness(kerf);

    sheet_check::sheet s;
    s.length = L;
    s.width = W;
    s.trim_top = top;
    s.trim_left = left;
    s.trim_bottom = bottom;
    s.trim_right = right;
    std::vector<sheet_check::part> demand;
    double piece_area = 0;
    for (int i = 0; i < layout->num_pieces; i++)
    {
        const t_layout_piece& p = layout->pieces[i];
        const box b{p.top_x, p.top_y, p.bottom_x, p.bottom_y};
        // The stored length and width repeat what the corners say, so an edit that moves a corner
        // must update both. A piece with no extent is a fault even when the two agree.
        if (p.length != p.bottom_x - p.top_x || p.width != p.bottom_y - p.top_y || p.length <= 0 ||
            p.width <= 0)
            faults.push_back(text_of("piece sizes", i, b));
        if (p.demand_index != i)
            faults.push_back(text_of("piece index", i, b));
        // The demand is built from the layout itself, one part for each piece with that piece's
        // own sizes, so part i always belongs to piece i.
        sheet_check::part part;
        part.length = p.length;
        part.width = p.width;
        demand.push_back(part);
        sheet_check::placed_piece placed;
        placed.part = i;
        placed.x = p.top_x;
        placed.y = p.top_y;
        placed.length = p.length;
        placed.width = p.width;
        s.pieces.push_back(placed);
        // The cast comes before the multiplication, so the product is formed in double and cannot
        // overflow int32_t.
        piece_area += static_cast<double>(p.length) * p.width;
    }
    double free_area = 0;
    double largest = 0;
    for (int i = 0; i < layout->num_wastes; i++)
    {
        const t_layout_waste& w = layout->wastes[i];
        const box b{w.top_x, w.top_y, w.bottom_x, w.bottom_y};
        if (w.W != w.bottom_x - w.top_x || w.H != w.bottom_y - w.top_y || w.W <= 0 || w.H <= 0)
            faults.push_back(text_of("free rectangle sizes", i, b));
        // Looking only at earlier rectangles tests each pair once; the later one of an overlapping
        // pair is reported.
        for (int j = 0; j < i; j++)
        {
            const t_layout_waste& o = layout->wastes[j];
            if (interiors_overlap(w.top_x, w.top_y, w.bottom_x, w.bottom_y, o.top_x, o.top_y, o.bottom_x,
                                  o.bottom_y))
                faults.push_back(text_of("free rectangle over another", i, b));
        }
        // The checker takes a free rectangle as corner and size, but a cut further down as two end
        // points.
        s.wastes.push_back({static_cast<double>(w.top_x), static_cast<double>(w.top_y),
                            static_cast<double>(w.W), static_cast<double>(w.H)});
        free_area += static_cast<double>(w.W) * w.H;
        largest = std::max(largest, static_cast<double>(w.W) * w.H);
    }
    for (int i = 0; i < layout->num_cuts; i++)
    {
        const t_layout_cut& c = layout->cuts[i];
        const box b{c.top_x, c.top_y, c.bottom_x, c.bottom_y};
        // A cut must be parallel to an axis and run from its top or left end to the other. The
        // bounds apply to the cut's line, not to the kerf beside it.
        if ((c.top_x != c.bottom_x && c.top_y != c.bottom_y) || c.top_x > c.bottom_x ||
            c.top_y > c.bottom_y || c.top_x < 0 || c.top_y < 0 || c.bottom_x > L || c.bottom_y > W)
            faults.push_back(text_of("cut out of shape or sheet", i, b));
        s.cuts.push_back({static_cast<double>(c.top_x), static_cast<double>(c.top_y),
                          static_cast<double>(c.bottom_x), static_cast<double>(c.bottom_y)});
        // The kerf lies below a horizontal cut and to the right of a vertical one: a horizontal
        // cut at y = 200 with thickness 4 takes 200 to 204. With thickness 0 the strip is empty
        // and cannot overlap a piece.
        const int32_t kx2 = c.is_horizontal() ? c.bottom_x : c.top_x + c.thickness;
        const int32_t ky2 = c.is_horizontal() ? c.top_y + c.thickness : c.bottom_y;
        for (int j = 0; j < layout->num_pieces; j++)
        {
            const t_layout_piece& p = layout->pieces[j];
            if (interiors_overlap(c.top_x, c.top_y, kx2, ky2, p.top_x, p.top_y, p.bottom_x, p.bottom_y))
                faults.push_back(text_of("kerf over a piece: cut", i, b));
        }
    }
    // Exact comparison of doubles works because the areas are sums of whole numbers, which a
    // double holds exactly up to 2^53.
    if (layout->covered_area_by_parts_full != piece_area)
        faults.push_back("covered area " + std::to_string(layout->covered_area_by_parts_full) +
                         " not the pieces' " + std::to_string(piece_area));
    // Without free rectangles the largest area stays 0, and the editor must then hold 0 as well.
    if (layout->area_max1 != largest)
        faults.push_back("largest free area " + std::to_string(layout->area_max1) + " not " +
                         std::to_string(largest));
    // The sum may stay below the sheet area, since kerfs and rests too thin to keep take up space.
    if (piece_area + free_area > static_cast<double>(L) * W)
        faults.push_back("pieces and free rectangles exceed the sheet");

    sheet_check::options opt;
    opt.kerf = kerf;
    // The break sizes stay 0: the checker measures a strip from piece to piece
    // across the cuts between them, while the editor keeps the breaks inside the
    // free rectangle it fills, beside cuts made earlier.
    int32_t limit = 0;
    editor.get_maximal_cut_length(limit);
    opt.maximal_cut_length = limit;
    const sheet_check::report report = sheet_check::check_plan(demand, {s}, opt);
    // The free rectangles are the leaves still to be filled: with the pieces
    // they must come apart by guillotine cuts, or filling them could lock the
    // pieces together. Free rectangles may touch where a cut between them
    // went, hence no kerf is asked for.
    std::vector<sheet_check::placed_piece> blocks = s.pieces;
    for (const sheet_check::waste& w : s.wastes)
    {
        sheet_check::placed_piece b;
        b.x = w.x;
        b.y = w.y;
        b.length = w.length;
        b.width = w.width;
        blocks.push_back(b);
    }
    if (!sheet_check::is_guillotine(blocks, 0, 1e-6))
        faults.push_back("pieces and free rectangles cannot be cut apart by guillotine cuts");
    // The checker's own faults come last, after the mismatches in the editor's records that may
    // explain them.
    faults.insert(faults.end(), report.faults.begin(), report.faults.end());
    return faults;
}

// The counts are compared first, so the loops below can index both layouts with one bound. Order
// matters: the same pieces in another order are a different layout.
bool same_layout(const t_sheet_layout& a, const t_sheet_layout& b)
{
    if (a.num_pieces != b.num_pieces || a.num_cuts != b.num_cuts || a.num_wastes != b.num_wastes ||
        a.L != b.L || a.W != b.W || a.covered_area_by_parts_full != b.covered_area_by_parts_full ||
        a.area_max1 != b.area_max1)
        return false;
    for (int i = 0; i < a.num_pieces; i++)
    {
        const t_layout_piece& p = a.pieces[i];
        const t_layout_piece& q = b.pieces[i];
        if (!p.equals(q) || p.length != q.length || p.width != q.width || p.rotated != q.rotated ||
            p.demand_index != q.demand_index || p.id != q.id)
            return false;
    }
    for (int i = 0; i < a.num_cuts; i++)
        if (!a.cuts[i].equals(b.cuts[i]))
            return false;
    for (int i = 0; i < a.num_wastes; i++)
    {
        const t_layout_waste& v = a.wastes[i];
        const t_layout_waste& w = b.wastes[i];
        if (!v.equals(w) || v.W != w.W || v.H != w.H || v.owner_index != w.owner_index)
            return false;
    }
    return true;
}

namespace
{
// The log and the last data value sit outside the counter because the callbacks are free functions
// with no link to it. Two counters alive together would therefore share one log.
std::string call_log;
int64_t data_seen = 0;

void log_callback(int64_t data)
{
    call_log += "c";
    data_seen = data;
}

void log_hook()
{
    call_log += "h";
}
} // namespace

// Clearing the log here leaves out whatever happened before, so the counter is created right
// before the edit under test. The data value is meaningful only once a callback has run.
callback_counter::callback_counter(t_layout_editor& e) : editor(e)
{
    call_log.clear();
    editor.edit_done_callback = log_callback;
    editor.edit_done_hook = log_hook;
}

// The callbacks are set to null, not back to earlier values. The counter holds a reference to the
// editor, so it must be declared after it and thus be destroyed first.
callback_counter::~callback_counter()
{
    editor.edit_done_callback = nullptr;
    editor.edit_done_hook = nullptr;
}

std::string callback_counter::calls() const
{
    return call_log;
}

int64_t callback_counter::last_data() const
{
    return data_seen;
}
