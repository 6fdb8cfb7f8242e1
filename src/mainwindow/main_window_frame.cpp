// Construction of the main window, its two page arrangements, the window
// layout kept between runs and the captions in the current language.

#include "dialogs/window_captions.h"
#include "drawing/program_icon.h"
#include "drawing/renderer.h"
#include "drawing/sheet_drawing.h"
#include "drawing/ui_state.h"
#include "mainwindow/button_pictures.h"
#include "mainwindow/main_quil_window.h"
#include "mainwindow/proportional_splitter.h"
#include "mainwindow/toolkit_grid_cells.h"
#include "shell/program_globals.h"
#include "texts/ui_texts.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/grid.h>
#include <wx/imaglist.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/wrapsizer.h>

#include <algorithm>
#include <cmath>

t_main_quil_window* main_window = nullptr;

namespace
{
constexpr int run_timer_id = 1300;

wxFont font_from_record(const t_font_record& record)
{
    wxFont font(wxFontInfo(record.size > 0 ? record.size : 10).FaceName(wxString::FromUTF8(record.name)));
    if (record.bold)
        font.SetWeight(wxFONTWEIGHT_BOLD);
    if (record.italic)
        font.SetStyle(wxFONTSTYLE_ITALIC);
    return font;
}

wxButton* add_button(wxWindow* parent, wxBoxSizer* sizer, const wxString& label, int flags = wxEXPAND,
                     int border = 0)
{
    auto* button = new wxButton(parent, wxID_ANY, label);
    sizer->Add(button, 0, flags, border);
    return button;
}

struct t_button_with_picture
{
    wxButton* button;
    t_button_picture picture;
};

void set_pictures(std::initializer_list<t_button_with_picture> buttons, int size, wxDirection side)
{
    for (const t_button_with_picture& entry : buttons)
    {
        entry.button->SetBitmap(button_picture(entry.picture, size));
        entry.button->SetBitmapPosition(side);
    }
}

wxCheckBox* add_check(wxWindow* parent, wxBoxSizer* sizer)
{
    auto* check = new wxCheckBox(parent, wxID_ANY, wxString());
    sizer->Add(check, 0, wxEXPAND);
    return check;
}

// A row of buttons or checks that wraps onto another line where its panel is
// too narrow: a box row would squeeze its controls below the width their
// captions need (and GTK warns of negative widths for squeezed checks).
wxBoxSizer* make_row_sizer()
{
    return new wxWrapSizer(wxHORIZONTAL, wxREMOVE_LEADING_SPACES);
}

// Laying out a window reaches only the children whose size changes: after new
// captions every sizer is laid out again, outer windows first.
void lay_out_all(wxWindow* window)
{
    if (window->GetSizer())
        window->Layout();
    for (wxWindow* child : window->GetChildren())
        if (!child->IsTopLevel())
            lay_out_all(child);
}

// A wrapping row learns how many lines its captions take only from a layout
// at its width, after the window that holds it was given its height: a second
// pass gives that window the height for them. Nothing else would ask for it
// when no size changes (new captions at the same width).
void lay_out_all_twice(wxWindow* window)
{
    lay_out_all(window);
    lay_out_all(window);
}

wxBitmap page_image(const wxColour& colour)
{
    wxBitmap bitmap(16, 16, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(colour));
    dc.Clear();
    return bitmap;
}

void label_columns(wxGrid* grid, std::initializer_list<std::pair<int, const char*>> labels)
{
    for (const auto& [column, text] : labels)
        if (column >= 0 && column < grid->GetNumberCols())
            grid->SetColLabelValue(column, wxString::FromUTF8(text));
}

// The widest control of the rows, with its border beside it.
int widest_control(std::initializer_list<wxSizer*> rows)
{
    int widest = 0;
    for (wxSizer* row : rows)
        for (wxSizerItem* item : row->GetChildren())
            if (wxWindow* control = item->GetWindow())
            {
                const int sides =
                    ((item->GetFlag() & wxLEFT) ? 1 : 0) + ((item->GetFlag() & wxRIGHT) ? 1 : 0);
                widest = std::max(widest, control->GetBestSize().GetWidth() + sides * item->GetBorder());
            }
    return widest;
}

// The window's least size holds both sides at their least: made smaller, the
// splitter would squeeze one of them below it whatever the sash (and GTK
// warns of negative sizes), tabbed or side by side.
void fit_least_window_size(t_main_quil_window& window)
{
    const wxSplitterWindow* sides = window.main_splitter;
    const wxSplitterWindow* data = window.data_splitter;
    const int side_width = sides->GetMinimumPaneSize();
    const int data_height = 2 * data->GetMinimumPaneSize() + data->GetSashSize() + 2 * data->GetBorderSize();
    const int side_height = std::max(data_height, window.results_page->GetSizer()->GetMinSize().GetHeight());
    const wxSize pages =
        window.notebook->GetPageCount() > 0
            ? window.notebook->CalcSizeFromPage(wxSize(side_width, side_height)) + wxSize(0, 1)
            : wxSize(2 * (side_width + sides->GetBorderSize()) + sides->GetSashSize(),
                     side_height + 2 * sides->GetBorderSize());
    const wxSize bar = window.top_bar_sizer->GetContainingWindow()->GetEffectiveMinSize();
    window.set_least_client_size(
        wxSize(std::max(pages.GetWidth(), bar.GetWidth()), bar.GetHeight() + pages.GetHeight()));
}
} // namespace

t_main_quil_window::t_main_quil_window(const wxString& title, const wxPoint& position, const wxSize& size)
    : wxFrame(nullptr, wxID_ANY, title, position, size, wxDEFAULT_FRAME_STYLE, "frame")
{
    ui_state.parts_modified = false;
    build_window();
    parts_save_button->Enable(ui_state.parts_modified);
    // The margin follows the drawing font, so a stored value never survives a start.
    wxClientDC dc(diagram_canvas);
    dc.SetFont(font_from_record(interface_config.interface_settings.font));
    interface_config.interface_settings.image_margin_2d = dc.GetTextExtent("W").GetHeight() + 10;
    diagram_margin_ref = &interface_config.interface_settings.image_margin_2d;
    run_timer = new wxTimer(this, run_timer_id);
    Bind(wxEVT_TIMER, &t_main_quil_window::on_run_timer, this, run_timer_id);
    build_file_commands();
    build_edit_commands();
}

t_main_quil_window::~t_main_quil_window()
{
    delete run_timer;
    delete page_images;
    for (wxMenu* menu : {delete_piece_menu, insert_piece_menu, delete_cut_menu, cut_direction_menu,
                         parts_grid_menu, stock_grid_menu, columns_menu})
        delete menu;
    if (main_window == this)
        main_window = nullptr;
}

void t_main_quil_window::build_window()
{
    SetIcon(program_icon());
    main_splitter = new t_proportional_splitter(this);
    main_splitter->SetMinimumPaneSize(100);
    data_page = new wxPanel(main_splitter, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                            wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
    results_page = new wxPanel(main_splitter, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                               wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
    build_data_page();
    build_diagram_panels();

    auto* top_bar = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(-1, 70),
                                wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
    build_main_toolbar(top_bar);
    main_splitter->SplitVertically(data_page, results_page,
                                   window_layout ? window_layout->BasicDataWidth : 500);

    page_images = new wxImageList(16, 16, true);
    page_images->Add(page_image(wxColour(222, 184, 135)));
    page_images->Add(page_image(wxColour(0, 128, 0)));
    notebook = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "notebook");
    notebook->SetImageList(page_images);
    notebook->Hide();
    notebook->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &t_main_quil_window::on_page_changed, this);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(top_bar, 0, wxEXPAND);
    sizer->Add(notebook, 0, wxEXPAND | wxTOP, 1);
    sizer->Add(main_splitter, 1, wxEXPAND);
    SetSizer(sizer);

    Bind(wxEVT_CLOSE_WINDOW, &t_main_quil_window::OnMainWindowClose, this);
    Bind(wxEVT_SHOW, &t_main_quil_window::on_show, this);
    Bind(wxEVT_SIZE, &t_main_quil_window::on_size, this);
    // A wrapping row learns its height only from a layout at its new width:
    // after the sash moves, the rows below it need a second pass.
    results_page->Bind(wxEVT_SIZE,
                       [this](wxSizeEvent& event)
                       {
                           event.Skip();
                           CallAfter([this] { lay_out_all(results_page); });
                       });
    start_button->Bind(wxEVT_BUTTON, &t_main_quil_window::on_start_clicked, this);
    bind_results_view();
    bind_diagram_editing();
    ui_state.result_state = 0;

    delete_piece_menu = new wxMenu;
    delete_piece_item = delete_piece_menu->Append(1000, "Delete piece");
    insert_piece_menu = new wxMenu;
    insert_piece_item = insert_piece_menu->Append(1001, "Insert piece");
    delete_cut_menu = new wxMenu;
    delete_cut_item = delete_cut_menu->Append(1002, "Delete cut");
    cut_direction_menu = new wxMenu;
    cut_direction_item = cut_direction_menu->Append(1003, "Change direction");
}

void t_main_quil_window::build_main_toolbar(wxPanel* top_bar)
{
    top_bar_sizer = new wxBoxSizer(wxHORIZONTAL);
    start_button = add_button(top_bar, top_bar_sizer, "Start", wxEXPAND | wxRIGHT, 10);
    project_button = add_button(top_bar, top_bar_sizer, " ");
    technical_button = add_button(top_bar, top_bar_sizer, " ");
    interface_button = add_button(top_bar, top_bar_sizer, " ");
    about_button = add_button(top_bar, top_bar_sizer, " ");
    updates_button = add_button(top_bar, top_bar_sizer, " ");
    set_pictures({{start_button, t_button_picture::start},
                  {project_button, t_button_picture::project},
                  {technical_button, t_button_picture::technical},
                  {interface_button, t_button_picture::interface},
                  {about_button, t_button_picture::about},
                  {updates_button, t_button_picture::updates}},
                 32, wxTOP);
    two_panels_check = new wxCheckBox(top_bar, wxID_ANY, "2 Panels", wxDefaultPosition, wxDefaultSize, 0,
                                      wxDefaultValidator, "check");
    top_bar_sizer->Add(two_panels_check, 0, wxEXPAND | wxLEFT, 10);
    two_panels_check->Bind(wxEVT_CHECKBOX, &t_main_quil_window::on_two_panels_checked, this);
    top_bar->SetSizer(top_bar_sizer);
}

void t_main_quil_window::build_data_page()
{
    data_splitter = new t_proportional_splitter(data_page);
    data_splitter->SetMinimumPaneSize(200);
    grain_choices.Clear();
    grain_choices.Add(" ");
    grain_choices.Add("=");
    grain_choices.Add("||");

    auto* parts_side = new wxPanel(data_splitter, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                   wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
    build_parts_panel(parts_side);
    build_parts_grid(parts_side);
    parts_file_text =
        new wxStaticText(parts_side, wxID_ANY, " ", wxDefaultPosition, wxDefaultSize, 0, "staticText");
    auto* parts_sizer = new wxBoxSizer(wxVERTICAL);
    parts_sizer->Add(parts_row1_sizer, 0, wxEXPAND);
    parts_sizer->Add(parts_row2_sizer, 0, wxEXPAND);
    parts_sizer->Add(parts_file_text, 0);
    parts_sizer->Add(parts_grid, 1, wxEXPAND | wxALL, 0);
    parts_side->SetSizer(parts_sizer);

    auto* stock_side = new wxPanel(data_splitter, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                   wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
    build_stock_panel(stock_side);
    build_stock_grid(stock_side);
    auto* stock_sizer = new wxBoxSizer(wxVERTICAL);
    stock_sizer->Add(stock_row_sizer, 0, wxEXPAND);
    stock_sizer->Add(stock_grid, 1, wxEXPAND | wxALL, 0);
    stock_side->SetSizer(stock_sizer);

    data_splitter->SplitHorizontally(parts_side, stock_side,
                                     window_layout ? window_layout->PartsPanelHeight : 400);
    // The splitter fills the page: with proportion 0 it would keep its first
    // height and hide the stock grid of a tall window.
    auto* page_sizer = new wxBoxSizer(wxVERTICAL);
    page_sizer->Add(data_splitter, 1, wxEXPAND);
    data_page->SetSizer(page_sizer);

    parts_grid_menu = new wxMenu;
    parts_delete_row_item = parts_grid_menu->Append(1011, "Delete row");
    parts_copy_item = parts_grid_menu->Append(1013, "Copy");
    parts_paste_item = parts_grid_menu->Append(1014, "Paste");
    stock_grid_menu = new wxMenu;
    stock_delete_row_item = stock_grid_menu->Append(1012, "Delete row");
    stock_copy_item = stock_grid_menu->Append(1015, "Copy");
    stock_paste_item = stock_grid_menu->Append(1016, "Paste");
    Bind(wxEVT_MENU, &t_main_quil_window::on_grid_menu, this, 1011, 1016);
}

void t_main_quil_window::build_parts_panel(wxPanel* panel)
{
    parts_row1_sizer = make_row_sizer();
    parts_title_text = new wxStaticText(panel, wxID_ANY, "Parts");
    parts_title_text->SetFont(parts_title_text->GetFont().Bold());
    parts_row1_sizer->Add(parts_title_text, 0, wxRIGHT, 15);
    parts_open_button = add_button(panel, parts_row1_sizer, "Load");
    parts_save_button = add_button(panel, parts_row1_sizer, "Save");
    parts_clear_button = add_button(panel, parts_row1_sizer, "New");
    parts_print_button = add_button(panel, parts_row1_sizer, "Print");
    parts_labels_button = add_button(panel, parts_row1_sizer, "Label");
    parts_row2_sizer = make_row_sizer();
    parts_append_button = add_button(panel, parts_row2_sizer, "Append");
    parts_save_as_button = add_button(panel, parts_row2_sizer, "Save as");
    parts_sort_button = add_button(panel, parts_row2_sizer, "Sort");
    set_pictures({{parts_open_button, t_button_picture::open},
                  {parts_save_button, t_button_picture::save},
                  {parts_clear_button, t_button_picture::new_list},
                  {parts_print_button, t_button_picture::print},
                  {parts_labels_button, t_button_picture::labels},
                  {parts_append_button, t_button_picture::append},
                  {parts_save_as_button, t_button_picture::save_as},
                  {parts_sort_button, t_button_picture::sort}},
                 16, wxLEFT);
    parts_clear_button->Bind(wxEVT_BUTTON, &t_main_quil_window::on_clear_parts_clicked, this);
}

void t_main_quil_window::build_stock_panel(wxPanel* panel)
{
    stock_row_sizer = make_row_sizer();
    stock_title_text = new wxStaticText(panel, wxID_ANY, "Stock");
    stock_title_text->SetFont(stock_title_text->GetFont().Bold());
    stock_row_sizer->Add(stock_title_text, 0, wxRIGHT, 15);
    stock_clear_button = add_button(panel, stock_row_sizer, "Clear");
    stock_print_button = add_button(panel, stock_row_sizer, "Print");
    stock_sort_button = add_button(panel, stock_row_sizer, "Sort");
    set_pictures({{stock_clear_button, t_button_picture::clear},
                  {stock_print_button, t_button_picture::print},
                  {stock_sort_button, t_button_picture::sort}},
                 16, wxLEFT);
    stock_clear_button->Bind(wxEVT_BUTTON, &t_main_quil_window::on_clear_stock_clicked, this);
}

void t_main_quil_window::build_diagram_panels()
{
    auto* result_bar = new wxPanel(results_page, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                   wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
    auto* display_options = new wxPanel(results_page, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                        wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
    sheet_strip = new wxScrolledWindow(results_page, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                       wxHSCROLL | wxVSCROLL, "panel");
    sheet_strip->ShowScrollbars(wxSHOW_SB_DEFAULT, wxSHOW_SB_NEVER);
    sheet_strip->SetScrollRate(5, 5);
    diagram_canvas =
        new wxPanel(results_page, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSUNKEN_BORDER, "panel");
    diagram_canvas->SetCursor(wxCursor(wxCURSOR_CROSS));
    diagram_canvas->SetBackgroundColour(*wxWHITE);

    auto* coordinates = new wxPanel(results_page, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                    wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
    coordinates_text = new wxStaticText(coordinates, wxID_ANY, "         ", wxDefaultPosition, wxDefaultSize,
                                        0, "staticText");
    auto* coordinates_sizer = new wxBoxSizer(wxHORIZONTAL);
    coordinates_sizer->Add(coordinates_text, 0, wxEXPAND);
    coordinates->SetSizer(coordinates_sizer);

    build_result_toolbar(result_bar);
    build_display_options(display_options);

    sheet_button_sizer = new wxBoxSizer(wxHORIZONTAL);
    sheet_strip->SetSizer(sheet_button_sizer);
    {
        // The strip keeps the height of one row of sheet buttons and its scrollbar.
        auto* probe = new wxButton(sheet_strip, wxID_ANY, wxString());
        sheet_button_sizer->Add(probe, 0, wxALL, 3);
        const int height = sheet_button_sizer->GetMinSize().GetHeight() +
                           wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, sheet_strip);
        sheet_button_sizer->Detach(probe);
        probe->Destroy();
        sheet_strip->SetMinSize(wxSize(-1, height));
    }

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(result_bar, 0, wxEXPAND);
    sizer->Add(display_options, 0, wxEXPAND | wxTOP | wxBOTTOM, 5);
    sizer->Add(sheet_strip, 0, wxEXPAND);
    sizer->Add(diagram_canvas, 1, wxEXPAND);
    sizer->Add(coordinates, 0, wxEXPAND);
    results_page->SetSizer(sizer);
    results_page->Layout();
}

void t_main_quil_window::build_result_toolbar(wxPanel* panel)
{
    result_bar_sizer = make_row_sizer();
    accept_button = add_button(panel, result_bar_sizer, " ");
    save_picture_button = add_button(panel, result_bar_sizer, " ");
    export_csv_button = add_button(panel, result_bar_sizer, " ");
    export_dxf_button = add_button(panel, result_bar_sizer, " ");
    print_sheets_button = add_button(panel, result_bar_sizer, " ");
    preview_button = add_button(panel, result_bar_sizer, " ");
    statistics_button = add_button(panel, result_bar_sizer, " ");
    // Accept shows its picture from the start: no plan has been accepted yet.
    set_pictures({{accept_button, t_button_picture::accept},
                  {save_picture_button, t_button_picture::save_picture},
                  {export_csv_button, t_button_picture::export_csv},
                  {export_dxf_button, t_button_picture::export_dxf},
                  {print_sheets_button, t_button_picture::print},
                  {preview_button, t_button_picture::preview},
                  {statistics_button, t_button_picture::statistics}},
                 32, wxLEFT);
    panel->SetSizer(result_bar_sizer);
    // Nothing to accept, save or export before a run.
    for (wxButton* button : {accept_button, save_picture_button, export_csv_button, export_dxf_button,
                             print_sheets_button, preview_button, statistics_button})
        button->Disable();
}

void t_main_quil_window::build_display_options(wxPanel* panel)
{
    display_row1_sizer = make_row_sizer();
    sizes_check = add_check(panel, display_row1_sizer);
    scrap_size_check = add_check(panel, display_row1_sizer);
    label_check = add_check(panel, display_row1_sizer);
    customer_check = add_check(panel, display_row1_sizer);
    color_check = add_check(panel, display_row1_sizer);
    group_sheets_check = add_check(panel, display_row1_sizer);
    display_row2_sizer = make_row_sizer();
    original_button = add_button(panel, display_row2_sizer, " ");
    move_piece_check = add_check(panel, display_row2_sizer);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(display_row1_sizer, 0, wxEXPAND);
    sizer->Add(display_row2_sizer, 0, wxEXPAND);
    panel->SetSizer(sizer);
}

void t_main_quil_window::set_texts()
{
    const t_parts_columns& parts = interface_config.parts_columns[0];
    label_columns(parts_grid, {{parts.Length, txt_length},
                               {parts.Width, txt_width},
                               {parts.Quantity, txt_quantity},
                               {parts.Grain, txt_texture_direction},
                               {parts.Label, txt_label},
                               {parts.Customer, txt_customer},
                               {parts.Color, txt_color},
                               {parts.use_it, txt_use_it}});
    const t_stock_columns& stock = interface_config.stock_columns[0];
    label_columns(stock_grid, {{stock.Length, txt_length},
                               {stock.Width, txt_width},
                               {stock.Quantity, txt_quantity},
                               {stock.Grain, txt_texture_direction},
                               {stock.Label, txt_label},
                               {stock.Price, txt_price},
                               {stock.Priority, txt_priority},
                               {stock.use_it, txt_use_it}});
    const std::pair<wxWindow*, const char*> labels[] = {
        {parts_title_text, txt_pieces_title},
        {parts_clear_button, txt_clear},
        {parts_open_button, txt_open},
        {parts_append_button, txt_load_and_append},
        {parts_save_button, txt_save},
        {parts_save_as_button, txt_save_as},
        {parts_print_button, txt_print},
        {parts_labels_button, txt_labels},
        {parts_sort_button, txt_sort},
        {stock_sort_button, txt_sort},
        {start_button, "Start"},
        {save_picture_button, txt_save},
        {export_csv_button, txt_export},
        {export_dxf_button, txt_export},
        {print_sheets_button, txt_print},
        {preview_button, txt_preview},
        {about_button, txt_about},
        {updates_button, txt_updates},
        {technical_button, txt_technical},
        {interface_button, txt_interface},
        {statistics_button, txt_statistics},
        {accept_button, txt_accept},
        {project_button, txt_project},
        {two_panels_check, txt_2_panels},
        {stock_title_text, txt_stock_title},
        {stock_clear_button, txt_clear},
        {stock_print_button, txt_print},
        {sizes_check, txt_sizes},
        {scrap_size_check, txt_scrap_s_size},
        {label_check, txt_label},
        {color_check, txt_color},
        {customer_check, txt_customer},
        {original_button, "Original"},
        {move_piece_check, txt_move_piece},
        {group_sheets_check, txt_group_identical_sheets},
    };
    for (const auto& [window, text] : labels)
        window->SetLabel(wxString::FromUTF8(text));
    // The button says what it does now: undoing an accepted plan included.
    if (ui_state.result_state == 2)
        accept_button->SetLabel(wxString::FromUTF8(txt_undo_accept));
    set_accept_button_tip(accept_button_tip);
    retip_sheet_buttons();
    make_file_dialogs();
    const std::pair<wxMenuItem*, const char*> items[] = {
        {delete_piece_item, txt_delete_piece},   {insert_piece_item, txt_insert_piece},
        {delete_cut_item, txt_delete},           {cut_direction_item, txt_change_cut_direction},
        {parts_delete_row_item, txt_delete_row}, {stock_delete_row_item, txt_delete_row},
    };
    for (const auto& [item, text] : items)
        item->SetItemLabel(wxString::FromUTF8(text));
    // The interface settings set a new grid font, then new captions: the
    // row numbers are measured again in it as the captions are.
    for (wxGrid* grid : {parts_grid, stock_grid})
    {
        fit_columns_to_captions(grid);
        fit_row_labels(grid);
    }
    fit_minimum_pane_size();
    lay_out_all_twice(this);
}

void t_main_quil_window::fit_minimum_pane_size()
{
    // The rows wrap, but cannot make a control narrower than its caption: a
    // side narrower than its widest control would cut it (and GTK warns of
    // negative widths). The diagram beside its margins takes at least the
    // sheet title on two lines at its smallest size. The sash dragged either
    // way stops there.
    wxClientDC dc(diagram_canvas);
    t_dc_text_measurer measurer(dc);
    const int title =
        static_cast<int>(
            std::ceil(narrowest_title_width(measurer, interface_config.interface_settings.font, 1.0))) +
        2 * (diagram_margin_ref ? *diagram_margin_ref : 0) + diagram_canvas->GetWindowBorderSize().GetWidth();
    const int controls = widest_control({result_bar_sizer, display_row1_sizer, display_row2_sizer,
                                         parts_row1_sizer, parts_row2_sizer, stock_row_sizer});
    const int minimum = std::max({100, controls, title});
    main_splitter->SetMinimumPaneSize(minimum);
    fit_least_window_size(*this);
    // The splitter moves a sash nearer an edge than the new least width off
    // it, and keeps asking for the old place, to take it again once the
    // window is large enough: nearer the edge than the least width it never
    // is, and the sash would stay at the edge at every size, however the
    // window grows. The place it took is asked for instead. (A splitter not
    // yet given its size keeps the place asked for.)
    const int nearest = minimum + main_splitter->GetBorderSize();
    const int farthest = main_splitter->GetClientSize().GetWidth() - nearest - main_splitter->GetSashSize();
    if (main_splitter->IsSplit() && farthest >= nearest && main_splitter->GetSashPosition() <= nearest)
        main_splitter->SetSashPosition(nearest);
}

void t_main_quil_window::arrange_pages(bool tabbed)
{
    if (tabbed)
    {
        // Showing the frame again must not add the pages a second time.
        if (notebook->GetPageCount() > 0)
            return;
        main_splitter->Unsplit(results_page);
        data_page->Reparent(notebook);
        results_page->Reparent(notebook);
        main_splitter->Hide();
        notebook->Show();
        notebook->AddPage(data_page, "Data", true, 0);
        notebook->AddPage(results_page, "Results", false, 1);
        data_page->Show();
        results_page->Show();
        GetSizer()->GetItem(notebook)->SetProportion(1);
        GetSizer()->GetItem(main_splitter)->SetProportion(0);
        fit_least_window_size(*this);
        results_page->Layout();
        Layout();
        return;
    }
    if (notebook->GetPageCount() == 0)
        return;
    notebook->RemovePage(0);
    notebook->RemovePage(0);
    data_page->Reparent(main_splitter);
    results_page->Reparent(main_splitter);
    notebook->Hide();
    GetSizer()->GetItem(notebook)->SetProportion(0);
    GetSizer()->GetItem(main_splitter)->SetProportion(1);
    main_splitter->Show();
    data_page->Show();
    results_page->Show();
    main_splitter->SplitVertically(data_page, results_page,
                                   window_layout ? window_layout->BasicDataWidth : 500);
    fit_least_window_size(*this);
    Layout();
}

namespace
{
// The file's widths are within max_layout_extent; a column is also held to
// the screen's width, so that none pushes the others out of sight.
void apply_widths(wxGrid* grid, const t_width_list& widths, int& row_label_width)
{
    const int screen = std::max(1, wxGetDisplaySize().GetWidth());
    if (widths.capacity() > 0)
        row_label_width = std::clamp(widths.entries[0], 0, screen);
    grid->SetRowLabelSize(row_label_width);
    for (int i = 0; i + 1 < widths.count && i < grid->GetNumberCols(); ++i)
        grid->SetColSize(i, std::clamp(widths.entries[i + 1], 0, screen));
}

// The row labels' width as the layout gave it, not as wide as the numbers
// of this session's rows made it.
void store_widths(const wxGrid* grid, int row_label_width, t_width_list& widths)
{
    if (widths.capacity() > 0)
        widths.entries[0] = row_label_width;
    for (int i = 0; i + 1 < widths.count && i < grid->GetNumberCols(); ++i)
        widths.entries[i + 1] = grid->GetColSize(i);
}
} // namespace

void t_main_quil_window::apply_window_layout(const t_interface_layout& layout)
{
    apply_widths(parts_grid, layout.PartsColsWidth, parts_row_label_width);
    apply_widths(stock_grid, layout.StockColsWidth, stock_row_label_width);
    for (wxGrid* grid : {parts_grid, stock_grid})
        fit_row_labels(grid);
    two_panels_check->SetValue(layout.two_panels);
    arrange_pages(layout.two_panels);
}

void t_main_quil_window::store_window_layout(t_interface_layout& layout) const
{
    store_widths(parts_grid, parts_row_label_width, layout.PartsColsWidth);
    store_widths(stock_grid, stock_row_label_width, layout.StockColsWidth);
    // Every start maximises the window and places the sashes at the kept
    // positions: a smaller window's would narrow the panes at each start
    // after its close. The sashes are kept where their shares put them in the
    // maximised window, whose splitters are longer than these by as much as
    // its area is larger (the top bar and the tabs are as high at any size).
    const wxSize now = GetClientSize();
    const bool other_size = !IsMaximized() && maximised_client_size.GetWidth() > 0;
    const auto kept_position = [&](const t_proportional_splitter* splitter)
    {
        if (!other_size)
            return splitter->GetSashPosition();
        return splitter->sash_position_at(splitter->along_split(splitter->GetSize()) +
                                          splitter->along_split(maximised_client_size) -
                                          splitter->along_split(now));
    };
    if (main_splitter->IsSplit())
        layout.BasicDataWidth = kept_position(main_splitter);
    layout.PartsPanelHeight = kept_position(data_splitter);
    layout.two_panels = two_panels_check->GetValue();
}

void t_main_quil_window::apply_grid_fonts(const t_interface_settings& settings)
{
    sizes_check->SetValue(settings.show_part_size_2d);
    label_check->SetValue(settings.show_part_label_2d);
    scrap_size_check->SetValue(settings.show_waste_size_2d);
    color_check->SetValue(settings.show_color_pieces_2d);
    move_piece_check->SetValue(settings.move_pieces);
    group_sheets_check->SetValue(settings.group_similar_layout);
    customer_check->SetValue(settings.show_customer_name);
    // A font record may hold up to 4000 points, a grid of which would show
    // one huge cell: on the screen the grids' font is held so that a line
    // takes at most an eighth of the screen's height.
    wxFont font = font_from_record(settings.font_grid);
    const int most = std::max(8, wxGetDisplaySize().GetHeight() / 8);
    wxScreenDC screen;
    screen.SetFont(font);
    if (const int line = screen.GetCharHeight(); line > most)
        font.SetPointSize(std::max(1, static_cast<int>(int64_t(font.GetPointSize()) * most / line)));
    for (wxGrid* grid : {parts_grid, stock_grid})
    {
        grid->SetLabelFont(font);
        grid->SetDefaultCellFont(font);
        fit_rows_to_font(*grid);
        fit_columns_to_captions(grid);
        fit_row_labels(grid);
    }
}

void t_main_quil_window::read_display_options(t_interface_settings& settings) const
{
    settings.show_part_size_2d = sizes_check->GetValue();
    settings.show_part_label_2d = label_check->GetValue();
    settings.show_waste_size_2d = scrap_size_check->GetValue();
    settings.show_color_pieces_2d = color_check->GetValue();
    settings.move_pieces = move_piece_check->GetValue();
    settings.group_similar_layout = group_sheets_check->GetValue();
    settings.show_customer_name = customer_check->GetValue();
}

void t_main_quil_window::on_show(wxShowEvent& event)
{
    event.Skip();
    if (!event.IsShown())
        return;
    set_texts();
    if (window_layout)
        apply_window_layout(*window_layout);
    apply_grid_fonts(interface_config.interface_settings);
    if (analyzer)
    {
        clear_parts_grid();
        fill_parts_grid(*analyzer->parts);
        // The file a start named and read is the one Save writes: it shows.
        show_parts_file_name();
        clear_stock_grid();
        fill_stock_grid(*analyzer->stock);
    }
}

void t_main_quil_window::on_size(wxSizeEvent& event)
{
    event.Skip();
    if (!IsMaximized())
        return;
    maximised_client_size = GetClientSize();
    if (maximised_once)
        return;
    // The splitters still have their size from before the maximising, and a
    // sash is kept within its splitter: lay out the new size first.
    Layout();
    place_sashes();
    maximised_once = true;
}

void t_main_quil_window::set_least_client_size(const wxSize& size)
{
    least_client_size = size;
    SetMinClientSize(size);
}

void t_main_quil_window::DoSetSizeHints(int min_width, int min_height, int max_width, int max_height,
                                        int width_step, int height_step)
{
    // The toolkit keeps the least size of the window with its frame, and
    // when the window manager's frame changes (maximised, restored) while the
    // window is as small as it may be, it moves the least size with the
    // frame (it takes it for one kept to the window's own size): each
    // maximising would take the frame's borders off it for good. The least
    // size is always the window's area's, given the frame of the moment.
    if (least_client_size.GetWidth() > 0)
        min_width = least_client_size.GetWidth() + m_decorSize.left + m_decorSize.right;
    if (least_client_size.GetHeight() > 0)
        min_height = least_client_size.GetHeight() + m_decorSize.top + m_decorSize.bottom;
    wxFrame::DoSetSizeHints(min_width, min_height, max_width, max_height, width_step, height_step);
}

void t_main_quil_window::place_sashes()
{
    if (!window_layout)
        return;
    data_page->SetSize(window_layout->BasicDataWidth, -1);
    data_splitter->SetSashPosition(window_layout->PartsPanelHeight);
    if (!window_layout->two_panels)
        main_splitter->SetSashPosition(window_layout->BasicDataWidth);
}

void t_main_quil_window::on_page_changed(wxBookCtrlEvent& event)
{
    event.Skip();
    // The diagram was sized for the hidden page: fit it again on the shown one.
    if (event.GetSelection() == 1)
        show_result_sheet(ui_state.current_sheet_index == -1 ? 0 : ui_state.current_sheet_index);
}

void t_main_quil_window::on_two_panels_checked(wxCommandEvent&)
{
    arrange_pages(two_panels_check->GetValue());
}

void t_main_quil_window::close_window()
{
    Close(false);
}
