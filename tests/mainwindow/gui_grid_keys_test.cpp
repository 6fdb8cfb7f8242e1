// Keys pressed in the grids as the X server delivers them (wxUIActionSimulator
// fakes the key presses at the server, so they reach the grids through the
// toolkit as a user's do): one press acts once, wherever in the grid the focus
// sits, a paste writes only where it was aimed and all of it.

#include "grid_menu.h"

#include "texts/ui_texts.h"

#include <wx/clipbrd.h>
#include <wx/textctrl.h>

namespace
{
// How often the clipboard changed hands: a copy takes it once, so a copy made
// twice shows here although the text is the same.
int clipboard_owner_changes = 0;

void count_owner_change(GtkClipboard*, GdkEvent*, gpointer)
{
    ++clipboard_owner_changes;
}

std::string clipboard_text()
{
    wxClipboardLocker lock;
    wxTextDataObject data;
    if (!lock || !wxTheClipboard->GetData(data))
        return std::string();
    return data.GetText().utf8_string();
}

void press(int key, int modifiers = wxMOD_NONE)
{
    wxUIActionSimulator keyboard;
    keyboard.Char(key, modifiers);
    settle_windows();
}

void clear_grid(wxGrid* grid)
{
    if (grid == main_window->parts_grid)
        main_window->clear_parts_grid();
    else
        main_window->clear_stock_grid();
}

// Where the keys of a grid go. A click puts the focus into the grid's cell
// window, which hands its keys on to the grid; an edit ended by an arrow key
// leaves it on the grid itself, which then takes them first hand.
enum class t_focus
{
    cell_window,
    grid_itself
};

const char* focus_name(t_focus focus)
{
    return focus == t_focus::cell_window ? "focus in the cell window" : "focus on the grid itself";
}

void give_keys_to(wxGrid* grid, t_focus focus)
{
    main_window->Raise();
    if (focus == t_focus::cell_window)
        grid->SetFocus();
    else
        gtk_widget_grab_focus(grid->GetConnectWidget());
    settle_windows();
}

class gui_grid_keys_test : public gui_sample_window_test
{
  protected:
    void SetUp() override
    {
        gui_sample_window_test::SetUp();
        owner_change = g_signal_connect(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), "owner-change",
                                        G_CALLBACK(count_owner_change), nullptr);
    }
    void TearDown() override
    {
        g_signal_handler_disconnect(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), owner_change);
        gui_sample_window_test::TearDown();
    }
    // The grid menu's command, as the user picks it.
    static void choose(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        main_window->GetEventHandler()->ProcessEvent(event);
        settle_windows();
    }

    gulong owner_change = 0;
};

TEST_F(gui_grid_keys_test, one_ctrl_v_pastes_once_where_it_was_aimed_with_or_without_a_refused_cell_elsewhere)
{
    const std::string length_refusal = std::string(txt_invalid_number) + ": 812,5";
    const struct
    {
        const char* name;
        bool parts;
        t_rows before; // from the first row
        int row;       // the cursor's, in the Length column
        std::string clipboard;
        t_rows after;
        std::size_t messages;  // those of one whole-grid check
        std::string told = ""; // the first of them, where the case is about it
    } cases[] = {
        {"two lines into an empty parts grid, the second refused",
         true,
         {},
         0,
         "600\t400\t1\r\n812,5\t300\t2\r\n",
         {{"600", "400", "1"}, {"812,5", "300", "2"}, {"", "", ""}, {"", "", ""}},
         2,
         length_refusal},
        {"a line below a refused part",
         true,
         {{"300", "200", "1"}, {"812,5", "300", "2"}},
         4,
         "700\t500\t3",
         {{"300", "200", "1"}, {"812,5", "300", "2"}, {"", "", ""}, {"", "", ""}, {"700", "500", "3"}},
         2,
         length_refusal},
        {"a line below a sheet with a refused price",
         false,
         {{"2000", "1000", "1", "", "", "0", "0"}, {"1000", "500", "1", "", "", "12,5", "0"}},
         4,
         "700\t500\t3",
         {{"2000", "1000", "1", "", "", "0", "0"},
          {"1000", "500", "1", "", "", "12,5", "0"},
          {"", "", "", "", "", "", ""},
          {"", "", "", "", "", "", ""},
          {"700", "500", "3", "", "", "", ""}},
         1},
        {"two parts below a part, nothing refused",
         true,
         {{"300", "200", "1"}},
         2,
         "700\t500\t3\r\n710\t510\t4",
         {{"300", "200", "1"}, {"", "", ""}, {"700", "500", "3"}, {"710", "510", "4"}},
         0},
        {"two sheets below a sheet, nothing refused",
         false,
         {{"2000", "1000", "1"}},
         1,
         "700\t500\t3\r\n710\t510\t4",
         {{"2000", "1000", "1"}, {"700", "500", "3"}, {"710", "510", "4"}},
         0},
        // A texture direction is taken as a typed key names it.
        {"directions named by a bar and its look-alikes",
         true,
         {},
         0,
         "700\t500\t3\t|\r\n710\t510\t4\t\u2016\r\n720\t520\t5\t\u2225\r\n730\t530\t6\t=",
         {{"700", "500", "3", "||"},
          {"710", "510", "4", "||"},
          {"720", "520", "5", "||"},
          {"730", "530", "6", "="}},
         0},
        {"a part's direction that names none, the block refused whole",
         true,
         {{"300", "200", "1", "="}},
         1,
         "700\t500\t3\t||\r\n710\t510\t4\tx",
         {{"300", "200", "1", "="}, {"", "", "", ""}, {"", "", "", ""}},
         1,
         "PIECES row # 3| Texture direction: x\nType = or | for a texture direction, or a space for none."},
        {"a sheet's direction that names none, the block refused whole",
         false,
         {},
         0,
         "2000\t1000\t1\tyes",
         {{"", "", "", ""}},
         1,
         "STOCK row # 1| Texture direction: yes\nType = or | for a texture direction, or a space for none."},
    };
    for (const t_focus focus : {t_focus::cell_window, t_focus::grid_itself})
        for (const auto& c : cases)
        {
            wxGrid* grid = c.parts ? main_window->parts_grid : main_window->stock_grid;
            clear_grid(grid);
            set_rows(grid, 0, c.before);
            const int rows = grid->GetNumberRows();
            grid->SetGridCursor(c.row, 0);
            give_keys_to(grid, focus);
            put_on_clipboard(c.clipboard);
            prompted.messages.clear();
            press('V', wxMOD_CONTROL);
            const std::string name = std::string(c.name) + ", " + focus_name(focus);
            EXPECT_EQ(rows_of(grid, static_cast<int>(c.after.size()), static_cast<int>(c.after[0].size())),
                      c.after)
                << name;
            EXPECT_EQ(grid->GetNumberRows(), rows) << name;
            EXPECT_EQ(prompted.messages.size(), c.messages) << name;
            if (!c.told.empty() && !prompted.messages.empty())
            {
                EXPECT_EQ(prompted.messages[0].text, c.told) << name;
            }
        }
}

TEST_F(gui_grid_keys_test, ctrl_c_copies_once_and_down_on_the_last_row_adds_one_row_wherever_the_focus_is)
{
    for (const t_focus focus : {t_focus::cell_window, t_focus::grid_itself})
        for (wxGrid* grid : {main_window->parts_grid, main_window->stock_grid})
        {
            const bool parts = grid == main_window->parts_grid;
            const std::string name = std::string(parts ? "parts, " : "stock, ") + focus_name(focus);
            set_rows(grid, 0, {{"7", "8", "9"}, {"10", "11", "12"}});

            // What one Copy from the grid's menu does to the clipboard.
            grid->ClearSelection();
            grid->SelectBlock(0, 0, 1, 1);
            choose(parts ? 1013 : 1015);
            clipboard_owner_changes = 0;
            choose(parts ? 1013 : 1015);
            const int one_copy = clipboard_owner_changes;
            ASSERT_GT(one_copy, 0);
            put_on_clipboard("not yet copied");

            grid->SetGridCursor(0, 0);
            grid->SelectBlock(0, 0, 1, 1);
            give_keys_to(grid, focus);
            clipboard_owner_changes = 0;
            press('C', wxMOD_CONTROL);
            EXPECT_EQ(clipboard_text(), "7\t8\r\n10\t11") << name;
            EXPECT_EQ(clipboard_owner_changes, one_copy) << name << ": the block is copied once";

            const int rows = grid->GetNumberRows();
            grid->SetGridCursor(rows - 2, 0);
            give_keys_to(grid, focus);
            press(WXK_DOWN);
            EXPECT_EQ(grid->GetNumberRows(), rows) << name << ": on any other row the cursor only moves";
            EXPECT_EQ(grid->GetGridCursorRow(), rows - 1) << name;
            press(WXK_DOWN);
            ASSERT_EQ(grid->GetNumberRows(), rows + 1) << name << ": exactly one row";
            EXPECT_EQ(grid->GetGridCursorRow(), rows) << name;
            EXPECT_EQ(grid->GetCellValue(rows, 7), "1") << name;
            if (parts)
            {
                EXPECT_EQ(grid->GetCellBackgroundColour(rows, interface_config.parts_columns[0].Color),
                          *wxWHITE)
                    << name;
            }
        }
}

// In an open cell editor the keys edit the cell's text, as in any text field:
// a block on the clipboard is not pasted over the grid from there.
TEST_F(gui_grid_keys_test, ctrl_v_in_an_open_cell_editor_pastes_into_its_text_only)
{
    for (wxGrid* grid : {main_window->parts_grid, main_window->stock_grid})
    {
        set_rows(grid, 0, {{"300", "200", "1", " ", "label"}});
        const t_rows before = rows_of(grid, 3, 7);
        grid->SetGridCursor(0, 4);
        give_keys_to(grid, t_focus::cell_window);
        press('X');
        ASSERT_TRUE(grid->IsCellEditControlEnabled());
        put_on_clipboard("700\t500\t3\r\n710\t510\t4");
        prompted.messages.clear();
        press('V', wxMOD_CONTROL);
        EXPECT_TRUE(grid->IsCellEditControlEnabled());
        EXPECT_TRUE(prompted.messages.empty());
        EXPECT_EQ(rows_of(grid, 3, 7), before);
        press(WXK_ESCAPE);
        EXPECT_EQ(grid->GetCellValue(0, 4), "label");
    }
}

TEST_F(gui_grid_keys_test, a_paste_longer_than_the_grid_grows_it_and_keeps_every_line)
{
    for (wxGrid* grid : {main_window->parts_grid, main_window->stock_grid})
    {
        const bool parts = grid == main_window->parts_grid;
        const std::string name = parts ? "parts" : "stock";
        clear_grid(grid);
        ASSERT_EQ(grid->GetNumberRows(), 100) << name;
        std::string text;
        for (int line = 0; line < 120; ++line)
            text += std::to_string(1000 + line) + "\t500\t1\r\n";
        put_on_clipboard(text);
        grid->SetGridCursor(0, 0);
        give_keys_to(grid, t_focus::cell_window);
        prompted.messages.clear();
        press('V', wxMOD_CONTROL);
        EXPECT_TRUE(prompted.messages.empty()) << name;
        ASSERT_EQ(grid->GetNumberRows(), 120) << name;
        for (int row = 0; row < 120; ++row)
        {
            ASSERT_EQ(grid->GetCellValue(row, 0), std::to_string(1000 + row)) << name << " row " << row;
            EXPECT_EQ(grid->GetCellValue(row, 7), "1") << name << " row " << row;
        }
        if (parts)
        {
            t_parts_list read;
            main_window->read_parts_grid(read);
            EXPECT_EQ(read.count(), 120);
            EXPECT_EQ(grid->GetCellBackgroundColour(119, interface_config.parts_columns[0].Color), *wxWHITE);
        }
        else
        {
            t_stock_list read;
            main_window->read_stock_grid(read);
            EXPECT_EQ(read.count(), 120);
        }

        // From the last row through the menu's Paste, with an empty line
        // between: the grid grows by the lines below it, and no further.
        put_on_clipboard("1\t2\r\n\r\n3\t4\r\n\r\n");
        grid->SetGridCursor(119, 0);
        choose(parts ? 1014 : 1016);
        ASSERT_EQ(grid->GetNumberRows(), 122) << name;
        EXPECT_EQ(rows_of(grid, 122, 2).back(), (std::vector<std::string>{"3", "4"})) << name;
        EXPECT_EQ(grid->GetCellValue(120, 7), "1") << name;
    }
}

// Cells right of the grid's last column have nowhere to go: the user is told
// how many were left out.
TEST_F(gui_grid_keys_test, cells_right_of_the_last_column_are_told_not_dropped_silently)
{
    wxGrid* grid = main_window->parts_grid;
    main_window->clear_parts_grid();
    put_on_clipboard("300\t200\t1\r\n400\t250\t2\r\n");
    grid->SetGridCursor(0, 6);
    give_keys_to(grid, t_focus::cell_window);
    prompted.messages.clear();
    press('V', wxMOD_CONTROL);
    ASSERT_FALSE(prompted.messages.empty());
    EXPECT_EQ(prompted.messages[0].text, "Cells right of the table's last column were not pasted: 2");

    // Trailing empty cells, as spreadsheets copy them, are no loss.
    main_window->clear_parts_grid();
    put_on_clipboard("300\t200\t1\t\t\t\t\t\t\t \r\n");
    grid->SetGridCursor(0, 0);
    prompted.messages.clear();
    press('V', wxMOD_CONTROL);
    EXPECT_TRUE(prompted.messages.empty());
    EXPECT_EQ(rows_of(grid, 1, 3), (t_rows{{"300", "200", "1"}}));
}
// A label copied out of a database can hold a vertical tab for its line
// break, which the XML files cannot hold: it is pasted as a space, and said.
TEST_F(gui_grid_keys_test, a_pasted_control_character_becomes_a_space_and_is_told)
{
    wxGrid* grid = main_window->parts_grid;
    const t_parts_columns& columns = interface_config.parts_columns[0];
    const auto line = [&columns](const std::string& label)
    {
        std::vector<std::string> cells(columns.Label + 1);
        cells[columns.Length] = "300";
        cells[columns.Width] = "200";
        cells[columns.Quantity] = "1";
        cells[columns.Label] = label;
        std::string text;
        for (const std::string& cell : cells)
            text += (text.empty() ? "" : "\t") + cell;
        return text + "\r\n";
    };
    main_window->clear_parts_grid();
    put_on_clipboard(line("top\vshelf") + line("side\x01"
                                               "board"));
    grid->SetGridCursor(0, 0);
    give_keys_to(grid, t_focus::cell_window);
    prompted.messages.clear();
    press('V', wxMOD_CONTROL);
    EXPECT_EQ(grid->GetCellValue(0, columns.Label).utf8_string(), "top shelf");
    EXPECT_EQ(grid->GetCellValue(1, columns.Label).utf8_string(), "side board");
    ASSERT_EQ(prompted.messages.size(), 1u);
    EXPECT_EQ(prompted.messages[0].text,
              std::string(txt_pieces_title) + ": " + txt_control_characters_were_replaced);
}
} // namespace

// The grid's menu acts where the user right-clicked, as a spreadsheet's does:
// Paste from the clicked cell and Delete row on its row, wherever the cursor
// was; a right click inside the selected block keeps the block for Copy.
TEST_F(gui_grid_keys_test, the_grid_menu_acts_on_the_cell_right_clicked_and_copies_a_block_clicked_inside)
{
    const int delete_row = grid_menu_delete_row, copy = grid_menu_copy, paste = grid_menu_paste;
    const std::vector<std::string> first{"100", "50", "1", "", "ROW1"};
    const std::vector<std::string> clicked{"777", "333", "7", "", "RIGHTCLICKED"};
    const std::vector<std::string> blank(5);
    for (wxGrid* grid : {main_window->parts_grid, main_window->stock_grid})
    {
        const bool parts = grid == main_window->parts_grid;
        const std::string name = parts ? "parts" : "stock";
        clear_grid(grid);
        const int rows = grid->GetNumberRows();
        set_rows(grid, 0, {first});
        // The cursor left on the first row, in the stock grid on its Price.
        grid->ClearSelection();
        grid->SetGridCursor(0, parts ? 0 : interface_config.stock_columns[0].Price);
        put_on_clipboard("777\t333\t7\t\tRIGHTCLICKED");
        prompted.messages.clear();
        right_click_and_choose(grid, 4, 0, paste);
        EXPECT_EQ(rows_of(grid, 5, 5), (t_rows{first, blank, blank, blank, clicked})) << name;
        if (!parts)
        {
            EXPECT_EQ(grid->GetCellValue(0, interface_config.stock_columns[0].Price), "0")
                << name << ": the check's default, no pasted cell";
        }
        EXPECT_EQ(grid->GetGridCursorRow(), 4) << name;
        EXPECT_EQ(grid->GetGridCursorCol(), 0) << name;
        EXPECT_TRUE(prompted.messages.empty()) << name;

        // The first row deleted from its Width, the cursor on the fifth.
        right_click_and_choose(grid, 0, 1, delete_row);
        EXPECT_EQ(rows_of(grid, 4, 5), (t_rows{blank, blank, blank, clicked})) << name;
        EXPECT_EQ(grid->GetNumberRows(), rows - 1) << name;

        // A block copied from a right click on its far corner, the cursor at its near one.
        set_rows(grid, 0, {{"7", "8"}, {"10", "11"}});
        grid->ClearSelection();
        grid->SetGridCursor(0, 0);
        grid->SelectBlock(0, 0, 1, 1);
        put_on_clipboard("not yet copied");
        right_click_and_choose(grid, 1, 1, copy);
        EXPECT_EQ(clipboard_text(), "7\t8\r\n10\t11") << name;
        EXPECT_TRUE(grid->IsInSelection(0, 0) && grid->IsInSelection(1, 1)) << name;
        EXPECT_EQ(grid->GetGridCursorRow(), 0) << name;
    }
}

// A block pasted into an open cell editor goes in on one line, as the cell
// holds it, at once; a number cell then refuses it with a message that quotes
// its start on one short line, in a box that fits the screen. The block is as
// long as a cell's editor takes (a longer one is refused whole).
TEST_F(gui_grid_keys_test, a_block_pasted_into_an_open_cell_editor_is_one_line_and_its_refusal_one_short_line)
{
    std::string block;
    for (int line = 1000; line < 1170; ++line)
        block += std::to_string(line) + "\t500\t1\t\tROW" + std::to_string(line) + "\r\n";
    const std::string start = "1000 500 1 ROW1000 1001 500 1 ROW1001 ";
    const struct
    {
        const char* name;
        bool parts;
        int column;
        bool refused;
    } cases[] = {
        {"parts, Length", true, interface_config.parts_columns[0].Length, true},
        {"parts, Label", true, interface_config.parts_columns[0].Label, false},
        {"stock, Length", false, interface_config.stock_columns[0].Length, true},
        {"stock, Price", false, interface_config.stock_columns[0].Price, true},
    };
    for (const auto& c : cases)
    {
        wxGrid* grid = c.parts ? main_window->parts_grid : main_window->stock_grid;
        clear_grid(grid);
        grid->SetGridCursor(0, c.column);
        give_keys_to(grid, t_focus::cell_window);
        press(WXK_F2);
        ASSERT_TRUE(grid->IsCellEditControlEnabled()) << c.name;
        put_on_clipboard(block);
        press('V', wxMOD_CONTROL);
        wxGridCellEditor* editor = grid->GetCellEditor(0, c.column);
        const std::string edited = static_cast<wxTextCtrl*>(editor->GetControl())->GetValue().utf8_string();
        editor->DecRef();
        EXPECT_EQ(edited.find_first_of("\t\r\n"), std::string::npos) << c.name;
        EXPECT_EQ(edited.rfind(start, 0), 0u) << c.name;
        EXPECT_NE(edited.find(" ROW1169"), std::string::npos) << c.name << ": every line kept";

        prompted.messages.clear();
        press(WXK_RETURN);
        if (!c.refused)
        {
            EXPECT_TRUE(prompted.messages.empty()) << c.name;
            EXPECT_EQ(grid->GetCellValue(0, c.column).utf8_string(), edited) << c.name;
            continue;
        }
        ASSERT_EQ(prompted.messages.size(), 1u) << c.name;
        const std::string& message = prompted.messages[0].text;
        const std::string lead = std::string(txt_invalid_number) + ":" + start;
        EXPECT_EQ(message.rfind(lead, 0), 0u) << c.name;
        EXPECT_EQ(message.find_first_of("\t\r\n"), std::string::npos) << c.name;
        EXPECT_LE(message.size(), std::string(txt_invalid_number).size() + 1 + 80) << c.name;
        EXPECT_EQ(grid->GetCellValue(0, c.column), "") << c.name << ": the cell keeps its text";
    }
}
