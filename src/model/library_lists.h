#pragma once
// What the library lists (edge bands, extra components, component references,
// materials, products) share: records keyed by a name compared without regard
// to case, where every lookup takes the first record of the name; merging
// another list into one; the library file of one section; and the CSV export
// with the doubled byte order mark and a caption line.

#include "core/cstring.h"
#include "core/file_reading.h"
#include "model/tolerant_index.h"

#include <pugixml.hpp>

#include <functional>
#include <string>
#include <vector>

template <class T> int index_of_name(const std::vector<T>& records, const t_cstring& name, std::size_t limit)
{
    for (std::size_t i = 0; i < records.size() && i < limit; ++i)
        if (records[i].name.equals(name))
            return static_cast<int>(i);
    return -1;
}

template <class T> int index_of_name(const std::vector<T>& records, const t_cstring& name)
{
    return index_of_name(records, name, records.size());
}

// index_of_name for many look-ups in a list that grows only at its end: the
// names are found through an index, so that looking up every name of a list
// as long as the records is not quadratic. Only the first `limit` records
// are ever found.
template <class T> class t_name_finder
{
  public:
    explicit t_name_finder(const std::vector<T>& records, std::size_t limit = static_cast<std::size_t>(-1))
        : records(records), limit(limit)
    {
    }
    int find(const t_cstring& name)
    {
        for (; filed < records.size() && filed < limit; ++filed)
            index.add({t_tolerant_index::text_key(records[filed].name.c_str())}, filed);
        const std::size_t i = index.first({t_tolerant_index::text_key(name.c_str())},
                                          [&](std::size_t k) { return records[k].name.equals(name); });
        return i == t_tolerant_index::none ? -1 : static_cast<int>(i);
    }

  private:
    const std::vector<T>& records;
    const std::size_t limit;
    t_tolerant_index index;
    std::size_t filed = 0;
};

// The records replaced by one per `child_name` child of the element, in
// document order, each read from its default state.
template <class T>
void read_xml_records(std::vector<T>& records, pugi::xml_node element, const char* child_name)
{
    records.clear();
    for (const pugi::xml_node child : element.children(child_name))
    {
        records.emplace_back();
        records.back().read_xml(child);
    }
}

// One `child_name` child per record, in order.
template <class T>
void write_xml_records(const std::vector<T>& records, pugi::xml_node element, const char* child_name)
{
    for (const T& record : records)
        record.write_xml(element.append_child(child_name));
}

// Merges the other list into this one: a record whose name this list held
// before the merge is handed to `merge_existing` with the other record; any
// other record is appended by `append` (so a name twice in the other list and
// not in this one is appended twice). Returns false, changing nothing, when
// the other list is empty.
template <class T>
bool merge_named_lists(std::vector<T>& records, const std::vector<T>& other,
                       const std::function<void(T& mine, const T& theirs)>& merge_existing,
                       const std::function<void(std::vector<T>& records, const T& theirs)>& append)
{
    if (other.empty())
        return false;
    const std::size_t held_before = records.size();
    records.reserve(held_before + other.size());
    t_name_finder<T> held(records, held_before);
    for (const T& theirs : other)
    {
        const int i = held.find(theirs.name);
        if (i >= 0)
            merge_existing(records[static_cast<std::size_t>(i)], theirs);
        else
            append(records, theirs);
    }
    return true;
}

// A library file: "data" holding the chain of `path` elements, the last filled
// by `fill`; saved with tab indentation by replacing the file atomically.
// On failure `failure`, when given, says why for the user.
bool save_library_file(const std::string& file, const std::vector<const char*>& path,
                       const std::function<void(pugi::xml_node)>& fill, std::string* failure = nullptr);
// Parses the file and hands the last element of "data" > `path` to `read`;
// fails, without calling it, telling a missing file from one that does not
// parse or lacks an element of the chain.
t_file_result read_library_file(const std::string& file, const std::vector<const char*>& path,
                                const std::function<void(pugi::xml_node)>& read);
// The same, true when the file was read.
bool load_library_file(const std::string& file, const std::vector<const char*>& path,
                       const std::function<void(pugi::xml_node)>& read);

// The fields (csv_field) joined by the separator, ending with a line feed.
std::string csv_line(const std::vector<std::string>& fields, char separator);
// The UTF-8 byte order mark twice, the caption line, then `lines`; the file is
// replaced atomically. Returns whether it was written; when not, `failure`,
// when given, says why for the user.
bool write_library_csv(const std::string& file, const std::vector<std::string>& captions, char separator,
                       const std::string& lines, std::string* failure = nullptr);
