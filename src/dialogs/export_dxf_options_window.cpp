/*
 * Lets the user edit a t_dxf_export_options record. The caller fills the controls with
 * load_options, limits the choice with enable_for_diagram_count, shows the dialog and, after OK,
 * calls read_options to write the controls back. on_ok_clicked keeps the dialog open until the
 * text height is a number in range, so read_options does not check the range again. The single
 * file box depends on the export all box, a rule that apply_single_file_rule keeps for both
 * loading and clicking.
 */
#include "dialogs/export_dxf_options_window.h"

#include "app/dxf_export_options.h"
#include "app/message_sink.h"
#include "dialogs/window_captions.h"
#include "drawing/program_icon.h"
#include "mainwindow/grid_cells.h"
#include "texts/text_format.h"
#include "texts/ui_texts.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <charconv>

namespace
{
constexpr int unit_count = 7;
// Index of "Millimeters" in unit_names. The position of a name is also the unit code kept in the
// record, so reordering the names would change the meaning of stored codes.
constexpr int millimetres = 4;
const char* const unit_names[unit_count] = {"Unitless",    "Inches",      "Feet",  "Miles",
                                            "Millimeters", "Centimeters", "Meters"};

std::string layer_name(const wxTextCtrl* field)
{
    wxString text = field->GetValue();
    // Only blanks at the end go, so " A " becomes " A"; a field left with nothing stands for layer
    // "0".
    text.Trim(true);
    return text.empty() ? std::string("0") : text.utf8_string();
}
} // namespace

std::string dxf_text_height_text(double height)
{
    char buffer[64];
    // The shortest form of a double takes at most 24 characters, so the buffer suffices and the
    // error code needs no check. to_chars ignores the locale and writes no terminating null, hence
    // the string built from two pointers.
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, height);
    return std::string(buffer, result.ptr);
}

bool read_dxf_text_height(const wxString& text, double& height)
{
    const std::string utf8 = text.utf8_string();
    return !utf8.empty() && parse_double_strict(utf8.c_str(), height);
}

int dxf_unit_code(int selection, const wxString& shown, int previous)
{
    // A valid index is the code itself. With selection -1 the shown text decides: "inches" gives
    // 1, and an empty text gives `previous`.
    if (selection >= 0 && selection < unit_count)
        return selection;
    for (int code = 0; code < unit_count; ++code)
        if (shown.IsSameAs(unit_names[code], false))
            return code;
    return previous;
}

t_export_dxf_options_window::t_export_dxf_options_window(wxWindow* parent, const wxString& title,
                                                         const wxPoint& position, const wxSize& size)
{
    Create(parent, wxID_ANY, title, position, size, wxDEFAULT_DIALOG_STYLE, "dialog");
    SetIcon(program_icon());
    auto* column = new wxBoxSizer(wxVERTICAL);
    constexpr int row_sides = wxLEFT | wxRIGHT | wxTOP;
    export_all_check = new wxCheckBox(this, wxID_ANY, "Export all diagrams");
    column->Add(export_all_check, 0, row_sides, 10);
    single_file_check = new wxCheckBox(this, wxID_ANY, ui_text(txt_export_all_to_a_single));
    column->Add(single_file_check, 0, row_sides, 10);

    export_box = new wxStaticBoxSizer(wxVERTICAL, this, "Export");
    // The check boxes are children of the static box, not of the dialog, as wxWidgets recommends
    // for the contents of a wxStaticBoxSizer.
    auto add_check = [&](const char* caption)
    {
        auto* check = new wxCheckBox(export_box->GetStaticBox(), wxID_ANY, caption);
        export_box->Add(check, 0, wxTOP | wxRIGHT, 10);
        return check;
    };
    sheet_check = add_check("Sheet");
    sizes_check = add_check("Size");
    quantity_check = add_check("Quantity");
    labels_check = add_check("Label");
    customer_check = add_check("Customer");
    column->Add(export_box, 0, row_sides, 10);

    unit_label = new wxStaticText(this, wxID_ANY, "Measurement unit");
    column->Add(unit_label, 0, row_sides, 10);
    wxArrayString units;
    for (const char* name : unit_names)
        units.Add(name);
    unit_combo =
        new wxComboBox(this, wxID_ANY, "Millimeters", wxDefaultPosition, wxDefaultSize, units, wxCB_READONLY);
    column->Add(unit_combo, 0, row_sides, 10);
    font_label = new wxStaticText(this, wxID_ANY, "Font");
    column->Add(font_label, 0, row_sides, 10);
    text_height_text = new wxTextCtrl(this, wxID_ANY, "20");
    column->Add(text_height_text, 0, row_sides, 10);

    layer_box = new wxStaticBoxSizer(wxVERTICAL, this, "Layer Name");
    // `label` and `field` are references to the member pointers, so each call sets two members
    // besides adding the row.
    auto add_layer = [&](const char* caption, wxStaticText*& label, wxTextCtrl*& field)
    {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        label = new wxStaticText(layer_box->GetStaticBox(), wxID_ANY, caption);
        field = new wxTextCtrl(layer_box->GetStaticBox(), wxID_ANY, "0");
        row->Add(label, 0);
        row->Add(field, 0, wxLEFT, 10);
        // Clear of the group's frame on the right and below, whatever the
        // length of the language's captions.
        layer_box->Add(row, 0, wxTOP | wxRIGHT | wxBOTTOM, 5);
    };
    add_layer("Text", text_layer_label, text_layer_text);
    add_layer("Pieces", parts_layer_label, parts_layer_text);
    add_layer("Sheet", sheet_layer_label, sheet_layer_text);
    column->Add(layer_box, 0, wxALL, 10);

    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(column, 1, wxEXPAND, 0);
    if (wxSizer* buttons = CreateButtonSizer(wxOK | wxCANCEL))
        outer->Add(buttons, 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(outer);

    export_all_check->Bind(wxEVT_CHECKBOX, &t_export_dxf_options_window::on_export_all_clicked, this);
    // on_ok_clicked does not skip the event, so the toolkit's own OK handling does not run and the
    // button closes the dialog only through the EndModal call there.
    Bind(wxEVT_BUTTON, &t_export_dxf_options_window::on_ok_clicked, this, wxID_OK);
    Bind(wxEVT_SHOW, &t_export_dxf_options_window::on_show, this);
}

void t_export_dxf_options_window::apply_single_file_rule()
{
    if (export_all_check->GetValue())
    {
        single_file_check->Enable();
        return;
    }
    // Clearing matters as much as disabling, because read_options takes the value of a disabled
    // box too.
    single_file_check->SetValue(false);
    single_file_check->Disable();
}

void t_export_dxf_options_window::on_export_all_clicked(wxCommandEvent&)
{
    apply_single_file_rule();
}

void t_export_dxf_options_window::load_options(const t_dxf_export_options& options)
{
    export_all_check->SetValue(options.export_all_diagrams);
    single_file_check->SetValue(options.export_all_diagrams_in_one_file);
    // SetValue sends no click event, so the rule is applied by hand. It comes after both values
    // are set, since it reads the first and may clear the second.
    apply_single_file_rule();
    sheet_check->SetValue(options.export_sheet);
    quantity_check->SetValue(options.export_sheet_quantity);
    // The label and size boxes show the piece flags. read_options writes each box to the matching
    // sheet flag as well, so after it the two flags of a pair agree.
    labels_check->SetValue(options.export_parts_label);
    sizes_check->SetValue(options.export_parts_size);
    customer_check->SetValue(options.export_customer_name);
    const int unit = options.measurement_unit;
    // A stored code of 9, for example, selects item 4, and read_options then puts 4 in its place.
    unit_combo->SetSelection(unit >= 0 && unit < unit_count ? unit : millimetres);
    text_height_text->SetValue(dxf_text_height_text(options.font_height));
    parts_layer_text->SetValue(wxString::FromUTF8(options.parts_layer_name.c_str()));
    sheet_layer_text->SetValue(wxString::FromUTF8(options.sheet_layer_name.c_str()));
    text_layer_text->SetValue(wxString::FromUTF8(options.text_layer_name.c_str()));
}

// Call this after load_options, which may enable the single file box again. The ticks are not
// changed here, so read_options still returns the loaded values of disabled boxes.
void t_export_dxf_options_window::enable_for_diagram_count(int count)
{
    if (count > 1)
    {
        export_all_check->Enable();
        return;
    }
    export_all_check->Disable();
    single_file_check->Disable();
}

void t_export_dxf_options_window::read_options(t_dxf_export_options& options) const
{
    options.export_all_diagrams = export_all_check->GetValue();
    options.export_all_diagrams_in_one_file = single_file_check->GetValue();
    options.export_sheet = sheet_check->GetValue();
    options.export_sheet_quantity = quantity_check->GetValue();
    options.export_parts_label = labels_check->GetValue();
    options.export_parts_size = sizes_check->GetValue();
    options.export_sheet_size = sizes_check->GetValue();
    options.export_sheet_label = labels_check->GetValue();
    options.export_customer_name = customer_check->GetValue();
    // The record's own unit goes in as the fallback, so a list without a recognised item changes
    // nothing.
    options.measurement_unit =
        dxf_unit_code(unit_combo->GetSelection(), unit_combo->GetValue(), options.measurement_unit);
    double height = 0.0;
    // A text that is no number leaves the record's height as it was.
    if (read_dxf_text_height(text_height_text->GetValue(), height))
        options.font_height = height;
    options.text_layer_name.assign_text(layer_name(text_layer_text).c_str());
    options.parts_layer_name.assign_text(layer_name(parts_layer_text).c_str());
    options.sheet_layer_name.assign_text(layer_name(sheet_layer_text).c_str());
}

void t_export_dxf_options_window::on_ok_clicked(wxCommandEvent&)
{
    // A button that Return armed clicks once the key is let go, or a
    // moment later: by then the close box may have ended the window.
    if (!IsModal())
        return;
    // Trimmed for the messages only; the check below reads the field as it stands.
    wxString shown = text_height_text->GetValue();
    shown.Trim(true);
    // Shows the reason and puts the user back in the field; as EndModal is not called on this
    // path, the dialog stays open.
    const auto refuse = [this](const std::string& text)
    {
        show_message(text, "Message");
        text_height_text->SetFocus();
    };
    // The order of the checks picks the message: "abc" is no number, 0 and -3 are not greater than
    // zero, and what remains is measured against the largest height. That last comparison is
    // negated so that a NaN, for which both comparisons are false, would be refused and not
    // accepted.
    double height = 0.0;
    if (!read_dxf_text_height(text_height_text->GetValue(), height))
        refuse(std::string(txt_invalid_number) + ": " + excerpt_of(shown.utf8_string()));
    else if (height <= 0.0)
        refuse(txt_value_must_be_greater_than);
    else if (!(height <= largest_dxf_font_height))
        refuse(std::string(txt_the_number_is_too_big) + ": " + excerpt_of(shown.utf8_string()));
    else
        EndModal(wxID_OK);
}

void t_export_dxf_options_window::set_texts()
{
    SetTitle("DXF " + ui_text(txt_options));
    // The caption belongs to the static box; the sizer itself has no text to set.
    layer_box->GetStaticBox()->SetLabel(ui_text(txt_layer_s_name));
    sheet_check->SetLabel(ui_text(txt_sheet));
    quantity_check->SetLabel(ui_text(txt_quantity));
    labels_check->SetLabel(ui_text(txt_labels));
    sizes_check->SetLabel(ui_text(txt_sizes));
    customer_check->SetLabel(ui_text(txt_customer_name));
    export_box->GetStaticBox()->SetLabel(ui_text(txt_export));
    text_layer_label->SetLabel("Text");
    parts_layer_label->SetLabel(ui_text(txt_pieces));
    sheet_layer_label->SetLabel(ui_text(txt_sheet));
    export_all_check->SetLabel(ui_text(txt_export_all_diagrams));
    single_file_check->SetLabel(ui_text(txt_export_all_to_a_single));
    unit_label->SetLabel(ui_text(txt_measurement_unit));
}

void t_export_dxf_options_window::on_show(wxShowEvent& event)
{
    show_in_current_language(*this, event);
}
