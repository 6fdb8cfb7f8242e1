/*
 * Tests the engine's plain records: the cutting parameters with their XML form, trims, stock,
 * parts and the integer rectangle. The parameter tests separate two sources of defaults, init()
 * and read_xml(), which give different values, and check that a refused read leaves the record as
 * it was. The record tests fix which fields count in equality, how far prices may differ, and in
 * what order the sorts rank their keys. The tests share no record, but the round trip changes the
 * process-wide numeric locale and sets it to "C" at its end.
 */
#include "engine2d/cutting_solution.h"
#include "engine2d/engine_records.h"
#include "engine2d/int_rectangle.h"

#include <clocale>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <sstream>

namespace
{
// The returned node is only a handle into doc, so doc must outlive it. A text with another root
// element gives an empty node.
pugi::xml_node parse(pugi::xml_document& doc, const char* text)
{
    EXPECT_TRUE(doc.load_string(text));
    return doc.child("rectangular");
}

TEST(rectangular_parameters, init_values)
{
    t_rectangular_parameters p;
    // Set to a non-zero value first, so that the 0 expected below can only come from init().
    p.cutter_thickness = 9;
    p.init();
    EXPECT_EQ(p.cutter_thickness, 0);
    EXPECT_EQ(p.optimization_level, 100);
    EXPECT_EQ(p.maximal_cut_length, 7000);
    EXPECT_EQ(p.number_of_stages, 0);
}

TEST(rectangular_parameters, xml_round_trip)
{
    // A locale with a decimal comma must not change the text.
    const char* previous = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    // setlocale returns null if the locale is not installed; the round trip then runs in the
    // locale already in force. The values below mostly differ from the reader's defaults, so an
    // element lost on the way shows up: number_of_stages is 4, where a missing element would read
    // as 3.
    t_rectangular_parameters p;
    p.random_seed = -17;
    p.cutter_thickness = 4;
    p.minimal_break_width = 20;
    p.minimal_break_length_2d = 25;
    p.optimization_level = 6;
    p.cut_all_strips_first = 1;
    p.first_direction_multi_stages = 2;
    p.size_tolerance = 3;
    // Close to the int32_t limit of 2147483647, so a detour through a narrower or less exact type
    // would show.
    p.maximal_cut_length = 2100000000;
    p.minimal_useful_size = 150;
    p.number_of_stages = 4;
    p.only_pieces_of_the_same_size_in_a_strip = 1;
    p.single_piece_strips = 1;
    p.waste_type = 1;
    p.which_optimization_engine = 2;
    pugi::xml_document doc;
    p.write_xml(doc.append_child("rectangular"));
    t_rectangular_parameters q;
    ASSERT_TRUE(q.read_xml(doc.child("rectangular")));
    pugi::xml_document again;
    q.write_xml(again.append_child("rectangular"));
    std::ostringstream a, b;
    doc.save(a, "\t");
    again.save(b, "\t");
    // Comparing the two texts covers all written elements at once; the name list below guards
    // against one that is never written.
    EXPECT_EQ(a.str(), b.str());
    EXPECT_EQ(q.maximal_cut_length, 2100000000);
    EXPECT_EQ(q.random_seed, -17);
    EXPECT_EQ(q.which_optimization_engine, 2);
    // The fifteen elements in their order.
    const char* names[] = {"random_seed",
                           "cutter_thickness",
                           "minimal_break_width",
                           "minimal_break_length_2d",
                           "size_tolerance",
                           "maximal_cut_length",
                           "minimal_useful_size",
                           "optimization_level",
                           "cut_all_strips_first",
                           "first_direction_multi_stages",
                           "number_of_stages",
                           "only_pieces_of_the_same_size_in_a_strip",
                           "single_piece_strips",
                           "waste_type",
                           "which_optimization_engine"};
    int i = 0;
    for (pugi::xml_node child : doc.child("rectangular").children())
        EXPECT_STREQ(child.name(), names[i++]);
    // The loop alone would pass if trailing elements were missing; the count catches that.
    EXPECT_EQ(i, 15);
    if (previous)
        std::setlocale(LC_NUMERIC, "C");
}

struct read_case
{
    const char* xml;
    // A pointer to member lets one table check a different field in each row.
    int32_t t_rectangular_parameters::*field;
    int expected;
};

TEST(rectangular_parameters, reader_defaults_and_clamps)
{
    // A missing element takes the reader's default, not init()'s: stages become 3 rather than 0,
    // and the optimization level 1 rather than 100. A stage count that is present but too low is
    // raised, here from 0 to 1.
    const read_case cases[] = {
        {"<rectangular/>", &t_rectangular_parameters::number_of_stages, 3},
        {"<rectangular><number_of_stages>0</number_of_stages></rectangular>",
         &t_rectangular_parameters::number_of_stages, 1},
        {"<rectangular/>", &t_rectangular_parameters::optimization_level, 1},
        {"<rectangular/>", &t_rectangular_parameters::maximal_cut_length, 7000},
        {"<rectangular/>", &t_rectangular_parameters::cutter_thickness, 0},
    };
    for (const read_case& c : cases)
    {
        pugi::xml_document doc;
        t_rectangular_parameters p;
        ASSERT_TRUE(p.read_xml(parse(doc, c.xml))) << c.xml;
        EXPECT_EQ(p.*c.field, c.expected) << c.xml;
    }
    pugi::xml_document doc;
    t_rectangular_parameters p;
    // Out-of-range flags are clamped, not refused: 12 and 5 become 1, -3 becomes 0. An empty
    // which_optimization_engine reads as 0, whereas an empty maximal_cut_length makes the whole
    // read fail in the next test.
    ASSERT_TRUE(
        p.read_xml(parse(doc, "<rectangular><waste_type>12</waste_type><cut_all_strips_first>5"
                              "</cut_all_strips_first><single_piece_strips>-3</single_piece_strips>"
                              "<which_optimization_engine></which_optimization_engine></rectangular>")));
    EXPECT_EQ(p.waste_type, 1);
    EXPECT_EQ(p.cut_all_strips_first, 1);
    EXPECT_EQ(p.single_piece_strips, 0);
    EXPECT_EQ(p.which_optimization_engine, 0);
}

TEST(rectangular_parameters, broken_number_is_refused_and_nothing_changes)
{
    // Three ways to fail: trailing text after the digits, a value beyond int32_t, and an empty
    // element.
    for (const char* bad : {"<rectangular><cutter_thickness>4x</cutter_thickness></rectangular>",
                            "<rectangular><random_seed>99999999999</random_seed></rectangular>",
                            "<rectangular><maximal_cut_length></maximal_cut_length></rectangular>"})
    {
        pugi::xml_document doc;
        t_rectangular_parameters p;
        // Neither value is what a missing element would give for the thickness (0), so a reader
        // that filled in fields before finding the bad one would be caught.
        p.cutter_thickness = 7;
        p.random_seed = 3;
        EXPECT_FALSE(p.read_xml(parse(doc, bad))) << bad;
        EXPECT_EQ(p.cutter_thickness, 7);
        EXPECT_EQ(p.random_seed, 3);
    }
}

TEST(engine_records, trims_and_stock_equality)
{
    t_engine_trims t;
    t.set(1, 2, 3, 4);
    EXPECT_FALSE(t.is_zero());
    t_engine_trims u;
    u.copy_from(t);
    EXPECT_TRUE(u.equals(t));
    u.clear();
    EXPECT_TRUE(u.is_zero());
    EXPECT_TRUE(u.differs(t));
    pugi::xml_document doc;
    pugi::xml_node n = doc.append_child("trim");
    t.write_xml(n);
    // Four distinct trims make a swap visible; left_thick is the second argument of set().
    EXPECT_STREQ(n.child_value("left_thick"), "2");
    t_engine_trims r;
    ASSERT_TRUE(r.read_xml(n));
    EXPECT_TRUE(r.equals(t));

    t_rectangular_stock a;
    a.length = 1000;
    a.width = 500;
    a.price = 10.0;
    a.id = 1;
    a.index = 0;
    // id and index identify a record and do not count in equality. Prices compare with a
    // tolerance: 1e-7 apart is equal, 0.01 apart is not.
    t_rectangular_stock b = a;
    b.id = 2;
    b.index = 1;
    b.price = 10.0000001;
    EXPECT_TRUE(a.equals(b));
    b.price = 10.01;
    EXPECT_TRUE(a.differs(b));

    // The two records differ only in index and by a price within the tolerance, so they merge into
    // one type of quantity 2. The map leads from a record's position to its type, hence map[1] is
    // 0.
    std::vector<t_rectangular_stock> sorted = {a, a};
    sorted[1].index = 1;
    sorted[1].price = 10.0000001;
    std::vector<t_stock_type> types;
    std::vector<int32_t> map;
    merge_stock_types(sorted, types, map);
    ASSERT_EQ(types.size(), 1u);
    EXPECT_EQ(types[0].quantity, 2);
    EXPECT_EQ(map[1], 0);
}

TEST(engine_records, part_init_and_equality)
{
    t_rectangular_part p;
    p.init();
    EXPECT_EQ(p.allow_rotation, 255);
    EXPECT_EQ(p.grain, 255);
    EXPECT_EQ(p.rotated, 0);
    t_rectangular_part q = p;
    q.id = 9;
    q.index = 4;
    EXPECT_TRUE(p.equals(q));
    // Unlike id and index, priority counts in equality.
    q.priority = 1;
    EXPECT_TRUE(p.differs(q));
}

TEST(engine_records, sorts_use_their_keys_and_tolerances)
{
    std::vector<t_rectangular_part> parts(5);
    const int sizes[5][3] = {{100, 100, 0}, {300, 10, 0}, {50, 50, 1}, {200, 200, 0}, {100, 100, 0}};
    for (int i = 0; i < 5; i++)
    {
        parts[i].length = sizes[i][0];
        parts[i].width = sizes[i][1];
        parts[i].priority = sizes[i][2];
        parts[i].index = i;
    }
    // Part 3 has the largest area, 40000, but its higher count puts it behind the 300 x 10 part
    // with only 3000. Parts 0 and 4 tie on all three keys, so only their lengths are checked.
    parts[3].fitting_stock_count = 1;
    t_rectangular_part::sort_by_priority_fit_area(parts.data(), 5);
    // Priority first, then fewer fitting sheets, then larger area.
    EXPECT_EQ(parts[0].length, 100);
    EXPECT_EQ(parts[1].length, 100);
    EXPECT_EQ(parts[2].length, 300);
    EXPECT_EQ(parts[3].length, 200);
    EXPECT_EQ(parts[4].priority, 1);

    std::vector<t_rectangular_stock> stock(3);
    stock[0].length = 100, stock[0].width = 100, stock[0].index = 0;
    stock[1].length = 50, stock[1].width = 200, stock[1].index = 1; // same area: index decides
    // The lower priority value goes first, so -1 puts the 10 x 10 sheet ahead of two sheets of
    // area 10000.
    stock[2].length = 10, stock[2].width = 10, stock[2].index = 2, stock[2].priority = -1;
    t_rectangular_stock::sort_by_priority_area(stock.data(), 3);
    EXPECT_EQ(stock[0].index, 2);
    EXPECT_EQ(stock[1].index, 0);
    EXPECT_EQ(stock[2].index, 1);
}

TEST(engine_records, int_rectangle_clears)
{
    // All six fields start positive, so one left uncleared would keep the sum above 0.
    t_int_rectangle r{1, 2, 3, 4, 5, 6};
    clear_int_rectangle(r);
    EXPECT_EQ(r.top_x + r.top_y + r.bottom_x + r.bottom_y + r.W + r.H, 0);
}
} // namespace
