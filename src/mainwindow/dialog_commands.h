#pragma once
// The main window's commands that open the settings, option, about and
// update windows. Each window is created on first use as a child of the main
// window and kept, one instance each, until the main window goes; it is
// filled before every showing, centred on the main window and read back only
// after OK.

#include "dialogs/export_csv_options_window.h"

class t_main_quil_window;
struct t_dxf_export_options;

// Connects the top bar's Technical, Interface, About and Updates buttons.
void bind_dialog_commands(t_main_quil_window& window);

// On OK the technical parameters take the window's values and the results
// are thrown away.
void on_technical_settings_clicked(t_main_quil_window& window);
// On OK the interface settings take the language and fonts, the language is
// selected and the main window takes its captions and grid font at once.
void on_interface_settings_clicked(t_main_quil_window& window);
void on_about_clicked(t_main_quil_window& window);
// Reads the published version; a message tells the outcome, or the updates
// window announces the newer version.
void on_updates_clicked(t_main_quil_window& window);

// The option windows of the exports and the printout, for the commands that
// export or print result sheets; false when the user cancelled.
// The CSV choice opens with all three tables ticked.
bool ask_csv_export_choice(t_main_quil_window& window, t_csv_export_choice& choice);
// `sheet_count`: the result sheets of the plan; with one the export-all
// choice is not offered.
bool ask_dxf_export_options(t_main_quil_window& window, t_dxf_export_options& options, int sheet_count);
// 0 as it is, 1 rotated, 2 automatic.
bool ask_print_direction(t_main_quil_window& window, int& direction);
