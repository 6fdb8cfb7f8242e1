/*
 * Answers questions about the stock rows and moves them to and from XML, leaving the summing and
 * file work to shared row helpers. The counting and writing methods supply only what varies: a
 * test that picks rows, or the item member that writes one row in a given layout. The three save
 * methods put their rows under the same "stock" name, and the one load method looks for that name.
 */
#include "model/stock_list.h"

void t_stock_list::add_or_merge(const t_stock_item& item, int32_t q)
{
    // Cleared before the merge and whatever q is, so even q 0 marks the list as changed.
    saved = 0;
    // Grows the rows itself, so a caller that reserved too little loses nothing.
    add_or_merge_row(rows, item, q);
}

void t_stock_list::append_list(const t_stock_list& other)
{
    append_rows(other);
}

bool t_stock_list::material_has_true_shape_stock(const t_cstring& material) const
{
    for (const t_stock_item& item : rows)
        if (item.use_it != 0 && item.material.equals(material) && item.is_true_shape())
            return true;
    return false;
}

bool t_stock_list::has_true_shape_stock() const
{
    // Rows with use_it 0 count here, unlike in material_has_true_shape_stock, so this can be true
    // while that one is false for every material.
    for (const t_stock_item& item : rows)
        if (item.is_true_shape())
            return true;
    return false;
}

int32_t t_stock_list::used_quantity() const
{
    return used_quantity_sum(
        rows, [](const t_stock_item&) { return true; }, false);
}

int32_t t_stock_list::used_linear_quantity() const
{
    return used_quantity_sum(rows, [](const t_stock_item& item) { return item.is_linear(); });
}

int32_t t_stock_list::used_rectangular_quantity() const
{
    return used_quantity_sum(rows, [](const t_stock_item& item) { return item.has_rectangular_outline(); });
}

bool t_stock_list::write_xml_rectangular(pugi::xml_node element) const
{
    return write_rows(element, &t_stock_item::write_xml_rectangular);
}

bool t_stock_list::write_xml_true_shape(pugi::xml_node element) const
{
    return write_rows(element, &t_stock_item::write_xml_true_shape);
}

bool t_stock_list::write_xml_linear(pugi::xml_node element) const
{
    return write_rows(element, &t_stock_item::write_xml_linear);
}

bool t_stock_list::save_file(const std::string& path, std::string* failure)
{
    return save_rows(path, "stock", &t_stock_item::write_xml_rectangular, failure);
}

bool t_stock_list::save_file_true_shape(const std::string& path)
{
    return save_rows(path, "stock", &t_stock_item::write_xml_true_shape);
}

bool t_stock_list::save_file_linear(const std::string& path)
{
    return save_rows(path, "stock", &t_stock_item::write_xml_linear);
}

t_file_result t_stock_list::load_file(const std::string& path)
{
    return load_rows(path, "stock");
}
