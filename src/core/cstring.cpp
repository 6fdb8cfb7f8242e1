/*
 * Implements a text value whose holders share one immutable string. New texts pass through shared,
 * which turns an empty one into a null pointer, so is_empty tests the pointer alone and str maps
 * null back to a static empty string. Edits build a fresh string and replace only this holder's
 * pointer.
 */
#include "core/cstring.h"

#include "core/real_helpers.h"

#include <cctype>
#include <cstdio>
#include <strings.h>

std::shared_ptr<const std::string> t_cstring::shared(std::string text)
{
    if (text.empty())
        return nullptr;
    return std::make_shared<const std::string>(std::move(text));
}

const std::string& t_cstring::no_text()
{
    static const std::string empty;
    return empty;
}

t_cstring t_cstring::from_text(const char* text)
{
    return t_cstring(text);
}

t_cstring t_cstring::from_int(int n)
{
    return t_cstring(std::to_string(n).c_str());
}

t_cstring t_cstring::from_double(double x)
{
    char buffer[50];
    print_c(buffer, sizeof buffer, "%lf", x);
    return t_cstring(buffer);
}

t_cstring t_cstring::from_char(char c)
{
    t_cstring s;
    s.value = shared(std::string(1, c));
    return s;
}

void t_cstring::assign(const t_cstring& other)
{
    if (this != &other)
        value = other.value;
}

void t_cstring::assign_text(const char* text)
{
    value = shared(text ? text : "");
}

int t_cstring::compare_text(const char* text) const
{
    return strcasecmp(c_str(), text ? text : "");
}

t_cstring t_cstring::concat_text(const char* text) const
{
    t_cstring result(*this);
    result.append_text(text);
    return result;
}

void t_cstring::append_text(const char* text)
{
    // The joined string is complete before value is replaced, so text may point into this object's
    // own characters.
    if (text && *text)
        value = shared(str() + text);
}

void t_cstring::erase(int position, int count)
{
    // A start outside the text or a count below 1 changes nothing; a count past the end is cut, so
    // erase(3, 10) on "abcde" leaves "abc".
    if (position < 0 || position >= length() || count <= 0)
        return;
    std::string kept = str();
    kept.erase(static_cast<std::size_t>(position), static_cast<std::size_t>(count));
    value = shared(std::move(kept));
}

int t_cstring::find_char(char c) const
{
    const std::size_t at = str().find(c);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

t_cstring t_cstring::to_upper() const
{
    std::string upper = str();
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    t_cstring result;
    result.value = shared(std::move(upper));
    return result;
}
