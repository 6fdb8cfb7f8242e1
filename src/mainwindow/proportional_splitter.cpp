#include "mainwindow/proportional_splitter.h"

#include <cmath>

t_proportional_splitter::t_proportional_splitter(wxWindow* parent)
    : wxSplitterWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_3D, "splitter")
{
    Bind(wxEVT_SPLITTER_SASH_POS_RESIZE, &t_proportional_splitter::on_resize, this);
}

double t_proportional_splitter::share_at(int length) const
{
    // A sash elsewhere than the last resize put it was dragged by the user or
    // placed by the program since: its share is taken from there. One the
    // splitter held at a pane's least size stands where it was put, and the
    // share from before it was squeezed is kept, to grow back with the
    // window. A place outside the length (given before the splitter had its
    // size) tells nothing.
    const int position = GetSashPosition();
    if (position != placed && position > 0 && position + GetSashSize() < length)
        return static_cast<double>(position) / length;
    return share;
}

int t_proportional_splitter::along_split(const wxSize& size) const
{
    return GetSplitMode() == wxSPLIT_VERTICAL ? size.GetWidth() : size.GetHeight();
}

int t_proportional_splitter::sash_position_at(int length) const
{
    // The length the toolkit's resizes give the splitter: its own size.
    const double now = share_at(along_split(GetSize()));
    if (now < 0 || length <= 0)
        return GetSashPosition();
    return static_cast<int>(std::lround(now * length));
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
    share = share_at(event.GetOldSize());
    if (share < 0)
    {
        event.Skip();
        return;
    }
    // Held to the panes' least sizes, as the splitter will hold it.
    placed = AdjustSashPosition(static_cast<int>(std::lround(share * event.GetNewSize())));
    event.SetSashPosition(placed);
}
