#include "core/xml_values.h"

#include "core/real_helpers.h"
#include "core/text_helpers.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

int32_t parse_xml_int(const char* text)
{
    const long long value = std::strtoll(text, nullptr, 10);
    if (value > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

const char* xml_number_text(pugi::xml_node field)
{
    const char* text = field.text().get();
    return text[std::strspn(text, " \t\r\n")] == '\0' ? "" : text;
}

void write_xml_int(pugi::xml_node parent, const char* name, int32_t value)
{
    char text[16];
    print_c(text, sizeof text, "%d", static_cast<int>(value));
    parent.append_child(name).text().set(text);
}

void write_xml_flag(pugi::xml_node parent, const char* name, bool value)
{
    parent.append_child(name).text().set(value ? "1" : "0");
}

void write_xml_real(pugi::xml_node parent, const char* name, double value)
{
    // "%lf" of the largest double needs 317 characters.
    char text[400];
    print_c(text, sizeof text, "%lf", value);
    parent.append_child(name).text().set(text);
}

void write_xml_text(pugi::xml_node parent, const char* name, const char* value)
{
    parent.append_child(name).text().set(value);
}

int32_t read_xml_int(pugi::xml_node parent, const char* name, int32_t missing)
{
    const pugi::xml_node child = parent.child(name);
    return child ? parse_xml_int(child.text().get()) : missing;
}

bool read_xml_flag(pugi::xml_node parent, const char* name, bool missing)
{
    const pugi::xml_node child = parent.child(name);
    return child ? parse_xml_int(child.text().get()) > 0 : missing;
}

double read_xml_real(pugi::xml_node parent, const char* name, double missing)
{
    const pugi::xml_node child = parent.child(name);
    return child ? strtod_c(child.text().get(), nullptr) : missing;
}

t_cstring read_xml_text(pugi::xml_node parent, const char* name, const t_cstring& missing)
{
    const pugi::xml_node child = parent.child(name);
    // The parser passes the bytes of a file without an encoding declaration
    // through unchecked; a text of another code page is made UTF-8 here, so
    // that the grids show it and every file written from it is well-formed.
    return child ? t_cstring(utf8_from_windows_1252_unless_utf8(child.text().get()).c_str()) : missing;
}

std::string xml_indexed_name(char letter, int32_t index)
{
    return letter + std::to_string(index);
}

namespace
{

// The index of a child name of the form `letter` and decimal digits without
// leading zeros, when it is below `limit`; otherwise -1.
int32_t indexed_child_position(const char* name, char letter, int32_t limit)
{
    if (name[0] != letter || name[1] < '0' || name[1] > '9' || (name[1] == '0' && name[2] != '\0'))
        return -1;
    int64_t index = 0;
    for (const char* digit = name + 1; *digit != '\0'; ++digit)
    {
        if (*digit < '0' || *digit > '9')
            return -1;
        index = index * 10 + (*digit - '0');
        if (index >= limit)
            return -1;
    }
    return static_cast<int32_t>(index);
}

} // namespace

void read_xml_indexed_ints(pugi::xml_node element, char letter, int32_t* values, int32_t count)
{
    std::vector<bool> seen(count > 0 ? count : 0, false);
    for (const pugi::xml_node child : element.children())
    {
        const int32_t i = indexed_child_position(child.name(), letter, count);
        if (i >= 0 && !seen[i])
        {
            seen[i] = true;
            values[i] = parse_xml_int(child.text().get());
        }
    }
}
