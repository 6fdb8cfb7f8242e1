/*
 * Writes a small nesting job to disk and checks the input XML and the text dump byte for byte or
 * by reading them back. A t_sample builds the whole job in memory; its content() and grids() feed
 * the writers, and a second filled t_sample serves as the reader's target, so that a refused file
 * can be seen to leave its target as it was. The fixture gives each test a folder, made before the
 * test body and removed after it. Several tests edit the written text by searching for exact tags,
 * so they depend on the sample's quantities, priority and offset.
 */
#include "model/true_shape_technical_parameters.h"
#include "nesting/nesting_files.h"

#include "dump_text.h"
#include "test_shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace
{

// The file holds offsets with six decimals (2.5 is written as 2.500000), so geometry read back is
// compared within this margin.
constexpr double tol = 1e-6;

// CTest runs the tests of this file side by side: each works in a folder of
// its own.
class NestingFiles : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The process id keeps parallel runs apart, and the test name keeps apart the tests that
        // run within one process.
        folder = std::filesystem::temp_directory_path() /
                 ("nesting_files_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    // This runs even after a failed ASSERT, but it can empty the folder only while the folder is
    // writable; a test that takes permissions away has to give them back first.
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string path(const char* name) const { return (folder / name).string(); }

    // Reads in binary mode so that line ends arrive as written. A file that cannot be opened
    // yields an empty string, which then fails the caller's comparison.
    static std::string text_of(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path folder;
};

t_true_shape_part square_part(double side)
{
    t_true_shape_part p;
    p.type = 0;
    p.initial_polygon = rectangle(side, side);
    // The angle list has one entry more than num_rotations: four turns of 90 degrees, with 360
    // listed beside 0.
    p.rotation_step = 90;
    p.num_rotations = 4;
    p.allowed_angles = {0, 90, 180, 270, 360};
    p.normalize(tol);
    return p;
}

// One job with parts, sheets, parameters and a result, used const as the source of a file or
// mutable as the target of a read. Changing a value here can break the text searches in the tests
// below.
struct t_sample
{
    t_true_shape_part_list parts;
    t_true_shape_stock_list stock;
    t_true_shape_technical_parameters parameters;
    t_true_shape_results results;
    // Stays empty, and stands for both kinds of part grids in grids().
    t_raster_grid_set no_grids;
    t_raster_grid_set stock_grids;

    t_sample()
    {
        parts.allocate(4);
        for (int i = 0; i < 4; ++i)
        {
            // Parts 0 to 2 are equal and part 3 differs, so the file gets two part rows, with
            // quantities 3 and 1.
            parts.at(i) = square_part(i < 3 ? 10 : 6);
            parts.at(i).index = i;
        }
        // square_part has already normalized this part without a hole, so it must be normalized
        // again once the hole and its count are set.
        parts.at(3).initial_holes = {square_hole(1, 1, 2)};
        parts.at(3).num_holes = 1;
        parts.at(3).normalize(tol);
        stock.allocate(2);
        stock.at(0) = polygon_stock(100, 50);
        stock.at(0).initial_holes = {circle_hole(50, 25, 5)};
        stock.at(0).num_holes = 1;
        stock.at(0).priority = 2;
        stock.at(1).type = 1;
        // The circle is optional and has to exist before init_at can be called on it.
        stock.at(1).initial_circle.emplace();
        stock.at(1).initial_circle->init_at(40, 40, 40);
        for (int i = 0; i < 2; ++i)
        {
            stock.at(i).index = i;
            stock.at(i).normalize(tol);
        }
        parameters.cutter_diameter = 1.5;
        parameters.optimization_level = 3;
        parameters.random_seed = 17;
        t_true_shape_sheet_result sheet;
        t_true_shape_placement piece;
        piece.polygon = rectangle(10, 10);
        piece.offset_x = 2.5;
        sheet.placements = {piece};
        // The count is a field of its own beside the placements vector, so the two must be set to
        // agree.
        sheet.placed_count = 1;
        results.sheets = {sheet};
        results.placed_count = 1;
        stock_grids.resize(1);
        // With the 10 passed here, the sheet of 100 by 50 yields the "num rows = 5" that the dump
        // test looks for.
        stock_grids.grids[0].build(&*stock.at(0).initial_polygon, nullptr, 0, nullptr, 0, 10, tol, 1, 0);
    }

    t_nesting_file_content content() const { return {parts, stock, parameters, results}; }
    t_nesting_grids grids() const { return {no_grids, no_grids, stock_grids}; }
};

} // namespace

// Writes the sample, then reads it into empty objects, so that whatever matches afterwards must
// have come from the file.
TEST_F(NestingFiles, InputFileRoundTrip)
{
    const t_sample sample;
    std::string failure;
    ASSERT_TRUE(write_nesting_input_xml(path("input.xml"), sample.content(), &failure)) << failure;
    const std::string text = text_of(path("input.xml"));
    // Tabs and line breaks are part of the expected text, so a change of indentation fails here
    // even though the file would still parse.
    EXPECT_NE(text.find("<data>\n\t<version>2020.02.23.0</version>\n\t<parts>\n\t\t<row>"),
              std::string::npos);

    t_true_shape_part_list parts;
    t_true_shape_stock_list stock;
    t_true_shape_technical_parameters parameters;
    t_true_shape_results results;
    ASSERT_TRUE(read_nesting_input_xml(path("input.xml"), parts, stock, parameters, results, failure))
        << failure;
    // The two part rows unfold into single parts again: 3 + 1 = 4.
    ASSERT_EQ(parts.count, 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(t_true_shape_part::same_shape(parts.at(i), sample.parts.at(i), 0, tol)) << i;
    ASSERT_EQ(stock.count, 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(t_true_shape_stock::same_stock(stock.at(i), sample.stock.at(i), tol)) << i;
    EXPECT_EQ(stock.at(0).priority, 2);
    EXPECT_EQ(parameters.cutter_diameter, 1.5);
    EXPECT_EQ(parameters.optimization_level, 3);
    EXPECT_EQ(parameters.random_seed, 17);
    ASSERT_EQ(results.sheets.size(), 1u);
    EXPECT_NEAR(results.sheets[0].placements[0].offset_x, 2.5, tol);
    EXPECT_TRUE(results.sheets[0].placements[0].polygon->equals(rectangle(10, 10), tol));
}

// Each case spoils one spot of a good file, so the refusal and its message can be tied to that
// spot.
TEST_F(NestingFiles, BadInputFilesAreRefusedWithNothingChanged)
{
    const t_sample sample;
    ASSERT_TRUE(write_nesting_input_xml(path("good.xml"), sample.content()));
    const std::string good = text_of(path("good.xml"));
    struct row
    {
        const char* name;
        std::string text;
        const char* reason;
    };
    auto repeated = [](const std::string& text, int times)
    {
        std::string out;
        for (int k = 0; k < times; ++k)
            out += text;
        return out;
    };
    // Changes the first match only. If the tag is gone from the good file, the EXPECT reports it,
    // and the unchanged text that comes back would be read without error and fail the case a
    // second time.
    auto replaced = [&good](const std::string& from, const std::string& to)
    {
        std::string text = good;
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    // The item limit runs over the rows added together. A quantity of 100001 is past it in row 1,
    // while 100000 just fits there and the single part of row 2 makes 100001, so the message names
    // row 2.
    const row rows[] = {
        {"not XML", "<data><version>", "line"},
        {"other root", "<other><version>1</version></other>", "not a nesting input file"},
        {"part quantity", replaced("<quantity>3</quantity>", "<quantity>-3</quantity>"), "Part row 1"},
        // The bounds of a project file: no quantity, and no list, past what one run takes.
        {"part quantity past a run", replaced("<quantity>3</quantity>", "<quantity>100001</quantity>"),
         "Part row 1: the rows up to it hold more than 100000 items"},
        {"parts past a run together", replaced("<quantity>3</quantity>", "<quantity>100000</quantity>"),
         "Part row 2: the rows up to it hold more than 100000 items"},
        {"rows past a run", replaced("<stock>", "<stock>" + repeated("<row/>", 100001)), "100001 > 100000"},
        {"stock priority", replaced("<priority>2</priority>", "<priority>high</priority>"), "Stock row 1"},
        {"result offset", replaced("<offset_x>2.500000</offset_x>", "<offset_x>?</offset_x>"),
         "Result sheet 1, piece 1"}};
    for (const row& r : rows)
    {
        SCOPED_TRACE(r.name);
        {
            // The block ends the stream's life, which flushes and closes the file before it is
            // read.
            std::ofstream out(path("bad.xml"), std::ios::binary);
            out << r.text;
        }
        // Starts filled rather than empty: 4 parts, 2 sheets and a cutter of 1.5 show afterwards
        // that a refused read wrote nothing into its targets.
        t_sample kept;
        std::string failure;
        EXPECT_FALSE(read_nesting_input_xml(path("bad.xml"), kept.parts, kept.stock, kept.parameters,
                                            kept.results, failure));
        EXPECT_NE(failure.find(r.reason), std::string::npos) << failure;
        EXPECT_NE(failure.find("bad.xml"), std::string::npos) << failure;
        EXPECT_EQ(kept.parts.count, 4);
        EXPECT_EQ(kept.stock.count, 2);
        EXPECT_EQ(kept.parameters.cutter_diameter, 1.5);
        EXPECT_EQ(kept.results.sheets.size(), 1u);
    }
    std::string failure;
    t_sample kept;
    EXPECT_FALSE(read_nesting_input_xml(path("missing.xml"), kept.parts, kept.stock, kept.parameters,
                                        kept.results, failure));
    EXPECT_FALSE(failure.empty());
}

// Each sheet the input file names is a copy of its own in the nester, so a
// file is held to the memory a run's sheets may take before any copy is
// made: 100 000 sheets of 1 000 points in 100 kB once ended the reader out
// of memory.
TEST_F(NestingFiles, SheetsPastTheNestersMemoryAreRefusedBeforeTheyAreCopied)
{
    // A circle of radius 100 about (100, 100) drawn as 1000 straight edges, which makes a single
    // sheet costly in memory while its row stays short.
    std::vector<std::pair<double, double>> round;
    for (int k = 0; k < 1000; ++k)
        round.emplace_back(100 + 100 * std::cos(2 * M_PI * k / 1000),
                           100 + 100 * std::sin(2 * M_PI * k / 1000));
    t_sample sample;
    sample.stock.at(0).initial_polygon = polygon_of(round);
    sample.stock.at(0).initial_holes.clear();
    sample.stock.at(0).num_holes = 0;
    // The outline was replaced after the sample had normalized this sheet, so what derives from it
    // is made anew.
    sample.stock.at(0).normalize(tol);
    ASSERT_TRUE(write_nesting_input_xml(path("input.xml"), sample.content()));
    const std::string written = text_of(path("input.xml"));
    // The search starts at the stock element because the row of part 3 also holds a quantity of 1
    // and comes earlier in the file.
    const size_t first_sheet = written.find("<quantity>1</quantity>", written.find("<stock>"));
    ASSERT_NE(first_sheet, std::string::npos);
    // Both numbers lie far below the limit of 100000 items, so a refusal of 3000 comes from the
    // memory bound and not from the count.
    for (const int sheets : {20, 3000})
    {
        SCOPED_TRACE(sheets);
        std::string text = written;
        // 22 is the length of the tag with its value 1. Each pass starts from the written text
        // again, so the position found above stays right.
        text.replace(first_sheet, 22, "<quantity>" + std::to_string(sheets) + "</quantity>");
        {
            std::ofstream out(path("sheets.xml"), std::ios::binary);
            out << text;
        }
        t_sample kept;
        std::string failure;
        const bool read = read_nesting_input_xml(path("sheets.xml"), kept.parts, kept.stock, kept.parameters,
                                                 kept.results, failure);
        if (sheets == 20)
        {
            EXPECT_TRUE(read) << failure;
            // 20 copies of the many-sided sheet and the one round sheet.
            EXPECT_EQ(kept.stock.count, 21);
        }
        else
        {
            EXPECT_FALSE(read);
            EXPECT_NE(
                failure.find("Stock row 1: the outlines of the rows up to it would take more than 1024 MB"),
                std::string::npos)
                << failure;
            EXPECT_EQ(kept.stock.count, 2);
        }
    }
}

// Tries a missing folder, a folder in the file's place and a folder without write permission;
// after each failure, what stood there before must still be there.
TEST_F(NestingFiles, WritesThatCannotBeMadeLeaveTheTargetAlone)
{
    const t_sample sample;
    std::string failure;
    EXPECT_FALSE(write_nesting_input_xml(path("no/such/folder/input.xml"), sample.content(), &failure));
    EXPECT_FALSE(failure.empty());
    EXPECT_FALSE(write_nesting_dump(path("no/such/folder/dump.txt"), sample.content(), sample.grids(),
                                    t_nesting_dump_sections()));
    // A folder in the way is not replaced.
    std::filesystem::create_directory(path("taken"));
    EXPECT_FALSE(write_nesting_input_xml(path("taken"), sample.content()));
    EXPECT_TRUE(std::filesystem::is_directory(path("taken")));

    ASSERT_TRUE(
        write_nesting_dump(path("dump.txt"), sample.content(), sample.grids(), t_nesting_dump_sections()));
    // With no section switched on, the dump is the version line alone, which makes a short known
    // text to guard in the next step.
    EXPECT_EQ(text_of(path("dump.txt")), "2020.02.23.0\n");
    // Without write permission no new entry can be made in the folder, though dump.txt itself
    // could still be overwritten in place. A writer that builds a new file beside the target
    // therefore fails here, and the old text has to survive.
    std::filesystem::permissions(folder,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    t_nesting_dump_sections everything;
    everything.parts = everything.stocks = everything.parameters = true;
    const bool written = write_nesting_dump(path("dump.txt"), sample.content(), sample.grids(), everything);
    // Given back before the checks, as TearDown must be able to delete the folder's entries.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    // Root is not held back by permission bits, so the write may succeed there and these checks
    // would mean nothing.
    if (::geteuid() != 0)
    {
        EXPECT_FALSE(written);
        EXPECT_EQ(text_of(path("dump.txt")), "2020.02.23.0\n");
        // The two entries are dump.txt and the folder "taken"; a third would be a half-written
        // file left behind.
        EXPECT_EQ(
            std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()),
            2);
    }
}

TEST_F(NestingFiles, DumpSectionsFollowTheirFlags)
{
    const t_sample sample;
    const std::string rule(63, '-');
    t_nesting_dump_sections sections;
    sections.parts = sections.parameters = sections.solution_mark = sections.stock_grids = true;
    sections.part_grids = sections.offset_part_grids = true; // both sets empty: nothing
    ASSERT_TRUE(write_nesting_dump(path("dump.txt"), sample.content(), sample.grids(), sections));
    std::string text = text_of(path("dump.txt"));
    // Searching backwards from position 0 can match only at the very start, so this is a test of
    // how the text begins.
    EXPECT_EQ(text.rfind("2020.02.23.0\nPARTS" + rule + "\noptimizer.parts count=4\nPART #0\ntype=0\n", 0),
              0u);
    // Without all_parts a run of equal parts is printed once: parts 1 and 2 repeat part 0, which
    // leaves #0 and #3.
    EXPECT_EQ(count_of(text, "PART #"), 2);
    EXPECT_NE(text.find("PART #3\n"), std::string::npos);
    EXPECT_EQ(count_of(text, "done part parameters \n " + rule + "\n" + rule + "\n" + rule + "\n"), 1);
    EXPECT_EQ(count_of(text, "PART GRID"), 0);
    EXPECT_EQ(count_of(text, "num_part_grids"), 0);
    EXPECT_NE(text.find("  CutterDiameter=1.500000000000000\n  Resolution=1.000000000000000\n"),
              std::string::npos);
    EXPECT_EQ(count_of(text, "  OptimizationStartingDirection=0\n"), 2);
    // The stock grid follows straight after the solution mark, which shows that the empty part
    // grid sets leave not even a heading between them.
    EXPECT_NE(text.find(rule + "\nSOLUTION\n" + rule + "\n" + rule +
                        "\nnum_stock_grids 1\nSTOCK GRID #0\nnum rows = 5"),
              std::string::npos);
    EXPECT_EQ(count_of(text, "STOCKS"), 0);

    // Back to the defaults, so that no flag of the first dump carries over into the second.
    sections = t_nesting_dump_sections();
    sections.parts = sections.all_parts = sections.stocks = true;
    ASSERT_TRUE(write_nesting_dump(path("dump.txt"), sample.content(), sample.grids(), sections));
    text = text_of(path("dump.txt"));
    EXPECT_EQ(count_of(text, "PART #"), 4);
    EXPECT_NE(text.find("STOCKS" + rule + "\noptimizer.stock count=2\nSTOCK #0\n"), std::string::npos);
    EXPECT_EQ(count_of(text, "STOCK #"), 2);

    std::string buffer = "old";
    comment_line("placed 3 parts", buffer);
    // The buffer's old content is replaced, not added to.
    EXPECT_EQ(buffer, "// placed 3 parts\n");
}
