/*
 * Checks the technical settings record: the defaults of its constructor and of its reader, its XML
 * and file round trips, older file layouts, odd or empty values, and rounding to the fraction
 * grid. A table lists the fields with both defaults as text, and describe() prints a record
 * through it, so whole records are compared as strings that name the differing field. Many tests
 * read over all_changed(), a record away from its defaults, because only then can a value that was
 * read, reset or kept be told apart. A field missing from the table escapes all of these
 * comparisons.
 */
#include "model/technical_parameters.h"

#include "core/real_helpers.h"
#include "model_test_files.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <sstream>
#include <vector>

namespace
{
// The overloads named text turn each field type into a string, so the field table can treat all
// fields alike and expected values can be plain literals.
std::string text(const t_fractional_number& f)
{
    return f.to_text('.');
}
std::string text(double x)
{
    char buffer[64];
    print_c(buffer, sizeof buffer, "%g", x);
    return buffer;
}
std::string text(int32_t n)
{
    return std::to_string(n);
}
std::string text(bool b)
{
    return b ? "1" : "0";
}
// Gives the code as a number, so a stored 2 reads "2" and not as the character with that code.
std::string text(unsigned char b)
{
    return std::to_string(static_cast<int>(b));
}

// One row of the field table. Both defaults are kept as text in the form the text() overloads
// give, so "1e-06" is right for a precision where "0.000001" would fail.
struct field
{
    const char* name;
    std::function<std::string(const t_technical_parameters&)> value;
    const char* constructed;
    const char* read_when_missing;
};

// Builds the name and the accessor from the same member path, so the two can't drift apart. The
// path starts at the record, as in rectangular.precision, and the name keeps that prefix.
#define FIELD(path, ctor, reader)                                                                            \
    {                                                                                                        \
#path, [](const t_technical_parameters& p) { return text(p.path); }, ctor, reader                    \
    }

// Every field with the constructor's default and the default the reader gives
// a missing element.
const std::vector<field>& fields()
{
    // Built on the first call and shared afterwards. The two defaults differ in four rows: both
    // optimization levels (100 and 1), number_of_stages (0 and 3) and max_digits_after_comma (3
    // and 1). A new setting needs a row here, or the round-trip and "nothing changed" tests won't
    // notice it.
    static const std::vector<field> table = {
        FIELD(price_per_what, "0", "0"),
        FIELD(round_to_fractional_index, "3", "3"),
        FIELD(rectangular.cutter_thickness, "0", "0"),
        FIELD(rectangular.minimal_break_width, "0", "0"),
        FIELD(rectangular.minimal_break_length_2d, "0", "0"),
        FIELD(rectangular.optimization_level, "100", "1"),
        FIELD(rectangular.cut_all_strips_first, "0", "0"),
        FIELD(rectangular.first_direction_multi_stages, "0", "0"),
        FIELD(rectangular.size_tolerance, "0", "0"),
        FIELD(rectangular.maximal_cut_length, "7000", "7000"),
        FIELD(rectangular.minimal_useful_size, "0", "0"),
        FIELD(rectangular.number_of_stages, "0", "3"),
        FIELD(rectangular.only_pieces_of_the_same_size_in_a_strip, "0", "0"),
        FIELD(rectangular.single_piece_strips, "0", "0"),
        FIELD(rectangular.waste_type, "0", "0"),
        FIELD(rectangular.precision, "1e-06", "1e-06"),
        FIELD(rectangular.which_optimization_engine, "0", "0"),
        FIELD(rectangular.max_digits_after_comma, "3", "1"),
        FIELD(rectangular.force_waste_to_fractional, "1", "1"),
        FIELD(rectangular.subtract_band_thickness_from_part_size, "0", "0"),
        FIELD(rectangular.add_grinding_thickness_to_part_size, "0", "0"),
        FIELD(rectangular.edge_band_tollerance, "0", "0"),
        FIELD(rectangular.trim_everything_from_beginning, "0", "0"),
        FIELD(rectangular.random_seed, "0", "0"),
        FIELD(linear.optimization_level, "100", "1"),
        FIELD(linear.cutter_thickness, "0", "0"),
        FIELD(linear.max_pieces_per_bar, "0", "0"),
        FIELD(linear.minimal_useful_size, "0", "0"),
        FIELD(linear.waste_less_equal_to, "0", "0"),
        FIELD(linear.waste_greater_equal_to, "0", "0"),
        FIELD(linear.precision, "0.001", "0.001"),
        FIELD(linear.subtract_band_thickness_from_part_size, "0", "0"),
        FIELD(linear.add_grinding_thickness_to_part_size, "0", "0"),
        FIELD(linear.force_waste_to_fractional, "1", "1"),
        FIELD(linear.optimization_type, "0", "0"),
        FIELD(linear.random_seed, "0", "0"),
        FIELD(linear.ox_rotation_allowed, "1", "1"),
        FIELD(linear.oy_rotation_allowed, "1", "1"),
        FIELD(linear.oz_rotation_allowed, "1", "1"),
        FIELD(linear.use_global_rotation_for_all_materials, "0", "0"),
        FIELD(true_shape.optimization_level, "1", "1"),
        FIELD(true_shape.precision, "1e-06", "1e-06"),
        FIELD(true_shape.offset_tolerance, "0.1", "0.1"),
        FIELD(true_shape.cutter_diameter, "0", "0"),
        FIELD(true_shape.rotation_center, "1", "1"),
        FIELD(true_shape.resolution, "1", "1"),
        FIELD(true_shape.starting_corner, "0", "0"),
        FIELD(true_shape.starting_direction, "0", "0"),
        FIELD(true_shape.cutter_type, "0", "0"),
        FIELD(true_shape.random_seed, "0", "0"),
        FIELD(true_shape.allow_part_in_part, "1", "1"),
        FIELD(dxf.allow_mix_layers, "1", "1"),
        FIELD(dxf.linking_distance, "0.01", "0.01"),
    };
    return table;
}
#undef FIELD

// Writes one "name=value" line per field in table order. The line breaks and the section prefix of
// the names matter, since a later test picks out one section by them.
std::string describe(const t_technical_parameters& p)
{
    std::string s;
    for (const field& f : fields())
        s += std::string(f.name) + "=" + f.value(p) + "\n";
    return s;
}

// A record with every field away from both of its defaults.
t_technical_parameters all_changed()
{
    // Where a field has two defaults, the value here must differ from both: level 7 from 100 and
    // 1, number_of_stages 4 from 0 and 3, max_digits_after_comma 5 from 3 and 1. Otherwise a reset
    // would look like a kept value.
    t_technical_parameters p;
    p.price_per_what = 1;
    p.round_to_fractional_index = 2;
    auto& r = p.rectangular;
    r.cutter_thickness.parse("3 1/8", '.');
    r.minimal_break_width.parse("10.5", '.');
    r.minimal_break_length_2d.parse("12", '.');
    r.optimization_level = 7;
    r.cut_all_strips_first = true;
    r.first_direction_multi_stages = 1;
    r.size_tolerance.parse("1/4", '.');
    r.maximal_cut_length.parse("2500", '.');
    r.minimal_useful_size.parse("150 1/2", '.');
    r.number_of_stages = 4;
    r.only_pieces_of_the_same_size_in_a_strip = true;
    r.single_piece_strips = true;
    r.waste_type = 2;
    r.precision = 0.0001;
    r.which_optimization_engine = 2;
    r.max_digits_after_comma = 5;
    r.force_waste_to_fractional = false;
    r.subtract_band_thickness_from_part_size = true;
    r.add_grinding_thickness_to_part_size = true;
    r.edge_band_tollerance.parse("0.3", '.');
    r.trim_everything_from_beginning = true;
    r.random_seed = 1234;
    auto& l = p.linear;
    l.optimization_level = 9;
    l.cutter_thickness.parse("4", '.');
    l.max_pieces_per_bar = 6;
    l.minimal_useful_size.parse("200", '.');
    l.waste_less_equal_to.parse("3 3/4", '.');
    l.waste_greater_equal_to.parse("50", '.');
    l.precision = 0.01;
    l.subtract_band_thickness_from_part_size = true;
    l.add_grinding_thickness_to_part_size = true;
    l.force_waste_to_fractional = false;
    l.optimization_type = 1;
    l.random_seed = 77;
    l.ox_rotation_allowed = false;
    l.oy_rotation_allowed = false;
    l.oz_rotation_allowed = false;
    l.use_global_rotation_for_all_materials = true;
    // offset_tolerance is not set here and stays at the constructor's 0.1. It has no element in
    // the XML, so tests that compare whole records after reading set it to match first.
    auto& t = p.true_shape;
    t.optimization_level = 3;
    t.precision = 0.001;
    t.cutter_diameter = 2.5;
    t.rotation_center = 0;
    t.resolution = 0.5;
    t.starting_corner = 2;
    t.starting_direction = 1;
    t.cutter_type = 1;
    t.random_seed = 99;
    t.allow_part_in_part = 0;
    p.dxf.allow_mix_layers = false;
    p.dxf.linking_distance = 0.25;
    return p;
}

// False means either malformed XML or a refusal by the reader. With pugixml's default flags
// load_string drops text made only of white space, so cases about such text have to go through
// load_file() instead.
bool read_text(t_technical_parameters& p, const char* xml)
{
    pugi::xml_document doc;
    if (!doc.load_string(xml))
        return false;
    return p.read_xml(doc.child("technical_parameters"));
}
} // namespace

TEST(TechnicalParameters, ConstructorAndReaderDefaultsFieldByField)
{
    const t_technical_parameters constructed;
    // Starting from changed values proves that the reader assigns its defaults itself.
    // number_of_stages, for one, has to go from 4 to 3, while a constructed record holds 0.
    t_technical_parameters read = all_changed();
    read.true_shape.offset_tolerance = 0.1; // never stored, so never read
    // Every section present and empty: each field takes its reader default.
    ASSERT_TRUE(read_text(read, "<technical_parameters><rectangular/><linear/><true_shape/><dxf/>"
                                "</technical_parameters>"));
    for (const field& f : fields())
    {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.value(constructed), f.constructed);
        EXPECT_EQ(f.value(read), f.read_when_missing);
    }

    // init() on the whole record must give the same state as a new one.
    t_technical_parameters reset = all_changed();
    reset.init();
    EXPECT_EQ(describe(reset), describe(constructed));
    reset = all_changed();
    // Resetting the four sections and then the two loose fields, price_per_what and
    // round_to_fractional_index, has to add up to the same result as init(). A field added to the
    // record needs a place in one of these calls.
    reset.linear.init();
    reset.rectangular.construct();
    reset.true_shape.set_defaults();
    reset.dxf.set_defaults();
    reset.reset_price_and_rounding();
    EXPECT_EQ(describe(reset), describe(constructed));
}

// Saves a record with changed values, loads it into a new one and compares them field by field,
// then looks at the text of the file for layout, section order and number formats.
TEST(TechnicalParameters, FileRoundTripKeepsEveryFieldAndSectionOrder)
{
    model_temp_folder folder;
    const std::string path = folder.file("technical.xml");
    const t_technical_parameters saved = all_changed();
    // The flags choose which sections are written; the first one stands for linear, as the test
    // that leaves that section out shows.
    ASSERT_TRUE(saved.save_file(path, true, true, true));

    // Starts with the constructor's values, so whatever equals the saved record afterwards has
    // come from the file, apart from the tolerance copied by hand.
    t_technical_parameters loaded;
    ASSERT_TRUE(loaded.load_file(path));
    loaded.true_shape.offset_tolerance = saved.true_shape.offset_tolerance;
    EXPECT_EQ(describe(loaded), describe(saved));

    const std::string bytes = read_whole_file(path);
    EXPECT_NE(bytes.find("<data>\n\t<technical_parameters>\n\t\t<price_per_what>1</price_per_what>"),
              std::string::npos);
    // A section that isn't found gives npos, the largest value of the type. The ascending
    // comparisons together with the last check, that dxf is not npos, therefore prove that all
    // four are present as well as in order.
    const std::size_t rectangular = bytes.find("<rectangular>"), linear = bytes.find("<linear>"),
                      true_shape = bytes.find("<true_shape>"), dxf = bytes.find("<dxf>");
    EXPECT_LT(rectangular, linear);
    EXPECT_LT(linear, true_shape);
    EXPECT_LT(true_shape, dxf);
    EXPECT_NE(dxf, std::string::npos);
    // Lengths are written as they were typed, here as a fraction, while plain reals get six
    // decimals: 0.0001 becomes "0.000100".
    EXPECT_NE(bytes.find("<cutter_thickness>3 1/8</cutter_thickness>"), std::string::npos);
    EXPECT_NE(bytes.find("<precision>0.000100</precision>"), std::string::npos);
    EXPECT_NE(bytes.find("<linking_distance>0.250000</linking_distance>"), std::string::npos);
}

// Every value a field can hold, its edges included, reads back from the file
// exactly as it was written.
TEST(TechnicalParameters, EveryValueReadsBackAsWritten)
{
    using t_change = std::function<void(t_technical_parameters&)>;
    const auto fraction = [](const char* text)
    {
        t_fractional_number f;
        f.parse(text, '.');
        return f;
    };
    const int32_t most = std::numeric_limits<int32_t>::max(), least = std::numeric_limits<int32_t>::min();
    // Pairs of a name for the failure message and a change to apply. The lambdas capture their
    // loop values by copy, because they run only after those loops have ended.
    std::vector<std::pair<std::string, t_change>> changes;
    // 0 and -1 matter most here: they must come back as written and not turn into 3, the value for
    // a missing element.
    for (const int32_t n : {0, 1, 2, 3, -1, most})
        changes.push_back({"stages " + std::to_string(n),
                           [n](t_technical_parameters& p) { p.rectangular.number_of_stages = n; }});
    // Puts the same number into many integer fields at once, with both ends of the 32-bit range
    // among them. If one field fails, the describe() text still names it.
    for (const int32_t n : {0, 1, -5, least, most})
        changes.push_back({"integers " + std::to_string(n), [n](t_technical_parameters& p)
                           {
                               p.rectangular.optimization_level = p.linear.optimization_level = n;
                               p.true_shape.optimization_level = n;
                               p.rectangular.random_seed = p.linear.random_seed = p.true_shape.random_seed =
                                   n;
                               p.rectangular.max_digits_after_comma =
                                   p.rectangular.which_optimization_engine = n;
                               p.linear.max_pieces_per_bar = p.linear.optimization_type = n;
                               p.price_per_what = n;
                           }});
    // These five are all the indexes that can come back unchanged, since the reader limits the
    // value to 0 to 4.
    for (const int32_t index : {0, 1, 2, 3, 4})
        changes.push_back({"fraction index " + std::to_string(index),
                           [index](t_technical_parameters& p) { p.round_to_fractional_index = index; }});
    // Codes are stored as one digit. The fields tested with only two values take code % 2, so code
    // 2 gives them 0 again.
    for (const unsigned char code : {0, 1, 2})
        changes.push_back({"codes " + std::to_string(code), [code](t_technical_parameters& p)
                           {
                               p.rectangular.first_direction_multi_stages = code;
                               p.rectangular.waste_type = static_cast<unsigned char>(code % 2);
                               p.true_shape.rotation_center = static_cast<unsigned char>(code % 2);
                               p.true_shape.starting_corner = code;
                               p.true_shape.starting_direction = static_cast<unsigned char>(code % 2);
                               p.true_shape.cutter_type = static_cast<unsigned char>(code % 2);
                               // The reader turns any positive number here into 1, so only 0 and 1
                               // can read back as written.
                               p.true_shape.allow_part_in_part = code % 2;
                           }});
    // Both states are needed: some flags are on by default and others off, so either state alone
    // would match the default of some of them.
    for (const bool on : {false, true})
        changes.push_back({on ? "flags on" : "flags off", [on](t_technical_parameters& p)
                           {
                               auto& r = p.rectangular;
                               r.cut_all_strips_first = r.only_pieces_of_the_same_size_in_a_strip = on;
                               r.single_piece_strips = r.force_waste_to_fractional = on;
                               r.subtract_band_thickness_from_part_size = on;
                               r.add_grinding_thickness_to_part_size = r.trim_everything_from_beginning = on;
                               auto& l = p.linear;
                               l.subtract_band_thickness_from_part_size =
                                   l.add_grinding_thickness_to_part_size = on;
                               l.force_waste_to_fractional = l.use_global_rotation_for_all_materials = on;
                               l.ox_rotation_allowed = l.oy_rotation_allowed = l.oz_rotation_allowed = on;
                               p.dxf.allow_mix_layers = on;
                           }});
    // Mixes whole numbers, decimals, a bare fraction and a whole number with a fraction, because
    // the comparison is by text and the notation has to survive too. 7000 is also the default of
    // maximal_cut_length.
    for (const char* text : {"0", "1/64", "2 15/16", "0.125", "4.75", "12345678", "7000"})
        changes.push_back({std::string("lengths ") + text, [text, fraction](t_technical_parameters& p)
                           {
                               auto& r = p.rectangular;
                               r.cutter_thickness = r.minimal_break_width = r.minimal_break_length_2d =
                                   fraction(text);
                               r.size_tolerance = r.maximal_cut_length = r.minimal_useful_size =
                                   fraction(text);
                               r.edge_band_tollerance = fraction(text);
                               auto& l = p.linear;
                               l.cutter_thickness = l.minimal_useful_size = fraction(text);
                               l.waste_less_equal_to = l.waste_greater_equal_to = fraction(text);
                           }});
    // All of these fit the six decimals the writer uses. 1e-6 is the smallest step that does,
    // written as "0.000001"; a finer value would be lost.
    for (const double x : {1e-6, 0.001, 0.5, 0.0, 250.125})
        changes.push_back({"reals " + text(x), [x](t_technical_parameters& p)
                           {
                               p.rectangular.precision = p.linear.precision = p.true_shape.precision = x;
                               p.true_shape.resolution = p.true_shape.cutter_diameter = x;
                               p.dxf.linking_distance = x;
                           }});

    for (const auto& change : changes)
    {
        SCOPED_TRACE(change.first);
        // Each case applies a single change to a new record, so the other fields are checked at
        // their constructor's values at the same time.
        t_technical_parameters written;
        change.second(written);
        pugi::xml_document doc;
        written.write_xml(doc.append_child("technical_parameters"), true, true, true);
        // Read over a record that differs everywhere, so every value is read.
        t_technical_parameters read = all_changed();
        read.true_shape.offset_tolerance = written.true_shape.offset_tolerance; // never stored
        ASSERT_TRUE(read.read_xml(doc.child("technical_parameters")));
        EXPECT_EQ(describe(read), describe(written));
    }
}

// A section missing from the file is not the same as an empty one: an empty section gets the
// reader's defaults, a missing one keeps what the record held.
TEST(TechnicalParameters, SectionsLeftOutOfTheFileKeepTheirValuesOrFallBack)
{
    model_temp_folder folder;
    const std::string path = folder.file("technical.xml");
    // As the program saves at exit: without the linear section.
    ASSERT_TRUE(all_changed().save_file(path, false, true, true));
    EXPECT_EQ(read_whole_file(path).find("<linear>"), std::string::npos);

    t_technical_parameters loaded;
    ASSERT_TRUE(loaded.load_file(path));
    // 7 is the saved value, which shows that the sections present in the file were read.
    EXPECT_EQ(loaded.rectangular.optimization_level, 7);
    // No linear section and no keys of it directly inside: the section keeps
    // what it held.
    EXPECT_EQ(loaded.linear.optimization_level, 100);

    // Without "true_shape" and "dxf" children those sections are left alone.
    t_technical_parameters kept = all_changed();
    ASSERT_TRUE(read_text(kept, "<technical_parameters/>"));
    // Both values are those of all_changed(); the reader's defaults would be 0 for the corner and
    // 0.01 for the distance.
    EXPECT_EQ(kept.true_shape.starting_corner, 2);
    EXPECT_EQ(kept.dxf.linking_distance, 0.25);
}

// In the flat layout the keys sit directly in the element. Those ending in _2d go to the
// rectangular section, those ending in _1d to the linear one, and keys without an ending to both.
TEST(TechnicalParameters, FlatOlderLayoutAndLegacyKeys)
{
    t_technical_parameters p;
    ASSERT_TRUE(read_text(p,
                          "<technical_parameters>"
                          "<optimization_level>7</optimization_level>"
                          "<cutter_thickness_2d>5</cutter_thickness_2d>"
                          "<cutter_thickness_1d>2</cutter_thickness_1d>"
                          "<minimal_useful_size_2d>100 1/2</minimal_useful_size_2d>"
                          "<minimal_useful_size_1d>40</minimal_useful_size_1d>"
                          "<waste_less_equal_to_1d>3</waste_less_equal_to_1d>"
                          "<waste_greater_equal_to_1d>9</waste_greater_equal_to_1d>"
                          "<subtract_band_thickness_from_part_size>1</subtract_band_thickness_from_part_size>"
                          "</technical_parameters>"));
    // The keys directly inside feed both sections.
    EXPECT_EQ(p.rectangular.optimization_level, 7);
    // One optimization_level key reaches both sections; the constructor had set both to 100.
    EXPECT_EQ(p.linear.optimization_level, 7);
    EXPECT_TRUE(p.linear.subtract_band_thickness_from_part_size);
    EXPECT_TRUE(p.rectangular.subtract_band_thickness_from_part_size);
    // The suffix keeps the two cutters apart, 5 for sheets and 2 for bars, though both sections
    // read from the same element.
    EXPECT_EQ(text(p.rectangular.cutter_thickness), "5");
    EXPECT_EQ(text(p.linear.cutter_thickness), "2");
    EXPECT_EQ(text(p.rectangular.minimal_useful_size), "100 1/2");
    EXPECT_EQ(text(p.linear.minimal_useful_size), "40");
    EXPECT_EQ(text(p.linear.waste_less_equal_to), "3");
    EXPECT_EQ(text(p.linear.waste_greater_equal_to), "9");

    // The current key wins over the legacy one.
    ASSERT_TRUE(
        read_text(p, "<technical_parameters><rectangular><cutter_thickness>4</cutter_thickness>"
                     "<cutter_thickness_2d>5</cutter_thickness_2d></rectangular></technical_parameters>"));
    // The record held 5 from the read above and the legacy key says 5 again, so the 4 can only
    // come from the current key.
    EXPECT_EQ(text(p.rectangular.cutter_thickness), "4");
}

// The sections an element holds are read and the others keep their values:
// a bar project holds only "linear", the settings file only "rectangular";
// only older files hold the keys directly inside, for both sections.
TEST(TechnicalParameters, OnlyTheSectionsTheElementHoldsAreRead)
{
    // Joins three rectangular fields into one short text. max_digits_after_comma is among them
    // because its reader default, 1, differs from the 3 set below, so a section that was reset by
    // mistake gives itself away.
    const auto sheet = [](const t_technical_parameters& p)
    {
        return text(p.rectangular.cutter_thickness) + " " + text(p.rectangular.optimization_level) + " " +
               text(p.rectangular.max_digits_after_comma);
    };
    // The same for the linear section: cutter thickness and level.
    const auto bar = [](const t_technical_parameters& p)
    { return text(p.linear.cutter_thickness) + " " + text(p.linear.optimization_level); };
    // Picks the lines of describe() that start with the prefix. The prefix ends with a dot, as in
    // "linear.", so it matches the section part of a name and nothing else.
    const auto section = [](const t_technical_parameters& p, const std::string& prefix)
    {
        std::string lines;
        std::istringstream all(describe(p));
        for (std::string line; std::getline(all, line);)
            if (line.compare(0, prefix.size(), prefix) == 0)
                lines += line + "\n";
        return lines;
    };
    // The rectangular values set here differ from the reader's defaults and from every value in
    // the cases below, so a kept section can't be mistaken for one that was read.
    t_technical_parameters before = all_changed();
    before.rectangular.cutter_thickness.parse("4.4", '.');
    before.rectangular.max_digits_after_comma = 3;
    // A null pointer in the table means that the section must stay untouched; the loop then
    // compares all its fields instead of the few in the short text.
    const char* const kept = nullptr;
    // In the first case price_per_what stands directly inside, yet it belongs to no section and
    // doesn't make the element a flat one. In the flat case a single section key is enough to have
    // both sections read in full, so the missing max_digits_after_comma falls to 1: "5 6 1".
    const struct
    {
        const char* name;
        const char* inside; // the element's children
        const char* sheet;  // cutter thickness, level, decimals; kept: as before
        const char* bar;    // cutter thickness, level; kept: as before
    } cases[] = {
        {"only linear",
         "<price_per_what>0</price_per_what><linear><cutter_thickness>2</cutter_thickness>"
         "<optimization_level>5</optimization_level></linear>",
         kept, "2 5"},
        {"only rectangular",
         "<rectangular><cutter_thickness>3.2</cutter_thickness><optimization_level>2</optimization_level>"
         "<max_digits_after_comma>2</max_digits_after_comma></rectangular><true_shape/><dxf/>",
         "3.2 2 2", kept},
        {"old flat",
         "<optimization_level>6</optimization_level><cutter_thickness_2d>5</cutter_thickness_2d>"
         "<cutter_thickness_1d>2</cutter_thickness_1d>",
         "5 6 1", "2 6"},
        {"empty", "", kept, kept},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new copy for each case, so that one case's values can't pass for kept ones in the
        // next.
        t_technical_parameters read = before;
        ASSERT_TRUE(read_text(
            read, ("<technical_parameters>" + std::string(c.inside) + "</technical_parameters>").c_str()));
        // EXPECT_EQ compares the string with the literal's text here; the null test has to come
        // first, as a null pointer has no text to compare.
        if (c.sheet)
            EXPECT_EQ(sheet(read), c.sheet);
        else
            EXPECT_EQ(section(read, "rectangular."), section(before, "rectangular."));
        if (c.bar)
            EXPECT_EQ(bar(read), c.bar);
        else
            EXPECT_EQ(section(read, "linear."), section(before, "linear."));
    }
}

// Goes through the reader's rules for integers, one-digit codes, lengths and flags, each time with
// a single element in an otherwise empty rectangular section.
TEST(TechnicalParameters, ReaderRulesOfSingleFields)
{
    struct case_row
    {
        const char* inside_rectangular;
        std::function<std::string(const t_technical_parameters&)> value;
        const char* expected;
    };
    auto stages = [](const t_technical_parameters& p) { return text(p.rectangular.number_of_stages); };
    auto waste = [](const t_technical_parameters& p) { return text(p.rectangular.waste_type); };
    auto direction = [](const t_technical_parameters& p)
    { return text(p.rectangular.first_direction_multi_stages); };
    auto level = [](const t_technical_parameters& p) { return text(p.rectangular.optimization_level); };
    auto cutter = [](const t_technical_parameters& p) { return text(p.rectangular.cutter_thickness); };
    auto flag = [](const t_technical_parameters& p) { return text(p.rectangular.cut_all_strips_first); };
    // Integers are read whole, sign included, and text without a number gives 0, not the default
    // of a missing element: level "abc" is 0, not 1. Codes use only the first character, so "12"
    // gives 1 and "-1" gives the default 0. Flags are on for numbers above 0, so 2 gives 1 and -1
    // gives 0.
    const case_row cases[] = {
        {"", stages, "3"},
        // Read as written: 0 leaves the stages to the engine, as it did when saved.
        {"<number_of_stages>0</number_of_stages>", stages, "0"},
        {"<number_of_stages>-4</number_of_stages>", stages, "-4"},
        {"<number_of_stages>5</number_of_stages>", stages, "5"},
        {"<waste_type>2</waste_type>", waste, "2"},
        {"<waste_type>12</waste_type>", waste, "1"},
        {"<waste_type></waste_type>", waste, "2"}, // empty: kept as it was
        // No digit: the reader's default, never the letter's distance from "0".
        {"<waste_type>Z</waste_type>", waste, "0"},
        {"<first_direction_multi_stages>A</first_direction_multi_stages>", direction, "0"},
        {"<first_direction_multi_stages>-1</first_direction_multi_stages>", direction, "0"},
        {"<first_direction_multi_stages>1</first_direction_multi_stages>", direction, "1"},
        {"<first_direction_multi_stages/>", direction, "1"},
        {"<optimization_level>abc</optimization_level>", level, "0"},
        {"<cutter_thickness>x</cutter_thickness>", cutter, "0"},
        {"<cut_all_strips_first>2</cut_all_strips_first>", flag, "1"},
        {"<cut_all_strips_first>-1</cut_all_strips_first>", flag, "0"},
    };
    t_technical_parameters p;
    // Neither value is the reader's default 0. That way an empty element, which keeps the value,
    // gives 2 or 1, and text without a digit gives 0.
    p.rectangular.waste_type = 2;
    p.rectangular.first_direction_multi_stages = 1;
    for (const case_row& c : cases)
    {
        SCOPED_TRACE(c.inside_rectangular);
        const std::string xml = std::string("<technical_parameters><rectangular>") + c.inside_rectangular +
                                "</rectangular></technical_parameters>";
        // Each case starts from p again, since the reader sets the whole section and would carry
        // one result into the next.
        t_technical_parameters read = p;
        ASSERT_TRUE(read_text(read, xml.c_str()));
        EXPECT_EQ(c.value(read), c.expected);
    }
}

// A one-digit setting whose element holds nothing but blanks, tabs or line
// breaks (a file laid out by hand) reads from the settings file as the empty
// element does, keeping the value, never as a missing one, which gives the
// reader's default. The file reader keeps such a text as it stands, as a
// label of one blank needs.
TEST(TechnicalParameters, ADigitOfOnlyWhiteSpaceInTheFileReadsAsAnEmptyOne)
{
    // all_changed() holds 2, 1, 2 and 0 for these four, while a missing element would give 0, 0, 0
    // and 1. Each kept value therefore differs from the default it could be confused with.
    const struct
    {
        const char* section;
        const char* element;
        std::function<std::string(const t_technical_parameters&)> value;
    } digits[] = {
        {"rectangular", "waste_type",
         [](const t_technical_parameters& p) { return text(p.rectangular.waste_type); }},
        {"rectangular", "first_direction_multi_stages",
         [](const t_technical_parameters& p) { return text(p.rectangular.first_direction_multi_stages); }},
        {"true_shape", "starting_corner",
         [](const t_technical_parameters& p) { return text(p.true_shape.starting_corner); }},
        {"true_shape", "rotation_center",
         [](const t_technical_parameters& p) { return text(p.true_shape.rotation_center); }},
    };
    model_temp_folder folder;
    const std::string path = folder.file("technical.xml");
    const t_technical_parameters before = all_changed();
    // The names are there for the failure message, where the white space itself couldn't be seen.
    // The first entry is the empty element, whose behaviour the others have to match.
    const struct
    {
        const char* name;
        const char* text;
    } blanks[] = {{"nothing", ""},
                  {"a blank", " "},
                  {"a tab", "\t"},
                  {"a line feed and a tab", "\n\t"},
                  {"CR LF, blanks and a tab", "\r\n  \t"}};
    for (const auto& d : digits)
        for (const auto& blank : blanks)
        {
            SCOPED_TRACE(std::string(d.element) + " holding " + blank.name);
            // Written to disk and loaded, because the rule depends on how the file reader treats
            // white space and read_text() parses differently.
            write_whole_file(path, std::string("<data><technical_parameters><") + d.section + "><" +
                                       d.element + ">" + blank.text + "</" + d.element + "></" + d.section +
                                       "></technical_parameters></data>");
            t_technical_parameters read = before;
            ASSERT_TRUE(read.load_file(path));
            EXPECT_EQ(d.value(read), d.value(before));
        }
}

// The denominator is 2 to the power of index + 1: index 0 gives halves, 3 sixteenths and 4
// thirty-seconds. The reader brings the index into the range 0 to 4.
TEST(TechnicalParameters, FractionIndexFromAFileIsClampedBeforeItBecomesAnExponent)
{
    // 9 and 40 go down to 4, and -3 goes up to 0. An empty element reads as 0 and gives halves,
    // unlike a missing one, which gives the default 3.
    const struct
    {
        const char* stored;
        int index;
        int denominator;
    } cases[] = {{"3", 3, 16},  {"0", 0, 2},  {"4", 4, 32}, {"9", 4, 32},
                 {"40", 4, 32}, {"-3", 0, 2}, {"", 0, 2}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.stored);
        t_technical_parameters p;
        const std::string xml = std::string("<technical_parameters><round_to_fractional_index>") + c.stored +
                                "</round_to_fractional_index></technical_parameters>";
        ASSERT_TRUE(read_text(p, xml.c_str()));
        EXPECT_EQ(p.round_to_fractional_index, c.index);
        EXPECT_EQ(p.grid_denominator(), c.denominator);
    }
    t_technical_parameters set_directly;
    // An index set in code doesn't pass through the reader, so grid_denominator() has to apply the
    // upper limit itself. Unlimited, 63 would ask for 2 to the power of 64, more than a 64-bit
    // integer holds.
    set_directly.round_to_fractional_index = 63;
    EXPECT_EQ(set_directly.grid_denominator(), 32);
}

// Puts a single element into an otherwise empty true-shape section, then checks the exact text its
// writer gives for a default section.
TEST(TechnicalParameters, TrueShapeSectionReader)
{
    struct case_row
    {
        const char* inside;
        std::function<std::string(const t_true_shape_technical_parameters&)> value;
        const char* expected;
    };
    auto corner = [](const t_true_shape_technical_parameters& t) { return text(t.starting_corner); };
    auto centre = [](const t_true_shape_technical_parameters& t) { return text(t.rotation_center); };
    auto hole = [](const t_true_shape_technical_parameters& t) { return text(t.allow_part_in_part); };
    auto precision = [](const t_true_shape_technical_parameters& t) { return text(t.precision); };
    // Codes follow the one-digit rule: an empty element keeps the value, text without a digit
    // gives the default, and any digit is taken, even 7. allow_part_in_part is read as a number
    // instead, so an empty element gives 0 while a missing one gives 1. An empty precision
    // likewise reads as 0, not as the default 0.000001.
    const case_row cases[] = {
        {"<starting_corner/>", corner, "2"},
        {"<starting_corner>3</starting_corner>", corner, "3"},
        {"<starting_corner>7</starting_corner>", corner, "7"},
        {"", corner, "0"},
        {"<rotation_center>-1</rotation_center>", centre, "1"},
        {"<starting_corner>C</starting_corner>", corner, "0"},
        {"", centre, "1"},
        {"<allow_part_in_part>0</allow_part_in_part>", hole, "0"},
        {"<allow_part_in_part>-2</allow_part_in_part>", hole, "0"},
        {"<allow_part_in_part></allow_part_in_part>", hole, "0"},
        {"<allow_part_in_part>2</allow_part_in_part>", hole, "1"},
        {"", hole, "1"},
        {"<precision></precision>", precision, "0"},
    };
    for (const case_row& c : cases)
    {
        SCOPED_TRACE(c.inside);
        t_technical_parameters p;
        // The 2 tells a kept corner from the default 0 and from the digits read in the other
        // cases.
        p.true_shape.starting_corner = 2;
        // 0.7 is not the default 0.1, so the check at the end of the loop would catch the reader
        // resetting a value that the XML doesn't hold.
        p.true_shape.offset_tolerance = 0.7;
        const std::string xml = std::string("<technical_parameters><true_shape>") + c.inside +
                                "</true_shape></technical_parameters>";
        ASSERT_TRUE(read_text(p, xml.c_str()));
        EXPECT_EQ(c.value(p.true_shape), c.expected);
        EXPECT_EQ(p.true_shape.offset_tolerance, 0.7);
    }

    pugi::xml_document doc;
    t_true_shape_technical_parameters defaults;
    defaults.write_xml(doc.append_child("true_shape"));
    std::ostringstream out;
    // The declaration is left out and no indent is used, so the output is the bare element and can
    // be compared as a whole.
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    // There is no element for offset_tolerance. Reals have six decimals, which lets the default
    // precision through as "0.000001".
    EXPECT_EQ(out.str(),
              "<true_shape><optimization_level>1</optimization_level><rotation_center>1</rotation_center>"
              "<starting_corner>0</starting_corner><starting_direction>0</starting_direction>"
              "<cutter_type>0</cutter_type><precision>0.000001</precision>"
              "<resolution>1.000000</resolution><cutter_diameter>0.000000</cutter_diameter>"
              "<random_seed>0</random_seed><allow_part_in_part>1</allow_part_in_part></true_shape>");
}

// A load that fails must return false and leave the record as it was, and a save that fails must
// return false and leave the file as it was.
TEST(TechnicalParameters, FailedLoadsAndSavesChangeNothingAndSaySo)
{
    model_temp_folder folder;
    const std::string broken = folder.file("broken.xml"), no_data = folder.file("no_data.xml"),
                      no_element = folder.file("no_element.xml");
    // Cut off in the middle of a closing tag, so the file doesn't parse. The next file is well
    // formed but has the wrong root element, and the third has the right root without the settings
    // in it.
    write_whole_file(broken, "<data><technical_parameters><price_per_what>1</price_per");
    write_whole_file(no_data, "<settings><technical_parameters/></settings>");
    write_whole_file(no_element, "<data><interface/></data>");
    // Differs from the defaults, so a load that resets the record before it fails would be
    // noticed.
    const t_technical_parameters before = all_changed();
    for (const std::string& path : {folder.file("missing.xml"), broken, no_data, no_element})
    {
        SCOPED_TRACE(path);
        t_technical_parameters p = before;
        EXPECT_FALSE(p.load_file(path));
        EXPECT_EQ(describe(p), describe(before));
    }
    EXPECT_FALSE(before.save_file(folder.file("no/such/folder/technical.xml"), true, true, true));

    // A failed save leaves an existing file as it was.
    const std::string path = folder.file("technical.xml");
    write_whole_file(path, "old");
    // Without write permission on the folder no file can be created or renamed in it, while the
    // existing file itself stays writable. The checks below therefore hold only if saving doesn't
    // write straight into that file.
    chmod(folder.path.c_str(), 0500);
    const bool saved = before.save_file(path, true, true, true);
    // Permission is given back before any check runs, so the folder can be emptied again whatever
    // the outcome.
    chmod(folder.path.c_str(), 0700);
    if (getuid() != 0) // root writes anywhere
    {
        EXPECT_FALSE(saved);
        EXPECT_EQ(read_whole_file(path), "old");
    }
}

// Each call moves at most one value and returns true if it did, so the caller repeats it until it
// returns false.
TEST(TechnicalParameters, RoundingToTheFractionGridOneFieldPerCall)
{
    t_technical_parameters p; // index 3: sixteenths
    p.rectangular.cutter_thickness.parse("1/32", '.');
    p.rectangular.minimal_useful_size.parse("100 5/32", '.');
    p.rectangular.maximal_cut_length.parse("2000 1/2", '.'); // on the grid already
    p.linear.cutter_thickness.parse("3.3", '.');             // decimals are left alone

    // The cutter thickness comes first and the useful size has to wait for the next call. 1/32 is
    // half a sixteenth and goes up to 1/16.
    EXPECT_TRUE(p.round_to_grid());
    EXPECT_EQ(text(p.rectangular.cutter_thickness), "0 1/16");
    EXPECT_EQ(text(p.rectangular.minimal_useful_size), "100 5/32");
    // 5/32 is 2.5 sixteenths and goes up to 3/16.
    EXPECT_TRUE(p.round_to_grid());
    EXPECT_EQ(text(p.rectangular.minimal_useful_size), "100 3/16");
    // False although 3.3 is on no fraction grid: a decimal gives the rounding nothing to do, so
    // the repeated calls come to an end.
    EXPECT_FALSE(p.round_to_grid());
    EXPECT_EQ(text(p.rectangular.maximal_cut_length), "2000 1/2");
    EXPECT_EQ(text(p.linear.cutter_thickness), "3.3");

    // The section can also be rounded alone, with the denominator given directly. In quarters 7/8
    // is 3.5 and goes up to 4/4, which is written "1" without a fraction.
    t_linear_technical_parameters linear;
    linear.waste_greater_equal_to.parse("7/8", '.');
    EXPECT_TRUE(linear.round_to_grid(4));
    EXPECT_EQ(text(linear.waste_greater_equal_to), "1");
}
