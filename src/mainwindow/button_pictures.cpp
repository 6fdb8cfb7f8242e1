/*
 * Draws the button pictures as vector shapes and returns them as bitmaps with a transparent
 * background. Shapes are given on a grid of 32 by 32 units, and a scale set once on the graphics
 * context fits them to the requested size. Small helpers set the pen and brush or draw a reusable
 * motif, and one switch combines them for each picture. Pen and brush stay set on the context
 * between calls, so the order of calls decides both the colours and what covers what.
 */
#include "mainwindow/button_pictures.h"

#include <wx/brush.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
const wxColour outline(40, 40, 40);
const wxColour paper(250, 250, 250);
const wxColour folder_yellow(236, 190, 70);
const wxColour disk_blue(50, 90, 170);
const wxColour go_green(30, 150, 50);
const wxColour stop_red(200, 40, 40);
const wxColour steel(120, 130, 140);
const wxColour info_blue(40, 110, 200);

// Sets the fill and the dark outline for the shapes that follow, until another call changes them.
// The width is in grid units, so it shrinks with the picture: 1.5 becomes 0.75 pixels at size 16.
void use(wxGraphicsContext& gc, const wxColour& fill, double width = 1.5)
{
    gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(outline).Width(width)));
    gc.SetBrush(wxBrush(fill));
}

// Joins the points in the order given and closes the last to the first, then fills and outlines
// with the current brush and pen. Call use() beforehand to choose them.
void polygon(wxGraphicsContext& gc, std::initializer_list<wxPoint2DDouble> points)
{
    wxGraphicsPath path = gc.CreatePath();
    bool first = true;
    for (const wxPoint2DDouble& p : points)
    {
        if (first)
            path.MoveToPoint(p);
        else
            path.AddLineToPoint(p);
        first = false;
    }
    path.CloseSubpath();
    gc.DrawPath(path);
}

// Replaces the pen but leaves the brush alone, so a filled shape drawn afterwards needs use()
// again to get its dark outline back. The round caps reach half the width beyond both end points.
void thick_line(wxGraphicsContext& gc, const wxColour& colour, double width, double x1, double y1, double x2,
                double y2)
{
    gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(colour).Width(width).Cap(wxCAP_ROUND)));
    gc.StrokeLine(x1, y1, x2, y2);
}

void folder(wxGraphicsContext& gc)
{
    use(gc, folder_yellow);
    polygon(gc, {{2, 8}, {12, 8}, {15, 11}, {30, 11}, {30, 27}, {2, 27}});
}

void disk(wxGraphicsContext& gc)
{
    use(gc, disk_blue);
    polygon(gc, {{3, 3}, {26, 3}, {29, 6}, {29, 29}, {3, 29}});
    use(gc, paper);
    gc.DrawRectangle(8, 3, 16, 9);
    gc.DrawRectangle(7, 18, 18, 11);
}

void page(wxGraphicsContext& gc)
{
    use(gc, paper);
    polygon(gc, {{6, 2}, {20, 2}, {27, 9}, {27, 30}, {6, 30}});
    // The folded corner is a second polygon over the first, so its outline shows the crease.
    polygon(gc, {{20, 2}, {20, 9}, {27, 9}});
}

void plus_badge(wxGraphicsContext& gc)
{
    thick_line(gc, go_green, 4, 24, 14, 24, 28);
    thick_line(gc, go_green, 4, 17, 21, 31, 21);
}

void check_mark(wxGraphicsContext& gc)
{
    gc.SetBrush(*wxTRANSPARENT_BRUSH);
    // A single path with a round join keeps the corner at (13, 25) smooth.
    gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(go_green).Width(5).Cap(wxCAP_ROUND).Join(wxJOIN_ROUND)));
    wxGraphicsPath path = gc.CreatePath();
    path.MoveToPoint(5, 17);
    path.AddLineToPoint(13, 25);
    path.AddLineToPoint(27, 7);
    gc.StrokePath(path);
}

void gear(wxGraphicsContext& gc)
{
    use(gc, steel);
    wxGraphicsPath path = gc.CreatePath();
    constexpr int teeth = 8;
    constexpr double pi = 3.14159265358979323846;
    for (int i = 0; i < teeth * 4; ++i)
    {
        // Each tooth: two points on the outer radius, two on the inner.
        const double angle = 2 * pi * (i + 0.5) / (teeth * 4);
        // Four points make one tooth: i of 0 and 1 lie on the outer radius, 2 and 3 on the inner
        // one. Eight teeth give 32 points, 11.25 degrees apart.
        const double radius = (i % 4 < 2) ? 14.5 : 10.5;
        const wxPoint2DDouble p(16 + radius * std::cos(angle), 16 + radius * std::sin(angle));
        if (i == 0)
            path.MoveToPoint(p);
        else
            path.AddLineToPoint(p);
    }
    path.CloseSubpath();
    path.AddCircle(16, 16, 4.5);
    // Under the odd-even rule the circle inside the outline counts as outside, so the hub stays
    // transparent instead of being filled.
    gc.DrawPath(path, wxODDEVEN_RULE);
}

void draw(wxGraphicsContext& gc, t_button_picture picture)
{
    // There is no default case, so a picture without a case of its own draws nothing and leaves
    // the bitmap transparent.
    switch (picture)
    {
    case t_button_picture::start:
        use(gc, go_green);
        polygon(gc, {{7, 3}, {28, 16}, {7, 29}});
        break;
    case t_button_picture::project:
    case t_button_picture::open:
        folder(gc);
        break;
    case t_button_picture::append:
        folder(gc);
        plus_badge(gc);
        break;
    case t_button_picture::technical:
        gear(gc);
        break;
    case t_button_picture::interface:
        use(gc, paper);
        gc.DrawRectangle(2, 4, 28, 24);
        use(gc, info_blue);
        gc.DrawRectangle(2, 4, 28, 6);
        use(gc, steel);
        gc.DrawRectangle(6, 14, 8, 10);
        break;
    case t_button_picture::about:
        use(gc, info_blue);
        gc.DrawEllipse(2, 2, 28, 28);
        thick_line(gc, paper, 4, 16, 14, 16, 24);
        // The line is almost without length, so its round caps alone form the dot above the stem.
        thick_line(gc, paper, 4, 16, 8.5, 16, 8.6);
        break;
    case t_button_picture::updates:
        use(gc, go_green);
        polygon(gc, {{12, 2}, {20, 2}, {20, 15}, {27, 15}, {16, 28}, {5, 15}, {12, 15}});
        break;
    case t_button_picture::save:
        disk(gc);
        break;
    case t_button_picture::save_as:
        disk(gc);
        thick_line(gc, stop_red, 3, 14, 27, 29, 12);
        break;
    case t_button_picture::new_list:
        page(gc);
        break;
    case t_button_picture::clear:
        thick_line(gc, stop_red, 5, 6, 6, 26, 26);
        thick_line(gc, stop_red, 5, 26, 6, 6, 26);
        break;
    case t_button_picture::print:
        use(gc, paper);
        gc.DrawRectangle(8, 2, 16, 12);
        use(gc, steel);
        gc.DrawRoundedRectangle(2, 12, 28, 12, 3);
        use(gc, paper);
        // Drawn last so that this sheet lies over the printer body, while the body covers the
        // lower end of the sheet behind it.
        gc.DrawRectangle(8, 20, 16, 10);
        break;
    case t_button_picture::labels:
        use(gc, folder_yellow);
        polygon(gc, {{2, 16}, {12, 6}, {30, 6}, {30, 26}, {12, 26}});
        use(gc, paper);
        // This hole is painted in the paper colour, not cut out, so the background does not show
        // through it.
        gc.DrawEllipse(9, 13, 6, 6);
        break;
    case t_button_picture::sort:
        for (int i = 0; i < 4; ++i)
            thick_line(gc, outline, 3, 3, 6 + 7 * i, 19 - 4 * i, 6 + 7 * i);
        thick_line(gc, info_blue, 3, 26, 4, 26, 27);
        // The thick line left a blue pen behind, and use() restores the dark outline for the arrow
        // head.
        use(gc, info_blue);
        polygon(gc, {{20, 22}, {32, 22}, {26, 30}});
        break;
    case t_button_picture::sort_ascending:
    case t_button_picture::sort_descending:
    {
        // Bars growing downwards for ascending, shrinking for descending.
        const bool ascending = picture == t_button_picture::sort_ascending;
        // The right ends run 7, 11, 15, 19 for ascending and 19, 15, 11, 7 for descending.
        for (int i = 0; i < 4; ++i)
            thick_line(gc, outline, 3, 3, 6 + 7 * i, ascending ? 7 + 4 * i : 19 - 4 * i, 6 + 7 * i);
        use(gc, info_blue);
        // The type is spelled out because a bare braced list cannot be an operand of the
        // conditional operator.
        polygon(gc, ascending ? std::initializer_list<wxPoint2DDouble>{{20, 22}, {32, 22}, {26, 30}}
                              : std::initializer_list<wxPoint2DDouble>{{20, 10}, {32, 10}, {26, 2}});
        thick_line(gc, info_blue, 3, 26, ascending ? 4 : 10, 26, ascending ? 22 : 28);
        break;
    }
    case t_button_picture::accept:
        check_mark(gc);
        break;
    case t_button_picture::undo_accept:
    {
        gc.SetBrush(*wxTRANSPARENT_BRUSH);
        gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(info_blue).Width(4).Cap(wxCAP_ROUND)));
        wxGraphicsPath path = gc.CreatePath();
        // The arc runs clockwise on the screen from the top of the circle, (17, 8), through 225
        // degrees to the lower left. The arrow head below is centred on y = 8 to meet its start.
        path.AddArc(17, 18, 10, -3.14159265358979323846 / 2, 3.14159265358979323846 * 0.75, true);
        gc.StrokePath(path);
        use(gc, info_blue);
        polygon(gc, {{10, 8}, {18, 2}, {18, 14}});
        break;
    }
    case t_button_picture::save_picture:
        use(gc, paper);
        gc.DrawRectangle(2, 5, 28, 22);
        use(gc, go_green);
        polygon(gc, {{4, 25}, {13, 13}, {19, 20}, {23, 16}, {28, 25}});
        use(gc, folder_yellow);
        gc.DrawEllipse(20, 7, 6, 6);
        break;
    case t_button_picture::export_csv:
        page(gc);
        for (int i = 0; i < 4; ++i)
            thick_line(gc, go_green, 2, 10, 13 + 4 * i, 23, 13 + 4 * i);
        thick_line(gc, go_green, 2, 16.5, 12, 16.5, 26);
        break;
    case t_button_picture::export_dxf:
        page(gc);
        // page() leaves the paper brush set; without this the rectangle would be filled.
        gc.SetBrush(*wxTRANSPARENT_BRUSH);
        gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(info_blue).Width(2)));
        gc.DrawRectangle(10, 13, 13, 13);
        gc.StrokeLine(10, 26, 23, 13);
        break;
    case t_button_picture::preview:
        // The handle comes first because it starts just inside the lens, which then covers its
        // round end.
        thick_line(gc, outline, 5, 19, 19, 29, 29);
        use(gc, wxColour(200, 225, 250), 3);
        gc.DrawEllipse(3, 3, 19, 19);
        break;
    case t_button_picture::statistics:
        use(gc, info_blue);
        gc.DrawRectangle(4, 18, 6, 11);
        use(gc, go_green);
        gc.DrawRectangle(13, 8, 6, 21);
        use(gc, stop_red);
        gc.DrawRectangle(22, 13, 6, 16);
        // All three bars end at y = 29, where the upper edge of this base line, 2 wide and centred
        // on 30, begins.
        thick_line(gc, outline, 2, 2, 30, 30, 30);
        break;
    }
}
} // namespace

wxBitmap button_picture(t_button_picture picture, int size)
{
    wxImage image(size, size);
    image.InitAlpha();
    // The new alpha channel has to be cleared explicitly, or the untouched area would show as an
    // opaque background. It holds one byte per pixel, hence size * size.
    std::fill_n(image.GetAlpha(), size * size, static_cast<unsigned char>(wxIMAGE_ALPHA_TRANSPARENT));
    {
        // The context writes its drawing back into the image when it is destroyed.
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        // Without a context the drawing is skipped and the caller gets a fully transparent bitmap.
        if (gc)
        {
            gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
            // Dividing by 32.0 keeps the fraction: size 24 scales by 0.75, where integer division
            // would give 0.
            gc->Scale(size / 32.0, size / 32.0);
            draw(*gc, picture);
        }
    }
    // The bitmap must be made after the block above has closed, since only then does the image
    // hold the drawing.
    return wxBitmap(image);
}
