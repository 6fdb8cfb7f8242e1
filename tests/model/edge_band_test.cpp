/*
 * Checks how lists of edge bands are totalled, searched, merged, saved and exported, comparing
 * results with literal text and numbers. One helper builds a band from a name and a whole
 * quantity; the other flattens a list to a string, so names, amounts, order and duplicates are
 * compared at once. The tests share no state, but statements within a test build on each other, so
 * moving one can change later expectations.
 */
#include "model/edge_band.h"
#include "model/part_edge_bands.h"
#include "model/result_sheet.h"

#include "model_test_files.h"

#include <gtest/gtest.h>

namespace
{
// Names keep their stored spelling and list order, so "ABS" and "abs" stay distinguishable.
std::string quantities(const t_edge_band_list& list)
{
    std::string text;
    for (const t_edge_band& band : list.bands)
        text += band.name.str() + "=" + band.quantity.to_text('.') + ";";
    return text;
}

t_edge_band band(const char* name, int quantity)
{
    t_edge_band b;
    b.name = name;
    b.quantity = t_fractional_number::from_int(quantity);
    return b;
}

// The UTF-8 byte order mark twice in a row; the CSV checks expect both.
const char bom2[] = "\xEF\xBB\xBF\xEF\xBB\xBF";
} // namespace

TEST(EdgeBands, ConsumptionOfOnePieceAndOfASheetWithItsMultiplicity)
{
    t_part_edge_bands bands;
    // Names run top, left, bottom, right. ABS gets the length twice, 600 + 600 = 1200, as "abs"
    // counts towards it; PVC gets one width, 400, and the null name adds no band.
    bands.init_named("ABS", "PVC", "abs", nullptr);
    t_edge_band_list consumption;
    consumption.add_part_edge_bands(bands, t_fractional_number::from_int(600),
                                    t_fractional_number::from_int(400));
    EXPECT_EQ(quantities(consumption), "ABS=1200;PVC=400;");
    EXPECT_EQ(consumption.modified, 0);

    // Three identical sheets of two such pieces consume six times as much.
    t_result_sheet sheet;
    sheet.quantity = 3;
    sheet.pieces.resize(2);
    for (t_placed_piece& piece : sheet.pieces)
    {
        piece.edge_bands = bands;
        piece.length = t_fractional_number::from_int(600);
        piece.width = t_fractional_number::from_int(400);
    }
    t_edge_band_list plan;
    plan.add_result_sheet(sheet);
    EXPECT_EQ(quantities(plan), "ABS=7200;PVC=2400;");
}

TEST(EdgeBands, LookupsTakeTheFirstBandOfTheNameWithoutRegardToCase)
{
    t_edge_band_list list;
    list.fill_defaults();
    EXPECT_EQ(list.modified, 1);
    list.bands.push_back(band("abs", 5));
    // Marks the duplicate: if a lookup took it instead of the first ABS, top_thick below would be
    // 9, not 2.
    list.bands.back().thickness = t_fractional_number::from_int(9);
    list.bands[1].image_file_name = "pvc.jpg";

    EXPECT_EQ(list.find(band("Abs", 0)), 0);
    EXPECT_EQ(list.color_of("abs"), 139);
    EXPECT_EQ(list.color_of("PVC"), 255); // a band with a picture
    EXPECT_EQ(list.color_of("none"), 255);

    t_part_edge_bands bands;
    bands.init_named("abs", "", "unknown", "PVC");
    // Starting from 7 shows that an empty or unknown name resets the thickness to 0 instead of
    // leaving the old value.
    bands.left_thick = t_fractional_number::from_int(7);
    bands.bottom_thick = t_fractional_number::from_int(7);
    list.fill_thicknesses(bands);
    EXPECT_EQ(bands.top_thick.to_text('.'), "2");
    EXPECT_EQ(bands.left_thick.to_text('.'), "0");
    EXPECT_EQ(bands.bottom_thick.to_text('.'), "0");
    EXPECT_EQ(bands.right_thick.to_text('.'), "1");

    // Zeroed because fill_defaults set it. PVC then grows to 100 + 50 = 150 and Tape is appended,
    // with the flag still 0.
    list.modified = 0;
    list.add_or_merge(band("pvc", 50));
    list.add_or_merge(band("Tape", 3));
    EXPECT_EQ(quantities(list), "ABS=1000;PVC=150;abs=5;Tape=3;");
    EXPECT_EQ(list.modified, 0);

    // Rounding stops at the first band that moved.
    list.bands[0].thickness.parse("1/32", '.');
    list.bands[1].thickness.parse("1/32", '.');
    // In sixteenths, 1/32 is half a step, so it goes up to 1/16.
    EXPECT_TRUE(list.round_thicknesses_up(16));
    EXPECT_EQ(list.bands[0].thickness.to_text('.'), "0 1/16");
    EXPECT_EQ(list.bands[1].thickness.to_text('.'), "0 1/32");
}

TEST(EdgeBands, CopiesAndMergesLeavePicturesBehind)
{
    model_temp_folder folder;
    t_edge_band_list list;
    list.fill_defaults();
    list.bands[0].picture.type = 1;
    list.bands[0].picture.data = {'A'};
    t_edge_band_list copy;
    copy.copy_construct(list);
    EXPECT_EQ(copy.modified, 1);
    EXPECT_EQ(quantities(copy), quantities(list));
    EXPECT_TRUE(copy.bands[0].picture.data.empty());
    copy.modified = 0;
    copy.assign(copy);
    EXPECT_EQ(copy.modified, 0);

    t_edge_band_list other;
    other.bands = {band("abs", 10), band("Oak", 1), band("OAK", 2)};
    other.bands[1].image_file_name = "oak.jpg";
    other.bands[1].picture.type = 1;
    other.bands[1].picture.data = {'O'};
    // The incoming abs joins ABS, 1000 + 10 = 1010, but Oak and OAK are not merged with each
    // other. Oak's picture bytes go to the folder under image_file_name, where load_picture finds
    // them.
    copy.merge_list(other, folder.path + "/");
    EXPECT_EQ(quantities(copy), "ABS=1010;PVC=100;Oak=1;OAK=2;");
    EXPECT_EQ(copy.modified, 1);
    EXPECT_EQ(read_whole_file(folder.file("oak.jpg")), "O");
    EXPECT_TRUE(copy.bands[2].load_picture(folder.path + "/"));
    EXPECT_TRUE(copy.bands[2].has_plain_picture());
    EXPECT_EQ(copy.load_pictures(folder.path + "/"), 4);
    EXPECT_FALSE(copy.last_has_plain_picture());
    copy.clear_pictures();
    EXPECT_FALSE(copy.bands[2].has_plain_picture());
    copy.bands[2].image_file_name = "../oak.jpg";
    EXPECT_FALSE(copy.bands[2].load_picture(folder.path + "/"));

    copy.clear();
    EXPECT_EQ(copy.count(), 0);
    EXPECT_EQ(copy.modified, 0);
}

TEST(EdgeBands, XmlLibraryFileAndCsv)
{
    model_temp_folder folder;
    t_edge_band_list list;
    list.fill_defaults();
    list.bands[1].label = "white";
    list.bands[1].quantity.parse("99 3/4", '.');
    // The leading zero byte shows that picture data is not cut at a zero on its way through the
    // XML.
    list.bands[0].picture.data = {0, 1, 2};
    ASSERT_TRUE(list.save_file(folder.file("bands.xml")));
    EXPECT_EQ(list.modified, 0);
    t_edge_band_list back;
    ASSERT_TRUE(back.load_file(folder.file("bands.xml")));
    EXPECT_EQ(quantities(back), "ABS=1000;PVC=99 3/4;");
    EXPECT_EQ(back.bands[1].label.str(), "white");
    EXPECT_EQ(back.bands[1].color, 15728895);
    EXPECT_DOUBLE_EQ(back.bands[1].price, 0.5);
    EXPECT_EQ(back.bands[0].picture.data, list.bands[0].picture.data);
    EXPECT_EQ(back.modified, 0);

    pugi::xml_document document;
    ASSERT_TRUE(document.load_string("<e><other/></e>"));
    // Reading an element without bands empties the list, whereas the failed load below keeps the
    // old contents.
    back.read_xml(document.child("e"));
    EXPECT_EQ(back.count(), 0);
    write_whole_file(folder.file("bad.xml"), "<data><materials><edge_band");
    back.bands = {band("kept", 1)};
    EXPECT_FALSE(back.load_file(folder.file("bad.xml")));
    EXPECT_EQ(quantities(back), "kept=1;");

    ASSERT_TRUE(t_edge_band_list().write_csv(folder.file("empty.csv"), ';', '.'));
    EXPECT_EQ(read_whole_file(folder.file("empty.csv")),
              std::string(bom2) + "Name;Quantity;Thickness;Price;Label\n");
    // The decimal comma shows in the price, while the quantity stays a fraction, 99 3/4.
    ASSERT_TRUE(list.write_csv(folder.file("bands.csv"), ';', ','));
    EXPECT_EQ(read_whole_file(folder.file("bands.csv")), std::string(bom2) +
                                                             "Name;Quantity;Thickness;Price;Label\n"
                                                             "ABS;1000;2;1,000000;\n"
                                                             "PVC;99 3/4;1;0,500000;white\n");
    // The subfolder was never created, so saving fails and the flag ends at 1, although the
    // earlier save had left it at 0.
    EXPECT_FALSE(list.save_file(folder.file("missing/bands.xml")));
    EXPECT_EQ(list.modified, 1);
}
