#pragma once
// Replacing a file so that it holds either its old bytes or the complete new
// ones, never a mix: the content goes to a temporary file in the same folder,
// is flushed to the disk and is then renamed over the target. On any failure
// the target is left as it was and the temporary file is removed.
//
// A symbolic link is followed and its final target replaced, so the link
// stays a link. Something at the path that is not a regular file (a folder,
// a device, a pipe) is never replaced: the save fails and leaves it alone.
//
// A file its user may not write is not replaced either; for root, who may
// write any file, that is a file whose permissions let no one write it. The
// new file keeps the old one's permissions, owner and group; where the
// process may not give it the owner, it keeps the group if it can, and the
// save fails rather than leave the owner a file they could not read.
//
// A temporary file is named after its target ("<target>.tmp-<pid>-<n>") and
// locked while its save runs. A save killed half-way leaves its temporary
// unlocked; the next save of the same target removes such leftovers, and
// only those.

#include <pugixml.hpp>

#include <cstdio>
#include <functional>
#include <string>

// `write_content` writes the whole content to the open temporary file and
// returns false to abandon the save. Returns true when the target holds it;
// otherwise `failure`, when given, says for the user what went wrong.
bool write_file_atomically(const std::string& path, const std::function<bool(std::FILE*)>& write_content,
                           std::string* failure = nullptr);

bool write_file_atomically(const std::string& path, const std::string& bytes, std::string* failure = nullptr);

// Why a save of `path` would be refused before it writes anything, as
// write_file_atomically says it; empty when the save would go ahead. It asks
// what the save asks: the link, what stands at the path, the permission to
// write it, a temporary file beside it (made and removed again) and the
// owner rule. For saves that come when asking is no longer possible, or
// that must know of every file before writing any.
std::string save_refusal(const std::string& path);

// The document with its declaration, indented with `indent` per level.
bool save_xml_file_atomically(const std::string& path, const pugi::xml_document& document,
                              const char* indent = "\t", std::string* failure = nullptr);

// Whether a file name is that of a temporary file of the target named
// `target_name` (both without their folder).
bool is_temporary_name_of(const std::string& name, const std::string& target_name);

// Removes every leftover temporary file of the folder, whatever its target:
// for folders of files named once and never saved again (the time-stamped
// stock backups), where no later save of the same target would find them.
// Temporaries that a running save holds stay.
void remove_stale_temporaries_of_folder(const std::string& folder);
