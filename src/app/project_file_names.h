#pragma once
// The files behind a project saved with "Save everything".

#include "core/cstring.h"

#include <pugixml.hpp>

struct t_project_file_names
{
    t_cstring demand_file_name;
    t_cstring inventory_file_name;
    t_cstring version;
    t_cstring working_dir;
    t_cstring settings_dir;

    // The five texts as children of `parent` (the project's root "data").
    bool write_xml(pugi::xml_node parent) const;
    // Each present element replaces its text; a missing one leaves it.
    bool read_xml(pugi::xml_node parent);
};
