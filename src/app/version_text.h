#pragma once
// Version texts: four decimal numbers separated by dots, most significant
// first ("2020.09.12.0").

#include <cstdint>
#include <string>

// Reads exactly four dot-separated runs of digits, each from 0 to 2147483647
// (leading zeros allowed: 09 is 9); blanks and line ends may stand before and
// after the whole text, nothing else. On success stores the four numbers and
// returns true; otherwise leaves them untouched. A null text fails.
bool parse_version_text(const char* text, int32_t& first, int32_t& second, int32_t& third, int32_t& fourth);

// True exactly when version a is newer than version b: the first differing
// component decides, compared as signed numbers.
bool is_version_newer(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t b1, int32_t b2, int32_t b3,
                      int32_t b4);

// The four numbers as a version text without leading zeros ("2020.9.12.0").
std::string version_text(int32_t first, int32_t second, int32_t third, int32_t fourth);
