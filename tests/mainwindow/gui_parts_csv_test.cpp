// A parts order in CSV opened, edited and saved back through the parts
// commands and the close: every column it was read with comes back, and what
// the CSV columns cannot hold is asked about before anything is written.

#include "gui_sample_window.h"

#include "drawing/ui_state.h"
#include "mainwindow/grid_rows.h"
#include "mainwindow/main_quil_window.h"
#include "model/delimited_text.h"
#include "model/parts_csv_losses.h"
#include "model/parts_list.h"
#include "shell/program_globals.h"
#include "texts/ui_texts.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/grid.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
// A parts order as a spreadsheet writes it, in the fifteen columns.
const std::string order_bytes = "23 5/8;35 3/16;4;;1;Kitchen W1;;;;;;;;;Smith\n"
                                "24.375;36;2;oak;0;Küche W2;b1;b2;b3;b4;1;2;0.5;1/4;Müller\n";

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::vector<std::vector<std::string>> csv_columns(const std::string& path)
{
    t_parts_list parts;
    const t_file_result result = parts.import_text(path, text_file_separator, text_file_decimal_character);
    EXPECT_TRUE(result) << result.message;
    std::vector<std::vector<std::string>> rows;
    for (const t_part& part : parts.rows)
        rows.push_back(part_csv_fields(part, '.'));
    return rows;
}

class gui_parts_csv_test : public gui_sample_window_test
{
  protected:
    void SetUp() override
    {
        gui_sample_window_test::SetUp();
        folder = std::string(getenv("HOME")) + "/files/";
        std::filesystem::create_directories(folder);
        order = folder + "order.csv";
        std::ofstream(order, std::ios::binary) << order_bytes;
        main_window->Raise();
        settle_windows();
    }

    static void press(wxButton* button)
    {
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
        settle_windows();
    }

    // PIECES › Open of the order, the sample's parts not kept.
    void open_order()
    {
        prompted.answers = {t_message_answer::no};
        prompted.file_answers = {order};
        press(main_window->parts_open_button);
        prompted.answers.clear();
        prompted.messages.clear();
        ASSERT_EQ(current_parts_file, order);
        ASSERT_FALSE(ui_state.parts_modified);
    }

    std::string folder;
    std::string order;
};

TEST_F(gui_parts_csv_test, an_order_opened_changed_and_saved_at_the_close_keeps_every_column)
{
    wxGrid* grid = main_window->parts_grid;
    const t_parts_columns& columns = interface_config.parts_columns[0];
    open_order();
    EXPECT_EQ(grid->GetCellValue(0, columns.Label), "Kitchen W1");
    EXPECT_EQ(grid->GetCellValue(1, columns.Label).utf8_string(), "Küche W2");
    EXPECT_EQ(grid->GetCellValue(1, columns.Customer).utf8_string(), "Müller");
    std::vector<std::vector<std::string>> expected = csv_columns(order);
    ASSERT_EQ(expected.size(), 2u);

    type_into_cell(grid, 0, columns.Quantity, "5");
    ASSERT_EQ(grid->GetCellValue(0, columns.Quantity), "5");
    ASSERT_TRUE(ui_state.parts_modified);
    prompted.answers = {t_message_answer::yes};
    send_close_request(*main_window);
    settle_windows();

    ASSERT_EQ(main_window, nullptr);
    ASSERT_EQ(prompted.messages.size(), 1u) << "only whether to save: the CSV holds all these parts hold";
    EXPECT_EQ(prompted.messages[0].text, txt_do_you_want_to_save);
    EXPECT_EQ(read_file(order), "23 5/8;35 3/16;5;;1;Kitchen W1;;;;;0;0;0;0;Smith;\n"
                                "24.375;36;2;oak;0;Küche W2;b1;b2;b3;b4;1;2;0.5;0 1/4;Müller;\n");
    expected[0][2] = "5";
    EXPECT_EQ(csv_columns(order), expected);
}

// A texture direction and a label holding the separator, typed into an
// opened order: every save of it asks first. Cancel writes nothing and ends
// the command that asked, No writes the CSV, Yes saves an XML file instead.
TEST_F(gui_parts_csv_test, what_the_csv_cannot_hold_is_asked_about_before_anything_is_written)
{
    wxGrid* grid = main_window->parts_grid;
    const t_parts_columns& columns = interface_config.parts_columns[0];
    open_order();
    const t_rows opened_rows = rows_of(grid, 2, grid->GetNumberCols());
    click_cell(grid, 1, columns.Grain);
    wxUIActionSimulator().Char('=');
    settle_windows();
    ASSERT_EQ(grid->GetCellValue(1, columns.Grain), "=");
    type_into_cell(grid, 0, columns.Label, "A;B");
    ASSERT_EQ(grid->GetCellValue(0, columns.Label), "A;B");
    ASSERT_TRUE(ui_state.parts_modified);
    const t_rows edited_rows = rows_of(grid, 2, grid->GetNumberCols());
    ASSERT_NE(edited_rows, opened_rows);

    std::vector<t_csv_loss> losses(2);
    losses[0].kind = t_csv_loss_kind::texture_direction;
    losses[0].rows = {2};
    losses[1].kind = t_csv_loss_kind::split_value;
    losses[1].rows = {1};
    const std::string question = csv_loss_question(losses);
    const auto expect_untouched = [&](const char* how)
    {
        SCOPED_TRACE(how);
        EXPECT_EQ(read_file(order), order_bytes) << "the file stays byte for byte";
        EXPECT_TRUE(ui_state.parts_modified);
        EXPECT_TRUE(main_window->parts_save_button->IsEnabled());
        EXPECT_EQ(rows_of(grid, 2, grid->GetNumberCols()), edited_rows);
        EXPECT_EQ(current_parts_file, order);
    };
    const auto expect_asked = [&](std::size_t first)
    {
        ASSERT_GT(prompted.messages.size(), first);
        EXPECT_EQ(prompted.messages[first].text, question);
        EXPECT_EQ(prompted.messages[first].kind, t_message_kind::question);
        EXPECT_EQ(prompted.messages[first].caption, "Confirmation");
    };

    // Cancel, from Save, the close, Open and Clear.
    prompted.answers = {t_message_answer::cancel};
    press(main_window->parts_save_button);
    expect_asked(0);
    expect_untouched("Save");

    prompted.messages.clear();
    prompted.answers = {t_message_answer::yes, t_message_answer::cancel};
    send_close_request(*main_window);
    settle_windows();
    ASSERT_NE(main_window, nullptr) << "Cancel keeps the program open";
    expect_asked(1);
    expect_untouched("close");

    const std::size_t file_requests = prompted.file_requests.size();
    for (wxButton* button : {main_window->parts_open_button, main_window->parts_clear_button})
    {
        prompted.messages.clear();
        prompted.answers = {t_message_answer::yes, t_message_answer::cancel};
        press(button);
        expect_asked(1);
        expect_untouched(button == main_window->parts_open_button ? "Open" : "Clear");
    }
    EXPECT_EQ(prompted.file_requests.size(), file_requests) << "Open ended before its file chooser";

    // Yes, and the XML file chooser cancelled: still nothing written.
    prompted.messages.clear();
    prompted.answers = {t_message_answer::yes};
    press(main_window->parts_save_button);
    expect_asked(0);
    ASSERT_EQ(prompted.file_requests.size(), file_requests + 1);
    EXPECT_EQ(prompted.file_requests.back().title, "Save parts");
    EXPECT_EQ(prompted.file_requests.back().default_name, "order.xml");
    EXPECT_EQ(prompted.file_requests.back().wildcard, "XML files (.xml)|*.xml");
    EXPECT_EQ(std::filesystem::path(prompted.file_requests.back().directory),
              std::filesystem::path(order).parent_path())
        << "the XML file offered beside the CSV";
    expect_untouched("the XML chooser cancelled");
    EXPECT_FALSE(std::filesystem::exists(folder + "order.xml"));

    // No writes the CSV all the same.
    prompted.messages.clear();
    prompted.answers = {t_message_answer::no};
    press(main_window->parts_save_button);
    expect_asked(0);
    EXPECT_EQ(read_file(order), "23 5/8;35 3/16;4;;1;A;B;;;;;0;0;0;0;Smith;\n"
                                "24.375;36;2;oak;0;Küche W2;b1;b2;b3;b4;1;2;0.5;0 1/4;Müller;\n");
    EXPECT_FALSE(ui_state.parts_modified);

    // Yes saves them whole as the XML file chosen, which becomes the parts
    // file; the CSV stays as No wrote it.
    const std::string written_csv = read_file(order);
    prompted.messages.clear();
    prompted.answers = {t_message_answer::yes};
    prompted.file_answers = {order, folder + "order.xml"};
    press(main_window->parts_save_as_button);
    ASSERT_GE(prompted.messages.size(), 1u);
    EXPECT_EQ(prompted.messages.back().text, question);
    EXPECT_EQ(read_file(order), written_csv);
    EXPECT_EQ(current_parts_file, folder + "order.xml");
    t_parts_list saved;
    ASSERT_TRUE(saved.load_file(folder + "order.xml"));
    ASSERT_EQ(saved.count(), 2);
    EXPECT_EQ(saved.rows[0].label.str(), "A;B");
    EXPECT_EQ(saved.rows[1].grain, 1);
    EXPECT_EQ(saved.rows[1].edge_bands.left_name.str(), "b2");
    EXPECT_EQ(saved.rows[1].customer.str(), "Müller");
}
} // namespace
