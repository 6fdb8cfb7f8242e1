#pragma once
// Files of a library folder named from data (a picture's file name, a product
// name). Such a name comes from a file the user may have been sent, so it must
// name a file inside the folder: a name with a path separator or "..", and ".", are refused.

#include <string>

bool is_plain_file_name(const std::string& name);

// The folder text immediately followed by the name (the folder text ends with
// its separator), or "" when the name is not a plain file name.
std::string library_file_path(const std::string& folder, const std::string& name);
