#include "mainwindow/window_choosers.h"

#include <wx/colordlg.h>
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

    bool choose_colour(wxWindow* parent, wxColour& colour) override
    {
        wxColourData data;
        data.SetColour(colour);
        wxColourDialog dialog(parent, &data);
        if (dialog.ShowModal() != wxID_OK)
            return false;
        colour = dialog.GetColourData().GetColour();
        return true;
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
    installed_choosers = choosers;
}
