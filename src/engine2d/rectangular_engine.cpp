/*
 * Holds the caller-facing side of the sheet engine: it resets and clamps the parameters, sizes and
 * fills the part and stock arrays, starts a run and reads the finished layouts back. The setters
 * here store nothing while idle is 0; run_entry then marks the strategy and hands both callbacks
 * to optimize. Apart from the covered-area getter, the per-sheet getters reach a layout through
 * result_sheet, which checks the idle flag and the index, and stock_of turns its stock index into
 * the caller's id. An array must be allocated before its records are set, since the record setters
 * reject an index beyond its size.
 */
#include "engine2d/rectangular_engine.h"

#include <cstring>

// Runs from the constructor. A direct call on a used object drops the installed callbacks, the
// input arrays and both solutions, so the caller has to set these up again afterwards.
void t_rectangular_engine::construct()
{
    idle = 1;
    strategy_0 = strategy_1 = strategy_2 = 0;
    progress_callback = t_engine_callback();
    done_callback = t_engine_callback();
    run_progress = t_engine_callback();
    restarts = 5;
    stagnation_limit = 5;
    hook_counter = 0;
    total_placed = 0;
    parts.clear();
    stock.clear();
    best_solution.init();
    final_solution.init();
    // init() has to come first, because the assignments below replace what it leaves in these
    // fields.
    parameters.init();
    parameters.cutter_thickness = 0;
    // -1 marks a break width or length that was never set. It is written directly because the
    // setters would turn it into 0, and the two getters in the header report it as 0.
    parameters.minimal_break_width = -1;
    parameters.minimal_break_length_2d = -1;
    parameters.optimization_level = 1;
    parameters.number_of_stages = 2;
    parameters.maximal_cut_length = 1073741824;
    parameters.first_direction_multi_stages = 0;
    parameters.cut_all_strips_first = 0;
    parameters.only_pieces_of_the_same_size_in_a_strip = 0;
    parameters.single_piece_strips = 0;
    parameters.size_tolerance = 0;
    parameters.minimal_useful_size = 0;
    parameters.waste_type = 0;
    parameters.which_optimization_engine = 0;
    parameters.random_seed = 0;
    // The assignment frees a sheet engine left from an earlier call, so repeated calls do not
    // leak.
    sheet_engine = std::make_unique<t_single_sheet_engine>();
    // Seven characters and the terminator take 8 of the 20 bytes. strcpy checks no bound, so a
    // longer text must still fit with its terminator.
    std::strcpy(version_text, "4.5.3.1");
}

// Leaves sheet_engine null until construct creates a new one. The parameters and the installed
// callbacks keep their values.
void t_rectangular_engine::destroy()
{
    stock.clear();
    parts.clear();
    sheet_engine.reset();
    best_solution.clear();
    final_solution.clear();
}

// Negative values become 0, so -3 is stored as 0. As with the other setters here, a call while
// idle is 0 is dropped without any sign to the caller, who can read the value back to check.
void t_rectangular_engine::set_cutter_thickness(int32_t v)
{
    if (idle)
        parameters.cutter_thickness = v < 0 ? 0 : v;
}

// The clamp also ends the unset state: after one accepted call the stored width is 0 or more, even
// when the argument was -1.
void t_rectangular_engine::set_minimal_break_width(int32_t v)
{
    if (idle)
        parameters.minimal_break_width = v < 0 ? 0 : v;
}

void t_rectangular_engine::set_minimal_break_length(int32_t v)
{
    if (idle)
        parameters.minimal_break_length_2d = v < 0 ? 0 : v;
}

// The lowest level is 1, so 0 and negative values become 1. There is no upper limit at this point;
// long_run_level caps the level separately by the number of part records.
void t_rectangular_engine::set_optimization_level(int32_t v)
{
    if (idle)
        parameters.optimization_level = v <= 0 ? 1 : v;
}

void t_rectangular_engine::set_cut_all_strips_first(int v)
{
    if (idle)
        parameters.cut_all_strips_first = static_cast<uint8_t>(v);
}

// The cast to a byte comes before the cap: 3 becomes 2, and -1 turns into 255 and then also into
// 2. The stored value is therefore 0, 1 or 2.
void t_rectangular_engine::set_first_direction_multi_stages(int v)
{
    if (!idle)
        return;
    const uint8_t b = static_cast<uint8_t>(v);
    parameters.first_direction_multi_stages = b <= 2 ? b : 2;
}

void t_rectangular_engine::set_single_piece_strips(int v)
{
    if (idle)
        parameters.single_piece_strips = static_cast<uint8_t>(v);
}

// A byte other than 0 or 1 is ignored rather than clamped: after a call with 1, a call with 2
// still leaves 1 in place.
void t_rectangular_engine::set_waste_type(int v)
{
    if (!idle)
        return;
    const uint8_t b = static_cast<uint8_t>(v);
    if (b == 0 || b == 1)
        parameters.waste_type = b;
}

// Stored as a strict 0 or 1: 5 becomes 1 and -1 becomes 0.
void t_rectangular_engine::set_only_pieces_of_the_same_size_in_a_strip(int v)
{
    if (idle)
        parameters.only_pieces_of_the_same_size_in_a_strip = v > 0 ? 1 : 0;
}

// Zero and negative counts fall back to the starting value of 2, not to the nearest positive
// count, so 0 gives 2 while 1 stays 1.
void t_rectangular_engine::set_number_of_stages(int32_t v)
{
    if (idle)
        parameters.number_of_stages = v <= 0 ? 2 : v;
}

void t_rectangular_engine::set_size_tolerance(int32_t v)
{
    if (idle)
        parameters.size_tolerance = v < 0 ? 0 : v;
}

// Zero or less is stored as 0 and does not bring back the large starting value from construct.
void t_rectangular_engine::set_maximal_cut_length(int32_t v)
{
    if (idle)
        parameters.maximal_cut_length = v <= 0 ? 0 : v;
}

void t_rectangular_engine::set_minimal_useful_size(int32_t v)
{
    if (idle)
        parameters.minimal_useful_size = v;
}

void t_rectangular_engine::allocate_parts(int n)
{
    if (!idle)
        return;
    // Swapping with an empty temporary gives the old memory back, which clear() would not
    // guarantee. It also happens for n of 0 or less, so such a call just empties the array.
    std::vector<t_rectangular_part>().swap(parts);
    // With n = 3 there are three default records at positions 0 to 2, which the set_part methods
    // can then fill in any order.
    if (n >= 1)
        parts.assign(n, t_rectangular_part());
}

// Works like allocate_parts: existing stock records are discarded first, so they have to be set
// again after every accepted call.
void t_rectangular_engine::allocate_stock(int n)
{
    if (!idle)
        return;
    std::vector<t_rectangular_stock>().swap(stock);
    if (n >= 1)
        stock.assign(n, t_rectangular_stock());
}

// One call fills one record, so four equal pieces take four calls with different i. An index
// outside the allocated range is ignored silently, as is a call during a run.
void t_rectangular_engine::set_part_with_rotation(int i, int32_t length, int32_t width,
                                                  uint8_t allow_rotation, int64_t id, int32_t priority)
{
    if (!idle || i < 0 || i >= static_cast<int>(parts.size()))
        return;
    t_rectangular_part& p = parts[i];
    p.length = length;
    p.width = width;
    p.allow_rotation = allow_rotation;
    p.id = id;
    p.priority = priority;
    // The record carries its own position, so a reordered copy can still be traced back to the
    // input slot.
    p.index = i;
    p.rotated = 0;
    // Clears a grain that an earlier set_part_with_grain call may have left on the same record;
    // this form states its rule through allow_rotation instead.
    p.grain = engine_byte_unset;
}

// Does not write allow_rotation, which keeps what the record held: the default after
// allocate_parts, or the value from an earlier set_part_with_rotation call on the same i.
void t_rectangular_engine::set_part_with_grain(int i, int32_t length, int32_t width, uint8_t grain,
                                               int64_t id, int32_t priority)
{
    if (!idle || i < 0 || i >= static_cast<int>(parts.size()))
        return;
    t_rectangular_part& p = parts[i];
    p.length = length;
    p.width = width;
    p.grain = grain;
    p.id = id;
    p.priority = priority;
    p.index = i;
    p.rotated = 0;
}

// stock_of later looks up the id by position in this array, so i is also the number by which
// results refer to the record. The trims come in the order top, left, bottom, right, the same as
// in get_stock.
void t_rectangular_engine::set_stock(int i, int32_t length, int32_t width, int32_t top, int32_t left,
                                     int32_t bottom, int32_t right, int64_t id, int32_t priority,
                                     uint8_t grain, double price)
{
    if (!idle || i < 0 || i >= static_cast<int>(stock.size()))
        return;
    t_rectangular_stock& s = stock[i];
    s.length = length;
    s.width = width;
    s.trims.set(top, left, bottom, right);
    s.id = id;
    s.priority = priority;
    s.grain = grain;
    s.price = price;
    s.index = i;
}

// Has no idle check, so the input can be read back at any time while the array exists. On a bad
// index the output arguments keep their former values.
bool t_rectangular_engine::get_stock(int i, int32_t& length, int32_t& width, int32_t& top, int32_t& left,
                                     int32_t& bottom, int32_t& right, int64_t& id, int32_t& priority,
                                     uint8_t& grain, double& price) const
{
    if (i < 0 || i >= static_cast<int>(stock.size()))
        return false;
    const t_rectangular_stock& s = stock[i];
    length = s.length;
    width = s.width;
    top = s.trims.top;
    left = s.trims.left;
    bottom = s.trims.bottom;
    right = s.trims.right;
    id = s.id;
    priority = s.priority;
    grain = s.grain;
    price = s.price;
    return true;
}

// Accepts a record whichever setter filled it, and leaves the grain out; get_part_with_grain reads
// the same record with the grain in place of allow_rotation.
bool t_rectangular_engine::get_part_with_rotation(int i, int32_t& length, int32_t& width,
                                                  uint8_t& allow_rotation, int64_t& id,
                                                  int32_t& priority) const
{
    if (i < 0 || i >= static_cast<int>(parts.size()))
        return false;
    const t_rectangular_part& p = parts[i];
    length = p.length;
    width = p.width;
    allow_rotation = p.allow_rotation;
    id = p.id;
    priority = p.priority;
    return true;
}

bool t_rectangular_engine::get_part_with_grain(int i, int32_t& length, int32_t& width, uint8_t& grain,
                                               int64_t& id, int32_t& priority) const
{
    if (i < 0 || i >= static_cast<int>(parts.size()))
        return false;
    const t_rectangular_part& p = parts[i];
    length = p.length;
    width = p.width;
    grain = p.grain;
    id = p.id;
    priority = p.priority;
    return true;
}

// Blocks until optimize returns. The flags are set first so that get_running_strategy can answer
// from inside the callbacks, and cleared afterwards so that it gives -1 between runs.
void t_rectangular_engine::run_entry(strategy s)
{
    strategy_0 = s == strategy::s0;
    strategy_1 = s == strategy::s1;
    strategy_2 = s == strategy::s2;
    // Both callbacks go in by value, so optimize receives copies of what was installed when the
    // run started.
    optimize(progress_callback, done_callback);
    strategy_0 = strategy_1 = strategy_2 = 0;
}

void t_rectangular_engine::run_strategy_0()
{
    run_entry(strategy::s0);
}

void t_rectangular_engine::run_strategy_1()
{
    run_entry(strategy::s1);
}

void t_rectangular_engine::run_strategy_2()
{
    run_entry(strategy::s2);
}

// Leaves all three flags at 0, so get_running_strategy returns -1 during this run too; that value
// alone does not mean that nothing is running.
void t_rectangular_engine::run_without_strategy()
{
    run_entry(strategy::none);
}

// run_entry derives the three flags from a single value, so at most one is set and the order of
// the tests does not matter.
int t_rectangular_engine::get_running_strategy() const
{
    if (strategy_0)
        return 0;
    if (strategy_1)
        return 1;
    if (strategy_2)
        return 2;
    return -1;
}

// Gives null while idle is 0 or when i is outside 0 to number_of_sheets() - 1. The pointer leads
// into final_solution, so it is good only until that solution is changed or cleared.
const t_sheet_layout* t_rectangular_engine::result_sheet(int i) const
{
    if (!idle || i < 0 || i >= final_solution.number_of_sheets())
        return nullptr;
    return &final_solution.sheets[i];
}

// The caller has to test for null and copy whatever it wants to keep, because the layout still
// belongs to the engine.
const t_sheet_layout* t_rectangular_engine::get_sheet_layout(int i) const
{
    return result_sheet(i);
}

// Gives 0 while a run is active, so a loop up to count simply does nothing then.
void t_rectangular_engine::get_number_of_sheets(int32_t& count) const
{
    count = idle ? final_solution.number_of_sheets() : 0;
}

void t_rectangular_engine::get_number_of_placed_pieces(int32_t& count) const
{
    count = idle ? total_placed : 0;
}

namespace
{
// Passes the sheet's stock index on as it stands, even when it is out of range, and gives id -1 if
// no record matches. With two records holding ids 70 and 71, index 1 gives 71 and index 2 gives
// -1. The caller chooses the ids and may use -1 itself, so the index is the surer test.
void stock_of(const std::vector<t_rectangular_stock>& stock, const t_sheet_layout& s, int32_t& stock_index,
              int64_t& stock_id)
{
    stock_index = s.index_repository;
    stock_id = s.index_repository >= 0 && s.index_repository < static_cast<int>(stock.size())
                   ? stock[s.index_repository].id
                   : -1;
}
// Serves pieces, wastes and cuts alike, since it needs nothing but the four corner fields; a type
// that lacks one fails to compile.
template <typename Element>
void read_corners(const Element& e, int32_t& top_x, int32_t& top_y, int32_t& bottom_x, int32_t& bottom_y)
{
    top_x = e.top_x;
    top_y = e.top_y;
    bottom_x = e.bottom_x;
    bottom_y = e.bottom_y;
}

// Shared path of the count getters, where field picks the counter out of the layout. For a null
// sheet the count is 0 but stock_index and stock_id keep the caller's values, so the result must
// be checked before they are used.
template <typename Field>
bool sheet_count(const t_sheet_layout* s, const std::vector<t_rectangular_stock>& stock, int32_t& count,
                 int32_t& stock_index, int64_t& stock_id, Field field)
{
    count = 0;
    if (!s)
        return false;
    count = field(*s);
    stock_of(stock, *s, stock_index, stock_id);
    return true;
}
} // namespace

bool t_rectangular_engine::get_sheet_stock(int i, int32_t& stock_index, int64_t& stock_id) const
{
    const t_sheet_layout* s = result_sheet(i);
    if (!s)
        return false;
    stock_of(stock, *s, stock_index, stock_id);
    return true;
}

// The count is the exclusive upper bound of j in get_sheet_piece: 3 pieces are read with j from 0
// to 2. Cuts, wastes and backup cuts pair up with their own readers in the same way.
bool t_rectangular_engine::get_sheet_number_of_pieces(int i, int32_t& count, int32_t& stock_index,
                                                      int64_t& stock_id) const
{
    return sheet_count(result_sheet(i), stock, count, stock_index, stock_id,
                       [](const t_sheet_layout& l) { return l.num_pieces; });
}

bool t_rectangular_engine::get_sheet_number_of_cuts(int i, int32_t& count, int32_t& stock_index,
                                                    int64_t& stock_id) const
{
    return sheet_count(result_sheet(i), stock, count, stock_index, stock_id,
                       [](const t_sheet_layout& l) { return l.num_cuts; });
}

bool t_rectangular_engine::get_sheet_number_of_wastes(int i, int32_t& count, int32_t& stock_index,
                                                      int64_t& stock_id) const
{
    return sheet_count(result_sheet(i), stock, count, stock_index, stock_id,
                       [](const t_sheet_layout& l) { return l.num_wastes; });
}

// The bound for j is num_pieces, not the size of the pieces array, so that counter must match the
// filled entries. demand_index and part_id come from the layout piece itself, without a lookup in
// parts.
bool t_rectangular_engine::get_sheet_piece(int i, int j, int32_t& top_x, int32_t& top_y, int32_t& bottom_x,
                                           int32_t& bottom_y, uint8_t& rotated, int32_t& stock_index,
                                           int32_t& demand_index, int64_t& stock_id, int64_t& part_id) const
{
    const t_sheet_layout* s = result_sheet(i);
    if (!s || j < 0 || j >= s->num_pieces)
        return false;
    const t_layout_piece& p = s->pieces[j];
    read_corners(p, top_x, top_y, bottom_x, bottom_y);
    rotated = p.rotated;
    demand_index = p.demand_index;
    part_id = p.id;
    stock_of(stock, *s, stock_index, stock_id);
    return true;
}

bool t_rectangular_engine::get_sheet_waste(int i, int j, int32_t& top_x, int32_t& top_y, int32_t& bottom_x,
                                           int32_t& bottom_y, int32_t& stock_index, int64_t& stock_id) const
{
    const t_sheet_layout* s = result_sheet(i);
    if (!s || j < 0 || j >= s->num_wastes)
        return false;
    const t_layout_waste& w = s->wastes[j];
    read_corners(w, top_x, top_y, bottom_x, bottom_y);
    stock_of(stock, *s, stock_index, stock_id);
    return true;
}

// The grain is that of the stock record the sheet was cut from. It is found by the stock_index
// that get_sheet_waste fills in, so that call has to come first; an index outside the stock gives
// engine_byte_unset.
bool t_rectangular_engine::get_sheet_waste_with_grain(int i, int j, int32_t& top_x, int32_t& top_y,
                                                      int32_t& bottom_x, int32_t& bottom_y,
                                                      int32_t& stock_index, int64_t& stock_id,
                                                      uint8_t& grain) const
{
    if (!get_sheet_waste(i, j, top_x, top_y, bottom_x, bottom_y, stock_index, stock_id))
        return false;
    grain = stock_index >= 0 && stock_index < static_cast<int>(stock.size()) ? stock[stock_index].grain
                                                                             : engine_byte_unset;
    return true;
}

// Reads the cut for get_sheet_cut and get_sheet_cut_without_level as well, which drop the values
// they do not offer. A change to the checks here therefore reaches all three.
bool t_rectangular_engine::get_sheet_cut_with_last_field(int i, int j, int32_t& top_x, int32_t& top_y,
                                                         int32_t& bottom_x, int32_t& bottom_y,
                                                         int32_t& thickness, int32_t& level,
                                                         int32_t& stock_index, int64_t& stock_id,
                                                         int32_t& cut_tag) const
{
    const t_sheet_layout* s = result_sheet(i);
    if (!s || j < 0 || j >= s->num_cuts)
        return false;
    const t_layout_cut& c = s->cuts[j];
    read_corners(c, top_x, top_y, bottom_x, bottom_y);
    thickness = c.thickness;
    level = c.level;
    cut_tag = c.cut_tag;
    stock_of(stock, *s, stock_index, stock_id);
    return true;
}

bool t_rectangular_engine::get_sheet_cut(int i, int j, int32_t& top_x, int32_t& top_y, int32_t& bottom_x,
                                         int32_t& bottom_y, int32_t& thickness, int32_t& level,
                                         int32_t& stock_index, int64_t& stock_id) const
{
    int32_t tag = 0;
    return get_sheet_cut_with_last_field(i, j, top_x, top_y, bottom_x, bottom_y, thickness, level,
                                         stock_index, stock_id, tag);
}

bool t_rectangular_engine::get_sheet_cut_without_level(int i, int j, int32_t& top_x, int32_t& top_y,
                                                       int32_t& bottom_x, int32_t& bottom_y,
                                                       int32_t& thickness, int32_t& stock_index,
                                                       int64_t& stock_id) const
{
    int32_t level = 0;
    int32_t tag = 0;
    return get_sheet_cut_with_last_field(i, j, top_x, top_y, bottom_x, bottom_y, thickness, level,
                                         stock_index, stock_id, tag);
}

namespace
{
// Counterpart of sheet_count for real-valued figures, with the same rule: a null sheet gives 0 and
// false and leaves the stock outputs alone. Only the return value tells a missing sheet from a
// true 0.
template <typename Field>
bool sheet_real(const t_sheet_layout* s, const std::vector<t_rectangular_stock>& stock, double& value,
                int32_t& stock_index, int64_t& stock_id, Field field)
{
    if (!s)
    {
        value = 0;
        return false;
    }
    value = field(*s);
    stock_of(stock, *s, stock_index, stock_id);
    return true;
}
} // namespace

bool t_rectangular_engine::get_sheet_cut_length(int i, double& v, int32_t& stock_index,
                                                int64_t& stock_id) const
{
    return sheet_real(result_sheet(i), stock, v, stock_index, stock_id,
                      [](const t_sheet_layout& l) { return l.cut_length; });
}

bool t_rectangular_engine::get_sheet_waste_surface(int i, double& v, int32_t& stock_index,
                                                   int64_t& stock_id) const
{
    return sheet_real(result_sheet(i), stock, v, stock_index, stock_id,
                      [](const t_sheet_layout& l) { return l.waste_surface; });
}

bool t_rectangular_engine::get_sheet_covered_area_percent(int i, double& v, int32_t& stock_index,
                                                          int64_t& stock_id) const
{
    // Not tied to the idle flag.
    const t_sheet_layout* s =
        i >= 0 && i < final_solution.number_of_sheets() ? &final_solution.sheets[i] : nullptr;
    return sheet_real(s, stock, v, stock_index, stock_id,
                      [](const t_sheet_layout& l) { return l.covered_area_percent; });
}

bool t_rectangular_engine::get_sheet_cut_waste(int i, double& v, int32_t& stock_index,
                                               int64_t& stock_id) const
{
    return sheet_real(result_sheet(i), stock, v, stock_index, stock_id,
                      [](const t_sheet_layout& l) { return l.cut_waste; });
}

bool t_rectangular_engine::get_sheet_garbage_waste(int i, double& v, int32_t& stock_index,
                                                   int64_t& stock_id) const
{
    return sheet_real(result_sheet(i), stock, v, stock_index, stock_id,
                      [](const t_sheet_layout& l) { return l.garbage_waste; });
}

// Backup cuts have their own array and counter, so the number from get_sheet_number_of_cuts is no
// bound for them.
bool t_rectangular_engine::get_sheet_number_of_backup_cuts(int i, int32_t& count, int32_t& stock_index,
                                                           int64_t& stock_id) const
{
    return sheet_count(result_sheet(i), stock, count, stock_index, stock_id,
                       [](const t_sheet_layout& l) { return l.num_backup_cuts; });
}

// Returns cut_flag where get_sheet_cut_with_last_field returns cut_tag; both read t_layout_cut
// records, but from different arrays.
bool t_rectangular_engine::get_sheet_backup_cut(int i, int j, int32_t& top_x, int32_t& top_y,
                                                int32_t& bottom_x, int32_t& bottom_y, int32_t& thickness,
                                                int32_t& level, uint8_t& cut_flag, int32_t& stock_index,
                                                int64_t& stock_id) const
{
    const t_sheet_layout* s = result_sheet(i);
    if (!s || j < 0 || j >= s->num_backup_cuts)
        return false;
    const t_layout_cut& c = s->backup_cuts[j];
    read_corners(c, top_x, top_y, bottom_x, bottom_y);
    thickness = c.thickness;
    level = c.level;
    cut_flag = c.cut_flag;
    stock_of(stock, *s, stock_index, stock_id);
    return true;
}

// Follows two tables: part position to stock position, then stock position to sheet. A piece that
// was not placed still returns true, with the number of stock records in all three of the other
// outputs: with 4 records it gives 4, 4 and 4. Compare stock_index with get_number_of_stocks() to
// detect this, since a real stock id may also be 4. False means only that i is no part position.
bool t_rectangular_engine::get_part_placement(int i, int32_t& sheet_index, int32_t& stock_index,
                                              int64_t& part_id, int64_t& stock_id) const
{
    if (i < 0 || i >= static_cast<int>(parts.size()))
        return false;
    part_id = parts[i].id;
    const int32_t none = static_cast<int32_t>(stock.size());
    const auto& placed = final_solution.repository_index_where_a_demand_piece_is_placed;
    // A table shorter than the part array, such as an empty one, counts as not placed instead of
    // being read past its end.
    const int32_t at = i < static_cast<int>(placed.size()) ? placed[i] : -1;
    if (at < 0 || at >= none)
    {
        sheet_index = stock_index = none;
        stock_id = none;
        return true;
    }
    stock_index = at;
    stock_id = stock[at].id;
    sheet_index = final_solution.sheet_index_of_a_repository_piece[at];
    return true;
}

// Two values stand for no sheet. An index outside the stock gives the number of sheets and leaves
// stock_id untouched, while an unused record gives the number of stock records. With 5 records and
// 2 sheets, i = 9 gives 2 and an unused i = 3 gives 5.
void t_rectangular_engine::get_stock_sheet_index(int i, int32_t& sheet_index, int64_t& stock_id) const
{
    if (i < 0 || i >= static_cast<int>(stock.size()))
    {
        sheet_index = final_solution.number_of_sheets();
        return;
    }
    stock_id = stock[i].id;
    const auto& used = final_solution.sheet_index_of_a_repository_piece;
    const int32_t at = i < static_cast<int>(used.size()) ? used[i] : -1;
    sheet_index = at < 0 ? static_cast<int32_t>(stock.size()) : at;
}
