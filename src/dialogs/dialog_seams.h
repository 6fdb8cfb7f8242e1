#pragma once
// The toolkit's own choosers and the browser, reached through one seam that
// tests answer instead of opening windows or programs nobody can close.

#include <wx/event.h>
#include <wx/string.h>

#include <functional>
#include <string>

class wxColour;
class wxFont;
class wxWindow;

struct t_dialog_seams
{
    // The toolkit's font chooser started on `font` (no symbol fonts, no
    // effects); true with the choice in `font` when the user pressed OK.
    std::function<bool(wxWindow* parent, wxFont& font)> choose_font;
    // The address in the desktop's default web browser.
    std::function<void(const std::string& address)> open_in_browser;
    // The toolkit's colour chooser started on `colour`; true with the choice
    // in `colour` unless the user cancelled.
    std::function<bool(wxWindow* parent, wxColour& colour)> choose_colour;
};

// The program's seams; tests replace their members and put them back.
t_dialog_seams& dialog_seams();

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
