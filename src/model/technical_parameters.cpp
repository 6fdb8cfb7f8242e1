/*
 * Converts the optimiser settings between memory and XML and rounds their lengths up to a fraction
 * grid. A save builds a complete document in memory, with a child for each requested section, and
 * then replaces the file; a load finds the settings element and lets each section read itself. A
 * section that is absent keeps its values, but a linear or rectangular section that is present is
 * overwritten in full, with defaults for missing elements. The key lists must therefore follow the
 * section readers, because they decide whether an older flat file holds a section at all.
 */
#include "model/technical_parameters.h"

#include "core/atomic_file.h"
#include "core/xml_values.h"
#include "model/grid_rounding.h"
#include "model/library_lists.h"
#include "model/xml_fields.h"

#include <sstream>

namespace
{
// Fallback for lengths a file lacks. It is default-constructed, like the fields read with it, so a
// missing length comes out the same as in a fresh record.
const t_fractional_number zero;

// Rounds the fields in order and stops at the first that moved.
template <std::size_t N> bool round_fields_up(t_fractional_number* const (&fields)[N], int n)
{
    // One call moves at most one field, so a true result says nothing about the fields after it;
    // only false means that all of them lie on the grid. With n 16, a first field of 0.1 becomes
    // 0.125 and the rest wait for another call.
    for (t_fractional_number* field : fields)
        if (round_up_to_grid(*field, n))
            return true;
    return false;
}
// The keys each section reads, legacy ones included.
const char* const rectangular_keys[] = {"cutter_thickness",
                                        "cutter_thickness_2d",
                                        "minimal_break_width",
                                        "minimal_break_length_2d",
                                        "optimization_level",
                                        "cut_all_strips_first",
                                        "first_direction_multi_stages",
                                        "size_tolerance",
                                        "maximal_cut_length",
                                        "minimal_useful_size",
                                        "minimal_useful_size_2d",
                                        "number_of_stages",
                                        "only_pieces_of_the_same_size_in_a_strip",
                                        "single_piece_strips",
                                        "waste_type",
                                        "precision",
                                        "which_optimization_engine",
                                        "max_digits_after_comma",
                                        "force_waste_to_fractional",
                                        "subtract_band_thickness_from_part_size",
                                        "add_grinding_thickness_to_part_size",
                                        "edge_band_tollerance",
                                        "trim_everything_from_beginning",
                                        "random_seed"};
// Several keys, such as cutter_thickness and precision, stand in both lists, so one of them in a
// flat file makes both sections read that element. A key that read_xml learns has to be added here
// too, or a flat file holding it alone would go unread. The names price_per_what and
// round_to_fractional_index must stay out: they are written beside the sections, and would make a
// file with one section look flat and reset the other.
const char* const linear_keys[] = {"optimization_level",
                                   "cutter_thickness",
                                   "cutter_thickness_1d",
                                   "max_pieces_per_bar",
                                   "minimal_useful_size",
                                   "minimal_useful_size_1d",
                                   "waste_less_equal_to",
                                   "waste_less_equal_to_1d",
                                   "waste_greater_equal_to",
                                   "waste_greater_equal_to_1d",
                                   "precision",
                                   "subtract_band_thickness_from_part_size",
                                   "add_grinding_thickness_to_part_size",
                                   "force_waste_to_fractional",
                                   "optimization_type",
                                   "random_seed",
                                   "ox_rotation_allowed",
                                   "oy_rotation_allowed",
                                   "oz_rotation_allowed",
                                   "use_global_rotation_for_all_materials"};

// Where a section is read from: its own child, or in the flat layout of older
// files the element itself when that holds any of the section's keys; null
// when the element holds neither. A file written with one section only (a
// bar project holds just "linear") must not reset the other to its reader
// defaults.
template <std::size_t N>
pugi::xml_node section_element(pugi::xml_node element, const char* name, const char* const (&keys)[N])
{
    if (const pugi::xml_node child = element.child(name))
        return child;
    // One key is enough, and only direct children count. A flat element with just
    // cutter_thickness_1d is returned for the linear list, while the rectangular list finds
    // nothing in it and that section keeps its values.
    for (const char* key : keys)
        if (element.child(key))
            return element;
    return pugi::xml_node();
}
} // namespace

bool t_linear_technical_parameters::write_xml(pugi::xml_node element) const
{
    // Only the current names are written, never the _1d ones the reader also accepts.
    // differs_from_constructor_values compares this output, so a new field has to be written here
    // to be noticed there as well as to survive a save.
    write_xml_int(element, "random_seed", random_seed);
    write_xml_real(element, "precision", precision);
    write_xml_int(element, "optimization_level", optimization_level);
    write_xml_int(element, "optimization_type", optimization_type);
    write_xml_fraction(element, "cutter_thickness", cutter_thickness);
    write_xml_fraction(element, "minimal_useful_size", minimal_useful_size);
    write_xml_fraction(element, "waste_less_equal_to", waste_less_equal_to);
    write_xml_fraction(element, "waste_greater_equal_to", waste_greater_equal_to);
    write_xml_int(element, "max_pieces_per_bar", max_pieces_per_bar);
    write_xml_flag(element, "subtract_band_thickness_from_part_size", subtract_band_thickness_from_part_size);
    write_xml_flag(element, "add_grinding_thickness_to_part_size", add_grinding_thickness_to_part_size);
    write_xml_flag(element, "force_waste_to_fractional", force_waste_to_fractional);
    write_xml_flag(element, "use_global_rotation_for_all_materials", use_global_rotation_for_all_materials);
    write_xml_flag(element, "ox_rotation_allowed", ox_rotation_allowed);
    write_xml_flag(element, "oy_rotation_allowed", oy_rotation_allowed);
    write_xml_flag(element, "oz_rotation_allowed", oz_rotation_allowed);
    return true;
}

bool t_linear_technical_parameters::read_xml(pugi::xml_node element)
{
    // Every field is assigned, so nothing of the earlier record remains. An empty section gives
    // optimization_level 1, where init gives 100, which is enough for
    // differs_from_constructor_values to return true afterwards.
    optimization_level = read_xml_int(element, "optimization_level", 1);
    cutter_thickness =
        read_xml_fraction(child_or_legacy(element, "cutter_thickness", "cutter_thickness_1d"), zero);
    max_pieces_per_bar = read_xml_int(element, "max_pieces_per_bar", 0);
    minimal_useful_size =
        read_xml_fraction(child_or_legacy(element, "minimal_useful_size", "minimal_useful_size_1d"), zero);
    waste_less_equal_to =
        read_xml_fraction(child_or_legacy(element, "waste_less_equal_to", "waste_less_equal_to_1d"), zero);
    waste_greater_equal_to = read_xml_fraction(
        child_or_legacy(element, "waste_greater_equal_to", "waste_greater_equal_to_1d"), zero);
    // The rectangular reader falls back to 1e-6 instead. In a flat file the two share this
    // element, so a precision of 0.01 there goes to both sections, and without it each takes its
    // own default.
    precision = read_xml_real(element, "precision", 0.001);
    subtract_band_thickness_from_part_size =
        read_xml_flag(element, "subtract_band_thickness_from_part_size", false);
    add_grinding_thickness_to_part_size =
        read_xml_flag(element, "add_grinding_thickness_to_part_size", false);
    force_waste_to_fractional = read_xml_flag(element, "force_waste_to_fractional", true);
    optimization_type = read_xml_int(element, "optimization_type", 0);
    random_seed = read_xml_int(element, "random_seed", 0);
    ox_rotation_allowed = read_xml_flag(element, "ox_rotation_allowed", true);
    oy_rotation_allowed = read_xml_flag(element, "oy_rotation_allowed", true);
    oz_rotation_allowed = read_xml_flag(element, "oz_rotation_allowed", true);
    use_global_rotation_for_all_materials =
        read_xml_flag(element, "use_global_rotation_for_all_materials", false);
    return true;
}

bool t_linear_technical_parameters::round_to_grid(int n)
{
    t_fractional_number* const fields[] = {&cutter_thickness, &minimal_useful_size, &waste_less_equal_to,
                                           &waste_greater_equal_to};
    return round_fields_up(fields, n);
}

bool t_rectangular_technical_parameters::write_xml(pugi::xml_node element) const
{
    write_xml_int(element, "random_seed", random_seed);
    write_xml_real(element, "precision", precision);
    write_xml_fraction(element, "cutter_thickness", cutter_thickness);
    write_xml_fraction(element, "minimal_break_width", minimal_break_width);
    write_xml_fraction(element, "minimal_break_length_2d", minimal_break_length_2d);
    write_xml_fraction(element, "size_tolerance", size_tolerance);
    write_xml_fraction(element, "maximal_cut_length", maximal_cut_length);
    write_xml_fraction(element, "minimal_useful_size", minimal_useful_size);
    write_xml_int(element, "optimization_level", optimization_level);
    write_xml_flag(element, "cut_all_strips_first", cut_all_strips_first);
    write_xml_signed_byte(element, "first_direction_multi_stages", first_direction_multi_stages);
    write_xml_int(element, "number_of_stages", number_of_stages);
    write_xml_flag(element, "only_pieces_of_the_same_size_in_a_strip",
                   only_pieces_of_the_same_size_in_a_strip);
    write_xml_flag(element, "single_piece_strips", single_piece_strips);
    write_xml_signed_byte(element, "waste_type", waste_type);
    write_xml_int(element, "which_optimization_engine", which_optimization_engine);
    write_xml_flag(element, "subtract_band_thickness_from_part_size", subtract_band_thickness_from_part_size);
    write_xml_flag(element, "add_grinding_thickness_to_part_size", add_grinding_thickness_to_part_size);
    write_xml_fraction(element, "edge_band_tollerance", edge_band_tollerance);
    write_xml_flag(element, "trim_everything_from_beginning", trim_everything_from_beginning);
    write_xml_int(element, "max_digits_after_comma", max_digits_after_comma);
    write_xml_flag(element, "force_waste_to_fractional", force_waste_to_fractional);
    return true;
}

bool t_rectangular_technical_parameters::read_xml(pugi::xml_node element)
{
    cutter_thickness =
        read_xml_fraction(child_or_legacy(element, "cutter_thickness", "cutter_thickness_2d"), zero);
    minimal_break_width = read_xml_fraction(element, "minimal_break_width", zero);
    minimal_break_length_2d = read_xml_fraction(element, "minimal_break_length_2d", zero);
    // An empty section gives optimization_level 1, number_of_stages 3 and max_digits_after_comma
    // 1, where init gives 100, 0 and 3, so reading one is no substitute for init.
    optimization_level = read_xml_int(element, "optimization_level", 1);
    cut_all_strips_first = read_xml_flag(element, "cut_all_strips_first", false);
    // The present value goes into the read beside the 0, here and for waste_type; the other fields
    // depend on the file and fixed defaults alone.
    first_direction_multi_stages =
        read_xml_digit(element, "first_direction_multi_stages", 0, first_direction_multi_stages);
    size_tolerance = read_xml_fraction(element, "size_tolerance", zero);
    // The one length here that does not fall back to zero; 7000 is also the constructor's value.
    maximal_cut_length =
        read_xml_fraction(element, "maximal_cut_length", t_fractional_number::from_int(7000));
    minimal_useful_size =
        read_xml_fraction(child_or_legacy(element, "minimal_useful_size", "minimal_useful_size_2d"), zero);
    // Read as written: 0 and the negative values leave the number of stages
    // to the engine, which is not what 1 would ask for.
    number_of_stages = read_xml_int(element, "number_of_stages", 3);
    only_pieces_of_the_same_size_in_a_strip =
        read_xml_flag(element, "only_pieces_of_the_same_size_in_a_strip", false);
    single_piece_strips = read_xml_flag(element, "single_piece_strips", false);
    waste_type = read_xml_digit(element, "waste_type", 0, waste_type);
    precision = read_xml_real(element, "precision", 1e-6);
    which_optimization_engine = read_xml_int(element, "which_optimization_engine", 0);
    max_digits_after_comma = read_xml_int(element, "max_digits_after_comma", 1);
    force_waste_to_fractional = read_xml_flag(element, "force_waste_to_fractional", true);
    subtract_band_thickness_from_part_size =
        read_xml_flag(element, "subtract_band_thickness_from_part_size", false);
    add_grinding_thickness_to_part_size =
        read_xml_flag(element, "add_grinding_thickness_to_part_size", false);
    edge_band_tollerance = read_xml_fraction(element, "edge_band_tollerance", zero);
    trim_everything_from_beginning = read_xml_flag(element, "trim_everything_from_beginning", false);
    random_seed = read_xml_int(element, "random_seed", 0);
    return true;
}

bool t_rectangular_technical_parameters::round_to_grid(int n)
{
    // A whole number such as the default maximal_cut_length of 7000 is already a multiple of 1/n
    // and does not stop the walk.
    t_fractional_number* const fields[] = {
        &cutter_thickness,   &minimal_break_width, &minimal_break_length_2d, &size_tolerance,
        &maximal_cut_length, &minimal_useful_size, &edge_band_tollerance};
    return round_fields_up(fields, n);
}

bool t_dxf_technical_parameters::write_xml(pugi::xml_node element) const
{
    write_xml_real(element, "linking_distance", linking_distance);
    write_xml_flag(element, "allow_mix_layers", allow_mix_layers);
    return true;
}

bool t_dxf_technical_parameters::read_xml(pugi::xml_node element)
{
    // Both fallbacks equal the constructor's values, so an empty dxf element reads like init.
    linking_distance = read_xml_real(element, "linking_distance", 0.01);
    allow_mix_layers = read_xml_flag(element, "allow_mix_layers", true);
    return true;
}

void t_technical_parameters::reset_price_and_rounding()
{
    // The same values that the constructor gives and read_xml falls back to; index 3 means a grid
    // of 1/16. The sections are left alone.
    price_per_what = 0;
    round_to_fractional_index = 3;
}

bool t_linear_technical_parameters::differs_from_constructor_values() const
{
    // Compared as written, field by field as the file holds them.
    const auto text_of = [](const t_linear_technical_parameters& linear)
    {
        // A new document for each record, with the same root name in both, so that only field
        // values can make the texts differ. Two values that the writer prints alike count as
        // equal.
        pugi::xml_document document;
        linear.write_xml(document.append_child("linear"));
        std::ostringstream text;
        document.save(text, "", pugi::format_raw);
        return text.str();
    };
    return text_of(*this) != text_of(t_linear_technical_parameters());
}

int t_technical_parameters::grid_denominator() const
{
    // Index 0 gives 2, 3 gives 16 and 4 gives 32; an index of 9 set directly in the field is
    // treated as 4.
    return fraction_grid_denominator(round_to_fractional_index);
}

bool t_technical_parameters::write_xml(pugi::xml_node element, bool write_linear, bool write_rectangular,
                                       bool write_true_shape_and_dxf) const
{
    write_xml_int(element, "price_per_what", price_per_what);
    write_xml_int(element, "round_to_fractional_index", round_to_fractional_index);
    // append_child adds without looking for an existing section, while read_xml takes the first
    // child of a name. Pass an element without sections, or an old one would hide the new.
    if (write_rectangular)
        rectangular.write_xml(element.append_child("rectangular"));
    if (write_linear)
        linear.write_xml(element.append_child("linear"));
    if (write_true_shape_and_dxf)
    {
        true_shape.write_xml(element.append_child("true_shape"));
        dxf.write_xml(element.append_child("dxf"));
    }
    return true;
}

bool t_technical_parameters::read_xml(pugi::xml_node element)
{
    // Unlike an absent section, an absent price_per_what or index is not kept but reset, to 0 and
    // 3.
    price_per_what = read_xml_int(element, "price_per_what", 0);
    // The index becomes an exponent of the grid; a file must not push it out
    // of the range the settings offer.
    round_to_fractional_index = clamp_fractional_index(read_xml_int(element, "round_to_fractional_index", 3));
    if (const pugi::xml_node rectangular_element = section_element(element, "rectangular", rectangular_keys))
        rectangular.read_xml(rectangular_element);
    // In the flat layout this can be the same element that the rectangular section was read from;
    // each reader picks out its own keys.
    if (const pugi::xml_node linear_element = section_element(element, "linear", linear_keys))
        linear.read_xml(linear_element);
    // No key list here: true_shape and dxf are read from their own child or not at all.
    if (const pugi::xml_node true_shape_element = element.child("true_shape"))
        true_shape.read_xml(true_shape_element);
    if (const pugi::xml_node dxf_element = element.child("dxf"))
        dxf.read_xml(dxf_element);
    return true;
}

void t_technical_parameters::write_document(pugi::xml_document& document, bool write_linear,
                                            bool write_rectangular, bool write_true_shape_and_dxf) const
{
    // The document should come in empty, as each call appends another data root.
    write_xml(document.append_child("data").append_child("technical_parameters"), write_linear,
              write_rectangular, write_true_shape_and_dxf);
}

bool t_technical_parameters::save_file(const std::string& path, bool write_linear, bool write_rectangular,
                                       bool write_true_shape_and_dxf, std::string* failure) const
{
    pugi::xml_document document;
    write_document(document, write_linear, write_rectangular, write_true_shape_and_dxf);
    return save_xml_file_atomically(path, document, "\t", failure);
}

t_file_result t_technical_parameters::load_file(const std::string& path)
{
    // Nothing is reset first, so sections the file lacks keep what the record held before. A
    // caller that wants defaults for them calls init before loading.
    return read_library_file(path, {"technical_parameters"},
                             [this](pugi::xml_node element) { read_xml(element); });
}

bool t_technical_parameters::round_to_grid()
{
    const int n = grid_denominator();
    // Both results are taken before the ||, which would otherwise skip the rectangular section
    // whenever a linear length moved. At index 3, a cutter_thickness of 0.1 becomes 0.125 in both
    // sections in the same call, while later lengths wait for the next; repeat until false to
    // bring them all onto the grid.
    const bool linear_changed = linear.round_to_grid(n);
    const bool rectangular_changed = rectangular.round_to_grid(n);
    return linear_changed || rectangular_changed;
}
