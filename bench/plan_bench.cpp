// Runs project files through the run controller exactly as the program does
// and reports, per instance, the sheets used against the area lower bound and
// the best known result, the utilisation, the time and whether the plan passes
// the independent sheet-plan checker.
//
//   plan_bench [--strategy N] [--level N] [--seed N] [--csv DIR] [--growth] [--pattern-step] PATH...
//   plan_bench --rows N [--rows N ...] [--strategy N] [--level N] [--seed N]
//   plan_bench --stop-latency [--strategy N] [--seed N] PATH...
//   plan_bench --stop-latency --late [--extra-rows N] [--delays S,pS,...] [--repeat N]
//   plan_bench [--extra-rows N] --write-late-project FILE
//
// A PATH is a project file or a folder searched recursively for "*.xml". A
// "reference.csv" (columns file, ..., area_lower_bound, best_known_3stage) in
// the file's folder or a folder above it gives the best known sheet count.

#include "../tests/support/run_check/result_sheet_check.h"
#include "bar_plan_bench.h"
#include "core/random_generator.h"
#include "engine2d/sheet_pattern_program.h"
#include "engine2d/simplex_tableau.h"
#include "model/project_file.h"
#include "run/analyzer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fstream>
#include <map>
#include <pthread.h>
#include <random>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace
{

struct options
{
    int strategy = -1;
    int level = -1;
    long long seed = -1;
    std::string csv_folder;
    bool growth = false;
    bool pattern_step = false;
    std::vector<int> generated_rows;
    bool late = false;
    // Seconds after the start, or (`from_simplex`) after the pattern program's simplex began.
    struct delay
    {
        double seconds;
        bool from_simplex;
    };
    std::vector<delay> delays = {{1, false}, {10, false}, {35, false}, {40, false}, {90, false}};
    int repeat = 1;
    // Part rows of other sizes added to the late project.
    int extra_rows = 0;
    std::vector<std::string> paths;
};

struct instance_result
{
    std::string file;
    int status = 0;
    int units = 0;
    int placed = 0;
    int sheets = 0;
    int lower_bound = -1;
    int best_known = -1;
    double utilisation = 0;
    double seconds = 0;
    bool valid = false;
};

struct totals
{
    int instances = 0, units = 0, placed = 0, sheets = 0, invalid = 0;
    int lower_bound = 0, lower_bound_count = 0, best_known = 0, best_known_count = 0;
    int sheets_with_lower_bound = 0, sheets_with_best_known = 0;
    double utilisation = 0, seconds = 0;

    void add(const instance_result& r)
    {
        ++instances;
        units += r.units;
        placed += r.placed;
        sheets += r.sheets;
        invalid += r.valid ? 0 : 1;
        utilisation += r.utilisation;
        seconds += r.seconds;
        if (r.lower_bound >= 0)
        {
            lower_bound += r.lower_bound;
            sheets_with_lower_bound += r.sheets;
            ++lower_bound_count;
        }
        if (r.best_known >= 0)
        {
            best_known += r.best_known;
            sheets_with_best_known += r.sheets;
            ++best_known_count;
        }
    }
};

// --pattern-step: what the cutting-pattern step of each run did. The rounded
// pass is complete when its sheets hold the whole demand; with the leftover run
// after it, the step's own plan is complete when both together do. That plan
// beats the heuristic one with all pieces on fewer sheets.
std::vector<t_pattern_step_outcome> pattern_steps;

void record_pattern_step(const t_pattern_step_outcome& outcome)
{
    pattern_steps.push_back(outcome);
}

struct pattern_step_totals
{
    int runs = 0, nothing = 0, partial = 0, complete = 0, leftover_runs = 0, step_complete = 0;
    int beats = 0, equals = 0, worse = 0, heuristic_kept = 0, step_sheets = 0, heuristic_sheets = 0;

    void add(const t_pattern_step_outcome& o)
    {
        ++runs;
        if (o.pattern_pieces == 0)
            ++nothing;
        else if (o.pattern_pieces < o.demand)
            ++partial;
        else
            ++complete;
        leftover_runs += o.leftover_run ? 1 : 0;
        const int pieces = o.pattern_pieces + o.leftover_pieces;
        const int sheets = o.pattern_sheets + o.leftover_sheets;
        step_complete += pieces == o.demand ? 1 : 0;
        step_sheets += sheets;
        heuristic_sheets += o.heuristic_sheets;
        heuristic_kept += o.heuristic_kept ? 1 : 0;
        if (pieces > o.heuristic_pieces || (pieces == o.heuristic_pieces && sheets < o.heuristic_sheets))
            ++beats;
        else if (pieces == o.heuristic_pieces && sheets == o.heuristic_sheets)
            ++equals;
        else
            ++worse;
    }

    void print() const
    {
        std::printf(
            "# pattern step: runs %d; rounded pass places nothing %d, part %d, all %d; leftover runs %d; "
            "step plan complete %d; against the heuristic: better %d, equal %d, worse %d; heuristic "
            "kept %d; sheets of the step plans %d, of the heuristic plans %d\n",
            runs, nothing, partial, complete, leftover_runs, step_complete, beats, equals, worse,
            heuristic_kept, step_sheets, heuristic_sheets);
    }
};

pattern_step_totals all_pattern_steps;

void print_pattern_steps(const std::string& file)
{
    for (const t_pattern_step_outcome& o : pattern_steps)
    {
        std::printf(
            "# pattern step\t%s\tdemand %d\trounded %d sheets %d pieces\tleftover run %s %d sheets %d "
            "pieces\theuristic %d sheets %d pieces%s%s\n",
            file.c_str(), o.demand, o.pattern_sheets, o.pattern_pieces, o.leftover_run ? "yes" : "no",
            o.leftover_sheets, o.leftover_pieces, o.heuristic_sheets, o.heuristic_pieces,
            o.heuristic_kept ? "\tkept" : "", o.stopped ? "\tstopped" : "");
        all_pattern_steps.add(o);
    }
    pattern_steps.clear();
}

bool is_folder(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool ends_with(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

void collect_files(const std::string& path, std::vector<std::string>& files)
{
    if (!is_folder(path))
    {
        files.push_back(path);
        return;
    }
    std::vector<std::string> entries;
    if (DIR* dir = opendir(path.c_str()))
    {
        while (dirent* e = readdir(dir))
            if (e->d_name[0] != '.')
                entries.push_back(path + "/" + e->d_name);
        closedir(dir);
    }
    std::sort(entries.begin(), entries.end());
    for (const std::string& e : entries)
        if (is_folder(e))
            collect_files(e, files);
        else if (ends_with(e, ".xml"))
            files.push_back(e);
}

std::string folder_of(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string name_of(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// reference.csv files read so far, by folder: relative file name -> best known.
std::map<std::string, std::map<std::string, int>> references;

const std::map<std::string, int>& reference_of(const std::string& folder)
{
    auto found = references.find(folder);
    if (found != references.end())
        return found->second;
    std::map<std::string, int>& table = references[folder];
    std::ifstream in(folder + "/reference.csv");
    std::string line;
    int column = -1;
    while (std::getline(in, line))
    {
        std::vector<std::string> fields;
        std::stringstream ss(line);
        std::string field;
        while (std::getline(ss, field, ','))
            fields.push_back(field);
        if (column < 0)
        {
            for (std::size_t i = 0; i < fields.size(); ++i)
                if (fields[i].rfind("best_known", 0) == 0)
                    column = static_cast<int>(i);
            if (column < 0)
                break;
            continue;
        }
        if (static_cast<int>(fields.size()) > column)
            table[fields[0]] = std::atoi(fields[static_cast<std::size_t>(column)].c_str());
    }
    return table;
}

// The best known count from a reference.csv in the file's folder or up to two
// folders above it, matched by the path relative to that folder.
int best_known_for(const std::string& file)
{
    std::string folder = folder_of(file);
    std::string relative = name_of(file);
    for (int up = 0; up < 3; ++up)
    {
        const auto& table = reference_of(folder);
        auto it = table.find(relative);
        if (it != table.end())
            return it->second;
        const std::size_t slash = folder.rfind('/');
        if (slash == std::string::npos)
            break;
        relative = folder.substr(slash + 1) + "/" + relative;
        folder = folder.substr(0, slash);
    }
    return -1;
}

// The parts, stock and technical parameters of a project file.
bool load_instance(t_analyzer& analyzer, const std::string& file)
{
    t_project_content content;
    content.parts = analyzer.parts.get();
    content.stock = analyzer.stock.get();
    content.technical = analyzer.technical_parameters.get();
    t_project_load_choice choice;
    choice.parts = choice.stock = choice.technical = true;
    if (load_project_file(file, content, choice))
        return true;
    std::fprintf(stderr, "%s: not a project file\n", file.c_str());
    return false;
}

void apply_overrides(t_analyzer& analyzer, const options& opt)
{
    t_rectangular_technical_parameters& r = analyzer.technical_parameters->rectangular;
    if (opt.strategy >= 0)
        r.which_optimization_engine = opt.strategy;
    if (opt.level >= 0)
        r.optimization_level = opt.level;
    if (opt.seed >= 0)
        r.random_seed = static_cast<int32_t>(opt.seed);
}

// Runs the loaded project and measures it.
instance_result measure(t_analyzer& analyzer, const std::string& file, const options& opt)
{
    instance_result r;
    r.file = file;
    apply_overrides(analyzer, opt);

    double part_area = 0;
    for (const t_part& p : analyzer.parts->rows)
        if (p.use_it)
        {
            r.units += p.quantity;
            part_area += p.length.to_double() * p.width.to_double() * p.quantity;
        }
    int sizes = 0;
    double sheet_area = 0;
    for (const t_stock_item& s : analyzer.stock->rows)
        if (s.use_it)
        {
            ++sizes;
            sheet_area = s.length.to_double() * s.width.to_double();
        }
    if (sizes == 1 && sheet_area > 0)
        r.lower_bound = static_cast<int>(std::ceil(part_area / sheet_area - 1e-9));

    const auto start = std::chrono::steady_clock::now();
    analyzer.prepare_run();
    const t_run_summary summary = analyzer.run(nullptr);
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.status = summary.status;

    double used_area = 0, placed_area = 0;
    for (const t_result_sheet& sheet : analyzer.result_sheets)
    {
        r.sheets += sheet.quantity;
        used_area += sheet.board.length.to_double() * sheet.board.width.to_double() * sheet.quantity;
        for (const t_placed_piece& piece : sheet.pieces)
        {
            r.placed += sheet.quantity;
            placed_area += piece.length.to_double() * piece.width.to_double() * sheet.quantity;
        }
    }
    r.utilisation = used_area > 0 ? 100.0 * placed_area / used_area : 0;
    const sheet_check::report report = check_result_sheets(analyzer);
    r.valid = report.ok();
    if (!r.valid)
        std::fprintf(stderr, "%s: %s\n", file.c_str(), report.text().c_str());
    r.best_known = best_known_for(file);

    if (!opt.csv_folder.empty())
    {
        std::string base = name_of(file);
        base = base.substr(0, base.size() - (ends_with(base, ".xml") ? 4 : 0));
        if (!analyzer.export_result_sheets_csv(opt.csv_folder + "/" + base + ".csv", true, true, true))
            std::fprintf(stderr, "%s: the plan CSV could not be written\n", file.c_str());
    }
    return r;
}

std::string optional_int(int v)
{
    return v >= 0 ? std::to_string(v) : "";
}

void print_header()
{
    std::printf(
        "file\tstatus\tunits\tplaced\tsheets\tlower_bound\tbest_known\tutilisation\tseconds\tvalid\n");
}

void print_row(const instance_result& r)
{
    std::printf("%s\t%d\t%d\t%d\t%d\t%s\t%s\t%.2f\t%.3f\t%s\n", r.file.c_str(), r.status, r.units, r.placed,
                r.sheets, optional_int(r.lower_bound).c_str(), optional_int(r.best_known).c_str(),
                r.utilisation, r.seconds, r.valid ? "yes" : "no");
    std::fflush(stdout);
}

void print_totals(const std::string& folder, const totals& t)
{
    std::printf("# total %s: instances %d, units %d, placed %d, sheets %d", folder.c_str(), t.instances,
                t.units, t.placed, t.sheets);
    if (t.lower_bound_count)
        std::printf(", lower bound %d (sheets over it: %d)", t.lower_bound,
                    t.sheets_with_lower_bound - t.lower_bound);
    if (t.best_known_count)
        std::printf(", best known %d (sheets over it: %d)", t.best_known,
                    t.sheets_with_best_known - t.best_known);
    std::printf(", mean utilisation %.2f%%, seconds %.2f (%.3f per instance), invalid %d\n",
                t.instances ? t.utilisation / t.instances : 0.0, t.seconds,
                t.instances ? t.seconds / t.instances : 0.0, t.invalid);
}

int run_files(const options& opt)
{
    std::vector<std::string> files, bar_files;
    for (const std::string& p : opt.paths)
        collect_files(p, files);
    files.erase(std::remove_if(files.begin(), files.end(),
                               [&bar_files](const std::string& f)
                               { return is_bar_project(f) && (bar_files.push_back(f), true); }),
                files.end());
    const int bar_failures = run_bar_files(bar_files, opt.level, opt.seed, opt.csv_folder);
    if (files.empty())
        return bar_failures;
    print_header();
    std::map<std::string, totals> per_folder;
    totals all;
    int failures = 0;
    for (const std::string& file : files)
    {
        t_analyzer analyzer;
        if (!load_instance(analyzer, file))
        {
            ++failures;
            continue;
        }
        const instance_result r = measure(analyzer, file, opt);
        print_row(r);
        if (opt.pattern_step)
            print_pattern_steps(file);
        per_folder[folder_of(file)].add(r);
        all.add(r);
        failures += r.valid ? 0 : 1;
    }
    for (const auto& [folder, t] : per_folder)
        print_totals(folder, t);
    if (per_folder.size() > 1)
        print_totals("all", all);
    if (opt.pattern_step)
        all_pattern_steps.print();
    return failures == 0 && bar_failures == 0 ? 0 : 1;
}

// Random instances of growing size on one stock size, with a fixed seed, to
// show how time and sheets grow with the demand.
int run_growth(const options& opt)
{
    std::printf("# growth: one stock size 2440 x 1220, kerf 4, random parts 100..1200 x 100..600, rotation "
                "allowed\n");
    std::printf("# machine: %u hardware threads\n", std::thread::hardware_concurrency());
    std::printf("units\tsheets\tlower_bound\tutilisation\tseconds\tvalid\n");
    int failures = 0;
    t_random_generator random(12345);
    for (int units : {25, 50, 100, 200, 400, 800})
    {
        t_analyzer analyzer;
        analyzer.technical_parameters->rectangular.cutter_thickness.from_double(4);
        int remaining = units;
        while (remaining > 0)
        {
            t_part p;
            p.length.from_double(100 + random.draw() % 1101);
            p.width.from_double(100 + random.draw() % 501);
            p.quantity = std::min(remaining, 1 + random.draw() % 4);
            p.allow_rotation = 1;
            remaining -= p.quantity;
            analyzer.parts->rows.push_back(p);
        }
        t_stock_item s;
        s.length.from_double(2440);
        s.width.from_double(1220);
        s.quantity = units;
        analyzer.stock->rows.push_back(s);
        const instance_result r = measure(analyzer, "growth", opt);
        std::printf("%d\t%d\t%d\t%.2f\t%.3f\t%s\n", units, r.sheets, r.lower_bound, r.utilisation, r.seconds,
                    r.valid ? "yes" : "no");
        std::fflush(stdout);
        failures += r.valid ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}

bool read_number(int& i, int argc, char** argv, long long& value)
{
    if (i + 1 >= argc)
        return false;
    char* end = nullptr;
    value = std::strtoll(argv[++i], &end, 10);
    return end && *end == '\0';
}

// --rows N: a workshop's project of N part rows, 100..1200 x 80..700 with
// quantities 1..3 and turning allowed, on 50 stock rows of 2000..3100 x
// 1000..2100 with 2..10 sheets each, kerf 4. The rows are drawn from a fixed
// seed, stock first, so a smaller project's parts begin a larger one's.
int run_generated_rows(const options& opt)
{
    std::printf(
        "# generated projects: part rows 100..1200 x 80..700, quantities 1..3, 50 stock rows, kerf 4\n");
    std::printf("# machine: %u hardware threads\n", std::thread::hardware_concurrency());
    std::printf("rows\tunits\tplaced\tsheets\tutilisation\tseconds\tvalid\n");
    int failures = 0;
    for (int rows : opt.generated_rows)
    {
        t_random_generator random(2026);
        t_analyzer analyzer;
        analyzer.technical_parameters->rectangular.cutter_thickness.from_double(4);
        for (int i = 0; i < 50; ++i)
        {
            t_stock_item s;
            s.length.from_double(2000 + random.draw() % 1101);
            s.width.from_double(1000 + random.draw() % 1101);
            s.quantity = 2 + random.draw() % 9;
            analyzer.stock->rows.push_back(s);
        }
        for (int i = 0; i < rows; ++i)
        {
            t_part p;
            p.length.from_double(100 + random.draw() % 1101);
            p.width.from_double(80 + random.draw() % 621);
            p.quantity = 1 + random.draw() % 3;
            p.allow_rotation = 1;
            analyzer.parts->rows.push_back(p);
        }
        const instance_result r = measure(analyzer, "rows", opt);
        std::printf("%d\t%d\t%d\t%d\t%.2f\t%.3f\t%s\n", rows, r.units, r.placed, r.sheets, r.utilisation,
                    r.seconds, r.valid ? "yes" : "no");
        std::fflush(stdout);
        failures += r.valid ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}

// Runs the loaded project on a worker thread, as the program does, and asks
// for a stop through the run controller `delay` seconds in: the milliseconds
// from the request to the end of the run, or -1 when the run ended first.
// `cpu_ms`, when given, receives the processor time the worker spent in them:
// on a machine shared with other work the wall clock also counts the time the
// worker waited for a processor. With `from_simplex` the delay counts from the
// first progress call after a pivot of the pattern program's simplex (never,
// when the run has no such program). `pivoted`, when given, tells whether
// that simplex had taken a pivot when the stop was asked for.
double stop_after(t_analyzer& analyzer, double delay, double* cpu_ms = nullptr, bool from_simplex = false,
                  bool* pivoted = nullptr)
{
    analyzer.prepare_run();
    std::atomic<bool> finished{false};
    std::atomic<bool> in_simplex{false};
    std::chrono::steady_clock::time_point finished_at;
    timespec cpu_at_finish{};
    auto start = std::chrono::steady_clock::now();
    std::thread worker(
        [&]
        {
            // A new thread: its pivots are the run's.
            analyzer.run(
                [&]
                {
                    if (simplex_pivots_on_this_thread() > 0)
                        in_simplex.store(true);
                });
            finished_at = std::chrono::steady_clock::now();
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu_at_finish);
            finished.store(true);
        });
    clockid_t worker_clock{};
    const bool clock_known = pthread_getcpuclockid(worker.native_handle(), &worker_clock) == 0;
    while (from_simplex && !finished.load() && !in_simplex.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (from_simplex)
        start = std::chrono::steady_clock::now();
    const auto request_at = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                        std::chrono::duration<double>(delay));
    while (!finished.load() && std::chrono::steady_clock::now() < request_at)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const auto requested = std::chrono::steady_clock::now();
    timespec cpu_at_request{};
    const bool stopped = !finished.load();
    if (pivoted != nullptr)
        *pivoted = in_simplex.load();
    if (stopped)
    {
        if (clock_known)
            clock_gettime(worker_clock, &cpu_at_request);
        analyzer.request_stop();
    }
    worker.join();
    if (cpu_ms != nullptr)
        *cpu_ms = (cpu_at_finish.tv_sec - cpu_at_request.tv_sec) * 1e3 +
                  (cpu_at_finish.tv_nsec - cpu_at_request.tv_nsec) / 1e6;
    return stopped ? std::chrono::duration<double>(finished_at - requested).count() * 1000 : -1;
}

} // namespace

// --stop-latency: how long a Cancel takes. Each file runs on a worker thread
// as the program runs it, at levels 100, 1000 and 10000; the main thread asks
// for a stop through the run controller after a delay and measures the time
// until the run returns (done callback and result conversion included). Stops
// asked for after the run has ended are not counted.
int run_stop_latency(const options& opt)
{
    std::vector<std::string> files;
    for (const std::string& p : opt.paths)
        collect_files(p, files);
    const double delays[] = {0.05, 0.2, 0.5, 1.0, 2.0};
    std::printf("# stop latency: %zu files, stops after %s seconds\n", files.size(),
                "0.05, 0.2, 0.5, 1 and 2");
    std::printf("# machine: %u hardware threads\n", std::thread::hardware_concurrency());
    std::printf("level\tstops\tmedian_ms\tmax_ms\tinvalid\n");
    int failures = 0;
    for (int level : {100, 1000, 10000})
    {
        std::vector<double> latencies;
        int invalid = 0;
        for (const std::string& file : files)
            for (double delay : delays)
            {
                t_analyzer analyzer;
                if (!load_instance(analyzer, file))
                {
                    ++failures;
                    break;
                }
                options at_level = opt;
                at_level.level = level;
                apply_overrides(analyzer, at_level);
                const double latency = stop_after(analyzer, delay);
                if (latency < 0)
                    continue;
                latencies.push_back(latency);
                const sheet_check::report report = check_result_sheets(analyzer);
                if (!report.ok())
                {
                    ++invalid;
                    std::fprintf(stderr, "%s (level %d, stop after %.2f s): %s\n", file.c_str(), level, delay,
                                 report.text().c_str());
                }
            }
        std::sort(latencies.begin(), latencies.end());
        const double median = latencies.empty() ? 0 : latencies[latencies.size() / 2];
        const double most = latencies.empty() ? 0 : latencies.back();
        std::printf("%d\t%zu\t%.1f\t%.1f\t%d\n", level, latencies.size(), median, most, invalid);
        std::fflush(stdout);
        failures += invalid;
    }
    return failures == 0 ? 0 : 1;
}

// The project of a Cancel pressed late: 3000 part rows of many sizes on 50
// stock rows, the program's default settings (level 100, strategy 0). Its run
// spends minutes in the heuristic searches and then many minutes in the
// pattern program, over some 3000 part types and hundreds of pooled layouts.
// The draws are the generator's own, the same on every platform.
// `extra_rows` more rows (lengths 1201 to 2000, widths 701 to 1400, no size
// of the first 3000) make the program's rows that many more part types: its
// tableau grows with their square, to about a gigabyte at 5000.
void make_late_stop_project(t_analyzer& analyzer, int extra_rows)
{
    std::mt19937 draw(20240);
    const auto between = [&draw](unsigned low, unsigned high)
    { return static_cast<double>(low + draw() % (high - low + 1)); };
    for (int i = 0; i < 3000; ++i)
    {
        t_part p;
        p.length.from_double(between(100, 1200));
        p.width.from_double(between(80, 700));
        p.quantity = static_cast<int32_t>(between(1, 3));
        p.allow_rotation = 1;
        p.label = t_cstring::from_int(i + 1);
        analyzer.parts->rows.push_back(p);
    }
    std::mt19937 other(20241);
    for (int i = 0; i < extra_rows; ++i)
    {
        t_part p;
        p.length.from_double(1201 + other() % 800);
        p.width.from_double(701 + other() % 700);
        p.quantity = static_cast<int32_t>(1 + other() % 3);
        p.allow_rotation = 1;
        p.label = t_cstring::from_int(3000 + i + 1);
        analyzer.parts->rows.push_back(p);
    }
    // One board a row, all of one size: far too few for the demand, as a
    // project is while its stock is being entered.
    for (int i = 0; i < 50; ++i)
    {
        t_stock_item s;
        s.length.from_double(2800);
        s.width.from_double(2070);
        s.quantity = 1;
        s.label = t_cstring::from_int(i + 1);
        analyzer.stock->rows.push_back(s);
    }
}

int write_late_stop_project(const std::string& path, int extra_rows)
{
    t_analyzer analyzer;
    make_late_stop_project(analyzer, extra_rows);
    t_project_content content;
    content.parts = analyzer.parts.get();
    content.stock = analyzer.stock.get();
    content.technical = analyzer.technical_parameters.get();
    std::string failure;
    if (save_project_file(path, content, &failure))
        return 0;
    std::fprintf(stderr, "%s: %s\n", path.c_str(), failure.c_str());
    return 1;
}

// --stop-latency --late: stops asked for 1, 10, 35, 40 and 90 s (or the
// `--delays` given; pS: S seconds after the pattern program's simplex began)
// into the run of the generated project, each delay `--repeat` times; the time from the request to the end of
// the run (done callback, conversion and statistics included), and what the stopped run delivered.
int run_late_stop_latency(const options& opt)
{
    set_pattern_step_observer(record_pattern_step);
    std::printf("# late stops: generated project, %d part rows on 50 stock rows, %d run(s) per delay\n",
                3000 + opt.extra_rows, opt.repeat);
    std::printf("# machine: %u hardware threads\n", std::thread::hardware_concurrency());
    std::printf(
        "delay_s\tstops\tmedian_ms\tmax_ms\tcpu_median_ms\tsheets\tplaced\tunits\tinvalid\tstopped_in\n");
    int failures = 0;
    for (const options::delay& delay : opt.delays)
    {
        std::vector<double> latencies, cpu_latencies;
        int invalid = 0, sheets = 0, placed = 0, units = 0;
        // Where each stop landed: in the heuristic runs (the pattern step
        // skipped), in the pattern step, or after it.
        std::string stopped_in;
        for (int run = 0; run < opt.repeat; ++run)
        {
            pattern_steps.clear();
            t_analyzer analyzer;
            make_late_stop_project(analyzer, opt.extra_rows);
            apply_overrides(analyzer, opt);
            double cpu_ms = 0;
            bool pivoted = false;
            const double latency = stop_after(analyzer, delay.seconds, &cpu_ms, delay.from_simplex, &pivoted);
            if (latency < 0)
                continue;
            latencies.push_back(latency);
            cpu_latencies.push_back(cpu_ms);
            stopped_in += stopped_in.empty() ? "" : ",";
            stopped_in += pattern_steps.empty()           ? "heuristics"
                          : !pattern_steps.back().stopped ? "after it"
                          : pivoted                       ? "pattern step"
                                                          : "pattern step before a pivot";
            sheets = placed = units = 0;
            for (const t_part& p : analyzer.parts->rows)
                units += p.quantity;
            for (const t_result_sheet& sheet : analyzer.result_sheets)
            {
                sheets += sheet.quantity;
                placed += static_cast<int>(sheet.pieces.size()) * sheet.quantity;
            }
            const sheet_check::report report = check_result_sheets(analyzer);
            if (!report.ok())
            {
                ++invalid;
                std::fprintf(stderr, "late stop after %s%g s: %s\n", delay.from_simplex ? "p" : "",
                             delay.seconds, report.text().c_str());
            }
        }
        std::sort(latencies.begin(), latencies.end());
        std::sort(cpu_latencies.begin(), cpu_latencies.end());
        const double median = latencies.empty() ? 0 : latencies[latencies.size() / 2];
        const double most = latencies.empty() ? 0 : latencies.back();
        const double cpu_median = cpu_latencies.empty() ? 0 : cpu_latencies[cpu_latencies.size() / 2];
        std::printf("%s%g\t%zu\t%.1f\t%.1f\t%.1f\t%d\t%d\t%d\t%d\t%s\n", delay.from_simplex ? "p" : "",
                    delay.seconds, latencies.size(), median, most, cpu_median, sheets, placed, units, invalid,
                    stopped_in.c_str());
        std::fflush(stdout);
        failures += invalid;
    }
    return failures == 0 ? 0 : 1;
}

int main(int argc, char** argv)
{
    options opt;
    bool stop_latency = false;
    for (int i = 1; i < argc; ++i)
    {
        const std::string a = argv[i];
        long long v = 0;
        if (a == "--stop-latency")
            stop_latency = true;
        else if (a == "--late")
            opt.late = true;
        else if (a == "--delays" && i + 1 < argc)
        {
            opt.delays.clear();
            std::stringstream list(argv[++i]);
            std::string item;
            while (std::getline(list, item, ','))
                opt.delays.push_back({std::atof(item.c_str() + (item[0] == 'p' ? 1 : 0)), item[0] == 'p'});
        }
        else if (a == "--write-late-project" && i + 1 < argc)
            return write_late_stop_project(argv[++i], opt.extra_rows);
        else if (a == "--strategy" || a == "--level" || a == "--seed" || a == "--repeat" ||
                 a == "--extra-rows")
        {
            if (!read_number(i, argc, argv, v) || v < 0)
            {
                std::fprintf(stderr, "%s needs a whole number >= 0\n", a.c_str());
                return 2;
            }
            if (a == "--strategy")
                opt.strategy = static_cast<int>(v);
            else if (a == "--level")
                opt.level = static_cast<int>(v);
            else if (a == "--repeat")
                opt.repeat = std::max(1, static_cast<int>(v));
            else if (a == "--extra-rows")
                opt.extra_rows = static_cast<int>(std::min<long long>(v, 1000000));
            else
                opt.seed = v;
        }
        else if (a == "--csv" && i + 1 < argc)
            opt.csv_folder = argv[++i];
        else if (a == "--growth")
            opt.growth = true;
        else if (a == "--rows")
        {
            if (!read_number(i, argc, argv, v) || v < 1 || v > 100000)
            {
                std::fprintf(stderr, "--rows needs a whole number from 1 to 100000\n");
                return 2;
            }
            opt.generated_rows.push_back(static_cast<int>(v));
        }
        else if (a == "--pattern-step")
        {
            opt.pattern_step = true;
            set_pattern_step_observer(record_pattern_step);
        }
        else if (a == "--help" || a == "-h" || (!a.empty() && a[0] == '-'))
        {
            std::fprintf(stderr,
                         "usage: plan_bench [--strategy N] [--level N] [--seed N] [--csv DIR] [--growth] "
                         "[--rows N] [--pattern-step] PATH...\n"
                         "       plan_bench --stop-latency [--strategy N] [--seed N] PATH...\n"
                         "       plan_bench --stop-latency --late [--delays S,pS,...] [--repeat N]\n"
                         "       plan_bench --write-late-project FILE\n");
            return a == "--help" || a == "-h" ? 0 : 2;
        }
        else
            opt.paths.push_back(a);
    }
    if (!opt.csv_folder.empty())
        mkdir(opt.csv_folder.c_str(), 0777);
    int result = 0;
    if (stop_latency)
        return opt.late ? run_late_stop_latency(opt) : run_stop_latency(opt);
    if (!opt.paths.empty())
        result |= run_files(opt);
    if (opt.growth)
        result |= run_growth(opt);
    if (!opt.generated_rows.empty())
        result |= run_generated_rows(opt);
    if (opt.paths.empty() && !opt.growth && opt.generated_rows.empty())
        std::fprintf(stderr, "nothing to do: give project files or folders, --growth or --rows N\n");
    return result;
}
