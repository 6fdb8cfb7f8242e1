// The version text a server publishes, as the update check parses and
// compares it.

#include "fuzz_input.h"

#include "app/version_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    int32_t v[4] = {0, 0, 0, 0};
    if (parse_version_text(text.c_str(), v[0], v[1], v[2], v[3]))
    {
        is_version_newer(v[0], v[1], v[2], v[3], 2021, 1, 1, 0);
        version_text(v[0], v[1], v[2], v[3]);
    }
    return 0;
}
