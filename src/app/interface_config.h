#pragma once
// Everything the interface remembers between runs, kept in "interface.xml":
// the interface settings, the two adhesive-label layouts, the window layout,
// the remembered import column orders and the first-start flag; besides, the
// column-index records of the grids, which are set at every start.

#include "app/adhesive_labels_settings.h"
#include "app/grid_columns.h"
#include "app/interface_layout.h"
#include "app/interface_settings.h"
#include "app/update_check_settings.h"
#include "core/cstring.h"

#include <pugixml.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The file column of each logical column of a table import; -1 for none.
struct t_import_column_order
{
    std::vector<int32_t> indexes;

    int32_t count() const { return static_cast<int32_t>(indexes.size()); }
};

// A table import has far fewer columns; a larger "count" in a file is taken
// as this many.
constexpr int32_t max_import_order_count = 256;

struct t_interface_config
{
    std::array<t_parts_columns, 4> parts_columns;
    std::array<t_stock_columns, 4> stock_columns;
    std::array<t_waste_columns, 4> waste_columns;
    std::array<t_edge_bands_columns, 2> edge_bands_columns;
    std::array<t_extra_components_columns, 2> extra_components_columns;
    std::array<t_materials_columns, 2> materials_columns;
    std::array<t_results_columns, 2> results_columns;
    std::array<t_material_statistics_columns, 3> material_statistics_columns;
    std::array<t_misc_statistics_columns, 3> misc_statistics_columns;
    std::array<t_layouts_columns, 1> layouts_columns;
    std::array<t_polygon_vertices_columns, 1> polygon_vertices_columns;
    t_import_column_order import_parts_order;
    t_import_column_order import_stock_order;
    t_import_column_order import_edge_bands_order;
    t_import_column_order import_extra_components_order;
    t_import_column_order import_sheets_bars_order;
    t_interface_settings interface_settings;
    // Owned by the application, which creates it before the file is read and
    // deletes it after the file is saved; skipped while null.
    t_interface_layout* interface_layout = nullptr;
    t_adhesive_labels_settings demand_labels;
    t_adhesive_labels_settings inventory_labels;
    t_cstring version; // not saved
    bool first_start = true;
    t_update_check_settings update_check;

    t_interface_config() { init_columns(); }
    // Column-index records to their constructor values, import orders empty.
    void init_columns();

    // Writes the file atomically; false, with any old file untouched, when it
    // cannot be written, and `failure`, when given, says why for the user.
    bool save(const std::string& path, bool with_1d, bool with_2d, bool with_shapes,
              std::string* failure = nullptr) const;
    // Fails, with nothing changed, when the file is missing, does not parse
    // or has no top-level "data"; start-up tells the first from the others so
    // that it never writes over a file it could not read.
    t_file_result load(const std::string& path);
    // The document that `save` writes and the parsed document that `load`
    // reads (false without a top-level "data", nothing changed).
    void write_xml(pugi::xml_document& document, bool with_1d, bool with_2d, bool with_shapes) const;
    bool read_xml(const pugi::xml_document& document);

    void write_import_orders(pugi::xml_node parent) const;
    void read_import_orders(pugi::xml_node parent);
};

// The grid defaults of the layout record held by `config` (when there is one):
// column flags and the width lists with their counts.
void reset_interface_layout_grids(t_interface_config& config);
// The working column positions of the main-window grids and statistics tables.
void reset_grid_column_indexes(t_interface_config& config);
