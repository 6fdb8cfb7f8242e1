/*
 * Keeps products in memory and carries them to and from XML as single files, as one list file or
 * as a folder of files. The file forms share one layout, a "products" element with "product"
 * children: the methods of a single product handle one child, those of the list handle them all.
 * Copies go through copy_from, which leaves the two inner lists to assign themselves. save_file
 * and load_file of a product set the saved flags of both lists once they succeed.
 */
#include "model/product.h"

#include "core/xml_values.h"
#include "model/library_file_name.h"
#include "model/library_lists.h"
#include "model/xml_fields.h"

namespace
{
const std::vector<const char*> products_path = {"products"};
} // namespace

void t_product::clear()
{
    name.clear();
    label.clear();
    parts.clear();
    extra_components.clear();
    image_file_type = 0;
}

void t_product::copy_from(const t_product& other)
{
    name = other.name;
    label = other.label;
    parts.assign(other.parts);
    extra_components.assign(other.extra_components);
    image_file_type = other.image_file_type;
}

void t_product::copy_construct(const t_product& other)
{
    // init would wipe the source too if both were the same object, so this check has to come
    // first.
    if (&other == this)
        return;
    init();
    copy_from(other);
}

void t_product::assign(const t_product& other)
{
    if (&other != this)
        copy_from(other);
}

bool t_product::write_xml(pugi::xml_node element) const
{
    write_xml_text(element, "name", name.c_str());
    write_xml_text(element, "label", label.c_str());
    write_xml_int(element, "image_file_type", image_file_type);
    // An empty list gets no element at all. read_xml then finds no rows under the missing node and
    // ends with an empty list as well.
    if (parts.count() > 0)
    {
        pugi::xml_node list = element.append_child("parts");
        for (const t_part& part : parts.rows)
            part.write_xml_rectangular(list.append_child("row"));
    }
    if (extra_components.count() > 0)
        write_xml_records(extra_components.refs, element.append_child("extra_components"), "row");
    return true;
}

// Leaves parts and extra_components as they are, so a caller that needs only the names is spared
// reading the rows.
bool t_product::read_xml_header(pugi::xml_node element)
{
    name = read_xml_text(element, "name", "");
    label = read_xml_text(element, "label", "");
    // The last argument works out as 0 - 48, which wraps to 208 in an unsigned char.
    image_file_type = read_xml_digit(element, "image_file_type", 0, static_cast<unsigned char>('\0' - '0'));
    return true;
}

bool t_product::read_xml(pugi::xml_node element)
{
    read_xml_header(element);
    // The rows below are appended, so those of an earlier read have to go first.
    parts.clear();
    for (const pugi::xml_node row : element.child("parts").children("row"))
    {
        parts.rows.emplace_back();
        parts.rows.back().read_xml(row);
    }
    extra_components.clear();
    extra_components.read_xml(element.child("extra_components"), "row");
    return true;
}

bool t_product::save_file(const std::string& path)
{
    const bool saved = save_library_file(
        path, products_path, [this](pugi::xml_node node) { write_xml(node.append_child("product")); });
    // After a failed save the flags keep their values, so changes that did not reach the file are
    // not marked as saved. Setting the flags is also why this method is not const.
    if (saved)
    {
        parts.saved = 1;
        extra_components.saved = 1;
    }
    return saved;
}

bool t_product::load_file(const std::string& path)
{
    // child gives the first "product", so from a file that holds several only that one is read.
    const bool loaded = load_library_file(path, products_path,
                                          [this](pugi::xml_node node) { read_xml(node.child("product")); });
    if (loaded)
    {
        parts.saved = 1;
        extra_components.saved = 1;
    }
    return loaded;
}

bool t_product::load_file_header(const std::string& path)
{
    // The saved flags are not set here, because the lists they belong to are not read.
    return load_library_file(path, products_path,
                             [this](pugi::xml_node node) { read_xml_header(node.child("product")); });
}

// Adds its rows to whatever parts the product already has. On an empty product this gives 3 rows
// that stand for 2 + 2 + 5 = 9 pieces.
void t_product::fill_example()
{
    name = "bookshelf";
    label = "example";
    image_file_type = 2;
    struct example_part
    {
        const char* label;
        double length, width;
        int quantity;
    };
    static const example_part rows[] = {
        {"lateral", 500, 1800, 2}, {"top, bottom", 500, 1000, 2}, {"interior", 500, 950, 5}};
    for (const example_part& row : rows)
    {
        t_part part;
        part.label = row.label;
        part.length.from_double(row.length);
        part.width.from_double(row.width);
        part.quantity = row.quantity;
        part.material = "wood";
        parts.append(part);
    }
}

void t_product_list::append(const t_product& product)
{
    products.emplace_back();
    products.back().copy_from(product);
}

int t_product_list::find(const t_cstring& name) const
{
    return index_of_name(products, name);
}

void t_product_list::merge_list(const t_product_list& other)
{
    // Used for a name that both lists hold: the product already here stays unchanged.
    const auto skip = [](t_product&, const t_product&) {};
    const auto append_copy = [](std::vector<t_product>& records, const t_product& theirs)
    {
        records.emplace_back();
        records.back().copy_from(theirs);
    };
    merge_named_lists<t_product>(products, other.products, skip, append_copy);
}

bool t_product_list::write_xml(pugi::xml_node element) const
{
    write_xml_records(products, element, "product");
    return true;
}

bool t_product_list::read_xml(pugi::xml_node element)
{
    read_xml_records(products, element, "product");
    return true;
}

bool t_product_list::save_file(const std::string& path) const
{
    // The node passed in is already the "products" element, so the records go straight into it.
    return save_library_file(path, products_path, [this](pugi::xml_node node) { write_xml(node); });
}

bool t_product_list::load_file(const std::string& path)
{
    return load_library_file(path, products_path, [this](pugi::xml_node node) { read_xml(node); });
}

bool t_product_list::save_each(const std::string& folder)
{
    // Not a const reference, because a successful save marks the lists of that product as saved.
    for (t_product& product : products)
    {
        const std::string path = library_file_path(folder, product.name.str() + ".xml");
        if (!path.empty())
            product.save_file(path);
    }
    return true;
}
