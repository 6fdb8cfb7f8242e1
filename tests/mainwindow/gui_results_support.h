#pragma once
// Shared by the GUI tests of the run and the results view: the program on the
// sample project of a first start with quick engine settings, and the events
// a user's clicks, checks and wheel turns send.

#include "app/gui_program.h"
#include "gui_sample_window.h"

#include "drawing/ui_state.h"
#include "mainwindow/main_quil_window.h"
#include "shell/program_globals.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/panel.h>
#include <wx/tglbtn.h>
#include <wx/timer.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

// Runs `action` once, `milliseconds` after it is made, inside whatever modal
// loop is running then (GTK's own loop of a message box included).
class t_later : public wxTimer
{
  public:
    t_later(int milliseconds, std::function<void()> action) : action(std::move(action))
    {
        StartOnce(milliseconds);
    }
    void Notify() override { action(); }

  private:
    std::function<void()> action;
};

// Runs `action` once, as soon as `ready` holds, looked at every few
// milliseconds inside whatever event loop is running (a modal window's
// included): for a step that must follow an event of the run, however long a
// busy machine makes it wait.
class t_when : public wxTimer
{
  public:
    t_when(std::function<bool()> ready, std::function<void()> action)
        : ready(std::move(ready)), action(std::move(action))
    {
        Start(5);
    }
    void Notify() override
    {
        if (!ready())
            return;
        Stop();
        action();
    }

  private:
    std::function<bool()> ready;
    std::function<void()> action;
};

// Where the worker waits, inside a progress tick, until the test lets it go
// on: what the test does meanwhile (a Cancel, a close, a look at the progress
// window) comes while the run certainly goes on, at a known step of it.
class t_worker_gate
{
  public:
    // On the worker thread; a minute at the most, against a test that never
    // opens it.
    void wait()
    {
        reached.store(true);
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!opened.load() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    bool is_reached() const { return reached.load(); }
    void open() { opened.store(true); }

  private:
    std::atomic<bool> reached{false};
    std::atomic<bool> opened{false};
};

// The worker's progress, counted as the program counts it, with the worker
// waiting at `gate` at its `step`-th tick of the run.
inline std::function<void()> waiting_at_tick(int step, t_worker_gate& gate)
{
    return [step, &gate]
    {
        count_progress_tick();
        if (ui_state.tick_count.load() == step)
            gate.wait();
    };
}

class gui_results_test : public gui_sample_window_test
{
  protected:
    void SetUp() override
    {
        gui_sample_window_test::SetUp();
        // Quick and repeatable: the sample's plan in a blink.
        analyzer->technical_parameters->rectangular.optimization_level = 1;
        analyzer->technical_parameters->rectangular.random_seed = 1;
    }

    // The sample's plan computed on this thread and its first sheet shown.
    void plan_and_show()
    {
        main_window->read_parts_grid(*analyzer->parts);
        main_window->read_stock_grid(*analyzer->stock);
        analyzer->prepare_run();
        analyzer->run(nullptr);
        // A plan of its own, as Start makes it, whatever an earlier test loaded.
        ui_state.results_from_project = false;
        main_window->build_sheet_buttons();
        ui_state.result_state = 1;
        main_window->enable_result_buttons();
        main_window->show_result_sheet(0);
        settle_windows();
        ASSERT_NE(ui_state.current_sheet, nullptr);
    }
};

inline void press_button(wxWindow* button)
{
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

inline void set_check(wxCheckBox* check, bool value)
{
    check->SetValue(value);
    wxCommandEvent event(wxEVT_CHECKBOX, check->GetId());
    event.SetEventObject(check);
    event.SetInt(value);
    check->GetEventHandler()->ProcessEvent(event);
}

// A click toggles the button, then the toolkit tells the window.
inline void click_toggle(wxToggleButton* button)
{
    button->SetValue(!button->GetValue());
    wxCommandEvent event(wxEVT_TOGGLEBUTTON, button->GetId());
    event.SetEventObject(button);
    event.SetInt(button->GetValue());
    button->GetEventHandler()->ProcessEvent(event);
}

inline void send_mouse(wxEventType type, int x = 0, int y = 0, int rotation = 0, bool left_down = false)
{
    wxMouseEvent event(type);
    event.SetEventObject(main_window->diagram_canvas);
    event.SetPosition(wxPoint(x, y));
    event.m_wheelRotation = rotation;
    event.m_wheelDelta = 120;
    event.SetLeftDown(left_down);
    main_window->diagram_canvas->GetEventHandler()->ProcessEvent(event);
}

inline std::vector<wxToggleButton*> sheet_buttons()
{
    std::vector<wxToggleButton*> buttons;
    for (wxWindow* child : main_window->sheet_strip->GetChildren())
        if (auto* button = dynamic_cast<wxToggleButton*>(child))
            buttons.push_back(button);
    return buttons;
}

using t_rows = std::vector<std::vector<std::string>>;

// Typed into the grid's first rows and columns, as a user would.
inline void set_grid(wxGrid* grid, const t_rows& rows)
{
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            grid->SetCellValue(static_cast<int>(r), static_cast<int>(c), wxString::FromUTF8(rows[r][c]));
}

// The rows of the parts grid whose cells (the colour column aside) are red.
inline std::vector<int> red_rows()
{
    std::vector<int> rows;
    wxGrid* grid = main_window->parts_grid;
    const int colour_column = interface_config.parts_columns[0].Color;
    for (int row = 0; row < grid->GetNumberRows(); ++row)
        for (int column = 0; column < grid->GetNumberCols(); ++column)
            if (column != colour_column && grid->GetCellBackgroundColour(row, column) == *wxRED)
            {
                rows.push_back(row);
                break;
            }
    return rows;
}

inline std::vector<std::vector<std::string>> grid_texts(wxGrid* grid)
{
    std::vector<std::vector<std::string>> rows(grid->GetNumberRows());
    for (int r = 0; r < grid->GetNumberRows(); ++r)
        for (int c = 0; c < grid->GetNumberCols(); ++c)
            rows[r].push_back(grid->GetCellValue(r, c).utf8_string());
    return rows;
}

// Pixels of the image inside rect that are neither white nor near white.
inline int coloured_pixels(const wxImage& image, const wxRect& rect)
{
    int count = 0;
    for (int y = rect.y; y < rect.GetBottom() && y < image.GetHeight(); ++y)
        for (int x = rect.x; x < rect.GetRight() && x < image.GetWidth(); ++x)
            if (image.GetRed(x, y) < 200 || image.GetGreen(x, y) < 200 || image.GetBlue(x, y) < 200)
                ++count;
    return count;
}

inline wxRect rect_in_frame(wxWindow* window)
{
    wxRect rect = window->GetScreenRect();
    rect.Offset(-main_window->GetScreenPosition());
    return rect;
}
