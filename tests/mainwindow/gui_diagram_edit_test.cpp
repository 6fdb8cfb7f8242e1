// Editing the shown sheet by hand under the virtual display: pieces dragged
// (and turned) with the mouse, the right-click menus on pieces, waste areas
// and cuts with their commands, the parts grid following, and the plan
// checked by the independent result-sheet checker after every edit.

#include "grid_rows.h"
#include "gui_results_support.h"

#include "app/ui_language.h"
#include "dialogs/insert_piece_window.h"
#include "dialogs/project_selector_window.h"
#include "drawing/device_mapping.h"
#include "mainwindow/diagram_hits.h"
#include "model/project_file.h"
#include "model/unit_bound.h"
#include "run_check/result_sheet_check.h"
#include "run_check/trimmed_sheet_plan.h"
#include "texts/text_format.h"
#include "texts/ui_texts.h"

#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace
{
// The sheets' material totals as text, and what the sheets add up to now.
std::string totals_text(const t_material_totals_list& totals)
{
    std::ostringstream out;
    for (const t_material_totals& t : totals.rows)
        out << t.utilized_size.to_text('.') << ' ' << t.reused_waste.to_text('.') << ' '
            << t.garbage_waste.to_text('.') << ' ' << t.length_of_cuts.to_text('.') << ' ' << t.count_parts
            << ' ' << t.price << '\n';
    return out.str();
}

std::string fresh_totals()
{
    t_material_totals_list totals;
    for (const t_result_sheet& s : analyzer->result_sheets)
        totals.add_sheet(s);
    return totals_text(totals);
}

// The "Utilized parts" and "Reused waste" tables count what the sheets hold.
void expect_tables_count_the_sheets()
{
    long long pieces = 0;
    long long reusable = 0;
    const t_fractional_number& minimal = analyzer->technical_parameters->rectangular.minimal_useful_size;
    for (const t_result_sheet& s : analyzer->result_sheets)
    {
        pieces += static_cast<long long>(s.num_pieces()) * s.quantity;
        for (const t_waste_piece& waste : s.wastes)
            if (is_reusable_waste(waste.length, waste.width, minimal))
                reusable += s.quantity;
    }
    long long listed_pieces = 0;
    for (const t_part& part : analyzer->placed_sheet_parts.rows)
        listed_pieces += part.quantity;
    long long listed_wastes = 0;
    for (const t_waste_size_row& row : analyzer->sheet_reused_waste.rows)
        listed_wastes += row.count;
    EXPECT_EQ(listed_pieces, pieces);
    EXPECT_EQ(listed_wastes, reusable);
}

void expect_plan_sound()
{
    const sheet_check::report report = check_result_sheets(*analyzer);
    EXPECT_TRUE(report.ok()) << report.text();
    EXPECT_EQ(totals_text(analyzer->sheet_material_totals), fresh_totals());
    expect_tables_count_the_sheets();
}

t_fractional_number number_of(const char* text)
{
    t_fractional_number value;
    value.parse(text, '.');
    return value;
}

std::string pieces_text(const t_result_sheet& sheet)
{
    std::ostringstream out;
    for (const t_placed_piece& p : sheet.pieces)
        out << p.top_x.to_text('.') << ',' << p.top_y.to_text('.') << ' ' << p.length.to_text('.') << 'x'
            << p.width.to_text('.') << ' ' << int(p.rotated) << ';';
    return out.str();
}

// The centre of a rectangle of the sheet on the screen.
template <class Rectangle> wxPoint centre_of(const Rectangle& r)
{
    const t_device_point p =
        main_window->diagram_view().map((r.top_x.to_double() + r.bottom_x.to_double()) / 2,
                                        (r.top_y.to_double() + r.bottom_y.to_double()) / 2);
    return wxPoint(p.x, p.y);
}

// Answers the insert-piece window with the piece of the test, as a user
// typing it and pressing OK would; every other window goes to the program's
// own answers.
class t_insert_answer : public wxModalDialogHook
{
  public:
    std::string length, width, label;
    int shown = 0;
    // What OK did at the last showing, and the field that held the focus then.
    bool accepted = false;
    wxWindow* focused = nullptr;

  protected:
    int Enter(wxDialog* dialog) override
    {
        auto* window = dynamic_cast<t_insert_piece_window*>(dialog);
        if (!window)
            return wxID_NONE;
        ++shown;
        EXPECT_TRUE(window->length_text->GetValue().empty()) << "each use starts empty";
        window->length_text->SetValue(length);
        window->width_text->SetValue(width);
        window->label_text->SetValue(label);
        accepted = window->accept_fields();
        settle_windows();
        focused = wxWindow::FindFocus();
        return accepted ? wxID_OK : wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

class gui_diagram_edit_test : public gui_results_test
{
  protected:
    void SetUp() override
    {
        gui_results_test::SetUp();
        show_plan();
        if (HasFatalFailure())
            return;
        set_check(main_window->move_piece_check, true);
        main_window->show_diagram_menu = [this](wxMenu* menu) { shown_menus.push_back(menu); };
        answer.Register();
    }
    void TearDown() override
    {
        answer.Unregister();
        gui_results_test::TearDown();
    }

    // The sample's plan unless a test shows another.
    virtual void show_plan() { plan_and_show(); }

    // Right button released at p: the menu shown, or null.
    wxMenu* right_click(wxPoint p)
    {
        shown_menus.clear();
        send_mouse(wxEVT_RIGHT_UP, p.x, p.y);
        return shown_menus.empty() ? nullptr : shown_menus.back();
    }
    void choose(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        main_window->GetEventHandler()->ProcessEvent(event);
        settle_windows();
    }
    void send_space()
    {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = WXK_SPACE;
        event.SetEventObject(main_window->diagram_canvas);
        main_window->diagram_canvas->GetEventHandler()->ProcessEvent(event);
    }
    // Presses on a piece, moves so that the dragged rectangle's lower left
    // corner (the piece's corner of least sheet coordinates) comes to
    // `corner`, and releases there.
    void drag(wxPoint from, wxPoint corner, bool turn = false)
    {
        send_mouse(wxEVT_LEFT_DOWN, from.x, from.y, 0, true);
        if (turn)
            send_space();
        const bool turned = ui_state.dragged_piece && ui_state.dragged_piece->manually_rotated;
        const int height = turned ? main_window->drag_width : main_window->drag_height;
        const wxPoint to(from.x + corner.x - main_window->drag_left,
                         from.y + corner.y - (main_window->drag_top + height));
        send_mouse(wxEVT_MOTION, to.x, to.y, 0, true);
        send_mouse(wxEVT_LEFT_UP, to.x, to.y);
        settle_windows();
    }

    // A point of the sheet on the screen.
    wxPoint on_screen(double x, double y) const
    {
        const t_device_point p = main_window->diagram_view().map(x, y);
        return main_window->diagram_canvas->ClientToScreen(wxPoint(p.x, p.y));
    }
    // The real pointer moved to `p` on the screen, done once the canvas has
    // taken the motion: the program places a drop where the last motion it
    // took was, and a busy machine hands it the motion late.
    testing::AssertionResult pointer_moved(wxUIActionSimulator& pointer, wxPoint p) const
    {
        pointer.MouseMove(p);
        const wxPoint at = main_window->diagram_canvas->ScreenToClient(p);
        if (settle_until([&]
                         { return main_window->last_mouse_x == at.x && main_window->last_mouse_y == at.y; }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "the canvas took no motion to " << at.x << "," << at.y
               << " within a minute; its last was at " << main_window->last_mouse_x << ","
               << main_window->last_mouse_y << ", " << under_pointer(p);
    }
    // A button's press or release, done once the program has taken it.
    static testing::AssertionResult taken(const t_event_count& events, const char* what, wxPoint p)
    {
        if (settle_until([&] { return events.count > 0; }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "the program took no " << what << " within a minute, " << under_pointer(p);
    }
    static std::string under_pointer(wxPoint p)
    {
        const wxWindow* under = wxFindWindowAtPoint(p);
        if (under == main_window->diagram_canvas)
            return "the pointer over the canvas";
        return "the pointer over " +
               wxString(under ? under->GetClassInfo()->GetClassName() : wxT("no window")).utf8_string();
    }

    // Right button on an offcut, "Insert piece", and the window answered.
    void insert_with_pointer(const t_waste_piece& offcut, const char* length, const char* width)
    {
        wxUIActionSimulator pointer;
        const wxPoint point = on_screen((offcut.top_x.to_double() + offcut.bottom_x.to_double()) / 2,
                                        (offcut.top_y.to_double() + offcut.bottom_y.to_double()) / 2);
        ASSERT_TRUE(pointer_moved(pointer, point));
        shown_menus.clear();
        // The menu comes with the release: once the program has taken it,
        // every menu the click shows has been shown.
        const t_event_count releases(wxEVT_RIGHT_UP);
        pointer.MouseClick(wxMOUSE_BTN_RIGHT);
        ASSERT_TRUE(taken(releases, "release of the right button", point));
        ASSERT_EQ(shown_menus.size(), 1u) << "menus shown by one right click";
        ASSERT_EQ(shown_menus.back(), main_window->insert_piece_menu);
        answer.length = length;
        answer.width = width;
        answer.label = "inserted";
        choose(1001);
    }

    std::vector<wxMenu*> shown_menus;
    t_insert_answer answer;
};

// The first waste that takes the piece, upright or turned; -1 none.
int waste_taking(const t_result_sheet& sheet, const t_placed_piece& piece, bool turned)
{
    const t_fractional_number& along_x = turned ? piece.width : piece.length;
    const t_fractional_number& along_y = turned ? piece.length : piece.width;
    for (int w = 0; w < sheet.num_wastes(); ++w)
        if (t_fractional_number::greater_or_equal(sheet.wastes[w].length, along_x) &&
            t_fractional_number::greater_or_equal(sheet.wastes[w].width, along_y))
            return w;
    return -1;
}

// The waste of the largest area.
int largest_waste(const t_result_sheet& sheet)
{
    int w = 0;
    for (int k = 1; k < sheet.num_wastes(); ++k)
        if (sheet.wastes[k].length.to_double() * sheet.wastes[k].width.to_double() >
            sheet.wastes[w].length.to_double() * sheet.wastes[w].width.to_double())
            w = k;
    return w;
}

TEST_F(gui_diagram_edit_test, dragging_moves_and_turns_pieces_and_a_refused_drop_changes_nothing)
{
    t_result_sheet& sheet = *ui_state.current_sheet;
    ASSERT_GE(sheet.num_pieces(), 2);
    capture_window(main_window, "diagram_edit_before");

    // Dropped onto another piece: refused, nothing changes.
    const std::string before = pieces_text(sheet);
    const std::string totals = totals_text(analyzer->sheet_material_totals);
    const wxPoint onto = centre_of(sheet.pieces[1]);
    send_mouse(wxEVT_LEFT_DOWN, centre_of(sheet.pieces[0]).x, centre_of(sheet.pieces[0]).y, 0, true);
    EXPECT_EQ(ui_state.dragged_piece, &sheet.pieces[0]);
    EXPECT_EQ(ui_state.dragged_piece_index, 0);
    EXPECT_TRUE(main_window->diagram_canvas->HasCapture());
    // Space turns the dragged rectangle and the right button turns it back,
    // unless the piece and the board both have a grain.
    const bool can_turn = !grain_is_set(sheet.pieces[0].grain) || !grain_is_set(sheet.board.grain);
    send_space();
    EXPECT_EQ(sheet.pieces[0].manually_rotated, can_turn ? 1 : 0);
    send_mouse(wxEVT_RIGHT_UP, onto.x, onto.y);
    EXPECT_EQ(sheet.pieces[0].manually_rotated, 0);
    send_mouse(wxEVT_MOTION, onto.x, onto.y, 0, true);
    EXPECT_TRUE(main_window->coordinates_text->GetLabel().StartsWith("("));
    // The paint handler draws the rectangle where the pointer took it.
    const wxImage dragging = capture_window(main_window, "diagram_edit_dragging");
    EXPECT_TRUE(dragging.IsOk());
    send_mouse(wxEVT_LEFT_UP, onto.x, onto.y);
    EXPECT_EQ(ui_state.dragged_piece, nullptr);
    EXPECT_FALSE(main_window->diagram_canvas->HasCapture());
    EXPECT_EQ(pieces_text(sheet), before);
    EXPECT_EQ(totals_text(analyzer->sheet_material_totals), totals);

    // Room for a move: the first piece deleted through its menu; its part's
    // grid row shows the quantity less the sheet's.
    const int part_row = sheet.pieces[0].demand_index;
    ASSERT_GE(part_row, 0);
    const int quantity = analyzer->parts->rows[static_cast<std::size_t>(part_row)].quantity;
    ASSERT_GT(quantity, sheet.quantity) << "the sample's part keeps units";
    ASSERT_EQ(right_click(centre_of(sheet.pieces[0])), main_window->delete_piece_menu);
    choose(1000);
    EXPECT_EQ(main_window->parts_grid->GetCellValue(part_row, interface_config.parts_columns[0].Quantity)
                  .utf8_string(),
              std::to_string(quantity - sheet.quantity));
    expect_plan_sound();

    // Into a waste that takes it, upright and, where grain allows, turned.
    int moved = 0;
    for (const bool turn : {false, true})
        for (int i = 0; i < sheet.num_pieces(); ++i)
        {
            const t_placed_piece& piece = sheet.pieces[static_cast<std::size_t>(i)];
            const int w = waste_taking(sheet, piece, turn);
            if (w < 0 || (turn && grain_is_set(piece.grain) && grain_is_set(sheet.board.grain)))
                continue;
            const t_waste_piece waste = sheet.wastes[static_cast<std::size_t>(w)];
            const unsigned char rotated = piece.rotated;
            const t_device_point corner =
                main_window->diagram_view().map(waste.top_x.to_double(), waste.top_y.to_double());
            drag(centre_of(piece), wxPoint(corner.x + 1, corner.y - 1), turn);
            SCOPED_TRACE("piece " + std::to_string(i) + (turn ? " turned" : ""));
            EXPECT_TRUE(t_fractional_number::greater_or_equal(piece.top_x, waste.top_x));
            EXPECT_TRUE(t_fractional_number::less_or_equal(piece.bottom_x, waste.bottom_x));
            EXPECT_TRUE(t_fractional_number::greater_or_equal(piece.top_y, waste.top_y));
            EXPECT_TRUE(t_fractional_number::less_or_equal(piece.bottom_y, waste.bottom_y));
            EXPECT_EQ(piece.rotated, turn ? !rotated : rotated);
            EXPECT_EQ(piece.manually_rotated, 0);
            expect_plan_sound();
            ++moved;
            break;
        }
    EXPECT_GT(moved, 0);
    capture_window(main_window, "diagram_edit_after");

    // With "Move piece" off the left button pans and nothing is dragged.
    set_check(main_window->move_piece_check, false);
    send_mouse(wxEVT_LEFT_DOWN, centre_of(sheet.pieces[0]).x, centre_of(sheet.pieces[0]).y, 0, true);
    EXPECT_EQ(ui_state.dragged_piece, nullptr);
    send_mouse(wxEVT_LEFT_UP, centre_of(sheet.pieces[0]).x, centre_of(sheet.pieces[0]).y);
}

TEST_F(gui_diagram_edit_test, the_menus_insert_and_delete_pieces_and_edit_cuts_with_the_parts_grid_following)
{
    t_result_sheet& sheet = *ui_state.current_sheet;
    ASSERT_GT(sheet.num_wastes(), 0);

    // Insert: a new part into the largest waste; it joins the parts grid.
    const int w = largest_waste(sheet);
    const t_waste_piece& waste = sheet.wastes[static_cast<std::size_t>(w)];
    EXPECT_EQ(right_click(centre_of(waste)), main_window->insert_piece_menu);
    EXPECT_EQ(ui_state.selected_waste_index, w);
    answer.length = std::to_string(static_cast<int>(waste.length.to_double() / 2));
    answer.width = std::to_string(static_cast<int>(waste.width.to_double() / 2));
    answer.label = "inserted";
    const int pieces = sheet.num_pieces();
    const int parts = analyzer->parts->count();
    choose(1001);
    EXPECT_EQ(answer.shown, 1);
    ASSERT_EQ(sheet.num_pieces(), pieces + 1);
    EXPECT_STREQ(sheet.pieces.back().label.c_str(), "inserted");
    ASSERT_EQ(analyzer->parts->count(), parts + 1);
    EXPECT_EQ(ui_state.selected_waste_index, -1);
    EXPECT_TRUE(ui_state.parts_modified);
    EXPECT_TRUE(main_window->parts_save_button->IsEnabled());
    const std::vector<std::vector<std::string>> grid = grid_texts(main_window->parts_grid);
    bool listed = false;
    for (const std::vector<std::string>& row : grid)
        for (const std::string& cell : row)
            listed = listed || cell == "inserted";
    EXPECT_TRUE(listed) << "the inserted part shows in the parts grid";
    expect_plan_sound();

    // A piece too large for the waste is refused and said so.
    prompted.messages.clear();
    ASSERT_EQ(right_click(centre_of(sheet.wastes[0])), main_window->insert_piece_menu);
    answer.length = "100000";
    answer.width = "1";
    choose(1001);
    EXPECT_EQ(sheet.num_pieces(), pieces + 1);
    ASSERT_EQ(prompted.messages.size(), 1u);
    EXPECT_EQ(prompted.messages[0].text, "The piece does not fit into this free area.");
    // The same refusal after a switch of language, in three scripts.
    const std::pair<const char*, const char*> refusals[] = {
        {"German", "Das Stück passt nicht in diesen freien Bereich."},
        {"Russian", "Деталь не помещается в эту свободную область."},
        {"Thai", "ชิ้นไม่พอดีกับพื้นที่ว่างนี้"},
    };
    for (const auto& [language, refusal] : refusals)
    {
        select_ui_language(language);
        prompted.messages.clear();
        ASSERT_EQ(right_click(centre_of(sheet.wastes[0])), main_window->insert_piece_menu);
        answer.length = "100000";
        answer.width = "1";
        choose(1001);
        ASSERT_EQ(prompted.messages.size(), 1u) << language;
        EXPECT_EQ(prompted.messages[0].text, refusal) << language;
    }
    select_ui_language("English");
    EXPECT_EQ(sheet.num_pieces(), pieces + 1);

    // Delete: the inserted piece goes and with it its part's only unit.
    const int rows = main_window->parts_grid->GetNumberRows();
    EXPECT_EQ(right_click(centre_of(sheet.pieces.back())), main_window->delete_piece_menu);
    choose(1000);
    EXPECT_EQ(sheet.num_pieces(), pieces);
    EXPECT_EQ(analyzer->parts->count(), parts);
    EXPECT_EQ(main_window->parts_grid->GetNumberRows(), rows - 1);
    expect_plan_sound();

    // Cuts: every cut clicked in the middle of its line offers what it can.
    int edited = 0;
    for (int c = 0; c < sheet.num_cuts() && edited < 2; ++c)
    {
        const t_cut_line cut = sheet.cuts[static_cast<std::size_t>(c)];
        const t_device_point a =
            main_window->diagram_view().map(cut.top_x.to_double(), cut.top_y.to_double());
        const t_device_point b =
            main_window->diagram_view().map(cut.bottom_x.to_double(), cut.bottom_y.to_double());
        wxMenu* menu = right_click(wxPoint((a.x + b.x) / 2, (a.y + b.y) / 2));
        if (!menu)
            continue;
        EXPECT_EQ(ui_state.selected_cut_index, c);
        ASSERT_TRUE(menu == main_window->delete_cut_menu || menu == main_window->cut_direction_menu);
        choose(menu == main_window->delete_cut_menu ? 1002 : 1003);
        EXPECT_EQ(ui_state.selected_cut_index, -1);
        expect_plan_sound();
        ++edited;
    }
    EXPECT_GT(edited, 0);

    // Nothing to edit with "Move piece" off, nor on a booked plan.
    set_check(main_window->move_piece_check, false);
    EXPECT_EQ(right_click(centre_of(sheet.pieces[0])), nullptr);
    set_check(main_window->move_piece_check, true);
    sheet.applied = 1;
    EXPECT_EQ(right_click(centre_of(sheet.pieces[0])), nullptr);
    sheet.applied = 0;

    // A sheet no power of ten makes whole is told, and offers no edit.
    prompted.messages.clear();
    sheet.wastes[0].top_x = number_of("1/3");
    EXPECT_EQ(right_click(centre_of(sheet.pieces[0])), nullptr);
    ASSERT_EQ(prompted.messages.size(), 1u);
    EXPECT_EQ(prompted.messages[0].text, txt_the_number_is_too_big);
}

// The red marks name the rows the edited plan leaves over: a deleted piece
// whose row goes moves the rows below it up, an inserted one adds a row. A
// bar piece standing first in the parts list, which no row shows, moves no
// mark and no row the edits change.
TEST_F(gui_diagram_edit_test, the_red_marks_follow_the_rows_through_pieces_deleted_and_inserted)
{
    for (const bool bar_above : {false, true})
    {
        SCOPED_TRACE(bar_above ? "a bar piece above the rows" : "the rows alone");
        main_window->clear_parts_grid();
        t_parts_list parts;
        if (bar_above)
        {
            parts.rows.emplace_back();
            parts.rows.back().length.parse("600", '.');
            parts.rows.back().label.assign_text("bar");
        }
        main_window->fill_parts_grid(parts);
        // Row 1 is too big for the stock.
        set_grid(main_window->parts_grid, {{"500", "800", "1"}, {"3000", "3000", "1"}, {"400", "300", "2"}});
        main_window->clear_stock_grid();
        set_grid(main_window->stock_grid, {{"1000", "2000", "1"}});
        press_button(main_window->start_button);
        settle_windows();
        ASSERT_EQ(analyzer->get_run_summary().status, run_status_parts_not_placed);
        const int first_part = bar_above ? 1 : 0;
        ASSERT_EQ(analyzer->parts->count(), first_part + 3);
        ASSERT_EQ(red_rows(), std::vector<int>{1});
        main_window->show_result_sheet(0);
        t_result_sheet& sheet = *ui_state.current_sheet;

        // The first row's only piece goes, and its row with it.
        int first = -1;
        for (int i = 0; i < sheet.num_pieces(); ++i)
            if (sheet.pieces[static_cast<std::size_t>(i)].demand_index == first_part)
                first = i;
        ASSERT_GE(first, 0);
        ASSERT_EQ(right_click(centre_of(sheet.pieces[static_cast<std::size_t>(first)])),
                  main_window->delete_piece_menu);
        choose(1000);
        ASSERT_EQ(main_window->parts_grid->GetCellValue(0, 0), "3000");
        EXPECT_EQ(red_rows(), std::vector<int>{0});
        expect_plan_sound();

        // A new part in a waste: a row of its own, placed.
        ASSERT_GT(sheet.num_wastes(), 0);
        const int w = largest_waste(sheet);
        ASSERT_EQ(right_click(centre_of(sheet.wastes[static_cast<std::size_t>(w)])),
                  main_window->insert_piece_menu);
        answer.length = "10";
        answer.width = "10";
        answer.label = "inserted";
        const int shown = answer.shown;
        choose(1001);
        ASSERT_EQ(answer.shown, shown + 1);
        ASSERT_EQ(analyzer->parts->count(), first_part + 3);
        EXPECT_EQ(red_rows(), std::vector<int>{0});
        expect_plan_sound();
        t_parts_list read;
        main_window->read_parts_grid(read);
        ASSERT_EQ(read.count(), analyzer->parts->count());
        for (int k = 0; k < read.count(); ++k)
            EXPECT_EQ(read.rows[static_cast<std::size_t>(k)].label.str(),
                      analyzer->parts->rows[static_cast<std::size_t>(k)].label.str())
                << "the grid reads back the list the plan names";
    }
}

// A size too large for the sheet's integers is refused by OK itself, the
// window open with the typed text, not after it closed.
TEST_F(gui_diagram_edit_test, a_size_too_large_to_scale_is_refused_while_the_insert_window_is_open)
{
    const t_result_sheet& sheet = *ui_state.current_sheet;
    ASSERT_GT(sheet.num_wastes(), 0);
    const int pieces = sheet.num_pieces();
    const int parts = analyzer->parts->count();
    const std::vector<std::vector<std::string>> grid = grid_texts(main_window->parts_grid);
    const auto window = [] { return main_window->insert_piece_window; };
    const struct
    {
        const char* length;
        const char* width;
        bool width_at_fault;
    } cases[] = {{"99999999999", "10", false}, {"10", "99999999999", true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.length) + " x " + c.width);
        prompted.messages.clear();
        ASSERT_EQ(right_click(centre_of(sheet.wastes[0])), main_window->insert_piece_menu);
        answer.length = c.length;
        answer.width = c.width;
        choose(1001);
        EXPECT_FALSE(answer.accepted) << "OK keeps the window open";
        ASSERT_EQ(prompted.messages.size(), 1u);
        EXPECT_EQ(prompted.messages[0].caption, "Message");
        EXPECT_EQ(prompted.messages[0].text,
                  "The number is too big or it has too many digits after decimal separator!: 99999999999");
        ASSERT_NE(window(), nullptr);
        EXPECT_EQ(answer.focused, c.width_at_fault ? window()->width_text : window()->length_text);
        EXPECT_EQ(window()->length_text->GetValue(), c.length) << "the typed piece is kept";
    }
    EXPECT_EQ(sheet.num_pieces(), pieces);
    EXPECT_EQ(analyzer->parts->count(), parts);
    EXPECT_EQ(grid_texts(main_window->parts_grid), grid);
}

// The sheets' pieces, and how many cuts and offcuts each holds.
std::string plan_text()
{
    std::string text;
    for (const t_result_sheet& s : analyzer->result_sheets)
        text += pieces_text(s) + " cuts " + std::to_string(s.num_cuts()) + " offcuts " +
                std::to_string(s.num_wastes()) + "\n";
    return text;
}

// The parts list as long as its file takes: a new part would be its
// 100 001st row.
void fill_the_parts_list()
{
    t_parts_list& parts = *analyzer->parts;
    t_part other = parts.rows.back();
    other.label = "other";
    parts.rows.resize(static_cast<std::size_t>(max_file_units), other);
    main_window->clear_parts_grid();
    main_window->fill_parts_grid(parts);
}

// A second sheet whose cuts leave the plan one cut short of what a project
// file takes; an insertion may add two.
void fill_the_plans_cuts()
{
    std::vector<t_result_sheet>& sheets = analyzer->result_sheets;
    int64_t cuts = 0;
    for (const t_result_sheet& s : sheets)
        cuts += s.num_cuts();
    t_result_sheet full = sheets[0];
    full.cuts.resize(static_cast<std::size_t>(max_project_cuts - 1 - cuts));
    sheets.push_back(full);
    analyzer->compute_sheet_statistics();
    main_window->build_sheet_buttons();
}

// Insert piece refused, through a right click on an offcut and the window's
// OK, for each of its reasons: a piece larger than the offcut, a new part
// past the rows a parts file takes, a plan past the cuts a project file
// takes. Each is told by its own message, and the plan, the parts list and
// both grids are left as they were.
TEST_F(gui_diagram_edit_test, each_refused_insertion_tells_its_reason_and_changes_nothing)
{
    const t_parts_list sample = *analyzer->parts;
    const struct
    {
        const char* name;
        void (*prepare)();
        bool fits; // half the offcut's sizes, else longer than any sheet
        std::string message;
    } cases[] = {
        {"a piece larger than the offcut", [] {}, false, txt_the_piece_does_not_fit},
        {"a new part past the rows of the parts file", fill_the_parts_list, true,
         fill_text(txt_the_list_would_hold_more_rows, {txt_pieces_title, std::to_string(max_file_units)})},
        {"a plan past the cuts of the project file", fill_the_plans_cuts, true, txt_the_plan_would_hold_more},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        main_window->clear_parts_grid();
        main_window->fill_parts_grid(sample);
        plan_and_show();
        if (HasFatalFailure())
            return;
        c.prepare();
        ASSERT_EQ(ui_state.current_sheet, &analyzer->result_sheets[0]);
        main_window->Raise();
        settle_windows();
        const t_result_sheet& sheet = *ui_state.current_sheet;
        const t_waste_piece offcut = sheet.wastes[static_cast<std::size_t>(largest_waste(sheet))];
        const std::string plan = plan_text();
        const std::string totals = totals_text(analyzer->sheet_material_totals);
        const int parts = analyzer->parts->count();
        const std::vector<std::vector<std::string>> parts_grid = grid_texts(main_window->parts_grid);
        const std::vector<std::vector<std::string>> stock_grid = grid_texts(main_window->stock_grid);
        const bool parts_modified = ui_state.parts_modified;

        prompted.messages.clear();
        answer.shown = 0;
        const std::string length =
            c.fits ? std::to_string(static_cast<int>(offcut.length.to_double() / 2)) : "100000";
        const std::string width =
            c.fits ? std::to_string(static_cast<int>(offcut.width.to_double() / 2)) : "1";
        insert_with_pointer(offcut, length.c_str(), width.c_str());
        EXPECT_EQ(answer.shown, 1);
        EXPECT_TRUE(answer.accepted);
        ASSERT_EQ(prompted.messages.size(), 1u);
        EXPECT_EQ(prompted.messages[0].text, c.message);
        EXPECT_EQ(prompted.messages[0].caption, "Message");
        EXPECT_EQ(plan_text(), plan);
        EXPECT_EQ(totals_text(analyzer->sheet_material_totals), totals);
        EXPECT_EQ(analyzer->parts->count(), parts);
        EXPECT_EQ(grid_texts(main_window->parts_grid), parts_grid);
        EXPECT_EQ(grid_texts(main_window->stock_grid), stock_grid);
        EXPECT_EQ(ui_state.parts_modified, parts_modified);
        EXPECT_EQ(ui_state.selected_waste_index, -1);
    }
}

// The hand-laid plan on a trimmed board in the window, its lists in the
// grids; pieces dragged with the real pointer.
class gui_trimmed_sheet_edit_test : public gui_diagram_edit_test
{
  protected:
    void show_plan() override
    {
        lay_trimmed_sheet_plan(*analyzer);
        main_window->clear_parts_grid();
        main_window->fill_parts_grid(*analyzer->parts);
        main_window->clear_stock_grid();
        main_window->fill_stock_grid(*analyzer->stock);
        main_window->build_sheet_buttons();
        ui_state.result_state = 1;
        main_window->enable_result_buttons();
        main_window->show_result_sheet(0);
        main_window->Raise();
        settle_windows();
        ASSERT_EQ(ui_state.current_sheet, &analyzer->result_sheets[0]);
    }
    // Takes the piece by its middle with the left button and lets it go where
    // its corner of the least sheet coordinates lies at (x, y), the pointer
    // moved in steps as a hand would.
    void drag_with_pointer(const t_placed_piece& piece, double x, double y)
    {
        wxUIActionSimulator pointer;
        const wxPoint from = on_screen((piece.top_x.to_double() + piece.bottom_x.to_double()) / 2,
                                       (piece.top_y.to_double() + piece.bottom_y.to_double()) / 2);
        ASSERT_TRUE(pointer_moved(pointer, from));
        const t_event_count presses(wxEVT_LEFT_DOWN);
        pointer.MouseDown();
        ASSERT_TRUE(taken(presses, "press of the left button", from));
        ASSERT_EQ(ui_state.dragged_piece, &piece) << "the press took the piece";
        const wxPoint corner = on_screen(x, y);
        const wxPoint pressed_corner = main_window->diagram_canvas->ClientToScreen(
            wxPoint(main_window->drag_left, main_window->drag_top + main_window->drag_height));
        const wxPoint to = from + (corner - pressed_corner);
        // A step not taken leaves the button to be let go all the same.
        for (int step = 1; step <= 4; ++step)
            if (const testing::AssertionResult moved = pointer_moved(
                    pointer, from + wxPoint((to.x - from.x) * step / 4, (to.y - from.y) * step / 4));
                !moved)
            {
                ADD_FAILURE() << "step " << step << " of the drag: " << moved.message();
                break;
            }
        const t_event_count releases(wxEVT_LEFT_UP);
        pointer.MouseUp();
        ASSERT_TRUE(taken(releases, "release of the left button", to));
        EXPECT_EQ(ui_state.dragged_piece, nullptr);
    }
};

std::string place_of(const t_placed_piece& p)
{
    return p.top_x.to_text('.') + "," + p.top_y.to_text('.') + " " + p.length.to_text('.') + "x" +
           p.width.to_text('.');
}

// The offcuts of the trimmed board run through its bottom and right trims;
// nothing dragged or inserted there may reach into a trim.
TEST_F(gui_trimmed_sheet_edit_test, a_piece_dragged_into_a_trimmed_offcut_keeps_clear_of_the_trim_or_stays)
{
    t_result_sheet& sheet = *ui_state.current_sheet;
    expect_plan_sound();
    const t_placed_piece& c = sheet.pieces[trimmed_plan_c];
    capture_window(main_window, "trimmed_sheet_before_drag");

    // Into O3, 200 wide up to the right edge: C would reach into the trim.
    const std::string before = pieces_text(sheet);
    const std::string totals = totals_text(analyzer->sheet_material_totals);
    drag_with_pointer(c, 1850, 100);
    EXPECT_EQ(pieces_text(sheet), before);
    EXPECT_EQ(totals_text(analyzer->sheet_material_totals), totals);
    capture_window(main_window, "trimmed_sheet_drag_refused");

    // Into the right half of O1: pushed to the right, clear of the trim.
    drag_with_pointer(c, 1500, 860);
    EXPECT_EQ(place_of(sheet.pieces[trimmed_plan_c]), "1790,818.8 200x150");
    expect_plan_sound();
    capture_window(main_window, "trimmed_sheet_drag_kept");
}

TEST_F(gui_trimmed_sheet_edit_test,
       a_piece_inserted_into_a_trimmed_offcut_keeps_clear_of_the_trim_or_is_refused)
{
    t_result_sheet& sheet = *ui_state.current_sheet;
    const int pieces = sheet.num_pieces();
    const int parts = analyzer->parts->count();
    const std::string before = pieces_text(sheet);

    // 175 high into O1, 181.2 high down to the bottom edge: only 171.2 lie
    // inside the trim.
    prompted.messages.clear();
    insert_with_pointer(sheet.wastes[trimmed_plan_o1], "900", "175");
    ASSERT_EQ(answer.shown, 1);
    ASSERT_EQ(prompted.messages.size(), 1u);
    EXPECT_EQ(prompted.messages[0].text, "The piece does not fit into this free area.");
    EXPECT_EQ(pieces_text(sheet), before);
    EXPECT_EQ(analyzer->parts->count(), parts);

    insert_with_pointer(sheet.wastes[trimmed_plan_o1], "900", "171.2");
    ASSERT_EQ(sheet.num_pieces(), pieces + 1);
    EXPECT_EQ(place_of(sheet.pieces.back()), "10,818.8 900x171.2");
    EXPECT_EQ(analyzer->parts->count(), parts + 1);
    expect_plan_sound();
    capture_window(main_window, "trimmed_sheet_inserted");
}

// Project › Open of a file the reader refuses, after a hand edit: one with a
// length that does not read in a result sheet (refused after the options),
// one with more cuts than a run makes (refused by the count of its bytes,
// before the options, for the count's own reason). The plan shown, its hand
// edit, the sheet buttons, the diagram and the grids stay as they were.
TEST_F(gui_diagram_edit_test, a_refused_project_leaves_the_plan_shown_and_its_hand_edits)
{
    t_result_sheet& sheet = *ui_state.current_sheet;
    ASSERT_EQ(right_click(centre_of(sheet.pieces[0])), main_window->delete_piece_menu);
    choose(1000);
    const std::string folder = std::string(getenv("HOME")) + "/";

    std::vector<t_result_sheet> sheets = analyzer->result_sheets;
    t_project_content content;
    content.parts = analyzer->parts.get();
    content.stock = analyzer->stock.get();
    content.result_sheets = &sheets;
    ASSERT_TRUE(save_project_file(folder + "bad_length.xml", content));
    std::string bad_length;
    {
        std::ifstream in(folder + "bad_length.xml");
        bad_length.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::size_t length = bad_length.find("<length>", bad_length.find("<results>"));
    ASSERT_NE(length, std::string::npos);
    bad_length.replace(length, bad_length.find("</length>", length) - length, "<length>1 2 3/4");
    std::ofstream(folder + "bad_length.xml") << bad_length;
    std::string cuts;
    for (int64_t k = 0; k <= 4 * max_file_units; ++k)
        cuts += "<cut/>";
    std::ofstream(folder + "many_cuts.xml")
        << "<?xml version=\"1.0\"?>\n<data><results><rectangular><sheet><quantity>1</quantity><cuts>" << cuts
        << "</cuts></sheet></rectangular></results></data>\n";

    const struct
    {
        const char* file;
        bool options_shown;
        std::string reason;
    } cases[] = {
        {"bad_length.xml", true, "1 2 3/4"},
        {"many_cuts.xml", false,
         fill_text(txt_the_file_holds_more_elements, {"\"cut\""}) + " (" +
             std::to_string(4 * max_file_units + 1) + " > " + std::to_string(4 * max_file_units) + ")"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.file);
        const std::string pieces = pieces_text(sheet);
        const std::string totals = totals_text(analyzer->sheet_material_totals);
        const std::size_t sheet_count = analyzer->result_sheets.size();
        const std::size_t buttons = sheet_buttons().size();
        const int result_state = ui_state.result_state;
        const bool accept = main_window->accept_button->IsEnabled();
        const std::vector<std::vector<std::string>> parts = grid_texts(main_window->parts_grid);
        const std::vector<std::vector<std::string>> stock = grid_texts(main_window->stock_grid);
        const wxRect diagram = rect_in_frame(main_window->diagram_canvas);
        const int drawn = coloured_pixels(capture_window(main_window, "refused_project_before"), diagram);
        ASSERT_GT(drawn, 0);
        ASSERT_GT(buttons, 0u);

        int options_shown = 0;
        modal_answer_of_test = [&options_shown](wxDialog* dialog)
        {
            if (dynamic_cast<t_project_selector_window*>(dialog))
                return static_cast<int>(t_project_selector_window::open_result);
            ++options_shown;
            return static_cast<int>(wxID_OK);
        };
        prompted.messages.clear();
        prompted.answers = {t_message_answer::no};
        prompted.file_answers = {folder + c.file};
        press_button(main_window->project_button);
        modal_answer_of_test = nullptr;
        settle_windows();

        EXPECT_EQ(options_shown, c.options_shown ? 1 : 0);
        ASSERT_FALSE(prompted.messages.empty());
        const std::string& refusal = prompted.messages.back().text;
        EXPECT_NE(refusal.find(folder + c.file), std::string::npos) << refusal;
        EXPECT_NE(refusal.find(c.reason), std::string::npos) << refusal;
        EXPECT_EQ(refusal.find("\"data\""), std::string::npos) << refusal;
        ASSERT_EQ(analyzer->result_sheets.size(), sheet_count);
        ASSERT_EQ(ui_state.current_sheet, &sheet);
        EXPECT_EQ(pieces_text(sheet), pieces) << "the hand edit stays";
        EXPECT_EQ(totals_text(analyzer->sheet_material_totals), totals);
        EXPECT_EQ(sheet_buttons().size(), buttons);
        EXPECT_EQ(grid_texts(main_window->parts_grid), parts);
        EXPECT_EQ(grid_texts(main_window->stock_grid), stock);
        EXPECT_EQ(ui_state.result_state, result_state);
        EXPECT_EQ(main_window->accept_button->IsEnabled(), accept);
        EXPECT_EQ(coloured_pixels(capture_window(main_window, "refused_project_after"), diagram), drawn);
        expect_plan_sound();
    }
}

TEST(diagram_hits, strict_insides_and_cuts_within_five_pixels)
{
    t_result_sheet sheet;
    sheet.pieces.resize(1);
    t_placed_piece& p = sheet.pieces[0];
    p.top_x = t_fractional_number::from_int(10);
    p.bottom_x = t_fractional_number::from_int(20);
    p.top_y = t_fractional_number::from_int(0);
    p.bottom_y = t_fractional_number::from_int(10);
    sheet.cuts.resize(1);
    t_cut_line& c = sheet.cuts[0];
    c.top_x = t_fractional_number::from_int(0);
    c.bottom_x = t_fractional_number::from_int(30);
    c.top_y = c.bottom_y = t_fractional_number::from_int(5);
    t_device_mapping view;
    view.height = 100;
    // Sheet (x, y) lies at pixel (x, 100 - y).
    EXPECT_EQ(hit_piece(sheet, view, 15, 95), 0);
    EXPECT_EQ(hit_piece(sheet, view, 10, 95), -1) << "on the border";
    EXPECT_EQ(hit_piece(sheet, view, 15, 90), -1) << "on the border";
    EXPECT_EQ(hit_cut(sheet, view, 15, 100), 0);
    EXPECT_EQ(hit_cut(sheet, view, 15, 90), 0);
    EXPECT_EQ(hit_cut(sheet, view, 15, 89), -1);
    EXPECT_EQ(hit_cut(sheet, view, 30, 95), -1) << "past its end";
    EXPECT_EQ(hit_waste(sheet, view, 15, 95), -1);
}
} // namespace
