#pragma once
// Announces a newer published version: the program's version, the new one in
// red, and a Download button that opens the product page. The window has no
// button that ends it; the user closes it with the close box.

#include <wx/dialog.h>

#include <string>

class wxButton;
class wxStaticText;

class t_updates_window : public wxDialog
{
  public:
    t_updates_window(wxWindow* parent, const wxString& title, const wxPoint& position, const wxSize& size,
                     const wxIcon& icon);

    void set_texts();

    // Set by the caller before each showing.
    std::string download_url;
    wxStaticText* current_version_text = nullptr;
    wxStaticText* new_version_text = nullptr;
    wxButton* download_button = nullptr;

  private:
    void on_show(wxShowEvent& event);
    void on_download_clicked(wxCommandEvent& event);
};
