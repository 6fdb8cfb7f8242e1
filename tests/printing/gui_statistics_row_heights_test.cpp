// The rows of the statistics tables as tall as the toolkit's own sizing of
// every row makes them, whatever their texts, scripts, fonts and column
// widths, and that height their least when the user drags them; and that
// sizing large tables looks at a few cells, not at every one.

#include "app/gui_program.h"
#include "app/interface_config.h"
#include "printing/line_classes.h"
#include "printing/statistics_cells.h"
#include "printing/statistics_window.h"
#include "run/analyzer.h"
#include "statistics_settings.h"
#include "texts/ui_texts.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/notebook.h>
#include <wx/uiaction.h>

#include <set>
#include <string>
#include <vector>

#include <gdk/gdkx.h>
// Last: Xlib's macros (None, Status, True) would rename words of the headers
// above.
#include "app/window_manager.h"
#include <X11/extensions/XTest.h>

namespace
{
typedef t_fractional_number fn;

// Labels of every kind a row may hold: none, ASCII past the column's width,
// other scripts (some drawn in a fallback font), an emoji, two lines, format
// characters (a joiner, a non-joiner, a soft hyphen), symbols that may be
// drawn as emoji, a Latin letter Loma lacks. In DejaVu Sans 9 a line of
// ASCII is 15 pixels high, and so are "Tür 18", "Дуб", "Ωμέγα 5", the Arabic
// and Persian labels, "Blum® ⌀35 6" and "Tür 橡木"; "橡木 18" and "橡木 Tür"
// are 16 (the Chinese run's baseline, taken by the Latin run, lies a
// fraction of a pixel off), the Devanagari labels 17, the emoji no font here
// holds 19 (a box of its code), the Thai ones 20. The last two are of the
// same classes, a Latin letter and Thai, as keys go, but the second runs on
// past what a cell shows, so that only its Latin letters are measured.
const std::string long_latin_then_thai = std::string(3000, 'a') + "\xE0\xB9\x84\xE0\xB8\xA1\xE0\xB9\x89";
const char* const labels[] = {
    "",
    "Oak 18",
    "a label far longer than its column is wide, so that it runs on",
    "\xD0\x94\xD1\x83\xD0\xB1",
    "\xE6\xA9\xA1\xE6\x9C\xA8",
    "\xE0\xB9\x84\xE0\xB8\xA1\xE0\xB9\x89",
    "\xF0\x9F\x8C\xB3",
    "two\nlines",
    "tab\there",
    "T\xC3\xBCr 18",
    "\xE6\xA9\xA1\xE6\x9C\xA8 18",
    "T\xC3\xBCr \xE6\xA9\xA1\xE6\x9C\xA8",
    "\xE6\xA9\xA1\xE6\x9C\xA8 T\xC3\xBCr",
    "\xE0\xA4\xA6\xE0\xA5\x87\xE0\xA4\xB5\xE0\xA4\xA8\xE0\xA4\xBE\xE0\xA4\x97\xE0\xA4\xB0\xE0\xA5\x80 7",
    "\xE0\xB8\x9B\xE0\xB8\xB1\xE0\xB9\x89\xE0\xB8\x99 2",
    "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 \xD9\xA1\xD9\xA2 \xD9\xA3\xD9\xA4",
    "\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1 5",
    "e\xCC\x81",
    "\xE0\xA4\x95\xE0\xA5\x8D\xE2\x80\x8D\xE0\xA4\xB7 3",
    "\xD9\x85\xDB\x8C\xD8\xB2\xE2\x80\x8C\xD9\x87\xD8\xA7 4",
    "Blum\xC2\xAE \xE2\x8C\x80"
    "35 6",
    "\xF0\x9F\xAA\xB5 7",
    "\xC4\x81 8",
    "Ab\xC2\xAD"
    "deckung 9",
    "a\xE0\xB9\x84\xE0\xB8\xA1\xE0\xB9\x89",
    long_latin_then_thai.c_str()};
constexpr int label_count = sizeof labels / sizeof labels[0];

// A plan of `count` sheets, sheet k with k % 40 cuts, so that the cut lists
// run from empty to several lines; as many used stock rows and parts, each
// with a label of its own.
void make_plan(t_analyzer& analyzer, int count)
{
    analyzer.result_sheets.clear();
    analyzer.used_sheet_stock.clear();
    analyzer.placed_sheet_parts.clear();
    for (int k = 0; k < count; ++k)
    {
        const char* label = labels[k % label_count];
        t_result_sheet sheet;
        sheet.board.length = fn::from_int(2800 + k);
        sheet.board.width = fn::from_int(2070);
        sheet.board.label = label;
        sheet.quantity = 1 + k % 3;
        for (int c = 0; c < k % 40; ++c)
        {
            t_cut_line cut;
            cut.top_x = cut.bottom_x = fn::from_int(10 * c + k);
            cut.bottom_y = fn::from_int(2070);
            sheet.cuts.push_back(cut);
        }
        // Two lists of the same glyph widths, one of them kerned (a font
        // that kerns "11" draws it narrower): they may break apart.
        if (k >= count - 2)
        {
            sheet.cuts.assign(4, t_cut_line());
            for (t_cut_line& cut : sheet.cuts)
                cut.top_x = cut.bottom_x = fn::from_int(k == count - 1 ? 1111 : 1010);
        }
        analyzer.result_sheets.push_back(sheet);

        t_stock_item item;
        item.length = sheet.board.length;
        item.width = sheet.board.width;
        item.quantity = 1;
        item.label = label;
        item.price = 10.5 * k;
        analyzer.used_sheet_stock.rows.push_back(item);

        t_part part;
        part.length = fn::from_int(100 + k);
        part.width = fn::from_int(50);
        part.quantity = 1;
        part.label = label;
        part.customer = labels[(k + 3) % label_count];
        part.color = k * 0x010203;
        analyzer.placed_sheet_parts.rows.push_back(part);
    }
}

// The rows of a table whose cells' attributes the grid asked for (the
// toolkit's sizing of a row asks for every cell in it), whether to size or to
// draw them: a redraw looks again at the rows on the screen, however often a
// busy machine makes it come, and adds none.
class t_counting_attributes : public wxGridCellAttrProvider
{
  public:
    explicit t_counting_attributes(std::set<int>& rows) : rows(rows) {}
    wxGridCellAttr* GetAttr(int row, int column, wxGridCellAttr::wxAttrKind kind) const override
    {
        rows.insert(row);
        return wxGridCellAttrProvider::GetAttr(row, column, kind);
    }

  private:
    std::set<int>& rows;
};

struct t_row_heights : testing::Test
{
    t_row_heights()
    {
        fill_ui_texts_english();
        use_default_statistics_settings(config, layout);
        window =
            new t_statistics_quil_window(nullptr, "Statistics", wxDefaultPosition, wxSize(640, 480), config);
    }
    ~t_row_heights() override
    {
        window->Destroy();
        settle_windows();
    }

    // As the statistics command shows it.
    void show()
    {
        window->fill_from(analyzer, layout);
        window->Centre(wxBOTH);
        window->Show();
        settle_windows();
    }

    // Every row of the five list tables as the toolkit sizes it, compared
    // with what the window made of it.
    void expect_toolkit_heights(const std::string& where)
    {
        for (int t : {utilized_parts_table, utilized_stock_table, cuts_table, reused_waste_table,
                      garbage_waste_table})
        {
            wxGrid* grid = window->tables[static_cast<std::size_t>(t)];
            std::vector<int> shown;
            for (int row = 0; row < grid->GetNumberRows(); ++row)
                shown.push_back(grid->GetRowSize(row));
            grid->AutoSizeRows(true);
            int wrong = 0;
            for (int row = 0; row < grid->GetNumberRows() && wrong < 5; ++row)
                if (shown[static_cast<std::size_t>(row)] != grid->GetRowSize(row))
                {
                    ++wrong;
                    ADD_FAILURE()
                        << where << ": table " << t << " row " << row << " is "
                        << shown[static_cast<std::size_t>(row)] << " high, the toolkit makes it "
                        << grid->GetRowSize(row) << ": "
                        << grid->GetCellValue(row, grid->GetNumberCols() - 1).utf8_string().substr(0, 80);
                }
        }
    }

    t_interface_config config;
    t_interface_layout layout;
    t_analyzer analyzer;
    t_statistics_quil_window* window = nullptr;
};

struct t_font_case
{
    const char* face;
    int points;
};

// Fonts whose rows are taller than the grid's least row height, one whose
// rows would be smaller (the toolkit then leaves them as they are), and one
// whose digits are drawn in fractions of a pixel and kerned.
const t_font_case fonts[] = {{"DejaVu Sans", 9}, {"DejaVu Serif", 16}, {"DejaVu Sans Mono", 5}, {"Loma", 11}};
} // namespace

TEST_F(t_row_heights, every_row_as_tall_as_the_toolkit_makes_it)
{
    make_plan(analyzer, 200);
    for (const t_font_case& font : fonts)
    {
        const std::string where = std::string(font.face) + " " + std::to_string(font.points);
        config.interface_settings.font_grid = t_font_record(font.face, font.points, false, false);
        window->Hide();
        show();
        expect_toolkit_heights(where);

        // The cut lists wrap anew as their column narrows and widens.
        wxGrid* cuts = window->tables[cuts_table];
        for (const int width : {120, 590, 700})
        {
            cuts->SetColSize(config.results_columns[0].Cuts, width);
            wxGridSizeEvent resized(cuts->GetId(), wxEVT_GRID_COL_SIZE, cuts, config.results_columns[0].Cuts);
            cuts->ProcessWindowEvent(resized);
            settle_windows();
            expect_toolkit_heights(where + ", cuts " + std::to_string(width) + " wide");
        }
        window->tables[utilized_parts_table]->SetColSize(config.parts_columns[3].Label, 0);
        window->Hide();
        show();
        expect_toolkit_heights(where + ", labels hidden");
        reset_interface_layout_grids(config);
    }
}

TEST_F(t_row_heights, sizing_a_large_table_looks_at_a_few_cells)
{
    make_plan(analyzer, 3000);
    for (t_part& part : analyzer.placed_sheet_parts.rows)
        part.label = "";
    std::set<int> asked[3];
    const int tables[3] = {utilized_parts_table, utilized_stock_table, cuts_table};
    for (int k = 0; k < 3; ++k)
    {
        wxGrid* grid = window->tables[static_cast<std::size_t>(tables[k])];
        grid->GetTable()->SetAttrProvider(new t_counting_attributes(asked[k]));
    }
    auto* wrapping = new wxGridCellAttr;
    wrapping->SetRenderer(new wxGridCellAutoWrapStringRenderer);
    window->tables[cuts_table]->SetColAttr(config.results_columns[0].Cuts, wrapping);
    show();
    EXPECT_EQ(window->tables[cuts_table]->GetNumberRows(), 3000);
    // The rows on the screen, drawn, and the few measured for all.
    for (int k = 0; k < 3; ++k)
        EXPECT_LT(asked[k].size(), 100u) << "table " << tables[k];
}

namespace
{
// A table's cells that keep the rows whose texts the grid read, whether to
// measure or to draw them (each cell renderer reads its cell's text).
class t_counting_cells : public t_statistics_cells
{
  public:
    t_counting_cells(int columns, std::set<int>& rows) : t_statistics_cells(0, columns), rows(rows) {}
    wxString GetValue(int row, int column) override
    {
        rows.insert(row);
        return t_statistics_cells::GetValue(row, column);
    }

  private:
    std::set<int>& rows;
};

// Words of every script the program speaks, and of format characters and
// symbols that may be drawn as emoji: a Devanagari conjunct split by a
// zero-width joiner, a Persian word with a zero-width non-joiner, a word
// with a soft hyphen, the registered sign and the diameter, an emoji.
const char* const label_words[] = {"T\xC3\xBCr",
                                   "\xD0\x94\xD1\x83\xD0\xB1",
                                   "\xE6\xA9\xA1\xE6\x9C\xA8",
                                   "\xD8\xA8\xD9\x84\xD9\x88\xD8\xB7",
                                   "\xE0\xB9\x84\xE0\xB8\xA1\xE0\xB9\x89",
                                   "\xE0\xA4\xB8\xE0\xA4\xBE\xE0\xA4\x97\xE0\xA5\x8C\xE0\xA4\xA8",
                                   "\xE0\xA4\x95\xE0\xA5\x8D\xE2\x80\x8D\xE0\xA4\xB7",
                                   "\xD9\x85\xDB\x8C\xD8\xB2\xE2\x80\x8C\xD9\x87\xD8\xA7",
                                   "Ab\xC2\xAD"
                                   "deckung",
                                   "Blum\xC2\xAE \xE2\x8C\x80"
                                   "35",
                                   "\xF0\x9F\xAA\xB5"};
} // namespace

TEST_F(t_row_heights, labels_of_every_kind_are_laid_out_once_a_kind)
{
    // Each row labelled "WORD k", k its number: no two labels alike.
    constexpr int count = 3000;
    constexpr int words = sizeof label_words / sizeof label_words[0];
    make_plan(analyzer, count);
    for (int k = 0; k < count; ++k)
    {
        const std::string label = std::string(label_words[k % words]) + ' ' + std::to_string(k);
        const std::string customer = std::string(label_words[(k + 1) % words]) + ' ' + std::to_string(k);
        analyzer.placed_sheet_parts.rows[static_cast<std::size_t>(k)].label = label.c_str();
        analyzer.placed_sheet_parts.rows[static_cast<std::size_t>(k)].customer = customer.c_str();
        analyzer.used_sheet_stock.rows[static_cast<std::size_t>(k)].label = label.c_str();
    }
    std::set<int> read[2];
    const int tables[2] = {utilized_parts_table, utilized_stock_table};
    for (int k = 0; k < 2; ++k)
    {
        wxGrid* grid = window->tables[static_cast<std::size_t>(tables[k])];
        grid->SetTable(new t_counting_cells(grid->GetNumberCols(), read[k]), true, wxGrid::wxGridSelectCells);
    }
    show();
    ASSERT_EQ(window->tables[utilized_parts_table]->GetNumberRows(), count);
    // The rows on the screen, drawn, and a row of each kind of label,
    // measured for all of that kind.
    for (int k = 0; k < 2; ++k)
        EXPECT_LT(read[k].size(), 100u) << "table " << tables[k];
    expect_toolkit_heights("labels of every kind");
}

namespace
{
// Cuts across the sheet at each x.
void set_cuts(t_result_sheet& sheet, std::initializer_list<int> xs)
{
    sheet.cuts.clear();
    for (const int x : xs)
    {
        t_cut_line cut;
        cut.top_x = cut.bottom_x = fn::from_int(x);
        cut.bottom_y = fn::from_int(2070);
        sheet.cuts.push_back(cut);
    }
}

// Drags of a grid's rows by their lower edge with the mouse, each waited
// for until the grid tells its end (its row-size event).
struct t_row_drags
{
    explicit t_row_drags(wxGrid* grid) : grid(grid)
    {
        grid->Bind(wxEVT_GRID_ROW_SIZE, &t_row_drags::on_row_size, this);
    }
    ~t_row_drags() { grid->Unbind(wxEVT_GRID_ROW_SIZE, &t_row_drags::on_row_size, this); }
    void on_row_size(wxGridSizeEvent& event)
    {
        ++ended;
        event.Skip();
    }

    // The row's lower edge taken in the row-label area with the left button
    // and let go `by` pixels lower (higher where negative).
    void drag_lower_edge(int row, int by)
    {
        wxWindow* labels = grid->GetGridRowLabelWindow();
        grid->MakeCellVisible(row, 0);
        settle_windows();
        int top = 0;
        grid->CalcScrolledPosition(0, grid->CellToRect(row, 0).GetTop(), nullptr, &top);
        const wxPoint edge =
            labels->ClientToScreen(wxPoint(grid->GetRowLabelSize() / 2, top + grid->GetRowSize(row) - 1));
        const int before = ended;
        wxUIActionSimulator pointer;
        pointer.MouseMove(edge);
        settle_windows();
        pointer.MouseDown();
        settle_windows();
        for (int step = 1; step <= 4; ++step)
        {
            pointer.MouseMove(edge + wxPoint(0, by * step / 4));
            settle_windows();
        }
        pointer.MouseUp();
        for (int i = 0; i < 100 && ended == before; ++i)
            settle_windows();
        ASSERT_GT(ended, before) << "the drag ended on row " << row;
    }

    wxGrid* grid;
    int ended = 0;
};
} // namespace

TEST_F(t_row_heights, cut_lists_of_one_length_wrap_apart_in_a_monospace_font)
{
    // Two lists of 39 characters, blanks in other places:
    //     (1;0)-(1;2070) + (22222;0)-(22222;2070)
    //     (22;0)-(22;2070) + (1111;0)-(1111;2070)
    // In a monospace font a blank is as wide as any other character. Where
    // the column holds 20 or 21 of them, the first list breaks its cut of
    // 22 characters over two lines, three in all; the second sets its cut
    // of 20 on a line of its own, two in all.
    make_plan(analyzer, 40);
    for (int k = 1; k <= 4; ++k)
        set_cuts(analyzer.result_sheets[static_cast<std::size_t>(k)],
                 k % 3 == 1 ? std::initializer_list<int>{1, 22222} : std::initializer_list<int>{22, 1111});
    config.interface_settings.font_grid = t_font_record("DejaVu Sans Mono", 10, false, false);
    show();
    expect_toolkit_heights("DejaVu Sans Mono 10");

    wxGrid* cuts = window->tables[cuts_table];
    const int column = config.results_columns[0].Cuts;
    wxClientDC dc(cuts->GetGridWindow());
    dc.SetFont(cuts->GetCellFont(1, column));
    const int blank = dc.GetTextExtent(" ").x;
    ASSERT_EQ(dc.GetTextExtent("0").x, blank) << "a monospace font";
    bool apart = false;
    for (int width = 18 * blank; width <= 25 * blank; width += 2)
    {
        cuts->SetColSize(column, width);
        wxGridSizeEvent resized(cuts->GetId(), wxEVT_GRID_COL_SIZE, cuts, column);
        cuts->ProcessWindowEvent(resized);
        settle_windows();
        expect_toolkit_heights("DejaVu Sans Mono 10, cuts " + std::to_string(width) + " wide");
        apart = apart || cuts->GetRowSize(1) != cuts->GetRowSize(2);
    }
    EXPECT_TRUE(apart) << "the two lists wrap apart at some width";
}

TEST_F(t_row_heights, one_line_columns_widened_to_their_captions_key_no_text_again)
{
    make_plan(analyzer, 3000);
    show();
    wxGrid* cuts = window->tables[cuts_table];
    const t_results_columns& c = config.results_columns[0];
    // As a language's longer captions widen the columns, and the window
    // with them, whose size event fits the rows of the Cuts table.
    for (const int column : {c.Length, c.Width, c.Quantity, c.Label})
        cuts->SetColSize(column, cuts->GetColSize(column) + 30);
    t_line_classes::bytes_classed() = 0;
    const int wider = window->GetSize().x + 120;
    window->SetSize(wider, window->GetSize().y);
    for (int i = 0; i < 100 && window->GetSize().x != wider; ++i)
        settle_windows();
    ASSERT_EQ(window->GetSize().x, wider);
    EXPECT_EQ(t_line_classes::bytes_classed(), 0u);
    expect_toolkit_heights("one-line columns widened");
}

TEST_F(t_row_heights, a_row_dragged_shorter_than_its_text_keeps_it_whole)
{
    make_plan(analyzer, 40);
    show();
    window->notebook->SetSelection(cuts_table);
    settle_windows();
    wxGrid* cuts = window->tables[cuts_table];
    // The first row of several lines of cuts.
    int row = 0;
    while (row < cuts->GetNumberRows() && cuts->GetRowSize(row) < 3 * cuts->GetRowMinimalAcceptableHeight())
        ++row;
    ASSERT_LT(row, cuts->GetNumberRows());
    const int fitted = cuts->GetRowSize(row);

    // The row's height is its least: dragged up to a line's height, it
    // stops at its text's.
    t_row_drags drags(cuts);
    drags.drag_lower_edge(row, -(fitted - cuts->GetRowMinimalAcceptableHeight()));
    EXPECT_EQ(cuts->GetRowSize(row), fitted);

    // Dragged lower it grows, and a resized window puts it back.
    drags.drag_lower_edge(row, 10);
    EXPECT_GT(cuts->GetRowSize(row), fitted);
    const wxSize larger = window->GetSize() + wxSize(40, 30);
    window->SetSize(larger);
    for (int i = 0; i < 100 && cuts->GetRowSize(row) != fitted; ++i)
        settle_windows();
    EXPECT_EQ(cuts->GetRowSize(row), fitted);
    expect_toolkit_heights("after the drags and a resize");
}

TEST_F(t_row_heights, a_click_after_the_wheel_moved_a_row_edge_away_selects_the_cell_under_it)
{
    // Rows of one height, so that the wheel leaves the pointer inside a row.
    t_window_manager window_manager;
    ASSERT_TRUE(window_manager.running()) << window_manager.problem;
    make_plan(analyzer, 40);
    for (int k = 0; k < 40; ++k)
    {
        t_part& part = analyzer.placed_sheet_parts.rows[static_cast<std::size_t>(k)];
        part.label = part.customer = ("p" + std::to_string(k)).c_str();
    }
    show();
    ASSERT_TRUE(settle_until([&] { return window->IsShownOnScreen(); }));
    ASSERT_TRUE(t_window_manager::handled_until_now());
    settle_windows();
    wxGrid* parts = window->tables[utilized_parts_table];
    wxWindow* cells = parts->GetGridWindow();
    const std::vector<int> heights = [&]
    {
        std::vector<int> all;
        for (int row = 0; row < parts->GetNumberRows(); ++row)
            all.push_back(parts->GetRowSize(row));
        return all;
    }();

    // The pointer comes to rest on the lower edge of the fourth row, where
    // the grid offers to resize it.
    const int column_middle = parts->GetColSize(0) / 2;
    int edge = 0;
    parts->CalcScrolledPosition(0, parts->CellToRect(3, 0).GetTop() + parts->GetRowSize(3) - 1, nullptr,
                                &edge);
    wxUIActionSimulator pointer;
    for (const int above : {6, 3, 0})
    {
        pointer.MouseMove(cells->ClientToScreen(wxPoint(column_middle, edge - above)));
        settle_windows();
    }
    // The grid has set no pointer of its own until it offers a resize.
    ASSERT_TRUE(cells->GetCursor().IsOk()) << "the grid offers to resize the row";
    // Ten turns of the wheel down, waited for until the grid has had them.
    int turns = 0;
    const auto count_turn = [&](wxMouseEvent& event)
    {
        ++turns;
        event.Skip();
    };
    cells->Bind(wxEVT_MOUSEWHEEL, count_turn);
    Display* display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    const int start = parts->GetViewStart().y;
    for (int turn = 0; turn < 10; ++turn)
    {
        XTestFakeButtonEvent(display, 5, True, CurrentTime);
        XTestFakeButtonEvent(display, 5, False, CurrentTime);
    }
    XFlush(display);
    ASSERT_TRUE(settle_until([&] { return turns == 10; })) << turns << " turns reached the grid";
    cells->Unbind(wxEVT_MOUSEWHEEL, count_turn);
    settle_windows();
    int under = 0;
    parts->CalcUnscrolledPosition(0, edge, nullptr, &under);
    const int row = parts->YToRow(under);
    ASSERT_NE(parts->GetViewStart().y, start) << "the wheel scrolled the rows";
    ASSERT_GT(row, 3);
    const wxRect below = parts->CellToRect(row, 0);
    ASSERT_GE(std::min(under - below.GetTop(), below.GetBottom() - under), 4)
        << "the pointer is inside row " << row << ", away from its edges";

    // A click there takes the cell under the pointer and resizes no row; the
    // toolkit's own checks hold.
    int releases = 0;
    const auto count_release = [&](wxMouseEvent& event)
    {
        ++releases;
        event.Skip();
    };
    cells->Bind(wxEVT_LEFT_UP, count_release);
    pointer.MouseClick();
    ASSERT_TRUE(settle_until([&] { return releases == 1; }));
    settle_windows();
    EXPECT_EQ(parts->GetGridCursorRow(), row);
    EXPECT_EQ(parts->GetGridCursorCol(), 0);
    for (int r = 0; r < parts->GetNumberRows(); ++r)
        EXPECT_EQ(parts->GetRowSize(r), heights[static_cast<std::size_t>(r)]) << "row " << r;

    // A press on a row's edge among the cells still resizes the row.
    int lower = 0;
    parts->CalcScrolledPosition(0, parts->CellToRect(row, 0).GetTop() + parts->GetRowSize(row) - 1, nullptr,
                                &lower);
    const wxPoint on_edge = cells->ClientToScreen(wxPoint(column_middle, lower));
    for (const int above : {3, 0})
    {
        pointer.MouseMove(on_edge - wxPoint(0, above));
        settle_windows();
    }
    pointer.MouseDown();
    settle_windows();
    for (int step = 1; step <= 4; ++step)
    {
        pointer.MouseMove(on_edge + wxPoint(0, 3 * step));
        settle_windows();
    }
    pointer.MouseUp();
    ASSERT_TRUE(settle_until([&] { return releases == 2; }));
    cells->Unbind(wxEVT_LEFT_UP, count_release);
    EXPECT_GT(parts->GetRowSize(row), heights[static_cast<std::size_t>(row)]);
}
