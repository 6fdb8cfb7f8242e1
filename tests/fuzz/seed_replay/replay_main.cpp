// The `main` of a fuzz target built without libFuzzer: every file named, and
// every regular file of every folder named, is handed to the target in name
// order, so that the test command holds the target's seeds to the properties
// it checks. A violation aborts, as under libFuzzer. No file at all is a
// failure: a misnamed seed folder would otherwise replay nothing and pass.
// The files the target wrote are removed at the end, and when it aborts
// (fuzz_input.h, fuzz_check.h).

#include "fuzz_input.h"

#include "core/file_reading.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size);

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i)
    {
        const fs::path given = argv[i];
        std::error_code error;
        if (fs::is_directory(given, error))
        {
            for (const fs::directory_entry& entry : fs::directory_iterator(given, error))
                if (entry.is_regular_file(error))
                    files.push_back(entry.path());
        }
        else if (fs::is_regular_file(given, error))
            files.push_back(given);
        if (error || !fs::exists(given))
        {
            std::fprintf(stderr, "%s: not a file or folder that reads\n", argv[i]);
            return 1;
        }
    }
    if (files.empty())
    {
        std::fprintf(stderr, "no input file\n");
        return 1;
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files)
    {
        std::string bytes;
        const t_file_result read = read_file_bytes(file.string(), bytes);
        if (!read)
        {
            std::fprintf(stderr, "%s\n", read.message.c_str());
            return 1;
        }
        // Named before it runs: a violation aborts with the file that caused it above.
        std::printf("%s\n", file.c_str());
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("%zu files replayed\n", files.size());
    return 0;
}
