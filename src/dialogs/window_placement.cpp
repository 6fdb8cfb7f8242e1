#include "dialogs/window_placement.h"

#include <wx/display.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <memory>

void centre_on_parent_area(wxTopLevelWindow& window)
{
    const wxWindow* parent = window.GetParent();
    if (!parent)
    {
        window.Centre(wxBOTH);
        return;
    }
    const wxRect area(parent->ClientToScreen(wxPoint(0, 0)), parent->GetClientSize());
    const wxSize size = window.GetSize();
    const wxRect screen = wxDisplay(parent).GetClientArea();
    // Its top left corner stays on the screen where the window is larger.
    const auto keep_on = [](int place, int extent, int from, int length)
    { return std::max(from, std::min(place, from + length - extent)); };
    window.Move(keep_on(area.x + (area.width - size.x) / 2, size.x, screen.x, screen.width),
                keep_on(area.y + (area.height - size.y) / 2, size.y, screen.y, screen.height));
}

void keep_centred_on_parent(wxTopLevelWindow& window)
{
    // Whether the window manager's placement of the current showing may
    // still be to set right.
    auto placing = std::make_shared<bool>(false);
    window.Bind(wxEVT_SHOW,
                [&window, placing](wxShowEvent& event)
                {
                    event.Skip();
                    *placing = event.IsShown();
                    if (event.IsShown())
                        centre_on_parent_area(window);
                });
    // The focus comes after the window manager has placed and mapped the
    // window, so its place is known by then.
    window.Bind(wxEVT_ACTIVATE,
                [&window, placing](wxActivateEvent& event)
                {
                    event.Skip();
                    if (!event.GetActive() || !*placing)
                        return;
                    *placing = false;
                    centre_on_parent_area(window);
                });
    window.Bind(wxEVT_SIZE,
                [&window](wxSizeEvent& event)
                {
                    event.Skip();
                    if (window.IsShown())
                        centre_on_parent_area(window);
                });
}
