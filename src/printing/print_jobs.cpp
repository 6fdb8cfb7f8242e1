/*
 * Sends a printout to paper or to a preview window and works out how far screen sizes must be
 * scaled for it. A print job runs through the replacement function when one is set, otherwise
 * through the toolkit's dialog; previews do not consult that function. The recorded screen
 * resolution is shared state that scaling falls back on when the printout has none of its own.
 */
#include "printing/print_jobs.h"

#include "printing/print_dialog_guard.h"

#include <wx/dc.h>
#include <wx/dcscreen.h>
#include <wx/log.h>
#include <wx/print.h>

int screen_ppi_x = 96;
int screen_ppi_y = 96;

const char* const printing_problem_text =
    "There was a problem printing. Perhaps your current printer is not set "
    "correctly?";

namespace
{
t_print_function print_function;

t_print_outcome print_with_dialog(wxWindow* parent, wxPrintout& printout)
{
    keep_a_printer_selected_in_print_dialogs();
    // Print settings start afresh for every job.
    wxPrintDialogData dialog_data{wxPrintData()};
    wxPrinter printer(&dialog_data);
    if (printer.Print(parent, &printout, true))
        return t_print_outcome::printed;
    // Print() returns false for a cancelled dialog as well as for a failure; only the last error
    // tells them apart.
    return wxPrinter::GetLastError() == wxPRINTER_ERROR ? t_print_outcome::failed
                                                        : t_print_outcome::cancelled;
}
} // namespace

void record_screen_resolution()
{
    wxScreenDC screen;
    const wxSize ppi = screen.GetPPI();
    // A resolution of zero or less leaves the earlier values standing.
    if (ppi.x > 0)
        screen_ppi_x = screen_ppi_y = ppi.x;
}

t_page_factor page_factor(wxPrintout& printout)
{
    wxDC* dc = printout.GetDC();
    int printer_x = 0, printer_y = 0;
    printout.GetPPIPrinter(&printer_x, &printer_y);
    // One missing axis is enough to take both from the DC, so the pair comes from one source.
    if ((printer_x <= 0 || printer_y <= 0) && dc)
    {
        const wxSize ppi = dc->GetPPI();
        printer_x = ppi.x;
        printer_y = ppi.y;
    }
    int screen_x = 0, screen_y = 0;
    printout.GetPPIScreen(&screen_x, &screen_y);
    if (screen_x <= 0 || screen_y <= 0)
    {
        screen_x = screen_ppi_x;
        screen_y = screen_ppi_y;
    }
    int page_x = 0, page_y = 0;
    printout.GetPageSizePixels(&page_x, &page_y);
    // Without a DC the sizes stay equal and the second ratio is 1.
    int dc_x = page_x, dc_y = page_y;
    if (dc)
        dc->GetSize(&dc_x, &dc_y);
    const auto ratio = [](double dots, double per) { return dots > 0 && per > 0 ? dots / per : 1.0; };
    t_page_factor factor;
    // At 600 printer and 96 screen dots per inch, a 480-pixel preview of a 4800-dot page gives
    // 6.25 * 0.1 = 0.625.
    factor.x = ratio(printer_x, screen_x) * ratio(dc_x, page_x);
    factor.y = ratio(printer_y, screen_y) * ratio(dc_y, page_y);
    return factor;
}

void set_print_function(t_print_function function)
{
    print_function = std::move(function);
}

t_print_outcome print_printout(wxWindow* parent, wxPrintout& printout)
{
    const t_print_outcome outcome =
        print_function ? print_function(parent, printout) : print_with_dialog(parent, printout);
    // Cancelling is the user's choice and is not logged.
    if (outcome == t_print_outcome::failed)
        wxLogError("%s", printing_problem_text);
    return outcome;
}

wxPreviewFrame* preview_printouts(wxWindow* parent, wxPrintout* shown, wxPrintout* for_printing)
{
    // The preview's Print button opens the toolkit's print dialog of its own.
    keep_a_printer_selected_in_print_dialogs();
    wxPrintDialogData dialog_data{wxPrintData()};
    auto* preview = new wxPrintPreview(shown, for_printing, &dialog_data);
    if (!preview->IsOk())
    {
        // Deleting the preview also deletes both printouts, so the caller must not use them after
        // a null return.
        delete preview;
        wxLogError("Error!");
        return nullptr;
    }
    auto* frame = new wxPreviewFrame(preview, parent, "Print Preview", wxPoint(100, 100), wxSize(600, 650),
                                     wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT, "frame");
    frame->Centre(wxBOTH);
    // Initialize() builds the frame's canvas and control bar and has to come before Show().
    frame->Initialize();
    frame->Show();
    return frame;
}
