// Labels of any length reach the text layout library only as far as they can
// be seen: the statistics tables, their printout, the adhesive labels and the
// printed sheets, with a label of a megabyte in six scripts and a sheet whose
// list of cuts wraps to more lines than a screen shows.

#include "app/gui_program.h"
#include "app/interface_config.h"
#include "app/laid_out_texts.h"
#include "core/visible_text.h"
#include "drawing/ui_state.h"
#include "gui_pages.h"
#include "mainwindow/visible_cells.h"
#include "printing/printout_adhesive_labels.h"
#include "printing/printout_grid.h"
#include "printing/printout_sheets.h"
#include "printing/statistics_cells.h"
#include "printing/statistics_window.h"
#include "run/analyzer.h"
#include "statistics_settings.h"
#include "support/long_label_project.h"
#include "support/long_texts.h"
#include "texts/ui_texts.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/grid.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace
{
// The label's start that a line across every screen here shows: the most of
// it any place may hand the toolkit, with room for the texts joined to it.
std::size_t screen_line_bytes()
{
    wxRect screens;
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i)
        screens.Union(wxDisplay(i).GetGeometry());
    return visible_start(megabyte_label(), characters_in_line(screens.GetWidth())).size() + 64;
}

// The testers' plan of one piece labelled `label` (the megabyte unless
// said), its stock row's, board's and customer's names too, and `cuts` cuts.
void labelled_everywhere(t_analyzer& a, int cuts, const std::string& label = megabyte_label())
{
    labelled_plan(a, label, cuts);
    a.stock->rows[0].label = label.c_str();
    a.result_sheets[0].board.label = a.stock->rows[0].label;
    a.result_sheets[0].pieces[0].customer = a.stock->rows[0].label;
    a.compute_sheet_statistics();
}

void settle()
{
    for (int i = 0; i < 10; ++i)
    {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
        wxYield();
    }
}

struct t_long_texts : testing::Test
{
    t_long_texts()
    {
        fill_ui_texts_english();
        use_default_statistics_settings(config, layout);
    }

    // The statistics window of the plan, filled, shown and painted; the
    // texts laid out counted from its filling on.
    t_statistics_quil_window* shown_statistics()
    {
        auto* window =
            new t_statistics_quil_window(nullptr, "Statistics", wxDefaultPosition, wxSize(640, 480), config);
        forget_laid_out_texts();
        window->fill_from(analyzer, layout);
        window->Show();
        window->Update();
        settle();
        return window;
    }

    t_interface_config config;
    t_interface_layout layout;
    t_analyzer analyzer;
};

TEST_F(t_long_texts, statistics_tables_hand_the_toolkit_only_what_their_cells_show_and_keep_the_texts_whole)
{
    // About 800 kB of cuts, many screens of lines in the Cuts column.
    labelled_everywhere(analyzer, 30000);
    t_statistics_quil_window* window = shown_statistics();
    window->Refresh();
    window->Update();
    settle();
    const std::size_t longest = longest_laid_out_text();

    wxGrid* cuts = window->tables[cuts_table];
    const int cuts_column = config.results_columns[0].Cuts;
    const std::string cut_list =
        window->table_text(cuts_table).cells.at(0).at(static_cast<std::size_t>(cuts_column));
    wxClientDC dc(cuts->GetGridWindow());
    dc.SetFont(cuts->GetCellFont(0, cuts_column));
    const std::size_t wrapped = characters_seen_wrapped(*cuts, dc, cuts->GetColSize(cuts_column));
    ASSERT_GT(cut_list.size(), 10 * wrapped);
    EXPECT_LE(longest, std::max(screen_line_bytes(), wrapped))
        << "of a 1 MiB label and " << cut_list.size() << " bytes of cuts";
    // The row grows to the lines of that start: taller than the screen (its
    // characters are wider than a pixel), far from the hundreds of screens
    // the whole list takes.
    const int screen_height = wxDisplay(cuts).GetGeometry().GetHeight();
    EXPECT_GT(cuts->GetRowSize(0), screen_height);
    EXPECT_LT(cuts->GetRowSize(0), 20 * screen_height);

    // The file the tables save and the grids' values keep every text whole.
    const int label_column = config.stock_columns[3].Label;
    EXPECT_EQ(window->table_text(utilized_stock_table).cells.at(0).at(static_cast<std::size_t>(label_column)),
              megabyte_label());
    EXPECT_EQ(window->tables[utilized_stock_table]->GetCellValue(0, label_column).utf8_string(),
              megabyte_label());
    EXPECT_EQ(window->table_text(cuts_table)
                  .cells.at(0)
                  .at(static_cast<std::size_t>(config.results_columns[0].Label)),
              megabyte_label());
    window->Destroy();
    settle();
}

TEST_F(t_long_texts, statistics_rows_and_cells_share_the_plans_labels)
{
    // 2 000 sheets whose boards and pieces are labelled as a project file
    // holds them, each text on its own: 500 characters and the row's number.
    typedef t_fractional_number fn;
    constexpr int count = 2000;
    const std::string words = megabyte_label().substr(0, 500);
    labelled_plan(analyzer, words);
    analyzer.stock->rows.assign(count, analyzer.stock->rows[0]);
    analyzer.result_sheets.assign(count, analyzer.result_sheets[0]);
    for (int k = 0; k < count; ++k)
    {
        const std::string label = words + ' ' + std::to_string(k);
        t_result_sheet& sheet = analyzer.result_sheets[static_cast<std::size_t>(k)];
        sheet.board.length = fn::from_int(2800 + k);
        sheet.board.label = label.c_str();
        sheet.pieces[0].length = fn::from_int(100 + k % 900);
        sheet.pieces[0].label = label.c_str();
        sheet.pieces[0].customer = label.c_str();
    }
    analyzer.compute_sheet_statistics();
    auto* window =
        new t_statistics_quil_window(nullptr, "Statistics", wxDefaultPosition, wxSize(640, 480), config);
    window->fill_from(analyzer, layout);

    // Where the plan keeps its labels; a statistics row or a cell showing a
    // label elsewhere holds a copy.
    std::set<const char*> plan_texts;
    for (const t_result_sheet& sheet : analyzer.result_sheets)
        for (const t_cstring* text : {&sheet.board.label, &sheet.pieces[0].label, &sheet.pieces[0].customer})
            plan_texts.insert(text->c_str());
    int rows_copied = 0;
    for (const t_part& part : analyzer.placed_sheet_parts.rows)
        rows_copied += !plan_texts.count(part.label.c_str()) + !plan_texts.count(part.customer.c_str());
    for (const t_stock_item& item : analyzer.used_sheet_stock.rows)
        rows_copied += !plan_texts.count(item.label.c_str());
    const std::pair<int, int> label_columns[] = {{utilized_parts_table, config.parts_columns[3].Label},
                                                 {utilized_parts_table, config.parts_columns[3].Customer},
                                                 {utilized_stock_table, config.stock_columns[3].Label},
                                                 {cuts_table, config.results_columns[0].Label}};
    int cells_copied = 0;
    int cells = 0;
    for (const auto& [table, column] : label_columns)
    {
        const auto& kept = *static_cast<t_statistics_cells*>(window->tables[table]->GetTable());
        for (int row = 0; row < kept.row_count(); ++row, ++cells)
            cells_copied += !plan_texts.count(kept.text(row, column).c_str());
    }
    ASSERT_EQ(analyzer.placed_sheet_parts.rows.size(), static_cast<std::size_t>(count));
    ASSERT_EQ(analyzer.used_sheet_stock.rows.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(cells, 4 * count);
    EXPECT_EQ(rows_copied, 0) << "labels copied into the statistics' " << 3 * count << " rows";
    EXPECT_EQ(cells_copied, 0) << "labels copied into the tables' " << cells << " cells";

    // The file the tables save and the grids' values keep every label whole.
    window->Show();
    settle();
    const std::string last = words + ' ' + std::to_string(count - 1);
    EXPECT_EQ(window->table_text(cuts_table)
                  .cells.back()
                  .at(static_cast<std::size_t>(config.results_columns[0].Label)),
              last);
    EXPECT_EQ(window->tables[utilized_parts_table]
                  ->GetCellValue(count - 1, config.parts_columns[3].Customer)
                  .utf8_string(),
              last);
    window->Destroy();
    settle();
}

TEST_F(t_long_texts, printouts_draw_only_what_their_pages_show)
{
    labelled_everywhere(analyzer, 1);
    t_adhesive_labels_settings labels;
    labels.font = t_font_record("DejaVu Sans", 10, false, false);
    labels.show_label = labels.show_custom_text1 = true;
    labels.text1 = megabyte_label().c_str();
    t_interface_settings settings;
    settings.font_print = t_font_record("DejaVu Sans", 10, false, false);
    settings.show_part_label_2d = true;
    t_ui_state view;
    view.zoom_level = view.base_zoom = t_ui_state::default_zoom;
    view.scale = 1.0;
    auto* window =
        new t_statistics_quil_window(nullptr, "Statistics", wxDefaultPosition, wxSize(640, 480), config);
    window->fill_from(analyzer, layout);

    const std::pair<const char*, std::function<std::unique_ptr<wxPrintout>()>> printouts[] = {
        {"adhesive labels", [&]
         { return std::make_unique<t_printout_adhesive_labels>(analyzer.parts->rows, labels, "Labels"); }},
        {"statistics table",
         [&] { return std::make_unique<t_printout_grid>(window->tables[utilized_stock_table], "Stock"); }},
        {"sheets",
         [&]
         {
             return std::make_unique<t_printout_sheets>("Sheets", print_as_it_is, analyzer.result_sheets,
                                                        settings, view);
         }},
    };
    for (const auto& [what, make] : printouts)
    {
        SCOPED_TRACE(what);
        const std::unique_ptr<wxPrintout> printout = make();
        forget_laid_out_texts();
        bool printed = false;
        print_page_to_bitmap(*printout, 1, 600, 800, 96, &printed);
        EXPECT_TRUE(printed);
        EXPECT_GT(longest_laid_out_text(), 0u);
        EXPECT_LE(longest_laid_out_text(), screen_line_bytes());
    }
    window->Destroy();
    settle();
}
TEST_F(t_long_texts, a_cut_list_a_screen_shows_is_wrapped_whole)
{
    labelled_everywhere(analyzer, 1, "Oak");
    t_statistics_quil_window* window = shown_statistics();
    wxGrid* cuts = window->tables[cuts_table];
    const int cuts_column = config.results_columns[0].Cuts;
    // What a cell as high as the screen shows, a character a pixel wide.
    const auto wrapped = [&]
    {
        wxClientDC dc(cuts->GetGridWindow());
        dc.SetFont(cuts->GetCellFont(0, cuts_column));
        const double lines =
            static_cast<double>(wxDisplay(cuts).GetGeometry().GetHeight()) / dc.GetCharHeight();
        return characters_in_lines(cuts->GetColSize(cuts_column), lines);
    };
    const auto cut_list = [&]
    { return window->table_text(cuts_table).cells.at(0).at(static_cast<std::size_t>(cuts_column)); };
    // Cuts enough for three quarters of what the Cuts column shows.
    const std::size_t one_cut = cut_list().size() + 3;
    labelled_everywhere(analyzer, static_cast<int>(wrapped() * 3 / 4 / one_cut), "Oak");
    window->fill_from(analyzer, layout);
    settle();
    ASSERT_GT(cut_list().size(), wrapped() / 2);
    ASSERT_LE(cut_list().size(), wrapped());
    // The column's renderer wraps it as the toolkit's own wraps it whole,
    // with the cell's font the grid measures with.
    wxClientDC dc(cuts->GetGridWindow());
    const wxGridCellAttrPtr attr(new wxGridCellAttr);
    attr->SetFont(cuts->GetCellFont(0, cuts_column));
    dc.SetFont(attr->GetFont());
    wxGridCellAutoWrapStringRenderer whole;
    t_visible_wrapping_renderer shown;
    const int width = cuts->GetColSize(cuts_column);
    EXPECT_EQ(shown.GetBestHeight(*cuts, *attr, dc, 0, cuts_column, width),
              whole.GetBestHeight(*cuts, *attr, dc, 0, cuts_column, width));
    window->Destroy();
    settle();
}

TEST_F(t_long_texts, a_letter_of_many_marks_reaches_the_toolkit_with_its_first_thirty)
{
    std::string letter = "a";
    for (int i = 0; i < 60000; ++i)
        letter += "\xCC\x81";
    // The letter and 30 marks, with room for the texts joined to it.
    const std::size_t most = 1 + 30 * 2 + 64;
    labelled_everywhere(analyzer, 1, letter);
    t_statistics_quil_window* window = shown_statistics();
    EXPECT_GT(longest_laid_out_text(), 0u);
    EXPECT_LE(longest_laid_out_text(), most) << "statistics tables";
    const int label_column = config.stock_columns[3].Label;
    EXPECT_EQ(window->tables[utilized_stock_table]->GetCellValue(0, label_column).utf8_string(), letter);

    t_adhesive_labels_settings labels;
    labels.font = t_font_record("DejaVu Sans", 10, false, false);
    labels.show_label = labels.show_custom_text1 = true;
    labels.text1 = letter.c_str();
    t_printout_adhesive_labels adhesive(analyzer.parts->rows, labels, "Labels");
    forget_laid_out_texts();
    print_page_to_bitmap(adhesive, 1, 600, 800, 96);
    EXPECT_GT(longest_laid_out_text(), 0u);
    EXPECT_LE(longest_laid_out_text(), most) << "adhesive labels";
    window->Destroy();
    settle();
}

// A printed sheet's title shows its board's label as the other labels are
// printed: on one line, each letter with its first 30 marks. The drawing
// covers the page as with a short label: no column of stacked marks running
// over the page, no second line of the label below the title.
TEST_F(t_long_texts, a_board_label_prints_in_the_sheet_title_on_one_line_with_thirty_marks_a_letter)
{
    const std::vector<t_shown_label> cases = board_labels();
    t_interface_settings settings;
    settings.font_print = t_font_record("DejaVu Sans", 10, false, false);
    t_ui_state view;
    view.zoom_level = view.base_zoom = t_ui_state::default_zoom;
    view.scale = 1.0;
    t_page_measures short_label;
    wxImage short_label_page;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        labelled_plan(analyzer, "door");
        analyzer.result_sheets[0].board.label = c.label.c_str();
        t_printout_sheets printout("Sheets", print_as_it_is, analyzer.result_sheets, settings, view);
        forget_laid_out_texts();
        bool printed = false;
        const wxImage page = print_page_to_bitmap(printout, 1, 600, 800, 96, &printed);
        ASSERT_TRUE(printed);
        // The title's lines as drawn, after the sheet's two sizes.
        ASSERT_GE(printout.last_page_texts.size(), 3u);
        std::vector<std::string> title;
        for (std::size_t i = 2; i < printout.last_page_texts.size(); ++i)
            title.push_back(printout.last_page_texts[i].text);
        EXPECT_EQ(title_fault(title, c.shown), "");
        // With room for the quantity and the covered area before the label.
        EXPECT_LE(longest_laid_out_text(), c.shown.size() + 64);

        const t_page_measures drawn = measure_page(page);
        if (&c == &cases.front())
        {
            short_label = drawn;
            short_label_page = page;
            continue;
        }
        save_side_by_side(short_label_page, page,
                          "printed_board_label_" + std::to_string(&c - &cases.front()));
        EXPECT_NEAR(drawn.top, short_label.top, 0.01) << "drawn above the sheet";
        EXPECT_NEAR(drawn.bottom, short_label.bottom, 0.01) << "drawn below the title";
        EXPECT_NEAR(drawn.left, short_label.left, 0.01);
        EXPECT_NEAR(drawn.right, short_label.right, 0.01);
    }
}

// A board's label of 5 000 characters leaves the printed title's figures
// whole on its one line, within the sheet's width on the page: the label is
// cut to the room left, with an ellipsis, on the page as the printer draws
// it and in the preview alike. The title broke after the quantity and its
// second line ran off the page on both sides, the covered area printed
// nowhere. (The PostScript printer of the other page tests writes no text
// holding the ellipsis, which is outside Latin-1; GTK's printer, which the
// print commands use, prints it.)
TEST_F(t_long_texts, a_board_label_of_any_length_leaves_the_printed_titles_figures_whole)
{
    t_interface_settings settings;
    settings.font_print = t_font_record("DejaVu Sans", 10, false, false);
    // The sheet's texts alone: its sizes and its title.
    settings.show_part_size_2d = settings.show_part_label_2d = settings.show_customer_name = false;
    settings.show_waste_size_2d = false;
    t_ui_state view;
    view.zoom_level = view.base_zoom = t_ui_state::default_zoom;
    view.scale = 1.0;
    std::string long_label;
    while (long_label.size() < 5000)
        long_label += "Oak board ";
    // The printouts hold the sheets they print.
    labelled_plan(analyzer, "door");
    std::vector<t_result_sheet> long_sheets = analyzer.result_sheets;
    long_sheets[0].board.label = long_label.c_str();
    std::vector<t_result_sheet> short_sheets = analyzer.result_sheets;
    short_sheets[0].board.label = "Oak";
    const auto printout = [&](const std::string& label)
    {
        return std::make_unique<t_printout_sheets>(
            "Sheets", print_as_it_is, label == long_label ? long_sheets : short_sheets, settings, view);
    };
    const std::string figures = "Quantity=1 Area of utilized parts=";
    const std::string ellipsis = "\xE2\x80\xA6";
    std::unique_ptr<t_printout_sheets> long_printout = printout(long_label);
    bool printed = false;
    const wxImage long_page = print_page_to_bitmap(*long_printout, 1, 600, 800, 96, &printed);
    ASSERT_TRUE(printed);
    ASSERT_EQ(long_printout->last_page_texts.size(), 3u) << "the sheet's two sizes and the title's one line";
    const std::string& title = long_printout->last_page_texts[2].text;
    EXPECT_EQ(title.rfind(figures, 0), 0u) << title;
    EXPECT_NE(title.find("%  Oak board"), std::string::npos) << title;
    ASSERT_GT(title.size(), ellipsis.size());
    EXPECT_EQ(title.substr(title.size() - ellipsis.size()), ellipsis);
    std::unique_ptr<t_printout_sheets> short_printout = printout("Oak");
    const wxImage short_page = print_page_to_bitmap(*short_printout, 1, 600, 800, 96);
    save_side_by_side(short_page, long_page, "printed_board_label_of_5000_characters");
    const t_page_measures drawn = measure_page(long_page);
    const t_page_measures short_drawn = measure_page(short_page);
    EXPECT_NEAR(drawn.left, short_drawn.left, 0.01) << "the title runs past the sheet";
    EXPECT_NEAR(drawn.right, short_drawn.right, 0.01) << "the title runs past the sheet";
    EXPECT_NEAR(drawn.bottom, short_drawn.bottom, 0.01) << "drawn below the title";

    // The preview draws the page as the paper lays it out.
    const wxImage long_preview =
        preview_page(printout(long_label).release(), printout(long_label).release(), 1);
    const wxImage short_preview = preview_page(printout("Oak").release(), printout("Oak").release(), 1);
    ASSERT_TRUE(long_preview.IsOk());
    ASSERT_TRUE(short_preview.IsOk());
    save_side_by_side(short_preview, long_preview, "previewed_board_label_of_5000_characters");
    const t_page_measures previewed = measure_page(long_preview);
    const t_page_measures short_previewed = measure_page(short_preview);
    EXPECT_NEAR(previewed.left, short_previewed.left, 0.01) << "the title runs past the sheet in the preview";
    EXPECT_NEAR(previewed.right, short_previewed.right, 0.01)
        << "the title runs past the sheet in the preview";
}
} // namespace
