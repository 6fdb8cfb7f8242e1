#pragma once
// The main window's commands that hand the plan or the grids to another
// medium: the shown sheet as a PNG picture, the plan as CSV and DXF, the two
// grids, the adhesive labels and the result sheets printed (the labels and
// sheets also previewed), and the statistics window. Windows are created on
// first use as children of the main window and kept, one each.

#include <string>

class t_main_quil_window;

// Connects the result bar's and the grids' buttons, and records the screen
// resolution that the printouts scale by.
void bind_print_commands(t_main_quil_window& window);

// The commands of a shown sheet do nothing while none is shown.
void on_save_picture_clicked(t_main_quil_window& window);
void on_export_csv_clicked(t_main_quil_window& window);
void on_export_dxf_clicked(t_main_quil_window& window);
void on_print_parts(t_main_quil_window& window);
void on_print_stock(t_main_quil_window& window);
void on_adhesive_labels_clicked(t_main_quil_window& window);
void on_print_image_clicked(t_main_quil_window& window);
void on_print_preview_image_clicked(t_main_quil_window& window);
void on_statistics_clicked(t_main_quil_window& window);

// A file that could not be written: `lead`, the path and, on a line of its
// own, the writer's reason when it gave one; then, apart, what the failure
// left undone, when given.
void report_unwritten(const char* lead, const std::string& path, const std::string& failure,
                      const std::string& consequence = std::string());

constexpr int picture_width = 1350;
constexpr int picture_height = 1100;
