#pragma once
// The project file: one XML document (root "data") that can hold everything
// the user works on. Every section is optional: the writer writes the
// sections it is given, the reader reads the sections it is asked for. Each
// section is written and read by its owner's own XML operations.
//
// The project file is the user's work: a file that does not parse or has no
// "data" changes nothing on loading, and saving replaces the file atomically,
// so a failed save leaves the old file as it was and reports failure.

#include "core/file_reading.h"
#include "model/edge_band.h"
#include "model/extra_component.h"
#include "model/parts_list.h"
#include "model/product.h"
#include "model/rectangular_material.h"
#include "model/result_bar.h"
#include "model/result_sheet.h"
#include "model/result_true_shape_sheet.h"
#include "model/stock_list.h"
#include "model/technical_parameters.h"

#include <pugixml.hpp>

#include <string>
#include <vector>

// A section owned outside the data model (the interface settings, an
// adhesive-label layout, the record of file names): the application adapts
// its record to this.
class t_xml_section
{
  public:
    virtual ~t_xml_section() = default;
    // Appends the record's children to the given element.
    virtual bool write_xml(pugi::xml_node element) const = 0;
    // Reads them back; a null element gives every value its reader default.
    virtual bool read_xml(pugi::xml_node element) = 0;
};

// What a project file holds; a null pointer is a section not written (or not
// read). Saving only reads the records.
struct t_project_content
{
    t_parts_list* parts = nullptr;
    t_component_ref_list* demand_components = nullptr;
    t_stock_list* stock = nullptr;
    t_technical_parameters* technical = nullptr;
    t_rectangular_material_list* materials = nullptr;
    t_linear_material_list* linear_materials = nullptr;
    t_edge_band_list* edge_bands = nullptr;
    t_extra_component_list* extra_components = nullptr;
    t_product_list* products = nullptr;
    std::vector<t_result_sheet>* result_sheets = nullptr;
    std::vector<t_result_bar>* cut_bars = nullptr;
    std::vector<t_result_true_shape_sheet>* true_shape_sheets = nullptr;
    // Its five children go directly into "data".
    t_xml_section* file_names = nullptr;
    t_xml_section* interface_settings = nullptr;
    t_xml_section* demand_labels = nullptr;
    t_xml_section* inventory_labels = nullptr;
};

// The sections a load reads.
struct t_project_load_choice
{
    bool parts = false;
    bool stock = false;
    bool technical = false;
    bool materials = false;
    bool edge_bands = false;
    bool extra_components = false;
    bool products = false;
    bool rectangular_results = false;
    bool linear_results = false;
    bool true_shape_results = false;
    bool interface = false;
};

// The sections the true-shape save writes besides those given as records.
struct t_project_save_choice
{
    bool parts = false;
    bool stock = false;
    bool technical = false;
    bool results = false;
};

struct t_project_probe
{
    bool parts = false;
    bool stock = false;
    bool technical_parameters = false;
    bool results = false;
    bool materials = false;
    bool products = false;
};

struct t_project_probe_detailed
{
    bool parts = false;
    bool stock = false;
    bool technical_parameters = false;
    bool rectangular_materials = false;
    bool edge_bands = false;
    bool extra_components = false;
    bool products = false;
    bool rectangular_results = false;
    bool linear_results = false;
};

// Parts, demand components, stock, sheet materials (with edge bands and extra
// components inside the same "materials"), products, technical parameters
// (rectangular section, linear only with cut bars), interface settings with
// the label layouts, rectangular and linear results, file names. On failure
// `failure`, when given, says why for the user.
bool save_project_file(const std::string& path, const t_project_content& content,
                       std::string* failure = nullptr);
// Fails, changing nothing, when the file is missing (told apart), does not
// parse, has no "data", or holds in a chosen section a length that does not
// read (the refusal names its record and field). The result lists given are
// always emptied.
t_file_result load_project_file(const std::string& path, const t_project_content& content,
                                const t_project_load_choice& choice);
// False when the file would not load; `refusal`, when given, then says why
// (as the loader would), so the caller need not read the file again to tell.
bool probe_project_file(const std::string& path, t_project_probe& probe, t_file_result* refusal = nullptr);
bool probe_project_file_detailed(const std::string& path, t_project_probe_detailed& probe);

// The demand alone: parts and their component references. Both lists count
// as saved once the file was written or read.
bool save_demand_file(const std::string& path, t_parts_list& parts, t_component_ref_list& demand_components);
t_file_result load_demand_file(const std::string& path, t_parts_list& parts,
                               t_component_ref_list& demand_components);

// Rows in their true-shape form and true-shape results beside the others.
bool save_true_shape_project_file(const std::string& path, const t_project_content& content,
                                  const t_project_save_choice& choice);
t_file_result load_true_shape_project_file(const std::string& path, const t_project_content& content,
                                           const t_project_load_choice& choice);

// Rows in their bar form, bar materials and cut bars.
bool save_linear_project_file(const std::string& path, const t_project_content& content);
t_file_result load_linear_project_file(const std::string& path, const t_project_content& content,
                                       const t_project_load_choice& choice);
