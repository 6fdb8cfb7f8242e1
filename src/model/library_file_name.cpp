/*
 * Tests a name from data and appends it to a folder text only if it passes.
 */
#include "model/library_file_name.h"

bool is_plain_file_name(const std::string& name)
{
    // The ".." test matches anywhere, so "a..b" is refused too.
    return !name.empty() && name != "." && name.find_first_of("/\\") == std::string::npos &&
           name.find("..") == std::string::npos && name.find('\0') == std::string::npos;
}

std::string library_file_path(const std::string& folder, const std::string& name)
{
    return is_plain_file_name(name) ? folder + name : std::string();
}
