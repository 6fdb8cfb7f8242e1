#pragma once
// The window layout remembered between runs: panel arrangement, splitter
// positions, column visibility flags and the column widths of every grid.

#include <pugixml.hpp>

#include <cstdint>
#include <vector>

// The largest size or position in pixels a window of the program takes from
// a file: wider than any screen. A value read outside 0..max_layout_extent
// (negative, or 2^31 - 1) is no layout a screen shows: the toolkit asserts on
// negative column widths, takes a negative sash position from the other side
// and overflows its sums of huge widths. Such a value leaves what was there
// before the file was read, the default.
constexpr int32_t max_layout_extent = 16384;

// The child's integer when it lies within 0..max_layout_extent, else `kept`.
int32_t read_xml_layout_extent(pugi::xml_node parent, const char* name, int32_t kept);

// Pixel widths of one grid: entry 0 the row labels, entry i + 1 column i. The
// capacity is fixed by the program and every entry starts at 0; the count is
// set by the grid defaults and never read from a file.
struct t_width_list
{
    explicit t_width_list(int32_t capacity) : entries(capacity, 0) {}

    std::vector<int32_t> entries;
    int32_t count = 0;

    int32_t capacity() const { return static_cast<int32_t>(entries.size()); }
    // The first entries take `widths` (as many as fit) and the count becomes
    // `new_count`, at most the capacity.
    void set(int32_t new_count, std::initializer_list<int32_t> widths);
};

struct t_interface_layout
{
    bool two_panels = false;
    int32_t PartsPanelHeight = 400;
    int32_t BasicDataWidth = 500;
    int32_t products_panel_width = 300;

    // The grids take their columns from the column-index records; these flags
    // are only kept, saved and loaded.
    bool show_parts_index_column = false;
    bool show_parts_grain_column = false;
    bool show_parts_edge_bands_column = false;
    bool show_parts_grinding_column = false;
    bool show_parts_customer_column = false;
    bool show_parts_use_it_column = true;
    bool show_parts_color_column = true;
    bool show_parts_angles_columns = false;
    bool show_parts_shape_column = false;
    bool show_parts_mirror_column = false;
    bool show_parts_size_columns = true;
    bool show_stock_index_column = true;
    bool show_stock_shape_column = false;
    bool show_stock_size_columns = true;
    bool show_stock_priority_column = true;
    bool show_stock_price_column = true;
    bool show_stock_trim_column = false;
    bool show_stock_use_it_column = true;

    t_width_list PartsColsWidth{23};
    t_width_list StockColsWidth{16};
    t_width_list products_cols_width{5};
    t_width_list products_PartsColsWidth{23};
    t_width_list DemandUtilizationColsWidth1D{23};
    t_width_list InventoryUtilizationColsWidth1D{16};
    t_width_list ReusedWasteColsWidth1D{5};
    t_width_list GarbageWasteColsWidth1D{5};
    t_width_list MaterialStatisticsColsWidth1D{11};
    t_width_list CutsColsWidth1D{8};
    t_width_list MiscelColsWidth1D{2};
    t_width_list GraphicColsWidth1D{8};
    t_width_list DemandUtilizationColsWidth2D{23};
    t_width_list InventoryUtilizationColsWidth2D{16};
    t_width_list ReusedWasteColsWidth2D{5};
    t_width_list GarbageWasteColsWidth2D{5};
    t_width_list MaterialStatisticsColsWidth2D{12};
    t_width_list CutsColsWidth2D{8};
    t_width_list MiscelColsWidth2D{2};
    t_width_list DiagramColsWidth2D{8};
    t_width_list edge_bands_stats_cols_width{4};
    t_width_list extra_components_stats_cols_width{5};
    t_width_list misc_extra_stats_cols_width{2};
    t_width_list ImportPartsColsWidth{19};

    int32_t OpenDemandFilterIndex = 1;
    int32_t SaveDemandFilterIndex = 1;
    int32_t OpenInventoryFilterIndex = 1;

    t_interface_layout() { reset(); }
    // Panels, splitters and filter indexes; every width count 0. Leaves the
    // column flags and the width entries as they are.
    void reset();
    // The flags choose optional groups: bar (1D) widths and flags, sheet (2D)
    // widths and flags, shape flags.
    bool write_xml(pugi::xml_node element, bool with_1d, bool with_2d, bool with_shapes) const;
    bool read_xml(pugi::xml_node element);
};
