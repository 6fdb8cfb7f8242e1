#include "model/unit_bound.h"

#include "core/xml_values.h"
#include "texts/ui_texts.h"

#include <algorithm>
#include <utility>
#include <vector>

bool add_file_units(int64_t& total, int64_t quantity)
{
    total += quantity > 1 ? quantity : 1;
    return total <= max_file_units;
}

t_file_result check_xml_row_units(const std::string& path, pugi::xml_node list)
{
    int64_t units = 0;
    for (pugi::xml_node row = list.child("row"); row; row = row.next_sibling("row"))
        if (!add_file_units(units, read_xml_int(row, "quantity", 1)))
            return too_many_file_units(path, units);
    return t_file_result();
}

t_file_result too_many_file_units(const std::string& path, int64_t units, int64_t most)
{
    return t_file_result::unreadable_file(path, std::string(txt_the_file_holds_more_units) + " (" +
                                                    std::to_string(units) + " > " + std::to_string(most) + ")");
}

namespace
{
// Whether the bytes at `at` open an element named `name` ("<name" then '>',
// '/' or a blank), not one whose name only begins with it.
bool opens_element(const std::string& bytes, std::size_t at, const std::string& tag)
{
    if (bytes.compare(at, tag.size(), tag) != 0 || at + tag.size() >= bytes.size())
        return false;
    const char next = bytes[at + tag.size()];
    return next == '>' || next == '/' || next == ' ' || next == '\t' || next == '\n' || next == '\r';
}
} // namespace

t_file_result check_xml_file_element_counts(const std::string& path,
                                            std::initializer_list<t_element_bound> bounds)
{
    std::vector<std::pair<std::string, int64_t>> counts;
    std::size_t longest = 0;
    for (const t_element_bound& b : bounds)
    {
        counts.emplace_back(std::string("<") + b.name, 0);
        longest = std::max(longest, counts.back().first.size());
    }
    // A block at a time, so that a refused file costs little memory; a tag
    // cut by a block's end is looked at again with the next block.
    std::string bytes;
    int64_t over = 0;
    int64_t passed = 0;
    const auto look = [&](bool last)
    {
        const std::size_t end = last ? bytes.size() : (bytes.size() > longest ? bytes.size() - longest : 0);
        for (std::size_t at = bytes.find('<'); at != std::string::npos && at < end;
             at = bytes.find('<', at + 1))
        {
            std::size_t k = 0;
            for (const t_element_bound& b : bounds)
            {
                auto& [tag, count] = counts[k++];
                if (opens_element(bytes, at, tag) && ++count > b.most)
                {
                    over = count;
                    passed = b.most;
                    return false;
                }
            }
        }
        bytes.erase(0, end);
        return true;
    };
    const t_file_result read = read_file_blocks(path,
                                                [&](const char* block, std::size_t size)
                                                {
                                                    bytes.append(block, size);
                                                    return look(false);
                                                });
    // A file that cannot be read passes, for the reader to report.
    if (read && over == 0)
        look(true);
    return over > 0 ? too_many_file_units(path, over, passed) : t_file_result();
}

t_file_result check_xml_file_row_count(const std::string& path)
{
    return check_xml_file_element_counts(path, {{"row", max_file_units}, {"vertex", max_file_outline_points}});
}
