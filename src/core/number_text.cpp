/*
 * Trims, splits and checks number texts before they are used as values. Wide text can be narrowed
 * to plain characters, after which it is split into the strings of a mixed number or read as an
 * integer or a count. The readers report a refusal by returning false, and count_refusal examines
 * such a text again to choose the message.
 */
#include "core/number_text.h"

#include "texts/text_format.h"
#include "texts/ui_texts.h"

#include <cerrno>
#include <climits>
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

// "3 1/2" leaves "2" as denominator and "3 1" before the slash, whose blank gives whole "3" and
// numerator "1". Digits are not checked here, and further blanks stay in the parts.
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
    // Without this, "1 /2" would become whole "1" with an empty numerator.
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

std::string without_blanks_around(const std::string& text, const char* blanks)
{
    const std::size_t first = text.find_first_not_of(blanks);
    return first == std::string::npos ? std::string()
                                      : text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

bool read_integer_text(const std::string& text, int64_t& value)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an older ERANGE must not
    // linger.
    errno = 0;
    value = std::strtoll(begin, &end, 10);
    if (errno == ERANGE)
        return false;
    // Refuses a text without digits and one with anything after the number; value has been written
    // even then.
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

// A lone "0" passes the leading-zero test and is then judged by minimum, while "07" is refused.
// value is written only on success.
bool read_count_text(const std::string& text, long minimum, int32_t& value)
{
    // At most ten digits, so the value fits a long before the range test.
    if (text.empty() || text.size() > 10 || (text.size() > 1 && text[0] == '0'))
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    const long read = std::strtol(text.c_str(), nullptr, 10);
    if (read < minimum || read > INT32_MAX)
        return false;
    value = static_cast<int32_t>(read);
    return true;
}

std::string count_refusal(const std::string& column, const std::string& text, const std::string& shown)
{
    const std::size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
    const std::string digits = text.substr(sign);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
        return fill_text(txt_the_column_is_not_a_whole, {column, quoted_text(shown)});
    const std::size_t first = digits.find_first_not_of('0');
    const std::size_t significant = first == std::string::npos ? 0 : digits.size() - first;
    // Texts of equal length compare in numeric order, so "2147483648" is past the limit and
    // "2147483647" is not. Leading zeros are left out of the length.
    const bool past_32_bits = significant > 10 || (significant == 10 && digits.substr(first) > "2147483647");
    if (sign == 0 && past_32_bits)
        return fill_text(txt_the_column_is_too_large, {column, quoted_text(shown)});
    // A negative count, one with a leading zero, or one below the minimum.
    return std::string(txt_invalid_number) + ": " + column + " " + quoted_text(shown);
}
