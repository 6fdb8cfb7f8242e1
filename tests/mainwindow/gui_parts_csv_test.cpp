// A parts order in CSV opened, edited and saved back through the parts
// commands and the close, with the user's clicks and keys: every column it
// was read with comes back, what the CSV columns cannot hold is asked about
// before anything is written, a spreadsheet's file keeps its form and the
// columns the program does not read, an order booked whole by Accept is
// emptied only when the user agrees, and files named in capitals open as
// they are saved. The form stays with the order's file: through parts
// appended to it, a start that named it and a project loaded without its
// parts, and never beyond an XML save or Clear. An empty list is saved over a
// file that holds parts only when the user agrees, asked about that file.

#include "grid_menu.h"
#include "gui_sample_window.h"

#include "app/startup_files.h"
#include "core/text_helpers.h"
#include "dialogs/modal_script.h"
#include "dialogs/option_boxes.h"
#include "dialogs/project_save_load_options_window.h"
#include "dialogs/project_selector_window.h"
#include "dialogs/sort_options_dialog.h"
#include "drawing/ui_state.h"
#include "mainwindow/main_quil_window.h"
#include "model/delimited_text.h"
#include "model/parts_csv_losses.h"
#include "model/parts_list.h"
#include "model/project_file.h"
#include "shell/program_globals.h"
#include "texts/text_format.h"
#include "texts/ui_texts.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/grid.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace
{
// A parts order as a spreadsheet writes it, in the fifteen columns.
const std::string order_bytes = "23 5/8;35 3/16;4;;1;Kitchen W1;;;;;;;;;Smith\n"
                                "24.375;36;2;oak;0;Küche W2;b1;b2;b3;b4;1;2;0.5;1/4;Müller\n";

// An order as a spreadsheet on a western European system writes it: a
// caption, CR LF and Windows-1252, its rows as the program writes them back.
const std::string spreadsheet_caption = "L\xE4nge;Breite;Menge;Material;Drehen;Bezeichnung;Oben;Links;Unten;"
                                        "Rechts;S oben;S links;S unten;S rechts;Kunde\r\n";
const std::string spreadsheet_rows = "600;300;2;;1;T\xFCr;;;;;0;0;0;0;M\xFCller;\r\n"
                                     "500;300;1;;1;Seite;;;;;0;0;0;0;Jones;\r\n";
// The same rows in the program's own form: UTF-8, LF, no caption.
const std::string own_form_rows = "600;300;2;;1;T\xC3\xBCr;;;;;0;0;0;0;M\xC3\xBCller;\n"
                                  "500;300;1;;1;Seite;;;;;0;0;0;0;Jones;\n";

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

// The lines the CSV save writes for the parts of a file, read as the open reads it.
std::vector<std::string> csv_lines(const std::string& path)
{
    t_parts_list parts;
    t_delimited_form form;
    const t_file_result result =
        parts.import_text(path, text_file_separator, text_file_decimal_character, &form);
    EXPECT_TRUE(result) << result.message;
    std::vector<std::string> lines;
    for (const t_part& part : parts.rows)
        lines.push_back(part_csv_line(part, text_file_separator, text_file_decimal_character));
    return lines;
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
    void open_order() { open_parts(order); }

    // PIECES › Open of the file, any changed parts not kept.
    static void open_parts(const std::string& path)
    {
        prompted.answers = {t_message_answer::no};
        prompted.file_answers = {path};
        click_window(main_window->parts_open_button);
        prompted.answers.clear();
        for (const t_message& message : prompted.messages)
            EXPECT_NE(message.kind, t_message_kind::error) << message.text;
        prompted.messages.clear();
        ASSERT_EQ(current_parts_file, path);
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
    EXPECT_EQ(read_file(order), "23 5/8;35 3/16;5;;1;Kitchen W1;;;;;0;0;0;0;Smith\n"
                                "24.375;36;2;oak;0;Küche W2;b1;b2;b3;b4;1;2;0.5;0 1/4;Müller\n");
    expected[0][2] = "5";
    EXPECT_EQ(csv_columns(order), expected);
}

// A texture direction typed into an opened order: every save of it asks
// first. Cancel writes nothing and ends the command that asked, No writes the
// CSV, Yes saves an XML file instead. A label holding the separator, typed
// beside it, is no loss: the CSV holds it quoted.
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

    std::vector<t_csv_loss> losses(1);
    losses[0].kind = t_csv_loss_kind::texture_direction;
    losses[0].rows = {2};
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
    EXPECT_EQ(read_file(order), "23 5/8;35 3/16;4;;1;\"A;B\";;;;;0;0;0;0;Smith\n"
                                "24.375;36;2;oak;0;Küche W2;b1;b2;b3;b4;1;2;0.5;0 1/4;Müller\n");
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
// The order through a day's work: planned, booked whole by Accept, sorted,
// its rows deleted, saved back in its form.
class gui_order_file_test : public gui_parts_csv_test
{
  protected:
    void SetUp() override
    {
        gui_parts_csv_test::SetUp();
        quick_runs();
    }

    static void quick_runs()
    {
        analyzer->technical_parameters->rectangular.optimization_level = 1;
        analyzer->technical_parameters->rectangular.random_seed = 1;
    }

    // Start, and Accept of a plan that placed every part.
    static void plan_and_accept()
    {
        click_window(main_window->start_button);
        ASSERT_TRUE(settle_until([] { return ui_state.result_state == 1; })) << "the plan is shown";
        for (const t_message& message : prompted.messages)
            ADD_FAILURE() << "the run said: " << message.text;
        click_window(main_window->accept_button);
        ASSERT_EQ(ui_state.result_state, 2);
        t_parts_list left;
        main_window->read_parts_grid(left);
        ASSERT_EQ(left.count(), 0) << "every part was placed";
        ASSERT_TRUE(ui_state.parts_modified);
    }

    // The order written as a spreadsheet wrote it, and opened.
    void open_spreadsheet_order()
    {
        write_text_file(order, spreadsheet_caption + spreadsheet_rows);
        open_order();
    }

    // PIECES › Save as, the file chooser answered with `path`; nothing asked.
    static void save_parts_as(const std::string& path)
    {
        prompted.messages.clear();
        prompted.file_answers = {path};
        click_window(main_window->parts_save_as_button);
        for (const t_message& message : prompted.messages)
            ADD_FAILURE() << "the save asked: " << message.text;
        ASSERT_EQ(current_parts_file, path);
    }

    // The program closed and started again with `argument` on its command
    // line, in the same folders.
    static void restart_with(const std::string& argument)
    {
        prompted.answers = {t_message_answer::no};
        stop_test_program();
        prompted.messages.clear();
        start_test_program({argument});
        ASSERT_NE(main_window, nullptr);
        size_main_window();
        main_window->Raise();
        settle_windows();
    }
};

// A cabinet shop's order, opened, planned and booked whole: neither Save nor
// the question at the close empties the file unless the user says Yes to
// emptying it. No leaves the file and lets the close go on, Cancel keeps the
// program open; an emptied file opens again as an empty list.
TEST_F(gui_order_file_test, an_order_booked_whole_by_accept_is_emptied_only_when_the_user_agrees)
{
    t_parts_list order;
    order.rows.resize(2);
    // Of the material of the stock at hand.
    for (t_part& part : order.rows)
    {
        part.width.parse("300", '.');
        part.allow_rotation = 1;
        part.material.assign_text("wood");
    }
    order.rows[0].length.parse("600", '.');
    order.rows[0].quantity = 2;
    order.rows[0].label.assign_text("Door");
    order.rows[1].length.parse("500", '.');
    order.rows[1].label.assign_text("Side");
    const struct
    {
        const char* name;
        std::string emptied; // what the file holds once emptied
    } files[] = {
        {"order.csv", "Length;Width;Quantity\r\n"},
        {"order.xml", ""},
    };
    for (const auto& f : files)
    {
        SCOPED_TRACE(f.name);
        const std::string path = folder + f.name;
        if (parts_file_kind(path) == t_parts_file_kind::delimited_text)
            write_text_file(
                path, "Length;Width;Quantity\r\n600;300;2;wood;1;Door;;;;;0;0;0;0;Jones;deliver Friday\r\n"
                      "500;300;1;wood;1;Side;;;;;0;0;0;0;Smith;\r\n");
        else
            ASSERT_TRUE(order.save_file(path));
        const std::string bytes = read_text_file(path);
        // The parts the file holds: two rows of three parts.
        const std::string question =
            fill_text(txt_the_accepted_plan_placed_every_part, {quoted_text(path), "3"});
        const auto expect_kept = [&](const char* how)
        {
            SCOPED_TRACE(how);
            EXPECT_EQ(read_text_file(path), bytes) << "the order stays byte for byte";
        };
        const auto expect_asked = [&](std::size_t at)
        {
            ASSERT_GT(prompted.messages.size(), at);
            EXPECT_EQ(prompted.messages[at].text, question);
            EXPECT_EQ(prompted.messages[at].kind, t_message_kind::question);
        };

        open_parts(path);
        plan_and_accept();
        for (const t_message_answer answer : {t_message_answer::cancel, t_message_answer::no})
        {
            prompted.messages.clear();
            prompted.answers = {answer};
            click_window(main_window->parts_save_button);
            ASSERT_EQ(prompted.messages.size(), 1u);
            expect_asked(0);
            expect_kept("Save");
            EXPECT_TRUE(ui_state.parts_modified) << "the parts left are still to be saved";
        }

        // The close: whether to save the parts as before, then this question.
        prompted.messages.clear();
        prompted.answers = {t_message_answer::yes, t_message_answer::cancel};
        send_close_request(*main_window);
        settle_windows();
        ASSERT_NE(main_window, nullptr) << "Cancel keeps the program open";
        ASSERT_EQ(prompted.messages.size(), 2u);
        EXPECT_EQ(prompted.messages[0].text, txt_do_you_want_to_save);
        expect_asked(1);
        expect_kept("close cancelled");

        prompted.messages.clear();
        prompted.answers = {t_message_answer::yes, t_message_answer::no};
        send_close_request(*main_window);
        settle_windows();
        ASSERT_EQ(main_window, nullptr) << "No lets the close go on";
        expect_asked(1);
        expect_kept("No at the close");

        // Again, and this time the user agrees.
        stop_test_program();
        start_test_program();
        ASSERT_NE(main_window, nullptr);
        quick_runs();
        open_parts(path);
        plan_and_accept();
        prompted.messages.clear();
        prompted.answers = {t_message_answer::yes, t_message_answer::yes};
        send_close_request(*main_window);
        settle_windows();
        ASSERT_EQ(main_window, nullptr);
        expect_asked(1);
        if (!f.emptied.empty())
        {
            EXPECT_EQ(read_text_file(path), f.emptied) << "the caption and line ends of the order stay";
        }

        // The emptied file opens again, as an empty list and without a word.
        stop_test_program();
        start_test_program();
        ASSERT_NE(main_window, nullptr);
        open_parts(path);
        t_parts_list opened;
        main_window->read_parts_grid(opened);
        EXPECT_EQ(opened.count(), 0);
        EXPECT_TRUE(main_window->parts_grid->GetCellValue(0, 0).empty());
    }
}

// An order as a spreadsheet on a western European system writes it: a
// caption, CR LF, Windows-1252, notes after the fifteenth column and a line
// the open skips. Changed, sorted, a row deleted and saved: its form and
// every row's notes are kept, the skipped line is asked about, and a
// character the code page has no byte for is asked about before anything is
// written.
TEST_F(gui_order_file_test, a_spreadsheets_order_saved_back_keeps_its_form_and_its_notes)
{
    wxGrid* grid = main_window->parts_grid;
    const t_parts_columns& columns = interface_config.parts_columns[0];
    const std::string caption = "L\xE4nge;Breite;Menge;Material;Drehen;Bezeichnung;Oben;Links;Unten;Rechts;"
                                "S oben;S links;S unten;S rechts;Kunde;Notiz\r\n";
    const std::string order = folder + "order.csv";
    const std::string bytes = caption +
                              "600;300;2;;1;C T\xFCr;;;;;0;0;0;0;M\xFCller;liefern Freitag;Halle 4\r\n"
                              "9;9\r\n"
                              "500;300;1;;1;A Seite;;;;;0;0;0;0;Jones;\r\n"
                              "400;300;3;;1;B Boden;;;;;0;0;0;0;Brown;ruft an\r\n";
    write_text_file(order, bytes);
    open_parts(order);
    EXPECT_EQ(grid->GetCellValue(0, columns.Label).utf8_string(), "C T\xC3\xBCr");
    EXPECT_EQ(grid->GetCellValue(0, columns.Customer).utf8_string(), "M\xC3\xBCller");

    type_into_cell(grid, 2, columns.Quantity, "5");
    click_cell(grid, 0, columns.Label);
    modal_answer_of_test = [](wxDialog*)
    { return static_cast<int>(t_sort_options_dialog::ascending_result); };
    click_window(main_window->parts_sort_button);
    modal_answer_of_test = nullptr;
    ASSERT_EQ(grid->GetCellValue(0, columns.Label), "A Seite");
    right_click_and_choose(grid, 0, columns.Label, grid_menu_delete_row);
    ASSERT_EQ(grid->GetCellValue(0, columns.Label), "B Boden");
    ASSERT_EQ(grid->GetCellValue(0, columns.Quantity), "5");
    ASSERT_TRUE(ui_state.parts_modified);

    // The line the open skipped is named; Cancel writes nothing.
    std::vector<t_csv_loss> losses(1);
    losses[0].kind = t_csv_loss_kind::skipped_lines;
    losses[0].rows = {3};
    prompted.messages.clear();
    prompted.answers = {t_message_answer::cancel};
    click_window(main_window->parts_save_button);
    ASSERT_EQ(prompted.messages.size(), 1u);
    // The XML file it offers would not keep the notes of two rows.
    EXPECT_EQ(prompted.messages[0].text,
              csv_loss_question(losses) + "\n\n" + fill_text(txt_the_xml_file_would_not_keep, {"XML", "2"}));
    EXPECT_EQ(read_text_file(order), bytes);
    EXPECT_TRUE(ui_state.parts_modified);

    // No writes the rows in the file's own form.
    prompted.messages.clear();
    prompted.answers = {t_message_answer::no};
    click_window(main_window->parts_save_button);
    EXPECT_EQ(prompted.messages.size(), 1u);
    const std::string saved = caption +
                              "400;300;5;;1;B Boden;;;;;0;0;0;0;Brown;ruft an\r\n"
                              "600;300;2;;1;C T\xFCr;;;;;0;0;0;0;M\xFCller;liefern Freitag;Halle 4\r\n";
    EXPECT_EQ(read_text_file(order), saved);
    EXPECT_FALSE(ui_state.parts_modified);

    // A label in Chinese, pasted: Windows-1252 has no byte for it.
    const std::string chinese = "\xE5\x8E\xA8\xE6\x88\xBF";
    put_on_clipboard(chinese);
    click_cell(grid, 1, columns.Label);
    wxUIActionSimulator().Char('V', wxMOD_CONTROL);
    settle_windows();
    ASSERT_EQ(grid->GetCellValue(1, columns.Label).utf8_string(), chinese);
    ASSERT_TRUE(ui_state.parts_modified);
    t_csv_loss outside;
    outside.rows = {2};
    const std::string question = code_page_question(outside, order);
    prompted.messages.clear();
    prompted.answers = {t_message_answer::no};
    click_window(main_window->parts_save_button);
    ASSERT_EQ(prompted.messages.size(), 1u) << "the skipped line is gone from the file";
    EXPECT_EQ(prompted.messages[0].text, question);
    EXPECT_EQ(prompted.messages[0].kind, t_message_kind::yes_no);
    EXPECT_EQ(read_text_file(order), saved) << "No writes nothing";
    EXPECT_TRUE(ui_state.parts_modified);

    // Yes: UTF-8 with a byte order mark, the caption and line ends kept.
    prompted.messages.clear();
    prompted.answers = {t_message_answer::yes};
    click_window(main_window->parts_save_button);
    EXPECT_EQ(read_text_file(order),
              "\xEF\xBB\xBF" + utf8_from_windows_1252_unless_utf8(caption.substr(0, caption.size() - 2)) +
                  "\r\n400;300;5;;1;B Boden;;;;;0;0;0;0;Brown;ruft an\r\n"
                  "600;300;2;;1;" +
                  chinese + ";;;;;0;0;0;0;M\xC3\xBCller;liefern Freitag;Halle 4\r\n");
    EXPECT_FALSE(ui_state.parts_modified);
    EXPECT_EQ(csv_lines(order),
              (std::vector<std::string>{"400;300;5;;1;B Boden;;;;;0;0;0;0;Brown;ruft an",
                                        "600;300;2;;1;" + chinese +
                                            ";;;;;0;0;0;0;M\xC3\xBCller;liefern Freitag;Halle 4"}));
}

// A spreadsheet's order whose first row, behind the byte order mark, is as
// long as the open takes: a quantity typed one character longer makes a
// line that only its mark takes past what the open takes. The save says so
// and offers the XML save, saying what that would not keep (the note after
// the fifteenth column); No writes nothing, Yes saves the XML file and
// leaves the order as it was.
TEST_F(gui_order_file_test, a_csv_the_open_would_refuse_is_never_written)
{
    const std::string head = "600;300;1;;1;";
    const std::string tail = ";;;;;0;0;0;0;;";
    const std::string bytes = "\xEF\xBB\xBF" + head + std::string(9995 - head.size() - tail.size(), 'x') +
                              tail + "\r\n500;300;1;;1;Side;;;;;0;0;0;0;;note\r\n";
    write_text_file(order, bytes);
    open_order();
    wxGrid* grid = main_window->parts_grid;
    type_into_cell(grid, 0, interface_config.parts_columns[0].Quantity, "10");
    ASSERT_TRUE(ui_state.parts_modified);
    const std::string question = fill_text(txt_the_csv_would_not_open_again,
                                           {"CSV",
                                            fill_text(txt_line_of_file, {quoted_text(order), "1"}) + ": " +
                                                fill_text(txt_the_line_is_longer_than, {"9,998"}),
                                            "XML"}) +
                                 "\n\n" + fill_text(txt_the_xml_file_would_not_keep, {"XML", "1"});

    prompted.messages.clear();
    prompted.answers = {t_message_answer::no};
    const std::size_t file_requests = prompted.file_requests.size();
    click_window(main_window->parts_save_button);
    ASSERT_EQ(prompted.messages.size(), 1u);
    EXPECT_EQ(prompted.messages[0].text, question);
    EXPECT_EQ(prompted.messages[0].kind, t_message_kind::yes_no);
    EXPECT_EQ(prompted.file_requests.size(), file_requests);
    EXPECT_EQ(read_text_file(order), bytes) << "No writes nothing";
    EXPECT_TRUE(ui_state.parts_modified);

    prompted.messages.clear();
    prompted.answers = {t_message_answer::yes};
    prompted.file_answers = {folder + "order.xml"};
    click_window(main_window->parts_save_button);
    ASSERT_EQ(prompted.messages.size(), 1u);
    EXPECT_EQ(prompted.messages[0].text, question);
    ASSERT_EQ(prompted.file_requests.size(), file_requests + 1);
    EXPECT_EQ(prompted.file_requests.back().default_name, "order.xml");
    EXPECT_EQ(read_text_file(order), bytes);
    EXPECT_EQ(current_parts_file, folder + "order.xml");
    t_parts_list saved;
    ASSERT_TRUE(saved.load_file(folder + "order.xml"));
    ASSERT_EQ(saved.count(), 2);
    EXPECT_EQ(saved.rows[0].quantity, 10);
}

// A spreadsheet's order with its texts quoted, the separator, a doubled
// quote and a cell's line break inside them, its lines ended CR CR LF as a
// script writing CR LF through a text-mode file ends them: the grid shows
// every text whole in its column, and a quantity changed and saved changes
// nothing else in the file.
TEST_F(gui_order_file_test, a_quoted_spreadsheet_order_saved_back_changes_only_the_edit)
{
    const auto order_of = [](const char* quantity)
    {
        return std::string("\"Longueur\";\"Largeur\";\"Quantit\xC3\xA9\";\"Mat\xC3\xA9riau\"\r\r\n"
                           "716;596;2;\"Ch\xC3\xAAne\";0;\"Porte gauche\nsous \xC3\xA9vier\";;;;;0;0;0;0;"
                           "\"Mme Roux\";\"note; \xC3\xA0 voir\"\r\r\n"
                           "500;400;") +
               quantity +
               ";\"Ch\xC3\xAAne\";1;\"Porte haute; vitr\xC3\xA9"
               "e\";;;;;0;0;0;0;\"T\xC3\xBCr 12\"\" breit\";\r\r\n";
    };
    write_text_file(order, order_of("1"));
    open_order();
    wxGrid* grid = main_window->parts_grid;
    const t_parts_columns& columns = interface_config.parts_columns[0];
    ASSERT_EQ(grid->GetCellValue(0, columns.Label).utf8_string(), "Porte gauche\nsous \xC3\xA9vier");
    EXPECT_EQ(grid->GetCellValue(0, columns.Customer).utf8_string(), "Mme Roux");
    EXPECT_EQ(grid->GetCellValue(1, columns.Label).utf8_string(), "Porte haute; vitr\xC3\xA9"
                                                                  "e");
    EXPECT_EQ(grid->GetCellValue(1, columns.Customer).utf8_string(), "T\xC3\xBCr 12\" breit");
    EXPECT_EQ(grid->GetCellValue(1, columns.Quantity), "1");

    type_into_cell(grid, 1, columns.Quantity, "3");
    ASSERT_TRUE(ui_state.parts_modified);
    prompted.messages.clear();
    click_window(main_window->parts_save_button);
    EXPECT_TRUE(prompted.messages.empty()) << "nothing is lost, nothing is asked";
    EXPECT_FALSE(ui_state.parts_modified);
    EXPECT_EQ(read_text_file(order), order_of("3"));
}

// A name in capitals, as Save as writes it, opens through Open and through
// Load and append.
TEST_F(gui_order_file_test, parts_files_named_in_any_case_open_and_append)
{
    wxGrid* grid = main_window->parts_grid;
    const t_parts_columns& columns = interface_config.parts_columns[0];
    write_text_file(folder + "ORDER.CSV", "600;300;2;;1;Door;;;;;0;0;0;0;Jones;\n");
    t_parts_list more;
    more.rows.resize(1);
    more.rows[0].length.parse("500", '.');
    more.rows[0].width.parse("300", '.');
    more.rows[0].label.assign_text("Side");
    ASSERT_TRUE(more.save_file(folder + "More.Xml"));

    // The chooser shows them under their types; GTK's patterns tell case apart.
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(main_window->parts_load_dialog->GetHandle());
    GSList* filters = gtk_file_chooser_list_filters(chooser);
    ASSERT_EQ(g_slist_length(filters), 2u);
    const char* const shown[][3] = {{"order.xml", "ORDER.XML", "More.Xml"},
                                    {"order.csv", "ORDER.CSV", "Order.Csv"}};
    for (int type = 0; type < 2; ++type)
        for (const char* name : shown[type])
        {
            GtkFileFilterInfo info{};
            info.contains = GTK_FILE_FILTER_DISPLAY_NAME;
            info.display_name = name;
            EXPECT_TRUE(gtk_file_filter_filter(GTK_FILE_FILTER(g_slist_nth_data(filters, type)), &info))
                << name;
            EXPECT_FALSE(gtk_file_filter_filter(GTK_FILE_FILTER(g_slist_nth_data(filters, 1 - type)), &info))
                << name;
        }
    g_slist_free(filters);

    open_parts(folder + "ORDER.CSV");
    EXPECT_EQ(grid->GetCellValue(0, columns.Label), "Door");
    prompted.file_answers = {folder + "More.Xml"};
    click_window(main_window->parts_append_button);
    EXPECT_TRUE(prompted.messages.empty());
    EXPECT_EQ(grid->GetCellValue(1, columns.Label), "Side");

    // Saved as a name in capitals, it is a CSV that opens again.
    prompted.file_answers = {folder + "SAVED.CSV"};
    click_window(main_window->parts_save_as_button);
    EXPECT_EQ(read_text_file(folder + "SAVED.CSV"), "600;300;2;;1;Door;;;;;0;0;0;0;Jones;\n"
                                                    "500;300;1;;1;Side;;;;;0;0;0;0;;\n");
    open_parts(folder + "SAVED.CSV");
    EXPECT_EQ(grid->GetCellValue(1, columns.Label), "Side");
}

// An empty list saved as a file that holds parts asks first, naming that
// file and the parts it holds, whatever file is in use; saved as a new name
// or over a file of no parts it asks nothing and is written.
TEST_F(gui_order_file_test, an_empty_list_asks_before_emptying_the_file_it_is_saved_as)
{
    wxGrid* grid = main_window->parts_grid;
    const int label = interface_config.parts_columns[0].Label;
    write_text_file(folder + "three.csv", "600;300;1;\n500;300;1;\n400;300;1;\n");
    write_text_file(folder + "two.csv", "600;300;1;\n500;300;1;\n");
    // As an emptied order is written.
    write_text_file(folder + "emptied.csv", "Length;Width;Quantity\r\n");
    const struct
    {
        const char* name;
        bool order_in_use; // else no file is in use
        const char* saved_as;
        int held; // the parts the question names; none, nothing is asked
    } cases[] = {
        {"another order, of another count than the one in use", true, "three.csv", 3},
        {"an order, no file in use", false, "two.csv", 2},
        {"a new name", true, "new.csv", 0},
        {"a new name, no file in use", false, "new_too.csv", 0},
        {"an emptied order", true, "emptied.csv", 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string path = folder + c.saved_as;
        const bool existed = std::filesystem::exists(path);
        const std::string bytes = existed ? read_text_file(path) : std::string();
        open_order();
        if (c.order_in_use)
        {
            right_click_and_choose(grid, 0, label, grid_menu_delete_row);
            right_click_and_choose(grid, 0, label, grid_menu_delete_row);
            ASSERT_EQ(current_parts_file, order);
        }
        else
        {
            click_window(main_window->parts_clear_button);
            ASSERT_TRUE(current_parts_file.empty());
        }
        t_parts_list left;
        main_window->read_parts_grid(left);
        ASSERT_EQ(left.count(), 0);

        prompted.messages.clear();
        prompted.answers = {t_message_answer::no};
        prompted.file_answers = {path};
        click_window(main_window->parts_save_as_button);
        if (c.held > 0)
        {
            ASSERT_EQ(prompted.messages.size(), 1u);
            EXPECT_EQ(prompted.messages[0].text,
                      fill_text(txt_the_parts_list_is_empty, {quoted_text(path), std::to_string(c.held)}));
            EXPECT_EQ(prompted.messages[0].kind, t_message_kind::question);
            EXPECT_EQ(read_text_file(path), bytes) << "No leaves the file as it was";
        }
        else
        {
            for (const t_message& message : prompted.messages)
                ADD_FAILURE() << "asked: " << message.text;
            EXPECT_TRUE(std::filesystem::exists(path));
            EXPECT_EQ(current_parts_file, path) << "the empty list was written";
            EXPECT_FALSE(ui_state.parts_modified);
        }
    }
}

// Parts appended to a spreadsheet's order, from a UTF-8 CSV or an XML file,
// are saved in the order's form: its caption, CR LF and Windows-1252.
TEST_F(gui_order_file_test, parts_appended_to_an_order_are_saved_in_the_orders_form)
{
    wxGrid* grid = main_window->parts_grid;
    const int label = interface_config.parts_columns[0].Label;
    write_text_file(folder + "more.csv", "450;200;4;;1;K\xC3\xBC"
                                         "che;;;;;0;0;0;0;Jones;\n");
    t_parts_list more;
    more.rows.resize(1);
    more.rows[0].length.parse("450", '.');
    more.rows[0].width.parse("200", '.');
    more.rows[0].quantity = 4;
    more.rows[0].allow_rotation = 1;
    more.rows[0].label.assign_text("K\xC3\xBC"
                                   "che");
    more.rows[0].customer.assign_text("Jones");
    ASSERT_TRUE(more.save_file(folder + "more.xml"));
    for (const char* appended : {"more.csv", "more.xml"})
    {
        SCOPED_TRACE(appended);
        open_spreadsheet_order();
        prompted.file_answers = {folder + appended};
        click_window(main_window->parts_append_button);
        EXPECT_TRUE(prompted.messages.empty());
        ASSERT_EQ(grid->GetCellValue(2, label).utf8_string(), "K\xC3\xBC"
                                                              "che");
        ASSERT_TRUE(ui_state.parts_modified);
        click_window(main_window->parts_save_button);
        EXPECT_TRUE(prompted.messages.empty());
        EXPECT_FALSE(ui_state.parts_modified);
        EXPECT_EQ(read_text_file(order), spreadsheet_caption + spreadsheet_rows +
                                             "450;200;4;;1;K\xFC"
                                             "che;;;;;0;0;0;0;Jones;\r\n");
    }
}

// The form is the order file's: parts that no longer come from it, once
// saved as XML or after Clear, go to a new CSV in the program's own form.
TEST_F(gui_order_file_test, parts_no_longer_from_the_order_are_saved_in_the_programs_own_form)
{
    wxGrid* grid = main_window->parts_grid;
    const t_parts_columns& columns = interface_config.parts_columns[0];
    const struct
    {
        const char* name;
        std::function<void()> leave_the_order;
        std::string saved;
    } cases[] = {
        {"saved as XML", [this] { save_parts_as(folder + "order.xml"); }, own_form_rows},
        {"cleared and typed anew",
         [&]
         {
             click_window(main_window->parts_clear_button);
             ASSERT_TRUE(prompted.messages.empty());
             type_into_cell(grid, 0, columns.Length, "700");
             type_into_cell(grid, 0, columns.Width, "350");
             put_on_clipboard("T\xC3\xBCr");
             click_cell(grid, 0, columns.Label);
             wxUIActionSimulator().Char('V', wxMOD_CONTROL);
             settle_windows();
             ASSERT_EQ(grid->GetCellValue(0, columns.Label).utf8_string(), "T\xC3\xBCr");
         },
         "700;350;1;;1;T\xC3\xBCr;;;;;0;0;0;0;;\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        open_spreadsheet_order();
        c.leave_the_order();
        const std::string path = folder + "new.csv";
        std::filesystem::remove(path);
        save_parts_as(path);
        EXPECT_EQ(read_text_file(path), c.saved);
    }
}

// A spreadsheet's order named on the command line is saved back byte for
// byte; its caption alone, as an emptied order is written, opens as an empty
// list without a word.
TEST_F(gui_order_file_test, an_order_named_on_the_command_line_keeps_its_form)
{
    const int quantity = interface_config.parts_columns[0].Quantity;
    const std::string bytes = spreadsheet_caption + spreadsheet_rows;
    write_text_file(order, bytes);
    restart_with(order);
    for (const t_message& message : prompted.messages)
        ADD_FAILURE() << "the start said: " << message.text;
    ASSERT_EQ(current_parts_file, order);
    wxGrid* grid = main_window->parts_grid;
    ASSERT_EQ(grid->GetCellValue(0, interface_config.parts_columns[0].Label).utf8_string(), "T\xC3\xBCr");
    type_into_cell(grid, 0, quantity, "5");
    type_into_cell(grid, 0, quantity, "2");
    ASSERT_TRUE(ui_state.parts_modified);
    click_window(main_window->parts_save_button);
    EXPECT_TRUE(prompted.messages.empty());
    EXPECT_FALSE(ui_state.parts_modified);
    EXPECT_EQ(read_text_file(order), bytes);

    const std::string emptied = folder + "emptied.csv";
    write_text_file(emptied, spreadsheet_caption);
    restart_with(emptied);
    for (const t_message& message : prompted.messages)
        ADD_FAILURE() << "the start said: " << message.text;
    EXPECT_EQ(current_parts_file, emptied);
    t_parts_list opened;
    main_window->read_parts_grid(opened);
    EXPECT_EQ(opened.count(), 0);

    // An order the start refused is not in use: parts typed then are saved
    // under a name the user chooses, and the order stays byte for byte.
    const std::string refused = folder + "refused.csv";
    const std::string refused_bytes = "Laenge;Breite;Anzahl\r\n600;400;2;Eiche;1;Tisch;;;;;0;0;0;0;K;\r\n"
                                      "5x0;300;1;Eiche;1;Regal;;;;;0;0;0;0;K;\r\n";
    write_text_file(refused, refused_bytes);
    restart_with(refused);
    ASSERT_EQ(prompted.messages.size(), 1u);
    EXPECT_NE(prompted.messages[0].text.find("line 3"), std::string::npos) << prompted.messages[0].text;
    EXPECT_EQ(current_parts_file, "");
    EXPECT_EQ(main_window->parts_file_text->GetLabel().Find("refused"), wxNOT_FOUND);
    prompted.messages.clear();
    grid = main_window->parts_grid;
    type_into_cell(grid, 0, interface_config.parts_columns[0].Length, "500");
    type_into_cell(grid, 0, interface_config.parts_columns[0].Width, "300");
    const std::size_t file_requests = prompted.file_requests.size();
    click_window(main_window->parts_save_button);
    EXPECT_EQ(read_text_file(refused), refused_bytes);
    ASSERT_EQ(prompted.file_requests.size(), file_requests + 1) << "a name is asked for";
    EXPECT_TRUE(prompted.file_requests.back().save);
    EXPECT_TRUE(ui_state.parts_modified) << "the chooser was cancelled";
}

// A project loaded without its parts (PIECES unticked in the Options window)
// leaves the order in use: its name shown, and Save writes the changed parts
// over it in its form without asking for a name.
TEST_F(gui_order_file_test, a_project_loaded_without_its_parts_leaves_the_order_in_use)
{
    wxGrid* grid = main_window->parts_grid;
    const int quantity = interface_config.parts_columns[0].Quantity;
    const std::string project = folder + "project.xml";
    {
        t_parts_list parts;
        parts.rows.resize(1);
        parts.rows[0].length.parse("900", '.');
        parts.rows[0].width.parse("100", '.');
        t_project_content content;
        content.parts = &parts;
        content.stock = analyzer->stock.get();
        ASSERT_TRUE(save_project_file(project, content));
    }
    open_spreadsheet_order();
    type_into_cell(grid, 1, quantity, "7");
    ASSERT_TRUE(ui_state.parts_modified);

    {
        t_modal_scripts scripts;
        scripts.then([](wxDialog& dialog)
                     { click_window(dynamic_cast<t_project_selector_window&>(dialog).open_button); });
        scripts.then(
            [](wxDialog& dialog)
            {
                auto& options = dynamic_cast<t_project_save_load_options_window&>(dialog);
                ASSERT_EQ(boxes_state(options).substr(0, 2), "CC") << "the project's parts and stock offered";
                click_window(options.boxes[0]);
                EXPECT_EQ(boxes_state(options).substr(0, 2), "UC");
                click_window(dialog.FindWindow(wxID_OK));
            });
        prompted.messages.clear();
        prompted.file_answers = {project};
        prompted.answers = {t_message_answer::no};
        click_window(main_window->project_button);
    }
    ASSERT_EQ(prompted.messages.size(), 1u);
    EXPECT_EQ(prompted.messages[0].text, txt_the_parts_have_been_changed);
    EXPECT_EQ(grid->GetCellValue(1, quantity), "7") << "the parts stay";
    EXPECT_TRUE(ui_state.parts_modified);
    EXPECT_EQ(current_parts_file, order);
    EXPECT_EQ(main_window->parts_file_text->GetLabel().utf8_string(), order);

    prompted.messages.clear();
    const std::size_t file_requests = prompted.file_requests.size();
    click_window(main_window->parts_save_button);
    EXPECT_EQ(prompted.file_requests.size(), file_requests) << "saved without asking for a name";
    EXPECT_TRUE(prompted.messages.empty());
    EXPECT_EQ(read_text_file(order), spreadsheet_caption + "600;300;2;;1;T\xFCr;;;;;0;0;0;0;M\xFCller;\r\n"
                                                           "500;300;7;;1;Seite;;;;;0;0;0;0;Jones;\r\n");
}
} // namespace
