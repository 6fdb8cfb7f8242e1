/*
 * Keeps the window layout in XML, driven by tables that tie an element name to a member of
 * t_interface_layout. write_xml() asks a predicate for each row whether the bar, sheet or shape
 * options call for it, while read_xml() tries every row regardless of those options. Pixel values
 * pass a range test on the way in, and a refused one leaves the present value. Each width list has
 * a count that decides how many entries are written and read, so the counts must be set before a
 * file is read.
 */
#include "app/interface_layout.h"

#include "core/xml_values.h"

#include <algorithm>

// Passing `kept` as the reader's default makes a missing child and an out-of-range one end alike.
// With 500 kept, 16384 is accepted, while 16385 and -20 both give 500. `kept` itself is not
// tested.
int32_t read_xml_layout_extent(pugi::xml_node parent, const char* name, int32_t kept)
{
    const int32_t value = read_xml_int(parent, name, kept);
    return value >= 0 && value <= max_layout_extent ? value : kept;
}

// Both limits come from the capacity, so neither the count nor the copy can pass the end of
// `entries`: a capacity of 5 turns a count of 8 into 5. Entries beyond the given widths keep their
// old values, even when the new count includes them.
void t_width_list::set(int32_t new_count, std::initializer_list<int32_t> widths)
{
    count = std::clamp(new_count, 0, capacity());
    std::copy_n(widths.begin(), std::min<std::size_t>(widths.size(), entries.size()), entries.begin());
}

namespace
{

// Tells width_list_is_written() which option a list depends on; reading ignores it.
enum class t_width_group
{
    always,
    with_1d,
    with_2d,
    other
};

// A member pointer instead of an address lets one constant table serve every layout object,
// through this->*list.
struct t_width_element
{
    const char* name;
    t_width_list t_interface_layout::*list;
    t_width_group group;
};

// In the order they are written.
const t_width_element width_elements[] = {
    {"PartsColsWidth", &t_interface_layout::PartsColsWidth, t_width_group::always},
    {"StockColsWidth", &t_interface_layout::StockColsWidth, t_width_group::always},
    {"DemandUtilizationColsWidth1D", &t_interface_layout::DemandUtilizationColsWidth1D,
     t_width_group::with_1d},
    {"InventoryUtilizationColsWidth1D", &t_interface_layout::InventoryUtilizationColsWidth1D,
     t_width_group::with_1d},
    {"ReusedWasteColsWidth1D", &t_interface_layout::ReusedWasteColsWidth1D, t_width_group::with_1d},
    {"GarbageWasteColsWidth1D", &t_interface_layout::GarbageWasteColsWidth1D, t_width_group::with_1d},
    {"MaterialStatisticsColsWidth1D", &t_interface_layout::MaterialStatisticsColsWidth1D,
     t_width_group::with_1d},
    {"CutsColsWidth1D", &t_interface_layout::CutsColsWidth1D, t_width_group::with_1d},
    {"MiscelColsWidth1D", &t_interface_layout::MiscelColsWidth1D, t_width_group::with_1d},
    {"GraphicColsWidth1D", &t_interface_layout::GraphicColsWidth1D, t_width_group::with_1d},
    {"ImportPartsColsWidth", &t_interface_layout::ImportPartsColsWidth, t_width_group::with_1d},
    {"DemandUtilizationColsWidth2D", &t_interface_layout::DemandUtilizationColsWidth2D,
     t_width_group::with_2d},
    {"InventoryUtilizationColsWidth2D", &t_interface_layout::InventoryUtilizationColsWidth2D,
     t_width_group::with_2d},
    {"ReusedWasteColsWidth2D", &t_interface_layout::ReusedWasteColsWidth2D, t_width_group::with_2d},
    {"GarbageWasteColsWidth2D", &t_interface_layout::GarbageWasteColsWidth2D, t_width_group::with_2d},
    {"MaterialStatisticsColsWidth2D", &t_interface_layout::MaterialStatisticsColsWidth2D,
     t_width_group::with_2d},
    {"CutsColsWidth2D", &t_interface_layout::CutsColsWidth2D, t_width_group::with_2d},
    {"MiscelColsWidth2D", &t_interface_layout::MiscelColsWidth2D, t_width_group::with_2d},
    {"DiagramColsWidth2D", &t_interface_layout::DiagramColsWidth2D, t_width_group::with_2d},
    {"edge_bands_stats_cols_width", &t_interface_layout::edge_bands_stats_cols_width, t_width_group::other},
    {"extra_components_stats_cols_width", &t_interface_layout::extra_components_stats_cols_width,
     t_width_group::other},
    {"misc_extra_stats_cols_width", &t_interface_layout::misc_extra_stats_cols_width, t_width_group::other},
    {"products_cols_width", &t_interface_layout::products_cols_width, t_width_group::other},
    {"products_PartsColsWidth", &t_interface_layout::products_PartsColsWidth, t_width_group::other},
};

struct t_flag_element
{
    const char* name;
    bool t_interface_layout::*flag;
    bool missing; // reader default
};

// Makes the element name and the member pointer from the same identifier, so the two cannot drift
// apart. Renaming a flag member therefore also renames its element, and files written before no
// longer supply it.
#define QUIL_LAYOUT_FLAG(name, missing)                                                                      \
    {                                                                                                        \
#name, &t_interface_layout::name, missing                                                            \
    }
const t_flag_element parts_flags[] = {
    QUIL_LAYOUT_FLAG(show_parts_index_column, true),
    QUIL_LAYOUT_FLAG(show_parts_use_it_column, true),
    QUIL_LAYOUT_FLAG(show_parts_size_columns, true),
    QUIL_LAYOUT_FLAG(show_parts_shape_column, true),
    QUIL_LAYOUT_FLAG(show_parts_mirror_column, false),
    QUIL_LAYOUT_FLAG(show_parts_customer_column, true),
    QUIL_LAYOUT_FLAG(show_parts_color_column, true),
    QUIL_LAYOUT_FLAG(show_parts_angles_columns, true),
    QUIL_LAYOUT_FLAG(show_parts_edge_bands_column, false),
    QUIL_LAYOUT_FLAG(show_parts_grinding_column, false),
    QUIL_LAYOUT_FLAG(show_parts_grain_column, false),
};
const t_flag_element stock_flags[] = {
    QUIL_LAYOUT_FLAG(show_stock_index_column, false),   QUIL_LAYOUT_FLAG(show_stock_use_it_column, true),
    QUIL_LAYOUT_FLAG(show_stock_size_columns, true),    QUIL_LAYOUT_FLAG(show_stock_shape_column, true),
    QUIL_LAYOUT_FLAG(show_stock_priority_column, true), QUIL_LAYOUT_FLAG(show_stock_price_column, true),
    QUIL_LAYOUT_FLAG(show_stock_trim_column, false),
};
#undef QUIL_LAYOUT_FLAG

// Compares member pointers, not names. The mirror flag belongs to this group as well, although it
// has no "shape" in its name.
bool is_shape_flag(const t_flag_element& flag)
{
    return flag.flag == &t_interface_layout::show_parts_shape_column ||
           flag.flag == &t_interface_layout::show_parts_mirror_column ||
           flag.flag == &t_interface_layout::show_stock_shape_column;
}

// Flags not singled out here are written whatever the options. A flag that is left out of the file
// takes its `missing` value at the next read, not the value it had when saved: saving
// show_parts_shape_column as false without shapes brings it back as true.
bool flag_is_written(const t_flag_element& flag, bool with_1d, bool with_2d, bool with_shapes)
{
    if (is_shape_flag(flag))
        return with_shapes;
    if (flag.flag == &t_interface_layout::show_parts_angles_columns)
        return with_1d;
    if (flag.flag == &t_interface_layout::show_parts_edge_bands_column ||
        flag.flag == &t_interface_layout::show_parts_grinding_column ||
        flag.flag == &t_interface_layout::show_parts_grain_column)
        return with_2d;
    return true;
}

bool width_list_is_written(const t_width_element& element, const t_width_list& list, bool with_1d,
                           bool with_2d)
{
    switch (element.group)
    {
    case t_width_group::always:
        return true;
    // Unlike the two groups below, the 1D lists are written even when their count is 0, which
    // gives an element without widths.
    case t_width_group::with_1d:
        return with_1d;
    case t_width_group::with_2d:
        return with_2d && list.count != 0;
    case t_width_group::other:
        return list.count != 0;
    }
    // Reached only if `group` holds none of the enumerators; it gives the function a value on
    // every path.
    return false;
}

// Writes `count` entries and not the whole capacity, and leaves the count itself out of the file.
void write_width_list(pugi::xml_node parent, const char* name, const t_width_list& list)
{
    pugi::xml_node element = parent.append_child(name);
    for (int32_t i = 0; i < list.count; ++i)
        write_xml_int(element, xml_indexed_name('w', i).c_str(), list.entries[i]);
}

// Takes at most `count` widths, so a list whose count is still 0 ignores its element altogether,
// and widths in the file beyond the count are dropped.
void read_width_list(pugi::xml_node element, t_width_list& list)
{
    // The values are read into a copy, so that a bad one can be refused without losing the old
    // width. If the entries are 30 and 65 and the file gives -1 and 80, the result is 30 and 80.
    // Entries that were not read compare equal to themselves and stay as they are.
    std::vector<int32_t> read(list.entries);
    read_xml_indexed_ints(element, 'w', read.data(), list.count);
    for (std::size_t i = 0; i < read.size(); ++i)
        if (read[i] >= 0 && read[i] <= max_layout_extent)
            list.entries[i] = read[i];
}

} // namespace

void t_interface_layout::reset()
{
    two_panels = false;
    PartsPanelHeight = 400;
    BasicDataWidth = 500;
    products_panel_width = 300;
    // With the counts at 0 a following read_xml() takes no widths at all, so each list needs a
    // set() again before loading.
    for (const t_width_element& width : width_elements)
        (this->*width.list).count = 0;
    OpenDemandFilterIndex = 1;
    SaveDemandFilterIndex = 1;
    OpenInventoryFilterIndex = 1;
}

// Returns true on every path; the result says nothing about the file, which is saved elsewhere.
bool t_interface_layout::write_xml(pugi::xml_node element, bool with_1d, bool with_2d, bool with_shapes) const
{
    write_xml_flag(element, "two_panels", two_panels);
    for (const t_flag_element& flag : parts_flags)
        if (flag_is_written(flag, with_1d, with_2d, with_shapes))
            write_xml_flag(element, flag.name, this->*flag.flag);
    for (const t_flag_element& flag : stock_flags)
        if (flag_is_written(flag, with_1d, with_2d, with_shapes))
            write_xml_flag(element, flag.name, this->*flag.flag);
    write_xml_int(element, "PartsPanelHeight", PartsPanelHeight);
    write_xml_int(element, "BasicDataWidth", BasicDataWidth);
    write_xml_int(element, "products_panel_width", products_panel_width);
    for (const t_width_element& width : width_elements)
        if (width_list_is_written(width, this->*width.list, with_1d, with_2d))
            write_width_list(element, width.name, this->*width.list);
    write_xml_int(element, "OpenDemandFilterIndex", OpenDemandFilterIndex);
    write_xml_int(element, "SaveDemandFilterIndex", SaveDemandFilterIndex);
    write_xml_int(element, "OpenInventoryFilterIndex", OpenInventoryFilterIndex);
    return true;
}

// Elements are found by name, so their order in the file does not matter. Panel sizes, filter
// indexes and widths keep their present values when absent.
bool t_interface_layout::read_xml(pugi::xml_node element)
{
    two_panels = read_xml_flag(element, "two_panels", two_panels);
    PartsPanelHeight = read_xml_layout_extent(element, "PartsPanelHeight", PartsPanelHeight);
    BasicDataWidth = read_xml_layout_extent(element, "BasicDataWidth", BasicDataWidth);
    products_panel_width = read_xml_layout_extent(element, "products_panel_width", products_panel_width);
    OpenDemandFilterIndex = read_xml_int(element, "OpenDemandFilterIndex", OpenDemandFilterIndex);
    SaveDemandFilterIndex = read_xml_int(element, "SaveDemandFilterIndex", SaveDemandFilterIndex);
    OpenInventoryFilterIndex = read_xml_int(element, "OpenInventoryFilterIndex", OpenInventoryFilterIndex);
    for (const t_width_element& width : width_elements)
        if (const pugi::xml_node list = element.child(width.name))
            read_width_list(list, this->*width.list);
    // Flags fall back to the table's `missing` value and not to the present one. For example,
    // show_parts_index_column starts as false, but an element without it sets it to true.
    for (const t_flag_element& flag : parts_flags)
        this->*flag.flag = read_xml_flag(element, flag.name, flag.missing);
    for (const t_flag_element& flag : stock_flags)
        this->*flag.flag = read_xml_flag(element, flag.name, flag.missing);
    return true;
}
