// The numbered files of an export of every sheet to separate files: their
// names, the files of those names already in the folder, and the question
// asked before they are replaced or left beside the new ones.

#include "printing/numbered_files.h"
#include "texts/text_format.h"
#include "texts/ui_texts.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>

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
         "Files this export would replace (2 of the 3 it writes): cut(1).dxf, cut(3).dxf." + last},
        {{{"cut(2).dxf"}, {}},
         3,
         "Files this export would replace (1 of the 3 it writes): cut(2).dxf." + last},
        {{{}, {"cut(6).dxf", "cut(60).dxf"}},
         5,
         "Numbered files of an earlier export that this export would leave beside its own, where they could "
         "be "
         "taken for sheets of this plan (2): cut(6).dxf, cut(60).dxf." +
             last},
        // None replaced, and one left: the sentence stands alone, its count
        // beside its names.
        {{{}, {"cut(4).dxf"}},
         3,
         "Numbered files of an earlier export that this export would leave beside its own, where they could "
         "be "
         "taken for sheets of this plan (1): cut(4).dxf." +
             last},
        {{fifty_nine, {"cut(60).dxf"}},
         59,
         "Files this export would replace (59 of the 59 it writes): cut(1).dxf, cut(2).dxf, cut(3).dxf, "
         "cut(4).dxf, cut(5).dxf, …, cut(59).dxf. Numbered files of an earlier export that this export would "
         "leave beside its own, where they could be taken for sheets of this plan (1): cut(60).dxf." +
             last},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numbered_files_question(c.files, c.count), c.question);
}

// A set of which some files are this plan's and the rest an earlier plan's
// would be cut as one: before any file is written, every one is checked as
// its save will check it, and the check leaves the folder as it was.
TEST(NumberedFiles, EveryFileIsCheckedAsItsSaveWillCheckIt)
{
    fill_ui_texts_english();
    const fs::path folder =
        fs::temp_directory_path() / ("quil-numbered-refusals-" + std::to_string(::getpid()));
    const std::string no_folder = std::string(txt_no_temporary_file_beside_it) + " " + std::strerror(ENOENT);
    const struct
    {
        const char* what;
        const char* chosen;
        std::function<void()> obstacle;
        std::vector<std::pair<std::string, std::string>> refused; // name, reason
    } cases[] = {
        {"nothing in the way", "cut.dxf", [] {}, {}},
        {"a read-only file in the middle of the set",
         "cut.dxf",
         [&] { fs::permissions(folder / "cut(2).dxf", fs::perms(0444)); },
         {{"cut(2).dxf", txt_it_is_read_only}}},
        {"a folder where the last file goes",
         "cut.dxf",
         [&]
         {
             fs::remove(folder / "cut(3).dxf");
             fs::create_directory(folder / "cut(3).dxf");
         },
         {{"cut(3).dxf", txt_it_is_a_folder_not_a_file}}},
        {"a folder that does not exist",
         "missing/cut.dxf",
         [] {},
         {{"missing/cut(1).dxf", no_folder},
          {"missing/cut(2).dxf", no_folder},
          {"missing/cut(3).dxf", no_folder}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (int i = 1; i <= 3; ++i)
            std::ofstream(folder / ("cut(" + std::to_string(i) + ").dxf")) << "earlier " << i;
        c.obstacle();
        std::vector<std::string> expected;
        for (const auto& [name, reason] : c.refused)
            expected.push_back(fill_text(txt_was_not_saved, {quoted_text((folder / name).string()), reason}));
        std::vector<std::string> before;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            before.push_back(entry.path().filename().string());

        EXPECT_EQ(numbered_files_refusals((folder / c.chosen).string(), 3), expected);
        std::vector<std::string> after;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            after.push_back(entry.path().filename().string());
        EXPECT_EQ(after, before);
    }
    fs::remove_all(folder);
}

// What the export says when it writes none of its files, or when some could
// not be put back as they were: which were written and which were not, each
// count beside its names, a long list ending in its last name.
TEST(NumberedFiles, MessagesSayWhichFilesWereWrittenAndWhichWereNot)
{
    fill_ui_texts_english();
    std::vector<std::string> seven;
    for (int i = 1; i <= 7; ++i)
        seven.push_back("“/d/cut(" + std::to_string(i) + ").dxf” was not saved: it is read-only");
    const auto files = [](std::initializer_list<int> numbers)
    {
        std::vector<std::string> paths;
        for (int number : numbers)
            paths.push_back("/d/cut(" + std::to_string(number) + ").dxf");
        return paths;
    };
    const std::pair<std::string, std::string> cases[] = {
        {numbered_files_refused_text({seven[1]}, 3),
         "Nothing was exported: files of this export cannot be written (1 of 3):\n" + seven[1]},
        {numbered_files_refused_text(seven, 9),
         "Nothing was exported: files of this export cannot be written (7 of 9):\n" + seven[0] + "\n" +
             seven[1] + "\n" + seven[2] + "\n" + seven[3] + "\n" + seven[4] + "\n…\n" + seven[6]},
        {numbered_files_not_exported_text(seven[2]),
         "Nothing was exported: a file of this export could not be written, and every file is left as it "
         "was:\n" +
             seven[2]},
        {numbered_files_stopped_text("/d/cut.dxf", 3, files({1})),
         "Files of this export written (1 of 3): cut(1).dxf. Files of this export not written (2 of 3), any "
         "earlier files of their names left as they were: cut(2).dxf, cut(3).dxf."},
        {numbered_files_stopped_text("/d/cut.dxf", 3, files({2})),
         "Files of this export written (1 of 3): cut(2).dxf. Files of this export not written (2 of 3), any "
         "earlier files of their names left as they were: cut(1).dxf, cut(3).dxf."},
        {numbered_files_stopped_text("/d/cut.dxf", 3, {}),
         "Files of this export not written (3 of 3), any earlier files of their names left as they were: "
         "cut(1).dxf, cut(2).dxf, cut(3).dxf."},
        {numbered_files_stopped_text("/d/cut.dxf", 9, files({1, 2, 3, 4, 5, 6, 7, 8})),
         "Files of this export written (8 of 9): cut(1).dxf, cut(2).dxf, cut(3).dxf, cut(4).dxf, cut(5).dxf, "
         "…, cut(8).dxf. Files of this export not written (1 of 9), any earlier files of their names left as "
         "they were: cut(9).dxf."},
    };
    for (const auto& [said, expected] : cases)
        EXPECT_EQ(said, expected);
}

// The answer to the question holds for the files it named: a numbered file
// that came since is asked about again; one gone since is not.
TEST(NumberedFiles, FilesThatCameWhileTheQuestionStoodAreAskedAbout)
{
    const t_numbered_files asked{{"cut(1).dxf", "cut(2).dxf"}, {"cut(4).dxf"}};
    const struct
    {
        const char* what;
        t_numbered_files now;
        bool ask_again;
    } cases[] = {
        {"the same files", asked, false},
        {"one replaced gone", {{"cut(2).dxf"}, {"cut(4).dxf"}}, false},
        {"all gone", {{}, {}}, false},
        {"one more to replace", {{"cut(1).dxf", "cut(2).dxf", "cut(3).dxf"}, {"cut(4).dxf"}}, true},
        {"one more left beside", {{"cut(1).dxf", "cut(2).dxf"}, {"cut(4).dxf", "cut(5).dxf"}}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(holds_files_not_asked_about(c.now, asked), c.ask_again) << c.what;
    EXPECT_TRUE(holds_files_not_asked_about(asked, {{}, {}})) << "nothing asked about";
}
