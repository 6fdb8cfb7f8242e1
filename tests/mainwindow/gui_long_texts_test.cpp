// A project whose one piece label is a megabyte in six scripts, a letter of
// sixty thousand marks or a line of characters with their marks opens
// through Project > Open with the label laid out only as far as the window
// can show it (the diagram's piece texts, the parts grid's cell), and kept
// whole; the diagram zoomed by the wheel to its top lays out no more of it.

#include "app/laid_out_texts.h"
#include "app/temporary_folder.h"
#include "core/visible_text.h"
#include "dialogs/project_save_load_options_window.h"
#include "dialogs/project_selector_window.h"
#include "drawing/device_mapping.h"
#include "drawing/renderer.h"
#include "gui_results_support.h"
#include "support/long_label_project.h"
#include "support/long_texts.h"

#include <X11/extensions/XTest.h>
#include <cmath>
#include <gdk/gdkx.h>
#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/uiaction.h>

namespace
{
using gui_long_texts_test = gui_sample_window_test;

// Opens the testers' project of one piece labelled `label` through Project >
// Open, the diagram showing the piece's label or not; the stock row and its
// board labelled `board_label`.
void open_labelled_project(const std::string& label, bool label_drawn, const std::string& board_label = "")
{
    const t_temporary_folder folder;
    const std::string path = folder / "long.xml";
    std::string failure;
    t_analyzer plan;
    labelled_plan(plan, label);
    plan.stock->rows[0].label = board_label.c_str();
    plan.result_sheets[0].board.label = plan.stock->rows[0].label;
    ASSERT_TRUE(save_plan_project(plan, path, &failure)) << failure;
    t_interface_settings& settings = interface_config.interface_settings;
    settings.show_part_label_2d = label_drawn;
    settings.show_customer_name = false;
    settings.show_part_size_2d = false;
    modal_answer_of_test = [](wxDialog* dialog)
    {
        return dynamic_cast<t_project_selector_window*>(dialog) ? t_project_selector_window::open_result
                                                                : static_cast<int>(wxID_OK);
    };
    prompted.file_answers = {path};
    forget_laid_out_texts();
    press_button(main_window->project_button);
    main_window->Refresh();
    main_window->Update();
    settle_windows();
    modal_answer_of_test = nullptr;
    ASSERT_NE(ui_state.current_sheet, nullptr);
    ASSERT_EQ(ui_state.current_sheet->pieces.size(), 1u);
}

// The most characters a one-line cell of the grids shows: a line across the screen.
std::size_t characters_across_the_screen()
{
    return characters_in_line(wxDisplay(main_window).GetGeometry().GetWidth());
}

// The most characters of a piece's text the diagram shows: twice its larger side.
std::size_t characters_in_the_diagram()
{
    const wxSize canvas = main_window->diagram_canvas->GetClientSize();
    return characters_in_line(2.0 * std::max(canvas.GetWidth(), canvas.GetHeight()));
}

std::string acute_accented(const char* letter, std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += std::string(letter) + "\xCC\x81";
    return text;
}

// Where the shown sheet's corner at the origin and the one opposite lie on
// the diagram canvas.
std::pair<t_device_point, t_device_point> shown_sheet_corners()
{
    const t_device_mapping view = main_window->diagram_view();
    const t_result_sheet& sheet = *ui_state.current_sheet;
    return {view.map(0, 0), view.map(sheet.board.length.to_double(), sheet.board.width.to_double())};
}

TEST_F(gui_long_texts_test, a_long_label_opens_laid_out_only_as_far_as_the_window_shows_it)
{
    struct t_case
    {
        const char* name;
        std::string label;
        bool label_drawn;
        // The longest start of it laid out, bytes.
        std::size_t most;
    };
    const std::size_t seen = std::max(characters_across_the_screen(), characters_in_the_diagram());
    const std::string line_of_marks = acute_accented("e", characters_across_the_screen());
    // A letter keeps its first 30 marks. The line of characters each with
    // its mark (three bytes, two code points) fits a one-line cell across the
    // screen: the grid lays it out whole. It is left out of the diagram,
    // which would lay it out whole too.
    const t_case cases[] = {
        {"a megabyte in six scripts", megabyte_label(), true, visible_start(megabyte_label(), seen).size()},
        {"a letter of sixty thousand marks", "a" + acute_accented("", 60000), true, 1 + 30 * 2},
        {"a line of characters with their marks", line_of_marks, false, line_of_marks.size()},
    };
    for (const t_case& c : cases)
    {
        SCOPED_TRACE(c.name);
        open_labelled_project(c.label, c.label_drawn);
        EXPECT_LE(longest_laid_out_text(), c.most + 64) << "of a label of " << c.label.size();
        if (!c.label_drawn)
        {
            EXPECT_EQ(longest_laid_out_text(), c.most) << "a label a cell shows whole is laid out whole";
        }
        // Alone on its piece, the label is drawn from its start.
        bool drawn = false;
        const std::string shown = visible_line(c.label, characters_in_the_diagram());
        for (const t_drawing_layer& layer : ui_state.drawing.layers)
            for (const t_drawing_text& text : layer.texts)
                if (text.text.size() > 50)
                {
                    EXPECT_EQ(shown.compare(0, text.text.size(), text.text), 0);
                    drawn = true;
                }
        EXPECT_EQ(drawn, c.label_drawn);
        // The grid, the plan and what they give back keep it whole.
        const int label_column = interface_config.parts_columns[0].Label;
        EXPECT_EQ(main_window->parts_grid->GetCellValue(0, label_column).utf8_string(), c.label);
        EXPECT_EQ(ui_state.current_sheet->pieces[0].label.str(), c.label);
        t_parts_list parts;
        main_window->read_parts_grid(parts);
        ASSERT_EQ(parts.count(), 1);
        EXPECT_EQ(parts.rows[0].label.str(), c.label);
    }
}

TEST_F(gui_long_texts_test, the_wheel_zooms_a_long_label_to_the_top_laying_out_no_more_of_it)
{
    open_labelled_project(megabyte_label(), true);
    // The pointer rests on the diagram, the wheel turns up to the top zoom.
    wxUIActionSimulator pointer;
    wxWindow* canvas = main_window->diagram_canvas;
    pointer.MouseMove(
        canvas->ClientToScreen(wxPoint(canvas->GetClientSize().x / 2, canvas->GetClientSize().y / 2)));
    settle_windows();
    int turns = 0;
    const auto count_turn = [&](wxMouseEvent& event)
    {
        ++turns;
        event.Skip();
    };
    canvas->Bind(wxEVT_MOUSEWHEEL, count_turn);
    const int needed = 10 * ui_state.base_zoom - ui_state.zoom_level;
    Display* display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    forget_laid_out_texts();
    for (int turn = 0; turn < needed; ++turn)
    {
        XTestFakeButtonEvent(display, 4, True, CurrentTime);
        XTestFakeButtonEvent(display, 4, False, CurrentTime);
    }
    XFlush(display);
    ASSERT_TRUE(settle_until([&] { return turns == needed; })) << turns << " turns reached the diagram";
    canvas->Unbind(wxEVT_MOUSEWHEEL, count_turn);
    main_window->Update();
    settle_windows();
    ASSERT_EQ(ui_state.zoom_level, 10 * ui_state.base_zoom);

    // The label is laid out no further than twice the diagram's side shows,
    // at every turn as at the first, and drawn from its start on its piece,
    // at least as far: centred there, it runs past the diagram's edges.
    const std::string shown = visible_line(megabyte_label(), characters_in_the_diagram());
    EXPECT_LE(longest_laid_out_text(), shown.size());
    const wxSize area = canvas->GetClientSize();
    wxClientDC dc(canvas);
    t_dc_text_measurer measurer(dc);
    std::size_t drawn = 0;
    for (const t_drawing_layer& layer : ui_state.drawing.layers)
        for (const t_drawing_text& text : layer.texts)
            if (text.text.size() > 50)
            {
                EXPECT_EQ(shown.compare(0, text.text.size(), text.text), 0);
                EXPECT_GE(measurer.text_width(text.text.c_str(), text.font, 1.0),
                          2.0 * std::max(area.GetWidth(), area.GetHeight()))
                    << "pixels of the label drawn, " << text.text.size() << " bytes";
                ++drawn;
            }
    EXPECT_EQ(drawn, 1u);
}

// The sheet's title shows its board's label as the other labels are shown:
// on one line, each letter with its first 30 marks. Where a person looks,
// nothing is drawn above the sheet but its length, whatever the label, and
// nothing below the title's one line: no column of stacked marks running up
// through the sheet, no second line of the label.
TEST_F(gui_long_texts_test, a_board_label_is_drawn_in_the_sheet_title_on_one_line_with_thirty_marks_a_letter)
{
    const std::vector<t_shown_label> cases = board_labels();
    int short_label_ink_above = -1;
    for (const t_shown_label& c : cases)
    {
        SCOPED_TRACE(c.name);
        open_labelled_project("door", false, c.label);
        // The title's lines as drawn, after the sheet's two sizes.
        const t_drawing_layer& texts = ui_state.drawing.layers.at(1);
        ASSERT_GE(texts.texts.size(), 3u);
        std::vector<std::string> title;
        for (std::size_t i = 2; i < texts.texts.size(); ++i)
            title.push_back(texts.texts[i].text);
        EXPECT_EQ(title_fault(title, c.shown), "");
        const t_font_record& title_font = texts.texts[2].font;

        // On the screen: the sheet's box, the one line of the title below it.
        wxWindow* canvas = main_window->diagram_canvas;
        const auto [low, high] = shown_sheet_corners();
        wxClientDC dc(canvas);
        t_dc_text_measurer measurer(dc);
        const int line_height = static_cast<int>(std::ceil(measurer.text_height("W", title_font, 1.0)));
        const wxImage shot =
            capture_window(canvas, std::string("long_board_label_") + std::to_string(&c - &cases.front()));
        // The canvas's border left out.
        const int width = shot.GetWidth() - 6;
        const int ink_above = coloured_pixels(shot, wxRect(3, 3, width, high.y - 4));
        const int below_title = low.y + line_height + 2;
        ASSERT_LT(below_title, shot.GetHeight() - 3) << "the panel shows room below the title";
        EXPECT_EQ(coloured_pixels(shot, wxRect(3, below_title, width, shot.GetHeight() - 3 - below_title)), 0)
            << "drawn below the title's line";
        if (short_label_ink_above < 0)
        {
            ASSERT_GT(ink_above, 0) << "the sheet's length above it";
            short_label_ink_above = ink_above;
        }
        EXPECT_EQ(ink_above, short_label_ink_above) << "drawn above the sheet besides its length";
    }
}

// A board's label of 5 000 characters leaves the sheet title's figures whole
// on the title's one line, inside the sheet's width on the panel: the label
// is cut to the room left, with an ellipsis. The title broke after the
// quantity and centred its second line, the covered area and the label, on
// the sheet: it ran off the panel on both sides, and the covered area
// showed nowhere.
TEST_F(gui_long_texts_test, a_board_label_of_any_length_leaves_the_sheet_titles_figures_whole_on_the_panel)
{
    std::string label;
    while (label.size() < 5000)
        label += "Oak board ";
    open_labelled_project("door", false, label);
    const t_drawing_layer& texts = ui_state.drawing.layers.at(1);
    ASSERT_EQ(texts.texts.size(), 3u) << "the sheet's two sizes and the title's one line";
    const t_drawing_text& title = texts.texts[2];
    const std::string figures = "Quantity=1 Area of utilized parts=";
    EXPECT_EQ(title.text.rfind(figures, 0), 0u) << title.text;
    EXPECT_NE(title.text.find("%  Oak board"), std::string::npos) << title.text;
    const std::string ellipsis = "\xE2\x80\xA6";
    ASSERT_GT(title.text.size(), ellipsis.size());
    EXPECT_EQ(title.text.substr(title.text.size() - ellipsis.size()), ellipsis);

    // On the screen the line lies within the sheet's width, which lies
    // within the panel; nothing is drawn beside the sheet at the title's
    // height, where a line running off the panel would show.
    wxWindow* canvas = main_window->diagram_canvas;
    const auto [low, high] = shown_sheet_corners();
    wxClientDC dc(canvas);
    t_dc_text_measurer measurer(dc);
    const double width = measurer.text_width(title.text.c_str(), title.font, 1.0);
    const int line_height = static_cast<int>(std::ceil(measurer.text_height("W", title.font, 1.0)));
    const int start = main_window->diagram_view().map(title.x, title.y).x;
    EXPECT_GE(start, low.x - 1);
    EXPECT_LE(start + width, high.x + 1);
    EXPECT_GE(low.x, 0);
    EXPECT_LE(high.x, canvas->GetClientSize().GetWidth());
    const wxImage shot = capture_window(canvas, "long_board_label_of_5000_characters");
    // The title's line and one more below, as far as the panel shows them
    // inside its border.
    const wxRect rows(3, low.y + 1, shot.GetWidth() - 6,
                      std::min(2 * line_height, shot.GetHeight() - 4 - low.y));
    ASSERT_GT(coloured_pixels(shot, rows), 0) << "the title drawn";
    const wxRect left(rows.x, rows.y, low.x - 2 - rows.x, rows.height);
    const wxRect right(high.x + 2, rows.y, rows.GetRight() - high.x - 2, rows.height);
    EXPECT_GT(left.width + right.width, 0) << "the panel shows room beside the sheet";
    EXPECT_EQ(coloured_pixels(shot, left), 0) << "drawn left of the sheet";
    EXPECT_EQ(coloured_pixels(shot, right), 0) << "drawn right of the sheet";
}
} // namespace
