#pragma once
// The font and file choosers that the printing windows open, behind one seam:
// the program asks through the toolkit's dialogs, tests answer instead.

#include <wx/font.h>
#include <wx/string.h>

#include <functional>
#include <optional>
#include <string>

class wxWindow;

struct t_save_file_request
{
    wxString message;
    wxString wildcard;
    wxString default_name;
};

using t_font_chooser = std::function<std::optional<wxFont>(wxWindow* parent, const wxFont& initial)>;
using t_save_path_chooser =
    std::function<std::optional<std::string>(wxWindow* parent, const t_save_file_request&)>;

// Empty functions restore the toolkit's dialogs.
void set_font_chooser(t_font_chooser chooser);
void set_save_path_chooser(t_save_path_chooser chooser);

// The chosen font, nothing on Cancel. Effects and symbol fonts are not offered.
std::optional<wxFont> choose_font(wxWindow* parent, const wxFont& initial);
// The chosen path (UTF-8), nothing on Cancel. The dialog asks before an
// existing file is overwritten; no extension is added.
std::optional<std::string> choose_save_path(wxWindow* parent, const t_save_file_request& request);
