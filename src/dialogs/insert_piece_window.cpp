/*
 * Collects the sizes, label, customer and colour of one piece. After OK the caller takes the
 * result with read_piece; clear_fields empties the dialog for another piece. OK runs
 * accept_fields, which normalises both sizes and then, if sheet_check is set, tries a temporary
 * piece against it; a refusal leaves the dialog open with the focus on a size field. The chosen
 * colour is held only as the background of the swatch.
 */
#include "dialogs/insert_piece_window.h"

#include "app/message_sink.h"
#include "dialogs/number_fields.h"
#include "dialogs/prompts.h"
#include "dialogs/window_captions.h"
#include "drawing/program_icon.h"
#include "model/part.h"
#include "shell/program_globals.h"
#include "texts/ui_texts.h"

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{
// Drops blanks at the end only, and works on a copy, so the field keeps what was typed.
wxString trimmed(const wxTextCtrl* field)
{
    wxString text = field->GetValue();
    return text.Trim(true);
}

// A size above 0, its fraction rounded up to the grid; the field shows the
// normalised text, or the user has been told and the field keeps its text.
bool check_size_field(wxTextCtrl* field, int grid_index)
{
    t_fractional_number value;
    wxString normalized;
    // Zero means success here; with another result the normalised text is not used.
    if (normalize_positive_number_text(trimmed(field), grid_index, value, normalized) != 0)
        return false;
    field->SetValue(normalized);
    return true;
}
} // namespace

// Packs red into the lowest byte, then green, then blue: (255, 128, 0) gives 255 + 256 * 128 =
// 33023. The largest result, 16777215 for white, fits easily into 32 bits.
int32_t part_colour_of(unsigned char red, unsigned char green, unsigned char blue)
{
    return static_cast<int32_t>(red) + 256 * static_cast<int32_t>(green) + 65536 * static_cast<int32_t>(blue);
}

t_insert_piece_window::t_insert_piece_window(wxWindow* parent, const wxString& title, const wxPoint& position,
                                             const wxSize& size)
{
    Create(parent, wxID_ANY, title, position, size, wxDEFAULT_DIALOG_STYLE, "dialog");
    SetIcon(program_icon());
    auto* list = new wxBoxSizer(wxVERTICAL);
    auto add_label = [&](const char* caption)
    {
        auto* label =
            new wxStaticText(this, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, 0, "staticText");
        list->Add(label, 0, wxTOP, 10);
        return label;
    };
    auto add_field = [&]
    {
        auto* field = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0,
                                     wxDefaultValidator, "text");
        list->Add(field, 0, 0, 0);
        return field;
    };
    length_label = add_label("Length");
    length_text = add_field();
    width_label = add_label("Width");
    width_text = add_field();
    label_label = add_label("Label");
    label_text = add_field();
    customer_label = add_label("Customer");
    customer_text = add_field();
    colour_label = add_label("Color");
    colour_swatch = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(40, 30), wxTAB_TRAVERSAL, "panel");
    colour_swatch->SetBackgroundColour(*wxWHITE);
    list->Add(colour_swatch, 0, 0, 0);

    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(list, 1, wxEXPAND);
    if (wxSizer* buttons = CreateSeparatedButtonSizer(wxOK | wxCANCEL))
        outer->Add(buttons, 0, wxEXPAND, 10);
    SetSizerAndFit(outer);

    colour_swatch->Bind(wxEVT_LEFT_UP, &t_insert_piece_window::on_colour_clicked, this);
    Bind(wxEVT_CLOSE_WINDOW, &t_insert_piece_window::on_cancel_clicked, this);
    Bind(wxEVT_BUTTON, &t_insert_piece_window::on_ok_clicked, this, wxID_OK);
    Bind(wxEVT_SHOW, &t_insert_piece_window::on_show, this);
}

t_insert_piece_window::~t_insert_piece_window() = default;

void t_insert_piece_window::clear_fields()
{
    // White is also the colour the constructor starts with, so a reused window looks like a new
    // one.
    colour_swatch->SetBackgroundColour(wxColour(255, 255, 255, 255));
    for (wxTextCtrl* field : {length_text, width_text, label_text, customer_text})
        field->SetValue(wxString());
}

void t_insert_piece_window::read_piece(t_part& part) const
{
    const wxString length = trimmed(length_text);
    const wxString width = trimmed(width_text);
    // When a size is missing, `part` is left wholly untouched, label, customer and colour
    // included.
    if (length.empty() || width.empty())
        return;
    part.length.parse(length.utf8_string().c_str(), '.');
    part.width.parse(width.utf8_string().c_str(), '.');
    part.label = trimmed(label_text).utf8_string().c_str();
    part.customer = trimmed(customer_text).utf8_string().c_str();
    // The alpha value has no place in the packed colour and is dropped.
    const wxColour colour = colour_swatch->GetBackgroundColour();
    part.color = part_colour_of(colour.Red(), colour.Green(), colour.Blue());
}

void t_insert_piece_window::set_texts()
{
    SetTitle(ui_text(txt_insert_piece));
    length_label->SetLabel(ui_text(txt_length));
    width_label->SetLabel(ui_text(txt_width));
    label_label->SetLabel(ui_text(txt_label));
    customer_label->SetLabel(ui_text(txt_customer));
    colour_label->SetLabel(ui_text(txt_color));
}

void t_insert_piece_window::on_show(wxShowEvent& event)
{
    if (show_in_current_language(*this, event))
        length_text->SetFocus();
}

bool t_insert_piece_window::accept_fields()
{
    // Index 3 is used when there is no analyzer to give the rounding setting.
    const int grid_index = analyzer ? analyzer->technical_parameters->round_to_fractional_index : 3;
    bool accepted = true;
    // Both fields are checked, so that one press tells about both.
    for (wxTextCtrl* field : {length_text, width_text})
        if (!check_size_field(field, grid_index))
        {
            // When both sizes fail, the later call wins and the focus ends on the width.
            field->SetFocus();
            accepted = false;
        }
    // A failed size ends here, so sheet_check sees only sizes that passed the first check. Without
    // a sheet_check that first check alone decides.
    if (!accepted || !sheet_check)
        return accepted;
    // The trial piece is read from the fields the same way as the caller's, after check_size_field
    // has put the normalised texts into them.
    t_part piece;
    read_piece(piece);
    t_fractional_number offending;
    if (sheet_check(piece, offending))
        return true;
    show_message(std::string(txt_the_number_is_too_big) + ": " + offending.to_text('.'), "Message");
    // The number at fault is matched by its text. If 1500 is refused for a piece of 3000 by 1500,
    // the focus goes to the width; when length and width read the same, it goes to the length.
    const bool width_at_fault = offending.to_text('.') == piece.width.to_text('.') &&
                                offending.to_text('.') != piece.length.to_text('.');
    (width_at_fault ? width_text : length_text)->SetFocus();
    return false;
}

void t_insert_piece_window::on_ok_clicked(wxCommandEvent&)
{
    // A button that Return armed clicks once the key is let go, or a
    // moment later: by then the close box may have ended the window.
    if (!IsModal())
        return;
    if (accept_fields())
        EndModal(wxID_OK);
}

void t_insert_piece_window::on_cancel_clicked(wxCloseEvent&)
{
    // The close event is not skipped, so the toolkit does not destroy the window. Outside a modal
    // loop, where EndModal must not be called, it is only hidden and can be shown again.
    if (IsModal())
        EndModal(wxID_CANCEL);
    else
        Hide();
}

void t_insert_piece_window::on_colour_clicked(wxMouseEvent& event)
{
    // Lets the panel's default mouse handling run as well.
    event.Skip();
    wxColour colour = colour_swatch->GetBackgroundColour();
    if (prompts().choose_colour(this, colour))
    {
        colour_swatch->SetBackgroundColour(colour);
        // Without a repaint the swatch could go on showing the old colour.
        colour_swatch->Refresh(true);
    }
}
