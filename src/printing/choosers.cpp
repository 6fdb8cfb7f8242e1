/*
 * Asks the user for a font or a save path, through a stored replacement function when there is one
 * and through a modal wxWidgets dialog otherwise. The setters fill two slots shared by the whole
 * program, and the choosers look at them on every call, so a replacement stays in force until
 * another function, or an empty one, is stored.
 */
#include "printing/choosers.h"

#include <wx/filedlg.h>
#include <wx/fontdlg.h>

namespace
{
t_font_chooser font_chooser;
t_save_path_chooser save_path_chooser;
} // namespace

void set_font_chooser(t_font_chooser chooser)
{
    font_chooser = std::move(chooser);
}

void set_save_path_chooser(t_save_path_chooser chooser)
{
    save_path_chooser = std::move(chooser);
}

std::optional<wxFont> choose_font(wxWindow* parent, const wxFont& initial)
{
    // An empty std::function tests false, which leads on to the dialog.
    if (font_chooser)
        return font_chooser(parent, initial);
    wxFontData data;
    data.SetInitialFont(initial);
    data.EnableEffects(false);
    data.SetAllowSymbols(false);
    wxFontDialog dialog(parent, data);
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    return dialog.GetFontData().GetChosenFont();
}

std::optional<std::string> choose_save_path(wxWindow* parent, const t_save_file_request& request)
{
    if (save_path_chooser)
        return save_path_chooser(parent, request);
    wxFileDialog dialog(parent, request.message, wxEmptyString, wxEmptyString, request.wildcard,
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT, wxDefaultPosition, wxDefaultSize, "filedlg");
    dialog.SetFilename(request.default_name);
    if (dialog.ShowModal() == wxID_CANCEL)
        return std::nullopt;
    // Copied into a std::string at once, since the buffer from utf8_str() is a temporary.
    return std::string(dialog.GetPath().utf8_str().data());
}
