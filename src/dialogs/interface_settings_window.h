#pragma once
// The interface language and the three fonts of the interface settings
// (drawings, printouts, grids). Between filling and reading back, the edited
// values are the language list's selection and the fonts of the three font
// buttons; the window keeps no copy of the record.

#include <wx/dialog.h>

class wxButton;
class wxComboBox;
class wxStaticBoxSizer;
struct t_interface_settings;

// "<face>, <points>": what a font button shows for its font.
wxString font_label(const wxFont& font);

class t_interface_settings_window : public wxDialog
{
  public:
    t_interface_settings_window(wxWindow* parent, const wxString& title, const wxPoint& position,
                                const wxSize& size);

    // A language the list does not offer shows "English".
    void load_settings(const t_interface_settings& settings);
    void read_settings(t_interface_settings& settings) const;
    void set_texts();

    wxComboBox* language_combo_box = nullptr;
    wxStaticBoxSizer* drawing_font_box = nullptr;
    wxStaticBoxSizer* printing_font_box = nullptr;
    wxStaticBoxSizer* grid_font_box = nullptr;
    wxButton* drawing_font_button = nullptr;
    wxButton* grid_font_button = nullptr;
    wxButton* printing_font_button = nullptr;

  private:
    void on_show(wxShowEvent& event);
    void on_drawing_font_clicked(wxCommandEvent& event);
    void on_printing_font_clicked(wxCommandEvent& event);
    void on_grid_font_clicked(wxCommandEvent& event);
    void choose_button_font(wxButton* button);
};
