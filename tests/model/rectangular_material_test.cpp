/*
 * Exercises the sheet and bar material lists: default rows, lookup by name, merging, and the XML
 * and CSV files. Expected contents are compared as one flat text, so a changed order, thickness or
 * colour shows up in a single check. The modified mark is state shared by the steps of a test: it
 * is set back to 0 before a call whose effect on it is to be seen. Files go into a temporary
 * folder object that has to outlive the checks reading them.
 */
#include "model/rectangular_material.h"

#include "model_test_files.h"

#include <gtest/gtest.h>

namespace
{
std::string names(const t_rectangular_material_list& list)
{
    std::string text;
    for (const t_rectangular_material& m : list.materials)
        text += m.name.str() + ":" + m.thickness.to_text('.') + ":" + std::to_string(m.color) + ";";
    return text;
}
} // namespace

TEST(SheetMaterials, DefaultsAndNamesWithoutRegardToCase)
{
    t_rectangular_material_list list;
    list.fill_defaults();
    EXPECT_EQ(names(list),
              "wood:3:5861279;MDF:2:10006214;glass:1:14142632;pipe:20:14803423;metal:1:10985875;");
    EXPECT_EQ(list.modified, 1);
    // Filling the defaults has set the mark, so it is reset here; otherwise the refused name below
    // could not be shown to leave it alone.
    list.modified = 0;
    EXPECT_FALSE(list.add_name("GLASS"));
    EXPECT_EQ(list.count(), 5);
    EXPECT_EQ(list.modified, 0);
    EXPECT_EQ(list.index_of("Mdf"), 1);
    EXPECT_TRUE(list.add_name("oak"));
    EXPECT_EQ(list.count(), 6);
    EXPECT_EQ(list.materials[5].color, 0);
    EXPECT_EQ(list.modified, 1);

    // The name alone decides what is new: "WOOD" at 18 counts as the listed "wood" at 3, so
    // nothing is added and the mark stays 0.
    t_rectangular_material wood;
    wood.name = "WOOD";
    wood.thickness = t_fractional_number::from_int(18);
    list.modified = 0;
    list.add_if_new(wood);
    EXPECT_EQ(list.count(), 6);
    EXPECT_EQ(list.modified, 0);
}

TEST(SheetMaterials, MergeKeepsListedMaterialsAndSavesNewPictures)
{
    model_temp_folder folder;
    t_rectangular_material_list list;
    list.fill_defaults();
    // Three cases in one merge: a listed name with another thickness, a new name with a picture,
    // and a new name whose picture path leads out of the folder.
    t_rectangular_material_list other;
    other.materials.resize(3);
    other.materials[0].name = "Wood";
    other.materials[0].thickness = t_fractional_number::from_int(25);
    other.materials[1].name = "oak";
    other.materials[1].image_file_name = "oak.jpg";
    other.materials[1].picture.type = 1;
    other.materials[1].picture.data = {'O', 'A', 'K'};
    other.materials[2].name = "bad";
    other.materials[2].image_file_name = "../escape.jpg";
    other.materials[2].picture = other.materials[1].picture;
    list.modified = 0;
    list.merge_list(other, folder.path + "/");
    // The 5 defaults plus "oak" and "bad" make 7. "Wood" adds no row and does not overwrite the
    // thickness 3 with 25.
    EXPECT_EQ(list.count(), 7);
    EXPECT_EQ(list.materials[0].thickness.to_text('.'), "3");
    EXPECT_EQ(list.materials[5].name.str(), "oak");
    EXPECT_TRUE(list.materials[5].picture.data.empty()); // copies leave the picture behind
    EXPECT_EQ(list.modified, 1);
    EXPECT_EQ(read_whole_file(folder.file("oak.jpg")), "OAK");
    // The row "bad" is still added, but its picture is not written above the folder.
    EXPECT_EQ(read_whole_file(folder.path + "/../escape.jpg"), "");

    EXPECT_TRUE(list.materials[5].load_picture(folder.path + "/"));
    // Only row 5 has loaded its picture. The last row is a different one, so it still reports
    // none.
    EXPECT_TRUE(list.last_has_plain_picture() == false);
    EXPECT_TRUE(list.materials[5].has_plain_picture());
    list.clear_pictures();
    EXPECT_FALSE(list.materials[5].has_plain_picture());
}

TEST(SheetMaterials, XmlLibraryFileAndCsv)
{
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string("<m><material><thickness>3 1/2</thickness></material></m>"));
    t_rectangular_material_list list;
    list.read_xml(document.child("m"));
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.materials[0].name.str(), "");
    EXPECT_EQ(list.materials[0].color, 0xFFFFFF); // white when missing, 0 when new
    EXPECT_EQ(list.materials[0].thickness.to_text('.'), "3 1/2");

    model_temp_folder folder;
    // Replaces the row read above instead of appending to it, which is why index 1 is MDF and the
    // reloaded list holds 5 rows.
    list.fill_defaults();
    list.materials[1].label = "medium density";
    // Unlike a merge, the library file carries the picture bytes themselves, so they must come
    // back unchanged.
    list.materials[1].picture.data = {1, 2, 3, 4};
    ASSERT_TRUE(list.save_file(folder.file("materials.xml")));
    // A successful save clears the mark.
    EXPECT_EQ(list.modified, 0);
    t_rectangular_material_list back;
    ASSERT_TRUE(back.load_file(folder.file("materials.xml")));
    EXPECT_EQ(names(back), names(list));
    EXPECT_EQ(back.materials[1].label.str(), "medium density");
    EXPECT_EQ(back.materials[1].picture.data, list.materials[1].picture.data);
    // A failed load returns false and keeps the rows already in the list.
    EXPECT_FALSE(back.load_file(folder.file("missing.xml")));
    EXPECT_EQ(back.count(), 5);

    ASSERT_TRUE(list.write_csv(folder.file("materials.csv"), ';', '.'));
    // The semicolon ending the "wood" row stands before an empty label; it is not a trailing
    // separator, as the MDF row shows. Colours and pictures are not exported.
    EXPECT_EQ(read_whole_file(folder.file("materials.csv")), "\xEF\xBB\xBF\xEF\xBB\xBF"
                                                             "Name;Thickness;Label\n"
                                                             "wood;3;\n"
                                                             "MDF;2;medium density\n"
                                                             "glass;1;\n"
                                                             "pipe;20;\n"
                                                             "metal;1;\n");
}

TEST(BarMaterials, RotationFlagsDefaultToAllowedAndLibraryFile)
{
    pugi::xml_document document;
    // Covers three states of a flag: the ox element is missing, oy holds 0 and oz is present but
    // empty. Only the explicit 0 forbids the turn; the other two read as 1.
    ASSERT_TRUE(
        document.load_string("<l><material><name>steel</name><oy_rotation_allowed>0</oy_rotation_allowed>"
                             "<oz_rotation_allowed></oz_rotation_allowed></material></l>"));
    t_linear_material_list list;
    list.read_xml(document.child("l"));
    ASSERT_EQ(list.count(), 1);
    const t_linear_material& steel = list.materials[0];
    EXPECT_EQ(steel.ox_rotation_allowed, 1);
    EXPECT_EQ(steel.oy_rotation_allowed, 0);
    EXPECT_EQ(steel.oz_rotation_allowed, 1);
    // A missing colour reads as 0 here, while a sheet material without one reads as white.
    EXPECT_EQ(steel.color, 0);

    model_temp_folder folder;
    list.materials[0].filename = "steel.dxf";
    list.materials[0].color = 255;
    ASSERT_TRUE(list.save_file(folder.file("bars.xml")));
    t_linear_material_list back;
    ASSERT_TRUE(back.load_file(folder.file("bars.xml")));
    ASSERT_EQ(back.count(), 1);
    EXPECT_EQ(back.materials[0].filename.str(), "steel.dxf");
    EXPECT_EQ(back.materials[0].color, 255);
    EXPECT_EQ(back.materials[0].oy_rotation_allowed, 0);
    EXPECT_FALSE(back.load_file(folder.file("bars_missing.xml")));
}
