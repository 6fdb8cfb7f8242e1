#include "model/true_shape_technical_parameters.h"
#include "nesting/nesting_files.h"
#include "nesting/true_shape_engine.h"
#include "nesting/true_shape_nester.h"

#include "nest_check_adapter.h"
#include "test_shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace
{

std::string nesting_fixture(const std::string& name)
{
    const char* root = std::getenv("QUIL_TEST_DATA");
    return std::string(root ? root : "tests/data") + "/nesting/" + name;
}

} // namespace

// A step cuts a turn into at most max_rotations_per_turn rotations, each a
// multiple of the step; the count is formed in reals, so a step of 1e-200
// (360 / step far beyond 32 bits) is as safe as a step of 90.
TEST(RotationSteps, AStepCutsATurnIntoBoundedRotations)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct case_t
    {
        double step, precision;
        int32_t count_at_least, count_at_most;
    } cases[] = {
        {90, 1e-6, 4, 4},           {45, 1e-6, 8, 8},       {1, 1e-6, 360, 360},
        {0.7, 1e-6, 257, 257},      {1e-5, 1e-6, 359, 360}, {2e-6, 1e-6, 359, 360},
        {1e-200, 1e-300, 359, 360}, {400, 1e-6, 0, 0},      {1e-7, 1e-6, 0, 0},
        {-5, 1e-6, 0, 0},           {inf, 1e-6, 0, 0},      {std::nan(""), 1e-6, 0, 0},
        {1e-320, 0, 359, 360},
    };
    for (const case_t& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " precision " << c.precision);
        const t_rotation_steps steps = rotation_steps_of(c.step, c.precision);
        EXPECT_GE(steps.count, c.count_at_least);
        EXPECT_LE(steps.count, c.count_at_most);
        EXPECT_LE(steps.count, max_rotations_per_turn);
        if (steps.count > 0)
        {
            EXPECT_TRUE(std::isfinite(steps.stride));
            EXPECT_LE(steps.count * steps.stride, 360 + 1e-9);
            if (c.step >= 1e-300)
            {
                const double multiple = steps.stride / c.step;
                EXPECT_NEAR(multiple, std::round(multiple), 1e-6 * multiple);
            }
        }
    }
}

// The part setter and the file reader take their angles from the same rule;
// the precision from the nester's setter or from a file is held in range.
TEST(RotationSteps, SettersAndFilesHoldTheBound)
{
    t_true_shape_nester nester;
    nester.set_part_count(1);
    nester.set_part(0, 0, 4, 0, 0, 0, 0, 0, 1e-5, 0, 0, 0, 0);
    const t_true_shape_part& part = nester.engine.parts.at(0);
    EXPECT_LE(part.num_rotations, max_rotations_per_turn);
    EXPECT_EQ(part.allowed_angles.size(), static_cast<size_t>(part.num_rotations) + 1);
    EXPECT_LE(part.allowed_angles.back(), 360 + 1e-9);

    for (const auto& [given, kept] :
         {std::pair{1e-300, 1e-6}, std::pair{0.0, 1e-6}, std::pair{2e-8, 2e-8}, std::pair{0.5, 0.5},
          std::pair{1e300, 1.0}, std::pair{std::nan(""), 1e-6}})
    {
        nester.set_precision(given);
        EXPECT_DOUBLE_EQ(nester.get_precision(), kept) << given;
    }
}

// Fine rotation steps keep only the distinct turned outlines, as before, but
// without comparing every rotation with every other.
TEST(RotationSteps, FineStepsKeepTheDistinctRotations)
{
    t_true_shape_technical_parameters parameters;
    for (const auto& [L, W, distinct] : {std::tuple{10.0, 10.0, 90}, std::tuple{20.0, 10.0, 180}})
    {
        t_true_shape_nester nester;
        nester.set_part_count(1);
        nester.set_part(0, 0, 4, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0);
        t_true_shape_part part = nester.engine.parts.at(0);
        part.initial_polygon = rectangle(L, W);
        part.oriented_polygon = part.initial_polygon;
        part.normalize(parameters.precision);
        ASSERT_TRUE(part.preprocess_polygon(parameters, false));
        EXPECT_EQ(part.num_rotations, distinct) << L << " x " << W;
    }
}

namespace
{

// Nests the engine's problem; the layout in the caller's frame, checked.
nest_check::report nested(t_true_shape_engine& engine)
{
    const std::vector<t_true_shape_stock> sheets = engine.stock.items;
    std::map<int, nest_check::demand> demands;
    for (const t_true_shape_part& p : engine.parts.parts)
        demands[p.index] = {1, -1};
    nest_check::report report;
    report.faults.push_back("not finished");
    t_true_shape_engine::t_callbacks callbacks;
    callbacks.finished = [&]
    {
        std::vector<nest_check::sheet> checked;
        for (const t_true_shape_sheet_result& sheet : engine.results.sheets)
        {
            const t_true_shape_stock& item = sheets[static_cast<size_t>(sheet.stock_index)];
            checked.push_back(checked_sheet(checked_region(checked_outline(*item.initial_polygon), {}), sheet,
                                            [](int32_t part) { return part; }));
        }
        report = nest_check::check(checked, demands,
                                   nest_check_step(engine.overlap_tolerance(), engine.parameters.resolution));
    };
    engine.run(callbacks);
    return report;
}

} // namespace

// The reproducers of hostile nesting input files: each reads with at most a
// turn's worth of rotations per part, or is refused with its reason.
TEST(RotationSteps, HostileInputFilesReadOrAreRefused)
{
    struct case_t
    {
        const char* name;
        const char* refusal; // empty: the file reads
    } cases[] = {{"rotation_step_ub.xml", ""},
                 {"rotation_step_oom.xml", ""},
                 {"rotation_step_timeout.xml", "Part row 2: hole 1 does not read."}};
    for (const case_t& c : cases)
    {
        SCOPED_TRACE(c.name);
        t_true_shape_engine engine;
        engine.init();
        std::string failure;
        const bool read = read_nesting_input_xml(nesting_fixture(c.name), engine.parts, engine.stock,
                                                 engine.parameters, engine.results, failure);
        if (*c.refusal != 0)
        {
            EXPECT_FALSE(read);
            EXPECT_NE(failure.find(c.refusal), std::string::npos) << failure;
            EXPECT_TRUE(engine.parts.parts.empty());
            continue;
        }
        ASSERT_TRUE(read) << failure;
        EXPECT_GT(engine.parameters.precision, 1e-8);
        EXPECT_LE(engine.parameters.precision, 1);
        ASSERT_FALSE(engine.parts.parts.empty());
        for (const t_true_shape_part& p : engine.parts.parts)
            EXPECT_LE(p.allowed_angles.size(), static_cast<size_t>(max_rotations_per_turn) + 1);
    }
}

// The squares of those files, with their fine steps, on a sheet: nested in
// moments into a layout the independent checker accepts.
TEST(RotationSteps, PartsWithFineStepsNest)
{
    for (const double step : {2e-5, 2e-6, 1e-200})
    {
        SCOPED_TRACE(step);
        t_true_shape_nester nester;
        nester.set_precision(1e-6);
        nester.set_part_count(3);
        for (int32_t i = 0; i < 3; ++i)
        {
            nester.set_part(i, 0, 4, 0, 0, 0, 0, 0, step, 0, 0, 0, i);
            t_true_shape_part& p = nester.engine.parts.at(i);
            p.initial_polygon = rectangle(10, 4);
            p.oriented_polygon = p.initial_polygon;
        }
        nester.engine.stock.allocate(1);
        nester.engine.stock.at(0) = polygon_stock(30, 30);
        nester.engine.stock.at(0).index = 0;
        const nest_check::report report = nested(nester.engine);
        EXPECT_TRUE(report.valid()) << report.text();
        EXPECT_TRUE(report.shortfall.empty()) << report.text();
    }
}

// An angle list is held like a step: a million angles keep one per degree
// of a turn, entries that are not finite are dropped, and a list of none
// leaves the part as drawn. Each part then nests into a checked layout.
TEST(RotationSteps, AngleListsAreHeldToATurnOfFiniteAngles)
{
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> million(1000000);
    for (size_t k = 0; k < million.size(); ++k)
        million[k] = static_cast<double>(k) * 0.00036;
    struct case_t
    {
        const char* name;
        std::vector<double> angles;
        int32_t held;
        double first;
    } cases[] = {
        {"a million angles keep one a degree", million, max_rotations_per_turn, 0},
        {"non-finite entries are dropped", {nan, 90, inf, -inf, 180}, 2, 90},
        {"the same degree of a turn is kept once", {10, 370, 10.5, -350, 200}, 2, 10},
        {"no finite angle leaves the part as drawn", {nan, inf}, 1, 0},
    };
    for (const case_t& c : cases)
    {
        SCOPED_TRACE(c.name);
        t_true_shape_nester nester;
        nester.set_precision(1e-6);
        nester.set_part_count(2);
        for (int32_t i = 0; i < 2; ++i)
        {
            nester.set_part_with_angle_list(i, 0, 4, 0, static_cast<int32_t>(c.angles.size()), 0, 0, 0, 0, 0,
                                            0, 0, i);
            for (int32_t k = 0; k < static_cast<int32_t>(c.angles.size()); ++k)
                nester.set_part_angle(i, k, c.angles[static_cast<size_t>(k)]);
            t_true_shape_part& p = nester.engine.parts.at(i);
            p.initial_polygon = rectangle(10, 4);
            p.oriented_polygon = p.initial_polygon;
        }
        t_true_shape_part held = nester.engine.parts.at(0);
        held.normalize(1e-6);
        EXPECT_EQ(held.num_rotations, c.held);
        ASSERT_EQ(held.allowed_angles.size(), static_cast<size_t>(c.held));
        EXPECT_EQ(held.allowed_angles[0], c.first);
        for (const double angle : held.allowed_angles)
            EXPECT_TRUE(std::isfinite(angle));
        nester.engine.stock.allocate(1);
        nester.engine.stock.at(0) = polygon_stock(30, 30);
        nester.engine.stock.at(0).index = 0;
        const nest_check::report report = nested(nester.engine);
        EXPECT_TRUE(report.valid()) << report.text();
        EXPECT_TRUE(report.shortfall.empty()) << report.text();
    }
}
