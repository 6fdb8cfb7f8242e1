#pragma once
// Which tables the CSV export of the plan writes for every result sheet. The
// choice is three flags in the order pieces, waste, cuts, made afresh for each
// export and stored nowhere.

#include <wx/dialog.h>

#include <array>

class wxCheckBox;

using t_csv_export_choice = std::array<unsigned char, 3>;

class t_export_csv_options_window : public wxDialog
{
  public:
    t_export_csv_options_window(wxWindow* parent, const wxString& title, const wxPoint& position,
                                const wxSize& size);

    void load_csv_export_options(const t_csv_export_choice& flags);
    void read_options(t_csv_export_choice& flags) const;
    void set_texts();

    std::array<wxCheckBox*, 3> table_checks{};

  private:
    void on_show(wxShowEvent& event);
};
