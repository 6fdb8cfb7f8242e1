#pragma once
// The technical settings of rectangular cutting: cutter thickness, minimal
// break size, maximal cut length, usable size and the fraction grid. The
// window keeps no record: its caller fills it (`load_settings`) and reads it
// back (`read_settings`) after OK.

#include "model/technical_parameters.h"

#include <wx/dialog.h>

class wxComboBox;
class wxStaticText;
class wxTextCtrl;

class t_technical_settings_window : public wxDialog
{
  public:
    t_technical_settings_window(wxWindow* parent, const wxString& title, const wxPoint& position,
                                const wxSize& size);

    // A stored grid index outside the offered five shows (and OK stores) the
    // nearest offered grid. OK refuses what every run would refuse of the
    // record with the typed values, so a copy of it is kept for that check.
    void load_settings(const t_technical_parameters& parameters);
    void read_settings(t_technical_parameters& parameters) const;
    void set_texts();

    wxStaticText* cutter_thickness_label = nullptr;
    wxTextCtrl* cutter_thickness_text = nullptr;
    wxStaticText* minimal_break_label = nullptr;
    wxTextCtrl* minimal_break_text = nullptr;
    wxStaticText* maximal_cut_length_label = nullptr;
    wxTextCtrl* maximal_cut_length_text = nullptr;
    wxStaticText* usable_size_label = nullptr;
    wxTextCtrl* usable_size_text = nullptr;
    wxStaticText* fraction_grid_label = nullptr;
    wxComboBox* fraction_grid_combo = nullptr;

  private:
    // The record as loaded: the values this window does not show still take
    // part in the run's checks.
    t_technical_parameters loaded;

    void on_show(wxShowEvent& event);
    void on_ok_clicked(wxCommandEvent& event);
};
