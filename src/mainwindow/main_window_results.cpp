// The results side of the main window: one toggle button per result sheet,
// the diagram of the shown sheet with its zoom and pan, the display options,
// the grouping of identical sheets, and Accept with its undo.

#include "app/message_sink.h"
#include "drawing/device_mapping.h"
#include "drawing/renderer.h"
#include "drawing/sheet_drawing.h"
#include "drawing/ui_state.h"
#include "mainwindow/main_quil_window.h"
#include "mainwindow/run_report.h"
#include "model/unit_bound.h"
#include "shell/program_globals.h"
#include "texts/text_format.h"
#include "texts/ui_texts.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/tglbtn.h>
#include <wx/utils.h>

namespace
{
// A null diagram_margin_ref counts as a margin of 0, so callers can pass the result straight on
// without a check of their own.
int diagram_margin(const t_main_quil_window& window)
{
    return window.diagram_margin_ref ? *window.diagram_margin_ref : 0;
}

// An analyzer with an empty sheet list counts as having no results. A true answer therefore also
// means that analyzer may be dereferenced and that sheet 0 exists.
bool has_results()
{
    return analyzer && !analyzer->result_sheets.empty();
}

} // namespace

// Connects the controls to their handlers through unchecked pointers, so the strip, the canvas,
// the check boxes and the buttons must exist before this is called.
void t_main_quil_window::bind_results_view()
{
    sheet_strip->Bind(wxEVT_LEFT_DCLICK, &t_main_quil_window::ignore_diagram_double_click, this);
    // wxAutoBufferedPaintDC, used in on_diagram_paint, requires this background style. It also
    // stops the toolkit from erasing the canvas before each paint, which would flicker.
    diagram_canvas->SetBackgroundStyle(wxBG_STYLE_PAINT);
    diagram_canvas->Bind(wxEVT_PAINT, &t_main_quil_window::on_diagram_paint, this);
    diagram_canvas->Bind(wxEVT_SIZE, &t_main_quil_window::on_diagram_size, this);
    diagram_canvas->Bind(wxEVT_MOUSEWHEEL, &t_main_quil_window::on_diagram_mouse_wheel, this);
    diagram_canvas->Bind(wxEVT_LEFT_DOWN, &t_main_quil_window::on_diagram_pan_press, this);
    diagram_canvas->Bind(wxEVT_MOTION, &t_main_quil_window::on_diagram_pan_motion, this);
    diagram_canvas->Bind(wxEVT_LEFT_UP, &t_main_quil_window::on_diagram_pan_release, this);
    diagram_canvas->Bind(wxEVT_MOUSE_CAPTURE_LOST, &t_main_quil_window::on_diagram_pan_capture_lost, this);
    sizes_check->Bind(wxEVT_CHECKBOX, &t_main_quil_window::on_sizes_checked, this);
    label_check->Bind(wxEVT_CHECKBOX, &t_main_quil_window::on_label_checked, this);
    scrap_size_check->Bind(wxEVT_CHECKBOX, &t_main_quil_window::on_scrap_size_checked, this);
    color_check->Bind(wxEVT_CHECKBOX, &t_main_quil_window::on_color_checked, this);
    customer_check->Bind(wxEVT_CHECKBOX, &t_main_quil_window::on_customer_checked, this);
    group_sheets_check->Bind(wxEVT_CHECKBOX, &t_main_quil_window::on_group_identical_sheets_checked, this);
    original_button->Bind(wxEVT_BUTTON, &t_main_quil_window::on_original_size_clicked, this);
    accept_button->Bind(wxEVT_BUTTON, &t_main_quil_window::on_accept_clicked, this);
}

// Makes one sheet current and starts it at base zoom with no pan. An index outside the list, or a
// missing analyzer, leaves no current sheet and an empty drawing instead of failing. current_sheet
// points into analyzer->result_sheets, so code that rebuilds that list has to drop the pointer
// first, as the grouping handler does.
void t_main_quil_window::show_result_sheet(int index)
{
    const bool exists = analyzer && index >= 0 && index < static_cast<int>(analyzer->result_sheets.size());
    ui_state.current_sheet = exists ? &analyzer->result_sheets[index] : nullptr;
    ui_state.current_sheet_index = index;
    ui_state.zoom_level = ui_state.base_zoom;
    ui_state.offset_x = ui_state.offset_y = 0;
    // The anchors hold the pan reached by earlier drags and must agree with the offsets. If they
    // kept old values, the next drag would start with a jump.
    pan_anchor_x = pan_anchor_y = 0;
    ui_state.drawing.clear();
    const wxSize size = diagram_canvas->GetClientSize();
    if (ui_state.current_sheet)
    {
        // The drawing has to be built before the fit is computed, because compute_fit_scale works
        // from ui_state.drawing.
        redraw_current_sheet();
        compute_fit_scale(size.GetWidth(), size.GetHeight(), diagram_margin(*this), ui_state.fit_scale,
                          ui_state.drawing);
    }
    // The zoom level was just set to the base zoom, so the sheet opens at exactly the fit scale.
    // on_diagram_size uses the same relation for other zoom levels.
    ui_state.scale = ui_state.fit_scale * ui_state.zoom_level / ui_state.base_zoom;
    diagram_canvas->Refresh(false);
}

// Rebuilds the drawing of the current sheet from the sheet and the present display settings,
// leaving zoom, pan and scale alone. Without a current sheet the drawing ends up empty. The final
// refresh only queues a paint; on_diagram_paint does the output.
void t_main_quil_window::redraw_current_sheet()
{
    ui_state.drawing.clear();
    if (ui_state.current_sheet)
    {
        wxClientDC dc(diagram_canvas);
        const wxSize size = diagram_canvas->GetClientSize();
        const t_interface_settings& settings = interface_config.interface_settings;
        build_sheet_drawing(*ui_state.current_sheet, ui_state.drawing, settings);
        // The texts depend on the canvas size and on the zoom relative to the base, so a change of
        // either calls for a rebuild and not just a repaint. The cast keeps the fraction of the
        // ratio: a level of 3 over a base of 2 gives 1.5.
        build_sheet_texts(dc, *ui_state.current_sheet, ui_state.drawing, settings, settings.font,
                          size.GetWidth(), static_cast<double>(ui_state.zoom_level) / ui_state.base_zoom, 1.0,
                          size.GetHeight(), diagram_margin(*this));
        // Comes last, when both the shapes and the texts have been added to the drawing.
        ui_state.drawing.compute_bounds();
    }
    diagram_canvas->Refresh(false);
}

// Appends buttons for at most most_sheet_buttons sheets, beginning with first_sheet_button. The
// caller sets first_sheet_button beforehand, makes sure analyzer exists, and empties the strip if
// it held buttons, as nothing is removed here.
void t_main_quil_window::add_sheet_buttons(int proportion, int flags, int border)
{
    const std::vector<t_result_sheet>& sheets = analyzer->result_sheets;
    // With 250 sheets, a first button of 40 and a limit of 100, end is min(250, 140) = 140, so
    // sheets 40 to 139 get buttons. The sum is formed in size_t so that it cannot overflow an int.
    const int end = static_cast<int>(
        std::min<std::size_t>(sheets.size(), static_cast<std::size_t>(first_sheet_button) +
                                                 static_cast<std::size_t>(most_sheet_buttons)));
    for (int i = first_sheet_button; i < end; ++i)
    {
        // The id is the place in the strip, not the sheet index: with a first button of 40, sheet
        // 45 gets id 5. The toggle handler and retip_sheet_buttons add first_sheet_button back to
        // find the sheet.
        auto* button = new wxToggleButton(sheet_strip, i - first_sheet_button,
                                          wxString::FromUTF8(sheet_button_label(i, sheets[i].quantity)),
                                          wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "check");
        button->SetToolTip(wxString::FromUTF8(sheet_button_tip(sheets[i].quantity)));
        button->Bind(wxEVT_TOGGLEBUTTON, &t_main_quil_window::on_sheet_button_toggled, this);
        sheet_button_sizer->Add(button, proportion, flags, border);
    }
    // Tells the scrolled strip how much room its contents now need, so that its scroll range
    // matches the new buttons.
    sheet_strip->FitInside();
    sheet_strip->Layout();
}

// Renews the tips of the existing buttons from the present sheet quantities. The labels stay as
// they were made, and no button is added or removed.
void t_main_quil_window::retip_sheet_buttons()
{
    if (!analyzer || !sheet_button_sizer)
        return;
    const std::vector<t_result_sheet>& sheets = analyzer->result_sheets;
    for (wxSizerItem* item : sheet_button_sizer->GetChildren())
    {
        // A sizer item that holds no window gives null here and is passed over, as is a button
        // whose sheet is no longer in the list.
        wxWindow* button = item->GetWindow();
        // A button's id is its place in the strip, which starts at first_sheet_button.
        const int64_t index = button ? int64_t{first_sheet_button} + button->GetId() : -1;
        if (button && button->GetId() >= 0 && index < static_cast<int64_t>(sheets.size()))
            button->SetToolTip(wxString::FromUTF8(sheet_button_tip(sheets[index].quantity)));
    }
}

// Marks the button of a sheet as pressed without showing that sheet; SetValue sends no toggle
// event. It does not release a button pressed earlier, so it is meant for a freshly filled strip.
// An index before the strip changes nothing, while one without a button leaves
// pressed_sheet_button null.
void t_main_quil_window::press_sheet_button(int index)
{
    if (index < first_sheet_button)
        return;
    wxSizerItem* item = sheet_button_sizer->GetItem(static_cast<size_t>(index - first_sheet_button));
    pressed_sheet_button = item ? dynamic_cast<wxToggleButton*>(item->GetWindow()) : nullptr;
    if (pressed_sheet_button)
        pressed_sheet_button->SetValue(true);
}

// Fills the strip for new results and shows the first sheet. It adds to whatever the strip holds,
// so the strip should be empty by then. Without results it changes nothing.
void t_main_quil_window::build_sheet_buttons()
{
    if (!has_results())
        return;
    first_sheet_button = 0;
    add_sheet_buttons(0, wxEXPAND | wxALL, 1);
    results_page->Layout();
    press_sheet_button(0);
    show_result_sheet(0);
}

// Makes the toggle buttons behave like radio buttons, with pressed_sheet_button as the one that is
// down.
void t_main_quil_window::on_sheet_button_toggled(wxCommandEvent& event)
{
    auto* button = dynamic_cast<wxToggleButton*>(event.GetEventObject());
    if (!button)
        return;
    // The toolkit has already flipped the button when the event arrives, so a click on the pressed
    // one would release it. Setting it again keeps one button down. The sheet is still shown anew
    // below, which resets its zoom and pan.
    if (button == pressed_sheet_button)
        button->SetValue(true);
    else
    {
        if (pressed_sheet_button)
            pressed_sheet_button->SetValue(false);
        pressed_sheet_button = button;
        button->SetValue(true);
    }
    const int index = first_sheet_button + button->GetId();
    show_result_sheet(index);
    // The first or last button of a strip that leaves sheets out brings the
    // sheets beyond it into the strip; the button itself goes with the old
    // strip, so not while its own event is handled.
    const int count = static_cast<int>(sheet_button_sizer->GetItemCount());
    const int sheets = has_results() ? static_cast<int>(analyzer->result_sheets.size()) : 0;
    // With 250 sheets and a strip of 100 starting at 0, button 99 is the last and 0 + 100 < 250,
    // so the strip moves. Button 0 does not move it there, since no sheet lies before it.
    if ((button->GetId() == 0 && first_sheet_button > 0) ||
        (button->GetId() == count - 1 && first_sheet_button + count < sheets))
        CallAfter([this, index] { move_sheet_buttons_to(index); });
}

// Rebuilds the strip around a sheet that is already shown, so it only presses the button and
// leaves the diagram alone. The call is deferred, and the results may have changed in the
// meantime, hence the checks at the start.
void t_main_quil_window::move_sheet_buttons_to(int index)
{
    if (!has_results() || index >= static_cast<int>(analyzer->result_sheets.size()))
        return;
    const int sheets = static_cast<int>(analyzer->result_sheets.size());
    // Puts the sheet near the middle without running past either end. With 250 sheets and a limit
    // of 100, index 99 gives min(49, 150) = 49, and index 240 gives min(190, 150) = 150. With
    // fewer sheets than the limit the second term is negative, and the outer max makes it 0.
    first_sheet_button = std::max(0, std::min(index - most_sheet_buttons / 2, sheets - most_sheet_buttons));
    // Clear(true) destroys the buttons, so the pointer to one of them is dropped first.
    pressed_sheet_button = nullptr;
    sheet_button_sizer->Clear(true);
    add_sheet_buttons(0, wxEXPAND | wxALL, 1);
    press_sheet_button(index);
    if (pressed_sheet_button)
        sheet_strip->Scroll(sheet_strip->CalcUnscrolledPosition(pressed_sheet_button->GetPosition()).x / 5,
                            0);
}

// Bound to the sheet strip, not to the canvas. Since the event is not skipped, its handling ends
// here.
void t_main_quil_window::ignore_diagram_double_click(wxMouseEvent&) {}

// Shared by the display check boxes. The setting is written before the redraw because
// redraw_current_sheet reads the settings. It is stored even when no sheet is shown, and zoom and
// pan are kept.
void t_main_quil_window::store_display_option(wxCheckBox* check, bool& setting)
{
    setting = check->GetValue();
    if (ui_state.current_sheet)
        redraw_current_sheet();
}

void t_main_quil_window::on_sizes_checked(wxCommandEvent&)
{
    store_display_option(sizes_check, interface_config.interface_settings.show_part_size_2d);
}

void t_main_quil_window::on_label_checked(wxCommandEvent&)
{
    store_display_option(label_check, interface_config.interface_settings.show_part_label_2d);
}

void t_main_quil_window::on_scrap_size_checked(wxCommandEvent&)
{
    store_display_option(scrap_size_check, interface_config.interface_settings.show_waste_size_2d);
}

void t_main_quil_window::on_color_checked(wxCommandEvent&)
{
    store_display_option(color_check, interface_config.interface_settings.show_color_pieces_2d);
}

void t_main_quil_window::on_customer_checked(wxCommandEvent&)
{
    store_display_option(customer_check, interface_config.interface_settings.show_customer_name);
}

// During a run only the wish is stored. When idle, the sheets are regrouped at once and the view
// starts over at the first sheet. If ungrouping is refused, the handler leaves before the setting
// or the view is touched.
void t_main_quil_window::on_group_identical_sheets_checked(wxCommandEvent&)
{
    // The controller's sheets are the worker's while a run is active.
    const bool idle = analyzer && analyzer->is_idle() && ui_state.run_done.load();
    if (idle && !group_sheets_check->GetValue() && !keep_sheets_grouped_if_needed())
        return;
    interface_config.interface_settings.group_similar_layout = group_sheets_check->GetValue();
    if (!idle)
        return;
    wxBusyCursor busy;
    ui_state.offset_x = ui_state.offset_y = 0;
    pan_anchor_x = pan_anchor_y = 0;
    // These pointers refer to a button about to be destroyed and to data of sheets about to be
    // regrouped. They must be null before either happens, or a later paint or click would follow a
    // dangling pointer.
    pressed_sheet_button = nullptr;
    ui_state.current_sheet = nullptr;
    ui_state.dragged_piece = nullptr;
    sheet_button_sizer->Clear(true);
    sheet_strip->Layout();
    diagram_canvas->Refresh(false);
    if (group_sheets_check->GetValue())
        analyzer->group_result_sheets();
    else
        ungroup_sheets_or_say_why();
    if (has_results())
    {
        first_sheet_button = 0;
        add_sheet_buttons(0, 0, 0);
        press_sheet_button(0);
        show_result_sheet(0);
        // The sheet list has changed, so whether it can be booked or undone is worked out again.
        set_bookable_result_state();
    }
    else
    {
        ui_state.result_state = 0;
        update_accept_button();
        set_accept_button_tip(nullptr);
    }
    diagram_canvas->Refresh(false);
}

// Returns true when ungrouping may go ahead, and false when the sheets stay grouped and the user
// has been told why.
bool t_main_quil_window::keep_sheets_grouped_if_needed()
{
    const t_ungroup_check check = analyzer->check_ungrouping();
    if (check == ungroup_possible)
        return true;
    // The box shows what the sheets are: grouped, whatever was asked.
    group_sheets_check->SetValue(true);
    // Each refusal names the limit that was met, and any result other than pieces or cuts is
    // reported as memory. That limit is given in millions of bytes: 512000000 would read 512.
    if (check == ungroup_past_pieces)
        show_message(fill_text(txt_the_sheets_stay_grouped, {std::to_string(max_run_units)}), "Info");
    else if (check == ungroup_past_cuts)
        show_message(fill_text(txt_the_sheets_stay_grouped_by_cuts, {std::to_string(max_project_cuts)}),
                     "Info");
    else
        show_message(
            fill_text(txt_the_sheets_stay_grouped_by_memory, {std::to_string(max_ungrouped_bytes / 1000000)}),
            "Info");
    return false;
}

// Ungroups, then judges success by the sheets themselves: a quantity above 1 means a group is
// still there. An empty list counts as success.
void t_main_quil_window::ungroup_sheets_or_say_why()
{
    analyzer->ungroup_result_sheets();
    const std::vector<t_result_sheet>& sheets = analyzer->result_sheets;
    if (std::none_of(sheets.begin(), sheets.end(), [](const t_result_sheet& s) { return s.quantity > 1; }))
        return;
    // The copies could not all be made: the sheets are as they were, grouped.
    group_sheets_check->SetValue(true);
    // The caller has already stored the setting as off, so it is turned on again to agree with the
    // box and the sheets.
    interface_config.interface_settings.group_similar_layout = true;
    show_message(std::string(txt_the_command_could_not_be_finished) + " (" + txt_there_is_not_enough_memory +
                     ")",
                 "Error", t_message_kind::error);
}

void t_main_quil_window::on_original_size_clicked(wxCommandEvent&)
{
    // The anchors belong to the window and not to ui_state, so they are cleared here beside
    // reset_view.
    pan_anchor_x = pan_anchor_y = 0;
    ui_state.reset_view();
    ui_state.scale = ui_state.fit_scale;
    // The texts are laid out for one scale: a new scale needs them anew.
    redraw_current_sheet();
}

// Zooms the diagram, except while pieces are being moved by hand, during a run or without results.
// The event is skipped first so that other handlers see it in those cases too.
void t_main_quil_window::on_diagram_mouse_wheel(wxMouseEvent& event)
{
    event.Skip();
    if (interface_config.interface_settings.move_pieces || !analyzer || !analyzer->is_idle() ||
        !has_results())
        return;
    ui_state.zoom_by_wheel(event.GetWheelRotation());
    redraw_current_sheet();
}

// Refits the sheet to the new canvas size but keeps the user's zoom, unlike show_result_sheet,
// which resets it.
void t_main_quil_window::on_diagram_size(wxSizeEvent& event)
{
    event.Skip();
    if (!ui_state.current_sheet)
        return;
    redraw_current_sheet();
    const wxSize size = diagram_canvas->GetClientSize();
    compute_fit_scale(size.GetWidth(), size.GetHeight(), diagram_margin(*this), ui_state.fit_scale,
                      ui_state.drawing);
    // For example, a zoom level of 150 over a base of 100 with a fit scale of 2 gives a scale of
    // 3.
    ui_state.scale = ui_state.zoom_level * ui_state.fit_scale / ui_state.base_zoom;
}

void t_main_quil_window::on_diagram_paint(wxPaintEvent&)
{
    // Created even when there is nothing to draw: a paint handler has to make a paint DC, or on
    // some platforms the area stays invalid and paint events keep coming.
    wxAutoBufferedPaintDC dc(diagram_canvas);
    const wxSize size = diagram_canvas->GetClientSize();
    paint_diagram(ui_state.drawing, dc, size.GetWidth(), size.GetHeight(), ui_state.offset_x,
                  ui_state.offset_y, ui_state.scale, 1.0, 0.0, 0.0, diagram_margin(*this), false);
    const t_placed_piece* piece = ui_state.dragged_piece;
    if (!piece)
        return;
    // Each paint starts from the whole diagram, so the rectangle is drawn
    // plainly; only the quick redraws between paints need the inverting pen.
    dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SHORT_DASH));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    const bool turned = piece->manually_rotated != 0;
    // The corner is the piece's start plus the pointer's travel since the press: a left of 100, a
    // press at 40 and a pointer at 65 give 125. A piece turned by hand swaps width and height.
    dc.DrawRectangle(drag_left + drag_x - press_x, drag_top + drag_y - press_y,
                     turned ? drag_height : drag_width, turned ? drag_width : drag_height);
}

// Sets what Accept does next: 2 undoes the booking, 1 books the plan, 0 does nothing. The analyzer
// must exist.
void t_main_quil_window::set_bookable_result_state()
{
    // A plan booked here stays undoable whatever its grouping; one read back
    // booked has no undo copies in its file, and booking it again would take
    // its sheets and parts off a second time.
    const bool booked = analyzer->is_plan_booked();
    // Sheets loaded from a project find their rows in the stock as it is now.
    const bool bookable =
        !booked && (!ui_state.results_from_project || analyzer->name_result_sheet_stock_rows());
    // An applied solution comes first, so a plan that is booked and can still be undone gets 2.
    // One that is booked but not applied here gets 0, with the tip that says so.
    ui_state.result_state = analyzer->is_solution_applied() ? 2 : bookable ? 1 : 0;
    update_accept_button();
    set_accept_button_tip(ui_state.result_state != 0 ? nullptr
                          : booked                   ? txt_the_plan_is_booked_already
                                                     : txt_the_stock_does_not_hold_the_sheets);
}

// A null text removes the tip.
void t_main_quil_window::set_accept_button_tip(const char* text)
{
    accept_button_tip = text;
    if (text)
        accept_button->SetToolTip(wxString::FromUTF8(text));
    else
        accept_button->UnsetToolTip();
}

// Booking and undoing change the analyzer's lists, not the grids, so both grids are emptied and
// filled again from those lists.
void t_main_quil_window::refill_grids_from_lists()
{
    clear_parts_grid();
    fill_parts_grid(*analyzer->parts);
    clear_stock_grid();
    fill_stock_grid(*analyzer->stock);
}

// One button serves both directions: state 1 books and moves to 2, state 2 undoes and moves to 0,
// and in state 0 a press does nothing.
void t_main_quil_window::on_accept_clicked(wxCommandEvent&)
{
    // An edit it ends changes the grids, which throws the plan away.
    if (!analyzer || !commit_grid_edits())
        return;
    if (ui_state.result_state == 1)
    {
        if (!analyzer->is_idle() || !has_results())
            return;
        const t_apply_result booking = analyzer->apply_solution();
        // This refusal and the next leave the state at 1, so the user can change the stock and
        // press again.
        if (booking == apply_result_invalid_stock_row)
        {
            show_message(txt_the_stock_does_not_hold_the_sheets, "Info");
            return;
        }
        if (booking == apply_result_too_many_stock_rows)
        {
            show_message(fill_text(txt_the_list_would_hold_more_rows,
                                   {txt_stock_title, std::to_string(max_file_units)}),
                         "Info");
            return;
        }
        if (booking == apply_result_already_applied)
        {
            // Nothing was booked: no stock to write, and no undo of this press.
            show_message(txt_the_plan_is_booked_already, "Info");
            // The state was out of step with the plan, so it is derived afresh, along with the
            // button and its tip.
            set_bookable_result_state();
            return;
        }
        refill_grids_from_lists();
        // The booked list itself: the grid shows only some of its fields.
        write_stock_files(*analyzer->stock);
        ui_state.result_state = 2;
    }
    else if (ui_state.result_state == 2)
    {
        // Cleared before the check, so both ways out of this branch leave nothing more to undo.
        ui_state.result_state = 0;
        // Only lists the shown plan was booked on are ever put back.
        if (!analyzer->is_solution_applied())
        {
            update_accept_button();
            return;
        }
        analyzer->undo_apply_solution();
        refill_grids_from_lists();
    }
    else
        return;
    // Reached after a booking or an undo. The marks are set only now because the grids have just
    // been refilled.
    mark_unplaced_parts();
    update_accept_button();
    ui_state.parts_modified = true;
    parts_save_button->Enable();
}

// Notes where the button went down, in canvas pixels. The point is recorded in both modes, but the
// mouse is captured only for panning, so that motion and release still arrive when the pointer
// leaves the canvas.
void t_main_quil_window::on_diagram_pan_press(wxMouseEvent& event)
{
    event.Skip();
    if (!analyzer || !analyzer->is_idle() || !has_results())
        return;
    press_x = event.GetX();
    press_y = event.GetY();
    // The toolkit does not allow a window to capture the mouse twice, hence the HasCapture test.
    if (!interface_config.interface_settings.move_pieces && !diagram_canvas->HasCapture())
        diagram_canvas->CaptureMouse();
}

void t_main_quil_window::on_diagram_pan_motion(wxMouseEvent& event)
{
    event.Skip();
    if (!ui_state.current_sheet || !analyzer || !analyzer->is_idle())
        return;
    // A held capture is the sign that a pan is under way.
    if (interface_config.interface_settings.move_pieces || !diagram_canvas->HasCapture() ||
        !event.LeftIsDown())
        return;
    // The offset is the anchor plus the travel since the press: an anchor of 30, a press at 200
    // and a pointer at 250 give 80. A refresh is enough, because the paint applies the offset to
    // the unchanged drawing.
    ui_state.offset_x = event.GetX() + pan_anchor_x - press_x;
    ui_state.offset_y = event.GetY() + pan_anchor_y - press_y;
    diagram_canvas->Refresh(false);
}

void t_main_quil_window::on_diagram_pan_release(wxMouseEvent& event)
{
    event.Skip();
    if (!analyzer || !analyzer->is_idle() || !has_results() || ui_state.dragged_piece)
        return;
    if (!diagram_canvas->HasCapture())
        return;
    // Adds the finished drag to the anchor, 30 + 50 = 80 in the same example, so that the next
    // drag continues from where this one stopped.
    pan_anchor_x += event.GetX() - press_x;
    pan_anchor_y += event.GetY() - press_y;
    if (!interface_config.interface_settings.move_pieces)
        diagram_canvas->ReleaseMouse();
}

void t_main_quil_window::on_diagram_pan_capture_lost(wxMouseCaptureLostEvent& event)
{
    // The toolkit insists that a lost capture is handled; a piece drag's
    // own handler, bound later, sees the event first and passes it on.
    event.Skip(false);
}
