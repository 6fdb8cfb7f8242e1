#include "printing/printout_sheets.h"

#include "app/interface_settings.h"
#include "drawing/device_mapping.h"
#include "drawing/renderer.h"
#include "drawing/sheet_drawing.h"
#include "drawing/ui_state.h"
#include "model/result_sheet.h"
#include "printing/print_jobs.h"

#include <wx/dc.h>

#include <algorithm>

namespace
{
// The margin of a layout: one line of the print font plus 10 device units.
int32_t text_margin(wxDC& dc, const t_font_record& font, double factor)
{
    const t_drawing_text probe = t_drawing_text::init_with_font_record("W", font);
    return get_text_height(dc, probe, factor) + 10;
}

// One orientation of a sheet on the page: its drawing fitted to the area
// (the page, or the page with its sides exchanged) inside a text margin.
struct t_layout
{
    t_layout(wxDC& dc, const t_result_sheet& sheet, const t_interface_settings& settings, double factor,
             int32_t area_width, int32_t area_height)
        : factor(factor), area_width(area_width), area_height(area_height),
          margin(text_margin(dc, settings.font_print, factor))
    {
        build_sheet_drawing(sheet, drawing, settings);
        drawing.compute_bounds();
        compute_fit_scale(area_width, area_height, margin, fit, drawing);
    }

    double factor;
    int32_t area_width;
    int32_t area_height;
    int32_t margin;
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
    const t_page_factor factor = page_factor(*this);
    int width = 0, height = 0;
    dc->GetSize(&width, &height);

    const double view_scale = view.scale > 0 ? view.scale : 1.0;
    const double scroll_x = view.offset_x / view_scale;
    const double scroll_y = view.offset_y / view_scale;
    const double zoom = view.base_zoom > 0 ? static_cast<double>(view.zoom_level) / view.base_zoom : 1.0;
    const double upright_factor = factor.y;
    const double turned_factor = factor.x;
    // Both layouts are built whatever the direction: the automatic choice
    // compares their scales. The turned one fits the page's sides exchanged.
    t_layout upright(*dc, sheet, settings, upright_factor, width, height);
    t_layout turned(*dc, sheet, settings, turned_factor, height, width);
    last_page_turned = print_turned(direction, upright.fit, turned.fit);
    t_layout& chosen = last_page_turned ? turned : upright;
    build_sheet_texts(*dc, sheet, chosen.drawing, settings, settings.font_print, chosen.area_width, 1.0,
                      chosen.factor, chosen.area_height, chosen.margin);
    if (last_page_turned)
        paint_drawing(true, chosen.drawing, *dc, width, height, 0, 0, chosen.fit * zoom, chosen.factor,
                      scroll_y, -scroll_x, chosen.margin, true);
    else
        paint_drawing(true, chosen.drawing, *dc, width, height, 0, 0, chosen.fit * zoom, chosen.factor,
                      -scroll_x, scroll_y, chosen.margin, false);
    return true;
}
