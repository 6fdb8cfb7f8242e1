// What the Statistics command costs on large plans: the statistics window
// filled from the run controller's lists, centred and shown, until it has
// handled every event its showing brought (painted, sized, idle). Needs a
// display (run it under Xvfb). Each case runs in a child process of its own.
//
//     statistics_bench                            every case
//     statistics_bench CASE ...                   the cases named
//     statistics_bench --write-project CASE FILE  the case's plan as a project
//                                                 file, for the program itself

#include "../tests/printing/statistics_settings.h"
#include "../tests/support/long_label_project.h"
#include "app/interface_config.h"
#include "child_cases.h"
#include "labelled_sheets.h"
#include "model/project_file.h"
#include "printing/statistics_window.h"
#include "run/analyzer.h"
#include "texts/ui_texts.h"
#include "window_driver.h"

#include <wx/app.h>
#include <wx/grid.h>
#include <wx/init.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace
{
typedef t_fractional_number fn;

// `count` cuts across the sheet at `first`, `first` + 10, ...: their list
// takes several lines of the Cuts column.
void add_cuts(t_result_sheet& sheet, int count, int first)
{
    for (int c = 0; c < count; ++c)
    {
        t_cut_line cut;
        cut.top_x = cut.bottom_x = fn::from_int(first + 10 * c);
        cut.bottom_y = fn::from_int(2070);
        sheet.cuts.push_back(cut);
    }
}

// Labels in the scripts of the languages the program speaks: "Tur" is plain
// ASCII, the others hold letters past it, some drawn in fallback fonts
// (Chinese, Thai, Devanagari) or right to left (Arabic); "mixed" holds three
// scripts in one label. Then labels of format characters and symbols that
// may be drawn as emoji: a Devanagari conjunct split by a zero-width joiner,
// a Persian plural in its ordinary spelling with a zero-width non-joiner,
// registered sign and diameter, an emoji; and one of 500 characters.
const std::pair<const char*, const char*> label_scripts[] = {
    {"latin", "Tur"},
    {"accented", "T\xC3\xBCr"},
    {"cyrillic", "\xD0\x94\xD1\x83\xD0\xB1"},
    {"greek", "\xCE\x94\xCF\x81\xCF\x85\xCF\x82"},
    {"chinese", "\xE6\xA9\xA1\xE6\x9C\xA8"},
    {"arabic", "\xD8\xA8\xD9\x84\xD9\x88\xD8\xB7"},
    {"thai", "\xE0\xB9\x84\xE0\xB8\xA1\xE0\xB9\x89\xE0\xB8\xAA\xE0\xB8\xB1\xE0\xB8\x81"},
    {"devanagari", "\xE0\xA4\xB8\xE0\xA4\xBE\xE0\xA4\x97\xE0\xA5\x8C\xE0\xA4\xA8"},
    {"mixed", "T\xC3\xBCr \xE6\xA9\xA1\xE6\x9C\xA8 \xD0\x94\xD1\x83\xD0\xB1"},
    {"joiner", "\xE0\xA4\x95\xE0\xA5\x8D\xE2\x80\x8D\xE0\xA4\xB7"},
    {"nonjoiner", "\xD9\x85\xDB\x8C\xD8\xB2\xE2\x80\x8C\xD9\x87\xD8\xA7"},
    {"symbols", "Blum\xC2\xAE \xE2\x8C\x80"
                "35"},
    {"emoji", "\xF0\x9F\xAA\xB5"},
    {"long", long_label()}};

struct t_case
{
    const char* name;
    const char* what;
    // Builds the plan as a project file holds it.
    std::function<void(t_analyzer&)> make;
    // What the window does before the user clicks Statistics (opening the
    // project's results, unticking the grouping).
    std::function<void(t_analyzer&)> before;
};

void statistics(t_analyzer& a)
{
    a.compute_sheet_statistics();
}

const std::vector<t_case>& plan_cases()
{
    static const std::vector<t_case> all = {
        {"trim_sheets_100000", "100 000 sheets differing only in their board's top trim",
         [](t_analyzer& a)
         {
             stock_rows(a, 1, 100000);
             for (int k = 0; k < 100000; ++k)
             {
                 a.result_sheets.push_back(one_piece_sheet(0, 1));
                 a.result_sheets.back().board.trim.top.from_double(k * 0.001);
             }
         },
         statistics},
        {"ungrouped_50000", "one sheet of quantity 50 000, ungrouped",
         [](t_analyzer& a)
         {
             stock_rows(a, 1, 50000);
             a.result_sheets.push_back(one_piece_sheet(0, 50000));
         },
         [](t_analyzer& a)
         {
             a.ungroup_result_sheets();
             a.compute_sheet_statistics();
         }},
        {"ungrouped_cuts_50000", "one sheet of 8 cuts and quantity 50 000, ungrouped",
         [](t_analyzer& a)
         {
             stock_rows(a, 1, 50000);
             a.result_sheets.push_back(one_piece_sheet(0, 50000));
             add_cuts(a.result_sheets.back(), 7, 100);
         },
         [](t_analyzer& a)
         {
             a.ungroup_result_sheets();
             a.compute_sheet_statistics();
         }},
        {"wrapping_cuts_100000",
         "100 000 sheets of 4 cuts each, in places of their own (the most cuts a file holds)",
         [](t_analyzer& a)
         {
             stock_rows(a, 1, 100000);
             for (int k = 0; k < 100000; ++k)
             {
                 a.result_sheets.push_back(one_piece_sheet(0, 1));
                 add_cuts(a.result_sheets.back(), 3, 100 + k);
             }
         },
         statistics},
        {"stock_rows_50000", "50 000 sheets, each of a stock row of its own length",
         [](t_analyzer& a)
         {
             stock_rows(a, 50000, 1);
             for (int k = 0; k < 50000; ++k)
             {
                 a.stock->rows[static_cast<std::size_t>(k)].length = fn::from_int(2800 + k);
                 a.result_sheets.push_back(one_piece_sheet(k, 1));
                 a.result_sheets.back().board.length = fn::from_int(2800 + k);
             }
         },
         statistics},
        {"grinding_pieces_99999", "one sheet of 99 999 pieces differing only in grinding",
         [](t_analyzer& a)
         {
             stock_rows(a, 1, 1);
             t_result_sheet sheet = one_piece_sheet(0, 1);
             sheet.board.length = sheet.board.width = fn::from_int(400000);
             sheet.pieces.clear();
             for (int k = 0; k < 99999; ++k)
             {
                 t_placed_piece piece;
                 piece.length = piece.width = fn::from_int(100);
                 piece.top_x = fn::from_int(k % 300 * 100);
                 piece.top_y = fn::from_int(k / 300 * 100);
                 piece.bottom_x = fn::from_int(k % 300 * 100 + 100);
                 piece.bottom_y = fn::from_int(k / 300 * 100 + 100);
                 piece.grinding.top.from_double(k * 0.001);
                 sheet.pieces.push_back(piece);
             }
             a.stock->rows[0].length = a.stock->rows[0].width = fn::from_int(400000);
             a.result_sheets.push_back(sheet);
         },
         statistics},
        {"identical_100000", "100 000 identical sheets, grouped",
         [](t_analyzer& a)
         {
             stock_rows(a, 1, 100000);
             a.result_sheets.assign(100000, one_piece_sheet(0, 1));
         },
         [](t_analyzer& a)
         {
             a.group_result_sheets();
             a.compute_sheet_statistics();
         }},
    };
    return all;
}

// The plans' cases, and the labels of each script on tables of 100 000 rows
// and on the 50 000 sheets of a project opened in the program itself.
const std::vector<t_case>& cases()
{
    static const std::vector<t_case> all = []
    {
        std::vector<t_case> made = plan_cases();
        // A deque keeps the names where they are as it grows.
        static std::deque<std::string> texts;
        for (const int count : {100000, 50000})
            for (const auto& [script, word] : label_scripts)
            {
                texts.push_back(std::string("labels_") + script + '_' + std::to_string(count));
                const char* name = texts.back().c_str();
                const std::string shown =
                    std::strlen(word) > 40 ? std::to_string(std::strlen(word)) + " characters" : word;
                texts.push_back(std::to_string(count) +
                                " sheets of stock and part rows of their own, labelled \"" + shown + " k\"");
                const std::string prefix = std::string(word) + ' ';
                made.push_back(
                    {name, texts.back().c_str(),
                     [count, prefix](t_analyzer& a)
                     { labelled_sheets(a, count, [&](int k) { return prefix + std::to_string(k); }); },
                     statistics});
            }
        return made;
    }();
    return all;
}

void run_case(const t_case& c)
{
    static char name[] = "statistics_bench";
    static char* argv[] = {name, nullptr};
    int argc = 1;
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
    {
        // Said at once: the child ends without flushing its output.
        std::printf("%s\tno display\n", c.name);
        std::fflush(stdout);
        return;
    }
    fill_ui_texts_english();
    t_interface_config config;
    t_interface_layout layout;
    use_default_statistics_settings(config, layout);
    t_analyzer a;
    c.make(a);
    c.before(a);
    auto* window =
        new t_statistics_quil_window(nullptr, "Statistics", wxDefaultPosition, wxSize(640, 480), config);
    settle();

    // As the statistics command does it, shown modeless so that the driver
    // keeps the loop.
    const auto start = std::chrono::steady_clock::now();
    window->fill_from(a, layout);
    window->Centre(wxBOTH);
    const double filled = seconds_since(start);
    window->Show();
    window->Update();
    settle();
    const double answered = seconds_since(start);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::string rows;
    for (const wxGrid* table : window->tables)
        rows += (rows.empty() ? "" : ",") + std::to_string(table->GetNumberRows());
    std::printf("%s\t%.2f\t%.2f\t%ld\t%s\t%s\n", c.name, filled, answered, usage.ru_maxrss / 1024,
                rows.c_str(), c.what);
    std::fflush(stdout);
    window->Destroy();
    settle();
    wxTheApp->OnExit();
    wxEntryCleanup();
}

int write_project(const char* name, const char* path)
{
    const t_case* c = case_named(cases(), name);
    if (!c)
    {
        std::fprintf(stderr, "no case %s\n", name);
        return 1;
    }
    t_analyzer a;
    c->make(a);
    std::string failure;
    if (save_plan_project(a, path, &failure))
        return 0;
    std::fprintf(stderr, "%s: %s\n", path, failure.c_str());
    return 1;
}
} // namespace

int main(int argc, char** argv)
{
    // No accessibility bus under a virtual display: asking for it only waits.
    setenv("NO_AT_BRIDGE", "1", 0);
    if (argc == 4 && std::strcmp(argv[1], "--write-project") == 0)
        return write_project(argv[2], argv[3]);
    std::printf("case\tfilled_s\tanswered_s\tpeak_MB\trows\twhat\n");
    std::fflush(stdout);
    run_cases_in_children(argc, argv, cases(), run_case);
    return 0;
}
