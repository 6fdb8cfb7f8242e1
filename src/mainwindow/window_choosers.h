#pragma once
// The file and colour choosers of the main window's commands go through one
// seam, as messages go through the message sink: the program shows the
// toolkit's dialogs, tests install choosers that record what was asked and
// answer it, so nothing blocks on a modal window.

#include <string>

class wxColour;
class wxFileDialog;
class wxWindow;

class t_window_choosers
{
  public:
    virtual ~t_window_choosers() = default;
    // The full path chosen in the given (kept) file dialog; empty when cancelled.
    virtual std::string choose_file(wxFileDialog& dialog) = 0;
    // False when cancelled; otherwise `colour` holds the choice.
    virtual bool choose_colour(wxWindow* parent, wxColour& colour) = 0;
};

// The installed choosers; the toolkit's dialogs until others are installed.
t_window_choosers& window_choosers();
// Not owned; null restores the toolkit's dialogs.
void install_window_choosers(t_window_choosers* choosers);
