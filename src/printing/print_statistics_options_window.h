#pragma once
// The choice of the statistics tables saved as delimited text: eight boxes,
// shown in the order title, utilized parts, utilized sheets, reused waste,
// disposed scrap, material, cuts, other statistics.

#include "app/print_options.h"

#include <wx/dialog.h>

class wxCheckBox;

class t_print_statistics_options_window : public wxDialog
{
  public:
    t_print_statistics_options_window(wxWindow* parent, const wxString& title, const wxPoint& position,
                                      const wxSize& size);
    ~t_print_statistics_options_window() override;

    void set_texts();
    void load_choices(const t_print_statistics_options& options);
    // The three flags without a box keep their values.
    void read_choices(t_print_statistics_options& options) const;

    wxCheckBox* utilized_parts_check = nullptr;
    wxCheckBox* utilized_sheets_check = nullptr;
    wxCheckBox* reused_waste_check = nullptr;
    wxCheckBox* disposed_scrap_check = nullptr;
    wxCheckBox* material_check = nullptr;
    wxCheckBox* cuts_check = nullptr;
    wxCheckBox* other_statistics_check = nullptr;
    wxCheckBox* title_check = nullptr;

  private:
    void on_show(wxShowEvent& event);
};
