/*
 * Checks a product made of a few header fields, a parts list and a list of references to extra
 * components, alone and collected in a product list. Products are written to XML or to files and
 * read back into objects that already hold other values, so leftovers would show. The product list
 * tests cover merging by name, looking up by name, and saving each product to a file named after
 * it.
 */
#include "model/product.h"

#include "model_test_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace
{
// Takes a whole number, which is converted because reference quantities are stored as fractional
// numbers.
t_component_ref reference(const char* name, int quantity)
{
    t_component_ref r;
    r.name = name;
    r.quantity = t_fractional_number::from_int(quantity);
    return r;
}

// Flattens the fields the example fills in to "label LxW *quantity material;" per part, so one
// comparison covers order and content.
std::string parts_text(const t_parts_list& parts)
{
    std::string text;
    for (const t_part& p : parts.rows)
        text += p.label.str() + " " + p.length.to_text('.') + "x" + p.width.to_text('.') + " *" +
                std::to_string(p.quantity) + " " + p.material.str() + ";";
    return text;
}

bool file_exists(const std::string& path)
{
    struct stat status;
    return stat(path.c_str(), &status) == 0;
}
} // namespace

TEST(Product, ExampleRoundTripThroughItsFile)
{
    model_temp_folder folder;
    t_product product;
    product.fill_example();
    // Assigned directly to refs, replacing whatever the example put there.
    product.extra_components.refs = {reference("screw m4", 16), reference("hinge", 4),
                                     reference("nut m4", 16)};
    EXPECT_EQ(parts_text(product.parts),
              "lateral 500x1800 *2 wood;top, bottom 500x1000 *2 wood;interior 500x950 *5 wood;");
    ASSERT_TRUE(product.save_file(folder.file("bookshelf.xml")));
    // Saving the product marks both of its inner lists as saved, not just one.
    EXPECT_EQ(product.parts.saved, 1);
    EXPECT_EQ(product.extra_components.saved, 1);

    t_product back;
    back.name = "old";
    ASSERT_TRUE(back.load_file(folder.file("bookshelf.xml")));
    EXPECT_EQ(back.name.str(), "bookshelf");
    EXPECT_EQ(back.label.str(), "example");
    EXPECT_EQ(back.image_file_type, 2);
    EXPECT_EQ(parts_text(back.parts), parts_text(product.parts));
    ASSERT_EQ(back.extra_components.count(), 3);
    EXPECT_EQ(back.extra_components.refs[1].name.str(), "hinge");
    EXPECT_EQ(back.extra_components.refs[1].quantity.to_text('.'), "4");
    EXPECT_EQ(back.parts.saved, 1);
    EXPECT_EQ(back.extra_components.saved, 1);

    t_product header;
    // The header load brings in the name but no parts, so a product loaded this way must not be
    // taken for a complete one.
    ASSERT_TRUE(header.load_file_header(folder.file("bookshelf.xml")));
    EXPECT_EQ(header.name.str(), "bookshelf");
    EXPECT_EQ(header.parts.count(), 0);

    // "products" without a "product": everything reads as missing.
    write_whole_file(folder.file("empty.xml"), "<data><products/></data>");
    // Succeeds and wipes the earlier content. Without a "products" element, as in the next file,
    // the load fails instead and the product keeps its name.
    ASSERT_TRUE(back.load_file(folder.file("empty.xml")));
    EXPECT_EQ(back.name.str(), "");
    EXPECT_EQ(back.parts.count(), 0);
    EXPECT_EQ(back.extra_components.count(), 0);
    EXPECT_EQ(back.image_file_type, 0);
    write_whole_file(folder.file("none.xml"), "<data/>");
    back.name = "kept";
    EXPECT_FALSE(back.load_file(folder.file("none.xml")));
    EXPECT_EQ(back.name.str(), "kept");
}

TEST(Product, EmptyProductWritesNoListsAndReadsBackEqual)
{
    t_product product;
    product.name = "stool";
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("product");
    product.write_xml(element);
    // Empty lists are left out of the XML altogether, so reading has to treat a missing list as
    // empty.
    EXPECT_FALSE(element.child("parts"));
    EXPECT_FALSE(element.child("extra_components"));
    t_product back;
    // Given a reference beforehand to show that reading XML without the list removes it.
    back.extra_components.refs = {reference("x", 1)};
    back.read_xml(element);
    EXPECT_TRUE(back.equals(product));
    EXPECT_EQ(back.extra_components.count(), 0);
    EXPECT_EQ(back.label.str(), "");

    // A reference row without "quantity" needs one.
    pugi::xml_document with_refs;
    ASSERT_TRUE(with_refs.load_string("<product><name>Chair</name><image_file_type></image_file_type>"
                                      "<extra_components><row><name>a</name></row><row><name>b</name>"
                                      "<quantity>2</quantity></row><row/></extra_components></product>"));
    back.read_xml(with_refs.child("product"));
    // The bare row at the end counts as a reference too, although it has neither name nor
    // quantity.
    ASSERT_EQ(back.extra_components.count(), 3);
    EXPECT_EQ(back.extra_components.refs[0].quantity.to_text('.'), "1");
    EXPECT_EQ(back.extra_components.refs[1].quantity.to_text('.'), "2");
    // An element that is present but empty does not read as 0. The cast turns -48 into 208, the
    // value held by the unsigned char.
    EXPECT_EQ(back.image_file_type, static_cast<unsigned char>(-48));
}

TEST(ProductList, MergeSkipsListedNamesAndSaveEachStaysInItsFolder)
{
    t_product_list list;
    t_product bookshelf;
    bookshelf.fill_example();
    list.append(bookshelf);
    EXPECT_EQ(list.products[0].parts.saved, 0); // copies count as changed

    t_product_list other;
    t_product capital = bookshelf;
    // Differs from the listed product by case only, so merging must skip it. The label "example"
    // checked below shows that the listed product was not overwritten by this one.
    capital.name = "Bookshelf";
    capital.label = "other";
    t_product table;
    table.name = "table";
    other.products = {capital, table};
    list.merge_list(other);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.products[0].label.str(), "example");
    EXPECT_EQ(list.find("TABLE"), 1);
    EXPECT_EQ(list.find("chair"), -1);

    model_temp_folder folder;
    ASSERT_TRUE(list.save_file(folder.file("products.xml")));
    t_product_list back;
    ASSERT_TRUE(back.load_file(folder.file("products.xml")));
    ASSERT_EQ(back.count(), 2);
    EXPECT_EQ(parts_text(back.products[0].parts), parts_text(bookshelf.parts));
    // A failed load leaves the two products in place.
    EXPECT_FALSE(back.load_file(folder.file("missing.xml")));
    EXPECT_EQ(back.count(), 2);

    t_product escaping;
    // The product name becomes the file name, so this one would land outside the target folder.
    // save_each must write no such file, and it still returns true and saves the other products.
    escaping.name = "../escaped";
    list.append(escaping);
    t_product nested;
    nested.name = "sub/nested";
    list.append(nested);
    EXPECT_TRUE(list.save_each(folder.path + "/"));
    EXPECT_TRUE(file_exists(folder.file("bookshelf.xml")));
    EXPECT_TRUE(file_exists(folder.file("table.xml")));
    EXPECT_FALSE(file_exists(folder.path + "/../escaped.xml"));
    t_product single;
    // A file from save_each is a normal product file that load_file reads on its own.
    ASSERT_TRUE(single.load_file(folder.file("table.xml")));
    EXPECT_EQ(single.name.str(), "table");
}
