#pragma once
// What the parts list and the stock list share: the rows in order and the
// `saved` flag, 1 while the list equals what was last loaded or saved. Every
// change of the rows clears it, except operations that find nothing to do.
// Rows are stored in XML as one "row" element per record.

#include "core/xml_lengths.h"
#include "model/library_lists.h"
#include "model/tolerant_index.h"
#include "model/unit_bound.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

// Merging rows adds their quantities; a sum beyond the 32-bit range is never
// formed. A quantity that does not fit stays in a row of its own instead, so
// that no unit is lost and no count wraps around to a negative one.
inline bool add_to_quantity(int32_t& quantity, int32_t q)
{
    int32_t sum = 0;
    if (__builtin_add_overflow(quantity, q, &sum))
        return false;
    quantity = sum;
    return true;
}

// Adds q to the first row equal to `row` that can take it, or appends a copy
// of `row` holding q; returns the position of the row that took it.
template <class T> std::size_t add_or_merge_row(std::vector<T>& rows, const T& row, int32_t q)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].equals(row) && add_to_quantity(rows[i].quantity, q))
            return i;
    rows.push_back(row);
    rows.back().quantity = q;
    return rows.size() - 1;
}

// add_or_merge_row for many rows at once: the same rows in the same order,
// each found through an index instead of a search of all the rows before it.
// The rows are the merger's while it lives.
template <class T> class t_row_merger
{
  public:
    explicit t_row_merger(std::vector<T>& rows) : rows(rows)
    {
        for (std::size_t i = 0; i < rows.size(); ++i)
            file(i);
    }
    std::size_t add(const T& row, int32_t q)
    {
        // A place of a drawn outline sorts its points: it is made once.
        const t_index_place place = row.merge_place();
        // The quantities that can take q without passing the 32-bit range:
        // equal rows already too full for it are not offered at all.
        const int64_t least =
            q < 0 ? int64_t{std::numeric_limits<int32_t>::min()} - q : std::numeric_limits<int64_t>::min();
        const int64_t most =
            q > 0 ? int64_t{std::numeric_limits<int32_t>::max()} - q : std::numeric_limits<int64_t>::max();
        const std::size_t found =
            index.first_counted(place, least, most, [&](std::size_t i) { return rows[i].equals(row); });
        if (found != t_tolerant_index::none)
        {
            add_to_quantity(rows[found].quantity, q);
            index.set_count(found, rows[found].quantity);
            return found;
        }
        rows.push_back(row);
        rows.back().quantity = q;
        index.add(place, rows.size() - 1, q);
        return rows.size() - 1;
    }

  private:
    std::vector<T>& rows;
    t_tolerant_index index;

    void file(std::size_t i) { index.add(rows[i].merge_place(), i, rows[i].quantity); }
};

// Every later row equal to an earlier one gives it its quantity and goes; the
// order of the rows that stay is kept.
template <class T> void merge_duplicate_rows(std::vector<T>& rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size();)
            if (rows[j].equals(rows[i]) && add_to_quantity(rows[i].quantity, rows[j].quantity))
                rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(j));
            else
                ++j;
}

// The sum over the rows in use that `counts` selects of their quantity (times
// their use_it value when `times_use_it`), formed in 64 bits and held within
// the 32-bit range: a total past it is reported as the largest (or smallest)
// count instead of wrapping round.
template <class T, class Counts>
int32_t used_quantity_sum(const std::vector<T>& rows, Counts counts, bool times_use_it = true)
{
    int64_t sum = 0;
    for (const T& row : rows)
        if (row.use_it != 0 && counts(row))
            sum += static_cast<int64_t>(times_use_it ? row.use_it : 1) * row.quantity;
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

template <class T> class t_row_list
{
  public:
    std::vector<T> rows;
    int32_t saved = 1;

    int32_t count() const { return static_cast<int32_t>(rows.size()); }

    // `saved` becomes 0 only when there were rows.
    void clear()
    {
        if (!rows.empty())
            saved = 0;
        rows.clear();
        rows.shrink_to_fit();
    }
    void destroy() { clear(); }
    void assign(const t_row_list& other)
    {
        if (&other == this)
            return;
        rows = other.rows;
        saved = 0;
    }
    void copy_construct(const t_row_list& other)
    {
        rows = other.rows;
        saved = 0;
    }
    void append(const T& row)
    {
        rows.push_back(row);
        saved = 0;
    }
    // Room for n more rows; the rows themselves do not change.
    void reserve(int n)
    {
        if (n < 1)
            return;
        rows.reserve(rows.size() + static_cast<std::size_t>(n));
        saved = 0;
    }
    // Out-of-range indexes change nothing.
    void remove_at(int index)
    {
        if (index < 0 || index >= count())
            return;
        rows.erase(rows.begin() + index);
        saved = 0;
    }
    // Moves at most one value of the first row that needs it onto the grid.
    bool round_to_grid(int n)
    {
        for (T& row : rows)
            if (row.round_to_grid(n))
            {
                saved = 0;
                return true;
            }
        return false;
    }

    // Replaces the rows by fresh records read from the "row" children in
    // document order, each with its position as `index`; `saved` is not
    // touched.
    bool read_xml(pugi::xml_node element)
    {
        std::vector<T> read;
        for (pugi::xml_node row = element.child("row"); row; row = row.next_sibling("row"))
        {
            read.emplace_back();
            read.back().read_xml(row);
            read.back().index = static_cast<int32_t>(read.size()) - 1;
        }
        rows = std::move(read);
        return true;
    }

  protected:
    // The rows of the element, taken only when every length and quantity in
    // them reads.
    t_file_result read_checked_rows(const std::string& path, pugi::xml_node element)
    {
        t_row_list read;
        t_xml_length_check lengths;
        read.read_xml(element);
        if (!lengths.passed())
            return t_file_result::unreadable_file(path, lengths.reason());
        rows = std::move(read.rows);
        return t_file_result();
    }

    using row_writer = bool (T::*)(pugi::xml_node) const;

    // Appends the rows to `other`'s end; a list may append itself.
    void append_rows(const t_row_list& other)
    {
        const std::vector<T> copy = other.rows;
        rows.insert(rows.end(), copy.begin(), copy.end());
        saved = 0;
    }
    bool write_rows(pugi::xml_node element, row_writer write_row) const
    {
        for (const T& row : rows)
            (row.*write_row)(element.append_child("row"));
        return true;
    }
    // "data" > `list` > rows, replacing the file atomically; `saved` becomes
    // the result; `failure`, when given, says why a save failed.
    bool save_rows(const std::string& path, const char* list, row_writer write_row,
                   std::string* failure = nullptr)
    {
        saved = save_library_file(
            path, {list}, [&](pugi::xml_node element) { write_rows(element, write_row); }, failure);
        return saved != 0;
    }
    // Fails, changing nothing, when the file is missing, does not parse,
    // lacks "data" > `list`, holds more rows than max_file_units or a length
    // or quantity that does not read (the refusal names its row and field).
    // The quantities themselves are not bounded here: they build nothing, and
    // Start refuses more units than a run takes, so that every list the grids
    // and Accept hold reads back.
    t_file_result load_rows(const std::string& path, const char* list)
    {
        t_file_result rows = check_xml_file_row_count(path);
        if (!rows)
            return rows;
        const t_file_result read = read_library_file(
            path, {list}, [&](pugi::xml_node element) { rows = read_checked_rows(path, element); });
        return rows ? read : rows;
    }
};
