#include "core/atomic_file.h"
#include "core/xml_values.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
struct temp_folder
{
    std::string path;
    temp_folder()
    {
        char pattern[] = "/tmp/quil_atomic_XXXXXX";
        path = mkdtemp(pattern);
    }
    ~temp_folder()
    {
        DIR* dir = opendir(path.c_str());
        while (dirent* entry = dir ? readdir(dir) : nullptr)
            if (entry->d_name[0] != '.')
                unlink((path + "/" + entry->d_name).c_str());
        if (dir)
            closedir(dir);
        rmdir(path.c_str());
    }
    int entries() const
    {
        int n = 0;
        DIR* dir = opendir(path.c_str());
        while (dirent* entry = dir ? readdir(dir) : nullptr)
            n += entry->d_name[0] != '.';
        if (dir)
            closedir(dir);
        return n;
    }
};

std::string read_all(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}
} // namespace

TEST(AtomicFile, ReplacesWholeFileOrLeavesItByteIdentical)
{
    temp_folder folder;
    const std::string path = folder.path + "/stock.xml";
    ASSERT_TRUE(write_file_atomically(path, std::string("old content")));
    EXPECT_EQ(read_all(path), "old content");

    // A writer that fails half-way: the old file stays, no temporary is left.
    EXPECT_FALSE(write_file_atomically(path, [](std::FILE* f) {
        std::fputs("half", f);
        return false;
    }));
    EXPECT_EQ(read_all(path), "old content");
    EXPECT_EQ(folder.entries(), 1);

    pugi::xml_document doc;
    doc.append_child("data").append_child("x").text().set("1");
    ASSERT_TRUE(save_xml_file_atomically(path, doc));
    EXPECT_EQ(read_all(path), "<?xml version=\"1.0\"?>\n<data>\n\t<x>1</x>\n</data>\n");
    EXPECT_EQ(folder.entries(), 1);
}

TEST(AtomicFile, UnwritableFolderReportsFailure)
{
    EXPECT_FALSE(write_file_atomically("/nonexistent_folder_quil/file.xml", std::string("x")));
}

TEST(XmlValues, ReadersGiveDefaultsAndSaturate)
{
    pugi::xml_document doc;
    pugi::xml_node data = doc.append_child("data");
    write_xml_int(data, "count", -1);
    write_xml_real(data, "price", 12.5);
    write_xml_flag(data, "use_it", true);
    write_xml_text(data, "label", "Oak");
    data.append_child("huge").text().set("99999999999");
    EXPECT_EQ(read_xml_int(data, "count", 7), -1);
    EXPECT_EQ(read_xml_int(data, "missing", 7), 7);
    EXPECT_EQ(read_xml_int(data, "huge", 0), 2147483647);
    EXPECT_DOUBLE_EQ(read_xml_real(data, "price", 0), 12.5);
    EXPECT_STREQ(data.child("price").text().get(), "12.500000");
    EXPECT_TRUE(read_xml_flag(data, "use_it", false));
    EXPECT_STREQ(read_xml_text(data, "label", t_cstring("")).c_str(), "Oak");
    EXPECT_STREQ(read_xml_text(data, "nothing", t_cstring("dflt")).c_str(), "dflt");
}
