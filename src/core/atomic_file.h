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
#include <vector>

// `write_content` writes the whole content to the open temporary file and
// returns false to abandon the save. Returns true when the target holds it;
// otherwise `failure`, when given, says for the user what went wrong: for a
// write the system refused, the system's reason for the first write it
// refused (a full disk), whatever the writer made of it.
bool write_file_atomically(const std::string& path, const std::function<bool(std::FILE*)>& write_content,
                           std::string* failure = nullptr);

bool write_file_atomically(const std::string& path, const std::string& bytes, std::string* failure = nullptr);

// Files that must be replaced together or not at all (the sheets of one plan
// in numbered files): each is written to its temporary file as
// write_file_atomically writes it, and none is replaced before every one is
// whole. Each path may be written once.
class t_atomic_file_set
{
  public:
    t_atomic_file_set() = default;
    t_atomic_file_set(const t_atomic_file_set&) = delete;
    t_atomic_file_set& operator=(const t_atomic_file_set&) = delete;
    // The temporary files of a set not replaced are removed.
    ~t_atomic_file_set();

    // The content of the file at `path`, written to a temporary file beside
    // it. False, with `failure` said as write_file_atomically says it, when
    // it cannot be; the set is then abandoned: every temporary file of it is
    // removed and no file is replaced.
    bool write(const std::string& path, const std::function<bool(std::FILE*)>& write_content,
               std::string* failure = nullptr);
    bool write(const std::string& path, const std::string& bytes, std::string* failure = nullptr);

    // Replaces every file written by its temporary file, each checked again
    // first as its save checked it (it may have changed since). A rename
    // can still fail; the files replaced before it are then put back, each
    // with its earlier bytes, or removed where there was none. A file system
    // that cannot swap two files (renameat2's exchange) cannot have a file
    // put back: `replaced` then receives the files that keep their new
    // bytes all the same, in the order written, to be told.
    bool replace_all(std::string* failure = nullptr, std::vector<std::string>* replaced = nullptr);

  private:
    struct t_entry
    {
        std::string path;
        // The file the path finally names, and its temporary file beside it.
        std::string target;
        std::string temporary;
        // Holds the temporary file's lock until the set is done with it; -1
        // once closed.
        int lock_fd = -1;
    };
    void abandon();

    // The temporary files that stay open, and locked, until the set is done.
    static constexpr std::size_t max_locked_temporaries = 16;
    std::vector<t_entry> entries_;
};

// For tests of a full disk without one: while an object of this class lives,
// the saves of files inside `folder` may write `room` bytes more between
// them, as a small file system mounted there would take; a write past that
// fails as the system fails it on a full disk (ENOSPC). Temporary files take
// room; the files they replace give none back. One at a time.
class t_simulated_disk_room
{
  public:
    t_simulated_disk_room(const std::string& folder, long long room);
    t_simulated_disk_room(const t_simulated_disk_room&) = delete;
    t_simulated_disk_room& operator=(const t_simulated_disk_room&) = delete;
    ~t_simulated_disk_room();
};

// Why a save of `path` would be refused before it writes anything, as
// write_file_atomically says it; empty when the save would go ahead. It asks
// what the save asks: the link, what stands at the path, the permission to
// write it, a temporary file beside it (made and removed again) and the
// owner rule; not whether the disk has room, which only the write finds
// out. For saves that must know of every file before writing any.
std::string save_refusal(const std::string& path);

// The reason alone of a `failure` that a save of `path` gave, for a message
// that names the file itself; the failure whole when it is not one a save
// of `path` gave.
std::string save_failure_reason(const std::string& path, const std::string& failure);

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
