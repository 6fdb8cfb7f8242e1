// The result-sheet bridge on sheets planned by the run controller: exact round
// trips through the editor's integers, the material totals after refused and
// accepted edits, and the demand list after deleted and inserted pieces. Every
// edited plan goes through the independent result-sheet checker.

#include "../support/run_check/result_sheet_check.h"
#include "../support/run_check/trimmed_sheet_plan.h"
#include "editor/layout_editor.h"
#include "editor/sheet_bridge.h"
#include "model/project_file.h"
#include "model/unit_bound.h"
#include "run/analyzer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using fn = t_fractional_number;

fn number(const char* text)
{
    fn value;
    value.parse(text, '.');
    return value;
}

t_part sized_part(const char* length, const char* width)
{
    t_part part;
    part.length = number(length);
    part.width = number(width);
    return part;
}

std::string text_of(const fn& value)
{
    return value.to_text('.');
}

struct part_row
{
    const char* length;
    const char* width;
    int quantity;
};

struct project
{
    const char* sheet_length;
    const char* sheet_width;
    int sheets;
    const char* kerf;
    std::vector<part_row> parts;
    const char* trim = "0";
    double price = 0.0;
    const char* minimal_useful_size = "0";
};

// The UI state fields the bridge works on, with their start values.
struct edit_state
{
    t_result_sheet* current_sheet = nullptr;
    int32_t dragged_piece_index = -1;
    int32_t selected_piece_index = -1;
    int32_t selected_waste_index = -1;
    int32_t selected_cut_index = -1;
    double unit_factor = 1.0;
    int32_t decimals = 3;
    bool parts_modified = false;
    t_sheet_edit_fields fields()
    {
        return {current_sheet,
                dragged_piece_index,
                selected_piece_index,
                selected_waste_index,
                selected_cut_index,
                unit_factor,
                decimals,
                parts_modified};
    }
};

struct planned
{
    t_analyzer analyzer;
    t_layout_editor editor;
    edit_state state;
    std::unique_ptr<t_sheet_bridge> bridge;

    explicit planned(const project& p)
    {
        t_technical_parameters& technical = *analyzer.technical_parameters;
        technical.rectangular.optimization_level = 1;
        technical.rectangular.random_seed = 1;
        technical.rectangular.cutter_thickness = number(p.kerf);
        technical.rectangular.minimal_useful_size = number(p.minimal_useful_size);
        t_stock_item stock;
        stock.length = number(p.sheet_length);
        stock.width = number(p.sheet_width);
        stock.quantity = p.sheets;
        stock.material = "wood";
        stock.price = p.price;
        stock.trims.set_all(number(p.trim));
        analyzer.stock->rows.push_back(stock);
        for (const part_row& row : p.parts)
        {
            t_part part;
            part.length = number(row.length);
            part.width = number(row.width);
            part.quantity = row.quantity;
            part.material = "wood";
            analyzer.parts->rows.push_back(part);
        }
        analyzer.prepare_run();
        analyzer.run(nullptr);
        show(0);
        bridge = std::make_unique<t_sheet_bridge>(analyzer, editor, state.fields());
    }
    // A plan laid by hand instead of a run.
    explicit planned(void (*lay)(t_analyzer&))
    {
        lay(analyzer);
        show(0);
        bridge = std::make_unique<t_sheet_bridge>(analyzer, editor, state.fields());
    }

    void show(int sheet)
    {
        state.current_sheet = &analyzer.result_sheets.at(static_cast<std::size_t>(sheet));
    }
    t_result_sheet& sheet() { return *state.current_sheet; }

    std::string plan_faults() const
    {
        const sheet_check::report report = check_result_sheets(analyzer);
        return report.ok() ? "" : report.text();
    }
};

// Every number of a sheet that the bridge writes, as text.
std::string sheet_text(const t_result_sheet& s)
{
    std::ostringstream out;
    for (const t_cut_line& c : s.cuts)
        out << "cut " << text_of(c.top_x) << ',' << text_of(c.top_y) << ' ' << text_of(c.bottom_x) << ','
            << text_of(c.bottom_y) << " k " << text_of(c.thickness) << '\n';
    for (const t_placed_piece& p : s.pieces)
        out << "piece " << text_of(p.top_x) << ',' << text_of(p.top_y) << ' ' << text_of(p.length) << 'x'
            << text_of(p.width) << " d " << p.demand_index << " r " << int(p.rotated) << '\n';
    for (const t_waste_piece& w : s.wastes)
        out << "waste " << text_of(w.top_x) << ',' << text_of(w.top_y) << ' ' << text_of(w.length) << 'x'
            << text_of(w.width) << '\n';
    out << "covered " << text_of(s.area_covered) << " garbage " << text_of(s.garbage_waste) << " free "
        << text_of(s.waste_surface) << " cuts " << text_of(s.cut_length) << " cost " << s.solution_cost;
    return out.str();
}

std::string totals_text(const t_material_totals_list& totals)
{
    std::ostringstream out;
    for (const t_material_totals& t : totals.rows)
        out << t.material.c_str() << ' ' << text_of(t.utilized_size) << ' ' << text_of(t.reused_waste) << ' '
            << text_of(t.garbage_waste) << ' ' << text_of(t.size_of_stock) << ' ' << text_of(t.length_of_cuts)
            << ' ' << t.count_parts << ' ' << t.price << '\n';
    return out.str();
}

// The totals that the sheets as they now stand add up to.
t_material_totals_list totals_of(const t_analyzer& analyzer)
{
    t_material_totals_list totals;
    for (const t_result_sheet& s : analyzer.result_sheets)
        totals.add_sheet(s);
    return totals;
}

std::string fresh_totals(const t_analyzer& analyzer)
{
    return totals_text(totals_of(analyzer));
}

// What a sheet's corners alone say of it, each figure exact: the areas of
// the pieces, of the offcuts worth keeping and of those too small, the kerf
// and the length of the cuts.
struct geometry_figures
{
    fn covered, reused, garbage, kerf, cut_length;
};

geometry_figures figures_of(const t_result_sheet& s, const fn& minimal_useful_size)
{
    geometry_figures f;
    for (const t_placed_piece& p : s.pieces)
        f.covered.add(fn::product(fn::difference(p.bottom_x, p.top_x), fn::difference(p.bottom_y, p.top_y)));
    for (const t_waste_piece& w : s.wastes)
    {
        const fn length = fn::difference(w.bottom_x, w.top_x), width = fn::difference(w.bottom_y, w.top_y);
        (is_reusable_waste(length, width, minimal_useful_size) ? f.reused : f.garbage)
            .add(fn::product(length, width));
    }
    for (const t_cut_line& c : s.cuts)
    {
        const fn extent = fn::sum(fn::difference(c.bottom_x, c.top_x), fn::difference(c.bottom_y, c.top_y));
        f.cut_length.add(extent);
        f.kerf.add(fn::product(extent, c.thickness));
    }
    return f;
}

// The board inside its top and left trims: the far trims stay on the board
// as offcuts (the flow takes them off first only when told to).
fn usable_area(const t_result_board& b)
{
    return fn::product(fn::difference(b.length, b.trim.left), fn::difference(b.width, b.trim.top));
}

void compare(std::ostringstream& out, const char* what, const fn& got, const fn& expected)
{
    if (!fn::equals(got, expected))
        out << what << ' ' << text_of(got) << " instead of " << text_of(expected) << '\n';
}

void compare(std::ostringstream& out, const char* what, double got, double expected)
{
    if (std::fabs(got - expected) > 1e-6 * std::max(1.0, std::fabs(expected)))
        out << what << ' ' << got << " instead of " << expected << '\n';
}

// The sheet's own totals against its geometry: pieces, offcuts and kerf fill
// the board inside its trims, and the price is the board's price times the
// share of the board the pieces cover.
std::string sheet_faults(const t_result_sheet& s, const fn& minimal_useful_size)
{
    std::ostringstream out;
    const geometry_figures f = figures_of(s, minimal_useful_size);
    compare(out, "pieces, offcuts and kerf cover",
            fn::sum(fn::sum(f.covered, f.reused), fn::sum(f.garbage, f.kerf)), usable_area(s.board));
    compare(out, "covered area", s.area_covered, f.covered);
    compare(out, "offcut area", s.waste_surface, fn::sum(f.reused, f.garbage));
    compare(out, "too small offcuts", s.garbage_waste, f.garbage);
    compare(out, "cut length", s.cut_length, f.cut_length);
    const double board = s.board.length.to_double() * s.board.width.to_double();
    compare(out, "price", s.solution_cost, s.board.sheet_price * f.covered.to_double() / board);
    return out.str();
}

// The statistics as the window shows them after an edit (recomputed from the
// sheets), and the material totals as the edit left them, against sums over
// the sheets' geometry; the reused scrap of the totals against the sum of the
// reused waste table.
std::string statistics_faults(t_analyzer& a)
{
    const fn& useful = a.technical_parameters->rectangular.minimal_useful_size;
    fn used, reused, garbage, stock, cut_length;
    double price = 0;
    int64_t parts = 0;
    for (const t_result_sheet& s : a.result_sheets)
    {
        const geometry_figures f = figures_of(s, useful);
        const int q = s.quantity;
        used.add(fn::times_int(f.covered, q));
        reused.add(fn::times_int(f.reused, q));
        garbage.add(fn::times_int(f.garbage, q));
        stock.add(fn::times_int(fn::product(s.board.length, s.board.width), q));
        cut_length.add(fn::times_int(f.cut_length, q));
        const double board = s.board.length.to_double() * s.board.width.to_double();
        price += q * s.board.sheet_price * f.covered.to_double() / board;
        parts += static_cast<int64_t>(q) * s.num_pieces();
    }
    std::ostringstream out;
    for (const char* when : {"kept through the edit: ", "recomputed: "})
    {
        if (when[0] == 'r')
            a.compute_sheet_statistics();
        t_material_totals all;
        for (const t_material_totals& t : a.sheet_material_totals.rows)
        {
            all.utilized_size.add(t.utilized_size);
            all.reused_waste.add(t.reused_waste);
            all.garbage_waste.add(t.garbage_waste);
            all.size_of_stock.add(t.size_of_stock);
            all.length_of_cuts.add(t.length_of_cuts);
            all.price += t.price;
            all.count_parts += t.count_parts;
        }
        std::ostringstream faults;
        compare(faults, "used area", all.utilized_size, used);
        compare(faults, "reused scrap", all.reused_waste, reused);
        compare(faults, "discarded scrap", all.garbage_waste, garbage);
        compare(faults, "stock area", all.size_of_stock, stock);
        compare(faults, "cut length", all.length_of_cuts, cut_length);
        compare(faults, "price", all.price, price);
        if (all.count_parts != parts)
            faults << "parts " << all.count_parts << " instead of " << parts << '\n';
        if (!faults.str().empty())
            out << when << faults.str();
    }
    fn table;
    for (const t_waste_size_row& row : a.sheet_reused_waste.rows)
        table.add(fn::times_int(fn::product(row.length, row.width), row.count));
    compare(out, "reused waste table", table, reused);
    return out.str();
}

std::string demand_text(const t_parts_list& parts)
{
    std::ostringstream out;
    for (const t_part& p : parts.rows)
        out << text_of(p.length) << 'x' << text_of(p.width) << '*' << p.quantity << ' ';
    return out.str();
}

const project decimals_project{"100.5", "50.25", 2, "3.2", {{"20.57", "10.25", 3}, {"30.5", "0.57", 2}}};
const project fractions_project{"100 3/8", "50", 2, "1/8", {{"20 3/8", "10 1/2", 3}, {"3 3/8", "7", 2}}};
const project whole_project{"1000", "500", 4, "4", {{"600", "400", 2}, {"300", "200", 4}, {"100", "50", 3}}};
// A workshop's board: a kerf of 4.4, trims of 10 and a price.
const project kerf_and_trims_project{
    "2800", "2070", 3,   "4.4", {{"600", "400", 5}, {"797.8", "310", 6}, {"450.5", "1200", 2}},
    "10",   80.0,   "50"};
} // namespace

// Loading a sheet and rebuilding it without an edit gives the same numbers,
// whatever factor an earlier sheet left behind.
TEST(sheet_bridge, round_trips_are_exact)
{
    struct round_trip
    {
        const char* name;
        const project& p;
        double expected_factor;
    };
    const round_trip cases[] = {
        {"decimals", decimals_project, 100.0},
        {"fractions", fractions_project, 1000.0},
        {"whole numbers", whole_project, 1.0},
    };
    for (const round_trip& c : cases)
    {
        SCOPED_TRACE(c.name);
        planned plan(c.p);
        ASSERT_FALSE(plan.analyzer.result_sheets.empty());
        ASSERT_EQ(plan.plan_faults(), "");
        // A factor left by another sheet must not be used.
        plan.state.unit_factor = 7.0;
        plan.state.decimals = 0;
        const std::string before = sheet_text(plan.sheet());
        ASSERT_TRUE(plan.bridge->load_sheet_into_layout_editor());
        EXPECT_EQ(plan.state.unit_factor, c.expected_factor);
        plan.bridge->rebuild_sheet_from_layout_editor();
        plan.bridge->put_sheet_back();
        EXPECT_EQ(sheet_text(plan.sheet()), before);
    }
}

TEST(sheet_bridge, values_are_rounded_into_editor_units_and_a_sheet_without_a_factor_is_refused)
{
    planned plan(decimals_project);
    ASSERT_TRUE(plan.bridge->load_sheet_into_layout_editor());
    EXPECT_EQ(plan.bridge->to_editor_units(number("0.57")), 57);
    EXPECT_EQ(plan.bridge->to_editor_units(number("100.5")), 10050);
    int32_t thickness = 0;
    plan.editor.get_cutter_thickness(thickness);
    EXPECT_EQ(thickness, 320);
    EXPECT_EQ(text_of(plan.bridge->from_editor_units(57)), "0.57");

    // A third cannot be made integral by any power of ten.
    plan.sheet().wastes.at(0).top_x = number("1/3");
    const std::string before = sheet_text(plan.sheet());
    EXPECT_FALSE(plan.bridge->load_sheet_into_layout_editor());
    EXPECT_FALSE(plan.bridge->remove_cut(0));
    EXPECT_FALSE(plan.bridge->move_piece(0, 0, 0, false));
    EXPECT_EQ(sheet_text(plan.sheet()), before);
}

// Every edit keeps the material totals equal to what the sheets add up to; a
// refused move leaves the sheet and the totals alone.
TEST(sheet_bridge, material_totals_follow_accepted_and_refused_edits)
{
    planned plan(whole_project);
    ASSERT_EQ(plan.plan_faults(), "");
    const std::string totals = totals_text(plan.analyzer.sheet_material_totals);
    ASSERT_EQ(totals, fresh_totals(plan.analyzer));
    t_result_sheet& s = plan.sheet();
    ASSERT_GE(s.num_pieces(), 2);
    const fn& useful = plan.analyzer.technical_parameters->rectangular.minimal_useful_size;

    // Onto another piece: no free rectangle there.
    const std::string before = sheet_text(s);
    const t_placed_piece& other = s.pieces[0];
    EXPECT_FALSE(plan.bridge->move_piece(1, other.top_x.to_double() + 1, other.top_y.to_double() + 1, false));
    EXPECT_EQ(sheet_text(s), before);
    EXPECT_EQ(totals_text(plan.analyzer.sheet_material_totals), totals);

    // Every piece tried at every waste's corner, upright and turned.
    int moved = 0;
    for (int piece = 0; piece < s.num_pieces(); ++piece)
        for (int turned = 0; turned < 2; ++turned)
            for (int w = 0; w < s.num_wastes(); ++w)
            {
                const t_waste_piece waste = s.wastes[static_cast<std::size_t>(w)];
                const fn old_length = s.pieces[static_cast<std::size_t>(piece)].length;
                if (!plan.bridge->move_piece(piece, waste.top_x.to_double(), waste.top_y.to_double(), turned))
                    continue;
                ++moved;
                const t_placed_piece& p = s.pieces[static_cast<std::size_t>(piece)];
                EXPECT_TRUE(fn::equals(turned ? p.width : p.length, old_length));
                EXPECT_EQ(totals_text(plan.analyzer.sheet_material_totals), fresh_totals(plan.analyzer));
                EXPECT_EQ(sheet_faults(s, useful), "");
                EXPECT_EQ(plan.plan_faults(), "");
            }
    EXPECT_GT(moved, 0);

    int turned_cuts = 0;
    for (int cut = 0; cut < s.num_cuts() && turned_cuts == 0; ++cut)
    {
        const t_cut_line c = s.cuts[static_cast<std::size_t>(cut)];
        for (const fn* end : {&c.top_x, &c.bottom_x})
        {
            const double x = end->to_double(),
                         y = c.is_horizontal() ? c.top_y.to_double() : c.bottom_y.to_double();
            if (!plan.bridge->can_change_cut_direction(cut, x, y))
                continue;
            EXPECT_TRUE(plan.bridge->change_cut_direction(cut, x, y));
            ++turned_cuts;
            break;
        }
    }
    EXPECT_GT(turned_cuts, 0);
    EXPECT_EQ(totals_text(plan.analyzer.sheet_material_totals), fresh_totals(plan.analyzer));
    EXPECT_EQ(sheet_faults(s, useful), "");
    EXPECT_EQ(plan.plan_faults(), "");

    // Removing every cut the editor lets go of (the pieces keep the others).
    for (int cut = s.num_cuts() - 1; cut >= 0; --cut)
        if (plan.bridge->can_remove_cut(cut))
            plan.bridge->remove_cut(cut);
    EXPECT_EQ(totals_text(plan.analyzer.sheet_material_totals), fresh_totals(plan.analyzer));
    EXPECT_EQ(sheet_faults(s, useful), "");
    EXPECT_EQ(plan.plan_faults(), "");
}

TEST(sheet_bridge, deleting_pieces_keeps_the_demand_list_right)
{
    planned plan(whole_project);
    t_analyzer& a = plan.analyzer;
    t_result_sheet& s = plan.sheet();
    t_parts_list& parts = *a.parts;

    // A row losing its last units goes; later rows move up on every sheet.
    const int32_t row = s.pieces[0].demand_index;
    ASSERT_GE(row, 0);
    parts.rows[static_cast<std::size_t>(row)].quantity = s.quantity;
    std::vector<std::vector<int32_t>> expected;
    for (const t_result_sheet& sheet : a.result_sheets)
    {
        expected.emplace_back();
        for (const t_placed_piece& p : sheet.pieces)
            expected.back().push_back(p.demand_index == row  ? -1
                                      : p.demand_index > row ? p.demand_index - 1
                                                             : p.demand_index);
    }
    // The sheet's last piece takes the removed one's place.
    expected[0][0] = expected[0].back();
    expected[0].pop_back();
    // Bars and true-shape sheets name the same rows.
    a.result_bars.resize(1);
    a.result_bars[0].pieces.resize(3);
    a.result_true_shape_sheets.resize(1);
    a.result_true_shape_sheets[0].pieces.resize(3);
    for (int k = 0; k < 3; ++k)
    {
        a.result_bars[0].pieces[k].demand_index = row - 1 + k;
        a.result_true_shape_sheets[0].pieces[k].demand_index = row - 1 + k;
    }
    const int rows_before = parts.count();
    plan.state.selected_piece_index = 0;
    int32_t remaining = 99;
    EXPECT_EQ(plan.bridge->remove_selected_piece_from_sheet(remaining), row);
    EXPECT_EQ(remaining, 0);
    EXPECT_EQ(parts.count(), rows_before - 1);
    EXPECT_TRUE(plan.state.parts_modified);
    EXPECT_EQ(plan.state.selected_piece_index, -1);
    for (std::size_t sheet = 0; sheet < a.result_sheets.size(); ++sheet)
    {
        std::vector<int32_t> got;
        for (const t_placed_piece& p : a.result_sheets[sheet].pieces)
            got.push_back(p.demand_index);
        EXPECT_EQ(got, expected[sheet]) << "sheet " << sheet;
    }
    for (int k = 0; k < 3; ++k)
    {
        const int32_t renumbered = k == 0 ? row - 1 : k == 1 ? -1 : row;
        EXPECT_EQ(a.result_bars[0].pieces[k].demand_index, renumbered);
        EXPECT_EQ(a.result_true_shape_sheets[0].pieces[k].demand_index, renumbered);
    }
    EXPECT_EQ(totals_text(a.sheet_material_totals), fresh_totals(a));
    EXPECT_EQ(sheet_faults(s, a.technical_parameters->rectangular.minimal_useful_size), "");

    // Fewer units asked for than the sheet holds: the row goes at 0, never below.
    ASSERT_GT(s.num_pieces(), 0);
    const int32_t next = s.pieces[0].demand_index;
    ASSERT_GE(next, 0);
    s.quantity = 3;
    parts.rows[static_cast<std::size_t>(next)].quantity = 1;
    a.sheet_material_totals = totals_of(a);
    plan.state.selected_piece_index = 0;
    EXPECT_EQ(plan.bridge->remove_selected_piece_from_sheet(remaining), next);
    EXPECT_EQ(remaining, 0);
    for (const t_part& p : parts.rows)
        EXPECT_GE(p.quantity, 0);
    EXPECT_EQ(sheet_faults(s, a.technical_parameters->rectangular.minimal_useful_size), "");

    // Nothing selected: nothing happens.
    plan.state.selected_piece_index = 500;
    EXPECT_EQ(plan.bridge->remove_selected_piece_from_sheet(remaining), -2);
    // A booked plan's pieces name the rows kept for its undo: no demand changes.
    a.result_bars.clear();
    a.result_true_shape_sheets.clear();
    ASSERT_EQ(a.apply_solution(), apply_result_applied);
    const std::string booked = demand_text(parts);
    const int pieces = s.num_pieces();
    plan.state.selected_piece_index = 0;
    EXPECT_EQ(plan.bridge->remove_selected_piece_from_sheet(remaining), -2);
    plan.state.selected_waste_index = 0;
    t_part part = sized_part("1", "1");
    int32_t inserted_row = 0;
    EXPECT_EQ(plan.bridge->insert_piece_into_sheet(part, inserted_row), insert_piece_editor_not_normal);
    EXPECT_EQ(demand_text(parts), booked);
    EXPECT_EQ(s.num_pieces(), pieces);
    a.undo_apply_solution();
    EXPECT_EQ(totals_text(a.sheet_material_totals), fresh_totals(a));
}

// A piece naming no row, or a row past the list, is removed from the sheet
// and leaves the demand list alone.
TEST(sheet_bridge, deleting_a_piece_of_no_listed_row_keeps_the_demand_list)
{
    struct stale_row
    {
        const char* name;
        int32_t past_the_list; // added to the number of rows; -1: the row -1 itself
    };
    const stale_row cases[] = {
        {"no row", -1},
        {"the row just past the list", 0},
        {"a row far past the list", 5},
    };
    for (const stale_row& c : cases)
    {
        SCOPED_TRACE(c.name);
        planned plan(whole_project);
        t_result_sheet& s = plan.sheet();
        t_parts_list& parts = *plan.analyzer.parts;
        ASSERT_GT(s.num_pieces(), 0);
        s.pieces[0].demand_index = c.past_the_list < 0 ? -1 : parts.count() + c.past_the_list;
        const std::string demand = demand_text(parts);
        const int pieces = s.num_pieces();
        plan.state.selected_piece_index = 0;
        int32_t remaining = 99;
        EXPECT_EQ(plan.bridge->remove_selected_piece_from_sheet(remaining), -1);
        EXPECT_EQ(remaining, -1);
        EXPECT_EQ(demand_text(parts), demand);
        EXPECT_EQ(s.num_pieces(), pieces - 1);
        EXPECT_FALSE(plan.state.parts_modified);
    }
}

namespace
{
// The first waste at least as long and as wide as the part, or -1.
int first_waste_taking(const t_result_sheet& s, const t_part& part)
{
    for (int w = 0; w < s.num_wastes(); ++w)
        if (fn::greater_or_equal(s.wastes[w].length, part.length) &&
            fn::greater_or_equal(s.wastes[w].width, part.width))
            return w;
    return -1;
}
} // namespace

// Inserting a piece into a waste of the first sheet, each case on a plan of
// its own: what the bridge answers, the row the piece names, and what becomes
// of the sheet, the demand list and the selection.
TEST(sheet_bridge, inserting_pieces_keeps_the_demand_list_right)
{
    enum class row_named
    {
        none,        // refused: nothing changes but, maybe, the selection
        last_listed, // a part like the last listed one raises that row
        appended     // a new part is appended to the list
    };
    struct insertion
    {
        const char* name;
        const char* length; // nullptr: the size of the last listed part
        const char* width;
        t_insert_piece_result expected;
        row_named row;
        int32_t selection_after; // the selected waste afterwards
    };
    const insertion cases[] = {
        {"larger than any waste", "2000", "10", insert_piece_does_not_fit, row_named::none, 0},
        {"not scalable", "10 1/3", "10", insert_piece_not_scalable, row_named::none, -1},
        {"like a listed part", nullptr, nullptr, insert_piece_done, row_named::last_listed, -1},
        {"a new part", "4.35", "20", insert_piece_done, row_named::appended, -1},
    };
    for (const insertion& c : cases)
    {
        SCOPED_TRACE(c.name);
        planned plan(whole_project);
        t_analyzer& a = plan.analyzer;
        t_result_sheet& s = plan.sheet();
        t_parts_list& parts = *a.parts;
        ASSERT_GT(s.num_wastes(), 0);

        const int32_t listed = parts.count() - 1;
        t_part part = c.length != nullptr ? sized_part(c.length, c.width) : t_part();
        if (c.length == nullptr)
        {
            part.length = parts.rows[static_cast<std::size_t>(listed)].length;
            part.width = parts.rows[static_cast<std::size_t>(listed)].width;
        }
        // A label and a colour make a part new even where its size is listed.
        if (c.row == row_named::appended)
        {
            part.label = "new";
            part.color = 255;
        }
        // A refusal is asked of the first waste, an insertion of the first
        // that takes the piece.
        plan.state.selected_waste_index = 0;
        if (c.row != row_named::none)
        {
            plan.state.selected_waste_index = first_waste_taking(s, part);
            ASSERT_GE(plan.state.selected_waste_index, 0);
        }
        const std::string sheet = sheet_text(s), demand = demand_text(parts);
        const std::string totals = totals_text(a.sheet_material_totals);
        const int rows = parts.count();
        const int pieces = s.num_pieces();
        const int32_t listed_quantity = parts.rows[static_cast<std::size_t>(listed)].quantity;

        int32_t row = 7;
        EXPECT_EQ(plan.bridge->insert_piece_into_sheet(part, row), c.expected);
        EXPECT_EQ(plan.state.selected_waste_index, c.selection_after);
        switch (c.row)
        {
        case row_named::none:
            EXPECT_EQ(row, -1);
            EXPECT_EQ(sheet_text(s), sheet);
            EXPECT_EQ(demand_text(parts), demand);
            EXPECT_EQ(totals_text(a.sheet_material_totals), totals);
            continue;
        case row_named::last_listed:
            EXPECT_EQ(row, listed);
            EXPECT_EQ(parts.count(), rows);
            EXPECT_EQ(parts.rows[static_cast<std::size_t>(listed)].quantity, listed_quantity + s.quantity);
            break;
        case row_named::appended:
            EXPECT_EQ(row, rows);
            EXPECT_EQ(parts.count(), rows + 1);
            EXPECT_EQ(plan.state.unit_factor, 100.0);
            EXPECT_EQ(s.pieces.back().color, 255);
            EXPECT_STREQ(s.pieces.back().label.c_str(), "new");
            break;
        }
        ASSERT_EQ(s.num_pieces(), pieces + 1);
        const t_placed_piece& p = s.pieces.back();
        EXPECT_EQ(p.demand_index, row);
        EXPECT_EQ(text_of(p.length), text_of(part.length));
        EXPECT_TRUE(plan.state.parts_modified);
        EXPECT_EQ(totals_text(a.sheet_material_totals), fresh_totals(a));
        EXPECT_EQ(sheet_faults(s, a.technical_parameters->rectangular.minimal_useful_size), "");
        EXPECT_EQ(plan.plan_faults(), "");
    }
}

// The demand is saved as a parts file and the plan with its project: an
// insertion whose part would be the demand's 100 001st row, or that would
// give the plan more pieces, cuts or offcuts than a project file takes, is
// refused and changes nothing; one whose part joins a listed row is taken at
// the bound. An insertion adds a piece and at most two cuts and two offcuts:
// each of the plan's bounds shows as the last count taken and the first
// refused.
TEST(sheet_bridge, insertions_keep_to_what_the_parts_and_project_files_take)
{
    using t_count = int (t_result_sheet::*)() const;
    const t_count counts[] = {&t_result_sheet::num_pieces, &t_result_sheet::num_cuts,
                              &t_result_sheet::num_wastes};
    const struct
    {
        const char* name;
        bool new_part;
        int64_t parts; // rows of the demand before the insertion
        // The plan's pieces, cuts and offcuts before the insertion, in that
        // order, a sheet added to hold them; 0 leaves the planned count.
        int64_t held[3];
        t_insert_piece_result expected;
    } cases[] = {
        {"a new part at the rows' bound", true, max_file_units, {0, 0, 0}, insert_piece_past_the_parts_rows},
        {"a new part a row below it", true, max_file_units - 1, {0, 0, 0}, insert_piece_done},
        {"a listed part at the rows' bound", false, max_file_units, {0, 0, 0}, insert_piece_done},
        {"pieces at their bound", false, 0, {max_project_pieces, 0, 0}, insert_piece_past_the_plan_elements},
        {"pieces one below it", false, 0, {max_project_pieces - 1, 0, 0}, insert_piece_done},
        {"cuts one below their bound",
         false,
         0,
         {0, max_project_cuts - 1, 0},
         insert_piece_past_the_plan_elements},
        {"cuts two below it", false, 0, {0, max_project_cuts - 2, 0}, insert_piece_done},
        {"offcuts one below their bound",
         false,
         0,
         {0, 0, max_project_wastes - 1},
         insert_piece_past_the_plan_elements},
        {"offcuts two below it", false, 0, {0, 0, max_project_wastes - 2}, insert_piece_done},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        planned plan(whole_project);
        t_analyzer& a = plan.analyzer;
        t_parts_list& parts = *a.parts;
        const int32_t listed = parts.count() - 1;
        t_part part = parts.rows[static_cast<std::size_t>(listed)];
        part.quantity = 1;
        if (c.new_part)
            part.label = "new";
        t_part other = part;
        other.label = "other";
        parts.rows.resize(std::max<std::size_t>(parts.rows.size(), static_cast<std::size_t>(c.parts)), other);
        const auto in_plan = [&a](t_count count)
        {
            int64_t held = 0;
            for (const t_result_sheet& s : a.result_sheets)
                held += (s.*count)();
            return held;
        };
        if (std::any_of(std::begin(c.held), std::end(c.held), [](int64_t held) { return held > 0; }))
        {
            // Elements the checks count and the insertion never looks at.
            t_result_sheet full = a.result_sheets[0];
            const auto fill = [&c, &counts, &in_plan](auto& elements, int k)
            {
                if (c.held[k] > 0)
                    elements.resize(static_cast<std::size_t>(c.held[k] - in_plan(counts[k])));
            };
            fill(full.pieces, 0);
            fill(full.cuts, 1);
            fill(full.wastes, 2);
            a.result_sheets.push_back(full);
            plan.show(0);
            for (int k = 0; k < 3; ++k)
                if (c.held[k] > 0)
                {
                    ASSERT_EQ(in_plan(counts[k]), c.held[k]);
                }
        }
        t_result_sheet& s = plan.sheet();
        plan.state.selected_waste_index = first_waste_taking(s, part);
        ASSERT_GE(plan.state.selected_waste_index, 0);
        const std::string sheet = sheet_text(s);
        const int rows = parts.count();
        const int32_t listed_quantity = parts.rows[static_cast<std::size_t>(listed)].quantity;

        int32_t row = 7;
        EXPECT_EQ(plan.bridge->insert_piece_into_sheet(part, row), c.expected);
        if (c.expected == insert_piece_done)
        {
            EXPECT_EQ(row, c.new_part ? rows : listed);
            EXPECT_EQ(parts.count(), c.new_part ? rows + 1 : rows);
            EXPECT_LE(parts.count(), max_file_units);
            EXPECT_LE(in_plan(&t_result_sheet::num_pieces), max_project_pieces);
            EXPECT_LE(in_plan(&t_result_sheet::num_cuts), max_project_cuts);
            EXPECT_LE(in_plan(&t_result_sheet::num_wastes), max_project_wastes);
            continue;
        }
        EXPECT_EQ(row, -1);
        EXPECT_EQ(sheet_text(s), sheet);
        EXPECT_EQ(parts.count(), rows);
        EXPECT_EQ(parts.rows[static_cast<std::size_t>(listed)].quantity, listed_quantity);
        EXPECT_FALSE(plan.state.parts_modified);
    }
}

// After every accepted move, insertion and deletion on a board with a kerf
// and trims, the sheet's totals and the plan's statistics are what its
// geometry gives; a deleted piece inserted again into its place gives back
// the sheet's figures.
TEST(sheet_bridge, statistics_after_hand_edits_equal_a_fresh_computation)
{
    planned plan(kerf_and_trims_project);
    t_analyzer& a = plan.analyzer;
    const fn useful = a.technical_parameters->rectangular.minimal_useful_size;
    t_result_sheet& s = plan.sheet();
    ASSERT_EQ(plan.plan_faults(), "");
    ASSERT_EQ(sheet_faults(s, useful), "");
    ASSERT_EQ(statistics_faults(a), "");
    const int edits_of_each = 6;

    // The offcuts reach over the far trims: every place is tried, and the
    // editor keeps what it takes clear of them.
    int moved = 0;
    for (int piece = 0; piece < s.num_pieces() && moved < edits_of_each; ++piece)
        for (int w = 0; w < s.num_wastes() && moved < edits_of_each; ++w)
        {
            const t_waste_piece waste = s.wastes[static_cast<std::size_t>(w)];
            if (!plan.bridge->move_piece(piece, waste.top_x.to_double(), waste.top_y.to_double(), false))
                continue;
            ++moved;
            SCOPED_TRACE("move " + std::to_string(moved));
            EXPECT_EQ(sheet_faults(s, useful), "");
            EXPECT_EQ(statistics_faults(a), "");
            EXPECT_EQ(plan.plan_faults(), "");
        }
    EXPECT_GT(moved, 0);

    int inserted = 0;
    for (int w = 0; w < s.num_wastes() && inserted < edits_of_each; ++w)
    {
        t_part part = sized_part("120.4", "60");
        plan.state.selected_waste_index = w;
        int32_t row = -1;
        if (plan.bridge->insert_piece_into_sheet(part, row) != insert_piece_done)
            continue;
        ++inserted;
        SCOPED_TRACE("insertion " + std::to_string(inserted));
        EXPECT_EQ(sheet_faults(s, useful), "");
        EXPECT_EQ(statistics_faults(a), "");
        EXPECT_EQ(plan.plan_faults(), "");
    }
    EXPECT_GT(inserted, 0);

    // The last inserted piece deleted and inserted again into the offcut its
    // place went to: the sheet, the demand and the totals are as before.
    {
        SCOPED_TRACE("deletion and insertion again");
        const std::string sheet = sheet_text(s), demand = demand_text(*a.parts);
        const std::string totals = totals_text(a.sheet_material_totals);
        const t_placed_piece piece = s.pieces.back();
        plan.state.selected_piece_index = s.num_pieces() - 1;
        int32_t remaining = 0;
        ASSERT_NE(plan.bridge->remove_selected_piece_from_sheet(remaining), -2);
        EXPECT_EQ(sheet_faults(s, useful), "");
        EXPECT_EQ(statistics_faults(a), "");
        plan.state.selected_waste_index = -1;
        for (int w = 0; w < s.num_wastes(); ++w)
            if (fn::equals(s.wastes[w].top_x, piece.top_x) && fn::equals(s.wastes[w].top_y, piece.top_y))
                plan.state.selected_waste_index = w;
        ASSERT_GE(plan.state.selected_waste_index, 0);
        t_part part = sized_part("120.4", "60");
        int32_t row = -1;
        ASSERT_EQ(plan.bridge->insert_piece_into_sheet(part, row), insert_piece_done);
        EXPECT_EQ(sheet_text(s), sheet);
        EXPECT_EQ(demand_text(*a.parts), demand);
        EXPECT_EQ(totals_text(a.sheet_material_totals), totals);
    }

    for (int deleted = 1; deleted <= edits_of_each && s.num_pieces() > 1; ++deleted)
    {
        SCOPED_TRACE("deletion " + std::to_string(deleted));
        plan.state.selected_piece_index = 0;
        int32_t remaining = 0;
        ASSERT_NE(plan.bridge->remove_selected_piece_from_sheet(remaining), -2);
        EXPECT_EQ(sheet_faults(s, useful), "");
        EXPECT_EQ(statistics_faults(a), "");
        EXPECT_EQ(plan.plan_faults(), "");
    }
}

// The offcuts of a trimmed board run through its bottom and right trims: a
// piece moved or inserted there keeps clear of them, and one that could only
// lie across a trim is refused with nothing changed. Each case on a fresh
// copy of the hand-laid plan.
TEST(sheet_bridge, moves_and_insertions_keep_clear_of_the_trims)
{
    struct edit
    {
        const char* name;
        // A move of piece `index` to the corner (x, y), or an insertion of a
        // piece of length x width into offcut `index`.
        bool insertion;
        int index;
        const char* x;
        const char* y;
        const char* length;
        const char* width;
        // The edited piece afterwards, as pieces_at writes it; "" refused.
        const char* placed;
    };
    const edit cases[] = {
        {"C into O3, as wide as C up to the right edge", false, trimmed_plan_c, "1800", "10", "", "", ""},
        {"C turned into O3, narrower than it inside the trim", false, trimmed_plan_c, "1800", "10", "150",
         "200", "1800,10 150x200"},
        {"C into the right half of O1, pushed clear of the right trim", false, trimmed_plan_c, "1500",
         "818.8", "", "", "1790,818.8 200x150"},
        {"C into the left end of O1", false, trimmed_plan_c, "10", "818.8", "", "", "10,818.8 200x150"},
        {"C into the lower right corner of its column, clear of the right trim", false, trimmed_plan_c,
         "1990", "800", "", "", "1790,664.4 200x150"},
        {"900 x 175 into O1, 181.2 high down to the bottom edge", true, trimmed_plan_o1, "", "", "900", "175",
         ""},
        {"900 x 171.2 into O1, as high as it is inside the trim", true, trimmed_plan_o1, "", "", "900",
         "171.2", "10,818.8 900x171.2"},
        {"190 x 100 into O3, as wide as it is inside the trim", true, trimmed_plan_o3, "", "", "190", "100",
         "1800,10 190x100"},
        {"200 x 100 into O3", true, trimmed_plan_o3, "", "", "200", "100", ""},
    };
    for (const edit& c : cases)
    {
        SCOPED_TRACE(c.name);
        planned plan(lay_trimmed_sheet_plan);
        ASSERT_EQ(plan.plan_faults(), "");
        t_analyzer& a = plan.analyzer;
        t_result_sheet& s = plan.sheet();
        const fn& useful = a.technical_parameters->rectangular.minimal_useful_size;
        ASSERT_EQ(sheet_faults(s, useful), "");
        const std::string sheet = sheet_text(s), demand = demand_text(*a.parts);
        const std::string totals = totals_text(a.sheet_material_totals);

        bool done = false;
        int edited = c.index;
        if (c.insertion)
        {
            plan.state.selected_waste_index = c.index;
            t_part part = sized_part(c.length, c.width);
            int32_t row = -1;
            const int32_t result = plan.bridge->insert_piece_into_sheet(part, row);
            EXPECT_TRUE(result == insert_piece_done || result == insert_piece_does_not_fit) << result;
            done = result == insert_piece_done;
            edited = s.num_pieces() - 1;
        }
        else
        {
            const bool turned = c.length[0] != 0;
            done = plan.bridge->move_piece(c.index, number(c.x).to_double(), number(c.y).to_double(), turned);
        }

        if (c.placed[0] == 0)
        {
            EXPECT_FALSE(done);
            EXPECT_EQ(sheet_text(s), sheet);
            EXPECT_EQ(demand_text(*a.parts), demand);
            EXPECT_EQ(totals_text(a.sheet_material_totals), totals);
            continue;
        }
        ASSERT_TRUE(done);
        const t_placed_piece& p = s.pieces.at(static_cast<std::size_t>(edited));
        EXPECT_EQ(text_of(p.top_x) + ',' + text_of(p.top_y) + ' ' + text_of(p.length) + 'x' +
                      text_of(p.width),
                  c.placed);
        EXPECT_EQ(sheet_faults(s, useful), "");
        EXPECT_EQ(totals_text(a.sheet_material_totals), fresh_totals(a));
        EXPECT_EQ(plan.plan_faults(), "");
    }
}

// A plan read from a saved project with a cut of 0: on its second sheet
// (1830 x 915, "Offcut") the offcuts share edges, so an offcut's corner also
// lies on a neighbour's edge. Each insertion goes into the offcut chosen, at
// its corner, or is refused with nothing changed; the repro of a piece put
// into the neighbour (700,150)-(900,915) instead of (900,450)-(1150,915) is
// the fifth.
TEST(sheet_bridge, an_inserted_piece_goes_into_the_chosen_offcut_whose_corner_its_neighbours_share)
{
    const auto lay = [](t_analyzer& a)
    {
        const char* root = std::getenv("QUIL_TEST_DATA");
        t_project_content content;
        content.parts = a.parts.get();
        content.stock = a.stock.get();
        content.technical = a.technical_parameters.get();
        content.result_sheets = &a.result_sheets;
        t_project_load_choice choice;
        choice.parts = choice.stock = choice.technical = choice.rectangular_results = true;
        const t_file_result loaded = load_project_file(std::string(root ? root : "tests/data") +
                                                           "/editor/two_wastes_sharing_an_edge.xml",
                                                       content, choice);
        ASSERT_TRUE(loaded) << loaded.message;
        // A saved plan names no piece's part row; the labels, one per row
        // here, link them, so that the plan checker sees the demand.
        for (t_result_sheet& sheet : a.result_sheets)
            for (t_placed_piece& piece : sheet.pieces)
                for (int row = 0; row < a.parts->count(); ++row)
                    if (a.parts->rows[static_cast<std::size_t>(row)].label.equals(piece.label))
                        piece.demand_index = row;
        a.compute_sheet_statistics();
    };
    const planned loaded(lay);
    ASSERT_EQ(loaded.analyzer.result_sheets.size(), 2u);
    const t_result_sheet& offcut = loaded.analyzer.result_sheets[1];
    ASSERT_STREQ(offcut.board.label.c_str(), "Offcut");
    ASSERT_EQ(offcut.num_wastes(), 7);
    for (int w = 0; w < offcut.num_wastes(); ++w)
    {
        const t_waste_piece& waste = offcut.wastes[static_cast<std::size_t>(w)];
        SCOPED_TRACE("offcut " + text_of(waste.top_x) + ',' + text_of(waste.top_y) + ' ' +
                     text_of(waste.length) + 'x' + text_of(waste.width));
        planned plan(lay);
        plan.show(1);
        t_analyzer& a = plan.analyzer;
        t_result_sheet& s = plan.sheet();
        const std::string sheet = sheet_text(s), demand = demand_text(*a.parts);
        const std::string totals = totals_text(a.sheet_material_totals);
        plan.state.selected_waste_index = w;
        t_part part = sized_part("150", "100");
        int32_t row = -1;
        const int32_t result = plan.bridge->insert_piece_into_sheet(part, row);
        const bool takes =
            fn::greater_or_equal(waste.length, part.length) && fn::greater_or_equal(waste.width, part.width);
        if (!takes)
        {
            EXPECT_EQ(result, insert_piece_does_not_fit);
            EXPECT_EQ(sheet_text(s), sheet);
            EXPECT_EQ(demand_text(*a.parts), demand);
            EXPECT_EQ(totals_text(a.sheet_material_totals), totals);
            continue;
        }
        ASSERT_EQ(result, insert_piece_done);
        const t_placed_piece& p = s.pieces.back();
        EXPECT_EQ(text_of(p.top_x) + ',' + text_of(p.top_y) + ' ' + text_of(p.length) + 'x' +
                      text_of(p.width),
                  text_of(waste.top_x) + ',' + text_of(waste.top_y) + " 150x100");
        EXPECT_EQ(sheet_faults(s, a.technical_parameters->rectangular.minimal_useful_size), "");
        EXPECT_EQ(plan.plan_faults(), "");
    }
}

// The window plans what its tables show as one material: a piece inserted
// on such a sheet joins the demand row it is alike with there, and the row
// keeps the material it holds for its file.
TEST(sheet_bridge, a_piece_inserted_on_a_sheet_planned_as_one_material_joins_the_row_it_is_alike_with)
{
    planned plan(
        [](t_analyzer& a)
        {
            a.plan_table_rows_as_one_material = true;
            a.technical_parameters->rectangular.optimization_level = 1;
            a.technical_parameters->rectangular.random_seed = 1;
            t_stock_item board;
            board.length = number("1000");
            board.width = number("800");
            board.quantity = 1;
            board.material = "Eiche 19";
            a.stock->rows = {board};
            t_part part = sized_part("300", "200");
            part.quantity = 1;
            part.material = "Melamina blanca 16";
            a.parts->rows = {part};
            a.prepare_run();
            a.run(nullptr);
        });
    t_analyzer& a = plan.analyzer;
    ASSERT_EQ(a.result_sheets.size(), 1u);
    t_result_sheet& s = plan.sheet();
    ASSERT_STREQ(s.board.material.c_str(), "");
    for (int w = 0; w < s.num_wastes() && plan.state.selected_waste_index < 0; ++w)
        if (fn::greater_or_equal(s.wastes[static_cast<std::size_t>(w)].length, number("300")) &&
            fn::greater_or_equal(s.wastes[static_cast<std::size_t>(w)].width, number("200")))
            plan.state.selected_waste_index = w;
    ASSERT_GE(plan.state.selected_waste_index, 0);

    t_part part = sized_part("300", "200");
    int32_t row = -1;
    ASSERT_EQ(plan.bridge->insert_piece_into_sheet(part, row), insert_piece_done);
    EXPECT_EQ(row, 0);
    ASSERT_EQ(a.parts->count(), 1);
    EXPECT_EQ(a.parts->rows[0].quantity, 2);
    EXPECT_STREQ(a.parts->rows[0].material.c_str(), "Melamina blanca 16");
    EXPECT_STREQ(a.stock->rows[0].material.c_str(), "Eiche 19");
    EXPECT_EQ(plan.plan_faults(), "");
}
