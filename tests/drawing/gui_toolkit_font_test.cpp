/*
 * Checks the conversions between the toolkit's wxFont and the program's t_font_record in both
 * directions, and the fallback for a face that is not installed. Fonts and records often start
 * with values the call has to overwrite, so that a field it leaves alone shows up. The tests ask
 * for DejaVu faces and expect them back by name, so these must be installed where the tests run.
 */
#include "drawing/toolkit_font.h"

#include <gtest/gtest.h>
#include <wx/settings.h>

namespace
{
wxFont font_of(double points, wxFontWeight weight, wxFontStyle style)
{
    // The size is set again below through the fractional setter, so that 10.5 points reach the
    // record unrounded by this helper.
    wxFont font(wxFontInfo(10).FaceName("DejaVu Sans"));
    font.SetFractionalPointSize(points);
    font.SetNumericWeight(weight);
    font.SetStyle(style);
    return font;
}

TEST(ToolkitFont, StoringKeepsOnlyBoldAndItalic)
{
    struct t_case
    {
        double points;
        int weight;
        wxFontStyle style;
        int32_t size;
        bool bold, italic;
    };
    // Bold is not a threshold: 700 counts, but 600 and 800 do not. A slanted style is not italic
    // either, and 10.5 points are stored as 11.
    const t_case cases[] = {
        {12, 400, wxFONTSTYLE_NORMAL, 12, false, false}, {12, 700, wxFONTSTYLE_ITALIC, 12, true, true},
        {12, 600, wxFONTSTYLE_NORMAL, 12, false, false}, {12, 800, wxFONTSTYLE_NORMAL, 12, false, false},
        {12, 400, wxFONTSTYLE_SLANT, 12, false, false},  {10.5, 400, wxFONTSTYLE_NORMAL, 11, false, false},
    };
    for (const t_case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.points << " pt, weight " << c.weight);
        t_font_record record("old", 1, true, true);
        store_font_in_record(font_of(c.points, static_cast<wxFontWeight>(c.weight), c.style), record);
        EXPECT_EQ(record.name, "DejaVu Sans");
        EXPECT_EQ(record.size, c.size);
        EXPECT_EQ(record.bold, c.bold);
        EXPECT_EQ(record.italic, c.italic);
    }
}

TEST(ToolkitFont, RecordsMakeFontsAndComeBackTheSame)
{
    for (const t_font_record& record :
         {t_font_record("DejaVu Serif", 14, false, true), t_font_record("DejaVu Sans", 9, true, false),
          t_font_record("DejaVu Sans Mono", 11, true, true)})
    {
        SCOPED_TRACE(record.name);
        // Underline, bold and 30 points must all be replaced. Of the first two records, whose
        // flags are opposite, one is not bold, so a leftover bold fails there.
        wxFont font(wxFontInfo(30).Underlined().Bold());
        make_font_from_record(font, record);
        EXPECT_TRUE(font.IsOk());
        EXPECT_FALSE(font.GetUnderlined());
        t_font_record back;
        store_font_in_record(font, back);
        EXPECT_EQ(back.name, record.name);
        EXPECT_EQ(back.size, record.size);
        EXPECT_EQ(back.bold, record.bold);
        EXPECT_EQ(back.italic, record.italic);
    }
}

TEST(ToolkitFont, ScaledFontsCutThePointSize)
{
    struct t_case
    {
        int32_t size;
        double factor;
        int expected;
    };
    // A factor that would leave no point at all gives the smallest real font.
    for (const t_case& c : {t_case{12, 4.17, 50}, t_case{12, 0.5, 6}, t_case{12, 1.0, 12},
                            t_case{12, 0.01, 1}, t_case{0, 1.0, 1}, t_case{-5, 2.0, 1}})
    {
        SCOPED_TRACE(testing::Message() << c.size << " x " << c.factor);
        wxFont font = *wxNORMAL_FONT;
        make_scaled_font_from_record(font, t_font_record("DejaVu Sans", c.size, false, false), c.factor);
        EXPECT_TRUE(font.IsOk());
        // For example 12 x 4.17 = 50.04 gives 50, while 0.12, 0 and -10 all end at 1.
        EXPECT_EQ(font.GetPointSize(), c.expected);
    }
}

TEST(ToolkitFont, AMissingFaceGivesNoValidFontAndIsReplaced)
{
    for (const char* face : {"No Such Face 8271", "Caf\xc3\xa9 Missing"})
    {
        SCOPED_TRACE(face);
        t_font_record record(face, 10, false, true);
        wxFont font = *wxNORMAL_FONT;
        make_font_from_record(font, record);
        EXPECT_FALSE(font.IsOk());
        // The record is repaired, not the font: its face changes and its size goes from 10 to 12.
        // A font must then be made again from the record.
        set_default_font_record(record);
        wxFont replaced = *wxNORMAL_FONT;
        make_font_from_record(replaced, record);
        EXPECT_TRUE(replaced.IsOk());
        EXPECT_NE(record.name, face);
        EXPECT_EQ(record.size, 12);
        EXPECT_TRUE(record.bold);
    }
}
TEST(ToolkitFont, AnEmptyRecordTakesTheDesktopFont)
{
    const wxFont desktop = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    t_font_record record("", 3, true, false);
    set_default_font_record(record);
    EXPECT_EQ(record.name, std::string(desktop.GetFaceName().utf8_str()));
    EXPECT_EQ(record.size, desktop.GetPointSize());
    EXPECT_TRUE(record.italic);
    EXPECT_FALSE(record.bold);

    // A face that exists is left alone; 13 points would show a replaced size.
    t_font_record named("DejaVu Serif", 13, false, true);
    set_default_font_record(named);
    EXPECT_EQ(named.name, "DejaVu Serif");
    EXPECT_EQ(named.size, 13);
}
} // namespace
