#pragma once
// Which sections of a project take part in a load or a save: one box per
// section (parts, stock, technical parameters, results). Only the sections
// that exist are offered, and results go only together with every other
// section there is: while Results is checked the three others are chosen
// exactly when available and cannot be changed.

#include "app/project_section_flags.h"

#include <wx/dialog.h>

class wxCheckBox;

class t_project_save_load_options_window : public wxDialog
{
  public:
    t_project_save_load_options_window(wxWindow* parent, const wxString& title, const wxPoint& position,
                                       const wxSize& size, const wxIcon& icon);

    void set_texts();
    // Box k checked exactly when choice k is set (k = 0 to 3).
    void set_choices(const t_project_section_flags& flags);
    // The boxes into choices 0 to 3; the other flags are not touched.
    void get_choices(t_project_section_flags& flags) const;
    // Every box enabled and checked exactly when its section is available,
    // the set kept as the current one, then the results rule.
    void apply_flags(const t_project_section_flags& flags);
    void update_enabled_boxes();

    // In section order: parts, stock, technical parameters, results.
    wxCheckBox* boxes[4] = {};
    t_project_section_flags current_flags;

  private:
    void on_show(wxShowEvent& event);
    void on_results_clicked(wxCommandEvent& event);
};
