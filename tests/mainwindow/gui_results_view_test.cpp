// The result sheets view under the virtual display, fed by the run controller
// planning the sample project on the test's own thread: the sheet buttons,
// the diagram with its zoom and pan, the display options, grouping, and
// Accept with its undo.

#include "gui_results_support.h"

#include "texts/text_format.h"
#include "texts/ui_texts.h"

#include "run/failing_allocations.h"
#include "run_check/result_sheet_check.h"

#include <wx/image.h>
#include <wx/splitter.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sys/stat.h>

namespace
{
void plan_sample_now()
{
    main_window->read_parts_grid(*analyzer->parts);
    main_window->read_stock_grid(*analyzer->stock);
    analyzer->prepare_run();
    analyzer->run(nullptr);
    const sheet_check::report report = check_result_sheets(*analyzer);
    EXPECT_TRUE(report.ok()) << report.text();
    main_window->build_sheet_buttons();
    ui_state.result_state = 1;
    main_window->update_accept_button();
    main_window->enable_result_buttons();
    settle_windows();
}

std::size_t text_count(const t_drawing& drawing)
{
    std::size_t count = 0;
    for (const t_drawing_layer& layer : drawing.layers)
        count += layer.texts.size();
    return count;
}

// Every text of the drawing with where it stands and its size.
std::vector<std::string> placed_texts(const t_drawing& drawing)
{
    std::vector<std::string> texts;
    for (const t_drawing_layer& layer : drawing.layers)
        for (const t_drawing_text& text : layer.texts)
            texts.push_back(text.text + " @" + std::to_string(text.x) + "," + std::to_string(text.y) + " " +
                            std::to_string(text.angle) + " " + std::to_string(text.font.size));
    return texts;
}

// The shown sheet's texts equal those of the sheet shown afresh at the same zoom.
void expect_texts_of_a_fresh_drawing()
{
    const std::vector<std::string> shown = placed_texts(ui_state.drawing);
    const int zoom = ui_state.zoom_level;
    main_window->show_result_sheet(ui_state.current_sheet_index);
    if (zoom != ui_state.zoom_level)
    {
        ui_state.set_zoom_level(zoom);
        main_window->redraw_current_sheet();
    }
    EXPECT_EQ(shown, placed_texts(ui_state.drawing));
}

int total_quantity()
{
    int total = 0;
    for (const t_result_sheet& sheet : analyzer->result_sheets)
        total += sheet.quantity;
    return total;
}

void expect_one_pressed(std::size_t index)
{
    const std::vector<wxToggleButton*> buttons = sheet_buttons();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        EXPECT_EQ(buttons[i]->GetValue(), i == index) << "button " << i;
    ASSERT_LT(index, buttons.size());
    EXPECT_EQ(main_window->pressed_sheet_button, buttons[index]);
    EXPECT_EQ(ui_state.current_sheet_index, static_cast<int>(index));
    EXPECT_EQ(ui_state.current_sheet, &analyzer->result_sheets[index]);
}

TEST_F(gui_results_test, sheet_buttons_show_each_sheet_with_one_pressed_and_grouping_rebuilds_them)
{
    EXPECT_FALSE(main_window->accept_button->IsEnabled());
    EXPECT_FALSE(main_window->statistics_button->IsEnabled());
    plan_sample_now();
    const std::vector<t_result_sheet>& sheets = analyzer->result_sheets;
    ASSERT_FALSE(sheets.empty());
    std::vector<wxToggleButton*> buttons = sheet_buttons();
    ASSERT_EQ(buttons.size(), sheets.size());
    for (std::size_t i = 0; i < sheets.size(); ++i)
    {
        const std::string number = "# " + std::to_string(i + 1);
        EXPECT_EQ(buttons[i]->GetLabel().utf8_string(),
                  sheets[i].quantity > 1 ? number + "  (" + std::to_string(sheets[i].quantity) + "x)"
                                         : number);
        EXPECT_EQ(buttons[i]->GetToolTipText().utf8_string(),
                  "Quantity:" + std::to_string(sheets[i].quantity));
    }
    expect_one_pressed(0);
    EXPECT_EQ(ui_state.scale, ui_state.fit_scale);
    EXPECT_GT(ui_state.drawing.num_layers(), 0);
    EXPECT_TRUE(main_window->accept_button->IsEnabled());
    EXPECT_TRUE(main_window->statistics_button->IsEnabled());

    const wxImage shot = capture_window(main_window, "results_view");
    EXPECT_GT(coloured_pixels(shot, rect_in_frame(main_window->diagram_canvas).Deflate(3)), 1000)
        << "the first sheet is drawn";

    // Ungrouped, every copy of a sheet has a button of its own.
    const int sheet_count = static_cast<int>(sheets.size());
    const int copies = total_quantity();
    set_check(main_window->group_sheets_check, false);
    EXPECT_FALSE(interface_config.interface_settings.group_similar_layout);
    buttons = sheet_buttons();
    ASSERT_EQ(static_cast<int>(buttons.size()), copies);
    expect_one_pressed(0);
    EXPECT_EQ(ui_state.result_state, 1);
    if (buttons.size() > 1)
    {
        click_toggle(buttons[1]);
        expect_one_pressed(1);
        // Clicking the pressed button leaves it pressed, shown again at the fit zoom.
        ui_state.set_zoom_level(40);
        click_toggle(buttons[1]);
        expect_one_pressed(1);
        EXPECT_EQ(ui_state.zoom_level, ui_state.base_zoom);
    }
    set_check(main_window->group_sheets_check, true);
    EXPECT_EQ(static_cast<int>(sheet_buttons().size()), sheet_count);
    EXPECT_EQ(total_quantity(), copies);
    expect_one_pressed(0);

    // Dropping the results empties the strip and the diagram.
    main_window->clear_results_view();
    main_window->enable_result_buttons();
    settle_windows();
    EXPECT_TRUE(sheet_buttons().empty());
    EXPECT_EQ(main_window->pressed_sheet_button, nullptr);
    EXPECT_EQ(ui_state.current_sheet, nullptr);
    EXPECT_FALSE(main_window->statistics_button->IsEnabled());
    const wxImage empty = capture_window(main_window, "results_view_empty");
    EXPECT_EQ(coloured_pixels(empty, rect_in_frame(main_window->diagram_canvas).Deflate(3)), 0);
}

TEST_F(gui_results_test, the_wheel_zooms_within_its_bounds_and_the_left_drag_pans)
{
    plan_sample_now();
    const double fit = ui_state.fit_scale;
    ASSERT_GT(fit, 0.0);
    for (int i = 0; i < 19; ++i)
        send_mouse(wxEVT_MOUSEWHEEL, 0, 0, -120);
    EXPECT_EQ(ui_state.zoom_level, 1);
    send_mouse(wxEVT_MOUSEWHEEL, 0, 0, -120);
    EXPECT_EQ(ui_state.zoom_level, 1);
    EXPECT_DOUBLE_EQ(ui_state.scale, fit / 20);
    press_button(main_window->original_button);
    EXPECT_EQ(ui_state.zoom_level, 20);
    EXPECT_DOUBLE_EQ(ui_state.scale, fit);
    for (int i = 0; i < 181; ++i)
        send_mouse(wxEVT_MOUSEWHEEL, 0, 0, i % 2 ? 0 : 120);
    EXPECT_EQ(ui_state.zoom_level, 200) << "a rotation of 0 counts as a step up";
    EXPECT_DOUBLE_EQ(ui_state.scale, fit * 10);

    // While "Move piece" is on, the wheel belongs to the piece editing.
    interface_config.interface_settings.move_pieces = true;
    send_mouse(wxEVT_MOUSEWHEEL, 0, 0, -120);
    EXPECT_EQ(ui_state.zoom_level, 200);
    interface_config.interface_settings.move_pieces = false;

    // A new panel size keeps the zoom step and changes only the fit.
    main_window->SetSize(1100, 700);
    settle_windows();
    EXPECT_EQ(ui_state.zoom_level, 200);
    EXPECT_NE(ui_state.fit_scale, fit);
    EXPECT_DOUBLE_EQ(ui_state.scale, ui_state.fit_scale * 10);
    expect_texts_of_a_fresh_drawing();

    // "Original" and "Move piece" bring the fit scale back, and its texts.
    press_button(main_window->original_button);
    expect_texts_of_a_fresh_drawing();
    for (int i = 0; i < 5; ++i)
        send_mouse(wxEVT_MOUSEWHEEL, 0, 0, 120);
    set_check(main_window->move_piece_check, true);
    expect_texts_of_a_fresh_drawing();
    set_check(main_window->move_piece_check, false);

    // Two drags of 10 pixels to the right add up until "Original".
    for (int drag = 0; drag < 2; ++drag)
    {
        send_mouse(wxEVT_LEFT_DOWN, 100, 100, 0, true);
        EXPECT_TRUE(main_window->diagram_canvas->HasCapture());
        send_mouse(wxEVT_MOTION, 105, 103, 0, true);
        send_mouse(wxEVT_MOTION, 110, 104, 0, true);
        send_mouse(wxEVT_LEFT_UP, 110, 104);
        EXPECT_FALSE(main_window->diagram_canvas->HasCapture());
    }
    EXPECT_EQ(ui_state.offset_x, 20);
    EXPECT_EQ(ui_state.offset_y, 8);
    EXPECT_EQ(main_window->pan_anchor_x, 20);
    press_button(main_window->original_button);
    EXPECT_EQ(ui_state.offset_x, 0);
    EXPECT_EQ(main_window->pan_anchor_x, 0);

    // Without results the wheel changes nothing.
    main_window->clear_results_view();
    send_mouse(wxEVT_MOUSEWHEEL, 0, 0, 120);
    EXPECT_EQ(ui_state.zoom_level, 20);
}

TEST_F(gui_results_test, display_options_are_stored_and_redraw_the_shown_sheet)
{
    plan_sample_now();
    struct option
    {
        wxCheckBox* check;
        bool* setting;
    };
    t_interface_settings& settings = interface_config.interface_settings;
    const option options[] = {{main_window->sizes_check, &settings.show_part_size_2d},
                              {main_window->label_check, &settings.show_part_label_2d},
                              {main_window->scrap_size_check, &settings.show_waste_size_2d},
                              {main_window->color_check, &settings.show_color_pieces_2d},
                              {main_window->customer_check, &settings.show_customer_name}};
    for (const option& o : options)
    {
        const bool before = o.check->GetValue();
        set_check(o.check, !before);
        EXPECT_EQ(*o.setting, !before);
        set_check(o.check, before);
        EXPECT_EQ(*o.setting, before);
    }
    // The sizes show as texts on the diagram: switching them off drops texts.
    set_check(main_window->sizes_check, true);
    const std::size_t with_sizes = text_count(ui_state.drawing);
    ui_state.set_zoom_level(60);
    set_check(main_window->sizes_check, false);
    EXPECT_LT(text_count(ui_state.drawing), with_sizes);
    EXPECT_EQ(ui_state.zoom_level, 60) << "an option keeps the zoom";
}

TEST_F(gui_results_test, accept_books_the_plan_into_both_grids_and_undo_restores_them)
{
    plan_sample_now();
    const auto parts_before = grid_texts(main_window->parts_grid);
    const auto stock_before = grid_texts(main_window->stock_grid);
    std::filesystem::remove(user_paths.stock_file);
    const auto backups = []
    {
        return std::distance(std::filesystem::directory_iterator(user_paths.backup_folder),
                             std::filesystem::directory_iterator());
    };
    const auto backups_before = backups();

    press_button(main_window->accept_button);
    EXPECT_EQ(ui_state.result_state, 2);
    EXPECT_EQ(main_window->accept_button->GetLabel(), "Undo Accept");
    EXPECT_TRUE(main_window->accept_button->IsEnabled());
    EXPECT_TRUE(ui_state.parts_modified);
    EXPECT_TRUE(main_window->parts_save_button->IsEnabled());
    EXPECT_NE(grid_texts(main_window->stock_grid), stock_before) << "the used sheets left the stock";
    EXPECT_NE(grid_texts(main_window->parts_grid), parts_before) << "the placed parts left the demand";
    EXPECT_TRUE(std::filesystem::exists(user_paths.stock_file));
    EXPECT_EQ(backups(), backups_before + 1);
    t_stock_list saved;
    ASSERT_EQ(saved.load_file(user_paths.stock_file).status, t_file_status::read);
    EXPECT_EQ(saved.count(), analyzer->stock->count());
    EXPECT_EQ(sheet_buttons().size(), analyzer->result_sheets.size()) << "the shown sheets stay";

    press_button(main_window->accept_button);
    EXPECT_EQ(ui_state.result_state, 0);
    EXPECT_EQ(main_window->accept_button->GetLabel(), "Accept");
    EXPECT_FALSE(main_window->accept_button->IsEnabled());
    EXPECT_EQ(grid_texts(main_window->parts_grid), parts_before);
    EXPECT_EQ(grid_texts(main_window->stock_grid), stock_before);
    EXPECT_EQ(backups(), backups_before + 1) << "undo writes no stock file";
}

// Switching the grouping after Accept leaves the plan booked, so what the
// button offers is still its undo; an Accept that books nothing, even when
// reached, says so and writes no stock file.
TEST_F(gui_results_test, grouping_after_accept_keeps_the_undo_and_an_accept_that_books_nothing_says_so)
{
    plan_sample_now();
    const auto parts_before = grid_texts(main_window->parts_grid);
    const auto stock_before = grid_texts(main_window->stock_grid);
    press_button(main_window->accept_button);
    ASSERT_EQ(ui_state.result_state, 2);
    const auto parts_booked = grid_texts(main_window->parts_grid);
    const auto stock_booked = grid_texts(main_window->stock_grid);

    const bool grouped = main_window->group_sheets_check->GetValue();
    set_check(main_window->group_sheets_check, !grouped);
    set_check(main_window->group_sheets_check, grouped);
    EXPECT_EQ(ui_state.result_state, 2);
    EXPECT_EQ(main_window->accept_button->GetLabel(), "Undo Accept");
    EXPECT_TRUE(main_window->accept_button->IsEnabled());

    ui_state.result_state = 1;
    main_window->update_accept_button();
    std::filesystem::remove(user_paths.stock_file);
    const auto backups = []
    {
        return std::distance(std::filesystem::directory_iterator(user_paths.backup_folder),
                             std::filesystem::directory_iterator());
    };
    const auto backups_before = backups();
    prompted.messages.clear();
    press_button(main_window->accept_button);
    ASSERT_EQ(prompted.messages.size(), 1u);
    EXPECT_EQ(prompted.messages[0].text, txt_the_plan_is_booked_already);
    EXPECT_FALSE(std::filesystem::exists(user_paths.stock_file));
    EXPECT_EQ(backups(), backups_before);
    EXPECT_EQ(grid_texts(main_window->parts_grid), parts_booked);
    EXPECT_EQ(grid_texts(main_window->stock_grid), stock_booked);

    // What is offered then undoes the booking made here, and only that.
    EXPECT_EQ(main_window->accept_button->GetLabel(), "Undo Accept");
    press_button(main_window->accept_button);
    EXPECT_EQ(ui_state.result_state, 0);
    EXPECT_EQ(grid_texts(main_window->parts_grid), parts_before);
    EXPECT_EQ(grid_texts(main_window->stock_grid), stock_before);
}

// The booked stock is written twice, to the stock file and to a backup copy:
// the report says which of them failed, as the question at close does.
TEST_F(gui_results_test, accept_says_whether_the_stock_or_only_its_backup_could_not_be_saved)
{
    struct save_case
    {
        const char* name;
        bool stock_writable;
        bool backup_writable;
        const char* reported; // the start of the report, or none
        // A stock file whose permissions let no one write it, which a rename
        // in its writable folder would replace all the same.
        bool read_only = false;
    };
    const save_case cases[] = {
        {"both written", true, true, nullptr},
        {"only the backup fails", true, false, txt_the_stock_was_saved_without_its_backup},
        {"the stock file fails", false, true, txt_the_stock_could_not_be_saved},
        {"both fail", false, false, txt_the_stock_could_not_be_saved},
        {"the stock file is read-only", false, true, txt_the_stock_could_not_be_saved, true},
    };
    const t_user_paths kept = user_paths;
    for (const save_case& c : cases)
    {
        SCOPED_TRACE(c.name);
        plan_sample_now();
        std::filesystem::remove(kept.stock_file);
        const std::string read_only_stock = "<?xml version=\"1.0\"?>\n<data />\n";
        if (c.read_only)
        {
            std::ofstream(kept.stock_file, std::ios::binary) << read_only_stock;
            ASSERT_EQ(chmod(kept.stock_file.c_str(), 0444), 0);
        }
        else if (!c.stock_writable)
            user_paths.stock_file = kept.backup_folder + "missing/stock.xml";
        if (!c.backup_writable)
            user_paths.backup_folder = kept.backup_folder + "missing/";
        prompted.messages.clear();
        press_button(main_window->accept_button);
        user_paths = kept;
        EXPECT_EQ(ui_state.result_state, 2) << "the plan is booked in the grids either way";
        EXPECT_EQ(std::filesystem::exists(kept.stock_file), c.stock_writable || c.read_only);
        if (!c.reported)
            EXPECT_TRUE(prompted.messages.empty());
        else
        {
            ASSERT_EQ(prompted.messages.size(), 1u);
            EXPECT_EQ(prompted.messages[0].text.rfind(c.reported, 0), 0u) << prompted.messages[0].text;
            const std::string named =
                c.read_only
                    ? fill_text(txt_was_not_saved, {quoted_text(kept.stock_file), txt_it_is_read_only})
                    : "missing";
            EXPECT_NE(prompted.messages[0].text.find(named), std::string::npos)
                << "the path that failed is named: " << prompted.messages[0].text;
        }
        if (c.read_only)
        {
            struct stat status;
            ASSERT_EQ(stat(kept.stock_file.c_str(), &status), 0);
            EXPECT_EQ(status.st_mode & 07777, 0444u);
            std::ifstream in(kept.stock_file, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), read_only_stock);
            std::filesystem::remove(kept.stock_file);
        }
        press_button(main_window->accept_button);
        EXPECT_EQ(ui_state.result_state, 0);
    }
}

// "Undo Accept" is wider than "Accept": where that wraps the result bar onto
// another line, the bar grows with it and no button is cut off, at the width
// of a data side of 1200 pixels on a 1600-pixel screen and at others.
TEST_F(gui_results_test, every_result_bar_button_stays_whole_through_accept_and_undo_at_each_width)
{
    main_window->SetSize(1600, 1150);
    settle_windows();
    plan_and_show();
    // Every width at which one of the rows can wrap once more, in steps
    // narrower than any button.
    std::vector<int> data_sides;
    for (int side = 1110; side <= 1410; side += 30)
        data_sides.push_back(side);
    for (int data_side : data_sides)
    {
        main_window->main_splitter->SetSashPosition(data_side);
        settle_windows();
        for (const char* step : {"accept", "undo"})
        {
            if (ui_state.result_state == 0)
            {
                ui_state.result_state = 1;
                main_window->update_accept_button();
            }
            press_button(main_window->accept_button);
            settle_windows();
            const std::string where = "data side " + std::to_string(data_side) + " after " + step;
            for (wxButton* button : {main_window->accept_button, main_window->save_picture_button,
                                     main_window->export_csv_button, main_window->export_dxf_button,
                                     main_window->print_sheets_button, main_window->preview_button,
                                     main_window->statistics_button})
            {
                const wxRect rect = button->GetRect();
                const wxSize room = button->GetParent()->GetClientSize();
                // A row the bar has no room for gets no height at all.
                EXPECT_TRUE(rect.x >= 0 && rect.y >= 0 && rect.GetRight() < room.GetWidth() &&
                            rect.GetBottom() < room.GetHeight() && rect.height >= button->GetBestSize().y)
                    << where << ": " << button->GetLabel().utf8_string() << " at " << rect.x << "," << rect.y
                    << " height " << rect.height << " in " << room.x << "x" << room.y;
                for (wxButton* other : {main_window->accept_button, main_window->preview_button,
                                        main_window->statistics_button})
                    EXPECT_TRUE(other == button || !rect.Intersects(other->GetRect()))
                        << where << ": " << button->GetLabel().utf8_string() << " covers "
                        << other->GetLabel().utf8_string();
            }
        }
    }
    capture_window(main_window, "result_bar_after_accept");
}

// Ungrouped, every copy carries all the pieces, cuts and texts of its sheet: a
// sheet standing for more copies than a run could fill, whose copies would
// take gigabytes (1 000 cuts or a label of 100 kB each), or would hold more
// cuts or offcuts than a project file takes (one piece, 5 cuts and 4
// offcuts standing for 100 000: the project saved then was refused), stays
// grouped with its quantity, and says why, when the box is unticked.
TEST_F(gui_results_test, sheets_whose_copies_would_pass_the_bound_stay_grouped_and_say_why_when_unticked)
{
    plan_sample_now();
    const t_result_sheet planned = analyzer->result_sheets.front();
    ASSERT_GT(planned.num_pieces(), 0);
    const std::string pieces_reason = fill_text(txt_the_sheets_stay_grouped, {std::to_string(max_run_units)});
    const std::string memory_reason =
        fill_text(txt_the_sheets_stay_grouped_by_memory, {std::to_string(max_ungrouped_bytes / 1000000)});
    const std::string cuts_reason = fill_text(txt_the_sheets_stay_grouped_by_cuts, {"400000"});
    const struct
    {
        const char* what;
        std::function<void(t_result_sheet&)> change;
        const std::string& reason;
    } cases[] = {
        {"cuts and offcuts of a project",
         [](t_result_sheet& s)
         {
             s.pieces.resize(1);
             s.cuts.resize(5);
             s.wastes.resize(4);
             s.quantity = 100000;
         },
         cuts_reason},
        {"pieces",
         [&](t_result_sheet& s)
         { s.quantity = static_cast<int32_t>(max_run_units / planned.num_pieces() + 1); },
         pieces_reason},
        {"cuts",
         [](t_result_sheet& s)
         {
             s.pieces.resize(1);
             s.cuts.resize(1000);
             s.quantity = 99999;
         },
         memory_reason},
        {"label",
         [](t_result_sheet& s)
         {
             s.pieces.resize(1);
             s.board.label = std::string(100000, 'L').c_str();
             s.quantity = 99999;
         },
         memory_reason},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        t_result_sheet sheet = planned;
        c.change(sheet);
        analyzer->result_sheets = {sheet};
        set_check(main_window->group_sheets_check, true);
        ASSERT_EQ(sheet_buttons().size(), 1u);
        prompted.messages.clear();

        set_check(main_window->group_sheets_check, false);
        EXPECT_TRUE(main_window->group_sheets_check->GetValue());
        EXPECT_TRUE(interface_config.interface_settings.group_similar_layout);
        ASSERT_EQ(analyzer->result_sheets.size(), 1u);
        EXPECT_EQ(analyzer->result_sheets[0].quantity, sheet.quantity);
        EXPECT_EQ(analyzer->result_sheets[0].num_cuts(), sheet.num_cuts());
        EXPECT_EQ(sheet_buttons().size(), 1u);
        ASSERT_EQ(prompted.messages.size(), 1u);
        EXPECT_EQ(prompted.messages[0].text, c.reason);
    }
}

// Memory that runs out while the copies are made, inside the bound: the
// sheets stay as they were, the box is ticked again to show them grouped, and
// the user is told the command could not be finished.
TEST_F(gui_results_test, sheets_whose_copies_run_out_of_memory_stay_grouped_and_say_so_when_unticked)
{
    plan_sample_now();
    t_result_sheet sheet = analyzer->result_sheets.front();
    sheet.pieces.resize(1);
    // The list of its copies, of a few megabytes, is refused below.
    sheet.quantity = 5000;
    analyzer->result_sheets = {sheet};
    set_check(main_window->group_sheets_check, true);
    ASSERT_TRUE(analyzer->can_ungroup_result_sheets());
    prompted.messages.clear();
    {
        const t_large_allocations_fail fail(1000000);
        const std::size_t refused_before = t_large_allocations_fail::refused();
        set_check(main_window->group_sheets_check, false);
        EXPECT_GT(t_large_allocations_fail::refused(), refused_before);
    }
    EXPECT_TRUE(main_window->group_sheets_check->GetValue());
    EXPECT_TRUE(interface_config.interface_settings.group_similar_layout);
    ASSERT_EQ(analyzer->result_sheets.size(), 1u);
    EXPECT_EQ(analyzer->result_sheets[0].quantity, sheet.quantity);
    ASSERT_EQ(sheet_buttons().size(), 1u);
    EXPECT_EQ(sheet_buttons()[0]->GetLabel().utf8_string(), "# 1  (5000x)");
    ASSERT_EQ(prompted.messages.size(), 1u);
    EXPECT_EQ(prompted.messages[0].text, std::string(txt_the_command_could_not_be_finished) + " (" +
                                             txt_there_is_not_enough_memory + ")");
    EXPECT_EQ(prompted.messages[0].kind, t_message_kind::error);

    // With the memory back the box ungroups them.
    prompted.messages.clear();
    set_check(main_window->group_sheets_check, false);
    EXPECT_FALSE(main_window->group_sheets_check->GetValue());
    EXPECT_EQ(analyzer->result_sheets.size(), 5000u);
    EXPECT_TRUE(prompted.messages.empty());
}

TEST_F(gui_results_test, loaded_results_without_their_stock_rows_cannot_be_accepted_and_say_why)
{
    plan_sample_now();
    const auto stock_before = grid_texts(main_window->stock_grid);
    // Results as a project can bring them: a sheet naming a stock row that is
    // not there, of a board no stock row matches.
    ui_state.results_from_project = true;
    analyzer->result_sheets.back().board.stock_index = analyzer->stock->count() + 5;
    analyzer->result_sheets.back().board.label = "not in the stock";
    set_check(main_window->group_sheets_check, main_window->group_sheets_check->GetValue());
    EXPECT_EQ(ui_state.result_state, 0);
    EXPECT_FALSE(main_window->accept_button->IsEnabled());
    EXPECT_EQ(main_window->accept_button->GetToolTipText().utf8_string(),
              txt_the_stock_does_not_hold_the_sheets);

    // Even when reached, the booking is refused with its reason and changes nothing.
    ui_state.result_state = 1;
    main_window->update_accept_button();
    press_button(main_window->accept_button);
    ASSERT_EQ(prompted.messages.size(), 1u);
    EXPECT_EQ(prompted.messages[0].text, txt_the_stock_does_not_hold_the_sheets);
    EXPECT_EQ(ui_state.result_state, 1);
    EXPECT_FALSE(analyzer->is_solution_applied());
    EXPECT_EQ(grid_texts(main_window->stock_grid), stock_before);
    main_window->clear_results_view();
    EXPECT_TRUE(main_window->accept_button->GetToolTipText().empty()) << "the reason goes with the results";
}
} // namespace
