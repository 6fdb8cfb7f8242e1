/*
 * Builds the dialog for printing adhesive labels, moves its fields from and to a settings record
 * and checks them before it ends. load_settings fills the controls and read_settings writes them
 * back into a record. Print and Preview end the dialog with a code of their own, and only once
 * validate_fields accepts the entries; Cancel and the close box skip that check. The window prints
 * nothing itself: the code tells the caller what was chosen. The chosen font lives in label_font,
 * and the font button merely displays it.
 */
#include "printing/adhesive_labels_window.h"

#include "app/message_sink.h"
#include "core/c_locale.h"
#include "dialogs/prompts.h"
#include "dialogs/window_captions.h"
#include "drawing/toolkit_font.h"
#include "mainwindow/grid_cells.h"
#include "printing/label_layout.h"
#include "texts/ui_texts.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace
{
wxString ui(const char* text)
{
    return wxString::FromUTF8(text);
}

// Formats with a decimal point whatever the user's locale, which leading_number relies on when it
// reads the field back. %g keeps six significant digits: 5.0 shows as "5", 12.5 as "12.5" and
// 12.3456789 as "12.3457", and that rounded value is what read_settings then stores.
wxString percent_text(double value)
{
    c_locale_scope c_locale;
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The leading number of the field; the stored value when it starts with none.
double leading_number(const wxTextCtrl* field, double stored)
{
    const std::string text = field->GetValue().utf8_string();
    char* end = nullptr;
    const double value = strtod_l(text.c_str(), &end, c_numeric_locale());
    // `end` still at the start means that no number was found. "12.5 mm" gives 12.5, while "abc",
    // an empty field, "inf" and "nan" keep the stored value.
    return end != text.c_str() && std::isfinite(value) ? value : stored;
}

// Rows and columns share the range 1 to max_label_rows, so neither can be set to 0.
wxSpinCtrl* add_spin(wxWindow* parent)
{
    auto* spin = new wxSpinCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                wxSP_ARROW_KEYS | wxALIGN_RIGHT, 1, max_label_rows, 1);
    return spin;
}
} // namespace

t_adhesive_labels_window::t_adhesive_labels_window(wxWindow* parent, const wxString& title,
                                                   const wxPoint& position, const wxSize& size)
    : wxDialog(parent, wxID_ANY, title, position, size, wxDEFAULT_DIALOG_STYLE)
{
    auto* main = new wxBoxSizer(wxVERTICAL);

    auto* count_row = new wxBoxSizer(wxHORIZONTAL);
    // The English captions of the labels, boxes and check boxes hold until set_texts replaces
    // them.
    count_caption = new wxStaticText(this, wxID_ANY, "Number of pieces: ");
    count_text = new wxStaticText(this, wxID_ANY, "00000");
    count_row->Add(count_caption);
    count_row->Add(count_text);
    main->Add(count_row, 0, wxLEFT | wxTOP, 10);

    rows_caption = new wxStaticText(this, wxID_ANY, "Rows");
    rows_spin = add_spin(this);
    columns_caption = new wxStaticText(this, wxID_ANY, "Columns");
    columns_spin = add_spin(this);
    // The casts give the list one element type; the loop could not deduce it from a mix of
    // wxStaticText and wxSpinCtrl pointers.
    for (wxWindow* window : {static_cast<wxWindow*>(rows_caption), static_cast<wxWindow*>(rows_spin),
                             static_cast<wxWindow*>(columns_caption), static_cast<wxWindow*>(columns_spin)})
        main->Add(window, 0, wxLEFT, 10);

    // The blank caption is replaced by the font's name and size in show_font.
    font_button = new wxButton(this, wxID_ANY, " ");
    main->Add(font_button, 0, wxLEFT | wxRIGHT | wxTOP, 10);

    auto* print_sizer = new wxStaticBoxSizer(wxVERTICAL, this, "What should I print");
    // The controls inside the frame are created as children of this box and not of the dialog, as
    // wxWidgets advises for a wxStaticBoxSizer.
    print_box = print_sizer->GetStaticBox();
    label_check = new wxCheckBox(print_box, wxID_ANY, "Label");
    date_check = new wxCheckBox(print_box, wxID_ANY, "Current Date");
    custom_check = new wxCheckBox(print_box, wxID_ANY, "Custom message");
    custom_field = new wxTextCtrl(print_box, wxID_ANY);
    print_sizer->Add(label_check, 0, wxBOTTOM, 10);
    print_sizer->Add(date_check, 0, wxBOTTOM, 10);
    print_sizer->Add(custom_check);
    print_sizer->Add(custom_field, 0, wxEXPAND);
    main->Add(print_sizer, 0, wxLEFT | wxRIGHT | wxTOP | wxEXPAND, 10);

    label_margin_caption = new wxStaticText(this, wxID_ANY, "Margins of the label (%)");
    label_margin_field = new wxTextCtrl(this, wxID_ANY);
    main->Add(label_margin_caption, 0, wxLEFT | wxRIGHT | wxTOP, 10);
    main->Add(label_margin_field, 0, wxLEFT | wxRIGHT, 10);

    auto* paper_sizer = new wxStaticBoxSizer(wxVERTICAL, this, "Margins for paper (%)");
    paper_box = paper_sizer->GetStaticBox();
    // Takes the pointers by reference, so each call fills two members of the class. The order of
    // the calls below is the order on screen and also the tab order.
    const auto add_margin = [&](wxStaticText*& caption, wxTextCtrl*& field, const char* text)
    {
        caption = new wxStaticText(paper_box, wxID_ANY, text);
        field = new wxTextCtrl(paper_box, wxID_ANY);
        paper_sizer->Add(caption);
        paper_sizer->Add(field);
    };
    add_margin(top_caption, top_field, "Top");
    add_margin(left_caption, left_field, "Left");
    add_margin(bottom_caption, bottom_field, "Bottom");
    add_margin(right_caption, right_field, "Right");
    main->Add(paper_sizer, 0, wxLEFT | wxRIGHT | wxTOP | wxEXPAND, 10);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    print_button = new wxButton(this, wxID_ANY, "Print");
    preview_button = new wxButton(this, wxID_ANY, "Preview");
    // With the id wxID_CANCEL the Escape key acts as a click on this button.
    cancel_button = new wxButton(this, wxID_CANCEL, "Cancel");
    for (wxButton* button : {print_button, preview_button, cancel_button})
        buttons->Add(button, 1, wxALL, 5);
    main->Add(buttons, 0, wxEXPAND | wxALL, 5);
    // The dialog now owns the whole tree of sizers, and every control belongs to its parent
    // window, so the destructor has nothing to delete.
    SetSizer(main);

    font_button->Bind(wxEVT_BUTTON, &t_adhesive_labels_window::on_font_clicked, this);
    print_button->Bind(wxEVT_BUTTON, &t_adhesive_labels_window::on_print_clicked, this);
    preview_button->Bind(wxEVT_BUTTON, &t_adhesive_labels_window::on_preview_clicked, this);
    cancel_button->Bind(wxEVT_BUTTON, &t_adhesive_labels_window::on_cancel_clicked, this);
    Bind(wxEVT_CLOSE_WINDOW, &t_adhesive_labels_window::on_close, this);
    Bind(wxEVT_SHOW, &t_adhesive_labels_window::on_show, this);
}

t_adhesive_labels_window::~t_adhesive_labels_window() = default;

// Must run after each change of label_font, or the button goes on showing the previous font.
void t_adhesive_labels_window::show_font()
{
    font_button->SetFont(label_font);
    font_button->SetLabel(wxString::Format("%s, %d", label_font.GetFaceName(), label_font.GetPointSize()));
}

void t_adhesive_labels_window::load_settings(const t_adhesive_labels_settings& settings)
{
    // Starts from a valid stock font before the record is applied. If the result is not usable,
    // the font is built from the record in another way, at scale 1.
    label_font = *wxNORMAL_FONT;
    make_font_from_record(label_font, settings.font);
    if (!label_font.IsOk())
        label_font = make_drawable_scaled_font(settings.font, 1.0);
    show_font();
    rows_spin->SetValue(settings.num_rows);
    columns_spin->SetValue(settings.num_cols);
    top_field->SetValue(percent_text(settings.paper_top_margin_percent));
    left_field->SetValue(percent_text(settings.paper_left_margin_percent));
    bottom_field->SetValue(percent_text(settings.paper_bottom_margin_percent));
    right_field->SetValue(percent_text(settings.paper_right_margin_percent));
    label_margin_field->SetValue(percent_text(settings.label_margin_percent));
    label_check->SetValue(settings.show_label);
    date_check->SetValue(settings.show_date);
    custom_check->SetValue(settings.show_custom_text1);
    custom_field->SetValue(wxString::FromUTF8(settings.text1.c_str()));
}

// Updates the record in place: a margin field that does not start with a number leaves the margin
// already in `settings`, so the caller should pass a filled record.
void t_adhesive_labels_window::read_settings(t_adhesive_labels_settings& settings) const
{
    store_font_in_record(label_font, settings.font);
    settings.num_rows = rows_spin->GetValue();
    settings.num_cols = columns_spin->GetValue();
    settings.paper_top_margin_percent = leading_number(top_field, settings.paper_top_margin_percent);
    settings.paper_left_margin_percent = leading_number(left_field, settings.paper_left_margin_percent);
    settings.paper_bottom_margin_percent = leading_number(bottom_field, settings.paper_bottom_margin_percent);
    settings.paper_right_margin_percent = leading_number(right_field, settings.paper_right_margin_percent);
    settings.label_margin_percent = leading_number(label_margin_field, settings.label_margin_percent);
    settings.show_label = label_check->GetValue();
    settings.show_date = date_check->GetValue();
    settings.show_custom_text1 = custom_check->GetValue();
    settings.text1.assign_text(custom_field->GetValue().utf8_string().c_str());
    // The dialog has no control for these three, so they are switched on whatever the record held
    // before.
    settings.show_size = true;
    settings.show_material = true;
    settings.print_all_parts = true;
}

// Fills blank margins with defaults, then checks each number and finally the layout as a whole.
// Each failure shows a message, puts the focus on a field to correct and returns false.
bool t_adhesive_labels_window::validate_fields()
{
    // The order of this table fixes the indices of `values`: 0 label margin, 1 bottom, 2 top, 3
    // left, 4 right. Moving a row means changing the call of check_label_layout too.
    const struct
    {
        wxTextCtrl* field;
        const char* empty_value;
    } fields[] = {{label_margin_field, "0"},
                  {bottom_field, "1"},
                  {top_field, "1"},
                  {left_field, "1"},
                  {right_field, "1"}};
    double values[5] = {};
    for (int i = 0; i < 5; ++i)
    {
        wxTextCtrl* field = fields[i].field;
        wxString text = field->GetValue();
        // Trims a copy, so the text in the field stays as typed. A field of spaces counts as blank
        // and gets its default, 0 for the label margin and 1 for a paper margin.
        if (wxString(text).Trim(true).empty())
        {
            field->SetValue(fields[i].empty_value);
            values[i] = std::atof(fields[i].empty_value);
            continue;
        }
        // Zero passes and -1 does not. The first bad field ends the check, so the user sees one
        // message at a time.
        if (!parse_double_strict(text.utf8_string().c_str(), values[i]) || values[i] < 0)
        {
            show_message(txt_invalid_number, "Error", t_message_kind::error);
            field->SetFocus();
            return false;
        }
    }
    // The margins go in as top, left, bottom, right and label, which is not the order of the table
    // above; hence the indices 2, 3, 1, 4, 0.
    const t_label_layout_fault fault =
        check_label_layout(rows_spin->GetValue(), columns_spin->GetValue(), values[2], values[3], values[1],
                           values[4], values[0]);
    if (fault == t_label_layout_fault::none)
        return true;
    show_message(label_layout_fault_text(fault), "Error", t_message_kind::error);
    // The label margin gets the focus for every fault not named below. A fault of a pair of paper
    // margins can point to just one field: bottom for the vertical pair, right for the horizontal
    // one.
    wxWindow* focus = label_margin_field;
    if (fault == t_label_layout_fault::rows)
        focus = rows_spin;
    else if (fault == t_label_layout_fault::columns)
        focus = columns_spin;
    else if (fault == t_label_layout_fault::vertical_margins)
        focus = bottom_field;
    else if (fault == t_label_layout_fault::horizontal_margins)
        focus = right_field;
    focus->SetFocus();
    return false;
}

void t_adhesive_labels_window::set_texts()
{
    SetTitle(ui(txt_adhesive_labels));
    rows_caption->SetLabel(ui(txt_rows));
    columns_caption->SetLabel(ui(txt_columns));
    print_box->SetLabel(ui(txt_what_should_i_print));
    paper_box->SetLabel(ui(txt_margins_for_paper) + " (%)");
    date_check->SetLabel(ui(txt_current_date));
    label_check->SetLabel(ui(txt_label));
    custom_check->SetLabel(ui(txt_custom_message));
    top_caption->SetLabel(ui(txt_top));
    left_caption->SetLabel(ui(txt_left));
    bottom_caption->SetLabel(ui(txt_bottom));
    right_caption->SetLabel(ui(txt_right));
    label_margin_caption->SetLabel(ui(txt_margins_of_the_label) + " (%)");
    count_caption->SetLabel(ui(txt_number_of_pieces) + ": ");
    // Comes last because the new captions can differ in width from the old ones, and the sizers
    // must place the controls anew.
    Layout();
}

void t_adhesive_labels_window::set_count(int count)
{
    count_text->SetLabel(wxString::Format("%d", count));
}

void t_adhesive_labels_window::on_show(wxShowEvent& event)
{
    show_in_current_language(*this, event);
}

void t_adhesive_labels_window::on_font_clicked(wxCommandEvent&)
{
    // The prompt works on a copy, so label_font and the button stay as they were when no font is
    // chosen.
    wxFont chosen = label_font;
    if (prompts().choose_font(this, chosen))
    {
        label_font = chosen;
        show_font();
    }
}

void t_adhesive_labels_window::end_with(int code)
{
    // EndModal may be called only while a modal loop runs. Otherwise the code is just stored, to
    // be read with GetReturnCode.
    if (IsModal())
        EndModal(code);
    else
        SetReturnCode(code);
}

void t_adhesive_labels_window::on_print_clicked(wxCommandEvent&)
{
    // After a failed check nothing more happens: the dialog stays open with the entries for the
    // user to correct.
    if (validate_fields())
        end_with(labels_print_code);
}

void t_adhesive_labels_window::on_preview_clicked(wxCommandEvent&)
{
    if (validate_fields())
        end_with(labels_preview_code);
}

void t_adhesive_labels_window::on_cancel_clicked(wxCommandEvent&)
{
    end_with(wxID_CANCEL);
}

void t_adhesive_labels_window::on_close(wxCloseEvent&)
{
    // The event is not skipped, so wxDialog's own close handler does not run after this one.
    // Closing the window thus gives the caller the same code as Cancel.
    end_with(wxID_CANCEL);
}
