// What the user typed into the grids survives the commands that read them:
// appending a file below blank rows, a blank quantity, a texture direction
// chosen on a loaded row, an edit still open when a command runs (typed with
// real keys, for every command that reads or replaces the grids), and a CSV
// parts file in another code page.

#include "gui_results_support.h"

#include "app/user_folders.h"
#include "core/file_reading.h"
#include "core/text_helpers.h"
#include "dialogs/project_selector_window.h"
#include "dialogs/sort_options_dialog.h"
#include "drawing/device_mapping.h"
#include "mainwindow/grid_rows.h"
#include "model/unit_bound.h"
#include "run_check/result_sheet_check.h"
#include "texts/text_format.h"
#include "texts/ui_texts.h"

#include <pugixml.hpp>
#include <wx/clipbrd.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <tuple>

namespace
{
// A failed read is only recorded by EXPECT_TRUE, so the caller still gets a string and its own
// comparison runs on whatever was read.
std::string read_file(const std::string& path)
{
    std::string bytes;
    EXPECT_TRUE(read_file_bytes(path, bytes)) << path;
    return bytes;
}

// The point is passed as the decimal sign, so a number written in a test depends on no separator
// set elsewhere. A text that does not parse is reported as a failure and `value` is still
// returned.
t_fractional_number number(const char* text)
{
    t_fractional_number value;
    EXPECT_TRUE(value.parse(text, '.')) << text;
    return value;
}

// The tests work through the window's own buttons. What a dialog would ask for is queued in
// `prompted` beforehand, and `modal_answer_of_test` answers the modal dialogs. The outcome is then
// read from the grids, from the analyzer's sheets or from a file written to `folder`.
class gui_grid_data_test : public gui_results_test
{
  protected:
    void SetUp() override
    {
        // The base has to come first: the lines below already use main_window.
        gui_results_test::SetUp();
        // Sheets of no material, as the typed parts are.
        main_window->clear_stock_grid();
        // The texture direction test leans on these sizes: a part 500 long and 1000 wide goes on a
        // sheet of 2000 x 600 only when turned, because 1000 is more than 600.
        set_rows(main_window->stock_grid, 0, {{"2000", "600", "5"}});
        // The slash at the end belongs to the value, so the tests append a bare file name to it.
        folder = std::string(getenv("HOME")) + "/files/";
        // A directory left by an earlier test is no error here, so each test can make the call
        // again.
        std::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        // The answer function is held outside the fixture. Left set, it could go on answering
        // dialogs with this test's choice after the test is over.
        modal_answer_of_test = nullptr;
        gui_results_test::TearDown();
    }

    // A Start as the user's click makes it, waited for.
    static void start_run()
    {
        // Emptied before the press, so a test that looks at prompted.messages afterwards sees only
        // what this run told.
        prompted.messages.clear();
        press_button(main_window->start_button);
        settle_windows();
        // Each run started through this helper is checked as a whole too, so a test that merely
        // counts pieces still fails when the check of the sheets reports something.
        const sheet_check::report report = check_result_sheets(*analyzer);
        EXPECT_TRUE(report.ok()) << report.text();
    }
    // Every placed piece as its sizes, the longer first, in order.
    static std::vector<std::string> placed_pieces()
    {
        std::vector<std::string> pieces;
        for (const t_result_sheet& sheet : analyzer->result_sheets)
            for (const t_placed_piece& piece : sheet.pieces)
            {
                // A turned piece and an unturned one give the same text: length 300 with width
                // 200, or the other way round, both become "300x200". The doubles only decide
                // which side comes first; the text is made from the stored number itself.
                const bool longer = piece.width.to_double() > piece.length.to_double();
                pieces.push_back((longer ? piece.width : piece.length).to_text('.') + "x" +
                                 (longer ? piece.length : piece.width).to_text('.'));
            }
        // The order is that of texts, not of sizes: "1000x500" would stand before "400x300".
        // Expected lists have to be written in that order.
        std::sort(pieces.begin(), pieces.end());
        return pieces;
    }
    // Opens the editor of a cell and types `text` into it, without Return.
    static void type_without_return(wxGrid* grid, int row, int column, const std::string& text)
    {
        grid->SetFocus();
        grid->SetGridCursor(row, column);
        // The editor opens on the cell of the grid cursor, so the cursor has to be set before this
        // call.
        grid->EnableCellEditControl();
        // An ASSERT leaves only this helper, not the test that called it; the test goes on with
        // the failure recorded.
        ASSERT_TRUE(grid->IsCellEditControlEnabled());
        wxGridCellEditor* editor = grid->GetCellEditor(row, column);
        auto* control = dynamic_cast<wxTextCtrl*>(editor->GetControl());
        // GetCellEditor hands out a counted reference, which is given back here. The control stays
        // usable afterwards because the grid holds its own reference to the editor that is open.
        editor->DecRef();
        ASSERT_NE(control, nullptr);
        // This changes the text control alone. The cell keeps its old value until the edit is
        // ended, which is the state the callers want to leave for the next command.
        control->SetValue(wxString::FromUTF8(text));
    }
    void open_parts(const std::string& path)
    {
        // The answer no is there for the question whether modified parts are to be saved, so
        // opening goes on and replaces the grid's rows.
        prompted.answers = {t_message_answer::no};
        prompted.file_answers = {path};
        press_button(main_window->parts_open_button);
    }
    void save_parts_as(const std::string& path)
    {
        prompted.file_answers = {path};
        press_button(main_window->parts_save_as_button);
    }

    std::string folder;
};

TEST_F(gui_grid_data_test, load_and_append_below_blank_rows_adds_the_files_rows_and_changes_nothing_else)
{
    wxGrid* grid = main_window->parts_grid;
    main_window->clear_parts_grid();
    // The rows are laid from row 2 on, which leaves rows 0 and 1 blank above the typed part.
    set_rows(grid, 2, {{"300", "200", "1", " ", "typed"}});
    t_parts_list file;
    file.rows.emplace_back();
    file.rows[0].length = number("400");
    file.rows[0].width = number("250");
    file.rows[0].quantity = 2;
    file.rows[0].label = "from the file";
    ASSERT_TRUE(file.save_file(folder + "one.xml"));

    prompted.file_answers = {folder + "one.xml"};
    press_button(main_window->parts_append_button);
    // The file's row lands in row 3, directly below the last filled row. The blank rows 0 and 1
    // are neither filled nor removed, and the typed row stays in row 2.
    EXPECT_EQ(rows_of(grid, 5, 5), (t_rows{{"", "", "", "", ""},
                                           {"", "", "", "", ""},
                                           {"300", "200", "1", " ", "typed"},
                                           {"400", "250", "2", " ", "from the file"},
                                           {"", "", "", "", ""}}));
    start_run();
    // One typed piece and a quantity of 2 from the file make three. Had the append doubled the
    // typed row, a second "300x200" would stand here.
    EXPECT_EQ(placed_pieces(), (std::vector<std::string>{"300x200", "400x250", "400x250"}))
        << "the typed part is cut once";
}

TEST_F(gui_grid_data_test, a_blank_quantity_is_saved_sorted_and_appended_as_the_one_piece_start_plans)
{
    wxGrid* grid = main_window->parts_grid;
    const int quantity = interface_config.parts_columns[0].Quantity;
    main_window->clear_parts_grid();
    set_rows(grid, 0, {{"300", "200", "", " ", "blank quantity"}});
    save_parts_as(folder + "blank.xml");
    // The blank cell has to reach the file as the number 1, so that a reader of the file needs no
    // rule for a missing quantity.
    EXPECT_NE(read_file(folder + "blank.xml").find("<quantity>1</quantity>"), std::string::npos);

    // Cleared first, so the "1" found in the cell below can only have come out of the file.
    main_window->clear_parts_grid();
    open_parts(folder + "blank.xml");
    EXPECT_EQ(grid->GetCellValue(0, quantity), "1");
    start_run();
    // The streamed text is evaluated only when the check fails, which means there is a first
    // message; messages[0] is therefore not touched on an empty list.
    EXPECT_TRUE(prompted.messages.empty()) << prompted.messages[0].text;
    EXPECT_EQ(placed_pieces().size(), 1u);

    // Sorting and appending rewrite the grid from what they read out of it.
    main_window->clear_parts_grid();
    set_rows(grid, 0, {{"300", "200", ""}, {"100", "50", "2"}});
    grid->SetGridCursor(0, interface_config.parts_columns[0].Length);
    // The sort dialog is not worked by hand: this function's result is taken as the dialog's, here
    // the choice of ascending order.
    modal_answer_of_test = [](wxDialog*)
    { return static_cast<int>(t_sort_options_dialog::ascending_result); };
    press_button(main_window->parts_sort_button);
    // The row of 100 moves above the row of 300, and the blank quantity has become a visible "1",
    // because sorting writes back the rows as it read them.
    EXPECT_EQ(rows_of(grid, 2, 3), (t_rows{{"100", "50", "2"}, {"300", "200", "1"}}));
    // Sorting has filled in the quantity, so the row is laid once more with a blank one for the
    // append.
    set_rows(grid, 1, {{"300", "200", ""}});
    prompted.file_answers = {folder + "blank.xml"};
    press_button(main_window->parts_append_button);
    // Unlike the sort, the append leaves the blank cell of row 1 as it was typed; the "1" in row 2
    // is the one saved in the file.
    EXPECT_EQ(rows_of(grid, 3, 3), (t_rows{{"100", "50", "2"}, {"300", "200", ""}, {"300", "200", "1"}}));
    t_parts_list read;
    main_window->read_parts_grid(read);
    ASSERT_EQ(read.count(), 3);
    // The cell still shows nothing, yet reading the grid gives one piece: the blank is turned into
    // 1 while reading.
    EXPECT_EQ(read.rows[1].quantity, 1);
}

TEST_F(gui_grid_data_test, a_texture_direction_chosen_on_a_loaded_row_plans_alike_typed_loaded_and_reopened)
{
    // The part fits the sheet only turned: a texture direction along the
    // sheet's keeps it off, a free rotation places it.
    t_parts_list file;
    for (const char* size : {"500", "400"})
    {
        file.rows.emplace_back();
        file.rows.back().length = number(size);
        file.rows.back().width = number("1000");
        file.rows.back().allow_rotation = 1;
    }
    // The loop gave both rows a width of 1000, and this makes the second part 400 x 300. It fits a
    // sheet 600 wide either way round, so it is placed in each run, and the count tells whether
    // the 500 x 1000 part was placed besides it.
    file.rows[1].width = number("300");
    ASSERT_TRUE(file.save_file(folder + "rotating.xml"));
    wxGrid* parts = main_window->parts_grid;
    wxGrid* stock = main_window->stock_grid;
    const int grain = interface_config.parts_columns[0].Grain;
    // The sheet needs a direction of its own, since the part's "=" is meant to be held against the
    // sheet's.
    stock->SetCellValue(0, interface_config.stock_columns[0].Grain, "=");

    main_window->clear_parts_grid();
    // The same two parts typed by hand give the result that the loaded and the reopened list are
    // compared with.
    set_rows(parts, 0, {{"500", "1000", "1", "="}, {"400", "300", "1", " "}});
    start_run();
    const std::vector<std::string> typed = placed_pieces();
    // Fatal on purpose: `typed` is the yardstick for the checks below, which would mean little if
    // the tall part had been placed here already.
    ASSERT_EQ(typed.size(), 1u) << "the grain keeps the tall part off the sheet";

    open_parts(folder + "rotating.xml");
    // The loaded row carries allow_rotation = 1 from its file. The direction now chosen in the
    // cell has to win over it, or the tall part would be turned and placed.
    parts->SetCellValue(0, grain, "=");
    start_run();
    EXPECT_EQ(placed_pieces(), typed) << "loaded";
    save_parts_as(folder + "reopened.xml");
    open_parts(folder + "reopened.xml");
    EXPECT_EQ(parts->GetCellValue(0, grain), "=");
    start_run();
    EXPECT_EQ(placed_pieces(), typed) << "saved and reopened";

    // A loaded row whose texture direction is left alone keeps its rotation.
    open_parts(folder + "rotating.xml");
    start_run();
    // Two pieces instead of one: with its free rotation kept, the 500 x 1000 part is turned and
    // lies 1000 along the sheet's 2000 and 500 across its 600.
    EXPECT_EQ(placed_pieces().size(), 2u);
}

TEST_F(gui_grid_data_test, an_edit_still_open_is_ended_as_by_return_before_a_command_reads_the_grids)
{
    wxGrid* parts = main_window->parts_grid;
    wxGrid* stock = main_window->stock_grid;
    const int quantity = interface_config.stock_columns[0].Quantity;
    main_window->clear_parts_grid();
    set_rows(parts, 0, {{"300", "200", "1"}});
    ui_state.parts_modified = false;

    // Save as writes what is being typed.
    type_without_return(parts, 0, interface_config.parts_columns[0].Label, "typed label");
    save_parts_as(folder + "open_edit.xml");
    // Finding the label in the file shows that the edit was ended before the grid was read for
    // saving, not after it.
    EXPECT_NE(read_file(folder + "open_edit.xml").find("<label>typed label</label>"), std::string::npos);
    EXPECT_FALSE(parts->IsCellEditControlEnabled());

    // Start plans what is being typed.
    type_without_return(parts, 0, interface_config.parts_columns[0].Quantity, "3");
    start_run();
    EXPECT_EQ(placed_pieces().size(), 3u);

    // Sorting sorts what is being typed.
    set_rows(parts, 1, {{"100", "50", "1"}});
    // The stored length is still 100 while 400 stands in the editor. Sorted by the stored value
    // this row would come first; sorted by the typed one it comes below the 300.
    type_without_return(parts, 1, interface_config.parts_columns[0].Length, "400");
    modal_answer_of_test = [](wxDialog*)
    { return static_cast<int>(t_sort_options_dialog::ascending_result); };
    press_button(main_window->parts_sort_button);
    // The quantity 3 in the first row is the one typed before the Start above, which was stored
    // when that command ended the edit.
    EXPECT_EQ(rows_of(parts, 2, 3), (t_rows{{"300", "200", "3"}, {"400", "50", "1"}}));
    // Row 1 is blanked again, which leaves the part of row 0 alone for the closing steps.
    set_rows(parts, 1, {{"", "", ""}});

    // A refused text is told, and the window stays open.
    type_without_return(stock, 0, quantity, "abc");
    prompted.messages.clear();
    // With false the close is a request the window may refuse, and a quantity that is no number
    // has to make it do so.
    main_window->Close(false);
    settle_windows();
    // The tests rely on main_window being null once the window is gone, so a pointer still set
    // means the close was stopped.
    ASSERT_NE(main_window, nullptr);
    ASSERT_EQ(prompted.messages.size(), 1u);
    EXPECT_EQ(prompted.messages[0].text, std::string(txt_invalid_number) + ":abc");

    // Closing keeps a stock count typed without Return, and asks about
    // parts typed without it.
    type_without_return(parts, 0, interface_config.parts_columns[0].Label, "last words");
    // Edits are begun in both grids before the one close, so it has to take up the typed text of
    // the parts and of the stock alike.
    type_without_return(stock, 0, quantity, "7");
    prompted.messages.clear();
    // No declines to save the parts. It must not keep the window open, nor keep the stock from
    // being written.
    prompted.answers = {t_message_answer::no};
    main_window->Close(false);
    settle_windows();
    ASSERT_EQ(main_window, nullptr);
    ASSERT_FALSE(prompted.messages.empty());
    EXPECT_EQ(prompted.messages[0].kind, t_message_kind::question)
        << "the modified parts are offered for saving";
    t_stock_list saved;
    // The window is gone, so the typed count is looked for in the stock file that the close wrote.
    ASSERT_EQ(saved.load_file(user_paths.stock_file).status, t_file_status::read);
    ASSERT_GE(saved.count(), 1);
    EXPECT_EQ(saved.rows[0].quantity, 7);
}

// A quantity the cell takes is one Start plans, and one it refuses Start
// never meets: typed with a leading zero, it is refused at once and the
// cell keeps the count Start then plans.
TEST_F(gui_grid_data_test, a_count_typed_with_a_leading_zero_is_refused_by_the_cell_as_start_would)
{
    wxGrid* grid = main_window->parts_grid;
    const int quantity = interface_config.parts_columns[0].Quantity;
    main_window->clear_parts_grid();
    set_rows(grid, 0, {{"300", "200", "2"}});
    main_window->Raise();
    settle_windows();

    prompted.messages.clear();
    type_into_cell(grid, 0, quantity, "07");
    // Only the refusal itself may be told. The count is checked fatally because the next line
    // reads the first message.
    ASSERT_EQ(prompted.messages.size(), 1u);
    EXPECT_EQ(prompted.messages[0].text, std::string(txt_invalid_number) + ":07");
    EXPECT_EQ(grid->GetCellValue(0, quantity), "2");
    start_run();
    EXPECT_TRUE(prompted.messages.empty()) << prompted.messages[0].text;
    // Two pieces, the count the cell kept, and not the seven a lenient reading of "07" would give.
    EXPECT_EQ(placed_pieces().size(), 2u);

    type_into_cell(grid, 0, quantity, "7");
    EXPECT_EQ(grid->GetCellValue(0, quantity), "7");
    start_run();
    EXPECT_TRUE(prompted.messages.empty()) << prompted.messages[0].text;
    EXPECT_EQ(placed_pieces().size(), 7u);
}

// The parts and stock files take at most 100 000 rows, the rows no grid row
// shows (bar pieces, bar stock) among them: a paste, a row typed or a parts
// file appended that would give the list more rows is refused with a message
// and changes nothing; up to the bound each is taken, and the stock written
// at the close is read back whole at the next start, nothing put aside.
// (The stock grid's paste without bars is refused by the same rule in the
// booking tests.)
struct t_list_bound_case
{
    // It becomes part of the test's name, so GoogleTest allows only letters, digits and
    // underscores in it, and no two cases may share one.
    const char* name;
    // True for the parts grid, false for the stock grid.
    bool parts;
    int bars; // rows set aside by the grid, standing above its second row
};

// GoogleTest finds this by the type of its argument, so it has to stay in the same namespace as
// the struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const t_list_bound_case& c, std::ostream* out)
{
    *out << c.name;
}

class gui_list_bound_test : public gui_grid_data_test, public testing::WithParamInterface<t_list_bound_case>
{
};

TEST_P(gui_list_bound_test, a_paste_a_typed_row_or_an_append_past_the_rows_of_the_list_file_is_refused)
{
    const t_list_bound_case& c = GetParam();
    const int most = static_cast<int>(max_file_units);
    wxGrid* grid = c.parts ? main_window->parts_grid : main_window->stock_grid;
    const std::string refusal =
        fill_text(txt_the_list_would_hold_more_rows,
                  {c.parts ? txt_pieces_title : txt_stock_title, std::to_string(most)});
    // The list two rows short of the bound.
    const int shown = most - 2 - c.bars;
    // The list comes in by value and its row type is taken from the list itself, so the same code
    // fills a parts list and a stock list.
    const auto laid = [&c, shown](auto list)
    {
        typename decltype(list.rows)::value_type row;
        row.length = number("400");
        row.width = number("250");
        auto bar = row;
        bar.length = number("6000");
        // The width of zero is what makes the row a bar. The grid shows no row for it, but it
        // still counts among the rows of the list.
        bar.width = t_fractional_number::from_int(0);
        list.rows.assign(static_cast<std::size_t>(shown), row);
        // The bars are put behind the first row, so from the grid's second row on, a row's place
        // in the list is no longer its place in the grid.
        list.rows.insert(list.rows.begin() + 1, static_cast<std::size_t>(c.bars), bar);
        return list;
    };
    if (c.parts)
    {
        main_window->clear_parts_grid();
        main_window->fill_parts_grid(laid(t_parts_list()));
    }
    else
    {
        main_window->clear_stock_grid();
        main_window->fill_stock_grid(laid(t_stock_list()));
    }
    ASSERT_EQ(grid->GetNumberRows(), shown);
    const auto ctrl_v = [grid](const std::string& text, int row)
    {
        {
            // The lock has its own block so that the clipboard is closed again before the key
            // press; the paste has to open it itself.
            wxClipboardLocker lock;
            ASSERT_TRUE(!!lock);
            // The clipboard takes ownership of the data object, so nothing deletes it here.
            wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(text)));
        }
        // A simulated key goes to whichever window has the keyboard, so the frame is raised and
        // the grid focused before it is sent.
        main_window->Raise();
        grid->SetFocus();
        grid->SetGridCursor(row, 0);
        settle_windows();
        // Emptied after the windows have settled, so what is counted afterwards comes from the
        // paste.
        prompted.messages.clear();
        wxUIActionSimulator user;
        user.Char('V', wxMOD_CONTROL);
        settle_windows();
    };
    // The count comes from reading the grid into a list and not from its number of rows: the bars
    // are then counted and blank rows are not. main_window is looked up at each call, so this also
    // works after a restart.
    const auto list_rows = [&c]
    {
        if (c.parts)
        {
            t_parts_list read;
            main_window->read_parts_grid(read);
            return read.count();
        }
        t_stock_list read;
        main_window->read_stock_grid(read);
        return read.count();
    };
    ASSERT_EQ(list_rows(), most - 2);

    // From the last row, over its row and below it.
    ctrl_v("300\t200\t1\r\n300\t200\t1\r\n300\t200\t1\r\n300\t200\t1\r\n", shown - 1);
    ASSERT_EQ(prompted.messages.size(), 1u);
    EXPECT_EQ(prompted.messages[0].text, refusal);
    EXPECT_EQ(grid->GetNumberRows(), shown);
    EXPECT_EQ(grid->GetCellValue(shown - 1, 0), "400");
    EXPECT_EQ(list_rows(), most - 2);

    // One line less: one over the last row and two below give exactly `most`, and the bound itself
    // is still allowed.
    ctrl_v("300\t200\t1\r\n300\t200\t1\r\n300\t200\t1\r\n", shown - 1);
    EXPECT_TRUE(prompted.messages.empty());
    ASSERT_EQ(grid->GetNumberRows(), shown + 2);
    EXPECT_EQ(grid->GetCellValue(shown + 1, 0), "300");
    EXPECT_EQ(list_rows(), most);
    // Over rows the list holds, a paste adds none.
    ctrl_v("310\t210\t1\r\n", 0);
    EXPECT_TRUE(prompted.messages.empty());
    EXPECT_EQ(grid->GetCellValue(0, 0), "310");

    // A row typed below: its length alone is no row, its width would make one.
    main_window->append_grid_rows(grid, 1);
    const int length =
        c.parts ? interface_config.parts_columns[0].Length : interface_config.stock_columns[0].Length;
    const int width =
        c.parts ? interface_config.parts_columns[0].Width : interface_config.stock_columns[0].Width;
    prompted.messages.clear();
    type_into_cell(grid, shown + 2, length, "500");
    EXPECT_TRUE(prompted.messages.empty());
    // The length is already in the row, so this second size would make it row `most` + 1. The cell
    // goes back to blank and the count stays.
    type_into_cell(grid, shown + 2, width, "300");
    ASSERT_EQ(prompted.messages.size(), 1u);
    EXPECT_EQ(prompted.messages[0].text, refusal);
    EXPECT_EQ(grid->GetCellValue(shown + 2, width), "");
    EXPECT_EQ(list_rows(), most);

    if (c.parts)
    {
        t_parts_list one;
        one.rows.assign(1, t_part());
        one.rows[0].length = number("400");
        one.rows[0].width = number("250");
        ASSERT_TRUE(one.save_file(folder + "one.xml"));
        prompted.messages.clear();
        prompted.file_answers = {folder + "one.xml"};
        press_button(main_window->parts_append_button);
        ASSERT_EQ(prompted.messages.size(), 1u);
        EXPECT_EQ(prompted.messages[0].text, refusal);
        // The rows laid at first, the two added by the paste and the blank row appended for
        // typing; the refused file added none.
        EXPECT_EQ(grid->GetNumberRows(), shown + 3);
        EXPECT_EQ(list_rows(), most);
        // The close and the new start below concern the stock list, so the parts cases end here.
        return;
    }
    restart_reading_every_file_back();
    // A fatal failure inside the helper ends only the helper. Without this check the test would go
    // on to use an analyzer that may not have been set up again.
    if (HasFatalFailure())
        return;
    ASSERT_EQ(analyzer->stock->count(), most);
    // The bars have to come back as bars: they are rows no grid row shows, so a loss would not be
    // seen in the grid.
    EXPECT_EQ(std::count_if(analyzer->stock->rows.begin(), analyzer->stock->rows.end(),
                            [](const t_stock_item& item) { return item.is_linear(); }),
              c.bars);
    // The local `grid` was taken before the restart and is not used from there on; list_rows asks
    // main_window for the present one.
    EXPECT_EQ(list_rows(), most);
}

INSTANTIATE_TEST_SUITE_P(lists, gui_list_bound_test,
                         testing::Values(t_list_bound_case{"parts", true, 0},
                                         t_list_bound_case{"parts_and_two_bar_pieces", true, 2},
                                         t_list_bound_case{"stock_and_a_bar", false, 1}),
                         [](const testing::TestParamInfo<t_list_bound_case>& info)
                         { return info.param.name; });

// Counts the cells take past a run's units (which Start refuses with its own
// message) are kept: stock typed as 2 x 60 000 sheets survives a close and a
// start, and a parts file of 2^31 - 1 pieces opens again. The stock file
// was put aside at the next start, the parts file refused.
TEST_F(gui_grid_data_test, counts_typed_past_a_runs_units_survive_a_close_a_start_and_their_files)
{
    wxGrid* stock = main_window->stock_grid;
    wxGrid* parts = main_window->parts_grid;
    const t_stock_columns& s = interface_config.stock_columns[0];
    const t_parts_columns& p = interface_config.parts_columns[0];
    main_window->clear_stock_grid();
    main_window->clear_parts_grid();
    main_window->Raise();
    settle_windows();
    const struct
    {
        wxGrid* grid;
        int row, column;
        const char* text;
    } typed[] = {
        {stock, 0, s.Length, "2440"}, {stock, 0, s.Width, "1220"}, {stock, 0, s.Quantity, "60000"},
        {stock, 1, s.Length, "2800"}, {stock, 1, s.Width, "2070"}, {stock, 1, s.Quantity, "60000"},
        {parts, 0, p.Length, "600"},  {parts, 0, p.Width, "400"},  {parts, 0, p.Quantity, "2147483647"}};
    prompted.messages.clear();
    // Checked cell by cell, so a failure names the text that was not kept. The ASSERT is in the
    // test body itself and stops the test at the first one.
    for (const auto& t : typed)
    {
        type_into_cell(t.grid, t.row, t.column, t.text);
        ASSERT_EQ(t.grid->GetCellValue(t.row, t.column).utf8_string(), t.text);
    }
    EXPECT_TRUE(prompted.messages.empty()) << prompted.messages[0].text;
    save_parts_as(folder + "many.xml");
    // Reads as many columns as are needed to take in the length, the width and the quantity,
    // wherever the configuration puts them. The grid is fetched from main_window at each call
    // because the restart comes between the two uses.
    const auto shown_stock = [&s] {
        return rows_of(main_window->stock_grid, 2, std::max({s.Length, s.Width, s.Quantity}) + 1);
    };
    const t_rows stock_rows = shown_stock();

    restart_reading_every_file_back();
    if (HasFatalFailure())
        return;
    EXPECT_EQ(shown_stock(), stock_rows);
    ASSERT_EQ(analyzer->stock->count(), 2);
    // Both rows were typed with 60 000; the second is looked at to see that the count was kept
    // beyond the first row.
    EXPECT_EQ(analyzer->stock->rows[1].quantity, 60000);

    prompted.messages.clear();
    open_parts(folder + "many.xml");
    // Other kinds of messages are let pass here; only an error would mean that the file was
    // refused.
    for (const t_message& message : prompted.messages)
        EXPECT_NE(message.kind, t_message_kind::error) << message.text;
    EXPECT_EQ(main_window->parts_grid->GetCellValue(0, p.Quantity).utf8_string(), "2147483647");
}

TEST_F(gui_grid_data_test,
       a_csv_parts_file_in_a_western_code_page_keeps_every_field_and_saves_well_formed_xml)
{
    wxGrid* grid = main_window->parts_grid;
    const t_parts_columns& columns = interface_config.parts_columns[0];
    // The byte \xff occurs in no UTF-8 text, so the first line shows that the file is not UTF-8.
    // The second line taken alone would pass as such. The unnamed stream is closed at the end of
    // the statement, so the file is complete before it is opened.
    std::ofstream(folder + "latin.csv", std::ios::binary)
        << "500;700;2;m\xe9lamine;1;Ti\xe8re\xff\n"
        << "300;200;1;\xc3\xa9t\xc3\xa9;0;d\xc3\xa9j\xc3\xa0\n";
    open_parts(folder + "latin.csv");
    EXPECT_EQ(grid->GetCellValue(0, columns.Label).utf8_string(), "Ti\xc3\xa8re\xc3\xbf");
    // A line of it that happens to be valid UTF-8 is read in the file's code
    // page too, as the spreadsheet that wrote it shows it.
    EXPECT_EQ(grid->GetCellValue(1, columns.Label).utf8_string(), "d\xc3\x83\xc2\xa9j\xc3\x83\xc2\xa0");

    save_parts_as(folder + "latin.xml");
    const std::string bytes = read_file(folder + "latin.xml");
    // The function changes only what is not valid UTF-8, so an unchanged text is a valid one.
    EXPECT_EQ(escape_invalid_utf8(bytes), bytes) << "well-formed UTF-8";
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(bytes.c_str()));
    std::vector<std::vector<std::string>> fields;
    // The search finds the row elements at any depth. child_value gives an empty text for a
    // missing child, so a field lost in saving shows up as a difference below instead of stopping
    // the loop.
    for (const pugi::xpath_node& found : document.select_nodes("//row"))
        if (const pugi::xml_node row = found.node())
            fields.push_back({row.child_value("length"), row.child_value("width"),
                              row.child_value("quantity"), row.child_value("material"),
                              row.child_value("label")});
    EXPECT_EQ(fields, (std::vector<std::vector<std::string>>{
                          {"500", "700", "2", "m\xc3\xa9lamine", "Ti\xc3\xa8re\xc3\xbf"},
                          {"300", "200", "1", "\xc3\x83\xc2\xa9t\xc3\x83\xc2\xa9",
                           "d\xc3\x83\xc2\xa9j\xc3\x83\xc2\xa0"}}));
}

// A field holding a control character (a database's line break) is read as a
// space, and so is one typed; the user is told, and the XML file saved from
// the grid is one an XML 1.0 reader takes.
TEST_F(gui_grid_data_test, control_characters_read_from_a_csv_or_typed_are_spaces_and_xml_takes_the_file)
{
    wxGrid* grid = main_window->parts_grid;
    const t_parts_columns& columns = interface_config.parts_columns[0];
    // \v and \x0b are the same character. The second literal is split before "Co" because C is a
    // hexadecimal digit and would be read as part of the escape.
    std::ofstream(folder + "database.csv", std::ios::binary) << "500;700;2;Oak;1;top\vshelf;;;;;;;;;Smith\x0b"
                                                                "Co\n";
    // With nothing marked as modified no question about saving is asked, so the one message
    // counted below is the note on the replaced characters.
    ui_state.parts_modified = false;
    prompted.messages.clear();
    open_parts(folder + "database.csv");
    ASSERT_EQ(prompted.messages.size(), 1u);
    EXPECT_EQ(prompted.messages[0].caption, "Info");
    // The message names the file and the line, so the user can find the field in the source; the
    // replaced characters do not keep the row from being read.
    EXPECT_EQ(prompted.messages[0].text,
              "\"" + folder + "database.csv\", line 1: " + std::string(txt_control_characters_were_replaced));
    EXPECT_EQ(grid->GetCellValue(0, columns.Label).utf8_string(), "top shelf");
    EXPECT_EQ(grid->GetCellValue(0, columns.Customer).utf8_string(), "Smith Co");

    prompted.messages.clear();
    // Split for the same reason as above: written in one piece, \x01A would be a single escape and
    // the A would be lost.
    type_without_return(grid, 0, columns.Label,
                        "door\x01"
                        "A");
    // Called directly, without a command around it. The result is true although a message is told:
    // a control character is replaced and the edit goes through, while a text that is no number is
    // refused.
    ASSERT_TRUE(main_window->commit_grid_edits());
    EXPECT_EQ(grid->GetCellValue(0, columns.Label).utf8_string(), "door A");
    ASSERT_EQ(prompted.messages.size(), 1u);
    // For typed text the message starts with the column's title, since there is no file or line to
    // name.
    EXPECT_EQ(prompted.messages[0].text,
              std::string(txt_label) + ": " + txt_control_characters_were_replaced);

    save_parts_as(folder + "database.xml");
    const std::string bytes = read_file(folder + "database.xml");
    EXPECT_NE(bytes.find("<label>door A</label>"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("<customer>Smith Co</customer>"), std::string::npos) << bytes;
    // xmllint reads the file as an independent parser and ends with 0 only if it is well-formed,
    // so the program has to be installed where the tests run. The quotes keep a blank in the path
    // from splitting it.
    EXPECT_EQ(std::system(("xmllint --noout '" + folder + "database.xml'").c_str()), 0)
        << "an XML 1.0 reader takes the file";
}
} // namespace

namespace
{
// Every command that reads or replaces the grids first ends an edit left
// open, as Return would: typed with real keys and left without Return, the
// text counts for the command, and a refused text stops it after its message.
class gui_open_edit_test;

// One row of the table below. Of the two column pointers the one that belongs to the grid chosen
// by `parts` has to be set and the other is null; the test applies only the chosen one.
struct t_open_edit_case
{
    const char* name;
    bool parts; // the grid typed into
    int row;
    // A pointer to the member and not a column number, because the number is read from
    // interface_config when the test runs.
    int t_parts_columns::*parts_column;
    int t_stock_columns::*stock_column;
    std::string typed;
    // Before the typing: what the command needs and the answers it will get.
    std::function<void(gui_open_edit_test&)> prepare;
    // As the user sets the command going.
    std::function<void(gui_open_edit_test&)> command;
    // The command went on with the typed text.
    std::function<void(gui_open_edit_test&)> check;
};

// The parameter pairs a case with a flag: false leaves a good text in the editor, true one the
// cell refuses. The members are public because the functions in the table of cases are no members
// and call them from outside.
class gui_open_edit_test : public gui_results_test,
                           public testing::WithParamInterface<std::tuple<t_open_edit_case, bool>>
{
  public:
    using gui_results_test::plan_and_show;

    void SetUp() override
    {
        gui_results_test::SetUp();
        folder = std::string(getenv("HOME")) + "/files/";
        std::filesystem::create_directories(folder);
        // Counts each modal dialog and cancels it unless the case has set answer_window, so an
        // unexpected dialog neither blocks the test nor goes unnoticed.
        modal_answer_of_test = [this](wxDialog* dialog)
        {
            ++modal_windows;
            return answer_window ? answer_window(dialog) : static_cast<int>(wxID_CANCEL);
        };
    }
    void TearDown() override
    {
        // The function holds a pointer to this fixture, so it must not outlive it.
        modal_answer_of_test = nullptr;
        // It points at a sheet of the plan, which the fixture does not own, and is emptied before
        // the base takes things down.
        ui_state.current_sheet = nullptr;
        gui_results_test::TearDown();
    }

    wxGrid* grid() const
    {
        return std::get<0>(GetParam()).parts ? main_window->parts_grid : main_window->stock_grid;
    }
    static std::string cell(bool parts, int row, int column)
    {
        return (parts ? main_window->parts_grid : main_window->stock_grid)
            ->GetCellValue(row, column)
            .utf8_string();
    }
    // Looks through the messages gathered since the list was last emptied, and counts both kinds
    // that wait for a decision.
    static bool question_asked()
    {
        for (const t_message& message : prompted.messages)
            if (message.kind == t_message_kind::question || message.kind == t_message_kind::yes_no)
                return true;
        return false;
    }
    void write_parts_file(const std::string& path, const char* label)
    {
        t_parts_list file;
        file.rows.emplace_back();
        file.rows[0].length = number("400");
        file.rows[0].width = number("250");
        file.rows[0].quantity = 2;
        file.rows[0].label = label;
        // A failure here ends only the helper; the test asks HasFatalFailure after the preparation
        // and stops there.
        ASSERT_TRUE(file.save_file(path));
    }
    // A right click on the shown sheet's first piece or first waste area
    // selects it for the diagram's menu.
    void select_on_sheet(bool waste)
    {
        plan_and_show();
        set_check(main_window->move_piece_check, true);
        // The menu is replaced by a function that does nothing, so the right click selects and no
        // popup waits for a choice.
        main_window->show_diagram_menu = [](wxMenu*) {};
        const t_result_sheet& sheet = *ui_state.current_sheet;
        // At least one has to be there, because the first is taken by index below.
        ASSERT_TRUE(waste ? sheet.num_wastes() > 0 : sheet.num_pieces() > 0);
        // Takes a piece or a waste area, since both have the same corner members. The middle is
        // worked out in the sheet's measures and then mapped to the point of the diagram where the
        // mouse is to be.
        const auto centre = [](const auto& r)
        {
            return main_window->diagram_view().map((r.top_x.to_double() + r.bottom_x.to_double()) / 2,
                                                   (r.top_y.to_double() + r.bottom_y.to_double()) / 2);
        };
        const t_device_point p = waste ? centre(sheet.wastes[0]) : centre(sheet.pieces[0]);
        send_mouse(wxEVT_RIGHT_UP, p.x, p.y);
        ASSERT_TRUE(waste ? ui_state.selected_waste_index == 0 : ui_state.selected_piece_index >= 0);
    }
    static void choose(int id)
    {
        // The menu entry is sent as its event and handled before ProcessEvent returns, so no menu
        // has to be on the screen.
        wxCommandEvent event(wxEVT_MENU, id);
        main_window->GetEventHandler()->ProcessEvent(event);
        settle_windows();
    }

    std::string folder;
    // Set back to 0 after the preparation, so only the dialogs the command itself opens are
    // counted.
    int modal_windows = 0;
    // Set by the preparation of a case that needs a dialog answered; left empty, each dialog is
    // cancelled.
    std::function<int(wxDialog*)> answer_window;
};

int sort_ascending(wxDialog*)
{
    return static_cast<int>(t_sort_options_dialog::ascending_result);
}

// The cases start from the rows the base fixture lays in the grids. For each one the test body
// runs prepare, types the text with keys, runs command and then check; in the refused run the
// check is left out, and the body compares the state before and after instead.
const t_open_edit_case open_edit_cases[] = {
    {"Close", false, 0, nullptr, &t_stock_columns::Quantity, "7",
     [](gui_open_edit_test&) { prompted.answers = {t_message_answer::no}; },
     [](gui_open_edit_test&)
     {
         main_window->Close(false);
         settle_windows();
     },
     [](gui_open_edit_test&)
     {
         // After the close there is no grid left to ask, so the count is read from the stock file.
         ASSERT_EQ(main_window, nullptr);
         t_stock_list saved;
         ASSERT_EQ(saved.load_file(user_paths.stock_file).status, t_file_status::read);
         ASSERT_GE(saved.count(), 1);
         EXPECT_EQ(saved.rows[0].quantity, 7);
     }},
    {"Start", true, 0, &t_parts_columns::Quantity, nullptr, "3", [](gui_open_edit_test&) {},
     [](gui_open_edit_test&)
     {
         press_button(main_window->start_button);
         settle_windows();
     },
     [](gui_open_edit_test&)
     {
         EXPECT_EQ(analyzer->parts->rows[0].quantity, 3);
         EXPECT_FALSE(analyzer->result_sheets.empty());
     }},
    {"Save", true, 0, &t_parts_columns::Label, nullptr, "typed",
     [](gui_open_edit_test& test)
     {
         // Save as comes first so that the list has a file for the Save command to write to.
         prompted.file_answers = {test.folder + "saved.xml"};
         press_button(main_window->parts_save_as_button);
         ASSERT_TRUE(std::filesystem::exists(test.folder + "saved.xml"));
         prompted.file_requests.clear();
     },
     [](gui_open_edit_test&) { press_button(main_window->parts_save_button); },
     [](gui_open_edit_test& test)
     { EXPECT_NE(read_file(test.folder + "saved.xml").find("<label>typed</label>"), std::string::npos); }},
    {"Save_as", true, 0, &t_parts_columns::Label, nullptr, "typed",
     [](gui_open_edit_test& test) { prompted.file_answers = {test.folder + "as.xml"}; },
     [](gui_open_edit_test&) { press_button(main_window->parts_save_as_button); },
     [](gui_open_edit_test& test)
     { EXPECT_NE(read_file(test.folder + "as.xml").find("<label>typed</label>"), std::string::npos); }},
    {"Open", true, 0, &t_parts_columns::Label, nullptr, "typed",
     [](gui_open_edit_test& test)
     {
         test.write_parts_file(test.folder + "open.xml", "from the file");
         // With the mark taken off, the question about saving can only come from the text still in
         // the editor: ending the edit has to set the mark again before the command looks at it.
         ui_state.parts_modified = false;
         prompted.answers = {t_message_answer::no};
         prompted.file_answers = {test.folder + "open.xml"};
     },
     [](gui_open_edit_test&) { press_button(main_window->parts_open_button); },
     [](gui_open_edit_test&)
     {
         EXPECT_TRUE(gui_open_edit_test::question_asked()) << "the typed change is offered for saving";
         EXPECT_EQ(gui_open_edit_test::cell(true, 0, interface_config.parts_columns[0].Label),
                   "from the file");
     }},
    {"Load_and_append", true, 0, &t_parts_columns::Label, nullptr, "typed",
     [](gui_open_edit_test& test)
     {
         test.write_parts_file(test.folder + "append.xml", "appended");
         prompted.file_answers = {test.folder + "append.xml"};
     },
     [](gui_open_edit_test&) { press_button(main_window->parts_append_button); },
     [](gui_open_edit_test&)
     {
         ASSERT_GE(analyzer->parts->count(), 2);
         // The typed label in the first row shows that the edit was stored before the grid was
         // read for appending; the last row is the file's.
         EXPECT_EQ(analyzer->parts->rows[0].label.str(), "typed");
         EXPECT_EQ(analyzer->parts->rows.back().label.str(), "appended");
     }},
    {"Project", true, 0, &t_parts_columns::Label, nullptr, "typed",
     [](gui_open_edit_test& test)
     {
         ui_state.parts_modified = false;
         // Only the project window is answered with open; another dialog that came up would be
         // cancelled.
         test.answer_window = [](wxDialog* dialog)
         {
             return dynamic_cast<t_project_selector_window*>(dialog) ? t_project_selector_window::open_result
                                                                     : static_cast<int>(wxID_CANCEL);
         };
         prompted.file_answers = {test.folder + "project.xml"};
         prompted.answers = {t_message_answer::cancel};
     },
     [](gui_open_edit_test&) { press_button(main_window->project_button); },
     [](gui_open_edit_test&)
     { EXPECT_TRUE(gui_open_edit_test::question_asked()) << "the typed change is offered for saving"; }},
    {"Sort_parts", true, 1, &t_parts_columns::Length, nullptr, "100",
     [](gui_open_edit_test& test) { test.answer_window = sort_ascending; },
     [](gui_open_edit_test&) { press_button(main_window->parts_sort_button); },
     [](gui_open_edit_test&)
     {
         EXPECT_EQ(gui_open_edit_test::cell(true, 0, 0), "100");
         // The label has moved along with the typed length, so the row was sorted as a whole.
         EXPECT_EQ(gui_open_edit_test::cell(true, 0, interface_config.parts_columns[0].Label), "topboard");
     }},
    {"Sort_stock", false, 1, nullptr, &t_stock_columns::Length, "500",
     [](gui_open_edit_test& test) { test.answer_window = sort_ascending; },
     [](gui_open_edit_test&) { press_button(main_window->stock_sort_button); },
     [](gui_open_edit_test&) { EXPECT_EQ(gui_open_edit_test::cell(false, 0, 0), "500"); }},
    {"Clear_stock", false, 0, nullptr, &t_stock_columns::Quantity, "7",
     [](gui_open_edit_test&) { prompted.answers = {t_message_answer::no}; },
     [](gui_open_edit_test&) { press_button(main_window->stock_clear_button); },
     [](gui_open_edit_test&)
     {
         // The no answers whether to clear at all, so the rows stay and the typed count can be
         // read in its cell.
         EXPECT_TRUE(gui_open_edit_test::question_asked());
         EXPECT_EQ(gui_open_edit_test::cell(false, 0, interface_config.stock_columns[0].Quantity), "7");
     }},
    {"Clear_parts", true, 0, &t_parts_columns::Label, nullptr, "typed",
     [](gui_open_edit_test&)
     {
         ui_state.parts_modified = false;
         prompted.answers = {t_message_answer::no};
     },
     [](gui_open_edit_test&) { press_button(main_window->parts_clear_button); },
     [](gui_open_edit_test&)
     {
         // Here the no declines the saving only; the clearing goes on, and the label is gone
         // afterwards.
         EXPECT_TRUE(gui_open_edit_test::question_asked()) << "the typed change is offered for saving";
         EXPECT_EQ(gui_open_edit_test::cell(true, 0, interface_config.parts_columns[0].Label), "");
     }},
    {"Grid_menu_delete_row", true, 3, &t_parts_columns::Length, nullptr, "400",
     [](gui_open_edit_test&)
     {
         // The row has a width but no length until the typed 400 is stored. The menu's row is set
         // by hand because no right click is made on the grid.
         set_rows(main_window->parts_grid, 3, {{"", "250", "1", "", "only a width"}});
         main_window->grid_menu_row = 3;
     },
     [](gui_open_edit_test&) { gui_open_edit_test::choose(1011); },
     [](gui_open_edit_test&)
     {
         EXPECT_EQ(gui_open_edit_test::cell(true, 3, interface_config.parts_columns[0].Label), "")
             << "the row is deleted once it holds both sizes";
     }},
    {"Accept", false, 0, nullptr, &t_stock_columns::Quantity, "7",
     [](gui_open_edit_test& test) { test.plan_and_show(); },
     [](gui_open_edit_test&) { press_button(main_window->accept_button); },
     [](gui_open_edit_test&)
     {
         // Ending the edit changes the stock, and that discards the plan. The press then finds
         // nothing to book, and the count stays at the typed 7.
         EXPECT_EQ(ui_state.result_state, 0) << "the edit threw the plan away before it could be booked";
         EXPECT_EQ(gui_open_edit_test::cell(false, 0, interface_config.stock_columns[0].Quantity), "7");
     }},
    {"Undo_accept", false, 0, nullptr, &t_stock_columns::Quantity, "7",
     [](gui_open_edit_test& test)
     {
         test.plan_and_show();
         press_button(main_window->accept_button);
         // The same button accepts and undoes, so the state after the first press has to be
         // certain before the second one is tried.
         ASSERT_EQ(ui_state.result_state, 2);
     },
     [](gui_open_edit_test&) { press_button(main_window->accept_button); },
     [](gui_open_edit_test&)
     {
         EXPECT_EQ(ui_state.result_state, 0) << "the edit threw the plan away before it could be undone";
         EXPECT_EQ(gui_open_edit_test::cell(false, 0, interface_config.stock_columns[0].Quantity), "7");
     }},
    {"Labels", true, 0, &t_parts_columns::Quantity, nullptr, "3", [](gui_open_edit_test&) {},
     [](gui_open_edit_test&) { press_button(main_window->parts_labels_button); },
     [](gui_open_edit_test& test)
     {
         // The labels are made from the parts as read from the grid, so the typed quantity has to
         // be in them when the window opens.
         EXPECT_EQ(analyzer->parts->rows[0].quantity, 3);
         EXPECT_EQ(test.modal_windows, 1) << "the labels window";
     }},
    {"Delete_piece", true, 0, &t_parts_columns::Label, nullptr, "typed",
     [](gui_open_edit_test& test) { test.select_on_sheet(false); },
     [](gui_open_edit_test&) { gui_open_edit_test::choose(1000); },
     [](gui_open_edit_test&)
     {
         EXPECT_EQ(gui_open_edit_test::cell(true, 0, interface_config.parts_columns[0].Label), "typed");
         // The stored label discards the plan, so the piece selected before no longer exists when
         // the command comes to it.
         EXPECT_TRUE(analyzer->result_sheets.empty()) << "the edit threw the plan away first";
     }},
    {"Insert_piece", true, 0, &t_parts_columns::Label, nullptr, "typed",
     [](gui_open_edit_test& test) { test.select_on_sheet(true); },
     [](gui_open_edit_test&) { gui_open_edit_test::choose(1001); },
     [](gui_open_edit_test& test)
     {
         EXPECT_EQ(gui_open_edit_test::cell(true, 0, interface_config.parts_columns[0].Label), "typed");
         // The waste area was selected on a plan that is gone, so the command must stop before it
         // opens a dialog.
         EXPECT_EQ(test.modal_windows, 0) << "no piece is asked for on a plan the edit threw away";
     }},
};

TEST_P(gui_open_edit_test, an_edit_left_open_counts_for_the_command_and_a_refused_one_stops_it)
{
    const t_open_edit_case& c = std::get<0>(GetParam());
    const bool refused = std::get<1>(GetParam());
    wxGrid* typed_into = grid();
    const int column = c.parts ? interface_config.parts_columns[0].*c.parts_column
                               : interface_config.stock_columns[0].*c.stock_column;
    c.prepare(*this);
    // The preparation runs in other functions, whose fatal failures do not stop this one.
    ASSERT_FALSE(HasFatalFailure());
    prompted.messages.clear();
    modal_windows = 0;

    // Typed with real keys: the first one opens the cell's editor.
    const std::string text = refused ? "abc" : c.typed;
    // The refused text is typed into the quantity whatever column the case names, because a label
    // would take "abc" as a good text.
    const int typed_column = refused ? (c.parts ? interface_config.parts_columns[0].Quantity
                                                : interface_config.stock_columns[0].Quantity)
                                     : column;
    typed_into->SetGridCursor(c.row, typed_column);
    typed_into->MakeCellVisible(c.row, typed_column);
    main_window->Raise();
    typed_into->SetFocus();
    settle_windows();
    // Taken after the preparation and before the first key, so the refused run can show that the
    // command changed nothing.
    const t_rows parts_before = grid_texts(main_window->parts_grid);
    const t_rows stock_before = grid_texts(main_window->stock_grid);
    const int state_before = ui_state.result_state;
    const std::size_t sheets_before = analyzer->result_sheets.size();
    const std::size_t files_asked = prompted.file_requests.size();
    const wxString stored = typed_into->GetCellValue(c.row, typed_column);
    wxUIActionSimulator keyboard;
    keyboard.Text(text.c_str());
    settle_windows();
    ASSERT_TRUE(typed_into->IsCellEditControlEnabled());
    // The cell still has its old value while the editor is open. Without this check an edit
    // already stored would let the test pass and prove nothing.
    EXPECT_EQ(typed_into->GetCellValue(c.row, typed_column), stored) << "not yet stored";

    c.command(*this);
    settle_windows();
    if (!refused)
    {
        c.check(*this);
        // The close case has no window left, so there are no editors to look at.
        if (main_window)
        {
            EXPECT_FALSE(main_window->parts_grid->IsCellEditControlEnabled());
            EXPECT_FALSE(main_window->stock_grid->IsCellEditControlEnabled());
        }
        return;
    }
    ASSERT_NE(main_window, nullptr) << "the window stays open";
    // One message also means that no question about saving or clearing was asked. The check is
    // fatal because the next line reads the first message.
    ASSERT_EQ(prompted.messages.size(), 1u) << "only the refusal is told";
    EXPECT_EQ(prompted.messages[0].text, std::string(txt_invalid_number) + ":abc");
    // Compared with the number before the typing and not with 0, because a preparation may have
    // asked for files itself.
    EXPECT_EQ(prompted.file_requests.size(), files_asked) << "no file is asked for";
    EXPECT_EQ(modal_windows, 0) << "no window opens";
    EXPECT_EQ(grid_texts(main_window->parts_grid), parts_before);
    EXPECT_EQ(grid_texts(main_window->stock_grid), stock_before);
    EXPECT_EQ(ui_state.result_state, state_before);
    EXPECT_EQ(analyzer->result_sheets.size(), sheets_before);
}

// Combine runs each case twice, once per value of the flag, which gives names such as
// "Start_typed" and "Start_refused".
INSTANTIATE_TEST_SUITE_P(every_command, gui_open_edit_test,
                         testing::Combine(testing::ValuesIn(open_edit_cases), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<t_open_edit_case, bool>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_refused" : "_typed");
                         });
} // namespace
