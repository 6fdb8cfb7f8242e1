// The body of every run of the rectangular engine: sheet by sheet it picks
// stock sheets, lets the single-sheet engine fill each with the remaining
// pieces, keeps the best of many seeded runs and hands the final solution to
// the caller.

#include "engine2d/layout_helpers.h"
#include "engine2d/priority_groups.h"
#include "engine2d/rectangular_engine.h"
#include "engine2d/sheet_pattern_program.h"

#include <algorithm>

// Drives the sheet-by-sheet fill and keeps two solutions side by side: final_solution is rebuilt
// by each seeded run, best_solution holds the winner so far. optimize sorts copies of the input,
// then calls fill_sheets, whose passes each commit one arrangement together with its repetitions.
// The single-sheet engine answers through static hooks that get the engine object as a pointer;
// sheet_done writes straight into the solution that fill_sheets has published in fill_solution.
// Slots in the sheet engine are tied back to parts by two maps that load_fitting_pieces refills
// for each sheet tried. A nonzero idle means no run is active or a stop was asked for, and the
// loops test it between steps.
void driver_run_counts(int n, int& runs_per_restart, int& limit)
{
    if (n <= 1)
        runs_per_restart = 1, limit = 3;
    else if (n < 20)
        runs_per_restart = 20, limit = 10;
    else if (n < 100)
        runs_per_restart = 10, limit = 5;
    else if (n < 1000)
        runs_per_restart = 3, limit = 5;
    else
        runs_per_restart = 1, limit = 3;
}

// Caps the requested level by the number of parts, since a long run costs more with more parts.
// With 700 parts a level of 5000 becomes 1000; above 10000 parts the cap is 10, which still
// exceeds the threshold of 5 that optimize needs for its long run.
int long_run_level(int n, int level)
{
    int cap = 10;
    if (n <= 100)
        cap = 10000;
    else if (n <= 500)
        cap = 4000;
    else if (n <= 1000)
        cap = 1000;
    else if (n <= 5000)
        cap = 100;
    else if (n <= 10000)
        cap = 20;
    return std::min(level, cap);
}

// The fit counts are written into parts first, because sorted_parts is a copy taken afterwards and
// its sort depends on them.
void t_rectangular_engine::sort_copies()
{
    for (t_rectangular_part& p : parts)
    {
        // Counts sheets by raw size in either orientation, without looking at trims, grain or
        // rotation permission. A 500 x 300 part counts a 400 x 600 sheet: the straight test fails
        // on 400 < 500, the crossed one passes on 600 >= 500 and 400 >= 300.
        p.fitting_stock_count = 0;
        for (const t_rectangular_stock& s : stock)
            if ((s.length >= p.length && s.width >= p.width) || (s.width >= p.length && s.length >= p.width))
                p.fitting_stock_count++;
    }
    sorted_parts = parts;
    t_rectangular_part::sort_by_priority_fit_area(sorted_parts.data(), static_cast<int>(sorted_parts.size()));
    sorted_stock = stock;
    t_rectangular_stock::sort_by_priority_area(sorted_stock.data(), static_cast<int>(sorted_stock.size()));
}

// Needs sorted_stock, so it must run after sort_copies. The leading :: picks the free function
// instead of the member of the same name.
void t_rectangular_engine::group_stock()
{
    stock_group_ends = ::stock_group_ends(sorted_stock);
}

// The solution can be read only while done runs: afterwards both solutions, the input lists and
// total_placed are emptied. A caller must copy what it needs inside that callback.
void t_rectangular_engine::optimize(t_engine_callback progress, t_engine_callback done)
{
    run_progress = progress;
    idle = 0;
    total_placed = 0;
    // Nothing to cut: give the engine back at once so that it stays usable.
    if (stock.empty() || parts.empty())
    {
        // This exit comes before the break sizes are changed, so there is nothing to restore, and
        // done is not called.
        idle = 1;
        return;
    }

    sort_copies();
    // Both break sizes are saved because the lines below overwrite a -1 for the length of the run.
    // A single -1 takes the other value: width -1 with length 30 gives 30 for both; two -1 values
    // give 0.
    saved_break_width = parameters.minimal_break_width;
    saved_break_length = parameters.minimal_break_length_2d;
    if (parameters.minimal_break_width == -1 && parameters.minimal_break_length_2d == -1)
        parameters.minimal_break_width = parameters.minimal_break_length_2d = 0;
    else if (parameters.minimal_break_width == -1)
        parameters.minimal_break_width = parameters.minimal_break_length_2d;
    else if (parameters.minimal_break_length_2d == -1)
        parameters.minimal_break_length_2d = parameters.minimal_break_width;

    const int32_t num_stocks = static_cast<int32_t>(stock.size());
    const int32_t num_parts = static_cast<int32_t>(parts.size());
    best_solution.init();
    final_solution.init();
    best_solution.num_stocks = final_solution.num_stocks = num_stocks;
    best_solution.num_parts = final_solution.num_parts = num_parts;
    group_stock();

    int runs_per_restart = 1;
    driver_run_counts(num_parts, runs_per_restart, stagnation_limit);

    // Run r of a restart uses saved_seed + r, and each restart begins at saved_seed again. With
    // seed 7 and three runs, every restart uses 7, 8 and 9, so restarts differ only by the restart
    // index handed to fill_sheets.
    saved_seed = parameters.random_seed;
    best_solution.reset();
    layout_pool.clear();

    const bool s0 = strategy_0 != 0;
    const bool s1 = strategy_1 != 0;
    for (int restart = 0; restart < restarts && !idle; restart++)
    {
        parameters.random_seed = saved_seed;
        for (int run = 0; run < runs_per_restart; run++)
        {
            final_solution.reset();
            fill_sheets(final_solution, 1, restart, sorted_stock, sorted_parts, stock_group_ends);
            if (final_solution.is_better_than(best_solution, s0, s1, parameters.waste_type,
                                              parameters.first_direction_multi_stages))
                best_solution.copy_from(final_solution);
            // The test comes after the comparison, so a solution that was cut short by a stop can
            // still become the best one.
            if (idle)
                break;
            parameters.random_seed++;
        }
    }

    parameters.random_seed = saved_seed;
    // One extra fill with the user's seed and a deeper search level; the runs above all used level
    // 1. It replaces the best only if it compares as better, and levels up to 5 skip it.
    const int level = long_run_level(num_parts, parameters.optimization_level);
    if (level > 5 && !idle)
    {
        final_solution.reset();
        fill_sheets(final_solution, level, 0, sorted_stock, sorted_parts, stock_group_ends);
        if (final_solution.is_better_than(best_solution, s0, s1, parameters.waste_type,
                                          parameters.first_direction_multi_stages))
            best_solution.copy_from(final_solution);
    }

    // A stopped run delivers its best at once: the pattern program over
    // hundreds of layouts and thousands of part types takes minutes.
    if ((strategy_0 || strategy_1) && !idle)
        improve_with_sheet_patterns();
    else
    {
        final_solution.copy_from(best_solution);
        layout_pool.clear();
    }

    stock_group_ends.clear();
    // Set before done is called, so the callback already sees a finished run, with total_placed
    // counted from the delivered sheets.
    idle = 1;
    total_placed = 0;
    for (const t_sheet_layout& s : final_solution.sheets)
        total_placed += s.num_pieces;
    sorted_stock.clear();
    sorted_parts.clear();

    done.call();

    if (sheet_engine)
        sheet_engine->release_search_storage();
    best_solution.clear();
    final_solution.clear();
    // The input is consumed by the run: nothing of it may look valid to the next one.
    std::vector<t_rectangular_part>().swap(parts);
    // Swapping with an empty temporary also gives back the memory, which clear() would keep as
    // capacity.
    std::vector<t_rectangular_stock>().swap(stock);
    slot_to_part_position.clear();
    slot_to_demand_index.clear();
    total_placed = 0;
    // Puts back the values as the caller gave them, including a -1, so that a later run resolves
    // them afresh.
    parameters.minimal_break_width = saved_break_width;
    parameters.minimal_break_length_2d = saved_break_length;
}

namespace
{
// Sheets on which the same pieces are loaded and laid out alike: a sheet like
// the last one tried in a pass would only repeat its search. Trims and grain
// decide which pieces fit as much as the size does.
bool gives_the_same_layouts(const t_rectangular_stock& a, const t_rectangular_stock& b)
{
    return a.length == b.length && a.width == b.width && a.trims.equals(b.trims) && a.grain == b.grain;
}

// Whether the solution cuts a sheet of some priority while a sheet of a
// higher priority (a lower value) stays unused.
bool skips_a_priority(const t_cutting_solution& solution, const std::vector<t_rectangular_stock>& stock)
{
    // Flags are kept by position in the stock list, while layouts name their sheet by its index;
    // position_of_index translates, with -1 for indexes that no sheet has.
    std::vector<uint8_t> used(stock.size(), 0);
    std::vector<int32_t> position_of_index;
    for (size_t position = 0; position < stock.size(); position++)
    {
        const int32_t index = stock[position].index;
        if (index < 0)
            continue;
        if (static_cast<size_t>(index) >= position_of_index.size())
            position_of_index.resize(static_cast<size_t>(index) + 1, -1);
        position_of_index[static_cast<size_t>(index)] = static_cast<int32_t>(position);
    }
    for (const t_sheet_layout& sheet : solution.sheets)
    {
        const int32_t index = sheet.index_repository;
        if (index >= 0 && static_cast<size_t>(index) < position_of_index.size() &&
            position_of_index[static_cast<size_t>(index)] >= 0)
            used[static_cast<size_t>(position_of_index[static_cast<size_t>(index)])] = 1;
    }
    // The two flags mark whether a priority has been seen yet, so the initial zeros are never
    // compared as if they were real priorities.
    bool any_used = false;
    bool any_unused = false;
    int32_t last_used = 0;
    int32_t first_unused = 0;
    for (size_t position = 0; position < stock.size(); position++)
    {
        const int32_t priority = stock[position].priority;
        if (used[position])
        {
            last_used = any_used ? std::max(last_used, priority) : priority;
            any_used = true;
        }
        else
        {
            first_unused = any_unused ? std::min(first_unused, priority) : priority;
            any_unused = true;
        }
    }
    // Compares the lowest-ranked sheet used with the highest-ranked one left over. Priorities 1
    // and 3 used with 2 unused give 2 < 3, a skip; 1 and 2 used with another 2 unused give 2 < 2,
    // no skip, so a group may be used in part.
    return any_used && any_unused && first_unused < last_used;
}
} // namespace

// The cutting-pattern program over the pooled layouts; the heuristic best
// stays when it is better, when a stop ends the step, and also when the
// pattern plan passes over a stock priority that the heuristic plan keeps: the
// program prices sheets by area, not by the order the user gave the stock.
void t_rectangular_engine::improve_with_sheet_patterns()
{
    // The break sizes are copied after optimize has replaced any -1, so the pattern step gets
    // resolved values.
    t_pattern_step_settings settings;
    settings.cutter_thickness = parameters.cutter_thickness;
    settings.break_length = parameters.minimal_break_length_2d;
    settings.break_width = parameters.minimal_break_width;
    settings.maximal_cut_length = parameters.maximal_cut_length;
    settings.minimal_useful_size = parameters.minimal_useful_size;
    settings.strategy_0 = strategy_0 != 0;
    settings.strategy_1 = strategy_1 != 0;
    settings.waste_type = parameters.waste_type;
    settings.first_direction_multi_stages = parameters.first_direction_multi_stages;
    // Lets the pattern step keep calling the caller's progress callback and learn about a stop
    // while it computes.
    settings.stop = [this] { return hear_from_caller(); };
    combine_with_sheet_patterns(
        final_solution, best_solution, sorted_parts, sorted_stock, layout_pool, settings,
        [this](t_cutting_solution& into, const std::vector<t_rectangular_stock>& leftover_stock,
               const std::vector<t_rectangular_part>& leftover_parts)
        {
            // The leftover fill keeps the priority groups, so a lower priority
            // is only tried when no sheet of a higher one takes a piece. The
            // sort is stable: equal sheets stay together for repeated layouts.
            std::vector<t_rectangular_stock> by_priority = leftover_stock;
            std::stable_sort(by_priority.begin(), by_priority.end(),
                             [](const t_rectangular_stock& a, const t_rectangular_stock& b)
                             { return a.priority < b.priority; });
            // Group ends are computed anew because positions in the leftover list differ from
            // those in sorted_stock. by_priority must outlive this call, as the hooks reach it
            // through fill_stock.
            fill_sheets(into, 1, 0, by_priority, leftover_parts, ::stock_group_ends(by_priority));
            return idle != 0;
        });
    // Reads sorted_stock, so optimize may clear that list only after this step.
    if (skips_a_priority(final_solution, sorted_stock) && !skips_a_priority(best_solution, sorted_stock))
        final_solution.copy_from(best_solution);
}

// Each turn of the outer loop is a pass: it tries sheets group by group, sheet_done keeps the best
// arrangement found so far in the solution, and the end of the pass makes it permanent. The loop
// ends when the stock is used up, a stop arrives or a pass adds no sheet.
void t_rectangular_engine::fill_sheets(t_cutting_solution& solution, int level, int restart_index,
                                       const std::vector<t_rectangular_stock>& stock_list,
                                       const std::vector<t_rectangular_part>& part_list,
                                       const std::vector<int32_t>& group_ends)
{
    // The hooks receive nothing but the engine object, so the solution and lists being worked on
    // are published here for sheet_done and load_fitting_pieces.
    fill_solution = &solution;
    fill_stock = &stock_list;
    fill_parts = &part_list;
    pass_best.init();
    new_layout.init();
    // Indexed by position in the lists, these flags mark what the current pass has taken for now,
    // so that sheet_done can undo exactly that.
    placed_in_pass.assign(part_list.size(), 0);
    used_in_pass.assign(stock_list.size(), 0);
    slot_to_part_position.assign(part_list.size(), -1);
    slot_to_demand_index.assign(part_list.size(), -1);
    sheet_engine->allocate_pieces(static_cast<int>(part_list.size()));
    sheets_at_pass_start = 0;

    const t_engine_callback progress_hook{on_sheet_engine_progress, this};
    const t_engine_callback done_hook{on_sheet_engine_done, this};
    bool stopped = false;
    while (!stopped && solution.number_of_sheets() < static_cast<int>(stock_list.size()))
    {
        if (idle)
            break;
        current_stock_position = -1;
        // An empty pass_best gives the first layout of the new pass nothing from the previous pass
        // to compete with.
        pass_best.num_pieces = pass_best.num_wastes = pass_best.num_cuts = 0;
        copies_accepted = 0;
        const t_rectangular_stock* last_tried = nullptr;
        for (size_t g = 0; g < group_ends.size() && !stopped; g++)
        {
            // Group ends are inclusive positions: ends 2 and 5 mean groups 0 to 2 and 3 to 5.
            const int first = g == 0 ? 0 : group_ends[g - 1] + 1;
            const int last = group_ends[g];
            // Once any sheet of a group has had parts loaded and searched, lower priority groups
            // are not tried in this pass.
            bool ran = false;
            for (int position = first; position <= last; position++)
            {
                const t_rectangular_stock& s = stock_list[position];
                // Skips sheets taken by earlier passes and also those held by this pass's current
                // choice.
                if (solution.sheet_index_of_a_repository_piece[s.index] != -1)
                    continue;
                if (last_tried != nullptr && gives_the_same_layouts(s, *last_tried))
                    continue;
                last_tried = &s;
                current_stock_position = position;
                sheet_engine->set_sheet_length(s.length);
                sheet_engine->set_sheet_width(s.width);
                configure_sheet_engine(s, level);
                // Separates two reasons for loading nothing: parts remain but none fits this
                // sheet, so the next one is tried, or no part is left at all, so the rest of the
                // group is pointless.
                bool some_remaining = false;
                const int loaded = load_fitting_pieces(s, solution, some_remaining);
                if (loaded > 0)
                {
                    // The progress hook stops the engine by this count, so every search has to
                    // start from zero.
                    hook_counter = 0;
                    const int sheets_before = solution.number_of_sheets();
                    if (strategy_0)
                        sheet_engine->run_strategy_0(restart_index, progress_hook, done_hook);
                    else if (strategy_1)
                        sheet_engine->run_strategy_1(restart_index, progress_hook, done_hook);
                    else if (strategy_2)
                        sheet_engine->run_strategy_2(restart_index, progress_hook, done_hook);
                    if (strategy_0 || strategy_1 || strategy_2)
                        ran = true;
                    // Every sheet of the pass's new choice: repeated copies of
                    // one arrangement may hold other parts than the last one.
                    if (solution.number_of_sheets() > sheets_before)
                        for (int i = sheets_at_pass_start; i < solution.number_of_sheets(); i++)
                            add_to_layout_pool(layout_pool, solution.sheets[i], parts);
                }
                else if (!some_remaining)
                    break;
                if (idle)
                {
                    stopped = true;
                    break;
                }
            }
            if (ran)
                break;
        }
        // A pass that added no sheet would only be repeated with the same parts and stock, so the
        // fill ends here. After a stop, the sheets already in the solution stay.
        if (stopped || solution.number_of_sheets() == sheets_at_pass_start || idle)
            break;
        // Commits the pass: sheet_done cuts the solution back to this count at most, and with the
        // flags cleared it can no longer free these sheets and parts.
        sheets_at_pass_start = solution.number_of_sheets();
        std::fill(placed_in_pass.begin(), placed_in_pass.end(), 0);
        std::fill(used_in_pass.begin(), used_in_pass.end(), 0);
    }

    sheet_engine->allocate_pieces(0);
    placed_in_pass.clear();
    used_in_pass.clear();
    pass_best.clear();
    new_layout.clear();
    solution.compute_totals(parameters.minimal_useful_size);
    // The lists belong to the caller and may be locals, as in the leftover fill, so no pointer to
    // them may survive the call.
    fill_solution = nullptr;
    fill_stock = nullptr;
    fill_parts = nullptr;
}

// Runs before every search because trims belong to the sheet and the seed changes between runs.
// The individual setters follow copy_parameters so that the values chosen here are the last ones
// written.
void t_rectangular_engine::configure_sheet_engine(const t_rectangular_stock& s, int level)
{
    sheet_engine->set_callbacks(on_sheet_engine_progress, on_sheet_engine_done, this);
    sheet_engine->set_pulse({on_sheet_engine_pulse, this});
    sheet_engine->copy_parameters(parameters);
    sheet_engine->set_optimization_level(level <= 0 ? 1 : level);
    // Works on local copies, leaving parameters untouched. A width of -1 with a length of 25 sends
    // 25 for both.
    int32_t bw = parameters.minimal_break_width;
    int32_t bl = parameters.minimal_break_length_2d;
    if (bw == -1 && bl == -1)
        bw = bl = 0;
    else if (bw == -1)
        bw = bl;
    else if (bl == -1)
        bl = bw;
    sheet_engine->set_minimal_break_width(bw);
    sheet_engine->set_minimal_break_length(bl);
    sheet_engine->set_trim_top(s.trims.top);
    sheet_engine->set_trim_left(s.trims.left);
    sheet_engine->set_trim_bottom(s.trims.bottom);
    sheet_engine->set_trim_right(s.trims.right);
    sheet_engine->set_stagnation_limit(stagnation_limit);
}

// Fills the sheet engine's slots from 0 upwards with the unplaced parts that fit this sheet alone,
// and returns how many were loaded. Slots have no gaps, so slot numbers differ from positions in
// the part list as soon as one part is skipped.
int t_rectangular_engine::load_fitting_pieces(const t_rectangular_stock& s,
                                              const t_cutting_solution& solution, bool& some_remaining)
{
    some_remaining = false;
    const std::vector<t_rectangular_part>& part_list = *fill_parts;
    // Opens enough slots for the whole list while loading; the count is cut down to the loaded
    // parts at the end.
    sheet_engine->set_piece_count(static_cast<int32_t>(part_list.size()));
    // The bare sheet as one free rectangle. In this record W is the extent along x and H along y,
    // so the sheet's length goes into W and its width into H.
    t_layout_waste whole;
    whole.bottom_x = s.length;
    whole.bottom_y = s.width;
    whole.W = s.length;
    whole.H = s.width;
    int loaded = 0;
    for (size_t j = 0; j < part_list.size(); j++)
    {
        const t_rectangular_part& p = part_list[j];
        // Parts placed by earlier passes are gone, but those placed in this pass are offered
        // again, because another sheet may still win the pass and replace the current choice.
        if (solution.repository_index_where_a_demand_piece_is_placed[p.index] != -1 && !placed_in_pass[j])
            continue;
        some_remaining = true;
        const bool fits_normal = piece_fits_free_rectangle(p, whole, 0, s, parameters);
        const bool fits_turned = piece_fits_free_rectangle(p, whole, 1, s, parameters);
        bool load = false;
        int32_t length = p.length;
        int32_t width = p.width;
        uint8_t allow_rotation = p.allow_rotation;
        uint8_t rotated = 0;
        // A part given with its own rotation permission keeps it on every
        // sheet; only parts given by their grain follow the sheet's grain.
        if (s.grain == engine_byte_unset || p.allow_rotation != engine_byte_unset)
            load = fits_normal || (p.allow_rotation != 0 && fits_turned);
        else if (p.grain == 0 || s.grain == 0)
        {
            // Without grain on one of the two, nothing ties the direction, so either orientation
            // will do and the engine may turn the part.
            load = fits_normal || fits_turned;
            allow_rotation = 1;
        }
        else if (p.grain == s.grain)
        {
            // With equal grain the part has to lie straight, so fitting only when turned is not
            // enough.
            load = fits_normal;
            allow_rotation = 0;
        }
        else
        {
            // Differing grains force the part to lie turned. The sides are swapped and further
            // rotation forbidden, with rotated recording the swap: an 800 x 300 part is loaded as
            // 300 x 800.
            load = fits_turned;
            std::swap(length, width);
            rotated = 1;
            allow_rotation = 0;
        }
        if (!load)
            continue;
        sheet_engine->set_piece(loaded, length, width, allow_rotation, p.id, p.priority,
                                p.fitting_stock_count, rotated);
        // One map leads to the position in part_list, used for the pass flags; the other leads to
        // the part's own index, which is stored in the finished layout.
        slot_to_part_position[loaded] = static_cast<int32_t>(j);
        slot_to_demand_index[loaded] = p.index;
        loaded++;
    }
    sheet_engine->set_piece_count(loaded);
    return loaded;
}

// The caller is heard first, so a stop requested in that very call cancels the search at once.
void t_rectangular_engine::on_sheet_engine_progress(void* engine)
{
    t_rectangular_engine& e = *static_cast<t_rectangular_engine*>(engine);
    e.run_progress.call();
    e.hook_counter++;
    // With a limit of 5 the fifth hook of a search stops it; a sheet with a single loaded part
    // stops at the second. sheet_done does not reset the count when it accepts a better layout.
    const int limit = e.sheet_engine->get_piece_count() == 1 ? 2 : e.stagnation_limit;
    if (e.idle)
    {
        e.sheet_engine->cancel();
        e.hook_counter = 0;
    }
    else if (e.hook_counter >= limit)
    {
        e.sheet_engine->stop();
        e.hook_counter = 0;
    }
}

// Returns true once a stop is requested. The callback may set idle, so it is read again
// afterwards, and a run already stopped does not call the caller again.
bool t_rectangular_engine::hear_from_caller()
{
    if (!idle)
        run_progress.call();
    return idle != 0;
}

// Between two progress hooks: the caller hears from the run and may stop it;
// the stagnation count is not touched, so plans do not depend on the pulses.
void t_rectangular_engine::on_sheet_engine_pulse(void* engine)
{
    t_rectangular_engine& e = *static_cast<t_rectangular_engine*>(engine);
    if (e.hear_from_caller())
        e.sheet_engine->cancel();
}

void t_rectangular_engine::on_sheet_engine_done(void* engine)
{
    static_cast<t_rectangular_engine*>(engine)->sheet_done();
}

// Called with each layout the sheet engine reports. A layout that beats the pass's best replaces
// the tentative sheets of this pass; the sheets of earlier passes are not touched.
void t_rectangular_engine::sheet_done()
{
    const t_sheet_plan& f = sheet_engine->get_filled_sheet();
    // new_layout carries only the figures needed for the comparison; pieces and cuts are copied
    // later, and only for a layout that wins.
    new_layout.num_pieces = f.num_pieces;
    new_layout.num_wastes = f.num_wastes;
    new_layout.num_cuts = f.num_cuts;
    new_layout.covered_area_by_parts_full = f.covered_area;
    // The cast makes the product floating point, so sides of 60000 and 50000 do not overflow
    // 32-bit arithmetic. With 400000 covered on a 1000 x 500 sheet the percentage is 80.
    const double area = static_cast<double>(f.L) * f.W;
    new_layout.covered_area_percent = area > 0 ? 100 * f.covered_area / area : 0;
    new_layout.area_max1 = f.area_max1;
    new_layout.area_max2 = f.area_max2;
    new_layout.area_max3 = f.area_max3;
    new_layout.L = f.L;
    new_layout.W = f.W;
    new_layout.last_x = f.last_x;
    new_layout.last_y = f.last_y;
    // Only -1 means that the new layout is better; on a tie the earlier one stays.
    if (new_layout.compare_by_percent(pass_best, strategy_0 != 0, strategy_1 != 0, parameters.waste_type,
                                      parameters.first_direction_multi_stages != 0) != -1)
        return;
    pass_best.num_pieces = new_layout.num_pieces;
    pass_best.num_wastes = new_layout.num_wastes;
    pass_best.num_cuts = new_layout.num_cuts;
    pass_best.covered_area_by_parts_full = new_layout.covered_area_by_parts_full;
    pass_best.covered_area_percent = new_layout.covered_area_percent;
    pass_best.area_max1 = new_layout.area_max1;
    pass_best.area_max2 = new_layout.area_max2;
    pass_best.area_max3 = new_layout.area_max3;
    pass_best.L = new_layout.L;
    pass_best.W = new_layout.W;
    pass_best.last_x = new_layout.last_x;
    pass_best.last_y = new_layout.last_y;
    if (new_layout.num_pieces == 0)
        return;

    t_cutting_solution& solution = *fill_solution;
    const std::vector<t_rectangular_stock>& stock_list = *fill_stock;
    const std::vector<t_rectangular_part>& part_list = *fill_parts;

    // Undo the pass's previous choice.
    solution.sheets.resize(sheets_at_pass_start);
    // The marks must be released before repetitions are counted below. A second, better layout for
    // the same sheet would otherwise find that sheet occupied and be given no copies.
    for (size_t position = 0; position < used_in_pass.size(); position++)
        if (used_in_pass[position])
        {
            used_in_pass[position] = 0;
            solution.sheet_index_of_a_repository_piece[stock_list[position].index] = -1;
        }
    for (size_t j = 0; j < placed_in_pass.size(); j++)
        if (placed_in_pass[j])
        {
            placed_in_pass[j] = 0;
            solution.repository_index_where_a_demand_piece_is_placed[part_list[j].index] = -1;
        }

    // Repetitions go onto the following equal sheets that are still free.
    const int current = current_stock_position;
    // The engine may ask for more repetitions than there are sheets. If it wants 4 and only the
    // current sheet and the next are equal and free, k ends at 2. The run stops at the first sheet
    // that differs or is taken, so equal sheets must be adjacent in the list.
    const int copy_count = sheet_engine->get_copy_count();
    int k = 0;
    while (k < copy_count && current + k < static_cast<int>(stock_list.size()) &&
           stock_list[current + k].equals(stock_list[current]) &&
           solution.sheet_index_of_a_repository_piece[stock_list[current + k].index] == -1)
        k++;
    copies_accepted = k;
    for (int c = 0; c < k; c++)
    {
        t_sheet_layout layout;
        assemble_sheet_layout(layout, c);
        const int32_t stock_index = stock_list[current + c].index;
        layout.index_repository = stock_index;
        // Read before the push, the sheet count is the position the new layout is about to take.
        solution.sheet_index_of_a_repository_piece[stock_index] = solution.number_of_sheets();
        used_in_pass[current + c] = 1;
        solution.sheets.push_back(std::move(layout));
    }
    const int slots = sheet_engine->get_piece_count();
    for (int slot = 0; slot < slots; slot++)
    {
        // Each loaded slot knows the copy that holds it. Unplaced slots are negative, and slots of
        // copies beyond k got no sheet, so their parts stay free for later passes.
        const int c = sheet_engine->get_piece_copy(slot);
        if (c < 0 || c >= k)
            continue;
        const int j = slot_to_part_position[slot];
        solution.repository_index_where_a_demand_piece_is_placed[part_list[j].index] =
            stock_list[current + c].index;
        // Lets the next better layout of this pass undo the placement, and keeps the part loadable
        // until the pass ends.
        placed_in_pass[j] = 1;
    }
}

// Copies share the same geometry and differ only in the parts that fill it, so the copy number
// matters just for the pieces.
void t_rectangular_engine::assemble_sheet_layout(t_sheet_layout& layout, int copy)
{
    const t_sheet_plan& f = sheet_engine->get_filled_sheet();
    layout.init();
    layout.L = f.L;
    layout.W = f.W;
    // The counts have to be set before allocate, since the arrays are filled by index right after
    // it.
    layout.num_cuts = f.num_cuts;
    layout.num_pieces = f.num_pieces;
    layout.num_wastes = f.num_wastes;
    layout.allocate();
    layout.covered_area_by_parts_full = f.covered_area;
    const double area = static_cast<double>(f.L) * f.W;
    layout.covered_area_percent = area > 0 ? 100 * f.covered_area / area : 0;
    layout.area_max1 = f.area_max1;
    layout.area_max2 = f.area_max2;
    layout.area_max3 = f.area_max3;
    for (int i = 0; i < f.num_cuts; i++)
    {
        const t_layout_cut& c = f.cuts[i];
        t_layout_cut& to = layout.cuts[i];
        to.top_x = c.top_x;
        to.top_y = c.top_y;
        to.bottom_x = c.bottom_x;
        to.bottom_y = c.bottom_y;
        to.thickness = c.thickness;
        to.level = c.level;
        to.cut_tag = c.cut_tag;
    }
    for (int i = 0; i < f.num_pieces; i++)
    {
        t_layout_piece piece;
        int32_t slot = -1;
        sheet_engine->get_placed_piece(i, copy, piece, slot);
        t_layout_piece& to = layout.pieces[i];
        to.top_x = piece.top_x;
        to.top_y = piece.top_y;
        to.bottom_x = piece.bottom_x;
        to.bottom_y = piece.bottom_y;
        // Sizes are taken from the corners, so they are the extents as laid: length runs along x
        // and width along y, even for a turned part.
        to.length = piece.bottom_x - piece.top_x;
        to.width = piece.bottom_y - piece.top_y;
        to.rotated = piece.rotated;
        to.id = piece.id;
        // A slot outside the map leaves -1, meaning that no part is linked to the piece.
        to.demand_index = slot >= 0 && slot < static_cast<int>(slot_to_demand_index.size())
                              ? slot_to_demand_index[slot]
                              : -1;
    }
    layout.num_backup_cuts = f.num_relative_cuts;
    // Takes only the first num_relative_cuts entries, the count the plan gives as valid.
    layout.backup_cuts.assign(f.relative_cuts.begin(), f.relative_cuts.begin() + f.num_relative_cuts);
    for (int i = 0; i < f.num_wastes; i++)
    {
        const t_layout_waste& w = f.wastes[i];
        t_layout_waste& to = layout.wastes[i];
        to.top_x = w.top_x;
        to.top_y = w.top_y;
        to.bottom_x = w.bottom_x;
        to.bottom_y = w.bottom_y;
        to.W = w.bottom_x - w.top_x;
        to.H = w.bottom_y - w.top_y;
    }
    // Everything not covered by parts counts here, so trims and saw kerfs are included in the
    // waste.
    layout.waste_surface = area - f.covered_area;
    layout.last_x = f.last_x;
    layout.last_y = f.last_y;
    layout.number_of_used_priorities = f.number_of_used_priorities;
    layout.surface_covered_by_priorities = f.surface_covered_by_priorities;
    layout.distinct_priorities = f.distinct_priorities;
}
