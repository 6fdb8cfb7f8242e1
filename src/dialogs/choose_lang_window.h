#pragma once
// The language chooser of the first start: the 34 offered interface languages
// in three columns, "English" preselected, and an OK button.

#include <wx/dialog.h>

#include <string>

class wxRadioBox;

// The names in the order the chooser offers them; each one is a name the
// language selection knows. "Chinese" and "Hindi" are reached only through
// the settings file.
constexpr int offered_language_count = 34;
extern const char* const offered_languages[offered_language_count];

class t_choose_lang_window : public wxDialog
{
  public:
    t_choose_lang_window(wxWindow* parent, const wxString& title, const wxPoint& position, const wxSize& size,
                         const wxIcon& icon);

    // The selected name as UTF-8 text, whatever ended the dialog.
    std::string chosen_language() const;

    wxRadioBox* language_radio_box = nullptr;
};
