#include "engine1d/veltrum.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace
{
std::string written(const TVeltrum& v, int input, int parameters, int results)
{
    // CTest runs the tests of this file side by side: each writes a file of its own.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("bars_example_code_" + std::to_string(::getpid()) + "_" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt"))
                                 .string();
    EXPECT_TRUE(v.write_example_code(path, input, parameters, results));
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    std::filesystem::remove(path);
    return text.str();
}

std::size_t occurrences(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        n++;
    return n;
}
} // namespace

TEST(ExampleCode, RunsOfIdenticalNeighbours)
{
    struct Case
    {
        std::vector<int> lengths;
        std::size_t loops;
        std::size_t singles;
    };
    const Case cases[] = {
        {{500, 500, 500, 500, 500, 300}, 1, 1},
        {{500, 300, 500}, 0, 3},
    };
    for (const Case& c : cases)
    {
        TVeltrum v;
        v.set_NumberOfDemandPieces(static_cast<int>(c.lengths.size()));
        for (std::size_t i = 0; i < c.lengths.size(); i++)
            v.SetDemandPiece3(static_cast<int>(i), c.lengths[i], 90, 90, 0, static_cast<int>(i), 0);
        v.set_NumberOfRepositoryPieces(2);
        const std::string text = written(v, 1, 1, 0);
        EXPECT_EQ(occurrences(text,
                              "  for (int i = 0; i < 5; i++, k++)\n    Veltrum1->SetDemandPiece3(k, 500, "
                              "90.000000, 90.000000, 0.000000, 0, k);\n"),
                  c.loops);
        EXPECT_EQ(occurrences(text, "\n  Veltrum1->SetDemandPiece3(k, "), c.singles);
        EXPECT_EQ(occurrences(text,
                              "  for (int i = 0; i < 2; i++, k++)\n    Veltrum1->SetRepositoryPiece2(k, 0, "
                              "1.000000, 0, k);\n"),
                  1u);
    }
    TVeltrum v;
    v.set_NumberOfDemandPieces(2);
    v.SetDemandPiece3(0, 500, 90, 90, 0, 0, 0);
    v.SetDemandPiece3(1, 300, 90, 90, 0, 0, 0);
    EXPECT_NE(
        written(v, 1, 0, 0).find("SetDemandPiece3(k, 300, 90.000000, 90.000000, 0.000000, 0, k);\n  k++;\n"),
        std::string::npos);
}

TEST(ExampleCode, FlagsParametersAndResults)
{
    TVeltrum v;
    v.set_BladeWidth(4);
    v.set_SpaceBetweenCuts(1.5);
    const std::string no_input = written(v, 0, 1, 0);
    EXPECT_EQ(no_input, "//DO NOT EDIT!!!\n//FormatVersion 2\n//ComponentVersion 3.9.6.1\n//SaveInputData 0\n"
                        "//SaveParameters 1\n}\n//SaveResults 0\n");

    // Parameters are written even when the flag says not to; numbers do not follow the locale.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    const std::string with_input = written(v, 1, 0, 0);
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_NE(with_input.find("//SaveParameters 0\n//PARAMETERS\n  Veltrum1->set_OptimizationLevel(1);\n"
                              "  Veltrum1->set_Width(0);\n  Veltrum1->set_BladeWidth(4);\n"),
              std::string::npos);
    EXPECT_NE(with_input.find("  Veltrum1->set_SpaceBetweenCuts(1.500000);\n"), std::string::npos);
    EXPECT_NE(with_input.find("  Veltrum1->set_MinReusedWaste(0);\n}\n//SaveResults 0\n"), std::string::npos);

    v.set_NumberOfRepositoryPieces(1);
    v.SetRepositoryPiece2(0, 6000, 5, 0, 5000000000LL);
    t_utilized_bar bar;
    bar.stock_index = 0;
    bar.pieces.resize(2);
    bar.pieces[0].demand_index = 3;
    bar.pieces[1].demand_index = 7;
    bar.pieces[1].rotated_oz = 1;
    bar.num_utilized = 2;
    v.solution.bars.push_back(bar);
    EXPECT_NE(written(v, 0, 0, 1)
                  .find("//RESULTS\n//NumberOfBars 1\n//BarIndex 0 0 5000000000\n"
                        "//NumberOfPieces 2\n//3 0 0 0\n//7 0 0 1\n"),
              std::string::npos);

    // A folder in the way: refused.
    EXPECT_FALSE(v.write_example_code(std::filesystem::temp_directory_path().string(), 1, 1, 1));
}
