/*
 * Pins down how a single part behaves: its defaults, equality, rounding to a grid, classification,
 * three XML row forms and the rules for reading them. Most tests start from full_part, change or
 * reset a few fields, and then compare. describe turns a part into one string, so a round trip is
 * checked by comparing the string of the original with that of the part read back. One test goes
 * through a saved parts list instead of a bare XML row, to cover the choice of what a file save
 * writes.
 */
#include "model/part.h"

#include "model/parts_list.h"
#include "model_test_files.h"

#include <gtest/gtest.h>

#include <cmath>

#include <functional>
#include <sstream>

namespace
{
// The result of parse is not checked, so pass only text that reads as a number. The way a number
// is typed matters to the tests: "100 5/32" and "50.3" are treated differently by the rounding.
t_fractional_number frac(const char* text)
{
    t_fractional_number f;
    f.parse(text, '.');
    return f;
}

// Raw format adds no indentation or line breaks, so a whole row can be compared with one literal.
std::string xml_of(const pugi::xml_node node)
{
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

// A part with every stored field away from its default.
t_part full_part()
{
    t_part p;
    p.length = frac("1200 1/2");
    p.width = frac("600.25");
    p.quantity = 4;
    p.grain = 1;
    // Stays unset because a grain of 1 makes the reader set it to 255; another value here would
    // not survive a round trip.
    p.allow_rotation = 255;
    p.label.assign_text("Door");
    p.id = 17;
    p.material.assign_text("Oak 18");
    p.use_it = 0;
    // The ampersand and angle brackets have to be escaped in XML, so this text also tests the
    // escaping.
    p.customer.assign_text("Smith & Co <north>");
    p.edge_bands.init_named("ABS", "PVC", "", "ABS 2");
    p.edge_bands.top_thick = frac("1/2");
    p.edge_bands.right_thick = frac("2");
    p.angle_1 = 45.0;
    p.angle_2 = 67.5;
    p.grinding.top = frac("1/8");
    p.grinding.right = frac("0.5");
    p.rotation_step = 22.5;
    p.rotation_table = {0.0, 90.0, 182.5};
    p.allow_mirror = 1;
    // In decimal this is 65408, the number the written rows show.
    p.color = 0x00FF80;
    p.utilized_in_optimization = 1;
    return p;
}

// The part to read into is taken by value, so the caller's copy is untouched. Passing a filled
// part shows which fields the reader resets and which it leaves alone when their elements are
// missing.
t_part read_row(const char* children, t_part start = t_part())
{
    pugi::xml_document doc;
    const std::string xml = std::string("<row>") + children + "</row>";
    EXPECT_TRUE(doc.load_string(xml.c_str()));
    start.read_xml(doc.child("row"));
    return start;
}

// Byte fields are cast to int because a stream would print them as characters. Doubles print with
// the stream's default six significant digits, so smaller differences do not show. A field added
// to t_part has to be added here too, or the round trip tests will not notice its loss.
std::string describe(const t_part& p)
{
    std::ostringstream s;
    s << (int)p.kind << "|" << p.length.to_text('.') << "|" << p.width.to_text('.') << "|" << p.quantity
      << "|" << (int)p.grain << "|" << (int)p.allow_rotation << "|" << p.label.c_str() << "|" << p.index
      << "|" << p.id << "|" << p.material.c_str() << "|" << (int)p.use_it << "|" << p.customer.c_str() << "|"
      << p.edge_bands.top_name.c_str() << p.edge_bands.top_thick.to_text('.') << ","
      << p.edge_bands.left_name.c_str() << p.edge_bands.left_thick.to_text('.') << ","
      << p.edge_bands.bottom_name.c_str() << p.edge_bands.bottom_thick.to_text('.') << ","
      << p.edge_bands.right_name.c_str() << p.edge_bands.right_thick.to_text('.') << "|" << p.angle_1 << "|"
      << p.angle_2 << "|" << p.grinding.top.to_text('.') << "," << p.grinding.left.to_text('.') << ","
      << p.grinding.bottom.to_text('.') << "," << p.grinding.right.to_text('.') << "|" << p.rotation_step
      << "|";
    for (double a : p.rotation_table)
        s << a << " ";
    s << "|" << (int)p.allow_mirror << "|" << (int)p.length_notation << (int)p.width_notation << "|"
      << p.color << "|" << (int)p.utilized_in_optimization;
    return s.str();
}
} // namespace

TEST(Part, ConstructorValues)
{
    const t_part p;
    // The "22" near the end is the two notations, 2 and 2, printed without a separator; 16777215
    // is 0xFFFFFF. Grain and allow_rotation both start unset at 255, while use_it starts at 1.
    EXPECT_EQ(describe(p), "2|0|0|1|255|255||-1|-1||1||0,0,0,0|90|90|0,0,0,0|0||0|22|16777215|0");
    EXPECT_EQ(p.rotation_count(), 0);
    t_part changed = full_part();
    // init has to bring each field that describe prints back to its constructed value, even on a
    // part that was filled before.
    changed.init();
    EXPECT_EQ(describe(changed), describe(p));
}

TEST(Part, EqualityIgnoresCountersAndCaseButNothingElse)
{
    struct change
    {
        const char* what;
        std::function<void(t_part&)> apply;
        bool still_equal;
    };
    // Each entry changes one field of a copy of full_part. The two close lengths bracket the
    // tolerance: against 1200.5, the value 1200.5000005 is off by 0.0000005 and still equal, while
    // 1200.50001 is off by 0.00001 and is not. For edge bands the name counts and the thickness
    // does not.
    const change changes[] = {
        {"quantity", [](t_part& p) { p.quantity = 9; }, true},
        {"kind", [](t_part& p) { p.kind = 1; }, true},
        {"index", [](t_part& p) { p.index = 3; }, true},
        {"id", [](t_part& p) { p.id = 3; }, true},
        {"utilized", [](t_part& p) { p.utilized_in_optimization = 0; }, true},
        {"label case", [](t_part& p) { p.label.assign_text("DOOR"); }, true},
        {"material case", [](t_part& p) { p.material.assign_text("oak 18"); }, true},
        {"customer case", [](t_part& p) { p.customer.assign_text("SMITH & CO <NORTH>"); }, true},
        {"band thickness", [](t_part& p) { p.edge_bands.top_thick = frac("3"); }, true},
        {"length within 1e-6", [](t_part& p) { p.length = frac("1200.5000005"); }, true},
        {"length", [](t_part& p) { p.length = frac("1200.50001"); }, false},
        {"width", [](t_part& p) { p.width = frac("600"); }, false},
        {"grain", [](t_part& p) { p.grain = 2; }, false},
        {"allow_rotation", [](t_part& p) { p.allow_rotation = 1; }, false},
        {"use_it", [](t_part& p) { p.use_it = 1; }, false},
        {"label", [](t_part& p) { p.label.assign_text("Doors"); }, false},
        {"band name", [](t_part& p) { p.edge_bands.bottom_name.assign_text("X"); }, false},
        {"grinding", [](t_part& p) { p.grinding.left = frac("1/16"); }, false},
        {"allow_mirror", [](t_part& p) { p.allow_mirror = 0; }, false},
        {"length_notation", [](t_part& p) { p.length_notation = 0; }, false},
        {"rotation_step", [](t_part& p) { p.rotation_step = 45; }, false},
        {"angle_2", [](t_part& p) { p.angle_2 = 67.6; }, false},
        {"color", [](t_part& p) { p.color = 0; }, false},
        {"rotation table value", [](t_part& p) { p.rotation_table[2] = 180; }, false},
        {"rotation table size", [](t_part& p) { p.rotation_table.pop_back(); }, false},
    };
    const t_part base = full_part();
    for (const change& c : changes)
    {
        SCOPED_TRACE(c.what);
        t_part other = base;
        c.apply(other);
        EXPECT_EQ(base.equals(other), c.still_equal);
        // Asked both ways round because equality must be symmetric; a comparison that walked only
        // one part's rotation table could miss the extra value in the other.
        EXPECT_EQ(other.equals(base), c.still_equal);
    }
}

TEST(Part, RoundingToTheGridMovesOneValuePerCall)
{
    t_part p;
    p.length = frac("100 5/32");
    p.width = frac("50.3");           // a decimal stays as typed
    p.grinding.top = frac("0 1/2");   // already on the grid of eighths
    p.grinding.left = frac("0 3/16"); // rounded down
    // Only the length moves in this call. 5/32 is 1.25 eighths and goes up to 2/8, written as 1/4,
    // so lengths are rounded up while grinding is rounded down.
    EXPECT_TRUE(p.round_to_grid(8));
    EXPECT_EQ(p.length.to_text('.'), "100 1/4");
    EXPECT_EQ(p.grinding.left.to_text('.'), "0 3/16");
    // The second call reaches the grinding: 3/16 is 1.5 eighths and goes down to 1/8.
    EXPECT_TRUE(p.round_to_grid(8));
    EXPECT_EQ(p.grinding.left.to_text('.'), "0 1/8");
    // False means nothing was left to move, so a caller that wants the whole part rounded repeats
    // the call until it gets false. The decimal 50.3 is off the grid but does not keep the result
    // true.
    EXPECT_FALSE(p.round_to_grid(8));
    EXPECT_EQ(p.width.to_text('.'), "50.3");
    EXPECT_EQ(p.grinding.top.to_text('.'), "0 1/2");
}

TEST(Part, KindTests)
{
    // A zero width or kind 1 makes a part linear, even at 100 x 50. A step of 270 keeps a
    // rectangle because it is a multiple of 90; a step of 45 keeps the rectangular outline but
    // makes the part a true shape. A width of 0.0000005 is not zero, so the part is not linear,
    // yet it is too small for a rectangle and falls to true shape. In these cases a sheet part is
    // one that is not linear.
    const struct
    {
        unsigned char kind;
        const char *length, *width;
        double rotation_step;
        bool linear, rectangle, rectangular_outline, true_shape, sheet;
    } cases[] = {
        {2, "100", "50", 0, false, true, true, false, true},
        {2, "100", "50", 270, false, true, true, false, true},
        {2, "100", "50", 45, false, false, true, true, true},
        {2, "100", "0", 0, true, false, false, false, false},
        {2, "0", "0", 0, true, false, false, false, false},
        {1, "100", "50", 0, true, false, false, false, false},
        {2, "100", "0.0000005", 0, false, false, false, true, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.length) + " x " + c.width);
        t_part p;
        p.kind = c.kind;
        p.length = frac(c.length);
        p.width = frac(c.width);
        p.rotation_step = c.rotation_step;
        EXPECT_EQ(p.is_linear(), c.linear);
        EXPECT_EQ(p.is_rectangle(), c.rectangle);
        EXPECT_EQ(p.has_rectangular_outline(), c.rectangular_outline);
        EXPECT_EQ(p.is_true_shape(), c.true_shape);
        EXPECT_EQ(p.is_sheet_part(), c.sheet);
    }
}

TEST(Part, RowFormsAsWritten)
{
    pugi::xml_document doc;
    t_part p = full_part();
    p.rotation_table = {90, 180};
    // The three forms are appended to one document, and last_child picks the row just written. The
    // literals fix the order of elements as well as their values. A fraction below one is written
    // with its zero, "0 1/2", and an empty band name still gets its element.
    p.write_xml_rectangular(doc.append_child("row"));
    EXPECT_EQ(
        xml_of(doc.last_child()),
        "<row><length>1200 1/2</length><width>600.25</width><quantity>4</quantity><grain>1</grain>"
        "<allow_rotation>-1</allow_rotation><label>Door</label><material>Oak 18</material>"
        "<customer>Smith &amp; Co &lt;north&gt;</customer><edge_band><top_name>ABS</top_name>"
        "<top_thick>0 "
        "1/2</top_thick><left_name>PVC</left_name><left_thick>0</left_thick><bottom_name></bottom_name>"
        "<bottom_thick>0</bottom_thick><right_name>ABS 2</right_name><right_thick>2</right_thick></edge_band>"
        "<grinding><top_thick>0 1/8</top_thick><left_thick>0</left_thick><bottom_thick>0</bottom_thick>"
        "<right_thick>0.5</right_thick></grinding><color>65408</color><id>17</id><use_it>0</use_it>"
        "<utilized_in_optimization>1</utilized_in_optimization><allow_mirror>1</allow_mirror>"
        "<rotation_step>22.500000</rotation_step><rotation_table>90 180 </rotation_table>"
        "<angle_1>45.000000</angle_1><angle_2>67.500000</angle_2></row>");
    // The true shape form leaves out grain, allow_rotation, edge bands, grinding and both angles,
    // so those cannot come back from such a row.
    p.write_xml_true_shape(doc.append_child("row"));
    EXPECT_EQ(
        xml_of(doc.last_child()),
        "<row><length>1200 1/2</length><width>600.25</width><quantity>4</quantity><label>Door</label>"
        "<material>Oak 18</material><allow_mirror>1</allow_mirror><rotation_step>22.500000</rotation_step>"
        "<rotation_table>90 180 </rotation_table><customer>Smith &amp; Co &lt;north&gt;</customer>"
        "<color>65408</color><id>17</id><use_it>0</use_it>"
        "<utilized_in_optimization>1</utilized_in_optimization></row>");
    // The linear form keeps the angles but drops mirroring, the rotation step and the rotation
    // table, besides grain, allow_rotation, bands and grinding.
    p.write_xml_linear(doc.append_child("row"));
    EXPECT_EQ(xml_of(doc.last_child()),
              "<row><length>1200 1/2</length><width>600.25</width><quantity>4</quantity><label>Door</label>"
              "<material>Oak 18</material><customer>Smith &amp; Co &lt;north&gt;</customer>"
              "<angle_1>45.000000</angle_1><angle_2>67.500000</angle_2><color>65408</color><id>17</id>"
              "<use_it>0</use_it><utilized_in_optimization>1</utilized_in_optimization></row>");
}

TEST(Part, RectangularRowRoundTripsInGrainAndInRotationMode)
{
    const t_part grain_mode = []
    {
        t_part p = full_part();
        p.rotation_step = 0;
        p.rotation_table.clear();
        // 90 is the constructed value of both angles, so this part holds no angle of its own.
        p.angle_1 = p.angle_2 = 90;
        p.allow_mirror = 0;
        return p;
    }();
    t_part rotation_mode = grain_mode;
    rotation_mode.grain = 255;
    rotation_mode.allow_rotation = 0;
    t_part neither = grain_mode;
    neither.grain = 255;
    // Both fields unset is a state of its own: it survives only if -1 is written for
    // allow_rotation, as a missing element would read back as 1.
    neither.allow_rotation = 255;
    // A rectangle read from a file with the values of the other forms keeps
    // them too.
    const t_part with_other_forms_values = full_part();
    for (const t_part& original : {grain_mode, rotation_mode, neither, with_other_forms_values})
    {
        pugi::xml_document doc;
        original.write_xml_rectangular(doc.append_child("row"));
        t_part read;
        read.read_xml(doc.child("row"));
        // The id is copied over, so this comparison does not test it.
        read.id = original.id;
        EXPECT_EQ(describe(read), describe(original));
    }
}

// Each value a sheet part holds beyond what a rectangle needs, set alone,
// comes back from a saved parts file: a save that wrote one of them only
// beside another lost it.
TEST(Part, EachExtraOfASheetPartSetAloneComesBackFromAPartsFile)
{
    const struct
    {
        const char* extra;
        // A plain function pointer is enough here because none of the lambdas captures anything.
        void (*set)(t_part&);
    } extras[] = {
        {"mirroring", [](t_part& p) { p.allow_mirror = 1; }},
        {"a rotation step", [](t_part& p) { p.rotation_step = 22.5; }},
        {"a rotation table",
         [](t_part& p) {
             p.rotation_table = {90, 180};
         }},
        {"a first mitre angle", [](t_part& p) { p.angle_1 = 45; }},
        {"a second mitre angle", [](t_part& p) { p.angle_2 = 67.5; }},
    };
    model_temp_folder folder;
    for (const auto& e : extras)
    {
        SCOPED_TRACE(e.extra);
        t_part part = full_part();
        // The extras go back to their defaults first, so the one value set afterwards must be
        // enough by itself to get written.
        part.allow_mirror = 0;
        part.rotation_step = 0;
        part.rotation_table.clear();
        part.angle_1 = part.angle_2 = 90;
        e.set(part);
        t_parts_list saved;
        saved.rows = {part};
        const std::string path = folder.file("parts.xml");
        ASSERT_TRUE(saved.save_file(path));
        t_parts_list read;
        ASSERT_TRUE(read.load_file(path));
        ASSERT_EQ(read.count(), 1);
        // The list numbers the rows it reads.
        read.rows[0].index = part.index;
        EXPECT_EQ(describe(read.rows[0]), describe(part));
    }
}

TEST(Part, TrueShapeAndLinearRowsRoundTripTheirFields)
{
    const t_part original = full_part();
    pugi::xml_document doc;
    original.write_xml_true_shape(doc.append_child("row"));
    // The part read from an empty row is the control: its step is 0, which shows that the 22.5 of
    // the other part came from the file.
    const t_part shape = read_row("", t_part()), read_shape = [&]
    {
        t_part p;
        p.read_xml(doc.child("row"));
        return p;
    }();
    EXPECT_EQ(read_shape.rotation_step, 22.5);
    EXPECT_EQ(read_shape.rotation_table, original.rotation_table);
    EXPECT_EQ(read_shape.allow_mirror, 1);
    EXPECT_EQ(read_shape.color, original.color);
    EXPECT_EQ(read_shape.use_it, 0);
    EXPECT_EQ(shape.rotation_step, 0);

    // child("row") returns the first row of a document, so the linear row needs a document of its
    // own.
    pugi::xml_document linear_doc;
    original.write_xml_linear(linear_doc.append_child("row"));
    t_part linear;
    linear.read_xml(linear_doc.child("row"));
    EXPECT_EQ(linear.angle_1, 45.0);
    EXPECT_EQ(linear.angle_2, 67.5);
    EXPECT_EQ(linear.customer.str(), original.customer.str());
    EXPECT_EQ(linear.utilized_in_optimization, 1);
}

TEST(Part, ReaderRules)
{
    // A grain of 0, 1 or 2 is real and sets allow_rotation to 255, unless a rotation step of 90
    // makes it 1. A grain that is missing, empty, -1 or 255 counts as unset, and the row's own
    // permission then decides: 0 and 1 are kept, -1 gives 255, and a missing or empty one gives 1.
    // A grain of "12" reads as 1.
    const struct
    {
        const char* children;
        const char* expected; // grain/allow_rotation
    } grain_cases[] = {
        {"<grain>1</grain><allow_rotation>-1</allow_rotation>", "1/255"},
        {"<grain>0</grain><allow_rotation>1</allow_rotation>", "0/255"},
        {"", "255/1"},
        {"<allow_rotation>0</allow_rotation>", "255/0"},
        {"<allow_rotation></allow_rotation>", "255/1"},
        // Written in rotation mode: "grain" holds -1 and the row keeps its permission.
        {"<grain>-1</grain><allow_rotation>0</allow_rotation>", "255/0"},
        {"<grain>-1</grain><allow_rotation>1</allow_rotation>", "255/1"},
        {"<grain>-1</grain><allow_rotation>-1</allow_rotation>", "255/255"},
        {"<grain>255</grain><allow_rotation>0</allow_rotation>", "255/0"},
        {"<grain></grain>", "255/1"},
        {"<grain>2</grain><rotation_step>90</rotation_step>", "2/1"},
        {"<grain>12</grain>", "1/255"},
    };
    for (const auto& c : grain_cases)
    {
        SCOPED_TRACE(c.children);
        const t_part p = read_row(c.children);
        // to_string promotes the byte to int, so 255 appears as digits.
        EXPECT_EQ(std::to_string(p.grain) + "/" + std::to_string(p.allow_rotation), c.expected);
    }

    t_part p = read_row("<height>300</height><width>500</width>");
    EXPECT_EQ(p.length.to_text('.'), "500");
    EXPECT_EQ(p.width.to_text('.'), "300");
    EXPECT_EQ(read_row("<useit>0</useit>").use_it, 0);
    // When both spellings are present, use_it wins over useit.
    EXPECT_EQ(read_row("<use_it>1</use_it><useit>0</useit>").use_it, 1);
    EXPECT_EQ(read_row("").use_it, 1);
    EXPECT_EQ(read_row("<use_it/>").use_it, 1);
    EXPECT_EQ(read_row("<rotation_table>90 180 </rotation_table>").rotation_table,
              (std::vector<double>{90, 180}));
    // Reading stops at the first piece that is no number, so the 90 after "x" is lost while the 45
    // before it stays.
    EXPECT_EQ(read_row("<rotation_table>45 x 90</rotation_table>").rotation_table, (std::vector<double>{45}));
    EXPECT_TRUE(read_row("<rotation_table></rotation_table>").rotation_table.empty());
    // Each angle is read as the same turn within 0 .. 360; one that is not
    // finite is dropped ("1e308 45" left the part unplaced).
    const std::vector<double> reduced =
        read_row("<rotation_table>1e308 -90 nan 370 inf -1e309 -720 359.5 </rotation_table>").rotation_table;
    // Eight inputs leave five angles: -90 becomes 270, 370 becomes 10, -720 becomes 0 and 359.5
    // stays. The nan and inf are dropped, and so is -1e309, which is beyond the range of a double.
    // 1e308 is finite, so it is reduced like the others.
    EXPECT_EQ(reduced, (std::vector<double>{std::fmod(1e308, 360.0), 270, 10, 0, 359.5}));
    EXPECT_EQ(read_row("<rotation_step>22.500000</rotation_step>").rotation_step, 22.5);

    // Missing elements: reader defaults; texts, bands and grinding kept.
    const t_part kept = read_row("<length>x</length>", full_part());
    // An unreadable length gives 0 and does not keep the earlier 1200 1/2; the missing width is
    // reset to 0 as well.
    EXPECT_EQ(kept.length.to_text('.'), "0");
    EXPECT_EQ(kept.width.to_text('.'), "0");
    EXPECT_EQ(kept.quantity, 1);
    // Label, customer, band names and grinding outlive the read, while numbers and flags such as
    // the color, id and angles fall back to defaults. Reading into a used part therefore mixes old
    // and new values; start from a fresh t_part when the row alone should count.
    EXPECT_EQ(kept.label.str(), "Door");
    EXPECT_EQ(kept.customer.str(), "Smith & Co <north>");
    EXPECT_EQ(kept.edge_bands.top_name.str(), "ABS");
    EXPECT_EQ(kept.grinding.top.to_text('.'), "0 1/8");
    EXPECT_EQ(kept.angle_1, 90.0);
    EXPECT_EQ(kept.color, 0xFFFFFF);
    EXPECT_EQ(kept.id, -1);
    EXPECT_EQ(kept.allow_mirror, 0);
    EXPECT_EQ(kept.utilized_in_optimization, 0);
    EXPECT_EQ(kept.rotation_step, 0.0);
    EXPECT_TRUE(kept.rotation_table.empty());
}
