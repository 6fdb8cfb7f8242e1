#pragma once
// Helpers every window of the dialogs shares: the texts of the text table as
// toolkit strings and the refit after a change of language. (What the windows
// ask the user goes through the prompts.)

#include <wx/event.h>
#include <wx/string.h>

class wxWindow;

// A text of the UI text table (UTF-8) as a toolkit string.
inline wxString ui_text(const char* text)
{
    return wxString::FromUTF8(text);
}

// The window sized again for captions that changed: its controls keep the
// places they had for their old captions until it is laid out again.
void fit_to_new_captions(wxWindow& window);

// What a window does when it is shown (not when it is hidden): its captions
// in the current language, then its size fitted again, since another
// language's captions may need more room than the ones it was fitted to.
// False when the window is being hidden.
template <typename T_window> bool show_in_current_language(T_window& window, wxShowEvent& event)
{
    event.Skip();
    if (!event.IsShown())
        return false;
    window.set_texts();
    fit_to_new_captions(window);
    return true;
}
