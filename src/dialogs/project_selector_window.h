#pragma once
// The choice behind the main window's "Project" button: open a project, save
// it with chosen sections, or save everything. The window only reports the
// choice; the main window carries it out.

#include "dialogs/choice_dialog.h"

class wxButton;

class t_project_selector_window : public t_choice_dialog
{
  public:
    // Modal results besides 0 (Escape, Ctrl+W).
    static constexpr int open_result = -4;
    static constexpr int save_result = -5;
    static constexpr int save_everything_result = -6;

    t_project_selector_window(wxWindow* parent, const wxString& title, const wxPoint& position,
                              const wxSize& size, const wxIcon& icon);

    void set_texts() override;
    // Open shows the first picture, both saves the second.
    void set_pictures(const wxBitmap& open, const wxBitmap& save);

    wxButton* open_button = nullptr;
    wxButton* save_button = nullptr;
    wxButton* save_everything_button = nullptr;

  private:
    void on_open_clicked(wxCommandEvent& event);
    void on_save_clicked(wxCommandEvent& event);
    void on_save_everything_clicked(wxCommandEvent& event);
};
