#pragma once
// The column captions of the text exports of the data model. They are UI texts
// of the current language, which the application owns; the model takes them
// from the caller as plain texts so that it does not depend on the application.
// A default-constructed record holds the English texts.

#include <string>

struct t_csv_captions
{
    std::string txt_length = "Length";
    std::string txt_width = "Width";
    std::string txt_quantity = "Quantity";
    std::string txt_label = "Label";
    std::string txt_priority = "Priority";
    std::string txt_price = "Price";
    std::string txt_material = "Material";
    std::string txt_texture = "Texture";
    std::string txt_edge_bands = "Edge bands";
    std::string txt_grinding = "Grinding";
    std::string txt_customer = "Customer";
    std::string txt_trim = "Trim";
    std::string txt_name = "Name";
    std::string txt_thickness = "Thickness";
    std::string txt_measurement_unit = "Measurement unit";
    std::string txt_pieces = "Pieces";
    std::string txt_scrap = "Scrap";
    std::string txt_cuts = "Cuts";
    std::string txt_top = "Top";
    std::string txt_bottom = "Bottom";
    std::string txt_texture_direction = "Texture direction";
    std::string txt_rotation = "Rotation";
    std::string txt_color = "Color";
};
