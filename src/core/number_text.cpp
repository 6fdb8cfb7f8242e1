#include "core/number_text.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace
{
void strip_trailing(std::string& s, const char* characters)
{
    while (!s.empty() && std::strchr(characters, s.back()))
        s.pop_back();
}
} // namespace

t_mixed_number_text split_mixed_number(std::string s)
{
    strip_trailing(s, " \t\n\r");
    const std::size_t first = s.find_first_not_of(' ');
    s.erase(0, first == std::string::npos ? s.size() : first);
    t_mixed_number_text parts;
    const std::size_t slash = s.find('/');
    if (slash == std::string::npos)
    {
        parts.whole = s;
        return parts;
    }
    parts.has_fraction = true;
    parts.denominator = s.substr(slash + 1);
    std::string mixed = s.substr(0, slash);
    strip_trailing(mixed, " ");
    // A tab does not separate the whole from the numerator.
    const std::size_t blank = mixed.find(' ');
    if (blank != std::string::npos)
    {
        parts.whole = mixed.substr(0, blank);
        parts.numerator = mixed.substr(blank + 1);
    }
    else
        parts.numerator = mixed;
    return parts;
}

bool read_integer_text(const std::string& text, int64_t& value)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    value = std::strtoll(begin, &end, 10);
    if (errno == ERANGE)
        return false;
    return end != begin && *end == '\0';
}

std::string narrow_number_text(const wchar_t* text, wchar_t decimal_character)
{
    std::string narrow;
    for (const wchar_t* p = text; p && *p; ++p)
    {
        const wchar_t c = *p == decimal_character ? L'.' : *p;
        narrow += c > 0 && c < 128 ? static_cast<char>(c) : '\x01';
    }
    return narrow;
}
