#include "model/unit_bound.h"

#include "core/xml_values.h"
#include "texts/ui_texts.h"

bool add_file_units(int64_t& total, int64_t quantity)
{
    total += quantity > 1 ? quantity : 1;
    return total <= max_file_units;
}

t_file_result check_xml_row_units(const std::string& path, pugi::xml_node list)
{
    int64_t units = 0;
    for (pugi::xml_node row = list.child("row"); row; row = row.next_sibling("row"))
        if (!add_file_units(units, read_xml_int(row, "quantity", 1)))
            return too_many_file_units(path, units);
    return t_file_result();
}

t_file_result too_many_file_units(const std::string& path, int64_t units)
{
    return t_file_result::unreadable_file(path, std::string(txt_the_file_holds_more_units) + " (" +
                                                    std::to_string(units) + " > " +
                                                    std::to_string(max_file_units) + ")");
}

namespace
{
// Calls `take` at each start of an element named by `start` ("<row"), until
// it returns false.
template <class Take>
void for_each_element_start(const std::string& bytes, const std::string& start, Take take)
{
    for (std::size_t at = bytes.find(start); at != std::string::npos;
         at = bytes.find(start, at + start.size()))
    {
        const std::size_t end = at + start.size();
        const char next = end < bytes.size() ? bytes[end] : '\0';
        if ((next == '>' || next == '/' || next == ' ' || next == '\t' || next == '\n' || next == '\r') &&
            !take())
            return;
    }
}
} // namespace

t_file_result check_xml_file_row_count(const std::string& path)
{
    std::string bytes;
    if (!read_file_bytes(path, bytes))
        return t_file_result();
    int64_t rows = 0;
    for_each_element_start(bytes, "<row", [&] { return add_file_units(rows, 1); });
    if (rows > max_file_units)
        return too_many_file_units(path, rows);
    int64_t points = 0;
    for_each_element_start(bytes, "<vertex", [&] { return ++points <= max_file_outline_points; });
    if (points > max_file_outline_points)
        return t_file_result::unreadable_file(path, std::string(txt_the_file_holds_more_units) + " (" +
                                                        std::to_string(points) + " > " +
                                                        std::to_string(max_file_outline_points) + ")");
    return t_file_result();
}
