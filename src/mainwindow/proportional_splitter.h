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

  private:
    void on_resize(wxSplitterEvent& event);

    // The first pane's share of the splitter, from where the sash stood when
    // the user dragged it or the program placed it; negative before it is
    // known.
    double share = -1;
    // Where the last resize put the sash: a sash found elsewhere at the next
    // resize was moved since, and its new place gives the share.
    int placed = -1;
};
