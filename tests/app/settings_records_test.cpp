/*
 * Checks how the settings records start out, what their readers make of missing or out-of-range
 * elements, and what their writers put out. A table per record feeds the shared checks, which
 * reach the record's own write_xml and read_xml through write_record and read_record. What a row
 * cannot express (child order, number format, bounds, nested records) is tested beside it through
 * written_names and read_text. The macro F is defined anew before a table and undefined after it,
 * since it names that table's record type. The section flags and the timestamp involve no XML and
 * are tested directly.
 */
#include "app/adhesive_labels_settings.h"
#include "app/dxf_export_options.h"
#include "app/font_record.h"
#include "app/interface_layout.h"
#include "app/my_company.h"
#include "app/print_options.h"
#include "app/project_file_names.h"
#include "app/project_section_flags.h"
#include "app/timestamp.h"
#include "record_fields.h"

#include <gtest/gtest.h>

#include <cstring>
#include <regex>

namespace
{

// Turns the member function into a free one, so that an instantiation can be passed as the `write`
// argument of expect_round_trip. The node is a handle passed by value: children added through it
// still land in the caller's document.
template <typename R> void write_record(const R& record, pugi::xml_node element)
{
    record.write_xml(element);
}

// The counterpart for the `read` argument. The record comes by reference and is not reset first,
// so a member the reader leaves alone keeps what the caller put there; the check of reader
// defaults relies on that.
template <typename R> void read_record(R& record, pugi::xml_node element)
{
    record.read_xml(element);
}

// Gives the child names in document order, repeats included, so comparing the whole list finds an
// element that is extra, lost or moved.
template <typename R> std::vector<std::string> written_names(const R& record)
{
    pugi::xml_document document;
    record.write_xml(document.append_child("record"));
    // child_names copies the names into strings, which is needed because the document and its
    // nodes end with this function.
    return child_names(document.child("record"));
}

// Hands the root element to the reader whatever its name, which is why the tests can use short
// roots such as <l> or <o>. Nothing is reset beforehand, so two calls on one record act one after
// the other on the same values.
template <typename R> void read_text(R& record, const char* xml)
{
    pugi::xml_document document;
    // A fatal assertion returns from this helper only: after a text that does not parse, the
    // calling test goes on with its record unchanged.
    ASSERT_TRUE(document.load_string(xml));
    record.read_xml(document.first_child());
}

} // namespace

// ---- adhesive labels

#define F(name, ...) field(#name, &t_adhesive_labels_settings::name, __VA_ARGS__)
// Columns after the member: constructed value, value for a missing element, sample. The last two
// often differ: distance_between_rows starts at 10 but reads as 0 when absent. Flags leave the
// sample empty because sample_of flips the constructed value. The numeric samples lie inside the
// bounds the reader applies, or the round trip would return the bounded value instead. The margins
// have different samples, so two swapped members show up, and text1 carries &, < and > to exercise
// XML escaping.
const std::vector<t_field<t_adhesive_labels_settings>> label_fields = {
    F(print_1d, "0", "0", ""),
    F(print_2d, "1", "0", ""),
    F(num_rows, "8", "8", "5"),
    F(num_cols, "3", "3", "4"),
    F(distance_between_rows, "10", "0", "12"),
    F(paper_top_margin_percent, "1", "0", "2.5"),
    F(paper_left_margin_percent, "1", "0", "3.5"),
    F(paper_right_margin_percent, "1", "0", "4.5"),
    F(paper_bottom_margin_percent, "1", "0", "5.5"),
    F(label_margin_percent, "1", "0", "6.5"),
    F(paper_top_margin, "1", "0", "7.25"),
    F(paper_left_margin, "1", "0", "8.25"),
    F(paper_right_margin, "1", "0", "9.25"),
    F(paper_bottom_margin, "1", "0", "10.25"),
    F(label_margin, "0.1", "0", "0.75"),
    F(show_company, "1", "1", ""),
    F(show_customer, "1", "1", ""),
    F(show_label, "1", "1", ""),
    F(show_size, "1", "1", ""),
    F(show_edge_band, "1", "1", ""),
    F(show_material, "1", "1", ""),
    F(show_date, "1", "1", ""),
    F(show_custom_text1, "1", "1", ""),
    F(text1, "", "", "Handle with care & <love>"),
    F(print_all_parts, "1", "1", ""),
};
#undef F

// For show_company the round trip writes 0, while a missing element reads as 1, so an element the
// writer lost would make the check fail.
TEST(AdhesiveLabels, ConstructorReaderDefaultsAndRoundTrip)
{
    expect_constructed_values(label_fields);
    // The members are set to other values first: num_rows holds 5 before the empty element is read
    // and must come out as 8, so a reader that skipped it would be noticed.
    expect_reader_defaults(label_fields, read_record<t_adhesive_labels_settings>);
    expect_round_trip(label_fields, write_record<t_adhesive_labels_settings>,
                      read_record<t_adhesive_labels_settings>);
}

// The font is a nested record and so has no row in the table. Without a <font> element it stays
// untouched; with one, the font's own reader runs and fills in what the element lacks.
TEST(AdhesiveLabels, FontReadOnlyWhenPresent)
{
    t_adhesive_labels_settings labels;
    // 21 is neither the constructed size 12 nor the 10 read for a missing size, so either kind of
    // reset would show.
    labels.font.size = 21;
    read_text(labels, "<demand_labels/>");
    EXPECT_EQ(labels.font.size, 21);
    read_text(labels, "<demand_labels><font><name>Arial</name></font></demand_labels>");
    EXPECT_EQ(labels.font.name, "Arial");
    // The element is there but has no <size>, so the earlier 21 gives way to 10, the missing value
    // in font_fields.
    EXPECT_EQ(labels.font.size, 10);
}

// The round trip looks at values after reading and cannot notice a changed element order or number
// format, so both are pinned here. The order is the writer's, not the table's: bottom comes before
// right, and the font comes first.
TEST(AdhesiveLabels, WriterOrderAndRealFormat)
{
    const std::vector<std::string> expected = {"font",
                                               "paper_top_margin_percent",
                                               "paper_left_margin_percent",
                                               "paper_bottom_margin_percent",
                                               "paper_right_margin_percent",
                                               "label_margin_percent",
                                               "paper_top_margin",
                                               "paper_left_margin",
                                               "paper_bottom_margin",
                                               "paper_right_margin",
                                               "label_margin",
                                               "num_rows",
                                               "num_cols",
                                               "show_company",
                                               "show_customer",
                                               "show_label",
                                               "show_size",
                                               "show_edge_band",
                                               "show_material",
                                               "show_date",
                                               "show_custom_text1",
                                               "print_1d",
                                               "print_2d",
                                               "text1",
                                               "print_all_parts",
                                               "distance_between_rows"};
    EXPECT_EQ(written_names(t_adhesive_labels_settings()), expected);
    // Reals are written with six decimals. The table compares members through "%g", where 1 is
    // "1", so the stored text has to be taken from the document itself.
    pugi::xml_document document;
    t_adhesive_labels_settings().write_xml(document.append_child("demand_labels"));
    EXPECT_STREQ(document.first_child().child("paper_top_margin_percent").text().get(), "1.000000");
    EXPECT_STREQ(document.first_child().child("label_margin").text().get(), "0.100000");
}

// Reading bounds the values one by one, and then the opposite paper margins as a pair.
TEST(AdhesiveLabels, PageLayoutValuesAreBoundedWhenRead)
{
    // A row states all four results, so it also shows that bounding one value leaves the others
    // alone. Elements absent from the text give the missing values: 8 rows, 3 columns and margins
    // of 0.
    struct bound_case
    {
        const char* xml;
        int32_t rows, cols;
        double top_percent, label_percent;
    };
    // Counts go to the nearest bound: -4 and 0 become 1, and 99999999999, too large for 32 bits,
    // becomes max_label_columns. Text that is no number ends at the lower bound, 1. A label margin
    // of 75 is cut to 49, but nan and inf give 0 rather than the bound. In the last row top and
    // bottom add up to 200, of which the top is 150, so it keeps 150 / 200 = 0.75 of
    // max_paper_margins_percent.
    const bound_case cases[] = {
        {"<l><num_rows>-4</num_rows><num_cols>0</num_cols></l>", 1, 1, 0, 0},
        {"<l><num_rows>abc</num_rows><num_cols>99999999999</num_cols></l>", 1, max_label_columns, 0, 0},
        // No page holds thousands of rows: bounded to what the labels window offers.
        {"<l><num_rows>5000</num_rows><num_cols>101</num_cols></l>", max_label_rows, max_label_columns, 0, 0},
        {"<l><paper_top_margin_percent>-3</paper_top_margin_percent>"
         "<label_margin_percent>75</label_margin_percent></l>",
         8, 3, 0, 49},
        {"<l><paper_top_margin_percent>nan</paper_top_margin_percent>"
         "<label_margin_percent>inf</label_margin_percent></l>",
         8, 3, 0, 0},
        {"<l><paper_top_margin_percent>49</paper_top_margin_percent>"
         "<label_margin_percent>12.5</label_margin_percent><num_rows>2</num_rows></l>",
         2, 3, 49, 12.5},
        // What the labels window accepts reads back as it was stored.
        {"<l><paper_top_margin_percent>60</paper_top_margin_percent>"
         "<paper_bottom_margin_percent>0</paper_bottom_margin_percent></l>",
         8, 3, 60, 0},
        // A top and a bottom that take the whole page shrink together.
        {"<l><paper_top_margin_percent>150</paper_top_margin_percent>"
         "<paper_bottom_margin_percent>50</paper_bottom_margin_percent></l>",
         8, 3, max_paper_margins_percent * 0.75, 0},
    };
    for (const bound_case& c : cases)
    {
        // A fresh record per case, so that no result can come from the case before.
        t_adhesive_labels_settings labels;
        read_text(labels, c.xml);
        EXPECT_EQ(labels.num_rows, c.rows) << c.xml;
        EXPECT_EQ(labels.num_cols, c.cols) << c.xml;
        // Compared without tolerance: a margin within the bounds, such as 60 beside a bottom of 0,
        // must come back unscaled.
        EXPECT_EQ(labels.paper_top_margin_percent, c.top_percent) << c.xml;
        EXPECT_EQ(labels.label_margin_percent, c.label_percent) << c.xml;
    }
}

// ---- DXF export options

#define F(name, ...) field(#name, &t_dxf_export_options::name, __VA_ARGS__)
// export_customer_name is the one row whose missing value differs from its constructed one: off in
// a new record, on when the element is absent. The samples for measurement_unit and font_height
// have to be values the reader accepts, since the tests below show it replacing others. The layer
// names start as the text "0", not as a number.
const std::vector<t_field<t_dxf_export_options>> dxf_fields = {
    F(export_all_diagrams, "0", "0", ""),   F(export_all_diagrams_in_one_file, "0", "0", ""),
    F(export_sheet_size, "1", "1", ""),     F(export_sheet_label, "1", "1", ""),
    F(export_sheet, "1", "1", ""),          F(export_sheet_quantity, "1", "1", ""),
    F(export_customer_name, "0", "1", ""),  F(export_parts_size, "1", "1", ""),
    F(export_parts_label, "0", "0", ""),    F(measurement_unit, "4", "4", "1"),
    F(font_height, "50", "50", "12.5"),     F(text_layer_name, "0", "0", "texts"),
    F(parts_layer_name, "0", "0", "parts"), F(sheet_layer_name, "0", "0", "sheet"),
};
#undef F

// For export_customer_name the reader check starts from 0, the opposite of its missing value 1, so
// the reader has to set it.
TEST(DxfExportOptions, ResetReaderDefaultsRoundTripAndOrder)
{
    expect_constructed_values(dxf_fields);
    expect_reader_defaults(dxf_fields, read_record<t_dxf_export_options>);
    expect_round_trip(dxf_fields, write_record<t_dxf_export_options>, read_record<t_dxf_export_options>);
    // The two options for exporting all diagrams and the customer name come last in the file
    // although they are spread differently in the table.
    const std::vector<std::string> expected = {"export_sheet_size",
                                               "export_parts_size",
                                               "export_parts_label",
                                               "export_sheet_label",
                                               "export_sheet",
                                               "export_sheet_quantity",
                                               "measurement_unit",
                                               "font_height",
                                               "text_layer_name",
                                               "sheet_layer_name",
                                               "parts_layer_name",
                                               "export_all_diagrams",
                                               "export_all_diagrams_in_one_file",
                                               "export_customer_name"};
    EXPECT_EQ(written_names(t_dxf_export_options()), expected);
}

// Codes 0 to 20 are kept and those on either side become 4, the constructed value. Text that is no
// number converts to 0 before the check; as 0 is an accepted code, "x" gives 0 and not 4.
TEST(DxfExportOptions, UnknownUnitsCodeFallsBackToMillimetres)
{
    const std::pair<const char*, int32_t> cases[] = {
        {"<o><measurement_unit>0</measurement_unit></o>", 0},
        {"<o><measurement_unit>20</measurement_unit></o>", 20},
        {"<o><measurement_unit>21</measurement_unit></o>", 4},
        {"<o><measurement_unit>-1</measurement_unit></o>", 4},
        {"<o><measurement_unit>x</measurement_unit></o>", 0},
    };
    for (const auto& [xml, unit] : cases)
    {
        t_dxf_export_options options;
        read_text(options, xml);
        EXPECT_EQ(options.measurement_unit, unit) << xml;
    }
}

// A text height the options window would refuse (none, negative, past what
// the drawing's coordinates can carry, not a number) reads as the default.
TEST(DxfExportOptions, TextHeightsTheDrawingCannotUseReadAsTheDefault)
{
    // The upper limit is inclusive: 214748364 equals largest_dxf_font_height and is kept, the next
    // whole number is refused. A refused height becomes 50 and is not pulled to the nearest limit,
    // unlike the label counts. "x" converts to 0, which is refused here, so it also ends at 50.
    const std::pair<const char*, double> cases[] = {
        {"<o><font_height>12.5</font_height></o>", 12.5},
        {"<o><font_height>214748364</font_height></o>", largest_dxf_font_height},
        {"<o><font_height>214748365</font_height></o>", 50.0},
        {"<o><font_height>99999999999</font_height></o>", 50.0},
        {"<o><font_height>1e308</font_height></o>", 50.0},
        {"<o><font_height>inf</font_height></o>", 50.0},
        {"<o><font_height>nan</font_height></o>", 50.0},
        {"<o><font_height>0</font_height></o>", 50.0},
        {"<o><font_height>-3</font_height></o>", 50.0},
        {"<o><font_height>x</font_height></o>", 50.0},
    };
    for (const auto& [xml, height] : cases)
    {
        t_dxf_export_options options;
        read_text(options, xml);
        EXPECT_EQ(options.font_height, height) << xml;
    }
}

// ---- fonts, print options, statistics options, margins

#define F(name, ...) field(#name, &t_font_record::name, __VA_ARGS__)
// A missing name keeps the face already set, which lets a caller choose a face before reading. The
// size has two defaults: 12 for a new font, 10 for an element without a size.
const std::vector<t_field<t_font_record>> font_fields = {
    F(name, "Times New Roman", std::nullopt, "Noto Sans"),
    F(size, "12", "10", "17"),
    F(italic, "0", "0", ""),
    F(bold, "0", "0", ""),
};
#undef F

// After the table checks, the difference between an absent and an empty name is tested, which the
// table cannot show.
TEST(FontRecord, ResetReaderDefaultsRoundTripAndOrder)
{
    expect_constructed_values(font_fields);
    expect_reader_defaults(font_fields, read_record<t_font_record>);
    expect_round_trip(font_fields, write_record<t_font_record>, read_record<t_font_record>);
    EXPECT_EQ(written_names(t_font_record()), (std::vector<std::string>{"name", "size", "bold", "italic"}));
    t_font_record font;
    // An empty <name/> counts as present and replaces "Times New Roman" with the empty text,
    // whereas an absent one would keep it.
    read_text(font, "<font><name/></font>");
    EXPECT_EQ(font.name, "");
}

#define F(name, ...) field(#name, &t_print_options::name, __VA_ARGS__)
// print_margins is a nested record and has no row; its reading and bounds have tests of their own
// below. The samples 2 and 3 differ so that the two directions cannot be swapped unnoticed.
const std::vector<t_field<t_print_options>> print_fields = {
    F(sheets_per_page_horizontal, "1", "1", "2"),
    F(sheets_per_page_vertical, "1", "1", "3"),
    F(print_magnification, "100", "100", "87.5"),
    F(print_only_usable_parts, "0", "0", ""),
    F(fill_wastes, "1", "1", ""),
};
#undef F

// The written names include print_margins at the end, so the nested element is written even for a
// record with nothing changed.
TEST(PrintOptions, ResetReaderDefaultsRoundTripAndOrder)
{
    expect_constructed_values(print_fields);
    expect_reader_defaults(print_fields, read_record<t_print_options>);
    expect_round_trip(print_fields, write_record<t_print_options>, read_record<t_print_options>);
    EXPECT_EQ(written_names(t_print_options()),
              (std::vector<std::string>{"sheets_per_page_horizontal", "sheets_per_page_vertical",
                                        "print_only_usable_parts", "fill_wastes", "print_magnification",
                                        "print_margins"}));
    // print_magnification is a real and gets six decimals in the file, which the "%g" text of the
    // table would hide.
    pugi::xml_document document;
    t_print_options().write_xml(document.append_child("p"));
    EXPECT_STREQ(document.first_child().child("print_magnification").text().get(), "100.000000");
}

// Two rules meet here: no <print_margins> keeps the margins as they are, while an element with
// some sides gives the other sides 5. So the left margin of 9 survives the first read and not the
// second.
TEST(PrintOptions, MarginsKeptWhenMissingAndFiveEachWhenEmpty)
{
    t_print_options options;
    options.print_margins.left = 9;
    read_text(options, "<p/>");
    EXPECT_EQ(options.print_margins.left, 9);
    read_text(options, "<p><print_margins><top>2</top></print_margins></p>");
    EXPECT_EQ(options.print_margins.top, 2);
    EXPECT_EQ(options.print_margins.left, 5);
    EXPECT_EQ(options.print_margins.bottom, 5);
    EXPECT_EQ(options.print_margins.right, 5);
    EXPECT_EQ(written_names(t_margins()), (std::vector<std::string>{"top", "left", "bottom", "right"}));
    t_margins margins;
    // Four different values, so that a reader or writer that mixed up two sides would fail. The
    // file order is top, left, bottom, right.
    margins.top = 1, margins.bottom = 2, margins.left = 3, margins.right = 4;
    pugi::xml_document document;
    margins.write_xml(document.append_child("m"));
    t_margins copy;
    copy.read_xml(document.first_child());
    EXPECT_EQ(copy.top, 1);
    EXPECT_EQ(copy.bottom, 2);
    EXPECT_EQ(copy.left, 3);
    EXPECT_EQ(copy.right, 4);
}

// A margin is held as the window sizes read from the same file are: one no
// page shows (negative, or 2^31 - 1) leaves the default of 5.
TEST(PrintOptions, MarginsOutsideWhatAPageShowsReadAsFive)
{
    // The range is 0 to max_layout_extent (16384), both ends included; 16385 and -1 already fall
    // back to 5. The value of eleven digits does not fit 32 bits and must not pass as some wrapped
    // number within the range.
    const std::pair<const char*, int32_t> cases[] = {
        {"0", 0},           {"7", 7},          {"16384", max_layout_extent}, {"16385", 5}, {"-1", 5},
        {"-2147483648", 5}, {"2147483647", 5}, {"99999999999", 5},
    };
    // The same text goes to all four sides, so the bound is checked for each side and not for one
    // standing in for the rest.
    for (const auto& [value, margin] : cases)
    {
        const std::string v = value;
        t_print_options options;
        const std::string xml = "<p><print_margins><top>" + v + "</top><left>" + v + "</left><bottom>" + v +
                                "</bottom><right>" + v + "</right></print_margins></p>";
        read_text(options, xml.c_str());
        SCOPED_TRACE(v);
        EXPECT_EQ(options.print_margins.top, margin);
        EXPECT_EQ(options.print_margins.left, margin);
        EXPECT_EQ(options.print_margins.bottom, margin);
        EXPECT_EQ(options.print_margins.right, margin);
    }
}

// Zero and negative counts both become 1, which is also the value for a missing element.
TEST(PrintOptions, SheetsPerPageAreAtLeastOne)
{
    t_print_options options;
    read_text(options, "<p><sheets_per_page_horizontal>0</sheets_per_page_horizontal>"
                       "<sheets_per_page_vertical>-7</sheets_per_page_vertical></p>");
    EXPECT_EQ(options.sheets_per_page_horizontal, 1);
    EXPECT_EQ(options.sheets_per_page_vertical, 1);
}

#define F(name, ...) field(#name, &t_print_statistics_options::name, __VA_ARGS__)
// title differs from the other rows: off in a new record, on when its element is missing.
const std::vector<t_field<t_print_statistics_options>> statistics_fields = {
    F(edge_bands, "1", "1", ""),     F(extra_components, "1", "1", ""),
    F(utilized_parts, "1", "1", ""), F(utilized_stock, "1", "1", ""),
    F(garbage_waste, "1", "1", ""),  F(reused_waste, "1", "1", ""),
    F(materials, "1", "1", ""),      F(cuts, "1", "1", ""),
    F(misc, "1", "1", ""),           F(summary, "1", "1", ""),
    F(title, "0", "1", ""),
};
#undef F

// The last reads show that a title of 0 in the file wins over the missing value 1, while
// edge_bands, absent from the same text, is on.
TEST(PrintStatisticsOptions, ResetReaderDefaultsRoundTripAndOrder)
{
    expect_constructed_values(statistics_fields);
    expect_reader_defaults(statistics_fields, read_record<t_print_statistics_options>);
    expect_round_trip(statistics_fields, write_record<t_print_statistics_options>,
                      read_record<t_print_statistics_options>);
    EXPECT_EQ(written_names(t_print_statistics_options()),
              (std::vector<std::string>{"utilized_parts", "utilized_stock", "garbage_waste", "reused_waste",
                                        "materials", "cuts", "misc", "summary", "title", "edge_bands",
                                        "extra_components"}));
    t_print_statistics_options options;
    read_text(options, "<o><title>0</title></o>");
    EXPECT_FALSE(options.title);
    EXPECT_TRUE(options.edge_bands);
}

// ---- company, project file names, section flags, timestamp

#define F(name, ...) field(#name, &t_my_company::name, __VA_ARGS__)
// A missing element reads as empty text, so reading a file replaces the previous company's details
// instead of leaving some behind. The zip is text, not a number.
const std::vector<t_field<t_my_company>> company_fields = {
    F(name, "", "", "Tarsel SRL"),  F(address_line1, "", "", "Str. 1"), F(address_line2, "", "", "Bl. 2"),
    F(city, "", "", "Cluj-Napoca"), F(zip, "", "", "400000"),           F(email, "", "", "a@b.c"),
    F(phone, "", "", "+40 264"),
};
#undef F

TEST(MyCompany, EmptyAfterConstructionAndRoundTripIncludingCity)
{
    expect_constructed_values(company_fields);
    expect_reader_defaults(company_fields, read_record<t_my_company>);
    expect_round_trip(company_fields, write_record<t_my_company>, read_record<t_my_company>);
    EXPECT_EQ(written_names(t_my_company()),
              (std::vector<std::string>{"name", "address_line1", "address_line2", "city", "zip", "email",
                                        "phone"}));
    t_my_company company;
    // The record is filled first, because clearing a new one would prove nothing: its members are
    // empty already.
    company.city = "Arad";
    company.clear();
    EXPECT_TRUE(company.city.is_empty());
}

#define F(name, ...) field(#name, &t_project_file_names::name, __VA_ARGS__)
// No row has a missing value: a name absent from the file keeps what the record held before the
// read, unlike the company's members, which become empty.
const std::vector<t_field<t_project_file_names>> file_name_fields = {
    F(demand_file_name, "", std::nullopt, "parts.xml"), F(inventory_file_name, "", std::nullopt, "stock.xml"),
    F(version, "", std::nullopt, "2020.09.12.0"),       F(working_dir, "", std::nullopt, "/home/u/w"),
    F(settings_dir, "", std::nullopt, "/home/u/s/"),
};
#undef F

// In the reader check the members hold their samples, and reading the empty element must leave
// them so; "parts.xml" has to survive as demand_file_name.
TEST(ProjectFileNames, WrittenUnderTheGivenNodeAndReadBack)
{
    expect_constructed_values(file_name_fields);
    expect_reader_defaults(file_name_fields, read_record<t_project_file_names>);
    expect_round_trip(file_name_fields, write_record<t_project_file_names>,
                      read_record<t_project_file_names>);
    EXPECT_EQ(written_names(t_project_file_names()),
              (std::vector<std::string>{"demand_file_name", "inventory_file_name", "version", "working_dir",
                                        "settings_dir"}));
}

// The twelve flags form two groups of six with the same pattern: the first four on, the last two
// off.
TEST(ProjectSectionFlags, ResetChoosesAndExpectsTheFourMainSections)
{
    const bool expected[12] = {true, true, true, true, false, false, true, true, true, true, false, false};
    t_project_section_flags flags;
    // Inverting every flag first means none of them already holds the right value by chance,
    // provided they started out as expected; the reset has to write them.
    for (bool& flag : flags.flags)
        flag = !flag;
    reset_project_load_save_options(flags);
    EXPECT_EQ(std::memcmp(flags.flags, expected, sizeof expected), 0);
    // The shared flags are compared without a reset call on them here, so they must hold the same
    // pattern by themselves.
    EXPECT_EQ(std::memcmp(project_section_flags.flags, expected, sizeof expected), 0);
}

// std::tm counts years from 1900 and months from 0, so tm_mon 2 is written as 03. Hour and minute
// stay 0 from the initialiser and appear as 00.
TEST(Timestamp, FieldsArePaddedToTheirWidth)
{
    std::tm time{};
    time.tm_year = 2021 - 1900;
    time.tm_mon = 2;
    time.tm_mday = 5;
    time.tm_sec = 1;
    EXPECT_EQ(make_timestamp_text(time), "2021_03_05_00_00_01");
    time.tm_year = 2020 - 1900, time.tm_mon = 8, time.tm_mday = 12, time.tm_hour = 14, time.tm_min = 5,
    time.tm_sec = 9;
    EXPECT_EQ(make_timestamp_text(time), "2020_09_12_14_05_09");
    // Without an argument the text cannot be predicted, so just its shape is checked: four digits,
    // then five groups of two.
    EXPECT_TRUE(std::regex_match(make_timestamp_text(), std::regex(R"(\d{4}_\d\d_\d\d_\d\d_\d\d_\d\d)")));
}
