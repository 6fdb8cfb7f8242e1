#pragma once
// A fresh folder under the system's temporary folder, removed with its
// content when the test ends, and small file helpers.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class t_temporary_folder
{
  public:
    t_temporary_folder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quil-test-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data()))
            path = made;
    }
    ~t_temporary_folder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    t_temporary_folder(const t_temporary_folder&) = delete;
    t_temporary_folder& operator=(const t_temporary_folder&) = delete;

    std::string operator/(const std::string& name) const
    {
        return (std::filesystem::path(path) / name).string();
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
