#pragma once
// A font as the settings keep it: face name (UTF-8), point size and style.

#include <pugixml.hpp>

#include <cstdint>
#include <string>

// The largest point size a record holds: far above any screen or printer
// use, far below what the toolkit's text layout can scale (a size of
// 2^31 - 1 read from a file asserted in the toolkit on every start).
constexpr int32_t max_font_point_size = 4000;

struct t_font_record
{
    std::string name = "Times New Roman";
    int32_t size = 12;
    bool italic = false;
    bool bold = false;

    t_font_record() = default;
    // A null name gives "Times New Roman".
    t_font_record(const char* name, int32_t size, bool italic, bool bold);

    void reset();
    // Children of `element`: "name", "size", "bold", "italic".
    bool write_xml(pugi::xml_node element) const;
    // A missing "name" keeps the name; a missing "size" gives 10, a missing
    // style flag false. A size above max_font_point_size reads as that size.
    bool read_xml(pugi::xml_node element);
};
