/*
 * Holds the display, print and export settings, gives them their starting values and moves them to
 * and from an XML element. The constructor takes its values from reset(). write_xml() and
 * read_xml() work on an element supplied by the caller, so the same code serves the combined
 * interface file and the separate file of save_file() and load_file(). Nested records such as
 * fonts and print options write and read their own child elements. A setting that is to outlast a
 * run needs a starting value, a line in the writer and a line in the reader under the same name.
 */
#include "app/interface_settings.h"

#include "app/interface_layout.h"

#include "core/atomic_file.h"
#include "core/xml_values.h"
#include "model/library_lists.h"

// Going through reset() gives a new object and a reset one the same values, with a single list to
// maintain.
t_interface_settings::t_interface_settings()
{
    reset();
}

// Restores every setting listed here and lets the nested records restore themselves. Nothing is
// read or written, so a file on disk keeps its old settings until the next save.
void t_interface_settings::reset()
{
    language = "English";
    show_part_size_2d = true;
    show_part_label_2d = true;
    show_part_size_1d = true;
    show_part_label_1d = true;
    show_customer_name = false;
    show_edge_band = true;
    show_color_pieces_2d = true;
    show_color_pieces_1d = true;
    show_custom_text_for_parts = false;
    horizontal_labels_always = false;
    custom_text_for_parts.clear();
    show_piece_index = false;
    show_edge_band_color = false;
    show_waste_size_2d = false;
    show_waste_size_1d = false;
    show_waste_label_2d = false;
    show_waste_label_1d = false;
    show_cut_index = false;
    show_cut_length = false;
    line_thickness_cuts = 1;
    line_thickness_edge_bands = 1;
    my_company.clear();
    font.reset();
    font_grid.reset();
    // Has to follow font_grid.reset(), so that 14 stands whatever size that call sets. The other
    // two fonts keep the size their own reset() gives them.
    font_grid.size = 14;
    font_print.reset();
    group_similar_layout = true;
    generate_cnc = false;
    show_edge_band_setting_in_new_window = false;
    show_trim_setting_in_new_window = false;
    group_parts_after_loading_from_file = false;
    show_grinding_setting_in_new_window = false;
    group_identical_parts_in_a_single_row = false;
    same_grinding_for_all_edges = false;
    same_edge_bands_for_all_edges = false;
    same_trim_for_all_edges = false;
    what_to_print = false;
    print_options.reset();
    group_identical_parts_1d = false;
    print_statistics_options_1d.reset();
    print_statistics_options_2d.reset();
    print_statistics_options_true_shape.reset();
    print_statistics_options_extra.reset();
    // These margins matter beyond a reset: read_xml() falls back to the margin the object holds,
    // so in a new object 20 is what a missing or refused image margin ends up as.
    image_margin_2d = 20;
    image_margin_1d = 20;
    cell_margin = 1;
    design_margin = 5;
    mirror = true;
    move_pieces = false;
    display_the_size_for_small_waste = true;
    image_size_to_file = 720;
    as_text_1d = false;
    dxf_export_options.reset();
}

// Appends to `element` without clearing it, so the caller must pass a fresh one: a second call on
// the same element would add the nested records twice. Returns true on every path, which leaves
// detecting a failed save to the code that writes the file.
bool t_interface_settings::write_xml(pugi::xml_node element) const
{
    write_xml_flag(element, "show_part_size_2d", show_part_size_2d);
    write_xml_flag(element, "show_waste_size_2d", show_waste_size_2d);
    write_xml_flag(element, "show_part_label_2d", show_part_label_2d);
    write_xml_flag(element, "show_waste_label_2d", show_waste_label_2d);
    write_xml_flag(element, "show_part_size_1d", show_part_size_1d);
    write_xml_flag(element, "show_waste_size_1d", show_waste_size_1d);
    write_xml_flag(element, "show_part_label_1d", show_part_label_1d);
    write_xml_flag(element, "show_waste_label_1d", show_waste_label_1d);
    write_xml_flag(element, "horizontal_labels_always", horizontal_labels_always);
    write_xml_flag(element, "show_cut_length", show_cut_length);
    write_xml_flag(element, "show_customer_name", show_customer_name);
    write_xml_flag(element, "show_color_pieces_2d", show_color_pieces_2d);
    write_xml_flag(element, "show_color_pieces_1d", show_color_pieces_1d);
    write_xml_flag(element, "show_edge_band", show_edge_band);
    write_xml_flag(element, "show_cut_index", show_cut_index);
    write_xml_int(element, "line_thickness_cuts", line_thickness_cuts);
    write_xml_int(element, "line_thickness_edge_bands", line_thickness_edge_bands);
    write_xml_flag(element, "show_piece_index", show_piece_index);
    write_xml_flag(element, "show_edge_band_color", show_edge_band_color);
    write_xml_flag(element, "display_the_size_for_small_waste", display_the_size_for_small_waste);
    // Each nested record gets a child element of its own, which keeps its names apart from those
    // of its neighbours: the three fonts can use the same names inside without clashing.
    font.write_xml(element.append_child("font"));
    font_grid.write_xml(element.append_child("font_grid"));
    font_print.write_xml(element.append_child("font_print"));
    write_xml_flag(element, "group_similar_layout", group_similar_layout);
    write_xml_flag(element, "generate_cnc", generate_cnc);
    write_xml_flag(element, "show_edge_band_setting_in_new_window", show_edge_band_setting_in_new_window);
    write_xml_flag(element, "show_trim_setting_in_new_window", show_trim_setting_in_new_window);
    write_xml_flag(element, "group_parts_after_loading_from_file", group_parts_after_loading_from_file);
    write_xml_flag(element, "show_grinding_setting_in_new_window", show_grinding_setting_in_new_window);
    write_xml_flag(element, "same_grinding_for_all_edges", same_grinding_for_all_edges);
    write_xml_flag(element, "same_edge_bands_for_all_edges", same_edge_bands_for_all_edges);
    write_xml_flag(element, "same_trim_for_all_edges", same_trim_for_all_edges);
    write_xml_flag(element, "what_to_print", what_to_print);
    write_xml_flag(element, "mirror", mirror);
    write_xml_flag(element, "move_pieces", move_pieces);
    write_xml_int(element, "image_margin_2d", image_margin_2d);
    write_xml_int(element, "image_margin_1d", image_margin_1d);
    write_xml_int(element, "image_size_to_file", image_size_to_file);
    write_xml_int(element, "cell_margin", cell_margin);
    write_xml_int(element, "design_margin", design_margin);
    write_xml_flag(element, "group_identical_parts_1d", group_identical_parts_1d);
    write_xml_flag(element, "group_identical_parts_in_a_single_row", group_identical_parts_in_a_single_row);
    write_xml_text(element, "custom_text_for_parts", custom_text_for_parts.c_str());
    write_xml_text(element, "language", language.c_str());
    my_company.write_xml(element.append_child("my_company"));
    // The four statistics records are told apart by the element name alone, so each name here must
    // match the one passed to read_when_present().
    print_statistics_options_1d.write_xml(element.append_child("print_statistics_options_1d"));
    print_statistics_options_2d.write_xml(element.append_child("print_statistics_options_2d"));
    print_statistics_options_true_shape.write_xml(
        element.append_child("print_statistics_options_true_shape"));
    print_statistics_options_extra.write_xml(element.append_child("print_statistics_options_extra"));
    print_options.write_xml(element.append_child("print_options"));
    write_xml_flag(element, "as_text_1d", as_text_1d);
    dxf_export_options.write_xml(element.append_child("dxf_export_options"));
    return true;
}

namespace
{

// Serves any record type that has a read_xml() taking a node. When the child is absent the target
// is not called at all and keeps its present content, unlike the flags, which go to a fixed
// default.
template <typename record> void read_when_present(pugi::xml_node element, const char* name, record& target)
{
    if (const pugi::xml_node child = element.child(name))
        target.read_xml(child);
}

} // namespace

// Reading is not a plain merge with the present settings. An absent flag takes the default in its
// line, while an absent nested record or image margin stays as it was. If move_pieces is true and
// image_margin_2d is 40, an empty element turns move_pieces off but leaves the margin at 40. Call
// reset() first when the result must depend on the file alone. Returns true on every path, even
// for an empty element.
bool t_interface_settings::read_xml(pugi::xml_node element)
{
    show_part_size_2d = read_xml_flag(element, "show_part_size_2d", true);
    show_waste_size_2d = read_xml_flag(element, "show_waste_size_2d", false);
    show_part_label_2d = read_xml_flag(element, "show_part_label_2d", true);
    show_waste_label_2d = read_xml_flag(element, "show_waste_label_2d", false);
    show_part_size_1d = read_xml_flag(element, "show_part_size_1d", true);
    show_waste_size_1d = read_xml_flag(element, "show_waste_size_1d", false);
    show_part_label_1d = read_xml_flag(element, "show_part_label_1d", true);
    show_waste_label_1d = read_xml_flag(element, "show_waste_label_1d", false);
    horizontal_labels_always = read_xml_flag(element, "horizontal_labels_always", false);
    show_cut_length = read_xml_flag(element, "show_cut_length", false);
    show_customer_name = read_xml_flag(element, "show_customer_name", false);
    show_color_pieces_2d = read_xml_flag(element, "show_color_pieces_2d", true);
    show_color_pieces_1d = read_xml_flag(element, "show_color_pieces_1d", true);
    show_edge_band = read_xml_flag(element, "show_edge_band", false);
    show_cut_index = read_xml_flag(element, "show_cut_index", false);
    // The fallback is the constant 1 and not the present thickness, so a missing, negative or
    // oversized value gives 1 even if the object held 3. Zero lies within the accepted range and
    // is kept.
    line_thickness_cuts = read_xml_layout_extent(element, "line_thickness_cuts", 1);
    line_thickness_edge_bands = read_xml_layout_extent(element, "line_thickness_edge_bands", 1);
    show_piece_index = read_xml_flag(element, "show_piece_index", false);
    show_edge_band_color = read_xml_flag(element, "show_edge_band_color", false);
    display_the_size_for_small_waste = read_xml_flag(element, "display_the_size_for_small_waste", true);
    // A font missing from the file stays as it is; in a new object that leaves the grid font at
    // the size of 14 set by reset().
    read_when_present(element, "font", font);
    read_when_present(element, "font_grid", font_grid);
    read_when_present(element, "font_print", font_print);
    group_similar_layout = read_xml_flag(element, "group_similar_layout", true);
    generate_cnc = read_xml_flag(element, "generate_cnc", false);
    show_edge_band_setting_in_new_window =
        read_xml_flag(element, "show_edge_band_setting_in_new_window", false);
    show_trim_setting_in_new_window = read_xml_flag(element, "show_trim_setting_in_new_window", false);
    group_parts_after_loading_from_file =
        read_xml_flag(element, "group_parts_after_loading_from_file", false);
    show_grinding_setting_in_new_window =
        read_xml_flag(element, "show_grinding_setting_in_new_window", false);
    same_grinding_for_all_edges = read_xml_flag(element, "same_grinding_for_all_edges", false);
    same_edge_bands_for_all_edges = read_xml_flag(element, "same_edge_bands_for_all_edges", false);
    same_trim_for_all_edges = read_xml_flag(element, "same_trim_for_all_edges", false);
    what_to_print = read_xml_flag(element, "what_to_print", false);
    mirror = read_xml_flag(element, "mirror", true);
    move_pieces = read_xml_flag(element, "move_pieces", false);
    // Here the present margin is the fallback, for a missing value as well as for one outside 0 to
    // max_layout_extent. With 20 held, a file value of -5 leaves 20 and a value of 0 is taken.
    image_margin_2d = read_xml_layout_extent(element, "image_margin_2d", image_margin_2d);
    image_margin_1d = read_xml_layout_extent(element, "image_margin_1d", image_margin_1d);
    image_size_to_file = read_xml_int(element, "image_size_to_file", 720);
    group_identical_parts_1d = read_xml_flag(element, "group_identical_parts_1d", false);
    group_identical_parts_in_a_single_row =
        read_xml_flag(element, "group_identical_parts_in_a_single_row", false);
    show_custom_text_for_parts = read_xml_flag(element, "show_custom_text_for_parts", false);
    // The fallback is an empty text, so a file without this element clears a text set earlier.
    custom_text_for_parts = read_xml_text(element, "custom_text_for_parts", t_cstring());
    // An absent language goes back to "English", even if another one was in use before the read.
    language = read_xml_text(element, "language", "English");
    read_when_present(element, "my_company", my_company);
    read_when_present(element, "print_statistics_options_1d", print_statistics_options_1d);
    read_when_present(element, "print_statistics_options_2d", print_statistics_options_2d);
    read_when_present(element, "print_statistics_options_true_shape", print_statistics_options_true_shape);
    read_when_present(element, "print_statistics_options_extra", print_statistics_options_extra);
    read_when_present(element, "print_options", print_options);
    as_text_1d = read_xml_flag(element, "as_text_1d", false);
    read_when_present(element, "dxf_export_options", dxf_export_options);
    return true;
}

// Writes these settings alone into a document of their own. The result tells whether the file was
// written; no reason for a failure is asked for or passed on.
bool t_interface_settings::save_file(const std::string& path) const
{
    pugi::xml_document document;
    // Nests the element as t_interface_config::write_xml() does, "interface_settings" inside
    // "data", and under the name that load_file() asks for. The nodes are light handles into the
    // document, so passing on the temporary from append_child() is fine while `document` lives.
    write_xml(document.append_child("data").append_child("interface_settings"));
    return save_xml_file_atomically(path, document);
}

// Hands the file handling to read_library_file() and returns its result, so a caller learns of a
// failure from that and not from read_xml().
t_file_result t_interface_settings::load_file(const std::string& path)
{
    // The callback drops the bool of read_xml(), which carries no information since it is true on
    // every path. It captures `this`, so the settings read go straight into this object and not
    // into a temporary that is swapped in afterwards.
    return read_library_file(path, {"interface_settings"},
                             [this](pugi::xml_node element) { read_xml(element); });
}
