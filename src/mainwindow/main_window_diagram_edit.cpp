// Editing the shown sheet by hand with "Move piece" on: dragging a piece
// (space or the right button turns it), the right-click menus on cuts, waste
// areas and pieces with their four commands, and the pointer's sheet
// coordinates. The edits go through the result-sheet bridge; the drag
// rectangle is drawn by the paint handler, never straight onto the screen.

#include "app/message_sink.h"
#include "core/real_helpers.h"
#include "dialogs/insert_piece_window.h"
#include "drawing/device_mapping.h"
#include "drawing/ui_state.h"
#include "editor/sheet_bridge.h"
#include "mainwindow/diagram_hits.h"
#include "mainwindow/grid_cells.h"
#include "mainwindow/main_quil_window.h"
#include "mainwindow/toolkit_grid_cells.h"
#include "model/unit_bound.h"
#include "shell/program_globals.h"
#include "texts/text_format.h"
#include "texts/ui_texts.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/stattext.h>

namespace
{
// Turns mouse, key and menu events on the canvas into edits of the current result sheet, and
// carries their effect back into the parts grid. A left press picks a piece and records its
// rectangle, motion moves that rectangle, and the release hands the new corner to a bridge; a lost
// capture drops the drag. A right click outside a drag stores the index of what it hit in ui_state
// and opens a menu, whose command reads the index later. Edits start only where sheet_is_editable
// allows them, and show_edited_sheet then renews statistics, marks and picture.
constexpr int id_delete_piece = 1000;
constexpr int id_insert_piece = 1001;
constexpr int id_delete_cut = 1002;
constexpr int id_change_cut_direction = 1003;

// Built anew for each command from the selection and unit settings in ui_state. It dereferences
// analyzer and layout_editor, so callers first make sure there are results to work on.
t_sheet_bridge make_bridge()
{
    return t_sheet_bridge(*analyzer, *layout_editor,
                          {ui_state.current_sheet, ui_state.dragged_piece_index,
                           ui_state.selected_piece_index, ui_state.selected_waste_index,
                           ui_state.selected_cut_index, ui_state.unit_factor, ui_state.decimals,
                           ui_state.parts_modified});
}

bool moving_pieces()
{
    return interface_config.interface_settings.move_pieces;
}

bool idle_with_results()
{
    // The order matters: analyzer is tested for null before the two questions put to it.
    return analyzer && analyzer->is_idle() && !analyzer->result_sheets.empty();
}

void tell_not_scalable()
{
    show_message(txt_the_number_is_too_big, "Message");
}

// The grid row that shows the part at `position` of the parts list; -1 for
// a part no row shows, or none.
int grid_row_of_part(const t_grid_cells& cells, const t_parts_columns& columns, const t_kept_parts& kept,
                     int position)
{
    // The vector is indexed by list position and holds grid rows, because blank grid rows take no
    // place in the list. With rows {0, 2, 3}, position 1 gives grid row 2 and position 3 gives -1.
    const std::vector<int> rows = parts_list_grid_rows(cells, columns, &kept);
    return position >= 0 && position < static_cast<int>(rows.size())
               ? rows[static_cast<std::size_t>(position)]
               : -1;
}

// The first row after the filled ones: where a part appended to the list goes.
int row_after_filled_rows(const t_grid_cells& cells, const t_parts_columns& columns)
{
    // Keeps the last row with both a length and a width, so blank rows in between do not end the
    // search. With rows 0, 1 and 4 filled the answer is 5; with none filled it is 0.
    int after = 0;
    for (int row = 0; row < cells.row_count(); ++row)
        if (!trim_trailing_blanks(cells.text(row, columns.Length)).empty() &&
            !trim_trailing_blanks(cells.text(row, columns.Width)).empty())
            after = row + 1;
    return after;
}

wxString sheet_number_text(double value)
{
    char buffer[64];
    // "%g" keeps six significant digits and drops trailing zeros: 1234.5678 shows as 1234.57 and
    // 2500.0 as 2500.
    print_c(buffer, sizeof buffer, "%g", value);
    return wxString::FromUTF8(buffer);
}
} // namespace

t_device_mapping t_main_quil_window::diagram_view() const
{
    // Gathered afresh at each call, since panning, zooming and resizing the canvas all change it.
    // Hit tests and coordinate conversions must use the same values, or a click would land beside
    // what is drawn.
    t_device_mapping view;
    view.offset_x = ui_state.offset_x;
    view.offset_y = ui_state.offset_y;
    view.margin = diagram_margin_ref ? *diagram_margin_ref : 0;
    view.height = diagram_canvas->GetClientSize().GetHeight();
    view.scale = ui_state.scale;
    return view;
}

double t_main_quil_window::sheet_x_at(int px) const
{
    const t_device_mapping view = diagram_view();
    return device_to_model_x(px, view.offset_x, view.margin, view.scale);
}

double t_main_quil_window::sheet_y_at(int py) const
{
    const t_device_mapping view = diagram_view();
    // Needs the canvas height as well, unlike x: sheet y grows upwards while pixel y grows
    // downwards.
    return device_to_model_y(py, view.offset_y, view.margin, view.height, view.scale);
}

void t_main_quil_window::bind_diagram_editing()
{
    show_diagram_menu = [this](wxMenu* menu) { diagram_canvas->PopupMenu(menu); };
    move_piece_check->Bind(wxEVT_CHECKBOX, &t_main_quil_window::on_move_piece_checked, this);
    // Bound after the pan handlers, so these see the events first and pass them on.
    diagram_canvas->Bind(wxEVT_LEFT_DOWN, &t_main_quil_window::on_diagram_left_down, this);
    diagram_canvas->Bind(wxEVT_LEFT_UP, &t_main_quil_window::on_diagram_left_up, this);
    diagram_canvas->Bind(wxEVT_MOTION, &t_main_quil_window::on_diagram_mouse_motion, this);
    diagram_canvas->Bind(wxEVT_RIGHT_UP, &t_main_quil_window::on_diagram_right_up, this);
    diagram_canvas->Bind(wxEVT_KEY_DOWN, &t_main_quil_window::on_diagram_key, this);
    diagram_canvas->Bind(wxEVT_MOUSE_CAPTURE_LOST, &t_main_quil_window::on_diagram_capture_lost, this);
    // The menu commands are bound on the window, not the canvas: a menu event from the canvas's
    // popup travels up to its parents.
    Bind(wxEVT_MENU, &t_main_quil_window::on_delete_piece, this, id_delete_piece);
    Bind(wxEVT_MENU, &t_main_quil_window::on_insert_piece, this, id_insert_piece);
    Bind(wxEVT_MENU, &t_main_quil_window::on_delete_cut, this, id_delete_cut);
    Bind(wxEVT_MENU, &t_main_quil_window::on_change_cut_direction, this, id_change_cut_direction);
}

bool t_main_quil_window::sheet_is_editable() const
{
    // idle_with_results comes first because the last test dereferences analyzer.
    // show_loaded_project sets results_from_project, so a plan loaded from a project is closed to
    // hand edits.
    return idle_with_results() && ui_state.current_sheet && !ui_state.current_sheet->applied &&
           !ui_state.results_from_project &&
           analyzer->technical_parameters->rectangular.which_optimization_engine == 0;
}

void t_main_quil_window::on_move_piece_checked(wxCommandEvent& event)
{
    event.Skip();
    interface_config.interface_settings.move_pieces = move_piece_check->GetValue();
    // Switching the mode either way returns the sheet to its unpanned, fitted view before it is
    // drawn again.
    pan_anchor_x = pan_anchor_y = 0;
    ui_state.offset_x = ui_state.offset_y = 0;
    ui_state.zoom_level = ui_state.base_zoom;
    ui_state.scale = ui_state.fit_scale;
    redraw_current_sheet();
}

void t_main_quil_window::on_diagram_left_down(wxMouseEvent& event)
{
    event.Skip();
    if (!idle_with_results())
        return;
    press_x = event.GetX();
    press_y = event.GetY();
    if (!moving_pieces() || !sheet_is_editable())
        return;
    ui_state.dragged_piece_index = -1;
    t_result_sheet& sheet = *ui_state.current_sheet;
    const t_device_mapping view = diagram_view();
    const int32_t i = hit_piece(sheet, view, press_x, press_y);
    if (i < 0)
        return;
    // Loaded before any drag state is set, so a sheet the editor cannot take is reported at the
    // press and no drag begins.
    if (!make_bridge().load_sheet_into_layout_editor())
    {
        tell_not_scalable();
        return;
    }
    t_placed_piece& piece = sheet.pieces[static_cast<std::size_t>(i)];
    // Points into sheet.pieces, so nothing may add or remove pieces of this sheet while the drag
    // lasts.
    ui_state.dragged_piece = &piece;
    ui_state.dragged_piece_index = i;
    piece.manually_rotated = 0;
    // The rectangle is kept in whole pixels, cut down: a length of 601 at scale 0.5 gives 300.
    // These are the unturned sides; a turn only swaps their use.
    drag_width = static_cast<int>(piece.length.to_double() * ui_state.scale);
    drag_height = static_cast<int>(piece.width.to_double() * ui_state.scale);
    drag_left = view.map(piece.top_x.to_double(), 0).x;
    // Whatever its name suggests, bottom_y gives the rectangle's upper edge on the screen:
    // on_diagram_left_up adds the shown height to drag_top to reach the lower one.
    drag_top = view.map(0, piece.bottom_y.to_double()).y;
    // Starting last_mouse at the press makes the offset 0 when the button is released without any
    // motion.
    drag_x = last_mouse_x = press_x;
    drag_y = last_mouse_y = press_y;
    // Key events go to the window with the focus; without this the space bar would not reach
    // on_diagram_key.
    diagram_canvas->SetFocus();
    // The capture brings the release here even when the pointer has left the canvas. Each
    // CaptureMouse needs its own ReleaseMouse, hence one capture per drag.
    if (!diagram_canvas->HasCapture())
        diagram_canvas->CaptureMouse();
}

void t_main_quil_window::on_diagram_mouse_motion(wxMouseEvent& event)
{
    event.Skip();
    if (!ui_state.current_sheet || !analyzer || !analyzer->is_idle())
        return;
    if (ui_state.dragged_piece)
    {
        drag_x = event.GetX();
        drag_y = event.GetY();
        // Only asks for a repaint; the new drag_x and drag_y are read when the paint event comes.
        diagram_canvas->Refresh(false);
    }
    coordinates_text->SetLabel("(" + sheet_number_text(sheet_x_at(event.GetX())) + "; " +
                               sheet_number_text(sheet_y_at(event.GetY())) + ")");
    // on_diagram_left_up places the piece by this last motion point, not by the release event's
    // own, so the piece lands where its rectangle was last put.
    last_mouse_x = event.GetX();
    last_mouse_y = event.GetY();
}

void t_main_quil_window::on_diagram_left_up(wxMouseEvent& event)
{
    event.Skip();
    if (!idle_with_results() || !ui_state.dragged_piece)
        return;
    if (diagram_canvas->HasCapture())
        diagram_canvas->ReleaseMouse();
    diagram_canvas->SetCursor(wxCursor(wxCURSOR_CROSS));
    t_placed_piece& piece = *ui_state.dragged_piece;
    // Read before the flag is cleared below; the bridge is told of the turn through this value.
    const bool turned = piece.manually_rotated != 0;
    // The piece goes where its rectangle was shown: the corner of the least
    // sheet coordinates is the rectangle's lower left corner on the screen.
    const int shown_height = turned ? drag_width : drag_height;
    // The rectangle moves by as much as the pointer did. With drag_left 100, a press at 120 and a
    // last point of 170, left is 150. With drag_top 80, 40 pixels of downward movement and a shown
    // height of 200, lower is 320.
    const int left = drag_left + last_mouse_x - press_x;
    const int lower = drag_top + last_mouse_y - press_y + shown_height;
    if (make_bridge().move_piece(ui_state.dragged_piece_index, sheet_x_at(left), sheet_y_at(lower), turned))
        show_edited_sheet();
    // Cleared whether or not the bridge took the move. After a refused move the final Refresh just
    // takes the rectangle off the picture.
    piece.manually_rotated = 0;
    ui_state.dragged_piece = nullptr;
    ui_state.dragged_piece_index = -1;
    diagram_canvas->Refresh(false);
}

// A quarter turn of the dragged piece, unless the piece and its board both
// have a grain.
bool t_main_quil_window::turn_dragged_piece()
{
    t_placed_piece* piece = ui_state.dragged_piece;
    if (!piece || (grain_is_set(piece->grain) && grain_is_set(ui_state.current_sheet->board.grain)))
        return false;
    // Only the flag flips, so a second turn undoes the first. The sheet itself changes when
    // on_diagram_left_up passes the turn to move_piece.
    piece->manually_rotated = piece->manually_rotated ? 0 : 1;
    diagram_canvas->Refresh(false);
    return true;
}

void t_main_quil_window::on_diagram_key(wxKeyEvent& event)
{
    if (!idle_with_results())
        return;
    // Skipped only after the test, so while the analyzer is busy or has no sheets the key goes no
    // further than this handler.
    event.Skip();
    if (event.GetKeyCode() == WXK_SPACE)
        turn_dragged_piece();
}

void t_main_quil_window::on_diagram_right_up(wxMouseEvent& event)
{
    event.Skip();
    if (!sheet_is_editable())
        return;
    // During a drag the right button turns the piece and opens no menu, since a menu command would
    // edit the sheet under the dragged piece.
    if (ui_state.dragged_piece)
    {
        turn_dragged_piece();
        return;
    }
    if (!moving_pieces())
        return;
    const int px = event.GetX(), py = event.GetY();
    const t_device_mapping view = diagram_view();
    const t_result_sheet& sheet = *ui_state.current_sheet;
    ui_state.selected_waste_index = -1;
    ui_state.selected_cut_index = -1;
    // Cuts are tried first, then waste areas, then pieces, so the first of these under the pointer
    // decides the menu.
    const int32_t cut = hit_cut(sheet, view, px, py);
    if (cut >= 0)
    {
        ui_state.selected_cut_index = cut;
        t_sheet_bridge bridge = make_bridge();
        if (!bridge.load_sheet_into_layout_editor())
            tell_not_scalable();
        else if (bridge.can_remove_cut(cut))
            show_diagram_menu(delete_cut_menu);
        else if (bridge.can_change_cut_direction(cut, sheet_x_at(px), sheet_y_at(py)))
        {
            // A menu event carries no pointer position, so on_change_cut_direction takes the
            // clicked point from here.
            last_mouse_x = px;
            last_mouse_y = py;
            show_diagram_menu(cut_direction_menu);
        }
        // Leaves even when no menu was shown: a click on a cut must not fall through to the waste
        // or piece beneath it.
        return;
    }
    const int32_t waste = hit_waste(sheet, view, px, py);
    if (waste >= 0)
        ui_state.selected_waste_index = waste;
    else
        ui_state.selected_piece_index = hit_piece(sheet, view, px, py);
    if (waste < 0 && ui_state.selected_piece_index < 0)
        return;
    // Told here, before a menu offers an edit that could not be made.
    if (!make_bridge().load_sheet_into_layout_editor())
        tell_not_scalable();
    else
        show_diagram_menu(waste >= 0 ? insert_piece_menu : delete_piece_menu);
}

void t_main_quil_window::on_diagram_capture_lost(wxMouseCaptureLostEvent& event)
{
    event.Skip();
    if (!ui_state.dragged_piece)
        return;
    // The capture is already gone, so ReleaseMouse must not be called here. The drag ends without
    // move_piece, and the piece stays where it was.
    ui_state.dragged_piece->manually_rotated = 0;
    ui_state.dragged_piece = nullptr;
    ui_state.dragged_piece_index = -1;
    diagram_canvas->SetCursor(wxCursor(wxCURSOR_CROSS));
    diagram_canvas->Refresh(false);
}

void t_main_quil_window::show_edited_sheet()
{
    // The statistics tables describe the sheets as they are now.
    analyzer->compute_sheet_statistics();
    // A piece deleted or inserted changes the parts' rows; the marks are
    // worked out again from the plan, as after a run, Accept or Undo, rather
    // than left to follow the rows the grid moved.
    mark_unplaced_parts();
    redraw_current_sheet();
}

void t_main_quil_window::on_delete_cut(wxCommandEvent&)
{
    if (!sheet_is_editable())
        return;
    make_bridge().remove_cut(ui_state.selected_cut_index);
    // Removing a cut can shift the ones after it, so the old index must not be used again.
    ui_state.selected_cut_index = -1;
    show_edited_sheet();
}

void t_main_quil_window::on_change_cut_direction(wxCommandEvent&)
{
    if (!sheet_is_editable())
        return;
    make_bridge().change_cut_direction(ui_state.selected_cut_index, sheet_x_at(last_mouse_x),
                                       sheet_y_at(last_mouse_y));
    ui_state.selected_cut_index = -1;
    show_edited_sheet();
}

void t_main_quil_window::on_delete_piece(wxCommandEvent&)
{
    // Both change the parts grid's rows: an edit left open would be stored
    // into whatever row then sits under it.
    if (!commit_grid_edits() || !sheet_is_editable())
        return;
    // The bridge returns the part's position in the parts list, negative when there is none to
    // update, and puts the quantity left into remaining.
    int32_t remaining = -1;
    const int32_t row = make_bridge().remove_selected_piece_from_sheet(remaining);
    if (row >= 0)
    {
        t_toolkit_grid_cells cells(*parts_grid);
        const t_parts_columns& columns = interface_config.parts_columns[0];
        // The list has lost its row already when the quantity reached 0.
        const int grid_row = grid_row_of_part(cells, columns, kept_parts, row);
        if (grid_row >= 0)
        {
            if (remaining == 0)
            {
                parts_grid->DeleteRows(grid_row);
                fit_row_labels(parts_grid);
                // kept_parts goes by grid row, so it loses the same row as the grid; otherwise the
                // entries below would belong to the wrong parts.
                kept_parts.erase_row(grid_row);
            }
            else
                cells.set_text(grid_row, columns.Quantity, std::to_string(remaining));
        }
        parts_save_button->Enable();
    }
    show_edited_sheet();
}

void t_main_quil_window::on_insert_piece(wxCommandEvent&)
{
    // Both change the parts grid's rows: an edit left open would be stored
    // into whatever row then sits under it.
    if (!commit_grid_edits() || !sheet_is_editable())
        return;
    // Made once and kept, which is why the fields are cleared at each opening.
    if (!insert_piece_window)
        insert_piece_window =
            new t_insert_piece_window(this, "Insert piece", wxPoint(50, 50), wxSize(450, 340));
    insert_piece_window->Centre(wxBOTH);
    insert_piece_window->clear_fields();
    // Lets the window test the typed sizes against the sheet while it is still open, with a bridge
    // made for each check.
    insert_piece_window->sheet_check = [](const t_part& piece, t_fractional_number& offending)
    { return make_bridge().sheet_takes_sizes_of(piece, offending); };
    if (insert_piece_window->ShowModal() != wxID_OK)
    {
        ui_state.selected_waste_index = -1;
        return;
    }
    t_part part;
    insert_piece_window->read_piece(part);
    int32_t row = -1;
    const int32_t result = make_bridge().insert_piece_into_sheet(part, row);
    if (result == insert_piece_done)
    {
        t_toolkit_grid_cells cells(*parts_grid);
        const t_parts_columns& columns = interface_config.parts_columns[0];
        // A part that already has a grid row is rewritten there; -1 means the bridge added a part
        // the grid does not show yet.
        int grid_row = grid_row_of_part(cells, columns, kept_parts, row);
        if (grid_row < 0)
        {
            grid_row = row_after_filled_rows(cells, columns);
            // With all 50 rows filled, grid_row is 50 and one row is appended; with a free row
            // left none is.
            if (grid_row >= cells.row_count())
                cells.append_rows(grid_row - cells.row_count() + 1);
        }
        fill_parts_row(cells, columns, analyzer->parts->rows[static_cast<std::size_t>(row)], grid_row,
                       &kept_parts);
        colour_parts_rows();
        ui_state.parts_modified = true;
        parts_save_button->Enable();
    }
    else if (result == insert_piece_not_scalable)
        tell_not_scalable();
    else if (result == insert_piece_does_not_fit)
        show_message(txt_the_piece_does_not_fit, "Message");
    else if (result == insert_piece_past_the_parts_rows)
        show_message(
            fill_text(txt_the_list_would_hold_more_rows, {txt_pieces_title, std::to_string(max_file_units)}),
            "Message");
    else if (result == insert_piece_past_the_plan_elements)
        show_message(txt_the_plan_would_hold_more, "Message");
    // Cleared after success and failure alike, since an insertion changes the waste areas the
    // index counts in.
    ui_state.selected_waste_index = -1;
    show_edited_sheet();
}
