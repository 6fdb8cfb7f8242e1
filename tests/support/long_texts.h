#pragma once
// The testers' label of a megabyte: words in six scripts (Latin with an
// accent, Cyrillic, Chinese, Thai and Devanagari with their marks, Arabic
// right to left), repeated. A project holds it within every bound its reader
// keeps; the window measures and draws only what of it can be seen.

#include <string>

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
