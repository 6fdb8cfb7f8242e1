#pragma once
// How much of a text can be seen where it is drawn. A label, a customer's or
// a material's name may be of any length (a file holds what it holds), and the
// text layout library lays out, measures and draws a text whole however
// little of it shows: a label of a megabyte held the window for seconds at
// every measure. What goes to the toolkit to be measured or drawn is cut to
// what its place can show; the text itself stays whole everywhere else.
//
// The bound rests on one rule: every character that shows is at least a
// pixel wide, in any script and font a person reads. So a line of w pixels
// shows at most w characters whole and one more in part, and a text cut after
// them is wider than the line still: it fits where the whole text fits (never)
// and is drawn the same up to the line's end.

#include <cstddef>
#include <string>
#include <string_view>

// The code point at `at` of a UTF-8 text and its length in bytes; a byte
// that starts no well-formed sequence stands for itself, one byte long.
char32_t decode_utf8(std::string_view text, std::size_t at, std::size_t& length);

// The most characters a line `pixels` wide can show, in whole or in part;
// at least one.
std::size_t characters_in_line(double pixels);

// The most characters of a text that `lines` lines of `width` pixels show
// when the text is wrapped to that width, counting the line after them,
// whose first word decides where the last of them breaks.
std::size_t characters_in_lines(double width, double lines);

// The start of the UTF-8 text of at most `characters` characters, or the
// text itself when it holds no more. A character is what a reader takes for
// one (Unicode Standard Annex #29's grapheme cluster, as near as the
// combining marks tell it): a letter with its marks, a pair of lines' ends,
// a pair of regional indicators, a sequence joined by a zero-width joiner. So
// a cut never ends inside a UTF-8 sequence nor takes a letter from its marks.
// A letter followed by more than 30 marks (past Unicode's stream-safe text
// format, Annex #15) counts each further 30 as a character of its own, so
// the start holds at most 31 code points a character.
std::string_view visible_start(std::string_view text, std::size_t characters);

// What of a text goes to the text layout library where at most `characters`
// characters show: its visible start, each letter in it with no more than its
// first 30 marks. The marks past them are not drawn: the layout library
// shapes a letter with its marks as one cluster, at a cost that grows much
// faster than the cluster's length (a letter of 50 000 marks held the window
// for minutes), and what they would draw is stacked past any line. A letter
// of more marks than the start holds leaves out what follows it as well.
std::string visible_text(std::string_view text, std::size_t characters);
// The same for a place that gives the text one line: each line break (a
// pair of a carriage return and a line feed as one) is drawn as a space.
// `cut`, where given, tells whether the text goes on past what is shown.
std::string visible_line(std::string_view text, std::size_t characters, bool* cut = nullptr);
