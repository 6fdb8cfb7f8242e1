// Typing into the grids as a user types, through the X server: every key
// lands in the cell it was typed for, however long the program takes to end
// the edit before it, and opening and leaving an editor never changes a
// value.
//
// A user who types on while the program is busy ending an edit has keys
// waiting when it gets back. Here the end of an edit is made slow on purpose:
// the test's own handler of the changed cell presses the next keys at the
// server before it returns, so that they wait for the program exactly as a
// fast typist's do, whatever the machine's speed.

#include "gui_results_support.h"

#include "long_texts.h"
#include "mainwindow/cell_editors.h"
#include "mainwindow/grid_rows.h"
#include "texts/text_format.h"
#include "texts/ui_texts.h"

#include <wx/clipbrd.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <gtk/gtk.h>
// Last: Xlib's macros (None, True, Status) would rename words of the headers above.
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <gdk/gdkx.h>

#include <algorithm>
#include <deque>
#include <vector>

namespace
{
Display* x_display()
{
    return GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
}

// A key as the keyboard sends it: a key symbol, with Shift where the
// keyboard's map has the symbol on its second level.
struct t_key
{
    KeySym symbol;
};

// Stand for F2 and End among the characters of a typed text.
constexpr char32_t f2_key = 0xE0F2;
constexpr char32_t end_key = 0xE0E4;

t_key key_of(char32_t character)
{
    switch (character)
    {
    case '\t':
        return {XK_Tab};
    case '\r':
        return {XK_Return};
    case 0x2193:
        return {XK_Down};
    case 0x2191:
        return {XK_Up};
    case 0x1B:
        return {XK_Escape};
    case f2_key:
        return {XK_F2};
    case end_key:
        return {XK_End};
    default:
        // Latin-1 characters are their own key symbols, the others Unicode's.
        return {static_cast<KeySym>(character < 0x100 ? character : 0x1000000 | character)};
    }
}

// Presses keys at the X server, each as a press and a release (with Shift
// around it where needed), and counts the releases they give.
class t_typist
{
  public:
    ~t_typist()
    {
        // The keyboard as it was: the keys lent to symbols it had none for.
        Display* display = x_display();
        for (const KeyCode code : lent)
        {
            KeySym none[2] = {NoSymbol, NoSymbol};
            XChangeKeyboardMapping(display, code, 2, none, 1);
        }
        XSync(display, False);
    }
    // ↓ and ↑ stand for the arrow keys, \t for Tab, \r for Return, \x1B for
    // Escape.
    void queue(const std::u32string& keys)
    {
        for (char32_t c : keys)
            waiting.push_back(key_of(c));
    }
    // Presses the next `count` keys and waits for the server to have sent
    // them: they are then the program's next events.
    void press(std::size_t count)
    {
        Display* display = x_display();
        for (; count > 0 && !waiting.empty(); --count)
        {
            const t_key key = waiting.front();
            waiting.pop_front();
            const KeyCode code = key_for(display, key.symbol);
            EXPECT_NE(code, 0) << "no key for symbol " << key.symbol;
            const bool shifted = XkbKeycodeToKeysym(display, code, 0, 0) != key.symbol &&
                                 XkbKeycodeToKeysym(display, code, 0, 1) == key.symbol;
            const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
            if (shifted)
                XTestFakeKeyEvent(display, shift, True, CurrentTime);
            XTestFakeKeyEvent(display, code, True, CurrentTime);
            XTestFakeKeyEvent(display, code, False, CurrentTime);
            if (shifted)
                XTestFakeKeyEvent(display, shift, False, CurrentTime);
            pressed += shifted ? 2 : 1;
        }
        XSync(display, False);
    }
    bool done() const { return waiting.empty(); }
    // Presses the keys one after another, each once the program has taken
    // the one before.
    void type_all(const t_event_count& releases)
    {
        while (!waiting.empty())
        {
            press(1);
            ASSERT_TRUE(settle_until([&] { return releases.count >= pressed; })) << "keys not taken";
        }
        ASSERT_TRUE(settle_until([&] { return releases.count >= pressed; })) << "keys not taken";
        settle_windows();
    }

    int pressed = 0;

  private:
    // The key that types the symbol; for a symbol the keyboard has no key
    // for ("‖"), a key that has no symbol is given it, as a user's own
    // keyboard map would.
    KeyCode key_for(Display* display, KeySym symbol)
    {
        if (const KeyCode code = XKeysymToKeycode(display, symbol))
            return code;
        int first = 0, last = 0;
        XDisplayKeycodes(display, &first, &last);
        int per_key = 0;
        KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(first), last - first + 1, &per_key);
        KeyCode free = 0;
        for (int code = last; code >= first && free == 0; --code)
        {
            const KeySym* symbols = map + (code - first) * per_key;
            if (std::all_of(symbols, symbols + per_key, [](KeySym s) { return s == NoSymbol; }))
                free = static_cast<KeyCode>(code);
        }
        XFree(map);
        if (free == 0)
            return 0;
        KeySym symbols[2] = {symbol, symbol};
        XChangeKeyboardMapping(display, free, 2, symbols, 1);
        XSync(display, False);
        lent.push_back(free);
        return free;
    }

    std::deque<t_key> waiting;
    std::vector<KeyCode> lent;
};

std::u32string keys(const std::string& utf8)
{
    std::u32string out;
    const wxString text = wxString::FromUTF8(utf8);
    for (wxUniChar c : text)
        out.push_back(static_cast<char32_t>(c.GetValue()));
    return out;
}

class gui_grid_typing_test : public gui_sample_window_test
{
  protected:
    void SetUp() override
    {
        gui_sample_window_test::SetUp();
        main_window->Raise();
        main_window->clear_parts_grid();
        main_window->clear_stock_grid();
        // The end of every edit made slow: while it lasts, the user types the
        // next `keys_meanwhile` keys.
        for (wxGrid* grid : {main_window->parts_grid, main_window->stock_grid})
            grid->Bind(wxEVT_GRID_CELL_CHANGED,
                       [this](wxGridEvent& event)
                       {
                           typist.press(keys_meanwhile);
                           event.Skip();
                       });
        settle_windows();
    }

    t_typist typist;
    std::size_t keys_meanwhile = 0;
    // One for every key pressed at the server.
    t_event_count releases{wxEVT_KEY_UP};
};

struct t_typing_case
{
    const char* name;
    bool parts;
    // Typed from the first row's first cell on; each row starts with a click
    // on its first cell unless `one_click`.
    std::vector<std::string> typed_rows;
    bool one_click;
    t_rows expected;
    // The rows as they were before the typing.
    t_rows before = {};
    // Typed from the grid's third row from its end instead, and compared from there.
    bool at_the_end = false;
};

TEST_F(gui_grid_typing_test, rows_typed_while_each_edit_ends_slowly_arrive_whole_in_every_column)
{
    const std::string f2 = wxString(wxUniChar(f2_key)).utf8_string();
    const int parts_grain = interface_config.parts_columns[0].Grain;
    ASSERT_EQ(parts_grain, 3);
    const std::vector<t_typing_case> cases = {
        {"parts rows ended by Tab and Return",
         true,
         {"1540\t2140\t3\t=\tLabel14\tKitchen\r", "2160\t2110\t12\t|\tabel15\tK\r",
          "1200\t600\t1\t\u2016\tShelf\tK\r", "900\t450\t2\t\u2225\tTop\tK\r"},
         false,
         // The look-alike double bars pick "||" as "|" does.
         {{"1540", "2140", "3", "=", "Label14", "Kitchen"},
          {"2160", "2110", "12", "||", "abel15", "K"},
          {"1200", "600", "1", "||", "Shelf", "K"},
          {"900", "450", "2", "||", "Top", "K"}}},
        {"stock rows with price and priority",
         false,
         {"2800\t2070\t5\t \tBoard1\t9.75\t2\r", "2102\t1250\t1\t=\tBoard7\t12.5\t1\r"},
         false,
         // A blank typed on an empty direction leaves it as it was.
         {{"2800", "2070", "5", "", "Board1", "9.75", "2"},
          {"2102", "1250", "1", "=", "Board7", "12.5", "1"}}},
        // Down on the last row adds a row and moves to it.
        {"one column ended by Down past the last row",
         true,
         {"503↓504↓505↓506↓507↓"},
         true,
         {{"503"}, {"504"}, {"505"}, {"506"}, {"507"}},
         {},
         true},
        {"full parts rows typed over",
         true,
         {"603\t604\t2\t\tSide\r", "1200\t605\t\t=\tTop\r"},
         false,
         {{"603", "604", "2", "||", "Side"}, {"1200", "605", "4", "=", "Top"}},
         {{"700", "500", "1", "||", "Old side"}, {"800", "400", "4", "", "Old top"}}},
        {"one column ended by Up from the row below",
         false,
         {"↓↓2440↑1220↑"},
         false,
         {{""}, {"1220"}, {"2440"}}},
        {"texture directions picked in their open editors, ended by Down and Up",
         true,
         {"\t\t\t" + f2 + "|↓" + f2 + "=↓↓" + f2 + "|↑"},
         false,
         {{"", "", "", "||"}, {"", "", "", "="}, {"", "", "", ""}, {"", "", "", "||"}}},
    };
    for (const t_typing_case& test : cases)
    {
        keys_meanwhile = 0;
        SCOPED_TRACE(test.name);
        wxGrid* grid = test.parts ? main_window->parts_grid : main_window->stock_grid;
        test.parts ? main_window->clear_parts_grid() : main_window->clear_stock_grid();
        const int first = test.at_the_end ? grid->GetNumberRows() - 3 : 0;
        set_rows(grid, first, test.before);
        keys_meanwhile = 2;
        for (std::size_t row = 0; row < test.typed_rows.size(); ++row)
        {
            if (row == 0 || !test.one_click)
                click_cell(grid, first + static_cast<int>(row), 0);
            typist.queue(keys(test.typed_rows[row]));
            typist.type_all(releases);
        }
        const int count = static_cast<int>(test.expected.size());
        ASSERT_GE(grid->GetNumberRows(), first + count) << "rows added below the last";
        const int columns = static_cast<int>(test.expected[0].size());
        EXPECT_EQ(rows_of(grid, count, columns, first), test.expected);
    }
}

// Opening an editor and leaving it without a change keeps the value byte for
// byte, by every way in and out; a value longer than an editor holds is not
// opened but told, and a key typed over it starts a new text in its place.
TEST_F(gui_grid_typing_test, opening_and_leaving_an_editor_keeps_the_value_whatever_its_length)
{
    wxGrid* grid = main_window->parts_grid;
    const t_parts_columns& columns = interface_config.parts_columns[0];
    const std::string at_the_bound(most_edited_characters, 'k');
    const std::string past_the_bound = at_the_bound + "k";
    struct t_value_case
    {
        const char* name;
        int column;
        std::string value;
        bool opens;
    };
    const std::vector<t_value_case> cases = {
        {"a label of a megabyte", columns.Label, megabyte_label(), false},
        {"a label one past the bound", columns.Label, past_the_bound, false},
        {"a label at the bound", columns.Label, at_the_bound, true},
        {"a label with a line break", columns.Label, "upper shelf\nleft", true},
        {"a label with trailing blanks", columns.Label, "door  ", true},
        {"an empty texture direction", columns.Grain, "", true},
        {"a texture direction", columns.Grain, "=", true},
        {"a size", columns.Length, "100 1/3", true},
    };
    // F2, Return or a double click in; Escape, Return or a click on another
    // cell out.
    const std::vector<std::pair<const char*, std::u32string>> ways = {
        {"F2, Escape", U"F\x1B"},
        {"F2, Return", U"F\r"},
        {"double click, Escape", U"D\x1B"},
        {"double click, a click elsewhere", U"DC"}};
    for (const t_value_case& test : cases)
        for (const auto& [way_name, way] : ways)
        {
            SCOPED_TRACE(std::string(test.name) + ": " + way_name);
            main_window->clear_parts_grid();
            set_rows(grid, 0, {{"300", "200", "1"}, {"400", "250", "2"}});
            grid->SetCellValue(1, test.column, wxString::FromUTF8(test.value));
            ui_state.parts_modified = false;
            prompted.messages.clear();
            click_cell(grid, 1, test.column);
            for (char32_t step : way)
            {
                if (step == 'F')
                {
                    typist.queue(std::u32string(1, f2_key));
                    typist.type_all(releases);
                }
                else if (step == 'D')
                    click_where_the_pointer_is(2);
                else if (step == 'C')
                    click_cell(grid, 0, 0);
                else
                {
                    if (step == 0x1B || step == '\r')
                    {
                        EXPECT_EQ(grid->IsCellEditControlEnabled(), test.opens);
                    }
                    typist.queue(std::u32string(1, step));
                    typist.type_all(releases);
                }
            }
            EXPECT_FALSE(grid->IsCellEditControlEnabled());
            EXPECT_TRUE(grid->GetCellValue(1, test.column).utf8_string() == test.value)
                << "the value changed";
            EXPECT_FALSE(ui_state.parts_modified);
            if (test.opens)
                EXPECT_TRUE(prompted.messages.empty());
            else
            {
                ASSERT_EQ(prompted.messages.size(), 1u);
                EXPECT_EQ(prompted.messages[0].text, fill_text(txt_too_long_to_edit_in_its_cell,
                                                               {std::to_string(most_edited_characters)}));
            }
        }

    // A key typed over a value too long to open starts a new text; Escape
    // leaves the value as it was, Return keeps the new text.
    grid->SetCellValue(1, columns.Label, wxString::FromUTF8(megabyte_label()));
    click_cell(grid, 1, columns.Label);
    typist.queue(U"new\x1B");
    typist.type_all(releases);
    EXPECT_TRUE(grid->GetCellValue(1, columns.Label).utf8_string() == megabyte_label());
    typist.queue(U"new label\r");
    typist.type_all(releases);
    EXPECT_EQ(grid->GetCellValue(1, columns.Label), "new label");
}

// A key a cell cannot take is told, never dropped in silence: a character
// that names no texture direction, on the cell or in its open list, a
// character typed at what a cell's editor holds, and a paste past it, which
// is refused whole.
TEST_F(gui_grid_typing_test, keys_a_cell_cannot_take_are_told_and_change_nothing)
{
    wxGrid* grid = main_window->parts_grid;
    const t_parts_columns& columns = interface_config.parts_columns[0];
    set_rows(grid, 0, {{"300", "200", "1", "="}});
    const std::string f2 = wxString(wxUniChar(f2_key)).utf8_string();
    const std::string end = wxString(wxUniChar(end_key)).utf8_string();
    const std::string at_the_bound(most_edited_characters, 'k');
    const std::string too_long =
        fill_text(txt_a_cell_editor_holds_at_most, {std::to_string(most_edited_characters)});
    struct t_refusal
    {
        const char* name;
        int column;
        std::string value;
        std::string typed;
        std::string told;
    };
    const std::vector<t_refusal> refusals = {
        {"on the direction cell", columns.Grain, "=", "x", txt_type_a_texture_direction},
        {"in the direction's list", columns.Grain, "=", f2 + "x\r", txt_type_a_texture_direction},
        {"at the editor's bound", columns.Label, at_the_bound, f2 + end + "x\r", too_long},
    };
    for (const t_refusal& test : refusals)
    {
        SCOPED_TRACE(test.name);
        grid->SetCellValue(0, test.column, test.value);
        prompted.messages.clear();
        click_cell(grid, 0, test.column);
        typist.queue(keys(test.typed));
        typist.type_all(releases);
        EXPECT_TRUE(grid->GetCellValue(0, test.column).utf8_string() == test.value) << "the value changed";
        ASSERT_EQ(prompted.messages.size(), 1u);
        EXPECT_EQ(prompted.messages[0].text, test.told);
    }

    const std::string kept = "kept";
    grid->SetCellValue(0, columns.Label, kept);
    {
        wxClipboardLocker lock;
        ASSERT_TRUE(!!lock);
        wxTheClipboard->SetData(new wxTextDataObject(wxString(most_edited_characters + 1, 'p')));
    }
    prompted.messages.clear();
    click_cell(grid, 0, columns.Label);
    typist.queue(std::u32string(1, f2_key));
    typist.type_all(releases);
    ASSERT_TRUE(grid->IsCellEditControlEnabled());
    wxUIActionSimulator user;
    user.Char('v', wxMOD_CONTROL);
    settle_windows();
    ASSERT_EQ(prompted.messages.size(), 1u);
    EXPECT_EQ(prompted.messages[0].text, too_long);
    typist.queue(U"\r");
    typist.type_all(releases);
    EXPECT_EQ(grid->GetCellValue(0, columns.Label), kept);
}

// With no plan shown, the end of an edit leaves the other rows alone: its work
// does not grow with the rows, which widened the moment keys wait in. A row far
// down keeps a look the edit had no reason to touch.
TEST_F(gui_grid_typing_test, an_edit_with_no_plan_shown_goes_through_no_other_row)
{
    wxGrid* grid = main_window->parts_grid;
    main_window->append_grid_rows(grid, 1000 - grid->GetNumberRows());
    const wxColour marked(200, 30, 30);
    grid->SetCellTextColour(900, 0, marked);
    click_cell(grid, 0, 0);
    typist.queue(U"120\t80\t");
    typist.type_all(releases);
    EXPECT_EQ(rows_of(grid, 1, 2), (t_rows{{"120", "80"}}));
    EXPECT_EQ(grid->GetCellTextColour(900, 0).GetAsString(), marked.GetAsString());
}
} // namespace
