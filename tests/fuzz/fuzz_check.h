#pragma once
// A property a fuzz target holds its reader to beyond not crashing: when it
// does not hold, what differed is printed with its bytes escaped, the files
// the run wrote are removed and the process aborts, which libFuzzer keeps as
// a finding (the input itself among its findings) and the seed replay of the
// test command counts as a failure (naming the seed file).

#include "fuzz_input.h"

#include "core/file_reading.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>

// Bytes as a C string literal would hold them, so that a line end, a byte
// order mark or a byte of another code page shows for what it is.
inline std::string fuzz_escaped(const std::string& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (const char c : bytes)
    {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n')
            text += "\\n";
        else if (c == '\r')
            text += "\\r";
        else if (c == '\t')
            text += "\\t";
        else if (c == '\\' || c == '"')
            text += std::string("\\") + c;
        else if (byte < 0x20 || byte > 0x7E)
            text += std::string("\\x") + digits[byte >> 4] + digits[byte & 0xF];
        else
            text += c;
    }
    return text;
}

// The start of a file's bytes, escaped, enough to see its form.
inline std::string fuzz_excerpt(const std::string& bytes)
{
    const std::size_t shown = 400;
    if (bytes.size() <= shown)
        return "\"" + fuzz_escaped(bytes) + "\"";
    return "\"" + fuzz_escaped(bytes.substr(0, shown)) + "\"... (" + std::to_string(bytes.size()) + " bytes)";
}

[[noreturn]] inline void fuzz_violation(const std::string& what)
{
    std::fprintf(stderr, "%s\n", what.c_str());
    std::fflush(stderr);
    fuzz_remove_files();
    std::abort();
}

// Two texts that must be equal. A long one is shown from a little before
// the first byte that differs, which is where a reader looks.
inline void fuzz_check_same(const std::string& what, const std::string& first, const std::string& second)
{
    if (first == second)
        return;
    const std::size_t shown = 160;
    const std::size_t differs = static_cast<std::size_t>(
        std::mismatch(first.begin(), first.begin() + std::min(first.size(), second.size()), second.begin())
            .first -
        first.begin());
    const std::size_t from = differs > shown / 2 ? differs - shown / 2 : 0;
    const auto excerpt = [&](const std::string& text)
    {
        return (from > 0 ? "..." : "") + fuzz_escaped(text.substr(from, shown)) +
               (text.size() > from + shown ? "..." : "");
    };
    fuzz_violation(what + " differ at byte " + std::to_string(differs) + " (of " +
                   std::to_string(first.size()) + " and " + std::to_string(second.size()) +
                   "):\n  first:  \"" + excerpt(first) + "\"\n  second: \"" + excerpt(second) + "\"");
}

inline void fuzz_check(bool holds, const std::string& what)
{
    if (!holds)
        fuzz_violation(what);
}

// A file the target wrote, which must read.
inline std::string fuzz_written_bytes(const std::string& path)
{
    std::string bytes;
    const t_file_result result = read_file_bytes(path, bytes);
    fuzz_check(static_cast<bool>(result), "The file written does not read back: " + result.message);
    return bytes;
}
