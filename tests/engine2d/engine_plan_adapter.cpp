/*
 * Turns a test problem into engine input, captures the plan while the engine runs and hands it to
 * the sheet checker. Loading splits every quantity into single records, and the done callback maps
 * those records back to the rows of the problem. The callbacks find their problem and plan through
 * one context shared by the whole file, so runs must not overlap, and both objects must live until
 * the run ends. The plan has to be captured inside the done callback, because the engine is empty
 * afterwards. The pattern step recorder works the same way through a pointer of its own.
 */
#include "engine_plan_adapter.h"

namespace
{
struct callback_context
{
    captured_plan* plan;
    const test_problem* problem;
};

void on_progress(void* data)
{
    // The count goes up before anything looks at it, so the hook of the test sees the number of
    // the current call. The test for equality asks for the stop once, at exactly that call, and a
    // limit of 0 means no stop.
    auto* c = static_cast<callback_context*>(data);
    c->plan->progress_calls++;
    if (c->plan->stop_after_progress_calls > 0 &&
        c->plan->progress_calls == c->plan->stop_after_progress_calls)
        c->plan->engine->stop();
    if (c->plan->at_progress_call)
        c->plan->at_progress_call(*c->plan);
}

// Stock records are filled unit by unit in problem order.
int row_of_record(const test_problem& problem, int record)
{
    // Each row takes as many records as its quantity. With quantities 2 and 3, record 3 is not
    // below 2, becomes 1, is below 3 and so belongs to row 1. A record past the last unit is given
    // the last row.
    for (size_t row = 0; row < problem.stock.size(); row++)
    {
        if (record < problem.stock[row].quantity)
            return static_cast<int>(row);
        record -= problem.stock[row].quantity;
    }
    return static_cast<int>(problem.stock.size()) - 1;
}

void on_done(void* data)
{
    auto* c = static_cast<callback_context*>(data);
    captured_plan& plan = *c->plan;
    t_rectangular_engine& engine = *plan.engine;
    plan.done_calls++;
    engine.get_number_of_placed_pieces(plan.placed);
    int32_t count = 0;
    engine.get_number_of_sheets(count);
    // Clearing first makes a repeated done call replace the plan instead of adding to it;
    // done_calls still shows the repeat.
    plan.sheets.clear();
    plan.layouts.clear();
    for (int i = 0; i < count; i++)
    {
        const t_sheet_layout* layout = engine.get_sheet_layout(i);
        int32_t stock_index = -1;
        int64_t stock_id = -1;
        engine.get_sheet_stock(i, stock_index, stock_id);
        plan.layouts.push_back(*layout);
        const int row = row_of_record(*c->problem, stock_index);
        sheet_check::sheet s = to_checker_sheet(*layout, c->problem->stock[static_cast<size_t>(row)],
                                                plan.demand_part_of_record);
        // The checker gets the row of the problem, not the engine's record, because its stock list
        // has one entry per row.
        s.stock = row;
        // Read the pieces once more through the indexed getters: both paths must agree.
        for (int j = 0; j < layout->num_pieces; j++)
        {
            int32_t tx, ty, bx, by, si, demand;
            uint8_t rotated;
            int64_t sid, pid;
            engine.get_sheet_piece(i, j, tx, ty, bx, by, rotated, si, demand, sid, pid);
            // Piece j of the checker sheet is piece j of the layout, as to_checker_sheet keeps the
            // order. The id must equal the demand index because load_problem gave each part its
            // record number as id.
            if (tx != s.pieces[j].x || ty != s.pieces[j].y || demand != layout->pieces[j].demand_index ||
                pid != demand)
                s.pieces[j].part = -1; // makes the checker complain
        }
        plan.sheets.push_back(s);
    }
}

callback_context context;

// Size, trims and grain of a stock row, for a checker sheet or row.
template <class Checked> void take_outline(Checked& checked, const test_stock& stock)
{
    checked.length = stock.length;
    checked.width = stock.width;
    checked.trim_top = stock.trim_top;
    checked.trim_left = stock.trim_left;
    checked.trim_bottom = stock.trim_bottom;
    checked.trim_right = stock.trim_right;
    checked.grain = stock.grain;
}
} // namespace

sheet_check::sheet to_checker_sheet(const t_sheet_layout& layout, const test_stock& stock,
                                    const std::vector<int32_t>& demand_part_of_record)
{
    sheet_check::sheet s;
    take_outline(s, stock);
    // These must follow take_outline, which fills in the size of the stock row; the sheet then
    // carries the size the engine really laid out.
    s.length = layout.L;
    s.width = layout.W;
    for (int j = 0; j < layout.num_pieces; j++)
    {
        const t_layout_piece& p = layout.pieces[j];
        sheet_check::placed_piece c;
        // Maps a record to its part type. Quantities 2 and 1 give the table 0, 0, 1, so record 2
        // is part 1. An index outside the table becomes -1 instead of reading past its end.
        c.part = p.demand_index >= 0 && p.demand_index < static_cast<int>(demand_part_of_record.size())
                     ? demand_part_of_record[p.demand_index]
                     : -1;
        c.x = p.top_x;
        c.y = p.top_y;
        c.length = p.bottom_x - p.top_x;
        c.width = p.bottom_y - p.top_y;
        c.rotated = p.rotated;
        s.pieces.push_back(c);
    }
    for (int j = 0; j < layout.num_wastes; j++)
    {
        const t_layout_waste& w = layout.wastes[j];
        // A waste is passed on as a corner and a size, whereas a cut below keeps its two end
        // points.
        s.wastes.push_back({static_cast<double>(w.top_x), static_cast<double>(w.top_y),
                            static_cast<double>(w.bottom_x - w.top_x),
                            static_cast<double>(w.bottom_y - w.top_y)});
    }
    for (int j = 0; j < layout.num_cuts; j++)
    {
        const t_layout_cut& c = layout.cuts[j];
        s.cuts.push_back({static_cast<double>(c.top_x), static_cast<double>(c.top_y),
                          static_cast<double>(c.bottom_x), static_cast<double>(c.bottom_y)});
    }
    return s;
}

// Call this on an idle engine, as setters are ignored during a run. The records are counted first
// because allocation needs the total: quantities 3, 5 and 4 give 12. The returned rows stay one
// per part type, in the order that demand_part_of_record refers to.
std::vector<sheet_check::part> load_problem(t_rectangular_engine& engine, const test_problem& problem,
                                            captured_plan& plan)
{
    std::vector<sheet_check::part> demand;
    int records = 0;
    for (const test_part& p : problem.parts)
        records += p.quantity;
    engine.set_cutter_thickness(problem.kerf);
    engine.set_minimal_break_width(problem.break_width);
    engine.set_minimal_break_length(problem.break_length);
    engine.set_optimization_level(problem.level);
    engine.set_random_seed(problem.seed);
    engine.set_waste_type(problem.waste_type);
    engine.set_maximal_cut_length(problem.maximal_cut_length);
    engine.allocate_parts(records);
    plan.demand_part_of_record.clear();
    int record = 0;
    for (size_t t = 0; t < problem.parts.size(); t++)
    {
        const test_part& p = problem.parts[t];
        sheet_check::part d;
        d.length = p.length;
        d.width = p.width;
        d.quantity = p.quantity;
        // A negative rotation selects the grain rule: rotation_allowed is then true and grain
        // carries the restriction. With 0 or 1 the grain is -1 and the flag alone decides.
        d.rotation_allowed = p.rotation != 0;
        d.grain = p.rotation < 0 ? p.grain : -1;
        demand.push_back(d);
        for (int q = 0; q < p.quantity; q++, record++)
        {
            // Part ids are the record numbers, so the getters can be cross-checked.
            if (p.rotation < 0)
                engine.set_part_with_grain(record, p.length, p.width, static_cast<uint8_t>(p.grain), record,
                                           0);
            else
                engine.set_part_with_rotation(record, p.length, p.width, static_cast<uint8_t>(p.rotation),
                                              record, 0);
            plan.demand_part_of_record.push_back(static_cast<int32_t>(t));
        }
    }
    int stock_records = 0;
    for (const test_stock& s : problem.stock)
        stock_records += s.quantity;
    engine.allocate_stock(stock_records);
    record = 0;
    // row_of_record relies on this order, unit by unit and row by row. Ids start at 1000, so
    // record 2 has id 1002, and a negative grain is passed as 255.
    for (const test_stock& s : problem.stock)
        for (int q = 0; q < s.quantity; q++, record++)
            engine.set_stock(record, s.length, s.width, s.trim_top, s.trim_left, s.trim_bottom, s.trim_right,
                             1000 + record, s.priority, s.grain < 0 ? 255 : static_cast<uint8_t>(s.grain),
                             1.0);
    // Both callbacks reach the engine through the plan, so this must be set before a run starts.
    // Loading another problem redirects the shared context to that plan.
    plan.engine = &engine;
    context.plan = &plan;
    context.problem = &problem;
    engine.progress_callback = {on_progress, &context};
    engine.done_callback = {on_done, &context};
    return demand;
}

sheet_check::report run_and_check(const test_problem& problem, captured_plan& plan, int strategy)
{
    t_rectangular_engine engine;
    const std::vector<sheet_check::part> demand = load_problem(engine, problem, plan);
    if (strategy == 0)
        engine.run_strategy_0();
    else if (strategy == 1)
        engine.run_strategy_1();
    else
        engine.run_strategy_2();
    sheet_check::options opt;
    opt.kerf = problem.kerf;
    // Skyline sheets are not cut by guillotine cuts.
    opt.check_guillotine = strategy != 1;
    opt.maximal_cut_length = problem.maximal_cut_length;
    opt.break_length = problem.break_length;
    opt.break_width = problem.break_width;
    // The engine's own default: two stages, the first along the length.
    opt.stages = strategy == 2 ? 2 : 0;
    std::vector<sheet_check::stock_row> stock;
    for (const test_stock& s : problem.stock)
    {
        sheet_check::stock_row row;
        take_outline(row, s);
        row.priority = s.priority;
        row.quantity = s.quantity;
        stock.push_back(row);
    }
    // The engine is destroyed on return while the plan belongs to the caller, so the pointer is
    // cleared.
    plan.engine = nullptr;
    return sheet_check::check_plan(demand, stock, plan.sheets, opt);
}

namespace
{
pattern_step_recorder* recording = nullptr;

// The observer receives the outcome but no data pointer, so it finds its recorder through the
// file's variable. Each step overwrites last, while steps keeps the count.
void record_pattern_step(const t_pattern_step_outcome& outcome)
{
    recording->steps++;
    recording->last = outcome;
}
} // namespace

pattern_step_recorder::pattern_step_recorder()
{
    // The pointer is set before the observer is installed, and the destructor undoes this in
    // reverse, so the observer never meets a null pointer. One recorder may be alive at a time.
    recording = this;
    set_pattern_step_observer(record_pattern_step);
}

pattern_step_recorder::~pattern_step_recorder()
{
    set_pattern_step_observer(nullptr);
    recording = nullptr;
}
