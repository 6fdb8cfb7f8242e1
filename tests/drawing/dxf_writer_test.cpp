/*
 * Builds small drawings with t_dxf_writer, turns them into DXF text and reads that text back as
 * pairs of a group code and a value. dxf_groups splits the whole text, dxf_records picks the
 * records of one type, and value_of and values_of look up codes inside a record. Most tests
 * therefore compare exact written strings, including the number of decimals and the order of the
 * groups. A writer has to go through init before it is used, which fresh_writer takes care of. The
 * tests at the end also write to disk, in a folder of their own.
 */
#include "drawing/dxf_writer.h"
#include "texts/text_format.h"

#include "dxf_groups.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
using groups_t = std::vector<t_dxf_group>;

// Gives the first match only, so a code that repeats within a record, such as 100 or 42, needs
// values_of. The marker for an absent code keeps it apart from a group that is there with an empty
// value.
std::string value_of(const groups_t& record, int code)
{
    for (const t_dxf_group& g : record)
        if (g.code == code)
            return g.value;
    return "<missing>";
}

// Keeps the order of the record, so the result also shows which vertex a repeated code belongs to.
std::vector<std::string> values_of(const groups_t& record, int code)
{
    std::vector<std::string> values;
    for (const t_dxf_group& g : record)
        if (g.code == code)
            values.push_back(g.value);
    return values;
}

// Every handle the file gives an object (group 5, or 105 of a dimension style).
std::vector<unsigned long> handles_of(const groups_t& groups)
{
    std::vector<unsigned long> handles;
    // A group 9 names a header variable and the group after it holds the variable's value.
    // $HANDSEED has its value in a group 5 too, and counting that as an object's handle would
    // spoil the checks for uniqueness and for the largest handle. The loop starts at 1 because it
    // looks back one group.
    for (size_t i = 1; i < groups.size(); ++i)
        if ((groups[i].code == 5 || groups[i].code == 105) && groups[i - 1].code != 9)
            handles.push_back(std::stoul(groups[i].value, nullptr, 16));
    return handles;
}

// Tests that need a clean state call this again instead of emptying a used writer, so handles
// start from 292 each time.
t_dxf_writer fresh_writer()
{
    t_dxf_writer writer;
    writer.init();
    return writer;
}

TEST(dxf_writer, sections_come_in_order_and_the_file_ends_with_eof_without_a_line_feed)
{
    t_dxf_writer writer = fresh_writer();
    writer.set_extents(0, 0, 100, 50);
    const std::string text = writer.to_text();
    const groups_t groups = dxf_groups(text);

    std::vector<std::string> sections;
    // The name of a section stands in the group right after its start, so the loop stops one short
    // of the end to keep i + 1 in range.
    for (size_t i = 0; i + 1 < groups.size(); ++i)
        if (groups[i] == t_dxf_group{0, "SECTION"})
        {
            ASSERT_EQ(groups[i + 1].code, 2);
            sections.push_back(groups[i + 1].value);
        }
    EXPECT_EQ(sections,
              (std::vector<std::string>{"HEADER", "CLASSES", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS"}));
    // Each group takes two lines, so n groups have 2n lines. Without a line feed after the last
    // one that leaves 2n - 1 line feeds, an odd number.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n') % 2, 1)
        << "every line but the last ends in a line feed";
    ASSERT_GE(text.size(), 5u);
    EXPECT_EQ(text.substr(text.size() - 5), "0\nEOF");
    EXPECT_EQ(dxf_header_value(groups, "$ACADVER"), "AC1015");
    EXPECT_EQ(dxf_header_value(groups, "$MEASUREMENT"), "1");
    EXPECT_EQ(dxf_header_value(groups, "$DIMSTYLE"), "ISO-25");
    EXPECT_EQ(dxf_header_value(groups, "$INSUNITS"), "0") << "after init";

    // An empty drawing still has a complete, empty entities section.
    const auto entities = std::find(groups.begin(), groups.end(), t_dxf_group{2, "ENTITIES"});
    // Stops the test here if the section is absent, since the next check reads the group after it.
    ASSERT_NE(entities, groups.end());
    EXPECT_EQ(*(entities + 1), (t_dxf_group{0, "ENDSEC"}));
}

TEST(dxf_writer, a_rectangle_is_one_closed_lwpolyline_with_four_straight_vertices)
{
    t_dxf_writer writer = fresh_writer();
    writer.add_rectangle("0", 0, 10, 20, 0);
    const auto records = dxf_records(dxf_groups(writer.to_text()), "LWPOLYLINE");
    ASSERT_EQ(records.size(), 1u);
    // The corners given are (0, 10) and (20, 0). The outline starts at the first one, changes y,
    // then x, then y back: (0, 10), (0, 0), (20, 0), (20, 10). Group 90 is the vertex count and 70
    // with value 1 closes the outline, so the first vertex is not repeated at the end. Each 42 is
    // a bulge, and zero means a straight side.
    const groups_t expected = {{5, "292"},
                               {8, "0"},
                               {62, "0"},
                               {370, "-1"},
                               {6, "BYLAYER"},
                               {100, "AcDbEntity"},
                               {100, "AcDbPolyline"},
                               {90, "4"},
                               {70, "1"},
                               {10, "0.000000"},
                               {20, "10.000000"},
                               {30, "0.000000"},
                               {42, "0.000000"},
                               {10, "0.000000"},
                               {20, "0.000000"},
                               {30, "0.000000"},
                               {42, "0.000000"},
                               {10, "20.000000"},
                               {20, "0.000000"},
                               {30, "0.000000"},
                               {42, "0.000000"},
                               {10, "20.000000"},
                               {20, "10.000000"},
                               {30, "0.000000"},
                               {42, "0.000000"}};
    EXPECT_EQ(records[0], expected);
}

TEST(dxf_writer, the_viewport_is_centred_and_scaled_from_the_extents)
{
    t_dxf_writer writer = fresh_writer();
    writer.set_extents(0, 0, 2000, 1000);
    const auto records = dxf_records(dxf_groups(writer.to_text()), "VPORT");
    ASSERT_EQ(records.size(), 1u);
    // With extents of 2000 by 1000 from the origin, 952.380952 is 2000 / 2.1 and 476.190476 is
    // 1000 / 2.1. The 1200 in group 40 equals 1.2 times the height, and group 41 is the ratio 2000
    // / 1000.
    const groups_t& vport = records[0];
    EXPECT_EQ(value_of(vport, 5), "EA");
    EXPECT_EQ(value_of(vport, 330), "8");
    EXPECT_EQ(value_of(vport, 2), "*Active");
    EXPECT_EQ(value_of(vport, 17), "952.380952");
    EXPECT_EQ(value_of(vport, 27), "476.190476");
    EXPECT_EQ(value_of(vport, 40), "1200.000000");
    EXPECT_EQ(value_of(vport, 41), "2.000000");

    // Extents without height (no sheets at all) have no aspect ratio: the
    // record stays readable instead of holding "nan" or "inf".
    writer.set_extents(0, 0, 0, 0);
    // The same writer is asked for its text a second time, so this also shows that new extents
    // replace the earlier ones and that to_text can be repeated.
    const groups_t flat = dxf_records(dxf_groups(writer.to_text()), "VPORT").at(0);
    EXPECT_EQ(value_of(flat, 40), "0.000000");
    EXPECT_EQ(value_of(flat, 41), "1.000000");
}

TEST(dxf_writer, entities_take_handles_in_order_polylines_circles_texts_and_every_handle_is_unique)
{
    // The kinds are added mixed up on purpose of the check: handles follow the kind and not the
    // order of the calls. The two rectangles get 292 and 293, the circle 294 and the texts 295 and
    // 296, although a text was added first.
    t_dxf_writer writer = fresh_writer();
    writer.add_text("0", "first", 0, 1, 2, 5, 0, 0);
    writer.add_circle("0", 3, 50, 60, 7);
    writer.add_rectangle("0", 0, 0, 1, 1);
    writer.add_text("0", "second", 0, 1, 2, 5, 0, 0);
    writer.add_rectangle("0", 2, 2, 3, 3);
    const groups_t groups = dxf_groups(writer.to_text());

    std::vector<std::string> entity_handles;
    // The types are listed in the order in which they take handles; another order here would give
    // the same handles in a different sequence and fail the comparison.
    for (const char* type : {"LWPOLYLINE", "CIRCLE", "TEXT"})
        for (const groups_t& record : dxf_records(groups, type))
            entity_handles.push_back(value_of(record, 5));
    EXPECT_EQ(entity_handles, (std::vector<std::string>{"292", "293", "294", "295", "296"}));

    const groups_t circle = dxf_records(groups, "CIRCLE").at(0);
    const groups_t expected_circle = {
        {5, "294"},     {100, "AcDbEntity"}, {100, "AcDbCircle"}, {8, "0"},    {62, "3"},       {370, "-1"},
        {6, "BYLAYER"}, {10, "50.000000"},   {20, "60.000000"},   {30, "0.0"}, {40, "7.000000"}};
    EXPECT_EQ(circle, expected_circle);

    const std::vector<unsigned long> handles = handles_of(groups);
    EXPECT_EQ(std::set<unsigned long>(handles.begin(), handles.end()).size(), handles.size());
    const unsigned long seed = std::stoul(dxf_header_value(groups, "$HANDSEED"), nullptr, 16);
    // Five entities use 0x292 to 0x296, and layer "0" needs no additional handle, so the next free
    // one is 0x297.
    EXPECT_EQ(seed, 0x297u);
    for (unsigned long h : handles)
        EXPECT_LT(h, seed);
}

TEST(dxf_writer, the_handle_seed_lies_past_the_last_handle_of_a_large_drawing)
{
    // More entities than fit below the old fixed seed 1000 (hexadecimal).
    t_dxf_writer writer = fresh_writer();
    // The rectangles take 0x292 to 0x292 + 3999 and the layer record the one after, which is 658 +
    // 4000 = 4658 or 0x1232. The seed is then 0x1233.
    for (int i = 0; i < 4000; ++i)
        writer.add_rectangle("parts", i, 0, i + 1, 1);
    const groups_t groups = dxf_groups(writer.to_text());
    const std::vector<unsigned long> handles = handles_of(groups);
    const unsigned long last = *std::max_element(handles.begin(), handles.end());
    EXPECT_EQ(last, 0x292u + 4000u) << "4000 rectangles, then the record of layer \"parts\"";
    EXPECT_EQ(std::stoul(dxf_header_value(groups, "$HANDSEED"), nullptr, 16), last + 1);
}

TEST(dxf_writer, the_units_line_carries_the_code_unchanged)
{
    for (int code : {0, 1, 4, 6})
    {
        t_dxf_writer writer = fresh_writer();
        writer.set_units(code);
        EXPECT_EQ(writer.get_units(), code);
        const std::string text = writer.to_text();
        // Searching the raw text with the lines on both sides pins the exact form: a bare decimal
        // number with no padding, directly followed by the next header variable.
        EXPECT_NE(text.find("9\n$INSUNITS\n70\n" + std::to_string(code) + "\n9\n"), std::string::npos)
            << code;
    }
}

TEST(dxf_writer, an_arc_vertex_bulges_by_a_quarter_of_its_sweep_negative_when_clockwise)
{
    struct t_case
    {
        bool clockwise;
        double start, end;
        const char* bulge;
    };
    // The bulge is the tangent of a quarter of the sweep: 90 degrees give tan(22.5°) = 0.414214
    // and 180 degrees give tan(45°) = 1. Going clockwise from 90 to 0 has the same size with a
    // minus sign.
    const t_case cases[] = {
        {false, 0, 90, "0.414214"}, {true, 90, 0, "-0.414214"}, {false, 0, 180, "1.000000"}};
    for (const t_case& c : cases)
    {
        t_dxf_writer writer = fresh_writer();
        writer.add_polyline("0", 1);
        writer.add_vertex(true, c.clockwise, 10, 0, c.start, c.end);
        writer.add_vertex(false, false, 0, 10, 0, 0);
        const groups_t record = dxf_records(dxf_groups(writer.to_text()), "LWPOLYLINE").at(0);
        // A bulge belongs to the vertex where its segment begins, so only the first vertex carries
        // one and the straight second vertex has zero.
        EXPECT_EQ(values_of(record, 42), (std::vector<std::string>{c.bulge, "0.000000"}))
            << c.start << " " << c.end;
        EXPECT_EQ(value_of(record, 62), "1");
    }
}

TEST(dxf_writer, a_vertex_without_polyline_and_a_polyline_without_vertices_write_nothing)
{
    t_dxf_writer writer = fresh_writer();
    // No polyline has been started at this point, so the vertex has nothing to join and must be
    // dropped without failing.
    writer.add_vertex(false, false, 1, 1, 0, 0);
    writer.add_polyline("0", 0);
    writer.add_line("0", 0, 0, 5, 5);
    writer.add_text("0", "t", 0, 0, 0, 1, 0, 0);
    const groups_t groups = dxf_groups(writer.to_text());
    EXPECT_TRUE(dxf_records(groups, "LWPOLYLINE").empty());
    EXPECT_TRUE(dxf_records(groups, "LINE").empty());
    // The text gets the first entity handle. Polylines take theirs before texts, so a handle used
    // up by the empty polyline would have moved this one to 293.
    EXPECT_EQ(value_of(dxf_records(groups, "TEXT").at(0), 5), "292");
}

TEST(dxf_writer, a_text_stands_at_its_anchor_with_its_height_and_rotation)
{
    t_dxf_writer writer = fresh_writer();
    writer.add_text("labels", "800x700", 5, 12.5, -3.25, 50, 300, 90);
    const groups_t record = dxf_records(dxf_groups(writer.to_text()), "TEXT").at(0);
    // Whole records are compared, so an additional group or a changed order fails as well. The
    // arguments 5 and 300 leave no trace in the record, while the final 90 becomes the rotation in
    // group 50.
    const groups_t expected = {{5, "292"},        {100, "AcDbEntity"}, {8, "labels"},    {100, "AcDbText"},
                               {10, "12.500000"}, {20, "-3.250000"},   {30, "0.0"},      {40, "50.000000"},
                               {1, "800x700"},    {50, "90.000000"},   {100, "AcDbText"}};
    EXPECT_EQ(record, expected);
}

TEST(dxf_writer, layer_names_and_texts_never_break_the_group_structure)
{
    struct t_case
    {
        std::string layer, text;
        std::string written_layer, written_text;
    };
    // Control characters become a caret and the letter 64 places higher, so a line feed (10) is ^J
    // and a tab (9) is ^I; a real caret gets a space after it to stay distinct. Characters outside
    // ASCII become \U+ with four hexadecimal digits. Invalid bytes turn into U+FFFD, and so does
    // an emoji, whose code needs more than four digits. Layer names are stricter: <, >, : and the
    // backslash become underscores, and an empty name becomes "0".
    const t_case cases[] = {
        {"", "plain", "0", "plain"},
        {"a\nb", "two\nlines", "a^Jb", "two^Jlines"},
        {"tab\there", "cr\r0\nEOF", "tab^Ihere", "cr^M0^JEOF"},
        {"x<y>:z", "caret ^ here", "x_y__z", "caret ^  here"},
        {"Küche", "Größe ø 5 €", "K\\U+00FCche", "Gr\\U+00F6\\U+00DFe \\U+00F8 5 \\U+20AC"},
        {"bad\xff", "emoji \xF0\x9F\x98\x80 del\x7f", "bad\\U+FFFD", "emoji \\U+FFFD del\\U+007F"},
        // A backslash that would start an escape stands for itself.
        {"a\\b", "C:\\U+0041 \\M+1 \\n", "a_b", "C:\\U+005CU+0041 \\U+005CM+1 \\n"},
    };
    for (const t_case& c : cases)
    {
        t_dxf_writer writer = fresh_writer();
        writer.add_text(c.layer.c_str(), c.text.c_str(), 0, 0, 0, 1, 0, 0);
        const std::string text = writer.to_text();
        // Checks the complete file and not only the text record, because the layer name is written
        // in the layer table too.
        for (unsigned char byte : text)
            ASSERT_TRUE(byte == '\n' || (byte >= 0x20 && byte < 0x7F))
                << "byte " << int(byte) << " in " << c.text;
        const groups_t groups = dxf_groups(text);
        const groups_t record = dxf_records(groups, "TEXT").at(0);
        EXPECT_EQ(value_of(record, 8), c.written_layer);
        EXPECT_EQ(value_of(record, 1), c.written_text);
        EXPECT_EQ(groups.back(), (t_dxf_group{0, "EOF"}));
    }
}

TEST(dxf_writer, every_layer_named_by_an_entity_has_one_table_record)
{
    t_dxf_writer writer = fresh_writer();
    writer.add_rectangle("sheets", 0, 0, 1, 1);
    writer.add_rectangle("", 0, 0, 1, 1);
    writer.add_text("Texts", "a", 0, 0, 0, 1, 0, 0);
    writer.add_text("TEXTS", "b", 0, 0, 0, 1, 0, 0);
    writer.add_circle("0", 0, 0, 0, 1);
    const groups_t groups = dxf_groups(writer.to_text());
    std::vector<std::string> layers;
    for (const groups_t& record : dxf_records(groups, "LAYER"))
        layers.push_back(value_of(record, 2));
    // Layer "0" comes first and the empty name falls back to it. "Texts" and "TEXTS" count as one
    // layer, which keeps the spelling that was used first.
    EXPECT_EQ(layers, (std::vector<std::string>{"0", "sheets", "Texts"}));
    EXPECT_EQ(values_of(dxf_records(groups, "LWPOLYLINE").at(1), 8), (std::vector<std::string>{"0"}));
}

// Gives each test an empty folder whose name holds the process id and the test's name, so test
// processes running side by side do not touch each other's files. The folder is cleared before the
// test, in case an earlier run left one, and removed after it.
class dxf_writer_file : public testing::Test
{
  protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() /
                 ("dxf_writer_test_" + std::to_string(::getpid()) + "_" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    static std::string read(const std::filesystem::path& path)
    {
        // Binary mode keeps the bytes as they are on disk, so the comparison with to_text is
        // exact.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    std::vector<std::string> folder_entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        // A directory iterator gives no fixed order, so the names are sorted before they are
        // compared.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path folder;
};

TEST_F(dxf_writer_file, the_file_holds_the_text_and_replaces_an_older_one)
{
    t_dxf_writer writer = fresh_writer();
    writer.add_rectangle("0", 0, 0, 10, 10);
    const std::string path = (folder / "sheet.dxf").string();
    // The temporary stream is closed at the end of this statement, so the old content is on disk
    // before the writer replaces it.
    std::ofstream(path) << "old";
    std::string failure;
    ASSERT_TRUE(writer.write_file(path, &failure)) << failure;
    EXPECT_EQ(read(path), writer.to_text());
    // The folder holds nothing else, so no helper file stays behind after a successful write.
    EXPECT_EQ(folder_entries(), (std::vector<std::string>{"sheet.dxf"}));
}

TEST_F(dxf_writer_file, a_file_that_cannot_be_created_is_reported_with_its_path_and_nothing_is_left)
{
    t_dxf_writer writer = fresh_writer();
    writer.add_rectangle("0", 0, 0, 10, 10);
    const std::filesystem::path in_folder = folder / "a folder";
    std::filesystem::create_directories(in_folder / "inside");
    // Two ways to fail: the parent folder does not exist, or the path itself is a folder. That
    // folder has something in it, so it cannot be removed or replaced like an empty one.
    const std::string paths[] = {(folder / "missing" / "sheet.dxf").string(), in_folder.string()};
    for (const std::string& path : paths)
    {
        std::string failure;
        EXPECT_FALSE(writer.write_file(path, &failure)) << path;
        // As every save says it; the message that shows it leads with its own words.
        EXPECT_NE(failure.find(quoted_text(path)), std::string::npos) << failure;
        EXPECT_EQ(failure.find("Cannot create file"), std::string::npos) << failure;
        EXPECT_FALSE(writer.write_file(path)) << "without a failure text";
    }
    // Neither failure may leave a partial file, create the absent parent folder or disturb the
    // folder that stood in the way.
    EXPECT_EQ(folder_entries(), (std::vector<std::string>{"a folder"}));
    EXPECT_TRUE(std::filesystem::is_directory(in_folder / "inside"));
}
} // namespace
