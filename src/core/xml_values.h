#pragma once
// One value per child element, its text the value: integers and flags with
// "%d" (a flag as 0 or 1), reals with "%lf" in the C locale, texts as they are.
// A reader takes the first child of the name; when there is none it returns the
// `missing` value the caller gives (the field itself keeps its value). Text that
// is not a number reads as 0, a flag as false.

#include "core/cstring.h"

#include <pugixml.hpp>

#include <cstdint>
#include <string>

void write_xml_int(pugi::xml_node parent, const char* name, int32_t value);
void write_xml_flag(pugi::xml_node parent, const char* name, bool value);
void write_xml_real(pugi::xml_node parent, const char* name, double value);
void write_xml_text(pugi::xml_node parent, const char* name, const char* value);

int32_t read_xml_int(pugi::xml_node parent, const char* name, int32_t missing);
bool read_xml_flag(pugi::xml_node parent, const char* name, bool missing);
double read_xml_real(pugi::xml_node parent, const char* name, double missing);
t_cstring read_xml_text(pugi::xml_node parent, const char* name, const t_cstring& missing);

// Children named `letter` followed by an index i below `count` ("w0", "w1",
// ...) set values[i]; the first child of a name wins, other children and the
// entries without a child are left alone. One pass over the children.
void read_xml_indexed_ints(pugi::xml_node element, char letter, int32_t* values, int32_t count);
// The child name for index i: `letter` followed by i in decimal.
std::string xml_indexed_name(char letter, int32_t index);

// The text of a number's element. The reader keeps a text of only white
// space, as a label may hold one; as a number it reads as the empty text the
// element would hold without it.
const char* xml_number_text(pugi::xml_node field);

// Base-10 integer at the start of a text (blanks and a sign allowed, anything
// after the digits ignored), saturated to the 32-bit range; 0 when no digits.
int32_t parse_xml_int(const char* text);
