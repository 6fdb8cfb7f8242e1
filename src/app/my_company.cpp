/*
 * Clears, writes and reads the company texts through one shared list of tags and fields, so the
 * three operations cover the same fields.
 */
#include "app/my_company.h"

#include "core/xml_values.h"

namespace
{

// The record type is deduced as const for write_xml and as mutable for clear and read_xml. A text
// added to the struct needs a line here, or it is neither cleared nor stored.
template <typename record, typename visitor> void for_each_text(record& company, visitor&& visit)
{
    visit("name", company.name);
    visit("address_line1", company.address_line1);
    visit("address_line2", company.address_line2);
    visit("city", company.city);
    visit("zip", company.zip);
    visit("email", company.email);
    visit("phone", company.phone);
}

} // namespace

void t_my_company::clear()
{
    for_each_text(*this, [](const char*, t_cstring& text) { text.clear(); });
}

bool t_my_company::write_xml(pugi::xml_node element) const
{
    for_each_text(*this, [&](const char* tag, const t_cstring& text)
                  { write_xml_text(element, tag, text.c_str()); });
    return true;
}

bool t_my_company::read_xml(pugi::xml_node element)
{
    for_each_text(*this,
                  [&](const char* tag, t_cstring& text) { text = read_xml_text(element, tag, t_cstring()); });
    return true;
}
