/*
 * Turns wxPrintout pages into images with no printer and measures what is drawn on them. A
 * printout goes through the PostScript printer into a .ps file, ps2pdf turns that into a PDF, and
 * pdftoppm into one PNG per page, which is read back as a wxImage. The steps share the running
 * test's folder from page_folder, so pdf_text can later read the PDF that print_to_pdf_pages left
 * under the same name. Two shorter ways draw a single page into a memory bitmap, directly or
 * through the print preview. The remaining functions work on the pixels of such images.
 */
#include "gui_pages.h"

#include "printing/print_jobs.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcps.h>
#include <wx/generic/printps.h>
#include <wx/print.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
// Runs the command through the shell with its output discarded. Callers put paths in single
// quotes, so that a path with blanks stays one argument.
bool run(const std::string& command)
{
    // A tool that is not installed makes the shell return a non-zero status, so it counts as a
    // failure like any other.
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}
} // namespace

std::string page_folder()
{
    // Tests of one program run at once on different displays and print
    // under the same names: each keeps its files in a folder of its own.
    std::filesystem::path folder(QUIL_PAGE_DIR);
    // Outside a running test there is no test info, and the base folder itself is used.
    if (const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info())
        folder /= std::string(test->test_suite_name()) + "." + test->name();
    std::filesystem::create_directories(folder);
    return folder.string();
}

std::vector<wxImage> print_to_pdf_pages(wxPrintout& printout, const std::string& name, int dpi)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(page_folder());
    fs::create_directories(QUIL_SCREENSHOT_DIR);
    const fs::path ps = folder / (name + ".ps");
    const fs::path pdf = folder / (name + ".pdf");
    // Output of an earlier run goes first, so that it cannot be taken for this run's when the
    // printer or ps2pdf writes nothing.
    fs::remove(ps);
    fs::remove(pdf);

    wxPrintData data;
    data.SetPrintMode(wxPRINT_MODE_FILE);
    data.SetFilename(ps.string());
    data.SetPaperId(wxPAPER_A4);
    data.SetOrientation(wxPORTRAIT);
    wxPrintDialogData dialog_data(data);
    // Every page: the printer takes the range as asked and clamps it to the printout's pages.
    dialog_data.SetAllPages(true);
    dialog_data.SetFromPage(1);
    dialog_data.SetToPage(9999);
    wxPostScriptPrinter printer(&dialog_data);
    std::vector<wxImage> pages;
    // The last argument turns off the print dialog, which would wait for a user.
    if (!printer.Print(nullptr, &printout, false))
    {
        ADD_FAILURE() << "the PostScript printer failed for " << name;
        return pages;
    }
    if (!run("ps2pdf '" + ps.string() + "' '" + pdf.string() + "'"))
    {
        ADD_FAILURE() << "ps2pdf failed for " << name;
        return pages;
    }
    return rasterise_pdf(pdf.string(), name, dpi);
}

std::vector<wxImage> rasterise_pdf(const std::string& pdf, const std::string& name, int dpi)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(page_folder());
    fs::create_directories(QUIL_SCREENSHOT_DIR);
    // Pages of an earlier run are removed below: after a run of three pages, a run of two would
    // otherwise still find page 3 and return it.
    std::vector<wxImage> pages;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind(name + "-", 0) == 0)
            fs::remove(entry.path());
    const fs::path prefix = folder / name;
    if (!run("pdftoppm -r " + std::to_string(dpi) + " -png '" + pdf + "' '" + prefix.string() + "'"))
    {
        ADD_FAILURE() << "pdftoppm failed for " << name;
        return pages;
    }
    // pdftoppm numbers the pages with as many digits as the last one needs.
    for (int page = 1;; ++page)
    {
        // Page 3 is looked for as 3, 03, 003 and 0003. The first page found under none of these
        // names ends the loop, so the page count need not be known.
        fs::path png;
        for (int digits = 1; digits <= 4 && png.empty(); ++digits)
        {
            std::string number = std::to_string(page);
            while (static_cast<int>(number.size()) < digits)
                number = "0" + number;
            const fs::path candidate = folder / (name + "-" + number + ".png");
            if (fs::exists(candidate))
                png = candidate;
        }
        if (png.empty())
            break;
        wxImage image(png.string(), wxBITMAP_TYPE_PNG);
        image.SaveFile(std::string(QUIL_SCREENSHOT_DIR) + "/" + name + "_page" + std::to_string(page) +
                           ".png",
                       wxBITMAP_TYPE_PNG);
        pages.push_back(image);
    }
    return pages;
}

// Does for one page what the print framework does: hands the printout a DC, resolutions and page
// size, then calls OnPrintPage. OnPreparePrinting and OnBeginDocument are not called, so the
// printout must be able to draw without them.
wxImage print_page_to_bitmap(wxPrintout& printout, int page, int width, int height, int ppi, bool* printed)
{
    wxBitmap bitmap(width, height, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    printout.SetDC(&dc);
    printout.SetPPIScreen(96, 96);
    printout.SetPPIPrinter(ppi, ppi);
    printout.SetPageSizePixels(width, height);
    printout.SetPaperRectPixels(wxRect(0, 0, width, height));
    // The range reported is not used: `page` goes to OnPrintPage even when it lies outside it.
    int min_page = 0, max_page = 0, from = 0, to = 0;
    printout.GetPageInfo(&min_page, &max_page, &from, &to);
    const bool result = printout.OnPrintPage(page);
    if (printed)
        *printed = result;
    // The printout must not keep a pointer to the local DC, and the bitmap has to be released by
    // the DC before its pixels are read.
    printout.SetDC(nullptr);
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

wxImage preview_page(wxPrintout* shown, wxPrintout* for_printing, int page, int zoom)
{
    // The preview takes its paper from the default print data.
    wxPreviewFrame* frame = preview_printouts(nullptr, shown, for_printing);
    if (!frame)
        return wxImage();
    wxPrintPreviewBase* preview = frame->GetControlBar()->GetPrintPreview();
    // Zoom and page are set before the rendering, so that PaintPage finds the page asked for at
    // the size asked for.
    preview->SetZoom(zoom);
    preview->SetCurrentPage(page);
    preview->UpdatePageRendering();
    wxPreviewCanvas* canvas = preview->GetCanvas();
    // Has to be larger than the paper with its outline at the zoom used, or the scans below would
    // end at the bitmap's edge instead of the paper's.
    const wxSize size(2400, 2400);
    wxBitmap bitmap(size, 24);
    {
        wxMemoryDC dc(bitmap);
        // Magenta marks what the preview leaves unpainted; the scans below compare with exactly
        // this colour.
        dc.SetBackground(wxBrush(wxColour(255, 0, 255)));
        dc.Clear();
        preview->PaintPage(canvas, dc);
    }
    frame->Destroy();
    const wxImage painted = bitmap.ConvertToImage();
    // The paper is the white page in its black outline; the shadow falls
    // below and to the right of it, so the outline's top edge ends where the
    // paper ends and its left edge likewise.
    const auto background = [&](int x, int y)
    { return painted.GetRed(x, y) == 255 && painted.GetGreen(x, y) == 0 && painted.GetBlue(x, y) == 255; };
    // Scanning row by row, the first painted pixel is the top left corner of the outline. Setting
    // `top` ends the outer loop too.
    int left = -1, top = -1;
    for (int y = 0; y < size.y && top < 0; ++y)
        for (int x = 0; x < size.x; ++x)
            if (!background(x, y))
            {
                left = x;
                top = y;
                break;
            }
    if (top < 0)
        return wxImage();
    int right = left, bottom = top;
    while (right + 1 < size.x && !background(right + 1, top))
        ++right;
    while (bottom + 1 < size.y && !background(left, bottom + 1))
        ++bottom;
    // The outline itself is left out: with left 40 and right 140 the paper is columns 41 to 139, a
    // width of 99.
    return painted.GetSubImage(wxRect(left + 1, top + 1, right - left - 1, bottom - top - 1));
}

namespace
{
// One dark channel is enough, so coloured ink counts. Pixels of 200 and more in all channels, such
// as the pale edge of a smoothed letter, do not.
bool inked(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) < 200 || image.GetGreen(x, y) < 200 || image.GetBlue(x, y) < 200;
}

// Lengths of the first inked run met walking inwards along one axis.
int first_run(const std::vector<bool>& lines)
{
    // For blank, blank, ink, ink, ink, blank, ink the result is 3; with no ink at all it is 0.
    std::size_t i = 0;
    while (i < lines.size() && !lines[i])
        ++i;
    std::size_t j = i;
    while (j < lines.size() && lines[j])
        ++j;
    return static_cast<int>(j - i);
}
} // namespace

// Marks which rows and columns hold ink and derives everything from these two lists. A page
// without ink gives left and top 1, right and bottom 0.
t_page_measures measure_page(const wxImage& page)
{
    const int w = page.GetWidth(), h = page.GetHeight();
    std::vector<bool> rows(static_cast<std::size_t>(h)), columns(static_cast<std::size_t>(w));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (inked(page, x, y))
                rows[static_cast<std::size_t>(y)] = columns[static_cast<std::size_t>(x)] = true;
    t_page_measures m;
    const auto first = [](const std::vector<bool>& v)
    { return static_cast<int>(std::find(v.begin(), v.end(), true) - v.begin()); };
    // One past the last inked index: of 10 entries with the last ink at index 7, the backward
    // search stops after 2, and 10 - 2 is 8.
    const auto last = [](const std::vector<bool>& v) {
        return static_cast<int>(v.size()) -
               static_cast<int>(std::find(v.rbegin(), v.rend(), true) - v.rbegin());
    };
    m.left = double(first(columns)) / w;
    m.right = double(last(columns)) / w;
    m.top = double(first(rows)) / h;
    m.bottom = double(last(rows)) / h;
    const std::vector<bool> rows_up(rows.rbegin(), rows.rend());
    const std::vector<bool> columns_left(columns.rbegin(), columns.rend());
    // Both row and column runs are pixel counts, so the smallest can be taken over all four sides
    // and divided by the height alone.
    const int line =
        std::min({first_run(rows), first_run(rows_up), first_run(columns), first_run(columns_left)});
    m.line = double(line) / h;
    return m;
}

std::string pdf_text(const std::string& name)
{
    const std::filesystem::path folder(page_folder());
    const std::filesystem::path text = folder / (name + ".txt");
    // A text file left from before must not be read when pdftotext fails.
    std::filesystem::remove(text);
    if (!run("pdftotext -layout '" + (folder / (name + ".pdf")).string() + "' '" + text.string() + "'"))
        return std::string();
    std::ifstream in(text);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void save_side_by_side(const wxImage& left, const wxImage& right, const std::string& name)
{
    std::filesystem::create_directories(QUIL_SCREENSHOT_DIR);
    constexpr int gap = 20;
    wxImage both(left.GetWidth() + gap + right.GetWidth(), std::max(left.GetHeight(), right.GetHeight()));
    // The grey fill shows in the gap and below the shorter image. Images 100 and 80 wide give 200
    // in all, the right one starting at 120.
    both.SetRGB(wxRect(0, 0, both.GetWidth(), both.GetHeight()), 128, 128, 128);
    both.Paste(left, 0, 0);
    both.Paste(right, left.GetWidth() + gap, 0);
    both.SaveFile(std::string(QUIL_SCREENSHOT_DIR) + "/" + name + ".png", wxBITMAP_TYPE_PNG);
}

// The rectangle is clipped to the image: x -5 with width 10 counts columns 0 to 4. The limit of
// 245 takes in paler pixels than measure_page does.
int count_ink(const wxImage& image, int x, int y, int width, int height)
{
    int count = 0;
    for (int j = std::max(0, y); j < std::min(image.GetHeight(), y + height); ++j)
        for (int i = std::max(0, x); i < std::min(image.GetWidth(), x + width); ++i)
            if (image.GetRed(i, j) < 245 || image.GetGreen(i, j) < 245 || image.GetBlue(i, j) < 245)
                ++count;
    return count;
}
