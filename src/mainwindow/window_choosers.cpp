/*
 * Routes requests for a file or a colour to the installed choosers, or to a static toolkit-backed
 * one while the installed pointer is null.
 */
#include "mainwindow/window_choosers.h"

#include "dialogs/dialog_seams.h"

#include <wx/filedlg.h>

namespace
{
class t_toolkit_choosers : public t_window_choosers
{
  public:
    std::string choose_file(wxFileDialog& dialog) override
    {
        return dialog.ShowModal() == wxID_OK ? dialog.GetPath().utf8_string() : std::string();
    }

    // The dialogs' colour chooser, the one the insert-piece window uses too.
    bool choose_colour(wxWindow* parent, wxColour& colour) override
    {
        return dialog_seams().choose_colour(parent, colour);
    }
};

t_toolkit_choosers toolkit_choosers;
t_window_choosers* installed_choosers = nullptr;
} // namespace

t_window_choosers& window_choosers()
{
    return installed_choosers ? *installed_choosers : toolkit_choosers;
}

void install_window_choosers(t_window_choosers* choosers)
{
    // Only the pointer is kept, so the installed object must outlive its use or be replaced first.
    installed_choosers = choosers;
}
