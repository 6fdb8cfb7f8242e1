/*
 * Builds and reads the XML document that holds the interface state, and sets the default columns
 * of the grids. Saving goes from save() through write_xml(), which lets each settings record fill
 * its own element; load() parses the file and hands the document to read_xml(), which looks
 * elements up by name and skips absent ones. The import orders share one table of names and
 * members for both directions. Grid defaults must be set before load(), because the width counts
 * they set limit how many widths are taken from the file.
 */
#include "app/interface_config.h"

#include "core/atomic_file.h"
#include "core/xml_values.h"
#include "texts/text_format.h"
#include "texts/ui_texts.h"

#include <algorithm>
#include <string>

// Runs from the constructor and can be called again later: it touches the column records and
// import orders, not the settings, labels or layout. The orders are listed here by hand, apart
// from the import_order_elements table, so a new order has to be added in both places.
void t_interface_config::init_columns()
{
    parts_columns.fill({});
    stock_columns.fill({});
    waste_columns.fill({});
    edge_bands_columns.fill({});
    extra_components_columns.fill({});
    materials_columns.fill({});
    results_columns.fill({});
    material_statistics_columns.fill({});
    misc_statistics_columns.fill({});
    layouts_columns.fill({});
    polygon_vertices_columns.fill({});
    for (t_import_column_order* order : {&import_parts_order, &import_stock_order, &import_edge_bands_order,
                                         &import_extra_components_order, &import_sheets_bars_order})
        order->indexes.clear();
}

namespace
{

struct t_import_order_element
{
    const char* name;
    t_import_column_order t_interface_config::*order;
};

// Pairs an element name with the member it belongs to. Writer and reader both walk this table, so
// a row added here is saved and loaded without further code, and changing a name makes orders
// saved under the old one unreadable.
const t_import_order_element import_order_elements[] = {
    {"import_parts_order", &t_interface_config::import_parts_order},
    {"import_stock_order", &t_interface_config::import_stock_order},
    {"import_edge_bands_order", &t_interface_config::import_edge_bands_order},
    {"import_extra_components_order", &t_interface_config::import_extra_components_order},
    {"import_sheets_bars_order", &t_interface_config::import_sheets_bars_order},
};

// Entry k is -1 unless a child "i<k>" gives it.
void read_import_order(pugi::xml_node element, t_import_column_order& order)
{
    // The clamp bounds the allocation by a number taken from a file: a count of 1000 becomes 256,
    // while -5 or a missing count becomes 0 and leaves the order empty.
    const int32_t count = std::clamp(read_xml_int(element, "count", 0), 0, max_import_order_count);
    // Filling with -1 comes before the read, so that a gap in the file means "no column" and no
    // index from an earlier order survives.
    order.indexes.assign(count, -1);
    read_xml_indexed_ints(element, 'i', order.indexes.data(), count);
}

} // namespace

// Writes the count first and then one value per entry, -1 included. An order of {2, -1, 0} gives
// count 3, i0 = 2, i1 = -1 and i2 = 0.
void t_interface_config::write_import_orders(pugi::xml_node parent) const
{
    for (const t_import_order_element& element : import_order_elements)
    {
        const t_import_column_order& order = this->*element.order;
        pugi::xml_node node = parent.append_child(element.name);
        write_xml_int(node, "count", order.count());
        for (int32_t i = 0; i < order.count(); ++i)
            write_xml_int(node, xml_indexed_name('i', i).c_str(), order.indexes[i]);
    }
}

// An order whose element is absent keeps its present content, whereas an element without a count
// empties it.
void t_interface_config::read_import_orders(pugi::xml_node parent)
{
    for (const t_import_order_element& element : import_order_elements)
        if (const pugi::xml_node node = parent.child(element.name))
            read_import_order(node, this->*element.order);
}

void t_interface_config::write_xml(pugi::xml_document& document, bool with_1d, bool with_2d,
                                   bool with_shapes) const
{
    pugi::xml_node data = document.append_child("data");
    pugi::xml_node settings = data.append_child("interface_settings");
    interface_settings.write_xml(settings);
    // The label records go inside the settings element, beside the children that
    // interface_settings has just written, so read_xml() has to look for them there and not
    // directly under "data".
    pugi::xml_node labels = settings.append_child("adhesive_labels");
    demand_labels.write_xml(labels.append_child("demand_labels"));
    inventory_labels.write_xml(labels.append_child("inventory_labels"));
    if (interface_layout != nullptr)
        interface_layout->write_xml(data.append_child("interface_layout"), with_1d, with_2d, with_shapes);
    write_import_orders(data.append_child("columns"));
    write_xml_flag(data, "first_start", first_start);
    update_check.write_xml(data.append_child("update_check"));
}

// Tests for "data" before any member is assigned; load() depends on this to leave the object
// unchanged when it fails. Past that point the method succeeds, whichever of the other elements
// are absent.
bool t_interface_config::read_xml(const pugi::xml_document& document)
{
    const pugi::xml_node data = document.child("data");
    if (!data)
        return false;
    const pugi::xml_node columns = data.child("columns");
    // Without a "columns" element the orders are looked up directly under "data".
    read_import_orders(columns ? columns : data);
    first_start = read_xml_flag(data, "first_start", first_start);
    if (const pugi::xml_node check = data.child("update_check"))
        update_check.read_xml(check);
    if (const pugi::xml_node settings = data.child("interface_settings"))
    {
        interface_settings.read_xml(settings);
        if (const pugi::xml_node labels = settings.child("adhesive_labels"))
        {
            if (const pugi::xml_node demand = labels.child("demand_labels"))
                demand_labels.read_xml(demand);
            if (const pugi::xml_node inventory = labels.child("inventory_labels"))
                inventory_labels.read_xml(inventory);
        }
    }
    if (const pugi::xml_node layout = data.child("interface_layout"))
        if (interface_layout != nullptr)
            interface_layout->read_xml(layout);
    return true;
}

bool t_interface_config::save(const std::string& path, bool with_1d, bool with_2d, bool with_shapes,
                              std::string* failure) const
{
    pugi::xml_document document;
    write_xml(document, with_1d, with_2d, with_shapes);
    return save_xml_file_atomically(path, document, "\t", failure);
}

t_file_result t_interface_config::load(const std::string& path)
{
    pugi::xml_document document;
    const t_file_result result = load_xml_file(path, document);
    // The document is read only after a successful parse, so a failure of load_xml_file() is
    // returned as it came. A file that parses but has no "data" is turned into a failure of its
    // own.
    if (result && !read_xml(document))
        return t_file_result::unreadable_file(path, fill_text(txt_it_holds_no, {quoted_text("data")}));
    return result;
}

// Call it before load(): afterwards it would put the default widths over those read from the file.
// The 1D width lists are not set here and keep their counts.
void reset_interface_layout_grids(t_interface_config& config)
{
    if (config.interface_layout == nullptr)
        return;
    t_interface_layout& layout = *config.interface_layout;
    layout.show_parts_index_column = false;
    layout.show_parts_grain_column = false;
    layout.show_parts_edge_bands_column = false;
    layout.show_parts_grinding_column = false;
    layout.show_parts_customer_column = false;
    layout.show_parts_use_it_column = true;
    layout.show_parts_color_column = true;
    layout.show_parts_angles_columns = false;
    layout.show_parts_mirror_column = false;
    layout.show_parts_size_columns = true;
    layout.show_stock_index_column = true;
    layout.show_stock_shape_column = false;
    layout.show_stock_size_columns = true;
    layout.show_stock_priority_column = true;
    layout.show_stock_trim_column = false;
    layout.show_stock_use_it_column = true;

    // The first number is the row-label width and the rest are columns, so a count of 8 stands for
    // the labels and seven columns.
    const std::initializer_list<int32_t> grid = {30, 65, 65, 65, 65, 65, 65, 65};
    const std::initializer_list<int32_t> waste = {30, 65, 65, 65};
    layout.PartsColsWidth.set(8, grid);
    layout.StockColsWidth.set(8, grid);
    layout.DemandUtilizationColsWidth2D.set(8, grid);
    layout.InventoryUtilizationColsWidth2D.set(8, grid);
    layout.ReusedWasteColsWidth2D.set(4, waste);
    layout.GarbageWasteColsWidth2D.set(4, waste);
    // The count is larger than the list: entries 0 and 1 become 200, and entries 2 to 7 keep what
    // they held, which is 0 in a new layout.
    layout.MaterialStatisticsColsWidth2D.set(8, {200, 200});
    layout.CutsColsWidth2D.set(6, {30, 65, 65, 65, 65, 300});
    layout.MiscelColsWidth2D.set(2, {200, 200});
}

// Clears the five arrays first, so slots and positions not assigned below hold their initial
// values whatever was there before.
void reset_grid_column_indexes(t_interface_config& config)
{
    config.parts_columns.fill({});
    config.stock_columns.fill({});
    config.waste_columns.fill({});
    config.results_columns.fill({});
    config.misc_statistics_columns.fill({});

    t_parts_columns& parts = config.parts_columns[0];
    parts.Length = 0;
    parts.Width = 1;
    parts.Quantity = 2;
    parts.Grain = 3;
    parts.Label = 4;
    parts.Customer = 5;
    parts.Color = 6;
    parts.use_it = 7;
    // The copy has to follow the assignments above, since a position set on slot 0 later would not
    // reach slot 3. The two slots differ only in use_it, 7 in one and -1 in the other.
    config.parts_columns[3] = parts;
    config.parts_columns[3].use_it = -1;

    t_stock_columns& stock = config.stock_columns[0];
    stock.Length = 0;
    stock.Width = 1;
    stock.Quantity = 2;
    stock.Grain = 3;
    stock.Label = 4;
    stock.Price = 5;
    stock.Priority = 6;
    stock.use_it = 7;
    config.stock_columns[3] = stock;
    config.stock_columns[3].use_it = -1;

    for (int i = 0; i < 2; ++i)
    {
        config.waste_columns[i].length = 0;
        config.waste_columns[i].width = 1;
        config.waste_columns[i].quantity = 2;
    }

    t_results_columns& cuts = config.results_columns[0];
    cuts.Length = 0;
    cuts.Width = 1;
    cuts.Quantity = 2;
    cuts.Label = 3;
    cuts.Cuts = 4;

    t_misc_statistics_columns& rows = config.misc_statistics_columns[0];
    rows.UtilizedSize = 0;
    rows.SizeOfStock = 1;
    rows.UtilizedPercent = 2;
    rows.ReusedWaste = 3;
    rows.GarbageWaste = 4;
    rows.LengthOfCuts = 5;
    rows.Price = 6;
    rows.CountParts = 7;
    rows.RunningTime = 8;
}
