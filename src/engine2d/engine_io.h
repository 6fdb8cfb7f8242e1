#pragma once
// Small locale-independent text helpers of the engine's file writers.

#include <cstdint>
#include <cstdio>
#include <pugixml.hpp>

// fprintf in the "C" locale.
void fprint_c(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));

void xml_write_int(pugi::xml_node parent, const char* name, int64_t value);
void xml_write_real(pugi::xml_node parent, const char* name, double value);

// Reading a child's text. Each returns false only when the element exists and
// its text is not a number of the wanted kind; a missing element leaves the
// output at the given default.
bool xml_read_int(pugi::xml_node parent, const char* name, int32_t fallback, int32_t& out);
bool xml_read_int64(pugi::xml_node parent, const char* name, int64_t fallback, int64_t& out);
bool xml_read_real(pugi::xml_node parent, const char* name, double fallback, double& out);
// The value of the text's first character as a digit ('0' gives 0); an empty
// text gives 0.
bool xml_read_digit(pugi::xml_node parent, const char* name, int fallback, int& out);
