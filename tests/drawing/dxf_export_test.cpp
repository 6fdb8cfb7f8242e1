/*
 * Exports small hand-made sheets to DXF and compares the texts and polylines collected by the
 * writer with positions worked out by hand. The sheet tests start from options with all texts off,
 * switch on what they examine, and call init() on a new writer before exporting. Most results are
 * read from the writer's own lists; the test of stacked sheets also parses the finished file text
 * for the view and the unit. The bar test at the end checks the outline of mitred pieces alone and
 * needs no writer.
 */
#include "drawing/dxf_bar_export.h"
#include "drawing/dxf_export.h"

#include "dxf_groups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{
// Takes whole numbers and fractions such as "47 1/2". A text that does not parse fails the test
// without stopping it, and n is returned all the same.
t_fractional_number number(const char* text)
{
    t_fractional_number n;
    EXPECT_TRUE(n.parse(text, '.')) << text;
    return n;
}

t_result_sheet make_sheet(const char* length, const char* width, const char* label, int quantity)
{
    t_result_sheet sheet;
    sheet.board.length = number(length);
    sheet.board.width = number(width);
    sheet.board.label = label;
    sheet.quantity = quantity;
    return sheet;
}

// (x, y) becomes the top corner, which has the smaller coordinates; the bottom corner is derived
// from it. A 300 x 200 piece at (100, 40) ends at (400, 240).
void add_piece(t_result_sheet& sheet, double x, double y, double length, double width, const char* label = "",
               const char* customer = "")
{
    t_placed_piece piece;
    piece.length.from_double(length);
    piece.width.from_double(width);
    piece.top_x.from_double(x);
    piece.top_y.from_double(y);
    piece.bottom_x.from_double(x + length);
    piece.bottom_y.from_double(y + width);
    piece.label = label;
    piece.customer = customer;
    sheet.pieces.push_back(piece);
}

// Turns off texts only: the outlines and the layer names keep their defaults. The font height of
// 50 is the measure behind the expected text positions, and texts_of() insists on it.
t_dxf_export_options no_texts()
{
    t_dxf_export_options options;
    options.export_sheet_size = false;
    options.export_sheet_label = false;
    options.export_sheet_quantity = false;
    options.export_parts_size = false;
    options.export_parts_label = false;
    options.export_customer_name = false;
    options.font_height = 50;
    return options;
}

// Holds just what differs from text to text; height, rotation and colour are the same throughout
// and are checked in texts_of().
struct t_placed_text
{
    std::string text;
    double x, y;
    std::string layer;
    bool operator==(const t_placed_text& o) const
    {
        // The expected positions are computed here and may round differently from those of the
        // export, hence the tolerance.
        return text == o.text && std::abs(x - o.x) < 1e-9 && std::abs(y - o.y) < 1e-9 && layer == o.layer;
    }
};

// Lets a failed comparison print readable texts. It has to stay in the namespace of t_placed_text,
// where the test library finds it by the argument's type.
std::ostream& operator<<(std::ostream& out, const t_placed_text& t)
{
    return out << "\"" << t.text << "\" at (" << t.x << ", " << t.y << ") on " << t.layer;
}

// Keeps the order in which the writer received the texts, so comparing the lists checks that order
// too. Use it only after an export with font height 50.
std::vector<t_placed_text> texts_of(const t_dxf_writer& writer)
{
    std::vector<t_placed_text> texts;
    for (const t_dxf_text& t : writer.get_texts())
    {
        EXPECT_EQ(t.height, 50.0);
        EXPECT_EQ(t.rotation, 0.0);
        EXPECT_EQ(t.colour, 0);
        texts.push_back({t.text.str(), t.x, t.y, t.layer.str()});
    }
    return texts;
}

// The corners are compared exactly, without a tolerance, and in drawing order: the same rectangle
// begun at another corner would not match.
std::vector<std::vector<double>> corners_of(const t_dxf_polyline& p)
{
    std::vector<std::vector<double>> corners;
    for (const t_dxf_vertex& v : p.vertices)
        corners.push_back({v.x, v.y});
    return corners;
}

TEST(dxf_export, the_sheet_title_holds_the_chosen_parts_above_the_outline)
{
    struct t_case
    {
        bool sheet, size, label, quantity;
        const char* sheet_label;
        std::vector<std::string> titles;
    };
    // The chosen parts are joined by colons in the order size, label, quantity, and an empty label
    // takes its colon with it. No title is expected when no part is chosen or when the sheet
    // itself is not exported.
    const t_case cases[] = {
        {true, true, true, true, "A", {"2800x2070:A:3x"}},
        {true, false, false, true, "A", {"3x"}},
        {true, false, true, true, "A", {"A:3x"}},
        {true, true, true, false, "", {"2800x2070"}},
        {true, false, false, false, "A", {}},
        {false, true, true, true, "A", {}},
    };
    for (const t_case& c : cases)
    {
        t_dxf_export_options options = no_texts();
        options.export_sheet = c.sheet;
        options.export_sheet_size = c.size;
        options.export_sheet_label = c.label;
        options.export_sheet_quantity = c.quantity;
        options.sheet_layer_name = "sheets";
        options.text_layer_name = "texts";
        t_dxf_writer writer;
        writer.init();
        export_sheet_dxf(writer, make_sheet("2800", "2070", c.sheet_label, 3), options);

        std::vector<t_placed_text> expected;
        // The title stands 0.2 font heights above the upper edge: 2070 + 0.2 * 50 = 2080.
        for (const std::string& title : c.titles)
            expected.push_back({title, 0, 2070 + 0.2 * 50, "texts"});
        EXPECT_EQ(texts_of(writer), expected) << c.sheet << c.size << c.label << c.quantity;
        // Stops the test on a wrong count, since the first polyline is read by index below.
        ASSERT_EQ(writer.get_polylines().size(), c.sheet ? 1u : 0u);
        if (c.sheet)
        {
            // The outline starts at the upper left corner and runs counter-clockwise, so corner 1
            // is the sheet's origin. The test of stacked sheets reads its offsets from these
            // positions.
            EXPECT_EQ(corners_of(writer.get_polylines()[0]),
                      (std::vector<std::vector<double>>{{0, 2070}, {0, 0}, {2800, 0}, {2800, 2070}}));
            EXPECT_EQ(writer.get_polylines()[0].layer.str(), "sheets");
        }
    }
}

TEST(dxf_export, a_fractional_sheet_size_is_written_as_its_fractions)
{
    t_dxf_export_options options = no_texts();
    options.export_sheet_size = true;
    t_dxf_writer writer;
    writer.init();
    export_sheet_dxf(writer, make_sheet("47 1/2", "23 3/4", "", 1), options);
    ASSERT_EQ(writer.get_texts().size(), 1u);
    EXPECT_EQ(writer.get_texts()[0].text.str(), "47 1/2x23 3/4");
}

TEST(dxf_export, piece_lines_stand_centred_on_the_piece_from_its_left_edge)
{
    struct t_case
    {
        bool size, label, customer;
        const char* piece_label;
        const char* piece_customer;
        std::vector<std::pair<std::string, double>> lines; // text, y offset in heights from the centre
    };
    // An offset leads from the centre of the piece to the lower edge of a line one font height
    // tall. One line from -0.5 to 0.5 is centred; two leave a gap of 0.2 heights, from -0.1 to
    // 0.1; three stand 1.1 heights apart with the middle one centred. An empty label takes no
    // line, so the size stays at -0.5.
    const t_case cases[] = {
        {true, false, false, "L", "C", {{"300x200", -0.5}}},
        {true, true, false, "", "C", {{"300x200", -0.5}}},
        {true, true, false, "L", "C", {{"300x200", 0.1}, {"L", -1.1}}},
        {false, true, true, "L", "C", {{"L", 0.1}, {"C", -1.1}}},
        {true, true, true, "L", "C", {{"300x200", 0.6}, {"L", -0.5}, {"C", -1.6}}},
        {false, false, false, "L", "C", {}},
    };
    for (const t_case& c : cases)
    {
        t_dxf_export_options options = no_texts();
        // Without the sheet, the piece's outline is the only polyline to expect.
        options.export_sheet = false;
        options.export_parts_size = c.size;
        options.export_parts_label = c.label;
        options.export_customer_name = c.customer;
        options.parts_layer_name = "parts";
        options.text_layer_name = "";
        t_result_sheet sheet = make_sheet("1000", "500", "", 1);
        add_piece(sheet, 100, 40, 300, 200, c.piece_label, c.piece_customer);
        t_dxf_writer writer;
        writer.init();
        export_sheet_dxf(writer, sheet, options);

        // The centre is at y = 140, so three lines stand at 170, 115 and 60.
        const double centre = 40 + 200 / 2.0;
        std::vector<t_placed_text> expected;
        for (const auto& line : c.lines)
            expected.push_back({line.first, 100, centre + line.second * 50, ""});
        EXPECT_EQ(texts_of(writer), expected) << c.size << c.label << c.customer << c.piece_label;
        ASSERT_EQ(writer.get_polylines().size(), 1u);
        // Unlike the sheet, a piece starts at its lower left corner and runs clockwise, so its
        // corner 0 gives its position.
        EXPECT_EQ(corners_of(writer.get_polylines()[0]),
                  (std::vector<std::vector<double>>{{100, 40}, {100, 240}, {400, 240}, {400, 40}}));
        EXPECT_EQ(writer.get_polylines()[0].layer.str(), "parts");
    }
}

TEST(dxf_export, all_sheets_stand_one_above_the_other_with_their_titles_in_the_gaps)
{
    t_dxf_export_options options = no_texts();
    options.export_sheet_quantity = true;
    // Has to come back as $INSUNITS in the header.
    options.measurement_unit = 1;
    std::vector<t_result_sheet> sheets = {make_sheet("3000", "1000", "", 1),
                                          make_sheet("2500", "2000", "", 2), make_sheet("800", "500", "", 3)};
    add_piece(sheets[1], 10, 20, 100, 50);
    t_dxf_writer writer;
    writer.init();
    export_all_sheets_dxf(writer, sheets, options);

    // Each sheet lifts the next by its own width plus 1.4 font heights, here 70: 1000 + 70 = 1070,
    // then 1070 + 2000 + 70 = 3140. The titles stand in these gaps, 10 above the upper edges, at
    // 1010, 3080 and 3650.
    const double offsets[] = {0, 1070, 3140};
    const auto& polylines = writer.get_polylines();
    // Three sheets and one piece. The piece follows its own sheet and comes before the next one,
    // so polyline 2 is the piece and polyline 3 the last sheet.
    ASSERT_EQ(polylines.size(), 4u);
    EXPECT_EQ(corners_of(polylines[0])[1], (std::vector<double>{0, offsets[0]}));
    EXPECT_EQ(corners_of(polylines[1])[1], (std::vector<double>{0, offsets[1]}));
    EXPECT_EQ(corners_of(polylines[2])[0], (std::vector<double>{10, 20 + offsets[1]}));
    // Corner 0 of a sheet is its upper left one, hence the added width of 500.
    EXPECT_EQ(corners_of(polylines[3])[0], (std::vector<double>{0, 500 + offsets[2]}));
    EXPECT_EQ(texts_of(writer),
              (std::vector<t_placed_text>{{"1x", 0, 1010, "0"}, {"2x", 0, 3080, "0"}, {"3x", 0, 3650, "0"}}));

    // Extents (0, 0, 3000, 3710): the view height is 1.2 x 3710.
    const std::string text = writer.to_text();
    // The height of 3710 includes the gap above the last sheet: 3140 + 500 + 70. A file without a
    // VPORT record makes at() throw, which fails the test.
    const auto vport = dxf_records(dxf_groups(text), "VPORT").at(0);
    // Gives the first group with the code, or a marker that shows up in the failure message.
    const auto value = [&](int code)
    {
        for (const t_dxf_group& g : vport)
            if (g.code == code)
                return g.value;
        return std::string("<missing>");
    };
    EXPECT_EQ(value(40), "4452.000000");
    EXPECT_EQ(value(17), "1428.571429");
    EXPECT_EQ(dxf_header_value(dxf_groups(text), "$INSUNITS"), "1");
}
} // namespace

// The outline of a bar piece with its mitred ends, as a table of the four
// corners (lower left, lower right, upper right, upper left) of a piece 100
// long and 20 high laid from (10, 5): an acute end leans in going up, an
// obtuse one reaches out past its lower corner, and the outline always spans
// the piece's length from long point to long point. The reader check of the
// DXF files does the same on real plans, but is skipped where its Python
// modules are missing.
TEST(dxf_export, a_bar_piece_is_drawn_with_its_mitred_ends)
{
    // How far a 60 degree end shifts over the height of 20, about 11.547. At 45 degrees the shift
    // equals the height, which gives the whole numbers in the table.
    const double lean = 20 / std::tan(60 * M_PI / 180);
    const struct
    {
        // a1 belongs to the left end and a2 to the right one.
        double a1, a2;
        std::vector<t_point> corners;
    } cases[] = {
        {90, 90, {{10, 5}, {110, 5}, {110, 25}, {10, 25}}},
        {45, 45, {{10, 5}, {110, 5}, {90, 25}, {30, 25}}},
        {45, 135, {{10, 5}, {90, 5}, {110, 25}, {30, 25}}},
        {135, 45, {{30, 5}, {110, 5}, {90, 25}, {10, 25}}},
        {135, 135, {{30, 5}, {90, 5}, {110, 25}, {10, 25}}},
        {60, 90, {{10, 5}, {110, 5}, {110, 25}, {10 + lean, 25}}},
        {90, 120, {{10, 5}, {110 - lean, 5}, {110, 25}, {10, 25}}},
        // Angles outside (0, 180) are square cuts.
        {0, 180, {{10, 5}, {110, 5}, {110, 25}, {10, 25}}},
        {-45, std::nan(""), {{10, 5}, {110, 5}, {110, 25}, {10, 25}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.a1) + " " + std::to_string(c.a2));
        const std::vector<t_point> outline = mitre_outline(10, 5, 100, 20, c.a1, c.a2);
        ASSERT_EQ(outline.size(), 4u);
        double lowest_x = outline[0].x, highest_x = outline[0].x;
        for (size_t k = 0; k < 4; ++k)
        {
            EXPECT_NEAR(outline[k].x, c.corners[k].x, 1e-9) << k;
            EXPECT_NEAR(outline[k].y, c.corners[k].y, 1e-9) << k;
            lowest_x = std::min(lowest_x, outline[k].x);
            highest_x = std::max(highest_x, outline[k].x);
        }
        // At 135 degrees on the left the upper corner stays at 10 and the lower one moves in to
        // 30, so the lean never carries an outline beyond 10 or 110.
        EXPECT_NEAR(lowest_x, 10, 1e-9);
        EXPECT_NEAR(highest_x, 110, 1e-9);
    }
}
