#pragma once
// A DXF text read back as its groups (code, value), blanks around both
// removed, as DXF readers read them.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

struct t_dxf_group
{
    int code;
    std::string value;
    bool operator==(const t_dxf_group& other) const { return code == other.code && value == other.value; }
};

inline std::ostream& operator<<(std::ostream& out, const t_dxf_group& g)
{
    return out << g.code << " " << g.value;
}

inline std::string trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r");
    const size_t last = text.find_last_not_of(" \t\r");
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

inline std::vector<t_dxf_group> dxf_groups(const std::string& text)
{
    std::vector<t_dxf_group> groups;
    std::istringstream in(text);
    std::string code, value;
    while (std::getline(in, code))
    {
        if (!std::getline(in, value))
        {
            ADD_FAILURE() << "group code " << code << " without a value";
            break;
        }
        groups.push_back({std::stoi(trimmed(code)), trimmed(value)});
    }
    return groups;
}

// The groups of every entity record of the given type, in file order: from
// its "0 <type>" group to the next group 0.
inline std::vector<std::vector<t_dxf_group>> dxf_records(const std::vector<t_dxf_group>& groups,
                                                         const std::string& type)
{
    std::vector<std::vector<t_dxf_group>> records;
    for (size_t i = 0; i < groups.size(); ++i)
    {
        if (groups[i].code != 0 || groups[i].value != type)
            continue;
        std::vector<t_dxf_group> record;
        for (size_t k = i + 1; k < groups.size() && groups[k].code != 0; ++k)
            record.push_back(groups[k]);
        records.push_back(record);
    }
    return records;
}

// The value of the first group with the code after the named header variable.
inline std::string dxf_header_value(const std::vector<t_dxf_group>& groups, const std::string& variable)
{
    for (size_t i = 0; i + 1 < groups.size(); ++i)
        if (groups[i].code == 9 && groups[i].value == variable)
            return groups[i + 1].value;
    return "<missing>";
}
