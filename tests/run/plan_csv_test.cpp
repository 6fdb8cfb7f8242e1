// The plan CSV export and the sample project.

#include "run_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Checks the CSV text of a cutting plan, the writing of it to disk, and the sample project. The
// fixture gives each test a temporary folder and an analyzer, and make_plan fills that analyzer by
// hand without a run, so the expected text can be written out character by character. Exported
// files are read back in binary, which keeps line ends as written; a file that cannot be opened
// reads as an empty string. The sample project test stands apart from the fixture and does make a
// real run.
std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

struct plan_csv : testing::Test
{
    std::string folder;
    t_analyzer a;

    void SetUp() override
    {
        // mkdtemp writes the folder's final name over the six X, so the pattern must be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/quil_plan_csv_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override
    {
        for (const char* name : {"plan.csv", "folder/x"})
            std::remove((folder + "/" + name).c_str());
        // rmdir removes only empty directories, so the files go first, then the inner folder, then
        // the outer one. A test that made no inner folder just causes an error return that is
        // ignored.
        rmdir((folder + "/folder").c_str());
        rmdir(folder.c_str());
    }

    // Two sheets: 3 identical ones with one piece and one cut, and one empty.
    void make_plan()
    {
        // The demand matches the plan below: 3 units, one piece on each of 3 identical sheets. The
        // stock of 4 covers those 3 and the empty one, which lets the plan pass the checker.
        a.parts->rows = {make_part("3 3/8", "2", 3, "oak", "leg")};
        a.stock->rows = {make_stock("24", "12", 4, "oak", 0.0, "panel")};
        t_result_sheet sheet;
        sheet.quantity = 3;
        sheet.board.length = number("24");
        sheet.board.width = number("12");
        sheet.board.label = "panel";
        sheet.board.material = "oak";
        sheet.board.stock_index = 0;
        t_placed_piece piece;
        piece.length = number("3 3/8");
        piece.width = number("2");
        // The top corner keeps its default of 0, so the bottom corner equals the size: 3 3/8 and
        // 2.
        piece.bottom_x = piece.length;
        piece.bottom_y = piece.width;
        piece.label = "leg";
        // A grain of 255 comes out as -1 in the "Texture direction" column of the pieces table.
        piece.grain = 255;
        piece.demand_index = 0;
        sheet.pieces = {piece};
        t_cut_line cut;
        // One cut over the full width of 12, along the right edge of the piece at 3 3/8.
        cut.top_x = number("3 3/8");
        cut.bottom_x = number("3 3/8");
        cut.bottom_y = number("12");
        sheet.cuts = {cut};
        // The copy keeps the board and its stock index; only the quantity, pieces and cuts differ.
        t_result_sheet empty = sheet;
        empty.quantity = 1;
        empty.pieces.clear();
        empty.cuts.clear();
        a.result_sheets = {sheet, empty};
    }
};

// The number in the header is that of the sheet records: 2 here, although the plan has 3 pieces on
// 4 sheets. With all three tables off, a block holds just its heading and the board.
TEST_F(plan_csv, the_header_counts_records_and_each_block_is_numbered)
{
    make_plan();
    EXPECT_PLAN_VALID(a);
    const std::string path = folder + "/plan.csv";
    ASSERT_TRUE(a.export_result_sheets_csv(path, false, false, false));

    EXPECT_EQ(read_file(path), "VERSION;2020.06.28.0;\n"
                               "Number of pieces;2;\n"
                               "\n"
                               "Sheet;1;\n"
                               "Length;Width;Quantity;Label;Priority;\n"
                               "24;12;3;panel;0;\n"
                               "\n"
                               "Sheet;2;\n"
                               "Length;Width;Quantity;Label;Priority;\n"
                               "24;12;1;panel;0;\n");
}

TEST_F(plan_csv, chosen_tables_follow_each_sheet_in_the_callers_language)
{
    make_plan();
    t_plan_csv_captions captions;
    captions.txt_number_of_pieces = "Nombre de pièces";
    captions.txt_sheet = "Feuille";
    // Only this caption of the sheet tables is replaced; the others keep their defaults.
    captions.sheet.txt_length = "Longueur";
    const std::string path = folder + "/plan.csv";
    ASSERT_TRUE(a.export_result_sheets_csv(path, true, false, true, captions));

    // The sheet blocks come from cutting_list_csv itself, so the comparison tests how the export
    // joins them: a blank line and a numbered heading before each. The two searches below then
    // check that the caption and the piece row really are in that text.
    const std::string expected = "VERSION;2020.06.28.0;\nNombre de pièces;2;\n\nFeuille;1;\n" +
                                 a.result_sheets[0].cutting_list_csv(true, false, true, captions.sheet) +
                                 "\nFeuille;2;\n" +
                                 a.result_sheets[1].cutting_list_csv(true, false, true, captions.sheet);
    EXPECT_EQ(read_file(path), expected);
    EXPECT_NE(expected.find("Longueur;"), std::string::npos);
    EXPECT_NE(expected.find("3 3/8;2;0;0;3 3/8;2;"), std::string::npos);
}

// A free text keeps its field: quoted, its quotes doubled, only when it
// holds the separator, a quote or a line end; any other text is written as
// it is, blanks and commas included.
TEST_F(plan_csv, free_texts_stay_one_field_each)
{
    struct free_text
    {
        const char* text;
        const char* field;
    };
    const free_text cases[] = {
        {"st;rip", "\"st;rip\""}, {"say \"hi\"", "\"say \"\"hi\"\"\""}, {"two\nlines", "\"two\nlines\""},
        {"end\r", "\"end\r\""},   {" blank, comma ", " blank, comma "}, {"", ""},
    };
    for (const free_text& c : cases)
    {
        SCOPED_TRACE(c.text);
        make_plan();
        t_result_sheet& sheet = a.result_sheets[0];
        sheet.board.label = c.text;
        sheet.pieces[0].label = c.text;
        sheet.pieces[0].customer = c.text;
        // The separator stands outside the quotes: the text st;rip becomes "st;rip" followed by
        // its own semicolon. The same field is expected three times, for the board label, the
        // piece label and the customer.
        const std::string field = std::string(c.field) + ";";
        EXPECT_EQ(sheet.cutting_list_csv(true, false, false),
                  "Length;Width;Quantity;Label;Priority;\n24;12;3;" + field +
                      "0;\nPieces;1;\nLength;Width;Top X;Top Y;Bottom X;Bottom Y;Texture direction;"
                      "Rotation;Label;Customer;Color;\n3 3/8;2;0;0;3 3/8;2;-1;0;" +
                      field + field + "16777215;\n\n");
    }
    // Captions are free texts too.
    make_plan();
    t_plan_csv_captions captions;
    captions.txt_sheet = "Feuille;A";
    // The line end at the start of the searched text ties the quoted caption to the beginning of
    // the heading line.
    EXPECT_NE(a.result_sheets_csv(false, false, false, captions).find("\n\"Feuille;A\";1;\n"),
              std::string::npos);
}

TEST_F(plan_csv, an_empty_plan_has_the_two_header_lines)
{
    // Without sheets there is no blank line and no block, even with all the tables asked for.
    EXPECT_EQ(a.result_sheets_csv(true, true, true), "VERSION;2020.06.28.0;\nNumber of pieces;0;\n");
}

TEST_F(plan_csv, a_file_that_cannot_be_written_is_a_failure_and_the_old_file_stays)
{
    make_plan();
    EXPECT_FALSE(a.export_result_sheets_csv(folder + "/missing/plan.csv", true, true, true));

    // A folder in the way of the file: nothing can replace it.
    ASSERT_EQ(mkdir((folder + "/folder").c_str(), 0700), 0);
    EXPECT_FALSE(a.export_result_sheets_csv(folder + "/folder", true, true, true));

    const std::string path = folder + "/plan.csv";
    {
        // The inner scope closes the stream, so the old text is on disk before the export replaces
        // it.
        std::ofstream old(path);
        old << "old plan";
    }
    ASSERT_TRUE(a.export_result_sheets_csv(path, true, true, true));
    EXPECT_NE(read_file(path), "old plan");
}

struct t_sample_row
{
    const char* length;
    const char* width;
    int quantity;
    int grain;
    const char* label;
};

// One template serves parts and stock, since both row types have members of these names. The
// material is "wood" in all the sample rows.
template <class Row> void expect_sample_row(const Row& row, const t_sample_row& expected)
{
    EXPECT_EQ(text_of(row.length), expected.length);
    EXPECT_EQ(text_of(row.width), expected.width);
    EXPECT_EQ(row.quantity, expected.quantity);
    EXPECT_EQ(row.grain, expected.grain);
    EXPECT_EQ(row.label.str(), expected.label);
    EXPECT_EQ(row.material.str(), "wood");
}

TEST(sample_project, holds_the_demonstration_rows_in_decimals)
{
    t_analyzer a;
    // This row must be gone afterwards: the sample replaces the parts, and adding to them would
    // give 4 rows instead of 3.
    a.parts->rows = {make_part("1", "1", 1)};
    a.create_sample_project();

    const t_sample_row parts[] = {{"500", "800", 10, 1, "sidepiece"},
                                  {"300", "700", 5, 1, "topboard"},
                                  {"800", "700", 2, 0, "backboard"}};
    const t_sample_row stock[] = {{"1000", "2000", 10, 2, "window"}, {"2000", "1500", 7, 2, "window"}};
    ASSERT_EQ(a.parts->count(), 3);
    for (int i = 0; i < 3; ++i)
    {
        const t_part& p = a.parts->rows[static_cast<std::size_t>(i)];
        expect_sample_row(p, parts[i]);
        EXPECT_EQ(p.allow_rotation, 255);
        EXPECT_TRUE(p.use_it);
    }
    ASSERT_EQ(a.stock->count(), 2);
    for (int i = 0; i < 2; ++i)
    {
        const t_stock_item& s = a.stock->rows[static_cast<std::size_t>(i)];
        expect_sample_row(s, stock[i]);
        EXPECT_DOUBLE_EQ(s.price, 0.0);
    }
    EXPECT_EQ(a.parts->saved, 0);
    EXPECT_EQ(a.stock->saved, 0);

    // The sample runs as it is: decimals, every piece placed, a valid plan.
    use_fast_settings(a);
    EXPECT_EQ(run_now(a).status, run_status_done);
    EXPECT_EQ(a.first_fraction_row, notation_row_none);
    // Three part rows, which stand for 10 + 5 + 2 = 17 pieces.
    EXPECT_EQ(a.placed_sheet_parts.count(), 3);
    EXPECT_PLAN_VALID(a);
}

} // namespace
