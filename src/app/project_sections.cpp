/*
 * Copies the interface texts into the plain record the model's text exports take, so the model
 * needs no access to the text table.
 */
#include "app/project_sections.h"

#include "texts/ui_texts.h"

// Reads the text table at the moment of the call, so ask for the captions again after a language
// change instead of keeping them.
t_csv_captions csv_captions_from_ui_texts()
{
    t_csv_captions c;
    c.txt_length = txt_length;
    c.txt_width = txt_width;
    c.txt_quantity = txt_quantity;
    c.txt_label = txt_label;
    c.txt_priority = txt_priority;
    c.txt_price = txt_price;
    c.txt_material = txt_material;
    c.txt_texture = txt_texture;
    c.txt_edge_bands = txt_edge_bands;
    c.txt_grinding = txt_grinding;
    c.txt_customer = txt_customer;
    c.txt_trim = txt_trim;
    c.txt_name = txt_name;
    c.txt_thickness = txt_thickness;
    c.txt_measurement_unit = txt_measurement_unit;
    c.txt_pieces = txt_pieces;
    c.txt_scrap = txt_scrap;
    c.txt_cuts = txt_cuts;
    c.txt_top = txt_top;
    c.txt_bottom = txt_bottom;
    c.txt_texture_direction = txt_texture_direction;
    c.txt_rotation = txt_rotation;
    c.txt_color = txt_color;
    return c;
}
