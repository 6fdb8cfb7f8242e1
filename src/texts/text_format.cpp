#include "texts/text_format.h"

#include <vector>

std::string fill_text(const char* text, std::initializer_list<std::string> values)
{
    const std::vector<std::string> value_list(values);
    std::string filled;
    for (const char* c = text; *c; ++c)
    {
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
