#include "gui_pages.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcps.h>
#include <wx/generic/printps.h>
#include <wx/print.h>

#include <cstdlib>
#include <filesystem>

namespace
{
bool run(const std::string& command)
{
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}
} // namespace

std::vector<wxImage> print_to_pdf_pages(wxPrintout& printout, const std::string& name, int dpi)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(QUIL_PAGE_DIR);
    fs::create_directories(folder);
    fs::create_directories(QUIL_SCREENSHOT_DIR);
    const fs::path ps = folder / (name + ".ps");
    const fs::path pdf = folder / (name + ".pdf");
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
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind(name + "-", 0) == 0)
            fs::remove(entry.path());
    const fs::path prefix = folder / name;
    if (!run("pdftoppm -r " + std::to_string(dpi) + " -png '" + pdf.string() + "' '" + prefix.string() + "'"))
    {
        ADD_FAILURE() << "pdftoppm failed for " << name;
        return pages;
    }
    // pdftoppm numbers the pages with as many digits as the last one needs.
    for (int page = 1;; ++page)
    {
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
    int min_page = 0, max_page = 0, from = 0, to = 0;
    printout.GetPageInfo(&min_page, &max_page, &from, &to);
    const bool result = printout.OnPrintPage(page);
    if (printed)
        *printed = result;
    printout.SetDC(nullptr);
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

int count_ink(const wxImage& image, int x, int y, int width, int height)
{
    int count = 0;
    for (int j = std::max(0, y); j < std::min(image.GetHeight(), y + height); ++j)
        for (int i = std::max(0, x); i < std::min(image.GetWidth(), x + width); ++i)
            if (image.GetRed(i, j) < 245 || image.GetGreen(i, j) < 245 || image.GetBlue(i, j) < 245)
                ++count;
    return count;
}
