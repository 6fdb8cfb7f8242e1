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

#include <fcntl.h>
#include <unistd.h>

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

// Every button and check at least as wide as its caption needs and inside its
// panel; no two controls of one panel overlapping.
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

// What the toolkit writes to the standard error while `steps` run.
template <typename t_steps> std::string standard_error_of(t_steps steps)
{
    const std::filesystem::path path = std::filesystem::path(make_test_home()) / "stderr.txt";
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, STDERR_FILENO);
    close(file);
    steps();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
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

} // namespace
