/*
 * Offers a checkbox for each project section and keeps the choice consistent. apply_flags sets the
 * boxes from the available sections and remembers the flags; update_enabled_boxes then enforces
 * the rule for results, and does so again after each click on that box. The caller reads the
 * outcome with get_choices.
 */
#include "dialogs/project_save_load_options_window.h"

#include "dialogs/window_captions.h"
#include "texts/ui_texts.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>

namespace
{
// A box and its choice flag share one index, so this flag position also finds the checkbox. The
// loops that stop below it cover the other sections.
constexpr int results_box = t_project_section_flags::chosen_results;
// The availability of the section of box k is at flag k + availability_offset.
constexpr int availability_offset = t_project_section_flags::available_parts;
} // namespace

t_project_save_load_options_window::t_project_save_load_options_window(wxWindow* parent,
                                                                       const wxString& title,
                                                                       const wxPoint& position,
                                                                       const wxSize& size, const wxIcon& icon)
{
    Create(parent, wxID_ANY, title, position, size, wxDEFAULT_DIALOG_STYLE, "dialog");
    SetIcon(icon);
    const char* const captions[4] = {"Parts", "Stock", "Parameters", "Results"};
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    for (int k = 0; k < 4; ++k)
    {
        boxes[k] = new wxCheckBox(this, wxID_ANY, captions[k]);
        sizer->Add(boxes[k], 0, wxEXPAND | wxALL, 10);
    }
    boxes[results_box]->Bind(wxEVT_CHECKBOX, &t_project_save_load_options_window::on_results_clicked, this);
    if (wxSizer* buttons = CreateButtonSizer(wxOK | wxCANCEL))
        sizer->Add(buttons, 0, wxEXPAND);
    Bind(wxEVT_SHOW, &t_project_save_load_options_window::on_show, this);
    SetSizerAndFit(sizer);
}

void t_project_save_load_options_window::set_texts()
{
    SetTitle(wxString::FromUTF8(txt_options));
    // The joined caption needs a named string, because the array below keeps just a pointer into
    // it.
    const std::string technical = std::string(txt_settings) + " (" + txt_technical + ")";
    const char* const captions[4] = {txt_pieces_title, txt_stock_title, technical.c_str(), txt_results};
    for (int k = 0; k < 4; ++k)
        boxes[k]->SetLabel(wxString::FromUTF8(captions[k]));
    relabel_standard_buttons(*this);
    // Translated captions can differ in width, so the window is sized again once all of them are
    // set.
    Fit();
}

void t_project_save_load_options_window::set_choices(const t_project_section_flags& flags)
{
    // Setting a box in code sends no click event, so the results rule is not applied here.
    for (int k = 0; k < 4; ++k)
        boxes[k]->SetValue(flags.flags[k]);
}

void t_project_save_load_options_window::get_choices(t_project_section_flags& flags) const
{
    for (int k = 0; k < 4; ++k)
        flags.flags[k] = boxes[k]->GetValue();
}

void t_project_save_load_options_window::apply_flags(const t_project_section_flags& flags)
{
    for (int k = 0; k < 4; ++k)
        boxes[k]->Enable(flags.flags[k + availability_offset]);
    for (int k = 0; k < 4; ++k)
        boxes[k]->SetValue(flags.flags[k + availability_offset]);
    // Stored before the call below, which reads the availability from it.
    current_flags = flags;
    update_enabled_boxes();
}

void t_project_save_load_options_window::update_enabled_boxes()
{
    if (boxes[results_box]->GetValue())
    {
        // The enabled state still tells which sections are available, so this has to come before
        // the boxes are disabled. With parts available and stock not, parts ends up checked and
        // stock unchecked, and then both are locked.
        for (int k = 0; k < results_box; ++k)
            boxes[k]->SetValue(boxes[k]->IsThisEnabled());
        for (int k = 0; k < results_box; ++k)
            boxes[k]->Disable();
        return;
    }
    // With Results unchecked, the available sections can be changed again; their check marks stay
    // as the rule left them.
    for (int k = 0; k < results_box; ++k)
        boxes[k]->Enable(current_flags.flags[k + availability_offset]);
}

void t_project_save_load_options_window::on_show(wxShowEvent& event)
{
    // The event also arrives on hiding, when no new texts are needed. It is skipped so that other
    // handlers still get it.
    if (event.IsShown())
        set_texts();
    event.Skip();
}

void t_project_save_load_options_window::on_results_clicked(wxCommandEvent&)
{
    // The box has already changed its state when the event arrives, so the rule sees the new
    // value.
    update_enabled_boxes();
}
