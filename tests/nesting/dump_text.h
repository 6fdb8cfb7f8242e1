#pragma once
// The text a dump writes to a file, for the nester's dump tests.

#include <cstdio>
#include <string>

template <typename Dump> std::string dump_text(const Dump& dump)
{
    std::FILE* file = std::tmpfile();
    if (file == nullptr)
        return "";
    dump(file);
    std::string text(static_cast<size_t>(std::ftell(file)), '\0');
    std::rewind(file);
    const size_t read = std::fread(text.data(), 1, text.size(), file);
    text.resize(read);
    std::fclose(file);
    return text;
}

inline int count_of(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}
