#pragma once
// Printouts printed with no printer present: through the toolkit's
// PostScript printer into a file (no dialog), turned into PDF and into one
// PNG per page (build/screenshots/<name>_page<n>.png); or one page drawn
// into a memory bitmap.

#include <wx/image.h>

#include <string>
#include <vector>

class wxPrintout;

// The pages of an A4 portrait print at `dpi` dots per inch; empty when the
// print or a conversion failed.
std::vector<wxImage> print_to_pdf_pages(wxPrintout& printout, const std::string& name, int dpi = 50);

// Page `page` of the printout on a white width x height bitmap whose printer
// resolution is `ppi` (screen resolution 96); the page's OnPrintPage result
// in `printed`.
wxImage print_page_to_bitmap(wxPrintout& printout, int page, int width, int height, int ppi,
                             bool* printed = nullptr);

// Pixels of the rectangle that are not white.
int count_ink(const wxImage& image, int x, int y, int width, int height);
