/*
 * Writes and reads the XML file of one library section and assembles its CSV export. Saving builds
 * the element chain and lets the caller fill the last element; reading walks the same chain and
 * calls the reader only when the whole chain is there.
 */
#include "model/library_lists.h"

#include "core/atomic_file.h"
#include "model/delimited_text.h"
#include "texts/text_format.h"
#include "texts/ui_texts.h"

namespace
{
pugi::xml_node follow(pugi::xml_node node, const std::vector<const char*>& path)
{
    // In pugixml, child() on an empty node returns an empty node, so a break in the chain carries
    // through to the end and one test by the caller is enough.
    for (const char* name : path)
        node = node.child(name);
    return node;
}
} // namespace

bool save_library_file(const std::string& file, const std::vector<const char*>& path,
                       const std::function<void(pugi::xml_node)>& fill, std::string* failure)
{
    pugi::xml_document document;
    pugi::xml_node node = document.append_child("data");
    for (const char* name : path)
        node = node.append_child(name);
    fill(node);
    return save_xml_file_atomically(file, document, "\t", failure);
}

t_file_result read_library_file(const std::string& file, const std::vector<const char*>& path,
                                const std::function<void(pugi::xml_node)>& read)
{
    pugi::xml_document document;
    const t_file_result result = load_xml_file(file, document);
    if (!result)
        return result;
    const pugi::xml_node section = follow(document.child("data"), path);
    if (!section)
    {
        // Spells out the expected chain for the message, for example data > materials >
        // extra_components.
        std::string chain = "data";
        for (const char* name : path)
            chain += std::string(" > ") + name;
        return t_file_result::unreadable_file(file, fill_text(txt_it_holds_no, {quoted_text(chain)}));
    }
    read(section);
    return result;
}

bool load_library_file(const std::string& file, const std::vector<const char*>& path,
                       const std::function<void(pugi::xml_node)>& read)
{
    return static_cast<bool>(read_library_file(file, path, read));
}

std::string csv_line(const std::vector<std::string>& fields, char separator)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i)
    {
        if (i > 0)
            line += separator;
        // Each field passes through csv_field with the same separator that joins the line.
        line += csv_field(fields[i], separator);
    }
    line += '\n';
    return line;
}

bool write_library_csv(const std::string& file, const std::vector<std::string>& captions, char separator,
                       const std::string& lines, std::string* failure)
{
    static const char byte_order_marks[] = "\xEF\xBB\xBF\xEF\xBB\xBF";
    return write_file_atomically(file, byte_order_marks + csv_line(captions, separator) + lines, failure);
}
