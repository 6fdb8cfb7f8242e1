#pragma once
// A splitter whose sash keeps its share of the splitter through the window's
// resizes. The toolkit's splitter keeps the first pane's size instead, and a
// pane squeezed to its least size by a small window stays that small when
// the window grows again (maximised after being made small, the parts grid
// would show one row).

#include <wx/splitter.h>

class t_proportional_splitter : public wxSplitterWindow
{
  public:
    explicit t_proportional_splitter(wxWindow* parent);

    // Where the sash stands in this splitter made `length` pixels long along
    // its split (as wide side by side, as high one above the other), at its
    // share: a window of another size (the maximised one of the next start)
    // shows the panes as this one does. Where it stands now while its share
    // is not known yet.
    int sash_position_at(int length) const;
    // The extent of `size` along the split: its width side by side, its
    // height one above the other.
    int along_split(const wxSize& size) const;

  private:
    void on_resize(wxSplitterEvent& event);
    // The share the sash has in the splitter `length` pixels long as it
    // stands now.
    double share_at(int length) const;

    // The first pane's share of the splitter, from where the sash stood when
    // the user dragged it or the program placed it; negative before it is
    // known.
    double share = -1;
    // Where the last resize put the sash: a sash found elsewhere at the next
    // resize was moved since, and its new place gives the share.
    int placed = -1;
};
