/*
 * Stores, compares and exports cut sheets: a board with its placed pieces, wastes and cuts.
 * Comparison pairs pieces and cuts regardless of their list order, by sorting both sides by corner
 * position and falling back to a full search on small lists. For grouping many sheets,
 * grouping_key gathers what must match exactly and grouping_place adds the numbers that may differ
 * slightly; both have to stay in step with t_result_sheet::equals. XML writing and reading pass
 * from the sheet down to each element, and the CSV text is built whole before it goes to a file.
 */
#include "model/result_sheet.h"

#include "core/text_helpers.h"
#include "core/xml_lengths.h"
#include "core/xml_values.h"
#include "model/library_lists.h"
#include "model/tolerant_index.h"
#include "model/xml_fields.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace
{
// Compares as doubles, and a difference of exactly the tolerance still passes.
bool within(const t_fractional_number& a, const t_fractional_number& b, double tolerance)
{
    return std::fabs(a.to_double() - b.to_double()) <= tolerance;
}

// Works for any type with the four corner fields; here it serves pieces, wastes and cuts.
template <class T> bool same_corners(const T& a, const T& b, double tolerance)
{
    return within(a.top_x, b.top_x, tolerance) && within(a.top_y, b.top_y, tolerance) &&
           within(a.bottom_x, b.bottom_x, tolerance) && within(a.bottom_y, b.bottom_y, tolerance);
}

// Moves both corners by the same amount, so the extent stays the same.
template <class T> void translate_corners(T& r, double dx, double dy)
{
    r.top_x.add_double(dx);
    r.bottom_x.add_double(dx);
    r.top_y.add_double(dy);
    r.bottom_y.add_double(dy);
}

template <class T> void write_corners(pugi::xml_node element, const T& r)
{
    write_xml_fraction(element, "top_x", r.top_x);
    write_xml_fraction(element, "top_y", r.top_y);
    write_xml_fraction(element, "bottom_x", r.bottom_x);
    write_xml_fraction(element, "bottom_y", r.bottom_y);
}

// Counterpart of write_corners: the element names must match, and a missing one gives zero.
template <class T> void read_corners(pugi::xml_node element, T& r)
{
    const t_fractional_number zero;
    r.top_x = read_xml_fraction(element, "top_x", zero);
    r.top_y = read_xml_fraction(element, "top_y", zero);
    r.bottom_x = read_xml_fraction(element, "bottom_x", zero);
    r.bottom_y = read_xml_fraction(element, "bottom_y", zero);
}

// Matches every element of `theirs` with a distinct element of `mine`, the
// first unused one in order that `match` accepts.
template <class T, class Match>
bool match_without_repetition(const std::vector<T>& mine, const std::vector<T>& theirs, Match match)
{
    // Sizes are not compared here: spare elements in mine would go unnoticed, so the caller checks
    // for equal sizes first.
    std::vector<bool> used(mine.size(), false);
    for (const T& other : theirs)
    {
        std::size_t j = 0;
        // Skips elements already taken, so two equal pieces need two partners.
        while (j < mine.size() && (used[j] || !match(mine[j], other)))
            ++j;
        if (j == mine.size())
            return false;
        used[j] = true;
    }
    return true;
}

// A length on a grid far coarser than the comparisons' tolerance: lengths
// that compare equal share their step unless they lie on either side of its
// edge. Lengths no sheet has share one step.
int64_t grid_step(const t_fractional_number& value)
{
    const double v = value.to_double();
    // A step is 1e-4, so 12.34567 falls on step 123457. The limit keeps the product within 1e16,
    // which fits an int64_t; a NaN fails the comparison and also gets the shared step.
    return std::fabs(v) < 1e12 ? std::llround(v * 1e4) : INT64_MIN;
}

// Arrays compare from the first entry on, so top_x leads the order, then top_y, bottom_x and
// bottom_y.
template <class T> std::array<int64_t, 4> corner_steps(const T& r)
{
    return {grid_step(r.top_x), grid_step(r.top_y), grid_step(r.bottom_x), grid_step(r.bottom_y)};
}

// The elements in the order of their corners on the grid.
template <class T> std::vector<std::size_t> corner_order(const std::vector<T>& list)
{
    // Worked out once per element, so the sort does not convert fractions at every comparison.
    std::vector<std::array<int64_t, 4>> steps;
    steps.reserve(list.size());
    for (const T& element : list)
        steps.push_back(corner_steps(element));
    std::vector<std::size_t> order(list.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Sorts positions and leaves the list itself alone. Elements on the same steps keep their list
    // order.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return steps[a] < steps[b]; });
    return order;
}

// match_without_repetition in O(n log n): pieces lie apart on a sheet, so
// pieces that match lie in the same place of both corner orders. Where they
// do not (equal corners on the edge of a grid step, pieces stacked on one
// another), small lists are matched element by element as before; large ones
// count as different.
template <class T, class Match>
bool match_in_corner_order(const std::vector<T>& mine, const std::vector<T>& theirs, Match match)
{
    // Both the pairing by index and the fallback search depend on equal sizes.
    if (mine.size() != theirs.size())
        return false;
    const std::vector<std::size_t> a = corner_order(mine), b = corner_order(theirs);
    bool paired = true;
    // Pairs the n-th element of both orders and stops at the first pair that does not match.
    for (std::size_t i = 0; paired && i < a.size(); ++i)
        paired = match(mine[a[i]], theirs[b[i]]);
    // Bounds the fallback to 64 times 64, or 4096, calls of match.
    const std::size_t most_matched_one_by_one = 64;
    return paired ||
           (mine.size() <= most_matched_one_by_one && match_without_repetition(mine, theirs, match));
}

// The result depends on the order of mixing, so callers must mix the same fields in the same
// order. Unsigned overflow simply wraps.
uint64_t mix(uint64_t key, uint64_t value)
{
    key ^= value + 0x9e3779b97f4a7c15ull + (key << 6) + (key >> 2);
    return key;
}

uint64_t text_key(const t_cstring& text)
{
    return t_tolerant_index::text_key(text.c_str());
}

// What a piece is matched on exactly when sheets are compared.
uint64_t exact_piece_key(const t_placed_piece& piece)
{
    // Only fields that t_result_sheet::equals compares without tolerance belong here. A corner or
    // a grinding width would give matching pieces different keys.
    uint64_t key = t_tolerant_index::text_key(piece.label.c_str(), piece.customer.c_str());
    for (const t_cstring* band : {&piece.edge_bands.top_name, &piece.edge_bands.left_name,
                                  &piece.edge_bands.bottom_name, &piece.edge_bands.right_name})
        t_tolerant_index::add_text(key, band->c_str());
    // An unset demand_index of -1 converts to the largest 64-bit value, which is well defined.
    return mix(key, static_cast<uint64_t>(piece.demand_index));
}

// Each field brings its own closing semicolon, so rows are built by plain joining. The decimal
// sign is passed as a point.
std::string fraction_field(const t_fractional_number& value)
{
    return value.to_text('.') + ";";
}

std::string int_field(int value)
{
    return std::to_string(value) + ";";
}

// Labels, customers and captions are free texts: quoted only where they
// hold the separator, a quote or a line end, so every row keeps its columns.
std::string text_field(const std::string& text)
{
    return delimited_field(text, ';') + ";";
}
} // namespace

t_placed_piece& t_placed_piece::assign(const t_placed_piece& other)
{
    if (&other != this)
        *this = other;
    return *this;
}

// Fixed tolerance of 1e-6 on the corners. Label, customer, demand_index and the rotated flag are
// not compared, whereas the sheet comparison does look at the first three.
bool t_placed_piece::equals(const t_placed_piece& other) const
{
    return t_fractional_number::equals(width, other.width) &&
           t_fractional_number::equals(length, other.length) && same_corners(*this, other, 1e-6) &&
           allow_rotation == other.allow_rotation && priority == other.priority &&
           edge_bands.names_equal(other.edge_bands) && grinding.equals(other.grinding) &&
           grain == other.grain && color == other.color;
}

// demand_index is not written. Bands and grinding go into child elements of their own.
bool t_placed_piece::write_xml(pugi::xml_node element) const
{
    write_xml_fraction(element, "length", length);
    write_xml_fraction(element, "width", width);
    write_corners(element, *this);
    write_xml_signed_byte(element, "grain", grain);
    write_xml_signed_byte(element, "allow_rotation", allow_rotation);
    write_xml_signed_byte(element, "rotated", rotated);
    write_xml_signed_byte(element, "manually_rotated", manually_rotated);
    write_xml_int(element, "priority", priority);
    write_xml_text(element, "label", label.c_str());
    write_xml_text(element, "customer", customer.c_str());
    edge_bands.write_xml(element.append_child("edge_band"));
    grinding.write_xml(element.append_child("grinding"));
    write_xml_int(element, "color", color);
    write_xml_int(element, "id", id);
    return true;
}

// Leaves out grain, manually_rotated, edge bands and grinding. Read back by read_xml, such a piece
// gets grain 0, and its bands and grinding stay as they were.
bool t_placed_piece::write_xml_short(pugi::xml_node element) const
{
    write_xml_fraction(element, "length", length);
    write_xml_fraction(element, "width", width);
    write_corners(element, *this);
    write_xml_signed_byte(element, "allow_rotation", allow_rotation);
    write_xml_signed_byte(element, "rotated", rotated);
    write_xml_int(element, "priority", priority);
    write_xml_text(element, "label", label.c_str());
    write_xml_text(element, "customer", customer.c_str());
    write_xml_int(element, "color", color);
    write_xml_int(element, "id", id);
    return true;
}

bool t_placed_piece::read_xml(pugi::xml_node element)
{
    const t_fractional_number zero;
    length = read_xml_fraction(element, "length", zero);
    width = read_xml_fraction(element, "width", zero);
    read_corners(element, *this);
    label = read_xml_text(element, "label", label);
    customer = read_xml_text(element, "customer", customer);
    priority = read_xml_int(element, "priority", 0);
    grain = read_xml_byte(element, "grain", 0, 0);
    // Missing values differ by field: allow_rotation falls back to 255, grain to 0.
    allow_rotation = read_xml_byte(element, "allow_rotation", 255, 255);
    rotated = read_xml_digit(element, "rotated", 0, 0);
    manually_rotated = read_xml_digit(element, "manually_rotated", 0, 0);
    // Without the child element, the bands already in the piece are kept, not cleared; the
    // grinding below follows the same rule.
    if (const pugi::xml_node bands = element.child("edge_band"))
        edge_bands.read_xml(bands);
    if (const pugi::xml_node sides = element.child("grinding"))
        grinding.read_xml(sides);
    color = read_xml_int(element, "color", 0xffffff);
    id = read_xml_int(element, "id", -1);
    return true;
}

t_waste_piece& t_waste_piece::assign(const t_waste_piece& other)
{
    if (&other != this)
        *this = other;
    return *this;
}

// Unlike the comparison of placed pieces, this one includes the label.
bool t_waste_piece::equals(const t_waste_piece& other) const
{
    return t_fractional_number::equals(width, other.width) &&
           t_fractional_number::equals(length, other.length) && same_corners(*this, other, 1e-6) &&
           label.equals(other.label);
}

bool t_waste_piece::write_xml(pugi::xml_node element) const
{
    write_xml_fraction(element, "length", length);
    write_xml_fraction(element, "width", width);
    write_corners(element, *this);
    write_xml_text(element, "label", label.c_str());
    return true;
}

bool t_waste_piece::read_xml(pugi::xml_node element)
{
    const t_fractional_number zero;
    length = read_xml_fraction(element, "length", zero);
    width = read_xml_fraction(element, "width", zero);
    read_corners(element, *this);
    label = read_xml_text(element, "label", label);
    return true;
}

bool t_cut_line::write_xml(pugi::xml_node element) const
{
    write_corners(element, *this);
    write_xml_fraction(element, "thickness", thickness);
    write_xml_int(element, "level", level);
    return true;
}

bool t_cut_line::read_xml(pugi::xml_node element)
{
    read_corners(element, *this);
    // A missing thickness reads as a default-constructed number.
    thickness = read_xml_fraction(element, "thickness", t_fractional_number());
    level = read_xml_int(element, "level", 0);
    return true;
}

// Copies field by field, so a new field of the board travels along only if it is added here.
t_result_board& t_result_board::assign(const t_result_board& other)
{
    if (&other == this)
        return *this;
    length = other.length;
    width = other.width;
    sheet_price = other.sheet_price;
    grain = other.grain;
    trim = other.trim;
    priority = other.priority;
    label = other.label;
    material = other.material;
    stock_index = other.stock_index;
    id = other.id;
    return *this;
}

// init() comes first so that fields which assign does not list start from their initial values.
void t_result_board::copy_construct(const t_result_board& other)
{
    init();
    assign(other);
}

// Sizes and price follow the tolerance given, the other fields their own equality. stock_index and
// id are left out; group_equal_sheets checks stock_index itself.
bool t_result_board::equals(const t_result_board& other, double tolerance) const
{
    return within(length, other.length, tolerance) && within(width, other.width, tolerance) &&
           std::fabs(sheet_price - other.sheet_price) <= tolerance && material.equals(other.material) &&
           label.equals(other.label) && trim.equals(other.trim) && priority == other.priority &&
           grain == other.grain;
}

bool t_result_board::write_xml(pugi::xml_node element) const
{
    write_xml_fraction(element, "length", length);
    write_xml_fraction(element, "width", width);
    trim.write_xml(element.append_child("trim"));
    write_xml_signed_byte(element, "grain", grain);
    write_xml_text(element, "material", material.c_str());
    write_xml_text(element, "label", label.c_str());
    write_xml_int(element, "priority", priority);
    write_xml_int(element, "id", id);
    write_xml_real(element, "sheet_price", sheet_price);
    // Lets a plan loaded from a project be booked on the row it was cut from.
    if (stock_index >= 0)
        write_xml_int(element, "stock_row", stock_index);
    return true;
}

// The corners are not read but set from the sizes: a board of 2800 by 2070 runs from 0, 0 to 2800,
// 2070. The sizes must therefore be read first.
bool t_result_board::read_xml(pugi::xml_node element)
{
    const t_fractional_number zero;
    length = read_xml_fraction(element, "length", zero);
    width = read_xml_fraction(element, "width", zero);
    top_x = zero;
    top_y = zero;
    bottom_x = length;
    bottom_y = width;
    // Trim comes from its own child element or, without one, from four flat elements of the board.
    if (const pugi::xml_node sides = element.child("trim"))
        trim.read_xml(sides);
    else
    {
        trim.top = read_xml_fraction(element, "trim_top", zero);
        trim.left = read_xml_fraction(element, "trim_left", zero);
        trim.bottom = read_xml_fraction(element, "trim_bottom", zero);
        trim.right = read_xml_fraction(element, "trim_right", zero);
    }
    label = read_xml_text(element, "label", label);
    material = read_xml_text(element, "material", material);
    sheet_price = read_xml_real(element, "sheet_price", 0.0);
    // A board without a grain element gets 255, while a piece without one gets 0.
    grain = read_xml_byte(element, "grain", 255, 255);
    priority = read_xml_int(element, "priority", 0);
    id = read_xml_int(element, "id", -1);
    // write_xml leaves the element out for a negative index, and the fallback of -1 restores it as
    // unset.
    stock_index = read_xml_int(element, "stock_row", -1);
    return true;
}

void t_result_sheet::copy_construct(const t_result_sheet& other)
{
    init();
    assign(other);
}

// Lists its fields by hand and leaves the board to the board's own assign; a new field must be
// added here to be copied.
t_result_sheet& t_result_sheet::assign(const t_result_sheet& other)
{
    if (&other == this)
        return *this;
    area_covered = other.area_covered;
    cuts = other.cuts;
    wastes = other.wastes;
    pieces = other.pieces;
    board.assign(other.board);
    quantity = other.quantity;
    applied = other.applied;
    solution_cost = other.solution_cost;
    garbage_waste = other.garbage_waste;
    waste_surface = other.waste_surface;
    cut_length = other.cut_length;
    cut_waste = other.cut_waste;
    return *this;
}

// Empties the layout with its cost and covered area, but keeps the board, the quantity and the
// waste and cut totals.
void t_result_sheet::clear()
{
    cuts.clear();
    wastes.clear();
    pieces.clear();
    solution_cost = 0.0;
    area_covered.init();
}

// Two sheets are equal when the same layout is cut from an equal board. Wastes, quantity, costs
// and totals are not compared, which lets sheets standing for different quantities be merged. The
// counts are compared first, as they are cheap and settle many cases.
bool t_result_sheet::equals(const t_result_sheet& other, double tolerance) const
{
    if (!board.equals(other.board, tolerance) || pieces.size() != other.pieces.size() ||
        cuts.size() != other.cuts.size())
        return false;
    // Length and width need no test of their own beside the corners. Colour, priority, grain and
    // the rotated flag do not count here.
    const auto same_piece = [tolerance](const t_placed_piece& t, const t_placed_piece& o)
    {
        return same_corners(t, o, tolerance) && t.edge_bands.names_equal(o.edge_bands) &&
               t.label.equals(o.label) && t.grinding.equals(o.grinding) && t.customer.equals(o.customer) &&
               t.demand_index == o.demand_index;
    };
    // Cuts are compared by position alone; thickness and level are not looked at.
    const auto same_cut = [tolerance](const t_cut_line& t, const t_cut_line& o)
    { return same_corners(t, o, tolerance); };
    return match_in_corner_order(pieces, other.pieces, same_piece) &&
           match_in_corner_order(cuts, other.cuts, same_cut);
}

// Sheets that equals accepts must get the same key, so only fields compared exactly go in. Sizes,
// price, trims, corners and grinding are left to grouping_place.
uint64_t t_result_sheet::grouping_key() const
{
    uint64_t key = mix(text_key(board.material), text_key(board.label));
    key = mix(mix(mix(key, static_cast<uint64_t>(board.priority)), board.grain), pieces.size());
    key = mix(key, cuts.size());
    // Pieces in any order: a sum of their own keys.
    uint64_t placed = 0;
    // Adding makes the order of the pieces irrelevant, while equal pieces still count each time;
    // with an exclusive or, two equal ones would cancel out.
    for (const t_placed_piece& piece : pieces)
        placed += exact_piece_key(piece) * 0xff51afd7ed558ccdull;
    return mix(key, placed);
}

// Adds to the exact key every number that may differ within a tolerance. Sheets that equals
// accepts must come out close together in each of these numbers, whatever the order of their
// pieces and cuts.
t_index_place t_result_sheet::grouping_place() const
{
    const t_trim& trim = board.trim;
    // The order of the numbers has to be the same for every sheet, because they are compared
    // position by position.
    t_index_place place(grouping_key(), {board.length.to_double(), board.width.to_double(), board.sheet_price,
                                         trim.top.to_double(), trim.left.to_double(), trim.bottom.to_double(),
                                         trim.right.to_double()});
    // A piece matches only a piece of its own key: among the pieces of each
    // key, in the order of the keys, every corner and every side's grinding
    // are matched one to one.
    std::vector<std::pair<uint64_t, const t_placed_piece*>> by_key;
    by_key.reserve(pieces.size());
    for (const t_placed_piece& piece : pieces)
        by_key.emplace_back(exact_piece_key(piece), &piece);
    // Sorting by key brings pieces of one key together. Their order among themselves is left open,
    // as the lists built from them are handed to add_sorted.
    std::sort(by_key.begin(), by_key.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<double> list;
    // Handles one run of equal keys per round, from first up to but not including end. Keys 4, 4,
    // 9 give the runs 0 to 2 and 2 to 3.
    for (std::size_t first = 0, end = 0; first < by_key.size(); first = end)
    {
        end = first;
        while (end < by_key.size() && by_key[end].first == by_key[first].first)
            ++end;
        // Gives one list per coordinate rather than one per piece, so no pairing of pieces is
        // needed at this stage.
        for (const t_fractional_number t_placed_piece::*corner :
             {&t_placed_piece::top_x, &t_placed_piece::top_y, &t_placed_piece::bottom_x,
              &t_placed_piece::bottom_y})
        {
            list.clear();
            for (std::size_t i = first; i < end; ++i)
                list.push_back((by_key[i].second->*corner).to_double());
            place.add_sorted(list);
        }
        // Grinding is compared by value in equals but is no part of the piece key, so its four
        // sides are added as numbers here.
        for (const t_fractional_number t_grinding::*side :
             {&t_grinding::top, &t_grinding::left, &t_grinding::bottom, &t_grinding::right})
        {
            list.clear();
            for (std::size_t i = first; i < end; ++i)
                list.push_back((by_key[i].second->grinding.*side).to_double());
            place.add_sorted(list);
        }
    }
    // Cuts have no exact key, so the coordinates of all cuts on the sheet go into the same four
    // lists.
    for (const t_fractional_number t_cut_line::*corner :
         {&t_cut_line::top_x, &t_cut_line::top_y, &t_cut_line::bottom_x, &t_cut_line::bottom_y})
    {
        list.clear();
        for (const t_cut_line& cut : cuts)
            list.push_back((cut.*corner).to_double());
        place.add_sorted(list);
    }
    return place;
}

// A negative count becomes 0; cast directly, it would turn into a huge size. Growing adds default
// cuts at the end, shrinking drops the last ones.
void t_result_sheet::resize_cuts(int n)
{
    cuts.resize(static_cast<std::size_t>(n > 0 ? n : 0));
}

void t_result_sheet::resize_pieces(int n)
{
    pieces.resize(static_cast<std::size_t>(n > 0 ? n : 0));
}

void t_result_sheet::resize_wastes(int n)
{
    wastes.resize(static_cast<std::size_t>(n > 0 ? n : 0));
}

// Clearing first means that no element from an earlier layout survives: all the elements are new,
// even when the counts are unchanged.
void t_result_sheet::allocate_arrays(int cut_count, int piece_count, int waste_count)
{
    cuts.clear();
    pieces.clear();
    wastes.clear();
    resize_cuts(cut_count);
    resize_pieces(piece_count);
    resize_wastes(waste_count);
}

// Moves the board's corners along with its contents, so positions relative to the board stay the
// same. Sizes and totals need no change.
void t_result_sheet::translate(double dx, double dy)
{
    for (t_cut_line& cut : cuts)
        translate_corners(cut, dx, dy);
    for (t_waste_piece& waste : wastes)
        translate_corners(waste, dx, dy);
    for (t_placed_piece& piece : pieces)
        translate_corners(piece, dx, dy);
    translate_corners(board, dx, dy);
}

// Shared body of write_xml and write_xml_short, which differ just in how much of each piece they
// write. The num_ elements are for information: read_xml does not use them.
bool t_result_sheet::write_xml_pieces(pugi::xml_node element, bool short_pieces) const
{
    board.write_xml(element.append_child("board"));
    write_xml_int(element, "num_pieces", num_pieces());
    pugi::xml_node piece_list = element.append_child("pieces");
    for (const t_placed_piece& piece : pieces)
    {
        if (short_pieces)
            piece.write_xml_short(piece_list.append_child("piece"));
        else
            piece.write_xml(piece_list.append_child("piece"));
    }
    write_xml_int(element, "num_cuts", num_cuts());
    pugi::xml_node cut_list = element.append_child("cuts");
    for (const t_cut_line& cut : cuts)
        cut.write_xml(cut_list.append_child("cut"));
    write_xml_int(element, "num_wastes", num_wastes());
    pugi::xml_node waste_list = element.append_child("wastes");
    for (const t_waste_piece& waste : wastes)
        waste.write_xml(waste_list.append_child("waste"));
    write_xml_fraction(element, "area_covered", area_covered);
    write_xml_int(element, "quantity", quantity);
    write_xml_fraction(element, "garbage_waste", garbage_waste);
    write_xml_fraction(element, "waste_surface", waste_surface);
    write_xml_fraction(element, "cut_length", cut_length);
    write_xml_fraction(element, "cut_waste", cut_waste);
    write_xml_real(element, "solution_cost", solution_cost);
    // Left out when not set; read_xml takes a missing element as 0, so both states come back.
    if (applied)
        write_xml_int(element, "applied", 1);
    return true;
}

bool t_result_sheet::write_xml(pugi::xml_node element) const
{
    return write_xml_pieces(element, false);
}

bool t_result_sheet::write_xml_short(pugi::xml_node element) const
{
    return write_xml_pieces(element, true);
}

// The board is taken from a board child, else a sheet child, else from the fields of the element
// itself.
bool t_result_sheet::read_xml(pugi::xml_node element)
{
    pugi::xml_node board_element = element.child("board");
    if (!board_element)
        board_element = element.child("sheet");
    board.read_xml(board_element ? board_element : element);
    const t_fractional_number zero;
    garbage_waste = read_xml_fraction(element, "garbage_waste", zero);
    waste_surface = read_xml_fraction(element, "waste_surface", zero);
    cut_length = read_xml_fraction(element, "cut_length", zero);
    cut_waste = read_xml_fraction(element, "cut_waste", zero);
    read_xml_records(pieces, element.child("pieces"), "piece");
    read_xml_records(cuts, element.child("cuts"), "cut");
    read_xml_records(wastes, element.child("wastes"), "waste");
    solution_cost = read_xml_real(element, "solution_cost", 0.0);
    quantity = read_xml_count(element, "quantity", 0, 1);
    area_covered = read_xml_fraction(element, "area_covered", zero);
    // Any nonzero number is stored as 1.
    applied = read_xml_int(element, "applied", 0) != 0 ? 1 : 0;
    return true;
}

// Returns the board's header and values, followed by the chosen sections. Each section has a title
// row with its count, a header row, one row per element and a blank line.
std::string t_result_sheet::cutting_list_csv(bool with_pieces, bool with_wastes, bool with_cuts,
                                             const t_csv_captions& captions) const
{
    const t_csv_captions& c = captions;
    // Built once because the sections share these captions. Quoting is applied to the joined text,
    // so a caption holding a semicolon stays in one column with its X or Y.
    const std::string top_x = text_field(c.txt_top + " X"), top_y = text_field(c.txt_top + " Y");
    const std::string bottom_x = text_field(c.txt_bottom + " X"), bottom_y = text_field(c.txt_bottom + " Y");
    const std::string length = text_field(c.txt_length), width = text_field(c.txt_width);
    std::string csv = length + width + text_field(c.txt_quantity) + text_field(c.txt_label) +
                      text_field(c.txt_priority) + "\n";
    csv += fraction_field(board.length) + fraction_field(board.width) + int_field(quantity) +
           text_field(board.label.str()) + int_field(board.priority) + "\n";
    if (with_pieces)
    {
        csv += text_field(c.txt_pieces) + int_field(num_pieces()) + "\n";
        csv += length + width + top_x + top_y + bottom_x + bottom_y + text_field(c.txt_texture_direction) +
               text_field(c.txt_rotation) + text_field(c.txt_label) + text_field(c.txt_customer) +
               text_field(c.txt_color) + "\n";
        // Grain and rotated are stored as unsigned bytes but written as signed ones, so 255
        // appears as -1.
        for (const t_placed_piece& p : pieces)
            csv += fraction_field(p.length) + fraction_field(p.width) + fraction_field(p.top_x) +
                   fraction_field(p.top_y) + fraction_field(p.bottom_x) + fraction_field(p.bottom_y) +
                   int_field(static_cast<signed char>(p.grain)) +
                   int_field(static_cast<signed char>(p.rotated)) + text_field(p.label.str()) +
                   text_field(p.customer.str()) + int_field(p.color) + "\n";
        csv += "\n";
    }
    if (with_wastes)
    {
        csv += text_field(c.txt_scrap) + int_field(num_wastes()) + "\n";
        csv += length + width + top_x + top_y + bottom_x + bottom_y + "\n";
        for (const t_waste_piece& w : wastes)
            csv += fraction_field(w.length) + fraction_field(w.width) + fraction_field(w.top_x) +
                   fraction_field(w.top_y) + fraction_field(w.bottom_x) + fraction_field(w.bottom_y) + "\n";
        csv += "\n";
    }
    if (with_cuts)
    {
        csv += text_field(c.txt_cuts) + int_field(num_cuts()) + "\n";
        // The one header without a closing separator, as the format has it.
        csv += top_x + top_y + bottom_x + bottom_y + delimited_field(c.txt_thickness, ';') + "\n";
        for (const t_cut_line& cut : cuts)
            csv += fraction_field(cut.top_x) + fraction_field(cut.top_y) + fraction_field(cut.bottom_x) +
                   fraction_field(cut.bottom_y) + fraction_field(cut.thickness) + "\n";
        csv += "\n";
    }
    return csv;
}

// Returns false for a null file or a short write; after a short write, part of the text may
// already be in the file. The file is left open for the caller.
bool t_result_sheet::write_csv(std::FILE* file, bool with_pieces, bool with_wastes, bool with_cuts,
                               const t_csv_captions& captions) const
{
    const std::string csv = cutting_list_csv(with_pieces, with_wastes, with_cuts, captions);
    return file != nullptr && std::fwrite(csv.data(), 1, csv.size(), file) == csv.size();
}
