#pragma once
// What the application object does at start-up and at exit, as plain
// functions so that tests start and stop the program inside their own
// toolkit application, as often as they like.

#include <string>
#include <vector>

class wxString;

// Creates the program-wide objects and the per-user folders, reads the
// settings, asks for the language on the first start, loads the stock and the
// parts file named by the first argument, and shows the main window.
// Messages go through the installed message sink. False, with nothing
// written or created and nothing read but the language of the settings, when
// another copy of the program runs on the user folder (the user is told,
// that copy is asked to show its window) or when something at the folder's
// lock path keeps the folder from being locked (the user is told what stands
// there), and this one is to end.
bool start_program(const std::vector<std::string>& arguments);

// Saves the settings files, releases the program-wide objects and then the
// user folder; the main window has closed before. Returns the toolkit's exit
// code, 1.
int finish_program();

// Tells the user, in the interface's language, that the command in progress
// could not be finished while the data are kept; called from the handler of
// the exception that ended it. Never throws: with no memory left even the
// message may fail, and the program then goes on silently.
void report_escaped_exception() noexcept;

// The program's answer to a toolkit assertion: the assertion is written to
// the standard error stream and the program goes on. The toolkit's own answer
// is a window that offers to end the program, which would lose every change
// since the last save.
void log_toolkit_assertion(const wxString& file, int line, const wxString& function,
                           const wxString& condition, const wxString& message);
