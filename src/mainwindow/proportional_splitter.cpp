#include "mainwindow/proportional_splitter.h"

#include <cmath>

t_proportional_splitter::t_proportional_splitter(wxWindow* parent)
    : wxSplitterWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_3D, "splitter")
{
    Bind(wxEVT_SPLITTER_SASH_POS_RESIZE, &t_proportional_splitter::on_resize, this);
}

void t_proportional_splitter::on_resize(wxSplitterEvent& event)
{
    // A splitter inside one of the panes sends its own resizes up through
    // this one.
    if (event.GetEventObject() != this)
    {
        event.Skip();
        return;
    }
    // A sash elsewhere than the last resize put it was dragged by the user or
    // placed by the program since: its share is taken from there. One the
    // splitter held at a pane's least size stands where it was put, and the
    // share from before it was squeezed is kept, to grow back with the
    // window. A place outside the old size (given before the splitter had
    // its size) tells nothing.
    const int position = GetSashPosition();
    if (position != placed && position > 0 && position + GetSashSize() < event.GetOldSize())
        share = static_cast<double>(position) / event.GetOldSize();
    if (share < 0)
    {
        event.Skip();
        return;
    }
    // Held to the panes' least sizes, as the splitter will hold it.
    placed = AdjustSashPosition(static_cast<int>(std::lround(share * event.GetNewSize())));
    event.SetSashPosition(placed);
}
