#pragma once
// What the main window tells the user after a run, as plain functions tested
// headless: the message of each run status, the parts-grid rows of parts left
// unplaced, and the label of a result sheet's button.

#include "core/cstring.h"
#include "core/fractional_number.h"
#include "mainwindow/grid_cells.h"
#include "model/result_sheet.h"
#include "run/run_summary.h"

#include <optional>
#include <string>
#include <vector>

// The status 10 message: the mixed-notation sentence, then the place and value
// of the first decimal and of the first fraction. Rows are numbered as by the
// notation check (parts, then stock rows, then the negative parameter codes).
t_cstring make_mixed_number_error_text(int decimal_row, int fraction_row, const t_fractional_number& fraction,
                                       char decimal_character, int part_count, double decimal_value,
                                       int stock_count);

// The summary of a run of the lists the grids are read into, its rows
// numbered as the user counts them: the rows a grid shows first, in its
// order, then those it cannot show (bar pieces, drawn items), in theirs. A
// run numbers the rows in the lists' order, in which those it cannot show
// stand among the others.
t_run_summary numbered_as_shown(const t_run_summary& summary, const t_parts_list& parts,
                                const t_stock_list& stock);

// The message a finished run shows, none when the run needs none.
std::optional<std::string> run_summary_message(const t_run_summary& summary, int part_count, int stock_count);

// The grid rows whose parts kept pieces that no sheet holds: the parts read
// from the grid as a run reads them, with the records `kept` sets aside,
// less every placed piece of every sheet times the sheet's quantity (pieces
// name their part by its list position). A part's row is the row that
// reading took it from; blank rows hold no part.
std::vector<int> unplaced_part_rows(const t_grid_cells& cells, const t_parts_columns& columns,
                                    const std::vector<t_result_sheet>& sheets,
                                    const t_kept_parts* kept = nullptr);

// Whether a plain sheet row in use (what the parts grid shows) asks for more
// pieces than the sheets hold for it: the parts as the run read them, pieces
// naming their part by its list position.
bool table_rows_left_off_the_sheets(const t_parts_list& parts, const std::vector<t_result_sheet>& sheets);

// The background of an unplaced part's cells, 0x00BBGGRR.
constexpr int32_t unplaced_row_colour = 0x0000FF;

// "# 4" for the sheet at index 3, "# 4  (2x)" when it stands for two sheets.
std::string sheet_button_label(int index, int quantity);
// The tip of a sheet's button in the current language: "Quantity:2".
std::string sheet_button_tip(int quantity);
