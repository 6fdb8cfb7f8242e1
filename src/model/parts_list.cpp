#include "model/parts_list.h"

#include "model/library_lists.h"
#include "model/xml_rows.h"

void t_parts_list::clear()
{
    if (!rows.empty())
        saved = 0;
    rows.clear();
    rows.shrink_to_fit();
}

void t_parts_list::assign(const t_parts_list& other)
{
    if (&other == this)
        return;
    rows = other.rows;
    saved = 0;
}

void t_parts_list::copy_construct(const t_parts_list& other)
{
    rows = other.rows;
    saved = 0;
}

void t_parts_list::append(const t_part& part)
{
    rows.push_back(part);
    saved = 0;
}

void t_parts_list::reserve(int n)
{
    if (n < 1)
        return;
    rows.reserve(rows.size() + static_cast<std::size_t>(n));
    saved = 0;
}

void t_parts_list::remove_at(int index)
{
    if (index < 0 || index >= count())
        return;
    rows.erase(rows.begin() + index);
    saved = 0;
}

int t_parts_list::add_or_merge(const t_part& part, int32_t q)
{
    saved = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].equals(part))
        {
            rows[i].quantity += q;
            return static_cast<int>(i);
        }
    rows.push_back(part);
    rows.back().quantity = q;
    return count() - 1;
}

bool t_parts_list::merge_duplicates()
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size();)
            if (rows[j].equals(rows[i]))
            {
                rows[i].quantity += rows[j].quantity;
                rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(j));
            }
            else
                ++j;
    saved = 0;
    return true;
}

void t_parts_list::append_list(const t_parts_list& other)
{
    if (other.rows.empty())
        return;
    if (&other == this)
    {
        const std::vector<t_part> copy = other.rows;
        rows.insert(rows.end(), copy.begin(), copy.end());
    }
    else
        rows.insert(rows.end(), other.rows.begin(), other.rows.end());
    saved = 0;
}

bool t_parts_list::round_to_grid(int n)
{
    for (t_part& part : rows)
        if (part.round_to_grid(n))
        {
            saved = 0;
            return true;
        }
    return false;
}

bool t_parts_list::material_has_true_shape_part(const t_cstring& material) const
{
    for (const t_part& part : rows)
        if (part.use_it != 0 && part.material.equals(material) && part.is_true_shape())
            return true;
    return false;
}

bool t_parts_list::has_true_shape_part() const
{
    for (const t_part& part : rows)
        if (part.is_true_shape())
            return true;
    return false;
}

int32_t t_parts_list::used_rectangle_quantity() const
{
    int32_t sum = 0;
    for (const t_part& part : rows)
        if (part.use_it != 0 && part.is_rectangle())
            sum += part.use_it * part.quantity;
    return sum;
}

int32_t t_parts_list::used_linear_quantity() const
{
    int32_t sum = 0;
    for (const t_part& part : rows)
        if (part.use_it != 0 && part.is_linear())
            sum += part.use_it * part.quantity;
    return sum;
}

bool t_parts_list::write_xml_rectangular(pugi::xml_node element) const
{
    return write_xml_rows(rows, element, &t_part::write_xml_rectangular);
}

bool t_parts_list::write_xml_true_shape(pugi::xml_node element) const
{
    return write_xml_rows(rows, element, &t_part::write_xml_true_shape);
}

bool t_parts_list::write_xml_linear(pugi::xml_node element) const
{
    return write_xml_rows(rows, element, &t_part::write_xml_linear);
}

bool t_parts_list::read_xml(pugi::xml_node element)
{
    rows = read_xml_rows<t_part>(element);
    return true;
}

bool t_parts_list::save_file(const std::string& path)
{
    saved = save_library_file(path, {"parts"}, [this](pugi::xml_node e) { write_xml_rectangular(e); });
    return saved != 0;
}

bool t_parts_list::save_file_true_shape(const std::string& path)
{
    saved = save_library_file(path, {"parts"}, [this](pugi::xml_node e) { write_xml_true_shape(e); });
    return saved != 0;
}

bool t_parts_list::save_file_linear(const std::string& path)
{
    saved = save_library_file(path, {"parts"}, [this](pugi::xml_node e) { write_xml_linear(e); });
    return saved != 0;
}

bool t_parts_list::load_file(const std::string& path)
{
    if (!load_library_file(path, {"parts"}, [this](pugi::xml_node e) { read_xml(e); }))
        return false;
    saved = 1;
    return true;
}
