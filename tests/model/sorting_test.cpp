/*
 * Runs every column sort of the parts list and the stock list in both directions against a small
 * fixture. The fixtures number their rows by position, so an order is written as a string of ids
 * and compared as text. Rows with equal keys keep their earlier order in both directions, so a
 * descending result is not simply the ascending one reversed. The saved flag is followed too: it
 * stays set when a sort moves nothing and is cleared when rows move. A last test covers empty and
 * one-row lists and rows that own heap memory.
 */
#include "model/parts_list.h"
#include "model/stock_list.h"

#include <gtest/gtest.h>

namespace
{
t_fractional_number frac(const char* text)
{
    t_fractional_number f;
    f.parse(text, '.');
    return f;
}

// Five rows whose columns tie in different places; the ids tell them apart.
// Lengths 100 and 100.0000005 are equal within the tolerance.
t_parts_list parts_fixture()
{
    struct row
    {
        const char *length, *width;
        int quantity;
        const char *material, *label, *customer;
        unsigned char grain, allow_rotation;
        const char *band_top, *band_left, *band_bottom, *band_right;
        const char *grind_top, *grind_left, *grind_bottom, *grind_right;
    };
    const row rows[] = {
        {"100", "50", 2, "b", "b", "x", 0, 255, "B", "m", "", "c", "1", "0", "2", "1/2"},
        {"99", "60", 5, "A", "A", "X", 255, 1, "a", "m", "z", "C", "0", "1/4", "2", "0"},
        {"100.0000005", "0", 2, "a", "a", "", 2, 0, "", "a", "z", "", "1", "1/4", "0", "3"},
        {"0", "0", 1, "b", "b", "y", 0, 255, "B", "", "", "c", "0", "0", "0", "0"},
        {"50", "50", 2, "", "B", "x", 1, 1, "b", "m", "a", "C", "1", "0", "2", "1/2"},
    };
    t_parts_list list;
    int id = 0;
    for (const row& r : rows)
    {
        t_part p;
        // The id is the position in the fixture, which lets the expected strings show whether ties
        // kept their order.
        p.id = id++;
        p.length = frac(r.length);
        p.width = frac(r.width);
        p.quantity = r.quantity;
        p.material.assign_text(r.material);
        p.label.assign_text(r.label);
        p.customer.assign_text(r.customer);
        p.grain = r.grain;
        p.allow_rotation = r.allow_rotation;
        // Sides go in the order top, left, bottom, right, for the bands and for the grinding
        // alike.
        p.edge_bands.init_named(r.band_top, r.band_left, r.band_bottom, r.band_right);
        p.grinding.parse_sides(r.grind_top, r.grind_left, r.grind_bottom, r.grind_right);
        list.rows.push_back(p);
    }
    // Set after the rows are in, so that a later change of the flag can only come from a sort.
    list.saved = 1;
    return list;
}

t_stock_list stock_fixture()
{
    struct row
    {
        const char *length, *width;
        int quantity, priority;
        double price;
        const char *label, *material;
        unsigned char grain;
        const char *trim_top, *trim_left, *trim_bottom, *trim_right;
    };
    // Prices 10 and 10.0000005 are equal within the tolerance, like the two lengths near 100, and
    // one priority is negative to show that it sorts below zero.
    const row rows[] = {
        {"100", "50", 2, 1, 10, "b", "b", 0, "1", "0", "2", "1/2"},
        {"99", "60", 5, 0, 10.0000005, "A", "A", 255, "0", "1/4", "2", "0"},
        {"100.0000005", "0", 2, 1, 5, "a", "a", 2, "1", "1/4", "0", "3"},
        {"0", "0", 1, 3, 20, "b", "b", 0, "0", "0", "0", "0"},
        {"50", "50", 2, -1, 0, "B", "", 1, "1", "0", "2", "1/2"},
    };
    t_stock_list list;
    int id = 0;
    for (const row& r : rows)
    {
        t_stock_item s;
        s.id = id++;
        s.length = frac(r.length);
        s.width = frac(r.width);
        s.quantity = r.quantity;
        s.priority = r.priority;
        s.price = r.price;
        s.label.assign_text(r.label);
        s.material.assign_text(r.material);
        s.grain = r.grain;
        s.trims.parse_sides(r.trim_top, r.trim_left, r.trim_bottom, r.trim_right);
        list.rows.push_back(s);
    }
    list.saved = 1;
    return list;
}

// Gives the row order as text such as "3 4 1 0 2". It works for both lists because each has rows
// with an id.
template <class List> std::string ids(const List& list)
{
    std::string s;
    for (const auto& row : list.rows)
        s += (s.empty() ? "" : " ") + std::to_string(row.id);
    return s;
}

// One column with its two sort methods as member pointers and the orders expected from the
// fixture. Adding a column to a list means adding one line to its table.
template <class List> struct sort_case
{
    const char* column;
    void (List::*ascending)();
    void (List::*descending)();
    const char* ascending_order;
    const char* descending_order;
};

// Sorts the fixture both ways; a sorted list sorted again stays saved.
template <class List> void check(const sort_case<List>& c, List (*fixture)())
{
    // The checks for all columns fail on the same few lines, so the trace is what tells which
    // column went wrong.
    SCOPED_TRACE(c.column);
    List list = fixture();
    (list.*c.ascending)();
    EXPECT_EQ(ids(list), c.ascending_order);
    // The first sort may have cleared the flag; setting it again isolates the second sort, which
    // finds the rows in order and must leave the flag alone.
    list.saved = 1;
    (list.*c.ascending)();
    EXPECT_EQ(ids(list), c.ascending_order);
    EXPECT_EQ(list.saved, 1);

    // A fresh fixture, since sorting the ascending list would hide whether descending keeps ties
    // in the order of the fixture.
    list = fixture();
    (list.*c.descending)();
    EXPECT_EQ(ids(list), c.descending_order);
    list.saved = 1;
    (list.*c.descending)();
    EXPECT_EQ(list.saved, 1);
    (list.*c.ascending)();
    // Ties still come out as in the fixture because the descending sort kept them so. The flag
    // must be cleared here, which requires that each column of the fixture has at least two
    // different keys; with a constant column nothing would move and the next check would fail.
    EXPECT_EQ(ids(list), c.ascending_order);
    EXPECT_EQ(list.saved, 0);
}
} // namespace

TEST(Sorting, EveryPartsColumnBothWaysStableForEqualKeys)
{
    using L = t_parts_list;
    // For length, rows 0 and 2 tie within the tolerance, so both directions list 0 before 2. Text
    // sorts with regard to case, empty first and capitals before small letters: labels A, B, a, b,
    // b give "1 4 2 0 3". Grain and allow_rotation treat 255 as lowest, below 0, so grains 0, 255,
    // 2, 0, 1 give "1 0 3 4 2" and not an order ending in row 1.
    const sort_case<L> cases[] = {
        {"length", &L::sort_by_length_ascending, &L::sort_by_length_descending, "3 4 1 0 2", "0 2 1 4 3"},
        {"width", &L::sort_by_width_ascending, &L::sort_by_width_descending, "2 3 0 4 1", "1 0 4 2 3"},
        {"quantity", &L::sort_by_quantity_ascending, &L::sort_by_quantity_descending, "3 0 2 4 1",
         "1 0 2 4 3"},
        {"material", &L::sort_by_material_ascending, &L::sort_by_material_descending, "4 1 2 0 3",
         "0 3 2 1 4"},
        {"label", &L::sort_by_label_ascending, &L::sort_by_label_descending, "1 4 2 0 3", "0 3 2 4 1"},
        {"customer", &L::sort_by_customer_ascending, &L::sort_by_customer_descending, "2 1 0 4 3",
         "3 0 4 1 2"},
        {"grain", &L::sort_by_grain_ascending, &L::sort_by_grain_descending, "1 0 3 4 2", "2 4 0 3 1"},
        {"allow_rotation", &L::sort_by_allow_rotation_ascending, &L::sort_by_allow_rotation_descending,
         "0 3 2 1 4", "1 4 2 0 3"},
        {"band top", &L::sort_by_band_top_ascending, &L::sort_by_band_top_descending, "2 0 3 1 4",
         "4 1 0 3 2"},
        {"band left", &L::sort_by_band_left_ascending, &L::sort_by_band_left_descending, "3 2 0 1 4",
         "0 1 4 2 3"},
        {"band bottom", &L::sort_by_band_bottom_ascending, &L::sort_by_band_bottom_descending, "0 3 4 1 2",
         "1 2 4 0 3"},
        {"band right", &L::sort_by_band_right_ascending, &L::sort_by_band_right_descending, "2 1 4 0 3",
         "0 3 1 4 2"},
        {"grinding top", &L::sort_by_grinding_top_ascending, &L::sort_by_grinding_top_descending, "1 3 0 2 4",
         "0 2 4 1 3"},
        {"grinding left", &L::sort_by_grinding_left_ascending, &L::sort_by_grinding_left_descending,
         "0 3 4 1 2", "1 2 0 3 4"},
        {"grinding bottom", &L::sort_by_grinding_bottom_ascending, &L::sort_by_grinding_bottom_descending,
         "2 3 0 1 4", "0 1 4 2 3"},
        {"grinding right", &L::sort_by_grinding_right_ascending, &L::sort_by_grinding_right_descending,
         "1 3 0 4 2", "2 0 4 1 3"},
        // Areas 5000, 5940, 100 (length alone), 0, 2500.
        {"area", &L::sort_by_area_ascending, &L::sort_by_area_descending, "3 2 4 0 1", "1 0 4 2 3"},
    };
    for (const auto& c : cases)
        check(c, &parts_fixture);
}

TEST(Sorting, EveryStockColumnBothWaysStableForEqualKeys)
{
    using L = t_stock_list;
    // Shared columns follow the rules of the parts table, including 255 as the lowest grain and
    // the length alone as the area of a row without width: row 2 counts 100 and comes before the
    // 2500 of row 4. For price, rows 0 and 1 tie, so descending gives "3 0 1 2 4" with row 0 first
    // although its price is a trace lower.
    const sort_case<L> cases[] = {
        {"length", &L::sort_by_length_ascending, &L::sort_by_length_descending, "3 4 1 0 2", "0 2 1 4 3"},
        {"width", &L::sort_by_width_ascending, &L::sort_by_width_descending, "2 3 0 4 1", "1 0 4 2 3"},
        {"quantity", &L::sort_by_quantity_ascending, &L::sort_by_quantity_descending, "3 0 2 4 1",
         "1 0 2 4 3"},
        {"priority", &L::sort_by_priority_ascending, &L::sort_by_priority_descending, "4 1 0 2 3",
         "3 0 2 1 4"},
        {"price", &L::sort_by_price_ascending, &L::sort_by_price_descending, "4 2 0 1 3", "3 0 1 2 4"},
        {"label", &L::sort_by_label_ascending, &L::sort_by_label_descending, "1 4 2 0 3", "0 3 2 4 1"},
        {"material", &L::sort_by_material_ascending, &L::sort_by_material_descending, "4 1 2 0 3",
         "0 3 2 1 4"},
        {"grain", &L::sort_by_grain_ascending, &L::sort_by_grain_descending, "1 0 3 4 2", "2 4 0 3 1"},
        {"trim top", &L::sort_by_trim_top_ascending, &L::sort_by_trim_top_descending, "1 3 0 2 4",
         "0 2 4 1 3"},
        {"trim left", &L::sort_by_trim_left_ascending, &L::sort_by_trim_left_descending, "0 3 4 1 2",
         "1 2 0 3 4"},
        {"trim bottom", &L::sort_by_trim_bottom_ascending, &L::sort_by_trim_bottom_descending, "2 3 0 1 4",
         "0 1 4 2 3"},
        {"trim right", &L::sort_by_trim_right_ascending, &L::sort_by_trim_right_descending, "1 3 0 4 2",
         "2 0 4 1 3"},
        {"area", &L::sort_by_area_ascending, &L::sort_by_area_descending, "3 2 4 0 1", "1 0 4 2 3"},
    };
    for (const auto& c : cases)
        check(c, &stock_fixture);
}

TEST(Sorting, ShortListsMoveNothingAndRowsMoveWhole)
{
    t_parts_list empty;
    empty.sort_by_length_descending();
    // A new list starts as saved, and sorting nothing must not mark it as changed.
    EXPECT_EQ(empty.saved, 1);
    t_parts_list one = parts_fixture();
    // Keeps only row 0; a single row cannot move, so the flag set by the fixture stays.
    one.rows.resize(1);
    one.sort_by_label_ascending();
    EXPECT_EQ(one.saved, 1);

    // A moved row keeps everything it owns.
    t_parts_list list = parts_fixture();
    // Row 1 has the largest quantity, 5, so the ascending sort carries it to the end. It is given
    // a vector and a long string because these hold memory of their own, which a sort that moved
    // rows only in part would lose or mix up.
    list.rows[1].rotation_table = {15, 30};
    list.rows[1].label.assign_text("a label long enough to live outside the string object itself");
    list.sort_by_quantity_ascending();
    const t_part& moved = list.rows.back();
    EXPECT_EQ(moved.id, 1);
    EXPECT_EQ(moved.rotation_table, (std::vector<double>{15, 30}));
    EXPECT_EQ(moved.label.str(), "a label long enough to live outside the string object itself");
    // The band name comes from the fixture and was not touched above, so it shows that the other
    // fields travelled along with the id.
    EXPECT_EQ(moved.edge_bands.bottom_name.str(), "z");
}
