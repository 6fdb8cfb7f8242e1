/*
 * Reads and writes single fields of an XML element, turning absent, empty or unusable text into
 * fallbacks that the caller chooses. The fraction readers share one fallback for all of these
 * cases, while the digit and byte readers tell an empty element from a missing one.
 */
#include "model/xml_fields.h"

#include "core/xml_lengths.h"
#include "core/xml_values.h"

pugi::xml_node child_or_legacy(pugi::xml_node parent, const char* name, const char* legacy)
{
    const pugi::xml_node child = parent.child(name);
    // The legacy name counts only when the first is absent; an empty element under the first name
    // still wins.
    return child ? child : parent.child(legacy);
}

void write_xml_fraction(pugi::xml_node parent, const char* name, const t_fractional_number& value)
{
    write_xml_text(parent, name, xml_length_text(value).c_str());
}

t_fractional_number read_xml_fraction(pugi::xml_node child, const t_fractional_number& missing)
{
    if (!child)
        return missing;
    t_fractional_number value;
    // Parsed into a local, so a failed read returns the fallback and never a half-read value.
    return read_xml_length(child, value) ? value : missing;
}

t_fractional_number read_xml_fraction(pugi::xml_node parent, const char* name,
                                      const t_fractional_number& missing)
{
    return read_xml_fraction(parent.child(name), missing);
}

void read_xml_sizes(pugi::xml_node row, t_fractional_number& length, t_fractional_number& width)
{
    const t_fractional_number zero;
    // The presence of "height" changes what "width" means: height 20 with width 50 gives length 50
    // and width 20.
    if (row.child("height"))
    {
        width = read_xml_fraction(row, "height", zero);
        length = read_xml_fraction(row, "width", zero);
    }
    else
    {
        length = read_xml_fraction(row, "length", zero);
        width = read_xml_fraction(row, "width", zero);
    }
}

void write_xml_signed_byte(pugi::xml_node parent, const char* name, unsigned char value)
{
    // Values above 127 come out negative: 255 is written as -1, which read_xml_byte turns back
    // into 255.
    write_xml_int(parent, name, static_cast<signed char>(value));
}

unsigned char read_xml_digit(pugi::xml_node parent, const char* name, unsigned char missing,
                             unsigned char empty, unsigned char highest)
{
    const pugi::xml_node child = parent.child(name);
    if (!child)
        return missing;
    const char* text = xml_number_text(child);
    if (text[0] == '\0')
        return empty;
    // Only the first character is looked at: "12" reads as 1, and "-1" gives `missing`.
    if (text[0] < '0' || text[0] > '9' || text[0] - '0' > highest)
        return missing;
    return static_cast<unsigned char>(text[0] - '0');
}

unsigned char read_xml_byte(pugi::xml_node parent, const char* name, unsigned char missing,
                            unsigned char empty, unsigned char highest)
{
    const pugi::xml_node child = parent.child(name);
    if (child)
    {
        // Tested before the digit reader, which would take "255" as 2 or as `missing`, and "-1" as
        // `missing`.
        const int32_t value = parse_xml_int(child.text().get());
        if (value == -1 || value == 255)
            return 255;
    }
    return read_xml_digit(parent, name, missing, empty, highest);
}
