/*
 * Shows three buttons and ends the modal window with a different result for each. The base class
 * creates the window, and the constructor adds the buttons and ties each to its handler. The
 * caller supplies translated captions and pictures through set_texts and set_pictures, and learns
 * the choice from the modal result.
 */
#include "dialogs/project_selector_window.h"

#include "texts/ui_texts.h"

#include <wx/button.h>
#include <wx/sizer.h>

t_project_selector_window::t_project_selector_window(wxWindow* parent, const wxString& title,
                                                     const wxPoint& position, const wxSize& size,
                                                     const wxIcon& icon)
{
    // Comes first because the buttons below need an existing window as their parent.
    create_choice_dialog(parent, title, position, size, icon);
    open_button = new wxButton(this, wxID_ANY, "Load");
    save_button = new wxButton(this, wxID_ANY, "Save");
    save_everything_button = new wxButton(this, wxID_ANY, "Save everything");
    open_button->Bind(wxEVT_BUTTON, &t_project_selector_window::on_open_clicked, this);
    save_button->Bind(wxEVT_BUTTON, &t_project_selector_window::on_save_clicked, this);
    save_everything_button->Bind(wxEVT_BUTTON, &t_project_selector_window::on_save_everything_clicked, this);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    for (wxButton* button : {open_button, save_button, save_everything_button})
        sizer->Add(button, 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(sizer);
}

// Replaces the English captions given in the constructor, which stay in place until this runs.
void t_project_selector_window::set_texts()
{
    SetTitle(wxString::FromUTF8(txt_project));
    save_button->SetLabel(wxString::FromUTF8(txt_save));
    open_button->SetLabel(wxString::FromUTF8(txt_open));
    save_everything_button->SetLabel(wxString::FromUTF8(txt_save_everything));
}

void t_project_selector_window::set_pictures(const wxBitmap& open, const wxBitmap& save)
{
    // The picture stands to the left of the caption, so the text remains visible beside it.
    open_button->SetBitmap(open, wxLEFT);
    save_button->SetBitmap(save, wxLEFT);
    save_everything_button->SetBitmap(save, wxLEFT);
}

void t_project_selector_window::on_open_clicked(wxCommandEvent&)
{
    // A button that Return armed clicks once the key is let go, or a
    // moment later: by then the close box may have ended the window.
    if (!IsModal())
        return;
    EndModal(open_result);
}

void t_project_selector_window::on_save_clicked(wxCommandEvent&)
{
    // The same late click as in on_open_clicked can arrive here; EndModal may be called only while
    // the window is modal.
    if (!IsModal())
        return;
    EndModal(save_result);
}

void t_project_selector_window::on_save_everything_clicked(wxCommandEvent&)
{
    // Keeps a late click from ending a window that has already returned its result.
    if (!IsModal())
        return;
    EndModal(save_everything_result);
}
