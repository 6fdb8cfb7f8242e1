#pragma once
// The piece the user inserts into a free area of the shown result sheet: its
// length and width (checked on OK against the fraction grid of the technical
// parameters), an optional label and customer, and a colour picked on a
// swatch. The caller empties it (`clear_fields`) before every showing and
// reads the piece (`read_piece`) after OK.

#include "core/fractional_number.h"

#include <wx/dialog.h>

#include <cstdint>
#include <functional>

class wxPanel;
class wxStaticText;
class wxTextCtrl;
class t_part;

// 0x00BBGGRR, as parts store their colour.
int32_t part_colour_of(unsigned char red, unsigned char green, unsigned char blue);

class t_insert_piece_window : public wxDialog
{
  public:
    t_insert_piece_window(wxWindow* parent, const wxString& title, const wxPoint& position,
                          const wxSize& size);
    ~t_insert_piece_window() override;

    // A white swatch and four empty fields.
    void clear_fields();
    // Length, width, label, customer and colour into the part; nothing at all
    // while the length or the width is empty.
    void read_piece(t_part& part) const;
    void set_texts();
    // The check of OK: both sizes above 0, written back on the fraction grid,
    // and then sizes that the sheet they go into can take (`sheet_check`);
    // each refused field is told to the user and takes the focus.
    bool accept_fields();

    // Set by the caller before each showing: false, with the value at fault,
    // for a piece that the insertion would refuse as too large to scale. A
    // piece refused after the window closed would be lost with what was typed.
    std::function<bool(const t_part&, t_fractional_number&)> sheet_check;

    wxStaticText* length_label = nullptr;
    wxTextCtrl* length_text = nullptr;
    wxStaticText* width_label = nullptr;
    wxTextCtrl* width_text = nullptr;
    wxStaticText* label_label = nullptr;
    wxTextCtrl* label_text = nullptr;
    wxStaticText* customer_label = nullptr;
    wxTextCtrl* customer_text = nullptr;
    wxStaticText* colour_label = nullptr;
    wxPanel* colour_swatch = nullptr;

    void on_show(wxShowEvent& event);
    void on_ok_clicked(wxCommandEvent& event);
    void on_cancel_clicked(wxCloseEvent& event);
    void on_colour_clicked(wxMouseEvent& event);
};
