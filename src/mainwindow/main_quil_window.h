#pragma once
// The program's only frame: the top bar, the data page with the parts and
// stock grids, and the results page, side by side in a splitter or as the
// two pages of a notebook. The handlers live in files by command group:
// main_window_frame.cpp (construction, layout, captions), main_window_grids.cpp
// (grid editing, clipboard, rows), main_window_edit.cpp (colours, columns,
// sorting), main_window_files.cpp (parts, stock and project files),
// main_window_run.cpp (the run), main_window_results.cpp (the results view)
// and main_window_close.cpp (closing). Window logic lives in plain functions
// (grid_cells.h, clipboard_text.h) that are tested headless.

#include "app/interface_layout.h"
#include "app/interface_settings.h"
#include "mainwindow/grid_cells.h"
#include "mainwindow/proportional_splitter.h"
#include "mainwindow/run_thread.h"
#include "model/parts_list.h"
#include "model/stock_list.h"

#include <wx/frame.h>
#include <wx/thread.h>

#include <functional>
#include <string>

class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxFileDialog;
class wxGrid;
class wxGridEvent;
class wxImageList;
class wxMenu;
class wxMenuItem;
class wxNotebook;
class wxBookCtrlEvent;
class wxPanel;
class wxScrolledWindow;
class wxStaticText;
class wxMouseCaptureLostEvent;
class wxPaintEvent;
class wxTimer;
class wxTimerEvent;
class wxToggleButton;
class t_nesting_thread;
class t_grid_cells;
class t_project_save_load_options_window;
class t_project_selector_window;
class t_sort_options_dialog;
struct t_project_content;
class t_insert_piece_window;
struct t_device_mapping;

class t_main_quil_window : public wxFrame
{
  public:
    t_main_quil_window(const wxString& title, const wxPoint& position, const wxSize& size);
    ~t_main_quil_window() override;

    void arrange_pages(bool tabbed);
    void apply_window_layout(const t_interface_layout& layout);
    void store_window_layout(t_interface_layout& layout) const;
    void apply_grid_fonts(const t_interface_settings& settings);
    void read_display_options(t_interface_settings& settings) const;
    void set_texts();
    // The splitters at the kept positions, as the first maximising of the
    // frame places them once it has its full size.
    void place_sashes();
    void close_window();

    // Grids (main_window_grids.cpp).
    void fill_parts_grid(const t_parts_list& parts);
    void fill_stock_grid(const t_stock_list& stock);
    // Below the rows in use, changing none of them.
    void append_to_parts_grid(const t_parts_list& parts);
    void clear_parts_grid();
    void clear_stock_grid();
    void colour_parts_rows();
    // The rows no grid row shows stand in their places among the others, as
    // in the files the grids were filled from: a run, its plan, Accept and
    // the files all count the rows in that one order. `grid_rows` as
    // read_parts_rows gives them.
    void read_parts_grid(t_parts_list& parts, std::vector<int>* grid_rows = nullptr) const;
    void read_stock_grid(t_stock_list& stock) const;
    // Ends an edit still open in either grid as Return would, so commands
    // that read or replace the grids see what the user typed; false when
    // the typed text was refused (its message shown), and the command that
    // asked does not go on.
    bool commit_grid_edits();
    // False at the first refused cell, after its messages, with the cell
    // selected and shown.
    bool validate_parts_grid();
    bool validate_stock_grid();
    void copy_grid_selection(wxGrid* grid);
    // Rows for what is pasted below the last one; cells right of the last
    // column are told, then the whole grid is checked.
    void paste_into_grid(wxGrid* grid);
    // New rows at the end, used and blank, as Down on the last row makes one.
    void append_grid_rows(wxGrid* grid, int count);
    // The records of the grid's list that no row shows.
    int64_t set_aside_rows(const wxGrid* grid) const;
    // The rows of the list read from the grid: those holding both sizes and
    // the records set aside.
    int64_t grid_list_rows(wxGrid* grid) const;
    // A step that would give the grid's list `rows` rows, more than its file
    // takes, is refused: true after the message.
    bool refuse_list_rows(const wxGrid* grid, int64_t rows);
    void delete_grid_row(wxGrid* grid, int row);
    // Rows from `first` on, `count` of them, that the user emptied of every
    // shown cell are rows of their own: what is typed into them next starts
    // from the defaults, not from the record that stood there.
    void forget_emptied_rows(wxGrid* grid, int first, int count);
    // The row labels as wide as the numbers of the grid's rows need in its
    // label font, or as the window layout has them where that is wider;
    // after every change of the rows or of the font.
    void fit_row_labels(wxGrid* grid);
    // The row labels' width the window layout gives each grid, which the
    // layout file keeps.
    int parts_row_label_width = 0;
    int stock_row_label_width = 0;
    // The messages of a refused whole-grid check, then its cell selected and shown.
    void show_grid_refusal(wxGrid* grid, const struct t_grid_refusal& refusal);

    // The run (main_window_run.cpp).
    void start();
    void enable_result_buttons();
    void update_accept_button();
    // Drops the results, ends their booking (its undo copies go with them) and
    // empties the results view.
    void clear_results_view();
    // After a run that left pieces over: their parts' rows in red. The marks
    // name the rows of the plan shown: called again whenever the parts grid
    // is refilled for it (booked or not), they move with the rows; with no
    // plan, or one that placed everything, none is left.
    void mark_unplaced_parts();
    // Starts the worker thread; tests answer it to see a start that fails.
    std::function<wxThreadError(wxThread&)> start_worker_thread = [](wxThread& thread)
    { return thread.Run(); };
    // The run's progress function on the worker thread; tests put one there
    // that throws, to see a run an engine fault ends.
    std::function<void()> worker_progress = count_progress_tick;

    // The results view (main_window_results.cpp).
    void show_result_sheet(int index);
    void build_sheet_buttons();
    // Builds the shown sheet's drawing again at the current zoom and repaints it.
    void redraw_current_sheet();

    // The pointer over the diagram, in pixels of diagram_canvas: where the
    // left button went down, the pan of finished panning gestures, the last
    // motion, and the rectangle of a dragged piece.
    int press_x = 0;
    int press_y = 0;
    int pan_anchor_x = 0;
    int pan_anchor_y = 0;
    int last_mouse_x = 0;
    int last_mouse_y = 0;
    int drag_x = 0;
    int drag_y = 0;
    int drag_width = 0;
    int drag_height = 0;
    int drag_left = 0;
    int drag_top = 0;

    // Editing the shown sheet by hand (main_window_diagram_edit.cpp).
    // Opens a diagram menu at the pointer; tests answer it.
    std::function<void(wxMenu* menu)> show_diagram_menu;
    t_insert_piece_window* insert_piece_window = nullptr;
    // A run is not active, the sheet is neither booked nor loaded from a
    // project, and it comes from the guillotine engine.
    bool sheet_is_editable() const;
    // The diagram's pixels and the sheet's units.
    t_device_mapping diagram_view() const;
    double sheet_x_at(int px) const;
    double sheet_y_at(int py) const;

    // The widgets, named as the rest of the program and the tests reach them.
    t_nesting_thread* worker_thread = nullptr;
    wxCriticalSection thread_lock;
    wxCheckBox* two_panels_check = nullptr;
    wxGrid* parts_grid = nullptr;
    wxGrid* stock_grid = nullptr;
    // The whole records behind the grids' rows.
    t_kept_parts kept_parts;
    t_kept_stock kept_stock;
    // Set when the last cell edit was refused.
    bool grid_edit_refused = false;
    // The grid whose texture direction editor closed its list: the editor is
    // ended next, as the list's choice was made.
    wxGrid* choice_list_closed = nullptr;
    bool editor_message_waiting = false;
    wxCheckBox* sizes_check = nullptr;
    wxCheckBox* scrap_size_check = nullptr;
    wxCheckBox* label_check = nullptr;
    wxCheckBox* color_check = nullptr;
    wxCheckBox* group_sheets_check = nullptr;
    wxCheckBox* customer_check = nullptr;
    wxCheckBox* move_piece_check = nullptr;
    t_proportional_splitter* main_splitter = nullptr;
    t_proportional_splitter* data_splitter = nullptr;
    wxStaticText* parts_file_text = nullptr;
    wxStaticText* parts_title_text = nullptr;
    wxStaticText* stock_title_text = nullptr;
    wxTimer* run_timer = nullptr;
    wxPanel* data_page = nullptr;
    wxPanel* results_page = nullptr;
    wxMenu* delete_piece_menu = nullptr;
    wxMenu* insert_piece_menu = nullptr;
    wxMenu* delete_cut_menu = nullptr;
    wxMenu* cut_direction_menu = nullptr;
    wxMenuItem* delete_piece_item = nullptr;
    wxMenuItem* insert_piece_item = nullptr;
    wxMenuItem* delete_cut_item = nullptr;
    wxMenuItem* cut_direction_item = nullptr;
    wxMenuItem* parts_copy_item = nullptr;
    wxMenuItem* stock_copy_item = nullptr;
    wxMenuItem* parts_paste_item = nullptr;
    wxMenuItem* stock_paste_item = nullptr;
    wxMenu* parts_grid_menu = nullptr;
    wxMenu* stock_grid_menu = nullptr;
    wxMenuItem* parts_delete_row_item = nullptr;
    wxMenuItem* stock_delete_row_item = nullptr;
    wxBoxSizer* result_bar_sizer = nullptr;
    wxBoxSizer* top_bar_sizer = nullptr;
    wxBoxSizer* display_row1_sizer = nullptr;
    wxBoxSizer* display_row2_sizer = nullptr;
    wxBoxSizer* parts_row1_sizer = nullptr;
    wxBoxSizer* parts_row2_sizer = nullptr;
    wxBoxSizer* stock_row_sizer = nullptr;
    wxButton* start_button = nullptr;
    wxButton* technical_button = nullptr;
    wxButton* interface_button = nullptr;
    wxButton* about_button = nullptr;
    wxButton* project_button = nullptr;
    wxButton* updates_button = nullptr;
    wxButton* accept_button = nullptr;
    // The text of the Accept button's tip, which says why there is nothing
    // to accept; null without a tip. Kept to be shown again in another language.
    const char* accept_button_tip = nullptr;
    wxButton* save_picture_button = nullptr;
    wxButton* export_csv_button = nullptr;
    wxButton* export_dxf_button = nullptr;
    wxButton* print_sheets_button = nullptr;
    wxButton* preview_button = nullptr;
    wxButton* statistics_button = nullptr;
    wxStaticText* coordinates_text = nullptr;
    wxButton* parts_clear_button = nullptr;
    wxButton* parts_open_button = nullptr;
    wxButton* parts_save_button = nullptr;
    wxButton* parts_save_as_button = nullptr;
    wxButton* parts_print_button = nullptr;
    wxButton* parts_append_button = nullptr;
    wxButton* parts_labels_button = nullptr;
    wxButton* parts_sort_button = nullptr;
    wxButton* stock_clear_button = nullptr;
    wxButton* stock_print_button = nullptr;
    wxButton* stock_sort_button = nullptr;
    wxBoxSizer* sheet_button_sizer = nullptr;
    wxScrolledWindow* sheet_strip = nullptr;
    wxToggleButton* pressed_sheet_button = nullptr;
    // The strip holds buttons for at most most_sheet_buttons sheets from
    // first_sheet_button on: a button per sheet of a plan of 100 000 sheets
    // would take minutes to build and run out of the toolkit's window ids.
    // A button's id is its place in the strip.
    static constexpr int most_sheet_buttons = 400;
    int first_sheet_button = 0;
    wxButton* original_button = nullptr;
    wxPanel* diagram_canvas = nullptr;
    wxArrayString grain_choices;
    wxNotebook* notebook = nullptr;
    wxImageList* page_images = nullptr;
    int grid_menu_row = -1;
    int* diagram_margin_ref = nullptr;
    // Kept from the window's creation, so each remembers its folder and name.
    wxFileDialog* parts_load_dialog = nullptr;
    wxFileDialog* parts_save_dialog = nullptr;
    wxFileDialog* project_open_dialog = nullptr;
    wxFileDialog* project_save_dialog = nullptr;
    // Created on first use and kept.
    t_sort_options_dialog* sort_options_dialog = nullptr;
    t_project_selector_window* project_selector_window = nullptr;
    t_project_save_load_options_window* project_options_window = nullptr;
    // Built by the last right click on a column label; null before the first.
    wxMenu* columns_menu = nullptr;

    // Grid editing (main_window_edit.cpp).
    // The colour chooser for a part's Color cell; false when cancelled.
    bool choose_part_colour(int row);
    void build_columns_menu(wxGrid* grid);

    // Files (main_window_files.cpp). Each returns whether the file was written.
    // The stock grid to the stock file and a time-stamped backup; false,
    // after telling the user why, when either could not be written.
    bool save_stock_with_backup();
    // The given list (the booked one after Accept) to the same two files.
    bool write_stock_files(t_stock_list& stock);
    // The same without telling the user: the reasons of the failures, empty
    // when both files were written.
    // `stock_file_written`, when given, tells whether the stock file itself
    // was written, whatever became of the backup.
    std::string stock_save_failures(t_stock_list& stock, bool* stock_file_written = nullptr);
    // The parts to `path`; true also when the list was empty and the user
    // chose to leave the parts the file holds as they are, which lets the
    // command that asked go on (the parts stay modified).
    bool save_parts_file(const std::string& path);
    bool save_parts_as();
    // The parts save dialog offered the name of `path` as an XML file.
    bool save_parts_as_xml(const std::string& path);
    void load_project();
    void save_project_with_options();
    void save_project_everything();

  private:
    // main_window_frame.cpp
    void build_window();
    void build_main_toolbar(wxPanel* top_bar);
    void build_data_page();
    void build_parts_panel(wxPanel* panel);
    void build_stock_panel(wxPanel* panel);
    void build_diagram_panels();
    void build_result_toolbar(wxPanel* panel);
    void build_display_options(wxPanel* panel);
    void on_show(wxShowEvent& event);
    void on_size(wxSizeEvent& event);
    void on_page_changed(wxBookCtrlEvent& event);
    void on_two_panels_checked(wxCommandEvent& event);
    // Neither side of the splitter narrower than its controls and the sheet
    // title need in the current language.
    void fit_minimum_pane_size();
    bool maximised_once = false;
    // The window's area when it was last maximised, as each start opens it;
    // empty before.
    wxSize maximised_client_size;

  public:
    // The least size of the window's area, both sides at their least.
    void set_least_client_size(const wxSize& size);

  protected:
    void DoSetSizeHints(int min_width, int min_height, int max_width, int max_height, int width_step,
                        int height_step) override;

  private:
    wxSize least_client_size = wxDefaultSize;

    // main_window_grids.cpp
    void build_parts_grid(wxPanel* parent);
    void build_stock_grid(wxPanel* parent);
    void bind_grid_events(wxGrid* grid);
    void on_grid_cell_changing(wxGridEvent& event);
    void on_grid_cell_click(wxGridEvent& event);
    void on_grid_right_click(wxGridEvent& event);
    void on_grid_key(wxGrid* grid, wxKeyEvent& event);
    void on_editor_key(wxGrid* grid, wxKeyEvent& event);
    void on_editor_created(wxGrid* grid, wxControl* control);
    bool dismissal_is_stale(wxGrid* grid);
    void make_room_below_cursor(wxGrid* grid);
    // A message of a cell editor, shown once the key or click that led to it
    // has been handled; one at a time.
    void tell_later(const std::string& message);
    void on_grid_menu(wxCommandEvent& event);
    void on_clear_parts_clicked(wxCommandEvent& event);
    void on_clear_stock_clicked(wxCommandEvent& event);

    // main_window_edit.cpp
    void build_edit_commands();
    void show_parts_columns_menu(wxGridEvent& event);
    void show_stock_columns_menu(wxGridEvent& event);
    void on_toggle_parts_column(wxCommandEvent& event);
    void on_toggle_stock_column(wxCommandEvent& event);
    // The sort dialog's answer for the column with this heading.
    int ask_sort_direction(const char* heading);
    void on_sort_parts_clicked(wxCommandEvent& event);
    void on_sort_stock_clicked(wxCommandEvent& event);

    // main_window_files.cpp
    void build_file_commands();
    // The kept file choosers, made again in the toolkit's current language.
    void make_file_dialogs();
    void show_parts_file_name();
    void set_parts_modified(bool modified);
    bool ask_to_save_parts(const char* text, const char* caption, bool can_cancel);
    void on_load_parts_clicked(wxCommandEvent& event);
    void on_append_parts_clicked(wxCommandEvent& event);
    void on_save_parts_clicked(wxCommandEvent& event);
    void on_save_parts_as_clicked(wxCommandEvent& event);
    void on_project_clicked(wxCommandEvent& event);
    // The options window over `project_section_flags`; false unless OK.
    bool choose_project_sections();
    void show_loaded_project(bool parts_chosen, bool stock_chosen, bool results_chosen);
    // The project file to save to, the grids read into the controller's
    // lists, which the file is written from; empty when cancelled.
    std::string choose_project_save_path();
    bool write_project(const std::string& path, const t_project_content& content);

    // main_window_run.cpp
    void on_start_clicked(wxCommandEvent& event);
    void on_run_timer(wxTimerEvent& event);
    void finish_run();
    // The run's message, and the rows of the parts it left over marked red.
    void show_run_summary();
    // A close asked for while a run was shown; done once the run has ended.
    bool close_after_run = false;
    // The run ended with that close pending and said nothing; a close then
    // cancelled leaves its plan shown, which says it after all.
    bool run_summary_held_back = false;
    // start() waits in the progress dialog's loop, from which the run's
    // end and its message are shown.
    bool run_shown = false;
    // The plan shown left pieces over: its run said so.
    bool plan_left_pieces_over = false;
    // Rows of the parts grid are painted as left over by a plan.
    bool unplaced_rows_marked = false;
    // Whether a plan, its marks or its booking are shown, which an edit throws away.
    bool shows_results() const;

    // main_window_results.cpp
    void bind_results_view();
    void add_sheet_buttons(int proportion, int flags, int border);
    // The sheet buttons' tips in the current language.
    void retip_sheet_buttons();
    void press_sheet_button(int index);
    // The strip's buttons anew, for the sheets around `index`, its button pressed.
    void move_sheet_buttons_to(int index);
    void on_sheet_button_toggled(wxCommandEvent& event);
    void ignore_diagram_double_click(wxMouseEvent& event);
    void on_sizes_checked(wxCommandEvent& event);
    void on_label_checked(wxCommandEvent& event);
    void on_scrap_size_checked(wxCommandEvent& event);
    void on_color_checked(wxCommandEvent& event);
    void on_customer_checked(wxCommandEvent& event);
    void store_display_option(wxCheckBox* check, bool& setting);
    void on_group_identical_sheets_checked(wxCommandEvent& event);
    // False, with the box ticked again and the reason shown, when the sheets
    // cannot be ungrouped (t_analyzer::check_ungrouping).
    bool keep_sheets_grouped_if_needed();
    // Ungroups the sheets; when memory runs out on the way they stay grouped
    // as they were, the box is ticked again and the window says so.
    void ungroup_sheets_or_say_why();
    void on_original_size_clicked(wxCommandEvent& event);
    void on_diagram_mouse_wheel(wxMouseEvent& event);
    void on_diagram_size(wxSizeEvent& event);
    void on_diagram_paint(wxPaintEvent& event);
    void on_accept_clicked(wxCommandEvent& event);
    // Panning with the left button while "Move piece" is off.
    void on_diagram_pan_press(wxMouseEvent& event);
    void on_diagram_pan_motion(wxMouseEvent& event);
    void on_diagram_pan_release(wxMouseEvent& event);
    void on_diagram_pan_capture_lost(wxMouseCaptureLostEvent& event);
    // After a hand edit of the shown sheet.
    void show_edited_sheet();
    // Results shown: Undo Accept offered for a plan booked here, Accept for
    // one the stock holds every sheet of; otherwise the reason is its tip (a
    // plan read back booked, a stock without its sheets).
    void set_bookable_result_state();
    // The tip of the Accept button; null removes it.
    void set_accept_button_tip(const char* text);
    void refill_grids_from_lists();

    // main_window_diagram_edit.cpp
    void bind_diagram_editing();
    void on_move_piece_checked(wxCommandEvent& event);
    void on_diagram_left_down(wxMouseEvent& event);
    void on_diagram_left_up(wxMouseEvent& event);
    void on_diagram_mouse_motion(wxMouseEvent& event);
    void on_diagram_right_up(wxMouseEvent& event);
    void on_diagram_key(wxKeyEvent& event);
    void on_diagram_capture_lost(wxMouseCaptureLostEvent& event);
    void on_delete_cut(wxCommandEvent& event);
    void on_change_cut_direction(wxCommandEvent& event);
    void on_delete_piece(wxCommandEvent& event);
    void on_insert_piece(wxCommandEvent& event);
    bool turn_dragged_piece();

    // main_window_close.cpp
    void OnMainWindowClose(wxCloseEvent& event);
    // Asks a running worker to stop and waits until it has ended.
    void end_worker_thread();

  public:
    // However the close was decided, the window lets the mouse go first.
    bool Destroy() override;
    // The results no longer match the data or the parameters.
    void throw_results_away();
    // Asks whether to save the modified parts and saves them on Yes; false
    // when the user cancelled (offered only when `can_cancel`) or the parts
    // were not saved, so the command that asked does not go on.
    bool offer_to_save_parts(bool can_cancel);
    // To the parts file in use, else to a file the user chooses; false when
    // none was chosen or the file could not be written.
    bool save_parts();
};

extern t_main_quil_window* main_window;
