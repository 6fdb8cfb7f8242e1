/*
 * Shows the offered language names as radio buttons and hands back the chosen one as text. The
 * constructor fills the radio box from offered_languages, so the button order is the array order,
 * and chosen_language reads the label of the selected button. It asks the control itself, so the
 * dialog object must still exist when the caller asks.
 */
#include "dialogs/choose_lang_window.h"

#include <wx/radiobox.h>
#include <wx/sizer.h>

const char* const offered_languages[offered_language_count] = {
    "Afrikaans", "Albanian",   "Arabic",     "Bulgarian", "Croatian",  "Czech",      "Danish",
    "Dutch",     "English",    "Estonian",   "Finnish",   "French",    "German",     "Greek",
    "Hungarian", "Indonesian", "Italian",    "Korean",    "Latvian",   "Lithuanian", "Malaysian",
    "Norwegian", "Polish",     "Portuguese", "Romana",    "Russian",   "Slovak",     "Slovenian",
    "Spanish",   "Swedish",    "Thai",       "Turkish",   "Ukrainian", "Vietnamese"};

namespace
{
// Zero-based place of "English" in offered_languages; it has to move along when a name is added
// before that entry.
constexpr int english_index = 8;
}

t_choose_lang_window::t_choose_lang_window(wxWindow* parent, const wxString& title, const wxPoint& position,
                                           const wxSize& size, const wxIcon& icon)
{
    Create(parent, wxID_ANY, title, position, size, wxDEFAULT_DIALOG_STYLE, "dialog");
    SetIcon(icon);
    wxArrayString names;
    for (const char* name : offered_languages)
        names.Add(name);
    language_radio_box = new wxRadioBox(this, wxID_ANY, "Language", wxDefaultPosition, wxDefaultSize, names,
                                        3, wxRA_SPECIFY_COLS);
    language_radio_box->SetSelection(english_index);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(language_radio_box, 0, wxEXPAND, 0);
    if (wxSizer* buttons = CreateSeparatedButtonSizer(wxOK))
        sizer->Add(buttons, 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(sizer);
}

std::string t_choose_lang_window::chosen_language() const
{
    // Without a selection the answer is an empty text, which the caller has to expect.
    const int selection = language_radio_box->GetSelection();
    if (selection == wxNOT_FOUND)
        return std::string();
    return language_radio_box->GetString(static_cast<unsigned>(selection)).utf8_string();
}
