// Bar projects in plan_bench: each file's parts and stock handed to the bar
// engine in the run controller's calling order (one material, lengths scaled by
// one power of ten), the plan read back through the engine's getters inside its
// solution callback and judged by the independent bar-plan checker.

#include "bar_plan_bench.h"

#include "../tests/support/bar_plan_checker.h"
#include "core/atomic_file.h"
#include "core/c_locale.h"
#include "engine1d/veltrum.h"
#include "model/decimal_scaling.h"
#include "model/project_file.h"
#include "model/result_bar.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace
{
// The -1 defaults stand for "no reference known"; the totals leave out an instance whose optimum
// is negative.
struct bar_reference
{
    int items = -1;
    int l1_bound = -1;
    int optimum = -1;
};

// reference.csv (file, family, items, capacity, l1_bound, optimum) in the
// file's folder or up to two folders above, matched by the relative path.
bar_reference reference_for(const std::string& file)
{
    std::string folder = file.substr(0, file.rfind('/'));
    std::string relative = file.substr(file.rfind('/') + 1);
    // For a/b/c/x.xml the three rounds look for "x.xml" in a/b/c, then "c/x.xml" in a/b, then
    // "b/c/x.xml" in a.
    for (int up = 0; up < 3; ++up)
    {
        std::ifstream in(folder + "/reference.csv");
        std::string line;
        // A folder without a reference.csv leaves the stream in a failed state, so the loop is
        // skipped and the search moves one folder up.
        while (in && std::getline(in, line))
        {
            std::stringstream row(line);
            std::string name, family, items, capacity, l1, optimum;
            std::getline(row, name, ',');
            std::getline(row, family, ',');
            std::getline(row, items, ',');
            std::getline(row, capacity, ',');
            std::getline(row, l1, ',');
            std::getline(row, optimum, ',');
            // The names must match exactly and the first match wins; the heading line drops out
            // here too, since its first cell is the word "file".
            if (name != relative)
                continue;
            bar_reference r;
            r.items = std::atoi(items.c_str());
            r.l1_bound = std::atoi(l1.c_str());
            r.optimum = std::atoi(optimum.c_str());
            return r;
        }
        const std::size_t slash = folder.rfind('/');
        if (slash == std::string::npos)
            break;
        relative = folder.substr(slash + 1) + "/" + relative;
        folder = folder.substr(0, slash);
    }
    return {};
}

// Adding 0.5 before the cast rounds a length, which is not negative, to the nearest unit. The cast
// alone would lose one where the product falls just short: 0.29 * 100 gives 28.999..., which
// becomes 29 here and not 28.
int32_t engine_units(const t_fractional_number& value, double scale)
{
    return static_cast<int32_t>(value.to_double() * scale + 0.5);
}

// One piece of a cut bar as the plan file lists it, in engine units.
struct bar_plan_row
{
    int bar = 0;
    int64_t stock_row = -1;
    int bar_length = 0;
    // Stays -1 on the row of a bar without pieces; write_bar_plan_csv tells such a row by it.
    int64_t part_row = -1;
    int piece_length = 0;
    double start = 0, end = 0;
    double angle_1 = 90, angle_2 = 90;
};

// What one run shares with its callback: measure_bar_project fills the problem before the run,
// read_plan fills the rest during it. The pieces and bar lengths of the problem stand in the order
// of the engine's own indices, so an index from the engine can be used on them directly. Both sums
// are in engine units.
struct bar_outcome
{
    bar_plan_problem problem;
    std::vector<bar_plan_bar> bars;
    std::vector<bar_plan_row> rows;
    int placed = 0;
    int64_t stock_used = 0;
    int64_t part_length = 0;
};

// The engine's solution callback. Bars, rows and both sums are appended to and not reset, so each
// run needs a fresh outcome.
void read_plan(void* data)
{
    auto& [engine, outcome] = *static_cast<std::pair<TVeltrum*, bar_outcome*>*>(data);
    outcome->placed = engine->get_NumberOfPlacedPieces();
    for (int b = 0; b < engine->get_NumberOfBars(); b++)
    {
        bar_plan_bar bar;
        int pieces = 0;
        int64_t stock_data = 0;
        engine->GetBar(b, pieces, bar.stock, stock_data);
        // One row serves the whole bar: the bar's columns are set once here, the piece columns are
        // overwritten for each piece before the row is copied into the list.
        bar_plan_row row;
        row.bar = b;
        row.stock_row = stock_data;
        // A stock index outside the problem leaves the length at 0 instead of reading past the
        // list; the bar still goes to the checker with that index.
        if (bar.stock >= 0 && static_cast<std::size_t>(bar.stock) < outcome->problem.bar_lengths.size())
            row.bar_length =
                static_cast<int>(outcome->problem.bar_lengths[static_cast<std::size_t>(bar.stock)]);
        // Without this row a bar that holds nothing would be absent from the plan file.
        if (pieces == 0)
            outcome->rows.push_back(row);
        for (int k = 0; k < pieces; k++)
        {
            int stock = -1, piece = -1;
            uint8_t ox = 0, oy = 0, oz = 0;
            int64_t sd = 0, pd = 0;
            engine->GetBarPiece(b, k, stock, piece, ox, oy, oz, sd, pd);
            bar.placed.push_back({piece, ox != 0, oy != 0, oz != 0});
            // The end angles as the piece lies on the bar: its own, turned
            // by its rotations, as the program shows them.
            t_bar_piece laid;
            int length = 0;
            int64_t ignored = 0;
            // Fetches the length and the unturned end angles by demand index. The last value is
            // dropped because GetBarPiece has already given the part row in pd.
            engine->GetDemandPiece(piece, length, laid.original_a1, laid.original_a2, ignored);
            laid.rotated_ox = ox;
            laid.rotated_oy = oy;
            laid.rotated_oz = oz;
            // Has to follow the original angles and the three rotation flags, from which it works
            // out a1 and a2.
            laid.lay_angles();
            row.part_row = pd;
            row.piece_length = length;
            engine->GetBarPiecePosition(b, k, row.start, row.end);
            row.angle_1 = laid.a1;
            row.angle_2 = laid.a2;
            outcome->rows.push_back(row);
            // The length is taken from the problem, not from the engine's answer, and a piece
            // index unknown to the problem adds nothing.
            if (piece >= 0 && static_cast<std::size_t>(piece) < outcome->problem.pieces.size())
                outcome->part_length += outcome->problem.pieces[static_cast<std::size_t>(piece)].length;
        }
        // The bar counts with its full length however little is cut from it, so offcuts and saw
        // kerfs lower the utilisation.
        if (bar.stock >= 0 && static_cast<std::size_t>(bar.stock) < outcome->problem.bar_lengths.size())
            outcome->stock_used += outcome->problem.bar_lengths[static_cast<std::size_t>(bar.stock)];
        outcome->bars.push_back(bar);
    }
}
// One line per piece (a bar without pieces gets one line with empty piece
// columns): the bar's running position, its stock row and length, the piece's
// part row and length, its start and end along the bar and its two end angles
// as laid. Lengths and positions are in the project's units.
bool write_bar_plan_csv(const std::string& path, const std::vector<bar_plan_row>& rows, double scale)
{
    return write_file_atomically(
        path,
        [&](std::FILE* f)
        {
            // Numbers need a decimal point here: a locale with a decimal comma would split one
            // value over two columns.
            const c_locale_scope c_numbers;
            bool ok =
                std::fprintf(
                    f, "bar,stock_row,bar_length,part_row,piece_length,start,end,angle_1,angle_2\n") >= 0;
            for (const bar_plan_row& r : rows)
            {
                // Once a write has failed, ok stays false and the later writes are skipped.
                // Dividing by the scale undoes engine_units: 12205 at scale 10 is written as
                // 1220.5.
                ok = ok && std::fprintf(f, "%d,%lld,%.10g,", r.bar, static_cast<long long>(r.stock_row),
                                        r.bar_length / scale) >= 0;
                // The three bar columns already end in a comma, so five more make the eight
                // separators of nine columns.
                if (r.part_row < 0)
                    ok = ok && std::fprintf(f, ",,,,,\n") >= 0;
                else
                    ok = ok && std::fprintf(f, "%lld,%.10g,%.10g,%.10g,%.10g,%.10g\n",
                                            static_cast<long long>(r.part_row), r.piece_length / scale,
                                            r.start / scale, r.end / scale, r.angle_1, r.angle_2) >= 0;
            }
            return ok;
        });
}
} // namespace

// A plain text search of the first 40 lines, without parsing the XML; a file that can't be opened
// counts as no bar project.
bool is_bar_project(const std::string& file)
{
    std::ifstream in(file);
    std::string line;
    for (int n = 0; n < 40 && std::getline(in, line); n++)
        if (line.find("<angle_1>") != std::string::npos)
            return true;
    return false;
}

bar_instance_result measure_bar_project(const std::string& file, int level, long long seed,
                                        const std::string& csv_folder)
{
    // valid starts as false, so either early return below yields a row that counts as a failure,
    // with the file name already set.
    bar_instance_result r;
    r.file = file;
    t_parts_list parts;
    t_stock_list stock;
    t_technical_parameters technical;
    t_project_content content;
    content.parts = &parts;
    content.stock = &stock;
    content.technical = &technical;
    t_project_load_choice choice;
    choice.parts = choice.stock = choice.technical = true;
    if (!load_linear_project_file(file, content, choice))
    {
        std::fprintf(stderr, "%s: not a bar project file\n", file.c_str());
        return r;
    }
    const t_linear_technical_parameters& p = technical.linear;
    // One scale has to fit the blade and every used length, so it is raised step by step over all
    // of them: 1220.5 and 30.25 need 100, giving 122050 and 3025.
    double scale = 1;
    int digits = 0;
    t_fractional_number offending;
    bool scaled = raise_decimal_scale(p.cutter_thickness, scale, digits, offending);
    // Rows not in use are passed over and can't raise the scale; after the first failure nothing
    // more is tried.
    for (const t_part& part : parts.rows)
        scaled = scaled && (!part.use_it || raise_decimal_scale(part.length, scale, digits, offending));
    for (const t_stock_item& s : stock.rows)
        scaled = scaled && (!s.use_it || raise_decimal_scale(s.length, scale, digits, offending));
    if (!scaled)
    {
        std::fprintf(stderr, "%s: lengths beyond the engine's range\n", file.c_str());
        return r;
    }

    TVeltrum engine;
    bar_outcome outcome;
    // The engine gets bare pointers to these locals, so they must live until Optimize has
    // returned.
    std::pair<TVeltrum*, bar_outcome*> reading{&engine, &outcome};
    engine.on_solution = {&read_plan, &reading};
    engine.set_BladeWidth(engine_units(p.cutter_thickness, scale));
    engine.set_OptimizationLevel(level >= 0 ? level : p.optimization_level);
    engine.set_RandomSeed(seed >= 0 ? static_cast<int>(seed) : p.random_seed);
    // The two waste limits take no part in choosing the scale; they are rounded to whatever unit
    // the lengths needed.
    engine.set_MinReusedWaste(engine_units(p.waste_greater_equal_to, scale));
    engine.set_MaxGarbageWaste(engine_units(p.waste_less_equal_to, scale));
    engine.set_MaxPiecesPerBar(p.max_pieces_per_bar);
    engine.set_OptimizationType(p.optimization_type);
    int units = 0, bars = 0;
    // These sums must equal the number of pieces and bars handed over below, as the engine is told
    // the counts first and then filled by index.
    for (const t_part& part : parts.rows)
        units += part.use_it ? part.quantity : 0;
    for (const t_stock_item& s : stock.rows)
        bars += s.use_it ? s.quantity : 0;
    engine.set_NumberOfDemandPieces(units);
    int i = 0;
    for (std::size_t row = 0; row < parts.rows.size(); row++)
    {
        const t_part& part = parts.rows[row];
        // i runs on across the rows. With quantities 2, 5 (not in use) and 3, row 0 gets indices 0
        // and 1 and row 2 gets 2 to 4; the row number passed along still counts the unused row.
        for (int q = 0; part.use_it && q < part.quantity; q++, i++)
        {
            engine.SetDemandPiece3(i, engine_units(part.length, scale), part.angle_1, part.angle_2, 0, 0,
                                   static_cast<int64_t>(row));
            // Pushed in step with i, so that position i here is the engine's demand piece i;
            // read_plan and the checker depend on it.
            outcome.problem.pieces.push_back({engine_units(part.length, scale), part.angle_1, part.angle_2});
        }
    }
    engine.set_NumberOfRepositoryPieces(bars);
    int j = 0;
    for (std::size_t row = 0; row < stock.rows.size(); row++)
    {
        const t_stock_item& s = stock.rows[row];
        for (int q = 0; s.use_it && q < s.quantity; q++, j++)
        {
            engine.SetRepositoryPiece2(j, engine_units(s.length, scale), s.price, s.priority,
                                       static_cast<int64_t>(row));
            // The same pairing for bars: position j is the engine's repository piece j.
            outcome.problem.bar_lengths.push_back(engine_units(s.length, scale));
        }
    }
    // Read back from the engine, so the checker judges by the values the engine actually holds.
    outcome.problem.blade_width = engine.get_BladeWidth();
    outcome.problem.max_pieces_per_bar = engine.get_MaxPiecesPerBar();
    outcome.problem.max_garbage_waste = engine.get_MaxGarbageWaste();
    outcome.problem.min_reused_waste = engine.get_MinReusedWaste();

    // The time includes read_plan, which runs inside Optimize, but not loading, checking or
    // writing.
    const auto start = std::chrono::steady_clock::now();
    engine.Optimize();
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.units = units;
    r.placed = outcome.placed;
    r.bars = static_cast<int>(outcome.bars.size());
    // Parts of 10800 units in all on two bars of 6000 give 90 %. With no stock used the result is
    // 0 and not a division by zero.
    r.utilisation = outcome.stock_used > 0 ? 100.0 * static_cast<double>(outcome.part_length) /
                                                 static_cast<double>(outcome.stock_used)
                                           : 0;
    const bar_plan_report report = check_bar_plan(outcome.problem, outcome.bars);
    // A plan that leaves pieces out can still be valid, provided the checker finds as many missing
    // as the engine admits: 48 placed of 50 needs exactly 2 unplaced.
    r.valid = report.ok() && report.unplaced_pieces.size() == static_cast<std::size_t>(units - r.placed);
    if (!r.valid)
        std::fprintf(stderr, "%s: %s (unplaced %zu, engine says placed %d of %d)\n", file.c_str(),
                     report.text().c_str(), report.unplaced_pieces.size(), r.placed, units);
    if (!csv_folder.empty())
    {
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
        std::string base = file.substr(file.rfind('/') + 1);
        if (base.size() > 4 && base.compare(base.size() - 4, 4, ".xml") == 0)
            base.resize(base.size() - 4);
        // A failed write is reported but leaves the row's validity as it is.
        if (!write_bar_plan_csv(csv_folder + "/" + base + ".csv", outcome.rows, scale))
            std::fprintf(stderr, "%s: the plan could not be written to %s\n", file.c_str(),
                         csv_folder.c_str());
    }
    const bar_reference ref = reference_for(file);
    r.l1_bound = ref.l1_bound;
    r.optimum = ref.optimum;
    return r;
}

void print_bar_header()
{
    std::printf("file\tunits\tplaced\tbars\tl1_bound\toptimum\tutilisation\tseconds\tvalid\n");
}

void print_bar_row(const bar_instance_result& r)
{
    // The columns follow print_bar_header's order; an unknown bound or optimum prints as -1.
    std::printf("%s\t%d\t%d\t%d\t%d\t%d\t%.2f\t%.3f\t%s\n", r.file.c_str(), r.units, r.placed, r.bars,
                r.l1_bound, r.optimum, r.utilisation, r.seconds, r.valid ? "yes" : "no");
    // Shows each row as soon as its file is done, even when the output goes to a pipe or file.
    std::fflush(stdout);
}

void bar_totals::add(const bar_instance_result& r)
{
    ++instances;
    units += r.units;
    placed += r.placed;
    bars += r.bars;
    seconds += r.seconds;
    invalid += r.valid ? 0 : 1;
    // Bars are summed a second time for instances with a known optimum, so that like is compared
    // with like. A file with 10 bars against 9 and one with 7 bars and no reference give 17 bars
    // in all, but 1 over the optimum.
    if (r.optimum >= 0)
    {
        optimum += r.optimum;
        bars_with_optimum += r.bars;
        at_optimum += r.bars == r.optimum ? 1 : 0;
    }
}

void print_bar_totals(const std::string& what, const bar_totals& t)
{
    // "bars over it" is the difference of two sums over the same instances; with no instances the
    // mean time prints as 0.
    std::printf("# total %s: instances %d, units %d, placed %d, bars %d, optimum %d (bars over it: %d; "
                "instances at it: %d), seconds %.2f (%.3f per instance), invalid %d\n",
                what.c_str(), t.instances, t.units, t.placed, t.bars, t.optimum,
                t.bars_with_optimum - t.optimum, t.at_optimum, t.seconds,
                t.instances ? t.seconds / t.instances : 0.0, t.invalid);
}

int run_bar_files(const std::vector<std::string>& files, int level, long long seed,
                  const std::string& csv_folder)
{
    if (files.empty())
        return 0;
    print_bar_header();
    std::map<std::string, bar_totals> per_folder;
    // Keyed by number, so 50 pieces print before 100, which text keys would reverse. Files that
    // failed to load have 0 units and gather under 0.
    std::map<int, bar_totals> per_size;
    bar_totals all;
    int failures = 0;
    for (const std::string& file : files)
    {
        const bar_instance_result r = measure_bar_project(file, level, seed, csv_folder);
        print_bar_row(r);
        per_folder[file.substr(0, file.rfind('/'))].add(r);
        per_size[r.units].add(r);
        all.add(r);
        failures += r.valid ? 0 : 1;
    }
    for (const auto& [folder, t] : per_folder)
        print_bar_totals(folder, t);
    for (const auto& [units, t] : per_size)
        print_bar_totals(std::to_string(units) + " pieces", t);
    // With a single folder this line would repeat that folder's total.
    if (per_folder.size() > 1)
        print_bar_totals("all bar projects", all);
    return failures == 0 ? 0 : 1;
}
