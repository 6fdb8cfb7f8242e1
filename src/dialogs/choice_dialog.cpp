#include "dialogs/choice_dialog.h"

#include "dialogs/window_captions.h"
#include "dialogs/window_placement.h"

void t_choice_dialog::create_choice_dialog(wxWindow* parent, const wxString& title, const wxPoint& position,
                                           const wxSize& size, const wxIcon& icon)
{
    Create(parent, wxID_ANY, title, position, size, wxDEFAULT_DIALOG_STYLE, "dialog");
    SetIcon(icon);
    Bind(wxEVT_CHAR_HOOK, &t_choice_dialog::on_char_hook, this);
    keep_centred_on_parent(*this);
}

bool t_choice_dialog::Show(bool show)
{
    // Only a showing takes the texts, so a language change shows at the next
    // use; and before the toolkit maps the window, not in its show event: a
    // kept window refitted once it is on the screen goes up at the size of
    // its last showing and then changes size while the window manager is
    // still placing it, and a busy machine lets the centring for the old
    // size come last.
    if (show && !IsShown())
        take_current_language(*this);
    return wxDialog::Show(show);
}

void t_choice_dialog::on_char_hook(wxKeyEvent& event)
{
    const int code = event.GetKeyCode();
    // Only Control is asked for with W: Shift or Alt held as well still leave.
    if (code == WXK_ESCAPE || (code == 'W' && event.ControlDown()))
        EndModal(0);
    else
        event.Skip();
}
