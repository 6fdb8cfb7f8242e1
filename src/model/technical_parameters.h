#pragma once
// The optimiser settings of the user: the linear (bar) section, the
// rectangular (sheet) section, the true-shape section, how stock prices are
// meant, the fraction grid and the DXF section. Saved alone as
// "technical.xml" and as the "technical_parameters" element of a project.
//
// Each section has two sets of defaults: the constructor's and the ones its
// XML reader gives a missing element; they differ field by field (a fresh
// record has optimization_level 100, a file without the element reads 1).

#include "core/file_reading.h"
#include "core/fractional_number.h"
#include "model/true_shape_technical_parameters.h"

#include <pugixml.hpp>

#include <cstdint>
#include <string>

class t_linear_technical_parameters
{
  public:
    int32_t optimization_level = 100;
    t_fractional_number cutter_thickness;
    int32_t max_pieces_per_bar = 0;
    t_fractional_number minimal_useful_size;
    t_fractional_number waste_less_equal_to;
    t_fractional_number waste_greater_equal_to;
    double precision = 0.001;
    bool subtract_band_thickness_from_part_size = false;
    bool add_grinding_thickness_to_part_size = false;
    bool force_waste_to_fractional = true;
    int32_t optimization_type = 0;
    int32_t random_seed = 0;
    bool ox_rotation_allowed = true;
    bool oy_rotation_allowed = true;
    bool oz_rotation_allowed = true;
    bool use_global_rotation_for_all_materials = false;

    void construct() { init(); }
    void init() { *this = t_linear_technical_parameters(); }
    bool write_xml(pugi::xml_node element) const;
    bool read_xml(pugi::xml_node element);
    // Rounds the lengths up to multiples of 1/n, stopping at the first that moved.
    bool round_to_grid(int n);
    // Whether any field differs from a fresh record's, which is also what a
    // file without the section leaves.
    bool differs_from_constructor_values() const;
};

class t_rectangular_technical_parameters
{
  public:
    t_fractional_number cutter_thickness;
    t_fractional_number minimal_break_width;
    t_fractional_number minimal_break_length_2d;
    int32_t optimization_level = 100;
    bool cut_all_strips_first = false;
    unsigned char first_direction_multi_stages = 0;
    t_fractional_number size_tolerance;
    t_fractional_number maximal_cut_length = t_fractional_number::from_int(7000);
    t_fractional_number minimal_useful_size;
    int32_t number_of_stages = 0;
    bool only_pieces_of_the_same_size_in_a_strip = false;
    bool single_piece_strips = false;
    unsigned char waste_type = 0;
    double precision = 1e-6;
    int32_t which_optimization_engine = 0;
    int32_t max_digits_after_comma = 3;
    bool force_waste_to_fractional = true;
    bool subtract_band_thickness_from_part_size = false;
    bool add_grinding_thickness_to_part_size = false;
    t_fractional_number edge_band_tollerance;
    bool trim_everything_from_beginning = false;
    int32_t random_seed = 0;

    void construct() { init(); }
    void init() { *this = t_rectangular_technical_parameters(); }
    bool write_xml(pugi::xml_node element) const;
    bool read_xml(pugi::xml_node element);
    bool round_to_grid(int n);
};

class t_dxf_technical_parameters
{
  public:
    bool allow_mix_layers = true;
    double linking_distance = 0.01;

    void init() { *this = t_dxf_technical_parameters(); }
    void set_defaults() { init(); }
    bool write_xml(pugi::xml_node element) const;
    bool read_xml(pugi::xml_node element);
};

class t_technical_parameters
{
  public:
    t_linear_technical_parameters linear;
    t_rectangular_technical_parameters rectangular;
    t_true_shape_technical_parameters true_shape;
    int32_t price_per_what = 0;
    // The fraction grid is 2^(index + 1); the settings offer 0 .. 4.
    int32_t round_to_fractional_index = 3;
    t_dxf_technical_parameters dxf;

    void init() { *this = t_technical_parameters(); }
    void reset_price_and_rounding();
    // The grid denominator of round_to_fractional_index, taken into 0 .. 4.
    int grid_denominator() const;

    // Appends the children to `element` (the "technical_parameters" element).
    // The sections always come in the order rectangular, linear, true_shape, dxf.
    bool write_xml(pugi::xml_node element, bool write_linear, bool write_rectangular,
                   bool write_true_shape_and_dxf) const;
    // A section without its own child is read from `element` itself when that
    // holds the section's keys (the flat layout of older files); a section
    // found in neither place keeps its values, as true_shape and dxf do.
    bool read_xml(pugi::xml_node element);

    // The document that `save_file` writes: "data" > "technical_parameters".
    void write_document(pugi::xml_document& document, bool write_linear, bool write_rectangular,
                        bool write_true_shape_and_dxf) const;
    // Written atomically with a tab as indentation; false when the file was not
    // replaced, and `failure`, when given, says why for the user.
    bool save_file(const std::string& path, bool write_linear, bool write_rectangular,
                   bool write_true_shape_and_dxf, std::string* failure = nullptr) const;
    // Fails, telling a missing file from one that does not read or lacks
    // "data" > "technical_parameters"; the record then keeps its values.
    t_file_result load_file(const std::string& path);

    bool round_to_grid();
};
