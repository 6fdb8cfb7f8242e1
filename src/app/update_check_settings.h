#pragma once
// Where the update check reads the published version and how long it may
// wait. Kept in "interface.xml" only (never in a project file), so that no
// file from elsewhere can point the check at another address.

#include <pugixml.hpp>

#include <cstdint>
#include <string>

struct t_update_check_settings
{
    std::string address;
    int32_t timeout_ms = 10000;

    t_update_check_settings();
    // An address that is not http or https keeps the current one; a timeout
    // is taken into 100 ms .. 60 s.
    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element);
};

constexpr int32_t shortest_update_timeout_ms = 100;
constexpr int32_t longest_update_timeout_ms = 60000;
