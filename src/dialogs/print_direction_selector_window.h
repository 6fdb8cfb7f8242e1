#pragma once
// How each result sheet is placed on the printed page: 0 as it is, 1 rotated,
// 2 automatic (whichever orientation gives the larger scale). Every showing
// starts at "As it is".

#include <wx/dialog.h>

class wxRadioBox;

class t_print_direction_selector_window : public wxDialog
{
  public:
    t_print_direction_selector_window(wxWindow* parent, const wxString& title, const wxPoint& position,
                                      const wxSize& size, const wxIcon& icon);

    int get_direction() const;
    void set_texts();

    wxRadioBox* direction_radio_box = nullptr;

  private:
    void on_show(wxShowEvent& event);
};
