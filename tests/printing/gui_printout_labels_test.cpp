// Adhesive labels: pages of rows x columns cells filled left to right, top to
// bottom, each label with its size line, label, date and custom text.

#include "app/laid_out_texts.h"
#include "gui_pages.h"
#include "model/part.h"
#include "printing/label_layout.h"
#include "printing/printout_adhesive_labels.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>

namespace
{
// The length is a whole number while the width may carry decimals, as 400.5 does below. Without a
// label argument the label is empty.
t_part part_of(int length, double width, int quantity, const char* label = "")
{
    t_part part;
    part.length = t_fractional_number::from_int(length);
    part.width.from_double(width);
    part.quantity = quantity;
    part.label.assign_text(label);
    return part;
}

struct t_label_print : testing::Test
{
    t_label_print()
    {
        // Only the size line stays on; a test switches on the further lines it needs. Rows and
        // columns keep their defaults, and the tests with 24, 25 and 34 labels rely on those
        // giving 24 cells a page.
        layout.font = t_font_record("DejaVu Sans", 10, false, false);
        layout.show_label = layout.show_date = layout.show_custom_text1 = false;
        layout.text1.assign_text("");
    }

    // Which cells of a width x height page hold ink in their first text line.
    std::vector<bool> inked_cells(const wxImage& page)
    {
        // The cells are located from the image's own size and the present layout, so call this
        // before changing layout for another print. The result is in reading order, cell 0 at the
        // top left.
        const t_label_page_geometry g = label_page_geometry(page.GetWidth(), page.GetHeight(), layout);
        std::vector<bool> cells;
        for (int i = 0; i < layout.num_rows * layout.num_cols; ++i)
            cells.push_back(
                count_ink(page, g.text_x(i, layout.num_cols), g.text_y(i, layout.num_cols), 60, 12) > 0);
        return cells;
    }

    t_adhesive_labels_settings layout;
};
} // namespace

TEST_F(t_label_print, pagination_into_pdf)
{
    // Quantities add up across the parts: 20 + 5 makes 25 labels, one more than the 24 cells of a
    // page, hence 2 pages. Exactly 24 must not open a second page.
    const struct
    {
        const char* name;
        std::vector<t_part> parts;
        std::size_t pages;
    } cases[] = {
        {"labels_24", {part_of(600, 400, 24)}, 1},
        {"labels_24_10", {part_of(600, 400, 24, "A"), part_of(300, 200, 10, "B")}, 2},
        {"labels_5", {part_of(600, 400, 5)}, 1},
        {"labels_25", {part_of(600, 400, 20), part_of(300, 200, 5)}, 2},
    };
    for (const auto& c : cases)
    {
        t_printout_adhesive_labels printout(c.parts, layout, "Adhesive labels");
        EXPECT_EQ(printout.page_count, static_cast<int>(c.pages)) << c.name;
        EXPECT_EQ(print_to_pdf_pages(printout, c.name).size(), c.pages) << c.name;
    }
}

TEST_F(t_label_print, cells_filled_in_reading_order)
{
    const std::vector<t_part> parts = {part_of(600, 400, 24, "A"), part_of(300, 200, 10, "B")};
    t_printout_adhesive_labels printout(parts, layout, "Adhesive labels");
    ASSERT_EQ(printout.label_count, 34);
    const wxImage first = print_page_to_bitmap(printout, 1, 600, 800, 96);
    const wxImage second = print_page_to_bitmap(printout, 2, 600, 800, 96);
    second.SaveFile(std::string(QUIL_SCREENSHOT_DIR) + "/labels_page2_memory.png", wxBITMAP_TYPE_PNG);
    const std::vector<bool> full = inked_cells(first);
    const std::vector<bool> rest = inked_cells(second);
    for (int i = 0; i < 24; ++i)
    {
        EXPECT_TRUE(full[i]) << "page 1, cell " << i;
        // Page 2 holds the 10 labels of B: rows 1 to 3 full, row 4 one label.
        EXPECT_EQ(rest[i], i < 10) << "page 2, cell " << i;
    }
    bool printed = true;
    print_page_to_bitmap(printout, 3, 600, 800, 96, &printed);
    EXPECT_TRUE(printed) << "a page without labels draws nothing and succeeds";
    EXPECT_FALSE(printout.OnPrintPage(1)) << "no device context";

    // Margins of 0: the first text starts at the page's corner.
    layout.paper_top_margin_percent = layout.paper_left_margin_percent = layout.paper_bottom_margin_percent =
        layout.paper_right_margin_percent = layout.label_margin_percent = 0;
    // The printout from the start of the test is printed again, not rebuilt, so the zero margins
    // can take effect only if it reads layout while drawing rather than a copy made in its
    // constructor.
    const wxImage corner = print_page_to_bitmap(printout, 1, 600, 800, 96);
    EXPECT_GT(count_ink(corner, 0, 0, 40, 14), 0);
}

TEST_F(t_label_print, lines_of_a_label)
{
    const std::vector<t_part> parts = {part_of(600, 400.5, 1, "")};
    EXPECT_EQ(label_size_line(parts[0]), "600 x 400.5");
    t_part fraction = part_of(600, 0, 1);
    // 400 and 1/2 is the same width as the 400.5 above, yet the line must keep the form the number
    // was given in: decimals stay decimals, a fraction stays a fraction.
    fraction.width.init_parts(1, 2, 400);
    EXPECT_EQ(label_size_line(fraction), "600 x 400 1/2");

    // An empty label still takes its line: the date is on the third line.
    layout.show_label = true;
    layout.show_date = true;
    layout.num_rows = layout.num_cols = 1;
    t_printout_adhesive_labels printout(parts, layout, "Adhesive labels");
    const wxImage page = print_page_to_bitmap(printout, 1, 600, 800, 96);
    page.SaveFile(std::string(QUIL_SCREENSHOT_DIR) + "/labels_date_line.png", wxBITMAP_TYPE_PNG);
    const t_label_page_geometry g = label_page_geometry(600, 800, layout);
    wxBitmap measuring(8, 8, 24);
    wxMemoryDC dc(measuring);
    dc.SetFont(wxFont(wxFontInfo(10).FaceName("DejaVu Sans")));
    // One line's height gives the bands to look at: the size from 0, the label from 1 x line and
    // the date from 2 x line below the text's start. The middle band is cut by a pixel above and
    // below, so the edges of neighbouring lines do not count.
    const int line = dc.GetTextExtent("600 x 400.5").GetHeight();
    EXPECT_GT(count_ink(page, g.left + g.inner, g.top + g.inner, 200, line), 0) << "size line";
    EXPECT_EQ(count_ink(page, g.left + g.inner, g.top + g.inner + line + 1, 200, line - 2), 0)
        << "blank label line";
    EXPECT_GT(count_ink(page, g.left + g.inner, g.top + g.inner + 2 * line, 200, line), 0) << "date";
}

TEST_F(t_label_print, a_label_prints_whole_within_its_room_and_on_its_one_line)
{
    layout.show_label = true;
    layout.num_rows = 2;
    layout.num_cols = 1;
    const t_label_page_geometry g = label_page_geometry(600, 800, layout);
    wxBitmap measuring(8, 8, 24);
    wxMemoryDC dc(measuring);
    dc.SetFont(wxFont(wxFontInfo(10).FaceName("DejaVu Sans")));
    const int line = dc.GetTextExtent("600 x 400").GetHeight();
    // A line from the text's start to its label's right edge shows a
    // character a pixel.
    const std::size_t room = static_cast<std::size_t>(g.cell_width - g.inner) + 1;
    std::string lines;
    for (int i = 0; i < 10000; ++i)
        lines += "line\n";
    std::string marks = "a";
    // Each round adds two bytes, so the text is 1 + 30 x 2 = 61 bytes long but shows as one
    // letter. It must be laid out uncut.
    for (int i = 0; i < 30; ++i)
        marks += "\xCC\x81";
    struct t_case
    {
        const char* name;
        std::string first, second;
        // The longest text laid out, bytes.
        std::size_t laid_out;
    };
    const t_case cases[] = {
        {"a label as long as its room", std::string(room, 'i'), "B", room},
        {"one more", std::string(room + 1, 'i'), "B", room},
        {"a label of ten thousand lines", lines, "B", room},
        {"a letter with its marks below a label", "A", marks, marks.size()},
    };
    for (const t_case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::vector<t_part> parts = {part_of(600, 400, 1, c.first.c_str()),
                                           part_of(600, 400, 1, c.second.c_str())};
        t_printout_adhesive_labels printout(parts, layout, "Adhesive labels");
        // The record of laid out texts is emptied before each print. Otherwise the room bytes of
        // an earlier case could hide the 61 bytes of the last one.
        forget_laid_out_texts();
        const wxImage page = print_page_to_bitmap(printout, 1, 600, 800, 96);
        page.SaveFile(page_folder() + "/" + c.name + ".png", wxBITMAP_TYPE_PNG);
        EXPECT_EQ(longest_laid_out_text(), c.laid_out);
        // Each label's size line and label, nothing below them in either label.
        for (int i = 0; i < 2; ++i)
        {
            // The strip begins under the two lines a label may use, with 2 pixels to spare, and
            // ends at the cell's lower edge. Ink there would mean that a label wrapped or that its
            // line breaks were drawn.
            const int below = g.text_y(i, 1) + 2 * line + 2;
            const int end = g.top + (i + 1) * g.cell_height;
            EXPECT_EQ(count_ink(page, 0, below, 600, end - below), 0) << "label " << i;
        }
    }
}

// A label longer than its label prints nothing on the label beside it, which
// belongs to another piece.
TEST_F(t_label_print, a_long_label_stays_off_the_label_beside_it)
{
    layout.show_label = true;
    layout.num_rows = 1;
    layout.num_cols = 2;
    const t_label_page_geometry g = label_page_geometry(600, 800, layout);
    // 2000 wide letters need far more than half a page. The second part's label is empty, so ink
    // on its label line can come only from the first one.
    const std::vector<t_part> parts = {part_of(600, 400, 1, std::string(2000, 'W').c_str()),
                                       part_of(600, 400, 1, "")};
    t_printout_adhesive_labels printout(parts, layout, "Adhesive labels");
    const wxImage page = print_page_to_bitmap(printout, 1, 600, 800, 96);
    page.SaveFile(page_folder() + "/two_labels_side_by_side.png", wxBITMAP_TYPE_PNG);
    wxBitmap measuring(8, 8, 24);
    wxMemoryDC dc(measuring);
    dc.SetFont(wxFont(wxFontInfo(10).FaceName("DejaVu Sans")));
    const int line = dc.GetTextExtent("600 x 400").GetHeight();
    const int second = g.left + g.cell_width;
    const int label_line = g.text_y(1, 2) + line;
    // Without this check a printout that left the long label out altogether would pass the next
    // one.
    EXPECT_GT(count_ink(page, g.text_x(0, 2), label_line, second - g.text_x(0, 2), line), 0);
    EXPECT_EQ(count_ink(page, second, label_line, 600 - second, line), 0);
}
