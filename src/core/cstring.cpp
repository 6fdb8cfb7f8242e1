#include "core/cstring.h"

#include "core/real_helpers.h"

#include <cctype>
#include <cstdio>
#include <strings.h>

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
    s.value.assign(1, c);
    return s;
}

void t_cstring::assign(const t_cstring& other)
{
    if (this != &other)
        value = other.value;
}

void t_cstring::assign_text(const char* text)
{
    value = text ? text : "";
}

int t_cstring::compare_text(const char* text) const
{
    return strcasecmp(value.c_str(), text ? text : "");
}

t_cstring t_cstring::concat_text(const char* text) const
{
    t_cstring result(*this);
    result.append_text(text);
    return result;
}

void t_cstring::append_text(const char* text)
{
    if (text)
        value += text;
}

void t_cstring::erase(int position, int count)
{
    if (position < 0 || position >= length() || count <= 0)
        return;
    value.erase(static_cast<std::size_t>(position), static_cast<std::size_t>(count));
}

int t_cstring::find_char(char c) const
{
    const std::size_t at = value.find(c);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

t_cstring t_cstring::to_upper() const
{
    t_cstring result(*this);
    for (char& c : result.value)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}
