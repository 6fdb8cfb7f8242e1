/*
 * Checks that an interface configuration survives being written to XML, read back and given
 * damaged or extreme input. Most tests build a started_config, whose record and layout get their
 * start-up defaults, then change fields, pass XML through it in memory or through a scratch_folder
 * file, and compare the fields or the saved text. The width lists tie the steps together: a list's
 * count is set at start-up, and the reader fills just the entries below it, so the grids must be
 * reset before a load. The expected element names, order and values pin the file format, so a
 * change there shows up here first.
 */
#include "app/interface_config.h"
#include "core/xml_values.h"
#include "record_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{

// A fresh folder per test, removed with what is left in it.
struct scratch_folder
{
    // Has no trailing slash, so file() and the destructor put one in before each name.
    std::string path;
    scratch_folder()
    {
        // mkdtemp replaces the six X characters in place, which is why the pattern is a writable
        // string and not a literal. TempDir() already ends with a separator.
        std::string pattern = testing::TempDir() + "quil_config_XXXXXX";
        path = mkdtemp(pattern.data());
    }
    ~scratch_folder()
    {
        // The names are collected before the first removal, so the folder is not changed while
        // readdir is still walking it.
        for (const std::string& name : entries())
        {
            const std::string full = path + "/" + name;
            // unlink refuses a folder, so the fallback to rmdir covers one that a test made with
            // mkdir. That works for an empty folder only; nothing here descends into subfolders.
            if (unlink(full.c_str()) != 0)
                rmdir(full.c_str());
        }
        rmdir(path.c_str());
    }
    // Names come in whatever order readdir gives them, so a test expecting more than one should
    // sort first. A folder that can't be opened yields an empty list, the same as an empty folder.
    std::vector<std::string> entries() const
    {
        std::vector<std::string> names;
        if (DIR* dir = opendir(path.c_str()))
        {
            while (const dirent* entry = readdir(dir))
                if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
                    names.push_back(entry->d_name);
            closedir(dir);
        }
        return names;
    }
    std::string file(const char* name) const { return path + "/" + name; }
};

// Opened in binary so that comparisons see the exact bytes on disk. A file that can't be opened
// reads as an empty string, not as an error.
std::string read_bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void write_bytes(const std::string& path, const std::string& bytes)
{
    // The temporary stream is closed at the end of this statement, so the bytes are on disk before
    // the caller loads the file. The string is written by its length, so embedded zero bytes are
    // kept.
    std::ofstream(path, std::ios::binary) << bytes;
}

// The configuration as start-up prepares it before reading the file.
struct started_config
{
    // The config points at this member, so a copied started_config would still refer to the layout
    // of the object it came from. Tests that need a second one construct it afresh.
    t_interface_layout layout;
    t_interface_config config;
    started_config()
    {
        // The pointer must be set before the grids are reset: without a layout record that call
        // does nothing, the width counts stay 0 and a later load would skip the column widths.
        config.interface_layout = &layout;
        reset_interface_layout_grids(config);
        reset_grid_column_indexes(config);
    }
    // Gives the whole state as text, so two configurations can be compared at once, including
    // fields a test does not list. The default arguments match the flags the tests pass to save().
    std::string saved_xml(bool with_1d = false, bool with_2d = true, bool with_shapes = true) const
    {
        pugi::xml_document document;
        config.write_xml(document, with_1d, with_2d, with_shapes);
        std::ostringstream text;
        document.save(text, "\t");
        return text.str();
    }
    // Text that does not parse returns false before read_xml is called, so the record is then
    // untouched. Otherwise the result is the one read_xml gives.
    bool load_text(const std::string& xml)
    {
        pugi::xml_document document;
        return document.load_string(xml.c_str()) && config.read_xml(document);
    }
};

// Returns the values of a written width list and also checks that its children are named w0, w1,
// w2 and so on without gaps. It uses EXPECT because gtest's ASSERT macros can't be used in a
// function that returns a value.
std::vector<int32_t> widths(pugi::xml_node list)
{
    std::vector<int32_t> values;
    int32_t i = 0;
    for (const pugi::xml_node child : list.children())
    {
        EXPECT_EQ(child.name(), xml_indexed_name('w', i++));
        values.push_back(child.text().as_int());
    }
    return values;
}

} // namespace

TEST(InterfaceConfig, DefaultsFileHasTheDocumentedElementOrder)
{
    started_config started;
    scratch_folder folder;
    const std::string path = folder.file("interface.xml");
    ASSERT_TRUE(started.config.save(path, false, true, true));
    const std::string bytes = read_bytes(path);
    // rfind with position 0 can match only at the start, so this is a prefix test. The final "<"
    // after the 1 makes sure the value is exactly 1 and not a longer number beginning with it.
    EXPECT_EQ(
        bytes.rfind("<?xml version=\"1.0\"?>\n<data>\n\t<interface_settings>\n\t\t<show_part_size_2d>1<", 0),
        0u);
    // A temporary file left behind by save() would appear here as a second entry.
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"interface.xml"});

    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(path.c_str()));
    const pugi::xml_node data = document.child("data");
    EXPECT_EQ(child_names(document), std::vector<std::string>{"data"});
    EXPECT_EQ(child_names(data), (std::vector<std::string>{"interface_settings", "interface_layout",
                                                           "columns", "first_start", "update_check"}));
    const pugi::xml_node settings = data.child("interface_settings");
    // The label records are members of the config itself, yet they are written inside
    // interface_settings, as its last child. SectionsAreReadOnlyWhereTheyBelong checks the reading
    // side of the same nesting.
    EXPECT_STREQ(settings.last_child().name(), "adhesive_labels");
    EXPECT_STREQ(settings.last_child().previous_sibling().name(), "dxf_export_options");
    EXPECT_EQ(child_names(settings.child("adhesive_labels")),
              (std::vector<std::string>{"demand_labels", "inventory_labels"}));

    // This is the order for 1D off, 2D on and shapes on. Other flags give another set of elements:
    // show_parts_angles_columns, for example, appears in the 1D write of OptionalLayoutGroups and
    // is missing here.
    const std::vector<std::string> layout_order = {"two_panels",
                                                   "show_parts_index_column",
                                                   "show_parts_use_it_column",
                                                   "show_parts_size_columns",
                                                   "show_parts_shape_column",
                                                   "show_parts_mirror_column",
                                                   "show_parts_customer_column",
                                                   "show_parts_color_column",
                                                   "show_parts_edge_bands_column",
                                                   "show_parts_grinding_column",
                                                   "show_parts_grain_column",
                                                   "show_stock_index_column",
                                                   "show_stock_use_it_column",
                                                   "show_stock_size_columns",
                                                   "show_stock_shape_column",
                                                   "show_stock_priority_column",
                                                   "show_stock_price_column",
                                                   "show_stock_trim_column",
                                                   "PartsPanelHeight",
                                                   "BasicDataWidth",
                                                   "products_panel_width",
                                                   "PartsColsWidth",
                                                   "StockColsWidth",
                                                   "DemandUtilizationColsWidth2D",
                                                   "InventoryUtilizationColsWidth2D",
                                                   "ReusedWasteColsWidth2D",
                                                   "GarbageWasteColsWidth2D",
                                                   "MaterialStatisticsColsWidth2D",
                                                   "CutsColsWidth2D",
                                                   "MiscelColsWidth2D",
                                                   "OpenDemandFilterIndex",
                                                   "SaveDemandFilterIndex",
                                                   "OpenInventoryFilterIndex"};
    const pugi::xml_node layout = data.child("interface_layout");
    EXPECT_EQ(child_names(layout), layout_order);
    // The start-up widths of an eight-column grid: 30 for the first column and 65 for the other
    // seven.
    const std::vector<int32_t> grid = {30, 65, 65, 65, 65, 65, 65, 65};
    EXPECT_EQ(widths(layout.child("PartsColsWidth")), grid);
    EXPECT_EQ(widths(layout.child("StockColsWidth")), grid);
    EXPECT_EQ(widths(layout.child("DemandUtilizationColsWidth2D")), grid);
    EXPECT_EQ(widths(layout.child("InventoryUtilizationColsWidth2D")), grid);
    EXPECT_EQ(widths(layout.child("ReusedWasteColsWidth2D")), (std::vector<int32_t>{30, 65, 65, 65}));
    EXPECT_EQ(widths(layout.child("GarbageWasteColsWidth2D")), (std::vector<int32_t>{30, 65, 65, 65}));
    // The count is 8 although only two columns have a width. Zeros below the count are written
    // too, so the number of children equals the count and not the number of visible widths.
    EXPECT_EQ(widths(layout.child("MaterialStatisticsColsWidth2D")),
              (std::vector<int32_t>{200, 200, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(widths(layout.child("CutsColsWidth2D")), (std::vector<int32_t>{30, 65, 65, 65, 65, 300}));
    EXPECT_EQ(widths(layout.child("MiscelColsWidth2D")), (std::vector<int32_t>{200, 200}));
    EXPECT_STREQ(layout.child("PartsPanelHeight").text().get(), "400");
    EXPECT_STREQ(layout.child("BasicDataWidth").text().get(), "500");
    EXPECT_STREQ(layout.child("products_panel_width").text().get(), "300");
    EXPECT_STREQ(layout.child("OpenInventoryFilterIndex").text().get(), "1");

    const pugi::xml_node columns = data.child("columns");
    EXPECT_EQ(child_names(columns),
              (std::vector<std::string>{"import_parts_order", "import_stock_order", "import_edge_bands_order",
                                        "import_extra_components_order", "import_sheets_bars_order"}));
    // An empty import order still gets its element, holding a count of 0 and no index children. On
    // loading, that differs from a missing element, which leaves the order as it was.
    for (const pugi::xml_node order : columns.children())
    {
        EXPECT_EQ(child_names(order), std::vector<std::string>{"count"});
        EXPECT_STREQ(order.child("count").text().get(), "0");
    }
    EXPECT_STREQ(data.child("first_start").text().get(), "1");
}

TEST(InterfaceConfig, OptionalLayoutGroups)
{
    started_config started;
    // Set to true so that its absence from the first write can only come from the shapes flag. The
    // last write, with shapes on, then shows that the value itself was kept.
    started.layout.show_stock_shape_column = true;
    started.layout.show_stock_index_column = false;
    // Gives the list two entries and a count of 2, so there is something to write; start-up
    // defaults alone would not show that the values come through.
    started.layout.edge_bands_stats_cols_width.set(2, {11, 12});
    started.layout.products_cols_width.set(1, {13});

    pugi::xml_document document;
    started.config.write_xml(document, true, false, false);
    const std::vector<std::string> names = child_names(document.child("data").child("interface_layout"));
    const auto has = [&](const char* name)
    { return std::find(names.begin(), names.end(), name) != names.end(); };
    for (const char* absent :
         {"show_parts_shape_column", "show_parts_mirror_column", "show_stock_shape_column",
          "show_parts_edge_bands_column", "show_parts_grinding_column", "show_parts_grain_column",
          "DemandUtilizationColsWidth2D", "CutsColsWidth2D"})
        EXPECT_FALSE(has(absent)) << absent;
    for (const char* present :
         {"show_parts_angles_columns", "DemandUtilizationColsWidth1D", "GraphicColsWidth1D",
          "ImportPartsColsWidth", "edge_bands_stats_cols_width", "products_cols_width"})
        EXPECT_TRUE(has(present)) << present;
    const pugi::xml_node layout = document.child("data").child("interface_layout");
    // A list with a count of 0 is written as an empty element when its group is on, rather than
    // being left out.
    EXPECT_TRUE(layout.child("GraphicColsWidth1D").first_child().empty());
    EXPECT_EQ(widths(layout.child("edge_bands_stats_cols_width")), (std::vector<int32_t>{11, 12}));
    // Holds when the second name comes later than the first in the written order.
    const auto after = [&](const char* first, const char* second)
    { return std::find(names.begin(), names.end(), first) < std::find(names.begin(), names.end(), second); };
    EXPECT_TRUE(after("GraphicColsWidth1D", "ImportPartsColsWidth"));
    EXPECT_TRUE(after("ImportPartsColsWidth", "edge_bands_stats_cols_width"));
    EXPECT_TRUE(after("edge_bands_stats_cols_width", "products_cols_width"));
    EXPECT_TRUE(after("products_cols_width", "OpenDemandFilterIndex"));

    pugi::xml_document shapes;
    started.config.write_xml(shapes, false, true, true);
    EXPECT_STREQ(shapes.child("data").child("interface_layout").child("show_stock_shape_column").text().get(),
                 "1");
    EXPECT_STREQ(shapes.child("data").child("interface_layout").child("show_stock_index_column").text().get(),
                 "0");
}

TEST(InterfaceConfig, LayoutFlagReaderDefaults)
{
    using L = t_interface_layout;
// One identifier supplies both the XML element name and the member pointer, so the two can't drift
// apart. It also means that renaming a member changes the element name expected here, and with it
// the file format.
#define F(name, ...) field(#name, &L::name, __VA_ARGS__)
    // The first string in each row agrees with the defaults other tests see, such as 400, 500 and
    // 300 for the panel sizes. A changed default has to be changed in both places.
    const std::vector<t_field<L>> flags = {
        F(two_panels, "0", std::nullopt, ""),
        F(show_parts_index_column, "0", "1", ""),
        F(show_parts_use_it_column, "1", "1", ""),
        F(show_parts_size_columns, "1", "1", ""),
        F(show_parts_shape_column, "0", "1", ""),
        F(show_parts_mirror_column, "0", "0", ""),
        F(show_parts_customer_column, "0", "1", ""),
        F(show_parts_color_column, "1", "1", ""),
        F(show_parts_angles_columns, "0", "1", ""),
        F(show_parts_edge_bands_column, "0", "0", ""),
        F(show_parts_grinding_column, "0", "0", ""),
        F(show_parts_grain_column, "0", "0", ""),
        F(show_stock_index_column, "1", "0", ""),
        F(show_stock_use_it_column, "1", "1", ""),
        F(show_stock_size_columns, "1", "1", ""),
        F(show_stock_shape_column, "0", "1", ""),
        F(show_stock_priority_column, "1", "1", ""),
        F(show_stock_price_column, "1", "1", ""),
        F(show_stock_trim_column, "0", "0", ""),
        F(PartsPanelHeight, "400", std::nullopt, "410"),
        F(BasicDataWidth, "500", std::nullopt, "510"),
        F(products_panel_width, "300", std::nullopt, "310"),
        F(OpenDemandFilterIndex, "1", std::nullopt, "2"),
        F(SaveDemandFilterIndex, "1", std::nullopt, "3"),
        F(OpenInventoryFilterIndex, "1", std::nullopt, "4"),
    };
#undef F
    expect_reader_defaults(flags, [](L& layout, pugi::xml_node element) { layout.read_xml(element); });
    // All three groups are switched on for the round trip, because fields such as
    // show_parts_angles_columns or show_parts_shape_column are not written when their group is off
    // and could not be read back.
    expect_round_trip(
        flags, [](const L& layout, pugi::xml_node e) { layout.write_xml(e, true, true, true); },
        [](L& layout, pugi::xml_node element) { layout.read_xml(element); });
}

TEST(InterfaceConfig, WidthEntriesAreReadBelowTheCountOnly)
{
    started_config started;
    // The start-up count is 8, so indexes 0 to 7 can be set. w0 gives 31 and the first w2 gives
    // 67; the second w2 is ignored as a duplicate. w02, w-1 and a bare w are not accepted as index
    // names, w8 lies at the count, and the longest name does not fit an index.
    ASSERT_TRUE(started.load_text(
        "<data><interface_layout><PartsColsWidth>"
        "<w0>31</w0><w2>67</w2><w2>99</w2><w02>98</w02><w8>500</w8><w99999999999>1</w99999999999>"
        "<w-1>7</w-1><w>5</w></PartsColsWidth>"
        "<DiagramColsWidth2D><w0>12</w0></DiagramColsWidth2D>"
        "</interface_layout></data>"));
    const t_width_list& parts = started.layout.PartsColsWidth;
    EXPECT_EQ(parts.count, 8);
    // All 23 slots are compared, not just the eight in use, so a write past the count would be
    // noticed: slot 8 must still be 0 and not 500.
    EXPECT_EQ(parts.entries, (std::vector<int32_t>{31, 65, 67, 65, 65, 65, 65, 65, 0, 0, 0, 0,
                                                   0,  0,  0,  0,  0,  0,  0,  0,  0, 0, 0}));
    // This list has a count of 0 after start-up, so even w0 is out of range and its 12 is dropped.
    // A file can't enlarge a list.
    EXPECT_EQ(started.layout.DiagramColsWidth2D.count, 0);
    EXPECT_EQ(started.layout.DiagramColsWidth2D.entries[0], 0);
}

TEST(InterfaceConfig, GridDefaultsAndLayoutReset)
{
    t_interface_layout layout;
    // Both flags are set against their defaults, so the checks below can tell whether resetting
    // the grids leaves the flags alone.
    layout.show_parts_shape_column = true;
    layout.show_stock_price_column = false;
    t_interface_config config;
    reset_interface_layout_grids(config); // no layout record: nothing to do
    config.interface_layout = &layout;
    reset_interface_layout_grids(config);
    EXPECT_TRUE(layout.show_parts_shape_column);
    EXPECT_FALSE(layout.show_stock_price_column);
    EXPECT_TRUE(layout.show_parts_use_it_column);
    EXPECT_TRUE(layout.show_stock_index_column);
    EXPECT_FALSE(layout.show_parts_index_column);
    EXPECT_EQ(layout.CutsColsWidth2D.count, 6);
    EXPECT_EQ(layout.MaterialStatisticsColsWidth2D.count, 8);
    EXPECT_EQ(layout.ImportPartsColsWidth.count, 0);
    // The capacity is the room in the list and the count is the part in use; here 8 of 12 slots
    // are used.
    EXPECT_EQ(layout.MaterialStatisticsColsWidth2D.capacity(), 12);

    layout.two_panels = true;
    layout.PartsPanelHeight = 1;
    layout.SaveDemandFilterIndex = 3;
    // Unlike the grid reset, this puts flags, sizes and filter indexes back as well. The width
    // counts drop to 0 while the entries regain their default widths, so the grids must be reset
    // again before widths can be loaded.
    layout.reset();
    EXPECT_FALSE(layout.two_panels);
    EXPECT_EQ(layout.PartsPanelHeight, 400);
    EXPECT_EQ(layout.SaveDemandFilterIndex, 1);
    EXPECT_EQ(layout.PartsColsWidth.count, 0);
    EXPECT_EQ(layout.PartsColsWidth.entries[1], 65);
    EXPECT_TRUE(layout.show_parts_use_it_column);
}

TEST(InterfaceConfig, ColumnDefaults)
{
    t_interface_config config;
    // Before the indexes are reset, a parts column has no position, shown as -1, while the polygon
    // vertex columns already have theirs.
    EXPECT_EQ(config.parts_columns[0].Length, -1);
    EXPECT_EQ(config.polygon_vertices_columns[0].arc_center_y, 5);
    reset_grid_column_indexes(config);
    const t_parts_columns& parts = config.parts_columns[0];
    EXPECT_EQ((std::vector<int32_t>{parts.Length, parts.Width, parts.Quantity, parts.Grain, parts.Label,
                                    parts.Customer, parts.Color, parts.use_it}),
              (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(parts.Material, -1);
    EXPECT_EQ(parts.Shape, -1);
    // Slots 0 and 3 get positions from the reset, but slot 3 stops short of use_it, which stays
    // -1. Slot 1 is not assigned at all. The stock columns below show the same difference between
    // slots 0 and 3.
    EXPECT_EQ(config.parts_columns[3].Color, 6);
    EXPECT_EQ(config.parts_columns[3].use_it, -1);
    EXPECT_EQ(config.parts_columns[1].Length, -1);
    const t_stock_columns& stock = config.stock_columns[0];
    EXPECT_EQ((std::vector<int32_t>{stock.Length, stock.Width, stock.Quantity, stock.Grain, stock.Label,
                                    stock.Price, stock.Priority, stock.use_it}),
              (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(config.stock_columns[3].Priority, 6);
    EXPECT_EQ(config.stock_columns[3].use_it, -1);
    EXPECT_EQ(stock.TrimTop, -1);
    // The first two waste grids share the same positions; the third keeps its -1.
    for (int i : {0, 1})
        EXPECT_EQ((std::vector<int32_t>{config.waste_columns[i].length, config.waste_columns[i].width,
                                        config.waste_columns[i].quantity}),
                  (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(config.waste_columns[2].length, -1);
    const t_results_columns& cuts = config.results_columns[0];
    EXPECT_EQ(
        (std::vector<int32_t>{cuts.Length, cuts.Width, cuts.Quantity, cuts.Label, cuts.Cuts, cuts.Material}),
        (std::vector<int32_t>{0, 1, 2, 3, 4, -1}));
    const t_misc_statistics_columns& rows = config.misc_statistics_columns[0];
    EXPECT_EQ((std::vector<int32_t>{rows.UtilizedSize, rows.SizeOfStock, rows.UtilizedPercent,
                                    rows.ReusedWaste, rows.GarbageWaste, rows.LengthOfCuts, rows.Price,
                                    rows.CountParts, rows.RunningTime, rows.Index}),
              (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, -1}));
}

TEST(InterfaceConfig, ImportOrders)
{
    struct order_case
    {
        const char* xml;
        std::vector<int32_t> parts;
    };
    // The count alone sets the length: a count of 3 with only i1 present gives -1, 5, -1. A
    // missing, negative or non-numeric count empties the order. The order is also accepted
    // directly under data, without a columns element. Of two i1 children the first wins, and i01,
    // i-0 and an i2 at the count are ignored.
    const order_case cases[] = {
        {"<data><columns><import_parts_order><count>3</count><i1>5</i1></import_parts_order></columns></"
         "data>",
         {-1, 5, -1}},
        {"<data><import_parts_order><count>2</count><i0>4</i0><i1>1</i1></import_parts_order></data>",
         {4, 1}},
        {"<data><columns><import_parts_order><i0>4</i0></import_parts_order></columns></data>", {}},
        {"<data><columns><import_parts_order><count>-5</count><i0>4</i0></import_parts_order></columns></"
         "data>",
         {}},
        {"<data><columns><import_parts_order><count>x</count></import_parts_order></columns></data>", {}},
        {"<data><columns><import_parts_order><count>2</count><i1>3</i1><i1>8</i1><i01>9</i01><i2>7</i2>"
         "<i-0>6</i-0></import_parts_order></columns></data>",
         {-1, 3}},
        {"<data><columns/></data>", {9, 8}},
        {"<data/>", {9, 8}},
    };
    for (const order_case& c : cases)
    {
        started_config started;
        // Seeded with values found in no case's XML, so an order that was emptied can be told from
        // one that was left alone. The last two cases, with no order element, must keep 9 and 8.
        started.config.import_parts_order.indexes = {9, 8};
        ASSERT_TRUE(started.load_text(c.xml)) << c.xml;
        EXPECT_EQ(started.config.import_parts_order.indexes, c.parts) << c.xml;
    }

    started_config original;
    // A -1 between real positions must survive the trip, since it marks a gap and not the end of
    // the order.
    original.config.import_sheets_bars_order.indexes = {2, -1, 0};
    original.config.import_stock_order.indexes = {1};
    started_config copy;
    ASSERT_TRUE(copy.load_text(original.saved_xml()));
    EXPECT_EQ(copy.config.import_sheets_bars_order.indexes, (std::vector<int32_t>{2, -1, 0}));
    EXPECT_EQ(copy.config.import_stock_order.indexes, (std::vector<int32_t>{1}));
    EXPECT_TRUE(copy.config.import_edge_bands_order.indexes.empty());
}

TEST(InterfaceConfig, HugeImportCountIsBoundedAndManyChildrenStayCheap)
{
    // The count asks for two billion entries and 100000 children follow, so the reader must cap
    // the length before it allocates and must not search all the children again for each index.
    std::string xml = "<data><columns><import_parts_order><count>2000000000</count>";
    for (int i = 0; i < 100000; ++i)
        xml += "<i" + std::to_string(i) + ">" + std::to_string(i % 7) + "</i" + std::to_string(i) + ">";
    xml += "</import_parts_order></columns></data>";
    started_config started;
    ASSERT_TRUE(started.load_text(xml));
    // This has to be an ASSERT, because the next check indexes the last element. That check also
    // relies on the cap being no more than 100000: beyond the supplied children the entry would be
    // -1.
    ASSERT_EQ(started.config.import_parts_order.count(), max_import_order_count);
    EXPECT_EQ(started.config.import_parts_order.indexes[max_import_order_count - 1],
              (max_import_order_count - 1) % 7);
}

TEST(InterfaceConfig, FirstStartFlag)
{
    // The text is taken as a number and counts as true when it is above zero: 2 is true, while -1,
    // "no" and an empty element are false. Only a missing element leaves the default, true.
    const std::pair<const char*, bool> cases[] = {
        {"<data><first_start>0</first_start></data>", false},
        {"<data><first_start>-1</first_start></data>", false},
        {"<data><first_start>no</first_start></data>", false},
        {"<data><first_start>2</first_start></data>", true},
        {"<data><first_start/></data>", false},
        {"<data/>", true},
    };
    for (const auto& [xml, expected] : cases)
    {
        started_config started;
        ASSERT_TRUE(started.load_text(xml));
        EXPECT_EQ(started.config.first_start, expected) << xml;
    }
}

TEST(InterfaceConfig, SaveLoadRoundTrip)
{
    started_config original;
    original.config.first_start = false;
    // Set so that the check on the copy means something: the version does not travel through the
    // file and must come back empty.
    original.config.version = "2020.09.12.0";
    original.config.interface_settings.language = "Romana";
    original.config.interface_settings.font_grid.name = "Noto Sans";
    original.config.demand_labels.num_rows = 12;
    // Mixes non-ASCII letters with angle brackets, so both the encoding and the escaping of markup
    // characters are tested.
    original.config.demand_labels.text1 = "ăîș <label>";
    // Margins the labels window accepts: 60 % at the top, none at the bottom.
    original.config.demand_labels.paper_top_margin_percent = 60;
    original.config.demand_labels.paper_bottom_margin_percent = 0;
    original.config.inventory_labels.show_date = false;
    original.layout.two_panels = true;
    original.layout.BasicDataWidth = 777;
    // Index 3 is below the start-up count of 8; an entry at or past the count would not be read
    // back.
    original.layout.StockColsWidth.entries[3] = 120;
    original.config.import_parts_order.indexes = {3, 2, 1};
    scratch_folder folder;
    const std::string path = folder.file("interface.xml");
    ASSERT_TRUE(original.config.save(path, false, true, true));

    started_config copy;
    ASSERT_TRUE(copy.config.load(path));
    EXPECT_FALSE(copy.config.first_start);
    EXPECT_TRUE(copy.config.version.is_empty());
    EXPECT_STREQ(copy.config.interface_settings.language.c_str(), "Romana");
    EXPECT_EQ(copy.config.interface_settings.font_grid.name, "Noto Sans");
    EXPECT_EQ(copy.config.demand_labels.num_rows, 12);
    EXPECT_STREQ(copy.config.demand_labels.text1.c_str(), "ăîș <label>");
    EXPECT_EQ(copy.config.demand_labels.paper_top_margin_percent, 60);
    EXPECT_EQ(copy.config.demand_labels.paper_bottom_margin_percent, 0);
    EXPECT_FALSE(copy.config.inventory_labels.show_date);
    EXPECT_TRUE(copy.layout.two_panels);
    EXPECT_EQ(copy.layout.BasicDataWidth, 777);
    EXPECT_EQ(copy.layout.StockColsWidth.entries[3], 120);
    EXPECT_EQ(copy.config.import_parts_order.indexes, (std::vector<int32_t>{3, 2, 1}));
    // Compares everything that gets written, so a field missing from the list above still fails
    // the test if it is lost on the way.
    EXPECT_EQ(copy.saved_xml(), original.saved_xml());
}

TEST(InterfaceConfig, SectionsAreReadOnlyWhereTheyBelong)
{
    started_config started;
    // Both values differ from the defaults, so the test can tell a section that was skipped from
    // one that was read. Labels placed directly under data are ignored, and without an
    // interface_settings element the image size keeps its 99.
    started.config.interface_settings.image_size_to_file = 99;
    started.config.demand_labels.num_rows = 4;
    ASSERT_TRUE(
        started.load_text("<data><adhesive_labels><demand_labels><num_rows>7</num_rows></demand_labels>"
                          "</adhesive_labels></data>"));
    EXPECT_EQ(started.config.interface_settings.image_size_to_file, 99);
    EXPECT_EQ(started.config.demand_labels.num_rows, 4);

    ASSERT_TRUE(started.load_text("<data><interface_settings><adhesive_labels><inventory_labels/>"
                                  "</adhesive_labels></interface_settings></data>"));
    // Once interface_settings is present, fields it lacks go back to their reader defaults, so 99
    // becomes 720. The label records are handled one by one: demand_labels has no element and
    // keeps its 4, while the empty inventory_labels element is read and turns print_2d off.
    EXPECT_EQ(started.config.interface_settings.image_size_to_file, 720);
    EXPECT_EQ(started.config.demand_labels.num_rows, 4);
    EXPECT_FALSE(started.config.inventory_labels.print_2d);

    // With no layout record attached, the layout section is passed over and reading still
    // succeeds; the reader does not create a record.
    t_interface_config without_layout;
    pugi::xml_document document;
    document.load_string("<data><interface_layout><two_panels>1</two_panels></interface_layout></data>");
    EXPECT_TRUE(without_layout.read_xml(document));
    EXPECT_EQ(without_layout.interface_layout, nullptr);
}

TEST(InterfaceConfig, UnreadableFilesChangeNothing)
{
    scratch_folder folder;
    // The truncated file carries a first_start of 0 before the cut, so applying what was parsed so
    // far would show up as a change. no_data.xml is well-formed but has another root and is
    // refused as well. The binary content gives its length, 9, because it begins with a zero byte
    // that would otherwise end the string at once.
    const std::pair<const char*, std::string> files[] = {
        {"truncated.xml", "<data><first_start>0</first_start><interface_settings><language>French"},
        {"no_data.xml", "<settings><first_start>0</first_start></settings>"},
        {"empty.xml", ""},
        {"binary.xml", std::string("\0\x01\xff<data>", 9)},
    };
    for (const auto& [name, content] : files)
    {
        const std::string path = folder.file(name);
        write_bytes(path, content);
        started_config started;
        const std::string before = started.saved_xml();
        // Start-up keeps such a file instead of writing over it.
        EXPECT_EQ(started.config.load(path).status, t_file_status::unreadable) << name;
        EXPECT_EQ(started.saved_xml(), before) << name;
    }
    started_config started;
    // A missing file has a status of its own, so a caller can tell a first run from a damaged
    // file. The defaults stay in place.
    EXPECT_EQ(started.config.load(folder.file("missing.xml")).status, t_file_status::missing);
    EXPECT_TRUE(started.config.first_start);
}

TEST(InterfaceConfig, HostileValuesAreBounded)
{
    started_config started;
    // The outcomes differ by field. Row, column and page counts below 1 become 1, and the huge
    // margin is cut to its maximum. The column width is one below the int32_t minimum and leaves
    // the start-up 30 in place.
    ASSERT_TRUE(started.load_text(
        "<data><interface_settings><adhesive_labels><demand_labels><num_rows>-3</num_rows>"
        "<num_cols>0</num_cols><paper_left_margin_percent>1e300</paper_left_margin_percent>"
        "</demand_labels></adhesive_labels><line_thickness_cuts>99999999999999</line_thickness_cuts>"
        "<dxf_export_options><measurement_unit>77</measurement_unit></dxf_export_options>"
        "<print_options><sheets_per_page_vertical>-2</sheets_per_page_vertical></print_options>"
        "</interface_settings><interface_layout><PartsColsWidth><w0>-2147483649</w0></PartsColsWidth>"
        "</interface_layout></data>"));
    EXPECT_EQ(started.config.demand_labels.num_rows, 1);
    EXPECT_EQ(started.config.demand_labels.num_cols, 1);
    EXPECT_EQ(started.config.demand_labels.paper_left_margin_percent, max_paper_margins_percent);
    EXPECT_EQ(started.config.interface_settings.line_thickness_cuts, 1);
    EXPECT_EQ(started.config.interface_settings.dxf_export_options.measurement_unit, 4);
    EXPECT_EQ(started.config.interface_settings.print_options.sheets_per_page_vertical, 1);
    EXPECT_EQ(started.layout.PartsColsWidth.entries[0], 30);
}

// Sizes and positions no screen shows (a negative column width made the
// toolkit assert at every start, a panel width of -2^31 squeezed both grids,
// a column of 2^31 - 1 blanked the header) leave the defaults; those within
// 0..max_layout_extent are taken as written.
TEST(InterfaceConfig, LayoutSizesOutsideWhatAScreenShowsKeepTheDefaults)
{
    // The pair 16384 and 16385 pins the upper limit from both sides, as 0 and -1 do for the lower
    // one. The two int32_t extremes make sure the range check holds for values that do fit the
    // type.
    const struct
    {
        const char* text;
        bool taken;
    } values[] = {{"-1", false},         {"-5", false},    {"-2147483648", false},
                  {"2147483647", false}, {"16385", false}, {"0", true},
                  {"1", true},           {"777", true},    {"16384", true}};
    for (const auto& v : values)
    {
        SCOPED_TRACE(v.text);
        const std::string value = v.text;
        started_config started;
        // Copied before the load, so the expected values follow the defaults and need no edit here
        // when those change.
        const t_interface_layout defaults = started.layout;
        const t_interface_settings default_settings = started.config.interface_settings;
        std::string layout = "<interface_layout>";
        for (const char* panel : {"PartsPanelHeight", "BasicDataWidth", "products_panel_width"})
            layout += std::string("<") + panel + ">" + value + "</" + panel + ">";
        // Columns 0 and 3 are used because their start-up widths differ, 30 and 65, so falling
        // back to the wrong column's default would be seen.
        for (const char* grid : {"PartsColsWidth", "StockColsWidth", "CutsColsWidth2D"})
            layout +=
                std::string("<") + grid + "><w0>" + value + "</w0><w3>" + value + "</w3></" + grid + ">";
        layout += "</interface_layout>";
        std::string settings = "<interface_settings>";
        for (const char* size :
             {"line_thickness_cuts", "line_thickness_edge_bands", "image_margin_2d", "image_margin_1d"})
            settings += std::string("<") + size + ">" + value + "</" + size + ">";
        settings += "</interface_settings>";
        ASSERT_TRUE(started.load_text("<data>" + settings + layout + "</data>"));

        // The -1 is only a filler for refused values; the lambda below then compares with the
        // default and does not look at it.
        const int32_t read = v.taken ? static_cast<int32_t>(std::stol(value)) : -1;
        const auto expect = [&](int32_t got, int32_t default_value, const char* what)
        { EXPECT_EQ(got, v.taken ? read : default_value) << what; };
        const t_interface_layout& l = started.layout;
        expect(l.PartsPanelHeight, defaults.PartsPanelHeight, "PartsPanelHeight");
        expect(l.BasicDataWidth, defaults.BasicDataWidth, "BasicDataWidth");
        expect(l.products_panel_width, defaults.products_panel_width, "products_panel_width");
        // Pairs of pointers avoid copying the width lists; both sides outlive the loop.
        for (const auto& [list, default_list] :
             {std::make_pair(&l.PartsColsWidth, &defaults.PartsColsWidth),
              std::make_pair(&l.StockColsWidth, &defaults.StockColsWidth),
              std::make_pair(&l.CutsColsWidth2D, &defaults.CutsColsWidth2D)})
            for (const int i : {0, 3})
                expect(list->entries[i], default_list->entries[i], "a column width");
        const t_interface_settings& s = started.config.interface_settings;
        expect(s.line_thickness_cuts, default_settings.line_thickness_cuts, "line_thickness_cuts");
        expect(s.line_thickness_edge_bands, default_settings.line_thickness_edge_bands,
               "line_thickness_edge_bands");
        expect(s.image_margin_2d, default_settings.image_margin_2d, "image_margin_2d");
        expect(s.image_margin_1d, default_settings.image_margin_1d, "image_margin_1d");
    }
}

// Font sizes of 2^31 - 1 asserted in the toolkit on every start and were
// written back at exit; the record holds them to what it allows.
TEST(InterfaceConfig, HostileFontSizesAreHeldToTheRecordsRange)
{
    // Without the variable the path is relative, so the test must then run from the folder that
    // contains tests/data.
    const char* root = std::getenv("QUIL_TEST_DATA");
    started_config started;
    ASSERT_TRUE(
        started.config.load(std::string(root ? root : "tests/data") + "/app/interface_font_size_assert.xml"));
    const t_interface_settings& settings = started.config.interface_settings;
    for (const t_font_record* font : {&settings.font, &settings.font_grid, &settings.font_print})
    {
        EXPECT_EQ(font->size, max_font_point_size);
        EXPECT_EQ(font->name, "Sans");
    }
    // Sizes above the limit are pulled down to it, unlike layout sizes, which fall back to their
    // defaults: 4001 gives 4000, and so does a number too large for int32_t. An empty element
    // gives 0.
    for (const auto& [text, size] : std::vector<std::pair<std::string, int32_t>>{
             {"4000", 4000}, {"4001", 4000}, {"99999999999", 4000}, {"12", 12}, {"", 0}})
    {
        ASSERT_TRUE(started.load_text("<data><interface_settings><font><size>" + text +
                                      "</size></font></interface_settings></data>"));
        EXPECT_EQ(started.config.interface_settings.font.size, size) << text;
    }
}

TEST(InterfaceConfig, FailedSaveReportsFailureAndLeavesNoTemporaryFile)
{
    scratch_folder folder;
    started_config started;
    // save() does not create missing parent folders; it reports failure.
    EXPECT_FALSE(started.config.save(folder.file("missing_folder/interface.xml"), false, true, true));

    const std::string blocked = folder.file("interface.xml");
    ASSERT_EQ(mkdir(blocked.c_str(), 0700), 0); // a folder where the file should go
    EXPECT_FALSE(started.config.save(blocked, false, true, true));
    // The only entry is the blocking folder itself, so a temporary file written before the failure
    // must have been removed again.
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"interface.xml"});

    const std::string path = folder.file("kept.xml");
    ASSERT_TRUE(started.config.save(path, false, true, true));
    const std::string old_bytes = read_bytes(path);
    // Changing one saved field makes the second file differ from the first, which proves that
    // saving over an existing file replaces its content.
    started.config.first_start = false;
    ASSERT_TRUE(started.config.save(path, false, true, true));
    EXPECT_NE(read_bytes(path), old_bytes);
}

// The settings file keeps the texts a user typed (a custom text for the
// labels, the company's name) as they were: a carriage return stays one, and
// a text of blanks or of a tab is kept.
TEST(InterfaceConfig, TypedTextsReadBackAsTheyWereWritten)
{
    // XML parsers turn a carriage return into a line feed, and pugixml by default drops text made
    // only of blanks, so these texts are lost unless the writer or reader takes special care. The
    // multi-byte cases and the mixed one with blanks at both ends guard against trimming.
    const std::string cases[] = {"a\rb",    "x\r\ny",   "\t",           " ", "  ",
                                 " Oak \t", "\xc2\xa0", "\xe3\x80\x80", ""};
    scratch_folder folder;
    const std::string path = folder.file("interface.xml");
    for (const std::string& text : cases)
    {
        // PrintToString escapes control characters, so a failing case can be recognised in the
        // output even when the text is only a tab.
        SCOPED_TRACE(::testing::PrintToString(text));
        started_config written;
        written.config.interface_settings.custom_text_for_parts = t_cstring(text.c_str());
        written.config.interface_settings.my_company.name = t_cstring(text.c_str());
        ASSERT_TRUE(written.config.save(path, false, true, true));
        started_config read;
        // Starts from a different text, so the empty case passes only if loading really overwrites
        // the field and does not skip an empty value.
        read.config.interface_settings.custom_text_for_parts = t_cstring("kept");
        ASSERT_TRUE(read.config.load(path));
        EXPECT_EQ(read.config.interface_settings.custom_text_for_parts.str(), text);
        EXPECT_EQ(read.config.interface_settings.my_company.name.str(), text);
    }
}
