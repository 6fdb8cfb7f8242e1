/*
 * Keeps the address and timeout of the update check in XML, with the current values as defaults
 * for reading.
 */
#include "app/update_check_settings.h"

#include "app/maker_addresses.h"
#include "core/xml_values.h"

#include <algorithm>

t_update_check_settings::t_update_check_settings() : address(default_version_address) {}

void t_update_check_settings::write_xml(pugi::xml_node element) const
{
    write_xml_text(element, "address", address.c_str());
    write_xml_int(element, "timeout_ms", timeout_ms);
}

void t_update_check_settings::read_xml(pugi::xml_node element)
{
    const std::string read = read_xml_text(element, "address", address.c_str()).c_str();
    if (read.rfind("http://", 0) == 0 || read.rfind("https://", 0) == 0)
        address = read;
    // A stored 5 becomes 100, and 90000 becomes 60000.
    timeout_ms = std::clamp(read_xml_int(element, "timeout_ms", timeout_ms), shortest_update_timeout_ms,
                            longest_update_timeout_ms);
}
