#pragma once
// Messages whose parts (a path, a number, a reason) stand in different places
// in different languages: the text of the language holds %1 … %9 where the
// values go, and any order of them.

#include <initializer_list>
#include <string>

// `text` with every %1 … %9 replaced by the value of that number; a number
// without a value and a % not followed by a digit stay as written.
std::string fill_text(const char* text, std::initializer_list<std::string> values);

// A path or a name as the messages quote it.
std::string quoted_text(const std::string& text);
