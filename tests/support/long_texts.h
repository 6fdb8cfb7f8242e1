#pragma once
// The testers' label of a megabyte: words in six scripts (Latin with an
// accent, Cyrillic, Chinese, Thai and Devanagari with their marks, Arabic
// right to left), repeated. A project holds it within every bound its reader
// keeps; the window measures and draws only what of it can be seen. Beside
// it, how many marks a drawn text stacks on one letter.

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

inline const std::string& megabyte_label()
{
    static const std::string label = []
    {
        const std::string words = "T\xC3\xBCr \xD0\x94\xD1\x83\xD0\xB1 \xE6\xA9\xA1\xE6\x9C\xA8 "
                                  "\xE0\xB9\x84\xE0\xB8\xA1\xE0\xB9\x89 "
                                  "\xE0\xA4\xB2\xE0\xA4\x95\xE0\xA4\xA1\xE0\xA4\xBC\xE0\xA5\x80 "
                                  "\xD8\xAE\xD8\xB4\xD8\xA8 ";
        std::string text;
        while (text.size() + words.size() <= (1u << 20))
            text += words;
        return text;
    }();
    return label;
}

// The most acute accents (U+0301) that follow one another in a text: the
// marks stacked on one letter of a text of such letters.
inline std::size_t most_accents_in_a_row(const std::string& text)
{
    std::size_t most = 0;
    std::size_t run = 0;
    for (std::size_t at = 0; at < text.size(); ++at)
        if (text.compare(at, 2, "\xCC\x81") == 0)
        {
            most = std::max(most, ++run);
            ++at;
        }
        else
            run = 0;
    return most;
}

// A board's label and what a sheet's title shows of it: a short one, a
// letter of 2 000 marks, a label of three lines.
struct t_shown_label
{
    const char* name;
    std::string label;
    std::string shown;
};
inline std::vector<t_shown_label> board_labels()
{
    std::string accents;
    for (int i = 0; i < 2000; ++i)
        accents += "\xCC\x81";
    return {{"a short label", "a TAIL", "a TAIL"},
            {"a letter of 2 000 marks", "a" + accents + "TAIL", "a" + accents.substr(0, 60) + "TAIL"},
            {"a label of three lines", "upper\nmiddle\r\nlower TAIL", "upper middle lower TAIL"}};
}

// What is wrong with the lines of a title as drawn: a line that breaks, a
// letter of more than 30 marks, or `shown` missing from them; empty when
// nothing is.
inline std::string title_fault(const std::vector<std::string>& lines, const std::string& shown)
{
    std::string title;
    for (const std::string& line : lines)
    {
        if (line.find_first_of("\r\n\v\f") != std::string::npos)
            return "a line that breaks: " + line;
        if (most_accents_in_a_row(line) > 30)
            return std::to_string(most_accents_in_a_row(line)) + " marks on a letter";
        title += line;
    }
    return title.find(shown) == std::string::npos ? "the label not shown: " + title : std::string();
}
