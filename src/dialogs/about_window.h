#pragma once
// The product name, the program version, a link to the maker's web site and
// the maker's contact address.

#include <wx/dialog.h>

class wxButton;
class wxStaticText;

class t_about_window_quil : public wxDialog
{
  public:
    t_about_window_quil(wxWindow* parent, const wxString& title, const wxPoint& position, const wxSize& size);

    void set_texts();

    wxStaticText* product_title = nullptr;
    // Set by the caller before every showing.
    wxStaticText* version_line = nullptr;
    wxButton* web_site_link = nullptr;
    wxStaticText* contact_line = nullptr;

  private:
    void on_show(wxShowEvent& event);
    void open_web_site(wxCommandEvent& event);
};
