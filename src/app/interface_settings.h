#pragma once
// The user's display, print and export options, the interface language and
// the three fonts (drawings, grids, printouts).

#include "app/dxf_export_options.h"
#include "app/font_record.h"
#include "app/my_company.h"
#include "app/print_options.h"
#include "core/cstring.h"
#include "core/file_reading.h"

#include <pugixml.hpp>

#include <cstdint>

struct t_interface_settings
{
    t_cstring language;
    bool show_part_size_2d;
    bool show_part_label_2d;
    bool show_part_size_1d;
    bool show_part_label_1d;
    bool show_customer_name;
    bool show_edge_band;
    bool show_color_pieces_2d;
    bool show_color_pieces_1d;
    bool show_custom_text_for_parts;
    bool horizontal_labels_always;
    t_cstring custom_text_for_parts;
    bool show_piece_index;
    bool show_edge_band_color;
    bool show_waste_size_2d;
    bool show_waste_size_1d;
    bool show_waste_label_2d;
    bool show_waste_label_1d;
    bool show_cut_index;
    bool show_cut_length;
    int32_t line_thickness_cuts;
    int32_t line_thickness_edge_bands;
    t_my_company my_company;
    t_font_record font;
    t_font_record font_grid;
    t_font_record font_print;
    bool group_similar_layout;
    bool generate_cnc;
    bool show_edge_band_setting_in_new_window;
    bool show_trim_setting_in_new_window;
    bool group_parts_after_loading_from_file;
    bool show_grinding_setting_in_new_window;
    bool group_identical_parts_in_a_single_row;
    bool same_grinding_for_all_edges;
    bool same_edge_bands_for_all_edges;
    bool same_trim_for_all_edges;
    bool what_to_print;
    t_print_options print_options;
    bool group_identical_parts_1d;
    t_print_statistics_options print_statistics_options_1d;
    t_print_statistics_options print_statistics_options_2d;
    t_print_statistics_options print_statistics_options_true_shape;
    t_print_statistics_options print_statistics_options_extra;
    int32_t image_margin_2d; // pixels around a sheet diagram
    int32_t image_margin_1d;
    int32_t cell_margin;
    int32_t design_margin;
    bool mirror;
    bool move_pieces;
    bool display_the_size_for_small_waste;
    int32_t image_size_to_file;
    bool as_text_1d;
    t_dxf_export_options dxf_export_options;

    t_interface_settings();
    void reset();
    // Children of `element` (an "interface_settings" made by the caller).
    // "show_custom_text_for_parts" is not written.
    bool write_xml(pugi::xml_node element) const;
    // A missing element takes the reset value except: "show_edge_band" reads
    // as false; the image margins, and the sub-records, stay as they are;
    // "cell_margin" and "design_margin" are never read.
    bool read_xml(pugi::xml_node element);

    // The record alone in a document "data" > "interface_settings".
    bool save_file(const std::string& path) const;
    // Fails, telling a missing file from one that does not read.
    t_file_result load_file(const std::string& path);
};
