#pragma once
// Files for the data model's tests: a private temporary folder removed with
// everything in it, and whole-file reads and writes.

#include <gtest/gtest.h>

#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// Without a folder of its own the test fails at once: it never works in, nor
// empties, a folder it did not make.
struct model_temp_folder
{
    std::string path;
    model_temp_folder()
    {
        std::string pattern = testing::TempDir() + "quil_model_XXXXXX";
        if (const char* made = mkdtemp(pattern.data()))
            path = made;
        else
            ADD_FAILURE() << "no temporary folder could be made from " << pattern;
    }
    ~model_temp_folder()
    {
        if (path.empty())
            return;
        DIR* dir = opendir(path.c_str());
        while (dirent* entry = dir ? readdir(dir) : nullptr)
            if (entry->d_name[0] != '.')
                unlink((path + "/" + entry->d_name).c_str());
        if (dir)
            closedir(dir);
        rmdir(path.c_str());
    }
    // Under a folder that could not be made, a name that cannot be created
    // either, so that the test's own checks fail too instead of writing
    // elsewhere.
    std::string file(const std::string& name) const
    {
        return (path.empty() ? std::string("/nonexistent/quil_model") : path) + "/" + name;
    }
};

inline std::string read_whole_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void write_whole_file(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// The path of a fixture below tests/data/model.
inline std::string model_fixture(const std::string& name)
{
    const char* root = std::getenv("QUIL_TEST_DATA");
    return std::string(root ? root : "tests/data") + "/model/" + name;
}
