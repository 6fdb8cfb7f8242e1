#include "dialogs/sort_options_dialog.h"

#include "texts/ui_texts.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

t_sort_options_dialog::t_sort_options_dialog(wxWindow* parent, const wxString& title, const wxPoint& position,
                                             const wxSize& size, const wxIcon& icon)
{
    create_choice_dialog(parent, title, position, size, icon);
    // The blanks widen the first fitting, leaving room for the texts set later.
    message_text = new wxStaticText(this, wxID_ANY, wxString(' ', 22));
    ascending_button = new wxButton(this, wxID_ANY, "Ascending" + wxString(' ', 10));
    descending_button = new wxButton(this, wxID_ANY, "Descending" + wxString(' ', 10));
    ascending_button->Bind(wxEVT_BUTTON, &t_sort_options_dialog::on_ascending_clicked, this);
    descending_button->Bind(wxEVT_BUTTON, &t_sort_options_dialog::on_descending_clicked, this);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    for (wxWindow* control : {static_cast<wxWindow*>(message_text), static_cast<wxWindow*>(ascending_button),
                              static_cast<wxWindow*>(descending_button)})
        sizer->Add(control, 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(sizer);
}

void t_sort_options_dialog::set_message(const wxString& text)
{
    message_text->SetLabel(text);
}

void t_sort_options_dialog::set_texts()
{
    SetTitle(wxString::FromUTF8(txt_sort));
    ascending_button->SetLabel(wxString::FromUTF8(txt_ascending));
    descending_button->SetLabel(wxString::FromUTF8(txt_descending));
}

void t_sort_options_dialog::set_pictures(const wxBitmap& ascending, const wxBitmap& descending)
{
    ascending_button->SetBitmap(ascending, wxLEFT);
    descending_button->SetBitmap(descending, wxLEFT);
}

void t_sort_options_dialog::on_ascending_clicked(wxCommandEvent&)
{
    // A button that Return armed clicks once the key is let go, or a
    // moment later: by then the close box may have ended the window.
    if (!IsModal())
        return;
    EndModal(ascending_result);
}

void t_sort_options_dialog::on_descending_clicked(wxCommandEvent&)
{
    if (!IsModal())
        return;
    EndModal(descending_result);
}
