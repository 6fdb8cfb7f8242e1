#pragma once
// Asks in which direction a grid column is sorted: a line naming the column
// and the buttons Ascending and Descending. The main window's two Sort
// commands share the one instance and sort themselves.

#include "dialogs/choice_dialog.h"

class wxButton;
class wxStaticText;

class t_sort_options_dialog : public t_choice_dialog
{
  public:
    // Modal results besides 0 (Escape, Ctrl+W).
    static constexpr int ascending_result = -4;
    static constexpr int descending_result = -5;

    t_sort_options_dialog(wxWindow* parent, const wxString& title, const wxPoint& position,
                          const wxSize& size, const wxIcon& icon);

    // The column's heading; kept until the next call, whatever the captions do.
    void set_message(const wxString& text);
    void set_texts() override;
    void set_pictures(const wxBitmap& ascending, const wxBitmap& descending);

    wxStaticText* message_text = nullptr;
    wxButton* ascending_button = nullptr;
    wxButton* descending_button = nullptr;

  private:
    void on_ascending_clicked(wxCommandEvent& event);
    void on_descending_clicked(wxCommandEvent& event);
};
