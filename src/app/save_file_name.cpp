/*
 * Decides whether a typed save path needs an extension. saved_file_path takes the chosen filter's
 * patterns out of the wildcard, reduces them to bare extensions and compares these with the end of
 * the file name, ignoring ASCII case. The path comes back unchanged or with one extension
 * appended; the disk is not consulted.
 */
#include "app/save_file_name.h"

#include <cstddef>

namespace
{
// Keeps empty fields, because filter_extensions finds a filter by position: "a||b" gives "a", ""
// and "b". An empty text gives one empty part, so the result always has an element.
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, from))
    {
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    parts.push_back(text.substr(from));
    return parts;
}

std::string without_blanks(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The extensions the filter's patterns name: "*.png" names "png"; a pattern
// with a wildcard after its dot ("*.*") or without one ("*") names none.
std::vector<std::string> filter_extensions(const std::string& wildcard, int filter_index)
{
    const std::vector<std::string> fields = split(wildcard, '|');
    // A wildcard of patterns alone is one filter without a description.
    const std::size_t at = fields.size() == 1 ? 0 : 2 * static_cast<std::size_t>(filter_index) + 1;
    std::vector<std::string> extensions;
    // A negative index, or one past the last filter, yields no extension. In "A|*.a|B|*.b", index
    // 1 selects field 3, "*.b", and index 2 would need field 5 of 4.
    if (filter_index < 0 || at >= fields.size())
        return extensions;
    for (const std::string& pattern : split(fields[at], ';'))
    {
        const std::string bare = without_blanks(pattern);
        // The size test rejects a bare "*.", which would otherwise name an empty extension.
        // "*.tar.gz" names "tar.gz".
        if (bare.size() > 2 && bare.compare(0, 2, "*.") == 0 &&
            bare.find_first_of("*?[", 2) == std::string::npos)
            extensions.push_back(bare.substr(2));
    }
    return extensions;
}

// Folds ASCII letters only, whatever the locale, so the bytes of other UTF-8 letters are compared
// as they are.
char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The name has the extension after a dot that does not begin it.
bool has_extension(const std::string& name, const std::string& extension)
{
    // The 2 stands for the dot and at least one character before it: ".png" has 4 characters,
    // fewer than 3 + 2, while "a.png" has 5 and passes. The test also keeps the subtraction below
    // from wrapping.
    if (name.size() < extension.size() + 2)
        return false;
    const std::size_t dot = name.size() - extension.size() - 1;
    if (name[dot] != '.')
        return false;
    for (std::size_t i = 0; i < extension.size(); ++i)
        if (lower(name[dot + 1 + i]) != lower(extension[i]))
            return false;
    return true;
}
} // namespace

std::string saved_file_path(const std::string& chosen, const std::string& wildcard, int filter_index,
                            const std::vector<std::string>& also_kept)
{
    const std::vector<std::string> extensions = filter_extensions(wildcard, filter_index);
    if (extensions.empty())
        return chosen;
    // Only the part after the last slash is tested; on the whole path, "dir/.png" would count as a
    // name with an extension.
    const std::size_t slash = chosen.rfind('/');
    const std::string name = slash == std::string::npos ? chosen : chosen.substr(slash + 1);
    for (const std::vector<std::string>* kept : {&extensions, &also_kept})
        for (const std::string& extension : *kept)
            if (has_extension(name, extension))
                return chosen;
    return chosen + "." + extensions.front();
}
