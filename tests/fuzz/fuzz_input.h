#pragma once
// The readers under fuzzing take a path, as the program hands them the
// user's files: each input goes to a file of this process, rewritten for
// every run.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

// Every file of this process starts so; no other process's does.
inline std::string fuzz_file_stem()
{
    return "quil_fuzz_" + std::to_string(static_cast<long>(getpid()));
}

inline void fuzz_remove_files();

inline std::string fuzz_input_file(const uint8_t* data, std::size_t size, const char* extension)
{
    // A run ends by exit() (libFuzzer's at its time or run limit, the seed
    // replay's at its end), and leaves none of its files behind.
    static const bool removed_at_exit = std::atexit(fuzz_remove_files) == 0;
    (void)removed_at_exit;
    static const std::string path = "/tmp/" + fuzz_file_stem() + "." + extension;
    if (std::FILE* file = std::fopen(path.c_str(), "wb"))
    {
        if (size > 0)
            std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    return path;
}

// A further file of this process for what a target writes, `name` telling
// apart the files of one run.
inline std::string fuzz_output_file(const std::string& name)
{
    return "/tmp/" + fuzz_file_stem() + "_" + name;
}

// The files of this process, for a run that ends.
inline void fuzz_remove_files()
{
    const std::string stem = fuzz_file_stem();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/tmp", error))
    {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, stem.size(), stem) == 0 && name.size() > stem.size() &&
            (name[stem.size()] == '.' || name[stem.size()] == '_'))
            std::filesystem::remove(entry.path(), error);
    }
}
