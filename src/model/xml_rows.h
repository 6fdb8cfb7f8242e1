#pragma once
// The XML of the parts list and the stock list: one "row" per record.

#include <pugixml.hpp>

#include <vector>

template <class T>
bool write_xml_rows(const std::vector<T>& rows, pugi::xml_node element,
                    bool (T::*write_row)(pugi::xml_node) const)
{
    for (const T& row : rows)
        (row.*write_row)(element.append_child("row"));
    return true;
}

// Fresh records read from the "row" children in document order, each with
// its position as `index`.
template <class T> std::vector<T> read_xml_rows(pugi::xml_node element)
{
    std::vector<T> rows;
    for (pugi::xml_node row = element.child("row"); row; row = row.next_sibling("row"))
    {
        rows.emplace_back();
        rows.back().read_xml(row);
        rows.back().index = static_cast<int>(rows.size()) - 1;
    }
    return rows;
}
