/*
 * Keeps the geometry of one cut sheet, its cuts, placed pieces and free rectangles, and copies,
 * compares, dumps and partly reads or writes it as XML. The counts num_cuts, num_wastes and
 * num_pieces say how many entries are in force; the vectors beside them may be longer, so loops
 * and copies go by the counts. Counts are set before allocate() sizes the arrays, and the slot
 * methods later append behind the entries in force. Layouts are ranked by two public orders that
 * share one comparison, where a negative result puts the left layout first.
 */
#include "engine2d/sheet_layout.h"

#include "core/int_ranges.h"
#include "core/real_helpers.h"
#include "engine2d/engine_io.h"

#include <algorithm>
#include <pugixml.hpp>

bool t_layout_cut::equals(const t_layout_cut& o) const
{
    return top_x == o.top_x && top_y == o.top_y && bottom_x == o.bottom_x && bottom_y == o.bottom_y &&
           thickness == o.thickness;
}

bool t_layout_cut::lies_within(const t_int_rectangle& r) const
{
    return in_closed_range(top_x, r.top_x, r.bottom_x) && in_closed_range(bottom_x, r.top_x, r.bottom_x) &&
           in_closed_range(top_y, r.top_y, r.bottom_y) && in_closed_range(bottom_y, r.top_y, r.bottom_y);
}

// The cut must first lie within r; then both its ends have to be strictly inside in x, or both in
// y. In a rectangle from 0 to 100 along x and 0 to 50 along y, a cut at x = 40 from y = 0 to y =
// 50 passes by its x values, while one along the whole edge x = 0 passes by neither.
bool t_layout_cut::crosses_interior(const t_int_rectangle& r) const
{
    if (!lies_within(r))
        return false;
    const bool x_inside =
        in_open_range(top_x, r.top_x, r.bottom_x) && in_open_range(bottom_x, r.top_x, r.bottom_x);
    const bool y_inside =
        in_open_range(top_y, r.top_y, r.bottom_y) && in_open_range(bottom_y, r.top_y, r.bottom_y);
    return x_inside || y_inside;
}

void t_layout_cut::dump(FILE* file) const
{
    fprint_c(file, "topX = %d topY = %d BottomX = %d BottomY = %d thick = %d\n", top_x, top_y, bottom_x,
             bottom_y, thickness);
}

// Tells whether two cuts on one line are the halves of a single cut interrupted by the crossing
// one. The gap must equal the crossing cut's thickness exactly: with a thickness of 4, a first cut
// ending at x = 100 is continued by one starting at x = 104. The halves may come in either order.
// Only the direction and thickness of the crossing cut are looked at, so the caller has to pick
// the one that lies in the gap.
bool t_layout_cut::continues_across(const t_layout_cut& first, const t_layout_cut& second,
                                    const t_layout_cut& crossing)
{
    if (first.is_horizontal() && second.is_horizontal() && first.top_y == second.top_y &&
        crossing.is_vertical())
    {
        const int32_t t = crossing.thickness;
        return second.top_x == first.bottom_x + t || first.top_x == second.bottom_x + t;
    }
    if (first.is_vertical() && second.is_vertical() && first.top_x == second.top_x &&
        crossing.is_horizontal())
    {
        const int32_t t = crossing.thickness;
        return second.top_y == first.bottom_y + t || first.top_y == second.bottom_y + t;
    }
    return false;
}

// Only the corners count: length, width, rotated and id are left out, so different pieces in the
// same place are equal here and in t_layout_base::equals.
bool t_layout_piece::equals(const t_layout_piece& o) const
{
    return top_x == o.top_x && top_y == o.top_y && bottom_x == o.bottom_x && bottom_y == o.bottom_y;
}

bool t_layout_piece::lies_within(const t_int_rectangle& r) const
{
    return in_closed_range(top_x, r.top_x, r.bottom_x) && in_closed_range(bottom_x, r.top_x, r.bottom_x) &&
           in_closed_range(top_y, r.top_y, r.bottom_y) && in_closed_range(bottom_y, r.top_y, r.bottom_y);
}

void t_layout_piece::write_xml(pugi::xml_node parent) const
{
    xml_write_int(parent, "length", length);
    xml_write_int(parent, "width", width);
    xml_write_int(parent, "top_x", top_x);
    xml_write_int(parent, "top_y", top_y);
    xml_write_int(parent, "bottom_x", bottom_x);
    xml_write_int(parent, "bottom_y", bottom_y);
    xml_write_int(parent, "rotated", rotated);
    xml_write_int(parent, "id", static_cast<int32_t>(id));
}

bool t_layout_piece::read_xml(pugi::xml_node parent)
{
    // Reading goes into a copy that replaces the object only when every field was read, so a
    // failure leaves the piece as it was.
    t_layout_piece p = *this;
    bool ok = xml_read_int(parent, "length", 0, p.length);
    // The &= does not short-circuit, so the remaining fields are still read after one has failed.
    ok &= xml_read_int(parent, "width", 0, p.width);
    ok &= xml_read_int(parent, "top_x", 0, p.top_x);
    ok &= xml_read_int(parent, "top_y", 0, p.top_y);
    ok &= xml_read_int(parent, "bottom_x", 0, p.bottom_x);
    ok &= xml_read_int(parent, "bottom_y", 0, p.bottom_y);
    int digit = 0;
    ok &= xml_read_digit(parent, "rotated", 0, digit);
    p.rotated = static_cast<uint8_t>(digit);
    int64_t id_value = -1;
    ok &= xml_read_int64(parent, "id", -1, id_value);
    p.id = id_value;
    if (!ok)
        return false;
    *this = p;
    return true;
}

bool t_layout_waste::equals(const t_layout_waste& o) const
{
    return top_x == o.top_x && top_y == o.top_y && bottom_x == o.bottom_x && bottom_y == o.bottom_y;
}

bool t_layout_waste::lies_within(const t_int_rectangle& r) const
{
    return in_closed_range(top_x, r.top_x, r.bottom_x) && in_closed_range(bottom_x, r.top_x, r.bottom_x) &&
           in_closed_range(top_y, r.top_y, r.bottom_y) && in_closed_range(bottom_y, r.top_y, r.bottom_y);
}

bool t_layout_waste::overlaps(const t_layout_waste& a, const t_layout_waste& b)
{
    // Twice the centre distance against the sum of the extents, to stay in integers.
    const int64_t dx = static_cast<int64_t>(a.top_x) + a.bottom_x - b.top_x - b.bottom_x;
    const int64_t dy = static_cast<int64_t>(a.top_y) + a.bottom_y - b.top_y - b.bottom_y;
    // The strict comparison lets rectangles touch without overlapping. Spans 0 to 10 and 10 to 20
    // give a distance of 20 against a sum of 20, no overlap; 0 to 10 and 9 to 19 give 18 against
    // 20, an overlap in x. Both axes must overlap, and W and H must agree with the corners.
    return (dx < 0 ? -dx : dx) < static_cast<int64_t>(a.W) + b.W &&
           (dy < 0 ? -dy : dy) < static_cast<int64_t>(a.H) + b.H;
}

void t_layout_waste::dump(FILE* file) const
{
    fprint_c(file, "topX = %d topY = %d BottomX = %d BottomY = %d W = %d H = %d\n", top_x, top_y, bottom_x,
             bottom_y, W, H);
}

void t_layout_waste::write_xml(pugi::xml_node parent) const
{
    // The extent along x is stored as length and the one along y as width.
    xml_write_int(parent, "length", W);
    xml_write_int(parent, "width", H);
    xml_write_int(parent, "top_x", top_x);
    xml_write_int(parent, "top_y", top_y);
    xml_write_int(parent, "bottom_x", bottom_x);
    xml_write_int(parent, "bottom_y", bottom_y);
}

// Closes the gaps in place and keeps the order of the rest. The write index never passes the read
// index, so no entry is lost before it is tested. The vector keeps its length; the entries behind
// num_wastes are dead until add_waste_slots() cuts them off.
void t_layout_base::drop_empty_wastes()
{
    int kept = 0;
    for (int i = 0; i < num_wastes; i++)
        if (wastes[i].W > 0 && wastes[i].H > 0)
            wastes[kept++] = wastes[i];
    num_wastes = kept;
}

void t_layout_base::init()
{
    L = W = piece_capacity = 0;
    destroy();
}

// Swapping with an empty vector gives up the storage, which clear() on the vector would keep. The
// counts must fall to zero with it, since the loops trust them. The sheet size and piece_capacity
// stay.
void t_layout_base::destroy()
{
    std::vector<t_layout_cut>().swap(cuts);
    std::vector<t_layout_waste>().swap(wastes);
    std::vector<t_layout_piece>().swap(pieces);
    num_cuts = num_wastes = num_pieces = 0;
}

void t_layout_base::assign(const t_layout_base& other)
{
    // Needed because vector::assign must not be given iterators into the same vector.
    if (&other == this)
        return;
    // Only the entries in force are copied, so the source vectors must hold at least as many as
    // their counts say, and the copy drops any spare slots.
    cuts.assign(other.cuts.begin(), other.cuts.begin() + other.num_cuts);
    wastes.assign(other.wastes.begin(), other.wastes.begin() + other.num_wastes);
    pieces.assign(other.pieces.begin(), other.pieces.begin() + other.num_pieces);
    num_cuts = other.num_cuts;
    num_wastes = other.num_wastes;
    num_pieces = other.num_pieces;
    piece_capacity = other.piece_capacity;
    L = other.L;
    W = other.W;
}

bool t_layout_base::equals(const t_layout_base& other) const
{
    // Equal counts are settled first, which keeps the indexes below valid for both layouts.
    // Entries are then matched position by position, so the same cuts in another order make the
    // layouts unequal.
    if (num_cuts != other.num_cuts || num_wastes != other.num_wastes || num_pieces != other.num_pieces ||
        L != other.L || W != other.W)
        return false;
    for (int i = 0; i < num_cuts; i++)
        if (!cuts[i].equals(other.cuts[i]))
            return false;
    for (int i = 0; i < num_wastes; i++)
        if (!wastes[i].equals(other.wastes[i]))
            return false;
    for (int i = 0; i < num_pieces; i++)
        if (!pieces[i].equals(other.pieces[i]))
            return false;
    return true;
}

void t_layout_base::dump(FILE* file) const
{
    fprint_c(file, "L = %d W = %d\n", L, W);
    fprint_c(file, "num pieces = %d\n", num_pieces);
    fprint_c(file, "num cuts = %d\n", num_cuts);
    for (int i = 0; i < num_cuts; i++)
        cuts[i].dump(file);
    fprint_c(file, "num wastes = %d\n", num_wastes);
    for (int i = 0; i < num_wastes; i++)
        wastes[i].dump(file);
}

void t_sheet_layout::init()
{
    *this = t_sheet_layout();
}

// Takes the sizes from the counts, which must be set beforehand and are left unchanged. The backup
// array gets as many slots as the cuts, while num_backup_cuts is not touched.
void t_sheet_layout::allocate()
{
    cuts.assign(num_cuts, t_layout_cut());
    backup_cuts.assign(num_cuts, t_layout_cut());
    wastes.assign(num_wastes, t_layout_waste());
    pieces.assign(num_pieces, t_layout_piece());
    covered_area_by_parts_full = covered_area_percent = 0;
    area_max1 = area_max2 = area_max3 = 0;
}

// Releases the arrays and zeroes the coverage figures; the sheet size, last_x, last_y and totals
// such as cut_length keep their values.
void t_sheet_layout::clear()
{
    std::vector<t_layout_cut>().swap(backup_cuts);
    num_backup_cuts = 0;
    std::vector<double>().swap(surface_covered_by_priorities);
    std::vector<int32_t>().swap(distinct_priorities);
    number_of_used_priorities = 0;
    covered_area_by_parts_full = covered_area_percent = 0;
    area_max1 = area_max2 = area_max3 = 0;
    t_layout_base::destroy();
}

// Afterwards the counts no longer match the empty arrays, so nothing that loops by them may run
// until one or the other is set again.
void t_sheet_layout::detach_arrays()
{
    // The owner that took the arrays over has moved them out; what is left is
    // released without touching the counts.
    std::vector<t_layout_cut>().swap(cuts);
    std::vector<t_layout_waste>().swap(wastes);
    std::vector<t_layout_piece>().swap(pieces);
    std::vector<t_layout_cut>().swap(backup_cuts);
}

// Makes cuts[num_cuts] a blank slot. With 5 entries and num_cuts = 3 the vector is trimmed to 3
// and grows to 4, the new slot being index 3. The caller raises num_cuts after filling it;
// otherwise the next call throws the slot away. Growth may move the array, so references into it
// do not survive.
void t_sheet_layout::add_cut_slot()
{
    cuts.resize(num_cuts);
    cuts.push_back(t_layout_cut());
}

void t_sheet_layout::add_waste_slot()
{
    add_waste_slots(1);
}

void t_sheet_layout::add_waste_slots(int n)
{
    wastes.resize(num_wastes);
    // A negative n counts as zero, which leaves just the trimming to num_wastes.
    wastes.resize(num_wastes + (n > 0 ? n : 0), t_layout_waste());
}

t_sheet_layout& t_sheet_layout::assign(const t_sheet_layout& other)
{
    t_layout_base::assign(other);
    if (&other == this)
        return *this;
    backup_cuts.assign(other.backup_cuts.begin(), other.backup_cuts.begin() + other.num_backup_cuts);
    num_backup_cuts = other.num_backup_cuts;
    surface_covered_by_priorities = other.surface_covered_by_priorities;
    distinct_priorities = other.distinct_priorities;
    number_of_used_priorities = other.number_of_used_priorities;
    covered_area_by_parts_full = other.covered_area_by_parts_full;
    covered_area_percent = other.covered_area_percent;
    area_max1 = other.area_max1;
    area_max2 = other.area_max2;
    area_max3 = other.area_max3;
    cut_waste = other.cut_waste;
    garbage_waste = other.garbage_waste;
    waste_surface = other.waste_surface;
    cut_length = other.cut_length;
    last_x = other.last_x;
    last_y = other.last_y;
    index_repository = other.index_repository;
    return *this;
}

// Step 3 of both orders: the used extents, when waste_type asks for them.
static int compare_extents(const t_sheet_layout& k, const t_sheet_layout& r, bool strategy_0, bool strategy_1,
                           bool first_direction)
{
    int32_t a = 0;
    int32_t b = 0;
    if (strategy_0 || strategy_1)
    {
        // The extent is taken along the longer side, and on a square sheet the smaller of the two
        // is used. The sheet of k chooses the axis for both layouts: at 3000 by 1500 last_x is
        // compared, and 2000 ranks ahead of 2400.
        if (k.L > k.W)
            a = k.last_x, b = r.last_x;
        else if (k.L == k.W)
            a = std::min(k.last_x, k.last_y), b = std::min(r.last_x, r.last_y);
        else
            a = k.last_y, b = r.last_y;
    }
    else if (first_direction)
        a = k.last_x, b = r.last_x;
    else
        a = k.last_y, b = r.last_y;
    return a < b ? -1 : (a > b ? 1 : 0);
}

// The two sheet-layout orders differ in the covered measure and in whether
// layouts of another sheet size are ranked by their wastes at all.
static int compare_layouts(const t_sheet_layout& k, const t_sheet_layout& r, bool by_area, bool strategy_0,
                           bool strategy_1, uint8_t waste_type, bool first_direction)
{
    if (r.num_pieces == 0)
        return -1;
    if (k.num_pieces == 0)
        return 1;
    // More coverage is better, hence the turned sign below. Differences within 0.01 count as a tie
    // and pass on to the next step.
    int c = by_area ? compare_eps(k.covered_area_by_parts_full, r.covered_area_by_parts_full, 0.01)
                    : compare_eps(k.covered_area_percent, r.covered_area_percent, 0.01);
    if (c != 0)
        return -c;
    if (waste_type == 1)
    {
        c = compare_extents(k, r, strategy_0, strategy_1, first_direction);
        if (c != 0)
            return c;
    }
    // With equal coverage on sheets of different size the answer is 1 whichever layout is k, so
    // neither is reported as the better one and their wastes are not compared.
    if (by_area && (k.L != r.L || k.W != r.W))
        return 1;
    // One large offcut is preferred: the largest free rectangle decides, then the second largest,
    // and at a tie the layout with fewer free rectangles ranks first.
    c = compare_eps(k.area_max1, r.area_max1, 0.01);
    if (c != 0)
        return -c;
    c = compare_eps(k.area_max2, r.area_max2, 0.01);
    if (c != 0)
        return -c;
    if (k.num_wastes != r.num_wastes)
        return k.num_wastes < r.num_wastes ? -1 : 1;
    return 0;
}

// Unlike the order by area, a tie in coverage goes on to the wastes even between sheets of
// different size.
int t_sheet_layout::compare_by_percent(const t_sheet_layout& r, bool strategy_0, bool strategy_1,
                                       uint8_t waste_type, bool first_direction) const
{
    return compare_layouts(*this, r, false, strategy_0, strategy_1, waste_type, first_direction);
}

int t_sheet_layout::compare_by_area(const t_sheet_layout& r, bool strategy_0, bool strategy_1,
                                    uint8_t waste_type, bool first_direction) const
{
    return compare_layouts(*this, r, true, strategy_0, strategy_1, waste_type, first_direction);
}

// At the first difference the smaller priority number ranks first, or, for the same priority, the
// larger covered surface. Surfaces 500 and 800 beat 500 and 700 at the second step when the
// priorities agree. Surfaces are compared exactly, without a tolerance.
int t_sheet_layout::compare_priorities(const t_sheet_layout& other) const
{
    if (L != other.L || W != other.W)
        return 0;
    // Only the shared leading priorities are compared, so a layout that merely has further ones
    // ties with the shorter one.
    const int n = std::min(number_of_used_priorities, other.number_of_used_priorities);
    for (int i = 0; i < n; i++)
    {
        if (distinct_priorities[i] != other.distinct_priorities[i])
            return distinct_priorities[i] < other.distinct_priorities[i] ? -1 : 1;
        if (surface_covered_by_priorities[i] != other.surface_covered_by_priorities[i])
            return surface_covered_by_priorities[i] > other.surface_covered_by_priorities[i] ? -1 : 1;
    }
    return 0;
}

void t_sheet_layout::dump(FILE* file) const
{
    t_layout_base::dump(file);
    fprint_c(file, "last_x = %d\n", last_x);
    fprint_c(file, "last_y = %d\n", last_y);
    fprint_c(file, "number_of_used_priorities = %d\n", number_of_used_priorities);
    // Both priority arrays must hold at least number_of_used_priorities entries.
    for (int i = 0; i < number_of_used_priorities; i++)
    {
        fprint_c(file, "surface_covered_by_priorities[%d] = %lf\n", i, surface_covered_by_priorities[i]);
        fprint_c(file, "distinct_priorities[%d] = %d\n", i, distinct_priorities[i]);
    }
    fprint_c(file, "covered_area_by_parts_full  = %lf\n", covered_area_by_parts_full);
    fprint_c(file, "covered_area_percent  = %lf\n", covered_area_percent);
    fprint_c(file, "area_max1 = %lf\n", area_max1);
    fprint_c(file, "area_max2 = %lf\n", area_max2);
    fprint_c(file, "area_max3 = %lf\n", area_max3);
    fprint_c(file, "cut_waste = %lf\n", cut_waste);
    fprint_c(file, "garbage_waste = %lf\n", garbage_waste);
    fprint_c(file, "waste_surface = %lf\n", waste_surface);
    fprint_c(file, "cut_length = %lf\n", cut_length);
    fprint_c(file, "index_repository = %d\n", index_repository);
}
