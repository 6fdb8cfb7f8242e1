#pragma once
// The window in which the adhesive labels are set up before they are printed
// or previewed: rows and columns, the label font, what a label shows, and the
// margins in percent of the page. It ends with labels_print_code,
// labels_preview_code or wxID_CANCEL.

#include "app/adhesive_labels_settings.h"

#include <wx/dialog.h>

class wxButton;
class wxCheckBox;
class wxSpinCtrl;
class wxStaticBox;
class wxStaticText;
class wxTextCtrl;

constexpr int labels_print_code = 10000;
constexpr int labels_preview_code = 10001;

class t_adhesive_labels_window : public wxDialog
{
  public:
    t_adhesive_labels_window(wxWindow* parent, const wxString& title, const wxPoint& position,
                             const wxSize& size);
    ~t_adhesive_labels_window() override;

    void load_settings(const t_adhesive_labels_settings& settings);
    // Only the fields the window shows, and show_size, show_material and
    // print_all_parts set; a margin field not starting with a number keeps
    // the stored value.
    void read_settings(t_adhesive_labels_settings& settings) const;
    // The five margins in the order label, bottom, top, left, right: an empty
    // field takes its default, anything but a whole non-negative number is
    // refused with "Invalid number"; then a layout that leaves no room for
    // the labels is refused. The refused field gets the focus.
    bool validate_fields();
    void set_texts();
    // The number of labels to print, shown in the window.
    void set_count(int count);

    wxStaticText* count_caption = nullptr;
    wxStaticText* count_text = nullptr;
    wxStaticText* rows_caption = nullptr;
    wxSpinCtrl* rows_spin = nullptr;
    wxStaticText* columns_caption = nullptr;
    wxSpinCtrl* columns_spin = nullptr;
    wxButton* font_button = nullptr;
    wxStaticBox* print_box = nullptr;
    wxCheckBox* label_check = nullptr;
    wxCheckBox* date_check = nullptr;
    wxCheckBox* custom_check = nullptr;
    wxTextCtrl* custom_field = nullptr;
    wxStaticText* label_margin_caption = nullptr;
    wxTextCtrl* label_margin_field = nullptr;
    wxStaticBox* paper_box = nullptr;
    wxStaticText* top_caption = nullptr;
    wxTextCtrl* top_field = nullptr;
    wxStaticText* left_caption = nullptr;
    wxTextCtrl* left_field = nullptr;
    wxStaticText* bottom_caption = nullptr;
    wxTextCtrl* bottom_field = nullptr;
    wxStaticText* right_caption = nullptr;
    wxTextCtrl* right_field = nullptr;
    wxButton* print_button = nullptr;
    wxButton* preview_button = nullptr;
    wxButton* cancel_button = nullptr;
    wxFont label_font;

  private:
    void on_show(wxShowEvent& event);
    void on_font_clicked(wxCommandEvent& event);
    void on_print_clicked(wxCommandEvent& event);
    void on_preview_clicked(wxCommandEvent& event);
    void on_cancel_clicked(wxCommandEvent& event);
    void on_close(wxCloseEvent& event);
    void show_font();
    // Ends a modal showing with the code; otherwise only records it.
    void end_with(int code);
};
