/*
 * Paints an icon into a bitmap on the first call and returns the same static object from then on.
 */
#include "drawing/program_icon.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

const wxIcon& program_icon()
{
    static wxIcon icon;
    if (icon.IsOk())
        return icon;
    wxBitmap bitmap(32, 32, 24);
    {
        // The inner block destroys the device context, which releases the bitmap, before the icon
        // copies from it.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(wxBrush(wxColour(222, 184, 135)));
        dc.DrawRectangle(1, 4, 30, 24);
        dc.SetBrush(wxBrush(wxColour(0, 128, 0)));
        dc.DrawRectangle(3, 6, 14, 10);
        dc.SetBrush(wxBrush(wxColour(0, 0, 192)));
        dc.DrawRectangle(18, 6, 11, 20);
        dc.SetBrush(wxBrush(wxColour(192, 0, 0)));
        dc.DrawRectangle(3, 17, 14, 9);
    }
    icon.CopyFromBitmap(bitmap);
    return icon;
}
