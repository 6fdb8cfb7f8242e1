// The main window's layout in every interface language, as the user sees it:
// buttons and checks as wide as their captions need, inside their panels and
// clear of each other after each change of language, in both page
// arrangements and with the sash dragged as far as it goes either way; the
// sheet title whole on the narrowest diagram; grid columns as wide as their
// captions with the last one reachable by scrolling; and no GTK warnings of
// squeezed controls at start.

#include "app/gui_program.h"
#include "gui_results_support.h"
#include "gui_sample_window.h"

#include "app/ui_language.h"
#include "drawing/device_mapping.h"
#include "mainwindow/main_quil_window.h"
#include "model/result_sheet.h"
#include "shell/program_globals.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/notebook.h>
#include <wx/scrolwin.h>
#include <wx/splitter.h>
#include <wx/stattext.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{

std::string name_of(wxWindow* window)
{
    return window->GetLabel().utf8_string() + " (" +
           wxString(window->GetClassInfo()->GetClassName()).utf8_string() + ")";
}

// The controls on the screen under `window`, dialogs left out.
void collect_controls(wxWindow* window, std::vector<wxWindow*>& controls)
{
    for (wxWindow* child : window->GetChildren())
    {
        if (child->IsTopLevel() || !child->IsShownOnScreen())
            continue;
        if (dynamic_cast<wxButton*>(child) || dynamic_cast<wxCheckBox*>(child) ||
            dynamic_cast<wxStaticText*>(child) || dynamic_cast<wxGrid*>(child))
            controls.push_back(child);
        else
            collect_controls(child, controls);
    }
}

// Every button and check at least as wide and as high as its caption needs
// and inside its panel; no two controls of one panel overlapping.
void expect_controls_laid_out(const std::string& where)
{
    std::vector<wxWindow*> controls;
    collect_controls(main_window, controls);
    ASSERT_GT(controls.size(), 20u) << where;
    for (wxWindow* control : controls)
    {
        const wxRect rect = control->GetRect();
        if (dynamic_cast<wxButton*>(control) || dynamic_cast<wxCheckBox*>(control))
        {
            EXPECT_GE(rect.width, control->GetBestSize().GetWidth()) << where << ": " << name_of(control);
            EXPECT_GE(rect.width, control->GetTextExtent(control->GetLabel()).GetWidth())
                << where << ": " << name_of(control);
            EXPECT_GE(rect.height, control->GetBestSize().GetHeight()) << where << ": " << name_of(control);
        }
        // Sheet buttons scroll in their strip.
        if (!dynamic_cast<wxScrolledWindow*>(control->GetParent()) && !dynamic_cast<wxStaticText*>(control))
        {
            const wxSize room = control->GetParent()->GetClientSize();
            EXPECT_TRUE(rect.x >= 0 && rect.GetRight() < room.GetWidth() &&
                        rect.GetBottom() < room.GetHeight())
                << where << ": " << name_of(control) << " leaves its panel";
        }
        for (wxWindow* other : controls)
        {
            if (other == control || other->GetParent() != control->GetParent())
                continue;
            EXPECT_FALSE(rect.Intersects(other->GetRect()))
                << where << ": " << name_of(control) << " overlaps " << name_of(other);
        }
    }
}

// Every column at least as wide as its caption in the label font, and the
// last one whole on the screen once scrolled to.
void expect_columns_fit(wxGrid* grid, const std::string& where)
{
    wxClientDC dc(grid->GetGridColLabelWindow());
    dc.SetFont(grid->GetLabelFont());
    for (int column = 0; column < grid->GetNumberCols(); ++column)
    {
        const wxString caption = grid->GetColLabelValue(column);
        EXPECT_GE(grid->GetColSize(column), dc.GetMultiLineTextExtent(caption).GetWidth() + 4)
            << where << ": column " << caption.utf8_string();
    }
    const int last = grid->GetNumberCols() - 1;
    grid->MakeCellVisible(0, last);
    settle_windows();
    const wxRect cell = grid->CellToRect(0, last);
    const wxPoint shown = grid->CalcScrolledPosition(cell.GetTopLeft());
    EXPECT_GE(shown.x, 0) << where;
    EXPECT_LE(shown.x + cell.width, grid->GetGridWindow()->GetClientSize().GetWidth()) << where;
    grid->MakeCellVisible(0, 0);
}

using gui_layout_test = gui_sample_window_test;

TEST_F(gui_layout_test, every_language_fits_its_captions_side_by_side)
{
    for (const t_ui_language& language : ui_languages)
    {
        select_ui_language(language.name);
        main_window->set_texts();
        settle_windows();
        expect_controls_laid_out(language.name);
        expect_columns_fit(main_window->parts_grid, std::string(language.name) + " parts");
        expect_columns_fit(main_window->stock_grid, std::string(language.name) + " stock");
    }
    select_ui_language("English");
    main_window->set_texts();
}

TEST_F(gui_layout_test, long_captions_fit_on_both_tabbed_pages)
{
    main_window->two_panels_check->SetValue(true);
    main_window->arrange_pages(true);
    settle_windows();
    for (const char* language : {"German", "Greek", "Russian", "English"})
    {
        select_ui_language(language);
        main_window->set_texts();
        for (int page : {0, 1})
        {
            main_window->notebook->SetSelection(page);
            settle_windows();
            expect_controls_laid_out(std::string(language) + " page " + std::to_string(page));
        }
    }
    capture_window(main_window, "main_window_tabbed_results_english");
}

// A sash dragged toward the results makes their rows wrap; the rows below
// keep the height of their controls.
TEST_F(gui_layout_test, controls_keep_their_height_after_the_sash_moves)
{
    for (int position : {1000, 1200, 500})
    {
        main_window->main_splitter->SetSashPosition(position);
        settle_windows();
        for (wxWindow* control : std::vector<wxWindow*>{
                 main_window->original_button, main_window->move_piece_check, main_window->accept_button})
            EXPECT_GE(control->GetSize().GetHeight(), control->GetBestSize().GetHeight())
                << position << ": " << name_of(control);
        expect_controls_laid_out("sash at " + std::to_string(position));
    }
}

TEST(gui_layout_start, no_control_is_squeezed_below_its_size_at_start_or_after_a_language_change)
{
    const std::string warnings = standard_error_of(
        []
        {
            start_test_program();
            ASSERT_NE(main_window, nullptr);
            size_main_window();
            for (const char* language : {"Greek", "English"})
            {
                select_ui_language(language);
                main_window->set_texts();
                settle_windows();
            }
        });
    EXPECT_EQ(warnings.find("Negative content"), std::string::npos) << warnings;
    EXPECT_EQ(warnings.find("assertion 'size >= 0'"), std::string::npos) << warnings;
    stop_test_program();
}

// The rows below the sheet on the diagram, where only its title is drawn:
// ink there, and none in the outermost columns, where a title too wide for
// the diagram would run out of it.
void expect_title_whole(const std::string& screenshot)
{
    const wxImage shot = capture_window(main_window, screenshot);
    const wxRect canvas = rect_in_frame(main_window->diagram_canvas).Deflate(3);
    const int below_sheet =
        rect_in_frame(main_window->diagram_canvas).y + main_window->diagram_view().map(0, 0).y + 2;
    const wxRect title(canvas.x, below_sheet, canvas.width, canvas.GetBottom() - below_sheet);
    ASSERT_GT(title.height, 4) << screenshot;
    EXPECT_GT(coloured_pixels(shot, title), 20) << screenshot << ": no title";
    EXPECT_EQ(coloured_pixels(shot, wxRect(title.x, title.y, 4, title.height)), 0)
        << screenshot << ": cut left";
    EXPECT_EQ(coloured_pixels(shot, wxRect(title.GetRight() - 3, title.y, 4, title.height)), 0)
        << screenshot << ": cut right";
}

using gui_splitter_test = gui_results_test;

// The sash dragged as far as it goes to either side, in the languages of the
// longest captions: the narrow side keeps its controls whole, the narrowest
// diagram its title, and GTK finds nothing squeezed to complain of.
TEST_F(gui_splitter_test, the_narrowest_side_keeps_its_controls_and_the_sheet_title_whole)
{
    plan_and_show();
    const std::string warnings = standard_error_of(
        []
        {
            for (const char* language : {"Russian", "Greek", "German", "Hindi", "English"})
            {
                select_ui_language(language);
                main_window->set_texts();
                for (const auto& [side, position] :
                     {std::pair{"narrow_data", 1}, std::pair{"narrow_results", 100000}})
                {
                    const std::string where = std::string(language) + " " + side;
                    main_window->main_splitter->SetSashPosition(position);
                    settle_windows();
                    expect_controls_laid_out(where);
                    expect_title_whole(std::string("splitter_") + side + "_" + language);
                }
            }
        });
    EXPECT_EQ(warnings.find("assertion 'size >= 0'"), std::string::npos) << warnings;
    EXPECT_EQ(warnings.find("Negative content"), std::string::npos) << warnings;
}

// The title along the right side of a sheet not longer than wide: ink in the
// band right of the sheet only beside the sheet (a title longer than the
// sheet runs out past its lower corner, the sheet standing at the foot of the
// diagram), and none in the diagram's outermost columns.
void expect_side_title_whole(const std::string& screenshot)
{
    const wxImage shot = capture_window(main_window, screenshot);
    const wxPoint client =
        main_window->diagram_canvas->ClientToScreen(wxPoint(0, 0)) - main_window->GetScreenPosition();
    const wxSize size = main_window->diagram_canvas->GetClientSize();
    const t_device_mapping view = main_window->diagram_view();
    const t_result_sheet& sheet = *ui_state.current_sheet;
    const t_device_point lower_left = view.map(0, 0);
    const t_device_point upper_right =
        view.map(sheet.board.length.to_double(), sheet.board.width.to_double());
    const int band_x = client.x + upper_right.x + 3;
    const int band_width = client.x + size.GetWidth() - 1 - band_x;
    const int top = client.y + upper_right.y;
    const int bottom = client.y + lower_left.y;
    ASSERT_GT(band_width, 4) << screenshot;
    EXPECT_GT(coloured_pixels(shot, wxRect(band_x, top, band_width, bottom - top)), 20)
        << screenshot << ": no title";
    EXPECT_EQ(coloured_pixels(shot, wxRect(band_x, client.y + 1, band_width, top - 3 - client.y)), 0)
        << screenshot << ": the title runs past the sheet's upper corner";
    EXPECT_EQ(coloured_pixels(
                  shot, wxRect(band_x, bottom + 3, band_width, client.y + size.GetHeight() - 4 - bottom)),
              0)
        << screenshot << ": the title runs past the sheet's lower corner";
    EXPECT_EQ(
        coloured_pixels(shot, wxRect(client.x + size.GetWidth() - 4, client.y + 1, 4, size.GetHeight() - 2)),
        0)
        << screenshot << ": cut right";
}

// A part that leaves a square sheet partly used: the title along its side
// whole at the narrowest diagram and at the start-up sash, in the languages
// of the longest titles.
TEST_F(gui_splitter_test, the_side_title_of_a_square_sheet_stays_beside_the_sheet)
{
    main_window->clear_parts_grid();
    set_grid(main_window->parts_grid, {{"600", "312.5", "2"}});
    main_window->clear_stock_grid();
    set_grid(main_window->stock_grid, {{"1000", "1000", "2"}});
    plan_and_show();
    ASSERT_TRUE(t_fractional_number::equals(ui_state.current_sheet->board.length,
                                            ui_state.current_sheet->board.width));
    for (const char* language : {"Russian", "Greek", "English"})
    {
        select_ui_language(language);
        main_window->set_texts();
        for (const auto& [side, position] : {std::pair{"narrow_results", 100000}, std::pair{"start", 500}})
        {
            main_window->main_splitter->SetSashPosition(position);
            settle_windows();
            main_window->redraw_current_sheet();
            expect_side_title_whole(std::string("side_title_") + side + "_" + language);
        }
    }
}

// A change of language with a plan shown: the result bar and the display
// options take the rows their new captions need at once, with nothing
// resized after it (English to Greek wraps the options onto another row).
TEST_F(gui_splitter_test, the_result_rows_are_laid_out_again_right_after_a_change_of_language)
{
    plan_and_show();
    const std::pair<const char*, const char*> changes[] = {
        {"English", "Greek"}, {"Thai", "Greek"}, {"Greek", "English"}, {"English", "German"}};
    for (const int position : {750, 900, 100000})
        for (const auto& [from, to] : changes)
        {
            const std::string where = std::string(from) + " to " + to + " at " + std::to_string(position);
            select_ui_language(from);
            main_window->set_texts();
            main_window->main_splitter->SetSashPosition(position);
            settle_windows();
            select_ui_language(to);
            main_window->set_texts();
            settle_windows();
            expect_controls_laid_out(where);
        }
    capture_window(main_window, "result_rows_after_a_change_of_language");
}

// A window made smaller than its two sides need: it stops at a least size
// that holds both sides' minimum, in the language of the widest captions as
// well, and GTK finds nothing squeezed.
TEST_F(gui_layout_test, a_window_made_small_keeps_the_least_size_of_both_sides)
{
    const std::string warnings = standard_error_of(
        []
        {
            for (const char* language : {"Russian", "English"})
            {
                select_ui_language(language);
                main_window->set_texts();
                main_window->SetSize(400, 700);
                settle_windows();
                wxSplitterWindow* splitter = main_window->main_splitter;
                const int minimum = splitter->GetMinimumPaneSize();
                EXPECT_GE(main_window->data_page->GetSize().GetWidth(), minimum) << language;
                EXPECT_GE(main_window->results_page->GetSize().GetWidth(), minimum) << language;
                EXPECT_GE(splitter->GetSize().GetWidth(), 2 * minimum + splitter->GetSashSize()) << language;
                expect_controls_laid_out(std::string("small window in ") + language);
                capture_window(main_window, std::string("small_window_") + language);
            }
        });
    EXPECT_EQ(warnings.find("assertion 'size >= 0'"), std::string::npos) << warnings;
    EXPECT_EQ(warnings.find("Negative content"), std::string::npos) << warnings;
    select_ui_language("English");
    main_window->set_texts();
}

} // namespace
