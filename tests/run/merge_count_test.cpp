// Rows that differ only in one field the comparison takes (each side of
// the trims and of the grinding, each corner of a cut), that all name one
// stock row, or whose equal rows are too full to take them, are found
// through the index without being compared with every earlier row: the rows
// handed to the comparisons stay a few per row, where a walk of every
// earlier row hands over some n * n / 2. The sizes are small; how long the
// searches take at the sizes of a project is measured in bench/results_bench.

#include "run_test_support.h"

#include "model/row_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace
{

typedef t_fractional_number fn;

// With 400 rows a walk of every earlier row hands over 400 * 399 / 2 = 79800 rows, far above the
// limit of 8 * 400 = 3200 in the test, so the two cannot be confused.
const int rows = 400;

// Gives 0 for k = 0 and 0.399 for the last row, so the values differ from row to row but stay well
// below one unit.
t_fractional_number thousandths(int k)
{
    fn value;
    value.from_double(k * 0.001);
    return value;
}

// Sheets of one piece each from the stock row 0, which holds them all.
void sheets_of_one_piece(t_analyzer& a)
{
    // The stock row holds as many sheets as there are results, so each sheet can name row 0
    // without running out of stock.
    a.stock->rows = {make_stock("2000", "1000", rows, "oak")};
    a.parts->rows = {make_part("300", "200", rows, "oak")};
    for (int k = 0; k < rows; ++k)
    {
        a.result_sheets.push_back(sheet_of(*a.stock, 0, 1));
        a.result_sheets.back().pieces = {piece_of(a.parts->rows[0], 0, "0", "0")};
    }
}

// The four sides of trims and grinding: a key that leaves one out files
// the rows told apart by it in one cell.
struct t_side
{
    const char* name;
    // Pointers to members let one case body serve the four sides: the side picks the field that is
    // changed and the rest of the row stays equal.
    fn t_trim::*trim;
    fn t_grinding::*grinding;
};
const t_side sides[] = {{"top", &t_trim::top, &t_grinding::top},
                        {"left", &t_trim::left, &t_grinding::left},
                        {"bottom", &t_trim::bottom, &t_grinding::bottom},
                        {"right", &t_trim::right, &t_grinding::right}};

void sheets_told_by_trims(t_analyzer& a, const t_side& side)
{
    sheets_of_one_piece(a);
    // The trim is changed on the board of the result sheet and not in the stock row, so the sheets
    // still all name row 0 and differ in nothing else.
    for (int k = 0; k < rows; ++k)
        a.result_sheets[static_cast<std::size_t>(k)].board.trim.*side.trim = thousandths(k);
}

// One sheet of pieces of one part size, each ground on one side by its own
// amount, and a part row for each (the rows last to first, so that no row
// is used up before a walk reaches it).
void pieces_told_by_grinding(t_analyzer& a, const t_side& side)
{
    a.stock->rows = {make_stock("2000", "1000", 1, "oak")};
    a.result_sheets = {sheet_of(*a.stock, 0, 1)};
    for (int k = 0; k < rows; ++k)
    {
        t_part part = make_part("20", "10", 1, "oak");
        part.grinding.*side.grinding = thousandths(k);
        // Inserting at the front reverses the order: piece 0 belongs to the last row and piece 399
        // to row 0.
        a.parts->rows.insert(a.parts->rows.begin(), part);
        a.result_sheets[0].pieces.push_back(piece_of(part, 0, "0", "0"));
        // The grinding is set on the placed piece itself, so that it equals that of its part row.
        a.result_sheets[0].pieces.back().grinding = part.grinding;
    }
}

// Part rows alike but for one value compared within the tolerance.
std::vector<t_part> parts_told_by(const std::function<void(t_part&, int)>& change)
{
    // The rows start out equal and the callback gets each one with its number k, so whatever it
    // sets is the only difference between them.
    std::vector<t_part> parts;
    for (int k = 0; k < rows; ++k)
    {
        parts.push_back(make_part("20", "10", 1, "oak"));
        change(parts.back(), k);
    }
    return parts;
}

// The merged rows are dropped: only the number of rows offered to the comparisons on the way
// matters. The vector is declared before the merger, which works on it.
template <class T> void merge(const std::vector<T>& input)
{
    std::vector<T> merged;
    t_row_merger<T> merger(merged);
    for (const T& row : input)
        merger.add(row, row.quantity);
}

// A square whose last corner lies a thousandth further out for every k.
std::unique_ptr<t_shape_with_holes> outline_of(int k)
{
    auto outline = std::make_unique<t_shape_with_holes>();
    outline->main_shape->polygon = std::make_unique<t_polygon>();
    t_polygon& polygon = *outline->main_shape->polygon;
    polygon.resize(4);
    polygon.vertices = {t_vertex(0, 0), t_vertex(10, 0), t_vertex(10, 10), t_vertex(0, 10 + k * 0.001)};
    // Has to follow the assignment of the corners. The area changes with k too, from 100 for k = 0
    // to about 102 for the last row.
    polygon.compute_area();
    return outline;
}

// Kept as two steps because the test resets its counter between them: what make does is not
// counted, what run does is. Both are functions, so the table holds no analyzer and each test
// builds its own.
struct t_count_case
{
    std::string what;
    std::function<void(t_analyzer&)> make;
    std::function<void(t_analyzer&)> run;
    // The search must go through the index: at least a row per row.
    bool through_the_index = false;
};

std::string named(const char* what, const char* name)
{
    return std::string(what) + " " + name;
}

// Cases told apart by one side of the trims or of the grinding.
void add_side_cases(std::vector<t_count_case>& cases, const t_side& side)
{
    // The side is captured by value, as these lambdas are stored in cases that outlive this call.
    const auto by_trims = [side](t_analyzer& a) { sheets_told_by_trims(a, side); };
    const auto by_grinding = [side](t_analyzer& a) { pieces_told_by_grinding(a, side); };
    cases.push_back({named("statistics of pieces differing only in grinding on the", side.name),
                     [side](t_analyzer& a)
                     {
                         pieces_told_by_grinding(a, side);
                         // Without part rows the statistics have only the placed pieces to go by.
                         a.parts->rows.clear();
                     },
                     [](t_analyzer& a) { a.compute_sheet_statistics(); }});
    cases.push_back({named("statistics of sheets differing only in the board trim on the", side.name),
                     by_trims, [](t_analyzer& a) { a.compute_sheet_statistics(); }});
    cases.push_back({named("grouping of sheets differing only in the board trim on the", side.name), by_trims,
                     [](t_analyzer& a) { a.group_result_sheets(); }});
    cases.push_back({named("grouping of sheets differing only in their piece's grinding on the", side.name),
                     [side](t_analyzer& a)
                     {
                         sheets_of_one_piece(a);
                         // Boards, part sizes and places stay equal, so two sheets can be told
                         // apart only by looking at the grinding of their pieces.
                         for (int k = 0; k < rows; ++k)
                             a.result_sheets[static_cast<std::size_t>(k)].pieces[0].grinding.*side.grinding =
                                 thousandths(k);
                     },
                     [](t_analyzer& a) { a.group_result_sheets(); }});
    cases.push_back({named("Accept of offcuts differing only in the trim on the", side.name),
                     [side](t_analyzer& a)
                     {
                         sheets_told_by_trims(a, side);
                         // The whole board: the offcut keeps every trim.
                         for (t_result_sheet& sheet : a.result_sheets)
                             sheet.wastes = {waste_of("0", "0", "2000", "1000")};
                     },
                     [](t_analyzer& a) { a.apply_solution(); }});
    cases.push_back(
        {named("Accept of pieces differing only in grinding, each of its own row, on the", side.name),
         by_grinding, [](t_analyzer& a) { a.apply_solution(); }});
    // The analyzer plays no part in the merge cases: make is empty, and the rows are built and
    // merged inside run.
    cases.push_back({named("merge of stock rows differing only in the trim on the", side.name),
                     [](t_analyzer&) {},
                     [side](t_analyzer&)
                     {
                         std::vector<t_stock_item> stock(rows, make_stock("20", "10", 1, "oak"));
                         for (int k = 0; k < rows; ++k)
                             stock[static_cast<std::size_t>(k)].trims.*side.trim = thousandths(k);
                         merge(stock);
                     }});
    cases.push_back(
        {named("merge of part rows differing only in grinding on the", side.name), [](t_analyzer&) {},
         [side](t_analyzer&) {
             merge(parts_told_by([side](t_part& p, int k) { p.grinding.*side.grinding = thousandths(k); }));
         }});
}

// Sheets of one piece and one cut, told apart by one corner of the cut.
void add_cut_case(std::vector<t_count_case>& cases, const char* corner_name, fn t_cut_line::*corner)
{
    cases.push_back({named("grouping of sheets differing only in their cut's", corner_name),
                     [corner](t_analyzer& a)
                     {
                         sheets_of_one_piece(a);
                         for (int k = 0; k < rows; ++k)
                         {
                             t_cut_line cut;
                             // A straight cut at x = 300, the right edge of the piece, down to y =
                             // 1000, the width of the board.
                             cut.top_x = cut.bottom_x = number("300");
                             cut.bottom_y = number("1000");
                             // Added to what the corner already holds, so one body serves the four
                             // corners: a top x goes from 300 to 300.399, a bottom y from 1000 to
                             // 1000.399. For k = 0 the cut is unchanged.
                             cut.*corner = fn::sum(cut.*corner, thousandths(k));
                             a.result_sheets[static_cast<std::size_t>(k)].cuts = {cut};
                         }
                     },
                     [](t_analyzer& a) { a.group_result_sheets(); }});
}

const std::vector<t_count_case>& count_cases()
{
    // Built once, on the first call, and then shared; the function can return a reference because
    // the table is static.
    static const std::vector<t_count_case> cases = []
    {
        std::vector<t_count_case> all;
        for (const t_side& side : sides)
            add_side_cases(all, side);
        add_cut_case(all, "top x", &t_cut_line::top_x);
        add_cut_case(all, "top y", &t_cut_line::top_y);
        add_cut_case(all, "bottom x", &t_cut_line::bottom_x);
        add_cut_case(all, "bottom y", &t_cut_line::bottom_y);
        const std::vector<t_count_case> others = {
            {"grouping of sheets differing only in the board length and width",
             [](t_analyzer& a)
             {
                 sheets_of_one_piece(a);
                 for (int k = 0; k < rows; ++k)
                 {
                     t_result_board& board = a.result_sheets[static_cast<std::size_t>(k)].board;
                     // Length and width move together by the same amount, so sheet 5 is larger
                     // than the stock board by 0.005 each way.
                     board.length = fn::sum(board.length, thousandths(k));
                     board.width = fn::sum(board.width, thousandths(k));
                 }
             },
             [](t_analyzer& a) { a.group_result_sheets(); }},
            {"grouping of sheets differing only in their piece's place",
             [](t_analyzer& a)
             {
                 sheets_of_one_piece(a);
                 for (int k = 0; k < rows; ++k)
                 {
                     t_placed_piece& piece = a.result_sheets[static_cast<std::size_t>(k)].pieces[0];
                     piece.top_x = thousandths(k);
                     // The far edge moves along with the near one, so the piece keeps its length
                     // and only its place differs.
                     piece.bottom_x = fn::sum(piece.top_x, piece.length);
                 }
             },
             [](t_analyzer& a) { a.group_result_sheets(); }},
            // Identical sheets as the engine hands them over: each after the
            // first is offered the first.
            {"a run's identical sheets, grouped as the engine hands them over",
             [](t_analyzer& a)
             {
                 use_fast_settings(a);
                 // 800 squares of 500 on 400 boards of 1000 x 500: two fill a board exactly, so
                 // the run yields 400 equal sheets, which are expected to end up as one row.
                 a.parts->rows = {make_part("500", "500", 2 * rows, "oak")};
                 a.stock->rows = {make_stock("1000", "500", rows, "oak")};
             },
             [](t_analyzer& a)
             {
                 run_now(a);
                 EXPECT_EQ(a.result_sheets.size(), 1u);
                 // The run ends with the statistics and the band totals: what
                 // they offer is not the grouping's.
                 const std::size_t during_the_run = t_tolerant_index::rows_offered();
                 t_tolerant_index::rows_offered() = 0;
                 a.compute_sheet_statistics();
                 a.compute_edge_band_totals();
                 t_tolerant_index::rows_offered() = during_the_run - t_tolerant_index::rows_offered();
             },
             true},
            {"Accept into a stock of equal rows, each full",
             [](t_analyzer& a)
             {
                 a.stock->rows = {make_stock("2000", "1000", 1, "oak")};
                 // Row 0 is the board of the sheet; the 400 rows after it equal the offcut but
                 // already hold the largest int32_t. One more would overflow, so none of them can
                 // take the offcut.
                 a.stock->rows.resize(rows + 1,
                                      make_stock("500", "500", std::numeric_limits<int32_t>::max(), "oak"));
                 a.result_sheets = {sheet_of(*a.stock, 0, 1)};
                 a.result_sheets[0].wastes = {waste_of("0", "0", "500", "500")};
             },
             [](t_analyzer& a) { a.apply_solution(); }},
            {"merge of equal stock rows, each too full for the next", [](t_analyzer&) {},
             [](t_analyzer&)
             {
                 // Each row holds one less than the largest int32_t, so adding a second one to it
                 // would overflow and the equal rows cannot be joined.
                 merge(std::vector<t_stock_item>(
                     rows, make_stock("500", "500", std::numeric_limits<int32_t>::max() - 1, "oak")));
             }},
            {"Accept of bar pieces differing only in an angle, each of its own row",
             [](t_analyzer& a)
             {
                 a.stock->rows = {make_stock("100000", "0", 1, "oak")};
                 // Kind 1 makes this a bar row. Its length of 100000 leaves ample room for the 400
                 // pieces of 20, which need 8000.
                 a.stock->rows[0].kind = 1;
                 t_result_bar bar;
                 bar.material = "oak";
                 bar.quantity = 1;
                 bar.stock_index = 0;
                 for (int k = 0; k < rows; ++k)
                 {
                     t_bar_piece piece;
                     piece.length = number("20");
                     piece.original_a1 = 45.0 + k * 0.001;
                     bar.pieces.push_back(piece);
                     t_part part;
                     // The part row is derived from the piece, so the two agree in length and
                     // angle; the material is then set by hand to that of the bar.
                     piece.to_part(part);
                     part.material = "oak";
                     // At the front for the same reason as in pieces_told_by_grinding: the row of
                     // a piece is not found by walking both lists in step.
                     a.parts->rows.insert(a.parts->rows.begin(), part);
                 }
                 a.result_bars = {bar};
             },
             [](t_analyzer& a) { a.apply_solution(); }},
            {"merge of part rows differing only in rotation step", [](t_analyzer&) {},
             [](t_analyzer&)
             { merge(parts_told_by([](t_part& p, int k) { p.rotation_step = k * 0.001; })); }},
            {"merge of part rows differing only in the second angle", [](t_analyzer&) {},
             [](t_analyzer&) { merge(parts_told_by([](t_part& p, int k) { p.angle_2 = 45 + k * 0.001; })); }},
            {"merge of part rows differing only in their rotation table", [](t_analyzer&) {},
             [](t_analyzer&) {
                 // The first entry is the same in each table and only the second differs, so a key
                 // that looked at the first angle alone would file the rows together.
                 merge(parts_told_by([](t_part& p, int k) { p.rotation_table = {0.0, 90.0 + k * 0.001}; }));
             }},
            {"merge of part rows differing only in their outline", [](t_analyzer&) {},
             [](t_analyzer&)
             { merge(parts_told_by([](t_part& p, int k) { p.shape.shape = outline_of(k); })); }},
            {"merge of stock rows differing only in their outline", [](t_analyzer&) {},
             [](t_analyzer&)
             {
                 std::vector<t_stock_item> stock(rows, make_stock("20", "10", 1, "oak"));
                 for (int k = 0; k < rows; ++k)
                     stock[static_cast<std::size_t>(k)].shape.shape = outline_of(k);
                 merge(stock);
             }},
            {"stock rows of a project's sheets that all name the first of rows holding one each",
             [](t_analyzer& a)
             {
                 sheets_of_one_piece(a);
                 a.stock->rows.assign(rows, a.stock->rows[0]);
                 // All 400 sheets name row 0, which now holds a single one, so the others have to
                 // look for another row among equal ones.
                 for (t_stock_item& row : a.stock->rows)
                     row.quantity = 1;
             },
             [](t_analyzer& a) { name_sheet_stock_rows(a.result_sheets, *a.stock); }, true},
            {"Accept of component references and edge bands of names of their own",
             [](t_analyzer& a)
             {
                 sheets_of_one_piece(a);
                 a.result_sheets.resize(1);
                 // Static because the analyzer is given their addresses and uses them in the later
                 // run step, after this lambda has returned. They are cleared first since they
                 // keep their contents if the case is run again.
                 static t_extra_component_list components;
                 static t_edge_band_list bands;
                 components.components.clear();
                 bands.bands.clear();
                 for (int k = 0; k < rows; ++k)
                 {
                     // A copy and not a reference, because the push_back below may move the pieces
                     // to new storage.
                     t_placed_piece piece = a.result_sheets[0].pieces[0];
                     piece.edge_bands.init_named(("band " + std::to_string(k)).c_str(), "", "", "");
                     a.result_sheets[0].pieces.push_back(piece);
                     t_component_ref ref;
                     ref.name = ("screw " + std::to_string(k)).c_str();
                     a.component_refs.refs.push_back(ref);
                     // Every other name in the libraries.
                     components.components.emplace_back();
                     // The libraries hold the even numbers from 0 to 798, so of the names 0 to 399
                     // half are found and half are not: the search is counted for hits and for
                     // misses.
                     components.components.back().name = ("screw " + std::to_string(2 * k)).c_str();
                     bands.bands.emplace_back();
                     bands.bands.back().name = ("band " + std::to_string(2 * k)).c_str();
                 }
                 // Done while the case is being made, so the rows offered for the totals are not
                 // counted as part of Accept.
                 a.compute_edge_band_totals();
                 a.attach_extra_components(&components);
                 a.attach_edge_bands(&bands);
             },
             [](t_analyzer& a) { a.apply_solution(); }, true},
        };
        all.insert(all.end(), others.begin(), others.end());
        return all;
    }();
    return cases;
}

// GoogleTest finds this overload by its argument type and uses it to show the parameter; without
// it a failure would print the raw bytes of the case.
void PrintTo(const t_count_case& c, std::ostream* out)
{
    *out << c.what;
}

class MergeCount : public testing::TestWithParam<t_count_case>
{
};

TEST_P(MergeCount, RowsFoundThroughTheIndexAreComparedWithAFewRowsEach)
{
    t_analyzer a;
    GetParam().make(a);
    // The counter is shared by the whole program, so it has to be cleared here, after make and
    // right before run.
    t_tolerant_index::rows_offered() = 0;
    GetParam().run(a);
    const std::size_t offered = t_tolerant_index::rows_offered();
    EXPECT_LE(offered, static_cast<std::size_t>(8 * rows));
    if (GetParam().through_the_index)
    {
        // The upper limit alone would also pass if the search never used the index and nothing was
        // counted. The first row has no earlier one to be offered, hence rows - 1.
        EXPECT_GE(offered, static_cast<std::size_t>(rows - 1));
    }
}

// The description of a case becomes its test name, so each description has to stay distinct:
// GoogleTest does not accept duplicate names in a suite.
INSTANTIATE_TEST_SUITE_P(Cases, MergeCount, testing::ValuesIn(count_cases()),
                         [](const testing::TestParamInfo<t_count_case>& info)
                         { return test_name_of(info.param.what.c_str()); });

} // namespace
