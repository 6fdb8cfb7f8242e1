/*
 * Checks that the settings record keeps its content when written to XML and read back, and pins
 * its constructed values, what its reader does with absent elements and the order in which its
 * writer emits children. One table describes the scalar fields, and the table-driven tests hand it
 * to shared helpers together with two small adapter functions. Nested records such as the fonts
 * and print options are outside the table, so separate tests set and compare them by hand. Most
 * cases work on a pugi document in memory; the last one goes through a real file.
 */
#include "app/interface_settings.h"
#include "record_fields.h"
#include "temporary_folder.h"

#include <gtest/gtest.h>

#include <clocale>

namespace
{

using S = t_interface_settings;
// Stringizing the member name gives the label and the member pointer from one spelling, so the two
// cannot drift apart: F(mirror, ...) expands to field("mirror", &S::mirror, ...). After the name
// come the constructed value, the reader's value for an absent element (std::nullopt where the old
// value stays) and a sample value; a trailing false marks the fields that do not survive a round
// trip.
#define F(name, ...) field(#name, &S::name, __VA_ARGS__)

// Reset and reader defaults differ for "show_edge_band"; the image margins are
// kept when missing, the cell and design margins are never read and
// "show_custom_text_for_parts" is never written.
const std::vector<t_field<S>> settings_fields = {
    F(language, "English", "English", "Français <&>"),
    F(show_part_size_2d, "1", "1", ""),
    F(show_part_label_2d, "1", "1", ""),
    F(show_part_size_1d, "1", "1", ""),
    F(show_part_label_1d, "1", "1", ""),
    F(show_customer_name, "0", "0", ""),
    F(show_edge_band, "1", "0", ""),
    F(show_color_pieces_2d, "1", "1", ""),
    F(show_color_pieces_1d, "1", "1", ""),
    F(show_custom_text_for_parts, "0", "0", "", false),
    F(horizontal_labels_always, "0", "0", ""),
    F(custom_text_for_parts, "", "", "custom"),
    F(show_piece_index, "0", "0", ""),
    F(show_edge_band_color, "0", "0", ""),
    F(show_waste_size_2d, "0", "0", ""),
    F(show_waste_size_1d, "0", "0", ""),
    F(show_waste_label_2d, "0", "0", ""),
    F(show_waste_label_1d, "0", "0", ""),
    F(show_cut_index, "0", "0", ""),
    F(show_cut_length, "0", "0", ""),
    F(line_thickness_cuts, "1", "1", "3"),
    F(line_thickness_edge_bands, "1", "1", "4"),
    F(group_similar_layout, "1", "1", ""),
    F(generate_cnc, "0", "0", ""),
    F(show_edge_band_setting_in_new_window, "0", "0", ""),
    F(show_trim_setting_in_new_window, "0", "0", ""),
    F(group_parts_after_loading_from_file, "0", "0", ""),
    F(show_grinding_setting_in_new_window, "0", "0", ""),
    F(group_identical_parts_in_a_single_row, "0", "0", ""),
    F(same_grinding_for_all_edges, "0", "0", ""),
    F(same_edge_bands_for_all_edges, "0", "0", ""),
    F(same_trim_for_all_edges, "0", "0", ""),
    F(what_to_print, "0", "0", ""),
    F(group_identical_parts_1d, "0", "0", ""),
    F(image_margin_2d, "20", std::nullopt, "33"),
    F(image_margin_1d, "20", std::nullopt, "34"),
    F(cell_margin, "1", std::nullopt, "35", false),
    F(design_margin, "5", std::nullopt, "36", false),
    F(mirror, "1", "1", ""),
    F(move_pieces, "0", "0", ""),
    F(display_the_size_for_small_waste, "1", "1", ""),
    F(image_size_to_file, "720", "720", "1024"),
    F(as_text_1d, "0", "0", ""),
};
#undef F

// Gives the member call the shape of a plain function, so that it can be passed to
// expect_round_trip. The record is const, since writing must leave it unchanged.
void write_settings(const S& settings, pugi::xml_node element)
{
    settings.write_xml(element);
}

// Counterpart of write_settings, shared by the reader default and round trip tests. The record
// comes in by reference because the reader leaves some fields as they were, which only shows on a
// record that already holds values.
void read_settings(S& settings, pugi::xml_node element)
{
    settings.read_xml(element);
}

} // namespace

// The table covers the scalars; the nested records are sampled by hand below it.
TEST(InterfaceSettings, ResetValues)
{
    expect_constructed_values(settings_fields);
    const S settings;
    EXPECT_EQ(settings.font.size, 12);
    // The grid font starts at 14 while the other two start at 12, so one size shared by all three
    // fonts would fail here.
    EXPECT_EQ(settings.font_grid.size, 14);
    EXPECT_EQ(settings.font_print.size, 12);
    EXPECT_EQ(settings.font_grid.name, "Times New Roman");
    EXPECT_FALSE(settings.print_statistics_options_2d.title);
    EXPECT_TRUE(settings.print_statistics_options_extra.cuts);
    EXPECT_EQ(settings.dxf_export_options.measurement_unit, 4);
}

// Differs from ResetValues in the second value of each row: show_edge_band is constructed as "1"
// but becomes "0" when its element is absent, while image_margin_2d, with std::nullopt there,
// keeps what it had.
TEST(InterfaceSettings, ReaderDefaultsForMissingElements)
{
    expect_reader_defaults(settings_fields, read_settings);
}

// An absent nested element must leave that record alone, unlike most scalars, which fall back to a
// reader default. Each nested record gets a value before the read, and a reader that reset it
// first would lose that value, for example turning font.size from 31 back to 12.
TEST(InterfaceSettings, MissingSubRecordsAreKept)
{
    S settings;
    settings.font.size = 31;
    settings.font_grid.name = "Grid face";
    settings.font_print.bold = true;
    settings.my_company.city = "Cluj";
    settings.print_statistics_options_1d.title = true;
    settings.print_statistics_options_2d.cuts = false;
    settings.print_statistics_options_true_shape.misc = false;
    settings.print_statistics_options_extra.summary = false;
    settings.print_options.sheets_per_page_vertical = 3;
    settings.dxf_export_options.font_height = 7.5;
    pugi::xml_document document;
    // The appended element has no children, so every nested record counts as missing in this one
    // read.
    settings.read_xml(document.append_child("interface_settings"));
    EXPECT_EQ(settings.font.size, 31);
    EXPECT_EQ(settings.font_grid.name, "Grid face");
    EXPECT_TRUE(settings.font_print.bold);
    EXPECT_STREQ(settings.my_company.city.c_str(), "Cluj");
    EXPECT_TRUE(settings.print_statistics_options_1d.title);
    EXPECT_FALSE(settings.print_statistics_options_2d.cuts);
    EXPECT_FALSE(settings.print_statistics_options_true_shape.misc);
    EXPECT_FALSE(settings.print_statistics_options_extra.summary);
    EXPECT_EQ(settings.print_options.sheets_per_page_vertical, 3);
    EXPECT_EQ(settings.dxf_export_options.font_height, 7.5);
}

TEST(InterfaceSettings, RoundTripFieldByField)
{
    expect_round_trip(settings_fields, write_settings, read_settings);
}

// Sets nested records to distinct values, writes them and reads them into a fresh record, so
// whatever matches afterwards must have travelled through the document.
TEST(InterfaceSettings, RoundTripOfSubRecords)
{
    S original;
    // The third argument is italic and the fourth bold. The two fonts set opposite flags, so
    // exchanging them in the writer or the reader would fail the italic and bold checks below.
    original.font = t_font_record("DejaVu Sans", 9, true, false);
    original.font_grid = t_font_record("Liberation Mono", 11, false, true);
    // A null name is accepted and must come back as "Times New Roman". The check sees only the end
    // result, not which step puts the name in.
    original.font_print = t_font_record(nullptr, 13, true, true);
    original.my_company.phone = "+40 123";
    original.print_statistics_options_true_shape.title = true;
    // 87.5 has an exact binary form and needs one decimal, so it survives conversion to text and
    // can be compared with EXPECT_EQ without a tolerance.
    original.print_options.print_magnification = 87.5;
    original.dxf_export_options.sheet_layer_name = "sheets";
    pugi::xml_document document;
    original.write_xml(document.append_child("interface_settings"));
    S copy;
    copy.read_xml(document.child("interface_settings"));
    EXPECT_EQ(copy.font.name, "DejaVu Sans");
    EXPECT_TRUE(copy.font.italic);
    EXPECT_EQ(copy.font_grid.size, 11);
    EXPECT_TRUE(copy.font_grid.bold);
    EXPECT_EQ(copy.font_print.name, "Times New Roman");
    EXPECT_STREQ(copy.my_company.phone.c_str(), "+40 123");
    EXPECT_TRUE(copy.print_statistics_options_true_shape.title);
    EXPECT_EQ(copy.print_options.print_magnification, 87.5);
    EXPECT_STREQ(copy.dxf_export_options.sheet_layer_name.c_str(), "sheets");
}

// Pins the exact sequence of children, so adding, dropping or moving an element in the writer
// needs the same change here. The cell and design margins are listed because they are written
// although the reader ignores them; show_custom_text_for_parts is absent because it is not
// written.
TEST(InterfaceSettings, WriterOrder)
{
    pugi::xml_document document;
    S().write_xml(document.append_child("interface_settings"));
    const std::vector<std::string> expected = {"show_part_size_2d",
                                               "show_waste_size_2d",
                                               "show_part_label_2d",
                                               "show_waste_label_2d",
                                               "show_part_size_1d",
                                               "show_waste_size_1d",
                                               "show_part_label_1d",
                                               "show_waste_label_1d",
                                               "horizontal_labels_always",
                                               "show_cut_length",
                                               "show_customer_name",
                                               "show_color_pieces_2d",
                                               "show_color_pieces_1d",
                                               "show_edge_band",
                                               "show_cut_index",
                                               "line_thickness_cuts",
                                               "line_thickness_edge_bands",
                                               "show_piece_index",
                                               "show_edge_band_color",
                                               "display_the_size_for_small_waste",
                                               "font",
                                               "font_grid",
                                               "font_print",
                                               "group_similar_layout",
                                               "generate_cnc",
                                               "show_edge_band_setting_in_new_window",
                                               "show_trim_setting_in_new_window",
                                               "group_parts_after_loading_from_file",
                                               "show_grinding_setting_in_new_window",
                                               "same_grinding_for_all_edges",
                                               "same_edge_bands_for_all_edges",
                                               "same_trim_for_all_edges",
                                               "what_to_print",
                                               "mirror",
                                               "move_pieces",
                                               "image_margin_2d",
                                               "image_margin_1d",
                                               "image_size_to_file",
                                               "cell_margin",
                                               "design_margin",
                                               "group_identical_parts_1d",
                                               "group_identical_parts_in_a_single_row",
                                               "custom_text_for_parts",
                                               "language",
                                               "my_company",
                                               "print_statistics_options_1d",
                                               "print_statistics_options_2d",
                                               "print_statistics_options_true_shape",
                                               "print_statistics_options_extra",
                                               "print_options",
                                               "as_text_1d",
                                               "dxf_export_options"};
    // Comparing whole vectors checks length and position together, so an extra or repeated child
    // fails just as a misplaced one does.
    EXPECT_EQ(child_names(document.child("interface_settings")), expected);
}

// An element that is present but empty is not a missing one: the reader default "English" must not
// replace it. The record also starts as "English", so the check proves that the field was
// overwritten.
TEST(InterfaceSettings, EmptyLanguageElementGivesTheEmptyName)
{
    pugi::xml_document document;
    document.load_string("<interface_settings><language/></interface_settings>");
    S settings;
    settings.read_xml(document.child("interface_settings"));
    EXPECT_STREQ(settings.language.c_str(), "");
}

// German formatting uses a decimal comma, so locale-dependent conversion would write 87.5 as
// "87,500000", and a locale-dependent reader would stop at the point in "87.500000" and return 87.
TEST(InterfaceSettings, NumbersIgnoreTheProcessLocale)
{
    // A null argument only queries the current locale. The result is copied because a later
    // setlocale call may overwrite the string it points to.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // A null result means the locale is not installed and nothing was changed, so skipping here
    // needs no restore.
    if (std::setlocale(LC_ALL, "de_DE.utf8") == nullptr)
        GTEST_SKIP() << "no German locale";
    S settings;
    settings.print_options.print_magnification = 87.5;
    pugi::xml_document document;
    settings.write_xml(document.append_child("interface_settings"));
    const pugi::xml_node options = document.child("interface_settings").child("print_options");
    const std::string written = options.child("print_magnification").text().get();
    S copy;
    copy.read_xml(document.child("interface_settings"));
    // The locale belongs to the whole process, so it is put back once both the write and the read
    // have run under the German one; otherwise later tests would inherit it.
    std::setlocale(LC_ALL, previous.c_str());
    // The raw text is checked as well as the value, because a writer and reader that both used a
    // comma would still agree with each other.
    EXPECT_EQ(written, "87.500000");
    EXPECT_EQ(copy.print_options.print_magnification, 87.5);
}

TEST(InterfaceSettings, SaveAndLoadFileKeepTheRecordAlone)
{
    // A folder of its own: a fixed name under the shared temporary folder
    // would collide with a concurrent run of the same test.
    const t_temporary_folder folder;
    // Stops the test before a path is built from an empty folder name.
    ASSERT_FALSE(folder.path.empty());
    const std::string path = folder / "interface_settings_alone.xml";
    S original;
    original.language = "German";
    original.image_size_to_file = 2048;
    ASSERT_TRUE(original.save_file(path));
    S copy;
    ASSERT_TRUE(copy.load_file(path));
    EXPECT_STREQ(copy.language.c_str(), "German");
    EXPECT_EQ(copy.image_size_to_file, 2048);
    // Parses the file without the record's own loader, to pin the layout on disk: the record sits
    // under a "data" root element.
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(path.c_str()));
    EXPECT_TRUE(document.child("data").child("interface_settings"));
    EXPECT_EQ(copy.load_file(path + ".missing").status, t_file_status::missing);
    // A directory exists but cannot be read as a settings file, so it must be reported differently
    // from a path that does not exist.
    EXPECT_EQ(copy.load_file(testing::TempDir()).status, t_file_status::unreadable);
    // Neither failed load may touch the record: it still holds the language from the successful
    // load, not the constructed "English".
    EXPECT_STREQ(copy.language.c_str(), "German");
}
