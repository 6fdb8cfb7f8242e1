/*
 * Checks two lists that merge entries by name without regard to case: full component records, and
 * references holding a name and a quantity. The tests build lists from small helpers, change them,
 * and compare the contents through text, since quantities are fractions. They also pin when each
 * list's change flag moves: modified turns 1 on a change, while saved turns 0. File tests write
 * into a temporary folder and read back; the reference list goes through an in-memory XML document
 * instead.
 */
#include "model/extra_component.h"

#include "model_test_files.h"

#include <gtest/gtest.h>

namespace
{
t_extra_component component(const char* name, int quantity)
{
    t_extra_component c;
    c.name = name;
    c.quantity = t_fractional_number::from_int(quantity);
    return c;
}

// Takes the quantity as text, so that fractions such as "1/2" can be given, with '.' as the
// decimal point.
t_component_ref reference(const char* name, const char* quantity)
{
    t_component_ref r;
    r.name = name;
    r.quantity.parse(quantity, '.');
    return r;
}

// Joins the references in list order, so one string comparison checks names, quantities, count and
// order together.
std::string names_and_quantities(const std::vector<t_component_ref>& refs)
{
    std::string text;
    for (const t_component_ref& r : refs)
        text += r.name.str() + "=" + r.quantity.to_text('.') + ";";
    return text;
}

// The UTF-8 byte order mark twice, six bytes in all; the CSV tests expect both at the start of the
// file.
const char bom2[] = "\xEF\xBB\xBF\xEF\xBB\xBF";
} // namespace

TEST(ExtraComponents, DefaultsMergeByNameWithoutRegardToCase)
{
    t_extra_component_list list;
    list.fill_defaults();
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.components[0].name.str(), "screw m4");
    EXPECT_EQ(list.components[1].unit.str(), "pcs");
    EXPECT_EQ(list.components[1].image_file_type, 2);
    EXPECT_EQ(list.modified, 1);

    list.modified = 0;
    // The default quantity of 100 becomes 105 under the name's first spelling. Adding to a held
    // name leaves modified at 0, while appending "hinge" below sets it.
    list.add_or_merge(component("Screw M4", 5));
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.components[0].quantity.to_text('.'), "105");
    EXPECT_EQ(list.modified, 0);
    list.add_or_merge(component("hinge", 4));
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.modified, 1);
    EXPECT_EQ(list.find(component("HINGE", 0)), 2);
    EXPECT_EQ(list.find(component("bolt", 0)), -1);

    // Names the list held before the merge add up; others are appended, twice when twice.
    t_extra_component_list other;
    other.components = {component("nut m4", 1), component("bolt", 2), component("BOLT", 3)};
    list.modified = 0;
    list.merge_list(other);
    ASSERT_EQ(list.count(), 5);
    EXPECT_EQ(list.components[1].quantity.to_text('.'), "21");
    EXPECT_EQ(list.components[3].name.str(), "bolt");
    EXPECT_EQ(list.components[4].name.str(), "BOLT");
    EXPECT_EQ(list.modified, 1);
    list.modified = 0;
    // Merging an empty list counts as no change.
    list.merge_list(t_extra_component_list());
    EXPECT_EQ(list.modified, 0);

    // Assigning a list to itself leaves the flag alone; assigning from another list sets it on the
    // receiver.
    list.assign(list);
    EXPECT_EQ(list.modified, 0);
    t_extra_component_list copy;
    copy.assign(list);
    EXPECT_EQ(copy.count(), 5);
    EXPECT_EQ(copy.modified, 1);
    copy.clear();
    EXPECT_EQ(copy.count(), 0);
    EXPECT_EQ(copy.modified, 0);
}

TEST(ExtraComponents, XmlDefaultsAndLibraryFile)
{
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string("<c><name>hinge</name><image_file_type></image_file_type></c>"));
    // The record starts with old values, so the checks can tell a field that is kept from one that
    // is reset when its element is missing.
    t_extra_component read = component("old", 3);
    read.unit = "box";
    read.label = "old label";
    read.read_xml(document.child("c"));
    EXPECT_EQ(read.name.str(), "hinge");
    EXPECT_EQ(read.unit.str(), "box"); // kept when missing
    EXPECT_EQ(read.label.str(), "");   // emptied when missing
    EXPECT_EQ(read.quantity.to_text('.'), "0");
    // An empty element gives -48, which equals a terminating zero minus the character '0' and is
    // 208 as an unsigned char.
    EXPECT_EQ(read.image_file_type, static_cast<unsigned char>(-48));

    model_temp_folder folder;
    t_extra_component_list list;
    list.fill_defaults();
    list.components[0].quantity.parse("12 1/2", '.');
    list.components[0].label = "zinc";
    ASSERT_TRUE(list.save_file(folder.file("components.xml")));
    // fill_defaults left the flag at 1, so this shows that a successful save resets it.
    EXPECT_EQ(list.modified, 0);
    t_extra_component_list back;
    ASSERT_TRUE(back.load_file(folder.file("components.xml")));
    ASSERT_EQ(back.count(), 2);
    EXPECT_EQ(back.components[0].quantity.to_text('.'), "12 1/2");
    EXPECT_EQ(back.components[0].label.str(), "zinc");
    EXPECT_DOUBLE_EQ(back.components[1].price, 0.5);
    EXPECT_EQ(back.components[1].image_file_type, 2);

    write_whole_file(folder.file("other.xml"), "<data><materials/></data>");
    EXPECT_FALSE(back.load_file(folder.file("other.xml")));
    // A file without the expected content is refused before the two records already held are
    // touched.
    EXPECT_EQ(back.count(), 2);
    EXPECT_FALSE(list.save_file(folder.file("no/such/folder.xml")));
    // The flag was 0 after the good save; a failed save sets it again.
    EXPECT_EQ(list.modified, 1);
}

TEST(ExtraComponents, CsvBytes)
{
    model_temp_folder folder;
    t_extra_component_list list;
    // An empty list still writes its caption line. The first character separates fields, the
    // second is the decimal point.
    ASSERT_TRUE(list.write_csv(folder.file("empty.csv"), ';', ','));
    EXPECT_EQ(read_whole_file(folder.file("empty.csv")),
              std::string(bom2) + "Name;Quantity;Measurement unit;Price;Label\n");

    list.fill_defaults();
    list.components[1].quantity.parse("2.5", '.');
    ASSERT_TRUE(list.write_csv(folder.file("list.csv"), ';', ','));
    EXPECT_EQ(read_whole_file(folder.file("list.csv")), std::string(bom2) +
                                                            "Name;Quantity;Measurement unit;Price;Label\n"
                                                            "screw m4;100;pcs;1,000000;\n"
                                                            "nut m4;2,5;pcs;0,500000;\n");
    t_csv_captions german;
    german.txt_name = "Name";
    german.txt_quantity = "Menge";
    german.txt_measurement_unit = "Einheit";
    german.txt_price = "Preis";
    german.txt_label = "Etikett";
    ASSERT_TRUE(list.write_csv(folder.file("de.csv"), '\t', '.', german));
    // Skips the six mark bytes, then takes 38 characters: 33 for the caption line with its newline
    // and 5 for "screw".
    EXPECT_EQ(read_whole_file(folder.file("de.csv")).substr(6, 38),
              "Name\tMenge\tEinheit\tPreis\tEtikett\nscrew");
    EXPECT_FALSE(list.write_csv(folder.file("no/such/folder.csv"), ';', '.'));
}

TEST(ComponentReferences, SavedFlagAndMerging)
{
    t_component_ref_list list;
    EXPECT_EQ(list.saved, 1);
    list.clear();
    EXPECT_EQ(list.saved, 1); // clearing an empty list changes nothing
    list.add_or_merge(reference("screw m4", "4"));
    EXPECT_EQ(list.saved, 0);
    list.saved = 1;
    list.add_or_merge(reference("SCREW M4", "1/2"));
    // Unlike in the component list, adding to a held name counts as a change here, and so does the
    // self-assignment below.
    EXPECT_EQ(list.saved, 0);
    EXPECT_EQ(names_and_quantities(list.refs), "screw m4=4 1/2;");
    list.saved = 1;
    list.assign(list);
    EXPECT_EQ(list.saved, 0);
    EXPECT_EQ(list.count(), 1);

    t_component_ref_list other;
    other.refs = {reference("nut", "2"), reference("Screw m4", "1"), reference("nut", "3")};
    list.merge_list(other);
    // 4 1/2 + 1 gives 5 1/2. The two nuts stay apart because incoming entries are matched only
    // against names held before the merge.
    EXPECT_EQ(names_and_quantities(list.refs), "screw m4=5 1/2;nut=2;nut=3;");

    // Rounding up to quarters stops at the first reference that moved.
    t_component_ref_list rounding;
    rounding.refs = {reference("a", "1/4"), reference("b", "1/8"), reference("c", "1/8")};
    rounding.saved = 1;
    // "a" is already a whole number of quarters, so "b" is the one that moves, from 1/8 to 1/4,
    // and "c" keeps its 1/8. Rounding a whole list may therefore take several calls.
    EXPECT_TRUE(rounding.round_quantities_up(4));
    EXPECT_EQ(names_and_quantities(rounding.refs), "a=0 1/4;b=0 1/4;c=0 1/8;");
    EXPECT_EQ(rounding.saved, 0);

    list.saved = 1;
    list.clear();
    EXPECT_EQ(list.saved, 0);
}

TEST(ComponentReferences, XmlReadsMissingQuantityAsOne)
{
    pugi::xml_document document;
    ASSERT_TRUE(
        document.load_string("<refs><component><name>hinge</name></component>"
                             "<other/><component><name>nut</name><quantity>2 1/4</quantity></component>"
                             "</refs>"));
    t_component_ref_list list;
    // Starting from 0 shows that reading does not mark the list as saved.
    list.saved = 0;
    list.read_xml(document.child("refs"));
    // The unrelated element is skipped. The missing quantity becomes 1 through the reader, as a
    // default reference holds 0.
    EXPECT_EQ(names_and_quantities(list.refs), "hinge=1;nut=2 1/4;");
    EXPECT_EQ(list.saved, 0);
    EXPECT_EQ(t_component_ref().quantity.to_text('.'), "0");

    pugi::xml_document out;
    list.write_xml(out.append_child("refs"));
    t_component_ref_list back;
    back.read_xml(out.child("refs"));
    EXPECT_EQ(names_and_quantities(back.refs), "hinge=1;nut=2 1/4;");
}
