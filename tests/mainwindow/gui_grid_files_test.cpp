// The grid editing and file commands of the real main window, driven through
// their handlers: colours, columns, sorting, the data kept safe by Paste and
// New, parts files, projects with their section choices, and saves that fail.

#include "gui_sample_window.h"

#include "app/ui_language.h"
#include "app/user_folders.h"
#include "dialogs/interface_settings_window.h"
#include "dialogs/modal_script.h"
#include "dialogs/option_boxes.h"
#include "dialogs/project_save_load_options_window.h"
#include "dialogs/project_selector_window.h"
#include "dialogs/sort_options_dialog.h"
#include "drawing/ui_state.h"
#include "mainwindow/grid_rows.h"
#include "mainwindow/main_quil_window.h"
#include "model/project_file.h"
#include "model/result_sheet.h"
#include "model/unit_bound.h"
#include "model/unshown_rows.h"
#include "run/analyzer.h"
#include "shell/program_globals.h"
#include "texts/text_format.h"
#include "texts/ui_texts.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/tglbtn.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class gui_grid_files_test : public gui_sample_window_test
{
  protected:
    void SetUp() override
    {
        gui_sample_window_test::SetUp();
        folder = std::string(getenv("HOME")) + "/files/";
        std::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        ui_state.current_sheet = nullptr;
        modal_answer_of_test = nullptr;
        gui_sample_window_test::TearDown();
    }

    static void press(wxButton* button)
    {
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }
    static void click_cell(wxGrid* grid, int row, int column)
    {
        wxGridEvent click(grid->GetId(), wxEVT_GRID_CELL_LEFT_CLICK, grid, row, column);
        grid->GetEventHandler()->ProcessEvent(click);
    }
    static bool any_message_contains(const std::string& text)
    {
        for (const t_message& message : prompted.messages)
            if (message.text.find(text) != std::string::npos)
                return true;
        return false;
    }
    // Shown results as a run leaves them: one sheet, accepted not yet.
    static void show_results(std::vector<int> demand_indexes)
    {
        t_result_sheet sheet;
        for (int index : demand_indexes)
        {
            sheet.pieces.emplace_back();
            sheet.pieces.back().demand_index = index;
        }
        analyzer->result_sheets.assign(1, sheet);
        ui_state.current_sheet = &analyzer->result_sheets[0];
        ui_state.result_state = 1;
        main_window->update_accept_button();
    }
    // The parts and stock sections of a saved project.
    static t_file_result read_project_lists(const std::string& path, t_parts_list& parts, t_stock_list& stock)
    {
        t_project_content content;
        content.parts = &parts;
        content.stock = &stock;
        t_project_load_choice choice;
        choice.parts = choice.stock = true;
        return load_project_file(path, content, choice);
    }
    static void set_modified()
    {
        ui_state.parts_modified = true;
        main_window->parts_save_button->Enable();
    }

    std::string folder;
};

TEST_F(gui_grid_files_test, a_colour_click_colours_the_cell_and_the_pieces_cut_for_that_part)
{
    wxGrid* grid = main_window->parts_grid;
    const int color = interface_config.parts_columns[0].Color;
    main_window->clear_parts_grid();
    set_rows(grid, 0, {{"10", "10"}, {"", ""}, {"20", "20"}, {"30", "30"}});
    ui_state.parts_modified = false;

    prompted.colour_answers = {-1};
    click_cell(grid, 2, color);
    EXPECT_EQ(grid->GetCellBackgroundColour(2, color), *wxWHITE) << "a cancelled chooser changes nothing";
    EXPECT_FALSE(ui_state.parts_modified);

    show_results({1, 2, 3});
    prompted.colour_answers = {0x0000FF};
    click_cell(grid, 3, color);
    ASSERT_EQ(prompted.colour_requests.size(), 2u);
    EXPECT_EQ(prompted.colour_requests[1], 0xFFFFFF) << "the chooser starts from the cell's colour";
    EXPECT_EQ(grid->GetCellBackgroundColour(3, color).GetRGB(), 0x0000FFu);
    // Row 3 holds the third part (row 1 holds none): the pieces cut for it, and only those.
    ASSERT_EQ(analyzer->result_sheets.size(), 1u) << "the results are kept";
    const std::vector<t_placed_piece>& pieces = analyzer->result_sheets[0].pieces;
    EXPECT_EQ(pieces[1].color, 0x0000FF);
    EXPECT_NE(pieces[0].color, 0x0000FF);
    EXPECT_NE(pieces[2].color, 0x0000FF);
    EXPECT_EQ(ui_state.result_state, 1);
    EXPECT_TRUE(ui_state.parts_modified);
    EXPECT_TRUE(main_window->parts_save_button->IsEnabled());

    prompted.colour_answers = {0x00FF00};
    click_cell(grid, 1, color);
    EXPECT_EQ(grid->GetCellBackgroundColour(1, color).GetRGB(), 0x00FF00u) << "a blank row colours its cell";
    EXPECT_NE(pieces[0].color, 0x00FF00);
}

TEST_F(gui_grid_files_test, the_columns_menu_hides_and_shows_the_columns_of_the_grid_it_was_built_for)
{
    wxGrid* parts = main_window->parts_grid;
    wxGrid* stock = main_window->stock_grid;
    parts->SetColSize(2, 120);
    const auto choose = [](int column)
    {
        wxCommandEvent event(wxEVT_MENU, 1100 + column);
        main_window->GetEventHandler()->ProcessEvent(event);
    };
    main_window->build_columns_menu(parts);
    ASSERT_EQ(static_cast<int>(main_window->columns_menu->GetMenuItemCount()), parts->GetNumberCols());
    wxMenuItem* item = main_window->columns_menu->FindItem(1102);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetItemLabelText(), parts->GetColLabelValue(2));
    EXPECT_TRUE(item->IsChecked());
    choose(2);
    EXPECT_EQ(parts->GetColSize(2), 0);
    main_window->build_columns_menu(parts);
    EXPECT_FALSE(main_window->columns_menu->FindItem(1102)->IsChecked());
    choose(2);
    EXPECT_EQ(parts->GetColSize(2), 65) << "shown again at the default width, not at 120";

    main_window->build_columns_menu(stock);
    const int parts_width = parts->GetColSize(1);
    choose(1);
    EXPECT_EQ(stock->GetColSize(1), 0);
    EXPECT_EQ(parts->GetColSize(1), parts_width) << "only the grid of the last menu answers";
}

TEST_F(gui_grid_files_test, sorting_by_the_cursor_column_in_both_directions)
{
    wxGrid* parts = main_window->parts_grid;
    const t_rows unsorted = {{"300", "100", "1", "", "b"}, {"100", "200", "2", "=", "c"},
                             {"", "", "", "", ""},         {"", "", "", "", "label only"},
                             {"", "", "", "", ""},         {"200", "300", "3", "", "a"}};
    const t_rows blank = {{"", "", "", "", ""}, {"", "", "", "", ""}, {"", "", "", "", ""}};
    const struct
    {
        const char* what;
        int column;
        int answer;
        bool asked;
        t_rows rows; // the first six rows afterwards
    } cases[] = {
        {"Length ascending",
         0,
         -4,
         true,
         {{"100", "200", "2", "=", "c"}, {"200", "300", "3", " ", "a"}, {"300", "100", "1", " ", "b"}}},
        {"Length descending",
         0,
         -5,
         true,
         {{"300", "100", "1", " ", "b"}, {"200", "300", "3", " ", "a"}, {"100", "200", "2", "=", "c"}}},
        {"Label ascending",
         4,
         -4,
         true,
         {{"200", "300", "3", " ", "a"}, {"300", "100", "1", " ", "b"}, {"100", "200", "2", "=", "c"}}},
        {"the grain column asks but does not sort", 3, -4, true, unsorted},
        {"Escape", 0, 0, true, unsorted},
        {"the Color column is not sorted", interface_config.parts_columns[0].Color, -4, false, unsorted},
    };
    for (const auto& c : cases)
    {
        main_window->clear_parts_grid();
        set_rows(parts, 0, unsorted);
        parts->SetGridCursor(0, c.column);
        show_results({});
        ui_state.parts_modified = false;
        std::string message;
        int asked = 0;
        modal_answer_of_test = [&](wxDialog* dialog)
        {
            auto* sort = dynamic_cast<t_sort_options_dialog*>(dialog);
            EXPECT_NE(sort, nullptr);
            ++asked;
            message = sort ? sort->message_text->GetLabel().utf8_string() : std::string();
            return c.answer;
        };
        press(main_window->parts_sort_button);
        EXPECT_EQ(asked, c.asked ? 1 : 0) << c.what;
        t_rows expected = c.rows;
        if (expected.size() == 3)
            expected.insert(expected.end(), blank.begin(), blank.end());
        EXPECT_EQ(rows_of(parts, 6, 5), expected) << c.what;
        const bool sorted = c.rows.size() == 3;
        EXPECT_EQ(ui_state.result_state, sorted ? 0 : 1) << c.what;
        EXPECT_EQ(ui_state.parts_modified, sorted) << c.what;
        if (c.column == 0 && c.asked)
        {
            EXPECT_EQ(message, txt_length) << c.what;
        }
        if (sorted)
        {
            EXPECT_EQ(parts->GetSortingColumn(), c.column) << c.what;
            EXPECT_EQ(parts->IsSortOrderAscending(), c.answer == -4) << c.what;
        }
    }

    wxGrid* stock = main_window->stock_grid;
    main_window->clear_stock_grid();
    set_rows(stock, 0, {{"10", "10", "1", "", "", "2.5"}, {"20", "20", "1", "", "", "7"}});
    stock->SetGridCursor(0, interface_config.stock_columns[0].Price);
    modal_answer_of_test = [](wxDialog* dialog)
    {
        EXPECT_EQ(static_cast<t_sort_options_dialog*>(dialog)->message_text->GetLabel(), txt_price);
        return -5;
    };
    press(main_window->stock_sort_button);
    EXPECT_EQ(stock->GetCellValue(0, 5), "7");
    EXPECT_EQ(stock->GetCellValue(1, 5), "2.5");
}

// Both mended: Paste drops shown results as every other edit does, and New
// throws no parts away that the user asked to save but that were not saved.
TEST_F(gui_grid_files_test, paste_drops_shown_results_and_new_keeps_parts_that_were_not_saved)
{
    wxGrid* grid = main_window->parts_grid;
    show_results({0});
    {
        wxClipboardLocker lock;
        ASSERT_FALSE(!lock);
        wxTheClipboard->SetData(new wxTextDataObject("5\t6\t1"));
    }
    grid->SetGridCursor(0, 0);
    main_window->paste_into_grid(grid);
    EXPECT_EQ(ui_state.result_state, 0);
    EXPECT_TRUE(analyzer->result_sheets.empty()) << "Accept could not book the old plan over the pasted rows";
    EXPECT_EQ(ui_state.current_sheet, nullptr);
    EXPECT_FALSE(main_window->accept_button->IsEnabled());

    const t_rows before = rows_of(grid, 2, 3);
    prompted.answers = {t_message_answer::yes};
    press(main_window->parts_clear_button);
    ASSERT_EQ(prompted.file_requests.size(), 1u) << "Yes asks for a file name";
    EXPECT_EQ(rows_of(grid, 2, 3), before) << "a cancelled save keeps the parts";
    EXPECT_TRUE(ui_state.parts_modified);

    current_parts_file = folder + "no_such_folder/parts.xml";
    prompted.answers = {t_message_answer::yes};
    press(main_window->parts_clear_button);
    EXPECT_EQ(rows_of(grid, 2, 3), before) << "a failed save keeps the parts";
    EXPECT_TRUE(any_message_contains(current_parts_file));

    prompted.answers = {t_message_answer::no};
    press(main_window->parts_clear_button);
    EXPECT_EQ(grid->GetCellValue(0, 0), "");
    EXPECT_FALSE(ui_state.parts_modified);
    EXPECT_TRUE(current_parts_file.empty());
}

TEST_F(gui_grid_files_test, parts_files_open_append_and_save_as_xml_and_csv_byte_for_byte)
{
    wxGrid* grid = main_window->parts_grid;
    const t_rows rows = {{"1200", "800", "2", "=", "door", "Smith"},
                         {"600 1/2", "400", "1", " ", "shelf", ""},
                         {"12.5", "7.25", "3", " ", "", ""}};
    main_window->clear_parts_grid();
    set_rows(grid, 0, rows);
    set_modified();

    // Save without a parts file asks for a name and adds ".xml".
    prompted.file_answers = {folder + "parts"};
    press(main_window->parts_save_button);
    ASSERT_EQ(prompted.file_requests.size(), 1u);
    EXPECT_EQ(prompted.file_requests[0].title, "Save parts");
    EXPECT_EQ(prompted.file_requests[0].wildcard, "XML files (.xml)|*.xml");
    EXPECT_EQ(prompted.file_requests[0].default_name.rfind(std::string(txt_pieces_title) + "_20", 0), 0u);
    const std::string xml = folder + "parts.xml";
    EXPECT_EQ(current_parts_file, xml);
    EXPECT_EQ(main_window->parts_file_text->GetLabel().utf8_string(), xml);
    EXPECT_FALSE(ui_state.parts_modified);
    EXPECT_FALSE(main_window->parts_save_button->IsEnabled());
    EXPECT_NE(read_file(xml).find("<label>door</label>"), std::string::npos);

    // Typed so again: the chooser asked about "parts" only, the program asks
    // about parts.xml, and No writes nothing.
    std::ofstream(xml) << "kept";
    set_modified();
    prompted.messages.clear();
    for (const t_message_answer answer : {t_message_answer::no, t_message_answer::yes})
    {
        prompted.answers = {answer};
        prompted.file_answers = {folder + "parts"};
        press(main_window->parts_save_as_button);
        if (answer == t_message_answer::no)
        {
            EXPECT_EQ(read_file(xml), "kept") << "No replaced it";
            EXPECT_TRUE(ui_state.parts_modified);
        }
    }
    ASSERT_EQ(prompted.messages.size(), 2u);
    EXPECT_EQ(prompted.messages[0].text, fill_text(txt_the_file_already_exists_replace, {quoted_text(xml)}));
    EXPECT_NE(read_file(xml).find("<label>door</label>"), std::string::npos) << "Yes replaced it";
    EXPECT_FALSE(ui_state.parts_modified);

    // Open gives back every row as it was; saving it again writes the same bytes.
    main_window->clear_parts_grid();
    prompted.file_answers = {xml};
    press(main_window->parts_open_button);
    EXPECT_EQ(prompted.file_requests.back().title, "Load parts");
    EXPECT_EQ(rows_of(grid, 3, 6), rows);
    EXPECT_FALSE(ui_state.parts_modified);
    prompted.file_answers = {folder + "again.xml"};
    press(main_window->parts_save_as_button);
    EXPECT_EQ(read_file(folder + "again.xml"), read_file(xml));

    // The CSV form: the columns its open reads, read back with the same
    // separator and decimal character. The texture direction of the first
    // row has none: written only once the user says so.
    prompted.messages.clear();
    prompted.answers = {t_message_answer::no};
    prompted.file_answers = {folder + "parts.csv"};
    press(main_window->parts_save_as_button);
    ASSERT_EQ(prompted.messages.size(), 1u);
    EXPECT_NE(prompted.messages[0].text.find(std::string(txt_texture_direction) + ": 1\n"),
              std::string::npos);
    EXPECT_EQ(read_file(folder + "parts.csv"), "1200;800;2;;0;door;;;;;0;0;0;0;Smith;\n"
                                               "600 1/2;400;1;;1;shelf;;;;;0;0;0;0;;\n"
                                               "12.5;7.25;3;;1;;;;;;0;0;0;0;;\n");
    main_window->clear_parts_grid();
    prompted.file_answers = {folder + "parts.csv"};
    press(main_window->parts_open_button);
    EXPECT_EQ(rows_of(grid, 3, 3),
              (t_rows{{"1200", "800", "2"}, {"600 1/2", "400", "1"}, {"12.5", "7.25", "3"}}));
    EXPECT_EQ(current_parts_file, folder + "parts.csv");
    prompted.file_answers = {folder + "again.csv"};
    press(main_window->parts_save_as_button);
    EXPECT_EQ(read_file(folder + "again.csv"), read_file(folder + "parts.csv"));

    // Append adds the file's rows below the grid's and keeps the parts file.
    prompted.file_answers = {xml};
    press(main_window->parts_append_button);
    EXPECT_EQ(rows_of(grid, 6, 1),
              (t_rows{{"1200"}, {"600 1/2"}, {"12.5"}, {"1200"}, {"600 1/2"}, {"12.5"}}));
    EXPECT_EQ(grid->GetCellValue(3, 4), "door");
    EXPECT_TRUE(ui_state.parts_modified);
    EXPECT_TRUE(main_window->parts_save_button->IsEnabled());
    EXPECT_EQ(current_parts_file, folder + "again.csv");

    // A file that does not read is refused with the reason; the grid, the
    // parts file and the modified flag stay. A file named in capitals, as a
    // save may name it, is a parts file all the same.
    std::ofstream(folder + "bad.xml") << "<data><parts><row>";
    std::ofstream(folder + "PARTS.CSV") << "1;2;3\n";
    const t_rows grid_rows = rows_of(grid, 6, 6);
    prompted.messages.clear();
    prompted.answers = {t_message_answer::no};
    prompted.file_answers = {folder + "bad.xml"};
    press(main_window->parts_open_button);
    ASSERT_EQ(prompted.messages.size(), 2u) << "the question, then the refusal";
    EXPECT_NE(prompted.messages[1].text.find(folder + "bad.xml"), std::string::npos);
    prompted.file_answers = {folder + "bad.xml"};
    press(main_window->parts_append_button);
    EXPECT_EQ(rows_of(grid, 6, 6), grid_rows);
    EXPECT_EQ(current_parts_file, folder + "again.csv");
    EXPECT_TRUE(ui_state.parts_modified);
    EXPECT_EQ(prompted.messages.size(), 3u) << "the question and bad.xml refused twice";
    prompted.file_answers = {folder + "PARTS.CSV"};
    prompted.answers = {t_message_answer::no};
    press(main_window->parts_open_button);
    EXPECT_EQ(rows_of(grid, 1, 3), (t_rows{{"1", "2", "3"}}));
    EXPECT_EQ(current_parts_file, folder + "PARTS.CSV");
    EXPECT_FALSE(ui_state.parts_modified);
}

// The project selector's buttons.
constexpr int open_project = t_project_selector_window::open_result;
constexpr int save_project = t_project_selector_window::save_result;
constexpr int save_everything = t_project_selector_window::save_everything_result;

// The options window's boxes, in section order. boxes_state spells them as
// c/u (checked or not), in capitals when enabled.
enum t_section_box
{
    parts_box,
    stock_box,
    technical_box,
    results_box
};

// Answers the project selector with `choice` and the options window by
// applying `clicks` (box, checked) and pressing OK; records the boxes as shown.
struct t_project_answers
{
    int choice = 0;
    std::vector<std::pair<t_section_box, bool>> clicks;
    std::string boxes_shown;
};

void answer_project_windows(t_project_answers& answers)
{
    modal_answer_of_test = [&answers](wxDialog* dialog)
    {
        if (dynamic_cast<t_project_selector_window*>(dialog))
            return answers.choice;
        auto* options = dynamic_cast<t_project_save_load_options_window*>(dialog);
        if (!options)
        {
            ADD_FAILURE() << "an unexpected window";
            return static_cast<int>(wxID_CANCEL);
        }
        answers.boxes_shown = boxes_state(*options);
        for (const auto& [k, checked] : answers.clicks)
            set_box(*options, k, checked);
        return static_cast<int>(wxID_OK);
    };
}

TEST_F(gui_grid_files_test, projects_load_the_chosen_sections_and_save_in_both_forms)
{
    interface_config.interface_settings.group_similar_layout = true;
    analyzer->technical_parameters->rectangular.optimization_level = 1;
    analyzer->technical_parameters->rectangular.random_seed = 1;
    main_window->read_parts_grid(*analyzer->parts);
    main_window->read_stock_grid(*analyzer->stock);
    analyzer->prepare_run();
    analyzer->run(nullptr);
    ASSERT_FALSE(analyzer->result_sheets.empty());
    const t_rows parts = rows_of(main_window->parts_grid, 4, 8);
    const t_rows stock = rows_of(main_window->stock_grid, 2, 8);
    t_project_answers answers;
    answer_project_windows(answers);

    answers.choice = save_everything;
    prompted.file_answers = {folder + "all"};
    press(main_window->project_button);
    ASSERT_EQ(prompted.file_requests.size(), 1u);
    EXPECT_EQ(prompted.file_requests[0].title, "Save files");
    EXPECT_EQ(prompted.file_requests[0].default_name.rfind(std::string(txt_project) + "_QUIL_20", 0), 0u);
    const std::string all = read_file(folder + "all.xml");
    for (const char* section : {"<parts>", "<stock>", "<technical_parameters>", "<results>",
                                "<demand_file_name", "<interface_settings>"})
        EXPECT_NE(all.find(section), std::string::npos) << section;

    answers = {save_project, {{results_box, false}, {stock_box, false}}, ""};
    prompted.file_answers = {folder + "some.xml"};
    press(main_window->project_button);
    EXPECT_EQ(answers.boxes_shown, "cccC") << "results exist, so every section goes with them";
    const std::string some = read_file(folder + "some.xml");
    EXPECT_NE(some.find("<parts>"), std::string::npos);
    EXPECT_EQ(some.find("<stock>"), std::string::npos);
    EXPECT_EQ(some.find("<results>"), std::string::npos);

    // A load takes exactly the chosen sections from the file: the parts
    // grid and its modified mark stay unless the parts are chosen, the stock grid stays empty unless the
    // stock is, and the results come only with every section. Everything goes last: the save below writes
    // what it loaded.
    struct t_section_load_case
    {
        const char* name;
        std::vector<std::pair<t_section_box, bool>> clicks;
        bool parts_loaded;
        bool stock_loaded;
        bool results_loaded;
    };
    const t_section_load_case cases[] = {
        {"stock alone",
         {{results_box, false}, {parts_box, false}, {technical_box, false}},
         false,
         true,
         false},
        {"parts alone",
         {{results_box, false}, {stock_box, false}, {technical_box, false}},
         true,
         false,
         false},
        {"everything", {}, true, true, true},
    };
    for (const t_section_load_case& c : cases)
    {
        SCOPED_TRACE(c.name);
        main_window->clear_stock_grid();
        const t_rows cleared_stock = rows_of(main_window->stock_grid, 2, 8);
        set_rows(main_window->parts_grid, 0, {{"1", "1", "1"}});
        const t_rows marked_parts = rows_of(main_window->parts_grid, 4, 8);
        current_parts_file = "kept.csv";
        // A spreadsheet's order in use, which parts from the project no longer come from.
        current_parts_form = t_delimited_form();
        current_parts_form.windows_1252 = true;
        current_parts_form.has_caption = true;
        current_parts_form.caption = "Length;Width";
        current_parts_form.line_end = t_line_end::crlf;
        current_parts_form.byte_order_marks = 1;
        ui_state.parts_modified = false;
        answers = {open_project, c.clicks, ""};
        prompted.file_answers = {folder + "all.xml"};
        press(main_window->project_button);
        EXPECT_EQ(answers.boxes_shown, "cccC");
        EXPECT_EQ(rows_of(main_window->parts_grid, 4, 8), c.parts_loaded ? parts : marked_parts);
        EXPECT_EQ(rows_of(main_window->stock_grid, 2, 8), c.stock_loaded ? stock : cleared_stock);
        // Parts from a project have no parts file, so they count as modified.
        EXPECT_EQ(ui_state.parts_modified, c.parts_loaded);
        // Saved as CSV, they are written in the program's own form.
        EXPECT_EQ(current_parts_form.windows_1252, !c.parts_loaded);
        EXPECT_EQ(current_parts_form.has_caption, !c.parts_loaded);
        EXPECT_EQ(current_parts_form.line_end, c.parts_loaded ? t_line_end::lf : t_line_end::crlf);
        EXPECT_EQ(current_parts_form.byte_order_marks, c.parts_loaded ? 0 : 1);
        EXPECT_EQ(current_parts_file, c.parts_loaded ? "" : "kept.csv");
        EXPECT_EQ(analyzer->result_sheets.empty(), !c.results_loaded);
        EXPECT_EQ(main_window->print_sheets_button->IsEnabled(), c.results_loaded);
        if (c.results_loaded)
        {
            EXPECT_TRUE(ui_state.results_from_project);
            EXPECT_GT(main_window->sheet_button_sizer->GetItemCount(), 0u) << "the loaded sheets are shown";
            EXPECT_EQ(ui_state.current_sheet, &analyzer->result_sheets[0]);
        }
    }
    answers.choice = save_everything;
    prompted.file_answers = {folder + "all_again.xml"};
    press(main_window->project_button);
    EXPECT_EQ(read_file(folder + "all_again.xml"), all);

    // A file without stock or results offers neither; a file that is no
    // project is refused with the reason, before the options.
    answers = {open_project, {}, ""};
    prompted.answers = {t_message_answer::no};
    prompted.file_answers = {folder + "some.xml"};
    press(main_window->project_button);
    EXPECT_EQ(answers.boxes_shown, "CuCu");

    // In the tabbed arrangement the loaded sheets bring the Results page up;
    // results chosen from a file that holds none leave the Data page.
    main_window->arrange_pages(true);
    std::string empty_results = read_file(folder + "some.xml");
    empty_results.replace(empty_results.rfind("</data>"), 7, "<results /></data>");
    std::ofstream(folder + "empty_results.xml") << empty_results;
    for (const auto& [file, page] : {std::pair<std::string, int>{"all.xml", 1}, {"empty_results.xml", 0}})
    {
        answers = {open_project, {}, ""};
        prompted.answers = {t_message_answer::no};
        prompted.file_answers = {folder + file};
        press(main_window->project_button);
        EXPECT_EQ(main_window->notebook->GetSelection(), page) << file;
    }
    EXPECT_EQ(answers.boxes_shown, "cucC");
    EXPECT_EQ(main_window->sheet_button_sizer->GetItemCount(), 0u);
    main_window->arrange_pages(false);

    std::ofstream(folder + "other.xml") << "<settings/>";
    answers = {open_project, {}, "not shown"};
    prompted.messages.clear();
    prompted.answers = {t_message_answer::no};
    prompted.file_answers = {folder + "other.xml"};
    press(main_window->project_button);
    EXPECT_EQ(answers.boxes_shown, "not shown");
    EXPECT_TRUE(any_message_contains(folder + "other.xml"));
}

// A folder no save can write into: a read-only one, or for root (who writes
// anywhere) the kernel's own.
std::string read_only_folder(const std::string& folder)
{
    if (getuid() == 0)
        return "/sys/";
    const std::string path = folder + "read_only/";
    std::filesystem::create_directories(path);
    chmod(path.c_str(), 0500);
    return path;
}

TEST_F(gui_grid_files_test, a_save_into_a_read_only_folder_shows_the_failure_and_keeps_the_data)
{
    const std::string blocked = read_only_folder(folder);
    const t_rows parts = rows_of(main_window->parts_grid, 4, 8);
    set_modified();

    prompted.file_answers = {blocked + "parts.xml"};
    press(main_window->parts_save_as_button);
    ASSERT_EQ(prompted.messages.size(), 1u);
    EXPECT_EQ(prompted.messages[0].kind, t_message_kind::error);
    EXPECT_NE(prompted.messages[0].text.find(blocked + "parts.xml"), std::string::npos);
    EXPECT_TRUE(ui_state.parts_modified);
    EXPECT_TRUE(main_window->parts_save_button->IsEnabled());
    EXPECT_TRUE(current_parts_file.empty());

    t_project_answers answers{save_everything, {}, ""};
    answer_project_windows(answers);
    prompted.file_answers = {blocked + "project.xml"};
    press(main_window->project_button);
    EXPECT_TRUE(any_message_contains(blocked + "project.xml"));

    const t_user_paths kept = user_paths;
    user_paths.stock_file = blocked + "stock.xml";
    user_paths.backup_folder = blocked;
    EXPECT_FALSE(main_window->save_stock_with_backup());
    EXPECT_TRUE(any_message_contains(blocked + "stock.xml"));
    user_paths = kept;

    // Open and Project load do not go on past parts that were to be saved and were not.
    current_parts_file = blocked + "parts.xml";
    const std::size_t requests = prompted.file_requests.size();
    prompted.answers = {t_message_answer::yes};
    press(main_window->parts_open_button);
    EXPECT_EQ(prompted.file_requests.size(), requests) << "no file is asked for";
    answers = {open_project, {}, "not shown"};
    prompted.answers = {t_message_answer::yes};
    prompted.file_answers = {folder + "any.xml"};
    press(main_window->project_button);
    EXPECT_EQ(answers.boxes_shown, "not shown");
    EXPECT_EQ(rows_of(main_window->parts_grid, 4, 8), parts);

    // Closing: Yes to saving, the save fails, and the program stays open with the parts.
    prompted.answers = {t_message_answer::yes};
    main_window->Close(false);
    settle_windows();
    ASSERT_NE(main_window, nullptr);
    EXPECT_EQ(rows_of(main_window->parts_grid, 4, 8), parts);
    EXPECT_TRUE(ui_state.parts_modified);
    if (blocked != "/sys/")
        chmod(blocked.c_str(), 0700);
}

// An order made read-only (chmod a-w) in a folder the user may write: a save
// renames a new file over the old one, which the folder allows, so it would
// replace the order unasked where editors refuse. Root may write any file:
// the permissions decide, for root as for anyone.
TEST_F(gui_grid_files_test, a_read_only_order_is_told_and_kept_and_saved_as_another_name)
{
    const std::string order = folder + "order.csv";
    const std::string bytes = "600;400;2;Oak;1;Table;;;;;0;0;0;0;K;\r\n"
                              "500;300;1;Oak;1;Shelf;;;;;0;0;0;0;K;\r\n";
    std::ofstream(order, std::ios::binary) << bytes;
    ASSERT_EQ(chmod(order.c_str(), 0444), 0);
    prompted.answers = {t_message_answer::no};
    prompted.file_answers = {order};
    press(main_window->parts_open_button);
    ASSERT_EQ(current_parts_file, order);
    ASSERT_FALSE(ui_state.parts_modified);
    wxGrid* grid = main_window->parts_grid;
    const int quantity = interface_config.parts_columns[0].Quantity;
    main_window->Raise();
    settle_windows();
    type_into_cell(grid, 0, quantity, "5");
    ASSERT_TRUE(ui_state.parts_modified);

    prompted.messages.clear();
    press(main_window->parts_save_button);
    ASSERT_EQ(prompted.messages.size(), 1u);
    EXPECT_EQ(prompted.messages[0].kind, t_message_kind::error);
    EXPECT_NE(prompted.messages[0].text.find(
                  fill_text(txt_was_not_saved, {quoted_text(order), txt_it_is_read_only})),
              std::string::npos)
        << prompted.messages[0].text;
    EXPECT_EQ(read_file(order), bytes);
    struct stat status;
    ASSERT_EQ(stat(order.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0444u);
    EXPECT_EQ(grid->GetCellValue(0, quantity), "5");
    EXPECT_TRUE(ui_state.parts_modified);
    EXPECT_TRUE(main_window->parts_save_button->IsEnabled());
    EXPECT_EQ(current_parts_file, order);

    // Saved as another name, the order goes on there.
    const std::string copy = folder + "order_copy.csv";
    prompted.messages.clear();
    prompted.file_answers = {copy};
    press(main_window->parts_save_as_button);
    EXPECT_TRUE(prompted.messages.empty());
    EXPECT_EQ(read_file(copy), "600;400;5;Oak;1;Table;;;;;0;0;0;0;K;\r\n"
                               "500;300;1;Oak;1;Shelf;;;;;0;0;0;0;K;\r\n");
    EXPECT_EQ(current_parts_file, copy);
    EXPECT_FALSE(ui_state.parts_modified);
    EXPECT_EQ(read_file(order), bytes);
}
} // namespace

namespace
{
// A key pressed in a grid, as the toolkit delivers it: to the grid's cell window.
void press_key(wxGrid* grid, int code, bool control = false)
{
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = code;
    event.SetControlDown(control);
    event.SetEventObject(grid->GetGridWindow());
    grid->GetGridWindow()->GetEventHandler()->ProcessEvent(event);
}

TEST_F(gui_grid_files_test, down_on_the_last_row_adds_one_row_and_ctrl_keys_copy_and_paste)
{
    for (wxGrid* grid : {main_window->parts_grid, main_window->stock_grid})
    {
        const int rows = grid->GetNumberRows();
        grid->SetGridCursor(rows - 2, 0);
        press_key(grid, WXK_DOWN);
        EXPECT_EQ(grid->GetNumberRows(), rows) << "on any other row the cursor only moves";
        grid->SetGridCursor(rows - 1, 0);
        press_key(grid, WXK_DOWN);
        ASSERT_EQ(grid->GetNumberRows(), rows + 1) << "exactly one row";
        EXPECT_EQ(grid->GetCellValue(rows, 7), "1");
        EXPECT_EQ(grid->GetGridCursorRow(), rows);
    }
    wxGrid* grid = main_window->parts_grid;
    main_window->clear_parts_grid();
    set_rows(grid, 0, {{"7", "8", "9"}});
    grid->SelectBlock(0, 0, 0, 2);
    press_key(grid, 'C', true);
    grid->ClearSelection();
    grid->SetGridCursor(2, 0);
    show_results({0});
    press_key(grid, 'V', true);
    EXPECT_EQ(rows_of(grid, 3, 3), (t_rows{{"7", "8", "9"}, {"", "", ""}, {"7", "8", "9"}}));
    EXPECT_EQ(ui_state.result_state, 0);
    EXPECT_TRUE(ui_state.parts_modified);
}

t_fractional_number inches(const char* text)
{
    t_fractional_number value;
    EXPECT_TRUE(value.parse(text, '.')) << text;
    return value;
}

// A project in inches: two materials, stock trimmed by 1/4" all round, a
// tall side that must not turn, and quick engine settings.
void write_inch_project(const std::string& path)
{
    t_parts_list parts;
    const char* sizes[][3] = {
        {"23 1/2", "11 3/4", "birch"}, {"30", "15 1/4", "birch"}, {"17 1/8", "9", "oak"}};
    for (const auto& size : sizes)
    {
        t_part part;
        part.length = inches(size[0]);
        part.width = inches(size[1]);
        part.quantity = 3;
        part.material = size[2];
        part.allow_rotation = 1;
        parts.rows.push_back(part);
    }
    parts.rows[0].label = "tall side";
    parts.rows[0].allow_rotation = 0;
    t_stock_list stock;
    for (const char* material : {"birch", "oak"})
    {
        t_stock_item sheet;
        sheet.length = inches("48");
        sheet.width = inches("36 1/2");
        sheet.quantity = 10;
        sheet.material = material;
        sheet.trims.set_all(inches("1/4"));
        stock.rows.push_back(sheet);
    }
    t_technical_parameters technical;
    technical.rectangular.which_optimization_engine = 0;
    technical.rectangular.optimization_level = 1;
    technical.rectangular.random_seed = 1;
    t_project_content content;
    content.parts = &parts;
    content.stock = &stock;
    content.technical = &technical;
    ASSERT_TRUE(save_project_file(path, content));
}

std::string plan_csv(t_analyzer& planner, const std::string& path)
{
    EXPECT_TRUE(planner.export_result_sheets_csv(path, true, true, true));
    return read_file(path);
}

TEST_F(gui_grid_files_test, a_loaded_project_is_planned_as_the_run_controller_plans_the_grids_rows)
{
    const std::string project = folder + "inches.xml";
    write_inch_project(project);
    t_analyzer reference;
    t_project_content content;
    content.parts = reference.parts.get();
    content.stock = reference.stock.get();
    content.technical = reference.technical_parameters.get();
    t_project_load_choice choice;
    choice.parts = choice.stock = choice.technical = true;
    ASSERT_TRUE(load_project_file(project, content, choice));
    // The grids show no material: the window plans what they show as one.
    reference.plan_table_rows_as_one_material = true;
    reference.prepare_run();
    reference.run(nullptr);
    ASSERT_FALSE(reference.result_sheets.empty());

    t_project_answers answers{open_project, {}, ""};
    answer_project_windows(answers);
    prompted.file_answers = {project};
    press(main_window->project_button);
    prompted.messages.clear();
    press(main_window->start_button);
    settle_windows();
    EXPECT_TRUE(prompted.messages.empty()) << prompted.messages[0].text;
    ASSERT_EQ(analyzer->result_sheets.size(), reference.result_sheets.size());
    for (const t_result_sheet& sheet : analyzer->result_sheets)
    {
        EXPECT_TRUE(sheet.board.trim.equals(reference.result_sheets[0].board.trim));
        for (const t_placed_piece& piece : sheet.pieces)
            EXPECT_FALSE(piece.label.str() == "tall side" && piece.rotated) << "the tall side may not turn";
    }
    EXPECT_EQ(plan_csv(*analyzer, folder + "window.csv"), plan_csv(reference, folder + "reference.csv"));

    // The stock file written at close keeps what the grid does not show.
    ASSERT_TRUE(main_window->save_stock_with_backup());
    t_stock_list saved;
    ASSERT_EQ(saved.load_file(user_paths.stock_file).status, t_file_status::read);
    ASSERT_EQ(saved.count(), 2);
    EXPECT_EQ(saved.rows[1].material.str(), "oak");
    EXPECT_TRUE(saved.rows[0].trims.equals(reference.stock->rows[0].trims));
}

// A project of results as a small hostile file can hold them, written by the
// test: the sheets given, with the window's parts and stock.
void write_results_project(const std::string& path, std::vector<t_result_sheet> sheets)
{
    t_parts_list parts;
    t_stock_list stock;
    main_window->read_parts_grid(parts);
    main_window->read_stock_grid(stock);
    t_project_content content;
    content.parts = &parts;
    content.stock = &stock;
    content.result_sheets = &sheets;
    ASSERT_TRUE(save_project_file(path, content));
}

// Sheets whose copies would hold more than a run makes, in a project opened
// with grouping off (as a setting saved earlier may say): one sheet of 200
// pieces standing for more copies than a run could fill, or a file of some
// 100 kB whose one sheet of one piece stands for 99 999 with 1 000 cuts or a
// label of 100 kB. The sheet stays grouped with its quantity, the box ticked,
// and the window says why.
TEST_F(gui_grid_files_test, a_project_whose_copies_would_pass_the_bound_opens_grouped_and_says_why)
{
    const std::string pieces_reason = fill_text(txt_the_sheets_stay_grouped, {std::to_string(max_run_units)});
    const std::string memory_reason =
        fill_text(txt_the_sheets_stay_grouped_by_memory, {std::to_string(max_ungrouped_bytes / 1000000)});
    const struct
    {
        const char* what;
        int pieces;
        int cuts;
        std::size_t label_bytes;
        int32_t quantity;
        const std::string& reason;
    } cases[] = {{"200 pieces", 200, 0, 0, static_cast<int32_t>(max_file_units), pieces_reason},
                 {"1 000 cuts", 1, 1000, 0, 99999, memory_reason},
                 {"a label of 100 kB", 1, 0, 100000, 99999, memory_reason}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        t_result_sheet sheet;
        sheet.board.length = t_fractional_number::from_int(2800);
        sheet.board.width = t_fractional_number::from_int(2070);
        sheet.board.label = std::string(c.label_bytes, 'L').c_str();
        sheet.quantity = c.quantity;
        for (int k = 0; k < c.pieces; ++k)
        {
            t_placed_piece piece;
            piece.length = piece.width = piece.bottom_y = t_fractional_number::from_int(10);
            piece.top_x = t_fractional_number::from_int(10 * k);
            piece.bottom_x = t_fractional_number::from_int(10 * k + 10);
            sheet.pieces.push_back(piece);
        }
        sheet.cuts.resize(static_cast<std::size_t>(c.cuts));
        write_results_project(folder + "copies.xml", {sheet});

        interface_config.interface_settings.group_similar_layout = false;
        main_window->group_sheets_check->SetValue(false);
        t_project_answers answers{open_project, {}, ""};
        answer_project_windows(answers);
        prompted.file_answers = {folder + "copies.xml"};
        prompted.messages.clear();
        press(main_window->project_button);
        settle_windows();
        ASSERT_EQ(analyzer->result_sheets.size(), 1u);
        EXPECT_EQ(analyzer->result_sheets[0].quantity, sheet.quantity);
        EXPECT_EQ(analyzer->result_sheets[0].num_cuts(), c.cuts);
        EXPECT_TRUE(main_window->group_sheets_check->GetValue());
        EXPECT_EQ(main_window->sheet_button_sizer->GetItemCount(), 1u);
        // After the question about the parts changed in the grid.
        ASSERT_FALSE(prompted.messages.empty());
        EXPECT_EQ(prompted.messages.back().text, c.reason);
    }
}

// More sheets than the toolkit has window ids: the project opens with a strip
// of the first sheets' buttons (any toolkit assertion fails the test), and
// the strip's last button brings the sheets beyond it in.
TEST_F(gui_grid_files_test, a_project_of_forty_thousand_sheets_opens_with_a_strip_of_their_first_buttons)
{
    std::vector<t_result_sheet> sheets(40000);
    for (std::size_t k = 0; k < sheets.size(); ++k)
    {
        t_result_sheet& sheet = sheets[k];
        sheet.board.length = t_fractional_number::from_int(2800);
        sheet.board.width = t_fractional_number::from_int(2070);
        sheet.quantity = 1;
        t_placed_piece piece;
        piece.length = piece.width = t_fractional_number::from_int(10);
        // Each sheet its own: no two group into one.
        piece.top_x = t_fractional_number::from_int(static_cast<int>(k % 200) * 10);
        piece.top_y = t_fractional_number::from_int(static_cast<int>(k / 200) * 10);
        piece.bottom_x = t_fractional_number::sum(piece.top_x, piece.length);
        piece.bottom_y = t_fractional_number::sum(piece.top_y, piece.width);
        sheet.pieces = {piece};
    }
    write_results_project(folder + "many.xml", sheets);

    t_project_answers answers{open_project, {}, ""};
    answer_project_windows(answers);
    prompted.file_answers = {folder + "many.xml"};
    press(main_window->project_button);
    settle_windows();
    ASSERT_EQ(analyzer->result_sheets.size(), sheets.size());
    const auto buttons = []
    {
        std::vector<wxToggleButton*> shown;
        for (wxWindow* child : main_window->sheet_strip->GetChildren())
            if (auto* button = dynamic_cast<wxToggleButton*>(child))
                shown.push_back(button);
        return shown;
    };
    const int most = t_main_quil_window::most_sheet_buttons;
    std::vector<wxToggleButton*> strip = buttons();
    ASSERT_EQ(static_cast<int>(strip.size()), most);
    EXPECT_EQ(strip.front()->GetLabel().utf8_string(), "# 1");
    EXPECT_EQ(strip.back()->GetLabel().utf8_string(), "# " + std::to_string(most));
    EXPECT_TRUE(strip.front()->GetValue());
    EXPECT_EQ(ui_state.current_sheet_index, 0);

    wxToggleButton* last = strip.back();
    last->SetValue(true);
    wxCommandEvent click(wxEVT_TOGGLEBUTTON, last->GetId());
    click.SetEventObject(last);
    last->GetEventHandler()->ProcessEvent(click);
    settle_windows();
    EXPECT_EQ(ui_state.current_sheet_index, most - 1);
    strip = buttons();
    ASSERT_EQ(static_cast<int>(strip.size()), most);
    EXPECT_EQ(strip.front()->GetLabel().utf8_string(), "# " + std::to_string(most / 2));
    ASSERT_NE(main_window->pressed_sheet_button, nullptr);
    EXPECT_EQ(main_window->pressed_sheet_button->GetLabel().utf8_string(), "# " + std::to_string(most));
    for (wxToggleButton* button : strip)
        EXPECT_EQ(button->GetValue(), button == main_window->pressed_sheet_button);
}

TEST_F(gui_grid_files_test, a_plan_reopened_from_its_project_is_accepted_as_right_after_its_run)
{
    analyzer->technical_parameters->rectangular.optimization_level = 1;
    analyzer->technical_parameters->rectangular.random_seed = 1;
    press(main_window->start_button);
    settle_windows();
    ASSERT_FALSE(analyzer->result_sheets.empty());
    t_project_answers answers{save_everything, {}, ""};
    answer_project_windows(answers);
    prompted.file_answers = {folder + "plan.xml"};
    press(main_window->project_button);
    const auto grids = []
    {
        const int rows =
            std::max(main_window->parts_grid->GetNumberRows(), main_window->stock_grid->GetNumberRows());
        return std::make_pair(rows_of(main_window->parts_grid, rows, 8),
                              rows_of(main_window->stock_grid, rows, 8));
    };
    press(main_window->accept_button);
    ASSERT_EQ(ui_state.result_state, 2);
    const auto fresh = grids();
    const std::string fresh_stock_file = read_file(user_paths.stock_file);
    press(main_window->accept_button);

    // Files written before the stock row was stored find the rows by the sheets.
    std::string without = read_file(folder + "plan.xml");
    ASSERT_NE(without.find("<stock_row>"), std::string::npos);
    without = std::regex_replace(without, std::regex("<stock_row>[0-9]+</stock_row>"), "");
    std::ofstream(folder + "old.xml") << without;

    for (const char* file : {"plan.xml", "old.xml"})
    {
        SCOPED_TRACE(file);
        answers = {open_project, {}, ""};
        prompted.file_answers = {folder + file};
        press(main_window->project_button);
        ASSERT_TRUE(ui_state.results_from_project);
        EXPECT_EQ(ui_state.result_state, 1);
        EXPECT_TRUE(main_window->accept_button->IsEnabled());
        EXPECT_TRUE(main_window->accept_button->GetToolTipText().empty());
        press(main_window->accept_button);
        EXPECT_EQ(ui_state.result_state, 2);
        EXPECT_EQ(grids(), fresh);
        EXPECT_EQ(read_file(user_paths.stock_file), fresh_stock_file);

        // The undo button keeps its meaning in another language.
        select_ui_language("German");
        main_window->set_texts();
        EXPECT_EQ(main_window->accept_button->GetLabel().utf8_string(), txt_undo_accept);
        EXPECT_STRNE(txt_undo_accept, "Undo Accept");
        select_ui_language("English");
        main_window->set_texts();
        press(main_window->accept_button);
        EXPECT_EQ(ui_state.result_state, 0);
    }

    // Against a stock that does not hold the sheets, the reason is told in the user's language.
    main_window->clear_stock_grid();
    answers = {open_project, {{stock_box, false}}, ""};
    prompted.file_answers = {folder + "plan.xml"};
    press(main_window->project_button);
    ASSERT_FALSE(analyzer->result_sheets.empty());
    EXPECT_EQ(ui_state.result_state, 0);
    EXPECT_FALSE(main_window->accept_button->IsEnabled());
    EXPECT_EQ(main_window->accept_button->GetToolTipText().utf8_string(),
              txt_the_stock_does_not_hold_the_sheets);
    select_ui_language("German");
    main_window->set_texts();
    EXPECT_EQ(main_window->accept_button->GetToolTipText().utf8_string(),
              txt_the_stock_does_not_hold_the_sheets);
    select_ui_language("English");
    main_window->set_texts();
}

// A drawn part (L-shaped outline, turned by 15°, mirrored), a bar piece with
// mitred ends and a drawn sheet, between rectangles: the grids show only the
// rectangles, and a project written back through Project › Save everything
// holds every row whole and in its place, after a shown row was deleted too.
TEST_F(gui_grid_files_test, rows_the_grids_do_not_show_are_saved_whole_and_in_their_place)
{
    const auto rectangle = [](const char* label, int length)
    {
        t_part part;
        part.length = t_fractional_number::from_int(length);
        part.width = t_fractional_number::from_int(100);
        part.label.assign_text(label);
        return part;
    };
    const t_part drawn = drawn_part();
    t_parts_list parts;
    parts.rows = {rectangle("first", 210), drawn, rectangle("second", 220), mitred_bar(),
                  rectangle("third", 230)};
    t_stock_item board;
    board.length = t_fractional_number::from_int(2800);
    board.width = t_fractional_number::from_int(2070);
    board.label.assign_text("board");
    t_stock_item plate = board;
    plate.shape = l_shaped_outline("plate.dxf");
    plate.length = t_fractional_number::from_int(300);
    plate.width = t_fractional_number::from_int(200);
    plate.label.assign_text("plate");
    // Each row in its own form, as the project files of true-shape and bar
    // plans hold them.
    pugi::xml_document document;
    pugi::xml_node data = document.append_child("data");
    pugi::xml_node parts_element = data.append_child("parts");
    for (const t_part& part : parts.rows)
    {
        pugi::xml_node row = parts_element.append_child("row");
        if (part.has_outline())
            part.write_xml_true_shape(row);
        else if (part.is_linear())
            part.write_xml_linear(row);
        else
            part.write_xml_rectangular(row);
    }
    pugi::xml_node stock_element = data.append_child("stock");
    for (const t_stock_item& item : {board, plate, board})
        item.write_xml_true_shape(stock_element.append_child("row"));
    ASSERT_TRUE(document.save_file((folder + "drawn.xml").c_str()));

    t_project_answers answers{open_project, {}, ""};
    answer_project_windows(answers);
    prompted.file_answers = {folder + "drawn.xml"};
    press(main_window->project_button);
    const int label = interface_config.parts_columns[0].Label;
    const auto shown_labels = [label]
    {
        std::vector<std::string> labels;
        for (int row = 0; row < main_window->parts_grid->GetNumberRows(); ++row)
            if (!main_window->parts_grid->GetCellValue(row, label).empty())
                labels.push_back(main_window->parts_grid->GetCellValue(row, label).utf8_string());
        return labels;
    };
    ASSERT_EQ(shown_labels(), (std::vector<std::string>{"first", "second", "third"}));

    // The first row deleted through the grid's menu: the drawn part now
    // stands first.
    main_window->grid_menu_row = 0;
    wxCommandEvent delete_row(wxEVT_MENU, 1011);
    main_window->GetEventHandler()->ProcessEvent(delete_row);
    EXPECT_EQ(shown_labels(), (std::vector<std::string>{"second", "third"}));

    answers.choice = save_everything;
    prompted.file_answers = {folder + "saved.xml"};
    press(main_window->project_button);
    t_parts_list saved_parts;
    t_stock_list saved_stock;
    ASSERT_TRUE(read_project_lists(folder + "saved.xml", saved_parts, saved_stock));
    std::vector<std::string> labels;
    for (const t_part& part : saved_parts.rows)
        labels.push_back(part.label.str());
    ASSERT_EQ(labels, (std::vector<std::string>{"drawn", "second", "bar", "third"}));
    const t_part& drawn_back = saved_parts.rows[0];
    EXPECT_TRUE(drawn_back.has_outline()) << "not a plain rectangle";
    if (drawn_back.has_outline())
    {
        EXPECT_TRUE(t_true_shape::outline_equals(drawn_back.shape.shape.get(), drawn.shape.shape.get()));
    }
    EXPECT_EQ(drawn_back.rotation_step, 15);
    EXPECT_EQ(drawn_back.allow_mirror, 1);
    EXPECT_TRUE(saved_parts.rows[2].is_linear());
    EXPECT_EQ(saved_parts.rows[2].angle_1, 45);
    EXPECT_EQ(saved_parts.rows[2].angle_2, 60);
    ASSERT_EQ(saved_stock.count(), 3);
    EXPECT_STREQ(saved_stock.rows[1].label.c_str(), "plate");
    EXPECT_TRUE(saved_stock.rows[1].has_outline());

    // Opened again, the grid still shows only the rectangles, and the same
    // file is written back.
    answers.choice = open_project;
    prompted.file_answers = {folder + "saved.xml"};
    press(main_window->project_button);
    EXPECT_EQ(shown_labels(), (std::vector<std::string>{"second", "third"}));
    answers.choice = save_everything;
    prompted.file_answers = {folder + "saved_again.xml"};
    press(main_window->project_button);
    EXPECT_EQ(read_file(folder + "saved_again.xml"), read_file(folder + "saved.xml"));
}
} // namespace

namespace
{
// A plan booked with Accept, the projects saved before and after it, and what
// a later project load or a command that replaces the results leaves of that
// booking: Undo only ever puts back the lists of the plan shown.
class gui_booking_test : public gui_grid_files_test
{
  protected:
    // Both grids whole, as the user sees them.
    static std::pair<t_rows, t_rows> shown_lists()
    {
        const auto whole = [](wxGrid* grid)
        { return rows_of(grid, grid->GetNumberRows(), grid->GetNumberCols()); };
        return {whole(main_window->parts_grid), whole(main_window->stock_grid)};
    }
    // The stock grid as the stock file holds it.
    std::string shown_stock_file()
    {
        t_stock_list stock;
        main_window->read_stock_grid(stock);
        const std::string path = folder + "shown_stock.xml";
        EXPECT_TRUE(stock.save_file(path));
        return read_file(path);
    }
    // The sample's plan, run in the window and saved as plan.xml before any Accept.
    void run_and_save_the_plan()
    {
        analyzer->technical_parameters->rectangular.optimization_level = 1;
        analyzer->technical_parameters->rectangular.random_seed = 1;
        press(main_window->start_button);
        settle_windows();
        ASSERT_FALSE(analyzer->result_sheets.empty());
        save_everything_as("plan.xml");
        ASSERT_EQ(ui_state.result_state, 1);
    }
    void save_everything_as(const char* file)
    {
        answers = {save_everything, {}, ""};
        answer_project_windows(answers);
        prompted.file_answers = {folder + file};
        press(main_window->project_button);
    }
    // Every section of the file.
    void open_project_file(const std::string& file)
    {
        answers = {open_project, {}, ""};
        answer_project_windows(answers);
        prompted.file_answers = {folder + file};
        press(main_window->project_button);
    }
    void press_accept() { press(main_window->accept_button); }
    std::string accept_label() const { return main_window->accept_button->GetLabel().utf8_string(); }
    // Closes the window as the user would, the parts left unsaved.
    void close_window()
    {
        prompted.answers = {t_message_answer::no};
        main_window->Close(false);
        settle_windows();
        ASSERT_EQ(main_window, nullptr);
    }

    t_project_answers answers;
};

// Every stock row of the project file holds ten sheets more: a project with
// the same plan over another stock.
std::string with_more_stock(std::string project)
{
    const std::size_t begin = project.find("<stock>");
    const std::size_t end = project.find("</stock>");
    EXPECT_NE(begin, std::string::npos);
    EXPECT_NE(end, std::string::npos);
    const std::string stock = project.substr(begin, end - begin);
    const std::regex quantity("<quantity>([0-9]+)</quantity>");
    std::string raised;
    std::size_t done = 0;
    for (auto m = std::sregex_iterator(stock.begin(), stock.end(), quantity); m != std::sregex_iterator();
         ++m)
    {
        raised += stock.substr(done, static_cast<std::size_t>(m->position()) - done);
        raised += "<quantity>" + std::to_string(std::stoi((*m)[1]) + 10) + "</quantity>";
        done = static_cast<std::size_t>(m->position() + m->length());
    }
    raised += stock.substr(done);
    EXPECT_NE(raised, stock);
    return project.replace(begin, end - begin, raised);
}

TEST_F(gui_booking_test, after_accept_another_project_is_booked_and_undone_on_its_own_lists)
{
    run_and_save_the_plan();
    std::ofstream(folder + "other.xml") << with_more_stock(read_file(folder + "plan.xml"));
    const auto first = shown_lists();
    press_accept();
    ASSERT_EQ(ui_state.result_state, 2);

    open_project_file("other.xml");
    const auto other = shown_lists();
    ASSERT_NE(other, first);
    const std::string other_stock = shown_stock_file();
    EXPECT_EQ(ui_state.result_state, 1);
    EXPECT_EQ(accept_label(), "Accept");
    press_accept();
    EXPECT_EQ(ui_state.result_state, 2);
    EXPECT_NE(shown_lists().second, other.second) << "the plan's sheets left the other project's stock";
    EXPECT_NE(shown_lists().first, other.first) << "its pieces left the other project's parts";
    press_accept();
    EXPECT_EQ(ui_state.result_state, 0);
    EXPECT_EQ(shown_lists(), other) << "undo puts back the lists of the plan shown, not the first project's";

    close_window();
    EXPECT_EQ(read_file(user_paths.stock_file), other_stock);
}

TEST_F(gui_booking_test, a_project_saved_after_accept_reopens_booked_and_is_booked_or_undone_never_again)
{
    run_and_save_the_plan();
    const auto first = shown_lists();
    press_accept();
    ASSERT_EQ(ui_state.result_state, 2);
    const auto booked = shown_lists();
    ASSERT_NE(booked, first);
    save_everything_as("booked.xml");

    open_project_file("booked.xml");
    ASSERT_TRUE(ui_state.results_from_project);
    ASSERT_FALSE(analyzer->result_sheets.empty());
    EXPECT_EQ(shown_lists(), booked);
    const std::string booked_stock = shown_stock_file();
    const auto expect_shown_booked = [&](const char* step)
    {
        SCOPED_TRACE(step);
        EXPECT_EQ(ui_state.result_state, 0);
        EXPECT_EQ(accept_label(), "Accept");
        EXPECT_FALSE(main_window->accept_button->IsEnabled());
        EXPECT_EQ(main_window->accept_button->GetToolTipText().utf8_string(), txt_the_plan_is_booked_already);
        EXPECT_FALSE(analyzer->is_solution_applied());
        EXPECT_EQ(shown_lists(), booked);
        EXPECT_FALSE(std::filesystem::exists(user_paths.stock_file)) << "no stock file written";
    };
    std::filesystem::remove(user_paths.stock_file);
    expect_shown_booked("reopened");

    // Grouping and another language show it booked all the same.
    for (const bool grouped :
         {!main_window->group_sheets_check->GetValue(), main_window->group_sheets_check->GetValue()})
    {
        main_window->group_sheets_check->SetValue(grouped);
        wxCommandEvent toggled(wxEVT_CHECKBOX, main_window->group_sheets_check->GetId());
        toggled.SetEventObject(main_window->group_sheets_check);
        toggled.SetInt(grouped);
        main_window->group_sheets_check->GetEventHandler()->ProcessEvent(toggled);
        expect_shown_booked(grouped ? "grouped" : "ungrouped");
    }
    select_ui_language("German");
    main_window->set_texts();
    EXPECT_EQ(main_window->accept_button->GetToolTipText().utf8_string(), txt_the_plan_is_booked_already);
    EXPECT_STRNE(txt_the_plan_is_booked_already,
                 "This plan has already been booked, so it cannot be accepted again.");
    select_ui_language("English");
    main_window->set_texts();

    prompted.messages.clear();
    press_accept();
    expect_shown_booked("pressed");
    EXPECT_TRUE(prompted.messages.empty());

    // Even reached as if it were offered, Accept books nothing, says so and
    // offers no undo; an undo so reached puts nothing back.
    ui_state.result_state = 1;
    main_window->update_accept_button();
    press_accept();
    ASSERT_EQ(prompted.messages.size(), 1u);
    EXPECT_EQ(prompted.messages[0].text, txt_the_plan_is_booked_already);
    expect_shown_booked("accept reached");
    ui_state.result_state = 2;
    main_window->update_accept_button();
    press_accept();
    expect_shown_booked("undo reached");

    close_window();
    EXPECT_EQ(read_file(user_paths.stock_file), booked_stock)
        << "the booked offcuts stay, the used sheets stay gone";
}

// Accept of one sheet of 50 000 copies with three offcuts of one size books a
// stock row of 150 000 offcuts, past a run's units: the stock file written at
// once, the project saved after it and the stock of the next start read it
// back whole. The stock file was put aside at the next start, and the
// project would not open again.
TEST_F(gui_booking_test,
       offcuts_booked_past_a_runs_units_are_kept_by_the_stock_the_project_and_the_next_start)
{
    const auto number = [](const char* text)
    {
        t_fractional_number value;
        EXPECT_TRUE(value.parse(text, '.'));
        return value;
    };
    t_parts_list parts;
    parts.rows.resize(1);
    parts.rows[0].length = parts.rows[0].width = number("100");
    parts.rows[0].quantity = 50000;
    parts.rows[0].grain = 0;
    t_stock_list stock;
    stock.rows.resize(1);
    stock.rows[0].length = number("2440");
    stock.rows[0].width = number("1220");
    stock.rows[0].quantity = 50000;
    stock.rows[0].grain = 0;
    t_technical_parameters technical = *analyzer->technical_parameters;
    technical.rectangular.minimal_useful_size = number("300");
    t_result_sheet sheet;
    sheet.quantity = 50000;
    sheet.board.length = sheet.board.bottom_x = stock.rows[0].length;
    sheet.board.width = sheet.board.bottom_y = stock.rows[0].width;
    sheet.board.grain = 0;
    sheet.board.stock_index = 0;
    t_placed_piece piece;
    piece.length = piece.width = piece.bottom_x = piece.bottom_y = number("100");
    piece.grain = 0;
    piece.demand_index = 0;
    sheet.pieces = {piece};
    for (const char* x : {"500", "1000", "1500"})
    {
        t_waste_piece waste;
        waste.top_x = number(x);
        waste.length = waste.width = waste.bottom_y = number("500");
        waste.bottom_x = t_fractional_number::sum(waste.top_x, waste.length);
        sheet.wastes.push_back(waste);
    }
    std::vector<t_result_sheet> sheets = {sheet};
    t_project_content content;
    content.parts = &parts;
    content.stock = &stock;
    content.technical = &technical;
    content.result_sheets = &sheets;
    ASSERT_TRUE(save_project_file(folder + "copies.xml", content));

    open_project_file("copies.xml");
    ASSERT_EQ(analyzer->result_sheets.size(), 1u);
    ASSERT_EQ(ui_state.result_state, 1);
    prompted.messages.clear();
    press_accept();
    ASSERT_EQ(ui_state.result_state, 2);
    EXPECT_TRUE(prompted.messages.empty()) << prompted.messages[0].text;
    const t_stock_columns& columns = interface_config.stock_columns[0];
    const auto shown_row = [&columns]
    {
        wxGrid* grid = main_window->stock_grid;
        return std::vector<std::string>{grid->GetCellValue(0, columns.Length).utf8_string(),
                                        grid->GetCellValue(0, columns.Width).utf8_string(),
                                        grid->GetCellValue(0, columns.Quantity).utf8_string()};
    };
    EXPECT_EQ(shown_row(), (std::vector<std::string>{"500", "500", "150000"}));
    const auto expect_booked_stock = [](const t_stock_list& booked, const char* where)
    {
        ASSERT_EQ(booked.count(), 1) << where;
        EXPECT_EQ(booked.rows[0].length.to_text('.'), "500") << where;
        EXPECT_EQ(booked.rows[0].quantity, 150000) << where;
    };
    t_stock_list written;
    const t_file_result stock_read = written.load_file(user_paths.stock_file);
    ASSERT_TRUE(stock_read) << stock_read.message;
    expect_booked_stock(written, "the stock file written by Accept");

    save_everything_as("booked.xml");
    prompted.messages.clear();
    open_project_file("booked.xml");
    for (const t_message& message : prompted.messages)
        EXPECT_NE(message.kind, t_message_kind::error) << message.text;
    expect_booked_stock(*analyzer->stock, "the project saved after Accept");

    restart_reading_every_file_back();
    if (HasFatalFailure())
        return;
    expect_booked_stock(*analyzer->stock, "the next start");
    EXPECT_EQ(shown_row(), (std::vector<std::string>{"500", "500", "150000"}));
}

// A project of `parts_rows` parts rows and `stock_rows` stock rows, the
// stock's of sizes no offcut joins but the first, and a plan from that one
// whose offcut joins the stock as a row of its own at Accept.
void write_numbered_project(const std::string& path, int parts_rows, int stock_rows)
{
    t_stock_list stock;
    t_stock_item board;
    board.length = t_fractional_number::from_int(2440);
    board.width = t_fractional_number::from_int(1220);
    board.quantity = 2;
    stock.rows.assign(static_cast<std::size_t>(stock_rows), board);
    for (int k = 1; k < stock_rows; ++k)
    {
        stock.rows[static_cast<std::size_t>(k)].length = t_fractional_number::from_int(3000);
        stock.rows[static_cast<std::size_t>(k)].width = t_fractional_number::from_int(k);
    }
    t_parts_list parts;
    parts.rows.resize(static_cast<std::size_t>(parts_rows));
    for (int k = 0; k < parts_rows; ++k)
    {
        t_part& part = parts.rows[static_cast<std::size_t>(k)];
        part.length = t_fractional_number::from_int(100 + k % 500);
        part.width = t_fractional_number::from_int(100);
        part.quantity = 1;
    }
    t_result_sheet sheet;
    sheet.board.length = board.length;
    sheet.board.width = board.width;
    sheet.board.stock_index = 0;
    sheet.quantity = 1;
    t_placed_piece piece;
    piece.length = piece.width = piece.bottom_x = piece.bottom_y = t_fractional_number::from_int(100);
    sheet.pieces = {piece};
    t_waste_piece offcut;
    offcut.top_x = offcut.length = offcut.width = offcut.bottom_y = t_fractional_number::from_int(1000);
    offcut.bottom_x = t_fractional_number::from_int(2000);
    sheet.wastes = {offcut};
    std::vector<t_result_sheet> sheets = {sheet};
    t_project_content content;
    content.parts = &parts;
    content.stock = &stock;
    content.result_sheets = &sheets;
    ASSERT_TRUE(save_project_file(path, content));
}

// A stock of 100 000 rows and a plan whose offcut would be its 100 001st row
// (the stock file written from it was put aside at the next start, which
// began with no stock): Accept is refused with a message, books nothing and
// writes no stock file, and a paste that would add a stock row is refused
// alike.
TEST_F(gui_booking_test, an_accept_or_a_paste_past_the_rows_of_the_stock_file_is_refused)
{
    const int most = static_cast<int>(max_file_units);
    const std::string refusal =
        fill_text(txt_the_list_would_hold_more_rows, {txt_stock_title, std::to_string(most)});
    write_numbered_project(folder + "full.xml", 1, most);
    open_project_file("full.xml");
    ASSERT_EQ(ui_state.result_state, 1);
    const std::string stock_file = read_file(user_paths.stock_file);

    prompted.messages.clear();
    press_accept();
    ASSERT_EQ(prompted.messages.size(), 1u);
    EXPECT_EQ(prompted.messages[0].text, refusal);
    EXPECT_EQ(ui_state.result_state, 1);
    EXPECT_EQ(accept_label(), txt_accept);
    EXPECT_FALSE(analyzer->is_plan_booked());
    EXPECT_EQ(read_file(user_paths.stock_file), stock_file);
    wxGrid* grid = main_window->stock_grid;
    ASSERT_EQ(grid->GetNumberRows(), most);
    EXPECT_EQ(grid->GetCellValue(0, interface_config.stock_columns[0].Quantity), "2");

    {
        wxClipboardLocker lock;
        ASSERT_TRUE(!!lock);
        wxTheClipboard->SetData(new wxTextDataObject("500\t500\t1\r\n500\t500\t1\r\n"));
    }
    grid->SetGridCursor(most - 1, 0);
    prompted.messages.clear();
    main_window->paste_into_grid(grid);
    ASSERT_EQ(prompted.messages.size(), 1u);
    EXPECT_EQ(prompted.messages[0].text, refusal);
    EXPECT_EQ(grid->GetNumberRows(), most);
    EXPECT_EQ(ui_state.result_state, 1);
}

// The first and the last column of `image` that hold ink (a text's dark
// pixels) between the lines `top` and `bottom`; -1 for none.
std::pair<int, int> inked_columns(const wxImage& image, int top, int bottom)
{
    std::pair<int, int> columns{-1, -1};
    for (int x = 0; x < image.GetWidth(); ++x)
        for (int y = std::max(0, top); y < std::min(bottom, image.GetHeight()); ++y)
            if (std::max({image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)}) < 90)
            {
                columns.first = columns.first < 0 ? x : columns.first;
                columns.second = x;
                break;
            }
    return columns;
}

// How wide the ink of `text` is, drawn whole in `font`.
int ink_width(const wxString& text, const wxFont& font)
{
    wxMemoryDC dc;
    dc.SetFont(font);
    const wxSize size = dc.GetTextExtent(text);
    wxBitmap bitmap(size.GetWidth() + 8, size.GetHeight() + 8, 24);
    dc.SelectObject(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetTextForeground(*wxBLACK);
    dc.DrawText(text, 4, 4);
    dc.SelectObject(wxNullBitmap);
    const std::pair<int, int> ink = inked_columns(bitmap.ConvertToImage(), 0, size.GetHeight() + 8);
    return ink.second - ink.first + 1;
}

// The grid's row numbers whole on the screen: the label area wider than the
// widest of them in the label font, and the last row's number drawn whole
// inside it (one too wide is cut at both ends, centred as it is). A count of
// rows and a font give one width whichever way the rows came.
void expect_row_numbers_whole(wxGrid* grid, const std::string& where, std::map<std::string, int>& widths)
{
    SCOPED_TRACE(where);
    const int rows = grid->GetNumberRows();
    ASSERT_GT(rows, 0);
    wxClientDC dc(grid->GetGridRowLabelWindow());
    dc.SetFont(grid->GetLabelFont());
    // The fonts of the tests draw every digit alike wide: the last rows'
    // numbers, which have the most digits, are the widest.
    int widest = 0;
    for (int row = std::max(0, rows - 1000); row < rows; ++row)
        widest = std::max(widest, dc.GetTextExtent(grid->GetRowLabelValue(row)).GetWidth());
    const int width = grid->GetRowLabelSize();
    // The toolkit draws a label inside a border of 2 pixels on either side.
    EXPECT_GE(width, widest + 4) << rows << " rows";
    const std::string key = std::string(grid == main_window->parts_grid ? "parts " : "stock ") +
                            std::to_string(rows) + " " +
                            grid->GetLabelFont().GetNativeFontInfoDesc().utf8_string();
    if (const auto kept = widths.find(key); kept != widths.end())
    {
        EXPECT_EQ(width, kept->second) << key;
    }
    widths[key] = width;

    grid->MakeCellVisible(rows - 1, 0);
    std::string name = "row_numbers_" + key.substr(0, 5) + "_" + where;
    std::replace(name.begin(), name.end(), ' ', '_');
    const wxImage shot = capture_window(grid->GetGridRowLabelWindow(), name);
    const wxRect cell = grid->CellToRect(rows - 1, 0);
    const int top = grid->CalcScrolledPosition(cell.GetTopLeft()).y;
    const auto [first, last] = inked_columns(shot, top + 2, top + cell.height - 2);
    const int whole = ink_width(grid->GetRowLabelValue(rows - 1), grid->GetLabelFont());
    ASSERT_GE(first, 0) << "no number drawn on row " << rows;
    EXPECT_GE(first, 2) << "row " << rows << "'s number cut on the left";
    EXPECT_LE(last, shot.GetWidth() - 3) << "row " << rows << "'s number cut on the right";
    EXPECT_GE(last - first + 1, whole - 1)
        << "row " << rows << "'s number drawn " << last - first + 1 << " pixels wide of " << whole;
}

// The row numbers of both grids whole at the counts where they take another
// digit, however the rows came: a project opened, a row added by Down on the
// last row, a row pasted below it, a row deleted, a plan accepted and undone,
// and a larger grid font chosen in the interface settings.
TEST_F(gui_booking_test, row_numbers_are_whole_at_every_count_however_the_rows_came)
{
    wxGrid* const parts = main_window->parts_grid;
    wxGrid* const stock = main_window->stock_grid;
    const auto down = [](wxGrid* grid)
    {
        grid->SetGridCursor(grid->GetNumberRows() - 1, 0);
        press_key(grid, WXK_DOWN);
    };
    const auto paste = [](wxGrid* grid)
    {
        {
            wxClipboardLocker lock;
            ASSERT_TRUE(!!lock);
            wxTheClipboard->SetData(new wxTextDataObject("500\t400\t1\r\n500\t401\t1\r\n"));
        }
        grid->SetGridCursor(grid->GetNumberRows() - 1, 0);
        press_key(grid, 'V', true);
    };
    const auto delete_row = [](wxGrid* grid)
    {
        main_window->grid_menu_row = 1;
        wxCommandEvent event(wxEVT_MENU, grid == main_window->parts_grid ? 1011 : 1012);
        main_window->GetEventHandler()->ProcessEvent(event);
    };
    const auto accept = [this](wxGrid*) { press_accept(); };
    const auto larger_font = [](wxGrid*)
    {
        prompted.font_answer = [](wxWindow*, wxFont& font)
        {
            font = wxFont(wxFontInfo(20).FaceName("DejaVu Sans").Bold());
            return true;
        };
        t_modal_scripts scripts;
        scripts.then(
            [](wxDialog& dialog)
            {
                ::press(dynamic_cast<t_interface_settings_window&>(dialog).grid_font_button);
                ::press(dialog, wxID_OK);
            });
        ::press(main_window->interface_button);
    };
    struct t_step
    {
        const char* how;
        wxGrid* grid;
        std::function<void(wxGrid*)> act;
        int added;
    };
    const struct
    {
        int rows;
        std::vector<t_step> steps;
    } cases[] = {
        {9999, {{"Down", parts, down, 1}, {"Accept", stock, accept, 1}, {"Undo accept", stock, accept, 0}}},
        {10000, {{"parts row deleted", parts, delete_row, -1}, {"stock row deleted", stock, delete_row, -1}}},
        {99999, {{"stock pasted", stock, paste, 1}, {"Down", parts, down, 1}}},
        {100000,
         {{"stock row deleted", stock, delete_row, -1},
          {"larger font", parts, larger_font, 0},
          {"larger font", stock, [](wxGrid*) {}, 0}}},
    };
    std::map<std::string, int> widths;
    for (const auto& c : cases)
    {
        const std::string file = "numbered_" + std::to_string(c.rows) + ".xml";
        write_numbered_project(folder + file, c.rows, c.rows);
        open_project_file(file);
        ASSERT_EQ(ui_state.result_state, 1);
        for (wxGrid* grid : {parts, stock})
        {
            ASSERT_EQ(grid->GetNumberRows(), c.rows);
            expect_row_numbers_whole(grid, std::to_string(c.rows) + " opened", widths);
        }
        for (const t_step& step : c.steps)
        {
            const int before = step.grid->GetNumberRows();
            step.act(step.grid);
            settle_windows();
            ASSERT_EQ(step.grid->GetNumberRows(), before + step.added) << c.rows << " " << step.how;
            expect_row_numbers_whole(step.grid, std::to_string(c.rows) + " " + step.how, widths);
        }
    }
}

// The row labels' widths the layout file holds: the parts grid's, the
// stock grid's.
std::pair<int, int> row_label_widths_in_layout_file()
{
    t_interface_layout layout;
    t_interface_config saved;
    saved.interface_layout = &layout;
    reset_interface_layout_grids(saved);
    EXPECT_TRUE(saved.load(user_paths.interface_file));
    return {layout.PartsColsWidth.entries[0], layout.StockColsWidth.entries[0]};
}

// A session of 100 000 rows, whose numbers widen both grids' row labels,
// closed: the layout file keeps the row labels' widths it had, which would
// otherwise hold the labels that wide for good.
TEST_F(gui_booking_test, a_session_of_many_rows_leaves_the_row_label_widths_of_the_layout_file)
{
    restart_reading_every_file_back();
    const std::pair<int, int> before = row_label_widths_in_layout_file();
    write_numbered_project(folder + "numbered.xml", 100000, 100000);
    open_project_file("numbered.xml");
    ASSERT_EQ(main_window->parts_grid->GetNumberRows(), 100000);
    EXPECT_GT(main_window->parts_grid->GetRowLabelSize(), before.first);
    EXPECT_GT(main_window->stock_grid->GetRowLabelSize(), before.second);
    restart_reading_every_file_back();
    EXPECT_EQ(row_label_widths_in_layout_file(), before);
}

// Whatever replaces the results ends their booking: the plan opened again is
// booked afresh on its own lists, and undone to them.
TEST_F(gui_booking_test, every_command_that_replaces_the_results_ends_their_booking)
{
    run_and_save_the_plan();
    prompted.file_answers = {folder + "parts.xml"};
    press(main_window->parts_save_as_button);
    ASSERT_TRUE(std::filesystem::exists(folder + "parts.xml"));
    const struct
    {
        const char* name;
        std::function<void()> command;
    } commands[] = {
        {"Project, Open", [this] { open_project_file("plan.xml"); }},
        {"parts Open",
         [this]
         {
             prompted.file_answers = {folder + "parts.xml"};
             press(main_window->parts_open_button);
         }},
        {"parts Load and append",
         [this]
         {
             prompted.file_answers = {folder + "parts.xml"};
             press(main_window->parts_append_button);
         }},
        {"parts Clear", [] { press(main_window->parts_clear_button); }},
        {"stock Clear",
         []
         {
             prompted.answers = {t_message_answer::yes};
             press(main_window->stock_clear_button);
         }},
        {"stock Delete row",
         []
         {
             main_window->grid_menu_row = 0;
             wxCommandEvent menu(wxEVT_MENU, 1012);
             main_window->GetEventHandler()->ProcessEvent(menu);
         }},
    };
    for (const auto& c : commands)
    {
        SCOPED_TRACE(c.name);
        open_project_file("plan.xml");
        press_accept();
        ASSERT_EQ(ui_state.result_state, 2);
        prompted.answers.clear();
        c.command();
        EXPECT_FALSE(analyzer->is_solution_applied());
        EXPECT_EQ(accept_label(), "Accept");

        open_project_file("plan.xml");
        const auto opened = shown_lists();
        press_accept();
        EXPECT_EQ(ui_state.result_state, 2);
        EXPECT_NE(shown_lists(), opened) << "booked afresh";
        press_accept();
        EXPECT_EQ(shown_lists(), opened);
    }
}
} // namespace

namespace
{
// Rows take one height that fits the grid font's text, as high as the
// toolkit sizes a row to its cells; it follows a change of the grid font,
// and rows added afterwards take it too.
TEST_F(gui_grid_files_test, every_row_takes_the_height_of_a_row_sized_to_its_text)
{
    t_interface_settings& settings = interface_config.interface_settings;
    for (const int size : {9, 14, 40})
    {
        settings.font_grid = t_font_record("DejaVu Sans", size, false, true);
        main_window->apply_grid_fonts(settings);
        for (wxGrid* grid : {main_window->parts_grid, main_window->stock_grid})
        {
            set_rows(grid, 0, {{"1200", "Ag", "3"}, {"", "", ""}});
            const int uniform = grid->GetRowSize(0);
            EXPECT_EQ(grid->GetRowSize(1), uniform);
            EXPECT_EQ(grid->GetRowSize(grid->GetNumberRows() - 1), uniform);
            grid->AutoSizeRow(0, false);
            EXPECT_EQ(grid->GetRowSize(0), uniform) << size;
            grid->SetGridCursor(grid->GetNumberRows() - 1, 0);
            press_key(grid, WXK_DOWN);
            EXPECT_EQ(grid->GetRowSize(grid->GetNumberRows() - 1), uniform);
        }
    }
}
} // namespace

// Labels and customers as texts pasted from other programs hold them: a
// carriage return, a line break, a tab, blanks alone or around a word. A
// parts file and a project opened into the grids and saved again give them
// back as they were, and the second save writes the first one's bytes.
TEST_F(gui_grid_files_test, texts_of_blanks_and_carriage_returns_come_back_from_every_save_as_they_were)
{
    const std::vector<std::string> texts = {"a\rb", "x\r\ny", "a\nb",         "\t", " ",
                                            "   ",  "  w  ",  "\xe3\x80\x80", ""};
    t_parts_list parts;
    t_stock_list stock;
    for (std::size_t i = 0; i < texts.size(); ++i)
    {
        t_part part;
        part.length = part.width = t_fractional_number::from_int(100 + static_cast<int>(i));
        part.label = t_cstring(texts[i].c_str());
        part.customer = t_cstring(texts[texts.size() - 1 - i].c_str());
        parts.rows.push_back(part);
        t_stock_item sheet;
        sheet.length = sheet.width = t_fractional_number::from_int(2000 + static_cast<int>(i));
        sheet.label = t_cstring(texts[i].c_str());
        stock.rows.push_back(sheet);
    }
    const auto expect_texts = [&](const t_parts_list& read_parts, const t_stock_list* read_stock)
    {
        ASSERT_EQ(read_parts.count(), static_cast<int>(texts.size()));
        for (std::size_t i = 0; i < texts.size(); ++i)
        {
            SCOPED_TRACE(::testing::PrintToString(texts[i]));
            EXPECT_EQ(read_parts.rows[i].label.str(), texts[i]);
            EXPECT_EQ(read_parts.rows[i].customer.str(), texts[texts.size() - 1 - i]);
            if (read_stock)
            {
                EXPECT_EQ(read_stock->rows[i].label.str(), texts[i]);
            }
        }
    };

    const std::string opened = folder + "pasted.xml";
    ASSERT_TRUE(parts.save_file(opened));
    prompted.answers = {t_message_answer::no};
    prompted.file_answers = {opened};
    press(main_window->parts_open_button);
    ASSERT_EQ(current_parts_file, opened);
    prompted.file_answers = {folder + "once.xml"};
    press(main_window->parts_save_as_button);
    t_parts_list once;
    ASSERT_TRUE(once.load_file(folder + "once.xml"));
    expect_texts(once, nullptr);
    prompted.file_answers = {folder + "once.xml"};
    press(main_window->parts_open_button);
    prompted.file_answers = {folder + "twice.xml"};
    press(main_window->parts_save_as_button);
    EXPECT_EQ(read_file(folder + "twice.xml"), read_file(folder + "once.xml"));

    const std::string project = folder + "pasted_project.xml";
    ASSERT_TRUE(save_project_file(project, t_project_content{&parts, nullptr, &stock}));
    t_project_answers answers;
    answer_project_windows(answers);
    answers = {open_project, {}, ""};
    prompted.answers = {t_message_answer::no};
    prompted.file_answers = {project};
    press(main_window->project_button);
    answers = {save_everything, {}, ""};
    prompted.file_answers = {folder + "everything.xml"};
    press(main_window->project_button);
    t_parts_list project_parts;
    t_stock_list project_stock;
    const t_file_result result = read_project_lists(folder + "everything.xml", project_parts, project_stock);
    ASSERT_TRUE(result) << result.message;
    expect_texts(project_parts, &project_stock);
}
