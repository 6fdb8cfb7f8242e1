// Result sheets of a project in inches printed into a PDF file and shown in
// the toolkit's print preview: both choose the same text layouts, the
// preview's texts take the share of the page they take on paper at every
// zoom, and every printed text keeps clear of the paper's edges.

#include "app/interface_settings.h"
#include "drawing/ui_state.h"
#include "gui_pages.h"
#include "model/result_sheet.h"
#include "printing/printout_sheets.h"
#include "texts/ui_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace
{
using t_texts = std::vector<t_printout_sheets::t_placed_text>;

t_fractional_number inches(const char* text)
{
    t_fractional_number n;
    // A text that does not parse fails the test but still returns n, because the fatal ASSERT
    // macros of GoogleTest cannot be used in a function that returns a value.
    EXPECT_TRUE(n.parse(text, '.')) << text;
    return n;
}

t_placed_piece piece(const t_fractional_number& x, const t_fractional_number& y, const char* length,
                     const char* width, const char* label)
{
    t_placed_piece p;
    p.top_x = x;
    p.top_y = y;
    p.length = inches(length);
    p.width = inches(width);
    // The far corner is the near corner plus the size, so the two cannot disagree: a piece at 5
    // 3/4 with a length of 4 3/4 ends at 10 1/2.
    p.bottom_x = t_fractional_number::sum(x, p.length);
    p.bottom_y = t_fractional_number::sum(y, p.width);
    p.label.assign_text(label);
    p.color = 0xffffff;
    return p;
}

t_result_sheet board(const char* length, const char* width)
{
    t_result_sheet sheet;
    sheet.board.length = inches(length);
    sheet.board.width = inches(width);
    sheet.board.bottom_x = sheet.board.length;
    sheet.board.bottom_y = sheet.board.width;
    sheet.quantity = 1;
    return sheet;
}

// Drawer fronts side by side along the sheet (upright: `turned` false) or
// stacked across it, each 15 3/8 one way and the given size the other, so
// their texts come near the limits of one layout or another.
t_result_sheet drawer_fronts(const std::vector<const char*>& sizes, bool turned, const char* label)
{
    t_result_sheet sheet = board("49 3/8", "32");
    t_fractional_number at = t_fractional_number::from_int(0);
    const t_fractional_number zero = t_fractional_number::from_int(0);
    double covered = 0;
    for (const char* size : sizes)
    {
        const t_placed_piece p =
            turned ? piece(zero, at, "15 3/8", size, label) : piece(at, zero, size, "15 3/8", label);
        // The next piece starts where this one ends, along the sheet or across it. Nothing checks
        // that the row fits, so the sizes must add up to at most 49 3/8 upright or 32 turned; the
        // eight sizes in inch_plan come to 25 1/2 and fit both ways.
        at = t_fractional_number::sum(at, turned ? p.width : p.length);
        covered += p.length.to_double() * p.width.to_double();
        sheet.pieces.push_back(p);
    }
    // The covered area has to match the pieces: four fronts of 5 3/4 by 15 3/8 give 4 x 88.40625 =
    // 353.625 square inches.
    sheet.area_covered.from_double(covered);
    return sheet;
}

std::vector<t_result_sheet> inch_plan()
{
    return {
        drawer_fronts({"5 3/4", "5 3/4", "5 3/4", "5 3/4"}, false, ""),
        drawer_fronts({"5 3/4", "4 3/4", "3 7/8", "3 1/4", "2 5/8", "2 1/8", "1 3/4", "1 3/8"}, false, ""),
        drawer_fronts({"5 3/4", "4 3/4", "3 7/8", "3 1/4", "2 5/8", "2 1/8", "1 3/4", "1 3/8"}, true, ""),
        drawer_fronts({"6 1/8", "5 1/4", "4 1/2", "3 5/8", "2 7/8"}, false, "drawer front"),
    };
}

// The texts each printed page chose, by page number.
class t_recording_printout : public t_printout_sheets
{
  public:
    // The map is held by reference, so it must outlive the printout, including one that is handed
    // over to the preview.
    t_recording_printout(int direction, const std::vector<t_result_sheet>& sheets,
                         const t_interface_settings& settings, const t_ui_state& view,
                         std::map<int, t_texts>& record)
        : t_printout_sheets("My printout", direction, sheets, settings, view), record(record)
    {
    }
    bool OnPrintPage(int page) override
    {
        const bool printed = t_printout_sheets::OnPrintPage(page);
        // The texts are copied right after the base class has drawn the page, before another page
        // can replace them. A page drawn twice keeps the texts of its latest drawing.
        record[page] = last_page_texts;
        return printed;
    }

  private:
    std::map<int, t_texts>& record;
};

std::string describe(const t_texts& texts)
{
    // Only the wording, the order and whether a text is turned go into the string; places and font
    // sizes do not. Two layouts that differ in position alone therefore compare as equal.
    std::string out;
    for (const auto& t : texts)
        out += "[" + t.text + (t.angle != 0 ? " turned" : "") + "] ";
    return out;
}

struct t_word
{
    std::string text;
    double x_min, y_min, x_max, y_max;
};

struct t_pdf_page
{
    double width = 0, height = 0;
    std::vector<t_word> words;
};

// Every word of the PDF with its box in points, as pdftotext -bbox gives them.
std::vector<t_pdf_page> pdf_words(const std::string& pdf)
{
    const std::string html = pdf + ".bbox.html";
    std::remove(html.c_str());
    std::vector<t_pdf_page> pages;
    // When pdftotext is missing or fails, the result is empty. The caller must compare the number
    // of pages before it loops over them, or nothing would be checked.
    if (std::system(("pdftotext -bbox '" + pdf + "' '" + html + "' >/dev/null 2>&1").c_str()) != 0)
        return pages;
    std::ifstream in(html);
    const std::regex page_tag(R"re(<page width="([0-9.]+)" height="([0-9.]+)">)re");
    const std::regex word_tag(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    std::string line;
    std::smatch m;
    while (std::getline(in, line))
    {
        // A word belongs to the page whose tag was read last, so the lines must be taken in file
        // order. Words ahead of the first page tag are dropped.
        if (std::regex_search(line, m, page_tag))
            pages.push_back({std::stod(m[1]), std::stod(m[2]), {}});
        else if (std::regex_search(line, m, word_tag) && !pages.empty())
            pages.back().words.push_back(
                {m[5], std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])});
    }
    return pages;
}

bool inked(const wxImage& image, int x, int y)
{
    // All three channels must be dark: black and mid grey count, while pure red does not, since
    // its red channel is 255.
    return image.GetRed(x, y) < 160 && image.GetGreen(x, y) < 160 && image.GetBlue(x, y) < 160;
}

// The bottom line's width as a share of the page's width: the dark pixels
// below the sheet's lower edge, the lowest row that is dark across most of
// the page.
double bottom_line_share(const wxImage& page)
{
    const int w = page.GetWidth(), h = page.GetHeight();
    int edge = -1;
    for (int y = h - 1; y >= 0 && edge < 0; --y)
    {
        int dark = 0;
        for (int x = 0; x < w; ++x)
            dark += inked(page, x, y);
        // The search runs upwards and stops at the first row with more than half its pixels dark,
        // over 300 on a page 600 wide. If there is no such row, edge stays -1, the loop below is
        // skipped and the share is 0.
        if (dark > w / 2)
            edge = y;
    }
    int left = w, right = -1;
    // The row just below the edge is left out, so that a softened border is not taken for text.
    for (int y = edge + 2; edge >= 0 && y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (inked(page, x, y))
            {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    // Both end columns count: ink from column 60 to 359 is 300 pixels, a share of 0.5 on a page
    // 600 wide. Being a share, it can be compared between images of different resolution.
    return right < left ? 0.0 : double(right + 1 - left) / w;
}

struct t_paper_print : testing::Test
{
    t_paper_print()
    {
        fill_ui_texts_english();
        settings.show_color_pieces_2d = false;
        settings.show_part_size_2d = true;
        settings.show_part_label_2d = true;
        settings.font_print = t_font_record("DejaVu Sans", 10, false, false);
        // With the zoom level equal to the base zoom the screen's zoom does not enlarge the
        // printed sheet.
        view.zoom_level = view.base_zoom = t_ui_state::default_zoom;
        view.scale = 1.0;
    }

    t_interface_settings settings;
    std::vector<t_result_sheet> sheets = inch_plan();
    t_ui_state view;
};
} // namespace

TEST_F(t_paper_print, preview_and_paper_choose_the_same_text_layouts_at_every_zoom)
{
    std::map<int, t_texts> paper;
    t_recording_printout printed(print_automatic, sheets, settings, view, paper);
    ASSERT_EQ(print_to_pdf_pages(printed, "inch_plan_paper").size(), sheets.size());
    ASSERT_EQ(paper.size(), sheets.size());
    for (const int zoom : {50, 100, 200})
        for (int page = 1; page <= static_cast<int>(sheets.size()); ++page)
        {
            // A fresh map for each preview keeps out the texts of an earlier zoom. Only the first
            // of the two printouts records. If the page is never drawn, shown[page] is an empty
            // list and differs from any paper page with texts.
            std::map<int, t_texts> shown;
            const wxImage preview = preview_page(
                new t_recording_printout(print_automatic, sheets, settings, view, shown),
                new t_printout_sheets("My printout", print_automatic, sheets, settings, view), page, zoom);
            ASSERT_TRUE(preview.IsOk());
            EXPECT_EQ(describe(shown[page]), describe(paper[page]))
                << "page " << page << " at " << zoom << " %";
        }
}

TEST_F(t_paper_print, preview_texts_take_the_share_of_the_page_they_take_on_paper)
{
    // The PostScript printer writes its texts in the PostScript standard
    // faces; a monospaced font comes out in Courier, whose letters are as
    // wide as the preview's, so the two pages compare letter for letter.
    settings.font_print = t_font_record("DejaVu Sans Mono", 10, false, false);
    // A single sheet printed as it is keeps its lower edge and bottom line horizontal, which
    // bottom_line_share needs.
    const std::vector<t_result_sheet> one = {sheets[0]};
    t_printout_sheets printed("My printout", print_as_it_is, one, settings, view);
    const std::vector<wxImage> paper = print_to_pdf_pages(printed, "inch_sheet_paper", 150);
    ASSERT_EQ(paper.size(), 1u);
    const double on_paper = bottom_line_share(paper[0]);
    // A share of 0 means that no edge or no text was found. Without this limit, two pages that
    // both failed to show the line would agree at 0.
    ASSERT_GT(on_paper, 0.2);
    for (const int zoom : {50, 100, 200})
    {
        const wxImage preview =
            preview_page(new t_printout_sheets("My printout", print_as_it_is, one, settings, view),
                         new t_printout_sheets("My printout", print_as_it_is, one, settings, view), 1, zoom);
        ASSERT_TRUE(preview.IsOk());
        save_side_by_side(preview, paper[0], "inch_sheet_preview_" + std::to_string(zoom) + "_and_paper");
        // The tolerance is relative: for a share of 0.5 on paper the preview may be off by 0.01,
        // or 6 pixels on a page 600 wide.
        EXPECT_NEAR(bottom_line_share(preview), on_paper, 0.02 * on_paper) << "at " << zoom << " %";
    }
}

TEST_F(t_paper_print, every_printed_text_keeps_four_millimetres_from_the_paper_edges)
{
    // At 25.4 mm and 72 points to the inch this is about 11.34 points, the unit of the word boxes.
    constexpr double four_mm = 4.0 / 25.4 * 72;
    for (const int direction : {print_as_it_is, print_rotated, print_automatic})
    {
        std::map<int, t_texts> unused;
        t_recording_printout printed(direction, sheets, settings, view, unused);
        // The direction in the name gives each print a PDF of its own, and the same name is used
        // below to find that file for pdf_words.
        const std::string name = "inch_plan_edges_" + std::to_string(direction);
        ASSERT_EQ(print_to_pdf_pages(printed, name).size(), sheets.size());
        const std::vector<t_pdf_page> pages = pdf_words(page_folder() + "/" + name + ".pdf");
        ASSERT_EQ(pages.size(), sheets.size()) << name;
        for (std::size_t p = 0; p < pages.size(); ++p)
        {
            // A page without words would pass the loop below unchecked, so it counts as a failure.
            ASSERT_FALSE(pages[p].words.empty()) << name;
            for (const t_word& word : pages[p].words)
            {
                const std::string where = name + " page " + std::to_string(p + 1) + " \"" + word.text + "\"";
                EXPECT_GE(word.x_min, four_mm) << where;
                EXPECT_GE(word.y_min, four_mm) << where;
                // The right and lower limits come from the page's own size: on a page 595 points
                // wide a word must end by about 583.66.
                EXPECT_LE(word.x_max, pages[p].width - four_mm) << where;
                EXPECT_LE(word.y_max, pages[p].height - four_mm) << where;
            }
        }
    }
}
