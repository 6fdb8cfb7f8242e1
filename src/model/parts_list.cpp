/*
 * Merges, appends, queries, saves and loads the part rows, leaving the row handling to shared
 * helpers. The methods here supply what is particular to parts: a predicate, the t_part member
 * that writes one row, or the element name. They also keep `saved`, which merging sets to 0 and a
 * successful load to 1.
 */
#include "model/parts_list.h"

int t_parts_list::add_or_merge(const t_part& part, int32_t q)
{
    saved = 0;
    return static_cast<int>(add_or_merge_row(rows, part, q));
}

bool t_parts_list::merge_duplicates()
{
    merge_duplicate_rows(rows);
    // Cleared, with true returned, even when no two rows were equal.
    saved = 0;
    return true;
}

void t_parts_list::append_list(const t_parts_list& other)
{
    if (other.rows.empty())
        return;
    append_rows(other);
}

bool t_parts_list::material_has_true_shape_part(const t_cstring& material) const
{
    // Rows with use_it 0 are passed over here, whereas has_true_shape_part counts them too.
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
    return used_quantity_sum(rows, [](const t_part& part) { return part.is_rectangle(); });
}

int32_t t_parts_list::used_linear_quantity() const
{
    return used_quantity_sum(rows, [](const t_part& part) { return part.is_linear(); });
}

bool t_parts_list::write_xml_rectangular(pugi::xml_node element) const
{
    return write_rows(element, &t_part::write_xml_rectangular);
}

bool t_parts_list::write_xml_true_shape(pugi::xml_node element) const
{
    return write_rows(element, &t_part::write_xml_true_shape);
}

bool t_parts_list::write_xml_linear(pugi::xml_node element) const
{
    return write_rows(element, &t_part::write_xml_linear);
}

bool t_parts_list::save_file(const std::string& path, std::string* failure)
{
    // All three saves name the element "parts", which load_file asks for as well; a change in one
    // place would keep saved files from loading.
    return save_rows(path, "parts", &t_part::write_xml_rectangular, failure);
}

bool t_parts_list::save_file_true_shape(const std::string& path)
{
    return save_rows(path, "parts", &t_part::write_xml_true_shape);
}

bool t_parts_list::save_file_linear(const std::string& path)
{
    return save_rows(path, "parts", &t_part::write_xml_linear);
}

t_file_result t_parts_list::load_file(const std::string& path)
{
    t_file_result result = load_rows(path, "parts");
    if (result)
        saved = 1;
    return result;
}
