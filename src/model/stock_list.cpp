#include "model/stock_list.h"

#include "model/library_lists.h"
#include "model/xml_rows.h"

void t_stock_list::clear()
{
    if (!rows.empty())
        saved = 0;
    rows.clear();
    rows.shrink_to_fit();
}

void t_stock_list::assign(const t_stock_list& other)
{
    if (&other == this)
        return;
    rows = other.rows;
    saved = 0;
}

void t_stock_list::copy_construct(const t_stock_list& other)
{
    rows = other.rows;
    saved = 0;
}

void t_stock_list::append(const t_stock_item& item)
{
    rows.push_back(item);
    saved = 0;
}

void t_stock_list::reserve(int n)
{
    if (n < 1)
        return;
    rows.reserve(rows.size() + static_cast<std::size_t>(n));
    saved = 0;
}

void t_stock_list::remove_at(int index)
{
    if (index < 0 || index >= count())
        return;
    rows.erase(rows.begin() + index);
    saved = 0;
}

void t_stock_list::add_or_merge(const t_stock_item& item, int32_t q)
{
    saved = 0;
    for (t_stock_item& row : rows)
        if (row.equals(item))
        {
            row.quantity += q;
            return;
        }
    // Grows the rows itself, so a caller that reserved too little loses nothing.
    rows.push_back(item);
    rows.back().quantity = q;
}

void t_stock_list::append_list(const t_stock_list& other)
{
    const std::vector<t_stock_item> copy = other.rows;
    rows.insert(rows.end(), copy.begin(), copy.end());
    saved = 0;
}

bool t_stock_list::round_to_grid(int n)
{
    for (t_stock_item& item : rows)
        if (item.round_to_grid(n))
        {
            saved = 0;
            return true;
        }
    return false;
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
    for (const t_stock_item& item : rows)
        if (item.is_true_shape())
            return true;
    return false;
}

int32_t t_stock_list::used_quantity() const
{
    int32_t sum = 0;
    for (const t_stock_item& item : rows)
        if (item.use_it != 0)
            sum += item.quantity;
    return sum;
}

int32_t t_stock_list::used_linear_quantity() const
{
    int32_t sum = 0;
    for (const t_stock_item& item : rows)
        if (item.use_it != 0 && item.is_linear())
            sum += item.use_it * item.quantity;
    return sum;
}

int32_t t_stock_list::used_rectangular_quantity() const
{
    int32_t sum = 0;
    for (const t_stock_item& item : rows)
        if (item.use_it != 0 && item.has_rectangular_outline())
            sum += item.use_it * item.quantity;
    return sum;
}

bool t_stock_list::write_xml_rectangular(pugi::xml_node element) const
{
    return write_xml_rows(rows, element, &t_stock_item::write_xml_rectangular);
}

bool t_stock_list::write_xml_true_shape(pugi::xml_node element) const
{
    return write_xml_rows(rows, element, &t_stock_item::write_xml_true_shape);
}

bool t_stock_list::write_xml_linear(pugi::xml_node element) const
{
    return write_xml_rows(rows, element, &t_stock_item::write_xml_linear);
}

bool t_stock_list::read_xml(pugi::xml_node element)
{
    rows = read_xml_rows<t_stock_item>(element);
    return true;
}

bool t_stock_list::save_file(const std::string& path)
{
    saved = save_library_file(path, {"stock"}, [this](pugi::xml_node e) { write_xml_rectangular(e); });
    return saved != 0;
}

bool t_stock_list::save_file_true_shape(const std::string& path)
{
    saved = save_library_file(path, {"stock"}, [this](pugi::xml_node e) { write_xml_true_shape(e); });
    return saved != 0;
}

bool t_stock_list::save_file_linear(const std::string& path)
{
    saved = save_library_file(path, {"stock"}, [this](pugi::xml_node e) { write_xml_linear(e); });
    return saved != 0;
}

bool t_stock_list::load_file(const std::string& path)
{
    return load_library_file(path, {"stock"}, [this](pugi::xml_node e) { read_xml(e); });
}
