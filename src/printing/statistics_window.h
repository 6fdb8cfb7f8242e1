#pragma once
// The statistics of the current sheet plan in six read-only tables, one per
// notebook page: utilized parts, utilized stock, cuts, reused waste, garbage
// waste and other statistics. Print prints the shown table; Save writes the
// chosen tables as one delimited text file.

#include "printing/statistics_csv.h"

#include <wx/dialog.h>

#include <array>
#include <vector>

class wxButton;
class wxGrid;
class wxGridSizeEvent;
class wxMouseEvent;
class wxNotebook;
class t_analyzer;
class t_material_totals_list;
class t_part;
class t_parts_list;
class t_print_statistics_options_window;
class t_result_sheet;
class t_stock_list;
class t_waste_size_list;
struct t_interface_config;
struct t_interface_layout;
struct t_waste_columns;

enum t_statistics_table
{
    utilized_parts_table = 0,
    utilized_stock_table,
    cuts_table,
    reused_waste_table,
    garbage_waste_table,
    misc_table,
    statistics_table_count
};

class t_statistics_quil_window : public wxDialog
{
  public:
    // The configuration (column positions, fonts, the saved-table choice) is
    // not owned and must outlive the window.
    t_statistics_quil_window(wxWindow* parent, const wxString& title, const wxPoint& position,
                             const wxSize& size, t_interface_config& config);
    ~t_statistics_quil_window() override;

    void set_texts();
    void clear_tables();
    void apply_column_widths(const t_interface_layout& layout);
    void store_column_widths(t_interface_layout& layout) const;
    void apply_grid_font();
    void fill_utilized_stock_table(const t_stock_list& stock);
    void fill_utilized_parts_table(const t_parts_list& parts);
    void fill_utilized_part_row(const t_part& part, int row);
    void fill_cuts_table(const std::vector<t_result_sheet>& sheets, bool with_levels);
    void fill_waste_table(wxGrid* table, const t_waste_size_list& rows, const t_waste_columns& columns);
    void fill_misc_table(const t_material_totals_list& totals, double run_time_seconds);
    // Every table from the run controller's results, the widths applied
    // before and after, row heights fitted: what the statistics command does
    // before it shows the window.
    void fill_from(const t_analyzer& analyzer, const t_interface_layout& layout);
    // Keeps the window on the screen with its buttons visible: the tables
    // scroll, so their rows never stretch the window.
    void let_tables_scroll();
    // Wide enough for the widest table, as far as the screen allows.
    void widen_to_tables();

    // The texts of a table as shown, for the delimited-text file; a part's
    // colour, shown as a background, as its number.
    t_statistics_table_text table_text(int table) const;

    void OnPrintClicked(wxCommandEvent& event);
    void on_save_clicked(wxCommandEvent& event);

    wxButton* save_button = nullptr;
    wxButton* print_button = nullptr;
    wxNotebook* notebook = nullptr;
    std::array<wxGrid*, statistics_table_count> tables{};
    t_print_statistics_options_window* options_window = nullptr;

  private:
    void create_controls();
    void on_show(wxShowEvent& event);
    void on_size(wxSizeEvent& event);
    void on_grid_col_size(wxGridSizeEvent& event);
    void on_cells_left_down(wxMouseEvent& event);
    // Each row as tall as its cells, as wxGrid::AutoSizeRows(true) makes it.
    void fit_rows(int table);

    t_interface_config& config;
};
