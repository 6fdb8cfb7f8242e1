// Grids printed page by page: the rows up to the last that holds text, the
// column labels on every page, hidden columns left out, wide tables shrunk.

#include "gui_pages.h"
#include "printing/printout_grid.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/grid.h>

#include <memory>

namespace
{
bool is_red_pixel(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) > 200 && image.GetGreen(x, y) < 60 && image.GetBlue(x, y) < 60;
}

struct t_grid_print : testing::Test
{
    t_grid_print()
    {
        frame = new wxFrame(nullptr, wxID_ANY, "grid");
        grid = new wxGrid(frame, wxID_ANY);
        grid->CreateGrid(100, 3);
        grid->SetRowLabelSize(30);
        grid->SetColLabelSize(25);
        grid->SetDefaultRowSize(20, true);
        for (int column = 0; column < 3; ++column)
        {
            grid->SetColSize(column, 80);
            grid->SetColLabelValue(column, wxString::Format("Column%d", column));
        }
        // A check-box column whose cells never count as text.
        grid->SetColFormatBool(2);
        for (int row = 0; row < 100; ++row)
            grid->SetCellValue(row, 2, "1");
    }
    ~t_grid_print() override { frame->Destroy(); }

    void fill_rows(int count)
    {
        for (int row = 0; row < count; ++row)
            grid->SetCellValue(row, 0, wxString::Format("row %d", row + 1));
    }

    wxFrame* frame = nullptr;
    wxGrid* grid = nullptr;
};
} // namespace

TEST_F(t_grid_print, rows_up_to_the_last_with_text_and_the_header_on_every_page)
{
    // Every row empty: one page with the column labels only.
    {
        t_printout_grid printout(grid, "PIECES");
        EXPECT_EQ(printout.last_row, -1);
        const std::vector<wxImage> pages = print_to_pdf_pages(printout, "grid_empty", 72);
        ASSERT_EQ(pages.size(), 1u);
        const wxImage& page = pages[0];
        const int margin = page.GetHeight() / 100;
        EXPECT_GT(count_ink(page, 0, margin, page.GetWidth(), 25), 20) << "column labels";
        EXPECT_EQ(count_ink(page, 0, margin + 30, page.GetWidth(), page.GetHeight() - 2 * margin - 30), 0);
    }
    // Rows 1 and 3 hold text: rows 1 to 3 print, the empty row 2 among them.
    grid->SetCellValue(0, 0, "first");
    grid->SetCellValue(2, 1, "third ");
    {
        t_printout_grid printout(grid, "PIECES");
        EXPECT_EQ(printout.last_row, 2);
        EXPECT_TRUE(is_grid_row_empty(grid, 1));
        EXPECT_FALSE(is_grid_row_empty(grid, 2));
        ASSERT_EQ(print_to_pdf_pages(printout, "grid_three_rows", 72).size(), 1u);
    }
    // 100 rows of text at 20 screen pixels: almost 21 inches, two A4 pages,
    // each starting with the column labels.
    fill_rows(100);
    t_printout_grid printout(grid, "STOCK");
    const std::vector<wxImage> pages = print_to_pdf_pages(printout, "grid_long", 72);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(printout.page_count, static_cast<int>(pages.size()));
    for (const wxImage& page : pages)
    {
        const int margin = page.GetHeight() / 100;
        EXPECT_GT(count_ink(page, 40, margin, page.GetWidth(), 15), 20) << "column labels";
        EXPECT_GT(count_ink(page, 0, margin + 25, 30, 20), 5) << "first row number";
    }
    EXPECT_FALSE(printout.HasPage(0));
    EXPECT_FALSE(printout.HasPage(printout.page_count + 1));
}

TEST_F(t_grid_print, cells_placed_by_label_sizes_hidden_columns_and_shrinking)
{
    fill_rows(3);
    // Red cells in the last text column show where it is printed.
    for (int row = 0; row < 3; ++row)
        grid->SetCellBackgroundColour(row, 1, *wxRED);
    constexpr int width = 600, height = 800, margin = 8; // height / 100
    {
        t_printout_grid printout(grid, "PIECES");
        const wxImage page = print_page_to_bitmap(printout, 1, width, height, 96);
        // One printer dot per screen pixel: column 1 begins at the margin plus
        // the row labels (30) and column 0 (80), row 0 below the column labels (25).
        EXPECT_TRUE(is_red_pixel(page, margin + 30 + 80 + 2, margin + 25 + 2));
        EXPECT_FALSE(is_red_pixel(page, margin + 30 + 80 - 2, margin + 25 + 2));
        EXPECT_FALSE(is_red_pixel(page, margin + 30 + 80 + 2, margin + 25 - 2));
    }
    {
        // Column 0 hidden: column 1 closes up to the row labels.
        grid->SetColSize(0, 0);
        t_printout_grid printout(grid, "PIECES");
        const wxImage page = print_page_to_bitmap(printout, 1, width, height, 96);
        EXPECT_TRUE(is_red_pixel(page, margin + 30 + 2, margin + 25 + 2));
        grid->SetColSize(0, 80);
    }
    {
        // Twice the usable width: everything prints at half the scale.
        grid->SetColSize(0, 2 * (width - 2 * margin) - 30 - 80 - 80);
        t_printout_grid printout(grid, "PIECES");
        const wxImage page = print_page_to_bitmap(printout, 1, width, height, 96);
        page.SaveFile(std::string(QUIL_SCREENSHOT_DIR) + "/grid_shrunk.png", wxBITMAP_TYPE_PNG);
        const int column_1 = margin + (30 + grid->GetColSize(0)) / 2;
        EXPECT_TRUE(is_red_pixel(page, column_1 + 2, margin + 12 + 2));
        EXPECT_TRUE(is_red_pixel(page, column_1 + 38, margin + 12 + 2));
        EXPECT_FALSE(is_red_pixel(page, column_1 + 42, margin + 12 + 2));
    }
    // Without a device context nothing is printed.
    t_printout_grid printout(grid, "PIECES");
    EXPECT_FALSE(printout.OnPrintPage(1));
}

TEST_F(t_grid_print, page_range_with_and_without_a_device_context)
{
    // The print dialog asks for the range before there is a device context:
    // every output is set, and to the pages that the print then has.
    fill_rows(100);
    t_printout_grid printout(grid, "STOCK");
    int min_page = -7, max_page = -7, from = -7, to = -7;
    printout.GetPageInfo(&min_page, &max_page, &from, &to);
    EXPECT_EQ(min_page, 1);
    EXPECT_EQ(from, 1);
    EXPECT_EQ(to, max_page);
    const std::vector<wxImage> pages = print_to_pdf_pages(printout, "grid_page_range", 72);
    EXPECT_EQ(max_page, static_cast<int>(pages.size()));
    ASSERT_EQ(pages.size(), 2u);

    // Without a device context but with the printer's page and resolution as
    // the framework sets them before it has a DC: the same range.
    t_printout_grid told(grid, "STOCK");
    told.SetPPIScreen(96, 96);
    told.SetPPIPrinter(720, 720);
    told.SetPageSizePixels(5953, 8419); // A4 at 720 dots per inch
    min_page = max_page = from = to = -7;
    told.GetPageInfo(&min_page, &max_page, &from, &to);
    EXPECT_EQ(min_page, 1);
    EXPECT_EQ(max_page, 2);
    EXPECT_EQ(from, 1);
    EXPECT_EQ(to, 2);
}
