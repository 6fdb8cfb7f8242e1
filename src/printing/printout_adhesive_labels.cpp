#include "printing/printout_adhesive_labels.h"

#include "core/visible_text.h"
#include "drawing/toolkit_font.h"
#include "model/part.h"
#include "printing/label_layout.h"
#include "printing/print_jobs.h"
#include "printing/printout_sheets.h"

#include <wx/datetime.h>
#include <wx/dc.h>

#include <algorithm>

wxString label_size_line(const t_part& part)
{
    return wxString::FromUTF8(part.length.to_text('.') + " x " + part.width.to_text('.'));
}

namespace
{
// A text drawn on one line from (x, y) inside its own label: as much of it
// as reaches the label's right edge, its line breaks drawn as spaces (its
// label gives it one line). It is clipped to its label, or below to its line
// where the line runs past the label's foot: what ran on would be printed on
// the labels beside and below, which belong to other pieces, and a letter's
// stacked marks on the label above.
void draw_in_label(wxDC& dc, const std::string& text, int x, int y, int line_height, const wxRect& label)
{
    const std::string shown = visible_line(text, characters_in_line(label.GetRight() + 1 - x));
    const int bottom = std::max(label.GetBottom(), y + line_height - 1);
    const wxDCClipper clip(dc, wxRect(label.GetTopLeft(), wxPoint(label.GetRight(), bottom)));
    dc.DrawText(wxString::FromUTF8(shown.data(), shown.size()), x, y);
}
} // namespace

t_printout_adhesive_labels::t_printout_adhesive_labels(const std::vector<t_part>& parts,
                                                       const t_adhesive_labels_settings& layout,
                                                       const wxString& title)
    : wxPrintout(title), parts(parts), layout(layout)
{
    const t_adhesive_labels_settings bounded = bounded_label_settings(layout);
    label_count = count_labels(parts);
    page_count = count_label_pages(label_count, bounded.num_rows, bounded.num_cols);
}

t_printout_adhesive_labels::~t_printout_adhesive_labels() = default;

bool t_printout_adhesive_labels::OnBeginDocument(int start_page, int end_page)
{
    return wxPrintout::OnBeginDocument(start_page, end_page);
}

bool t_printout_adhesive_labels::HasPage(int page)
{
    return page >= 1 && page <= page_count;
}

void t_printout_adhesive_labels::GetPageInfo(int* min_page, int* max_page, int* from_page, int* to_page)
{
    *min_page = 1;
    *max_page = page_count;
    *from_page = 1;
    *to_page = page_count;
}

bool t_printout_adhesive_labels::OnPrintPage(int page)
{
    wxDC* dc = GetDC();
    if (!dc)
        return false;
    // The layout may have changed since the counts were fixed: it is bounded
    // again, and labels are taken only while the parts still have them.
    const t_adhesive_labels_settings s = bounded_label_settings(layout);
    int width = 0, height = 0;
    dc->GetSize(&width, &height);
    dc->SetFont(make_drawable_scaled_font(s.font, page_factor(*this).x));
    dc->SetTextForeground(*wxBLACK);

    const int64_t per_page = static_cast<int64_t>(s.num_rows) * s.num_cols;
    int64_t on_page = page < page_count ? per_page : label_count - (page_count - 1) * per_page;
    on_page = std::min(on_page, per_page);
    if (page < 1 || on_page <= 0)
        return true;

    const t_label_page_geometry geometry = label_page_geometry(width, height, s);
    const wxString date = wxDateTime::Now().Format("%x");

    t_label_source source = label_source(parts, (page - 1) * per_page);
    for (int32_t i = 0; i < on_page && source.part >= 0; ++i)
    {
        const t_part& part = parts[static_cast<std::size_t>(source.part)];
        const int x = geometry.text_x(i, s.num_cols);
        int y = geometry.text_y(i, s.num_cols);
        const wxRect label(x - geometry.inner, y - geometry.inner, geometry.cell_width, geometry.cell_height);
        const wxString size_line = label_size_line(part);
        dc->DrawText(size_line, x, y);
        const int line_height = dc->GetTextExtent(size_line).GetHeight();
        y += line_height;
        if (s.show_label)
        {
            if (!part.label.is_empty())
                draw_in_label(*dc, part.label.str(), x, y, line_height, label);
            y += line_height;
        }
        if (s.show_date)
        {
            dc->DrawText(date, x, y);
            y += line_height;
        }
        if (s.show_custom_text1 && !s.text1.is_empty())
            draw_in_label(*dc, s.text1.str(), x, y, line_height, label);
        source = next_label_source(parts, source);
    }
    return true;
}
