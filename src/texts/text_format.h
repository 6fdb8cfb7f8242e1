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

// The text with each run of tabs and line breaks made one blank: a block of
// cells and lines as a one-line field holds it.
std::string one_line(const std::string& text);

// A text the user typed or a file held, as a message quotes it: on one line
// and cut to a length a message box shows whole. A pasted block quoted in
// full made a box taller than the screen, its OK out of reach.
std::string excerpt_of(const std::string& text);
