/*
 * Checks what a file holds against fixed bounds and words the refusals. The element check feeds
 * the file block by block through a decoder and a scanner, whose callback counts names and notes
 * the first bound passed; that note alone decides between an empty result and a refusal. The unit
 * total is kept by the caller, one row at a time.
 */
#include "model/unit_bound.h"

#include "core/xml_bytes.h"
#include "texts/text_format.h"
#include "texts/ui_texts.h"

#include <optional>
#include <vector>

bool add_file_units(int64_t& total, int64_t quantity)
{
    // Quantities of 7, 0 and -5 add 7, 1 and 1. A total of 99 999 may take one more unit and still
    // pass; two more return false.
    total += quantity > 1 ? quantity : 1;
    return total <= max_file_units;
}

namespace
{
// The count past the bound, after the reason, in the form every bound refusal takes.
std::string passed_bound(int64_t count, int64_t most)
{
    return " (" + std::to_string(count) + " > " + std::to_string(most) + ")";
}
} // namespace

t_file_result too_many_file_units(const std::string& path, int64_t units, int64_t most)
{
    return t_file_result::unreadable_file(path, txt_the_file_holds_more_units + passed_bound(units, most));
}

t_file_result too_many_file_rows(const std::string& path, int64_t rows, int64_t most,
                                 const std::string& where)
{
    return t_file_result::unreadable_file(path, (where.empty() ? std::string() : where + ": ") +
                                                    txt_the_file_holds_more_rows + passed_bound(rows, most));
}

t_file_result too_many_file_elements(const std::string& path, const char* name, int64_t count, int64_t most)
{
    return t_file_result::unreadable_file(
        path, fill_text(txt_the_file_holds_more_elements, {quoted_text(name)}) + passed_bound(count, most));
}

t_file_result check_xml_file_element_counts(const std::string& path,
                                            std::initializer_list<t_element_bound> bounds)
{
    // One count for each bound, matched by position: k advances in step with the loop over the
    // bounds.
    std::vector<int64_t> counts(bounds.size(), 0);
    int64_t over = 0;
    const t_element_bound* passed = nullptr;
    t_xml_element_scanner scanner(
        [&](const std::string& name)
        {
            std::size_t k = 0;
            for (const t_element_bound& b : bounds)
            {
                // The count rises only when the name matches. With a bound of 100 000 the 100
                // 001st element stops the scan, so the refusal gives the first count past the
                // bound, not the file's whole number.
                if (name == b.name && ++counts[k] > b.most)
                {
                    over = counts[k];
                    // Points into the caller's list, which outlives this call, so it can still be
                    // read after the scan.
                    passed = &b;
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
                             // Blocks may be shorter than four bytes, so the first ones are
                             // gathered: after blocks of 3 and 5 bytes, all 8 are decoded at once,
                             // and later blocks go straight to the decoder.
                             head.append(block, size);
                             if (head.size() < 4)
                                 return true;
                             decoder.emplace(xml_bytes_encoding(head.data(), head.size()));
                             return look(head.data(), head.size());
                         });
    // A file that cannot be read passes, for the reader to report.
    if (read && !decoder && !head.empty())
    {
        // A file of one to three bytes never reached the decoder above, so it is scanned here.
        decoder.emplace(xml_bytes_encoding(head.data(), head.size()));
        look(head.data(), head.size());
    }
    if (!passed)
        return t_file_result();
    return passed->list_rows ? too_many_file_rows(path, over, passed->most)
                             : too_many_file_elements(path, passed->name, over, passed->most);
}

t_file_result check_xml_file_row_count(const std::string& path)
{
    // Rows are refused as rows of a list, vertices by their element name.
    return check_xml_file_element_counts(
        path, {{"row", max_file_units, true}, {"vertex", max_file_outline_points}});
}
