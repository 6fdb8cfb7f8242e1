// The loaders start-up and the file commands use tell a missing file from one
// that is there but does not read, and neither changes what they load into.

#include "model/project_file.h"

#include "model_test_files.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

namespace
{
struct loader
{
    const char* what;
    const char* good; // a document the loader reads
    // Loads into records that hold a row labelled "kept" (or a kerf of 7) and
    // says whether they still hold it.
    std::function<t_file_result(const std::string& path, bool& kept)> load;
};

t_stock_list kept_stock()
{
    t_stock_list stock;
    stock.rows.resize(1);
    stock.rows[0].label.assign_text("kept");
    return stock;
}

t_parts_list kept_parts()
{
    t_parts_list parts;
    parts.rows.resize(1);
    parts.rows[0].label.assign_text("kept");
    parts.saved = 0;
    return parts;
}

std::vector<loader> loaders()
{
    return {
        {"stock file", "<data><stock><row/></stock></data>",
         [](const std::string& path, bool& kept)
         {
             t_stock_list stock = kept_stock();
             const t_file_result result = stock.load_file(path);
             kept = stock.count() == 1 && stock.rows[0].label.str() == "kept";
             return result;
         }},
        {"parts file", "<data><parts><row/></parts></data>",
         [](const std::string& path, bool& kept)
         {
             t_parts_list parts = kept_parts();
             const t_file_result result = parts.load_file(path);
             kept = parts.count() == 1 && parts.rows[0].label.str() == "kept" && parts.saved == 0;
             return result;
         }},
        {"technical parameters", "<data><technical_parameters/></data>",
         [](const std::string& path, bool& kept)
         {
             t_technical_parameters technical;
             technical.rectangular.cutter_thickness = t_fractional_number::from_int(7);
             const t_file_result result = technical.load_file(path);
             kept = t_fractional_number::equals_double(technical.rectangular.cutter_thickness, 7);
             return result;
         }},
        {"project", "<data/>",
         [](const std::string& path, bool& kept)
         {
             t_parts_list parts = kept_parts();
             t_stock_list stock = kept_stock();
             t_project_content content;
             content.parts = &parts;
             content.stock = &stock;
             t_project_load_choice choice;
             choice.parts = choice.stock = true;
             const t_file_result result = load_project_file(path, content, choice);
             kept = parts.count() == 1 && stock.count() == 1;
             return result;
         }},
        {"demand file", "<data/>",
         [](const std::string& path, bool& kept)
         {
             t_parts_list parts = kept_parts();
             t_component_ref_list components;
             const t_file_result result = load_demand_file(path, parts, components);
             kept = parts.count() == 1 && parts.saved == 0;
             return result;
         }},
    };
}
} // namespace

TEST(FileLoading, MissingIsToldFromUnreadableAndNeitherChangesTheRecords)
{
    model_temp_folder folder;
    ASSERT_EQ(mkdir(folder.file("folder.xml").c_str(), 0700), 0);
    ASSERT_EQ(mkfifo(folder.file("pipe.xml").c_str(), 0600), 0);
    const struct
    {
        const char* name;
        const char* bytes; // nullptr: nothing is written at the name
        t_file_status status;
    } files[] = {
        {"missing.xml", nullptr, t_file_status::missing},
        {"folder.xml", nullptr, t_file_status::unreadable},
        {"pipe.xml", nullptr, t_file_status::unreadable},
        {"empty.xml", "", t_file_status::unreadable},
        {"cut_short.xml", "<data><stock><row><length>1", t_file_status::unreadable},
        {"not_xml.xml", "length;width\n", t_file_status::unreadable},
        {"other_root.xml", "<settings><stock/><parts/><technical_parameters/></settings>",
         t_file_status::unreadable},
    };
    for (const loader& l : loaders())
    {
        SCOPED_TRACE(l.what);
        for (const auto& f : files)
        {
            SCOPED_TRACE(f.name);
            const std::string path = folder.file(f.name);
            if (f.bytes)
                write_whole_file(path, f.bytes);
            bool kept = false;
            const t_file_result result = l.load(path, kept);
            EXPECT_EQ(result.status, f.status);
            EXPECT_FALSE(result);
            EXPECT_NE(result.message.find(path), std::string::npos) << result.message;
            EXPECT_TRUE(kept);
        }
        const std::string path = folder.file("good.xml");
        write_whole_file(path, l.good);
        bool kept = true;
        const t_file_result result = l.load(path, kept);
        EXPECT_TRUE(result) << result.message;
        EXPECT_EQ(result.status, t_file_status::read);
        EXPECT_TRUE(result.message.empty());
    }

    // Of the lists, a file of the other list does not read either.
    write_whole_file(folder.file("parts.xml"), "<data><parts><row/></parts></data>");
    t_stock_list stock = kept_stock();
    EXPECT_EQ(stock.load_file(folder.file("parts.xml")).status, t_file_status::unreadable);
    write_whole_file(folder.file("stock.xml"), "<data><stock><row/></stock></data>");
    t_parts_list parts = kept_parts();
    EXPECT_EQ(parts.load_file(folder.file("stock.xml")).status, t_file_status::unreadable);
}

// The file commands tell the user why a save failed: each writer says it,
// naming the file, and a save into a folder (where no file can stand) leaves
// the folder alone.
TEST(FileSaving, AFailedSaveSaysWhyNamingTheFile)
{
    model_temp_folder folder;
    const std::string blocked = folder.file("blocked.xml");
    ASSERT_EQ(mkdir(blocked.c_str(), 0700), 0);
    t_parts_list parts = kept_parts();
    t_stock_list stock = kept_stock();
    const struct
    {
        const char* what;
        std::function<bool(const std::string&, std::string*)> save;
    } savers[] = {
        {"parts file", [&](const std::string& p, std::string* f) { return parts.save_file(p, f); }},
        {"parts csv", [&](const std::string& p, std::string* f) { return parts.write_csv(p, ';', '.', f); }},
        {"stock file", [&](const std::string& p, std::string* f) { return stock.save_file(p, f); }},
        {"project",
         [&](const std::string& p, std::string* f) {
             return save_project_file(p, t_project_content{&parts, nullptr, &stock}, f);
         }},
    };
    for (const auto& s : savers)
    {
        for (const std::string& path : {blocked, folder.file("no_such_folder/file.xml")})
        {
            std::string failure;
            EXPECT_FALSE(s.save(path, &failure)) << s.what;
            EXPECT_NE(failure.find(path), std::string::npos) << s.what << ": " << failure;
        }
        std::string failure = "untouched";
        EXPECT_TRUE(s.save(folder.file("good.xml"), &failure)) << s.what;
        EXPECT_EQ(failure, "untouched") << s.what;
    }
    struct stat status;
    ASSERT_EQ(stat(blocked.c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    rmdir(blocked.c_str());
}
