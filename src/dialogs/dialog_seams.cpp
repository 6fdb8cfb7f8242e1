#include "dialogs/dialog_seams.h"

#include <wx/utils.h>
#include <wx/window.h>

namespace
{
void open_with_toolkit(const std::string& address)
{
    wxLaunchDefaultBrowser(wxString::FromUTF8(address));
}
} // namespace

void fit_to_new_captions(wxWindow& window)
{
    window.Layout();
    window.Fit();
}

t_dialog_seams& dialog_seams()
{
    static t_dialog_seams seams{open_with_toolkit};
    return seams;
}
