/*
 * Builds part rows in code or from XML snippets, sends them through the XML and CSV writers and
 * the readers, and compares what comes back. The list tests cover merging, removal and self-append
 * on rows held in memory. The file test runs in steps that lean on each other: the CSV written
 * without grain becomes the start of the import file, and the rows imported from it must outlast
 * the refused imports that follow.
 */
#include "model/part_row.h"

#include "model_test_files.h"
#include "result_test_shapes.h"

#include <gtest/gtest.h>

namespace
{
// Length and width stay as text, so "400 1/2" keeps its fraction form. Fields not given here keep
// the values t_part_row constructs.
t_part_row row(const char* length, const char* width, int quantity, const char* label)
{
    t_part_row r;
    r.length_text = length;
    r.width_text = width;
    r.quantity = quantity;
    r.label = label;
    return r;
}

// One string checks order, count and four fields at once, as in "A 100x50 *5;B 200x50 *1;". A
// difference in material, bands or another field does not show in it.
std::string rows_text(const t_part_row_list& list)
{
    std::string text;
    for (const t_part_row& r : list.rows)
        text += r.label.str() + " " + r.length_text.str() + "x" + r.width_text.str() + " *" +
                std::to_string(r.quantity) + ";";
    return text;
}

t_part_row read_row(const char* xml)
{
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(xml));
    t_part_row r;
    r.read_xml(document.child("row"));
    return r;
}
} // namespace

TEST(PartRow, XmlFormsAndReaderRules)
{
    t_part_row shelf = row("600 1/2", "1/3", 4, "shelf");
    shelf.material = "Oak";
    shelf.customer = "Smith";
    shelf.edge_bands.init_named("ABS", nullptr, nullptr, "PVC");
    shelf.grinding.top.parse("1/4", '.');
    shelf.id = 9;
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("row");
    shelf.write_xml_rectangular(element);
    // 255 means unset in memory and is written as -1. The element cannot simply be left out, since
    // a row without it reads allow_rotation as 1.
    EXPECT_STREQ(element.child("grain").text().get(), "-1");
    EXPECT_STREQ(element.child("allow_rotation").text().get(), "-1");
    t_part_row back;
    back.read_xml(element);
    EXPECT_TRUE(back.equals(shelf)); // an unset grain and rotation survive the round trip
    EXPECT_EQ(back.grain, 255);
    EXPECT_EQ(back.allow_rotation, 255);
    EXPECT_EQ(back.length_text.str(), "600 1/2");
    EXPECT_EQ(back.id, 9);

    // A real grain overrules the stored permission, so the 1 here is dropped to unset. With grain
    // -1 the permission 0 is kept, and a row with neither element gets 1.
    EXPECT_EQ(read_row("<row><grain>2</grain><allow_rotation>1</allow_rotation></row>").allow_rotation, 255);
    EXPECT_EQ(read_row("<row><grain>-1</grain><allow_rotation>0</allow_rotation></row>").allow_rotation, 0);
    EXPECT_EQ(read_row("<row/>").allow_rotation, 1);
    EXPECT_EQ(read_row("<row/>").quantity, 1);
    EXPECT_EQ(read_row("<row><useit>0</useit></row>").use_it, 0);

    // Steps written with "%lf" come back whole, 90 allowing rotation.
    const t_part_row quarter =
        read_row("<row><grain>1</grain><rotation_step>90.000000</rotation_step></row>");
    EXPECT_DOUBLE_EQ(quarter.rotation_step, 90.0);
    EXPECT_EQ(quarter.allow_rotation, 1);
    EXPECT_DOUBLE_EQ(read_row("<row><rotation_step>22.500000</rotation_step></row>").rotation_step, 22.5);

    const t_part_row turned = read_row("<row><height>300</height><width>200</width><length>9</length></row>");
    // With a height present, width supplies the length and height supplies the width; the length
    // of 9 is ignored.
    EXPECT_EQ(turned.length_text.str(), "200");
    EXPECT_EQ(turned.width_text.str(), "300");

    // An outline gives its box as whole-number texts.
    t_part_row outlined = row("", "", 1, "flange");
    outlined.shape.shape = std::make_unique<t_shape_with_holes>();
    *outlined.shape.shape->main_shape = test_rectangle(0, 0, 120.75, 80.2);
    outlined.shape.filename = "flange.dxf";
    outlined.rotation_step = 45;
    pugi::xml_document shaped;
    pugi::xml_node shaped_row = shaped.append_child("row");
    outlined.write_xml_true_shape(shaped_row);
    EXPECT_STREQ(shaped_row.first_child().name(), "filename");
    const t_part_row shaped_back = [&]
    {
        t_part_row r;
        r.read_xml(shaped_row);
        return r;
    }();
    // 120.75 comes back as 120 and 80.2 as 80: the fraction is cut, not rounded, or the length
    // would be 121.
    EXPECT_EQ(shaped_back.length_text.str(), "120");
    EXPECT_EQ(shaped_back.width_text.str(), "80");
    EXPECT_EQ(shaped_back.shape.filename.str(), "flange.dxf");
    EXPECT_DOUBLE_EQ(shaped_back.rotation_step, 45.0);

    pugi::xml_document bar;
    pugi::xml_node bar_row = bar.append_child("row");
    shelf.angle_1 = 45;
    shelf.write_xml_linear(bar_row);
    EXPECT_DOUBLE_EQ(read_row("<row><angle_1>45.000000</angle_1></row>").angle_1, 45.0);
    EXPECT_STREQ(bar_row.child("angle_1").text().get(), "45.000000");
    // The shelf has ABS and PVC bands, but the linear form leaves them out.
    EXPECT_FALSE(bar_row.child("edge_band"));
}

TEST(PartRowList, ListOperationsAndMerging)
{
    t_part_row_list list;
    list.add_or_merge(row("100", "50", 1, "A"), 2); // no room reserved: the list grows
    list.add_or_merge(row("200", "50", 1, "B"), 1);
    // Label matching ignores case, so "a" joins "A" and the first spelling stays. The second
    // argument is the amount added: 2 + 3 gives 5, and the row's own quantity of 7 is not used.
    list.add_or_merge(row("100", "50", 7, "a"), 3);
    EXPECT_EQ(rows_text(list), "A 100x50 *5;B 200x50 *1;");

    t_part_row_list dup;
    dup.rows = {row("1", "1", 1, "A"), row("2", "2", 2, "B"), row("1", "1", 3, "A"), row("1", "1", 4, "A")};
    // Here the rows' own quantities count: 1 + 3 + 4 gives 8 in the place of the first A, although
    // B stood between the duplicates.
    EXPECT_TRUE(dup.merge_duplicates());
    EXPECT_EQ(rows_text(dup), "A 1x1 *8;B 2x2 *2;");

    // Valid positions run from 0 to count() - 1; just outside that range, on either side, the call
    // leaves the list alone.
    dup.remove_at(dup.count());
    dup.remove_at(-1);
    EXPECT_EQ(dup.count(), 2);
    dup.remove_at(dup.count() - 1);
    EXPECT_EQ(rows_text(dup), "A 1x1 *8;");
    // Source and target are the same list, so the append must not follow its own growth: one row
    // becomes two and no more.
    dup.append_list(dup);
    EXPECT_EQ(dup.count(), 2);
    dup.reserve(10);
    EXPECT_EQ(dup.count(), 2);
    t_part_row_list copy;
    copy.assign(dup);
    EXPECT_EQ(rows_text(copy), rows_text(dup));
}

TEST(PartRowList, FilesAndDelimitedText)
{
    model_temp_folder folder;
    t_part_row_list list;
    list.rows = {row("600", "400 1/2", 2, "door"), row("300", "200", 1, "shelf")};
    list.rows[0].material = "Oak";
    list.rows[0].grain = 1;
    list.rows[0].edge_bands.init_named("ABS", "", "ABS", "");
    list.rows[0].grinding.left.parse("0.5", '.');
    list.rows[1].allow_rotation = 1;
    list.rows[1].customer = "Smith";

    ASSERT_TRUE(list.save_file_rectangular(folder.file("rows.xml")));
    t_part_row_list back;
    ASSERT_TRUE(back.load_file(folder.file("rows.xml")));
    ASSERT_EQ(back.count(), 2);
    EXPECT_TRUE(back.rows[0].equals(list.rows[0]));
    EXPECT_TRUE(back.rows[1].equals(list.rows[1]));
    EXPECT_EQ(back.rows[1].index, 1);
    EXPECT_FALSE(back.load_file(folder.file("missing.xml")));
    EXPECT_EQ(back.count(), 2);
    ASSERT_TRUE(list.save_file_true_shape(folder.file("shapes.xml")));
    ASSERT_TRUE(back.load_file(folder.file("shapes.xml")));
    EXPECT_EQ(back.rows[0].width_text.str(), "400 1/2");

    // The last argument picks the fifth column: grain when true, allow_rotation when false. The
    // decimal comma turns 0.5 into "0,5", which stays one field because the separator is a
    // semicolon.
    ASSERT_TRUE(list.write_csv(folder.file("grain.csv"), ';', ',', true));
    EXPECT_EQ(read_whole_file(folder.file("grain.csv")), "600;400 1/2;2;Oak;1;door;ABS;;ABS;;0;0,5;0;0;;\n"
                                                         "300;200;1;;-1;shelf;;;;;0;0;0;0;Smith;\n");
    ASSERT_TRUE(list.write_csv(folder.file("rotation.csv"), ';', ',', false));
    ASSERT_TRUE(list.write_csv_true_shape(folder.file("shapes.csv"), '\t'));
    EXPECT_EQ(read_whole_file(folder.file("shapes.csv")),
              "600\t400 1/2\t2\tOak\t0.000000\t0\tdoor\t\t16777215\t\n"
              "300\t200\t1\t\t0.000000\t0\tshelf\tSmith\t16777215\t\n");

    // The import reads the columns of the export without grain and skips short lines.
    write_whole_file(folder.file("import.csv"),
                     read_whole_file(folder.file("rotation.csv")) + "abc\n" + "7;8;3;Pine;1;x;;;;;1,5\n");
    t_part_row_list imported;
    ASSERT_TRUE(imported.import_text(folder.file("import.csv"), ';', ','));
    ASSERT_EQ(imported.count(), 3);
    EXPECT_EQ(imported.rows[0].allow_rotation, 0); // "-1" is not above 0
    EXPECT_EQ(imported.rows[0].edge_bands.top_name.str(), "ABS");
    EXPECT_EQ(imported.rows[0].grinding.left.to_text('.'), "0.5");
    EXPECT_EQ(imported.rows[1].allow_rotation, 1);
    EXPECT_EQ(imported.rows[1].customer.str(), "Smith");
    EXPECT_EQ(imported.rows[2].material.str(), "Pine");
    // Field eleven, "1,5", is read with the decimal comma. The line ends there, so the customer
    // stays empty.
    EXPECT_EQ(imported.rows[2].grinding.top.to_text('.'), "1.5");
    EXPECT_EQ(imported.rows[2].customer.str(), "");
    EXPECT_EQ(imported.rows[2].grain, 255);
    EXPECT_FALSE(imported.import_text(folder.file("missing.csv"), ';', ','));
    EXPECT_EQ(imported.count(), 3);
    // A quantity or grinding that does not read refuses the file with its line.
    for (const char* bytes : {"7;8;3\n7;8;three\n", "7;8;3\n7;8;3;;1;;;;;;1.5\n", ""})
    {
        SCOPED_TRACE(bytes);
        write_whole_file(folder.file("refused.csv"), bytes);
        EXPECT_EQ(imported.import_text(folder.file("refused.csv"), ';', ',').line, *bytes ? 2 : 0);
        // The good first line does not get in either: a refused import leaves the three earlier
        // rows in place.
        EXPECT_EQ(imported.count(), 3);
    }
}
