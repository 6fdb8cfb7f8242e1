#pragma once
// Running print jobs and previews, and the screen resolution that printouts
// scale screen sizes by. Printing goes through one seam: the program prints
// with the toolkit's printer and its print dialog, tests print to a file.

#include <wx/string.h>

#include <functional>

class wxPrintout;
class wxWindow;

// Dots per inch of the screen, recorded by the main window; both hold the
// horizontal resolution. 96 until recorded.
extern int screen_ppi_x;
extern int screen_ppi_y;
void record_screen_resolution();

// Device units of the printout's DC per screen pixel, horizontally (x) and
// vertically (y): the printer's dots per screen dot, times the DC units one
// printer dot takes on that DC. On paper and in a PDF the DC is the printer's
// page and the second factor is 1; a preview draws the page into a
// screen-sized bitmap and the factor shrinks with it, so a page looks the same
// everywhere. The printer's resolution is the printout's as the printing
// framework set it, else the DC's; the screen's the printout's, else the
// recorded one.
struct t_page_factor
{
    double x = 1.0;
    double y = 1.0;
};
t_page_factor page_factor(wxPrintout& printout);

enum class t_print_outcome
{
    printed,
    cancelled,
    failed
};

using t_print_function = std::function<t_print_outcome(wxWindow* parent, wxPrintout& printout)>;
// Replaces how printouts are printed; an empty function restores the
// toolkit's printer with its print dialog.
void set_print_function(t_print_function function);

// Prints through the seam; a failure is logged as the toolkit's printing error.
t_print_outcome print_printout(wxWindow* parent, wxPrintout& printout);

extern const char* const printing_problem_text;

// A preview of `shown`, with `for_printing` used when the user prints from the
// preview window; both are owned by the preview from here on. A usable preview
// opens the preview frame (not modally) and returns it; otherwise "Error!" is
// logged and null returned.
class wxPreviewFrame;
wxPreviewFrame* preview_printouts(wxWindow* parent, wxPrintout* shown, wxPrintout* for_printing);
