/*
 * Converts numbers to and from text in a way that does not follow the process locale, for plain
 * files and for XML children. The writers format into a local buffer and append a child element.
 * The readers return the fallback for a missing child and otherwise require the whole text to be a
 * number, apart from surrounding whitespace; only the digit reader looks at a single character.
 */
#include "engine2d/engine_io.h"

#include "core/c_locale.h"
#include "core/real_helpers.h"

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdlib>

void fprint_c(FILE* file, const char* format, ...)
{
    // Must stay alive until vfprintf has returned, since the locale applies for its lifetime.
    c_locale_scope scope;
    va_list args;
    va_start(args, format);
    std::vfprintf(file, format, args);
    va_end(args);
}

void xml_write_int(pugi::xml_node parent, const char* name, int64_t value)
{
    char buffer[32];
    print_c(buffer, sizeof buffer, "%lld", static_cast<long long>(value));
    parent.append_child(name).text().set(buffer);
}

void xml_write_real(pugi::xml_node parent, const char* name, double value)
{
    // The largest double prints 309 digits before the point; sign, point and six decimals make 317
    // characters, so it fits.
    char buffer[400];
    print_c(buffer, sizeof buffer, "%lf", value);
    parent.append_child(name).text().set(buffer);
}

static const char* skip_spaces(const char* text)
{
    while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r')
        text++;
    return text;
}

static bool parse_int64(const char* text, int64_t& out)
{
    text = skip_spaces(text);
    if (*text == 0)
        return false;
    // strtoll sets errno on overflow but does not reset it on success, so an old ERANGE would
    // reject a good number.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    if (end == text || errno == ERANGE)
        return false;
    // Trailing whitespace passes, but "12a" and "1.5" fail, and out keeps its value.
    if (*skip_spaces(end) != 0)
        return false;
    out = value;
    return true;
}

bool xml_read_int64(pugi::xml_node parent, const char* name, int64_t fallback, int64_t& out)
{
    const pugi::xml_node child = parent.child(name);
    if (!child)
    {
        out = fallback;
        return true;
    }
    return parse_int64(child.text().get(), out);
}

bool xml_read_int(pugi::xml_node parent, const char* name, int32_t fallback, int32_t& out)
{
    int64_t value = 0;
    // The range is checked before narrowing: 3000000000 parses as 64 bits but is refused here.
    if (!xml_read_int64(parent, name, fallback, value) || value < INT32_MIN || value > INT32_MAX)
        return false;
    out = static_cast<int32_t>(value);
    return true;
}

bool xml_read_real(pugi::xml_node parent, const char* name, double fallback, double& out)
{
    const pugi::xml_node child = parent.child(name);
    if (!child)
    {
        out = fallback;
        return true;
    }
    const char* text = child.text().get();
    char* end = nullptr;
    const double value = strtod_c(text, &end);
    if (end == text)
        return false;
    if (*skip_spaces(end) != 0)
        return false;
    out = value;
    return true;
}

bool xml_read_digit(pugi::xml_node parent, const char* name, int fallback, int& out)
{
    const pugi::xml_node child = parent.child(name);
    if (!child)
    {
        out = fallback;
        return true;
    }
    const char* text = child.text().get();
    out = text[0] == 0 ? 0 : text[0] - '0';
    return true;
}
