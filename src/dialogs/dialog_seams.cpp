#include "dialogs/dialog_seams.h"

#include <wx/utils.h>

namespace
{
void open_with_toolkit(const std::string& address)
{
    wxLaunchDefaultBrowser(wxString::FromUTF8(address));
}
} // namespace

t_dialog_seams& dialog_seams()
{
    static t_dialog_seams seams{open_with_toolkit};
    return seams;
}
