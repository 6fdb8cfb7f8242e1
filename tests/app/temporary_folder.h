#pragma once
// A fresh folder under the system's temporary folder, removed with its
// content when the test ends, and small file helpers.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Without a folder of its own the test fails at once: it never works in, nor
// removes, a folder it did not make.
class t_temporary_folder
{
  public:
    t_temporary_folder()
    {
        std::error_code failure;
        const std::filesystem::path system = std::filesystem::temp_directory_path(failure);
        std::string pattern = (system / "quil-test-XXXXXX").string();
        if (char* made = failure ? nullptr : mkdtemp(pattern.data()))
            path = made;
        else
            ADD_FAILURE() << "no temporary folder could be made from " << pattern;
    }
    ~t_temporary_folder()
    {
        if (path.empty())
            return;
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    t_temporary_folder(const t_temporary_folder&) = delete;
    t_temporary_folder& operator=(const t_temporary_folder&) = delete;

    // Under a folder that could not be made, a name that cannot be created
    // either, so that the test's own checks fail too instead of writing into
    // the working folder.
    std::string operator/(const std::string& name) const
    {
        return (std::filesystem::path(path.empty() ? "/nonexistent/quil-test" : path) / name).string();
    }

    std::string path;
};

inline void write_text_file(const std::string& path, const std::string& bytes)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string read_text_file(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The files of a folder whose names begin with `prefix`.
inline int count_files_starting_with(const std::string& folder, const std::string& prefix)
{
    int count = 0;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        if (entry.path().filename().string().rfind(prefix, 0) == 0)
            ++count;
    return count;
}
