/*
 * Checks how a drawn outline shapes the behaviour of parts and stock items: which kind they count
 * as, when they are equal, and what survives XML. Small builders put together a rectangle, an L
 * shape or a circle in memory, and the tests assign the result to a part's or stock item's shape.
 * The later tests write whole lists out and read them back, through a file in a temporary folder
 * or a pugixml document in memory, then compare the rows with those that went in.
 */
#include "model/parts_list.h"
#include "model/stock_list.h"

#include "model_test_files.h"
#include "unshown_rows.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace
{
// The order matters: the shape and its polygon must exist before build fills the polygon in place,
// and the bounding box is updated last because it follows from the finished geometry.
t_true_shape polygon_outline(void (*build)(t_polygon&), const char* file)
{
    t_true_shape outline;
    outline.filename.assign_text(file);
    outline.shape = std::make_unique<t_shape_with_holes>();
    outline.shape->main_shape->polygon = std::make_unique<t_polygon>();
    build(*outline.shape->main_shape->polygon);
    // As outlines come back from a file: an empty hole list is not stored.
    outline.shape->holes.reset();
    outline.shape->main_shape->update_bounding_box();
    return outline;
}

void rectangle(t_polygon& p)
{
    // The box lies away from the origin: 310 - 10 gives the length 300 and 220 - 20 the width 200.
    // A size wrongly taken from the far corner would come out as 310 by 220.
    t_bounding_box box;
    box.init_all(300, 200, 10, 20, 310, 220);
    p.set_rectangle_from_box(box);
}

void l_shape(t_polygon& p)
{
    p.set_l_shape(300, 200, 100, 50);
}

// No filename is set here, unlike in polygon_outline.
t_true_shape circle_outline()
{
    t_true_shape outline;
    outline.shape = std::make_unique<t_shape_with_holes>();
    outline.shape->main_shape->circle = std::make_unique<t_circle>();
    outline.shape->main_shape->circle->init_at(0, 0, 50);
    outline.shape->holes.reset();
    outline.shape->main_shape->update_bounding_box();
    return outline;
}
} // namespace

// Each case gives the same outline to a part and to a stock item, and their answers can differ. A
// rectangle with rotation step 45 makes the part a true shape, while the stock item, which has no
// step set, still counts as rectangular.
TEST(Outline, KindTestsOfPartsAndStock)
{
    const struct
    {
        const char* what;
        t_true_shape outline;
        double rotation_step;
        bool part_rectangle, part_rectangular_outline, part_true_shape, stock_true_shape;
    } cases[] = {
        {"rectangle", polygon_outline(&rectangle, "r.dxf"), 90, true, true, false, false},
        {"rectangle turned by 45", polygon_outline(&rectangle, "r.dxf"), 45, false, false, true, false},
        {"L shape", polygon_outline(&l_shape, "l.dxf"), 0, false, false, true, true},
        {"circle", circle_outline(), 0, false, false, true, true},
    };
    for (const auto& c : cases)
    {
        // Names the case in the message of a check that fails inside the loop.
        SCOPED_TRACE(c.what);
        t_part part;
        part.shape = c.outline;
        part.rotation_step = c.rotation_step;
        EXPECT_TRUE(part.has_outline());
        EXPECT_FALSE(part.is_linear()); // sizes 0, but the outline decides
        EXPECT_EQ(part.is_rectangle(), c.part_rectangle);
        EXPECT_EQ(part.has_rectangular_outline(), c.part_rectangular_outline);
        EXPECT_EQ(part.is_true_shape(), c.part_true_shape);
        EXPECT_TRUE(part.is_sheet_part());

        t_stock_item item;
        item.shape = c.outline;
        item.material.assign_text("Steel");
        EXPECT_EQ(item.is_true_shape(), c.stock_true_shape);
        EXPECT_EQ(item.has_rectangular_outline(), !c.stock_true_shape);
        EXPECT_TRUE(item.is_sheet_stock());
        // The list must find Steel when asked for steel, so case is ignored. For the rectangles
        // the answer is still false, because a matching material alone is not enough.
        t_stock_list stock;
        stock.rows = {item};
        EXPECT_EQ(stock.material_has_true_shape_stock(t_cstring("steel")), c.stock_true_shape);
        EXPECT_EQ(stock.has_true_shape_stock(), c.stock_true_shape);
    }
}

// The filename takes no part in equality: the same L from l.dxf and other.dxf is equal, while a
// rectangle that shares the name l.dxf is not. An outline against none is unequal too.
TEST(Outline, EqualityComparesOutlines)
{
    t_part a, b;
    a.shape = polygon_outline(&l_shape, "l.dxf");
    EXPECT_FALSE(a.equals(b));
    b.shape = polygon_outline(&l_shape, "other.dxf");
    EXPECT_TRUE(a.equals(b));
    b.shape = polygon_outline(&rectangle, "l.dxf");
    EXPECT_FALSE(a.equals(b));

    // The two circles are built separately, so equality has to compare their geometry and not
    // their addresses.
    t_stock_item s, t;
    s.shape = circle_outline();
    EXPECT_FALSE(s.equals(t));
    t.shape = circle_outline();
    EXPECT_TRUE(s.equals(t));
}

TEST(Outline, TrueShapeRowsCarryTheOutlineAndTakeTheirSizesFromIt)
{
    model_temp_folder folder;
    t_part part;
    part.shape = polygon_outline(&l_shape, "bracket.dxf");
    part.length.from_double(1); // stale sizes give way to the outline's box
    part.quantity = 3;
    part.rotation_step = 45;
    part.label.assign_text("Bracket");
    t_parts_list parts;
    // The second row has no outline, so the file mixes both kinds and the load must not carry the
    // first row's outline over to the next.
    parts.rows = {part, t_part()};
    ASSERT_TRUE(parts.save_file_true_shape(folder.file("shapes.xml")));
    const std::string bytes = read_whole_file(folder.file("shapes.xml"));
    // Pins the layout of the file: filename is the row's first child and shape follows it, each
    // behind three tabs. A change of order or indentation fails here even if loading still works.
    EXPECT_NE(bytes.find("<row>\n\t\t\t<filename>bracket.dxf</filename>\n\t\t\t<shape>"), std::string::npos);

    t_parts_list loaded;
    ASSERT_TRUE(loaded.load_file(folder.file("shapes.xml")));
    // Stops the test on a wrong count, since the rows are indexed below.
    ASSERT_EQ(loaded.count(), 2);
    const t_part& back = loaded.rows[0];
    ASSERT_TRUE(back.has_outline());
    EXPECT_EQ(back.shape.filename.str(), "bracket.dxf");
    EXPECT_EQ(back.length.to_text('.'), "300");
    EXPECT_EQ(back.width.to_text('.'), "200");
    EXPECT_TRUE(back.is_true_shape());
    EXPECT_TRUE(t_true_shape::outline_equals(back.shape.shape.get(), part.shape.shape.get()));
    EXPECT_FALSE(loaded.rows[1].has_outline());

    // Reading a row over a part releases the outline it had.
    t_part reused = back;
    // A default part writes a row without an outline. It is read over a copy, so the loaded list
    // keeps its own.
    pugi::xml_document doc;
    t_part().write_xml_rectangular(doc.append_child("row"));
    reused.read_xml(doc.child("row"));
    EXPECT_FALSE(reused.has_outline());

    t_stock_item sheet;
    sheet.shape = polygon_outline(&rectangle, "plate.dxf");
    sheet.price = 12;
    // These sizes agree with the outline's box, 310 - 10 and 220 - 20, so the sheet read back can
    // equal this one whether its sizes come from the row or from the outline.
    sheet.length = t_fractional_number::from_int(300);
    sheet.width = t_fractional_number::from_int(200);
    t_stock_list stock;
    stock.rows = {sheet};
    ASSERT_TRUE(stock.save_file_true_shape(folder.file("plates.xml")));
    t_stock_list stock_back;
    ASSERT_TRUE(stock_back.load_file(folder.file("plates.xml")));
    ASSERT_EQ(stock_back.count(), 1);
    EXPECT_TRUE(stock_back.rows[0].equals(sheet));
    EXPECT_EQ(stock_back.rows[0].shape.filename.str(), "plate.dxf");
    EXPECT_EQ(stock_back.rows[0].length.to_text('.'), "300");
    EXPECT_EQ(stock_back.rows[0].width.to_text('.'), "200");
    EXPECT_TRUE(stock_back.rows[0].has_rectangular_outline());
}

// A project's sheet lists hold drawn parts and sheets and bar pieces beside
// the rectangles (the main window keeps them out of its grids and writes them
// back): in the sheet form each row keeps what its own form holds and its
// place, and a plain rectangle's row stays as it was.
TEST(Outline, SheetRowsOfDrawnPartsAndBarPiecesReadBackWhole)
{
    t_part plain;
    plain.length = t_fractional_number::from_int(500);
    plain.width = t_fractional_number::from_int(300);
    plain.label.assign_text("plain");
    t_part drawn = drawn_part();
    // Only the table is set here. The step 15, the mirror flag 1 and the angles 45 and 60 expected
    // below come from drawn_part() and mitred_bar(), so a change to those must be matched here.
    drawn.rotation_table = {0, 15, 30};
    const t_part bar = mitred_bar();
    t_parts_list parts;
    // Plain rows stand before, between and after the special ones, so a lost or moved row, or data
    // leaking into the next row, shows up at index 0, 2 or 4.
    parts.rows = {plain, drawn, plain, bar, plain};
    pugi::xml_document doc;
    parts.write_xml_rectangular(doc.append_child("parts"));
    t_parts_list back;
    back.read_xml(doc.child("parts"));
    ASSERT_EQ(back.count(), 5);
    for (int k : {0, 2, 4})
    {
        EXPECT_TRUE(back.rows[k].equals(plain)) << k;
        EXPECT_FALSE(back.rows[k].has_outline()) << k;
    }
    const t_part& drawn_back = back.rows[1];
    ASSERT_TRUE(drawn_back.has_outline());
    EXPECT_TRUE(t_true_shape::outline_equals(drawn_back.shape.shape.get(), drawn.shape.shape.get()));
    EXPECT_EQ(drawn_back.shape.filename.str(), "bracket.dxf");
    EXPECT_EQ(drawn_back.rotation_step, 15);
    EXPECT_EQ(drawn_back.allow_mirror, 1);
    EXPECT_EQ(drawn_back.rotation_table, drawn.rotation_table);
    EXPECT_TRUE(drawn_back.equals(drawn));
    EXPECT_TRUE(drawn_back.is_true_shape());
    const t_part& bar_back = back.rows[3];
    EXPECT_TRUE(bar_back.is_linear());
    EXPECT_EQ(bar_back.angle_1, 45);
    EXPECT_EQ(bar_back.angle_2, 60);
    EXPECT_TRUE(bar_back.equals(bar));
    std::ostringstream plain_row;
    doc.child("parts").first_child().print(plain_row);
    // The tags are left open so that they match with or without attributes or content.
    for (const char* only_other_forms : {"<shape", "<rotation_step", "<allow_mirror", "<angle_1"})
        EXPECT_EQ(plain_row.str().find(only_other_forms), std::string::npos) << only_other_forms;

    t_stock_item board;
    board.length = t_fractional_number::from_int(2800);
    board.width = t_fractional_number::from_int(2070);
    t_stock_item plate;
    plate.shape = polygon_outline(&l_shape, "plate.dxf");
    plate.length = t_fractional_number::from_int(300);
    plate.width = t_fractional_number::from_int(200);
    t_stock_list stock;
    // The drawn plate comes first, so an outline leaking into the next row would show on the
    // board.
    stock.rows = {plate, board};
    pugi::xml_document stock_doc;
    stock.write_xml_rectangular(stock_doc.append_child("stock"));
    t_stock_list stock_back;
    stock_back.read_xml(stock_doc.child("stock"));
    ASSERT_EQ(stock_back.count(), 2);
    ASSERT_TRUE(stock_back.rows[0].has_outline());
    EXPECT_TRUE(stock_back.rows[0].equals(plate));
    EXPECT_TRUE(stock_back.rows[0].is_true_shape());
    EXPECT_FALSE(stock_back.rows[1].has_outline());
}
