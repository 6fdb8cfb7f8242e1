// A project whose one piece label is a megabyte in six scripts opens through
// Project > Open with the label laid out only as far as the window can show
// it (the diagram's piece texts, the parts grid's cell), and kept whole.

#include "app/laid_out_texts.h"
#include "app/temporary_folder.h"
#include "core/visible_text.h"
#include "dialogs/project_save_load_options_window.h"
#include "dialogs/project_selector_window.h"
#include "gui_results_support.h"
#include "support/long_label_project.h"
#include "support/long_texts.h"

#include <wx/display.h>

namespace
{
using gui_long_texts_test = gui_sample_window_test;

TEST_F(gui_long_texts_test, a_label_of_a_megabyte_opens_laid_out_only_as_far_as_the_window_shows_it)
{
    const t_temporary_folder folder;
    const std::string path = folder / "long.xml";
    std::string failure;
    ASSERT_TRUE(write_labelled_project(path, megabyte_label(), &failure)) << failure;
    t_interface_settings& settings = interface_config.interface_settings;
    settings.show_part_label_2d = true;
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

    const int screen_width = wxDisplay(main_window).GetGeometry().GetWidth();
    const std::string_view seen = visible_start(megabyte_label(), characters_in_line(screen_width));
    EXPECT_LE(longest_laid_out_text(), seen.size() + 64) << "of a label of " << megabyte_label().size();
    // Alone on its piece, the label is drawn from its start.
    bool drawn = false;
    for (const t_drawing_layer& layer : ui_state.drawing.layers)
        for (const t_drawing_text& text : layer.texts)
            if (text.text.size() > 100)
            {
                EXPECT_EQ(megabyte_label().compare(0, text.text.size(), text.text), 0);
                drawn = true;
            }
    EXPECT_TRUE(drawn);
    // The grid, the plan and what they give back keep it whole.
    const int label_column = interface_config.parts_columns[0].Label;
    EXPECT_EQ(main_window->parts_grid->GetCellValue(0, label_column).utf8_string(), megabyte_label());
    EXPECT_EQ(ui_state.current_sheet->pieces[0].label.str(), megabyte_label());
    t_parts_list parts;
    main_window->read_parts_grid(parts);
    ASSERT_EQ(parts.count(), 1);
    EXPECT_EQ(parts.rows[0].label.str(), megabyte_label());
}
} // namespace
