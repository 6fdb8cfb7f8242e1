// Start under the virtual display: the grids read, the optimisation on the
// worker thread behind the real progress dialog, Cancel, the run messages,
// a worker that cannot start, and closing the window in the middle of a run.

#include "gui_results_support.h"

#include "app/ui_language.h"
#include "mainwindow/run_thread.h"
#include "run_check/result_sheet_check.h"
#include "texts/ui_texts.h"

#include <wx/app.h>
#include <wx/eventfilter.h>
#include <wx/evtloop.h>
#include <wx/gauge.h>
#include <wx/log.h>
#include <wx/notebook.h>
#include <wx/timer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <new>
#include <thread>

namespace
{
// The close requests `window` has been handed, counted as each goes to its
// close handler: that handler runs no event loop, so a look from the loop
// comes once it is done.
class t_close_events : public wxEventFilter
{
  public:
    explicit t_close_events(wxWindow* window) : window(window) { wxEvtHandler::AddFilter(this); }
    ~t_close_events() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_CLOSE_WINDOW && event.GetEventObject() == window)
            ++count;
        return Event_Skip;
    }
    int count = 0;

  private:
    wxWindow* window;
};

// Many different parts at the full search level: a run of several seconds.
void load_long_project()
{
    main_window->clear_parts_grid();
    t_rows parts;
    for (int i = 0; i < 40; ++i)
        parts.push_back({std::to_string(97 + 13 * i), std::to_string(61 + 7 * (i % 11)), "25"});
    set_grid(main_window->parts_grid, parts);
    main_window->clear_stock_grid();
    set_grid(main_window->stock_grid, {{"2800", "2070", "500"}});
    analyzer->technical_parameters->rectangular.optimization_level = 100;
}

// Start, and whatever ends the run: the run timer's tick that shows its end
// comes after the progress window has gone when Cancel ended the window.
void press_start()
{
    press_button(main_window->start_button);
    EXPECT_TRUE(settle_until([] { return !main_window || !main_window->run_timer->IsRunning(); }))
        << "the run timer never saw the run end";
    settle_windows();
}

void expect_plan_valid()
{
    const sheet_check::report report = check_result_sheets(*analyzer);
    EXPECT_TRUE(report.ok()) << report.text();
}

TEST_F(gui_results_test, start_shows_the_progress_dialog_then_the_sheets)
{
    const int shown = progress_dialogs_shown;
    press_start();
    EXPECT_EQ(progress_dialogs_shown, shown + 1);
    ASSERT_NE(progress_dialog, nullptr);
    // Ended by the run: IsShown() is no witness, since the toolkit sets it
    // again when the dialog's map notice from the X server arrives after the
    // hide, which a busy machine makes happen.
    EXPECT_FALSE(progress_dialog->IsModal());
    EXPECT_TRUE(ui_state.run_done);
    EXPECT_TRUE(prompted.messages.empty()) << prompted.messages[0].text;
    expect_plan_valid();
    ASSERT_FALSE(analyzer->result_sheets.empty());
    EXPECT_EQ(sheet_buttons().size(), analyzer->result_sheets.size());
    EXPECT_EQ(ui_state.current_sheet, &analyzer->result_sheets[0]);
    EXPECT_EQ(ui_state.result_state, 1);
    EXPECT_TRUE(main_window->accept_button->IsEnabled());
    EXPECT_TRUE(main_window->export_csv_button->IsEnabled());
    EXPECT_FALSE(main_window->run_timer->IsRunning());
    capture_window(main_window, "run_results");

    // While the worker runs, each tick of the run timer shows the ticks modulo 100.
    ui_state.run_done = false;
    ui_state.tick_count = 250;
    wxTimerEvent tick(*main_window->run_timer);
    main_window->GetEventHandler()->ProcessEvent(tick);
    EXPECT_EQ(progress_dialog->gauge->GetValue(), 50);
    ui_state.run_done = true;

    // In the tabbed arrangement the results page comes forward.
    set_check(main_window->two_panels_check, true);
    settle_windows();
    ASSERT_EQ(main_window->notebook->GetSelection(), 0);
    press_start();
    EXPECT_EQ(main_window->notebook->GetSelection(), 1);
    EXPECT_EQ(ui_state.current_sheet_index, 0);
    capture_window(main_window, "run_results_tabbed");

    // An accepted edit of a grid cell throws the shown results away.
    wxGridEvent edit(main_window->parts_grid->GetId(), wxEVT_GRID_CELL_CHANGING, main_window->parts_grid, 0,
                     0);
    edit.SetString("510");
    main_window->parts_grid->GetEventHandler()->ProcessEvent(edit);
    EXPECT_TRUE(analyzer->result_sheets.empty());
    EXPECT_TRUE(sheet_buttons().empty());
    EXPECT_FALSE(main_window->accept_button->IsEnabled());
    EXPECT_FALSE(main_window->export_csv_button->IsEnabled());
    press_start();
    ASSERT_FALSE(analyzer->result_sheets.empty());

    // Without parts, or without stock, nothing runs and the old results go.
    main_window->clear_stock_grid();
    press_start();
    EXPECT_EQ(progress_dialogs_shown, shown + 3) << "no run without stock";
    EXPECT_TRUE(analyzer->result_sheets.empty());
    EXPECT_TRUE(sheet_buttons().empty());
    EXPECT_FALSE(main_window->accept_button->IsEnabled());
    EXPECT_FALSE(main_window->statistics_button->IsEnabled());
    EXPECT_TRUE(prompted.messages.empty());
}

// Cancel while the worker runs, at its first step (the worker waits there
// for the test) or once the search has gone on for a while.
TEST_F(gui_results_test, cancel_waits_for_the_worker_and_keeps_a_valid_plan)
{
    for (const int step : {2, 3, 5, 10, 30, 100})
    {
        SCOPED_TRACE("Cancel at the worker's step " + std::to_string(step));
        load_long_project();
        t_worker_gate gate;
        main_window->worker_progress = waiting_at_tick(step, gate);
        bool stopping_seen = false;
        bool modal_while_stopping = false;
        t_when cancel([&] { return gate.is_reached(); },
                      [&]
                      {
                          press_button(progress_dialog->cancel_button);
                          stopping_seen =
                              progress_dialog->cancel_button->GetLabel() == wxString::FromUTF8("Stopping…") &&
                              !progress_dialog->cancel_button->IsEnabled();
                          modal_while_stopping = progress_dialog->IsModal();
                          gate.open();
                      });
        press_start();
        main_window->worker_progress = count_progress_tick;
        EXPECT_TRUE(stopping_seen);
        EXPECT_TRUE(modal_while_stopping) << "the dialog stays until the worker has ended";
        EXPECT_TRUE(ui_state.run_done);
        EXPECT_TRUE(analyzer->is_idle()) << "the run ended";
        expect_plan_valid();
        EXPECT_FALSE(analyzer->result_sheets.empty()) << "the best plan found before the stop";
    }

    // The kept dialog is usable again for the next run.
    load_long_project();
    analyzer->technical_parameters->rectangular.optimization_level = 1;
    press_start();
    EXPECT_TRUE(progress_dialog->cancel_button->IsEnabled());
    expect_plan_valid();
}

TEST_F(gui_results_test, each_run_status_shows_its_message_and_unplaced_rows_turn_red)
{
    struct status_case
    {
        t_rows parts;
        t_rows stock;
        const char* cutter_thickness;
        std::string message;
        std::vector<int> red_rows;
    };
    fill_ui_texts_english();
    const status_case cases[] = {
        {{{"1234567.891", "100", "1"}},
         {{"2000000", "2000", "1"}},
         "5",
         std::string(txt_the_number_is_too_big) + ": ",
         {}},
        // Part 2 is too big for the stock; the blank row 1 holds no part.
        {{{"500", "800", "1"}, {"", "", ""}, {"3000", "3000", "1"}},
         {{"1000", "2000", "1"}},
         "5",
         txt_not_all_pieces_have_been,
         {2}},
        // No sheet at all: the only part is too big. (A material the grids do
        // not show keeps no part off the stock: gui_table_materials_test.)
        {{{"2000", "300", "1"}}, {{"1000", "500", "1"}}, "5", txt_not_all_pieces_have_been, {0}},
        {{{"2.5", "100", "1"}},
         {{"1000", "2000 1/2", "1"}},
         "5",
         "You cannot mix fractional values with real values! PIECES row # 1=2.500000 STOCK row # 1=2000 1/2 ",
         {}},
        {{{"500", "800", "1"}}, {{"1000", "2000", "1"}}, "-1", "Invalid number: Cut thickness=-1 (", {}},
        {{{"100", "50", "200000"}}, {{"2800", "2070", "10"}}, "5", "Too many pieces and sheets", {}},
    };
    for (const status_case& c : cases)
    {
        SCOPED_TRACE(c.message);
        main_window->clear_parts_grid();
        set_grid(main_window->parts_grid, c.parts);
        main_window->clear_stock_grid();
        set_grid(main_window->stock_grid, c.stock);
        ASSERT_TRUE(
            analyzer->technical_parameters->rectangular.cutter_thickness.parse(c.cutter_thickness, '.'));
        prompted.messages.clear();
        press_start();
        ASSERT_EQ(prompted.messages.size(), 1u);
        EXPECT_EQ(prompted.messages[0].text.substr(0, c.message.size()), c.message);
        EXPECT_EQ(prompted.messages[0].caption, "Info");
        expect_plan_valid();
        for (int row = 0; row < static_cast<int>(c.parts.size()); ++row)
        {
            const bool red = std::find(c.red_rows.begin(), c.red_rows.end(), row) != c.red_rows.end();
            EXPECT_EQ(main_window->parts_grid->GetCellBackgroundColour(row, 0), red ? *wxRED : *wxWHITE)
                << "row " << row;
        }
    }
}

// The marks name the rows of the plan shown: they move with the rows when
// Accept and Undo refill the grid, and go when a run places everything.
TEST_F(gui_results_test, the_red_marks_follow_the_rows_through_accept_undo_and_a_later_full_run)
{
    main_window->clear_parts_grid();
    // Row 2 is too big for the stock; the blank row 1 holds no part.
    set_grid(main_window->parts_grid,
             {{"500", "800", "1"}, {"", "", ""}, {"3000", "3000", "1"}, {"400", "300", "2"}});
    main_window->clear_stock_grid();
    set_grid(main_window->stock_grid, {{"1000", "2000", "1"}});
    press_start();
    ASSERT_EQ(analyzer->get_run_summary().status, run_status_parts_not_placed);
    EXPECT_EQ(red_rows(), std::vector<int>{2});

    // Accepted: the grid holds the parts still to cut, the big one first.
    press_button(main_window->accept_button);
    settle_windows();
    ASSERT_EQ(ui_state.result_state, 2);
    ASSERT_EQ(main_window->parts_grid->GetCellValue(0, 0), "3000");
    EXPECT_EQ(red_rows(), std::vector<int>{0});

    // Undone: the parts as they were, without the blank row.
    press_button(main_window->accept_button);
    settle_windows();
    ASSERT_EQ(main_window->parts_grid->GetCellValue(1, 0), "3000");
    EXPECT_EQ(red_rows(), std::vector<int>{1});

    // Every piece placed: no mark is left.
    set_grid(main_window->parts_grid, {{"500", "800", "1"}, {"300", "300", "1"}});
    prompted.messages.clear();
    press_start();
    ASSERT_EQ(analyzer->get_run_summary().status, run_status_done);
    EXPECT_EQ(red_rows(), std::vector<int>{});

    // Marks again, then the results thrown away: none is left.
    set_grid(main_window->parts_grid, {{"500", "800", "1"}, {"3000", "3000", "1"}});
    press_start();
    EXPECT_EQ(red_rows(), std::vector<int>{1});
    main_window->throw_results_away();
    EXPECT_EQ(red_rows(), std::vector<int>{});
}

TEST_F(gui_results_test, a_worker_that_cannot_start_leaves_no_dialog_and_says_so)
{
    const int shown = progress_dialogs_shown;
    main_window->start_worker_thread = [](wxThread&) { return wxTHREAD_NO_RESOURCE; };
    t_kept_log errors;
    wxLog* const before = wxLog::SetActiveTarget(&errors);
    press_start();
    wxLog::SetActiveTarget(before);
    EXPECT_EQ(progress_dialogs_shown, shown);
    EXPECT_TRUE(prompted.messages.empty()) << "the toolkit's error log tells it, no message box";
    EXPECT_EQ(errors.errors, std::vector<std::string>{"Can't create the analyzer!"});
    EXPECT_FALSE(main_window->run_timer->IsRunning());
    EXPECT_EQ(main_window->worker_thread, nullptr);
    EXPECT_TRUE(ui_state.run_done);
    EXPECT_TRUE(analyzer->is_idle());

    // The next start works.
    main_window->start_worker_thread = [](wxThread& thread) { return thread.Run(); };
    press_start();
    EXPECT_EQ(progress_dialogs_shown, shown + 1);
    EXPECT_FALSE(analyzer->result_sheets.empty());
}

// An engine that throws on the worker thread (memory gone in the middle of a
// search) ends the run: the progress window closes, the reason is told in
// the user's language and the next Start plans as before. A Cancel pressed
// meanwhile keeps neither the window waiting nor the reason untold, whether
// it comes before the fault or after it, with the window still up until the
// run timer's next tick. The worker waits at the fault for the test, so that
// each order is certain however busy the machine is.
TEST_F(gui_results_test, a_worker_fault_closes_the_progress_window_and_says_why)
{
    for (const bool cancel_first : {true, false})
    {
        SCOPED_TRACE(cancel_first ? "Cancel, then the fault" : "the fault, then Cancel");
        load_long_project();
        std::atomic<int> faults{0};
        t_worker_gate fault;
        main_window->worker_progress = [&]
        {
            count_progress_tick();
            if (!analyzer->rectangular_engine.is_idle())
            {
                fault.wait();
                ++faults;
                throw std::bad_alloc();
            }
        };
        select_ui_language("German");
        bool cancelled_while_shown = false;
        const auto cancel = [&]
        {
            cancelled_while_shown = progress_dialog && progress_dialog->IsModal();
            press_button(progress_dialog->cancel_button);
        };
        // After the fault the run timer's tick, which would close the window,
        // is held back until the Cancel has been pressed.
        t_when at_the_fault([&] { return fault.is_reached(); },
                            [&]
                            {
                                if (cancel_first)
                                    cancel();
                                else
                                    main_window->run_timer->Stop();
                                fault.open();
                            });
        t_when after_the_fault([&] { return !cancel_first && faults == 1 && ui_state.run_done.load(); },
                               [&]
                               {
                                   cancel();
                                   main_window->run_timer->Start(50);
                               });
        prompted.messages.clear();
        press_start();
        select_ui_language("English");
        main_window->worker_progress = count_progress_tick;
        EXPECT_TRUE(cancelled_while_shown);
        EXPECT_EQ(faults, 1);
        ASSERT_NE(progress_dialog, nullptr);
        EXPECT_FALSE(progress_dialog->IsModal());
        EXPECT_FALSE(main_window->run_timer->IsRunning());
        EXPECT_TRUE(ui_state.run_done);
        EXPECT_TRUE(analyzer->is_idle());
        EXPECT_TRUE(analyzer->result_sheets.empty());
        EXPECT_TRUE(sheet_buttons().empty());
        EXPECT_FALSE(main_window->accept_button->IsEnabled());
        ASSERT_EQ(prompted.messages.size(), 1u);
        EXPECT_EQ(prompted.messages[0].text,
                  "Die Optimierung kann nicht fortgesetzt werden: es ist nicht genug "
                  "Speicher vorhanden. Es wurde nichts optimiert.");

        // The program goes on: the next Start plans.
        analyzer->technical_parameters->rectangular.optimization_level = 1;
        prompted.messages.clear();
        press_start();
        EXPECT_FALSE(progress_dialog->IsModal());
        EXPECT_TRUE(prompted.messages.empty());
        EXPECT_FALSE(analyzer->result_sheets.empty());
        expect_plan_valid();
    }
}

TEST_F(gui_results_test, an_ended_worker_never_clears_a_later_runs_thread)
{
    auto* earlier = new t_nesting_thread;
    earlier->start(main_window);
    auto* later = new t_nesting_thread;
    later->start(main_window);
    main_window->worker_thread = later;
    delete earlier;
    EXPECT_EQ(main_window->worker_thread, later);
    delete later;
    EXPECT_EQ(main_window->worker_thread, nullptr);
}

// However the close is asked for while a long run is shown, the run is
// stopped, the window waits for the worker and then closes as usual.
void close_during_a_long_run(const std::function<void()>& request)
{
    load_long_project();
    std::filesystem::remove(user_paths.stock_file);
    int requests_during_run = 0;
    main_window->Bind(wxEVT_CLOSE_WINDOW,
                      [&](wxCloseEvent& event)
                      {
                          if (progress_dialog && progress_dialog->IsModal())
                              ++requests_during_run;
                          event.Skip();
                      });
    // The request comes while the worker waits at its second tick: during
    // the run, however busy the machine is.
    t_worker_gate gate;
    main_window->worker_progress = waiting_at_tick(2, gate);
    bool vetoed_while_running = false;
    t_when close([&] { return gate.is_reached() && progress_dialog && progress_dialog->IsModal(); },
                 [&]
                 {
                     request();
                     vetoed_while_running = main_window != nullptr && progress_dialog->IsModal();
                     gate.open();
                 });
    press_start();
    settle_windows();
    EXPECT_TRUE(vetoed_while_running);
    EXPECT_EQ(requests_during_run, 1) << "the request reached the window during the run";
    EXPECT_EQ(main_window, nullptr);
    EXPECT_EQ(progress_dialog, nullptr);
    EXPECT_TRUE(ui_state.run_done);
    EXPECT_TRUE(analyzer->is_idle());
    EXPECT_TRUE(std::filesystem::exists(user_paths.stock_file));
    for (const t_message& message : prompted.messages)
        EXPECT_EQ(message.kind, t_message_kind::question)
            << "a closing window reports no run summary: " << message.text;
}

TEST_F(gui_results_test, closing_during_a_run_stops_it_and_closes_once_the_worker_has_ended)
{
    close_during_a_long_run([] { main_window->Close(false); });
}

// The progress window is modal: neither GTK nor the toolkit hand the main
// window a close request from the window manager meanwhile.
TEST_F(gui_results_test, closing_by_the_window_manager_during_a_run_stops_it_and_closes_after_it)
{
    close_during_a_long_run([] { send_close_request(*main_window); });
}

// The window manager's close stops the run; "Cancel" to saving the parts
// keeps the window open on the stopped run's plan, which then says what a
// run stopped by the progress window's Cancel says: not all pieces were
// planned, and the rows of those left over are red.
TEST_F(gui_results_test, a_close_cancelled_after_it_stopped_the_run_shows_the_run_as_stopped)
{
    load_long_project();
    ui_state.parts_modified = true;
    // The run waits at its first step until the close has asked it to stop:
    // stopped by the close, whatever the machine's speed, never ended first.
    std::atomic<bool> close_sent{false};
    main_window->worker_progress = [&close_sent]
    {
        count_progress_tick();
        if (analyzer->rectangular_engine.is_idle())
            return;
        if (!close_sent.exchange(true))
            wxTheApp->CallAfter([] { send_close_request(*main_window); });
        for (int i = 0; i < 6000 && !analyzer->is_stop_requested(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    };
    prompted.answers = {t_message_answer::cancel};
    prompted.messages.clear();
    press_start();
    main_window->worker_progress = count_progress_tick;

    ASSERT_NE(main_window, nullptr) << "the close was cancelled";
    EXPECT_TRUE(ui_state.run_done);
    ASSERT_EQ(analyzer->get_run_summary().status, run_status_parts_not_placed) << "stopped by the close";
    expect_plan_valid();
    std::vector<std::string> shown;
    for (const t_message& message : prompted.messages)
        shown.push_back(message.caption + ": " + message.text.substr(0, 40));
    const std::vector<std::string> asked_then_told = {
        std::string("info: ") + std::string(txt_do_you_want_to_save).substr(0, 40),
        std::string("Info: ") + std::string(txt_not_all_pieces_have_been).substr(0, 40)};
    EXPECT_EQ(shown, asked_then_told);
    EXPECT_FALSE(red_rows().empty()) << "the parts left over are marked";
    EXPECT_TRUE(main_window->accept_button->IsEnabled());
}

// A part larger than every sheet: the run ends with its message. The window
// manager's close request while the message is up leaves the window to the
// message, and the window closes once it is answered, saving the stock; a
// close then cancelled ("Cancel" to saving the parts) tells nothing again.
TEST_F(gui_results_test, closing_while_the_runs_message_is_up_closes_after_it)
{
    main_window->clear_parts_grid();
    set_grid(main_window->parts_grid, {{"3000", "3000", "1"}});
    main_window->clear_stock_grid();
    set_grid(main_window->stock_grid, {{"2440", "1220", "5"}});
    std::filesystem::remove(user_paths.stock_file);
    int run_messages = 0;
    prompted.while_shown = [&](const t_message& message)
    {
        if (message.caption != "Info")
            return;
        ++run_messages;
        const t_close_events closes(main_window);
        send_close_request(*main_window);
        // A real message box runs GTK's event loop until it is answered: the
        // close request comes through it, and its idle time deletes a window
        // whose close was decided. Answered once the window has handled the
        // request, however late a busy machine hands it over; a request
        // that never comes is given up after a minute.
        wxGUIEventLoop message_loop;
        const auto given_up = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        const t_when answered([&] { return closes.count > 0 || std::chrono::steady_clock::now() > given_up; },
                              [&message_loop] { message_loop.Exit(); });
        message_loop.Run();
        EXPECT_EQ(closes.count, 1)
            << "close requests the window handled within a minute while its run's message was up";
        EXPECT_TRUE(main_window && !wxTheApp->IsScheduledForDestruction(main_window))
            << "the window went while its run's message was up";
    };
    for (const bool cancelled : {true, false})
    {
        SCOPED_TRACE(cancelled ? "close cancelled" : "close");
        ui_state.parts_modified = cancelled;
        prompted.answers = {t_message_answer::cancel};
        run_messages = 0;
        press_start();
        settle_windows();
        EXPECT_EQ(run_messages, 1) << "the run told once";
        EXPECT_EQ(main_window != nullptr, cancelled) << "closed once the message was answered";
    }
    prompted.while_shown = nullptr;
    EXPECT_TRUE(std::filesystem::exists(user_paths.stock_file));
}
} // namespace
