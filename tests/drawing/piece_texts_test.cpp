/*
 * Checks which layout the text placing routines choose for a piece or a waste, and where the texts
 * land. The measures of the texts are plain numbers handed to the routines, so no font is measured
 * and every expected position can be worked out by hand. Tables of cases name a routine, and one
 * helper turns that name into the call. Each call returns the name of the layout it used and adds
 * its texts to the target's layer, and the tests compare both.
 */
#include "drawing/piece_texts.h"
#include "drawing_fixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// One value for each piece routine, so that a table can pick the call as data.
enum class t_routine
{
    sizes,
    sizes_and_label,
    sizes_and_customer,
    sizes_label_and_customer,
    label_and_customer,
    label,
    customer,
};

struct t_measures
{
    // The label calls take c and the customer calls take d; a, b and M go only to calls that place
    // sizes, and H goes to all of them. The order matters, because the tables fill these by
    // position.
    double a = 30, b = 20, c = 40, d = 50, M = 10, H = 12;
};

struct t_case
{
    const char* name;
    t_routine routine;
    double len, wid;
    t_measures m;
    // Compared by content with the name the routine returns, so renaming a layout there breaks
    // these tables.
    const char* layout;
    std::vector<std::string> texts; // in the order they were added
};

// Single letters keep the expected texts easy to read: the joined form of both is LxW.
const t_size_texts sizes{"L", "W"};

t_placed_piece labelled_piece(double len, double wid)
{
    t_placed_piece piece = fixture_piece(100, 200, len, wid);
    // Label and customer are both set even for routines that place only one of them or neither, so
    // a text that was not asked for shows up in the list.
    piece.label = "lab";
    piece.customer = "cus";
    return piece;
}

const char* place(t_routine routine, const t_text_target& target, const t_placed_piece& p,
                  const t_measures& m)
{
    // There is no default branch, so a compiler that warns about unhandled enumerators can point
    // out a routine added to the enum but not here.
    switch (routine)
    {
    case t_routine::sizes:
        return place_piece_sizes(target, p, sizes, m.a, m.b, m.M, m.H);
    case t_routine::sizes_and_label:
        return place_piece_sizes_and_label(target, p, sizes, m.a, m.b, m.c, m.M, m.H);
    case t_routine::sizes_and_customer:
        // Takes d where the call with the label takes c. The case with c = 200 and d = 50 still
        // gets L1 on a 60 x 30 piece, which it would not if c were passed by mistake.
        return place_piece_sizes_and_customer(target, p, sizes, m.a, m.b, m.d, m.M, m.H);
    case t_routine::sizes_label_and_customer:
        return place_piece_sizes_label_and_customer(target, p, sizes, m.a, m.b, m.c, m.d, m.M, m.H);
    case t_routine::label_and_customer:
        return place_piece_label_and_customer(target, p, m.c, m.d, m.H);
    case t_routine::label:
        return place_piece_label(target, p, m.c, m.H);
    case t_routine::customer:
        return place_piece_customer(target, p, m.d, m.H);
    }
    // Reached only by a value that is none of the enumerators.
    return "";
}

// Measures a = 30, b = 20, c = 40, d = 50, M = 10, H = 12 unless a case says otherwise.
const t_case cases[] = {
    // Sizes alone; every fit test accepts equality.
    {"S1 at a + M by b", t_routine::sizes, 40, 20, {}, "S1", {"L", "W"}},
    {"S2 corner", t_routine::sizes, 30, 32, {}, "S2", {"L", "W"}},
    {"S3 two lines", t_routine::sizes, 30, 24, {}, "S3", {"L", "W"}},
    {"S4 two columns", t_routine::sizes, 24, 30, {}, "S4", {"L", "W"}},
    {"S5 joined line", t_routine::sizes, 60, 12, {}, "S5", {"LxW"}},
    {"S6 joined column", t_routine::sizes, 12, 60, {}, "S6", {"LxW"}},
    {"too small", t_routine::sizes, 10, 10, {}, "", {}},
    // Sizes with the label.
    {"L1", t_routine::sizes_and_label, 50, 30, {}, "L1", {"L", "W", "lab"}},
    {"L2", t_routine::sizes_and_label, 45, 24, {}, "L2", {"L", "W", "lab"}},
    {"L3", t_routine::sizes_and_label, 60, 30, {60, 20, 20, 50, 10, 12}, "L3", {"L", "W", "lab"}},
    {"L1 but lower than 2H goes on to L4",
     t_routine::sizes_and_label,
     50,
     30,
     {30, 5, 40, 50, 10, 20},
     "L4",
     {"L", "W", "lab"}},
    {"L5", t_routine::sizes_and_label, 70, 24, {30, 30, 40, 50, 10, 12}, "L5", {"LxW", "lab"}},
    {"L6", t_routine::sizes_and_label, 110, 12, {}, "L6", {"LxW lab"}},
    {"L7", t_routine::sizes_and_label, 50, 36, {30, 50, 40, 50, 10, 12}, "L7", {"L", "W", "lab"}},
    {"L8", t_routine::sizes_and_label, 40, 70, {30, 20, 60, 50, 10, 12}, "L8", {"L", "W", "lab"}},
    {"L9", t_routine::sizes_and_label, 24, 60, {}, "L9", {"LxW", "lab"}},
    {"L10", t_routine::sizes_and_label, 24, 45, {30, 20, 40, 50, 10, 8}, "L10", {"L", "W", "lab"}},
    {"L11", t_routine::sizes_and_label, 12, 110, {}, "L11", {"LxW lab"}},
    {"label too wide: sizes alone",
     t_routine::sizes_and_label,
     40,
     20,
     {30, 20, 200, 50, 10, 12},
     "S1",
     {"L", "W"}},
    {"nothing fits: no label either", t_routine::sizes_and_label, 10, 10, {}, "", {}},
    {"customer in place of the label",
     t_routine::sizes_and_customer,
     60,
     30,
     {30, 20, 200, 50, 10, 12},
     "L1",
     {"L", "W", "cus"}},
    // Sizes, label and customer.
    {"C1", t_routine::sizes_label_and_customer, 60, 36, {}, "C1", {"L", "W", "lab", "cus"}},
    {"C2",
     t_routine::sizes_label_and_customer,
     80,
     36,
     {30, 40, 40, 50, 10, 12},
     "C2",
     {"L", "x", "W", "lab", "cus"}},
    {"C3", t_routine::sizes_label_and_customer, 40, 60, {}, "C3", {"L", "x", "W", "lab", "cus"}},
    {"sizes alone, in three texts", t_routine::sizes_label_and_customer, 60, 12, {}, "S5", {"L", "x", "W"}},
    {"never the label alone", t_routine::sizes_label_and_customer, 10, 10, {}, "", {}},
    // Label and customer without sizes.
    {"two lines", t_routine::label_and_customer, 50, 24, {}, "LC", {"lab", "cus"}},
    {"lower than 2H", t_routine::label_and_customer, 50, 23, {}, "", {}},
    // One text alone: no fit test, horizontal unless narrower than high.
    {"label wider than the piece", t_routine::label, 10, 5, {}, "H", {"lab"}},
    {"square piece", t_routine::label, 20, 20, {}, "H", {"lab"}},
    {"tall piece", t_routine::label, 20, 20.5, {}, "V", {"lab"}},
    {"customer", t_routine::customer, 5, 50, {}, "V", {"cus"}},
};

// The layouts are tried in a fixed order and the first fit wins. A 60 x 12 piece is too low for
// S1, which needs 20, but takes S5 exactly: 30 + 10 + 20 = 60 long and one line of 12 high. When
// no layout with the label fits, the sizes are tried alone: with c = 200 a 40 x 20 piece falls
// back to S1.
TEST(PieceTexts, TheFirstLayoutThatFitsIsUsed)
{
    const t_font_record font("DejaVu Sans", 10, false, false);
    for (const t_case& c : cases)
    {
        SCOPED_TRACE(c.name);
        t_drawing drawing;
        // Added before the text layer, so that the target is layer 1 and a text put into the wrong
        // layer is caught in layer 0 below.
        drawing.add_layer("draw");
        const t_text_target target{drawing, drawing.add_layer("text"), font};
        EXPECT_STREQ(place(c.routine, target, labelled_piece(c.len, c.wid), c.m), c.layout);
        std::vector<std::string> texts;
        for (const t_drawing_text& t : drawing.layers[1].texts)
        {
            texts.push_back(t.text);
            EXPECT_EQ(t.font.name, "DejaVu Sans");
            EXPECT_EQ(t.pen.colour, 0);
            EXPECT_EQ(t.brush.colour, 0);
            EXPECT_EQ(t.brush.fill_style, fill_solid);
        }
        // Content, number and order must all match. The routine for both label and customer gives
        // joined sizes as three texts, L, x and W, where the others give the one text LxW.
        EXPECT_EQ(texts, c.texts);
        EXPECT_TRUE(drawing.layers[0].texts.empty());
    }
}

struct t_expected_text
{
    std::string text;
    double x, y, angle;
};

// Piece at (100, 200), 80 x 60: cx = 140, cy = 230, x1 = 180, y1 = 260.
TEST(PieceTexts, TextsAreAnchoredInsideThePiece)
{
    // A default font will do, since the positions follow from the measures alone.
    const t_font_record font;
    struct t_position_case
    {
        const char* layout;
        t_routine routine;
        t_measures m;
        std::vector<t_expected_text> expected;
    };
    // The piece stays the same and only the measures steer the layout. Here y grows upwards and a
    // level text hangs from its y: L at 260 lies just inside the upper edge, centred at 140 - 30 /
    // 2 = 125. Beside a turned W the label is centred on what M leaves free: (110 + 180) / 2 - 40
    // / 2 = 125. In C3 the columns start at 100, 100 + 24 and 100 + 48.
    const t_position_case position_cases[] = {
        {"S1", t_routine::sizes, {}, {{"L", 125, 260, 0}, {"W", 100, 220, 90}}},
        {"L1",
         t_routine::sizes_and_label,
         {},
         {{"L", 125, 260, 0}, {"W", 100, 220, 90}, {"lab", 125, 236, 0}}},
        {"C1",
         t_routine::sizes_label_and_customer,
         {},
         {{"L", 125, 260, 0}, {"W", 100, 220, 90}, {"lab", 125, 242, 0}, {"cus", 120, 230, 0}}},
        // The label of L4 lies one line above the lower edge, inside the piece.
        {"L4",
         t_routine::sizes_and_label,
         {70, 5, 40, 50, 10, 40},
         {{"L", 110, 260, 0}, {"W", 100, 227.5, 90}, {"lab", 125, 240, 0}}},
        {"C3",
         t_routine::sizes_label_and_customer,
         {30, 20, 40, 50, 10, 24},
         {{"L", 100, 200, 90},
          {"x", 100, 230, 90},
          {"W", 100, 240, 90},
          {"lab", 124, 215, 90},
          {"cus", 148, 210, 90}}},
        {"LC", t_routine::label_and_customer, {}, {{"lab", 120, 242, 0}, {"cus", 115, 230, 0}}},
        {"H", t_routine::label, {}, {{"lab", 120, 236, 0}}},
    };
    for (const t_position_case& c : position_cases)
    {
        SCOPED_TRACE(c.layout);
        t_drawing drawing;
        const t_text_target target{drawing, drawing.add_layer("text"), font};
        EXPECT_STREQ(place(c.routine, target, labelled_piece(80, 60), c.m), c.layout);
        const auto& texts = drawing.layers[0].texts;
        // Stops the test before the loop can index past the shorter of the two lists.
        ASSERT_EQ(texts.size(), c.expected.size());
        for (std::size_t i = 0; i < texts.size(); ++i)
        {
            SCOPED_TRACE(c.expected[i].text);
            EXPECT_EQ(texts[i].text, c.expected[i].text);
            EXPECT_DOUBLE_EQ(texts[i].x, c.expected[i].x);
            EXPECT_DOUBLE_EQ(texts[i].y, c.expected[i].y);
            EXPECT_DOUBLE_EQ(texts[i].angle, c.expected[i].angle);
        }
    }
}

// For a waste the joined line needs 30 + 6 + 20 = 56, with X in place of M. The joined column is
// still tested with M, so it needs 30 + 10 + 20 = 60, but it is centred by its real length of 56,
// which gives y = (60 - 56) / 2 = 2.
TEST(PieceTexts, WasteSizesCountTheRealWidthOfTheX)
{
    const t_font_record font;
    struct t_waste_case
    {
        double len, wid;
        const char* layout;
        double x, y; // of the first text
    };
    // a = 30, b = 20, M = 10, H = 12, X = 6; waste at (0, 0).
    const t_waste_case waste_cases[] = {
        {40, 20, "S1", 5, 20},
        {56, 12, "S5", 0, 12}, // a piece would need 60
        {12, 60, "S6", 0, 2},  // the test counts M, the centring X
        {12, 56, "", 0, 0},
    };
    for (const t_waste_case& c : waste_cases)
    {
        SCOPED_TRACE(c.layout);
        t_drawing drawing;
        const t_text_target target{drawing, drawing.add_layer("text"), font};
        EXPECT_STREQ(place_waste_sizes(target, fixture_waste(0, 0, c.len, c.wid), sizes, 30, 20, 10, 12, 6),
                     c.layout);
        const auto& texts = drawing.layers[0].texts;
        // The case where nothing fits has no first text to compare.
        if (*c.layout == '\0')
        {
            EXPECT_TRUE(texts.empty());
            continue;
        }
        ASSERT_FALSE(texts.empty());
        EXPECT_DOUBLE_EQ(texts[0].x, c.x);
        EXPECT_DOUBLE_EQ(texts[0].y, c.y);
    }
}
} // namespace
