#pragma once
// The file chooser of the saves and exports, behind a seam: the program asks
// through the toolkit's file dialog, tests answer instead. (Fonts are chosen
// through the dialogs' seam.)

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

using t_save_path_chooser =
    std::function<std::optional<std::string>(wxWindow* parent, const t_save_file_request&)>;

// An empty function restores the toolkit's dialog.
void set_save_path_chooser(t_save_path_chooser chooser);

// The chosen path (UTF-8), nothing on Cancel. The dialog asks before an
// existing file is overwritten; no extension is added.
std::optional<std::string> choose_save_path(wxWindow* parent, const t_save_file_request& request);
