#pragma once
// Replacing a file so that it holds either its old bytes or the complete new
// ones, never a mix: the content goes to a temporary file in the same folder,
// is flushed to the disk and is then renamed over the target. On any failure
// the target is left as it was and the temporary file is removed.

#include <pugixml.hpp>

#include <cstdio>
#include <functional>
#include <string>

// `write_content` writes the whole content to the open temporary file and
// returns false to abandon the save. Returns true when the target holds it.
bool write_file_atomically(const std::string& path, const std::function<bool(std::FILE*)>& write_content);

bool write_file_atomically(const std::string& path, const std::string& bytes);

// The document with its declaration, indented with `indent` per level.
bool save_xml_file_atomically(const std::string& path, const pugi::xml_document& document,
                              const char* indent = "\t");
