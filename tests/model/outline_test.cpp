#include "model/parts_list.h"
#include "model/stock_list.h"

#include "model_test_files.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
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
    t_bounding_box box;
    box.init_all(300, 200, 10, 20, 310, 220);
    p.set_rectangle_from_box(box);
}

void l_shape(t_polygon& p)
{
    p.set_l_shape(300, 200, 100, 50);
}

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
        t_stock_list stock;
        stock.rows = {item};
        EXPECT_EQ(stock.material_has_true_shape_stock(t_cstring("steel")), c.stock_true_shape);
        EXPECT_EQ(stock.has_true_shape_stock(), c.stock_true_shape);
    }
}

TEST(Outline, EqualityComparesOutlines)
{
    t_part a, b;
    a.shape = polygon_outline(&l_shape, "l.dxf");
    EXPECT_FALSE(a.equals(b));
    b.shape = polygon_outline(&l_shape, "other.dxf");
    EXPECT_TRUE(a.equals(b));
    b.shape = polygon_outline(&rectangle, "l.dxf");
    EXPECT_FALSE(a.equals(b));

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
    parts.rows = {part, t_part()};
    ASSERT_TRUE(parts.save_file_true_shape(folder.file("shapes.xml")));
    const std::string bytes = read_whole_file(folder.file("shapes.xml"));
    EXPECT_NE(bytes.find("<row>\n\t\t\t<filename>bracket.dxf</filename>\n\t\t\t<shape>"), std::string::npos);

    t_parts_list loaded;
    ASSERT_TRUE(loaded.load_file(folder.file("shapes.xml")));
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
    pugi::xml_document doc;
    t_part().write_xml_rectangular(doc.append_child("row"));
    reused.read_xml(doc.child("row"));
    EXPECT_FALSE(reused.has_outline());

    t_stock_item sheet;
    sheet.shape = polygon_outline(&rectangle, "plate.dxf");
    sheet.price = 12;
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
