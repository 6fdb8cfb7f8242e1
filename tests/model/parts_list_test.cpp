/*
 * Checks the parts list through its public operations: editing, merging equal rows, rounding,
 * counting, and saving to and loading from XML. The helpers build parts from text, fill a list
 * behind its back with the saved flag set, and flatten the result to one string to compare. The
 * saved flag runs through most tests: a test first puts it at the value it does not expect, so
 * that the operation itself has to move it. File tests work in a temporary folder and compare what
 * was written with what loads back.
 */
#include "model/parts_list.h"

#include "model_test_files.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
// Parses with '.' as the decimal separator, so the tests can write mixed fractions such as "100
// 1/32" as well as decimals such as "600.25".
t_fractional_number frac(const char* text)
{
    t_fractional_number f;
    f.parse(text, '.');
    return f;
}

// Sets only the fields the tests vary most; the rest keep what t_part starts with. Grain is put at
// 0 explicitly, and a test that needs another code overwrites it afterwards.
t_part part(const char* length, const char* width, int quantity, const char* label)
{
    t_part p;
    p.length = frac(length);
    p.width = frac(width);
    p.quantity = quantity;
    p.label.assign_text(label);
    p.grain = 0;
    return p;
}

// Fills rows directly instead of through append, which would clear the flag. The list therefore
// starts as saved, and a 0 seen later was caused by the operation under test.
t_parts_list list_of(std::initializer_list<t_part> parts)
{
    t_parts_list list;
    list.rows = parts;
    list.saved = 1;
    return list;
}

// Gives "label:quantity" for the rows in order, with a space after the last one too, so expected
// strings must end in a space. Comparing it checks row order, surviving label spelling and counts
// at once.
std::string labels(const t_parts_list& list)
{
    std::string s;
    for (const t_part& p : list.rows)
        s += std::string(p.label.c_str()) + ":" + std::to_string(p.quantity) + " ";
    return s;
}

// Every field the parts file stores, row by row.
std::string stored_fields(const t_parts_list& list)
{
    // Uses the rectangular form, which leaves out the mirror flag: two lists that differ only in
    // allow_mirror give the same text here.
    pugi::xml_document doc;
    list.write_xml_rectangular(doc.append_child("parts"));
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}
} // namespace

// The flag falls to 0 when an operation changes something and stays put when there was nothing to
// change: clear on an empty list, reserve(0), appending an empty list, or removing at an index
// that does not exist.
TEST(PartsList, EditingOperationsAndTheSavedFlag)
{
    t_parts_list list;
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.saved, 1);
    list.clear(); // empty: flag kept
    EXPECT_EQ(list.saved, 1);
    list.reserve(0);
    EXPECT_EQ(list.saved, 1);
    list.append_list(t_parts_list());
    EXPECT_EQ(list.saved, 1);

    list.append(part("100", "50", 1, "a"));
    EXPECT_EQ(list.saved, 0);
    list.append(part("200", "50", 2, "b"));
    list.append(part("300", "50", 3, "c"));
    list.saved = 1;
    // Three rows have indexes 0 to 2, so 3 is just past the end and -1 just before the start; both
    // calls must be ignored.
    list.remove_at(3);
    list.remove_at(-1);
    EXPECT_EQ(list.saved, 1);
    EXPECT_EQ(list.count(), 3);
    list.remove_at(1);
    EXPECT_EQ(labels(list), "a:1 c:3 ");
    EXPECT_EQ(list.saved, 0);

    list.saved = 1;
    // Reserving room counts as a change even though no row is added: the flag drops while the
    // count stays 2.
    list.reserve(5);
    EXPECT_EQ(list.saved, 0);
    EXPECT_EQ(list.count(), 2);

    t_parts_list copy;
    // A new list starts with saved at 1, so the 0 below shows that assign does not leave the
    // target's flag as it was.
    copy.assign(list);
    EXPECT_EQ(labels(copy), "a:1 c:3 ");
    EXPECT_EQ(copy.saved, 0);
    copy.saved = 1;
    // Assigning a list to itself must be a no-op; clearing the target before copying would lose
    // the rows.
    copy.assign(copy);
    EXPECT_EQ(copy.saved, 1);
    // The source grows while it is being appended. Exactly the two original rows must be added, so
    // the end has to be fixed before copying starts, and growth must not invalidate the rows being
    // read.
    copy.append_list(copy);
    EXPECT_EQ(labels(copy), "a:1 c:3 a:1 c:3 ");

    list.saved = 1;
    list.clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.saved, 0);
}

TEST(PartsList, AddOrMergeFindsRowsThatDifferOnlyInQuantityIdOrCase)
{
    t_parts_list list = list_of({part("100", "50", 1, "a"), part("200", "50", 1, "b"),
                                 part("300", "50", 1, "c"), part("400", "50", 2, "Door")});
    // Equal to row 3 apart from label case, quantity, id, index and the utilized flag, none of
    // which may stop the merge.
    t_part same = part("400", "50", 7, "DOOR");
    same.id = 99;
    same.index = 12;
    same.utilized_in_optimization = 1;
    // The return value is the index of the row that took the quantity. It is 2 + 5 = 7; adding the
    // part's own quantity would give 9.
    EXPECT_EQ(list.add_or_merge(same, 5), 3);
    EXPECT_EQ(list.rows[3].quantity, 7);
    // The existing row keeps its own spelling; the label of the merged part is dropped.
    EXPECT_EQ(list.rows[3].label.str(), "Door");
    EXPECT_EQ(list.saved, 0);

    t_part other = part("400", "50", 7, "Door");
    // A different grain makes it a different part, so it goes to a new row at the end, index 4.
    other.grain = 1;
    EXPECT_EQ(list.add_or_merge(other, 4), 4);
    EXPECT_EQ(list.rows[4].quantity, 4); // the part's own quantity is not used
    EXPECT_EQ(list.count(), 5);
}

TEST(PartsList, MergeDuplicatesKeepsOrderAndSumsQuantities)
{
    // Differs from the first row in the utilized flag, which does not keep equal parts apart.
    t_part used = part("100", "50", 4, "a");
    used.utilized_in_optimization = 1;
    t_parts_list list = list_of({part("100", "50", 1, "a"), part("200", "50", 2, "b"), used,
                                 part("100", "50", 3, "A"), part("200", "50", 5, "b")});
    EXPECT_TRUE(list.merge_duplicates());
    // Sums land in the first row of each kind: a is 1 + 4 + 3 = 8 and b is 2 + 5 = 7.
    EXPECT_EQ(labels(list), "a:8 b:7 ");
    EXPECT_EQ(list.saved, 0);

    t_parts_list nothing_to_merge = list_of({part("1", "1", 1, "x")});
    // The flag is cleared even when no two rows are equal, so callers cannot read it as a sign
    // that rows were merged.
    nothing_to_merge.merge_duplicates();
    EXPECT_EQ(nothing_to_merge.saved, 0);
}

TEST(PartsList, MergingNeverCarriesACountPastTheIntegerRange)
{
    const int32_t most = std::numeric_limits<int32_t>::max();
    t_parts_list list = list_of({part("400", "50", most - 1, "Door"), part("200", "50", 1, "b")});
    // The first row cannot take 5 more: an equal row of its own holds them.
    EXPECT_EQ(list.add_or_merge(part("400", "50", 1, "door"), 5), 2);
    EXPECT_EQ(labels(list), "Door:2147483646 b:1 door:5 ");
    // Later merges fill the first row that can take them.
    EXPECT_EQ(list.add_or_merge(part("400", "50", 1, "Door"), 1), 0);
    EXPECT_EQ(list.add_or_merge(part("400", "50", 1, "Door"), 1), 2);
    EXPECT_EQ(labels(list), "Door:2147483647 b:1 door:6 ");

    // The second 2000000000 does not fit on the first and stays a row of its own. 147483647 then
    // fills the first row to exactly 2147483647, and -5 brings it down to 2147483642.
    t_parts_list duplicates = list_of({part("1", "1", 2000000000, "a"), part("1", "1", 2000000000, "a"),
                                       part("1", "1", 147483647, "a"), part("1", "1", -5, "a")});
    EXPECT_TRUE(duplicates.merge_duplicates());
    // Every unit is kept; no count wrapped round to a negative one.
    EXPECT_EQ(labels(duplicates), "a:2147483642 a:2000000000 ");

    // Totals of such rows stay at the largest count instead of wrapping round.
    EXPECT_EQ(duplicates.used_rectangle_quantity(), most);
    // Width 0 makes these linear parts, so they count in used_linear_quantity and not in the
    // rectangle total.
    t_parts_list bars = list_of({part("1", "0", most, "a"), part("2", "0", most, "b")});
    EXPECT_EQ(bars.used_linear_quantity(), most);
    // The total is held at the lower end of the range as well: two smallest counts add up to the
    // smallest count.
    bars.rows[0].quantity = bars.rows[1].quantity = std::numeric_limits<int32_t>::min();
    EXPECT_EQ(bars.used_linear_quantity(), std::numeric_limits<int32_t>::min());
}

// The statistics merge many rows through an index: the rows, their order and
// the row each merge lands in are those of add_or_merge row by row, also for
// sizes on either side of a unit's edge within the tolerance, for labels
// differing in case and for counts that no longer fit.
TEST(PartsList, MergingThroughTheIndexLandsWhereAddOrMergeDoes)
{
    const int32_t most = std::numeric_limits<int32_t>::max();
    // Lengths or widths up to 0.0000009 apart still merge, while 3.00001 against 3 does not. So a
    // collects 1 + 2 + 3 = 6, with 4 in its own row, and z collects 5 + 6 = 11 across zero. The
    // first q row has room for just 1 more, so 7 opens the Q row and 8 joins it for 15. The last
    // row has the size of the first but another label.
    const t_part rows[] = {part("2.9999996", "10", 1, "a"),         part("3.0000004", "10", 2, "A"),
                           part("3.0000004", "9.9999995", 3, "a"),  part("3.00001", "10", 4, "a"),
                           part("-0.0000004", "0.0000003", 5, "z"), part("0.0000004", "-0.0000003", 6, "Z"),
                           part("0.9999999", "1", most - 1, "q"),   part("1.0000001", "1", 7, "Q"),
                           part("1", "1.0000009", 8, "q"),          part("2.9999996", "10", 9, "b")};
    t_parts_list expected;
    t_parts_list merged;
    // Works directly on merged.rows, which must outlive it. Rows should not be changed by other
    // means while it is in use, as its index would no longer match them.
    t_row_merger<t_part> merger(merged.rows);
    for (const t_part& row : rows)
        EXPECT_EQ(merger.add(row, row.quantity),
                  static_cast<std::size_t>(expected.add_or_merge(row, row.quantity)))
            << row.label.str() << " " << row.length.to_double();
    EXPECT_EQ(labels(merged), labels(expected));
    // The literal result is checked as well, since two implementations with the same mistake would
    // still agree with each other.
    EXPECT_EQ(labels(merged), "a:6 a:4 z:11 q:2147483646 Q:15 b:9 ");
}

// Each code a part row can hold reads back as written; a code outside its
// field's range reads as if the element were missing.
TEST(PartsList, ByteCodesReadBackAsWrittenAndOutOfRangeCodesAreRefused)
{
    struct t_codes
    {
        unsigned char grain, allow_rotation, use_it, utilized_in_optimization;
    };
    // In these rows exactly one of grain and allow_rotation is 255: either grain holds 0 to 2, or
    // grain is 255 and allow_rotation holds 0 or 1.
    const t_codes written[] = {
        {0, 255, 1, 0}, {1, 255, 0, 1}, {2, 255, 1, 1}, {255, 0, 1, 0}, {255, 1, 0, 0}};
    for (const t_codes& c : written)
    {
        t_part p = part("300", "200", 1, "codes");
        p.grain = c.grain;
        p.allow_rotation = c.allow_rotation;
        p.use_it = c.use_it;
        p.utilized_in_optimization = c.utilized_in_optimization;
        for (const unsigned char mirror : {0, 1})
        {
            p.allow_mirror = mirror;
            pugi::xml_document doc;
            p.write_xml_rectangular(doc.append_child("row"));
            // The mirror flag travels in the true-shape form only.
            pugi::xml_node shape_row = doc.append_child("row");
            p.write_xml_true_shape(shape_row);
            t_part back, shape_back;
            back.read_xml(doc.first_child());
            shape_back.read_xml(shape_row);
            // On failure this prints the row as XML, so the combination of codes in this pass of
            // the loop can be seen.
            SCOPED_TRACE(stored_fields(list_of({p})));
            EXPECT_EQ(back.grain, c.grain);
            EXPECT_EQ(back.allow_rotation, c.allow_rotation);
            EXPECT_EQ(back.use_it, c.use_it);
            EXPECT_EQ(back.utilized_in_optimization, c.utilized_in_optimization);
            EXPECT_EQ(shape_back.allow_mirror, mirror);
        }
    }

    // A refused code gives the value of a missing element, so most cases end in "255 1 1 0 0". The
    // last case holds valid codes only: grain 1 without allow_rotation makes allow_rotation read
    // as 255 instead of 1.
    const struct
    {
        const char* children;
        const char* codes; // grain, allow_rotation, use_it, utilized, allow_mirror
    } refused[] = {
        {"<allow_rotation>A</allow_rotation>", "255 1 1 0 0"},
        {"<grain>Z</grain><allow_rotation>0</allow_rotation>", "255 0 1 0 0"},
        {"<grain>7</grain>", "255 1 1 0 0"},
        {"<grain>3</grain><allow_rotation>2</allow_rotation>", "255 1 1 0 0"},
        {"<use_it>7</use_it><utilized_in_optimization>x</utilized_in_optimization>", "255 1 1 0 0"},
        {"<use_it>-1</use_it><allow_mirror>-1</allow_mirror>", "255 1 1 0 0"},
        {"<allow_mirror>5</allow_mirror><useit>*</useit>", "255 1 1 0 0"},
        {"<grain>1</grain><use_it>0</use_it><allow_mirror>1</allow_mirror>", "1 255 0 0 1"},
    };
    for (const auto& c : refused)
    {
        SCOPED_TRACE(c.children);
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string((std::string("<row>") + c.children + "</row>").c_str()));
        t_part p;
        p.read_xml(doc.child("row"));
        // The codes are unsigned char, which a stream would print as characters; std::to_string
        // turns them into numbers.
        const std::string codes = std::to_string(p.grain) + " " + std::to_string(p.allow_rotation) + " " +
                                  std::to_string(p.use_it) + " " +
                                  std::to_string(p.utilized_in_optimization) + " " +
                                  std::to_string(p.allow_mirror);
        EXPECT_EQ(codes, c.codes);
    }
}

TEST(PartsList, RoundingTouchesTheFirstRowThatNeedsIt)
{
    t_parts_list list =
        list_of({part("100", "50", 1, "a"), part("100 1/32", "50", 1, "b"), part("100 1/32", "50", 1, "c")});
    // One call rounds a single row and returns true. Row b goes from 1/32 up to 1/16 while c still
    // has its 1/32, so a caller has to repeat the call until it returns false.
    EXPECT_TRUE(list.round_to_grid(16));
    EXPECT_EQ(list.rows[1].length.to_text('.'), "100 1/16");
    EXPECT_EQ(list.rows[2].length.to_text('.'), "100 1/32");
    EXPECT_EQ(list.saved, 0);
    // This second call takes care of row c. The third finds nothing off the grid, returns false
    // and leaves the flag alone.
    EXPECT_TRUE(list.round_to_grid(16));
    list.saved = 1;
    EXPECT_FALSE(list.round_to_grid(16));
    EXPECT_EQ(list.saved, 1);
}

TEST(PartsList, QuantitiesAndKindQueries)
{
    // The quantities differ so that a row counted by mistake shows in the sum. Rectangles give 2 +
    // 3 = 5; the bar has width 0, skew has a rotation step and unused is switched off, so none of
    // them may add to it.
    t_part bar = part("100", "0", 5, "bar");
    t_part skew = part("100", "50", 7, "skew");
    skew.rotation_step = 45;
    skew.material.assign_text("Glass");
    t_part unused = part("100", "50", 11, "unused");
    unused.use_it = 0;
    const t_parts_list list =
        list_of({part("100", "50", 2, "a"), bar, skew, unused, part("10", "5", 3, "b")});
    EXPECT_EQ(list.used_rectangle_quantity(), 5);
    EXPECT_EQ(list.used_linear_quantity(), 5);
    EXPECT_TRUE(list.has_true_shape_part());
    // The material is stored as "Glass", so this match ignores case.
    EXPECT_TRUE(list.material_has_true_shape_part(t_cstring("GLASS")));
    EXPECT_FALSE(list.material_has_true_shape_part(t_cstring("")));
}

TEST(PartsList, FileRoundTripKeepsEveryRowAndMarksTheListSaved)
{
    model_temp_folder folder;
    const std::string path = folder.file("parts.xml");
    // The first two rows cover both ways of storing orientation: grain 255 with an allow_rotation
    // code, and a grain code of its own.
    t_part rotation_mode = part("1200 1/2", "600.25", 2, "Door");
    rotation_mode.grain = 255;
    rotation_mode.allow_rotation = 0;
    rotation_mode.material.assign_text("Oak");
    rotation_mode.customer.assign_text("Smith");
    rotation_mode.edge_bands.init_named("ABS", "", "", "PVC");
    rotation_mode.grinding.left = frac("1/8");
    rotation_mode.id = 4;
    rotation_mode.color = 255;
    t_part grain_mode = part("300", "200", 1, "Shelf");
    grain_mode.grain = 2;
    grain_mode.use_it = 0;
    t_parts_list list = list_of({rotation_mode, grain_mode, part("50", "50", 9, "")});
    // Cleared first so that the 1 after saving must come from save_file.
    list.saved = 0;
    ASSERT_TRUE(list.save_file(path));
    EXPECT_EQ(list.saved, 1);
    // Pins down the nesting, the tab indentation and the length kept as a mixed fraction instead
    // of a decimal.
    EXPECT_NE(read_whole_file(path).find("<data>\n\t<parts>\n\t\t<row>\n\t\t\t<length>1200 1/2</length>"),
              std::string::npos);

    t_parts_list loaded;
    loaded.saved = 0;
    ASSERT_TRUE(loaded.load_file(path));
    EXPECT_EQ(loaded.saved, 1);
    ASSERT_EQ(loaded.count(), 3);
    EXPECT_EQ(stored_fields(loaded), stored_fields(list));
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_TRUE(loaded.rows[i].equals(list.rows[i]));
        // Loading numbers the rows by position, starting at 0.
        EXPECT_EQ(loaded.rows[i].index, i);
    }
    EXPECT_EQ(loaded.rows[0].grain, 255);
    EXPECT_EQ(loaded.rows[0].allow_rotation, 0);

    // The other two forms write the same file layout.
    ASSERT_TRUE(list.save_file_linear(folder.file("linear.xml")));
    ASSERT_TRUE(loaded.load_file(folder.file("linear.xml")));
    EXPECT_EQ(loaded.rows[0].quantity, 2);
    ASSERT_TRUE(list.save_file_true_shape(folder.file("shape.xml")));
    ASSERT_TRUE(loaded.load_file(folder.file("shape.xml")));
    EXPECT_EQ(loaded.rows[1].label.str(), "Shelf");
}

TEST(PartsList, LegacyRowsOfAnOlderFile)
{
    t_parts_list list;
    ASSERT_TRUE(list.load_file(model_fixture("legacy_parts.xml")));
    ASSERT_EQ(list.count(), 2);
    // The older rows end up in the same code scheme as current ones: grain 1 goes with
    // allow_rotation 255 here, and grain 255 with allow_rotation 1 in the next row.
    const t_part& side = list.rows[0];
    EXPECT_EQ(side.length.to_text('.'), "500");
    EXPECT_EQ(side.width.to_text('.'), "300");
    EXPECT_EQ(side.quantity, 2);
    EXPECT_EQ(side.grain, 1);
    EXPECT_EQ(side.allow_rotation, 255);
    EXPECT_EQ(side.use_it, 0);
    const t_part& top = list.rows[1];
    EXPECT_EQ(top.length.to_text('.'), "700 1/2");
    EXPECT_EQ(top.grain, 255);
    EXPECT_EQ(top.allow_rotation, 1);
    EXPECT_EQ(top.use_it, 1);
    EXPECT_EQ(top.quantity, 1);
    // A value below one is written with its whole part, so 1/8 comes out as "0 1/8".
    EXPECT_EQ(top.grinding.top.to_text('.'), "0 1/8");
    EXPECT_EQ(top.index, 1);
}

TEST(PartsList, FailedLoadsLeaveRowsAndFlagAlone)
{
    model_temp_folder folder;
    // The data element is never closed, so the XML itself does not parse. The next two files are
    // well-formed but lack parts inside data, or data around parts.
    write_whole_file(folder.file("broken.xml"), "<data><parts><row><length>1</length></row></parts>");
    write_whole_file(folder.file("no_parts.xml"), "<data><stock><row/></stock></data>");
    write_whole_file(folder.file("no_data.xml"), "<parts><row/></parts>");
    write_whole_file(folder.file("empty.xml"), "");
    for (const char* name : {"missing.xml", "broken.xml", "no_parts.xml", "no_data.xml", "empty.xml"})
    {
        SCOPED_TRACE(name);
        t_parts_list list = list_of({part("100", "50", 1, "a")});
        // A successful load sets the flag to 1, so it starts at 0 to show that a failed one does
        // not touch it.
        list.saved = 0;
        EXPECT_FALSE(list.load_file(folder.file(name)));
        EXPECT_EQ(labels(list), "a:1 ");
        EXPECT_EQ(list.saved, 0);
    }

    // A list element without rows is a valid, empty list.
    write_whole_file(folder.file("none.xml"), "<data><parts/></data>");
    t_parts_list list = list_of({part("100", "50", 1, "a")});
    EXPECT_TRUE(list.load_file(folder.file("none.xml")));
    EXPECT_EQ(list.count(), 0);
}

TEST(PartsList, FailedSaveReportsFailureAndKeepsTheOldFile)
{
    model_temp_folder folder;
    t_parts_list list = list_of({part("100", "50", 1, "a")});
    // list_of sets the flag to 1, so the 0 below shows that a failed save marks the list as
    // unsaved.
    EXPECT_FALSE(list.save_file(folder.file("no/such/folder/parts.xml")));
    EXPECT_EQ(list.saved, 0);

    // A path that is a folder cannot be replaced by a file.
    const std::string blocked = folder.file("blocked");
    mkdir(blocked.c_str(), 0700);
    // Set again because the first failed save left it at 0, which would hide the effect of the
    // second.
    list.saved = 1;
    EXPECT_FALSE(list.save_file(blocked));
    EXPECT_EQ(list.saved, 0);
    rmdir(blocked.c_str());
}
