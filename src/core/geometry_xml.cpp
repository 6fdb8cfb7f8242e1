/*
 * Stores a number as the text of a named child element and reads it back. The writers append a new
 * child on each call, while the readers take the first child of that name. A reader assigns its
 * output only after the whole text has passed, so a caller can preset a default.
 */
#include "core/geometry_xml.h"

#include "core/real_helpers.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace
{
// The number must fill the text: "12 " passes, "12mm" does not.
bool only_space_after(const char* end)
{
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r')
        ++end;
    return *end == '\0';
}
} // namespace

void append_real_child(pugi::xml_node parent, const char* name, double value)
{
    char buffer[64];
    // Six decimals are kept: 0.1234567 is written as 0.123457.
    const int n = print_c(buffer, sizeof buffer, "%lf", value);
    if (n >= 0 && static_cast<std::size_t>(n) < sizeof buffer)
    {
        parent.append_child(name).text().set(buffer);
        return;
    }
    // "%lf" of very large magnitudes is long; print it whole rather than cut it.
    std::vector<char> text(static_cast<std::size_t>(n > 0 ? n : 0) + 1);
    print_c(text.data(), text.size(), "%lf", value);
    parent.append_child(name).text().set(text.data());
}

void append_int_child(pugi::xml_node parent, const char* name, long value)
{
    // The longest 64-bit value takes 20 characters and the terminator.
    char buffer[32];
    print_c(buffer, sizeof buffer, "%ld", value);
    parent.append_child(name).text().set(buffer);
}

bool read_real_child(pugi::xml_node parent, const char* name, double& value)
{
    const pugi::xml_node child = parent.child(name);
    if (!child)
        return false;
    const char* text = child.child_value();
    char* end = nullptr;
    const double x = strtod_c(text, &end);
    if (end == text || !only_space_after(end) || !std::isfinite(x))
        return false;
    value = x;
    return true;
}

bool read_int_child(pugi::xml_node parent, const char* name, long& value)
{
    const pugi::xml_node child = parent.child(name);
    if (!child)
        return false;
    const char* text = child.child_value();
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it, so an old ERANGE would reject a good
    // number.
    errno = 0;
    const long n = std::strtol(text, &end, 10);
    if (end == text || !only_space_after(end) || errno == ERANGE)
        return false;
    value = n;
    return true;
}
