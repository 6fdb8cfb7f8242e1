#pragma once
// The options of the DXF export: which diagrams, which sheet and piece texts,
// the drawing unit, the text height and the three layer names. The caller
// owns the record; the window fills its controls from it and writes them back
// after OK.

#include <wx/dialog.h>

#include <string>

class wxCheckBox;
class wxComboBox;
class wxStaticBoxSizer;
class wxStaticText;
class wxTextCtrl;
struct t_dxf_export_options;

// The text height as the field shows it: the stored number exactly, in its
// shortest form with "." (12.7 stays 12.7, 50 is 50).
std::string dxf_text_height_text(double height);
// The field's text as a height: a number read whole in the "C" convention
// (blanks before it allowed, nothing after it); false for anything else.
bool read_dxf_text_height(const wxString& text, double& height);

// The unit code the list stands for: its selected item, else the item whose
// name it shows (any case), else `previous` when it shows none of the seven.
int dxf_unit_code(int selection, const wxString& shown, int previous);

class t_export_dxf_options_window : public wxDialog
{
  public:
    t_export_dxf_options_window(wxWindow* parent, const wxString& title, const wxPoint& position,
                                const wxSize& size);

    // A unit code outside the seven offered shows "Millimeters".
    void load_options(const t_dxf_export_options& options);
    void enable_for_diagram_count(int count);
    // A unit list that shows no item keeps the record's unit.
    void read_options(t_dxf_export_options& options) const;
    void set_texts();

    wxCheckBox* export_all_check = nullptr;
    wxCheckBox* single_file_check = nullptr;
    wxStaticBoxSizer* export_box = nullptr;
    wxCheckBox* sheet_check = nullptr;
    wxCheckBox* sizes_check = nullptr;
    wxCheckBox* quantity_check = nullptr;
    wxCheckBox* labels_check = nullptr;
    wxCheckBox* customer_check = nullptr;
    wxStaticText* unit_label = nullptr;
    wxComboBox* unit_combo = nullptr;
    wxStaticText* font_label = nullptr;
    wxTextCtrl* text_height_text = nullptr;
    wxStaticBoxSizer* layer_box = nullptr;
    wxStaticText* text_layer_label = nullptr;
    wxTextCtrl* text_layer_text = nullptr;
    wxStaticText* parts_layer_label = nullptr;
    wxTextCtrl* parts_layer_text = nullptr;
    wxStaticText* sheet_layer_label = nullptr;
    wxTextCtrl* sheet_layer_text = nullptr;

  private:
    void apply_single_file_rule();
    void on_export_all_clicked(wxCommandEvent& event);
    void on_ok_clicked(wxCommandEvent& event);
    void on_show(wxShowEvent& event);
};
