/*
 * Reads, compares and writes versions of four numbers. Parsing is one pass with a single pointer
 * that each step leaves on the first character it did not take.
 */
#include "app/version_text.h"

#include <array>
#include <cstring>

namespace
{
bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}
} // namespace

bool parse_version_text(const char* text, int32_t& first, int32_t& second, int32_t& third, int32_t& fourth)
{
    if (!text)
        return false;
    const char* p = text;
    while (is_blank(*p))
        ++p;
    std::array<int32_t, 4> parts{};
    for (std::size_t i = 0; i < parts.size(); ++i)
    {
        // The dot is required before every part but the first, so "1.2.3" fails at its end, where
        // the fourth is due.
        if (i > 0 && *p++ != '.')
            return false;
        if (!is_digit(*p))
            return false;
        // Wider than the result, and checked after each digit, so the sum is caught above
        // 2147483647 long before it could overflow.
        int64_t value = 0;
        for (; is_digit(*p); ++p)
        {
            value = value * 10 + (*p - '0');
            if (value > INT32_MAX)
                return false;
        }
        parts[i] = static_cast<int32_t>(value);
    }
    while (is_blank(*p))
        ++p;
    if (*p != '\0')
        return false;
    // Stored only once the whole text has passed, so a failure leaves the caller's values alone.
    first = parts[0];
    second = parts[1];
    third = parts[2];
    fourth = parts[3];
    return true;
}

bool is_version_newer(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t b1, int32_t b2, int32_t b3,
                      int32_t b4)
{
    const std::array<int32_t, 4> a{a1, a2, a3, a4};
    const std::array<int32_t, 4> b{b1, b2, b3, b4};
    // std::array compares element by element: 2021.1.0.0 is above 2020.9.12.0, and equal versions
    // give false.
    return a > b;
}

std::string version_text(int32_t first, int32_t second, int32_t third, int32_t fourth)
{
    return std::to_string(first) + "." + std::to_string(second) + "." + std::to_string(third) + "." +
           std::to_string(fourth);
}
