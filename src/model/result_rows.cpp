// The links between the records of the results and the demand and stock rows
// they come from.

#include "core/real_helpers.h"
#include "model/part.h"
#include "model/parts_list.h"
#include "model/result_bar.h"
#include "model/result_sheet.h"
#include "model/result_true_shape_sheet.h"
#include "model/stock_item.h"
#include "model/stock_list.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <type_traits>
#include <unordered_map>
#include <utility>

// A piece is stored as it lies on the sheet, a part as it was ordered. For a rotated piece the
// part's bands and grinding are turned to the sheet's position, and the piece's sizes are swapped
// back: a part of 800 by 300 lies as 300 by 800, and its 800 is compared with the piece's width.
bool t_placed_piece::matches_part(const t_part& part) const
{
    t_part_edge_bands part_bands;
    t_grinding part_grinding;
    part_bands.init_rotated(part.edge_bands, rotated ? 1 : 0);
    part_grinding.init_rotated(part.grinding, rotated ? 1 : 0);
    const t_fractional_number& along_part_length = rotated ? width : length;
    const t_fractional_number& along_part_width = rotated ? length : width;
    return t_fractional_number::equals(along_part_length, part.length) &&
           t_fractional_number::equals(along_part_width, part.width) && part_bands.names_equal(edge_bands) &&
           part_grinding.equals(grinding) && part.grain == grain && label.equals(part.label) &&
           customer.equals(part.customer) && color == part.color;
}

// Builds a one-off part in its unrotated position. With both flags set the band thickness is added
// before the grinding is taken off: length 796 with bands of 2 left and right becomes 800, and
// grinding of 1 on each of these sides leaves 798.
void t_placed_piece::to_part(t_part& part, bool add_edge_band_thickness, bool subtract_grinding) const
{
    part.init();
    part.kind = 2;
    part.length = rotated ? width : length;
    part.width = rotated ? length : width;
    part.quantity = 1;
    part.grain = grain;
    part.allow_rotation = allow_rotation;
    part.label = label;
    part.customer = customer;
    part.color = color;
    part.index = -1;
    part.id = id;
    part.use_it = 1;
    part.angle_1 = 90.0;
    part.angle_2 = 90.0;
    part.edge_bands = edge_bands;
    part.grinding = grinding;
    // Must come before the size corrections below, which take left and right along the part's
    // length and top and bottom along its width.
    if (rotated)
    {
        part.edge_bands.rotate_back(1);
        part.grinding.rotate_back(1);
    }
    if (add_edge_band_thickness)
    {
        part.length.add(part.edge_bands.left_thick).add(part.edge_bands.right_thick);
        part.width.add(part.edge_bands.top_thick).add(part.edge_bands.bottom_thick);
    }
    if (subtract_grinding)
    {
        part.length.subtract(part.grinding.left).subtract(part.grinding.right);
        part.width.subtract(part.grinding.top).subtract(part.grinding.bottom);
    }
}

// Describes a single sheet, with quantity 1. The index is set to -1, so the item does not carry
// the board's stock_index.
void t_result_board::to_stock_item(t_stock_item& item) const
{
    item.init();
    item.kind = 2;
    item.length = length;
    item.width = width;
    item.quantity = 1;
    item.grain = grain;
    item.label = label;
    item.material = material;
    item.trims = trim;
    item.priority = priority;
    item.id = id;
    item.index = -1;
    item.price = sheet_price;
    item.use_it = 1;
}

// Uses the original angles, since a part knows nothing of how the piece was turned on the bar.
// equals compares the laid ones instead.
bool t_bar_piece::matches_part(const t_part& part) const
{
    return t_fractional_number::equals(length, part.length) && label.equals(part.label) &&
           customer.equals(part.customer) && equal_eps(original_a1, part.angle_1, 1e-6) &&
           equal_eps(original_a2, part.angle_2, 1e-6) && color == part.color;
}

// Hands back the original angles, the same ones matches_part compares, and keeps the link to the
// demand row in index.
void t_bar_piece::to_part(t_part& part) const
{
    part.init();
    part.kind = 1;
    part.length = length;
    part.width.init();
    part.quantity = 1;
    part.label = label;
    part.customer = customer;
    part.index = demand_index;
    part.use_it = 1;
    part.angle_1 = original_a1;
    part.angle_2 = original_a2;
}

// Quantity is 1 even when the record stands for several bars. Unlike the sheet version, it passes
// stock_index on as the item's index.
void t_result_bar::to_stock_item(t_stock_item& item) const
{
    item.init();
    item.kind = 2;
    item.length = length;
    item.width = width;
    item.quantity = 1;
    item.grain = 0;
    item.label = label;
    item.material = material;
    item.id = id;
    item.index = stock_index;
    item.price = bar_price;
    item.trims = trim;
    item.priority = priority;
    item.use_it = 1;
}

// Returns false and leaves part untouched when demand_index points outside the list, which covers
// the unset value -1.
bool t_placed_shape::get_demand_part(t_part& part, const t_parts_list& parts) const
{
    if (demand_index < 0 || demand_index >= parts.count())
        return false;
    part.assign(parts.rows[static_cast<std::size_t>(demand_index)]);
    return true;
}

// Compares contents, not identity: a part equal to the demand row is accepted even if it stands in
// another row.
bool t_placed_shape::is_from_part(const t_part& part, const t_parts_list& parts) const
{
    return demand_index >= 0 && demand_index < parts.count() &&
           parts.rows[static_cast<std::size_t>(demand_index)].equals(part);
}

// On an index outside the stock list, item keeps what it held and the result is false.
bool t_result_true_shape_sheet::get_stock_item(t_stock_item& item, const t_stock_list& stock) const
{
    if (stock_index < 0 || stock_index >= stock.count())
        return false;
    item.assign(stock.rows[static_cast<std::size_t>(stock_index)]);
    return true;
}

// Price, trim and priority play no part. t_stock_rows_left asks this of a group's first row on
// behalf of the whole group, so a field added here must also go into same_fields and fields_key.
bool t_result_board::is_cut_from(const t_stock_item& item) const
{
    return t_fractional_number::equals(length, item.length) &&
           t_fractional_number::equals(width, item.width) && material.equals(item.material) &&
           grain == item.grain && label.equals(item.label);
}

namespace
{
// The stock rows a sheet may be cut from, found without a walk of every row
// for every sheet. Rows that is_cut_from cannot tell apart (the same sizes,
// grain, and material and label but for case) form one group, filed by
// those fields; within a group, a tree of the greatest count left over
// each run of rows finds the first row that still holds a sheet's quantity.
class t_stock_rows_left
{
  public:
    t_stock_rows_left(const t_stock_list& stock, long long least_quantity) : stock(stock)
    {
        // A count left only falls when no sheet stands for fewer than 0:
        // a group holding less than every sheet is then of no further use.
        only_falls = least_quantity >= 0;
        least = least_quantity;
        left.reserve(stock.rows.size());
        group_of.reserve(stock.rows.size());
        // Needed just while the groups are built. It files rows by the exact bits of their sizes;
        // sheets are looked up later through index, which takes sizes as tolerant numbers.
        std::unordered_map<uint64_t, std::vector<std::size_t>> by_fields;
        for (std::size_t r = 0; r < stock.rows.size(); ++r)
        {
            const t_stock_item& row = stock.rows[r];
            left.push_back(row.quantity);
            // Different rows can share a hash key, so each candidate group is confirmed with
            // same_fields on its first row.
            std::vector<std::size_t>& same_key = by_fields[fields_key(row)];
            const auto same =
                std::find_if(same_key.begin(), same_key.end(),
                             [&](std::size_t g) { return same_fields(stock.rows[groups[g].rows[0]], row); });
            std::size_t g = groups.size();
            if (same == same_key.end())
            {
                same_key.push_back(g);
                groups.emplace_back();
                const t_index_place place =
                    place_of(row.material, row.label, row.grain, row.length, row.width);
                index.add(place, g);
            }
            else
                g = *same;
            // The group's row count is read before the push below, which makes it this row's own
            // place in the group.
            group_of.emplace_back(g, groups[g].rows.size());
            groups[g].rows.push_back(r);
        }
        for (t_group& group : groups)
        {
            // The tree needs a power of two of leaves: 5 rows give size 8 and 16 nodes, with the
            // rows at 8 to 12. The unused leaves keep the least value, so the search does not end
            // on them.
            group.size = 1;
            while (group.size < group.rows.size())
                group.size *= 2;
            group.most.assign(2 * group.size, std::numeric_limits<long long>::min());
            for (std::size_t k = 0; k < group.rows.size(); ++k)
                group.most[group.size + k] = findable_left(group.rows[k]);
            // Runs from the bottom up, as each node needs its two children finished. A group of
            // one row skips the loop: node 1 is both leaf and root.
            for (std::size_t n = group.size - 1; n >= 1; --n)
                group.most[n] = std::max(group.most[2 * n], group.most[2 * n + 1]);
        }
    }

    // Tests the row a sheet already names. It reads left directly and not findable_left, so a
    // named row that is not in use can still hold the sheet.
    bool holds(int32_t row, const t_result_sheet& sheet) const
    {
        return row >= 0 && row < static_cast<int32_t>(left.size()) &&
               sheet.board.is_cut_from(stock.rows[static_cast<std::size_t>(row)]) &&
               left[static_cast<std::size_t>(row)] >= sheet.quantity;
    }
    // The first row that holds the sheet, or -1.
    int32_t first_holding(const t_result_sheet& sheet)
    {
        const t_result_board& board = sheet.board;
        // The search relies on this starting value comparing greater than any row number.
        std::size_t best = t_tolerant_index::none;
        index.walk(
            place_of(board.material, board.label, board.grain, board.length, board.width),
            [&](std::size_t g) { return only_falls && groups[g].most[1] < least; },
            [&](std::size_t g)
            {
                const t_group& group = groups[g];
                // Groups are filed in the order of their first rows.
                if (group.rows[0] >= best)
                    return true;
                // The index offers candidates, and is_cut_from decides. The test of the root makes
                // sure that the descent below ends on a row with enough left.
                if (board.is_cut_from(stock.rows[group.rows[0]]) && group.most[1] >= sheet.quantity)
                {
                    // Goes left whenever the left half can hold the sheet, which yields the
                    // earliest row. With 2, 5 and 7 left and quantity 4, the path is node 1, node
                    // 2 (greatest 5), node 5, which is the group's second row.
                    std::size_t n = 1;
                    while (n < group.size)
                        n = group.most[2 * n] >= sheet.quantity ? 2 * n : 2 * n + 1;
                    // Rows of different groups interleave. If a group of rows 0 and 3 offers row
                    // 3, a later group starting at row 1 may still do better.
                    best = std::min(best, group.rows[n - group.size]);
                }
                return false;
            });
        return best == t_tolerant_index::none ? -1 : static_cast<int32_t>(best);
    }
    // Expects a row accepted by holds or found by first_holding; the range is not checked again
    // here.
    void take(int32_t row, int quantity)
    {
        const std::size_t r = static_cast<std::size_t>(row);
        left[r] -= quantity;
        t_group& group = groups[group_of[r].first];
        std::size_t n = group.size + group_of[r].second;
        // Read after left[r] has been lowered, then carried up through the parents to the root.
        group.most[n] = findable_left(r);
        for (n /= 2; n >= 1; n /= 2)
            group.most[n] = std::max(group.most[2 * n], group.most[2 * n + 1]);
    }

  private:
    struct t_group
    {
        std::vector<std::size_t> rows;
        // A tree over the rows' counts left: leaves from `size` on, each
        // node the greatest of its two below.
        std::vector<long long> most;
        std::size_t size = 1;
    };
    // Held by reference and read on every lookup, so the list must outlive this object and keep
    // its rows unchanged meanwhile.
    const t_stock_list& stock;
    // Count left per stock row, starting at the row's quantity and lowered by take.
    std::vector<long long> left;
    std::vector<t_group> groups;
    // Each row's group and its place in it.
    std::vector<std::pair<std::size_t, std::size_t>> group_of;
    // One entry per group, filed under the group's number.
    t_tolerant_index index;
    bool only_falls = true;
    long long least = 0;

    // What a row not named by a sheet offers it: a row not in use, which no
    // run cuts from, is never found for a sheet.
    long long findable_left(std::size_t r) const
    {
        // The least value is below any sheet quantity, even 0 or a negative one.
        return stock.rows[r].use_it ? left[r] : std::numeric_limits<long long>::min();
    }

    // Both rows and sheets are filed through this function, so the two sides agree on the place.
    // Grain goes into the exact key, the sizes into the numbers.
    static t_index_place place_of(const t_cstring& material, const t_cstring& label, unsigned char grain,
                                  const t_fractional_number& length, const t_fractional_number& width)
    {
        t_index_place place(t_tolerant_index::text_key(material.c_str(), label.c_str()),
                            {length.to_double(), width.to_double()});
        t_tolerant_index::add_number(place.key, grain);
        return place;
    }
    // Compares bits because fields_key hashes bits; with ==, 0.0 and -0.0 would be equal here yet
    // hash apart.
    static bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
    // Rows that same_fields calls equal must get the same key, or they would end up in separate
    // groups.
    static uint64_t fields_key(const t_stock_item& row)
    {
        uint64_t key = t_tolerant_index::text_key(row.material.c_str(), row.label.c_str());
        const double sizes[2] = {row.length.to_double(), row.width.to_double()};
        for (const double size : sizes)
        {
            int64_t bits = 0;
            std::memcpy(&bits, &size, sizeof bits);
            t_tolerant_index::add_number(key, bits);
        }
        t_tolerant_index::add_number(key, row.grain);
        return key;
    }
    static bool same_fields(const t_stock_item& a, const t_stock_item& b)
    {
        return same_bits(a.length.to_double(), b.length.to_double()) &&
               same_bits(a.width.to_double(), b.width.to_double()) && a.grain == b.grain &&
               a.material.equals(b.material) && a.label.equals(b.label);
    }
};
} // namespace

// Goes through the sheets in order, and each one books its quantity before the next is looked at.
// With 5 left in row 0 and two sheets of 3 both naming it, the first leaves 2 and the second has
// to find another row. A sheet without a row gets -1 and makes the result false, but the rest are
// still served.
bool name_sheet_stock_rows(std::vector<t_result_sheet>& sheets, const t_stock_list& stock)
{
    long long least = std::numeric_limits<long long>::max();
    for (const t_result_sheet& sheet : sheets)
        least = std::min<long long>(least, sheet.quantity);
    t_stock_rows_left rows(stock, least);
    bool all = true;
    for (t_result_sheet& sheet : sheets)
    {
        int32_t row = sheet.board.stock_index;
        if (!rows.holds(row, sheet))
            row = rows.first_holding(sheet);
        sheet.board.stock_index = row;
        if (row < 0)
            all = false;
        else
            rows.take(row, sheet.quantity);
    }
    return all;
}

// Merges equal sheets from position from onwards, adding up their quantities; earlier sheets are
// not touched, and from must not exceed the size. Sheets A, B, A with quantities 2, 1, 3 become A
// with 5 and B with 1. When memory runs out, the result is false, and sheets and any stay as they
// were.
bool group_equal_sheets(std::vector<t_result_sheet>& sheets, std::size_t from, bool& any)
{
    // Where every sheet goes is worked out first, and the sheets move only
    // when nothing more is allocated.
    std::vector<std::size_t> kept;
    // Parallel to kept: quantities[k] is the running sum for the sheet at kept[k].
    std::vector<int32_t> quantities;
    std::vector<t_result_sheet> grouped;
    bool merged = false;
    try
    {
        t_tolerant_index index;
        for (std::size_t i = from; i < sheets.size(); ++i)
        {
            const t_result_sheet& sheet = sheets[i];
            const t_index_place place = sheet.grouping_place();
            // The taken sheet may itself stand for several.
            const std::size_t same =
                index.first(place,
                            [&](std::size_t k)
                            {
                                // Receives the trial sum, which is not used further. Sheets whose
                                // sum would overflow stay apart, for instance 2147483647 and 1.
                                int32_t sum = 0;
                                // Sheets of two equal stock rows stay apart:
                                // each is booked on the row it is cut from.
                                return sheets[kept[k]].board.stock_index == sheet.board.stock_index &&
                                       sheets[kept[k]].equals(sheet, 1e-6) &&
                                       !__builtin_add_overflow(quantities[k], sheet.quantity, &sum);
                            });
            if (same != t_tolerant_index::none)
            {
                quantities[same] += sheet.quantity;
                merged = true;
                continue;
            }
            // The size before the push is the position this sheet takes in kept.
            index.add(place, kept.size());
            kept.push_back(i);
            quantities.push_back(sheet.quantity);
        }
        // Reserved inside the try, so a failure still finds the sheets unmoved and the later
        // pushes need no memory.
        grouped.reserve(kept.size());
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
    // An exception halfway through the moves would leave some sheets emptied with no way back.
    static_assert(std::is_nothrow_move_constructible<t_result_sheet>::value, "moving a sheet may throw");
    for (std::size_t k = 0; k < kept.size(); ++k)
    {
        grouped.push_back(std::move(sheets[kept[k]]));
        grouped.back().quantity = quantities[k];
    }
    // No allocation: the vector only shrinks.
    sheets.erase(sheets.begin() + static_cast<std::ptrdiff_t>(from), sheets.end());
    // There are no more grouped sheets than erased ones, so they fit the capacity the vector
    // already has. They keep the order of first appearance.
    for (t_result_sheet& sheet : grouped)
        sheets.push_back(std::move(sheet));
    any = merged;
    return true;
}
