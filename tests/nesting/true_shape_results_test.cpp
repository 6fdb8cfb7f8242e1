/*
 * Checks the results of a nesting run: repeating a finished sheet on identical stock, resetting
 * and copying results, moving placements, and writing and reading them as XML. The builders make
 * 10 by 10 squares with a 1 by 1 hole and lay three of them side by side as a finished sheet. Part
 * ids start at 100 and hole ids at 200, so a repeated sheet can be seen to carry the ids of the
 * parts it takes. In part_stock and stock_sheet an entry equal to the stock count means not placed
 * or not used.
 */
#include "model/true_shape_technical_parameters.h"
#include "nesting/true_shape_part.h"
#include "nesting/true_shape_results.h"

#include "test_shapes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

constexpr double tol = 1e-6;

// All parts have the same geometry and differ only in their ids, which is what lets one stand in
// for another when a sheet is repeated.
t_true_shape_part_list squares(int n)
{
    t_true_shape_part_list list;
    list.allocate(n);
    for (int i = 0; i < n; ++i)
    {
        t_true_shape_part& p = list.at(i);
        p.type = 0;
        p.initial_polygon = rectangle(10, 10);
        p.num_rotations = 1;
        p.allowed_angles = {0};
        p.UserDefinedData = 100 + i;
        p.initial_holes = {square_hole(2, 2, 1)};
        p.initial_holes.edit()[0].UserDefinedData = 200 + i;
        p.num_holes = 1;
    }
    return list;
}

// Outline, hole and offset_x all move by the same x: for x = 10 the outline starts at 10, the hole
// at 12 and the offset is 10. The hole gets no user id here, unlike the holes in the part list.
t_true_shape_placement square_placement(int32_t part, double x)
{
    t_true_shape_placement p;
    p.kind = 0;
    p.polygon = rectangle(10, 10);
    p.polygon->translate(x, 0);
    p.holes = {square_hole(x + 2, 2, 1)};
    p.num_holes = 1;
    p.part_index = part;
    p.UserDefinedData = 100 + part;
    p.offset_x = x;
    return p;
}

// Three stock items; parts 0 to 2 placed on item 0 as the finished sheet.
t_true_shape_results finished_run(const t_true_shape_part_list& parts)
{
    t_true_shape_results results;
    results.part_count = parts.count;
    results.stock_count = 3;
    // Sizes part_stock and stock_sheet from the counts and fills them with the stock count, so the
    // counts must be set first and the indexed writes below come after it.
    results.reset_for_run();
    t_true_shape_sheet_result sheet;
    sheet.placed_count = 3;
    sheet.stock_index = 0;
    // Three squares less their holes: 3 * (100 - 1) = 297.
    sheet.covered_area = 297;
    for (int32_t i = 0; i < 3; ++i)
    {
        sheet.placements.push_back(square_placement(i, 10.0 * i));
        results.part_stock[static_cast<size_t>(i)] = 0;
    }
    // Stock item 0 holds sheet 0; items 1 and 2 keep the value 3, meaning unused.
    results.stock_sheet[0] = 0;
    results.placed_count = 3;
    results.covered_area = 297;
    results.sheets.push_back(sheet);
    return results;
}

} // namespace

// The return value counts the sheets in use including the finished one, so it must agree with the
// number of sheets in the results.
TEST(StockRepetition, CopiesTheSheetWhileIdenticalPartsRemain)
{
    struct row
    {
        int parts;
        int32_t used;
        std::vector<int32_t> part_stock;
        std::vector<int32_t> stock_sheet;
    };
    // A sheet takes three parts. With 9 parts, 3 to 5 go to item 1 and 6 to 8 to item 2. With 8
    // parts only 6 and 7 remain after the first copy, too few for another whole sheet, so both
    // keep the value 3 and item 2 stays unused.
    const row rows[] = {{9, 3, {0, 0, 0, 1, 1, 1, 2, 2, 2}, {0, 1, 2}},
                        {8, 2, {0, 0, 0, 1, 1, 1, 3, 3}, {0, 1, 3}}};
    for (const row& r : rows)
    {
        SCOPED_TRACE(r.parts);
        const t_true_shape_part_list parts = squares(r.parts);
        // Adding a sheet may reallocate results.sheets and invalidate a reference to its first
        // element, so the repetition must cope with a source sheet that lives in that same vector.
        t_true_shape_results results = finished_run(parts);
        t_true_shape_technical_parameters parameters;
        // The finished sheet is passed from inside the results that grow.
        EXPECT_EQ(
            repeat_on_identical_stock(results.sheets[0], parts, 3, results, 3, 0, parameters, {0, 1, 2}),
            r.used);
        EXPECT_EQ(results.part_stock, r.part_stock);
        EXPECT_EQ(results.stock_sheet, r.stock_sheet);
        ASSERT_EQ(results.sheets.size(), static_cast<size_t>(r.used));
        EXPECT_EQ(results.placed_count, 3 * r.used);
        // Each copy adds the full area of the source sheet, so two sheets give 594 and three give
        // 891.
        EXPECT_NEAR(results.covered_area, 297.0 * r.used, tol);
        const t_true_shape_sheet_result& copy = results.sheets[1];
        EXPECT_EQ(copy.stock_index, 1);
        for (int32_t j = 0; j < 3; ++j)
        {
            const t_true_shape_placement& p = copy.placements[static_cast<size_t>(j)];
            // The first copy takes the next free parts in order: position j of the sheet holds
            // part 3 + j.
            EXPECT_EQ(p.part_index, 3 + j);
            EXPECT_EQ(p.UserDefinedData, 103 + j);
            // The hole ids must come from the part record, because the holes of the source
            // placements were never given any.
            EXPECT_EQ(p.holes[0].UserDefinedData, 203 + j);
            // Positions stay those of the source sheet; only the part identity changes.
            EXPECT_NEAR(p.offset_x, 10.0 * j, tol);
        }
    }

    // A sheet with no placements has nothing to repeat: the answer is 1 and no sheet is added,
    // although two more stock items are free.
    const t_true_shape_part_list parts = squares(3);
    t_true_shape_results empty = finished_run(parts);
    empty.sheets[0].placements.clear();
    empty.sheets[0].placed_count = 0;
    t_true_shape_technical_parameters parameters;
    EXPECT_EQ(repeat_on_identical_stock(empty.sheets[0], parts, 3, empty, 3, 0, parameters, {0, 1, 2}), 1);
    EXPECT_EQ(empty.sheets.size(), 1u);
}

TEST(TrueShapeResults, LifeCycleKeepsCountsAndArrays)
{
    t_true_shape_results results;
    results.part_count = 2;
    results.stock_count = 4;
    results.optimization_time = 3;
    results.reset_for_run();
    // With 4 stock items the valid indices are 0 to 3, so 4 can mark an entry as unassigned.
    EXPECT_EQ(results.part_stock, (std::vector<int32_t>{4, 4}));
    EXPECT_EQ(results.stock_sheet, (std::vector<int32_t>{4, 4, 4, 4}));
    results.sheets.resize(2);
    t_true_shape_results copy;
    copy.assign(results);
    EXPECT_EQ(copy.sheets.size(), 2u);
    // assign carries the sheets over but not the optimization time, which stays 0 in the copy
    // although the source has 3.
    EXPECT_EQ(copy.optimization_time, 0);
    results.clear();
    EXPECT_TRUE(results.sheets.empty());
    EXPECT_EQ(results.stock_count, 0);

    t_true_shape_sheet_result sheet;
    EXPECT_EQ(sheet.stock_index, -1);
    sheet.placed_count = 3;
    sheet.covered_area = 5;
    // Takes its size from placed_count and sets the covered area back to 0, so any area must be
    // added up after this call.
    sheet.allocate_placements();
    EXPECT_EQ(sheet.placements.size(), 3u);
    EXPECT_EQ(sheet.covered_area, 0);
}

TEST(TrueShapeResults, PlacementMovesCarryHolesAndOffsets)
{
    t_true_shape_placement p = square_placement(0, 20);
    // Only the offset is set, the outline does not move with it; offsets and geometry are
    // therefore checked separately.
    p.offset_y = 5;
    p.mirror_left_right();
    EXPECT_NEAR(p.offset_x, -20, tol);
    // The box is recomputed before it is read, so the check rests on the moved vertices. The
    // outline from 20 to 30 now spans -30 to -20.
    p.polygon->update_bounding_box();
    EXPECT_NEAR(p.polygon->bounding_box.min_x, -30, tol);
    p.holes[0].shape.update_bounding_box();
    // The hole spanned 22 to 23 and now spans -23 to -22, so its right edge is at -22.
    EXPECT_NEAR(p.holes[0].shape.bounding_box.max_x, -22, tol);
    p.mirror_upside_down();
    EXPECT_NEAR(p.offset_y, -5, tol);
    // A positive quarter turn takes (x, y) to (-y, x): the offset (-20, -5) becomes (5, -20). The
    // hole, at y from -3 to -2 after the second mirroring, ends up at x from 2 to 3.
    p.rotate_about(t_point(0, 0), 90);
    EXPECT_NEAR(p.offset_x, 5, tol);
    EXPECT_NEAR(p.offset_y, -20, tol);
    p.holes[0].shape.update_bounding_box();
    EXPECT_NEAR(p.holes[0].shape.bounding_box.min_x, 2, tol);

    t_true_shape_placement disc;
    // Kind 1 uses the circle member in place of the polygon, and the half turn takes its centre
    // (3, 4) to (-3, -4).
    disc.kind = 1;
    disc.circle.emplace();
    disc.circle->init_at(3, 4, 1);
    disc.rotate_about(t_point(0, 0), 180);
    EXPECT_NEAR(disc.circle->center.x, -3, tol);
    EXPECT_NEAR(disc.circle->center.y, -4, tol);
}

// The pieces cover a square with a hole, a mirrored square without holes and a disc with a round
// hole, so both outline kinds and both hole cases go through the file format.
TEST(TrueShapeResults, XmlRoundTripOfSheetsAndPieces)
{
    t_true_shape_results results;
    t_true_shape_sheet_result first;
    first.placements = {square_placement(0, 12.5), square_placement(1, 0)};
    first.placements[1].holes.clear();
    first.placements[1].num_holes = 0;
    first.placements[1].mirrored = 1;
    first.placements[1].rotation_index = 3;
    first.placed_count = 2;
    t_true_shape_sheet_result second;
    t_true_shape_placement disc;
    disc.kind = 1;
    disc.circle.emplace();
    disc.circle->init_at(7.25, 3.5, 2);
    disc.holes = {circle_hole(7.25, 3.5, 0.5)};
    disc.num_holes = 1;
    disc.offset_y = -1.5;
    second.placements = {disc};
    second.placed_count = 1;
    results.sheets = {first, second};

    pugi::xml_document doc;
    pugi::xml_node element = doc.append_child("results").append_child("true_shape");
    results.write_xml(element);
    const pugi::xml_node bare = element.first_child().child("pieces").last_child();
    // A piece without holes still writes its count as 0, because the reader refuses a piece that
    // has no count.
    EXPECT_EQ(bare.child("holes").child("count").text().as_int(), 0);
    EXPECT_FALSE(bare.child("holes").child("hole"));
    EXPECT_STREQ(bare.child("mirrored").text().get(), "1");
    // Numbers are written with six decimals, which is why the values read back are compared within
    // a tolerance.
    EXPECT_STREQ(element.first_child().child("pieces").first_child().child("offset_x").text().get(),
                 "12.500000");

    t_true_shape_results read;
    std::string failure;
    ASSERT_TRUE(read.read_xml(element, failure)) << failure;
    ASSERT_EQ(read.sheets.size(), 2u);
    // The total was never set on the written results, so 3 has to come from the sheets, 2 + 1.
    EXPECT_EQ(read.placed_count, 3);
    for (size_t s = 0; s < 2; ++s)
    {
        // Stops the test on a mismatch, since the loop below indexes the written placements by the
        // number read.
        ASSERT_EQ(read.sheets[s].placed_count, results.sheets[s].placed_count);
        for (size_t i = 0; i < read.sheets[s].placements.size(); ++i)
        {
            const t_true_shape_placement& a = read.sheets[s].placements[i];
            const t_true_shape_placement& b = results.sheets[s].placements[i];
            EXPECT_EQ(a.kind, b.kind);
            EXPECT_EQ(a.polygon.has_value(), b.polygon.has_value());
            // A piece has either a polygon or a circle, so the presence of the polygon selects
            // which outline to compare.
            EXPECT_TRUE(a.polygon ? a.polygon->equals(*b.polygon, tol) : a.circle->equals(*b.circle, tol));
            ASSERT_EQ(a.num_holes, b.num_holes);
            for (int32_t k = 0; k < a.num_holes; ++k)
                EXPECT_TRUE(
                    a.holes[static_cast<size_t>(k)].shape.equals(b.holes[static_cast<size_t>(k)].shape, tol));
            EXPECT_NEAR(a.offset_x, b.offset_x, tol);
            EXPECT_NEAR(a.offset_y, b.offset_y, tol);
            EXPECT_EQ(a.mirrored, b.mirrored);
            EXPECT_EQ(a.rotation_index, b.rotation_index);
        }
    }
}

// Reading is all or nothing: sheets may only be replaced once the whole document has been
// accepted.
TEST(TrueShapeResults, MalformedPiecesAreRefusedWithNothingChanged)
{
    const std::string circle = "<main_shape><circle><center_x>1</center_x><center_y>1</center_y>"
                               "<radius>1</radius></circle></main_shape>";
    const std::string numbers =
        "<offset_x>0</offset_x><offset_y>0</offset_y><rotation_index>0</rotation_index>";
    // Each entry spoils one thing in the second piece. Among them, a count of 2 comes with no hole
    // elements at all, while a count of 1 comes with a hole that has no outline.
    const std::vector<std::pair<std::string, std::string>> pieces = {
        {"no outline", "<main_shape/>" + numbers + "<mirrored>0</mirrored><holes><count>0</count></holes>"},
        {"bad circle", "<main_shape><circle><radius>r</radius></circle></main_shape>" + numbers +
                           "<mirrored>0</mirrored><holes><count>0</count></holes>"},
        {"no offset", circle + "<mirrored>0</mirrored><holes><count>0</count></holes>"},
        {"mirror 5", circle + numbers + "<mirrored>5</mirrored><holes><count>0</count></holes>"},
        {"count too high", circle + numbers + "<mirrored>0</mirrored><holes><count>2</count></holes>"},
        {"empty hole", circle + numbers + "<mirrored>0</mirrored><holes><count>1</count><hole/></holes>"},
        {"no count", circle + numbers + "<mirrored>0</mirrored>"}};
    for (const auto& [name, xml] : pieces)
    {
        SCOPED_TRACE(name);
        pugi::xml_document doc;
        // The first piece is valid, so the reader has already accepted something when it meets the
        // bad one, and the message must name piece 2, counted from 1.
        const std::string text = "<true_shape><sheet_true_shape><pieces><piece>" + circle + numbers +
                                 "<mirrored>0</mirrored><holes><count>0</count></holes></piece><piece>" +
                                 xml + "</piece></pieces></sheet_true_shape></true_shape>";
        ASSERT_TRUE(doc.load_string(text.c_str()));
        t_true_shape_results results;
        // Four sheets, where the document holds one, so any partial takeover would show in the
        // size.
        results.sheets.resize(4);
        std::string failure;
        EXPECT_FALSE(results.read_xml(doc.child("true_shape"), failure));
        // rfind with start position 0 matches at the beginning only, so this tests the prefix and
        // leaves the reason after it open.
        EXPECT_EQ(failure.rfind("Result sheet 1, piece 2: ", 0), 0u) << failure;
        EXPECT_EQ(results.sheets.size(), 4u);
    }
}
