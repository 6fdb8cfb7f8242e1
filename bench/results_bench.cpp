// What the window does with the results of a project as it opens and as the
// user groups and ungroups them: the statistics, the grouping of identical
// sheets and the ungrouping, on generated results of the largest sizes the
// readers accept. Each case runs in a child process of its own, so that its
// peak memory is its own.
//
//     results_bench              every case
//     results_bench CASE ...     the cases named

#include "model/project_file.h"
#include "model/unit_bound.h"
#include "run/analyzer.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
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

const std::vector<t_case>& cases()
{
    static const std::vector<t_case> all = {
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
             a.result_sheets.back().board.stock_index = 0;
             for (const t_placed_piece& piece : a.result_sheets.back().pieces)
             {
                 t_part part;
                 piece.to_part(part, false, false);
                 part.material = "oak";
                 a.parts->rows.push_back(part);
             }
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
         [](t_analyzer& a)
         {
             t_project_content content;
             content.result_sheets = &a.result_sheets;
             t_project_load_choice choice;
             choice.rectangular_results = true;
             load_project_file("/tmp/results_bench_project.xml", content, choice);
             std::remove("/tmp/results_bench_project.xml");
             a.compute_sheet_statistics();
             a.group_result_sheets();
         }},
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
         [](t_analyzer& a)
         {
             t_project_content content;
             content.parts = a.parts.get();
             t_project_load_choice choice;
             choice.parts = true;
             load_project_file("/tmp/results_bench_rows.xml", content, choice);
             std::remove("/tmp/results_bench_rows.xml");
         }},
    };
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
    std::printf("%s\t%.2f\t%ld\t%zu\t%s\n", c.name, seconds, after.ru_maxrss / 1024, a.result_sheets.size(),
                c.what);
    std::fflush(stdout);
}
} // namespace

int main(int argc, char** argv)
{
    std::printf("case\tseconds\tpeak_MB\tsheets_after\twhat\n");
    std::fflush(stdout);
    for (const t_case& c : cases())
    {
        bool chosen = argc < 2;
        for (int k = 1; k < argc; ++k)
            chosen = chosen || std::strcmp(argv[k], c.name) == 0;
        if (!chosen)
            continue;
        const pid_t child = fork();
        if (child == 0)
        {
            run_case(c);
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            std::printf("%s\tfailed\n", c.name);
    }
    return 0;
}
