#include "model/delimited_text.h"

#include "core/text_helpers.h"

#include <cstdio>
#include <memory>

namespace
{
// The line buffer of the delimited formats: longer lines come in pieces.
const std::size_t line_buffer = 10000;
} // namespace

bool read_text_lines(const std::string& path, std::vector<std::string>& lines)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        return false;
    lines.clear();
    std::vector<char> buffer(line_buffer);
    while (std::fgets(buffer.data(), static_cast<int>(line_buffer), file.get()))
    {
        std::string line = buffer.data();
        if (!line.empty() && line.back() == '\n')
            line.pop_back();
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
    }
    return true;
}

bool is_row_line(const std::string& line)
{
    // Counted with its line feed, a row line is longer than four characters.
    return line.size() + 1 > 4;
}

std::vector<std::string> split_fields(const std::string& line, char separator)
{
    // Every line is read as ended by a line feed, so its last field counts.
    const std::string text = line + '\n';
    std::vector<char> field(text.size() + 1);
    std::vector<std::string> fields;
    int length = 0;
    for (std::size_t at = 0; at < text.size(); at += static_cast<std::size_t>(length) + 1)
    {
        if (!next_csv_field(text.c_str() + at, separator, field.data(), field.size(), &length))
            break;
        fields.emplace_back(field.data());
    }
    return fields;
}

std::string integer_text(int value)
{
    return std::to_string(value);
}

std::string signed_byte_text(unsigned char value)
{
    return std::to_string(static_cast<int>(static_cast<signed char>(value)));
}
