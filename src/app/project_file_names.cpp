/*
 * Writes and reads the project's file names through one shared list of tags and fields, so both
 * directions use the same tags.
 */
#include "app/project_file_names.h"

#include "core/xml_values.h"

namespace
{

template <typename record, typename visitor> void for_each_text(record& names, visitor&& visit)
{
    visit("demand_file_name", names.demand_file_name);
    visit("inventory_file_name", names.inventory_file_name);
    visit("version", names.version);
    visit("working_dir", names.working_dir);
    visit("settings_dir", names.settings_dir);
}

} // namespace

bool t_project_file_names::write_xml(pugi::xml_node parent) const
{
    for_each_text(*this,
                  [&](const char* tag, const t_cstring& text) { write_xml_text(parent, tag, text.c_str()); });
    return true;
}

bool t_project_file_names::read_xml(pugi::xml_node parent)
{
    // The field's own text is passed as the fallback, so a missing element assigns it back
    // unchanged.
    for_each_text(*this, [&](const char* tag, t_cstring& text) { text = read_xml_text(parent, tag, text); });
    return true;
}
