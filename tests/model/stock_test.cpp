/*
 * Checks stock rows and the list that holds them: which differences make two rows unequal, how
 * rows round, classify themselves, merge, add up, and pass through XML text and files. Small
 * helpers build rows from literal text and turn results back into strings, so one comparison
 * covers several fields. The row tests feed XML fragments straight to the row reader, while the
 * file tests save and load whole lists in a temporary folder. The list's saved flag runs through
 * the list tests: a change made by a list method sets it to 0 and a successful save sets it to 1.
 */
#include "model/stock_list.h"

#include "model_test_files.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <sstream>

namespace
{
// The number remembers how it was typed, which the XML tests rely on: "2070.5" is written back as
// a decimal and "10 3/8" as a fraction.
t_fractional_number frac(const char* text)
{
    t_fractional_number f;
    f.parse(text, '.');
    return f;
}

// Sets grain to 0, while a constructed row has 255. Everything not named here keeps the
// constructor's value, so the row has kind 2 and use_it 1 and counts as used.
t_stock_item sheet(const char* length, const char* width, int quantity, const char* label)
{
    t_stock_item s;
    s.length = frac(length);
    s.width = frac(width);
    s.quantity = quantity;
    s.label.assign_text(label);
    s.grain = 0;
    return s;
}

// Moves the stored fields away from the constructor's values, so one that is lost in writing or
// reading shows up. Grain is the exception: it goes back to 255, the value with a written form of
// its own, "-1".
t_stock_item full_item()
{
    t_stock_item s = sheet("2800 1/2", "2070.5", 5, "Board");
    s.grain = 255;
    s.material.assign_text("Birch 18");
    s.price = 45.75;
    s.trims.top = frac("1/4");
    s.trims.left = frac("5");
    s.trims.bottom = frac("0.5");
    s.trims.right = frac("10 3/8");
    s.priority = 2;
    s.use_it = 0;
    s.id = 8;
    return s;
}

// Raw format with an empty indent puts the whole element on one line, so tests can compare it with
// a literal exactly.
std::string xml_of(const pugi::xml_node node)
{
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

// The start row is what the reader writes over, so passing a filled one shows which values survive
// a missing element. It is taken by value, and the caller's row stays as it was.
t_stock_item read_row(const char* children, t_stock_item start = t_stock_item())
{
    pugi::xml_document doc;
    const std::string xml = std::string("<row>") + children + "</row>";
    // An ASSERT macro can't be used here, because it returns without a value and this function has
    // to return a row.
    EXPECT_TRUE(doc.load_string(xml.c_str()));
    start.read_xml(doc.child("row"));
    return start;
}

// Compares lists by what they would write, so a failure shows the differing XML rather than a bare
// false.
std::string stored_fields(const t_stock_list& list)
{
    pugi::xml_document doc;
    list.write_xml_rectangular(doc.append_child("stock"));
    return xml_of(doc.child("stock"));
}

// Gives "label:quantity " for each row, with a blank after the last one too. One string comparison
// then checks row order, row count, labels and quantities together.
std::string labels(const t_stock_list& list)
{
    std::string s;
    for (const t_stock_item& item : list.rows)
        s += std::string(item.label.c_str()) + ":" + std::to_string(item.quantity) + " ";
    return s;
}
} // namespace

TEST(StockItem, ConstructorValuesAndEquality)
{
    const t_stock_item s;
    EXPECT_EQ(s.kind, 2);
    EXPECT_EQ(s.quantity, 1);
    EXPECT_EQ(s.grain, 255);
    EXPECT_EQ(s.id, -1);
    EXPECT_EQ(s.index, -1);
    EXPECT_EQ(s.price, 0.0);
    EXPECT_TRUE(s.trims.is_zero());
    EXPECT_EQ(s.priority, 0);
    EXPECT_EQ(s.use_it, 1);
    EXPECT_EQ(s.length_notation, 2);
    EXPECT_EQ(s.width_notation, 2);

    // One change to a full row, and whether equals() should overlook it. Quantity, id and index
    // don't take part in equality, which is what lets add_or_merge join rows that differ only
    // there.
    struct change
    {
        const char* what;
        std::function<void(t_stock_item&)> apply;
        bool still_equal;
    };
    // Each new value differs from the one in full_item(), or the case would prove nothing. The two
    // prices mark the tolerance: 45.7500001 is 1e-7 away from 45.75 and still equal, 45.76 is 0.01
    // away and not.
    const change changes[] = {
        {"quantity", [](t_stock_item& s) { s.quantity = 1; }, true},
        {"id", [](t_stock_item& s) { s.id = 1; }, true},
        {"index", [](t_stock_item& s) { s.index = 1; }, true},
        {"label case", [](t_stock_item& s) { s.label.assign_text("BOARD"); }, true},
        {"material case", [](t_stock_item& s) { s.material.assign_text("birch 18"); }, true},
        {"price within 1e-6", [](t_stock_item& s) { s.price = 45.7500001; }, true},
        {"price", [](t_stock_item& s) { s.price = 45.76; }, false},
        {"grain", [](t_stock_item& s) { s.grain = 0; }, false},
        {"trim", [](t_stock_item& s) { s.trims.left = frac("6"); }, false},
        {"priority", [](t_stock_item& s) { s.priority = 1; }, false},
        {"kind", [](t_stock_item& s) { s.kind = 1; }, false},
        {"use_it", [](t_stock_item& s) { s.use_it = 1; }, false},
        {"width_notation", [](t_stock_item& s) { s.width_notation = 1; }, false},
        {"length", [](t_stock_item& s) { s.length = frac("2800"); }, false},
    };
    const t_stock_item base = full_item();
    for (const change& c : changes)
    {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case keeps the changes from adding up.
        t_stock_item other = base;
        c.apply(other);
        EXPECT_EQ(base.equals(other), c.still_equal);
    }
}

// A true result means one value was moved, so a caller has to repeat the call until it gives
// false. With eighths, 5/16 is 2.5 eighths and a sheet length goes down to 2/8, while a trim of
// 3/16 is 1.5 eighths and goes up to 2/8.
TEST(StockItem, RoundingShrinksSheetsAndGrowsTrimsOneValuePerCall)
{
    t_stock_item s = sheet("100 5/16", "50", 1, "a");
    s.trims.top = frac("3/16");
    EXPECT_TRUE(s.round_to_grid(8));
    EXPECT_EQ(s.length.to_text('.'), "100 1/4");
    EXPECT_EQ(s.trims.top.to_text('.'), "0 3/16");
    EXPECT_TRUE(s.round_to_grid(8));
    EXPECT_EQ(s.trims.top.to_text('.'), "0 1/4");
    EXPECT_FALSE(s.round_to_grid(8));

    t_stock_list list;
    // The first two rows are on the grid already, so the single change of this call must come from
    // the third row, 10 1/32 down to 10.
    list.rows = {sheet("10", "10", 1, "a"), s, sheet("10 1/32", "10", 1, "c")};
    EXPECT_TRUE(list.round_to_grid(8));
    EXPECT_EQ(list.rows[2].length.to_text('.'), "10");
    EXPECT_EQ(list.saved, 0);
    // With the flag at 1 beforehand, a call that finds nothing to round must leave it there.
    list.saved = 1;
    EXPECT_FALSE(list.round_to_grid(8));
    EXPECT_EQ(list.saved, 1);
}

TEST(StockItem, KindTests)
{
    // Kind 1 makes a row linear whatever its width, and a width of 0 does the same for kind 2. The
    // width 0.0000005 in the last case is too small for an outline but still not linear, so
    // neither test is the opposite of the other.
    const struct
    {
        unsigned char kind;
        const char *length, *width;
        bool linear, rectangular, true_shape, sheet_stock;
    } cases[] = {
        {2, "2800", "2070", false, true, false, true},
        {1, "2800", "2070", true, false, false, false},
        {2, "6000", "0", true, false, false, false},
        {2, "0", "0", true, false, false, false},
        // No outline: never a true-shape sheet, unlike a part.
        {2, "100", "0.0000005", false, false, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.length) + " x " + c.width);
        t_stock_item s = sheet(c.length, c.width, 1, "");
        s.kind = c.kind;
        EXPECT_EQ(s.is_linear(), c.linear);
        EXPECT_EQ(s.has_rectangular_outline(), c.rectangular);
        EXPECT_EQ(s.is_true_shape(), c.true_shape);
        EXPECT_EQ(s.is_sheet_stock(), c.sheet_stock);
    }
}

TEST(StockItem, RowFormsAndReaderRules)
{
    pugi::xml_document doc;
    const t_stock_item s = full_item();
    s.write_xml_rectangular(doc.append_child("row"));
    EXPECT_EQ(
        xml_of(doc.last_child()),
        "<row><length>2800 1/2</length><width>2070.5</width><quantity>5</quantity><grain>-1</grain>"
        "<label>Board</label><material>Birch 18</material><trim><top_thick>0 1/4</top_thick>"
        "<left_thick>5</left_thick><bottom_thick>0.5</bottom_thick><right_thick>10 3/8</right_thick></trim>"
        "<price>45.750000</price><priority>2</priority><id>8</id><use_it>0</use_it></row>");
    // The linear form leaves out grain and trims; the other elements are the same and in the same
    // order.
    s.write_xml_linear(doc.append_child("row"));
    EXPECT_EQ(xml_of(doc.last_child()),
              "<row><length>2800 1/2</length><width>2070.5</width><quantity>5</quantity><label>Board</label>"
              "<material>Birch 18</material><price>45.750000</price><priority>2</priority><id>8</id>"
              "<use_it>0</use_it></row>");
    s.write_xml_true_shape(doc.append_child("row"));
    // The previous sibling is the linear row written just before, so this says both forms give
    // identical text.
    EXPECT_EQ(xml_of(doc.last_child()), xml_of(doc.last_child().previous_sibling()));

    // Grain 255 is written "-1" and comes back as 255, not as 253.
    const std::string first = xml_of(doc.first_child());
    // Cuts off the outer tags, 5 characters of "<row>" and 6 of "</row>", because read_row() adds
    // its own.
    const t_stock_item back = read_row(first.substr(5, first.size() - 11).c_str());
    // Taking the first character as a digit would give '-' minus '0', 45 - 48 = -3, which is 253
    // in an unsigned char.
    EXPECT_EQ(back.grain, 255);
    EXPECT_TRUE(back.equals(s));

    // A use_it above 0 reads as 1 and a negative one as 0, and the older key useit is used when
    // use_it is missing. The old trim_left counts only without a trim element, hence "1,0" when
    // both are there. A row with height and width but no length takes width as its length:
    // 500x300.
    const struct
    {
        const char* children;
        std::function<std::string(const t_stock_item&)> value;
        const char* expected;
    } cases[] = {
        {"<grain></grain>", [](const t_stock_item& s) { return std::to_string(s.grain); }, "255"},
        {"", [](const t_stock_item& s) { return std::to_string(s.grain); }, "255"},
        {"<grain>2</grain>", [](const t_stock_item& s) { return std::to_string(s.grain); }, "2"},
        {"<use_it>2</use_it>", [](const t_stock_item& s) { return std::to_string(s.use_it); }, "1"},
        {"<use_it>-1</use_it>", [](const t_stock_item& s) { return std::to_string(s.use_it); }, "0"},
        {"<useit>0</useit>", [](const t_stock_item& s) { return std::to_string(s.use_it); }, "0"},
        {"", [](const t_stock_item& s) { return std::to_string(s.use_it); }, "1"},
        {"", [](const t_stock_item& s) { return std::to_string(s.quantity) + "/" + std::to_string(s.id); },
         "1/-1"},
        {"<trim_left>5</trim_left>",
         [](const t_stock_item& s) { return s.trims.top.to_text('.') + "," + s.trims.left.to_text('.'); },
         "0,5"},
        {"<trim><top_thick>1</top_thick></trim><trim_left>5</trim_left>",
         [](const t_stock_item& s) { return s.trims.top.to_text('.') + "," + s.trims.left.to_text('.'); },
         "1,0"},
        {"<height>300</height><width>500</width>",
         [](const t_stock_item& s) { return s.length.to_text('.') + "x" + s.width.to_text('.'); }, "500x300"},
        {"<price>abc</price>", [](const t_stock_item& s) { return std::to_string(s.price); }, "0.000000"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.children);
        EXPECT_EQ(c.value(read_row(c.children)), c.expected);
    }
    // Missing label and material elements leave the text the row already held, which only a filled
    // start row can show.
    const t_stock_item kept = read_row("", full_item());
    EXPECT_EQ(kept.label.str(), "Board");
    EXPECT_EQ(kept.material.str(), "Birch 18");
}

TEST(StockList, OperationsAndAddOrMerge)
{
    t_stock_list list;
    list.append_list(t_stock_list()); // even an empty list marks it changed
    EXPECT_EQ(list.saved, 0);

    list.rows = {sheet("2800", "2070", 3, "Board"), sheet("1000", "500", 1, "Rest")};
    list.saved = 1;
    // Differs from the first row only in quantity, id, index and letter case, all ignored by
    // equals(), so it has to merge.
    t_stock_item same = sheet("2800", "2070", 9, "BOARD");
    same.id = 5;
    same.index = 7;
    // The second argument is the count to add, not the row's own quantity: 3 + 2 = 5, with the 9
    // unused.
    list.add_or_merge(same, 2);
    EXPECT_EQ(labels(list), "Board:5 Rest:1 ");
    EXPECT_EQ(list.saved, 0);
    list.add_or_merge(sheet("2800", "2070", 9, "Other"), 4);
    EXPECT_EQ(labels(list), "Board:5 Rest:1 Other:4 ");

    list.saved = 1;
    // The list has three rows, so index 3 is just past the end. The call removes nothing and must
    // not mark the list as changed.
    list.remove_at(3);
    EXPECT_EQ(list.saved, 1);
    list.remove_at(0);
    EXPECT_EQ(labels(list), "Rest:1 Other:4 ");
    // Takes the "Rest" row out of use, which leaves only the 4 of "Other" in the totals.
    list.rows[0].use_it = 0;
    EXPECT_EQ(list.used_quantity(), 4);
    EXPECT_EQ(list.used_rectangular_quantity(), 4);
    EXPECT_EQ(list.used_linear_quantity(), 0);
    EXPECT_FALSE(list.has_true_shape_stock());
    EXPECT_FALSE(list.material_has_true_shape_stock(t_cstring("")));

    t_stock_list copy;
    copy.copy_construct(list);
    EXPECT_EQ(copy.saved, 0);
    // Appending a list to itself must add just the two rows it had at the start, not run on into
    // the rows being added.
    copy.append_list(copy);
    EXPECT_EQ(labels(copy), "Rest:1 Other:4 Rest:1 Other:4 ");
    copy.saved = 1;
    copy.clear();
    EXPECT_EQ(copy.saved, 0);
}

TEST(StockList, MergingNeverCarriesACountPastTheIntegerRange)
{
    t_stock_list list;
    list.rows = {sheet("2800", "2070", std::numeric_limits<int32_t>::max(), "Board")};
    // The labels match apart from case, so this would normally merge. The first row is already at
    // 2147483647, and adding 3 would overflow, so a separate row is made instead.
    list.add_or_merge(sheet("2800", "2070", 1, "board"), 3);
    // A negative count fits, and goes into the first matching row: 2147483647 - 3 = 2147483644.
    list.add_or_merge(sheet("2800", "2070", 1, "Board"), -3);
    EXPECT_EQ(labels(list), "Board:2147483644 board:3 ");

    // Totals of such rows stay at the largest count instead of wrapping round.
    list.rows[1].quantity = 1000;
    // 2147483644 + 1000 is 997 too many for the type, so the total stops at the maximum.
    EXPECT_EQ(list.used_quantity(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(list.used_rectangular_quantity(), std::numeric_limits<int32_t>::max());
    // A width of 0 turns both rows into linear ones, which takes the same sum through the third
    // total.
    list.rows[0].width = list.rows[1].width = frac("0");
    EXPECT_EQ(list.used_linear_quantity(), std::numeric_limits<int32_t>::max());
}

// Each grain code reads back as written; one outside 0, 1, 2 and "not set"
// reads as a missing grain.
TEST(StockItem, GrainCodesReadBackAsWrittenAndOthersAreRefused)
{
    for (const unsigned char grain : {0, 1, 2, 255})
    {
        t_stock_item s = full_item();
        s.grain = grain;
        pugi::xml_document doc;
        s.write_xml_rectangular(doc.append_child("row"));
        t_stock_item back;
        back.read_xml(doc.child("row"));
        EXPECT_EQ(back.grain, grain);
        EXPECT_TRUE(back.equals(s));
    }
    // Covers a letter, digits above 2, a negative number and a lone sign. Taken as a digit, "Z"
    // would give 90 - 48 = 42.
    for (const char* stored : {"Z", "3", "9", "-2", "+"})
    {
        SCOPED_TRACE(stored);
        EXPECT_EQ(read_row((std::string("<grain>") + stored + "</grain>").c_str()).grain, 255);
    }
}

TEST(StockList, FileRoundTripAndLegacyRows)
{
    model_temp_folder folder;
    const std::string path = folder.file("stock.xml");
    t_stock_list list;
    list.rows = {full_item(), sheet("1000", "500", 1, "Rest")};
    // Starts from 0 so that the 1 after saving can only come from save_file().
    list.saved = 0;
    ASSERT_TRUE(list.save_file(path));
    EXPECT_EQ(list.saved, 1);
    EXPECT_NE(read_whole_file(path).find("<data>\n\t<stock>\n\t\t<row>\n\t\t\t<length>"), std::string::npos);

    t_stock_list loaded;
    loaded.saved = 0;
    ASSERT_TRUE(loaded.load_file(path));
    EXPECT_EQ(loaded.saved, 0); // loading leaves the flag to the caller
    EXPECT_EQ(stored_fields(loaded), stored_fields(list));
    ASSERT_EQ(loaded.count(), 2);
    EXPECT_TRUE(loaded.rows[0].equals(list.rows[0]));
    EXPECT_EQ(loaded.rows[0].grain, 255);
    // Loading numbers the rows from 0 by their position; the rows that were saved still had index
    // -1.
    EXPECT_EQ(loaded.rows[1].index, 1);

    // One loader reads all three file forms. Price and priority are checked because the linear and
    // true-shape forms hold them, unlike grain and trims.
    ASSERT_TRUE(list.save_file_linear(folder.file("bars.xml")));
    ASSERT_TRUE(loaded.load_file(folder.file("bars.xml")));
    EXPECT_EQ(loaded.rows[0].price, 45.75);
    ASSERT_TRUE(list.save_file_true_shape(folder.file("shapes.xml")));
    ASSERT_TRUE(loaded.load_file(folder.file("shapes.xml")));
    EXPECT_EQ(loaded.rows[0].priority, 2);

    // Loading replaces the rows held before: there are still two, and the first length is now 2800
    // instead of 2800 1/2.
    ASSERT_TRUE(loaded.load_file(model_fixture("legacy_stock.xml")));
    ASSERT_EQ(loaded.count(), 2);
    EXPECT_EQ(loaded.rows[0].length.to_text('.'), "2800");
    EXPECT_EQ(loaded.rows[0].width.to_text('.'), "2070");
    EXPECT_EQ(loaded.rows[0].trims.left.to_text('.'), "5");
    EXPECT_EQ(loaded.rows[0].trims.top.to_text('.'), "0");
    EXPECT_EQ(loaded.rows[0].use_it, 0);
    EXPECT_EQ(loaded.rows[0].grain, 0);
    EXPECT_EQ(loaded.rows[1].trims.top.to_text('.'), "1");
    EXPECT_EQ(loaded.rows[1].trims.left.to_text('.'), "0");
    EXPECT_EQ(loaded.rows[1].grain, 255);
}

TEST(StockList, FailedLoadsAndSavesChangeNothing)
{
    model_temp_folder folder;
    // The four names cover a file that doesn't exist, XML cut off before its closing tags, a data
    // element without stock, and a stock element without data around it.
    write_whole_file(folder.file("broken.xml"), "<data><stock><row>");
    write_whole_file(folder.file("no_stock.xml"), "<data><parts/></data>");
    write_whole_file(folder.file("no_data.xml"), "<stock/>");
    for (const char* name : {"missing.xml", "broken.xml", "no_stock.xml", "no_data.xml"})
    {
        SCOPED_TRACE(name);
        t_stock_list list;
        list.rows = {sheet("2800", "2070", 3, "Board")};
        list.saved = 1;
        EXPECT_FALSE(list.load_file(folder.file(name)));
        EXPECT_EQ(labels(list), "Board:3 ");
        EXPECT_EQ(list.saved, 1);
    }

    // An existing stock file stays whole when the new one cannot be written.
    const std::string path = folder.file("stock.xml");
    t_stock_list list;
    list.rows = {sheet("2800", "2070", 3, "Board")};
    ASSERT_TRUE(list.save_file(path));
    const std::string before = read_whole_file(path);
    // The folder "missing" was not created, so the file can't be opened. The successful save above
    // had set the flag to 1, so the 0 below comes from this failed call.
    EXPECT_FALSE(list.save_file(folder.file("missing/stock.xml")));
    EXPECT_EQ(list.saved, 0);
    EXPECT_EQ(read_whole_file(path), before);
}
