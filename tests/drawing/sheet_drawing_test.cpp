#include "../support/long_texts.h"
#include "app/interface_settings.h"
#include "core/c_locale.h"
#include "core/visible_text.h"
#include "drawing/drawing.h"
#include "drawing/sheet_drawing.h"
#include "drawing_fixtures.h"
#include "fixed_text_measurer.h"
#include "texts/ui_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstring>
#include <string>
#include <vector>

namespace
{
class SheetDrawing : public testing::Test
{
  protected:
    void SetUp() override
    {
        fill_ui_texts_english();
        settings.show_part_size_2d = false;
        settings.show_part_label_2d = false;
        settings.show_customer_name = false;
        settings.show_waste_size_2d = false;
    }

    // The area fits the 1000 x 500 fixture at one pixel per unit, so with the
    // fixed measurer a text's width in units is ten per byte and H is 20.
    const t_drawing_layer& build(const t_result_sheet& sheet, double zoom_ratio = 1.0)
    {
        drawing.clear();
        build_sheet_drawing(sheet, drawing, settings);
        build_sheet_texts(measurer, sheet, drawing, settings, font, 1040, zoom_ratio, 1.0, 540, 20);
        return drawing.layers.at(1);
    }

    t_interface_settings settings;
    t_font_record font{"DejaVu Sans", 10, false, false};
    t_fixed_text_measurer measurer;
    t_drawing drawing;
};

std::vector<std::string> texts_of(const t_drawing_layer& layer, std::size_t from = 0)
{
    std::vector<std::string> texts;
    for (std::size_t i = from; i < layer.texts.size(); ++i)
        texts.push_back(layer.texts[i].text);
    return texts;
}

TEST_F(SheetDrawing, SheetCutsPiecesAndWastesGoIntoTheDrawLayer)
{
    struct t_case
    {
        bool coloured;
        int32_t piece_brush[3];
        t_drawing_brush waste_brush;
    };
    const t_case cases[] = {
        {true, {0x0000ff, 0xff0000, 0xffffff}, {0xe0e0e0, fill_solid}},
        {false, {0xffffff, 0xffffff, 0xffffff}, {0, fill_hatch}},
    };
    t_result_sheet sheet = fixture_sheet();
    sheet.pieces.push_back(fixture_piece(700, 0, 100, 100, 0xffffff)); // no colour: white either way
    for (const t_case& c : cases)
    {
        SCOPED_TRACE(c.coloured);
        settings.show_color_pieces_2d = c.coloured;
        t_drawing built;
        build_sheet_drawing(sheet, built, settings);
        ASSERT_EQ(built.num_layers(), 1);
        const t_drawing_layer& layer = built.layers[0];
        EXPECT_EQ(layer.name.value_or(""), "draw");
        ASSERT_EQ(layer.rectangles.size(), 5u);
        const t_drawing_rectangle& outline = layer.rectangles[0];
        EXPECT_EQ(outline.width, 1000);
        EXPECT_EQ(outline.height, 500);
        EXPECT_EQ(outline.brush.fill_style, fill_none);
        for (int i = 0; i < 3; ++i)
        {
            const t_drawing_rectangle& piece = layer.rectangles[1 + i];
            EXPECT_EQ(piece.brush.colour, c.piece_brush[i]) << i;
            EXPECT_EQ(piece.brush.fill_style, fill_solid);
            EXPECT_EQ(piece.pen.colour, 0);
        }
        EXPECT_EQ(layer.rectangles[2].y, 300);
        EXPECT_EQ(layer.rectangles[2].height, 200);
        const t_drawing_rectangle& waste = layer.rectangles[4];
        EXPECT_EQ(waste.x, 600);
        EXPECT_EQ(waste.width, 400);
        EXPECT_EQ(waste.brush.colour, c.waste_brush.colour);
        EXPECT_EQ(waste.brush.fill_style, c.waste_brush.fill_style);
        ASSERT_EQ(layer.lines.size(), 2u);
        EXPECT_EQ(layer.lines[0].pen.colour, 0x00ff00);
        EXPECT_EQ(layer.lines[0].x1, 600);
        EXPECT_EQ(layer.lines[0].y2, 500);
        EXPECT_EQ(layer.lines[1].y1, 300);
    }
}

TEST_F(SheetDrawing, SheetSizesAndTitleSurroundTheSheet)
{
    t_result_sheet sheet = fixture_sheet();
    sheet.area_covered.from_double(438274.95);
    const t_drawing_layer& layer = build(sheet);
    EXPECT_EQ(layer.name.value_or(""), "text");
    ASSERT_EQ(layer.texts.size(), 3u);
    const std::string title = "Quantity=2 Area of utilized parts=87.654%  Oak 18"; // cut, not rounded
    EXPECT_EQ(texts_of(layer), (std::vector<std::string>{"1000", "500", title}));
    // Length centred above, width centred left and turned, title centred below.
    EXPECT_DOUBLE_EQ(layer.texts[0].x, 480);
    EXPECT_DOUBLE_EQ(layer.texts[0].y, 520);
    EXPECT_DOUBLE_EQ(layer.texts[1].x, -20);
    EXPECT_DOUBLE_EQ(layer.texts[1].y, 235);
    EXPECT_DOUBLE_EQ(layer.texts[1].angle, 90);
    EXPECT_DOUBLE_EQ(layer.texts[2].x, 500 - 5.0 * title.size());
    EXPECT_DOUBLE_EQ(layer.texts[2].y, 0);
    EXPECT_DOUBLE_EQ(layer.texts[2].angle, 0);
}

TEST_F(SheetDrawing, TitleVariants)
{
    struct t_case
    {
        const char* name;
        double length, width, covered;
        const char* label;
        const char* title;
        bool turned;
    };
    const t_case cases[] = {
        {"full", 1000, 500, 500000, "", "Quantity=2 Area of utilized parts=100.000%", false},
        {"square within 1e-6", 500, 500.0000001, 125000.1, "B",
         "Quantity=2 Area of utilized parts=50.000%  B", true},
        {"no area", 0, 0, 10, "", "Quantity=2 Area of utilized parts=0.000%", true},
    };
    for (const t_case& c : cases)
    {
        SCOPED_TRACE(c.name);
        t_result_sheet sheet = fixture_sheet();
        sheet.pieces.clear();
        sheet.wastes.clear();
        sheet.cuts.clear();
        sheet.board.length.from_double(c.length);
        sheet.board.width.from_double(c.width);
        sheet.board.label = c.label;
        sheet.area_covered.from_double(c.covered);
        const t_drawing_text& title = build(sheet).texts.at(2);
        EXPECT_EQ(title.text, c.title);
        EXPECT_DOUBLE_EQ(title.angle, c.turned ? 90 : 0);
        if (c.turned)
        {
            EXPECT_DOUBLE_EQ(title.x, c.length);
        }
    }
}

// Texts as wide as a font of their point size makes them: 0.6 of the size per byte.
class t_sized_text_measurer : public t_text_measurer
{
  public:
    double text_width(const char* text, const t_font_record& font, double factor) override
    {
        return 0.6 * font.size * std::strlen(text) * factor;
    }
    double text_height(const char*, const t_font_record& font, double factor) override
    {
        return 1.5 * font.size * factor;
    }
};

TEST_F(SheetDrawing, TitleShrinksAndThenBreaksToStayWholeInANarrowArea)
{
    struct t_case
    {
        const char* name;
        int32_t area_width, area_height;
        int32_t size;
        std::vector<std::string> lines;
    };
    // The title "Quantity=2 Area of utilized parts=87.654%  Oak 18" has 49
    // bytes: 294 pixels at size 10, 147 at the smallest size 5; its longer
    // line "Area of utilized parts=87.654%  Oak 18" has 38.
    const std::string one_line = "Quantity=2 Area of utilized parts=87.654%  Oak 18";
    const std::vector<std::string> two_lines = {"Quantity=2", "Area of utilized parts=87.654%  Oak 18"};
    const t_case cases[] = {
        {"room enough", 1040, 540, 10, {one_line}},
        {"a narrow panel", 300, 540, 8, {one_line}},
        {"the smallest size just enough", 190, 540, 5, {one_line}},
        {"two lines at a size one line could not take", 180, 540, 6, two_lines},
        {"two lines at the smallest size", 160, 540, 5, two_lines},
        // Not even the figures fit: the label gives way whole, the figures
        // stay.
        {"too narrow for any legible size", 60, 540, 5, {"Quantity=2", "Area of utilized parts=87.654%"}},
    };
    t_sized_text_measurer sized;
    for (const t_case& c : cases)
    {
        SCOPED_TRACE(c.name);
        t_result_sheet sheet = fixture_sheet();
        sheet.area_covered.from_double(438274.95);
        drawing.clear();
        build_sheet_drawing(sheet, drawing, settings);
        build_sheet_texts(sized, sheet, drawing, settings, font, c.area_width, 1.0, 1.0, c.area_height, 20);
        const t_drawing_layer& layer = drawing.layers.at(1);
        ASSERT_EQ(texts_of(layer, 2), c.lines);
        // The fit scale of the 1000 x 500 sheet in the area, beside 20 pixels of margin.
        const double scale = std::min((c.area_width - 40) / 1000.0, (c.area_height - 40) / 500.0);
        for (std::size_t i = 0; i < c.lines.size(); ++i)
        {
            const t_drawing_text& line = layer.texts.at(2 + i);
            EXPECT_EQ(line.font.size, c.size);
            EXPECT_EQ(line.font.name, font.name);
            EXPECT_DOUBLE_EQ(line.angle, 0);
            const double width = sized.text_width(line.text.c_str(), line.font, 1.0);
            if (c.area_width > 60)
            {
                EXPECT_LE(width, c.area_width - 40);
            }
            // Centred below the sheet, the second line under the first.
            EXPECT_NEAR(line.x + width / scale / 2, 500, 1e-9);
            EXPECT_NEAR(line.y, -(1.5 * c.size / scale) * static_cast<double>(i), 1e-9);
        }
        // The sizes of the sheet keep their font.
        EXPECT_EQ(layer.texts.at(0).font.size, 10);
    }

    // A square sheet has its title turned along its right side, no longer
    // than that side on the screen, whichever way the area is narrow: a
    // narrow panel leaves the sheet short and the title would run out past
    // the sheet's lower corner. The second line runs right of the first.
    const t_case square_cases[] = {
        {"a short area", 1040, 160, 5, two_lines},
        {"a narrow panel", 160, 1040, 5, two_lines},
        {"a panel just wide enough for one line", 340, 1040, 10, {one_line}},
    };
    for (const t_case& c : square_cases)
    {
        SCOPED_TRACE(std::string("square sheet in ") + c.name);
        t_result_sheet square = fixture_sheet();
        square.board.width = square.board.length;
        square.area_covered.from_double(2 * 438274.95);
        drawing.clear();
        build_sheet_drawing(square, drawing, settings);
        build_sheet_texts(sized, square, drawing, settings, font, c.area_width, 1.0, 1.0, c.area_height, 20);
        const t_drawing_layer& layer = drawing.layers.at(1);
        ASSERT_EQ(texts_of(layer, 2), c.lines);
        const double scale = std::min(c.area_width - 40, c.area_height - 40) / 1000.0;
        for (std::size_t i = 0; i < c.lines.size(); ++i)
        {
            const t_drawing_text& line = layer.texts.at(2 + i);
            EXPECT_EQ(line.font.size, c.size);
            EXPECT_DOUBLE_EQ(line.angle, 90);
            const double length = sized.text_width(line.text.c_str(), line.font, 1.0);
            EXPECT_LE(length, 1000 * scale);
            EXPECT_NEAR(line.y + length / scale / 2, 500, 1e-9);
            EXPECT_NEAR(line.x, 1000 + 1.5 * c.size / scale * static_cast<double>(i), 1e-9);
        }
    }
}

// The start of `label` that `shown` holds, one character more, its blanks
// at the end left out as a cut label's are.
std::string one_character_more(const std::string& label, const std::string& shown)
{
    std::size_t characters = 0;
    while (std::string(visible_start(label, characters)).size() < shown.size())
        ++characters;
    std::string more;
    do
    {
        more = std::string(visible_start(label, ++characters));
        more.erase(more.find_last_not_of(' ') + 1);
    } while (more.size() <= shown.size());
    return more;
}

// A board's label of any length leaves the title's figures whole, on the
// title's line as far as they fit on one at the smallest size: the label is
// what is cut, to the longest start that fits the room left beside them,
// with an ellipsis. A label of 5 000 characters broke the title after the
// quantity and centred its second line, the covered area and the label,
// on the sheet: it ran out of the area on both sides, and the covered area
// showed nowhere.
TEST_F(SheetDrawing, ALabelOfAnyLengthLeavesTheTitlesFiguresWholeAndIsCutToTheRoomLeft)
{
    struct t_case
    {
        const char* name;
        int32_t area_width, area_height;
        bool square;
        int32_t size;
        std::vector<std::string> figures;
    };
    // With the sized measurer the figures and the ellipsis after the two
    // blanks take 46 bytes, 0.6 of the size each: at size 10 276 pixels.
    const std::string figures = "Quantity=2 Area of utilized parts=87.654%";
    const std::vector<std::string> broken = {"Quantity=2", "Area of utilized parts=87.654%"};
    const t_case cases[] = {
        {"room enough", 1040, 540, false, 10, {figures}},
        {"a narrow panel", 300, 540, false, 9, {figures}},
        {"the figures on one line at the smallest size", 190, 540, false, 5, {figures}},
        {"the figures broken where one line cannot take them", 160, 540, false, 5, broken},
        {"a square sheet on a narrow panel", 300, 1040, true, 9, {figures}},
        {"a square sheet in a short area", 1040, 160, true, 5, broken},
    };
    std::string oak;
    while (oak.size() < 5000)
        oak += "Oak board ";
    const struct
    {
        const char* name;
        std::string label;
    } labels[] = {
        {"5 000 characters of words", oak},
        {"a megabyte in six scripts", megabyte_label()},
        {"5 000 letters of two marks each",
         []
         {
             std::string marked;
             for (int i = 0; i < 5000; ++i)
                 marked += "e\xCC\x81\xCC\x81";
             return marked;
         }()},
    };
    t_sized_text_measurer sized;
    for (const t_case& c : cases)
        for (const auto& l : labels)
        {
            SCOPED_TRACE(std::string(c.name) + ", " + l.name);
            t_result_sheet sheet = fixture_sheet();
            if (c.square)
                sheet.board.width = sheet.board.length;
            sheet.area_covered.from_double((c.square ? 2 : 1) * 438274.95);
            sheet.board.label = l.label.c_str();
            drawing.clear();
            build_sheet_drawing(sheet, drawing, settings);
            build_sheet_texts(sized, sheet, drawing, settings, font, c.area_width, 1.0, 1.0, c.area_height,
                              20);
            const std::vector<std::string> lines = texts_of(drawing.layers.at(1), 2);
            ASSERT_EQ(lines.size(), c.figures.size());
            // The room along the sheet's longer side, beside 20 pixels of margin.
            const double scale =
                std::min((c.area_width - 40) / 1000.0, (c.area_height - 40) / (c.square ? 1000.0 : 500.0));
            const double room = 1000 * scale;
            for (std::size_t i = 0; i < lines.size(); ++i)
            {
                const t_drawing_text& line = drawing.layers.at(1).texts.at(2 + i);
                EXPECT_EQ(line.font.size, c.size);
                EXPECT_DOUBLE_EQ(line.angle, c.square ? 90 : 0);
                EXPECT_EQ(line.text.rfind(c.figures[i], 0), 0u) << line.text;
                EXPECT_LE(sized.text_width(line.text.c_str(), line.font, 1.0), room);
            }
            // The label after the figures of the last line, its start as long
            // as the room takes with the ellipsis.
            const t_drawing_text& last = drawing.layers.at(1).texts.back();
            const std::string ellipsis = "\xE2\x80\xA6";
            const std::size_t start = c.figures.back().size() + 2;
            ASSERT_GE(last.text.size(), start + ellipsis.size());
            EXPECT_EQ(last.text.substr(start - 2, 2), "  ");
            ASSERT_EQ(last.text.substr(last.text.size() - ellipsis.size()), ellipsis);
            const std::string shown = last.text.substr(start, last.text.size() - start - ellipsis.size());
            EXPECT_EQ(l.label.compare(0, shown.size(), shown), 0) << "the label's start: " << shown;
            // It ends on a whole character: a letter keeps all its marks.
            std::size_t whole = 0;
            while (std::string(visible_start(l.label, whole)).size() < shown.size())
                ++whole;
            std::string whole_start(visible_start(l.label, whole));
            whole_start.erase(whole_start.find_last_not_of(' ') + 1);
            EXPECT_EQ(whole_start, shown) << "cut inside a character";
            const std::string longer =
                c.figures.back() + "  " + one_character_more(l.label, shown) + ellipsis;
            EXPECT_GT(sized.text_width(longer.c_str(), last.font, 1.0), room) << "a longer start fits too";
        }
}

TEST_F(SheetDrawing, TitleNumberIgnoresTheLocaleAndALongLabelIsCut)
{
    std::string label;
    for (int i = 0; i < 600; ++i)
        label += "\xc3\xa9"; // two bytes each
    const std::string title = compose_sheet_title(3, " ", 12.5, label.c_str());
    EXPECT_LE(title.size(), max_title_bytes);
    EXPECT_EQ(title.rfind("Quantity=3 Area of utilized parts=12.500%  \xc3\xa9", 0), 0u);
    // Cut between characters, never inside one.
    EXPECT_EQ(title.substr(title.size() - 2), "\xc3\xa9");

    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr)
    {
        EXPECT_EQ(compose_sheet_title(1, "; ", 87.654, ""), "Quantity=1; Area of utilized parts=87.654%");
        std::setlocale(LC_NUMERIC, "C");
    }
}

// A board's label goes into the title as every other label is drawn: on one
// line, each letter with its first 30 marks, the text after it kept.
TEST_F(SheetDrawing, TheTitleShowsItsLabelOnOneLineWithAtMostThirtyMarksALetter)
{
    for (const t_shown_label& c : board_labels())
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(compose_sheet_title(1, " ", 12.5, c.label.c_str()),
                  "Quantity=1 Area of utilized parts=12.500%  " + c.shown);
        t_result_sheet sheet = fixture_sheet();
        sheet.board.label = c.label.c_str();
        // The title's lines as drawn, after the two sizes.
        EXPECT_EQ(title_fault(texts_of(build(sheet), 2), c.shown), "");
    }
}

TEST_F(SheetDrawing, DisplayOptionsChooseThePieceTexts)
{
    struct t_case
    {
        const char* name;
        bool sizes, label, customer, waste_sizes;
        const char* piece_label;
        std::vector<std::string> texts; // after the sheet's three
    };
    // The 600 x 300 piece takes every layout's first choice; the 400 x 500
    // waste takes its sizes by the first layout.
    const t_case cases[] = {
        {"everything", true, true, true, false, "lab", {"600", "300", "lab", "cus"}},
        {"sizes and label", true, true, false, false, "lab", {"600", "300", "lab"}},
        {"sizes and customer", true, false, true, false, "lab", {"600", "300", "cus"}},
        {"sizes", true, false, false, false, "lab", {"600", "300"}},
        {"empty label counts as off", true, true, false, false, "", {"600", "300"}},
        {"a label of lines on one line", true, true, false, false, "l\na\r\nb", {"600", "300", "l a b"}},
        {"label and customer", false, true, true, false, "lab", {"lab", "cus"}},
        {"label", false, true, false, false, "lab", {"lab"}},
        {"customer", false, false, true, false, "lab", {"cus"}},
        {"nothing", false, false, false, false, "lab", {}},
        {"waste sizes alone", false, false, false, true, "lab", {"400", "500"}},
    };
    t_result_sheet sheet = fixture_sheet();
    sheet.pieces.resize(1);
    sheet.pieces[0].customer = "cus";
    for (const t_case& c : cases)
    {
        SCOPED_TRACE(c.name);
        settings.show_part_size_2d = c.sizes;
        settings.show_part_label_2d = c.label;
        settings.show_customer_name = c.customer;
        settings.show_waste_size_2d = c.waste_sizes;
        sheet.pieces[0].label = c.piece_label;
        EXPECT_EQ(texts_of(build(sheet), 3), c.texts);
    }
    // Each piece shows its own texts, whatever the piece before it held.
    sheet.pieces.push_back(fixture_piece(0, 300, 600, 200));
    sheet.pieces[0].label = "lab";
    sheet.pieces[1].label = "l\nb";
    sheet.pieces[1].customer = "other";
    settings.show_part_size_2d = settings.show_waste_size_2d = false;
    settings.show_part_label_2d = settings.show_customer_name = true;
    EXPECT_EQ(texts_of(build(sheet), 3), (std::vector<std::string>{"lab", "cus", "l b", "other"}));
}

TEST_F(SheetDrawing, MoreTextsFitAtAHigherZoom)
{
    settings.show_part_size_2d = true;
    t_result_sheet sheet = fixture_sheet();
    sheet.pieces = {fixture_piece(0, 0, 20, 15)};
    EXPECT_EQ(texts_of(build(sheet, 1.0), 3), std::vector<std::string>{});
    const t_drawing_layer& zoomed = build(sheet, 4.0);
    EXPECT_EQ(texts_of(zoomed, 3), (std::vector<std::string>{"20", "15"}));
    // In drawing units the texts shrink with the zoom: the length text sits at W + H, H = 20 / 4.
    EXPECT_DOUBLE_EQ(zoomed.texts[0].y, 505);
}

// The fixed measurer, or one of `per_byte` pixels a byte, that keeps the
// longest text it was handed.
class t_recording_measurer : public t_fixed_text_measurer
{
  public:
    explicit t_recording_measurer(double per_byte) : per_byte(per_byte) {}
    double text_width(const char* text, const t_font_record&, double factor) override
    {
        longest = std::max(longest, std::strlen(text));
        return per_byte * static_cast<double>(std::strlen(text)) * factor;
    }
    double per_byte;
    std::size_t longest = 0;
};

TEST_F(SheetDrawing, APieceTextIsMeasuredAndDrawnOnlyAsFarAsTheAreaCanShowItAtAnyZoom)
{
    const std::string& mixed = megabyte_label();
    const std::string long_a(20000, 'a');
    struct t_case
    {
        const char* name;
        std::string label, customer;
        double zoom;
        bool sizes;
        // The long texts drawn; each is what twice the 1040 pixels' area
        // shows of it, 2081 characters.
        std::size_t drawn;
        double per_byte = 10;
    };
    const t_case cases[] = {
        {"as long as twice the area shows, alone", std::string(2081, 'a'), "", 1.0, false, 1},
        {"one more, alone", std::string(2082, 'a'), "", 1.0, false, 1},
        {"a megabyte of six scripts, alone", mixed, "", 1.0, false, 1},
        {"a megabyte customer, alone", "", mixed, 1.0, false, 1},
        {"a megabyte label and a short customer", mixed, "cus", 1.0, false, 0},
        {"a short label and a megabyte customer", "lab", mixed, 1.0, false, 0},
        {"a megabyte label with the sizes", mixed, "", 1.0, true, 0},
        {"a megabyte customer with the sizes and a short label", "lab", mixed, 1.0, true, 0},
        {"at the top zoom, alone", std::string(5000, 'a'), "", 10.0, false, 1},
        {"at the top zoom, with the customer", long_a, long_a, 10.0, false, 0},
        // The piece is 6000 pixels long at this zoom: the cut label would
        // fit beside the sizes, the whole label does not.
        {"at the top zoom in narrow characters, with the sizes", long_a, "", 10.0, true, 0, 1},
    };
    t_result_sheet sheet = fixture_sheet();
    sheet.pieces.resize(1);
    settings.show_part_label_2d = true;
    settings.show_customer_name = true;
    for (const t_case& c : cases)
    {
        SCOPED_TRACE(c.name);
        settings.show_part_size_2d = c.sizes;
        sheet.pieces[0].label = c.label.c_str();
        sheet.pieces[0].customer = c.customer.c_str();
        t_recording_measurer recording(c.per_byte);
        drawing.clear();
        build_sheet_drawing(sheet, drawing, settings);
        build_sheet_texts(recording, sheet, drawing, settings, font, 1040, c.zoom, 1.0, 540, 20);
        const std::string label_seen = visible_line(c.label, 2081);
        const std::string customer_seen = visible_line(c.customer, 2081);
        // A longer text fits nothing: it is not measured, but alone, where
        // it is measured and drawn only as far as it covers twice the area.
        const bool cut = c.label.size() > 2081 || c.customer.size() > 2081;
        // Too wide for the piece with anything else: a long text shows
        // alone or not at all, centred on it, and never more of it than
        // twice the area, nor less.
        std::size_t drawn = 0;
        std::size_t longest_drawn = 100;
        for (const t_drawing_text& text : drawing.layers.at(1).texts)
            if (text.text.size() > 100)
            {
                longest_drawn = std::max(longest_drawn, text.text.size());
                const std::string& seen = label_seen.size() > 100 ? label_seen : customer_seen;
                const double width = c.per_byte * static_cast<double>(text.text.size());
                if (cut)
                {
                    // Its start that covers the area twice, from a start
                    // of half its characters that did not.
                    EXPECT_EQ(seen.compare(0, text.text.size(), text.text), 0);
                    EXPECT_GE(width, 2080);
                    EXPECT_LT(width, 2 * 2080);
                }
                else
                {
                    EXPECT_EQ(text.text, seen);
                }
                EXPECT_DOUBLE_EQ(text.x, 300 - width / c.zoom / 2);
                ++drawn;
            }
        EXPECT_EQ(drawn, c.drawn);
        EXPECT_LE(recording.longest, cut ? longest_drawn : std::max(label_seen.size(), customer_seen.size()));
    }
}
} // namespace
