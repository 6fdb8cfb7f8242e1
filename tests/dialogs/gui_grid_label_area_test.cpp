// A grid's row labels fitted to their captions: the label area as wide as
// the widest label and its margin, though the rows are many, numbered or
// named, in fonts that kern their digits or not.

#include "dialogs/window_captions.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/grid.h>

#include <algorithm>
#include <string>

namespace
{
struct t_label_case
{
    const char* face;
    int points;
    int rows;
    // A row named instead of numbered; -1 for none.
    int named_row;
};

// Loma kerns "11": 110 is a pixel narrower than 101.
const t_label_case cases[] = {{"DejaVu Sans", 9, 9, -1},
                              {"DejaVu Sans", 9, 12345, 3},
                              {"Loma", 11, 21111, -1},
                              {"Nimbus Roman", 14, 1111, 1000}};
} // namespace

TEST(grid_label_area, as_wide_as_the_widest_row_label)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "labels");
    for (const t_label_case& c : cases)
    {
        SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.rows));
        auto* grid = new wxGrid(frame, wxID_ANY);
        grid->CreateGrid(c.rows, 1);
        grid->SetLabelFont(wxFont(wxFontInfo(c.points).FaceName(c.face)));
        grid->SetRowLabelSize(20);
        if (c.named_row >= 0)
            grid->SetRowLabelValue(c.named_row, "Total used area");
        wxClientDC dc(grid->GetGridColLabelWindow());
        dc.SetFont(grid->GetLabelFont());
        int widest = 0;
        for (int row = 0; row < c.rows; ++row)
            widest = std::max(widest, dc.GetMultiLineTextExtent(grid->GetRowLabelValue(row)).GetWidth());
        fit_label_areas_to_captions(grid);
        // 12: the room the grid leaves beside a caption.
        EXPECT_EQ(grid->GetRowLabelSize(), std::max(20, widest + 12));
        grid->Destroy();
    }
    frame->Destroy();
}
