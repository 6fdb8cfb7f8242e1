#pragma once
// Value forms shared by the rows and settings of the data model, beside the
// plain integer, real and text forms of core/xml_values.h.

#include "core/fractional_number.h"

#include <pugixml.hpp>

// The child of the current name, or of the older name when the current one is
// missing.
pugi::xml_node child_or_legacy(pugi::xml_node parent, const char* name, const char* legacy);

// Exact lengths travel in their text form with "." as decimal character.
void write_xml_fraction(pugi::xml_node parent, const char* name, const t_fractional_number& value);
// `missing` when there is no child, or when its text is not a whole length:
// that text is never taken half-way, and a t_xml_length_check of the loader
// learns where it was (core/xml_lengths.h).
t_fractional_number read_xml_fraction(pugi::xml_node child, const t_fractional_number& missing);
t_fractional_number read_xml_fraction(pugi::xml_node parent, const char* name,
                                      const t_fractional_number& missing);

// The sizes of a part or stock row: "length" and "width", or in the older
// form "width" (the length) and "height" (the width); 0 when missing.
void read_xml_sizes(pugi::xml_node row, t_fractional_number& length, t_fractional_number& width);

// Bytes are written as signed values, so 255 (not set) is written "-1".
void write_xml_signed_byte(pugi::xml_node parent, const char* name, unsigned char value);

// A one-digit code: the first character's distance from "0" ("12" gives 1).
// `missing` when there is no child, `empty` when its text is empty. A text
// that does not start with a digit, or a digit above `highest`, is no code
// of the field and gives `missing` too, so that "A" never becomes 17.
unsigned char read_xml_digit(pugi::xml_node parent, const char* name, unsigned char missing,
                             unsigned char empty, unsigned char highest = 9);

// A byte written by write_xml_signed_byte: a one-digit code as above, except
// that "-1" and "255" read back as 255 (not set) instead of the distance of
// "-" from "0".
unsigned char read_xml_byte(pugi::xml_node parent, const char* name, unsigned char missing,
                            unsigned char empty, unsigned char highest = 9);
