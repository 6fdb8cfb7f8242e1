/*
 * Builds the numbered names of an export to several files, sorts the numbered files a folder
 * already holds into those to be replaced and those left over, and words the messages about them.
 * One split of the path into folder, stem and extension serves both the making and the recognising
 * of names, so the two agree. Numbers found in the folder stay strings of digits from the parsing
 * to the sort. No state is kept between calls: the caller holds the lists and passes them back to
 * be worded or compared with a later reading of the folder.
 */
#include "printing/numbered_files.h"

#include "core/atomic_file.h"
#include "texts/text_format.h"
#include "texts/ui_texts.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <system_error>
#include <utility>

namespace
{
// The names a question shows of each list; a longer list shows the first
// of them, "…" and the last, so that a sentence never ends in "…." and the
// extent of the numbers is seen.
const std::size_t named_files = 6;

// Where the file name of `path` starts and where its extension starts (its
// end when it has none), by the rule numbered_file_name numbers by.
std::pair<std::size_t, std::size_t> name_parts(const std::string& path)
{
    // A path without a slash is all file name and starts at 0. In "a/cut.dxf" the name starts at 2
    // and the dot stands at 5.
    const std::size_t slash = path.find_last_of('/');
    const std::size_t name_start = slash == std::string::npos ? 0 : slash + 1;
    std::size_t dot = path.find_last_of('.');
    // A dot before the name belongs to a folder ("v1.2/cut"), and one that opens the name (".dxf")
    // counts as part of the stem. In both cases the extension is empty and the number goes at the
    // end.
    if (dot == std::string::npos || dot <= name_start)
        dot = path.size();
    return {name_start, dot};
}

// The digits between "(" and ")" of `name` when it is `stem` numbered as
// numbered_file_name numbers it, with `extension` after; empty otherwise.
std::string number_in(const std::string& name, const std::string& stem, const std::string& extension)
{
    // The 2 stands for the brackets. For "cut(12).dxf" the frame is 3 + 4 + 2 = 9 of 11
    // characters, which leaves 2 for the digits.
    const std::size_t frame = stem.size() + extension.size() + 2;
    // The length is tested first: past it there is at least one character between the brackets, so
    // the indexes that follow stay inside the name, and stem and extension cannot overlap.
    // "cut().dxf", 9 long, stops here.
    if (name.size() <= frame || name.compare(0, stem.size(), stem) != 0 || name[stem.size()] != '(' ||
        name.compare(name.size() - extension.size(), extension.size(), extension) != 0 ||
        name[name.size() - extension.size() - 1] != ')')
        return std::string();
    const std::string digits = name.substr(stem.size() + 1, name.size() - frame);
    // The first test turns away "0" as well as "01"; the second, signs, blanks and further
    // brackets.
    if (digits[0] == '0' || digits.find_first_not_of("0123456789") != std::string::npos)
        return std::string();
    return digits;
}

// Whether the number is greater than `count`, told from the text: without leading zeros more
// digits mean a larger number, and equal lengths compare as text. With a count of 12, "9" is not
// beyond it, "13" and "100" are. A file name may hold more digits than an int can, so the digits
// are not converted.
bool beyond(const std::string& digits, int count)
{
    const std::string last = std::to_string(count);
    return digits.size() != last.size() ? digits.size() > last.size() : digits > last;
}

// The first few of `items`, joined by `separator`, and the last of a longer list.
std::string first_few(const std::vector<std::string>& items, const char* separator)
{
    const bool cut = items.size() > named_files;
    std::string text;
    // A cut list gives up one of its places to the last item: of 9 names the first 5 are joined
    // here and the ninth follows the "…". Exactly 6 names are all shown.
    for (std::size_t i = 0; i < items.size() && i + (cut ? 1 : 0) < named_files; ++i)
        text += (i > 0 ? separator : "") + items[i];
    if (cut)
        text += separator + std::string("…") + separator + items.back();
    return text;
}

std::string names_text(const std::vector<std::string>& names)
{
    return first_few(names, ", ");
}
} // namespace

std::string numbered_file_name(const std::string& path, int number)
{
    const std::size_t dot = name_parts(path).second;
    return path.substr(0, dot) + "(" + std::to_string(number) + ")" + path.substr(dot);
}

t_numbered_files existing_numbered_files(const std::string& path, int count)
{
    namespace fs = std::filesystem;
    const auto [name_start, dot] = name_parts(path);
    const std::string stem = path.substr(name_start, dot - name_start);
    const std::string extension = path.substr(dot);
    // The folder part keeps its closing slash, so for "/cut.dxf" the root is searched and not an
    // empty path.
    const fs::path folder = name_start == 0 ? fs::path(".") : fs::path(path.substr(0, name_start));
    // Each name with its number's digits, which order the names by value
    // however many digits they have.
    std::vector<std::pair<std::string, std::string>> replaced;
    std::vector<std::pair<std::string, std::string>> remaining;
    std::error_code error;
    // Errors are collected, not thrown: a folder that cannot be opened skips the loop, and a
    // reading that fails midway ends it with the names found so far.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
    {
        std::string name = entry->path().filename().string();
        std::string digits = number_in(name, stem, extension);
        // Its own error code keeps one unreadable entry from ending the loop. The test for a
        // folder then answers false, and the entry is listed as a file.
        std::error_code kind_error;
        if (digits.empty() || entry->is_directory(kind_error))
            continue;
        (beyond(digits, count) ? remaining : replaced).emplace_back(std::move(digits), std::move(name));
    }
    // The rule of `beyond`, as an order: "2" comes before "10", which plain text order would
    // reverse.
    const auto by_number = [](const auto& a, const auto& b)
    { return a.first.size() != b.first.size() ? a.first.size() < b.first.size() : a.first < b.first; };
    t_numbered_files files;
    for (auto [found, names] :
         {std::pair{&replaced, &files.replaced}, std::pair{&remaining, &files.remaining}})
    {
        std::sort(found->begin(), found->end(), by_number);
        for (auto& [digits, name] : *found)
            names->push_back(std::move(name));
    }
    return files;
}

std::string numbered_files_question(const t_numbered_files& files, int count)
{
    if (files.replaced.empty() && files.remaining.empty())
        return std::string();
    std::string text;
    if (!files.replaced.empty())
        text = fill_text(txt_numbered_files_exist, {std::to_string(files.replaced.size()),
                                                    std::to_string(count), names_text(files.replaced)});
    // Either sentence may stand alone; the blank is added only when the first one is there.
    if (!files.remaining.empty())
        text += (text.empty() ? "" : " ") +
                fill_text(txt_numbered_files_remain,
                          {std::to_string(files.remaining.size()), names_text(files.remaining)});
    return text + "\n\n" + txt_export_all_the_same;
}

std::vector<std::string> numbered_files_refusals(const std::string& path, int count)
{
    std::vector<std::string> refusals;
    for (int number = 1; number <= count; ++number)
    {
        std::string refusal = save_refusal(numbered_file_name(path, number));
        if (!refusal.empty())
            refusals.push_back(std::move(refusal));
    }
    return refusals;
}

std::string numbered_files_refused_text(const std::vector<std::string>& refusals, int count)
{
    return fill_text(txt_numbered_files_refused, {std::to_string(refusals.size()), std::to_string(count)}) +
           "\n" + first_few(refusals, "\n");
}

std::string numbered_files_not_exported_text(const std::string& failure)
{
    return std::string(txt_numbered_files_not_exported) + "\n" + failure;
}

bool holds_files_not_asked_about(const t_numbered_files& now, const t_numbered_files& asked)
{
    // Each list is compared with its own counterpart. A file that has gone since the question is
    // no reason to ask again; only a new name is.
    const auto unasked = [](const std::vector<std::string>& names, const std::vector<std::string>& named)
    {
        return std::any_of(names.begin(), names.end(),
                           [&named](const std::string& name)
                           { return std::find(named.begin(), named.end(), name) == named.end(); });
    };
    return unasked(now.replaced, asked.replaced) || unasked(now.remaining, asked.remaining);
}

std::string numbered_files_stopped_text(const std::string& path, int count,
                                        const std::vector<std::string>& written)
{
    std::vector<std::string> written_names;
    std::vector<std::string> unwritten_names;
    for (int number = 1; number <= count; ++number)
    {
        // The whole path is looked up, so `written` must spell its paths as numbered_file_name
        // does. The number goes in after the folder part, so the name starts at the same place in
        // `file` as in `path`.
        const std::string file = numbered_file_name(path, number);
        (std::find(written.begin(), written.end(), file) != written.end() ? written_names : unwritten_names)
            .push_back(file.substr(name_parts(path).first));
    }
    std::string text;
    if (!written_names.empty())
        text = fill_text(txt_numbered_files_written, {std::to_string(written_names.size()),
                                                      std::to_string(count), names_text(written_names)}) +
               " ";
    return text +
           fill_text(txt_numbered_files_not_written, {std::to_string(unwritten_names.size()),
                                                      std::to_string(count), names_text(unwritten_names)});
}
