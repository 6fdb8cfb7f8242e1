/*
 * Builds the About dialog: a column of product name, version, web site button and contact address
 * above an OK button. The constructor lays out the controls and binds the events; on_show hands
 * the show event to show_in_current_language, and the caption comes from set_texts. A click on the
 * borderless button opens the maker's site through prompts().
 */
#include "dialogs/about_window.h"

#include "app/maker_addresses.h"
#include "app/startup_files.h"
#include "dialogs/prompts.h"
#include "dialogs/window_captions.h"
#include "drawing/program_icon.h"
#include "texts/ui_texts.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

t_about_window_quil::t_about_window_quil(wxWindow* parent, const wxString& title, const wxPoint& position,
                                         const wxSize& size)
{
    Create(parent, wxID_ANY, title, position, size, wxDEFAULT_DIALOG_STYLE, "dialog");
    SetIcon(program_icon());
    product_title = new wxStaticText(this, wxID_ANY, "Quillon");
    product_title->SetFont(product_title->GetFont().Bold());
    // Nineteen blanks give the line a width while the dialog is fitted below, as the version is
    // filled in only later.
    version_line = new wxStaticText(this, wxID_ANY, wxString(' ', 19));
    web_site_link =
        new wxButton(this, wxID_ANY, maker_web_site, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    contact_line = new wxStaticText(this, wxID_ANY, contact_address);
    web_site_link->Bind(wxEVT_BUTTON, &t_about_window_quil::open_web_site, this);
    Bind(wxEVT_SHOW, &t_about_window_quil::on_show, this);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    for (wxWindow* control :
         std::initializer_list<wxWindow*>{product_title, version_line, web_site_link, contact_line})
        sizer->Add(control, 0, wxEXPAND | wxALL, 10);
    if (wxSizer* buttons = CreateButtonSizer(wxOK))
        sizer->Add(buttons, 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(sizer);
}

void t_about_window_quil::set_texts()
{
    SetTitle(ui_text(txt_about));
}

void t_about_window_quil::on_show(wxShowEvent& event)
{
    show_in_current_language(*this, event);
}

void t_about_window_quil::open_web_site(wxCommandEvent&)
{
    prompts().open_in_browser(maker_web_site);
}
