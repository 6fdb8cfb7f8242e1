/*
 * Carries data into and out of the bar engine: setters clamp the input and store it, and getters
 * read the solution back by bar, by slot within a bar, by demand piece or by stock piece. The
 * lists have to be sized before they are filled, since sizing resets their records and a position
 * outside the list is ignored. `idle` guards the sizes, the parameters and much of the result
 * reading. The bar getters share one cursor into solution.bars, which is why they are not const.
 * Placement getters skip that cursor and go through index tables in the solution.
 */
#include "engine1d/veltrum.h"

#include <cmath>

namespace
{
// Both limits are exclusive, so 0 and 180 fail. Not-a-number fails too, because every comparison
// with it is false.
bool angle_accepted(double a)
{
    return a > 1e-6 && a < 179.999999;
}

double utility_accepted(double u)
{
    return u >= 0 ? u : 0; // also not-a-number
}

// Only the low byte counts: 256 gives 0, while 2 and -1 both give 1.
uint8_t rotation_flag(int v)
{
    const int low = v & 0xff;
    return low == 0 ? 0 : 1;
}
} // namespace

// Each call replaces the whole list with default records, even when n equals the current count, so
// earlier pieces are lost and pointers from demand_at become invalid. A negative n is raised to 0
// before the cast, which would otherwise turn it into a huge size.
void TVeltrum::set_NumberOfDemandPieces(int n)
{
    if (idle)
        demand.items.assign(static_cast<std::size_t>(n < 1 ? 0 : n), t_demand_piece());
}

void TVeltrum::set_NumberOfRepositoryPieces(int n)
{
    if (idle)
        repository.items.assign(static_cast<std::size_t>(n < 1 ? 0 : n), t_repository_piece());
}

// Generates one setter for each parameter. `value` is an expression over the argument v and is
// evaluated only while idle is raised; during a run the call has no effect.
#define QUIL_IDLE_SETTER(name, field, value)                                                                 \
    void TVeltrum::name(int v)                                                                               \
    {                                                                                                        \
        if (idle)                                                                                            \
            field = value;                                                                                   \
    }
// Negative sizes and limits become 0. OptimizationLevel keeps its current value for v <= 0 and is
// capped at 200, so 500 is stored as 200. OptimizationType falls back to 0 outside 0 to 2, and
// CutNotMatchedAngles is set by exactly 1, so 2 clears it.
QUIL_IDLE_SETTER(set_BladeWidth, BladeWidth, v < 0 ? 0 : v)
QUIL_IDLE_SETTER(set_Width, Width, v < 0 ? 0 : v)
QUIL_IDLE_SETTER(set_MaxPiecesPerBar, MaxPiecesPerBar, v < 0 ? 0 : v)
QUIL_IDLE_SETTER(set_MaxGarbageWaste, MaxGarbageWaste, v < 0 ? 0 : v)
QUIL_IDLE_SETTER(set_MinReusedWaste, MinReusedWaste, v < 0 ? 0 : v)
QUIL_IDLE_SETTER(set_RoundLimit, RoundLimit, v < 0 ? 0 : v)
QUIL_IDLE_SETTER(set_OptimizationLevel, OptimizationLevel, v <= 0 ? OptimizationLevel : (v > 200 ? 200 : v))
QUIL_IDLE_SETTER(set_OptimizationType, OptimizationType, v >= 0 && v <= 2 ? v : 0)
QUIL_IDLE_SETTER(set_OxRotationAllowed, OxRotationAllowed, rotation_flag(v))
QUIL_IDLE_SETTER(set_OyRotationAllowed, OyRotationAllowed, rotation_flag(v))
QUIL_IDLE_SETTER(set_OzRotationAllowed, OzRotationAllowed, rotation_flag(v))
QUIL_IDLE_SETTER(set_CutNotMatchedAngles, CutNotMatchedAngles, v == 1 ? 1 : 0)
QUIL_IDLE_SETTER(set_UserValue, UserValue, v)
#undef QUIL_IDLE_SETTER

void TVeltrum::set_SpaceBetweenCuts(double v)
{
    // Written out by hand because the generated setters take an int and would drop the fraction of
    // a gap such as 0.5.
    if (idle)
        SpaceBetweenCuts = v >= 0 ? v : 0; // not-a-number too
}

// Stored as given, without the reduction to 0 or 1 that the rotation permissions get.
void TVeltrum::set_UserFlag(uint8_t v)
{
    if (idle)
        UserFlag = v;
}

// The three values are taken together or not at all, so this setter never stores a step below 1 or
// a start beyond the end. A single length is allowed: start 6000, end 6000, step 1.
void TVeltrum::SetBarLengthRange(int start, int end, int step)
{
    if (start < 0 || start > end || step <= 0)
        return;
    bar_length_range_start = start;
    bar_length_range_end = end;
    bar_length_range_step = step;
}

void TVeltrum::GetBarLengthRange(int& start, int& end, int& step) const
{
    start = bar_length_range_start;
    end = bar_length_range_end;
    step = bar_length_range_step;
}

// The pointer leads into the vector's storage and holds only until the list is sized again.
t_demand_piece* TVeltrum::demand_at(int i)
{
    return i >= 0 && i < demand.count() ? &demand.items[static_cast<std::size_t>(i)] : nullptr;
}

t_repository_piece* TVeltrum::repository_at(int j)
{
    return j >= 0 && j < repository.count() ? &repository.items[static_cast<std::size_t>(j)] : nullptr;
}

// Does the work for the two shorter setters, which pass 0 for the utility and group key they lack.
void TVeltrum::SetDemandPiece3(int i, int length, double angle_1, double angle_2, double utility,
                               int group_key, int64_t user_data)
{
    t_demand_piece* p = demand_at(i);
    if (p == nullptr)
        return;
    p->length = length;
    // One bad angle resets both: 45 with 0 is stored as 90 and 90, never as 45 and 90.
    const bool angles = angle_accepted(angle_1) && angle_accepted(angle_2);
    p->angle_1 = angles ? angle_1 : 90;
    p->angle_2 = angles ? angle_2 : 90;
    p->utility = utility_accepted(utility);
    p->group_key = group_key;
    p->user_data = user_data;
    // The record keeps its own position because GetDemandPiecePlacement looks the piece up in the
    // solution by this index.
    p->index = i;
}

void TVeltrum::SetDemandPiece(int i, int length, double angle_1, double angle_2, int64_t user_data)
{
    SetDemandPiece3(i, length, angle_1, angle_2, 0, 0, user_data);
}

void TVeltrum::SetDemandPiece2(int i, int length, double angle_1, double angle_2, double utility,
                               int64_t user_data)
{
    SetDemandPiece3(i, length, angle_1, angle_2, utility, 0, user_data);
}

void TVeltrum::GetDemandPiece3(int i, int& length, double& angle_1, double& angle_2, double& utility,
                               int& group_key, int64_t& user_data) const
{
    // Returning before the first assignment leaves the caller's variables as they were for a bad
    // i.
    if (i < 0 || i >= demand.count())
        return;
    const t_demand_piece& p = demand.items[static_cast<std::size_t>(i)];
    length = p.length;
    angle_1 = p.angle_1;
    angle_2 = p.angle_2;
    utility = p.utility;
    group_key = p.group_key;
    user_data = p.user_data;
}

void TVeltrum::GetDemandPiece(int i, int& length, double& angle_1, double& angle_2, int64_t& user_data) const
{
    // The locals take the values this shorter form does not report.
    double utility = 0;
    int group_key = 0;
    GetDemandPiece3(i, length, angle_1, angle_2, utility, group_key, user_data);
}

void TVeltrum::GetDemandPiece2(int i, int& length, double& angle_1, double& angle_2, double& utility,
                               int64_t& user_data) const
{
    int group_key = 0;
    GetDemandPiece3(i, length, angle_1, angle_2, utility, group_key, user_data);
}

void TVeltrum::SetRepositoryPiece2(int j, int length, double cost, int group_key, int64_t user_data)
{
    t_repository_piece* r = repository_at(j);
    // A negative length is refused rather than clamped, so the record keeps its former content.
    if (r == nullptr || length < 0)
        return;
    r->length = length;
    r->cost = cost;
    r->group_key = group_key;
    r->user_data = user_data;
    // This index later selects the entry of solution.utilized_stocks in both placement getters.
    r->index = j;
}

void TVeltrum::SetRepositoryPiece(int j, int length, int64_t user_data)
{
    SetRepositoryPiece2(j, length, 0.0, 0, user_data);
}

void TVeltrum::GetRepositoryPiece2(int j, int& length, double& cost, int& group_key, int64_t& user_data) const
{
    const t_repository_piece* r = repository_at(j);
    if (r == nullptr)
        return;
    length = r->length;
    cost = r->cost;
    group_key = r->group_key;
    user_data = r->user_data;
}

void TVeltrum::GetRepositoryPiece(int j, int& length, int64_t& user_data) const
{
    double cost = 0;
    int group_key = 0;
    GetRepositoryPiece2(j, length, cost, group_key, user_data);
}

// Finds a bar while remembering the last position, so reading bars 0, 1, 2 in turn moves one step
// each time, whereas going from 5 back to 3 counts again from the beginning. The cursor is valid
// only as long as its element stays in solution.bars; whatever replaces or reorders the bars must
// set bar_cursor_index back to -1.
t_utilized_bar* TVeltrum::bar_at(int b)
{
    if (b < 0 || b >= static_cast<int>(solution.bars.size()))
        return nullptr;
    if (b == bar_cursor_index)
        return &*bar_cursor;
    // The test for >= 0 matters for b = 0: with no cursor yet, -1 + 1 also equals 0, and an
    // iterator that was never set would be advanced.
    if (bar_cursor_index >= 0 && b == bar_cursor_index + 1)
        ++bar_cursor;
    else
        bar_cursor = std::next(solution.bars.begin(), b);
    bar_cursor_index = b;
    return &*bar_cursor;
}

// Common part of the bar getters: finds the bar and reports its stock piece. On false, the
// repository outputs are untouched, though bar may have been set to null.
bool TVeltrum::report_bar(int b, t_utilized_bar*& bar, int& repository_index, int64_t& repository_user_data)
{
    if (!idle)
        return false;
    bar = bar_at(b);
    if (bar == nullptr)
        return false;
    repository_index = bar->stock_index;
    const t_repository_piece* r = repository_at(bar->stock_index);
    // A stock index outside the repository still counts as success; -1 then stands in for the user
    // data.
    repository_user_data = r != nullptr ? r->user_data : -1;
    return true;
}

void TVeltrum::GetBar(int b, int& pieces, int& repository_index, int64_t& repository_user_data)
{
    t_utilized_bar* bar = nullptr;
    // The bar's own value is written only on success, so for a bad b or during a run `pieces`
    // keeps what the caller put there.
    if (report_bar(b, bar, repository_index, repository_user_data))
        pieces = bar->num_utilized;
}

void TVeltrum::GetBarRepositoryPiece(int b, int& repository_index, int64_t& repository_user_data)
{
    t_utilized_bar* bar = nullptr;
    // The result can be ignored because report_bar has already filled everything this getter
    // returns.
    report_bar(b, bar, repository_index, repository_user_data);
}

void TVeltrum::GetBarWaste(int b, double& waste, int& repository_index, int64_t& repository_user_data)
{
    t_utilized_bar* bar = nullptr;
    if (report_bar(b, bar, repository_index, repository_user_data))
        waste = bar->waste;
}

void TVeltrum::GetBarCost(int b, double& cost, int& repository_index, int64_t& repository_user_data)
{
    t_utilized_bar* bar = nullptr;
    if (report_bar(b, bar, repository_index, repository_user_data))
        cost = bar->cost;
}

void TVeltrum::GetBarUtility(int b, double& utility, int& repository_index, int64_t& repository_user_data)
{
    t_utilized_bar* bar = nullptr;
    if (report_bar(b, bar, repository_index, repository_user_data))
        utility = bar->utility;
}

void TVeltrum::GetBarPiece(int b, int k, int& repository_index, int& demand_index, uint8_t& rotated_ox,
                           uint8_t& rotated_oy, uint8_t& rotated_oz, int64_t& repository_user_data,
                           int64_t& demand_user_data)
{
    if (!idle || k < 0 || demand.items.empty())
        return;
    t_utilized_bar* bar = bar_at(b);
    // k has to pass both limits, as the vector's size and num_utilized are separate values.
    if (bar == nullptr || k >= bar->num_utilized || static_cast<std::size_t>(k) >= bar->pieces.size())
        return;
    const t_bar_piece_slot& s = bar->pieces[static_cast<std::size_t>(k)];
    // The demand piece is looked up before any output is written, so the caller gets either all
    // the values or none.
    const t_demand_piece* d = demand_at(s.demand_index);
    if (d == nullptr)
        return;
    int64_t stock_user_data = -1;
    // Finds the same bar through the cursor again, so the slot reference `s` stays valid.
    report_bar(b, bar, repository_index, stock_user_data);
    repository_user_data = stock_user_data;
    demand_index = s.demand_index;
    rotated_ox = s.rotated_ox;
    rotated_oy = s.rotated_oy;
    rotated_oz = s.rotated_oz;
    demand_user_data = d->user_data;
}

// Positions are not stored with the bar; the filler works them out anew for the whole bar, and the
// pair for slot k is picked out. A request that cannot be met gives 0 and 0 instead of leaving the
// outputs alone.
void TVeltrum::GetBarPiecePosition(int b, int k, double& start, double& end)
{
    start = 0;
    end = 0;
    if (b < 0 || !idle)
        return;
    t_utilized_bar* bar = bar_at(b);
    if (bar == nullptr || k < 0 || k >= bar->num_utilized ||
        static_cast<std::size_t>(k) >= bar->pieces.size())
        return;
    // The filler receives the bare demand array with these indices and no count, so each slot is
    // checked first, not just slot k.
    for (const t_bar_piece_slot& s : bar->pieces)
        if (demand_at(s.demand_index) == nullptr)
            return;
    t_bar_candidate record;
    // The filler gets a copy of the used slots, which keeps the stored bar out of its reach.
    std::vector<t_bar_piece_slot> slots(bar->pieces.begin(), bar->pieces.begin() + bar->num_utilized);
    for (const t_bar_piece_slot& s : slots)
        record.order.push_back(s.demand_index);
    // This overwrites settings of the one filler the component owns, a further reason for the idle
    // test above.
    set_filler_for_evaluation(bar->length);
    std::vector<double> starts(slots.size()), ends(slots.size());
    int32_t count = static_cast<int32_t>(slots.size());
    filler.piece_positions(demand.items.data(), record, count, slots.data(), starts.data(), ends.data());
    if (k < count)
    {
        start = starts[static_cast<std::size_t>(k)];
        end = ends[static_cast<std::size_t>(k)];
    }
}

// Copies the current parameters at each call, so a changed blade width or gap takes effect in the
// next evaluation.
void TVeltrum::set_filler_for_evaluation(int32_t bar_length)
{
    filler.bar_length = bar_length;
    filler.OxRotationAllowed = OxRotationAllowed;
    filler.OyRotationAllowed = OyRotationAllowed;
    filler.OzRotationAllowed = OzRotationAllowed;
    filler.MaxPiecesPerBar = MaxPiecesPerBar;
    filler.SpaceBetweenCuts = SpaceBetweenCuts;
    filler.BladeWidth = BladeWidth;
    filler.Width = Width;
    filler.tolerance = tolerance;
}

int TVeltrum::GetBarNumber(int b)
{
    const t_utilized_bar* bar = bar_at(b);
    return bar != nullptr ? bar->number : -1;
}

// Follows two tables: from the piece to its stock piece, then from that to its bar. With placed[4]
// = 2 and utilized_stocks[2] = 0, piece 4 reports repository index 2 and bar position 0. An
// unplaced piece reports -1 for these but still returns its own user data.
void TVeltrum::GetDemandPiecePlacement(int i, int& bar_position, int64_t& user_data, int& repository_index,
                                       int64_t& repository_user_data) const
{
    const std::vector<int32_t>& placed = solution.repository_index_where_a_demand_piece_is_placed;
    // Without a solution both tables are empty, and the outputs stay untouched rather than
    // becoming -1.
    if (i < 0 || i >= demand.count() || placed.empty() || solution.utilized_stocks.empty())
        return;
    const t_demand_piece& d = demand.items[static_cast<std::size_t>(i)];
    user_data = d.user_data;
    const int32_t stock = static_cast<std::size_t>(d.index) < placed.size() && d.index >= 0
                              ? placed[static_cast<std::size_t>(d.index)]
                              : -1;
    const t_repository_piece* r = repository_at(stock);
    const bool known =
        r != nullptr && r->index >= 0 && static_cast<std::size_t>(r->index) < solution.utilized_stocks.size();
    bar_position = known ? solution.utilized_stocks[static_cast<std::size_t>(r->index)] : -1;
    repository_index = r != nullptr ? stock : -1;
    repository_user_data = r != nullptr ? r->user_data : -1;
}

void TVeltrum::GetRepositoryPiecePlacement(int j, int& bar_position, int64_t& user_data) const
{
    const t_repository_piece* r = repository_at(j);
    if (idle != 1 || r == nullptr)
        return;
    const std::vector<int32_t>& used = solution.utilized_stocks;
    // A stock index beyond the table gives -1, while the user data below is reported either way.
    bar_position = r->index >= 0 && static_cast<std::size_t>(r->index) < used.size()
                       ? used[static_cast<std::size_t>(r->index)]
                       : -1;
    user_data = r->user_data;
}

// Generates one getter for each statistic. A slot outside 0 to 25 gives 0, whereas a slot that
// still has its defaults gives -1, so the two cases can be told apart.
#define QUIL_STATISTIC(name, type, field)                                                                    \
    type TVeltrum::name(int s) const                                                                         \
    {                                                                                                        \
        return s >= 0 && s < strategy_count ? strategy_statistics[static_cast<std::size_t>(s)].field         \
                                            : type();                                                        \
    }
QUIL_STATISTIC(GetStrategyPartLength, int, utilized_part_length)
QUIL_STATISTIC(GetStrategyStockLength, int, utilized_stock_length)
QUIL_STATISTIC(GetStrategyTime, double, seconds)
QUIL_STATISTIC(GetStrategyWaste, double, waste)
QUIL_STATISTIC(GetStrategyCost, double, cost)
#undef QUIL_STATISTIC
