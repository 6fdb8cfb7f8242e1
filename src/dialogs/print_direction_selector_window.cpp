/*
 * Asks how sheets are to be turned on the printed page. The answer is simply the index of the
 * selected radio button, so the order of the entries is part of the contract with the caller. It
 * has to be read after the window closes and before it is shown again, since a showing resets it.
 */
#include "dialogs/print_direction_selector_window.h"

#include "dialogs/window_captions.h"
#include "texts/ui_texts.h"

#include <wx/radiobox.h>
#include <wx/sizer.h>

t_print_direction_selector_window::t_print_direction_selector_window(wxWindow* parent, const wxString& title,
                                                                     const wxPoint& position,
                                                                     const wxSize& size, const wxIcon& icon)
{
    Create(parent, wxID_ANY, title, position, size, wxDEFAULT_DIALOG_STYLE, "dialog");
    SetIcon(icon);
    // The positions are the results of get_direction: 0, 1 and 2 in this order. The list in
    // set_texts must keep the same order.
    const wxString directions[] = {ui_text(txt_as_it_is), ui_text(txt_rotated), ui_text(txt_automatic)};
    direction_radio_box = new wxRadioBox(this, wxID_ANY, ui_text(txt_direction), wxDefaultPosition,
                                         wxDefaultSize, 3, directions, 1, wxRA_SPECIFY_COLS);
    direction_radio_box->SetSelection(0);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(direction_radio_box, 0, wxEXPAND, 0);
    if (wxSizer* buttons = CreateButtonSizer(wxOK | wxCANCEL))
        sizer->Add(buttons, 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(sizer);
    Bind(wxEVT_SHOW, &t_print_direction_selector_window::on_show, this);
}

int t_print_direction_selector_window::get_direction() const
{
    return direction_radio_box->GetSelection();
}

void t_print_direction_selector_window::set_texts()
{
    SetTitle(ui_text(txt_print));
    direction_radio_box->SetLabel(ui_text(txt_direction));
    const char* const items[] = {txt_as_it_is, txt_rotated, txt_automatic};
    // Renaming the entries in place keeps the current selection.
    for (unsigned i = 0; i < 3; ++i)
        direction_radio_box->SetString(i, ui_text(items[i]));
}

void t_print_direction_selector_window::on_show(wxShowEvent& event)
{
    // A selection made in code before the showing does not survive this reset.
    if (show_in_current_language(*this, event))
        direction_radio_box->SetSelection(0);
}
