#include "printing/printout_sheets.h"

#include "app/interface_settings.h"
#include "drawing/device_mapping.h"
#include "drawing/renderer.h"
#include "drawing/sheet_drawing.h"
#include "drawing/ui_state.h"
#include "model/result_sheet.h"
#include "printing/print_jobs.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>

#include <algorithm>
#include <cmath>

namespace
{
constexpr double millimetres_per_inch = 25.4;

// Where a page's texts may go, in paper units (the printer's dots). A
// printer that reports no unprintable border (a PDF, PostScript, GTK's print
// to file) still gets this much, the border common printers cannot print.
constexpr double min_unprintable_mm = 4.0;
// The blank between the page's texts and that border: the 10 pixels the
// preview shows at 100 %, kept as the same length on paper.
constexpr double text_gap_screen_pixels = 10.0;

// The page as the paper has it. The layout is made in paper units and then
// drawn scaled by to_dc: 1 on paper, the preview bitmap's share of the
// paper in a preview, so both choose the same layout and show the same page.
struct t_page_frame
{
    int32_t width = 0;
    int32_t height = 0;
    double to_dc = 1.0;
    double printer_ppi_x = 96;
    double printer_ppi_y = 96;
    double screen_ppi_x = 96;
    double screen_ppi_y = 96;
    // Inset from the page's edges that keeps texts inside the printable area.
    double border = 0;
};

t_page_frame page_frame(wxPrintout& printout, wxDC& dc)
{
    t_page_frame frame;
    int dc_width = 0, dc_height = 0;
    dc.GetSize(&dc_width, &dc_height);
    int page_width = 0, page_height = 0;
    printout.GetPageSizePixels(&page_width, &page_height);
    if (page_width <= 0 || page_height <= 0)
    {
        page_width = dc_width;
        page_height = dc_height;
    }
    frame.width = std::max(page_width, 1);
    frame.height = std::max(page_height, 1);
    if (dc_width > 0 && dc_height > 0)
        frame.to_dc = std::min(double(dc_width) / frame.width, double(dc_height) / frame.height);

    int x = 0, y = 0;
    printout.GetPPIPrinter(&x, &y);
    if (x <= 0 || y <= 0)
    {
        const wxSize ppi = dc.GetPPI();
        x = ppi.x;
        y = ppi.y;
    }
    if (x > 0 && y > 0)
    {
        frame.printer_ppi_x = x;
        frame.printer_ppi_y = y;
    }
    printout.GetPPIScreen(&x, &y);
    if (x <= 0 || y <= 0)
    {
        x = screen_ppi_x;
        y = screen_ppi_y;
    }
    if (x > 0 && y > 0)
    {
        frame.screen_ppi_x = x;
        frame.screen_ppi_y = y;
    }

    // The paper around the printable page, as the printer reports it: what
    // it cannot print on a side counts toward that side's minimum.
    const wxRect paper = printout.GetPaperRectPixels();
    double reported = 0;
    if (paper.width > 0 && paper.height > 0)
        reported = std::min({double(-paper.x), double(-paper.y), double(paper.GetRight() + 1 - frame.width),
                             double(paper.GetBottom() + 1 - frame.height)});
    const double ppi = std::max(frame.printer_ppi_x, frame.printer_ppi_y);
    frame.border = std::max(0.0, min_unprintable_mm / millimetres_per_inch * ppi - std::max(reported, 0.0));
    return frame;
}

// One orientation of a sheet on the page: its drawing fitted to the area
// (the page, or the page with its sides exchanged) inside a margin of the
// border, the gap and one line of the print font, all in paper units.
struct t_layout
{
    t_layout(t_text_measurer& measurer, const t_page_frame& frame, const t_result_sheet& sheet,
             const t_interface_settings& settings, double factor, int32_t area_width, int32_t area_height)
        : factor(factor), area_width(area_width), area_height(area_height)
    {
        const double gap = text_gap_screen_pixels * factor;
        margin = to_device_coordinate(
            std::ceil(frame.border + gap + measurer.text_height("W", settings.font_print, factor)));
        build_sheet_drawing(sheet, drawing, settings);
        drawing.compute_bounds();
        compute_fit_scale(area_width, area_height, margin, fit, drawing);
    }

    double factor;
    int32_t area_width;
    int32_t area_height;
    int32_t margin = 0;
    t_drawing drawing;
    double fit = 1.0;
};
} // namespace

bool print_turned(int direction, double upright_fit, double turned_fit)
{
    if (direction == print_as_it_is)
        return false;
    if (direction == print_automatic)
        return upright_fit < turned_fit;
    return true;
}

t_printout_sheets::t_printout_sheets(const wxString& title, int direction,
                                     const std::vector<t_result_sheet>& sheets,
                                     const t_interface_settings& settings, const t_ui_state& view)
    : wxPrintout(title), direction(direction), sheets(sheets), settings(settings), view(view)
{
}

t_printout_sheets::~t_printout_sheets() = default;

bool t_printout_sheets::OnBeginDocument(int start_page, int end_page)
{
    return wxPrintout::OnBeginDocument(start_page, end_page);
}

bool t_printout_sheets::HasPage(int page)
{
    return page >= 1 && page <= static_cast<int>(sheets.size());
}

void t_printout_sheets::GetPageInfo(int* min_page, int* max_page, int* from_page, int* to_page)
{
    const int pages = static_cast<int>(sheets.size());
    *min_page = 1;
    *max_page = pages;
    *from_page = 1;
    *to_page = pages;
}

bool t_printout_sheets::OnPrintPage(int page)
{
    wxDC* dc = GetDC();
    if (!dc || !HasPage(page))
        return false;
    const t_result_sheet& sheet = sheets[static_cast<std::size_t>(page - 1)];
    const t_page_frame frame = page_frame(*this, *dc);
    int width = 0, height = 0;
    dc->GetSize(&width, &height);

    // Texts are measured for the paper on a context of their own, whatever
    // draws the page: a preview's small bitmap would measure them in other
    // proportions and choose other layouts than the paper.
    wxBitmap measuring_bitmap(1, 1);
    wxMemoryDC measuring_dc(measuring_bitmap);
    t_dc_text_measurer measurer(measuring_dc);

    const double view_scale = view.scale > 0 ? view.scale : 1.0;
    const double scroll_x = view.offset_x / view_scale;
    const double scroll_y = view.offset_y / view_scale;
    const double zoom = view.base_zoom > 0 ? static_cast<double>(view.zoom_level) / view.base_zoom : 1.0;
    // Printer dots per screen dot.
    const double upright_factor = frame.printer_ppi_y / frame.screen_ppi_y;
    const double turned_factor = frame.printer_ppi_x / frame.screen_ppi_x;
    // Both layouts are built whatever the direction: the automatic choice
    // compares their scales. The turned one fits the page's sides exchanged.
    t_layout upright(measurer, frame, sheet, settings, upright_factor, frame.width, frame.height);
    t_layout turned(measurer, frame, sheet, settings, turned_factor, frame.height, frame.width);
    last_page_turned = print_turned(direction, upright.fit, turned.fit);
    t_layout& chosen = last_page_turned ? turned : upright;
    build_sheet_texts(measurer, sheet, chosen.drawing, settings, settings.font_print, chosen.area_width, 1.0,
                      chosen.factor, chosen.area_height, chosen.margin);
    last_page_texts.clear();
    for (const t_drawing_layer& layer : chosen.drawing.layers)
        for (const t_drawing_text& text : layer.texts)
            last_page_texts.push_back({text.text, text.angle});

    const double to_dc = frame.to_dc;
    const int32_t margin = to_device_coordinate(chosen.margin * to_dc);
    if (last_page_turned)
        paint_drawing(true, chosen.drawing, *dc, width, height, 0, 0, chosen.fit * zoom * to_dc,
                      chosen.factor * to_dc, scroll_y, -scroll_x, margin, true);
    else
        paint_drawing(true, chosen.drawing, *dc, width, height, 0, 0, chosen.fit * zoom * to_dc,
                      chosen.factor * to_dc, -scroll_x, scroll_y, margin, false);
    return true;
}
