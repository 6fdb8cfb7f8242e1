#include "dialogs/choice_dialog.h"

#include "dialogs/window_captions.h"

void t_choice_dialog::create_choice_dialog(wxWindow* parent, const wxString& title, const wxPoint& position,
                                           const wxSize& size, const wxIcon& icon)
{
    Create(parent, wxID_ANY, title, position, size, wxDEFAULT_DIALOG_STYLE, "dialog");
    SetIcon(icon);
    Bind(wxEVT_CHAR_HOOK, &t_choice_dialog::on_char_hook, this);
    Bind(wxEVT_SHOW, &t_choice_dialog::on_show, this);
    Bind(wxEVT_SIZE, &t_choice_dialog::on_size, this);
}

void t_choice_dialog::on_show(wxShowEvent& event)
{
    // Only a showing takes the texts, so a language change shows at the next use.
    show_in_current_language(*this, event);
}

void t_choice_dialog::on_size(wxSizeEvent& event)
{
    event.Skip();
    // The toolkit may settle a window's size only once it is on the screen
    // (the first showing learns the window manager's frame): it stays
    // centred on its parent.
    if (IsShown())
        CentreOnParent(wxBOTH);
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
