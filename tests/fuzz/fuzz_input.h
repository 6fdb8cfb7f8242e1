#pragma once
// The readers under fuzzing take a path, as the program hands them the
// user's files: each input goes to a file of this process, rewritten for
// every run.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

inline std::string fuzz_input_file(const uint8_t* data, std::size_t size, const char* extension)
{
    static const std::string path =
        "/tmp/quil_fuzz_" + std::to_string(static_cast<long>(getpid())) + "." + extension;
    if (std::FILE* file = std::fopen(path.c_str(), "wb"))
    {
        if (size > 0)
            std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    return path;
}
