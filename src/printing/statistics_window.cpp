/*
 * Shows the results of a sheet run as six grids on notebook pages and passes them on to the
 * printer or to a CSV file. New results come in through fill_from, which sets widths and fonts,
 * empties the tables, fills them and fits the row heights. Showing the window then puts in the
 * captions of the current language and widens columns and window to suit them. The positions of
 * columns and summary rows come from configuration records, so cell writes check them against the
 * grid. Export and printing read the grids, not the analyzer, and so work from what the window
 * holds.
 */
#include "printing/statistics_window.h"

#include "app/interface_config.h"
#include "app/message_sink.h"
#include "app/timestamp.h"
#include "dialogs/prompts.h"
#include "dialogs/window_captions.h"
#include "drawing/toolkit_font.h"
#include "model/result_sheet.h"
#include "printing/print_commands.h"
#include "printing/print_jobs.h"
#include "printing/print_statistics_options_window.h"
#include "printing/printout_grid.h"
#include "printing/statistics_cells.h"
#include "printing/statistics_row_fit.h"
#include "printing/statistics_texts.h"
#include "run/analyzer.h"
#include "texts/ui_texts.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/grid.h>
#include <wx/notebook.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include <algorithm>
namespace
{
wxString ui(const char* text)
{
    return wxString::FromUTF8(text);
}

wxString utf8(const std::string& text)
{
    return wxString::FromUTF8(text.c_str());
}

std::string number(const t_fractional_number& value)
{
    return value.to_text('.');
}

// What the notebook takes around a page's table (its frame and borders).
constexpr int page_frame = 8;

// The titles the pages carry from construction until set_texts replaces them. Their order has to
// follow the table indices, because create_controls reads this array with the index of the table.
const char* const first_titles[statistics_table_count] = {"Utilized parts", "Utilized stock", "Cuts",
                                                          "Reused waste",   "Garbage waste",  "Misc"};

// The page titles of the current language, in page order.
std::array<const char*, statistics_table_count> titles()
{
    return {txt_utilized_parts, txt_utilized_sheets, txt_cuts,
            txt_reused_waste,   txt_disposed_scrap,  txt_other_statistics};
}

// Picks the saved widths of a table by position, so the order of the pointers has to match the
// table constants, and the index has to lie below statistics_table_count. The result refers into
// the layout and lives no longer than it does.
t_width_list& width_list(t_interface_layout& layout, int table)
{
    t_width_list* lists[statistics_table_count] = {&layout.DemandUtilizationColsWidth2D,
                                                   &layout.InventoryUtilizationColsWidth2D,
                                                   &layout.CutsColsWidth2D,
                                                   &layout.ReusedWasteColsWidth2D,
                                                   &layout.GarbageWasteColsWidth2D,
                                                   &layout.MiscelColsWidth2D};
    return *lists[table];
}

const t_width_list& width_list(const t_interface_layout& layout, int table)
{
    // The cast lets both overloads share one list of members. The result is const again, so
    // nothing is written through it.
    return width_list(const_cast<t_interface_layout&>(layout), table);
}

// The columns of each table: as many as its width list at start-up holds
// less the row-label entry.
constexpr int column_counts[statistics_table_count] = {7, 7, 5, 3, 3, 1};

// The downcast holds because create_controls gives each grid a t_statistics_cells as its table. A
// grid with another kind of table must not be passed here.
t_statistics_cells& cells_of(wxGrid* table)
{
    return *static_cast<t_statistics_cells*>(table->GetTable());
}

// Whether the column record names a column the table has, in a row it has.
bool has_cell(wxGrid* table, int row, int column)
{
    return column >= 0 && column < table->GetNumberCols() && row >= 0 && row < table->GetNumberRows();
}

// Writes a cell only where the table has it. Straight into the table: the
// grid would refresh the cell at every write.
void set_cell(wxGrid* table, int row, int column, std::string text)
{
    if (has_cell(table, row, column))
        cells_of(table).set_text(row, column, std::move(text));
}

// A label shares its row's text.
void set_cell(wxGrid* table, int row, int column, const t_cstring& text)
{
    if (has_cell(table, row, column))
        cells_of(table).set_text(row, column, text);
}

// Labels only the columns that the column records name and the table has.
void label_columns(wxGrid* table, std::initializer_list<std::pair<int, const char*>> labels)
{
    for (const auto& [column, text] : labels)
        if (column >= 0 && column < table->GetNumberCols())
            table->SetColLabelValue(column, ui(text));
}

// Only adds rows: with 3 rows and a count of 5 it appends 2, with 5 rows and a count of 3 it does
// nothing. Rows left from a longer list would stay, which is why fill_from calls clear_tables
// before it fills.
void ensure_rows(wxGrid* table, int count)
{
    if (table->GetNumberRows() < count)
        table->AppendRows(count - table->GetNumberRows());
}

// The application's grid font on the record's face and size.
wxFont grid_font(const wxFont& base, const t_font_record& record)
{
    wxFont font = base;
    make_font_from_record(font, record);
    // A record that yields no valid font leaves the grid on the base font, so callers can set the
    // result without testing it.
    return font.IsOk() ? font : base;
}
} // namespace

t_statistics_quil_window::t_statistics_quil_window(wxWindow* parent, const wxString& title,
                                                   const wxPoint& position, const wxSize& size,
                                                   t_interface_config& config)
    : wxDialog(parent, wxID_ANY, title, position, size, wxDEFAULT_DIALOG_STYLE, "dialog"), config(config)
{
    // The controls are made before the handlers are bound, because on_show and on_size reach for
    // the grids and buttons. Size events sent while the controls are being laid out therefore do
    // not get to on_size.
    create_controls();
    Bind(wxEVT_SHOW, &t_statistics_quil_window::on_show, this);
    Bind(wxEVT_SIZE, &t_statistics_quil_window::on_size, this);
}

t_statistics_quil_window::~t_statistics_quil_window() = default;

void t_statistics_quil_window::create_controls()
{
    save_button = new wxButton(this, wxID_ANY, "Save", wxDefaultPosition, wxDefaultSize, 0,
                               wxDefaultValidator, "button");
    save_button->SetBitmap(wxArtProvider::GetBitmap(wxART_FILE_SAVE, wxART_BUTTON, wxSize(16, 16)), wxLEFT);
    save_button->Bind(wxEVT_BUTTON, &t_statistics_quil_window::on_save_clicked, this);
    print_button = new wxButton(this, wxID_ANY, "Print", wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "button");
    print_button->SetBitmap(wxArtProvider::GetBitmap(wxART_PRINT, wxART_BUTTON, wxSize(16, 16)), wxLEFT);
    print_button->Bind(wxEVT_BUTTON, &t_statistics_quil_window::OnPrintClicked, this);
    auto* button_row = new wxBoxSizer(wxHORIZONTAL);
    button_row->Add(save_button);
    button_row->Add(print_button);

    notebook = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "notebook");
    const wxFont font = grid_font(GetFont(), config.interface_settings.font_grid);
    // One index serves for the table, its column count, its first title and its page. Pages are
    // added in that order, so the notebook's page number is also the table's index, which
    // set_texts and OnPrintClicked rely on.
    for (int t = 0; t < statistics_table_count; ++t)
    {
        auto* table = new wxGrid(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS, "grid");
        table->EnableEditing(false);
        table->SetDefaultColSize(65, false);
        // The summary table gets its rows here, one per figure, and keeps them; the others start
        // empty and grow as they are filled. The argument true hands the cells over to the grid,
        // which deletes them.
        table->SetTable(new t_statistics_cells(t == misc_table ? misc_figure_count : 0, column_counts[t]),
                        true, wxGrid::wxGridSelectCells);
        // The grid takes over the renderer, so it is not released here.
        table->SetDefaultRenderer(new t_visible_text_renderer);
        table->EnableDragColMove(false);
        table->SetRowLabelSize(35);
        table->SetColMinimalAcceptableWidth(30);
        // Row fitting reads this limit too: a row whose fitted height would come out below 20 is
        // left as it is.
        table->SetRowMinimalAcceptableHeight(20);
        table->SetLabelFont(font);
        table->SetDefaultCellFont(font);
        if (t == cuts_table)
        {
            // The position comes from the configuration and may lie outside the grid; then no
            // column wraps and the table works without the renderer.
            const int cuts_column = config.results_columns[0].Cuts;
            if (cuts_column >= 0 && cuts_column < table->GetNumberCols())
            {
                auto* attr = new wxGridCellAttr;
                // Set on the column rather than on cells, so rows appended later wrap as well. The
                // grid takes over the attribute, and the attribute takes over the renderer.
                attr->SetRenderer(new t_visible_wrapping_renderer);
                table->SetColAttr(cuts_column, attr);
            }
            // Needed for this table alone: it holds the wrapping column, where a new width changes
            // how many lines a text takes.
            table->Bind(wxEVT_GRID_COL_SIZE, &t_statistics_quil_window::on_grid_col_size, this);
        }
        // Presses on cells go to the grid's inner window and not to the grid itself. The handler
        // also counts on that window being the event's object.
        table->GetGridWindow()->Bind(wxEVT_LEFT_DOWN, &t_statistics_quil_window::on_cells_left_down, this);
        tables[static_cast<std::size_t>(t)] = table;
        notebook->AddPage(table, first_titles[t], t == 0);
    }

    auto* main = new wxBoxSizer(wxVERTICAL);
    main->Add(button_row, 0, wxEXPAND | wxTOP, 10);
    main->Add(notebook, 1, wxEXPAND | wxTOP, 10);
    if (wxSizer* buttons = CreateSeparatedButtonSizer(wxOK | wxCANCEL))
        main->Add(buttons, 0, wxEXPAND);
    SetSizerAndFit(main);
}

// Puts every caption into the current language and then makes room for it. The order matters:
// captions are set first, the columns are fitted to them next, and the window is widened last,
// from the column widths that result.
void t_statistics_quil_window::set_texts()
{
    save_button->SetLabel(ui(txt_save));
    print_button->SetLabel(ui(txt_print));
    relabel_standard_buttons(*this);
    const auto page_texts = titles();
    for (int t = 0; t < statistics_table_count; ++t)
        notebook->SetPageText(static_cast<std::size_t>(t), ui(page_texts[static_cast<std::size_t>(t)]));

    // The same record, number 3, places the cells in fill_utilized_part_row and finds the colour
    // column in table_text. Captions taken from another record could end up above the wrong
    // columns.
    const t_parts_columns& p = config.parts_columns[3];
    label_columns(tables[utilized_parts_table], {{p.Length, txt_length},
                                                 {p.Width, txt_width},
                                                 {p.Quantity, txt_quantity},
                                                 {p.Grain, txt_texture},
                                                 {p.Label, txt_label},
                                                 {p.Customer, txt_customer},
                                                 {p.Color, txt_color}});
    // Has to be the record that fill_utilized_stock_table uses, for the same reason.
    const t_stock_columns& s = config.stock_columns[3];
    label_columns(tables[utilized_stock_table], {{s.Length, txt_length},
                                                 {s.Width, txt_width},
                                                 {s.Quantity, txt_quantity},
                                                 {s.Grain, txt_texture},
                                                 {s.Label, txt_label},
                                                 {s.Price, txt_price},
                                                 {s.Priority, txt_priority}});
    const t_results_columns& c = config.results_columns[0];
    label_columns(tables[cuts_table], {{c.Length, txt_length},
                                       {c.Width, txt_width},
                                       {c.Quantity, txt_quantity},
                                       {c.Label, txt_label},
                                       {c.Cuts, txt_cuts}});
    for (int t : {reused_waste_table, garbage_waste_table})
    {
        // The subtraction gives record 0 for reused waste and record 1 for garbage waste, the pair
        // fill_from passes on. It needs the two table constants to follow each other in that
        // order.
        const t_waste_columns& w = config.waste_columns[static_cast<std::size_t>(t - reused_waste_table)];
        label_columns(tables[static_cast<std::size_t>(t)],
                      {{w.length, txt_length}, {w.width, txt_width}, {w.quantity, txt_quantity}});
    }

    wxGrid* m = tables[misc_table];
    m->SetColLabelValue(0, ui(txt_value));
    // Here the record holds row positions, since this table has a single column and one figure per
    // row. fill_misc_table places the values by the same record, so a label and its value move
    // together when the configuration reorders them.
    const t_misc_statistics_columns& rows = config.misc_statistics_columns[0];
    const std::pair<int, wxString> row_labels[] = {{rows.UtilizedSize, ui(txt_total_used_area)},
                                                   {rows.SizeOfStock, ui(txt_area_of_utilized_sheets)},
                                                   {rows.UtilizedPercent, ui(txt_total_used_area) + " %"},
                                                   {rows.ReusedWaste, ui(txt_all_reused_scrap)},
                                                   {rows.GarbageWaste, ui(txt_all_discarded_scrap)},
                                                   {rows.LengthOfCuts, ui(txt_the_length_of_the_cut)},
                                                   {rows.Price, ui(txt_price)},
                                                   {rows.CountParts, ui(txt_number_of_utilized_parts)},
                                                   {rows.RunningTime, ui(txt_running_time)}};
    // These labels last through a refill, because clear_tables leaves the rows of this table in
    // place.
    for (const auto& [row, text] : row_labels)
        if (row >= 0 && row < m->GetNumberRows())
            m->SetRowLabelValue(row, text);
    // The widths kept from the last showing may be too narrow for this
    // language's captions.
    for (wxGrid* table : tables)
    {
        fit_columns_to_captions(table);
        fit_label_areas_to_captions(table);
    }
    widen_to_tables();
}

void t_statistics_quil_window::on_show(wxShowEvent& event)
{
    // Showing is the moment to read the texts, so a language changed while the window was hidden
    // is picked up. The event also comes on hiding, when there is nothing to do.
    if (event.IsShown())
        set_texts();
    event.Skip();
}

void t_statistics_quil_window::on_size(wxSizeEvent& event)
{
    // This runs at each step of a resize, which is affordable because the fitted heights are kept:
    // while texts, fonts and the wrapping width stay the same, no cell is measured again.
    fit_rows(cuts_table);
    event.Skip();
}

void t_statistics_quil_window::on_grid_col_size(wxGridSizeEvent& event)
{
    // For this event the value is the index of the resized column. The other columns show one line
    // per cell, so their width has no effect on a row's height.
    if (event.GetRowOrCol() == config.results_columns[0].Cuts)
        fit_rows(cuts_table);
    event.Skip();
}

void t_statistics_quil_window::on_cells_left_down(wxMouseEvent& event)
{
    // The grid takes a press for a resize when the pointer last moved onto a
    // row's or a column's edge; the wheel, the keys or a refit may have moved
    // the rows under the pointer since, and a press away from every edge in
    // that state fails the toolkit's checks and does nothing. The pointer is
    // moved to where it is first, as the grid would have seen it.
    auto* cells = static_cast<wxWindow*>(event.GetEventObject());
    // A new mouse event has no button marked as held, so the grid takes this one as plain hovering
    // and not as a drag, and works out afresh which edge, if any, lies under the pointer.
    wxMouseEvent moved(wxEVT_MOTION);
    moved.SetEventObject(cells);
    moved.SetId(cells->GetId());
    moved.SetPosition(event.GetPosition());
    moved.SetTimestamp(event.GetTimestamp());
    // The motion is handled to its end before this call returns. Only then does Skip let the press
    // go on to the grid, which by that time knows the pointer's true place.
    cells->GetEventHandler()->ProcessEvent(moved);
    event.Skip();
}

void t_statistics_quil_window::fit_rows(int table)
{
    wxGrid* grid = tables[static_cast<std::size_t>(table)];
    fit_rows_to_cells(*grid, cells_of(grid));
}

void t_statistics_quil_window::clear_tables()
{
    // The summary table is left out on purpose: its number of rows is fixed, they carry the
    // captions set by set_texts, and fill_misc_table overwrites the values in place.
    for (int t :
         {utilized_stock_table, utilized_parts_table, cuts_table, reused_waste_table, garbage_waste_table})
    {
        wxGrid* table = tables[static_cast<std::size_t>(t)];
        if (table->GetNumberRows() != 0)
            table->DeleteRows(0, table->GetNumberRows());
    }
}

void t_statistics_quil_window::apply_column_widths(const t_interface_layout& layout)
{
    for (int t : {utilized_parts_table, utilized_stock_table, reused_waste_table, garbage_waste_table,
                  cuts_table, misc_table})
    {
        const t_width_list& list = width_list(layout, t);
        wxGrid* table = tables[static_cast<std::size_t>(t)];
        if (list.count < 1)
            continue;
        // Entry 0 is the width of the row labels and entry i + 1 that of column i, so a list of 4
        // entries covers the labels and columns 0 to 2. The loop ends with the shorter of list and
        // grid, and columns beyond it keep their width. An empty list leaves the table alone.
        table->SetRowLabelSize(list.entries[0]);
        for (int i = 0; i + 1 < list.count && i < table->GetNumberCols(); ++i)
            table->SetColSize(i, list.entries[static_cast<std::size_t>(i + 1)]);
    }
}

// The counterpart of apply_column_widths, with the same shift by one between entries and columns.
// It fills only entries the list already has and does not change its count, so an empty list stays
// empty and columns beyond the list are not recorded.
void t_statistics_quil_window::store_column_widths(t_interface_layout& layout) const
{
    for (int t : {utilized_parts_table, utilized_stock_table, reused_waste_table, garbage_waste_table,
                  cuts_table, misc_table})
    {
        t_width_list& list = width_list(layout, t);
        const wxGrid* table = tables[static_cast<std::size_t>(t)];
        if (list.count < 1)
            continue;
        list.entries[0] = table->GetRowLabelSize();
        for (int i = 0; i + 1 < list.count && i < table->GetNumberCols(); ++i)
            list.entries[static_cast<std::size_t>(i + 1)] = table->GetColSize(i);
    }
}

void t_statistics_quil_window::apply_grid_font()
{
    // One font is made from a single table and given to them all, so the pages look alike. Row
    // heights are measured with the label and cell fonts, so fill_from calls this before it fits
    // any rows.
    const wxFont font = grid_font(tables[cuts_table]->GetFont(), config.interface_settings.font_grid);
    for (int t : {cuts_table, misc_table, garbage_waste_table, reused_waste_table, utilized_stock_table,
                  utilized_parts_table})
    {
        tables[static_cast<std::size_t>(t)]->SetLabelFont(font);
        tables[static_cast<std::size_t>(t)]->SetDefaultCellFont(font);
    }
}

void t_statistics_quil_window::fill_utilized_stock_table(const t_stock_list& stock)
{
    wxGrid* table = tables[utilized_stock_table];
    const t_stock_columns& c = config.stock_columns[3];
    // Holds back repainting while rows are added and filled. The grid counts these calls, so this
    // one needs its EndBatch below on every way out of the method.
    table->BeginBatch();
    ensure_rows(table, stock.count());
    for (int row = 0; row < stock.count(); ++row)
    {
        const t_stock_item& item = stock.rows[static_cast<std::size_t>(row)];
        set_cell(table, row, c.Length, number(item.length));
        set_cell(table, row, c.Width, number(item.width));
        set_cell(table, row, c.Quantity, std::to_string(item.quantity));
        set_cell(table, row, c.Grain, grain_mark(item.grain));
        set_cell(table, row, c.Label, item.label);
        set_cell(table, row, c.Price, general_number_text(item.price));
        set_cell(table, row, c.Priority, std::to_string(item.priority));
    }
    table->SetDefaultCellFont(grid_font(table->GetFont(), config.interface_settings.font_grid));
    table->EndBatch();
    // set_cell writes past the grid, which does not learn that its cells have changed, so it has
    // to be told to repaint.
    table->ForceRefresh();
}

void t_statistics_quil_window::fill_utilized_parts_table(const t_parts_list& parts)
{
    wxGrid* table = tables[utilized_parts_table];
    table->BeginBatch();
    ensure_rows(table, parts.count());
    for (int row = 0; row < parts.count(); ++row)
        fill_utilized_part_row(parts.rows[static_cast<std::size_t>(row)], row);
    table->SetDefaultCellFont(grid_font(table->GetFont(), config.interface_settings.font_grid));
    table->EndBatch();
    table->ForceRefresh();
}

void t_statistics_quil_window::fill_utilized_part_row(const t_part& part, int row)
{
    wxGrid* table = tables[utilized_parts_table];
    const t_parts_columns& c = config.parts_columns[3];
    set_cell(table, row, c.Length, number(part.length));
    set_cell(table, row, c.Width, number(part.width));
    set_cell(table, row, c.Quantity, std::to_string(part.quantity));
    set_cell(table, row, c.Grain, grain_mark(part.grain));
    set_cell(table, row, c.Label, part.label);
    set_cell(table, row, c.Customer, part.customer);
    // The colour does not go through set_cell, so the check on row and column is made here.
    // Without it a configured position outside the grid would be named as the colour column.
    if (has_cell(table, row, c.Color))
    {
        // Kept beside the row and shown as the cell's background.
        t_statistics_cells& cells = cells_of(table);
        // The cells have to know which column shows the colour, as its position is configurable.
        // table_text later reads the colour back from the background of that same column.
        cells.colour_column = c.Color;
        cells.set_colour(row, part.color);
        // The grid caches the attributes of a cell; dropping the cached one makes it ask the table
        // again and find the new background.
        table->RefreshAttr(row, c.Color);
    }
}

void t_statistics_quil_window::fill_cuts_table(const std::vector<t_result_sheet>& sheets, bool with_levels)
{
    wxGrid* table = tables[cuts_table];
    const t_results_columns& c = config.results_columns[0];
    // Row i shows sheet i, in the order of the results. The heights are not set here: the cut
    // lists wrap, so fill_from fits this table once it is filled.
    ensure_rows(table, static_cast<int>(sheets.size()));
    for (std::size_t i = 0; i < sheets.size(); ++i)
    {
        const int row = static_cast<int>(i);
        const t_result_sheet& sheet = sheets[i];
        set_cell(table, row, c.Length, number(sheet.board.length));
        set_cell(table, row, c.Width, number(sheet.board.width));
        set_cell(table, row, c.Quantity, std::to_string(sheet.quantity));
        set_cell(table, row, c.Label, sheet.board.label);
        set_cell(table, row, c.Cuts, cut_list_text(sheet, with_levels));
    }
    table->ForceRefresh();
}

// Serves both waste tables. The caller has to pass the column record that belongs to the table,
// the one set_texts uses for its captions.
void t_statistics_quil_window::fill_waste_table(wxGrid* table, const t_waste_size_list& rows,
                                                const t_waste_columns& columns)
{
    ensure_rows(table, static_cast<int>(rows.rows.size()));
    for (std::size_t i = 0; i < rows.rows.size(); ++i)
    {
        const int row = static_cast<int>(i);
        set_cell(table, row, columns.length, number(rows.rows[i].length));
        set_cell(table, row, columns.width, number(rows.rows[i].width));
        set_cell(table, row, columns.quantity, std::to_string(rows.rows[i].count));
    }
    table->ForceRefresh();
}

void t_statistics_quil_window::fill_misc_table(const t_material_totals_list& totals, double run_time_seconds)
{
    const t_misc_figures figures = misc_figures(totals, run_time_seconds);
    const t_misc_statistics_columns& rows = config.misc_statistics_columns[0];
    // Listed in the order of figures.values, so figure i goes to row positions[i]. The price is
    // figure 6: if the configuration puts Price at 2, it appears in the third row. A position
    // outside the table leaves its figure unwritten.
    const int positions[misc_figure_count] = {rows.UtilizedSize, rows.SizeOfStock,  rows.UtilizedPercent,
                                              rows.ReusedWaste,  rows.GarbageWaste, rows.LengthOfCuts,
                                              rows.Price,        rows.CountParts,   rows.RunningTime};
    for (int i = 0; i < misc_figure_count; ++i)
        set_cell(tables[misc_table], positions[i], 0, figures.values[i]);
    tables[misc_table]->ForceRefresh();
}

// Replaces what the window shows with the results of a run. Each table is fitted only after it has
// been filled, since the heights are measured on the texts in its cells.
void t_statistics_quil_window::fill_from(const t_analyzer& analyzer, const t_interface_layout& layout)
{
    // Widths come before the fitting because the cut lists wrap: their row heights hold only for
    // the width the column has when they are measured.
    apply_column_widths(layout);
    apply_grid_font();
    clear_tables();
    fill_utilized_stock_table(analyzer.used_sheet_stock);
    fit_rows(utilized_stock_table);
    fill_utilized_parts_table(analyzer.placed_sheet_parts);
    fit_rows(utilized_parts_table);
    // The second argument adds each cut's level when the engine number is 2, so an entry reads
    // "(x1;y1)-(x2;y2)(1)" rather than "(x1;y1)-(x2;y2)". technical_parameters is followed without
    // a test and has to be set by the time this is called.
    fill_cuts_table(analyzer.result_sheets,
                    analyzer.technical_parameters->rectangular.which_optimization_engine == 2);
    fill_waste_table(tables[reused_waste_table], analyzer.sheet_reused_waste, config.waste_columns[0]);
    fill_waste_table(tables[garbage_waste_table], analyzer.sheet_garbage_waste, config.waste_columns[1]);
    fill_misc_table(analyzer.sheet_material_totals, analyzer.sheet_run_time);
    for (int t : {cuts_table, reused_waste_table, garbage_waste_table})
        fit_rows(t);
    // Gives the tables the layout's widths once more, now that they are filled. These are the
    // widths the heights were measured for, so the rows need no second fitting.
    apply_column_widths(layout);
    let_tables_scroll();
}

void t_statistics_quil_window::let_tables_scroll()
{
    // A grid asks for room for all its rows, and the toolkit grows a shown
    // window to what its children ask for: filled with a long plan, the window
    // would grow past the screen's bottom edge, taking OK and Cancel with it.
    // The tables scroll instead. (Sizing the window itself before it is shown
    // makes a window manager put it in the screen's corner instead of centred.)
    for (wxGrid* table : tables)
        table->SetMinSize(wxSize(200, 100));
    // Also the starting point for widen_to_tables, which may raise the width but does not lower
    // it. A new filling brings it back to 480, so a wide earlier plan does not hold the notebook
    // wide.
    notebook->SetMinSize(wxSize(480, 300));
    Layout();
}

void t_statistics_quil_window::widen_to_tables()
{
    // Longer captions widen the columns: the window widens with them, as far
    // as the screen allows, so that a table's columns show side by side.
    int widest = 0;
    // The widest table decides for all pages, as they share one notebook. A hidden column has size
    // 0 and adds nothing.
    for (const wxGrid* table : tables)
    {
        int width = table->GetRowLabelSize();
        for (int column = 0; column < table->GetNumberCols(); ++column)
            width += table->GetColSize(column);
        widest = std::max(widest, width);
    }
    const int scroll_bar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
    const int screen_width = wxDisplay(this).GetClientArea().GetWidth();
    // With columns of 1800 in all, a scroll bar of 16 and the frame of 8, the page wants 1824; on
    // a screen 1920 wide it is held to 1728. The multiplication has to come first, since 9 / 10
    // alone is 0 in whole numbers.
    const int page_width = std::min(widest + scroll_bar + page_frame, screen_width * 9 / 10);
    notebook->SetMinSize(
        wxSize(std::max(notebook->GetMinSize().GetWidth(), page_width), notebook->GetMinSize().GetHeight()));
    Layout();
    // The best size follows from the notebook's least size, so it is asked for only after that has
    // been raised and laid out. The window is only ever widened here and keeps its height; it is
    // centred again only when it grew, so one that already fits stays where it is.
    const int wanted = GetBestSize().GetWidth();
    if (GetSize().GetWidth() < wanted)
    {
        SetSize(wanted, GetSize().GetHeight());
        Centre(wxBOTH);
    }
}

// Reads a table back from its grid, so the file gets the captions, cells and widths the window
// holds at that moment, including columns the user has resized.
t_statistics_table_text t_statistics_quil_window::table_text(int table) const
{
    const wxGrid* grid = tables[static_cast<std::size_t>(table)];
    t_statistics_table_text text;
    text.title = titles()[static_cast<std::size_t>(table)];
    for (int column = 0; column < grid->GetNumberCols(); ++column)
    {
        text.column_labels.push_back(grid->GetColLabelValue(column).utf8_string());
        // A hidden column reports 0, the value by which the CSV writer leaves it out. Labels,
        // widths and cells are collected for every column all the same, so that one index fits all
        // three.
        text.column_widths.push_back(grid->GetColSize(column));
    }
    // The colour column shows each part's colour as the cell's background;
    // the file carries it as the plan CSV does, red in the lowest byte.
    const int colour_column = table == utilized_parts_table ? config.parts_columns[3].Color : -1;
    for (int row = 0; row < grid->GetNumberRows(); ++row)
    {
        text.row_labels.push_back(grid->GetRowLabelValue(row).utf8_string());
        std::vector<std::string> cells;
        for (int column = 0; column < grid->GetNumberCols(); ++column)
        {
            // For the other tables colour_column is -1, which no column equals, so all their cells
            // are taken as text.
            if (column != colour_column)
            {
                cells.push_back(grid->GetCellValue(row, column).utf8_string());
                continue;
            }
            const wxColour colour = grid->GetCellBackgroundColour(row, column);
            // Shifts bind tighter than "|", so each part lands in a byte of its own: red 255,
            // green 128 and blue 0 give 255 + 32768 = 33023.
            cells.push_back(std::to_string(colour.Red() | colour.Green() << 8 | colour.Blue() << 16));
        }
        text.cells.push_back(std::move(cells));
    }
    text.empty_line_after = table != misc_table;
    return text;
}

void t_statistics_quil_window::OnPrintClicked(wxCommandEvent&)
{
    const int page = notebook->GetSelection();
    // The notebook reports -1 when no page is selected, and that must not be used as an index.
    if (page < 0 || page >= statistics_table_count)
        return;
    wxGrid* grid = tables[static_cast<std::size_t>(page)];
    if (grid->GetNumberRows() == 0)
        return;
    // The printout lives on the stack and works on the live grid, so print_printout has to be done
    // with it before this handler returns.
    t_printout_grid printout(grid, notebook->GetPageText(static_cast<std::size_t>(page)));
    print_printout(this, printout);
}

void t_statistics_quil_window::on_save_clicked(wxCommandEvent&)
{
    // Made at the first save and kept for later ones. It has this window as its parent, which
    // destroys it along with itself.
    if (!options_window)
        options_window = new t_print_statistics_options_window(this, "Print Statistics Options",
                                                               wxPoint(50, 50), wxSize(450, 340));
    // A reference into the configuration, so what read_choices stores there is offered again next
    // time. It is called only after OK, so Cancel leaves the earlier choices; giving up in the
    // file dialog afterwards still keeps the new ones.
    t_print_statistics_options& choice = config.interface_settings.print_statistics_options_2d;
    options_window->load_choices(choice);
    options_window->Centre(wxBOTH);
    if (options_window->ShowModal() != wxID_OK)
        return;
    options_window->read_choices(choice);

    const t_save_file_request request{"Save files", "CSV files (.csv)|*.csv",
                                      ui(txt_statistics) + "_" + utf8(make_timestamp_text())};
    const std::optional<std::string> path = choose_save_path(this, request);
    // No path means that no file was chosen, and nothing is written.
    if (!path)
        return;
    std::vector<t_statistics_table_text> chosen;
    // Sets the order of the tables in the file. The summary has to stay last: it is the table
    // without an empty line after it, and the lines of a table placed behind it would follow on
    // directly.
    const std::pair<bool, int> order[] = {{choice.utilized_parts, utilized_parts_table},
                                          {choice.utilized_stock, utilized_stock_table},
                                          {choice.cuts, cuts_table},
                                          {choice.reused_waste, reused_waste_table},
                                          {choice.garbage_waste, garbage_waste_table},
                                          {choice.misc, misc_table}};
    for (const auto& [wanted, table] : order)
        if (wanted)
            chosen.push_back(table_text(table));
    std::string failure;
    // The writer gives the reason in words, and it is passed on to the user together with the
    // path.
    if (!write_statistics_csv(*path, chosen, choice.title, &failure))
        report_unwritten(txt_cannot_create_file, *path, failure);
}
