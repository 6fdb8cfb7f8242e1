#include "model/unit_bound.h"

#include "core/xml_bytes.h"
#include "texts/ui_texts.h"

#include <optional>
#include <vector>

bool add_file_units(int64_t& total, int64_t quantity)
{
    total += quantity > 1 ? quantity : 1;
    return total <= max_file_units;
}

t_file_result too_many_file_units(const std::string& path, int64_t units, int64_t most)
{
    return t_file_result::unreadable_file(path, std::string(txt_the_file_holds_more_units) + " (" +
                                                    std::to_string(units) + " > " + std::to_string(most) +
                                                    ")");
}

t_file_result check_xml_file_element_counts(const std::string& path,
                                            std::initializer_list<t_element_bound> bounds)
{
    std::vector<int64_t> counts(bounds.size(), 0);
    int64_t over = 0;
    int64_t passed = 0;
    t_xml_element_scanner scanner(
        [&](const std::string& name)
        {
            std::size_t k = 0;
            for (const t_element_bound& b : bounds)
            {
                if (name == b.name && ++counts[k] > b.most)
                {
                    over = counts[k];
                    passed = b.most;
                    return false;
                }
                ++k;
            }
            return true;
        });
    // A block at a time, so that a refused file costs little memory; the
    // encoding is known from the first four bytes.
    std::string head;
    std::optional<t_xml_markup_decoder> decoder;
    std::string text;
    const auto look = [&](const char* bytes, std::size_t size)
    {
        text.clear();
        decoder->decode(bytes, size, text);
        return scanner.scan(text.data(), text.size());
    };
    const t_file_result read =
        read_file_blocks(path,
                         [&](const char* block, std::size_t size)
                         {
                             if (decoder)
                                 return look(block, size);
                             head.append(block, size);
                             if (head.size() < 4)
                                 return true;
                             decoder.emplace(xml_bytes_encoding(head.data(), head.size()));
                             return look(head.data(), head.size());
                         });
    // A file that cannot be read passes, for the reader to report.
    if (read && !decoder && !head.empty())
    {
        decoder.emplace(xml_bytes_encoding(head.data(), head.size()));
        look(head.data(), head.size());
    }
    return over > 0 ? too_many_file_units(path, over, passed) : t_file_result();
}

t_file_result check_xml_file_row_count(const std::string& path)
{
    return check_xml_file_element_counts(path,
                                         {{"row", max_file_units}, {"vertex", max_file_outline_points}});
}
