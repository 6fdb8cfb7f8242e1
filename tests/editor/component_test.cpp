// The layout editor component: construction, loader, property interface,
// getters and the completion callbacks.

#include "editor_fixtures.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(layout_editor_component, construction_values)
{
    t_layout_editor e;
    EXPECT_TRUE(e.ready);
    EXPECT_FALSE(e.busy);
    EXPECT_EQ(e.get_layout(), nullptr);
    EXPECT_TRUE(e.notify_changes);
    // The getters write through references, so a getter that wrote nothing would leave -1 here.
    int32_t v = -1;
    e.get_number_of_stages(v);
    EXPECT_EQ(v, 2);
    e.get_maximal_cut_length(v);
    EXPECT_EQ(v, 0);
    e.get_cutter_thickness(v);
    EXPECT_EQ(v, 0);
    e.get_mode(v);
    EXPECT_EQ(v, 0);
    EXPECT_EQ(e.parameters.optimization_level, 100);
    // Twelve characters and the terminating null.
    char text[13];
    e.get_version_text(text);
    EXPECT_STREQ(text, "2020.05.11.0");
    // Six untouched values would add up to -6, so a sum of 0 shows that get_sheet wrote to them.
    int32_t L = -1, W = -1, t = -1, l = -1, b = -1, r = -1;
    e.get_sheet(L, W, t, l, b, r);
    EXPECT_EQ(L + W + t + l + b + r, 0);
}

TEST(layout_editor_component, getters_without_layout_write_nothing)
{
    t_layout_editor e;
    EXPECT_EQ(e.get_cut_count(), 0);
    EXPECT_EQ(e.get_piece_count(), 0);
    EXPECT_EQ(e.get_waste_count(), 0);
    // The 7s are markers that must survive: five untouched integers add up to 35.
    int32_t a = 7, b = 7, c = 7, d = 7, t = 7;
    uint8_t rotated = 7;
    int64_t id = 7;
    double area = 7;
    e.get_cut(0, a, b, c, d, t);
    e.get_piece(0, a, b, c, d, rotated, id);
    e.get_waste(0, a, b, c, d);
    e.get_covered_area(area);
    EXPECT_EQ(a + b + c + d + t, 35);
    EXPECT_EQ(rotated, 7);
    EXPECT_EQ(id, 7);
    EXPECT_EQ(area, 7);
    // Edits without a layout change nothing and tell nobody.
    callback_counter counter(e);
    // Both outputs start as success. Unlike the getters above, a refused edit must overwrite its
    // output, so move_piece has to turn done into 0.
    bool flag = true;
    uint8_t done = 1;
    e.remove_cut(0);
    e.remove_piece(0);
    e.recompute_cuts();
    e.move_piece(0, 0, 0, 10, 10, 0, 0, done);
    EXPECT_EQ(done, 0);
    e.can_remove_cut(0, flag);
    e.change_cut_direction(0, 0, 0, flag);
    EXPECT_FALSE(flag);
    EXPECT_EQ(counter.calls(), "");
    EXPECT_EQ(e.get_layout(), nullptr);
}

TEST(layout_editor_component, loader_orders_corners_and_keeps_areas)
{
    t_layout_editor e;
    e.set_sheet(1000, 500, 0, 0, 0, 0);
    e.allocate_pieces(2);
    // The lines below dereference the layout, so the test must stop here if there is none.
    ASSERT_NE(e.get_layout(), nullptr);
    EXPECT_EQ(e.get_layout()->index_repository, 0);
    // Both axes run backwards, so the two corners change places and the box becomes 0, 5, 10, 20.
    e.set_piece(0, 10, 20, 0, 5, 1, 42);
    // Only x runs backwards here. The corners stay as given and the signed size shows it: length
    // is 0 - 10 = -10, width is 20 - 5 = 15.
    e.set_piece(1, 10, 5, 0, 20, 0, 43);
    e.set_piece(2, 0, 0, 1, 1, 0, 44); // outside the array: ignored
    const t_layout_piece& p0 = e.get_layout()->pieces[0];
    EXPECT_EQ(pieces_of(e)[0], (box{0, 5, 10, 20}));
    EXPECT_EQ(p0.demand_index, 0);
    EXPECT_EQ(p0.id, 42);
    EXPECT_EQ(p0.rotated, 1);
    const t_layout_piece& p1 = e.get_layout()->pieces[1];
    EXPECT_EQ(pieces_of(e)[1], (box{10, 5, 0, 20}));
    EXPECT_EQ(p1.length, -10);
    EXPECT_EQ(p1.width, 15);
    // The size passed to set_sheet before the allocation is found in the layout afterwards.
    EXPECT_EQ(e.get_layout()->L, 1000);

    // The second set_piece on one index keeps only the second area.
    e.allocate_pieces(1);
    e.set_piece(0, 0, 0, 10, 10, 0, 1);
    e.set_piece(0, 0, 0, 20, 30, 0, 1);
    double area = 0;
    e.get_covered_area(area);
    // The first area, 10 * 10 = 100, is replaced by 20 * 30 = 600; adding them up would give 700.
    EXPECT_EQ(area, 600);

    // A filled free rectangle does not raise the largest free area again.
    e.allocate_wastes(1);
    e.set_waste(0, 0, 0, 10, 10);
    e.set_waste(0, 0, 0, 100, 100);
    // This is the 10 * 10 of the first fill; the 10000 of the second one is not taken over.
    EXPECT_EQ(e.get_layout()->area_max1, 100);

    e.allocate_cuts(1);
    // A horizontal cut given from right to left is stored from left to right, with its thickness
    // unchanged.
    e.set_cut(0, 10, 5, 0, 5, 4);
    EXPECT_EQ(cuts_of(e)[0], (line{0, 5, 10, 5, 4}));
    // With room for no cuts, index 0 is already outside the array and the set_cut below must be
    // ignored.
    e.allocate_cuts(0);
    e.set_cut(0, 1, 1, 2, 1, 4);
    EXPECT_EQ(e.get_cut_count(), 0);
    EXPECT_TRUE(e.get_layout()->cuts.empty());
    // Pieces survive the other kinds' allocation.
    EXPECT_EQ(e.get_piece_count(), 1);
}

TEST(layout_editor_component, setters_clamp)
{
    t_layout_editor e;
    int32_t v = 0;
    uint8_t byte = 0;
    // Zero stages is not accepted: the value reads back as 2, the same as after construction.
    e.set_number_of_stages(0);
    e.get_number_of_stages(v);
    EXPECT_EQ(v, 2);
    e.set_first_direction_multi_stages(7);
    e.get_first_direction_multi_stages(byte);
    EXPECT_EQ(byte, 2);
    // Mode 2 survives both 3 and -1, so values out of range are dropped; clamping would have
    // turned -1 into 0.
    e.set_mode(2);
    e.set_mode(3);
    e.set_mode(-1);
    e.get_mode(v);
    EXPECT_EQ(v, 2);
    e.set_maximal_cut_length(-5);
    e.get_maximal_cut_length(v);
    EXPECT_EQ(v, 0);
    e.set_minimal_break_width(0);
    e.get_minimal_break_width(v);
    EXPECT_EQ(v, 0);
    e.set_cutter_thickness(-3);
    e.get_cutter_thickness(v);
    EXPECT_EQ(v, 0);
    e.set_size_tolerance(-1);
    e.get_size_tolerance(v);
    EXPECT_EQ(v, 0);
    // Unlike the sizes above, this one keeps a negative value as given.
    e.set_minimal_useful_size(-9);
    e.get_minimal_useful_size(v);
    EXPECT_EQ(v, -9);
    // Any nonzero argument would do for a flag; 3 reads back as true.
    e.set_single_piece_strips(3);
    bool flag = false;
    e.get_single_piece_strips(flag);
    EXPECT_TRUE(flag);

    // Not ready: setters ignore the value, except the same-size flag, cleared.
    e.ready = false;
    e.set_cutter_thickness(9);
    e.get_cutter_thickness(v);
    EXPECT_EQ(v, 0);
    e.set_only_pieces_of_the_same_size_in_a_strip(1);
    e.get_only_pieces_of_the_same_size_in_a_strip(byte);
    EXPECT_EQ(byte, 0);
    // Allocation also depends on ready: no layout comes into being.
    e.allocate_pieces(3);
    EXPECT_EQ(e.get_layout(), nullptr);
}

TEST(layout_editor_component, completion_callbacks_in_order_only_while_notifying)
{
    t_layout_editor e;
    sheet_fixture s;
    s.wastes = {{0, 0, 1000, 500}};
    load(e, s);
    // Attached after loading, so that only the edits below are counted.
    callback_counter counter(e);
    e.edit_done_data = 77;
    // The fixture lists a free rectangle but no cuts, yet the callbacks still run. What silences
    // them in the test without a layout is the absent layout, not the bad index.
    e.remove_cut(0);
    EXPECT_EQ(counter.calls(), "ch");
    EXPECT_EQ(counter.last_data(), 77);
    e.notify_changes = false;
    // The record stays at the two earlier calls because notify_changes is off.
    e.remove_piece(5);
    EXPECT_EQ(counter.calls(), "ch");
}
