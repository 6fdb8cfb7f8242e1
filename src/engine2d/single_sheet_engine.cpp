/*
 * Lays out pieces on one rectangular sheet with one of three search strategies, then works out how
 * often the same layout can be repeated from the remaining pieces. A caller constructs the engine,
 * sets the sheet, parameters and pieces, and starts one run. The run selects the fitting pieces
 * into chosen, lets the search fill spare_plan, and copies the result to filled_sheet, where
 * wastes and cuts are tidied. The idle flag links the parts: most setters work only while it is
 * set, and the layout getters refuse while it is clear. Results have to be read inside the done
 * callback, because filled_sheet is destroyed right after it.
 */
#include "engine2d/single_sheet_engine.h"

#include "engine2d/layout_helpers.h"

#include <algorithm>
#include <climits>

void t_single_sheet_engine::construct()
{
    parameters.init();
    parameters.cutter_thickness = 0;
    parameters.minimal_break_width = 0;
    parameters.minimal_break_length_2d = 0;
    parameters.maximal_cut_length = 0;
    parameters.minimal_useful_size = 0;
    parameters.optimization_level = 1;
    parameters.cut_all_strips_first = 1;
    parameters.first_direction_multi_stages = 0;
    parameters.size_tolerance = 0;
    parameters.number_of_stages = 2;
    parameters.only_pieces_of_the_same_size_in_a_strip = 0;
    parameters.single_piece_strips = 0;
    parameters.waste_type = 0;
    parameters.random_seed = 0;
    strategy_0_search.init();
    strategy_2_search.init();
    strategy_1_search.init();
    sheet.init();
    filled_sheet.init();
    spare_plan.init();
    mutation_rate = 0.1;
    piece_list.clear();
    piece_count = 0;
    // Has to be 1 before any setup call: with idle at 0 the guarded setters return without storing
    // their value.
    idle = 1;
    improvement = 1;
    copy_count = 0;
    running_0 = running_1 = running_2 = 0;
    cut_limit_given = 0;
    stagnation_limit = 1;
    progress_hook = t_engine_callback();
    done_hook = t_engine_callback();
    setting_1 = setting_2 = setting_3 = setting_4 = 0;
}

void t_single_sheet_engine::destroy()
{
    filled_sheet.destroy();
    spare_plan.destroy();
    sheet.destroy();
    piece_list.clear();
    piece_count = 0;
}

void t_single_sheet_engine::set_callbacks(t_engine_callback::function_type progress,
                                          t_engine_callback::function_type done, void* user_data)
{
    progress_hook = {progress, user_data};
    done_hook = {done, user_data};
}

// Replaces every parameter at once, so single setters called earlier are overwritten. Whether the
// limit counts as given is taken from p alone: a value of 0 or less makes the next run use its
// default.
void t_single_sheet_engine::copy_parameters(const t_rectangular_parameters& p)
{
    if (!idle)
        return;
    parameters = p;
    cut_limit_given = p.maximal_cut_length > 0 ? 1 : 0;
}

// Each generated setter ignores the call during a run and raises a negative value to 0, so -5 is
// stored as 0.
#define GUARDED_NON_NEGATIVE(name, field)                                                                    \
    void t_single_sheet_engine::name(int32_t v)                                                              \
    {                                                                                                        \
        if (idle)                                                                                            \
            field = v < 0 ? 0 : v;                                                                           \
    }

GUARDED_NON_NEGATIVE(set_sheet_length, sheet.length)
GUARDED_NON_NEGATIVE(set_sheet_width, sheet.width)
GUARDED_NON_NEGATIVE(set_trim_top, sheet.trims.top)
GUARDED_NON_NEGATIVE(set_trim_left, sheet.trims.left)
GUARDED_NON_NEGATIVE(set_trim_bottom, sheet.trims.bottom)
GUARDED_NON_NEGATIVE(set_trim_right, sheet.trims.right)
GUARDED_NON_NEGATIVE(set_cutter_thickness, parameters.cutter_thickness)
GUARDED_NON_NEGATIVE(set_minimal_break_width, parameters.minimal_break_width)
GUARDED_NON_NEGATIVE(set_minimal_break_length, parameters.minimal_break_length_2d)
#undef GUARDED_NON_NEGATIVE

void t_single_sheet_engine::set_optimization_level(int32_t v)
{
    if (idle)
        parameters.optimization_level = v <= 0 ? 1 : v;
}

void t_single_sheet_engine::set_maximal_cut_length(int32_t v)
{
    if (!idle)
        return;
    // A value of 0 or less leaves cut_limit_given as it was. That is enough, because
    // apply_default_cut_limit also treats a stored 0 as no limit.
    if (v <= 0)
        parameters.maximal_cut_length = 0;
    else
    {
        parameters.maximal_cut_length = v;
        cut_limit_given = 1;
    }
}

void t_single_sheet_engine::set_first_direction_multi_stages(int v)
{
    if (!idle)
        return;
    // The value is narrowed to 8 bits before the test: -1 becomes 255 and so selects 0, while 257
    // becomes 1 and is accepted. A value that is neither 0 nor 1 falls back to 0 here, whereas
    // set_waste_type keeps its former value.
    const uint8_t b = static_cast<uint8_t>(v);
    parameters.first_direction_multi_stages = b == 0 || b == 1 ? b : 0;
}

void t_single_sheet_engine::set_waste_type(int v)
{
    if (!idle)
        return;
    const uint8_t b = static_cast<uint8_t>(v);
    if (b == 0 || b == 1)
        parameters.waste_type = b;
}

void t_single_sheet_engine::set_size_tolerance(int32_t v)
{
    // A negative tolerance is ignored and the former one stays, unlike the sizes above, which are
    // raised to 0.
    if (idle && v >= 0)
        parameters.size_tolerance = v;
}

void t_single_sheet_engine::set_cut_all_strips_first(uint8_t v)
{
    if (idle)
        parameters.cut_all_strips_first = v;
}

void t_single_sheet_engine::set_only_pieces_of_the_same_size_in_a_strip(uint8_t v)
{
    if (idle)
        parameters.only_pieces_of_the_same_size_in_a_strip = v;
}

void t_single_sheet_engine::set_mutation_rate(double v)
{
    // Accepted during a run too. The searches get their copy before they start, so a change made
    // meanwhile takes effect with the next run. A NaN fails both comparisons and is ignored.
    if (v >= 0 && v <= 1)
        mutation_rate = v;
}

void t_single_sheet_engine::set_setting_1(int32_t v)
{
    if (idle && (v == 0 || v == 1))
        setting_1 = v;
}

void t_single_sheet_engine::set_setting_2(int32_t v)
{
    if (idle)
        setting_2 = v > 0 ? v : 0;
}

void t_single_sheet_engine::set_setting_3(int32_t v)
{
    // Depends on setting_2, which must therefore be set first: while that is 0, any value given
    // here is stored as 0. Lowering setting_2 later does not reset this one.
    if (idle)
        setting_3 = setting_2 > 0 ? v : 0;
}

void t_single_sheet_engine::set_setting_4(int32_t v)
{
    if (idle && v < 2)
        setting_4 = v;
}

// Sizes the list for n pieces and blanks the sizes, ids and rotation flags of every slot, even
// when the count is unchanged. It must come before set_piece, which refuses indexes outside this
// range.
void t_single_sheet_engine::allocate_pieces(int n)
{
    if (!idle)
        return;
    if (n < 1)
    {
        // Swapping with an empty vector gives the memory back, which clear alone would not do.
        std::vector<t_rectangular_part>().swap(piece_list);
        piece_count = 0;
        return;
    }
    if (static_cast<int>(piece_list.size()) != n)
        piece_list.assign(n, t_rectangular_part());
    piece_count = n;
    for (int i = 0; i < n; i++)
    {
        t_rectangular_part& s = piece_list[i];
        s.index = i;
        s.length = 0;
        s.width = 0;
        s.allow_rotation = 0;
        s.rotated = 0;
        s.id = -1;
        s.fitting_stock_count = 0;
    }
}

void t_single_sheet_engine::set_piece(int i, int32_t length, int32_t width, uint8_t allow_rotation,
                                      int64_t id, int32_t priority, int32_t fitting_stock_count,
                                      uint8_t rotated)
{
    if (!idle || i < 0 || i >= piece_count || i >= static_cast<int>(piece_list.size()))
        return;
    t_rectangular_part& s = piece_list[i];
    s.length = length;
    s.width = width;
    s.allow_rotation = allow_rotation;
    s.id = id;
    s.priority = priority;
    s.fitting_stock_count = fitting_stock_count;
    s.rotated = rotated;
    // The index ties a piece to its place in piece_list. mark_placed_slots uses it to get back
    // from a chosen piece to its slot, so it must stay equal to i.
    s.index = i;
}

// Passes the request to all three searches, whichever is running. The run method itself is not cut
// short: once its search returns it still tidies the layout and goes through finish_run, so the
// done callback is called.
void t_single_sheet_engine::stop()
{
    idle = 1;
    strategy_0_search.stop_request();
    strategy_2_search.stop_request();
    strategy_1_search.stop_request();
}

void t_single_sheet_engine::cancel()
{
    idle = 1;
    strategy_0_search.cancel_request();
    strategy_2_search.cancel_request();
    strategy_1_search.cancel_request();
}

// Starts the result plan afresh for a run. Its capacity is the full piece count, not the number
// chosen, because piece states are kept per slot of piece_list and further copies may use slots
// that the search never placed.
void t_single_sheet_engine::prepare_filled_sheet()
{
    filled_sheet.destroy();
    filled_sheet.init();
    filled_sheet.piece_capacity = piece_count;
    filled_sheet.L = sheet.length;
    filled_sheet.W = sheet.width;
    filled_sheet.allocate();
    filled_sheet.reset();
}

// Gives a run without any fitting piece a valid result: no pieces, no cuts and a single waste with
// the dimensions of the sheet, trims included. The neighbours are -1 as there is no other waste to
// refer to.
void t_single_sheet_engine::fill_with_whole_sheet_waste()
{
    if (filled_sheet.wastes.empty())
        filled_sheet.wastes.resize(1);
    t_layout_waste& w = filled_sheet.wastes[0];
    w.init();
    w.bottom_x = sheet.length;
    w.bottom_y = sheet.width;
    w.W = sheet.length;
    w.H = sheet.width;
    w.neighbour_0 = w.neighbour_1 = w.neighbour_2 = w.neighbour_3 = -1;
    filled_sheet.num_wastes = 1;
    filled_sheet.num_pieces = 0;
    filled_sheet.num_cuts = 0;
}

t_layout_waste t_single_sheet_engine::whole_sheet() const
{
    t_layout_waste whole;
    whole.bottom_x = sheet.length;
    whole.bottom_y = sheet.width;
    whole.W = sheet.length;
    whole.H = sheet.width;
    return whole;
}

void t_single_sheet_engine::choose_pieces()
{
    select_fitting_pieces(piece_list.data(), piece_count, whole_sheet(), chosen, num_chosen, estimate, sheet,
                          parameters);
}

// Translates the search's result into slots of piece_list. The search numbers pieces by their
// position in chosen: if chosen[2] has index 7 and was placed, state 2 of spare_plan is 0 and
// state 7 of filled_sheet becomes 0. All other slots become -1, which count_copies reads as free.
void t_single_sheet_engine::mark_placed_slots()
{
    std::fill(filled_sheet.piece_state.begin(), filled_sheet.piece_state.end(), -1);
    for (int i = 0; i < num_chosen; i++)
        if (spare_plan.piece_state[i] == 0)
            filled_sheet.piece_state[chosen[i].index] = 0;
}

// Without a given limit every cut may run across the whole sheet.
void t_single_sheet_engine::apply_default_cut_limit()
{
    if (cut_limit_given && parameters.maximal_cut_length != 0)
        return;
    // The sum is formed in 64 bits and capped, so a huge sheet cannot overflow it. A sheet of 3000
    // x 2000 with a cutter of 4 gets the limit 3004.
    const int64_t longer = std::max(sheet.length, sheet.width);
    parameters.maximal_cut_length =
        static_cast<int32_t>(std::min<int64_t>(longer + parameters.cutter_thickness, INT32_MAX));
}

// Must follow choose_pieces, since the capacity of the plan is the number of chosen pieces.
void t_single_sheet_engine::prepare_work_plan()
{
    spare_plan.destroy();
    spare_plan.init();
    spare_plan.piece_capacity = num_chosen;
    spare_plan.allocate();
    spare_plan.reset();
}

// The sequence searches keep the trim bands at the far sides: a band only at
// the near side is moved there for the search and the result mirrored back.
template <typename Search>
void t_single_sheet_engine::fill_by_sequence_search(Search& search, int restart_index,
                                                    t_engine_callback progress)
{
    // The trims are moved in a copy, because the engine's own sheet is still needed with its real
    // trims after the search.
    t_rectangular_stock search_sheet = sheet;
    // A sheet trimmed on both sides is left alone. With top 10, bottom 0 and width 2000 the search
    // sees bottom 10 and keeps to 0..1990; mirroring turns that into 10..2000, which leaves the
    // band at the top again.
    const bool moved_top = sheet.trims.bottom == 0 && sheet.trims.top > 0;
    const bool moved_left = sheet.trims.right == 0 && sheet.trims.left > 0;
    if (moved_top)
    {
        search_sheet.trims.bottom = sheet.trims.top;
        search_sheet.trims.top = 0;
    }
    if (moved_left)
    {
        search_sheet.trims.right = sheet.trims.left;
        search_sheet.trims.left = 0;
    }
    search.parameters = parameters;
    search.mutation_rate = mutation_rate;
    search.pulse.callback = pulse_hook;
    search.cancelled = 0;
    prepare_work_plan();
    search.run(spare_plan, chosen.data(), num_chosen, search_sheet, restart_index, estimate, progress);
    filled_sheet.assign(spare_plan);
    mark_placed_slots();
    if (moved_top)
        mirror_plan_y(filled_sheet, sheet.width);
    if (moved_left)
        mirror_plan_x(filled_sheet, sheet.length);
}

void t_single_sheet_engine::run_strategy_0(int restart_index, t_engine_callback progress,
                                           t_engine_callback done)
{
    idle = 0;
    running_0 = 1;
    apply_default_cut_limit();
    prepare_filled_sheet();
    choose_pieces();
    // With nothing chosen the search is skipped, but the tidying below and the done callback still
    // take place, so the caller gets an answer in either case.
    if (num_chosen == 0)
        fill_with_whole_sheet_waste();
    else
        fill_by_sequence_search(strategy_0_search, restart_index, progress);
    filled_sheet.drop_empty_wastes();
    filled_sheet.remove_covered_cuts();
    // The cuts are put in order after the covered ones are gone and before build_relative_cuts, so
    // that the relative cuts are built from the final list.
    filled_sheet.order_cuts(0, 0, sheet.length, sheet.width);
    filled_sheet.build_relative_cuts();
    improvement = strategy_0_search.improved;
    finish_run(done);
}

void t_single_sheet_engine::run_strategy_1(int restart_index, t_engine_callback progress,
                                           t_engine_callback done)
{
    idle = 0;
    running_1 = 1;
    prepare_filled_sheet();
    choose_pieces();
    if (num_chosen == 0)
    {
        fill_with_whole_sheet_waste();
        improvement = 0;
    }
    else
    {
        // Placement itself ignores the cut limit; only the embedded guillotine
        // search reads it, and there "no limit" must not mean cuts of length 0.
        apply_default_cut_limit();
        strategy_1_search.parameters = parameters;
        strategy_1_search.mutation_rate = mutation_rate;
        strategy_1_search.set_pulse(pulse_hook);
        strategy_1_search.clear_cancel();
        prepare_work_plan();
        strategy_1_search.run(spare_plan, chosen.data(), num_chosen, whole_sheet(), sheet, restart_index,
                              estimate, progress);
        improvement = strategy_1_search.improved;
        filled_sheet.assign(spare_plan);
        // Has to precede the refilling: refill_wastes is given the whole piece_list rather than
        // chosen, so the states in filled_sheet must already be numbered by its slots.
        mark_placed_slots();
        // Each call may place further pieces into the wastes of the layout; the loop repeats until
        // a call reports false. The work is done by the call in the condition, hence the empty
        // body.
        while (strategy_1_search.refill_wastes(filled_sheet, piece_list.data(), piece_count, restart_index,
                                               sheet, progress))
        {
        }
    }
    filled_sheet.drop_empty_wastes();
    finish_run(done);
}

void t_single_sheet_engine::run_strategy_2(int restart_index, t_engine_callback progress,
                                           t_engine_callback done)
{
    idle = 0;
    running_2 = 1;
    apply_default_cut_limit();
    prepare_filled_sheet();
    choose_pieces();
    if (num_chosen == 0)
        fill_with_whole_sheet_waste();
    else
        fill_by_sequence_search(strategy_2_search, restart_index, progress);
    filled_sheet.drop_empty_wastes();
    filled_sheet.remove_covered_cuts();
    // finish_staged_cuts recognises full cuts by their starting at 0 and orders from the corner 0,
    // 0. With a trim at the top or left the cuts therefore keep the order they have.
    if (sheet.trims.top == 0 && sheet.trims.left == 0)
        finish_staged_cuts();
    improvement = strategy_2_search.improved;
    finish_run(done);
}

// Puts the cuts of a staged sheet into cutting order: all strips first, or
// depth first after a border cut that makes the first cut run in the first
// direction.
void t_single_sheet_engine::finish_staged_cuts()
{
    t_sheet_plan& f = filled_sheet;
    const int32_t L = sheet.length;
    const int32_t W = sheet.width;
    if (parameters.cut_all_strips_first)
    {
        f.order_cuts_by_attachment(L, W, parameters.first_direction_multi_stages);
        return;
    }
    const bool vertical_first = parameters.first_direction_multi_stages != 0;
    // Looks for a cut that crosses the whole sheet against the wanted first direction. A cut lying
    // on the far edge does not count, as it divides nothing.
    int found = -1;
    for (int i = 0; i < f.num_cuts && found < 0; i++)
    {
        const t_layout_cut& c = f.cuts[i];
        if (vertical_first && c.is_horizontal() && c.top_x == 0 && c.bottom_x == L && c.top_y != W)
            found = i;
        else if (!vertical_first && c.is_vertical() && c.top_y == 0 && c.bottom_y == W && c.top_x != L)
            found = i;
    }
    if (found >= 0)
    {
        // Every existing cut moves one level down to make room for the border cut above them. With
        // L 3000, W 2000 and vertical cuts first, a horizontal cut at y 800 from 0 to 3000 leads
        // to a border from (3000, 0) to (3000, 2000), which lies on the sheet's edge and so leaves
        // the layout unchanged.
        for (int i = 0; i < f.num_cuts; i++)
            f.cuts[i].level++;
        // The vector may be longer than num_cuts, which alone tells how many entries count.
        // Resizing can move the cuts, so the reference to the border is taken afterwards and the
        // cut found is kept as an index.
        if (static_cast<int>(f.cuts.size()) <= f.num_cuts)
            f.cuts.resize(f.num_cuts + 1);
        t_layout_cut& border = f.cuts[f.num_cuts++];
        border.init();
        if (f.cuts[found].is_horizontal())
        {
            border.top_x = border.bottom_x = L;
            border.top_y = 0;
            border.bottom_y = W;
        }
        else
        {
            border.top_x = 0;
            border.bottom_x = L;
            border.top_y = border.bottom_y = W;
        }
    }
    f.order_cuts(0, 0, L, W);
}

// The order matters. The copies are counted while the layout exists; idle is set before the
// callback, as the getters would refuse otherwise; the layout is destroyed only after it. The
// running flags are cleared last, so get_running_strategy still names the strategy inside the
// callback. Clearing cut_limit_given makes the next run derive its limit from its own sheet unless
// one is given again.
void t_single_sheet_engine::finish_run(t_engine_callback done)
{
    count_copies();
    idle = 1;
    done.call();
    filled_sheet.destroy();
    running_0 = running_1 = running_2 = 0;
    cut_limit_given = 0;
}

// Repeats the layout greedily: for copy 1, 2 and so on, each placed piece takes the first free
// slot that matches its own. A copy counts only when all its pieces find one. The copy arrays hold
// np entries per copy, one copy after the other, starting with the layout itself as copy 0. The
// loop ends because every full copy uses up np slots.
void t_single_sheet_engine::count_copies()
{
    copy_count = 1;
    const int np = filled_sheet.num_pieces;
    copy_slot.assign(np, 0);
    copy_id.assign(np, 0);
    copy_rotated.assign(np, 0);
    for (int j = 0; j < np; j++)
    {
        const t_layout_piece& piece = filled_sheet.pieces[j];
        copy_slot[j] = piece.demand_index;
        copy_id[j] = piece.id;
        copy_rotated[j] = piece.rotated;
    }
    // A sheet without pieces repeats nothing (every piece would vacuously find
    // a slot for ever).
    if (np == 0)
        return;
    for (int c = 1;; c++)
    {
        bool all_found = true;
        for (int j = 0; j < np && all_found; j++)
        {
            const t_layout_piece& piece = filled_sheet.pieces[j];
            const int own = piece.demand_index;
            // The piece lies turned against its own slot by this much; slot k's
            // flag is relative to its own record, which may be loaded turned.
            const int gene = piece.rotated ^ piece_list[own].rotated;
            int found = -1;
            int match = 0;
            for (int k = 0; k < piece_count && found < 0; k++)
            {
                if (filled_sheet.piece_state[k] != -1)
                    continue;
                match = slot_matches_piece(piece_list.data(), k, piece_list[own]);
                // A slot of the same size takes the piece as it lies, turned when
                // the piece is turned: only a slot that may turn can do that.
                if (match == 1 && gene != 0 && piece_list[k].allow_rotation == 0)
                    match = 0;
                if (match != 0)
                    found = k;
            }
            if (found < 0)
            {
                all_found = false;
                break;
            }
            // The slot is taken at once, so that a later piece of the same copy cannot use it
            // again.
            filled_sheet.piece_state[found] = c;
            // Match 2 means the slot has the sides swapped, which inverts the turn. A 500 x 300
            // piece lying turned has gene 1; a 300 x 500 slot loaded unturned then gets 0, as it
            // fits the place without turning. The last step makes the flag relative to the record
            // of the slot found.
            const int turned = (match == 2 ? 1 - gene : gene) ^ piece_list[found].rotated;
            copy_slot.push_back(found);
            copy_id.push_back(piece_list[found].id);
            copy_rotated.push_back(static_cast<uint8_t>(turned));
        }
        if (!all_found)
        {
            // An incomplete copy is undone: its slots become free again and its entries are cut
            // off. With np 3, if copy 2 fails after one piece, the arrays shrink from 7 entries to
            // 6 and copy_count stays 2.
            for (int k = 0; k < piece_count; k++)
                if (filled_sheet.piece_state[k] == c)
                    filled_sheet.piece_state[k] = -1;
            copy_slot.resize(static_cast<size_t>(np) * c);
            copy_id.resize(static_cast<size_t>(np) * c);
            copy_rotated.resize(static_cast<size_t>(np) * c);
            break;
        }
        copy_count = c + 1;
    }
}

bool t_single_sheet_engine::get_cut(int i, t_layout_cut& cut) const
{
    if (!idle || i < 0 || i >= filled_sheet.num_cuts)
        return false;
    cut = filled_sheet.cuts[i];
    return true;
}

// Every copy has the same geometry, so the position comes from the one stored piece, while slot,
// id and rotation belong to the copy. With np 3, piece 1 of copy 2 is read at entry 2 * 3 + 1 = 7.
bool t_single_sheet_engine::get_placed_piece(int i, int c, t_layout_piece& piece, int32_t& slot) const
{
    const int np = filled_sheet.num_pieces;
    if (!idle || i < 0 || i >= np || c < 0 || c >= copy_count)
        return false;
    const size_t at = static_cast<size_t>(c) * np + i;
    piece = filled_sheet.pieces[i];
    piece.rotated = copy_rotated[at];
    piece.id = copy_id[at];
    slot = copy_slot[at];
    return true;
}

bool t_single_sheet_engine::get_waste(int i, t_layout_waste& waste) const
{
    if (!idle || i < 0 || i >= filled_sheet.num_wastes)
        return false;
    waste = filled_sheet.wastes[i];
    return true;
}

bool t_single_sheet_engine::get_relative_cut(int i, t_layout_cut& cut) const
{
    if (!idle || i < 0 || i >= filled_sheet.num_relative_cuts)
        return false;
    cut = filled_sheet.relative_cuts[i];
    return true;
}

void t_single_sheet_engine::get_last_extents(int32_t& last_x, int32_t& last_y) const
{
    last_x = filled_sheet.last_x;
    last_y = filled_sheet.last_y;
}

// The number of the copy that uses slot i, with 0 for the layout itself. -1 stands for an unused
// slot, but also for an index out of range or a run in progress.
int32_t t_single_sheet_engine::get_piece_copy(int i) const
{
    if (!idle || i < 0 || i >= static_cast<int>(filled_sheet.piece_state.size()))
        return -1;
    return filled_sheet.piece_state[i];
}

// During a run the figure comes from the search itself for strategies 0 and 2, and is 0 for
// strategy 1. Otherwise it is the covered share of the full sheet, trims included.
double t_single_sheet_engine::get_covered_percent() const
{
    if (!idle)
    {
        if (running_0)
            return strategy_0_search.covered_percent();
        return running_2 ? strategy_2_search.covered_percent() : 0;
    }
    // One side is converted first, so the product is formed in floating point: 50000 x 50000 would
    // already exceed 32 bits.
    const double area = static_cast<double>(filled_sheet.L) * filled_sheet.W;
    return area == 0 ? 0 : 100 * filled_sheet.covered_area / area;
}

int t_single_sheet_engine::get_running_strategy() const
{
    if (running_0)
        return 0;
    if (running_1)
        return 1;
    if (running_2)
        return 2;
    return -1;
}

// Reads the input list rather than the layout, so it also answers during a run. On false the
// outputs are left untouched.
bool t_single_sheet_engine::get_piece(int i, int32_t& length, int32_t& width, uint8_t& allow_rotation,
                                      int64_t& id, int32_t& priority) const
{
    if (i < 0 || i >= piece_count || i >= static_cast<int>(piece_list.size()))
        return false;
    const t_rectangular_part& s = piece_list[i];
    length = s.length;
    width = s.width;
    allow_rotation = s.allow_rotation;
    id = s.id;
    priority = s.priority;
    return true;
}
