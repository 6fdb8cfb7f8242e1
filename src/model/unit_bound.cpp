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

t_file_result check_xml_file_row_count(const std::string& path)
{
    std::string bytes;
    if (!read_file_bytes(path, bytes))
        return t_file_result();
    int64_t rows = 0;
    for (std::size_t at = bytes.find("<row"); at != std::string::npos; at = bytes.find("<row", at + 4))
    {
        const char next = at + 4 < bytes.size() ? bytes[at + 4] : '\0';
        if ((next == '>' || next == '/' || next == ' ' || next == '\t' || next == '\n' || next == '\r') &&
            !add_file_units(rows, 1))
            return too_many_file_units(path, rows);
    }
    return t_file_result();
}
