#include "dialogs/choice_dialog.h"

#include "dialogs/window_captions.h"
#include "dialogs/window_placement.h"

void t_choice_dialog::create_choice_dialog(wxWindow* parent, const wxString& title, const wxPoint& position,
                                           const wxSize& size, const wxIcon& icon)
{
    Create(parent, wxID_ANY, title, position, size, wxDEFAULT_DIALOG_STYLE, "dialog");
    SetIcon(icon);
    Bind(wxEVT_CHAR_HOOK, &t_choice_dialog::on_char_hook, this);
    // First: it then runs after the refit to the current language's texts.
    keep_centred_on_parent(*this);
    Bind(wxEVT_SHOW, &t_choice_dialog::on_show, this);
}

void t_choice_dialog::on_show(wxShowEvent& event)
{
    // Only a showing takes the texts, so a language change shows at the next use.
    show_in_current_language(*this, event);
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
