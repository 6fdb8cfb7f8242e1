#pragma once
// Number children of the geometry's XML forms: every value is the text of its
// own child element, reals printed with "%lf", integers with "%d", always with
// "." as decimal character.

#include <pugixml.hpp>

void append_real_child(pugi::xml_node parent, const char* name, double value);
void append_int_child(pugi::xml_node parent, const char* name, long value);
// False when the child is missing or its text is not a finite number; the
// value is left unchanged then.
bool read_real_child(pugi::xml_node parent, const char* name, double& value);
bool read_int_child(pugi::xml_node parent, const char* name, long& value);
