// Whole runs of small bar projects through the real bar engine, and the
// conversion of engine bars into exact result bars.

#include "../support/run_check/result_bar_check.h"
#include "run_test_support.h"

#include "model/project_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

namespace
{

// The defaults match those of bar_stock, so a part and a bar made with only a length and a
// quantity fall into the same material and width group. Kind 1 is what makes the row a bar row;
// without it the row goes to the rectangular flow.
t_part bar_part(const char* length, int quantity, const char* material = "alu", const char* width = "40",
                const char* label = "")
{
    t_part part = make_part(length, width, quantity, material, label);
    part.kind = 1;
    return part;
}

// Kind is set here just as in bar_part. If the default material or width changed on one side only,
// the tests that rely on the defaults would find no bars for their parts.
t_stock_item bar_stock(const char* length, int quantity, const char* material = "alu",
                       const char* width = "40")
{
    t_stock_item item = make_stock(length, width, quantity, material);
    item.kind = 1;
    return item;
}

// Goes on top of use_fast_settings, which sets up the rest of the run. The seed is fixed so that
// repeated runs start from the same random sequence. Settings a test needs beyond these, such as a
// kerf or a waste window, are set after this call.
void use_fast_bar_settings(t_analyzer& a)
{
    use_fast_settings(a);
    a.technical_parameters->linear.optimization_level = 1;
    a.technical_parameters->linear.random_seed = 1;
}

// Result bars are merged, so a row stands for quantity equal bars and its pieces count once for
// each of them: a row of quantity 4 with 2 pieces gives 8 units.
int placed_bar_units(const t_analyzer& a)
{
    int units = 0;
    for (const t_result_bar& bar : a.result_bars)
        units += bar.quantity * bar.num_pieces();
    return units;
}

// A macro and not a function, so that a failure is reported at the line of the test that used it.
// The do/while makes it a single statement that takes a semicolon, and the report is kept in a
// local so the check runs once and its text describes the same result.
#define EXPECT_BARS_VALID(analyzer)                                                                          \
    do                                                                                                       \
    {                                                                                                        \
        const bar_plan_report bar_report_ = check_result_bars(analyzer);                                     \
        EXPECT_TRUE(bar_report_.ok()) << bar_report_.text();                                                 \
    } while (0)

TEST(linear_flow, groups_of_material_and_exactly_equal_width)
{
    t_analyzer a;
    use_fast_bar_settings(a);
    a.technical_parameters->linear.cutter_thickness = number("3");
    // Widths 40 and 40.0001 are two groups; only 40 has bars. A sheet part
    // runs through the rectangular flow beside them.
    a.parts->rows = {bar_part("1200", 3, "alu", "40", "rail"), bar_part("800", 2, "ALU", "40", "post"),
                     bar_part("500", 1, "alu", "40.0001"), make_part("300", "200", 1, "alu")};
    a.stock->rows = {bar_stock("3000", 5), make_stock("1000", "1000", 1, "alu")};

    const t_run_summary summary = run_now(a);

    // The single part of width 40.0001 has no bar of its own width, and that alone keeps the run
    // from ending as done.
    EXPECT_EQ(summary.status, run_status_parts_not_placed);
    EXPECT_EQ(a.result_sheets.size(), 1u);
    ASSERT_FALSE(a.result_bars.empty());
    // 3 rails and 2 posts; the part of width 40.0001 adds nothing.
    EXPECT_EQ(placed_bar_units(a), 5);
    for (const t_result_bar& bar : a.result_bars)
    {
        // The posts were entered as "ALU" and are still cut from these bars, so the case of the
        // material does not split a group.
        EXPECT_EQ(bar.material.str(), "alu");
        EXPECT_EQ(text_of(bar.length), "3000");
        EXPECT_EQ(bar.stock_index, 0);
        // Only rows 0 and 1 can be on a bar here, so an index other than 0 means the post row.
        for (const t_bar_piece& piece : bar.pieces)
            EXPECT_EQ(piece.label.str(), piece.demand_index == 0 ? "rail" : "post");
    }
    // The flag is set per part row: the two rows that were cut carry it, and the row without bars
    // must stay unmarked.
    EXPECT_TRUE(a.parts->rows[0].utilized_in_optimization);
    EXPECT_TRUE(a.parts->rows[1].utilized_in_optimization);
    EXPECT_FALSE(a.parts->rows[2].utilized_in_optimization);
    EXPECT_BARS_VALID(a);
    // 5200 of pieces on bars of 3000: two bars, 1200 + 800 + 800 and 1200 + 1200.
    int bars = 0;
    for (const t_result_bar& bar : a.result_bars)
        bars += bar.quantity;
    EXPECT_EQ(bars, 2);
    EXPECT_FALSE(a.used_bar_stock.rows.empty());
    // The engine took the group's width and kerf at the group's scale (1).
    EXPECT_EQ(a.linear_engine.get_Width(), 40);
    EXPECT_EQ(a.linear_engine.get_BladeWidth(), 3);
}

TEST(linear_flow, identical_bars_merge_and_every_piece_is_placed)
{
    t_analyzer a;
    use_fast_bar_settings(a);
    // Two pieces of 500 fill a bar of 1000 exactly, which works only while no kerf is taken: any
    // kerf would leave room for one piece per bar. 8 pieces then need 4 of the 6 bars.
    a.parts->rows = {bar_part("500", 8)};
    a.stock->rows = {bar_stock("1000", 6)};

    EXPECT_EQ(run_now(a).status, run_status_done);
    ASSERT_EQ(a.result_bars.size(), 1u);
    // Four equal bars come back as one row of quantity 4, whose piece list holds the 2 pieces of a
    // single bar.
    EXPECT_EQ(a.result_bars[0].quantity, 4);
    EXPECT_EQ(a.result_bars[0].num_pieces(), 2);
    EXPECT_EQ(text_of(a.result_bars[0].waste), "0");
    EXPECT_EQ(text_of(a.result_bars[0].utilized_length), "1000");
    // Counts units over the merged quantity, 4 x 2, and not the 2 pieces listed in the row.
    EXPECT_EQ(a.bar_placed_count, 8);
    EXPECT_BARS_VALID(a);
}

TEST(linear_flow, pieces_are_left_uncut_only_when_the_bars_run_out)
{
    // A waste window of at most 5 or at least 40: each 70 on a bar of 100
    // leaves 30, inside the window. The window is a preference; with bars to
    // spare every piece is cut, and only without them is the run incomplete.
    struct Case
    {
        int bars;
        int placed;
        t_run_status status;
    };
    // Each 70 needs a bar of its own, since even 70 + 48 is over 100, and so does the 97; 50 + 48
    // share one. That makes 5 bars for 6 pieces. With 6 bars all are cut; with 4 bars one of the
    // single pieces has to stay out, which leaves 5.
    for (const Case& c : {Case{6, 6, run_status_done}, Case{4, 5, run_status_parts_not_placed}})
    {
        // Puts the number of bars into the failure messages, as both cases run through the same
        // expectations.
        SCOPED_TRACE(c.bars);
        t_analyzer a;
        use_fast_bar_settings(a);
        a.technical_parameters->linear.waste_less_equal_to = number("5");
        a.technical_parameters->linear.waste_greater_equal_to = number("40");
        a.parts->rows = {bar_part("70", 3), bar_part("97", 1), bar_part("50", 1), bar_part("48", 1)};
        a.stock->rows = {bar_stock("100", c.bars)};
        EXPECT_EQ(run_now(a).status, c.status);
        EXPECT_EQ(placed_bar_units(a), c.placed);
        EXPECT_BARS_VALID(a);
    }
}

TEST(linear_flow, decimal_scaling_and_values_too_large)
{
    t_analyzer a;
    use_fast_bar_settings(a);
    a.technical_parameters->linear.cutter_thickness = number("2.25");
    a.parts->rows = {bar_part("1000.5", 2), bar_part("2000.75", 1, "steel")};
    a.stock->rows = {bar_stock("2500", 2), bar_stock("3000000.5", 1, "steel")};
    // The left trim shortens what can be cut from 2500 to 2489.75, while the result bar still
    // reports the full 2500 as its length.
    a.stock->rows[0].trims.left = number("10.25");

    const t_run_summary summary = run_now(a);

    // Steel scaled to hundredths passes the engine's integer range.
    EXPECT_EQ(summary.status, run_status_value_too_large);
    // The offending value is reported in the units of the project, as it was entered, and not
    // multiplied by the scale.
    EXPECT_EQ(text_of(summary.values[0]), "3000000.5");
    // The kerf of 2.25 has two decimals and applies to both materials, so 100 is the scale of
    // either group, whichever is handled last.
    EXPECT_DOUBLE_EQ(a.linear_scale, 100.0);
    // The steel group is refused on its own: the aluminium group is still planned and gives its
    // bar.
    ASSERT_EQ(a.result_bars.size(), 1u);
    const t_result_bar& bar = a.result_bars[0];
    EXPECT_EQ(text_of(bar.length), "2500");
    EXPECT_EQ(text_of(bar.utilized_length), "2001");
    // 2489.75 - 2 x 1000.5 - 2 x 2.25 (the kerf between and after the pieces).
    EXPECT_EQ(text_of(bar.waste), "484.25");
    EXPECT_BARS_VALID(a);
}

TEST(linear_flow, fractions_come_back_as_fractions)
{
    t_analyzer a;
    use_fast_bar_settings(a);
    a.technical_parameters->linear.cutter_thickness = number("1/8");
    // Three pieces of 20 1/4 make 60 3/4. The expectations compare text, so a result that came
    // back as the decimal 60.75 would fail even though the value is the same.
    a.parts->rows = {bar_part("20 1/4", 3, "oak", "1 1/2")};
    a.stock->rows = {bar_stock("96", 1, "oak", "1 1/2")};
    a.stock->rows[0].trims.left = number("1/2");

    EXPECT_EQ(run_now(a).status, run_status_done);
    ASSERT_EQ(a.result_bars.size(), 1u);
    const t_result_bar& bar = a.result_bars[0];
    EXPECT_EQ(text_of(bar.length), "96");
    EXPECT_EQ(text_of(bar.utilized_length), "60 3/4");
    // 95 1/2 - 60 3/4 - 3/8.
    EXPECT_EQ(text_of(bar.waste), "34 3/8");
    for (const t_bar_piece& piece : bar.pieces)
        EXPECT_EQ(text_of(piece.length), "20 1/4");
    EXPECT_BARS_VALID(a);
}

// The engine's bars as the solution callback reads them, set by hand: a
// turned mitred piece, an order to mend and a waste with more decimals than
// the project shows.
TEST(linear_flow, engine_bars_become_exact_result_bars)
{
    t_analyzer a;
    a.parts->rows = {bar_part("1000", 1, "alu", "40", "mitre"), bar_part("500", 1), bar_part("800", 1)};
    // Only the first angle is changed. The second stays at its default, which the expectations
    // below read back as 90.
    a.parts->rows[0].angle_1 = 45;
    a.parts->rows[0].customer = "C";
    a.stock->rows = {bar_stock("3000", 1)};
    a.stock->rows[0].trims.left = number("5");
    a.stock->rows[0].trims.right = number("7");
    a.stock->rows[0].price = 20;
    a.stock->rows[0].label = "S";
    a.technical_parameters->price_per_what = 1;
    a.technical_parameters->linear.minimal_useful_size = number("2000");
    // Set by hand because no run computes it here. At scale 1 the engine's lengths below are
    // already in project units.
    a.linear_scale = 1;

    TVeltrum& e = a.linear_engine;
    e.set_NumberOfDemandPieces(3);
    // The last argument ties each demand piece to its part row. Label, customer and the utilized
    // flag can only be checked if these indices agree with the order of the rows above.
    e.SetDemandPiece3(0, 1000, 45, 90, 0, 0, 0);
    e.SetDemandPiece3(1, 500, 90, 90, 0, 0, 1);
    e.SetDemandPiece3(2, 800, 90, 90, 0, 0, 2);
    e.set_NumberOfRepositoryPieces(1);
    // The engine sees the bar without its trims: 3000 - 5 - 7 = 2988.
    e.SetRepositoryPiece2(0, 2988, 20, 0, 0);
    t_utilized_bar bar;
    // The last number of each entry is the demand index and the first comes back as rotated_ox, so
    // the bar holds the 500, then the turned 1000, then the 800.
    bar.pieces = {{0, 0, 0, 1}, {1, 0, 0, 0}, {0, 0, 0, 2}};
    bar.num_utilized = 3;
    bar.length = 2988;
    bar.stock_index = 0;
    // Deliberately not the 2988 - 2300 = 688 that the lengths would give: this shows that the
    // waste is taken from the engine and not worked out again from the pieces.
    bar.waste = 1234.5678;
    bar.number = 7;
    e.solution.bars = {bar};
    e.NumberOfPlacedPieces = 3;

    t_analyzer::on_linear_solution(&a);
    ASSERT_EQ(a.result_bars.size(), 1u);
    const t_result_bar& r = a.result_bars[0];
    EXPECT_EQ(a.bar_count, 1);
    EXPECT_EQ(a.bar_placed_count, 3);
    EXPECT_EQ(r.bar_number, 7);
    EXPECT_EQ(r.stock_index, 0);
    EXPECT_EQ(text_of(r.length), "3000");
    EXPECT_EQ(r.label.str(), "S");
    EXPECT_EQ(text_of(r.utilized_length), "2300");
    // With price_per_what at 1 the cost is the utilized length times the price of the stock row,
    // 46000, and not the price of the whole bar.
    EXPECT_DOUBLE_EQ(r.solution_cost, 2300 * 20.0);
    // Cut, not rounded, to the project's three decimals; below the useful size.
    EXPECT_EQ(text_of(r.waste), "1234.567");
    EXPECT_EQ(text_of(r.garbage_waste), "1234.567");
    // Square pieces longest first; the mitred one keeps its place, turned.
    ASSERT_EQ(r.pieces.size(), 3u);
    // The engine's order was 500, 1000, 800. The two square pieces change places around the mitred
    // one, which stays in the middle although it is the longest.
    EXPECT_EQ(text_of(r.pieces[0].length), "800");
    EXPECT_EQ(text_of(r.pieces[1].length), "1000");
    EXPECT_EQ(text_of(r.pieces[2].length), "500");
    const t_bar_piece& mitred = r.pieces[1];
    EXPECT_EQ(mitred.rotated_ox, 1);
    // The angle of the part row is kept beside the angle as placed: turning the piece makes 45
    // into 180 - 45 = 135, while 90 stays 90.
    EXPECT_DOUBLE_EQ(mitred.original_a1, 45);
    EXPECT_DOUBLE_EQ(mitred.a1, 135);
    EXPECT_DOUBLE_EQ(mitred.a2, 90);
    EXPECT_EQ(mitred.customer.str(), "C");
    EXPECT_EQ(mitred.label.str(), "mitre");
    for (const t_part& part : a.parts->rows)
        EXPECT_TRUE(part.utilized_in_optimization);

    // The same bar again merges into the first.
    t_analyzer::on_linear_solution(&a);
    ASSERT_EQ(a.result_bars.size(), 1u);
    EXPECT_EQ(a.result_bars[0].quantity, 2);
}

// A bar project file as saved, read back and planned: three triplets that
// each fill a bar of 100 exactly, so three bars are the optimum.
TEST(linear_flow, a_bar_project_file_becomes_exact_result_bars)
{
    t_parts_list parts;
    // 25.5 + 33.25 + 41.25, 30.1 + 30.2 + 39.7 and 45.5 + 27.3 + 27.2 are the triplets of 100. The
    // rows are made without kind 1, so the bars expected below depend on the bar project file
    // turning them into bar rows.
    for (const char* length : {"25.5", "33.25", "41.25", "30.1", "30.2", "39.7", "45.5", "27.3", "27.2"})
        parts.rows.push_back(make_part(length, "0", 1, ""));
    t_stock_list stock;
    stock.rows = {make_stock("100", "0", 9, "")};
    t_technical_parameters technical;
    technical.linear.optimization_level = 1;
    // mkdtemp writes the name it chose over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char folder[] = "/tmp/quil_linear_flow_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string path = std::string(folder) + "/bars.xml";
    t_project_content saved;
    saved.parts = &parts;
    saved.stock = &stock;
    saved.technical = &technical;
    ASSERT_TRUE(save_linear_project_file(path, saved));

    t_analyzer a;
    t_project_content loaded;
    // The content holds plain pointers, so the load fills the analyzer's own lists and settings
    // and nothing has to be copied over before the run.
    loaded.parts = a.parts.get();
    loaded.stock = a.stock.get();
    loaded.technical = a.technical_parameters.get();
    t_project_load_choice choice;
    choice.parts = choice.stock = choice.technical = true;
    // The outcome is kept and asserted only after the cleanup, because a failing ASSERT leaves the
    // test at once and would leave the folder behind. The file goes first, as rmdir removes only
    // empty folders.
    const bool read = static_cast<bool>(load_linear_project_file(path, loaded, choice));
    std::remove(path.c_str());
    rmdir(folder);
    ASSERT_TRUE(read);

    EXPECT_EQ(run_now(a).status, run_status_done);
    int bars = 0;
    for (const t_result_bar& bar : a.result_bars)
    {
        bars += bar.quantity;
        EXPECT_EQ(text_of(bar.utilized_length), "100");
        EXPECT_EQ(text_of(bar.waste), "0");
    }
    EXPECT_EQ(bars, 3);
    EXPECT_EQ(placed_bar_units(a), 9);
    EXPECT_BARS_VALID(a);
}

TEST(linear_flow, no_bar_parts_or_no_bars)
{
    struct Case
    {
        const char* what;
        std::vector<t_part> parts;
        std::vector<t_stock_item> stock;
        int32_t status;
    };
    // A run without bar parts ends as done whether or not bars are in stock. Bar parts that find
    // no bar, for want of the material or because 1300 does not fit on 1000, end it as parts not
    // placed.
    const Case cases[] = {
        {"sheets only", {make_part("300", "200", 1)}, {make_stock("1000", "1000", 1)}, run_status_done},
        {"bar parts without bars",
         {bar_part("300", 1)},
         {bar_stock("1000", 1, "steel")},
         run_status_parts_not_placed},
        {"bars without bar parts",
         {make_part("300", "200", 1)},
         {make_stock("1000", "1000", 1), bar_stock("1000", 1)},
         run_status_done},
        {"bar parts longer than every bar",
         {bar_part("1300", 1)},
         {bar_stock("1000", 1)},
         run_status_parts_not_placed},
    };
    for (const Case& c : cases)
    {
        t_analyzer a;
        use_fast_bar_settings(a);
        a.parts->rows = c.parts;
        a.stock->rows = c.stock;
        EXPECT_EQ(run_now(a).status, c.status) << c.what;
        // Each case must leave the bar results empty, and the check after it must accept an empty
        // plan.
        EXPECT_TRUE(a.result_bars.empty()) << c.what;
        EXPECT_BARS_VALID(a);
    }
}

TEST(linear_flow, a_stop_ends_the_flow_with_what_is_planned)
{
    t_analyzer a;
    use_fast_bar_settings(a);
    a.parts->rows = {bar_part("700", 40, "alu"), bar_part("700", 40, "steel")};
    a.stock->rows = {bar_stock("6000", 10, "alu"), bar_stock("6000", 10, "steel")};
    // The rectangular flow ticks once per part row and once at its end; the
    // linear flow then once for its first group, whose engine's first
    // callback asks for the stop.
    int ticks = 0;
    // The run is started by hand and not through run_now, because the test needs its own tick
    // callback.
    a.prepare_run();
    const t_run_summary summary = a.run(
        [&]
        {
            // With two part rows, ticks 1 and 2 belong to the rows, 3 to the end of the
            // rectangular flow, 4 to the first bar group and 5 to the engine. Another part row
            // would move the fifth tick to an earlier point of the run.
            if (++ticks == 5)
                a.request_stop();
        });
    EXPECT_EQ(summary.status, run_status_parts_not_placed);
    EXPECT_TRUE(a.is_idle());
    // The stop comes during the first group, so no steel may be planned. The loop also passes when
    // the stop came before any aluminium bar was kept.
    for (const t_result_bar& bar : a.result_bars)
        EXPECT_EQ(bar.material.str(), "alu");
    EXPECT_BARS_VALID(a);
}

} // namespace
