// The numbered files of an export of every sheet to separate files: their
// names, the files of those names already in the folder, and the question
// asked before they are replaced or left beside the new ones.

#include "printing/numbered_files.h"
#include "texts/ui_texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace
{
namespace fs = std::filesystem;
using names = std::vector<std::string>;
} // namespace

TEST(NumberedFiles, NamesNumberTheFileNotItsFolder)
{
    EXPECT_EQ(numbered_file_name("/a/plan.dxf", 2), "/a/plan(2).dxf");
    EXPECT_EQ(numbered_file_name("/a.b/plan", 3), "/a.b/plan(3)");
}

// Only a name numbered_file_name writes counts: "cut(01).dxf" or
// "cut(1).DXF" is no sheet of an export of cut.dxf, whatever it holds.
TEST(NumberedFiles, ExistingFilesAreThoseAnExportWritesOrLeavesBehind)
{
    // The sanitizer build runs this test beside the full build's: a folder of its own.
    const fs::path folder = fs::temp_directory_path() / ("quil-numbered-files-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const char* name :
         {"cut(1).dxf",  "cut(2).dxf",  "cut(7).dxf",  "cut(10).dxf",   "cut(123456789012345678901).dxf",
          "cut(1).DXF",  "cut(x).dxf",  "cut(01).dxf", "cut(0).dxf",    "cut(-3).dxf",
          "cut(+4).dxf", "cut( 5).dxf", "cut().dxf",   "cut(2)(3).dxf", "cut(1).dxf.bak",
          "cut(5)",      "Cut(4).dxf",  "cut.dxf",     "other(1).dxf",  "plan(2)",
          "plan(3).dxf"})
        std::ofstream(folder / name) << "kept";
    // A folder is no file an export writes over or leaves; a link is, even
    // when what it names is gone.
    fs::create_directory(folder / "cut(3).dxf");
    fs::create_symlink(folder / "gone", folder / "cut(4).dxf");

    const struct
    {
        const char* name;
        int count;
        names replaced;
        names remaining;
    } cases[] = {
        {"cut.dxf",
         5,
         {"cut(1).dxf", "cut(2).dxf", "cut(4).dxf"},
         {"cut(7).dxf", "cut(10).dxf", "cut(123456789012345678901).dxf"}},
        {"cut.dxf",
         10,
         {"cut(1).dxf", "cut(2).dxf", "cut(4).dxf", "cut(7).dxf", "cut(10).dxf"},
         {"cut(123456789012345678901).dxf"}},
        {"cut.dxf",
         1,
         {"cut(1).dxf"},
         {"cut(2).dxf", "cut(4).dxf", "cut(7).dxf", "cut(10).dxf", "cut(123456789012345678901).dxf"}},
        {"cut.DXF", 1, {"cut(1).DXF"}, {}},
        {"plan", 1, {}, {"plan(2)"}},
        {"plan.dxf", 3, {"plan(3).dxf"}, {}},
        {"new.dxf", 3, {}, {}},
        {"missing/cut.dxf", 3, {}, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.count));
        const t_numbered_files found = existing_numbered_files((folder / c.name).string(), c.count);
        EXPECT_EQ(found.replaced, c.replaced);
        EXPECT_EQ(found.remaining, c.remaining);
    }
    fs::remove_all(folder);
}

TEST(NumberedFiles, QuestionSaysWhatWouldBeReplacedAndWhatWouldRemain)
{
    fill_ui_texts_english();
    names fifty_nine;
    for (int i = 1; i <= 59; ++i)
        fifty_nine.push_back("cut(" + std::to_string(i) + ").dxf");
    const std::string last = "\n\nExport all the same? No writes nothing.";
    const struct
    {
        t_numbered_files files;
        int count;
        std::string question;
    } cases[] = {
        {{{}, {}}, 3, ""},
        {{{"cut(1).dxf", "cut(3).dxf"}, {}},
         3,
         "2 of the 3 files this export writes already exist and would be replaced: cut(1).dxf, cut(3).dxf." +
             last},
        {{{}, {"cut(6).dxf", "cut(60).dxf"}},
         5,
         "2 numbered files of an earlier export would remain beside them, where they could be taken for "
         "sheets of this plan: cut(6).dxf, cut(60).dxf." +
             last},
        {{fifty_nine, {"cut(60).dxf"}},
         59,
         "59 of the 59 files this export writes already exist and would be replaced: cut(1).dxf, cut(2).dxf, "
         "cut(3).dxf, cut(4).dxf, cut(5).dxf, cut(6).dxf, …. 1 numbered files of an earlier export would "
         "remain beside them, where they could be taken for sheets of this plan: cut(60).dxf." +
             last},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numbered_files_question(c.files, c.count), c.question);
}
