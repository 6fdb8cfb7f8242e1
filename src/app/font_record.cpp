/*
 * Keeps a font's name, size and style, and moves them to and from child elements of an XML node.
 */
#include "app/font_record.h"

#include "core/xml_values.h"

#include <algorithm>

// The null test comes first because constructing a std::string from a null pointer is undefined.
t_font_record::t_font_record(const char* name, int32_t size, bool italic, bool bold)
    : name(name != nullptr ? name : "Times New Roman"), size(size), italic(italic), bold(bold)
{
}

void t_font_record::reset()
{
    *this = t_font_record();
}

bool t_font_record::write_xml(pugi::xml_node element) const
{
    write_xml_text(element, "name", name.c_str());
    write_xml_int(element, "size", size);
    write_xml_flag(element, "bold", bold);
    write_xml_flag(element, "italic", italic);
    return true;
}

bool t_font_record::read_xml(pugi::xml_node element)
{
    // Only a missing element keeps the old name; an empty one sets an empty name.
    if (const pugi::xml_node child = element.child("name"))
        name = child.text().get();
    size = std::min(read_xml_int(element, "size", 10), max_font_point_size);
    bold = read_xml_flag(element, "bold", false);
    italic = read_xml_flag(element, "italic", false);
    return true;
}
