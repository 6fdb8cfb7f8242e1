#pragma once
// The toolkit's own choosers and the browser, reached through one seam that
// tests answer instead of opening windows or programs nobody can close.

#include <wx/string.h>

#include <functional>
#include <string>

class wxFont;
class wxWindow;

struct t_dialog_seams
{
    // The toolkit's font chooser started on `font` (no symbol fonts, no
    // effects); true with the choice in `font` when the user pressed OK.
    std::function<bool(wxWindow* parent, wxFont& font)> choose_font;
    // The address in the desktop's default web browser.
    std::function<void(const std::string& address)> open_in_browser;
};

// The program's seams; tests replace their members and put them back.
t_dialog_seams& dialog_seams();

// A text of the UI text table (UTF-8) as a toolkit string.
inline wxString ui_text(const char* text)
{
    return wxString::FromUTF8(text);
}
