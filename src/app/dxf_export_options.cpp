/*
 * Saves, loads and resets the choices for a DXF export, one child element for each option. Writing
 * stores the values as they are held, while reading checks the two numbers, the units code and the
 * text height, and puts a default in place of one out of range. The flags and layer names are
 * taken as the XML helpers return them.
 */
#include "app/dxf_export_options.h"

#include "core/xml_values.h"

namespace
{

// The units codes a DXF reader knows ($INSUNITS, AutoCAD 2000).
constexpr int32_t largest_dxf_units_code = 20;

} // namespace

// Assigns a freshly constructed object, so the member initialisers in the header are the one
// source of the reset values and a new member is covered without a change here.
void t_dxf_export_options::reset()
{
    *this = t_dxf_export_options();
}

bool t_dxf_export_options::write_xml(pugi::xml_node element) const
{
    write_xml_flag(element, "export_sheet_size", export_sheet_size);
    write_xml_flag(element, "export_parts_size", export_parts_size);
    write_xml_flag(element, "export_parts_label", export_parts_label);
    write_xml_flag(element, "export_sheet_label", export_sheet_label);
    write_xml_flag(element, "export_sheet", export_sheet);
    write_xml_flag(element, "export_sheet_quantity", export_sheet_quantity);
    write_xml_int(element, "measurement_unit", measurement_unit);
    write_xml_real(element, "font_height", font_height);
    write_xml_text(element, "text_layer_name", text_layer_name.c_str());
    write_xml_text(element, "sheet_layer_name", sheet_layer_name.c_str());
    write_xml_text(element, "parts_layer_name", parts_layer_name.c_str());
    write_xml_flag(element, "export_all_diagrams", export_all_diagrams);
    write_xml_flag(element, "export_all_diagrams_in_one_file", export_all_diagrams_in_one_file);
    write_xml_flag(element, "export_customer_name", export_customer_name);
    return true;
}

bool t_dxf_export_options::read_xml(pugi::xml_node element)
{
    export_sheet_size = read_xml_flag(element, "export_sheet_size", true);
    export_parts_size = read_xml_flag(element, "export_parts_size", true);
    export_parts_label = read_xml_flag(element, "export_parts_label", false);
    export_sheet_label = read_xml_flag(element, "export_sheet_label", true);
    export_sheet = read_xml_flag(element, "export_sheet", true);
    export_sheet_quantity = read_xml_flag(element, "export_sheet_quantity", true);
    // A code out of range falls back to 4 instead of the nearest limit, because codes name units
    // and do not form a scale: 20 is kept, while 21 and -1 both become 4.
    measurement_unit = read_xml_int(element, "measurement_unit", 4);
    if (measurement_unit < 0 || measurement_unit > largest_dxf_units_code)
        measurement_unit = 4;
    // The range test that follows is written as a negation so that NaN, for which every comparison
    // is false, also ends up as 50.
    font_height = read_xml_real(element, "font_height", 50.0);
    // Held as the options window holds a typed height: one it would refuse
    // leaves the default rather than a text the drawing cannot place.
    if (!(font_height > 0.0 && font_height <= largest_dxf_font_height))
        font_height = 50.0;
    // Layer "0" exists in every DXF drawing, so the fallback names a layer that needs no
    // definition.
    text_layer_name = read_xml_text(element, "text_layer_name", "0");
    sheet_layer_name = read_xml_text(element, "sheet_layer_name", "0");
    parts_layer_name = read_xml_text(element, "parts_layer_name", "0");
    export_all_diagrams = read_xml_flag(element, "export_all_diagrams", false);
    export_all_diagrams_in_one_file = read_xml_flag(element, "export_all_diagrams_in_one_file", false);
    export_customer_name = read_xml_flag(element, "export_customer_name", true);
    return true;
}
