#pragma once
// The text form shared by the exact number types: an optional whole, an
// optional numerator and, after "/", a denominator ("3 1/2", "7/8", "3.5").

#include <cstdint>
#include <string>

struct t_mixed_number_text
{
    bool has_fraction = false; // a "/" was present
    std::string whole;         // empty when absent
    std::string numerator;     // empty when absent
    std::string denominator;   // the text after the first "/"
};

// Removes trailing blanks, tabs, line feeds and carriage returns and leading
// blanks, then splits at the first "/" and, before it, at the first blank.
// Without "/", the whole text is the whole.
t_mixed_number_text split_mixed_number(std::string text);

// The text without the characters of `blanks` at its start and end.
std::string without_blanks_around(const std::string& text, const char* blanks);

// A base-10 integer that takes the whole text (leading white space and a sign
// allowed); false on anything else or on overflow.
bool read_integer_text(const std::string& text, int64_t& value);

// Narrows a wide text for the readers above: characters outside ASCII become
// a control character that no number accepts.
std::string narrow_number_text(const wchar_t* text, wchar_t decimal_character);

// A count: exactly the decimal rendering of a whole number (no sign, blank or
// leading zero) from `minimum` up to what a 32-bit count holds. The one rule
// of counts: a typed cell, the whole-grid check before a run, the grid
// readers and the file readers all take a count by it.
bool read_count_text(const std::string& text, long minimum, int32_t& value);

// Why read_count_text refused `text` as a count of `column`, for the user:
// no whole number at all, too large, or not a count it takes (negative,
// below its minimum, written with a leading zero). The text is quoted as
// `shown` (a long one shortened by the caller).
std::string count_refusal(const std::string& column, const std::string& text, const std::string& shown);
