// The results view as the grid and file commands need it: dropping shown
// results when the data changes, and the result bar's buttons following what
// is left. Showing result sheets themselves belongs to the results view.

#include "app/program_globals.h"
#include "drawing/ui_state.h"
#include "mainwindow/button_pictures.h"
#include "mainwindow/main_quil_window.h"
#include "texts/ui_texts.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>

void t_main_quil_window::clear_results_view()
{
    analyzer->clear_results();
    ui_state.current_sheet = nullptr;
    ui_state.current_sheet_index = -1;
    pressed_sheet_button = nullptr;
    sheet_button_sizer->Clear(true);
    sheet_strip->FitInside();
    wxClientDC dc(diagram_canvas);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    colour_parts_rows();
}

void t_main_quil_window::enable_result_buttons()
{
    const bool any_sheet = !analyzer->result_sheets.empty();
    for (wxButton* button : {save_picture_button, export_csv_button, export_dxf_button, print_sheets_button,
                             preview_button, statistics_button})
        button->Enable(any_sheet);
}

void t_main_quil_window::update_accept_button()
{
    const int state = ui_state.result_state;
    if (state < 0 || state > 2)
        return;
    const bool accepted = state == 2;
    accept_button->SetBitmap(
        button_picture(accepted ? t_button_picture::undo_accept : t_button_picture::accept, 32), wxLEFT);
    accept_button->Enable(state != 0);
    accept_button->SetLabel(wxString::FromUTF8(accepted ? txt_undo_accept : txt_accept));
    accept_button->Refresh();
    result_bar_sizer->Layout();
}

void t_main_quil_window::throw_results_away()
{
    clear_results_view();
    ui_state.result_state = 0;
    update_accept_button();
    enable_result_buttons();
}

void t_main_quil_window::show_result_sheets()
{
    // The sheet buttons of the results view are built here once it shows
    // sheets; until then the loaded sheets wait in the run controller.
}

void t_main_quil_window::redraw_current_sheet()
{
    diagram_canvas->Refresh();
}
