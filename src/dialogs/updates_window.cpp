/*
 * Shows two version lines and a button that hands download_url to the prompts. The caller fills in
 * the address before showing; each showing takes the current language through on_show, which calls
 * back set_texts. The click leaves the window open.
 */
#include "dialogs/updates_window.h"

#include "dialogs/prompts.h"
#include "dialogs/window_captions.h"
#include "texts/ui_texts.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{
// The spaces widen the fitted window for the longer texts set later.
wxString padded(const char* text)
{
    wxString padded_text(text);
    // Brings either caption to 46 characters: "Current version" has 15 and gets 31 blanks.
    padded_text.Pad(46 - padded_text.length());
    return padded_text;
}
} // namespace

t_updates_window::t_updates_window(wxWindow* parent, const wxString& title, const wxPoint& position,
                                   const wxSize& size, const wxIcon& icon)
{
    Create(parent, wxID_ANY, title, position, size, wxDEFAULT_DIALOG_STYLE, "dialog");
    SetIcon(icon);
    current_version_text = new wxStaticText(this, wxID_ANY, padded("Current version"));
    new_version_text = new wxStaticText(this, wxID_ANY, padded("New version"));
    new_version_text->SetForegroundColour(wxColour(255, 0, 0));
    download_button = new wxButton(this, wxID_ANY, "Download");
    download_button->Bind(wxEVT_BUTTON, &t_updates_window::on_download_clicked, this);
    Bind(wxEVT_SHOW, &t_updates_window::on_show, this);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The list type is spelled out because the pointers are of different classes and no common
    // type would be deduced.
    for (wxWindow* control :
         std::initializer_list<wxWindow*>{current_version_text, new_version_text, download_button})
        sizer->Add(control, 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(sizer);
}

void t_updates_window::set_texts()
{
    download_button->SetLabel(ui_text(txt_download));
}

void t_updates_window::on_show(wxShowEvent& event)
{
    show_in_current_language(*this, event);
}

void t_updates_window::on_download_clicked(wxCommandEvent&)
{
    // Without an address the click does nothing.
    if (!download_url.empty())
        prompts().open_in_browser(download_url);
}
