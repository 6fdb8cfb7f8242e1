// The statistics window in the languages with the longest and the tallest
// captions: every column caption, row caption and button whole, the widths
// kept from an English showing widened where they fall short.

#include "app/gui_program.h"
#include "app/interface_config.h"
#include "app/ui_language.h"
#include "printing/statistics_window.h"
#include "run/analyzer.h"
#include "statistics_settings.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/notebook.h>

#include <string>

namespace
{
// The text of a caption in the grid's label font.
wxSize caption_extent(wxGrid* grid, const wxString& caption)
{
    wxClientDC dc(grid->GetGridColLabelWindow());
    dc.SetFont(grid->GetLabelFont());
    return dc.GetMultiLineTextExtent(caption);
}

void expect_captions_whole(wxGrid* grid)
{
    for (int column = 0; column < grid->GetNumberCols(); ++column)
    {
        const wxSize text = caption_extent(grid, grid->GetColLabelValue(column));
        EXPECT_GT(grid->GetColSize(column), text.x) << grid->GetColLabelValue(column).utf8_string();
        EXPECT_GT(grid->GetColLabelSize(), text.y) << grid->GetColLabelValue(column).utf8_string();
    }
    for (int row = 0; row < grid->GetNumberRows(); ++row)
        EXPECT_GT(grid->GetRowLabelSize(), caption_extent(grid, grid->GetRowLabelValue(row)).x)
            << grid->GetRowLabelValue(row).utf8_string();
}

TEST(statistics_languages, every_caption_is_whole_in_thai_and_russian)
{
    t_interface_config config;
    t_interface_layout layout;
    use_default_statistics_settings(config, layout);
    t_analyzer analyzer;
    analyzer.create_sample_project();
    analyzer.technical_parameters->rectangular.optimization_level = 1;
    analyzer.technical_parameters->rectangular.random_seed = 1;
    analyzer.prepare_run();
    analyzer.run(nullptr);
    ASSERT_FALSE(analyzer.result_sheets.empty());

    for (const char* language : {"Thai", "Russian"})
    {
        SCOPED_TRACE(language);
        select_ui_language(language);
        // The layout holds the widths of the defaults, made for English captions.
        auto* window =
            new t_statistics_quil_window(nullptr, "Statistics", wxDefaultPosition, wxSize(640, 480), config);
        window->fill_from(analyzer, layout);
        window->Show();
        settle_windows();
        for (wxGrid* table : window->tables)
        {
            expect_captions_whole(table);
            // The window widened with the columns: they show side by side.
            int width = table->GetRowLabelSize();
            for (int column = 0; column < table->GetNumberCols(); ++column)
                width += table->GetColSize(column);
            EXPECT_LE(width, window->notebook->GetClientSize().GetWidth());
        }
        for (const std::string& cut : cut_off_controls(window))
            if (cut.rfind("wxNotebook", 0) != 0) // its pages are scrolling grids
                ADD_FAILURE() << cut;
        for (const int page : {static_cast<int>(utilized_parts_table), static_cast<int>(misc_table)})
        {
            window->notebook->SetSelection(static_cast<std::size_t>(page));
            capture_window(window, "statistics_" + std::string(language) + "_page_" + std::to_string(page));
        }
        window->store_column_widths(layout);
        window->Destroy();
        settle_windows();
    }
    select_ui_language("English");
}
} // namespace
