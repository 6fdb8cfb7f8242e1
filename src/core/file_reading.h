#pragma once
// Reading the user's files so that a caller can tell a file that is not there
// from one that is there but does not read: start-up keeps the defaults in
// both cases, but only a missing file may later be written over without
// losing anything the user had.

#include <pugixml.hpp>

#include <cstddef>
#include <functional>
#include <string>

enum class t_file_status
{
    read,
    // Nothing at the path.
    missing,
    // Something is at the path but it is not a readable file of the expected
    // kind: a folder or a device, a file without permission, one that does
    // not parse, or one with a line that does not read.
    unreadable
};

struct t_file_result
{
    t_file_status status = t_file_status::read;
    // The line of a text file that was refused, from 1; 0 when the refusal
    // is about the file as a whole.
    int line = 0;
    // For the user: the path and what was wrong, empty when the file read.
    std::string message;
    // For the user when the file read but something in it had to be changed
    // to be kept (the path, the line and what); empty otherwise.
    std::string notice;

    explicit operator bool() const { return status == t_file_status::read; }
    bool is_missing() const { return status == t_file_status::missing; }

    static t_file_result unreadable_file(const std::string& path, const std::string& reason, int line = 0);
};

// The whole content of a regular file. A folder, a device or a pipe is
// refused without being read, so a path to one never blocks or runs forever.
t_file_result read_file_bytes(const std::string& path, std::string& bytes);
// The same handed over a block at a time, until `take` says false; a file
// need not be held whole to be looked through.
t_file_result read_file_blocks(const std::string& path,
                               const std::function<bool(const char*, std::size_t)>& take);

// The document of an XML file; a parse error names its line.
t_file_result load_xml_file(const std::string& path, pugi::xml_document& document);
