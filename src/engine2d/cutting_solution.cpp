/*
 * Keeps the accounts of a complete cutting answer: it prepares the placement maps, joins partial
 * answers, derives totals from the sheets and ranks one answer against another. The ranking reads
 * stored totals and does not recompute them, so compute_totals has to run after the sheets change
 * and before is_better_than. The rest folds sorted part and stock records into types with
 * quantities, along with a map from each record's index to its type, and prints the results as
 * text.
 */
#include "engine2d/cutting_solution.h"

#include "core/real_helpers.h"
#include "engine2d/engine_io.h"

#include <algorithm>
#include <cstdlib>

// Assigning a fresh object also zeroes num_parts and num_stocks and empties both maps, so the
// counts have to be set again before reset can size the maps.
void t_cutting_solution::init()
{
    *this = t_cutting_solution();
}

void t_cutting_solution::clear()
{
    init();
}

// Unlike clear, this keeps num_parts and num_stocks and sizes the maps from them, so both must be
// set beforehand. A negative count gives an empty map.
void t_cutting_solution::reset()
{
    sheets.clear();
    repository_index_where_a_demand_piece_is_placed.assign(num_parts > 0 ? num_parts : 0, -1);
    sheet_index_of_a_repository_piece.assign(num_stocks > 0 ? num_stocks : 0, -1);
    waste = surfmax1 = surfmax2 = surfmax3 = 0;
    num_wastes = num_pieces = num_cuts = 0;
    covered_area = waste_plus_cuts_coverage = 0;
    last_sheet_last_x = last_sheet_last_y = last_sheet_Length = last_sheet_Width = 0;
}

void t_cutting_solution::copy_from(const t_cutting_solution& other)
{
    if (&other != this)
        *this = other;
}

// Moves the sheets out of other and adds its sums to these. Afterwards other has no sheets but
// still holds its totals and maps, so appending it a second time would count the sums twice.
void t_cutting_solution::append(t_cutting_solution& other)
{
    // Must be read before the sheets are moved in: it is the offset for other's sheet numbers.
    // With 3 sheets here, other's sheet 0 becomes sheet 3.
    const int32_t c = number_of_sheets();
    for (t_sheet_layout& s : other.sheets)
        sheets.push_back(std::move(s));
    other.sheets.clear();
    waste += other.waste;
    num_wastes += other.num_wastes;
    num_cuts += other.num_cuts;
    num_pieces += other.num_pieces;
    covered_area += other.covered_area;
    waste_plus_cuts_coverage += other.waste_plus_cuts_coverage;
    // These three are taken over from other, neither summed nor compared.
    surfmax1 = other.surfmax1;
    surfmax2 = other.surfmax2;
    surfmax3 = other.surfmax3;
    // Other's sheets now end the list, so its last-sheet figures replace the ones held here.
    last_sheet_last_x = other.last_sheet_last_x;
    last_sheet_last_y = other.last_sheet_last_y;
    last_sheet_Length = other.last_sheet_Length;
    last_sheet_Width = other.last_sheet_Width;
    // Only indexes present in both maps are merged, and an entry already set here wins over the
    // one in other.
    const size_t stocks =
        std::min(sheet_index_of_a_repository_piece.size(), other.sheet_index_of_a_repository_piece.size());
    for (size_t i = 0; i < stocks; i++)
        if (sheet_index_of_a_repository_piece[i] == -1 && other.sheet_index_of_a_repository_piece[i] != -1)
            sheet_index_of_a_repository_piece[i] = c + other.sheet_index_of_a_repository_piece[i];
    const size_t parts = std::min(repository_index_where_a_demand_piece_is_placed.size(),
                                  other.repository_index_where_a_demand_piece_is_placed.size());
    // These entries are stock record indexes, not sheet numbers, so they are copied without the
    // offset c.
    for (size_t i = 0; i < parts; i++)
        if (repository_index_where_a_demand_piece_is_placed[i] == -1 &&
            other.repository_index_where_a_demand_piece_is_placed[i] != -1)
            repository_index_where_a_demand_piece_is_placed[i] =
                other.repository_index_where_a_demand_piece_is_placed[i];
}

// Rebuilds the sums from the sheets and writes waste and cut figures back into each sheet.
// surfmax1 is only ever raised from its present value, so a fresh maximum needs a reset first;
// surfmax2 and surfmax3 are not touched.
void t_cutting_solution::compute_totals(int32_t m)
{
    waste = 0;
    num_wastes = num_pieces = num_cuts = 0;
    covered_area = waste_plus_cuts_coverage = 0;
    for (t_sheet_layout& s : sheets)
    {
        num_wastes += s.num_wastes;
        num_pieces += s.num_pieces;
        num_cuts += s.num_cuts;
        covered_area += s.covered_area_by_parts_full;
        // The cast comes before the product because a sheet of 50000 by 50000 has an area of
        // 2500000000, beyond the 32-bit range.
        waste_plus_cuts_coverage += static_cast<double>(s.L) * s.W - s.covered_area_by_parts_full;
        if (s.area_max1 > surfmax1)
            surfmax1 = s.area_max1;
        s.waste_surface = 0;
        s.garbage_waste = 0;
        for (int i = 0; i < s.num_wastes; i++)
        {
            const double a = static_cast<double>(s.wastes[i].W) * s.wastes[i].H;
            s.waste_surface += a;
            // Garbage is a part of the waste surface, not an addition to it. With m = 100, a
            // rectangle of 80 by 2000 adds 160000 to both sums, while one of 100 by 100 adds only
            // to waste_surface.
            if (s.wastes[i].W < m || s.wastes[i].H < m)
                s.garbage_waste += a;
        }
        waste += s.waste_surface;
        s.cut_length = 0;
        s.cut_waste = 0;
        for (int i = 0; i < s.num_cuts; i++)
        {
            const t_layout_cut& c = s.cuts[i];
            // For a cut parallel to a side one of the two terms is zero, so the sum is its length.
            // From (500, 0) to (500, 1200) that is 1200, and a thickness of 4 makes 4800 of cut
            // waste.
            const double length = std::abs(static_cast<double>(c.bottom_x) - c.top_x) +
                                  std::abs(static_cast<double>(c.bottom_y) - c.top_y);
            s.cut_length += length;
            s.cut_waste += length * c.thickness;
        }
    }
    if (!sheets.empty())
    {
        const t_sheet_layout& last = sheets.back();
        last_sheet_last_x = last.last_x;
        last_sheet_last_y = last.last_y;
        last_sheet_Length = last.L;
        last_sheet_Width = last.W;
    }
}

// Criteria run from the strongest to the weakest and the first decisive one returns. An answer
// tied on everything is not better, so false does not mean that other is better.
bool t_cutting_solution::is_better_than(const t_cutting_solution& other, bool strategy_0, bool strategy_1,
                                        uint8_t waste_type, uint8_t first_direction_multi_stages) const
{
    // An answer without pieces never wins, and one with pieces always beats an empty one, whatever
    // their other totals say.
    if (other.num_pieces == 0)
        return num_pieces > 0;
    if (num_pieces == 0)
        return false;
    int c = compare_eps(covered_area, other.covered_area, 1e-4);
    if (c != 0)
        return c > 0;
    // The two margins differ: winning takes more than 0.001 less, losing more than 0.01 extra. A
    // value of 100.005 against 100 therefore goes on to the later criteria.
    if (waste_plus_cuts_coverage < other.waste_plus_cuts_coverage - 0.001)
        return true;
    if (waste_plus_cuts_coverage > other.waste_plus_cuts_coverage + 0.01)
        return false;
    if (waste_type == 1)
    {
        if (strategy_0 || strategy_1)
        {
            // This answer's own last sheet picks the axis: on 3000 by 1500 the smaller last_x
            // wins, and equal values go on to the next criteria. A square sheet is settled here
            // for good by the smaller of its two coordinates, with a tie returning false.
            if (last_sheet_Length > last_sheet_Width)
            {
                if (last_sheet_last_x != other.last_sheet_last_x)
                    return last_sheet_last_x < other.last_sheet_last_x;
            }
            else if (last_sheet_Width > last_sheet_Length)
            {
                if (last_sheet_last_y != other.last_sheet_last_y)
                    return last_sheet_last_y < other.last_sheet_last_y;
            }
            else
                return std::min(last_sheet_last_x, last_sheet_last_y) <
                       std::min(other.last_sheet_last_x, other.last_sheet_last_y);
        }
        else
        {
            // Without either strategy the axis follows the first cutting direction, x for a
            // non-zero value and y for zero, whatever the sheet's shape.
            const int32_t mine = first_direction_multi_stages != 0 ? last_sheet_last_x : last_sheet_last_y;
            const int32_t theirs =
                first_direction_multi_stages != 0 ? other.last_sheet_last_x : other.last_sheet_last_y;
            if (mine != theirs)
                return mine < theirs;
        }
    }
    c = compare_eps(surfmax1, other.surfmax1, 0.01);
    if (c != 0)
        return c > 0;
    // A smaller surfmax2 does not lose outright as a smaller surfmax1 does. It skips surfmax3 and
    // the waste count and leaves the decision to the sheet priorities.
    c = compare_eps(surfmax2, other.surfmax2, 0.01);
    if (c > 0)
        return true;
    if (c == 0)
    {
        const int c3 = compare_eps(surfmax3, other.surfmax3, 0.01);
        if (c3 > 0 || (c3 == 0 && num_wastes < other.num_wastes))
            return true;
    }
    const size_t n = std::min(sheets.size(), other.sheets.size());
    for (size_t i = 0; i < n; i++)
    {
        // The first pair of sheets that differs decides, with a negative result in favour of this
        // answer. Surplus sheets of the longer list are not looked at.
        const int p = sheets[i].compare_priorities(other.sheets[i]);
        if (p != 0)
            return p < 0;
    }
    return false;
}

bool t_cutting_solution::dump(const char* file_name) const
{
    FILE* f = std::fopen(file_name, "w");
    if (!f)
        return false;
    for (size_t i = 0; i < sheets.size(); i++)
    {
        fprint_c(f, "SHEET %d --------------\n", static_cast<int>(i));
        sheets[i].dump(f);
    }
    fprint_c(f, "waste = %lf\n", waste);
    fprint_c(f, "num_wastes = %d\n", num_wastes);
    fprint_c(f, "num_cuts = %d\n", num_cuts);
    fprint_c(f, "num_pieces = %d\n", num_pieces);
    fprint_c(f, "num_parts = %d\n", num_parts);
    fprint_c(f, "num_stocks = %d\n", num_stocks);
    fprint_c(f, "repository_index_where_a_demand_piece_is_placed = \n");
    for (size_t i = 0; i < repository_index_where_a_demand_piece_is_placed.size(); i++)
        fprint_c(f, "(%d, %d),", static_cast<int>(i), repository_index_where_a_demand_piece_is_placed[i]);
    fprint_c(f, "\n");
    fprint_c(f, "sheet_index_of_a_repository_piece = \n");
    for (size_t i = 0; i < sheet_index_of_a_repository_piece.size(); i++)
        fprint_c(f, "(%d, %d),", static_cast<int>(i), sheet_index_of_a_repository_piece[i]);
    fprint_c(f, "\n");
    fprint_c(f, "surfmax1 = %lf\n", surfmax1);
    fprint_c(f, "surfmax2 = %lf\n", surfmax2);
    fprint_c(f, "surfmax3 = %lf\n", surfmax3);
    fprint_c(f, "covered_area = %lf\n", covered_area);
    fprint_c(f, "waste_plus_cuts_coverage = %lf\n", waste_plus_cuts_coverage);
    fprint_c(f, "last_sheet_last_x = %d\n", last_sheet_last_x);
    fprint_c(f, "last_sheet_last_y = %d\n", last_sheet_last_y);
    fprint_c(f, "last_sheet_Length = %d\n", last_sheet_Length);
    fprint_c(f, "last_sheet_Width = %d\n", last_sheet_Width);
    // Closing flushes what is still buffered, so a write that fails this late also gives false.
    return std::fclose(f) == 0;
}

// One pass that compares each record only with the one before it, so equal records have to be
// adjacent: the order A, A, B, A gives three types, not two.
void merge_part_types(const std::vector<t_rectangular_part>& sorted_parts, std::vector<t_part_type>& types,
                      std::vector<int32_t>& map_to_type)
{
    types.clear();
    int32_t largest = -1;
    for (const t_rectangular_part& p : sorted_parts)
        largest = std::max(largest, p.index);
    // Sized by the largest index rather than the number of records, since indexes may have gaps:
    // indexes 0 and 4 give five entries, with 1 to 3 left at -1. Without records the size is -1 +
    // 1 = 0.
    map_to_type.assign(largest + 1, -1);
    for (size_t i = 0; i < sorted_parts.size(); i++)
    {
        const t_rectangular_part& p = sorted_parts[i];
        if (i > 0 && p.equals(sorted_parts[i - 1]))
            types.back().quantity++;
        else
        {
            // The quantity starts at its default of 1, which counts this record. The type's
            // records then fill the sorted list from first_position on, quantity entries long.
            t_part_type t;
            t.length = p.length;
            t.width = p.width;
            t.first_position = static_cast<int32_t>(i);
            types.push_back(t);
        }
        // The record just handled belongs to the last type in either branch. One with a negative
        // index still counts in the quantity but gets no map entry.
        if (p.index >= 0)
            map_to_type[p.index] = static_cast<int32_t>(types.size()) - 1;
    }
}

// Works like merge_part_types, with the same need for equal records to be adjacent.
void merge_stock_types(const std::vector<t_rectangular_stock>& sorted_stock, std::vector<t_stock_type>& types,
                       std::vector<int32_t>& map_to_type)
{
    types.clear();
    int32_t largest = -1;
    for (const t_rectangular_stock& s : sorted_stock)
        largest = std::max(largest, s.index);
    map_to_type.assign(largest + 1, -1);
    for (size_t i = 0; i < sorted_stock.size(); i++)
    {
        const t_rectangular_stock& s = sorted_stock[i];
        if (i > 0 && s.equals(sorted_stock[i - 1]))
            types.back().quantity++;
        else
        {
            // Grain, trims and price come from the first record of the run and stand for all the
            // others merged into it.
            t_stock_type t;
            t.length = s.length;
            t.width = s.width;
            t.grain = s.grain;
            t.trims = s.trims;
            t.price = s.price;
            t.first_position = static_cast<int32_t>(i);
            types.push_back(t);
        }
        if (s.index >= 0)
            map_to_type[s.index] = static_cast<int32_t>(types.size()) - 1;
    }
}

// The printed width is the type's length and the printed height its width; dump_stock_type labels
// them the same way.
void dump_part_type(FILE* file, const t_part_type& type)
{
    fprint_c(file, "width = %d height = %d quantity = %d\n", type.length, type.width, type.quantity);
}

void dump_part_types(FILE* file, const std::vector<t_part_type>& types)
{
    fprint_c(file, "num parts = %d\n", static_cast<int>(types.size()));
    for (const t_part_type& t : types)
        dump_part_type(file, t);
}

void dump_stock_type(FILE* file, const t_stock_type& type)
{
    fprint_c(file, "width = %d height = %d quantity = %d cost = %lf\n", type.length, type.width,
             type.quantity, type.price);
}

void dump_stock_types(FILE* file, const std::vector<t_stock_type>& types)
{
    fprint_c(file, "num stock = %d\n", static_cast<int>(types.size()));
    for (const t_stock_type& t : types)
        dump_stock_type(file, t);
}
