/*
 * Asks which of three tables a CSV export writes, with one check box for each. The caller passes
 * its flags to load_csv_export_options before showing the dialog and collects them with
 * read_options afterwards. The flags and table_checks share one index, so entry i of one belongs
 * to entry i of the other.
 */
#include "dialogs/export_csv_options_window.h"

#include "dialogs/window_captions.h"
#include "drawing/program_icon.h"
#include "texts/ui_texts.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>

t_export_csv_options_window::t_export_csv_options_window(wxWindow* parent, const wxString& title,
                                                         const wxPoint& position, const wxSize& size)
{
    Create(parent, wxID_ANY, title, position, size, wxDEFAULT_DIALOG_STYLE, "dialog");
    SetIcon(program_icon());
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // This order fixes the meaning of each flag; set_texts puts the translated captions on the
    // same positions.
    const char* const captions[] = {"Pieces", "Waste", "Cuts"};
    for (std::size_t i = 0; i < table_checks.size(); ++i)
    {
        table_checks[i] = new wxCheckBox(this, wxID_ANY, captions[i]);
        sizer->Add(table_checks[i], 0, wxEXPAND | wxALL, 10);
    }
    if (wxSizer* buttons = CreateButtonSizer(wxOK | wxCANCEL))
        sizer->Add(buttons, 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(sizer);
    Bind(wxEVT_SHOW, &t_export_csv_options_window::on_show, this);
}

void t_export_csv_options_window::load_csv_export_options(const t_csv_export_choice& flags)
{
    for (std::size_t i = 0; i < table_checks.size(); ++i)
        table_checks[i]->SetValue(flags[i] != 0);
}

void t_export_csv_options_window::read_options(t_csv_export_choice& flags) const
{
    // A tick is stored as exactly 1, whatever nonzero value was loaded: 5 comes back as 1.
    for (std::size_t i = 0; i < table_checks.size(); ++i)
        flags[i] = table_checks[i]->GetValue() ? 1 : 0;
}

void t_export_csv_options_window::set_texts()
{
    SetTitle(ui_text(txt_export_options));
    table_checks[0]->SetLabel(ui_text(txt_pieces_title));
    table_checks[1]->SetLabel(ui_text(txt_scrap));
    table_checks[2]->SetLabel(ui_text(txt_cuts));
}

void t_export_csv_options_window::on_show(wxShowEvent& event)
{
    show_in_current_language(*this, event);
}
