/*
 * Checks a cut sheet with its board, pieces, cuts and wastes: comparison within a tolerance, the
 * key used for grouping, the XML in full and short form, the CSV cutting list, and copying,
 * resizing and moving. One sample sheet feeds most tests, which change a copy and look at the
 * effect. Equality ignores the order of pieces and cuts, so it has to pair them up, and this is
 * tried on a small sheet and on one with hundreds of pieces. The XML tests also fix what a reader
 * puts in place of elements that are absent or empty.
 */
#include "model/result_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

namespace
{
t_fractional_number number(const char* text)
{
    t_fractional_number value;
    EXPECT_TRUE(value.parse(text, '.')) << text;
    return value;
}

// Works for pieces, cuts and wastes alike, as it needs nothing but the four corner members.
template <class T> void set_corners(T& r, const char* tx, const char* ty, const char* bx, const char* by)
{
    r.top_x = number(tx);
    r.top_y = number(ty);
    r.bottom_x = number(bx);
    r.bottom_y = number(by);
}

t_placed_piece piece(const char* tx, const char* ty, const char* bx, const char* by, const char* label)
{
    t_placed_piece p;
    set_corners(p, tx, ty, bx, by);
    // The size is derived from the corners, so the two always agree: from 604 to 1204 1/2 gives a
    // length of 600 1/2.
    p.length = t_fractional_number::difference(p.bottom_x, p.top_x);
    p.width = t_fractional_number::difference(p.bottom_y, p.top_y);
    p.label = label;
    return p;
}

t_cut_line cut(const char* tx, const char* ty, const char* bx, const char* by)
{
    t_cut_line c;
    set_corners(c, tx, ty, bx, by);
    c.thickness = number("4");
    return c;
}

// A 2440 x 1220 oak sheet with two pieces side by side, one waste and two cuts.
t_result_sheet sample_sheet()
{
    t_result_sheet sheet;
    sheet.board.length = number("2440");
    sheet.board.width = number("1220");
    sheet.board.material = "Oak";
    sheet.board.label = "A1";
    sheet.board.priority = 2;
    sheet.board.sheet_price = 55.5;
    sheet.board.grain = 1;
    // The second piece starts at 604 because the cut at 600 is 4 thick. The waste below starts at
    // 404 for the same reason and is 1220 - 404 = 816 wide.
    sheet.pieces = {piece("0", "0", "600", "400", "door"), piece("604", "0", "1204 1/2", "400", "side")};
    sheet.pieces[1].customer = "Smith";
    sheet.pieces[1].rotated = 1;
    // 255 stands for a grain that is not set; the XML and the CSV show it as -1.
    sheet.pieces[1].grain = 255;
    sheet.pieces[1].edge_bands.init_named("ABS", nullptr, "PVC", nullptr);
    sheet.pieces[1].edge_bands.top_thick = number("2");
    sheet.pieces[1].grinding.left = number("1/2");
    sheet.cuts = {cut("600", "0", "600", "400"), cut("0", "400", "2440", "400")};
    t_waste_piece waste;
    set_corners(waste, "0", "404", "2440", "1220");
    waste.length = number("2440");
    waste.width = number("816");
    sheet.wastes = {waste};
    sheet.quantity = 3;
    sheet.area_covered = number("481000");
    // The sum of both cuts: 400 for the upright one and 2440 for the one across the sheet.
    sheet.cut_length = number("2840");
    sheet.solution_cost = 12.25;
    return sheet;
}

// Raw format adds no indents or line breaks, so the result can be compared with a literal.
std::string xml_text(const pugi::xml_node node)
{
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}
} // namespace

TEST(ResultSheet, EqualityIgnoresOrderAndWastesWithinTolerance)
{
    const t_result_sheet sheet = sample_sheet();
    t_result_sheet reordered = sheet;
    std::swap(reordered.pieces[0], reordered.pieces[1]);
    std::swap(reordered.cuts[0], reordered.cuts[1]);
    reordered.wastes.clear();
    // Half of the 1e-6 tolerance, so the piece still counts as being in the same place.
    reordered.pieces[0].top_x.add_double(0.0000005);
    reordered.pieces[1].color = 0; // colour, size, grain, rotation take no part
    reordered.pieces[1].rotated = 1;
    EXPECT_TRUE(sheet.equals(reordered, 1e-6));
    // Asked both ways round, since the pairing starts from one sheet's pieces and must not depend
    // on which sheet that is.
    EXPECT_TRUE(reordered.equals(sheet, 1e-6));

    // The same shift of 0.001 is a difference at a tolerance of 1e-6 and none at 0.01, so the
    // tolerance passed in is what decides.
    t_result_sheet moved = sheet;
    moved.cuts[1].top_y.add_double(0.001);
    EXPECT_FALSE(sheet.equals(moved, 1e-6));
    EXPECT_TRUE(sheet.equals(moved, 0.01));

    // Two pieces at the same place cannot both match one piece of the other sheet.
    t_result_sheet twice = sheet;
    // Both sheets still have two pieces, so the count cannot tell them apart. Each piece may be
    // paired only once, which leaves "side" without a partner.
    twice.pieces[1] = twice.pieces[0];
    EXPECT_FALSE(sheet.equals(twice, 1e-6));
    EXPECT_FALSE(twice.equals(sheet, 1e-6));

    // Each entry changes one thing in a fresh copy, so a failure names the field that equality
    // overlooks. The lambdas capture nothing, which lets them be stored as plain function
    // pointers.
    const struct
    {
        const char* what;
        void (*change)(t_result_sheet&);
    } differences[] = {
        {"demand part", [](t_result_sheet& s) { s.pieces[0].demand_index = 7; }},
        {"label", [](t_result_sheet& s) { s.pieces[0].label = "drawer"; }},
        {"customer", [](t_result_sheet& s) { s.pieces[1].customer = "Jones"; }},
        {"band name", [](t_result_sheet& s) { s.pieces[1].edge_bands.left_name = "ABS"; }},
        {"grinding", [](t_result_sheet& s) { s.pieces[1].grinding.left = number("1"); }},
        {"board material", [](t_result_sheet& s) { s.board.material = "Pine"; }},
        {"board price", [](t_result_sheet& s) { s.board.sheet_price = 55.6; }},
        {"board trim", [](t_result_sheet& s) { s.board.trim.top = number("10"); }},
        {"board grain", [](t_result_sheet& s) { s.board.grain = 0; }},
        {"cut count", [](t_result_sheet& s) { s.cuts.pop_back(); }},
    };
    for (const auto& d : differences)
    {
        t_result_sheet other = sheet;
        d.change(other);
        EXPECT_FALSE(sheet.equals(other, 1e-6)) << d.what;
    }
    t_result_sheet case_only = sheet;
    case_only.board.material = "OAK";
    case_only.pieces[1].edge_bands.top_name = "abs";
    // The stock row does not count when sheets are compared, whereas it does for bars.
    case_only.board.stock_index = 4;
    EXPECT_TRUE(sheet.equals(case_only, 1e-6));
}

// Sheets of many pieces are compared through the pieces' places, not piece
// by piece against all the others: the outcome is the same, and equal sheets
// share the key grouping looks them up by.
TEST(ResultSheet, LargeSheetsCompareInAnyOrderAndEqualOnesShareTheirKey)
{
    t_result_sheet sheet = sample_sheet();
    sheet.pieces.clear();
    // A grid of 20 x 15 = 300 pieces. Each is 90 x 40 on a pitch of 100 x 50, so no two share a
    // place.
    for (int column = 0; column < 20; ++column)
        for (int row = 0; row < 15; ++row)
        {
            const std::string x = std::to_string(column * 100), y = std::to_string(row * 50);
            const std::string x2 = std::to_string(column * 100 + 90), y2 = std::to_string(row * 50 + 40);
            sheet.pieces.push_back(piece(x.c_str(), y.c_str(), x2.c_str(), y2.c_str(), "p"));
        }
    // Stacked pieces, more than are ever matched one by one.
    for (int k = 0; k < 100; ++k)
        sheet.pieces.push_back(piece("2000", "1000", "2010", "1010", "s"));
    t_result_sheet other = sheet;
    std::reverse(other.pieces.begin(), other.pieces.end());
    std::reverse(other.cuts.begin(), other.cuts.end());
    // After the reversal the first 100 entries are the stacked pieces, so 7 and 8 are two of them.
    // Their shifts stay within the tolerance, yet they move values off whole numbers, which a key
    // made by plain rounding down would turn into different keys.
    other.pieces[7].top_x.add_double(0.0000005);
    other.pieces[8].bottom_y.add_double(-0.0000005);
    other.pieces[250].label = "P";
    EXPECT_TRUE(sheet.equals(other, 1e-6));
    EXPECT_TRUE(other.equals(sheet, 1e-6));
    // Equal sheets must have equal keys, or grouping would never bring them together to be
    // compared. That includes shifts within the tolerance and labels differing in case.
    EXPECT_EQ(sheet.grouping_key(), other.grouping_key());

    const struct
    {
        const char* what;
        void (*change)(t_result_sheet&);
    } differences[] = {
        {"one piece moved", [](t_result_sheet& s) { s.pieces[150].top_y.add_double(0.001); }},
        {"one piece for another part", [](t_result_sheet& s) { s.pieces[3].demand_index = 9; }},
        {"a stacked piece elsewhere", [](t_result_sheet& s) { s.pieces.back().top_x.add_double(0.01); }},
        {"a piece less", [](t_result_sheet& s) { s.pieces.pop_back(); }},
    };
    for (const auto& d : differences)
    {
        // Changes are made to the reordered copy, so a difference must be found even though the
        // pieces stand in another order.
        t_result_sheet changed = other;
        d.change(changed);
        EXPECT_FALSE(sheet.equals(changed, 1e-6)) << d.what;
        EXPECT_FALSE(changed.equals(sheet, 1e-6)) << d.what;
    }
}

TEST(ResultSheet, XmlRoundTripKeepsEveryWrittenField)
{
    const t_result_sheet sheet = sample_sheet();
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("sheet");
    ASSERT_TRUE(sheet.write_xml(element));
    EXPECT_STREQ(element.child("num_pieces").text().get(), "2");
    // The unset grain 255 is written as -1 and has to come back as 255, as checked below.
    EXPECT_STREQ(element.child("pieces").last_child().child("grain").text().get(), "-1");
    // Fixes the order of the elements and the six decimals of the price. No stock row appears,
    // because the sample board names none.
    EXPECT_EQ(xml_text(element.child("board")),
              "<board><length>2440</length><width>1220</width><trim><top_thick>0</top_thick>"
              "<left_thick>0</left_thick><bottom_thick>0</bottom_thick><right_thick>0</right_thick></trim>"
              "<grain>1</grain><material>Oak</material><label>A1</label><priority>2</priority><id>-1</id>"
              "<sheet_price>55.500000</sheet_price></board>");

    t_result_sheet back;
    ASSERT_TRUE(back.read_xml(element));
    EXPECT_TRUE(back.equals(sheet, 1e-6));
    EXPECT_EQ(back.quantity, 3);
    EXPECT_EQ(back.pieces[1].grain, 255); // an unset grain survives the round trip
    EXPECT_EQ(back.pieces[1].rotated, 1);
    EXPECT_EQ(back.pieces[1].edge_bands.top_thick.to_text('.'), "2");
    EXPECT_EQ(back.pieces[1].top_x.to_text('.'), "604");
    EXPECT_EQ(back.pieces[1].bottom_x.to_text('.'), "1204 1/2");
    EXPECT_EQ(back.wastes.size(), 1u);
    EXPECT_EQ(back.wastes[0].width.to_text('.'), "816");
    EXPECT_EQ(back.cuts[1].thickness.to_text('.'), "4");
    EXPECT_EQ(back.cut_length.to_text('.'), "2840");
    EXPECT_DOUBLE_EQ(back.solution_cost, 12.25);
    // The board's corners are not in the XML text above and the sample never sets them; reading
    // derives the bottom corner from length and width.
    EXPECT_EQ(back.board.bottom_x.to_text('.'), "2440");
    EXPECT_EQ(back.board.bottom_y.to_text('.'), "1220");

    // The short form leaves grain, grinding and bands out of the pieces.
    pugi::xml_document short_document;
    pugi::xml_node short_element = short_document.append_child("sheet");
    sheet.write_xml_short(short_element);
    const pugi::xml_node short_piece = short_element.child("pieces").last_child();
    EXPECT_FALSE(short_piece.child("grain"));
    EXPECT_FALSE(short_piece.child("edge_band"));
    EXPECT_FALSE(short_piece.child("manually_rotated"));
    EXPECT_STREQ(short_piece.child("customer").text().get(), "Smith");
}

// A plan saved after it was booked holds its sheets already taken off its
// stock: the mark goes with each sheet, and only while set, so files of
// plans not booked are as they always were.
TEST(ResultSheet, TheBookedMarkIsWrittenOnlyWhileSetAndReadBack)
{
    const struct
    {
        unsigned char applied;
        const char* written;
    } cases[] = {{0, ""}, {1, "1"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.applied));
        t_result_sheet sheet = sample_sheet();
        sheet.applied = c.applied;
        pugi::xml_document document;
        pugi::xml_node element = document.append_child("sheet");
        ASSERT_TRUE(sheet.write_xml(element));
        // A missing element reads as empty text in pugixml, so one comparison serves both cases.
        EXPECT_STREQ(element.child("applied").text().get(), c.written);
        // Without the mark, child gives a null node, which differs from the real last child. With
        // it, the mark has to be the last element.
        EXPECT_EQ(element.child("applied") == element.last_child(), c.applied != 0);

        // Read into a sheet that held the other mark: the file decides.
        t_result_sheet back = sample_sheet();
        back.applied = !c.applied;
        ASSERT_TRUE(back.read_xml(element));
        EXPECT_EQ(back.applied, c.applied);
        EXPECT_TRUE(back.equals(sheet, 1e-6));
    }
}

TEST(ResultSheet, ReaderDefaultsAndOlderLayouts)
{
    pugi::xml_document document;
    // Two older layouts: the first keeps the board's size in a nested sheet element with the trim
    // beside it, the second has the size directly under the sheet.
    ASSERT_TRUE(document.load_string(
        "<s1><sheet><length>100</length><width>50</width><trim_left>5</trim_left><grain>2</grain></sheet>"
        "<pieces><piece><length>10</length></piece></pieces><num_pieces>9</num_pieces></s1>"
        "<s2><length>300</length><width>200</width><material>Pine</material><grain></grain></s2>"));
    t_result_sheet first;
    first.read_xml(document.child("s1"));
    EXPECT_EQ(first.board.length.to_text('.'), "100");
    EXPECT_EQ(first.board.trim.left.to_text('.'), "5");
    EXPECT_EQ(first.board.grain, 2);
    ASSERT_EQ(first.num_pieces(), 1); // the children count, not "num_pieces"
    // A piece read without this element gets 255, while one built in code starts with 1, so the
    // two origins can be told apart.
    EXPECT_EQ(first.pieces[0].allow_rotation, 255);
    EXPECT_EQ(t_placed_piece().allow_rotation, 1);
    EXPECT_EQ(first.pieces[0].color, 0xffffff);
    EXPECT_EQ(first.pieces[0].id, -1);
    EXPECT_EQ(first.quantity, 0);
    EXPECT_EQ(first.applied, 0); // files of older versions hold no booked mark

    t_result_sheet second;
    second.read_xml(document.child("s2"));
    EXPECT_EQ(second.board.width.to_text('.'), "200");
    EXPECT_EQ(second.board.material.str(), "Pine");
    // An element that is present but empty counts as not set.
    EXPECT_EQ(second.board.grain, 255);
    EXPECT_EQ(second.num_cuts(), 0);
}

TEST(ResultSheet, CuttingListCsvBytes)
{
    t_result_sheet sheet = sample_sheet();
    // One piece and one cut are left, which keeps the expected text short. The quantity of 3 in it
    // is that of the sheet, not of the pieces.
    sheet.pieces.pop_back();
    sheet.cuts.pop_back();
    sheet.pieces[0].customer = "Smith";
    sheet.pieces[0].grain = 255;
    // Each section opens with its name and count and ends with an empty line. The unset grain
    // prints as -1, and the colour as a decimal number, 16777215 for white.
    EXPECT_EQ(sheet.cutting_list_csv(true, true, true),
              "Length;Width;Quantity;Label;Priority;\n"
              "2440;1220;3;A1;2;\n"
              "Pieces;1;\n"
              "Length;Width;Top X;Top Y;Bottom X;Bottom Y;Texture direction;Rotation;Label;Customer;Color;\n"
              "600;400;0;0;600;400;-1;0;door;Smith;16777215;\n"
              "\n"
              "Scrap;1;\n"
              "Length;Width;Top X;Top Y;Bottom X;Bottom Y;\n"
              "2440;816;0;404;2440;1220;\n"
              "\n"
              "Cuts;1;\n"
              "Top X;Top Y;Bottom X;Bottom Y;Thickness\n"
              "600;0;600;400;4;\n"
              "\n");
    // With the sections switched off, the heading and the sheet's own row are still written.
    EXPECT_EQ(sheet.cutting_list_csv(false, false, false), "Length;Width;Quantity;Label;Priority;\n"
                                                           "2440;1220;3;A1;2;\n");
    t_csv_captions captions;
    captions.txt_cuts = "Schnitte";
    captions.txt_top = "Oben";
    // Skips the part already checked: the heading has 38 characters and the sheet's row 18,
    // newlines included, which makes 56. Captions not replaced, such as "Bottom", keep their
    // default.
    EXPECT_EQ(sheet.cutting_list_csv(false, false, true, captions).substr(56),
              "Schnitte;1;\nOben X;Oben Y;Bottom X;Bottom Y;Thickness\n600;0;600;400;4;\n\n");

    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(sheet.write_csv(file, true, false, false));
    // The same stream is written and then read, which in C needs a repositioning in between; it
    // also takes the reading back to the start.
    std::rewind(file);
    char buffer[512] = {};
    const std::size_t n = std::fread(buffer, 1, sizeof buffer - 1, file);
    std::fclose(file);
    EXPECT_EQ(std::string(buffer, n), sheet.cutting_list_csv(true, false, false));
}

TEST(ResultSheet, CopiesResizeAndTranslate)
{
    t_result_sheet sheet = sample_sheet();
    // The sample leaves the board's corners unset, so they get values here to show that the copy
    // does not take them over.
    sheet.board.top_x = number("0");
    sheet.board.bottom_x = number("2440");
    t_result_sheet copy;
    copy.copy_construct(sheet);
    // Holds although the board's corners differ, so these take no part in equality.
    EXPECT_TRUE(copy.equals(sheet, 1e-6));
    EXPECT_EQ(copy.board.bottom_x.to_text('.'), "0"); // board corners are not copied
    copy.pieces[0].label = "changed";
    // The copy owns its pieces: changing one must not reach the sheet it came from.
    EXPECT_EQ(sheet.pieces[0].label.str(), "door");
    // Assigning a sheet to itself must not empty it before the values are read.
    copy.assign(copy);
    EXPECT_EQ(copy.num_pieces(), 2);

    // Growing keeps the pieces already there and adds one that belongs to no part, hence index -1.
    copy.resize_pieces(3);
    EXPECT_EQ(copy.num_pieces(), 3);
    EXPECT_EQ(copy.pieces[0].label.str(), "changed");
    EXPECT_EQ(copy.pieces[2].demand_index, -1);
    copy.resize_cuts(0);
    EXPECT_EQ(copy.num_cuts(), 0);
    // The counts come in the order cuts, pieces, wastes. Unlike a resize, this starts afresh, so
    // the label set above is gone.
    copy.allocate_arrays(2, 1, 4);
    EXPECT_EQ(copy.num_cuts(), 2);
    EXPECT_EQ(copy.num_pieces(), 1);
    EXPECT_EQ(copy.num_wastes(), 4);
    EXPECT_EQ(copy.pieces[0].label.str(), "");

    // Moves the board along with its contents: 604 + 10 = 614 and 400 - 2.5 = 397.5. Sizes are not
    // positions, so the length stays 600 1/2.
    sheet.translate(10, -2.5);
    EXPECT_EQ(sheet.pieces[1].top_x.to_text('.'), "614");
    EXPECT_EQ(sheet.cuts[1].bottom_y.to_text('.'), "397.5");
    EXPECT_EQ(sheet.wastes[0].top_y.to_text('.'), "401.5");
    EXPECT_EQ(sheet.board.bottom_x.to_text('.'), "2450");
    EXPECT_EQ(sheet.pieces[1].length.to_text('.'), "600 1/2");

    // Clearing empties the three lists and the covered area; quantity and cut length keep their
    // values, so a caller who reuses the sheet has to set them anew.
    sheet.clear();
    EXPECT_EQ(sheet.num_pieces() + sheet.num_cuts() + sheet.num_wastes(), 0);
    EXPECT_EQ(sheet.area_covered.to_double(), 0.0);
    EXPECT_EQ(sheet.quantity, 3);
    EXPECT_EQ(sheet.cut_length.to_text('.'), "2840");
}
