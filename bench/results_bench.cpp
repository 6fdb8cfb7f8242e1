// What the window does with the results of a project as it opens and as the
// user groups and ungroups them: the statistics, the grouping of identical
// sheets and the ungrouping, on generated results of the largest sizes the
// readers accept; and what the project reader and a run's input check refuse
// before they take memory. Each case runs in a child process of its own, so
// that its peak memory is its own.
//
//     results_bench              every case
//     results_bench CASE ...     the cases named
//     results_bench --write-cut-sheets-project FILE
//                                writes the project of 20 000 sheets differing
//                                only in their cuts, to open in the window

#include "child_cases.h"
#include "model/project_file.h"
#include "model/unit_bound.h"
#include "run/analyzer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <utility>
#include <vector>

namespace
{
typedef t_fractional_number fn;

t_placed_piece placed(int x, int y, int length, int width, int label)
{
    t_placed_piece p;
    p.length = fn::from_int(length);
    p.width = fn::from_int(width);
    p.top_x = fn::from_int(x);
    p.top_y = fn::from_int(y);
    p.bottom_x = fn::from_int(x + length);
    p.bottom_y = fn::from_int(y + width);
    p.label = ("part " + std::to_string(label)).c_str();
    p.demand_index = label;
    return p;
}

// A sheet of `pieces` pieces of distinct sizes in rows, a cut beside each.
t_result_sheet sheet_of(int pieces, int first_label, int quantity)
{
    t_result_sheet sheet;
    sheet.board.length = fn::from_int(400000);
    sheet.board.width = fn::from_int(400000);
    sheet.board.material = "oak";
    sheet.quantity = quantity;
    for (int k = 0; k < pieces; ++k)
    {
        const int size = 10 + k % 997;
        sheet.pieces.push_back(
            placed((k % 300) * 1100, (k / 300) * 1100, size, 10 + k / 997, first_label + k));
        t_cut_line cut;
        cut.top_x = cut.bottom_x = fn::from_int((k % 300) * 1100 + size);
        cut.top_y = fn::from_int((k / 300) * 1100);
        cut.bottom_y = fn::from_int((k / 300) * 1100 + 1100);
        sheet.cuts.push_back(cut);
        t_waste_piece waste;
        waste.length = fn::from_int(1100 - size);
        waste.width = fn::from_int(1100);
        sheet.wastes.push_back(waste);
    }
    return sheet;
}

struct t_case
{
    const char* name;
    const char* what;
    std::function<void(t_analyzer&)> make;
    std::function<void(t_analyzer&)> run;
};

void statistics_group_ungroup(t_analyzer& a)
{
    a.compute_sheet_statistics();
    a.group_result_sheets();
    a.ungroup_result_sheets();
    a.group_result_sheets();
}

// A drawn outline in the program's XML form, as a row of a parts or stock
// list holds it: a polygon through the points, with round holes of radius r
// at the centres given.
std::string outline_xml(const std::vector<std::pair<double, double>>& points,
                        const std::vector<std::pair<double, double>>& holes, double r)
{
    std::string text = "<filename>f.dxf</filename><shape><main_shape><polygon><num_vertices>" +
                       std::to_string(points.size()) + "</num_vertices>";
    char buffer[200];
    for (const auto& [x, y] : points)
    {
        std::snprintf(buffer, sizeof buffer, "<vertex><x>%.6f</x><y>%.6f</y><is_arc>0</is_arc></vertex>", x,
                      y);
        text += buffer;
    }
    text += "</polygon></main_shape><holes>";
    for (const auto& [x, y] : holes)
    {
        std::snprintf(buffer, sizeof buffer,
                      "<hole><circle><center_x>%.6f</center_x><center_y>%.6f</center_y><radius>%.6f</radius>"
                      "</circle></hole>",
                      x, y, r);
        text += buffer;
    }
    return text + "</holes></shape>";
}

void write_file(const char* path, const std::string& text)
{
    std::FILE* out = std::fopen(path, "wb");
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
}

// A project of one part row and one stock row of oak, each given as the
// children of its row besides the material.
void write_rows_project(const char* path, const std::string& part, const std::string& sheet)
{
    write_file(path, "<?xml version=\"1.0\"?>\n<data><parts><row>" + part +
                         "<material>oak</material></row></parts><stock><row>" + sheet +
                         "<material>oak</material></row></stock></data>\n");
}

// Reads the parts and the stock of a project file into the run controller,
// as Project > Open does when both are chosen, and removes the file.
void load_rows(t_analyzer& a, const char* path)
{
    t_project_content content;
    content.parts = a.parts.get();
    content.stock = a.stock.get();
    t_project_load_choice choice;
    choice.parts = choice.stock = true;
    load_project_file(path, content, choice);
    std::remove(path);
}

// A true-shape run of one drawn part row and one stock row of oak, as the
// window starts it.
void true_shape_run(t_analyzer& a)
{
    a.prepare_run();
    const t_run_summary summary = a.run([] {});
    std::printf("# run status %d (%d)\n", summary.status, summary.rows[0]);
}

// Reads the rectangular results of a project file into the run controller
// and removes the file.
void load_rectangular_results(t_analyzer& a, const char* path)
{
    t_project_content content;
    content.result_sheets = &a.result_sheets;
    t_project_load_choice choice;
    choice.rectangular_results = true;
    load_project_file(path, content, choice);
    std::remove(path);
}

// What Project > Open does with the results of a project file: read, then
// the statistics and the grouping; the file is removed.
void open_and_group(t_analyzer& a, const char* path)
{
    load_rectangular_results(a, path);
    a.compute_sheet_statistics();
    a.group_result_sheets();
}

// A sheet of the stock row 0 standing for `quantity`, holding nothing yet.
t_result_sheet empty_sheet(int quantity)
{
    t_result_sheet sheet;
    sheet.board.length = fn::from_int(400000);
    sheet.board.width = fn::from_int(400000);
    sheet.board.material = "oak";
    sheet.board.stock_index = 0;
    sheet.quantity = quantity;
    return sheet;
}

t_waste_piece waste_of(double length, double width)
{
    t_waste_piece waste;
    waste.length.from_double(length);
    waste.width.from_double(width);
    waste.bottom_x = waste.length;
    waste.bottom_y = waste.width;
    return waste;
}

// The stock row the sheets are cut from, with room for them.
void one_stock_row(t_analyzer& a, int quantity)
{
    t_stock_item row;
    row.length = fn::from_int(400000);
    row.width = fn::from_int(400000);
    row.material = "oak";
    row.quantity = quantity;
    row.price = 100.0;
    a.stock->rows = {row};
}

// The last sheet cut from the stock row 0, and a part row of oak for each of
// its pieces.
void part_row_per_piece(t_analyzer& a)
{
    a.result_sheets.back().board.stock_index = 0;
    for (const t_placed_piece& piece : a.result_sheets.back().pieces)
    {
        t_part part;
        piece.to_part(part, false, false);
        part.material = "oak";
        a.parts->rows.push_back(part);
    }
}

// Sheets of one piece of oak from the stock row 0, each told from the others
// by its piece's label, as many as the stock row holds.
void sheets_of_one_piece(t_analyzer& a, int count)
{
    one_stock_row(a, count);
    for (int s = 0; s < count; ++s)
    {
        a.result_sheets.push_back(sheet_of(1, s, 1));
        a.result_sheets.back().board.stock_index = 0;
    }
}

// `rows` identical stock rows of quantity 1 and `sheets` sheets naming the
// first: as a project opens, each sheet past the first looks for a row that
// still holds it.
void stock_rows_named(t_analyzer& a, int rows, int sheets)
{
    sheets_of_one_piece(a, sheets);
    a.stock->rows.assign(static_cast<std::size_t>(rows), a.stock->rows[0]);
    for (t_stock_item& row : a.stock->rows)
        row.quantity = 1;
}

// One sheet of `count` pieces of one size and label, told apart only by the
// grinding of their top edge.
void pieces_told_by_grinding(t_analyzer& a, int count)
{
    a.result_sheets.push_back(sheet_of(count, 0, 1));
    int k = 0;
    for (t_placed_piece& piece : a.result_sheets.back().pieces)
    {
        piece.length = piece.width = fn::from_int(100);
        piece.label = "";
        piece.demand_index = 0;
        piece.grinding.top.from_double(k++ * 0.001);
    }
}

// Sheets of one piece each, told apart only by the top trim of their board.
void sheets_told_by_trims(t_analyzer& a, int count)
{
    sheets_of_one_piece(a, count);
    int k = 0;
    for (t_result_sheet& sheet : a.result_sheets)
    {
        sheet.pieces[0] = placed(0, 0, 10, 10, 0);
        sheet.board.trim.top.from_double(k++ * 0.001);
    }
}

// Sheets of one piece of oak from the stock row 0, told apart only by their
// cuts: the second of two cuts lies a hundredth further on for each.
void sheets_told_by_cuts(std::vector<t_result_sheet>& sheets, int count)
{
    for (int s = 0; s < count; ++s)
    {
        t_result_sheet sheet = sheet_of(1, 0, 1);
        sheet.board.stock_index = 0;
        sheet.pieces[0] = placed(0, 0, 1000, 1000, 0);
        t_cut_line cut;
        cut.top_x = cut.bottom_x = fn::from_int(1000);
        cut.top_y = fn::from_int(0);
        cut.bottom_y = sheet.board.width;
        sheet.cuts = {cut};
        cut.top_y = cut.bottom_y = fn::from_int(1000);
        cut.top_x = fn::from_int(0);
        cut.bottom_x.from_double(1000 + s * 0.01);
        sheet.cuts.push_back(cut);
        sheets.push_back(sheet);
    }
}

// Sheets in pairs equal but for a board length on either side of the edge
// of a step of 1e-4: 1000.00004999 and 1000.00005001, then the same a
// hundredth further on for the next pair.
void sheets_across_a_step_edge(t_analyzer& a, int count)
{
    sheets_of_one_piece(a, count);
    int k = 0;
    for (t_result_sheet& sheet : a.result_sheets)
    {
        sheet.pieces[0] = placed(0, 0, 10, 10, 0);
        sheet.board.length.from_double(1000 + k / 2 * 0.01 + (k % 2 ? 0.00005001 : 0.00004999));
        ++k;
    }
}

// A stock of `rows` equal rows, each of the most a count holds, a row of
// the sheet, and one sheet with one offcut of their size.
void full_stock_rows(t_analyzer& a, int rows)
{
    one_stock_row(a, 1);
    t_stock_item full = a.stock->rows[0];
    full.length = full.width = fn::from_int(500);
    full.quantity = 2147483647;
    a.stock->rows.resize(static_cast<std::size_t>(rows) + 1, full);
    a.result_sheets.push_back(empty_sheet(1));
    a.result_sheets.back().wastes.push_back(waste_of(500, 500));
}

// A project of `count` sheets told apart only by their cuts, with the stock
// row they are cut from and the row of their part.
bool save_cut_sheets_project(const char* path, int count)
{
    t_analyzer a;
    one_stock_row(a, count);
    sheets_told_by_cuts(a.result_sheets, count);
    t_part part;
    a.result_sheets[0].pieces[0].to_part(part, false, false);
    part.material = "oak";
    part.quantity = count;
    a.parts->rows = {part};
    t_project_content content;
    content.parts = a.parts.get();
    content.stock = a.stock.get();
    content.result_sheets = &a.result_sheets;
    std::string failure;
    if (save_project_file(path, content, &failure))
        return true;
    std::fprintf(stderr, "%s: %s\n", path, failure.c_str());
    return false;
}

void group_sheets_told_by_cuts(const char* name, int count, std::vector<t_case>& all)
{
    all.push_back({name, "sheets differing only in their cuts: group",
                   [count](t_analyzer& a)
                   {
                       one_stock_row(a, count);
                       sheets_told_by_cuts(a.result_sheets, count);
                   },
                   [](t_analyzer& a) { a.group_result_sheets(); }});
}

void accept_into_full_rows(const char* name, int rows, std::vector<t_case>& all)
{
    all.push_back({name, "Accept of one offcut into a stock of equal rows, each full",
                   [rows](t_analyzer& a) { full_stock_rows(a, rows); },
                   [](t_analyzer& a) { a.apply_solution(); }});
}

std::vector<t_case> make_cases()
{
    std::vector<t_case> all = {
        {"identical_300x3000", "300 identical sheets of 3 000 pieces: statistics, group, ungroup, group",
         [](t_analyzer& a) { a.result_sheets.assign(300, sheet_of(3000, 0, 1)); }, statistics_group_ungroup},
        {"distinct_300x300", "300 distinct sheets of 300 pieces: statistics, group, ungroup, group",
         [](t_analyzer& a)
         {
             for (int s = 0; s < 300; ++s)
                 a.result_sheets.push_back(sheet_of(300, s * 300, 1));
         },
         statistics_group_ungroup},
        {"one_sheet_100000", "one sheet of 100 000 distinct pieces: statistics, group, ungroup, group",
         [](t_analyzer& a) { a.result_sheets.push_back(sheet_of(100000, 0, 1)); }, statistics_group_ungroup},
        {"distinct_sheets_100000", "100 000 distinct sheets of one piece: statistics, group, ungroup, group",
         [](t_analyzer& a)
         {
             for (int s = 0; s < 100000; ++s)
             {
                 a.result_sheets.push_back(sheet_of(1, s, 1));
                 a.result_sheets.back().board.label = std::to_string(s).c_str();
             }
         },
         statistics_group_ungroup},
        {"ungroup_refused",
         "one sheet of 200 pieces standing for 100 000: statistics, group, ungroup (refused)",
         [](t_analyzer& a) { a.result_sheets.push_back(sheet_of(200, 0, 100000)); },
         statistics_group_ungroup},
        {"bar_100000", "one bar of 100 000 distinct pieces: statistics",
         [](t_analyzer& a)
         {
             t_result_bar bar;
             bar.length = fn::from_int(100000000);
             bar.width = fn::from_int(40);
             bar.material = "steel";
             bar.quantity = 1;
             for (int k = 0; k < 100000; ++k)
             {
                 t_bar_piece piece;
                 piece.length = fn::from_int(10 + k);
                 piece.label = ("bar part " + std::to_string(k)).c_str();
                 piece.demand_index = k;
                 bar.pieces.push_back(piece);
             }
             a.result_bars.push_back(bar);
         },
         [](t_analyzer& a) { a.compute_bar_statistics(); }},
        {"price_sheets_100000", "100 000 sheets differing only in sheet price: statistics, group",
         [](t_analyzer& a)
         {
             for (int s = 0; s < 100000; ++s)
             {
                 a.result_sheets.push_back(sheet_of(1, 0, 1));
                 a.result_sheets.back().board.sheet_price = 10.0 + s * 0.01;
             }
         },
         [](t_analyzer& a)
         {
             a.compute_sheet_statistics();
             a.group_result_sheets();
         }},
        {"offcuts_one_cell_400000", "400 000 offcuts of sizes 100 + i 2e-6: statistics",
         [](t_analyzer& a)
         {
             a.result_sheets.push_back(empty_sheet(1));
             for (int k = 0; k < 400000; ++k)
                 a.result_sheets.back().wastes.push_back(waste_of(100 + k * 2e-6, 100 + k * 2e-6));
         },
         [](t_analyzer& a) { a.compute_sheet_statistics(); }},
        {"pieces_one_cell_100000", "100 000 pieces of sizes 100 + i 2e-6: statistics",
         [](t_analyzer& a)
         {
             a.result_sheets.push_back(sheet_of(100000, 0, 1));
             for (int k = 0; k < 100000; ++k)
             {
                 t_placed_piece& piece = a.result_sheets.back().pieces[static_cast<std::size_t>(k)];
                 piece.length.from_double(100 + k * 2e-6);
                 piece.width.from_double(100 + k * 2e-6);
                 piece.label = "";
             }
         },
         [](t_analyzer& a) { a.compute_sheet_statistics(); }},
        {"accept_offcuts_100000", "Accept of a sheet with 100 000 distinct offcuts",
         [](t_analyzer& a)
         {
             one_stock_row(a, 1);
             a.result_sheets.push_back(empty_sheet(1));
             for (int k = 0; k < 100000; ++k)
                 a.result_sheets.back().wastes.push_back(waste_of(1000 + k * 0.01, 1000));
         },
         [](t_analyzer& a) { a.apply_solution(); }},
        {"accept_pieces_99999", "Accept of 99 999 pieces, each of its own part row",
         [](t_analyzer& a)
         {
             one_stock_row(a, 1);
             a.result_sheets.push_back(sheet_of(99999, 0, 1));
             part_row_per_piece(a);
         },
         [](t_analyzer& a) { a.apply_solution(); }},
        {"edge_bands_99999", "edge-band totals of 99 999 pieces, each with bands of its own",
         [](t_analyzer& a)
         {
             a.result_sheets.push_back(sheet_of(99999, 0, 1));
             int k = 0;
             for (t_placed_piece& piece : a.result_sheets.back().pieces)
             {
                 const std::string band = "band " + std::to_string(k++);
                 piece.edge_bands.init_named(band.c_str(), (band + " left").c_str(), band.c_str(), "");
             }
         },
         [](t_analyzer& a) { a.compute_edge_band_totals(); }},
        {"open_stock_rows_50000", "50 000 stock rows of quantity 1, 50 000 sheets naming row 0: rows named",
         [](t_analyzer& a) { stock_rows_named(a, 50000, 50000); },
         [](t_analyzer& a) { name_sheet_stock_rows(a.result_sheets, *a.stock); }},
        {"open_stock_rows_100000",
         "100 000 stock rows of quantity 1, 100 000 sheets naming row 0: rows named",
         [](t_analyzer& a) { stock_rows_named(a, 100000, 100000); },
         [](t_analyzer& a) { name_sheet_stock_rows(a.result_sheets, *a.stock); }},
        {"grinding_pieces_20000", "one sheet of 20 000 pieces differing only in grinding: statistics",
         [](t_analyzer& a) { pieces_told_by_grinding(a, 20000); },
         [](t_analyzer& a) { a.compute_sheet_statistics(); }},
        {"grinding_pieces_99999", "one sheet of 99 999 pieces differing only in grinding: statistics",
         [](t_analyzer& a) { pieces_told_by_grinding(a, 99999); },
         [](t_analyzer& a) { a.compute_sheet_statistics(); }},
        {"grinding_sheets_100000",
         "100 000 sheets whose one piece differs only in grinding: statistics, group",
         [](t_analyzer& a)
         {
             sheets_of_one_piece(a, 100000);
             int k = 0;
             for (t_result_sheet& sheet : a.result_sheets)
             {
                 sheet.pieces[0] = placed(0, 0, 10, 10, 0);
                 sheet.pieces[0].grinding.left.from_double(k++ * 0.001);
             }
         },
         [](t_analyzer& a)
         {
             a.compute_sheet_statistics();
             a.group_result_sheets();
         }},
        {"trim_sheets_20000", "20 000 sheets differing only in board trims: statistics, group",
         [](t_analyzer& a) { sheets_told_by_trims(a, 20000); },
         [](t_analyzer& a)
         {
             a.compute_sheet_statistics();
             a.group_result_sheets();
         }},
        {"trim_sheets_100000", "100 000 sheets differing only in board trims: statistics, group",
         [](t_analyzer& a) { sheets_told_by_trims(a, 100000); },
         [](t_analyzer& a)
         {
             a.compute_sheet_statistics();
             a.group_result_sheets();
         }},
        {"accept_trim_offcuts_100000", "Accept of 100 000 offcuts differing only in trims",
         [](t_analyzer& a)
         {
             sheets_told_by_trims(a, 100000);
             for (t_result_sheet& sheet : a.result_sheets)
             {
                 // An offcut along the top edge, which keeps that edge's trim.
                 sheet.wastes = {waste_of(1000, 1000)};
                 sheet.wastes[0].top_x = fn::from_int(1000);
                 sheet.wastes[0].bottom_x = fn::from_int(2000);
             }
         },
         [](t_analyzer& a) { a.apply_solution(); }},
        {"accept_grinding_pieces_99999",
         "Accept of 99 999 pieces differing only in grinding, each of its own row",
         [](t_analyzer& a)
         {
             one_stock_row(a, 1);
             pieces_told_by_grinding(a, 99999);
             part_row_per_piece(a);
             std::reverse(a.parts->rows.begin(), a.parts->rows.end());
         },
         [](t_analyzer& a) { a.apply_solution(); }},
        {"accept_bar_angles_99999",
         "Accept of 99 999 bar pieces differing only in angle, each of its own row",
         [](t_analyzer& a)
         {
             one_stock_row(a, 1);
             t_result_bar bar;
             bar.length = fn::from_int(100000000);
             bar.material = "steel";
             bar.quantity = 1;
             bar.stock_index = 0;
             for (int k = 0; k < 99999; ++k)
             {
                 t_bar_piece piece;
                 piece.length = fn::from_int(10);
                 piece.original_a1 = 45.0 + k * 0.0001;
                 bar.pieces.push_back(piece);
                 t_part part;
                 piece.to_part(part);
                 part.material = "steel";
                 a.parts->rows.push_back(part);
             }
             // The rows last to first: no row is used up before a search
             // of every row reaches it.
             std::reverse(a.parts->rows.begin(), a.parts->rows.end());
             a.result_bars.push_back(bar);
         },
         [](t_analyzer& a) { a.apply_solution(); }},
        {"accept_names_100000",
         "Accept of 100 000 component references and 99 999 edge bands, each of its own name, half of them "
         "in libraries of 100 000",
         [](t_analyzer& a)
         {
             one_stock_row(a, 1);
             a.result_sheets.push_back(sheet_of(99999, 0, 1));
             a.result_sheets.back().board.stock_index = 0;
             int k = 0;
             for (t_placed_piece& piece : a.result_sheets.back().pieces)
                 piece.edge_bands.init_named(("band " + std::to_string(k++)).c_str(), "", "", "");
             a.compute_edge_band_totals();
             static t_extra_component_list components;
             static t_edge_band_list bands;
             for (int n = 0; n < 100000; ++n)
             {
                 // Every other name in the libraries, the rest new to them.
                 const std::string in_library = std::to_string(2 * n);
                 components.components.emplace_back();
                 components.components.back().name = ("part " + in_library).c_str();
                 bands.bands.emplace_back();
                 bands.bands.back().name = ("band " + in_library).c_str();
                 t_component_ref ref;
                 ref.name = ("part " + std::to_string(n)).c_str();
                 ref.quantity = fn::from_int(1);
                 a.component_refs.refs.push_back(ref);
             }
             a.attach_extra_components(&components);
             a.attach_edge_bands(&bands);
         },
         [](t_analyzer& a) { a.apply_solution(); }},
        {"ungroup_refused_cuts",
         "one sheet of one piece and 1 000 cuts standing for 99 999: ungroup (refused)",
         [](t_analyzer& a)
         {
             a.result_sheets.push_back(sheet_of(1, 0, 99999));
             a.result_sheets.back().cuts.resize(1000);
         },
         [](t_analyzer& a) { a.ungroup_result_sheets(); }},
        {"ungroup_refused_label",
         "one sheet with a board label of 100 kB standing for 99 999: ungroup (refused)",
         [](t_analyzer& a)
         {
             a.result_sheets.push_back(sheet_of(1, 0, 99999));
             a.result_sheets.back().board.label = std::string(100000, 'x').c_str();
         },
         [](t_analyzer& a) { a.ungroup_result_sheets(); }},
        {"project_100000_sheets", "a project of 100 000 distinct sheets: read, statistics, group",
         [](t_analyzer& a)
         {
             std::vector<t_result_sheet> sheets;
             for (int s = 0; s < 100000; ++s)
             {
                 sheets.push_back(sheet_of(1, s, 1));
                 sheets.back().board.label = std::to_string(s).c_str();
             }
             t_project_content content;
             content.parts = a.parts.get();
             content.stock = a.stock.get();
             content.result_sheets = &sheets;
             save_project_file("/tmp/results_bench_project.xml", content);
         },
         [](t_analyzer& a) { open_and_group(a, "/tmp/results_bench_project.xml"); }},
        {"project_refused_rows", "a project of 3 000 000 empty rows (36 MB): refused",
         [](t_analyzer&)
         {
             std::FILE* out = std::fopen("/tmp/results_bench_rows.xml", "wb");
             std::fputs("<?xml version=\"1.0\"?>\n<data><parts>", out);
             for (int k = 0; k < 3000000; ++k)
                 std::fputs("<row></row>\n", out);
             std::fputs("</parts></data>\n", out);
             std::fclose(out);
         },
         [](t_analyzer& a) { load_rows(a, "/tmp/results_bench_rows.xml"); }},
        {"project_utf16_pieces", "a UTF-16 project of one sheet of 2 000 000 pieces (32 MB): refused",
         [](t_analyzer&)
         {
             std::string text = "<?xml version=\"1.0\"?>\n<data><results><rectangular><sheet><quantity>1"
                                "</quantity><pieces>";
             for (int k = 0; k < 2000000; ++k)
                 text += "<piece/>";
             text += "</pieces></sheet></rectangular></results></data>\n";
             std::FILE* out = std::fopen("/tmp/results_bench_utf16.xml", "wb");
             std::fputs("\xFF\xFE", out);
             for (const char c : text)
             {
                 std::fputc(c, out);
                 std::fputc(0, out);
             }
             std::fclose(out);
         },
         [](t_analyzer& a) { load_rectangular_results(a, "/tmp/results_bench_utf16.xml"); }},
        {"run_round_holes", "a run of 5 000 squares with 2 000 round holes each: refused",
         [](t_analyzer&)
         {
             std::vector<std::pair<double, double>> holes;
             for (int k = 0; k < 2000; ++k)
                 holes.emplace_back(1 + k % 45 * 2.2, 1 + k / 45 * 2.2);
             write_rows_project("/tmp/results_bench_holes.xml",
                                outline_xml({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, holes, 0.3) +
                                    "<quantity>5000</quantity><rotation_step>90</rotation_step>",
                                "<length>1000</length><width>1000</width><quantity>100</quantity>");
         },
         [](t_analyzer& a)
         {
             load_rows(a, "/tmp/results_bench_holes.xml");
             true_shape_run(a);
         }},
        {"run_drawn_sheets", "a run of 20 000 drawn sheets of 5 000 points: refused",
         [](t_analyzer&)
         {
             std::vector<std::pair<double, double>> round;
             for (int k = 0; k < 5000; ++k)
                 round.emplace_back(100 + 100 * std::cos(2 * M_PI * k / 5000),
                                    100 + 100 * std::sin(2 * M_PI * k / 5000));
             write_rows_project("/tmp/results_bench_sheets.xml",
                                "<length>10</length><width>10</width><quantity>3</quantity>"
                                "<rotation_step>90</rotation_step>",
                                outline_xml(round, {}, 0) + "<quantity>20000</quantity>");
         },
         [](t_analyzer& a)
         {
             load_rows(a, "/tmp/results_bench_sheets.xml");
             true_shape_run(a);
         }},
        {"project_drawn_million", "a project of one part drawn with 1 000 000 points (62 MB): refused",
         [](t_analyzer&)
         {
             std::vector<std::pair<double, double>> points;
             for (int k = 0; k < 1000000; ++k)
                 points.emplace_back(100 + k % 2 * 50, k);
             write_rows_project("/tmp/results_bench_drawn.xml", outline_xml(points, {}, 0), "");
         },
         [](t_analyzer& a) { load_rows(a, "/tmp/results_bench_drawn.xml"); }},
    };
    group_sheets_told_by_cuts("cut_sheets_2500", 2500, all);
    group_sheets_told_by_cuts("cut_sheets_5000", 5000, all);
    group_sheets_told_by_cuts("cut_sheets_10000", 10000, all);
    group_sheets_told_by_cuts("cut_sheets_20000", 20000, all);
    group_sheets_told_by_cuts("cut_sheets_100000", 100000, all);
    all.push_back({"project_cut_sheets_20000",
                   "a project of 20 000 sheets differing only in their cuts: read, statistics, group",
                   [](t_analyzer&) { save_cut_sheets_project("/tmp/results_bench_cuts.xml", 20000); },
                   [](t_analyzer& a) { open_and_group(a, "/tmp/results_bench_cuts.xml"); }});
    all.push_back({"step_edge_sheets_2000",
                   "2 000 sheets in pairs equal across the edge of a step of 1e-4: group (sheets after)",
                   [](t_analyzer& a) { sheets_across_a_step_edge(a, 2000); },
                   [](t_analyzer& a) { a.group_result_sheets(); }});
    accept_into_full_rows("accept_full_rows_5000", 5000, all);
    accept_into_full_rows("accept_full_rows_10000", 10000, all);
    accept_into_full_rows("accept_full_rows_20000", 20000, all);
    accept_into_full_rows("accept_full_rows_40000", 40000, all);
    accept_into_full_rows("accept_full_rows_100000", 100000, all);
    return all;
}

const std::vector<t_case>& cases()
{
    static const std::vector<t_case> all = make_cases();
    return all;
}

void run_case(const t_case& c)
{
    t_analyzer a;
    c.make(a);
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    const auto start = std::chrono::steady_clock::now();
    c.run(a);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    // The processor time of the work: on a machine shared with other work
    // it says more than the wall clock.
    const auto cpu = [](const rusage& r)
    { return r.ru_utime.tv_sec + r.ru_stime.tv_sec + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) * 1e-6; };
    std::printf("%s\t%.2f\t%.2f\t%ld\t%zu\t%s\n", c.name, seconds, cpu(after) - cpu(before),
                after.ru_maxrss / 1024, a.result_sheets.size(), c.what);
    std::fflush(stdout);
}
} // namespace

int main(int argc, char** argv)
{
    // A project to open in the window by hand.
    if (argc == 3 && std::strcmp(argv[1], "--write-cut-sheets-project") == 0)
        return save_cut_sheets_project(argv[2], 20000) ? 0 : 1;
    std::printf("case\tseconds\tcpu_seconds\tpeak_MB\tsheets_after\twhat\n");
    std::fflush(stdout);
    run_cases_in_children(argc, argv, cases(), run_case);
    return 0;
}
