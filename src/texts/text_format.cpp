/*
 * Builds messages from a translated pattern and its values, and flattens or shortens foreign text
 * so that a message can quote it. The functions share no state and return new strings. excerpt_of
 * passes its input through one_line first, so its limit counts the collapsed text.
 */
#include "texts/text_format.h"

#include <vector>

std::string fill_text(const char* text, std::initializer_list<std::string> values)
{
    const std::vector<std::string> value_list(values);
    std::string filled;
    for (const char* c = text; *c; ++c)
    {
        // At the last character c[1] is the terminating zero and fails the range test, so a
        // trailing % is copied. An inserted value is not scanned again: a %2 inside a path stays
        // as it is.
        if (c[0] == '%' && c[1] >= '1' && c[1] <= '9')
        {
            const std::size_t index = static_cast<std::size_t>(c[1] - '1');
            if (index < value_list.size())
            {
                filled += value_list[index];
                ++c;
                continue;
            }
        }
        filled += *c;
    }
    return filled;
}

std::string quoted_text(const std::string& text)
{
    return "\"" + text + "\"";
}

std::string one_line(const std::string& text)
{
    std::string line;
    line.reserve(text.size());
    bool after_break = false;
    for (const char c : text)
    {
        const bool breaks = c == '\t' || c == '\r' || c == '\n';
        if (!breaks)
            line += c;
        else if (!after_break)
            line += ' ';
        after_break = breaks;
    }
    return line;
}

std::string excerpt_of(const std::string& text)
{
    // Counted in characters, so a cut never splits a letter's UTF-8 bytes.
    constexpr int longest = 60;
    std::string excerpt;
    int characters = 0;
    for (const char c : one_line(text))
    {
        const auto byte = static_cast<unsigned char>(c);
        const bool starts_character = (byte & 0xC0) != 0x80;
        // Tested before the 61st character is added: a text of exactly 60 comes back without dots.
        if (starts_character && characters == longest)
            return excerpt + "...";
        // A control character would show as a box or not at all.
        excerpt += byte < 0x20 || byte == 0x7F ? ' ' : c;
        characters += starts_character ? 1 : 0;
    }
    return excerpt;
}
