/*
 * Lets the user change the interface language and the fonts for drawings, printouts and grids. The
 * constructor builds the controls and gives the buttons the fonts of the program-wide settings;
 * load_settings then puts the values of a given record into the controls. A click on a font button
 * goes through choose_button_font, which changes just that button. Nothing reaches a settings
 * record until the caller asks for it with read_settings, so a cancelled dialog is dropped simply
 * by not calling it.
 */
#include "dialogs/interface_settings_window.h"

#include "app/interface_settings.h"
#include "dialogs/choose_lang_window.h"
#include "dialogs/prompts.h"
#include "dialogs/window_captions.h"
#include "drawing/program_icon.h"
#include "drawing/toolkit_font.h"
#include "shell/program_globals.h"
#include "texts/ui_texts.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

// Times New Roman at 12 points gives "Times New Roman, 12". The size is shown as a whole number,
// even for a font with a fractional one.
wxString font_label(const wxFont& font)
{
    return font.GetFaceName() + ", " + wxString::Format("%d", font.GetPointSize());
}

namespace
{
// Turns the out parameter of make_font_from_record into a return value, so that a record can be
// handed straight to SetFont.
wxFont font_of_record(const t_font_record& record)
{
    wxFont font;
    make_font_from_record(font, record);
    return font;
}
} // namespace

t_interface_settings_window::t_interface_settings_window(wxWindow* parent, const wxString& title,
                                                         const wxPoint& position, const wxSize& size)
{
    Create(parent, wxID_ANY, title, position, size, wxDEFAULT_DIALOG_STYLE, "dialog");
    SetIcon(program_icon());
    wxArrayString names;
    for (const char* name : offered_languages)
        names.Add(name);
    // The list is read-only, so the user can pick one of the offered names but not type another,
    // and read_settings needs no check of its own.
    language_combo_box =
        new wxComboBox(this, wxID_ANY, "English", wxDefaultPosition, wxDefaultSize, names, wxCB_READONLY);

    // Just the fonts are taken from the global settings here; the language stays at "English"
    // until load_settings selects another.
    const t_interface_settings& settings = interface_config.interface_settings;
    // The buttons are children of their captioned boxes, as the toolkit wants
    // for a control inside a static box sizer.
    auto make_font_box = [&](const char* caption, const t_font_record& record,
                             void (t_interface_settings_window::*handler)(wxCommandEvent&), wxButton*& button)
    {
        auto* box = new wxStaticBoxSizer(wxHORIZONTAL, this, caption);
        button = new wxButton(box->GetStaticBox(), wxID_ANY, "Times New Roman");
        // The font goes in before the label, because the label is built from the font the button
        // then reports.
        button->SetFont(font_of_record(record));
        button->SetLabel(font_label(button->GetFont()));
        button->Bind(wxEVT_BUTTON, handler, this);
        box->Add(button, 0, wxALL | wxEXPAND, 10);
        return box;
    };
    drawing_font_box = make_font_box(
        "Drawing", settings.font, &t_interface_settings_window::on_drawing_font_clicked, drawing_font_button);
    printing_font_box =
        make_font_box("Printing", settings.font_print, &t_interface_settings_window::on_printing_font_clicked,
                      printing_font_button);
    grid_font_box = make_font_box("Grid", settings.font_grid,
                                  &t_interface_settings_window::on_grid_font_clicked, grid_font_button);

    auto* content = new wxBoxSizer(wxVERTICAL);
    content->Add(language_combo_box, 0, wxALL | wxEXPAND, 10);
    for (wxStaticBoxSizer* box : {drawing_font_box, printing_font_box, grid_font_box})
        content->Add(box, 0, wxALL | wxEXPAND, 10);

    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(content, 0, wxEXPAND, 0);
    if (wxSizer* buttons = CreateSeparatedButtonSizer(wxOK | wxCANCEL))
        outer->Add(buttons, 0, wxEXPAND | wxALL, 10);
    Bind(wxEVT_SHOW, &t_interface_settings_window::on_show, this);
    // Fitting replaces the size passed to the constructor with the one the controls need.
    SetSizerAndFit(outer);
}

void t_interface_settings_window::load_settings(const t_interface_settings& settings)
{
    // The search ignores case, so a stored "english" still finds "English".
    int index = language_combo_box->FindString(wxString::FromUTF8(settings.language.c_str()), false);
    // Without this fallback an unknown language would leave the list with no selection, and
    // read_settings would then store an empty name.
    if (index == wxNOT_FOUND)
        index = language_combo_box->FindString("English", false);
    language_combo_box->SetSelection(index);
    // The fonts alone change here. The captions still name the former fonts until on_show rebuilds
    // them, so this belongs before the showing.
    drawing_font_button->SetFont(font_of_record(settings.font));
    printing_font_button->SetFont(font_of_record(settings.font_print));
    grid_font_button->SetFont(font_of_record(settings.font_grid));
}

void t_interface_settings_window::read_settings(t_interface_settings& settings) const
{
    // The language is stored as the name shown in the list, the same text load_settings searches
    // for. Fields of the record other than the language and the three fonts are left as they are.
    settings.language.assign_text(language_combo_box->GetValue().utf8_string().c_str());
    store_font_in_record(drawing_font_button->GetFont(), settings.font);
    store_font_in_record(printing_font_button->GetFont(), settings.font_print);
    store_font_in_record(grid_font_button->GetFont(), settings.font_grid);
}

// The font buttons are left out because their captions depend on the chosen font, not on the
// language.
void t_interface_settings_window::set_texts()
{
    SetTitle(ui_text(txt_interface_settings));
    drawing_font_box->GetStaticBox()->SetLabel(ui_text(txt_drawing));
    printing_font_box->GetStaticBox()->SetLabel(ui_text(txt_printing));
    grid_font_box->GetStaticBox()->SetLabel(ui_text(txt_tables));
}

void t_interface_settings_window::on_show(wxShowEvent& event)
{
    // Brings the captions in line with fonts that load_settings may have changed. The event also
    // comes when the window is hidden, where repeating this does no harm.
    for (wxButton* button : {drawing_font_button, printing_font_button, grid_font_button})
        button->SetLabel(font_label(button->GetFont()));
    show_in_current_language(*this, event);
}

void t_interface_settings_window::choose_button_font(wxButton* button)
{
    // The prompt works on a copy, so a cancelled choice leaves both the button's font and its
    // caption as they were.
    wxFont font = button->GetFont();
    if (!prompts().choose_font(this, font))
        return;
    // The button's font is the value read_settings stores; the caption only displays it, so the
    // two are changed together.
    button->SetFont(font);
    button->SetLabel(font_label(font));
}

void t_interface_settings_window::on_drawing_font_clicked(wxCommandEvent&)
{
    choose_button_font(drawing_font_button);
}

void t_interface_settings_window::on_printing_font_clicked(wxCommandEvent&)
{
    choose_button_font(printing_font_button);
}

void t_interface_settings_window::on_grid_font_clicked(wxCommandEvent&)
{
    choose_button_font(grid_font_button);
}
