#include "dialogs/window_captions.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stockitem.h>
#include <wx/window.h>

#include <algorithm>
#include <string>
#include <unordered_set>

void fit_to_new_captions(wxWindow& window)
{
    // The title bar's font is the window manager's; the bold face of the
    // toolkit's font stands for it.
    wxClientDC dc(&window);
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Bold());
    const int title_width = dc.GetTextExtent(window.GetLabel()).GetWidth() + title_bar_allowance;
    // As the least width, not only a width: the toolkit fits a window to
    // its contents again once it learns the window manager's frame, at its
    // first showing.
    window.SetMinClientSize(wxSize(title_width, -1));
    window.Layout();
    // Through the client size: the toolkit keeps a window that cannot be
    // resized at least as large as the client size last set on it (when it
    // was made), so a window fitted as a whole would not grow narrower for
    // shorter captions, and would stand off the centre it was placed at.
    if (wxSizer* sizer = window.GetSizer())
        sizer->Fit(&window);
    else
        window.Fit();
    if (window.GetClientSize().GetWidth() < title_width)
    {
        window.SetClientSize(title_width, window.GetClientSize().GetHeight());
        window.Layout();
    }
}

namespace
{
void relabel_buttons_of(wxSizer* sizer)
{
    if (auto* row = dynamic_cast<wxStdDialogButtonSizer*>(sizer))
    {
        for (wxButton* button : {row->GetAffirmativeButton(), row->GetApplyButton(), row->GetNegativeButton(),
                                 row->GetCancelButton(), row->GetHelpButton()})
            if (button)
                button->SetLabel(wxGetStockLabel(button->GetId()));
        return;
    }
    for (wxSizerItem* item : sizer->GetChildren())
        if (item->IsSizer())
            relabel_buttons_of(item->GetSizer());
}
} // namespace

void relabel_standard_buttons(wxWindow& window)
{
    if (wxSizer* sizer = window.GetSizer())
        relabel_buttons_of(sizer);
}

namespace
{
// Room beside a caption, as the grid leaves around its label text.
constexpr int caption_margin = 12;
} // namespace

void fit_columns_to_captions(wxGrid* grid)
{
    wxClientDC dc(grid->GetGridColLabelWindow());
    dc.SetFont(grid->GetLabelFont());
    for (int column = 0; column < grid->GetNumberCols(); ++column)
    {
        const int needed =
            std::min(dc.GetMultiLineTextExtent(grid->GetColLabelValue(column)).GetWidth() + caption_margin,
                     std::max(1, wxGetDisplaySize().GetWidth()));
        if (grid->IsColShown(column) && grid->GetColSize(column) < needed)
            grid->SetColSize(column, needed);
    }
}

namespace
{
// Most rows show their numbers, and numbers of the same digits in another
// order are as wide but for kerning between digits, which narrows a pair of
// them (a font that kerns "11" draws 110 a pixel narrower than 101) and so
// never makes the widest: one number of each set of digits is measured, a
// few thousand for 100 000 rows.
int widest_row_label(wxDC& dc, const wxGrid* grid)
{
    std::unordered_set<std::string> measured;
    int widest = 0;
    for (int row = 0; row < grid->GetNumberRows(); ++row)
    {
        const wxString label = grid->GetRowLabelValue(row);
        std::string key = label.utf8_string();
        if (!key.empty() && std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; }))
            std::sort(key.begin(), key.end());
        else
            key.insert(0, 1, '\n');
        if (measured.insert(key).second)
            widest = std::max(widest, dc.GetMultiLineTextExtent(label).GetWidth());
    }
    return widest;
}
} // namespace

void fit_row_label_area(wxGrid* grid, int least)
{
    wxClientDC dc(grid->GetGridRowLabelWindow());
    dc.SetFont(grid->GetLabelFont());
    const int width = std::max(least, widest_row_label(dc, grid) + caption_margin);
    if (grid->GetRowLabelSize() != width)
        grid->SetRowLabelSize(width);
}

void fit_label_areas_to_captions(wxGrid* grid)
{
    if (grid->GetRowLabelSize() > 0)
        fit_row_label_area(grid, grid->GetRowLabelSize());
    if (grid->GetColLabelSize() > 0)
    {
        wxClientDC dc(grid->GetGridColLabelWindow());
        dc.SetFont(grid->GetLabelFont());
        int tallest = 0;
        for (int column = 0; column < grid->GetNumberCols(); ++column)
            tallest =
                std::max(tallest, dc.GetMultiLineTextExtent(grid->GetColLabelValue(column)).GetHeight());
        if (grid->GetColLabelSize() < tallest + caption_margin)
            grid->SetColLabelSize(tallest + caption_margin);
    }
}
