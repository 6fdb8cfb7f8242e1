/*
 * Checks how parts and sheets are sorted, grouped, written to XML rows, read back and dumped. The
 * list helpers copy single records into a list and number them by position, as the order and row
 * code works on whole lists. Grouping, counting and row writing look at neighbours in a given
 * order, so several tests place an equal item apart from its like to show that it starts a new
 * run. The refusal test starts from a filled list to show that a failed read leaves it alone.
 */
#include "nesting/record_sorting.h"
#include "nesting/true_shape_part.h"
#include "nesting/true_shape_stock.h"

#include "dump_text.h"
#include "test_shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

namespace
{

// Far above the 1e-9 by which two sort values differ below, and far below any side length used
// here.
constexpr double tol = 1e-6;

t_true_shape_part part_of(const t_polygon& outline, double step = 360)
{
    t_true_shape_part p = stepped_part(outline, step);
    p.normalize(tol);
    return p;
}

// A disc of radius 5 with a round hole of radius 1 and a square hole of side 1, so one part takes
// both kinds of outline through the XML.
t_true_shape_part disc_with_hole()
{
    t_true_shape_part p;
    p.type = 1;
    p.initial_circle.emplace();
    p.initial_circle->init_at(5, 5, 5);
    p.initial_holes = {circle_hole(6, 5, 1), square_hole(3, 3, 1)};
    // The count is kept by hand beside the vector and must match it before normalize is called.
    p.num_holes = 2;
    p.num_rotations = 1;
    p.allowed_angles = {0};
    p.normalize(tol);
    return p;
}

t_true_shape_part_list part_list(const std::vector<t_true_shape_part>& parts)
{
    t_true_shape_part_list list;
    list.allocate(static_cast<int32_t>(parts.size()));
    for (size_t i = 0; i < parts.size(); ++i)
    {
        list.parts[i] = parts[i];
        // Copies of one part carry the same index, so each gets its place in the list instead.
        list.parts[i].index = static_cast<int32_t>(i);
    }
    return list;
}

t_true_shape_stock_list stock_list(const std::vector<t_true_shape_stock>& sheets)
{
    t_true_shape_stock_list list;
    list.allocate(static_cast<int32_t>(sheets.size()));
    for (size_t i = 0; i < sheets.size(); ++i)
    {
        list.items[i] = sheets[i];
        list.items[i].index = static_cast<int32_t>(i);
    }
    return list;
}

} // namespace

TEST(RecordSorting, GroupsAscendValuesDescendKeysBreakTies)
{
    // Fields are key, group and value. Group -1 puts key 3 first in spite of its small value;
    // within group 0 the 7 leads, and the two fives fall back on their keys, 0 before 2.
    std::vector<t_group_value_record> records = {{0, 0, 5.0}, {1, 0, 7.0}, {2, 0, 5.0}, {3, -1, 1.0}};
    std::vector<int32_t> order = {10, 11, 12, 13};
    std::vector<int32_t> second = {20, 21, 22};
    // Both bounds are inclusive, and the parallel arrays are moved along with the records. The
    // second array is one entry short on purpose.
    sort_by_group_value(records, &order, &second, 0, 3, tol);
    std::vector<int32_t> keys;
    for (const t_group_value_record& r : records)
        keys.push_back(r.key);
    EXPECT_EQ(keys, (std::vector<int32_t>{3, 1, 0, 2}));
    EXPECT_EQ(order, (std::vector<int32_t>{13, 11, 10, 12}));
    // A shorter parallel array follows only the moves within it.
    EXPECT_EQ(second.size(), 3u);

    // Here values ascend within the first field, unlike in the group sort: the record with first
    // field 0 leads although its 9.0 is the largest, then comes 1.0. The last two differ by less
    // than tol and stay in the order of their third field.
    std::vector<t_key_value_record> by_key = {{1, 2.0, 0}, {0, 9.0, 1}, {1, 1.0, 2}, {1, 2.0 + 1e-9, 3}};
    std::vector<int32_t> parallel = {0, 1, 2, 3};
    sort_by_key_value(by_key, &parallel, 0, 3, tol);
    EXPECT_EQ(parallel, (std::vector<int32_t>{1, 2, 0, 3}));

    // Many equal values, sorted and reversed input: key order among equals.
    std::vector<t_group_value_record> many;
    // Keys go in from 499 down to 0 with only three different values, so about 167 records tie on
    // each value and their keys start out in reverse.
    for (int32_t k = 499; k >= 0; --k)
        many.push_back({k, 0, static_cast<double>(k % 3)});
    sort_by_group_value(many, nullptr, nullptr, 0, 499, tol);
    // The values are small whole numbers, so comparing them exactly is sound here.
    for (size_t i = 1; i < many.size(); ++i)
        ASSERT_TRUE(many[i - 1].value > many[i].value ||
                    (many[i - 1].value == many[i].value && many[i - 1].key < many[i].key));
}

TEST(PartAndStockOrders, LargestFirstGroupsRunsAndCounts)
{
    const t_true_shape_part P = part_of(rectangle(2, 2));
    const t_true_shape_part Q = part_of(rectangle(5, 2));
    const t_true_shape_part R = part_of(rectangle(1, 1));
    // Q (5 by 2) stands at 2 and 4, P (2 by 2) at 1, 3 and 5, and R (1 by 1) at 0. Largest first
    // with ties by index gives 2, 4, 1, 3, 5, 0.
    t_true_shape_part_list parts = part_list({R, P, Q, P, Q, P});
    std::vector<int32_t> order;
    parts.order_by_extent(order, tol);
    EXPECT_EQ(order, (std::vector<int32_t>{2, 4, 1, 3, 5, 0}));
    parts.number_groups(order, tol);
    // Group numbers go by position in the order, not by part index: the first two entries are the
    // Qs, the next three the Ps, the last one R.
    EXPECT_EQ(parts.groups, (std::vector<int32_t>{0, 0, 1, 1, 1, 2}));
    EXPECT_EQ(parts.count_shapes(order, 1, tol), 3);
    // Only runs of two or more count, so R on its own is left out.
    EXPECT_EQ(parts.num_runs, 2);
    // Takes a stretch of the order by start and length: from position 2 it covers the three Ps,
    // while from position 1 it would begin with a Q.
    EXPECT_TRUE(parts.all_same_shape(order.data() + 2, 3, 1, tol));
    EXPECT_FALSE(parts.all_same_shape(order.data() + 1, 3, 1, tol));
    EXPECT_TRUE(parts.all_same_shape(order.data(), 1, 1, tol));

    // Parts that differ only in their rotation centre share grids (mode 1)
    // but not a group number (always mode 0).
    t_true_shape_part moved = P;
    moved.rot_center.set(1, 1);
    moved.allow_mirror = 0;
    t_true_shape_part_list centred = part_list({P, moved, P});
    std::vector<int32_t> plain = {0, 1, 2};
    centred.number_groups(plain, tol);
    // The last P equals the first but gets a number of its own, since a group ends as soon as the
    // neighbour differs.
    EXPECT_EQ(centred.groups, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(centred.count_shapes(plain, 1, tol), 1);
    // count_shapes sets num_runs for the mode it was given: in mode 1 all three parts form one
    // run, although the groups above are all different.
    EXPECT_EQ(centred.num_runs, 1);

    const t_true_shape_stock S = polygon_stock(100, 50);
    const t_true_shape_stock T = polygon_stock(80, 50);
    t_true_shape_stock_list stock = stock_list({S, S, S, T, T, S});
    std::vector<int32_t> stock_order;
    stock.order(stock_order);
    EXPECT_EQ(stock_order, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    stock.number_groups(stock_order, tol);
    EXPECT_EQ(stock.groups, (std::vector<int32_t>{0, 0, 0, 1, 1, 2}));
    // The name says distinct, but equal sheets are counted per run: S, T and S again make 3,
    // though there are only two kinds.
    EXPECT_EQ(stock.count_distinct(stock_order, tol), 3);
    t_true_shape_stock_list empty;
    std::vector<int32_t> no_order;
    // An empty list counts as 1, not 0.
    EXPECT_EQ(empty.count_distinct(no_order, tol), 1);
}

TEST(PartAndStockRows, PartRowsRoundTripRunsOfIdenticalParts)
{
    const t_true_shape_part P = part_of(rectangle(2, 2), 45);
    const t_true_shape_part Q = disc_with_hole();
    t_true_shape_part_list parts = part_list({P, P, Q, P});
    pugi::xml_document doc;
    pugi::xml_node element = doc.append_child("parts");
    parts.write_xml(element, 0, 1e-6);
    std::vector<int> quantities;
    for (const pugi::xml_node row : element.children("row"))
        quantities.push_back(row.child("quantity").text().as_int());
    // Only neighbours are folded into a row. The last P is not added to the first two, which keeps
    // the order of the parts when the rows are unfolded again.
    EXPECT_EQ(quantities, (std::vector<int>{2, 1, 1}));
    EXPECT_EQ(element.first_child().child("color").text().as_int(), 16777215);
    // pugixml returns an empty node for a missing child, and that converts to false; a part
    // without holes gets no holes element at all.
    EXPECT_FALSE(element.first_child().child("shape").child("holes"));

    t_true_shape_part_list read;
    std::string failure;
    ASSERT_TRUE(read.read_xml(element, tol, failure)) << failure;
    ASSERT_EQ(read.count, 4);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_TRUE(t_true_shape_part::same_shape(read.at(i), parts.at(i), 0, tol)) << i;
        EXPECT_EQ(read.at(i).index, i);
    }
    // A step of 45 degrees gives 360 / 45 = 8 rotations.
    EXPECT_EQ(read.at(0).num_rotations, 8);
    // The disc less both holes: 25 pi - pi - 1, about 74.4.
    EXPECT_NEAR(read.at(2).area, 25 * M_PI - M_PI - 1, tol);

    t_true_shape_stock_list stock = stock_list({polygon_stock(100, 50), polygon_stock(100, 50)});
    // The second sheet is changed after the list is built, so it no longer equals the first and
    // needs a row of its own.
    stock.items[1].priority = 3;
    stock.items[1].initial_holes = {square_hole(10, 10, 5)};
    stock.items[1].num_holes = 1;
    pugi::xml_node stock_element = doc.append_child("stock");
    stock.write_xml(stock_element);
    EXPECT_EQ(std::distance(stock_element.children("row").begin(), stock_element.children("row").end()), 2);
    const pugi::xml_node second = stock_element.last_child();
    EXPECT_EQ(second.child("priority").text().as_int(), 3);
    EXPECT_EQ(second.child("quantity").text().as_int(), 1);
    // Numbers with a fraction are written with six decimals, even when the value is zero.
    EXPECT_STREQ(second.child("price").text().get(), "0.000000");
    EXPECT_TRUE(second.child("shape").child("holes").child("hole").child("polygon"));
}

TEST(PartAndStockRows, MalformedPartRowsAreRefusedWithNothingChanged)
{
    struct row
    {
        const char* name;
        const char* xml;
        const char* reason;
    };
    // The shape element is left open, so that a case can add holes before closing it.
    const std::string square = "<shape><main_shape><polygon><num_vertices>3</num_vertices>"
                               "<vertex><x>0</x><y>0</y><is_arc>0</is_arc></vertex>"
                               "<vertex><x>1</x><y>0</y><is_arc>0</is_arc></vertex>"
                               "<vertex><x>1</x><y>1</y><is_arc>0</is_arc></vertex></polygon></main_shape>";
    // The valid rest of a row; with it in place, the fault a case is named after is the only one
    // in its row.
    const std::string tail = "<allow_mirror>0</allow_mirror><rotation_step>90</rotation_step>"
                             "<rotation_center><x>0</x><y>0</y></rotation_center>";
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"no outline", "<row><quantity>1</quantity>" + tail + "</row>"},
        {"quantity text", "<row>" + square + "</shape><quantity>two</quantity>" + tail + "</row>"},
        {"quantity 0", "<row>" + square + "</shape><quantity>0</quantity>" + tail + "</row>"},
        {"huge quantity", "<row>" + square + "</shape><quantity>2000000000</quantity>" + tail + "</row>"},
        {"empty hole",
         "<row>" + square + "<holes><hole/></holes></shape><quantity>1</quantity>" + tail + "</row>"},
        {"no step", "<row>" + square + "</shape><quantity>1</quantity><allow_mirror>0</allow_mirror></row>"},
        {"mirror 2", "<row>" + square + "</shape><quantity>1</quantity>" +
                         "<allow_mirror>2</allow_mirror><rotation_step>90</rotation_step>"
                         "<rotation_center><x>0</x><y>0</y></rotation_center></row>"}};
    for (const auto& [name, xml] : rows)
    {
        SCOPED_TRACE(name);
        pugi::xml_document doc;
        // The text must parse as XML, so that the refusal comes from reading the row and not from
        // the parser.
        ASSERT_TRUE(doc.load_string(("<parts>" + xml + "</parts>").c_str()));
        t_true_shape_part_list list = part_list({part_of(rectangle(3, 3))});
        std::string failure;
        EXPECT_FALSE(list.read_xml(doc.child("parts"), tol, failure));
        EXPECT_NE(failure.find("Part row 1"), std::string::npos) << failure;
        ASSERT_EQ(list.count, 1);
        // Still the square of side 3 from before the read, not the triangle of the refused row.
        EXPECT_NEAR(list.at(0).initial_polygon->bounding_box.L, 3, tol);
    }
}

TEST(PartAndStockDumps, DumpsWriteTheirFieldsAndStopAtArrayEnds)
{
    t_true_shape_part p = part_of(rectangle(2, 1));
    p.UserDefinedData = 42;
    // The count claims 3 rotations while the two arrays set below hold one entry each, so the dump
    // has to stop at the arrays' ends rather than trust the count.
    p.num_rotations = 3; // more than the arrays hold
    p.index_grid = {t_grid_position{5, 0, 1}};
    p.absolute_rotation_index = {0};
    const std::string part_text = dump_text([&](FILE* f) { p.dump(f); });
    EXPECT_EQ(part_text.rfind("type=0\nINITIAL POLYGON=\n", 0), 0u);
    EXPECT_NE(part_text.find(" UserDefinedData = 42d \n "), std::string::npos);
    EXPECT_NE(part_text.find(" area =  2.000000 \n "), std::string::npos);
    EXPECT_EQ(count_of(part_text, "relative_rotation_index="), 1);
    EXPECT_NE(part_text.find("relative_rotation_index=0 grid_index=5 mirrored=1\n"), std::string::npos);
    // These headings follow num_rotations, 6 being twice 3, while the relative_rotation_index
    // lines above end after the single array entry.
    EXPECT_EQ(count_of(part_text, " ROTATION # "), 6);

    t_true_shape_part_list parts = part_list({p, p});
    const std::string list_text = dump_text([&](FILE* f) { parts.dump(f); });
    EXPECT_EQ(list_text.rfind(" PARTS COUNT =  2 \n  PART #  0 \n ", 0), 0u);
    EXPECT_EQ(count_of(list_text, "done print part"), 2);

    t_true_shape_stock_list stock = stock_list({polygon_stock(10, 5), polygon_stock(10, 5)});
    stock.items[0].priority = 7;
    stock.items[0].initial_holes = {square_hole(1, 1, 1)};
    stock.items[0].num_holes = 1;
    const std::string stock_text = dump_text([&](FILE* f) { stock.dump(f); });
    EXPECT_EQ(stock_text.rfind("STOCK COUNT = 2\nSTOCK #0\ntype=0\nINITIAL POLYGON=\n", 0), 0u);
    EXPECT_NE(stock_text.find("priority=7\nTrimMargin=0.000000\n"), std::string::npos);
    // The one hole of the first sheet shows up under two spellings, "HOLE #0" and "HOLE=#0", and
    // both are part of the format.
    EXPECT_EQ(count_of(stock_text, "HOLE #0\n"), 1);
    EXPECT_EQ(count_of(stock_text, "HOLE=#0\n"), 1);
    // No normalize is called on these sheets here, and the dump then leaves the whole section out.
    EXPECT_EQ(count_of(stock_text, "NORMALIZED POLYGON="), 0);
}
