/*
 * Saves the nester's settings as child elements of one XML node and reads them back by the same
 * names. Each setting is handled on its own, so one that is missing does not disturb the others,
 * and both methods return true whatever they meet. The defaults passed when reading repeat the
 * member initialisers of the class, so the two must change together.
 */
#include "model/true_shape_technical_parameters.h"

#include "core/xml_values.h"
#include "model/xml_fields.h"

bool t_true_shape_technical_parameters::write_xml(pugi::xml_node element) const
{
    write_xml_int(element, "optimization_level", optimization_level);
    write_xml_signed_byte(element, "rotation_center", rotation_center);
    write_xml_signed_byte(element, "starting_corner", starting_corner);
    write_xml_signed_byte(element, "starting_direction", starting_direction);
    write_xml_signed_byte(element, "cutter_type", cutter_type);
    write_xml_real(element, "precision", precision);
    write_xml_real(element, "resolution", resolution);
    write_xml_real(element, "cutter_diameter", cutter_diameter);
    write_xml_int(element, "random_seed", random_seed);
    write_xml_int(element, "allow_part_in_part", allow_part_in_part);
    return true;
}

bool t_true_shape_technical_parameters::read_xml(pugi::xml_node element)
{
    optimization_level = read_xml_int(element, "optimization_level", 1);
    resolution = read_xml_real(element, "resolution", 1.0);
    cutter_diameter = read_xml_real(element, "cutter_diameter", 0.0);
    precision = read_xml_real(element, "precision", 1e-6);
    // Passing the member itself as the value for an empty element is what keeps its earlier
    // setting; text that does not start with an acceptable digit gives the default instead.
    starting_direction = read_xml_digit(element, "starting_direction", 0, starting_direction);
    starting_corner = read_xml_digit(element, "starting_corner", 0, starting_corner);
    rotation_center = read_xml_digit(element, "rotation_center", 1, rotation_center);
    cutter_type = read_xml_digit(element, "cutter_type", 0, cutter_type);
    random_seed = read_xml_int(element, "random_seed", 0);
    // Stored as exactly 0 or 1.
    allow_part_in_part = read_xml_flag(element, "allow_part_in_part", true) ? 1 : 0;
    return true;
}
