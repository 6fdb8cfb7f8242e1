#pragma once
// Printouts printed with no printer present: through the toolkit's
// PostScript printer into a file (no dialog), turned into PDF and into one
// PNG per page (build/screenshots/<name>_page<n>.png); or one page drawn
// into a memory bitmap.

#include <wx/image.h>

#include <string>
#include <vector>

class wxPrintout;

// The folder of the running test's printed files: <pages>/<suite>.<test>,
// made when missing.
std::string page_folder();

// The pages of an A4 portrait print at `dpi` dots per inch; empty when the
// print or a conversion failed.
std::vector<wxImage> print_to_pdf_pages(wxPrintout& printout, const std::string& name, int dpi = 50);

// The pages of a PDF file at `dpi`, also saved as
// build/screenshots/<name>_page<n>.png; empty when the conversion failed.
std::vector<wxImage> rasterise_pdf(const std::string& pdf, const std::string& name, int dpi);

// Page `page` of the printout on a white width x height bitmap whose printer
// resolution is `ppi` (screen resolution 96); the page's OnPrintPage result
// in `printed`.
wxImage print_page_to_bitmap(wxPrintout& printout, int page, int width, int height, int ppi,
                             bool* printed = nullptr);

// Page `page` as the toolkit's print preview shows it at `zoom` % on an A4
// portrait page: the preview is opened through the program's own preview
// command, rendered by wxPrintPreview and painted by it onto a bitmap, and the
// paper inside its outline is returned. Both printouts are owned by the
// preview; null image when the preview did not open.
wxImage preview_page(wxPrintout* shown, wxPrintout* for_printing, int page, int zoom = 100);

// The drawing on a page as shares of the page, and the thickness of its
// thinnest outer text line (the first run of inked rows or columns met from
// any of the four sides) as a share of the page's height.
struct t_page_measures
{
    double left = 0, top = 0, right = 0, bottom = 0;
    double line = 0;
};
t_page_measures measure_page(const wxImage& page);

// Two page images side by side, with a grey gap, into <screenshots>/<name>.png.
void save_side_by_side(const wxImage& left, const wxImage& right, const std::string& name);

// The text layer of <page_folder>/<name>.pdf as pdftotext lays it out; empty when
// there is no such file.
std::string pdf_text(const std::string& name);

// Pixels of the rectangle that are not white.
int count_ink(const wxImage& image, int x, int y, int width, int height);
