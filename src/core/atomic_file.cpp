#include "core/atomic_file.h"

#include "core/text_helpers.h"

#include "texts/text_format.h"
#include "texts/ui_texts.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <mutex>
#include <pwd.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
const char temporary_marker[] = ".tmp-";

std::string folder_of(const std::string& path)
{
    const std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string name_of(const std::string& path)
{
    const std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool fail(std::string* failure, const std::string& path, const std::string& reason)
{
    if (failure)
        *failure = fill_text(txt_was_not_saved, {quoted_text(path), reason});
    return false;
}

bool same_file(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The file a path finally names when every symbolic link on the way is
// followed; a relative link target counts from the link's own folder. Only
// the last name needs following: the temporary file goes beside it, and a
// rename inside a folder reached through a linked folder stays in that folder.
bool resolve_links(const std::string& path, std::string& target, std::string* failure)
{
    target = path;
    for (int hops = 0; hops < 40; ++hops)
    {
        struct stat status;
        if (lstat(target.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return true;
        std::string link(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 4095) + 1, '\0');
        const ssize_t length = readlink(target.c_str(), &link[0], link.size());
        if (length < 0 || static_cast<std::size_t>(length) >= link.size())
            return fail(failure, path, txt_its_link_cannot_be_followed);
        link.resize(static_cast<std::size_t>(length));
        target = link[0] == '/' ? link : folder_of(target) + "/" + link;
    }
    return fail(failure, path, std::strerror(ELOOP));
}

// Something at the target must be a regular file; nothing there is fine.
bool may_replace(const std::string& path, const std::string& target, std::string* failure)
{
    struct stat status;
    if (lstat(target.c_str(), &status) != 0)
        return errno == ENOENT || fail(failure, path, std::strerror(errno));
    if (S_ISDIR(status.st_mode))
        return fail(failure, path, txt_it_is_a_folder_not_a_file);
    if (!S_ISREG(status.st_mode))
        return fail(failure, path, txt_it_is_not_a_regular_file);
    return true;
}

// A rename needs only the right to write the folder, so a file its user may
// not write would be replaced all the same; editors refuse there, and so
// does a save. Root may write any file: for root a file is read-only when
// its permissions let no one write it.
bool may_write(const std::string& path, const std::string& target, std::string* failure)
{
    struct stat status;
    if (stat(target.c_str(), &status) != 0)
        return true;
    if (geteuid() == 0)
        return (status.st_mode & 0222) != 0 || fail(failure, path, txt_it_is_read_only);
    if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0)
        return true;
    return fail(failure, path,
                errno == EACCES || errno == EPERM ? txt_it_is_read_only : std::strerror(errno));
}

// Whether the user `owner` belongs to the group `group`. A user the system
// does not know belongs to no group.
bool is_member_of(uid_t owner, gid_t group)
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    struct passwd entry;
    struct passwd* found = nullptr;
    if (getpwuid_r(owner, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
        return false;
    if (found->pw_gid == group)
        return true;
    std::vector<gid_t> groups(64);
    for (int attempt = 0; attempt < 4; ++attempt)
    {
        int count = static_cast<int>(groups.size());
        if (getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) >= 0)
        {
            groups.resize(static_cast<std::size_t>(count));
            for (gid_t member_of : groups)
                if (member_of == group)
                    return true;
            return false;
        }
        groups.resize(static_cast<std::size_t>(count > static_cast<int>(groups.size()) ? count : 2 * count));
    }
    return false;
}

// Gives the new file the owner and group of the one it replaces, and its
// permissions after them, since a change of owner clears the set-id bits.
// Only root may give a file away; an ordinary user may still give it the
// old group when they belong to it. Returns false when the old file's
// owner, no longer the new one's, could not read what replaces their file
// (root reads any file).
bool keep_owner_and_mode(int fd, const struct stat& old_status)
{
    if (fchown(fd, old_status.st_uid, old_status.st_gid) != 0)
        fchown(fd, static_cast<uid_t>(-1), old_status.st_gid);
    fchmod(fd, old_status.st_mode & 07777);
    struct stat now;
    if (fstat(fd, &now) != 0)
        return false;
    if (now.st_uid == old_status.st_uid || old_status.st_uid == 0)
        return true;
    return (now.st_mode & S_IROTH) != 0 ||
           ((now.st_mode & S_IRGRP) != 0 && is_member_of(old_status.st_uid, now.st_gid));
}

// Takes the lock that marks a temporary file as in use, unless another
// holder has it; the file must still be the one at the path, since a
// cleaner may have removed it before the lock was taken.
bool lock_temporary(int fd, const std::string& temporary)
{
    struct stat opened;
    struct stat named;
    return flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &opened) == 0 &&
           lstat(temporary.c_str(), &named) == 0 && same_file(opened, named);
}

// A new locked file beside the target, created exclusively so that two saves
// never share a temporary file. The mode honours the umask like any new file.
int create_temporary(const std::string& target, std::string& temporary)
{
    static std::atomic<unsigned> serial{0};
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        temporary = target + temporary_marker + std::to_string(getpid()) + "-" + std::to_string(serial++);
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return -1;
        if (fd < 0)
            continue;
        if (lock_temporary(fd, temporary))
            return fd;
        close(fd);
    }
    errno = EEXIST;
    return -1;
}

// Removes the temporary files of the folder that no running save holds and
// whose names `matches` accepts.
void remove_unheld_temporaries(const std::string& folder,
                               const std::function<bool(const std::string&)>& matches)
{
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = readdir(dir))
    {
        if (!matches(entry->d_name))
            continue;
        const std::string candidate = folder + "/" + entry->d_name;
        const int fd = open(candidate.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat status;
        if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && lock_temporary(fd, candidate))
            unlink(candidate.c_str());
        close(fd);
    }
    closedir(dir);
}

// Removes the temporary files of the target that no running save holds.
void remove_stale_temporaries(const std::string& target)
{
    const std::string target_name = name_of(target);
    remove_unheld_temporaries(folder_of(target), [&target_name](const std::string& name)
                              { return is_temporary_name_of(name, target_name); });
}

void sync_folder(const std::string& path)
{
    const int fd = open(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    fsync(fd); // best effort: the rename itself has already happened
    close(fd);
}

bool all_digits(const std::string& text)
{
    if (text.empty())
        return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

} // namespace

bool is_temporary_name_of(const std::string& name, const std::string& target_name)
{
    const std::string prefix = target_name + temporary_marker;
    if (name.compare(0, prefix.size(), prefix) != 0)
        return false;
    const std::string rest = name.substr(prefix.size());
    const std::string::size_type dash = rest.find('-');
    return dash != std::string::npos && all_digits(rest.substr(0, dash)) && all_digits(rest.substr(dash + 1));
}

void remove_stale_temporaries_of_folder(const std::string& folder)
{
    remove_unheld_temporaries(folder,
                              [](const std::string& name)
                              {
                                  const std::string::size_type marker = name.rfind(temporary_marker);
                                  return marker != std::string::npos && marker > 0 &&
                                         is_temporary_name_of(name, name.substr(0, marker));
                              });
}

namespace
{
// What a save checks before it writes anything: the file the path finally
// names (`target`) may be replaced by its user.
bool may_save(const std::string& path, std::string& target, std::string* failure)
{
    return resolve_links(path, target, failure) && may_replace(path, target, failure) &&
           may_write(path, target, failure);
}

// The temporary file that takes the content, beside `target`, locked and
// given what it keeps of the file it replaces; -1 when the save cannot go
// on. What a folder or the owner rule allow is known only by trying, so a
// check before the save makes this file too.
int open_temporary(const std::string& path, const std::string& target, std::string& temporary,
                   std::string* failure)
{
    const int fd = create_temporary(target, temporary);
    if (fd < 0)
    {
        fail(failure, path, std::string(txt_no_temporary_file_beside_it) + " " + std::strerror(errno));
        return -1;
    }
    struct stat old_status;
    if (stat(target.c_str(), &old_status) == 0 && S_ISREG(old_status.st_mode) &&
        !keep_owner_and_mode(fd, old_status))
    {
        unlink(temporary.c_str());
        close(fd);
        fail(failure, path, txt_its_owner_could_not_read_it);
        return -1;
    }
    return fd;
}
} // namespace

std::string save_refusal(const std::string& path)
{
    std::string target;
    std::string temporary;
    std::string failure;
    if (!may_save(path, target, &failure))
        return failure;
    const int fd = open_temporary(path, target, temporary, &failure);
    if (fd >= 0)
    {
        unlink(temporary.c_str());
        close(fd);
    }
    return failure;
}

namespace
{
// The room a test gives the saves of one folder (t_simulated_disk_room).
struct t_simulated_room
{
    std::mutex lock;
    std::atomic<bool> active{false};
    std::string folder;
    long long room = 0;
} simulated_room;

bool inside_simulated_folder(const std::string& target)
{
    if (!simulated_room.active)
        return false;
    const std::lock_guard<std::mutex> held(simulated_room.lock);
    const std::string& folder = simulated_room.folder;
    return target.compare(0, folder.size(), folder) == 0 && target.size() > folder.size() &&
           (target[folder.size()] == '/' || folder.back() == '/');
}

// How much of `size` bytes the simulated disk still takes, taken from its
// room; all of them when no test limits it.
std::size_t take_simulated_room(std::size_t size)
{
    const std::lock_guard<std::mutex> held(simulated_room.lock);
    if (!simulated_room.active)
        return size;
    const std::size_t taken = std::min(size, static_cast<std::size_t>(std::max(simulated_room.room, 0LL)));
    simulated_room.room -= static_cast<long long>(taken);
    return taken;
}

// The stream a writer fills, written straight to the temporary file. The C
// library's own stream forgets why a write failed once the writer has gone
// on (it says only that one did), and a writer that notices says no more
// than that its content was not written: the reason of the first write the
// system refused is kept here for the message.
struct t_temporary_stream
{
    int fd;
    bool simulated;
    int first_error = 0;

    static ssize_t write(void* cookie, const char* data, std::size_t size)
    {
        auto& stream = *static_cast<t_temporary_stream*>(cookie);
        std::size_t done = 0;
        while (done < size)
        {
            std::size_t chunk = size - done;
            if (stream.simulated && (chunk = take_simulated_room(chunk)) == 0)
            {
                errno = ENOSPC;
                return stream.refused(done);
            }
            const ssize_t written = ::write(stream.fd, data + done, chunk);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
            {
                if (written == 0)
                    errno = EIO;
                return stream.refused(done);
            }
            done += static_cast<std::size_t>(written);
        }
        return static_cast<ssize_t>(done);
    }

    // A short count marks the stream as failed; the C library asks for no
    // negative one.
    ssize_t refused(std::size_t done)
    {
        if (first_error == 0)
            first_error = errno;
        return static_cast<ssize_t>(done);
    }
};

std::string writing_failed(int error)
{
    return std::string(txt_writing_failed) + " " + std::strerror(error);
}

// Writes the content to the temporary file open at `fd` and makes it reach
// the disk; empty when it has, else why not.
std::string write_temporary(int fd, bool simulated, const std::function<bool(std::FILE*)>& write_content)
{
    t_temporary_stream stream{fd, simulated};
    cookie_io_functions_t functions{};
    functions.write = &t_temporary_stream::write;
    std::FILE* file = fopencookie(&stream, "w", functions);
    if (file == nullptr)
        return writing_failed(errno);
    const bool content = write_content(file);
    const bool flushed = std::fflush(file) == 0 && !std::ferror(file);
    std::fclose(file);
    if (stream.first_error != 0)
        return writing_failed(stream.first_error);
    if (!content)
        return txt_its_content_could_not_be_written;
    if (!flushed)
        return writing_failed(EIO);
    if (fsync(fd) != 0)
        return writing_failed(errno);
    return std::string();
}

bool exists(const std::string& path)
{
    struct stat status;
    return lstat(path.c_str(), &status) == 0;
}

// How a file of a set was replaced, and so how it is put back.
enum class t_replaced
{
    // Swapped with its temporary file, which now holds the earlier bytes.
    swapped,
    // Renamed to a name nothing stood at: put back by removing it.
    created,
    // Renamed over the earlier file, which is gone.
    for_good
};

// A file system that cannot swap or refuses to replace nothing says so
// thus; any other error is the rename's own.
bool unsupported(int error)
{
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

// Renames `temporary` to `target`, in the way that lets it be put back
// where `undoable` asks for one; false with errno set when it failed.
bool rename_into_place(const std::string& temporary, const std::string& target, bool undoable,
                       t_replaced& how)
{
    how = t_replaced::for_good;
    if (undoable && exists(target))
    {
        if (renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0)
        {
            how = t_replaced::swapped;
            return true;
        }
        if (!unsupported(errno))
            return false;
    }
    else if (undoable)
    {
        // Something made at the name since the check is not replaced
        // unasked, nor removed again when the set is put back.
        if (renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
        {
            how = t_replaced::created;
            return true;
        }
        if (!unsupported(errno))
            return false;
        how = t_replaced::created;
    }
    return std::rename(temporary.c_str(), target.c_str()) == 0;
}
} // namespace

t_atomic_file_set::~t_atomic_file_set()
{
    abandon();
}

void t_atomic_file_set::abandon()
{
    for (const t_entry& entry : entries_)
    {
        unlink(entry.temporary.c_str());
        if (entry.lock_fd >= 0)
            close(entry.lock_fd);
    }
    entries_.clear();
}

bool t_atomic_file_set::write(const std::string& path, const std::function<bool(std::FILE*)>& write_content,
                              std::string* failure)
{
    t_entry entry;
    entry.path = path;
    if (!may_save(path, entry.target, failure))
    {
        abandon();
        return false;
    }
    remove_stale_temporaries(entry.target);
    // The lock lives on this descriptor until the set is done with the file.
    entry.lock_fd = open_temporary(path, entry.target, entry.temporary, failure);
    if (entry.lock_fd < 0)
    {
        abandon();
        return false;
    }
    entries_.push_back(entry);
    const std::string reason =
        write_temporary(entry.lock_fd, inside_simulated_folder(entry.target), write_content);
    if (!reason.empty())
    {
        abandon();
        return fail(failure, path, reason);
    }
    // Every file held open counts against the process's limit, which the
    // numbered files of a plan of a thousand sheets would reach: past the
    // first few, a whole temporary file is closed, and so unlocked. A save
    // that took it for a leftover and removed it meanwhile makes its rename
    // fail, and the set is put back.
    if (entries_.size() > max_locked_temporaries)
    {
        close(entries_.back().lock_fd);
        entries_.back().lock_fd = -1;
    }
    return true;
}

bool t_atomic_file_set::write(const std::string& path, const std::string& bytes, std::string* failure)
{
    return write(
        path,
        [&bytes](std::FILE* file)
        { return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size(); },
        failure);
}

bool t_atomic_file_set::replace_all(std::string* failure, std::vector<std::string>* replaced)
{
    // What stands at each target now is what is replaced: a file made
    // read-only, removed and replaced, or given to another since its
    // temporary file was made is refused as its save would refuse it.
    for (const t_entry& entry : entries_)
        if (!may_replace(entry.path, entry.target, failure) || !may_write(entry.path, entry.target, failure))
        {
            abandon();
            return false;
        }
    // Each rename but the last may have to be put back when a later one
    // fails; the last has none after it.
    std::vector<t_replaced> done;
    for (std::size_t i = 0; i < entries_.size(); ++i)
    {
        const t_entry& entry = entries_[i];
        t_replaced how = t_replaced::for_good;
        if (rename_into_place(entry.temporary, entry.target, i + 1 < entries_.size(), how))
        {
            done.push_back(how);
            continue;
        }
        const std::string reason =
            std::string(txt_the_file_could_not_be_replaced) + " " + std::strerror(errno);
        for (std::size_t k = done.size(); k-- > 0;)
        {
            const t_entry& back = entries_[k];
            const bool put_back = done[k] == t_replaced::swapped
                                      ? renameat2(AT_FDCWD, back.temporary.c_str(), AT_FDCWD,
                                                  back.target.c_str(), RENAME_EXCHANGE) == 0
                                      : done[k] == t_replaced::created && unlink(back.target.c_str()) == 0;
            if (!put_back && replaced)
                replaced->insert(replaced->begin(), back.path);
        }
        const std::string path = entry.path;
        abandon();
        return fail(failure, path, reason);
    }
    // A file in each folder, whose entries then reach the disk.
    std::vector<std::string> in_folders;
    for (const t_entry& entry : entries_)
        if (std::none_of(in_folders.begin(), in_folders.end(),
                         [&entry](const std::string& other)
                         { return folder_of(other) == folder_of(entry.target); }))
            in_folders.push_back(entry.target);
    // Swapped temporary files hold the earlier bytes, no longer wanted.
    abandon();
    for (const std::string& target : in_folders)
        sync_folder(target);
    return true;
}

bool write_file_atomically(const std::string& path, const std::function<bool(std::FILE*)>& write_content,
                           std::string* failure)
{
    t_atomic_file_set file;
    return file.write(path, write_content, failure) && file.replace_all(failure);
}

bool write_file_atomically(const std::string& path, const std::string& bytes, std::string* failure)
{
    t_atomic_file_set file;
    return file.write(path, bytes, failure) && file.replace_all(failure);
}

t_simulated_disk_room::t_simulated_disk_room(const std::string& folder, long long room)
{
    const std::lock_guard<std::mutex> held(simulated_room.lock);
    simulated_room.folder = folder;
    simulated_room.room = room;
    simulated_room.active = true;
}

t_simulated_disk_room::~t_simulated_disk_room()
{
    const std::lock_guard<std::mutex> held(simulated_room.lock);
    simulated_room.active = false;
}

std::string save_failure_reason(const std::string& path, const std::string& failure)
{
    // The reason's place in the sentence, wherever the language puts it.
    const std::string marker = "\x1f";
    const std::string frame = fill_text(txt_was_not_saved, {quoted_text(path), marker});
    const std::string::size_type at = frame.find(marker);
    if (at == std::string::npos)
        return failure;
    const std::string before = frame.substr(0, at);
    const std::string after = frame.substr(at + marker.size());
    if (failure.size() < before.size() + after.size() || failure.compare(0, before.size(), before) != 0 ||
        failure.compare(failure.size() - after.size(), after.size(), after) != 0)
        return failure;
    return failure.substr(before.size(), failure.size() - before.size() - after.size());
}

namespace
{
// Every text of the tree: the values of its text, comment and other nodes
// and of their attributes.
template <typename T_visit> void for_each_xml_text(pugi::xml_node root, T_visit visit)
{
    struct t_walker : pugi::xml_tree_walker
    {
        T_visit& visit;
        explicit t_walker(T_visit& visit) : visit(visit) {}
        bool for_each(pugi::xml_node& node) override
        {
            if (*node.value())
                visit(node);
            for (pugi::xml_attribute attribute : node.attributes())
                visit(attribute);
            return true;
        }
    } walker(visit);
    root.traverse(walker);
}

// A reader of XML turns every carriage return of the raw text into a line
// feed (XML 1.0, section 2.11), and the XML library writes a text's carriage
// returns raw: "a\rb" came back as "a\nb". Written as a character reference
// it reads back as itself. Attribute values have theirs escaped by the
// library already, and the documents saved hold no comments, CDATA sections
// or instructions, so every raw carriage return of the output is part of an
// element's text; in UTF-8 its byte never stands inside another character.
class t_carriage_return_writer : public pugi::xml_writer
{
  public:
    explicit t_carriage_return_writer(std::FILE* file) : file_(file) {}
    void write(const void* data, std::size_t size) override
    {
        const char* text = static_cast<const char*>(data);
        const char* const end = text + size;
        while (text != end)
        {
            const char* cr =
                static_cast<const char*>(std::memchr(text, '\r', static_cast<std::size_t>(end - text)));
            const char* const stop = cr ? cr : end;
            std::fwrite(text, 1, static_cast<std::size_t>(stop - text), file_);
            if (!cr)
                break;
            std::fputs("&#13;", file_);
            text = cr + 1;
        }
    }

  private:
    std::FILE* file_;
};

bool holds_forbidden_text(const pugi::xml_document& document)
{
    bool found = false;
    for_each_xml_text(document.root(),
                      [&found](auto item) { found = found || holds_xml_forbidden_characters(item.value()); });
    return found;
}
} // namespace

bool save_xml_file_atomically(const std::string& path, const pugi::xml_document& document, const char* indent,
                              std::string* failure)
{
    // The XML library writes a control character as a character reference,
    // which XML 1.0 forbids as much as the character itself: no reader takes
    // such a file. A copy is cleaned, so the caller's document stays as it is.
    pugi::xml_document clean;
    const bool forbidden = holds_forbidden_text(document);
    if (forbidden)
    {
        clean.reset(document);
        for_each_xml_text(clean.root(),
                          [](auto item)
                          {
                              std::string text = item.value();
                              if (replace_xml_forbidden_characters(text) > 0)
                                  item.set_value(text.c_str());
                          });
    }
    const pugi::xml_document& written = forbidden ? clean : document;
    return write_file_atomically(
        path,
        [&](std::FILE* file)
        {
            t_carriage_return_writer writer(file);
            written.save(writer, indent);
            return !std::ferror(file);
        },
        failure);
}
