#pragma once
// The user's company block, printed on labels.

#include "core/cstring.h"

#include <pugixml.hpp>

struct t_my_company
{
    t_cstring name;
    t_cstring address_line1;
    t_cstring address_line2;
    t_cstring city;
    t_cstring zip;
    t_cstring email;
    t_cstring phone;

    void clear();
    bool write_xml(pugi::xml_node element) const;
    // Each missing text reads as empty.
    bool read_xml(pugi::xml_node element);
};
