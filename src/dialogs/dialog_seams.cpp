/*
 * Supplies the default font chooser and browser launcher and keeps them in one shared record,
 * through which callers reach them.
 */
#include "dialogs/dialog_seams.h"

#include <wx/fontdlg.h>
#include <wx/utils.h>

namespace
{
bool choose_font_with_toolkit(wxWindow* parent, wxFont& font)
{
    wxFontData data;
    data.SetInitialFont(font);
    data.SetAllowSymbols(false);
    data.EnableEffects(false);
    wxFontDialog dialog(parent, data);
    // Leaving without OK keeps the caller's font as it was.
    if (dialog.ShowModal() != wxID_OK)
        return false;
    font = dialog.GetFontData().GetChosenFont();
    return true;
}

void open_with_toolkit(const std::string& address)
{
    wxLaunchDefaultBrowser(wxString::FromUTF8(address));
}
} // namespace

t_dialog_seams& dialog_seams()
{
    static t_dialog_seams seams{choose_font_with_toolkit, open_with_toolkit};
    return seams;
}
