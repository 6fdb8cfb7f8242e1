/*
 * Checks project, demand and list files by writing them to a temporary folder, reading them back
 * and comparing records, section names and refusal messages. A filled set of records is saved
 * through a content object that only points at them, then loaded into a second set that is either
 * empty or filled beforehand. The empty one shows what a load brings in; the filled one shows what
 * a load empties, replaces or leaves alone. Small fakes stand in for the settings, label and file
 * name sections, so no window is needed. The later tests hold the loaders to bounds on elements,
 * rows and result quantities, and compare the refusal text. That text comes from the interface
 * texts, which those tests fill before their first load.
 */
#include "model/project_file.h"

#include "model/unit_bound.h"
#include "texts/text_format.h"
#include "texts/ui_texts.h"

#include "model_test_files.h"
#include "result_test_shapes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <regex>

#include <sys/stat.h>

namespace
{
// Stands in for a record of the application: one child "value"; a missing
// element reads as the reader's default.
class fake_section : public t_xml_section
{
  public:
    // Each instance gets a text of its own, so a test can tell which section was written to which
    // element and whether a load replaced it.
    explicit fake_section(std::string text = "") : text(std::move(text)) {}
    bool write_xml(pugi::xml_node element) const override
    {
        element.append_child("value").text().set(text.c_str());
        return true;
    }
    bool read_xml(pugi::xml_node element) override
    {
        // An absent element arrives as a null node and gives "reader default", while a present
        // element without a "value" child gives an empty string. The two cases stay
        // distinguishable in the checks.
        text = element ? element.child("value").text().get() : "reader default";
        ++reads;
        return true;
    }
    std::string text;
    // Counts the calls of read_xml, also those with a null element. A count of 0 therefore proves
    // that a load gave up before it reached this section.
    int reads = 0;
};

// The file names write their children straight into "data".
class fake_file_names : public t_xml_section
{
  public:
    // Each child holds its own name as text, and the order of the names matters: child_names
    // returns them in document order, and the expected strings of the tests end with exactly this
    // sequence.
    bool write_xml(pugi::xml_node data) const override
    {
        for (const char* name :
             {"demand_file_name", "inventory_file_name", "version", "working_dir", "settings_dir"})
            data.append_child(name).text().set(name);
        return true;
    }
    // Keeps nothing and reports success, so a load that reaches the file names is not failed by
    // the fake.
    bool read_xml(pugi::xml_node) override { return true; }
};

// Parses with '.' as the decimal mark and also takes mixed fractions such as "600 1/2". The check
// is an EXPECT because the ASSERT macros return without a value and so cannot stand in a function
// that returns one; a bad text is reported and the value handed back all the same.
t_fractional_number number(const char* text)
{
    t_fractional_number value;
    EXPECT_TRUE(value.parse(text, '.')) << text;
    return value;
}

// Every record of a project, filled with a little of everything.
struct project
{
    t_parts_list parts;
    t_component_ref_list demand_components;
    t_stock_list stock;
    t_technical_parameters technical;
    t_rectangular_material_list materials;
    t_linear_material_list linear_materials;
    t_edge_band_list edge_bands;
    t_extra_component_list extra_components;
    t_product_list products;
    std::vector<t_result_sheet> result_sheets;
    std::vector<t_result_bar> cut_bars;
    std::vector<t_result_true_shape_sheet> true_shape_sheets;
    fake_file_names file_names;
    fake_section interface_settings{"settings"};
    fake_section demand_labels{"demand layout"};
    fake_section inventory_labels{"inventory layout"};

    // The result holds pointers into this project and owns nothing, so the project must outlive it
    // and must not be moved meanwhile. The calls are cheap enough to make anew for each save or
    // load. A pointer that stays null leaves its section out of a saved file, which the tests with
    // a shorter content rely on.
    t_project_content content()
    {
        t_project_content c;
        c.parts = &parts;
        c.demand_components = &demand_components;
        c.stock = &stock;
        c.technical = &technical;
        c.materials = &materials;
        c.linear_materials = &linear_materials;
        c.edge_bands = &edge_bands;
        c.extra_components = &extra_components;
        c.products = &products;
        c.result_sheets = &result_sheets;
        c.cut_bars = &cut_bars;
        c.true_shape_sheets = &true_shape_sheets;
        c.file_names = &file_names;
        c.interface_settings = &interface_settings;
        c.demand_labels = &demand_labels;
        c.inventory_labels = &inventory_labels;
        return c;
    }

    // The tests count on what this leaves behind: two parts, one component, one stock row, five
    // sheet materials, two edge bands, two extra components, one product, and one sheet, bar and
    // nested sheet. It appends, so a second call on the same project would break those counts, for
    // example giving four parts.
    void fill()
    {
        t_part door;
        door.length = number("600 1/2");
        door.width = number("400");
        door.quantity = 3;
        door.grain = 1;
        door.label = "door";
        door.material = "Oak";
        door.edge_bands.init_named("ABS", nullptr, "ABS", nullptr);
        parts.append(door);
        // Starts as a copy of the door, so the two rows differ in label, grain and rotation alone.
        // A load that mixed up or dropped one of these fields would show in the row comparison or
        // in the separate check of allow_rotation.
        t_part shelf = door;
        shelf.label = "shelf";
        shelf.grain = 255;
        shelf.allow_rotation = 1;
        parts.append(shelf);
        t_component_ref screws;
        screws.name = "screw m4";
        screws.quantity = number("12");
        demand_components.add_or_merge(screws);
        t_stock_item board;
        board.length = number("2440");
        board.width = number("1220");
        board.quantity = 5;
        board.material = "Oak";
        board.price = 55.5;
        board.trims.top = number("10");
        stock.append(board);
        technical.rectangular.cutter_thickness = number("4.4");
        technical.rectangular.number_of_stages = 2;
        technical.linear.cutter_thickness = number("3");
        // The default lists decide the counts expected further down: five materials, two edge
        // bands and two extra components. Changing those defaults means changing the expectations
        // here as well.
        materials.fill_defaults();
        edge_bands.fill_defaults();
        extra_components.fill_defaults();
        t_product bookshelf;
        bookshelf.fill_example();
        products.append(bookshelf);
        t_linear_material steel;
        steel.name = "steel";
        linear_materials.append(steel);

        t_result_sheet sheet;
        sheet.board.length = number("2440");
        sheet.board.width = number("1220");
        sheet.board.material = "Oak";
        // Two rather than one, because the refusal tests look for this 2 afterwards to see that
        // the sheet in memory was kept. The files they load carry other quantities.
        sheet.quantity = 2;
        sheet.pieces.resize(1);
        sheet.pieces[0].length = number("600 1/2");
        sheet.pieces[0].width = number("400");
        // The piece reaches from the origin to (600 1/2, 400), matching its length and width. The
        // cut below runs along y = 400 up to x = 2440, the full length of the board, just at the
        // edge of the piece.
        sheet.pieces[0].bottom_x = number("600 1/2");
        sheet.pieces[0].bottom_y = number("400");
        sheet.pieces[0].label = "door";
        sheet.cuts.resize(1);
        sheet.cuts[0].top_y = number("400");
        sheet.cuts[0].bottom_x = number("2440");
        sheet.cuts[0].bottom_y = number("400");
        result_sheets.push_back(sheet);
        t_result_bar bar;
        bar.length = number("6000");
        bar.material = "steel";
        bar.pieces.resize(2);
        bar.pieces[0].length = number("1000");
        bar.pieces[1].length = number("2000");
        bar.quantity = 1;
        cut_bars.push_back(bar);
        t_result_true_shape_sheet nested;
        nested.material = "Steel";
        nested.quantity = 1;
        nested.pieces.resize(1);
        nested.pieces[0].label = "flange";
        nested.main_shape = test_rectangle(0, 0, 3000, 1500);
        nested.pieces[0].main_shape = test_rectangle(0, 0, 200, 100);
        true_shape_sheets.push_back(nested);
    }
};

// Component references of the demand have no flag here, yet they come back in the tests that load
// with this choice. A section added to the loaders needs its flag set here, or these tests pass it
// by.
t_project_load_choice everything()
{
    t_project_load_choice c;
    c.parts = c.stock = c.technical = c.materials = c.edge_bands = c.extra_components = c.products = true;
    c.rectangular_results = c.linear_results = c.true_shape_results = c.interface = true;
    return c;
}

// Order counts: row i is compared with row i only. The sizes are compared first, since the loop
// runs over a and would otherwise read past the end of a shorter b.
template <class T> bool same_rows(const std::vector<T>& a, const std::vector<T>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!a[i].equals(b[i]))
            return false;
    return true;
}

// Puts a space after every name, the last one too, so expected strings end in a space and a "data"
// without children gives an empty string. The order is that of the file, so a comparison checks
// which sections exist and also their sequence. A file that cannot be read records a failure and
// also gives an empty string.
std::string child_names(const std::string& path)
{
    pugi::xml_document document;
    EXPECT_TRUE(document.load_file(path.c_str()));
    std::string names;
    for (const pugi::xml_node child : document.child("data").children())
        names += std::string(child.name()) + " ";
    return names;
}
} // namespace

// The round trip with every pointer set: the section order is checked in the file itself, then the
// file is loaded with every section chosen and compared record by record with what was saved.
TEST(ProjectFile, EverySectionSavedAndLoadedBack)
{
    model_temp_folder folder;
    project saved;
    saved.fill();
    const std::string path = folder.file("project.xml");
    ASSERT_TRUE(save_project_file(path, saved.content()));
    EXPECT_EQ(child_names(path),
              "parts extra_components_in_demand stock materials products technical_parameters "
              "interface_settings results demand_file_name inventory_file_name version "
              "working_dir settings_dir ");
    // The position found must equal the length of the text in front of it. The declaration takes
    // 21 characters, the newline one and "<data>" six, so "\n\t<parts>" has to begin at 28. This
    // pins the newline, the single tab of indentation and the absence of any byte order mark.
    EXPECT_EQ(read_whole_file(path).find("\n\t<parts>"),
              std::string("<?xml version=\"1.0\"?>\n<data>").size());

    project loaded;
    loaded.true_shape_sheets.resize(1); // not in the plain file: left alone
    loaded.parts.saved = 1;
    ASSERT_TRUE(load_project_file(path, loaded.content(), everything()));
    EXPECT_TRUE(same_rows(loaded.parts.rows, saved.parts.rows));
    EXPECT_EQ(loaded.parts.rows[1].allow_rotation, 1);
    EXPECT_EQ(loaded.demand_components.count(), 1);
    EXPECT_EQ(loaded.demand_components.refs[0].quantity.to_text('.'), "12");
    EXPECT_TRUE(same_rows(loaded.stock.rows, saved.stock.rows));
    EXPECT_EQ(loaded.technical.rectangular.cutter_thickness.to_text('.'), "4.4");
    EXPECT_EQ(loaded.technical.rectangular.number_of_stages, 2);
    EXPECT_EQ(loaded.technical.linear.cutter_thickness.to_text('.'),
              "3"); // written: the project has cut bars
    EXPECT_EQ(loaded.materials.count(), 5);
    EXPECT_EQ(loaded.edge_bands.count(), 2);
    EXPECT_EQ(loaded.extra_components.count(), 2);
    ASSERT_EQ(loaded.products.count(), 1);
    EXPECT_EQ(loaded.products.products[0].parts.count(), 3);
    ASSERT_EQ(loaded.result_sheets.size(), 1u);
    // Sheets are compared within 1e-6, as their coordinates went out as text and came back. The
    // quantity gets a check of its own below.
    EXPECT_TRUE(loaded.result_sheets[0].equals(saved.result_sheets[0], 1e-6));
    EXPECT_EQ(loaded.result_sheets[0].quantity, 2);
    ASSERT_EQ(loaded.cut_bars.size(), 1u);
    EXPECT_TRUE(loaded.cut_bars[0].equals(saved.cut_bars[0]));
    EXPECT_EQ(loaded.interface_settings.text, "settings");
    EXPECT_EQ(loaded.demand_labels.text, "demand layout");
    EXPECT_EQ(loaded.inventory_labels.text, "inventory layout");
    EXPECT_EQ(loaded.true_shape_sheets.size(), 1u);

    // The probes take only the path and report which sections the file has, without a project to
    // load into. The detailed one tells apart what the plain one sums up, such as sheet results
    // and bar results.
    t_project_probe probe;
    ASSERT_TRUE(probe_project_file(path, probe));
    EXPECT_TRUE(probe.parts && probe.stock && probe.technical_parameters && probe.results &&
                probe.materials && probe.products);
    t_project_probe_detailed detailed;
    ASSERT_TRUE(probe_project_file_detailed(path, detailed));
    EXPECT_TRUE(detailed.rectangular_materials && detailed.edge_bands && detailed.extra_components &&
                detailed.rectangular_results && detailed.linear_results);
}

TEST(ProjectFile, WhatTheMainWindowSavesAndLoads)
{
    model_temp_folder folder;
    project saved;
    saved.fill();
    // The members not set here stay null. Materials, products, file names and both label layouts
    // are therefore missing from the file, and the expected list of children is shorter by those
    // sections.
    t_project_content content;
    content.parts = &saved.parts;
    content.demand_components = &saved.demand_components;
    content.stock = &saved.stock;
    content.technical = &saved.technical;
    content.result_sheets = &saved.result_sheets;
    content.interface_settings = &saved.interface_settings;
    const std::string path = folder.file("window.xml");
    ASSERT_TRUE(save_project_file(path, content));
    EXPECT_EQ(child_names(path),
              "parts extra_components_in_demand stock technical_parameters interface_settings results ");
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(path.c_str()));
    EXPECT_FALSE(document.child("data").child("technical_parameters").child("linear")); // no cut bars
    // Both label pointers are null, so the settings element is written without a child for the
    // labels.
    EXPECT_FALSE(document.child("data").child("interface_settings").child("adhesive_labels"));
    EXPECT_FALSE(document.child("data").child("results").child("linear"));

    // The window asks for four sections and keeps products of its own.
    project loaded;
    // Filled first, so that each list shows what the load did to it: an emptied list drops to 0,
    // while a list left alone keeps the count that fill() gave it.
    loaded.fill();
    loaded.interface_settings.text = "mine";
    t_project_load_choice choice;
    choice.parts = choice.stock = choice.technical = choice.rectangular_results = choice.products = true;
    ASSERT_TRUE(load_project_file(path, loaded.content(), choice));
    EXPECT_TRUE(same_rows(loaded.parts.rows, saved.parts.rows));
    EXPECT_EQ(loaded.result_sheets.size(), 1u);
    EXPECT_TRUE(loaded.cut_bars.empty()); // emptied whatever the choice
    // The file does hold interface settings, but they were not chosen, so the text set before the
    // load must survive it.
    EXPECT_EQ(loaded.interface_settings.text, "mine");
    EXPECT_EQ(loaded.products.count(), 0); // chosen and absent: emptied
    EXPECT_EQ(loaded.materials.count(), 5);

    // Only the technical parameters: the result lists are emptied all the same.
    t_project_load_choice technical_only;
    technical_only.technical = true;
    ASSERT_TRUE(load_project_file(path, loaded.content(), technical_only));
    EXPECT_TRUE(loaded.result_sheets.empty());
    // Still the two parts of the load before: parts that are not chosen are kept, unlike the
    // result lists.
    EXPECT_EQ(loaded.parts.count(), 2);
}

// A plan saved after it was booked reopens booked, so it is never booked a
// second time; one saved before, and every file of older versions, reopens
// as not booked. The mark is the only difference in the file.
TEST(ProjectFile, ABookedPlanReopensBookedAndTheFileIsOtherwiseUnchanged)
{
    model_temp_folder folder;
    project saved;
    saved.fill();
    // With two sheets in the file, the mark has to be written for each one and read back for each
    // one, not just for the first.
    saved.result_sheets.push_back(saved.result_sheets[0]);
    t_project_content content;
    content.parts = &saved.parts;
    content.stock = &saved.stock;
    content.result_sheets = &saved.result_sheets;
    const std::string plan = folder.file("plan.xml");
    ASSERT_TRUE(save_project_file(plan, content));
    for (t_result_sheet& sheet : saved.result_sheets)
        sheet.applied = 1;
    const std::string booked = folder.file("booked.xml");
    ASSERT_TRUE(save_project_file(booked, content));
    const std::string marked = read_whole_file(booked);
    EXPECT_NE(marked.find("<applied>1</applied>"), std::string::npos);
    // Takes out each mark together with the newline and tabs in front of it, and what remains must
    // match the unbooked file byte for byte. This also shows that a sheet with applied at 0 gets
    // no element at all, since an "<applied>0</applied>" in the plan would break the comparison.
    EXPECT_EQ(std::regex_replace(marked, std::regex("\n\t*<applied>1</applied>"), ""), read_whole_file(plan));

    // In "plan.xml" the element is absent, so that case checks the value a sheet gets without it;
    // "booked.xml" checks the value that is read.
    const struct
    {
        const char* file;
        unsigned char applied;
    } cases[] = {{"plan.xml", 0}, {"booked.xml", 1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.file);
        project loaded;
        t_project_load_choice choice;
        choice.rectangular_results = true;
        ASSERT_TRUE(load_project_file(folder.file(c.file), loaded.content(), choice));
        ASSERT_EQ(loaded.result_sheets.size(), 2u);
        for (const t_result_sheet& sheet : loaded.result_sheets)
            EXPECT_EQ(sheet.applied, c.applied);
    }
}

// Loads a handwritten file with a few sections into a filled project, to fix what happens to a
// chosen section that the file lacks.
TEST(ProjectFile, PartsWithoutStockAndEmptyDocuments)
{
    model_temp_folder folder;
    const std::string path = folder.file("parts_only.xml");
    write_whole_file(path,
                     "<data><parts><row><length>100</length><width>50</width></row></parts>"
                     "<interface_settings><adhesive_labels><demand_labels><value>d</value></demand_labels>"
                     "</adhesive_labels></interface_settings></data>");
    project loaded;
    loaded.fill();
    ASSERT_TRUE(load_project_file(path, loaded.content(), everything()));
    // The one row of the file replaces the two that were there; it is not added to them.
    EXPECT_EQ(loaded.parts.count(), 1);
    // Stock was chosen and is absent, so the filled row goes. A project with parts alone does not
    // keep the stock of the one opened before.
    EXPECT_EQ(loaded.stock.count(), 0);
    EXPECT_EQ(loaded.demand_components.count(), 0);
    EXPECT_EQ(loaded.materials.count(), 0);  // the sheet materials are emptied whether or not present
    EXPECT_EQ(loaded.edge_bands.count(), 2); // the others only when "materials" is there
    EXPECT_EQ(loaded.demand_labels.text, "d");
    // The labels element is there but its inventory child is not. The reader is then called with a
    // null node and falls back to its default, instead of keeping the layout of the former
    // project.
    EXPECT_EQ(loaded.inventory_labels.text, "reader default");

    // With every pointer null the save still succeeds and writes a lone, self-closed root.
    ASSERT_TRUE(save_project_file(folder.file("empty.xml"), t_project_content()));
    EXPECT_EQ(read_whole_file(folder.file("empty.xml")), "<?xml version=\"1.0\"?>\n<data />\n");
}

// Covers three ways to fail before any section is read: malformed XML, a root with another name,
// and no file. Each loader must then return false and leave every record as it was.
TEST(ProjectFile, UnreadableFilesChangeNothing)
{
    model_temp_folder folder;
    // The closing "</data>" is left out on purpose. The parts row itself is complete, so a loader
    // that took over rows before the whole document had parsed would show here.
    write_whole_file(folder.file("broken.xml"), "<data><parts><row><length>1</length></row></parts>");
    write_whole_file(folder.file("other_root.xml"), "<project><parts/><stock/></project>");
    for (const char* name : {"broken.xml", "other_root.xml", "missing.xml"})
    {
        project loaded;
        loaded.fill();
        loaded.parts.saved = 1;
        // The four loaders run one after another on the same project, so the checks below catch a
        // change made by any one of them. The name in the message tells which file was in use.
        EXPECT_FALSE(load_project_file(folder.file(name), loaded.content(), everything())) << name;
        EXPECT_FALSE(load_true_shape_project_file(folder.file(name), loaded.content(), everything())) << name;
        EXPECT_FALSE(load_linear_project_file(folder.file(name), loaded.content(), everything())) << name;
        EXPECT_FALSE(load_demand_file(folder.file(name), loaded.parts, loaded.demand_components)) << name;
        EXPECT_EQ(loaded.parts.count(), 2);
        EXPECT_EQ(loaded.parts.saved, 1);
        EXPECT_EQ(loaded.stock.count(), 1);
        EXPECT_EQ(loaded.result_sheets.size(), 1u);
        EXPECT_EQ(loaded.cut_bars.size(), 1u);
        EXPECT_EQ(loaded.true_shape_sheets.size(), 1u);
        EXPECT_EQ(loaded.materials.count(), 5);
        // Not one read took place, not even one with a null element, which would have put the
        // reader's default in place of the settings.
        EXPECT_EQ(loaded.interface_settings.reads, 0);

        t_project_probe probe;
        // Set beforehand, so the check below shows that a failed probe clears its flags and does
        // not leave an earlier answer standing.
        probe.parts = true;
        EXPECT_FALSE(probe_project_file(folder.file(name), probe)) << name;
        EXPECT_FALSE(probe.parts || probe.stock || probe.technical_parameters || probe.results ||
                     probe.materials || probe.products);
    }

    // A save that cannot replace its target reports it and leaves the target alone.
    project saved;
    saved.fill();
    // A directory stands where the file should go. Writing a file over a directory fails whoever
    // runs the test, whereas a target protected by permission bits would still be writable for
    // root.
    ASSERT_EQ(mkdir(folder.file("taken").c_str(), 0755), 0);
    EXPECT_FALSE(save_project_file(folder.file("taken"), saved.content()));
    // Here the parent folder does not exist, so there is no place to write at all.
    EXPECT_FALSE(save_project_file(folder.file("no/such/folder.xml"), saved.content()));
    struct stat status;
    ASSERT_EQ(stat(folder.file("taken").c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    rmdir(folder.file("taken").c_str());
}

// A demand file carries the parts and the component references and nothing else. The test also
// follows the saved flag of both lists through a failed save, a good save and a load.
TEST(ProjectFile, DemandFile)
{
    model_temp_folder folder;
    project saved;
    saved.fill();
    EXPECT_FALSE(save_demand_file(folder.file("no/such.xml"), saved.parts, saved.demand_components));
    EXPECT_EQ(saved.parts.saved, 0); // a failed save leaves the lists unsaved
    EXPECT_EQ(saved.demand_components.saved, 0);
    ASSERT_TRUE(save_demand_file(folder.file("demand.xml"), saved.parts, saved.demand_components));
    EXPECT_EQ(saved.parts.saved, 1);
    EXPECT_EQ(saved.demand_components.saved, 1);
    EXPECT_EQ(child_names(folder.file("demand.xml")), "parts extra_components_in_demand ");

    project loaded;
    ASSERT_TRUE(load_demand_file(folder.file("demand.xml"), loaded.parts, loaded.demand_components));
    EXPECT_TRUE(same_rows(loaded.parts.rows, saved.parts.rows));
    EXPECT_EQ(loaded.demand_components.count(), 1);
    // Loading sets the flag as saving does, since the lists now equal what is on disk.
    EXPECT_EQ(loaded.parts.saved, 1);
    EXPECT_EQ(loaded.demand_components.saved, 1);
}

TEST(ProjectFile, TrueShapeAndBarVariants)
{
    model_temp_folder folder;
    project saved;
    saved.fill();
    // The flags start out false, as the save with the untouched choice further down shows by
    // writing no section, so each wanted section has to be switched on.
    t_project_save_choice all;
    all.parts = all.stock = all.technical = all.results = true;
    const std::string true_shape_path = folder.file("true_shape.xml");
    ASSERT_TRUE(save_true_shape_project_file(true_shape_path, saved.content(), all));
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(true_shape_path.c_str()));
    const pugi::xml_node data = document.child("data");
    EXPECT_TRUE(data.child("technical_parameters").child("true_shape"));
    EXPECT_FALSE(data.child("technical_parameters").child("linear"));
    EXPECT_FALSE(data.child("results")
                     .child("rectangular")
                     .child("sheet")
                     .child("pieces")
                     .child("piece")
                     .child("edge_band")); // the short piece form

    project loaded;
    loaded.edge_bands.bands.resize(1); // not emptied first in this variant, but replaced
    ASSERT_TRUE(load_true_shape_project_file(true_shape_path, loaded.content(), everything()));
    EXPECT_EQ(loaded.parts.count(), 2);
    EXPECT_EQ(loaded.stock.count(), 1);
    EXPECT_EQ(loaded.edge_bands.count(), 2);
    EXPECT_EQ(loaded.products.count(), 1);
    ASSERT_EQ(loaded.true_shape_sheets.size(), 1u);
    EXPECT_TRUE(loaded.true_shape_sheets[0].equals(saved.true_shape_sheets[0], 1e-6));
    // This variant carries all three kinds of result, so sheets and bars come back along with the
    // nested sheets.
    EXPECT_EQ(loaded.result_sheets.size(), 1u);
    EXPECT_EQ(loaded.cut_bars.size(), 1u);

    t_project_save_choice nothing;
    // The choice, not only the content, decides what is written: with no flag set the file is a
    // root without children.
    ASSERT_TRUE(save_true_shape_project_file(folder.file("bare.xml"), t_project_content(), nothing));
    EXPECT_EQ(child_names(folder.file("bare.xml")), "");
    t_project_save_choice results_only;
    results_only.results = true;
    ASSERT_TRUE(save_true_shape_project_file(folder.file("results.xml"), t_project_content(), results_only));
    EXPECT_EQ(child_names(folder.file("results.xml")), "results "); // written even when empty

    const std::string bar_path = folder.file("bars.xml");
    t_project_content bar_content = saved.content();
    // Only the settings pointer is cleared. The interface_settings element is still expected in
    // the file, because the two label layouts are stored beneath it.
    bar_content.interface_settings = nullptr;
    ASSERT_TRUE(save_linear_project_file(bar_path, bar_content));
    EXPECT_EQ(child_names(bar_path),
              "parts stock materials technical_parameters interface_settings results "
              "demand_file_name inventory_file_name version working_dir settings_dir ");
    // Loading again discards the tree read before, so the data node taken from it above must not
    // be used from here on. The checks start again from the document.
    ASSERT_TRUE(document.load_file(bar_path.c_str()));
    EXPECT_TRUE(document.child("data").child("technical_parameters").child("linear"));
    EXPECT_FALSE(document.child("data").child("technical_parameters").child("rectangular"));
    project bars;
    // Filled first, which gives the counts below their meaning: the components stay at one
    // although the file has none, and the materials and bars are one and not two, so they were
    // replaced and not appended to.
    bars.fill();
    ASSERT_TRUE(load_linear_project_file(bar_path, bars.content(), everything()));
    EXPECT_EQ(bars.parts.count(), 2);
    EXPECT_EQ(bars.demand_components.count(), 1); // the bar file has none and keeps them
    ASSERT_EQ(bars.linear_materials.count(), 1);
    EXPECT_EQ(bars.linear_materials.materials[0].name.str(), "steel");
    ASSERT_EQ(bars.cut_bars.size(), 1u);
    EXPECT_TRUE(bars.cut_bars[0].equals(saved.cut_bars[0]));
    EXPECT_EQ(bars.demand_labels.text, "demand layout");
    // Without any record the results element is still written, as the true-shape variant does when
    // results are chosen.
    ASSERT_TRUE(save_linear_project_file(folder.file("no_bars.xml"), t_project_content()));
    EXPECT_EQ(child_names(folder.file("no_bars.xml")), "results ");
}

// Saved results whose quantities no run could have made: a sheet repeated
// 1e9 or 2^31-1 times, or a quantity that reads as the smallest integer.
// Statistics multiplied them past 32 bits and ungrouping copied the sheet
// once per unit; now the file is refused before anything of it is read.
TEST(ProjectFile, HostileResultQuantitiesRefuseTheFile)
{
    // The refusals are put together from the interface texts, so these must be filled before the
    // first load or the English endings below could not match.
    fill_ui_texts_english();
    // Whether the parts alone load (2^31 - 1 of a part does; a quantity of
    // "-9223372036854775808/3" is no count) and the end of the refusal, which
    // names the bound the file passes or the first field that is no count.
    const struct
    {
        const char* name;
        bool parts_load;
        const char* reason;
    } cases[] = {{"result_sheet_quantity_overflow.xml", true, " (1000000000 > 100000)"},
                 {"result_sheet_ungroup_oom.xml", true, " (100000000 > 100000)"},
                 {"result_sheet_quantity_2147483647.xml", true, " (2147483647 > 100000)"},
                 {"p_minfrac_quantity.xml", false,
                  "parts > row 1: the \"quantity\" \"-9223372036854775808/3\" is not a whole number"}};
    for (const auto& [name, parts_load, reason] : cases)
    {
        const std::string path = model_fixture(std::string("hostile/") + name);
        struct stat fixture;
        // Checked first because a missing file is refused too. Without this the test would fail
        // further down on the wording of the message, which does not point at the fixture.
        ASSERT_EQ(stat(path.c_str(), &fixture), 0) << "the fixture is missing: " << path;
        // The braced list needs one common type, so both loaders must keep the same signature. The
        // same loop comes back in the tests below.
        for (const auto load : {load_project_file, load_true_shape_project_file})
        {
            project loaded;
            loaded.fill();
            const t_file_result result = load(path, loaded.content(), everything());
            EXPECT_FALSE(result) << name;
            EXPECT_NE(result.message.find(path), std::string::npos) << result.message;
            const std::string ending = reason;
            // The size is compared first because the subtraction is unsigned: a message of 10
            // characters against an ending of 22 would wrap to a huge position, and compare would
            // throw instead of letting the check fail with the message printed.
            EXPECT_TRUE(
                result.message.size() >= ending.size() &&
                result.message.compare(result.message.size() - ending.size(), ending.size(), ending) == 0)
                << result.message;
            // These are the counts of fill(). The file has parts of its own, so a load that
            // replaced lists before it had checked the results would show here.
            EXPECT_EQ(loaded.parts.count(), 2) << name;
            EXPECT_EQ(loaded.stock.count(), 1) << name;
            EXPECT_EQ(loaded.result_sheets.size(), 1u) << name;
            EXPECT_EQ(loaded.result_sheets[0].quantity, 2) << name;
        }
        // Without the results the rest of the file may still open.
        project parts_only;
        // With results not chosen, their quantities no longer stand in the way, so three of the
        // fixtures give up their three parts. The fourth has the fault in the parts themselves and
        // is refused again, leaving the empty list at 0.
        t_project_load_choice choice;
        choice.parts = true;
        EXPECT_EQ(static_cast<bool>(load_project_file(path, parts_only.content(), choice)), parts_load)
            << name;
        EXPECT_EQ(parts_only.parts.count(), parts_load ? 3 : 0) << name;
    }
}

// Elements past what a run reads or makes refuse the file from a count of
// its bytes, before its document is built: pieces of results (however few
// sheets hold them), rows of any list. The file is written by the test.
TEST(ProjectFile, ElementsPastWhatARunMakesRefuseTheFileBeforeItIsRead)
{
    fill_ui_texts_english();
    model_temp_folder folder;
    // Held in 64 bits like the counts of the cases, which go up to three times this bound plus
    // one: 3 * 100000 + 1 = 300001.
    const int64_t most = max_file_units;
    // Each bound is approached from its edge: exactly the bound loads, one more does not. The
    // elements are also spelled in different ways, as "<piece/>", as an opening and a closing tag
    // on two lines, and as "<row />", since the count works on the bytes and must find each form.
    const struct
    {
        const char* around; // the elements go where %s stands
        const char* element;
        int64_t count;
        bool loads;
        const char* name; // of the elements past the bound, which the refusal names
    } cases[] = {
        {"<results><rectangular><sheet><quantity>1</quantity><pieces>%s</pieces></sheet></rectangular></"
         "results>",
         "<piece/>", most, true, ""},
        {"<results><rectangular><sheet><quantity>1</quantity><pieces>%s</pieces></sheet></rectangular></"
         "results>",
         "<piece/>", most + 1, false, "piece"},
        {"<results><linear><bar><quantity>1</quantity><pieces>%s</pieces></bar></linear></results>",
         "<piece>\n</piece>", most + 1, false, "piece"},
        {"<products><product><parts>%s</parts></product></products>", "<row />", 3 * most + 1, false, "row"},
        // Ungrouping makes at most this many cuts and offcuts, which read back.
        {"<results><rectangular><sheet><quantity>1</quantity><cuts>%s</cuts></sheet></rectangular></results>",
         "<cut/>", max_project_cuts, true, ""},
        {"<results><rectangular><sheet><quantity>1</quantity><cuts>%s</cuts></sheet></rectangular></results>",
         "<cut/>", max_project_cuts + 1, false, "cut"},
        {"<results><rectangular><sheet><quantity>1</quantity><wastes>%s</wastes></sheet></rectangular></"
         "results>",
         "<waste/>", max_project_wastes, true, ""},
        {"<results><rectangular><sheet><quantity>1</quantity><wastes>%s</wastes></sheet></rectangular></"
         "results>",
         "<waste/>", max_project_wastes + 1, false, "waste"},
    };
    for (const auto& c : cases)
    {
        std::string elements;
        for (int64_t k = 0; k < c.count; ++k)
            elements += c.element;
        std::string body = c.around;
        // The marker is two characters long and stands once in each text. It is replaced as plain
        // text, so nothing is interpreted as a format.
        body.replace(body.find("%s"), 2, elements);
        const std::string path = folder.file("many.xml");
        {
            // The block around the stream closes it, and so flushes it, before the loaders open
            // the file. Without it they could meet a file that is cut short.
            std::ofstream out(path, std::ios::binary);
            out << "<?xml version=\"1.0\"?>\n<data><parts><row><length>10</length><width>10</width>"
                   "<quantity>1</quantity></row></parts>"
                << body << "</data>\n";
        }
        for (const auto load : {load_project_file, load_true_shape_project_file})
        {
            // Starts empty and not filled, so a part count of 0 after a refusal shows that the
            // valid part in front of the elements was not taken either.
            project loaded;
            const t_file_result result = load(path, loaded.content(), everything());
            EXPECT_EQ(static_cast<bool>(result), c.loads) << c.element << ' ' << c.count;
            if (!result)
            {
                // The message is compared whole, with the bound written as the count less one. A
                // refused case must therefore sit exactly one past its bound; a larger count would
                // fail here even though the file is refused. The single part row at the top of the
                // file does not enter the figure.
                EXPECT_EQ(result.message, "\"" + path + "\": " +
                                              fill_text(txt_the_file_holds_more_elements,
                                                        {"\"" + std::string(c.name) + "\""}) +
                                              " (" + std::to_string(c.count) + " > " +
                                              std::to_string(c.count - 1) + ")");
                EXPECT_EQ(loaded.parts.count(), 0);
            }
        }
    }
}

// The parts and stock sections go into the grids, and from there into the
// parts and stock files: a project holds no more rows in either than those
// files take, so that one that opens is always written back to them whole.
// One row past the bound, the program's own writers make the stock files.
TEST(ProjectFile, ItsPartsAndStockHoldNoMoreRowsThanTheirOwnFiles)
{
    fill_ui_texts_english();
    model_temp_folder folder;
    const std::string path = folder.file("rows.xml");
    const std::string list_path = folder.file("list.xml");
    // Builds the whole expected message for one row too many, ending in " (100001 > 100000)". The
    // second argument is the section, such as "stock: ", and is empty for a list file, which has
    // no sections to name.
    const auto past = [&](const std::string& file, const std::string& where)
    {
        return "\"" + file + "\": " + where + txt_the_file_holds_more_rows + " (" +
               std::to_string(max_file_units + 1) + " > " + std::to_string(max_file_units) + ")";
    };
    {
        project saved;
        saved.fill();
        // Fills up with copies of the first row, so every row is valid and the number of rows is
        // the only thing to object to.
        saved.stock.rows.resize(static_cast<std::size_t>(max_file_units) + 1, saved.stock.rows[0]);
        // The save must succeed: the bound is kept when a file is read, not when it is written.
        ASSERT_TRUE(save_project_file(path, saved.content()));
        project loaded;
        const t_file_result result = load_project_file(path, loaded.content(), everything());
        EXPECT_EQ(result.message, past(path, "stock: "));
        // The parts of this file are within the bound, yet they are not taken either: one section
        // past it refuses the whole project.
        EXPECT_EQ(loaded.parts.count() + loaded.stock.count(), 0);
        t_project_probe probe;
        // The optional third argument receives the reason, and it has to be the very message the
        // load gives, so a probe and a load never disagree about a file.
        t_file_result refusal;
        EXPECT_FALSE(probe_project_file(path, probe, &refusal));
        EXPECT_EQ(refusal.message, result.message);
        // The stock file says the same.
        ASSERT_TRUE(saved.stock.save_file(list_path));
        EXPECT_EQ(loaded.stock.load_file(list_path).message, past(list_path, ""));
        EXPECT_EQ(loaded.stock.count(), 0);
    }
    // The parts by the same rule.
    std::string rows;
    // Exactly as many rows as the bound allows. The text is used with one row added, to pass the
    // bound, and then unchanged for both sections, to meet it.
    for (int64_t k = 0; k < max_file_units; ++k)
        rows += "<row><length>100</length><width>100</width></row>";
    write_whole_file(path, "<data><parts>" + rows + "<row/></parts></data>");
    project loaded;
    EXPECT_EQ(load_project_file(path, loaded.content(), everything()).message, past(path, "parts: "));
    EXPECT_EQ(loaded.parts.count(), 0);

    // Both at the bound, the project opens, and its stock is written to its
    // own file and read back whole.
    write_whole_file(path, "<data><parts>" + rows + "</parts><stock>" + rows + "</stock></data>");
    // The file holds 200000 rows in all and still opens: the bound applies to parts and stock
    // separately, not to their sum.
    const t_file_result result = load_project_file(path, loaded.content(), everything());
    ASSERT_TRUE(result) << result.message;
    ASSERT_EQ(loaded.parts.count(), max_file_units);
    ASSERT_EQ(loaded.stock.count(), max_file_units);
    // A different list reads the file back, so the count below comes from the disk and not from
    // the rows already in memory.
    ASSERT_TRUE(loaded.stock.save_file(list_path));
    t_stock_list stock;
    const t_file_result stock_read = stock.load_file(list_path);
    ASSERT_TRUE(stock_read) << stock_read.message;
    EXPECT_EQ(stock.count(), max_file_units);
}

namespace
{
// A project of the filled records whose sheet, bar and nested sheet stand
// for the numbers given.
std::string results_project(model_temp_folder& folder, int32_t sheets, int32_t bars, int32_t nested)
{
    project saved;
    saved.fill();
    // Zero and negative quantities are put in as they come. The save does not object to them,
    // which is how the tests get files that only a load refuses.
    saved.result_sheets[0].quantity = sheets;
    saved.cut_bars[0].quantity = bars;
    saved.true_shape_sheets[0].quantity = nested;
    t_project_save_choice all;
    all.parts = all.stock = all.technical = all.results = true;
    // The name is fixed, so a second call with the same folder overwrites the first file. Callers
    // load it before they ask for the next one.
    const std::string path = folder.file("results.xml");
    // The true-shape form is used because it writes sheets, bars and nested sheets into one file.
    EXPECT_TRUE(save_true_shape_project_file(path, saved.content(), all));
    return path;
}
} // namespace

// No run makes a result that stands for no sheet or bar; such a sheet read
// in was taken, and ungrouping then made one sheet of it (one more sheet's
// pieces counted). The file is refused, naming the record and its quantity,
// and nothing the user holds changes.
TEST(ProjectFile, AResultThatStandsForNoSheetOrBarRefusesTheFile)
{
    fill_ui_texts_english();
    model_temp_folder folder;
    // In each case one kind has quantity 0 and the other two have 1, so the record named in the
    // message can only be the faulty one.
    const struct
    {
        const char* what;
        int32_t sheets, bars, nested;
        const char* record;
    } cases[] = {{"sheet", 0, 1, 1, "results > rectangular > sheet"},
                 {"bar", 1, 0, 1, "results > linear > bar"},
                 {"nested sheet", 1, 1, 0, "results > true_shape > sheet_true_shape"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string path = results_project(folder, c.sheets, c.bars, c.nested);
        // The plain loader has to refuse the nested sheet as well, although such sheets belong to
        // the true-shape variant.
        for (const auto load : {load_project_file, load_true_shape_project_file})
        {
            project loaded;
            loaded.fill();
            const t_file_result result = load(path, loaded.content(), everything());
            EXPECT_FALSE(result);
            const std::string ending =
                std::string(c.record) + ": " + txt_invalid_number + ": \"quantity\" \"0\"";
            EXPECT_TRUE(
                result.message.size() >= ending.size() &&
                result.message.compare(result.message.size() - ending.size(), ending.size(), ending) == 0)
                << result.message;
            EXPECT_EQ(loaded.parts.count(), 2);
            ASSERT_EQ(loaded.result_sheets.size(), 1u);
            EXPECT_EQ(loaded.result_sheets[0].quantity, 2);
        }
    }
}

// The bound is the run's: the results of one run, up to max_file_units
// sheets and bars together, load; one more, or a negative count, does not.
TEST(ProjectFile, ResultQuantitiesAreBoundedLikeARun)
{
    fill_ui_texts_english();
    model_temp_folder folder;
    // The three numbers are added up: 99998 + 1 + 1 = 100000 loads, 99999 + 1 + 1 = 100001 does
    // not. Twice 2147483647 plus 1 is 4294967295, which would wrap to -1 in 32 bits and slip under
    // the bound, so the sum needs a wider type. The last value is the smallest int32_t, spelled as
    // a subtraction because 2147483648 does not fit an int.
    const struct
    {
        int32_t sheets, bars, nested;
        bool loads;
    } cases[] = {{99998, 1, 1, true},           {99999, 1, 1, false}, {1, 100000, 0, false},
                 {1, 1, 99998, true},           {1, -1, 1, false},    {2147483647, 2147483647, 1, false},
                 {1, 1, -2147483647 - 1, false}};
    for (const auto& c : cases)
    {
        const std::string path = results_project(folder, c.sheets, c.bars, c.nested);
        project loaded;
        const t_file_result result = load_true_shape_project_file(path, loaded.content(), everything());
        EXPECT_EQ(static_cast<bool>(result), c.loads) << c.sheets << ' ' << c.bars << ' ' << c.nested;
        if (result)
        {
            EXPECT_EQ(loaded.result_sheets[0].quantity, c.sheets);
        }
        else
        {
            EXPECT_TRUE(loaded.result_sheets.empty() && loaded.parts.count() == 0);
        }
        // Negative counts are refused as well, but not necessarily for being too many, so the
        // wording is checked only where no count is negative. The case of 1, 100000 and 0 stays
        // in: its sum of 100001 must be reported even though one quantity is 0.
        if (!result && c.bars >= 0 && c.nested >= 0)
        {
            EXPECT_NE(result.message.find(txt_the_file_holds_more_units), std::string::npos)
                << result.message;
        }
    }
}

// The grids hold quantities up to 2^31 - 1 and Accept books offcuts past a
// run's units (a sheet of 50 000 copies with three offcuts of one size makes a
// row of 150 000): lists past the bound are saved and read back whole in
// every form, parts and stock files, projects and demand files alike. They
// were refused once the rows added up past 100 000, so a stock file written
// at the close was put aside at the next start.
TEST(ProjectFile, ListsPastARunsUnitsAreSavedAndReadBackInEveryForm)
{
    fill_ui_texts_english();
    model_temp_folder folder;
    // Two rows of 60000 pass 100000 only when added, 150000 passes it alone, 2147483647 is the
    // largest value the type holds, and 0 is the low end. Their sum does not fit 32 bits. Unlike a
    // result, a row of a list may have quantity 0.
    const std::vector<int32_t> quantities = {60000, 60000, 150000, 2147483647, 0};
    project saved;
    saved.fill();
    // Brings both lists to five rows, the new ones copies of the first, before each row gets its
    // quantity.
    saved.parts.rows.resize(quantities.size(), saved.parts.rows[0]);
    saved.stock.rows.resize(quantities.size(), saved.stock.rows[0]);
    for (std::size_t k = 0; k < quantities.size(); ++k)
    {
        saved.parts.rows[k].quantity = quantities[k];
        saved.stock.rows[k].quantity = quantities[k];
    }
    // Takes any rows with a quantity, so it serves parts and stock alike. A wrong size leaves only
    // this lambda, before the loop could index past the end; the rest of the test goes on.
    const auto expect_quantities = [&](const auto& rows, const std::string& what)
    {
        ASSERT_EQ(rows.size(), quantities.size()) << what;
        for (std::size_t k = 0; k < quantities.size(); ++k)
            EXPECT_EQ(rows[k].quantity, quantities[k]) << what << " row " << k;
    };
    t_project_save_choice all;
    all.parts = all.stock = all.technical = all.results = true;
    const struct
    {
        // The savers take different arguments, so each is wrapped to need the path alone. Those
        // wrappers refer to the records above and must not outlive the test, while the load
        // wrappers get their project passed in.
        const char* what;
        std::function<bool(const std::string&)> save;
        std::function<t_file_result(const std::string&, project&)> load;
    } forms[] = {
        {"project", [&](const std::string& path) { return save_project_file(path, saved.content()); },
         [](const std::string& path, project& p)
         { return load_project_file(path, p.content(), everything()); }},
        {"true-shape project",
         [&](const std::string& path) { return save_true_shape_project_file(path, saved.content(), all); },
         [](const std::string& path, project& p)
         { return load_true_shape_project_file(path, p.content(), everything()); }},
        {"bar project",
         [&](const std::string& path) { return save_linear_project_file(path, saved.content()); },
         [](const std::string& path, project& p)
         { return load_linear_project_file(path, p.content(), everything()); }},
    };
    for (const auto& form : forms)
    {
        // Every form writes to the same path, so each file is read back before the next form
        // replaces it.
        const std::string path = folder.file("lists.xml");
        ASSERT_TRUE(form.save(path)) << form.what;
        project loaded;
        const t_file_result result = form.load(path, loaded);
        ASSERT_TRUE(result) << form.what << ": " << result.message;
        expect_quantities(loaded.parts.rows, form.what);
        expect_quantities(loaded.stock.rows, form.what);
    }

    const std::string demand = folder.file("demand.xml");
    ASSERT_TRUE(save_demand_file(demand, saved.parts, saved.demand_components));
    project loaded;
    ASSERT_TRUE(load_demand_file(demand, loaded.parts, loaded.demand_components));
    // A demand file has no stock, so the parts are all there is to compare.
    expect_quantities(loaded.parts.rows, "demand file");

    ASSERT_TRUE(saved.parts.save_file(folder.file("parts.xml")));
    ASSERT_TRUE(saved.stock.save_file(folder.file("stock.xml")));
    t_parts_list parts;
    t_stock_list stock;
    const t_file_result parts_read = parts.load_file(folder.file("parts.xml"));
    const t_file_result stock_read = stock.load_file(folder.file("stock.xml"));
    ASSERT_TRUE(parts_read) << parts_read.message;
    ASSERT_TRUE(stock_read) << stock_read.message;
    expect_quantities(parts.rows, "parts file");
    expect_quantities(stock.rows, "stock file");

    // The field separator and the decimal mark are not taken from the file: the import has to be
    // given the same two characters as the export, or the columns would not split as they were
    // written.
    ASSERT_TRUE(saved.parts.write_csv(folder.file("parts.csv"), ';', '.'));
    t_parts_list imported;
    const t_file_result csv_read = imported.import_sizes(folder.file("parts.csv"), ';', '.');
    ASSERT_TRUE(csv_read) << csv_read.message;
    expect_quantities(imported.rows, "short CSV");
}
