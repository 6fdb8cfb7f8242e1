#pragma once
// Helpers every window of the dialogs shares: the texts of the text table as
// toolkit strings and the refit after a change of language. (What the windows
// ask the user goes through the prompts.)

#include <wx/event.h>
#include <wx/string.h>

class wxGrid;
class wxWindow;

// A text of the UI text table (UTF-8) as a toolkit string.
inline wxString ui_text(const char* text)
{
    return wxString::FromUTF8(text);
}

// The room a window manager takes beside a window's title (the window's
// icon and its close, maximise and minimise buttons).
constexpr int title_bar_allowance = 110;

// The window sized again for captions that changed: its controls keep the
// places they had for their old captions until it is laid out again. Never
// narrower than its title needs, which the window manager would cut.
void fit_to_new_captions(wxWindow& window);

// Widens the columns narrower than their captions in the label font; wider
// columns (dragged by the user or kept from the last run) stay as they are.
void fit_columns_to_captions(wxGrid* grid);
// Widens the row labels to the widest row caption and heightens the column
// labels to the tallest column caption (scripts such as Thai stand taller),
// never narrowing what is wider already.
void fit_label_areas_to_captions(wxGrid* grid);
// The row labels as wide as the widest of them needs in the label font (the
// numbers of many rows, or the names of named rows), and never narrower
// than `least`.
void fit_row_label_area(wxGrid* grid, int least);

// The toolkit's standard buttons (OK, Cancel) read their captions from its
// catalogue once, when they are made: a window kept from an earlier language
// would show them in that language for ever. Labels them again in the current
// one; buttons outside the toolkit's standard row keep their own captions.
void relabel_standard_buttons(wxWindow& window);

// The window's captions and standard buttons in the current language, then
// its size fitted again, since another language's captions may need more
// room than the ones it was fitted to, and centred again on its parent, where
// its command put it for its old size.
template <typename T_window> void take_current_language(T_window& window)
{
    window.set_texts();
    relabel_standard_buttons(window);
    fit_to_new_captions(window);
    window.CentreOnParent(wxBOTH);
}

// What a window does when it is shown (not when it is hidden): it takes the
// current language. False when the window is being hidden.
template <typename T_window> bool show_in_current_language(T_window& window, wxShowEvent& event)
{
    event.Skip();
    if (!event.IsShown())
        return false;
    take_current_language(window);
    return true;
}
