// The cells of the statistics tables and their delimited-text file.

#include "model/result_sheet.h"
#include "model/result_statistics.h"
#include "printing/statistics_csv.h"
#include "printing/statistics_texts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace
{
using fn = t_fractional_number;

t_cut_line cut(int x1, int y1, int x2, int y2, int level)
{
    t_cut_line c;
    c.top_x = fn::from_int(x1);
    c.top_y = fn::from_int(y1);
    c.bottom_x = fn::from_int(x2);
    c.bottom_y = fn::from_int(y2);
    c.level = level;
    return c;
}

std::string read_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

TEST(statistics_texts, cut_list_keeps_stored_corners)
{
    // Trims of 10 on the left and at the top: the stored corners lie on the
    // whole sheet already, so they are written unchanged.
    t_result_sheet sheet;
    sheet.board.trim.left = fn::from_int(10);
    sheet.board.trim.top = fn::from_int(10);
    sheet.cuts = {cut(610, 10, 610, 1210, 1), cut(10, 510, 610, 510, 2)};
    EXPECT_EQ(cut_list_text(sheet, false), "(610;10)-(610;1210) + (10;510)-(610;510)");
    EXPECT_EQ(cut_list_text(sheet, true), "(610;10)-(610;1210)(1) + (10;510)-(610;510)(2)");

    fn half;
    half.init_parts(1, 2, 300);
    sheet.cuts = {cut(0, 0, 0, 100, 1)};
    sheet.cuts[0].top_x = half;
    EXPECT_EQ(cut_list_text(sheet, false), "(300 1/2;0)-(0;100)");
    sheet.cuts.clear();
    EXPECT_EQ(cut_list_text(sheet, true), "");
}

TEST(statistics_texts, grain_marks_and_numbers)
{
    EXPECT_EQ(grain_mark(1), "=");
    EXPECT_EQ(grain_mark(2), "||");
    EXPECT_EQ(grain_mark(0), " ");
    EXPECT_EQ(grain_mark(255), " ");
    EXPECT_EQ(general_number_text(12.5), "12.5");
    EXPECT_EQ(utilisation_percent_text(1, 3), "33.333");
    // A plan without stock area has no utilisation: 0, never nan or inf.
    EXPECT_EQ(utilisation_percent_text(0, 0), "0.000");
    EXPECT_EQ(utilisation_percent_text(5, 0), "0.000");
}

TEST(statistics_texts, misc_figures_sum_every_material)
{
    t_material_totals_list totals;
    EXPECT_EQ(misc_figures(totals, 0).values[2], "0.000");
    t_material_totals a, b;
    a.utilized_size = fn::from_int(300);
    a.size_of_stock = fn::from_int(1000);
    a.reused_waste = fn::from_int(100);
    a.garbage_waste = fn::from_int(600);
    a.length_of_cuts = fn::from_int(50);
    a.price = 2.5;
    a.count_parts = 3;
    b = a;
    b.utilized_size.init_parts(1, 2, 200);
    totals.rows = {a, b};
    const t_misc_figures f = misc_figures(totals, 0.25);
    const char* expected[misc_figure_count] = {"500 1/2", "2000", "25.025", "200",  "1200",
                                               "100",     "5",    "6",      "0.25s"};
    for (int i = 0; i < misc_figure_count; ++i)
        EXPECT_EQ(f.values[i], expected[i]) << "row " << i;
}

TEST(statistics_csv, tables_fields_and_header_alignment)
{
    t_statistics_table_text reused{"Reused waste",
                                   {"Length", "Width", "Quantity"},
                                   {65, 65, 65},
                                   {"1", "2"},
                                   {{"600", "400", "2"}, {"300", "200", "1"}}};
    EXPECT_EQ(statistics_csv_text({reused}, true),
              "Reused waste;\n;Length;Width;Quantity;\n1;600;400;2;\n2;300;200;1;\n\n");

    // A hidden last column is missing everywhere; texts lose trailing blanks,
    // and a text holding the separator, a quote or a line end stays one field.
    t_statistics_table_text parts{"Utilized parts",
                                  {"Length", "Label", "Customer"},
                                  {65, 65, 0},
                                  {"1"},
                                  {{"600", "a;b \"c\"  ", "hidden"}}};
    EXPECT_EQ(statistics_csv_text({parts}, false), ";Length;Label;\n1;600;\"a;b \"\"c\"\"\";\n\n");
    EXPECT_EQ(statistics_csv_field("two\nlines"), "\"two\nlines\"");
    EXPECT_EQ(statistics_csv_field(" "), "");

    // A table without rows: title, header and an empty line; the misc table
    // ends the file without one.
    t_statistics_table_text empty{"Cuts", {"Cuts"}, {300}, {}, {}};
    t_statistics_table_text misc{"Other statistics", {"Value"}, {200}, {"Price"}, {{"5"}}};
    misc.empty_line_after = false;
    EXPECT_EQ(statistics_csv_text({empty, misc}, true),
              "Cuts;\n;Cuts;\n\nOther statistics;\n;Value;\nPrice;5;\n");
    EXPECT_EQ(statistics_csv_text({}, true), "");
}

TEST(statistics_csv, written_whole_or_failure_reported)
{
    // The sanitizer build runs this test beside the full build's: a folder of its own.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quil-statistics-csv-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const t_statistics_table_text misc{"Other statistics", {"Value"}, {200}, {"Price"}, {{"5"}}};
    const std::filesystem::path file = folder / "Statistics.csv";
    std::string failure;
    ASSERT_TRUE(write_statistics_csv(file.string(), {misc}, false, &failure)) << failure;
    EXPECT_EQ(read_file(file), ";Value;\nPrice;5;\n\n");

    // A folder that does not exist cannot take the file: reported, nothing written.
    failure.clear();
    EXPECT_FALSE(write_statistics_csv((folder / "missing" / "s.csv").string(), {misc}, false, &failure));
    EXPECT_FALSE(failure.empty());
    // A path that is a folder is never replaced.
    EXPECT_FALSE(write_statistics_csv(folder.string(), {misc}, false, &failure));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(read_file(file), ";Value;\nPrice;5;\n\n");
    std::filesystem::remove_all(folder);
}
