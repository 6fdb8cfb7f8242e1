// The application's records carried by a project file through the data
// model's section interface, and the export captions from the text table.

#include "app/adhesive_labels_settings.h"
#include "app/interface_settings.h"
#include "app/project_file_names.h"
#include "app/project_sections.h"
#include "texts/ui_texts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace
{
// Creates an empty file with a unique name and returns its path. mkstemp replaces the X characters
// in place, hence the writable array; only the name is needed, so the descriptor is closed at
// once. The caller removes the file.
std::string temporary_path()
{
    char pattern[] = "/tmp/quil_project_XXXXXX";
    const int fd = mkstemp(pattern);
    close(fd);
    return pattern;
}
} // namespace

// Saves records through section wrappers, inspects the file as plain XML, then loads it into fresh
// records.
TEST(ProjectSections, SettingsLabelsAndFileNamesRoundTripThroughAProjectFile)
{
    t_parts_list parts;
    t_part part;
    part.length.from_double(600);
    part.width.from_double(400);
    part.quantity = 2;
    parts.rows.push_back(part);

    t_interface_settings settings;
    settings.language.assign_text("German");
    t_adhesive_labels_settings demand_labels, inventory_labels;
    // The two label records differ in different fields, which helps tell their sections apart
    // after loading.
    demand_labels.num_rows = 5;
    inventory_labels.num_cols = 4;
    t_project_file_names names;
    names.demand_file_name.assign_text("kitchen.csv");
    names.version.assign_text("2020.09.12.0");

    // A section refers to its record rather than copying it: loading through settings_back_section
    // below fills settings_back. The content in turn holds plain pointers, so records and sections
    // must outlive the save and load calls.
    t_xml_section_of<t_interface_settings> settings_section(settings);
    t_xml_section_of<t_adhesive_labels_settings> demand_section(demand_labels),
        inventory_section(inventory_labels);
    t_xml_section_of<t_project_file_names> names_section(names);
    t_project_content saved;
    saved.parts = &parts;
    saved.interface_settings = &settings_section;
    saved.demand_labels = &demand_section;
    saved.inventory_labels = &inventory_section;
    saved.file_names = &names_section;
    const std::string path = temporary_path();
    ASSERT_TRUE(save_project_file(path, saved));

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(path.c_str()));
    // Pins the nesting, which a round trip alone would not show: the labels lie inside
    // interface_settings, while the demand file name is directly under data.
    const pugi::xml_node data = doc.child("data");
    EXPECT_STREQ(data.child("interface_settings").child("language").text().get(), "German");
    EXPECT_STREQ(data.child("interface_settings")
                     .child("adhesive_labels")
                     .child("demand_labels")
                     .child("num_rows")
                     .text()
                     .get(),
                 "5");
    EXPECT_STREQ(data.child("demand_file_name").text().get(), "kitchen.csv");

    t_parts_list parts_back;
    t_interface_settings settings_back;
    t_adhesive_labels_settings demand_back, inventory_back;
    t_xml_section_of<t_interface_settings> settings_back_section(settings_back);
    t_xml_section_of<t_adhesive_labels_settings> demand_back_section(demand_back),
        inventory_back_section(inventory_back);
    // No file name section is set here, so loading has to cope with an absent one; the names are
    // checked only in the XML above.
    t_project_content loaded;
    loaded.parts = &parts_back;
    loaded.interface_settings = &settings_back_section;
    loaded.demand_labels = &demand_back_section;
    loaded.inventory_labels = &inventory_back_section;
    t_project_load_choice choice;
    // The interface choice covers the label records too, as both are expected back below.
    choice.parts = choice.interface = true;
    ASSERT_TRUE(load_project_file(path, loaded, choice));
    EXPECT_EQ(parts_back.count(), 1);
    EXPECT_STREQ(settings_back.language.c_str(), "German");
    EXPECT_EQ(demand_back.num_rows, 5);
    EXPECT_EQ(inventory_back.num_cols, 4);
    std::remove(path.c_str());
}

// The built-in captions must equal the English table, and captions must be taken from the table at
// each call.
TEST(ProjectSections, ExportCaptionsFollowTheTextTable)
{
    fill_ui_texts_english();
    const t_csv_captions english = csv_captions_from_ui_texts();
    const t_csv_captions defaults;
    EXPECT_EQ(english.txt_length, defaults.txt_length);
    EXPECT_EQ(english.txt_texture_direction, defaults.txt_texture_direction);
    EXPECT_EQ(english.txt_color, defaults.txt_color);
    // Changes the shared table in place; captions cached from the first call would still be
    // English.
    std::strcpy(txt_length, "Länge");
    EXPECT_EQ(csv_captions_from_ui_texts().txt_length, "Länge");
    // The table is global, so English is restored for whatever runs next in this program.
    fill_ui_texts_english();
}
