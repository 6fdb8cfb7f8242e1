#pragma once
// Small shared helpers: an in-place stable sort over raw elements, a byte
// swap, the field reader and writer of delimited text lines and URL-safe
// base64.

#include <cstddef>
#include <string>

typedef int (*t_compare_function)(const void* a, const void* b);

// Sorts so that compare(a[i], a[i+1]) >= 0 for every neighbouring pair
// (a compare of a - b gives a descending order). Equal elements keep their
// order, which is why tolerant comparisons go through this sort and never
// through std::sort. Returns true when any element moved.
bool bubble_sort(void* array, int count, std::size_t element_size, t_compare_function compare);

void swap_bytes(void* a, void* b, std::size_t n);

// Copies the next field of a delimited line (up to the separator or a line
// feed) into buffer and sets length to the field's full length, so the caller
// advances by length + 1. A field longer than the buffer is cut to
// capacity - 1 characters; the length still counts all of it. Returns false
// for an empty text and for a last field that no separator or line feed ends.
bool next_csv_field(const char* text, char separator, char* buffer, std::size_t capacity, int* length);

// The text as one field of a delimited line: unchanged unless it holds the
// separator, a quote or a line end, else between quotes with each quote
// doubled (RFC 4180), so a reader that honours quotes takes it back whole and
// every other text is written as it is.
std::string delimited_field(const std::string& text, char separator);
// The text between double quotes, each of its own doubled (RFC 4180).
std::string csv_quoted(const std::string& text);

// URL-safe base64 without padding (RFC 4648, section 5). Each returns the
// number of characters or bytes written, or -1 when the output is too small.
int base64url_encode(int input_length, const unsigned char* input, int output_capacity, char* output);
int base64url_decode(int input_length, const char* input, int output_capacity, unsigned char* output);

// The text unchanged when it is well-formed UTF-8; otherwise every byte that
// is not part of a well-formed sequence (RFC 3629: no overlong forms, no
// surrogates, nothing past U+10FFFF) written as \xHH. Messages quote what a
// file holds, and a toolkit shows a text with one bad byte as nothing at all.
std::string escape_invalid_utf8(const std::string& text);

// Well-formed by RFC 3629, as escape_invalid_utf8 takes it.
bool is_well_formed_utf8(const std::string& text);

// Every byte of the text read as a character of Windows-1252 (the five bytes
// that code page leaves undefined as the control characters of ISO 8859-1)
// and written in UTF-8. Text files written by spreadsheets on western
// European systems come in that code page, and each of its bytes is a
// character, so nothing a line holds is lost; bytes that happen to form a
// UTF-8 sequence ("\xC3\xBC") are two characters there, as such a file's
// own reader shows them.
std::string utf8_from_windows_1252(const std::string& text);
// The text unchanged when it is well-formed UTF-8, else read as above.
std::string utf8_from_windows_1252_unless_utf8(const std::string& text);
// The reverse, for a file read so and written back in its code page: the
// UTF-8 text as Windows-1252 bytes; false when the text is not UTF-8 or holds
// a character that code page has no byte for.
bool windows_1252_from_utf8(const std::string& text, std::string& bytes);

// XML 1.0 takes only the characters of its Char production (section 2.2):
// tab, line feed, carriage return, U+0020 to U+D7FF, U+E000 to U+FFFD and
// U+10000 on. Every other character of a UTF-8 text (the control characters
// below U+0020, NUL among them, a surrogate, U+FFFE, U+FFFF) is replaced by a space, and the
// number replaced is returned. Other bytes are left as they are.
int replace_xml_forbidden_characters(std::string& text);
bool holds_xml_forbidden_characters(const char* text);
