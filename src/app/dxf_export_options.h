#pragma once
// What the DXF export writes of each result sheet.

#include "core/cstring.h"
#include "model/decimal_scaling.h"

#include <pugixml.hpp>

#include <cstdint>

// The tallest text the drawing can use: no length of a plan passes the
// engines' cap, and the sheets of one file stand 1.4 text heights apart, so a
// taller text would push the drawing's coordinates past the digits its
// six-decimal numbers keep.
constexpr double largest_dxf_font_height = decimal_scale_cap;

struct t_dxf_export_options
{
    bool export_all_diagrams = false;
    bool export_all_diagrams_in_one_file = false;
    bool export_sheet_size = true;
    bool export_sheet_label = true;
    bool export_sheet = true;
    bool export_sheet_quantity = true;
    bool export_customer_name = false;
    bool export_parts_size = true;
    bool export_parts_label = false;
    int32_t measurement_unit = 4; // DXF $INSUNITS code; 4 is millimetres
    double font_height = 50.0;    // drawing units
    t_cstring text_layer_name = "0";
    t_cstring parts_layer_name = "0";
    t_cstring sheet_layer_name = "0";

    void reset();
    bool write_xml(pugi::xml_node element) const;
    // Missing elements take the reset values except "export_customer_name",
    // which reads as true. A units code outside the DXF range reads as 4, a
    // text height outside 0 < height <= largest_dxf_font_height as 50.
    bool read_xml(pugi::xml_node element);
};
