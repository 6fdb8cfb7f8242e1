#pragma once
// Everything the program asks the user through the toolkit's own windows
// goes through one seam: choosing a file to open or save, a colour or a font,
// opening an address in the browser, and the message boxes that tell a
// message or ask a question. The program shows the toolkit's windows; tests
// install one double that records what was asked and answers it, so nothing
// blocks on a modal window nobody can close.

#include "app/message_sink.h"

#include <wx/string.h>

#include <optional>
#include <string>
#include <vector>

class wxColour;
class wxFileDialog;
class wxFont;
class wxWindow;

// The message boxes are the message sink's `show`, so that the toolkit-free
// code that reports through the sink reaches the same prompts.
class t_prompts : public t_message_sink
{
  public:
    // The full path chosen in the given file dialog, kept by its owner so that
    // it remembers the folder; empty when cancelled.
    virtual std::string choose_file(wxFileDialog& dialog) = 0;
    // False when cancelled; otherwise `colour` holds the choice.
    virtual bool choose_colour(wxWindow* parent, wxColour& colour) = 0;
    // Started on `font` (no symbol fonts, no effects); false when cancelled,
    // otherwise `font` holds the choice.
    virtual bool choose_font(wxWindow* parent, wxFont& font) = 0;
    // The address in the desktop's default web browser.
    virtual void open_in_browser(const std::string& address) = 0;
};

// The installed prompts; the toolkit's windows until others are installed.
t_prompts& prompts();
// Not owned; also installed as the message sink. Null restores the toolkit's
// windows.
void install_prompts(t_prompts* installed);

struct t_save_file_request
{
    wxString message;
    wxString wildcard;
    wxString default_name;
    // False for a save that writes other files than the one named (numbered
    // after it), which asks about those itself.
    bool asks_before_replacing = true;
};

// The path (UTF-8) to save to, chosen in `dialog`, a save dialog; nothing on
// Cancel. A name typed without an extension of the chosen file type, nor of
// `also_kept`, gets the type's extension (saved_file_path). Where the dialog
// asks before a file of the name typed is overwritten, a file that already
// stands at the name so completed, which the dialog did not ask about, is
// replaced only when the user says so, and nothing is chosen when the user
// says No.
std::optional<std::string> choose_save_path(wxFileDialog& dialog,
                                            const std::vector<std::string>& also_kept = {});
// The same in a save dialog made for the request.
std::optional<std::string> choose_save_path(wxWindow* parent, const t_save_file_request& request);
