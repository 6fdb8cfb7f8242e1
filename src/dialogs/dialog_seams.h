#pragma once
// The browser, reached through a seam that tests answer instead of starting
// a program nobody can close. (The font and file choosers have theirs in
// printing/choosers.h.)

#include <wx/string.h>

#include <functional>
#include <string>

struct t_dialog_seams
{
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
