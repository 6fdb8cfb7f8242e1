/*
 * Lets the user edit the rectangular cutting parameters through text fields and a fraction grid
 * choice. load_settings writes the record into the fields and keeps a copy; each showing then
 * takes the current language. OK goes to on_ok_clicked, which checks and normalizes the fields one
 * after another within that copy's values and ends the modal loop only when all pass.
 * read_settings then parses the fields again, so the caller loads before showing and reads only
 * after OK.
 */
#include "dialogs/technical_settings_window.h"

#include "app/message_sink.h"
#include "dialogs/number_fields.h"
#include "dialogs/window_captions.h"
#include "drawing/program_icon.h"
#include "mainwindow/run_report.h"
#include "model/grid_rounding.h"
#include "run/analyzer.h"
#include "texts/ui_texts.h"

#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <optional>
#include <string>
#include <vector>

namespace
{
// Works on a copy, so the field itself keeps what was typed; only trailing blanks go, leading ones
// stay in the result.
std::string field_text(const wxTextCtrl* field)
{
    wxString text = field->GetValue();
    return text.Trim(true).utf8_string();
}
} // namespace

t_technical_settings_window::t_technical_settings_window(wxWindow* parent, const wxString& title,
                                                         const wxPoint& position, const wxSize& size)
{
    Create(parent, wxID_ANY, title, position, size, wxDEFAULT_DIALOG_STYLE, "dialog");
    SetIcon(program_icon());
    auto* list = new wxBoxSizer(wxVERTICAL);
    auto add_label = [&](const char* caption, int sides)
    {
        auto* label =
            new wxStaticText(this, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, 0, "staticText");
        list->Add(label, 0, sides, 10);
        return label;
    };
    auto add_field = [&]
    {
        auto* field = new wxTextCtrl(this, wxID_ANY, "0", wxDefaultPosition, wxDefaultSize, 0,
                                     wxDefaultValidator, "text");
        list->Add(field, 0, wxLEFT, 10);
        return field;
    };
    cutter_thickness_label = add_label("cutter thickness", wxLEFT | wxTOP);
    cutter_thickness_text = add_field();
    minimal_break_label = add_label("minimal break size", wxLEFT | wxTOP);
    minimal_break_text = add_field();
    maximal_cut_length_label = add_label("maximal cut length", wxLEFT | wxTOP);
    maximal_cut_length_text = add_field();
    usable_size_label = add_label("Usable size", wxLEFT | wxTOP);
    usable_size_text = add_field();
    fraction_grid_label = add_label("The fractional values must be rounded to:", wxLEFT | wxRIGHT | wxTOP);
    // The position in this list is the stored index: 0 is 1/2 and 3 is 1/16, so reordering it
    // would change what stored records mean.
    const wxString grids[] = {"1/2", "1/4", "1/8", "1/16", "1/32"};
    fraction_grid_combo = new wxComboBox(this, wxID_ANY, "1/16", wxDefaultPosition, wxDefaultSize, 5, grids,
                                         wxCB_READONLY, wxDefaultValidator, "comboBox");
    list->Add(fraction_grid_combo, 0, wxLEFT | wxBOTTOM, 10);

    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(list, 1, wxEXPAND);
    if (wxSizer* buttons = CreateSeparatedButtonSizer(wxOK | wxCANCEL))
        outer->Add(buttons, 0, wxEXPAND, 10);
    SetSizerAndFit(outer);
    Bind(wxEVT_SHOW, &t_technical_settings_window::on_show, this);
    // The handler does not skip the event, so the toolkit's own OK handling, which would close the
    // window, does not run: refused input keeps it open.
    Bind(wxEVT_BUTTON, &t_technical_settings_window::on_ok_clicked, this, wxID_OK);
}

void t_technical_settings_window::load_settings(const t_technical_parameters& parameters)
{
    loaded = parameters;
    const t_rectangular_technical_parameters& rectangular = parameters.rectangular;
    cutter_thickness_text->SetValue(rectangular.cutter_thickness.to_text('.'));
    // One field stands for two values: only the width is shown here, and read_settings writes the
    // text to both width and length, so a length that differed takes the width's value after OK.
    minimal_break_text->SetValue(rectangular.minimal_break_width.to_text('.'));
    maximal_cut_length_text->SetValue(rectangular.maximal_cut_length.to_text('.'));
    usable_size_text->SetValue(rectangular.minimal_useful_size.to_text('.'));
    fraction_grid_combo->SetSelection(clamp_fractional_index(parameters.round_to_fractional_index));
}

void t_technical_settings_window::read_settings(t_technical_parameters& parameters) const
{
    t_rectangular_technical_parameters& rectangular = parameters.rectangular;
    // The results of parsing are not looked at here: this relies on on_ok_clicked having left
    // normalized text in each of the four fields.
    rectangular.cutter_thickness.parse(field_text(cutter_thickness_text).c_str(), '.');
    rectangular.minimal_break_width.parse(field_text(minimal_break_text).c_str(), '.');
    rectangular.minimal_break_length_2d.parse(field_text(minimal_break_text).c_str(), '.');
    rectangular.maximal_cut_length.parse(field_text(maximal_cut_length_text).c_str(), '.');
    rectangular.minimal_useful_size.parse(field_text(usable_size_text).c_str(), '.');
    parameters.round_to_fractional_index = clamp_fractional_index(fraction_grid_combo->GetSelection());
}

void t_technical_settings_window::set_texts()
{
    SetTitle(ui_text(txt_settings));
    cutter_thickness_label->SetLabel(ui_text(txt_cut_thickness));
    minimal_break_label->SetLabel(ui_text(txt_minimal_break_size));
    maximal_cut_length_label->SetLabel(ui_text(txt_maximal_cut_length));
    fraction_grid_label->SetLabel(ui_text(txt_the_fractional_values_must_be));
}

void t_technical_settings_window::on_show(wxShowEvent& event)
{
    // Calls back set_texts when the window appears, then relabels OK and Cancel, refits and
    // recentres; on hiding it only passes the event on.
    show_in_current_language(*this, event);
}

void t_technical_settings_window::on_ok_clicked(wxCommandEvent&)
{
    // A button that Return armed clicks once the key is let go, or a
    // moment later: by then the close box may have ended the window.
    if (!IsModal())
        return;
    const int grid_index = clamp_fractional_index(fraction_grid_combo->GetSelection());
    // The record a run would be given, filled field by field: a field not yet
    // checked counts as 0, which no run refuses, so a refusal names the field
    // that brought it.
    t_technical_parameters candidate = loaded;
    candidate.round_to_fractional_index = grid_index;
    t_rectangular_technical_parameters& r = candidate.rectangular;
    // The value pointers lead into candidate, so storing a field's number changes the record to be
    // checked; the minimal break size fills two values from one text.
    const struct
    {
        wxStaticText* label;
        wxTextCtrl* field;
        std::vector<t_fractional_number*> values;
    } fields[] = {
        {cutter_thickness_label, cutter_thickness_text, {&r.cutter_thickness}},
        {minimal_break_label, minimal_break_text, {&r.minimal_break_width, &r.minimal_break_length_2d}},
        {maximal_cut_length_label, maximal_cut_length_text, {&r.maximal_cut_length}},
        {usable_size_label, usable_size_text, {&r.minimal_useful_size}},
    };
    // All must be cleared before the first check: candidate still holds the loaded values, and a
    // refused usable size among them would otherwise be blamed on the cutter thickness.
    for (const auto& f : fields)
        for (t_fractional_number* value : f.values)
            *value = t_fractional_number();
    // Goes from top to bottom and stops at the first failure. If the third field is refused, the
    // first two already show their normalized text and the fourth is untouched.
    for (const auto& f : fields)
    {
        wxString text = f.field->GetValue();
        text.Trim(true);
        if (text.empty())
        {
            // An empty or blank field counts as 0 and shows it, even when a later field is
            // refused.
            text = "0";
            f.field->SetValue(text);
        }
        t_fractional_number value;
        wxString normalized;
        if (normalize_nonnegative_number_text(text, grid_index, value, normalized) != 0)
        {
            f.field->SetFocus();
            return;
        }
        for (t_fractional_number* stored : f.values)
            stored->parse(normalized.utf8_string().c_str(), '.');
        const t_run_summary refusal = check_technical_values(candidate);
        if (refusal.status != run_status_done)
        {
            // The field keeps what was typed: the user corrects that, not a
            // rounding of it that was refused too.
            const std::optional<std::string> reason = run_summary_message(refusal, 0, 0);
            show_message(f.label->GetLabel().utf8_string() + ": " + reason.value_or(std::string()),
                         "Message");
            f.field->SetFocus();
            return;
        }
        // Written only after the check has passed, so that read_settings parses the same text that
        // was checked.
        f.field->SetValue(normalized);
    }
    EndModal(wxID_OK);
}
