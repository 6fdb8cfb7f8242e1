/*
 * Checks that text is cut between the characters a reader sees and not inside a byte sequence, a
 * letter with its marks or a joined emoji. visible_start gives the leading part of the text,
 * visible_text also drops marks beyond thirty on a letter, and visible_line further turns line
 * breaks into spaces and reports whether text was cut off. The last test covers the functions that
 * turn a room's size into the character count to ask for.
 */
#include "core/visible_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
// The testers' label: words in six scripts, marks and right-to-left among
// them, as the characters a reader sees.
const std::vector<std::string> sample_characters = {
    "T", "\xC3\xBC", "r", " ", "\xD0\x94", "\xD1\x83", "\xD0\xB1", " ", "\xE6\xA9\xA1", "\xE6\x9C\xA8", " ",
    // Thai: mai malai, then mo ma with its tone mark.
    "\xE0\xB9\x84", "\xE0\xB8\xA1\xE0\xB9\x89", " ",
    // Devanagari: la, ka, dda with nukta and the vowel sign ii.
    "\xE0\xA4\xB2", "\xE0\xA4\x95", "\xE0\xA4\xA1\xE0\xA4\xBC\xE0\xA5\x80", " ",
    // Arabic, right to left.
    "\xD8\xAE", "\xD8\xB4", "\xD8\xA8", " "};

// The label is built from a list of known characters, so the right cut for each count is simply
// the join of that many entries.
TEST(visible_text, every_cut_of_the_mixed_label_ends_between_the_characters_a_reader_sees)
{
    std::vector<std::string> characters;
    for (int copy = 0; copy < 3; ++copy)
        characters.insert(characters.end(), sample_characters.begin(), sample_characters.end());
    std::string text;
    for (const std::string& c : characters)
        text += c;
    // This grows by one character after each comparison, so round 0 expects an empty text and the
    // last round the whole of it.
    std::string expected;
    for (std::size_t count = 0; count <= characters.size(); ++count)
    {
        EXPECT_EQ(std::string(visible_start(text, count)), expected) << count;
        // The loop runs once more than there are characters, to test the full length, and that
        // round has nothing left to add.
        if (count < characters.size())
            expected += characters[count];
    }
    // Asking for more than there is returns the text itself; the equal data pointer shows that it
    // is a view and not a copy.
    EXPECT_EQ(visible_start(text, characters.size() + 1).data(), text.data());
    EXPECT_EQ(visible_start(text, characters.size() + 1).size(), text.size());
}

struct t_cut_case
{
    const char* what;
    std::string text;
    std::size_t characters;
    std::string expected;
};

TEST(visible_text, cuts_keep_letters_with_their_marks_and_joined_sequences)
{
    const std::string forty_marks = []
    {
        std::string marks;
        for (int i = 0; i < 40; ++i)
            marks += "\xCC\x81";
        return marks;
    }();
    // Each mark is two bytes long, so 60 bytes are thirty marks.
    const std::string thirty_marks = forty_marks.substr(0, 60);
    // The count is in seen characters, so one flag takes two regional indicators and a family
    // takes all its joined members. Bytes that form no valid sequence count singly: E6 A9 followed
    // by a letter is cut after E6. A letter with forty marks is cut after the thirtieth.
    const std::vector<t_cut_case> cases = {
        {"plain", "abcdef", 3, "abc"},
        {"nothing asked for", "abc", 0, ""},
        {"empty", "", 4, ""},
        {"decomposed umlaut", "Tu\xCC\x88r", 2, "Tu\xCC\x88"},
        {"line end pair", "a\r\nb", 2, "a\r\n"},
        {"mark after a line end is its own", "\n\xCC\x81x", 1, "\n"},
        {"flags in pairs", "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7", 1,
         "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA"},
        {"family joined by zero-width joiners",
         "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7x", 1,
         "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7"},
        {"skin tone", "\xF0\x9F\x91\x8B\xF0\x9F\x8F\xBDx", 1, "\xF0\x9F\x91\x8B\xF0\x9F\x8F\xBD"},
        {"hangul jamo", "\xE1\x84\x80\xE1\x85\xA1\xE1\x86\xA8\xEA\xB0\x80", 1,
         "\xE1\x84\x80\xE1\x85\xA1\xE1\x86\xA8"},
        {"thai sara am", "\xE0\xB8\x99\xE0\xB9\x89\xE0\xB8\xB3x", 1, "\xE0\xB8\x99\xE0\xB9\x89\xE0\xB8\xB3"},
        {"a stray byte is one",
         "\xFF"
         "ab",
         1, "\xFF"},
        {"a sequence broken at the end stays", "a\xC3", 5, "a\xC3"},
        {"a sequence that ends the text is one", "ab\xE2\x82\xAC", 3, "ab\xE2\x82\xAC"},
        {"a cut after a sequence that ends the text", "ab\xE2\x82\xAC", 2, "ab"},
        {"hangul syllable with a trailing jamo", "\xEA\xB0\x80\xE1\x86\xA8\xEA\xB0\x80", 1,
         "\xEA\xB0\x80\xE1\x86\xA8"},
        {"a sequence broken inside is cut as bytes",
         "\xE6\xA9"
         "a",
         1, "\xE6"},
        {"more marks than a stream-safe text holds", "a" + forty_marks, 1, "a" + thirty_marks},
    };
    for (const t_cut_case& c : cases)
        EXPECT_EQ(std::string(visible_start(c.text, c.characters)), c.expected) << c.what;
}

// One input with the results of both functions: text_shown is what visible_text gives, line_shown
// what visible_line gives for the same count.
struct t_shown_case
{
    const char* what;
    std::string text;
    std::size_t characters;
    std::string text_shown;
    std::string line_shown;
    // Whether the text goes on past what is shown.
    bool cut;
};

std::string acute_accents(std::size_t count)
{
    std::string marks;
    for (std::size_t i = 0; i < count; ++i)
        marks += "\xCC\x81";
    return marks;
}

TEST(visible_text, a_letter_keeps_its_first_thirty_marks_and_a_line_shows_its_breaks_as_spaces)
{
    const std::string thirty = acute_accents(30);
    // The letter with its first thirty marks counts as one character and each further thirty as
    // another, so this text makes 2000. A limit of 1601 therefore cuts it, although a reader sees
    // a single letter.
    const std::string many = "a" + acute_accents(60000);
    // Holds each kind of break once. The carriage return and newline pair must become one space,
    // not two.
    const std::string breaks = "a\r\nb\nc\rd\ve\ff\xC2\x85g\xE2\x80\xA8h\xE2\x80\xA9i";
    const std::string mixed = "T\xC3\xBCr \xD0\x94\xD1\x83\xD0\xB1\xE0\xA4\xA1\xE0\xA4\xBC\xE0\xA5\x80";
    const std::vector<t_shown_case> cases = {
        {"a short text whole", mixed, 100, mixed, mixed, false},
        {"cut as its start", mixed, 5, "T\xC3\xBCr \xD0\x94", "T\xC3\xBCr \xD0\x94", true},
        {"thirty marks kept", "a" + thirty + "b", 2, "a" + thirty + "b", "a" + thirty + "b", false},
        {"the marks past thirty left out", "a" + acute_accents(40) + "b", 3, "a" + thirty + "b",
         "a" + thirty + "b", false},
        // The start counts each further 30 marks as a character.
        {"what the start leaves out", "a" + acute_accents(40) + "b", 2, "a" + thirty, "a" + thirty, true},
        {"a letter of sixty thousand marks in a one-line cell", many, 1601, "a" + thirty, "a" + thirty, true},
        {"line breaks", breaks, 100, breaks, "a b c d e f g h i", false},
        {"breaks together stay apart", "\n\n\r\n\r\rx", 100, "\n\n\r\n\r\rx", "     x", false},
        {"a break is a character of the cut", "ab\r\ncd", 3, "ab\r\n", "ab ", true},
        {"a tab stays", "a\tb", 3, "a\tb", "a\tb", false},
    };
    for (const t_shown_case& c : cases)
    {
        EXPECT_EQ(visible_text(c.text, c.characters), c.text_shown) << c.what;
        // Starting from the opposite of the expected value makes the test fail if visible_line
        // does not set the flag.
        bool cut = !c.cut;
        EXPECT_EQ(visible_line(c.text, c.characters, &cut), c.line_shown) << c.what;
        EXPECT_EQ(cut, c.cut) << c.what;
    }
}

TEST(visible_text, rooms_count_a_character_a_pixel_and_one_more_in_part)
{
    // A width of zero, a negative one and NaN still give one character, so the result can serve as
    // a limit without a check for 0.
    EXPECT_EQ(characters_in_line(0), 1u);
    EXPECT_EQ(characters_in_line(-5), 1u);
    EXPECT_EQ(characters_in_line(std::nan("")), 1u);
    EXPECT_EQ(characters_in_line(10), 11u);
    // A part of a pixel counts as a whole one before the extra character is added: 10.2 goes to 11
    // and then 12.
    EXPECT_EQ(characters_in_line(10.2), 12u);
    // 1e300 fits no integer type, so the result has to be limited before conversion and still be
    // large.
    EXPECT_GT(characters_in_line(1e300), 1u << 30);
    // The height follows the same rule as the width: 3 gives 4 lines, each of 100 + 1 characters.
    EXPECT_EQ(characters_in_lines(100, 3), 4u * 101u);
    EXPECT_EQ(characters_in_lines(0, 0), 1u);
    // The product of two huge counts must not wrap round to a small number, so it may not fall
    // below the count for one line.
    EXPECT_GE(characters_in_lines(1e300, 1e300), characters_in_line(1e300));
}
} // namespace
