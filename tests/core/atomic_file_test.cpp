#include "core/atomic_file.h"
#include "core/file_reading.h"
#include "core/text_helpers.h"
#include "core/xml_lengths.h"
#include "core/xml_values.h"
#include "texts/text_format.h"
#include "texts/ui_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <grp.h>
#include <iostream>
#include <linux/fs.h>
#include <optional>
#include <pwd.h>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
struct temp_folder
{
    std::string path;
    temp_folder()
    {
        char pattern[] = "/tmp/quil_atomic_XXXXXX";
        path = mkdtemp(pattern);
    }
    ~temp_folder()
    {
        DIR* dir = opendir(path.c_str());
        while (dirent* entry = dir ? readdir(dir) : nullptr)
            if (entry->d_name[0] != '.' && unlink((path + "/" + entry->d_name).c_str()) != 0)
                rmdir((path + "/" + entry->d_name).c_str());
        if (dir)
            closedir(dir);
        rmdir(path.c_str());
    }
    std::string file(const std::string& name) const { return path + "/" + name; }
    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        DIR* dir = opendir(path.c_str());
        while (dirent* entry = dir ? readdir(dir) : nullptr)
            if (entry->d_name[0] != '.')
                found.push_back(entry->d_name);
        if (dir)
            closedir(dir);
        std::sort(found.begin(), found.end());
        return found;
    }
    int entries() const
    {
        int n = 0;
        DIR* dir = opendir(path.c_str());
        while (dirent* entry = dir ? readdir(dir) : nullptr)
            n += entry->d_name[0] != '.';
        if (dir)
            closedir(dir);
        return n;
    }
};

std::string read_all(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}
} // namespace

TEST(AtomicFile, ReplacesWholeFileOrLeavesItByteIdentical)
{
    temp_folder folder;
    const std::string path = folder.path + "/stock.xml";
    ASSERT_TRUE(write_file_atomically(path, std::string("old content")));
    EXPECT_EQ(read_all(path), "old content");

    // A writer that fails half-way: the old file stays, no temporary is left.
    EXPECT_FALSE(write_file_atomically(path,
                                       [](std::FILE* f)
                                       {
                                           std::fputs("half", f);
                                           return false;
                                       }));
    EXPECT_EQ(read_all(path), "old content");
    EXPECT_EQ(folder.entries(), 1);

    pugi::xml_document doc;
    doc.append_child("data").append_child("x").text().set("1");
    ASSERT_TRUE(save_xml_file_atomically(path, doc));
    EXPECT_EQ(read_all(path), "<?xml version=\"1.0\"?>\n<data>\n\t<x>1</x>\n</data>\n");
    EXPECT_EQ(folder.entries(), 1);
}

namespace
{
bool is_xml_10_char(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Whether every character of the bytes, and every character a reference
// among them stands for, is one the Char production of XML 1.0 takes. The
// bytes must be UTF-8 (surrogates decode here, so that they are seen).
bool holds_only_xml_10_chars(const std::string& bytes, std::string& first_bad)
{
    for (std::size_t at = 0; at < bytes.size();)
    {
        const unsigned char lead = static_cast<unsigned char>(bytes[at]);
        const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra && at + k < bytes.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(bytes[at + k]) & 0x3F);
        if (c == '&' && bytes.compare(at, 2, "&#") == 0)
        {
            const bool hex = bytes.compare(at, 3, "&#x") == 0;
            c = static_cast<char32_t>(
                std::strtoul(bytes.c_str() + at + (hex ? 3 : 2), nullptr, hex ? 16 : 10));
        }
        if (!is_xml_10_char(c))
        {
            first_bad = bytes.substr(at, 8);
            return false;
        }
        at += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}
} // namespace

// Texts that reached the data with control characters (a database's line
// break in a label) are saved as a space each: the library would write a
// reference to them, which XML 1.0 forbids as much as the character.
TEST(AtomicFile, XmlSavesHoldOnlyTheCharactersXml10Takes)
{
    const struct
    {
        const char* text;
        const char* saved;
        int replaced;
    } cases[] = {
        {"door", "door", 0},
        {"top\vshelf", "top shelf", 1},
        {"\x01\x08\x0c\x0e\x1f", "     ", 5},
        {"tab\tand\nline", "tab\tand\nline", 0},
        {"\x7f \xc2\x85 \xc3\xa9", "\x7f \xc2\x85 \xc3\xa9", 0},
        {"\xef\xbf\xbd", "\xef\xbf\xbd", 0},
        {"a\xef\xbf\xbe"
         "b\xef\xbf\xbf",
         "a b ", 2},
        {"\xed\xa0\x80x", " x", 1},
        {"\xf0\x9f\x93\x90", "\xf0\x9f\x93\x90", 0},
    };
    // A NUL inside a text, as a database's export may hold, would end it
    // for every reader of C strings.
    std::string with_nul("x\0y\0", 4);
    EXPECT_EQ(replace_xml_forbidden_characters(with_nul), 2);
    EXPECT_EQ(with_nul, "x y ");
    temp_folder folder;
    const std::string path = folder.file("labels.xml");
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.saved);
        std::string text = c.text;
        EXPECT_EQ(replace_xml_forbidden_characters(text), c.replaced);
        EXPECT_EQ(text, c.saved);
        EXPECT_EQ(holds_xml_forbidden_characters(c.text), c.replaced > 0);

        pugi::xml_document document;
        pugi::xml_node data = document.append_child("data");
        write_xml_text(data, "label", c.text);
        data.append_attribute("note") = c.text;
        ASSERT_TRUE(save_xml_file_atomically(path, document));
        const std::string bytes = read_all(path);
        std::string bad;
        EXPECT_TRUE(holds_only_xml_10_chars(bytes, bad)) << bad;
        pugi::xml_document saved;
        ASSERT_TRUE(saved.load_string(bytes.c_str(), pugi::parse_default | pugi::parse_ws_pcdata));
        EXPECT_STREQ(saved.child("data").child_value("label"), c.saved);
        EXPECT_STREQ(saved.child("data").attribute("note").value(), c.saved);
        EXPECT_STREQ(data.child_value("label"), c.text) << "the caller's document is left as it was";
    }
}

// A full disk refuses a write part-way; the C library's stream then says
// only that a write failed, and each writer only that it could not write
// its content. The system's reason for the first write it refused reaches
// the failure, whatever the writer does after it (the XML library and
// fprintf go on writing), and the earlier file stays as it was, with no
// temporary file beside it.
TEST(AtomicFile, AFullDiskSaysWhyAndKeepsTheEarlierFile)
{
    fill_ui_texts_english();
    const std::string long_text(20000, 'x');
    pugi::xml_document document;
    for (int i = 0; i < 2000; ++i)
        document.append_child("row").text().set(i);
    const struct
    {
        const char* what;
        std::function<bool(const std::string& path, std::string* failure)> save;
    } writers[] = {
        {"bytes whole", [&](const std::string& path, std::string* failure)
         { return write_file_atomically(path, long_text, failure); }},
        {"XML document", [&](const std::string& path, std::string* failure)
         { return save_xml_file_atomically(path, document, "\t", failure); }},
        {"lines that go on after a failed one",
         [&](const std::string& path, std::string* failure)
         {
             return write_file_atomically(
                 path,
                 [](std::FILE* file)
                 {
                     bool written = true;
                     for (int i = 0; i < 5000; ++i)
                         written = std::fprintf(file, "line %d\n", i) > 0 && written;
                     return written;
                 },
                 failure);
         }},
    };
    const std::string disk_full = std::string(txt_writing_failed) + " " + std::strerror(ENOSPC);
    const std::string too_large = std::string(txt_writing_failed) + " " + std::strerror(EFBIG);
    // A room of -1 is no simulated disk: the system itself refuses the
    // writes past a file-size limit, in a child process of its own.
    const struct
    {
        long long room;
        long long file_size_limit;
        const std::string& reason;
    } obstacles[] = {
        {0, 0, disk_full},    {10, 0, disk_full},    {4096, 0, disk_full},
        {8192, 0, disk_full}, {15000, 0, disk_full}, {-1, 4096, too_large},
    };
    for (const auto& writer : writers)
        for (const auto& obstacle : obstacles)
        {
            SCOPED_TRACE(std::string(writer.what) + ", room " + std::to_string(obstacle.room) +
                         ", file size limit " + std::to_string(obstacle.file_size_limit));
            temp_folder folder;
            const std::string path = folder.file("full.xml");
            std::ofstream(path) << "earlier";
            std::string failure;
            if (obstacle.room >= 0)
            {
                const t_simulated_disk_room full(folder.path, obstacle.room);
                EXPECT_FALSE(writer.save(path, &failure));
            }
            else
            {
                int answer[2];
                ASSERT_EQ(pipe(answer), 0);
                const pid_t child = fork();
                ASSERT_GE(child, 0);
                if (child == 0)
                {
                    // Past the limit write() fails with EFBIG, once the
                    // signal that would end the process is ignored.
                    signal(SIGXFSZ, SIG_IGN);
                    const rlimit limit{static_cast<rlim_t>(obstacle.file_size_limit),
                                       static_cast<rlim_t>(obstacle.file_size_limit)};
                    std::string said = "limit not set";
                    if (setrlimit(RLIMIT_FSIZE, &limit) == 0 && writer.save(path, &said))
                        said = "saved";
                    const ssize_t sent = ::write(answer[1], said.data(), said.size());
                    _exit(sent == static_cast<ssize_t>(said.size()) ? 0 : 1);
                }
                close(answer[1]);
                char buffer[4096];
                for (ssize_t got; (got = read(answer[0], buffer, sizeof buffer)) > 0;)
                    failure.append(buffer, static_cast<std::size_t>(got));
                close(answer[0]);
                int status = 0;
                ASSERT_EQ(waitpid(child, &status, 0), child);
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            }
            EXPECT_EQ(failure, fill_text(txt_was_not_saved, {quoted_text(path), obstacle.reason}));
            EXPECT_EQ(save_failure_reason(path, failure), obstacle.reason);
            EXPECT_EQ(read_all(path), "earlier");
            EXPECT_EQ(folder.names(), std::vector<std::string>{"full.xml"});
            // The room was the folder's alone, and is there again.
            EXPECT_TRUE(writer.save(path, &failure)) << failure;
        }
    // A writer that gives up of its own accord says so.
    temp_folder folder;
    std::string failure;
    EXPECT_FALSE(write_file_atomically(
        folder.file("a.xml"), [](std::FILE*) { return false; }, &failure));
    EXPECT_EQ(save_failure_reason(folder.file("a.xml"), failure), txt_its_content_could_not_be_written);
    EXPECT_EQ(save_failure_reason(folder.file("b.xml"), failure), failure) << "another file's failure whole";
}

namespace
{
// Sets the file's immutable flag, which lets not even root replace it, on a
// file system that has one; false where there is none.
bool make_immutable(const std::string& path, bool immutable)
{
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    int flags = 0;
    const bool done =
        fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
        ioctl(fd, FS_IOC_SETFLAGS,
              (flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL, &flags)) == 0;
    if (fd >= 0)
        close(fd);
    return done;
}
} // namespace

// Files that must be replaced together are all replaced or none is: a
// write that fails (a full disk with room for two of five, or for seventeen
// of twenty, past the temporaries the set keeps open), a file made
// read-only after its new content was written, and a rename that fails
// after others were done (a file even root may not replace) leave every
// earlier file byte for byte, and no temporary file. A file the process
// opens between the writes, under the number of a temporary the set has
// closed already, stays open whatever becomes of the set.
TEST(AtomicFile, ASetOfFilesIsReplacedWholeOrNotAtAll)
{
    fill_ui_texts_english();
    const std::string content(1000, 'n');
    const auto name = [](int i) { return "cut(" + std::to_string(i) + ").dxf"; };
    enum t_obstacle
    {
        none,
        full_disk,
        made_read_only,
        immutable
    };
    const std::string disk_full = std::string(txt_writing_failed) + " " + std::strerror(ENOSPC);
    const struct
    {
        const char* what;
        t_obstacle obstacle;
        // The file named in the failure and why, when the set fails.
        int failed;
        std::string reason;
        int files = 5;
    } cases[] = {
        {"nothing in the way", none, 0, ""},
        {"a full disk", full_disk, 3, disk_full},
        {"the third file made read-only once written", made_read_only, 3, txt_it_is_read_only},
        {"the third file made immutable", immutable, 3,
         std::string(txt_the_file_could_not_be_replaced) + " " + std::strerror(EPERM)},
        {"twenty files, nothing in the way", none, 0, "", 20},
        {"twenty files, a full disk past the seventeenth", full_disk, 18, disk_full, 20},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        temp_folder folder;
        // Files of an earlier set, the last one new.
        const int count = c.files;
        for (int i = 1; i < count; ++i)
            std::ofstream(folder.file(name(i))) << "earlier " << i;
        if (c.obstacle == immutable && (geteuid() != 0 || !make_immutable(folder.file(name(3)), true)))
        {
            std::cout << "skipped (needs root and a file system with an immutable flag): " << c.what << "\n";
            continue;
        }
        std::vector<std::string> before = folder.names();
        std::string failure;
        std::vector<std::string> replaced;
        bool whole = true;
        int opened = -1;
        {
            t_atomic_file_set files;
            // Room for the files before the one that fails.
            const std::optional<t_simulated_disk_room> full =
                c.obstacle == full_disk
                    ? std::make_optional<t_simulated_disk_room>(folder.path, (c.failed - 1) * 1000LL)
                    : std::nullopt;
            for (int i = 1; i <= count && whole; ++i)
            {
                whole = files.write(folder.file(name(i)), content, &failure);
                // The seventeenth temporary is closed once written.
                if (i == 17 && whole)
                    opened = open("/dev/null", O_RDONLY);
            }
            if (whole && c.obstacle == made_read_only)
                chmod(folder.file(name(3)).c_str(), 0444);
            whole = whole && files.replace_all(&failure, &replaced);
        }
        make_immutable(folder.file(name(3)), false);
        if (opened >= 0)
        {
            EXPECT_NE(fcntl(opened, F_GETFD), -1) << "the file opened between the writes was closed";
            close(opened);
        }
        EXPECT_EQ(whole, c.failed == 0);
        EXPECT_TRUE(replaced.empty()) << "every file put back";
        if (c.failed == 0)
        {
            for (int i = 1; i <= count; ++i)
                EXPECT_EQ(read_all(folder.file(name(i))), content) << i;
            before.push_back(name(count));
            std::sort(before.begin(), before.end());
            EXPECT_EQ(folder.names(), before) << "no temporary file left";
            continue;
        }
        EXPECT_EQ(failure,
                  fill_text(txt_was_not_saved, {quoted_text(folder.file(name(c.failed))), c.reason}));
        for (int i = 1; i < count; ++i)
            EXPECT_EQ(read_all(folder.file(name(i))), "earlier " + std::to_string(i)) << i;
        EXPECT_EQ(folder.names(), before) << "no temporary file left, the new file not made";
    }
}

// The numbered files of a plan of many sheets: more than the process may
// hold open at once.
TEST(AtomicFile, ASetOfMoreFilesThanTheProcessMayHoldOpenIsReplacedWhole)
{
    int open_now = 0;
    if (DIR* fds = opendir("/proc/self/fd"))
    {
        while (readdir(fds))
            ++open_now;
        closedir(fds);
    }
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    const rlimit lowered{static_cast<rlim_t>(open_now + 40), limit.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
    temp_folder folder;
    const int files = 400;
    std::string failure;
    bool whole = true;
    {
        t_atomic_file_set set;
        for (int i = 1; i <= files && whole; ++i)
            whole = set.write(folder.file("cut(" + std::to_string(i) + ").dxf"), std::to_string(i), &failure);
        whole = whole && set.replace_all(&failure);
    }
    setrlimit(RLIMIT_NOFILE, &limit);
    ASSERT_TRUE(whole) << failure;
    EXPECT_EQ(folder.names().size(), static_cast<std::size_t>(files)) << "no temporary file left";
    for (int i = 1; i <= files; ++i)
        EXPECT_EQ(read_all(folder.file("cut(" + std::to_string(i) + ").dxf")), std::to_string(i));
}

TEST(AtomicFile, UnwritableFolderReportsFailure)
{
    std::string failure;
    EXPECT_FALSE(write_file_atomically("/nonexistent_folder_quil/file.xml", std::string("x"), &failure));
    EXPECT_NE(failure.find("/nonexistent_folder_quil/file.xml"), std::string::npos) << failure;
}

TEST(AtomicFile, SavingThroughALinkReplacesTheLinksTarget)
{
    const struct
    {
        const char* what;
        std::vector<std::pair<const char*, const char*>> links; // link name, what it points to
        const char* saved_through;
        const char* target;
    } cases[] = {
        {"relative link", {{"stock.xml", "real.xml"}}, "stock.xml", "real.xml"},
        {"absolute link", {{"stock.xml", "@real.xml"}}, "stock.xml", "real.xml"},
        {"link to a link",
         {{"stock.xml", "middle.xml"}, {"middle.xml", "real.xml"}},
         "stock.xml",
         "real.xml"},
        {"link whose target is not there yet", {{"stock.xml", "new.xml"}}, "stock.xml", "new.xml"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        temp_folder folder;
        std::ofstream(folder.file("real.xml")) << "old";
        chmod(folder.file("real.xml").c_str(), 0640);
        for (const auto& link : c.links)
        {
            const std::string to = link.second[0] == '@' ? folder.file(link.second + 1) : link.second;
            ASSERT_EQ(symlink(to.c_str(), folder.file(link.first).c_str()), 0);
        }
        const std::vector<std::string> before = folder.names();

        ASSERT_TRUE(write_file_atomically(folder.file(c.saved_through), std::string("new")));
        EXPECT_EQ(read_all(folder.file(c.target)), "new");
        for (const auto& link : c.links)
        {
            struct stat status;
            ASSERT_EQ(lstat(folder.file(link.first).c_str(), &status), 0);
            EXPECT_TRUE(S_ISLNK(status.st_mode)) << link.first;
        }
        struct stat target;
        ASSERT_EQ(stat(folder.file(c.target).c_str(), &target), 0);
        if (std::string(c.target) == "real.xml")
        {
            EXPECT_EQ(target.st_mode & 0777, 0640u);
            EXPECT_EQ(folder.names(), before);
        }
        else
            EXPECT_EQ(folder.names().size(), before.size() + 1);
    }
}

TEST(AtomicFile, RefusesToReplaceWhatIsNotARegularFile)
{
    const struct
    {
        const char* what;
        const char* path;
    } cases[] = {
        {"folder", "folder"},
        {"pipe", "pipe"},
        {"link to a folder", "folder_link"},
        {"link to a pipe", "pipe_link"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        temp_folder folder;
        ASSERT_EQ(mkdir(folder.file("folder").c_str(), 0700), 0);
        std::ofstream(folder.file("folder/inside.xml")) << "kept";
        ASSERT_EQ(mkfifo(folder.file("pipe").c_str(), 0600), 0);
        ASSERT_EQ(symlink("folder", folder.file("folder_link").c_str()), 0);
        ASSERT_EQ(symlink("pipe", folder.file("pipe_link").c_str()), 0);
        const std::vector<std::string> before = folder.names();

        std::string failure;
        EXPECT_FALSE(write_file_atomically(folder.file(c.path), std::string("new"), &failure));
        EXPECT_NE(failure.find(folder.file(c.path)), std::string::npos) << failure;
        EXPECT_EQ(folder.names(), before);
        struct stat status;
        ASSERT_EQ(lstat(folder.file("pipe").c_str(), &status), 0);
        EXPECT_TRUE(S_ISFIFO(status.st_mode));
        EXPECT_EQ(read_all(folder.file("folder/inside.xml")), "kept");
        unlink(folder.file("folder/inside.xml").c_str());
    }
}

namespace
{
// Who saves or owns a file: the user running the tests (root in CI), the
// unprivileged "nobody", and users the system does not know: "stranger",
// and "joined", whose group the child processes that save as nobody belong
// to besides nobody's own. "daemon_user" is "daemon", a user the system knows, who is no
// member of nobody's group.
enum t_who
{
    tester,
    nobody,
    stranger,
    joined,
    daemon_user
};

struct t_user
{
    uid_t uid;
    gid_t gid;
};

// Exit statuses of a save made by a child process in another user's name.
enum t_child_save
{
    child_saved = 0,
    child_refused_as_expected = 10,
    child_refused_otherwise = 11,
    child_not_that_user = 12,
    child_check_said_otherwise = 13
};

// Saves `bytes` to `path` in a child process that has become `user`, also a
// member of the group `joined_group`, as a program run by that user would,
// after the check that comes before a save (save_refusal) has said the
// same. The child only saves and compares; it tells the outcome through its
// exit status.
int save_as_other_user(const t_user& user, gid_t joined_group, const std::string& path,
                       const std::string& bytes, const std::string& expected_failure)
{
    const pid_t child = fork();
    if (child == 0)
    {
        if (setgroups(1, &joined_group) != 0 || setgid(user.gid) != 0 || setuid(user.uid) != 0 ||
            geteuid() != user.uid)
            _exit(child_not_that_user);
        if (save_refusal(path) != expected_failure)
            _exit(child_check_said_otherwise);
        std::string failure;
        if (write_file_atomically(path, bytes, &failure))
            _exit(child_saved);
        _exit(failure == expected_failure ? child_refused_as_expected : child_refused_otherwise);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}
} // namespace

// A rename needs only the right to write the folder: a save would replace a
// file its user may not write, and give the file of another user to the
// process's user. Root may write anything, so for root a file that no one
// may write is read-only. An ordinary user is seen through a child process
// that has dropped to "nobody", in a folder "nobody" owns. The check made
// before a save that cannot ask later (save_refusal) says what the save says.
TEST(AtomicFile, AFileItsUserMayNotWriteIsNotReplacedAndAReplacedOneKeepsItsOwner)
{
    // Each look-up overwrites the record the one before returned.
    const passwd* entry = getpwnam("nobody");
    const uid_t nobody_uid = entry ? entry->pw_uid : 65534;
    const group* nogroup_entry = getgrnam("nogroup");
    const gid_t nogroup_gid = nogroup_entry ? nogroup_entry->gr_gid : 65534;
    entry = getpwnam("daemon");
    const t_user daemon_ids = entry ? t_user{entry->pw_uid, entry->pw_gid} : t_user{1, 1};
    const bool root = geteuid() == 0;
    const t_user users[] = {
        {geteuid(), getegid()}, {nobody_uid, nogroup_gid}, {12345, 12345}, {23456, 23456}, daemon_ids};
    const std::string no_temporary_file =
        std::string(txt_no_temporary_file_beside_it) + " " + std::strerror(EACCES);
    const struct
    {
        const char* what;
        t_who saver;
        t_who owner;
        t_who group;
        mode_t mode;
        std::string reason; // empty: saved
        t_who owner_after;
        t_who group_after;
        mode_t folder_mode = 0700;
    } cases[] = {
        {"one's own file that no one may write", tester, tester, tester, 0444, txt_it_is_read_only, tester,
         tester},
        {"root's file that others may only read", nobody, tester, tester, 0644, txt_it_is_read_only, tester,
         tester},
        {"nobody's own file that no one may write", nobody, nobody, nobody, 0444, txt_it_is_read_only, nobody,
         nobody},
        {"nobody's own file", nobody, nobody, nobody, 0644, "", nobody, nobody},
        {"nobody's own file, saved by root", tester, nobody, nobody, 0600, "", nobody, nobody},
        // Root may write a file that anyone may write, whoever that is.
        {"a file only its group or others may write, saved by root", tester, nobody, nobody, 0464, "", nobody,
         nobody},
        // Only root may give a file away: the new one is nobody's, and its
        // owner may read it only through the permissions for others.
        {"another user's file that others may write and read", nobody, stranger, stranger, 0666, "", nobody,
         nobody},
        {"another user's file that others may write but not read", nobody, stranger, stranger, 0602,
         txt_its_owner_could_not_read_it, stranger, stranger},
        // Nobody may write it as a member of its group, and may give the new
        // file that group.
        {"another user's file of a group nobody belongs to", nobody, stranger, joined, 0664, "", nobody,
         joined},
        // The new file would be nobody's, of a group its owner is not in.
        {"another user's file of nobody's group that others may not read", nobody, daemon_user, nobody, 0660,
         txt_its_owner_could_not_read_it, daemon_user, nobody},
        {"nobody's own file in a folder nobody may not write", nobody, nobody, nobody, 0644,
         no_temporary_file, nobody, nobody, 0555},
    };
    int skipped = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        if (!root && (c.saver != tester || c.owner != tester || c.group != tester))
        {
            ++skipped;
            continue;
        }
        temp_folder folder;
        const std::string path = folder.file("order.csv");
        std::ofstream(path, std::ios::binary) << "old";
        if (c.saver == nobody)
        {
            ASSERT_EQ(chown(folder.path.c_str(), users[nobody].uid, users[nobody].gid), 0);
        }
        ASSERT_EQ(chown(path.c_str(), users[c.owner].uid, users[c.group].gid), 0);
        ASSERT_EQ(chmod(path.c_str(), c.mode), 0);
        ASSERT_EQ(chmod(folder.path.c_str(), c.folder_mode), 0);

        const std::string expected_failure =
            c.reason.empty() ? std::string() : fill_text(txt_was_not_saved, {quoted_text(path), c.reason});
        if (c.saver == tester)
        {
            EXPECT_EQ(save_refusal(path), expected_failure);
            std::string failure;
            EXPECT_EQ(write_file_atomically(path, std::string("new"), &failure), c.reason.empty());
            EXPECT_EQ(failure, expected_failure);
        }
        else
        {
            EXPECT_EQ(save_as_other_user(users[nobody], users[joined].gid, path, "new", expected_failure),
                      c.reason.empty() ? child_saved : child_refused_as_expected);
        }

        EXPECT_EQ(read_all(path), c.reason.empty() ? "new" : "old");
        EXPECT_EQ(folder.names(), std::vector<std::string>{"order.csv"}) << "a temporary file was left";
        struct stat status;
        ASSERT_EQ(stat(path.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, c.mode);
        EXPECT_EQ(status.st_uid, users[c.owner_after].uid);
        EXPECT_EQ(status.st_gid, users[c.group_after].gid);
        chmod(folder.path.c_str(), 0700);
    }
    if (skipped > 0)
        GTEST_SKIP() << skipped << " cases need root, to save as another user or to give files to one";
}

TEST(AtomicFile, NextSaveRemovesTheStaleTemporariesOfItsTargetOnly)
{
    temp_folder folder;
    const std::string path = folder.file("stock.xml");
    std::ofstream(path) << "old";
    // Left by a save killed half-way: complete, but unlocked.
    std::ofstream(folder.file("stock.xml.tmp-4242-7")) << "old and full";
    // A save still running in another process holds its temporary locked.
    std::ofstream(folder.file("stock.xml.tmp-4243-0")) << "half";
    const int running = open(folder.file("stock.xml.tmp-4243-0").c_str(), O_RDONLY);
    ASSERT_GE(running, 0);
    ASSERT_EQ(flock(running, LOCK_EX | LOCK_NB), 0);
    // Not temporaries of this target.
    for (const char* other : {"other.xml.tmp-1-2", "stock.xml.tmp-1-2.bak", "stock.xml.tmp-x-1",
                              "stock.xml.tmp-", "stock.xml.tmp-12", "xstock.xml.tmp-1-2"})
        std::ofstream(folder.file(other)) << "user's";

    ASSERT_TRUE(write_file_atomically(path, std::string("new")));
    close(running);
    EXPECT_EQ(read_all(path), "new");
    EXPECT_EQ(folder.names(),
              (std::vector<std::string>{"other.xml.tmp-1-2", "stock.xml", "stock.xml.tmp-",
                                        "stock.xml.tmp-1-2.bak", "stock.xml.tmp-12", "stock.xml.tmp-4243-0",
                                        "stock.xml.tmp-x-1", "xstock.xml.tmp-1-2"}));

    // Saved through a link, the target's own leftovers go.
    std::ofstream(folder.file("stock.xml.tmp-4242-8")) << "old and full";
    ASSERT_EQ(symlink("stock.xml", folder.file("link.xml").c_str()), 0);
    ASSERT_TRUE(write_file_atomically(folder.file("link.xml"), std::string("newer")));
    EXPECT_EQ(read_all(path), "newer");
    EXPECT_EQ(read_all(folder.file("stock.xml.tmp-4242-8")), "");
}

// Backups are named by the second they were made in, so a save of one that
// was killed leaves a temporary no later save of that name finds: the folder
// is cleaned of every such leftover, whatever its target.
TEST(AtomicFile, AFolderIsCleanedOfTheLeftoversOfEveryTarget)
{
    temp_folder folder;
    for (const char* leftover : {"stock_2026_11_14_9_30_1.xml.tmp-4242-0",
                                 "stock_2026_11_14_9_30_2.xml.tmp-7-12", "a.tmp-1-2.tmp-3-4"})
        std::ofstream(folder.file(leftover)) << "a full copy";
    std::ofstream(folder.file("stock_2026_11_14_9_31_0.xml.tmp-4243-0")) << "half";
    const int running = open(folder.file("stock_2026_11_14_9_31_0.xml.tmp-4243-0").c_str(), O_RDONLY);
    ASSERT_GE(running, 0);
    ASSERT_EQ(flock(running, LOCK_EX | LOCK_NB), 0);
    const std::vector<std::string> kept = {"stock_2026_11_14_9_30_1.xml", "stock_x.xml.tmp-1",
                                           "stock_x.xml.tmp-1-2.bak", "stock_x.xml.tmp-x-1"};
    for (const std::string& name : kept)
        std::ofstream(folder.file(name)) << "user's";
    ASSERT_EQ(mkdir(folder.file("held.xml.tmp-5-5").c_str(), 0700), 0);

    remove_stale_temporaries_of_folder(folder.path);
    close(running);
    std::vector<std::string> expected = kept;
    expected.push_back("held.xml.tmp-5-5");
    expected.push_back("stock_2026_11_14_9_31_0.xml.tmp-4243-0");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folder.names(), expected);
    rmdir(folder.file("held.xml.tmp-5-5").c_str());
    remove_stale_temporaries_of_folder(folder.file("missing"));
}

TEST(FileReading, TellsAMissingFileFromOneThatDoesNotRead)
{
    temp_folder folder;
    std::ofstream(folder.file("good.xml")) << "<data><x>1</x></data>";
    std::ofstream(folder.file("bad.xml")) << "<data>\n<x>1</y>\n</data>";
    std::ofstream(folder.file("empty.xml")) << "";
    ASSERT_EQ(mkdir(folder.file("folder.xml").c_str(), 0700), 0);
    ASSERT_EQ(mkfifo(folder.file("pipe.xml").c_str(), 0600), 0);
    ASSERT_EQ(symlink("nowhere.xml", folder.file("dangling.xml").c_str()), 0);
    const struct
    {
        const char* name;
        t_file_status status;
        int line;
    } cases[] = {
        {"good.xml", t_file_status::read, 0},        {"missing.xml", t_file_status::missing, 0},
        {"dangling.xml", t_file_status::missing, 0}, {"bad.xml", t_file_status::unreadable, 2},
        {"empty.xml", t_file_status::unreadable, 1}, {"folder.xml", t_file_status::unreadable, 0},
        {"pipe.xml", t_file_status::unreadable, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        pugi::xml_document document;
        const t_file_result result = load_xml_file(folder.file(c.name), document);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.line, c.line);
        EXPECT_EQ(static_cast<bool>(result), c.status == t_file_status::read);
        if (c.status == t_file_status::read)
            EXPECT_STREQ(document.child("data").child_value("x"), "1");
        else
            EXPECT_NE(result.message.find(folder.file(c.name)), std::string::npos) << result.message;
    }
}

TEST(XmlValues, ReadersGiveDefaultsAndSaturate)
{
    pugi::xml_document doc;
    pugi::xml_node data = doc.append_child("data");
    write_xml_int(data, "count", -1);
    write_xml_real(data, "price", 12.5);
    write_xml_flag(data, "use_it", true);
    write_xml_text(data, "label", "Oak");
    data.append_child("huge").text().set("99999999999");
    EXPECT_EQ(read_xml_int(data, "count", 7), -1);
    EXPECT_EQ(read_xml_int(data, "missing", 7), 7);
    EXPECT_EQ(read_xml_int(data, "huge", 0), 2147483647);
    EXPECT_DOUBLE_EQ(read_xml_real(data, "price", 0), 12.5);
    EXPECT_STREQ(data.child("price").text().get(), "12.500000");
    EXPECT_TRUE(read_xml_flag(data, "use_it", false));
    EXPECT_STREQ(read_xml_text(data, "label", t_cstring("")).c_str(), "Oak");
    EXPECT_STREQ(read_xml_text(data, "nothing", t_cstring("dflt")).c_str(), "dflt");
}

// A file written in a western code page without saying so: its texts come
// back as UTF-8, and what is written from them again is well-formed.
TEST(XmlValues, TextsOfASingleByteCodePageAreReadAsUtf8)
{
    pugi::xml_document doc;
    ASSERT_TRUE(
        doc.load_string("<data><label>Ch\xEAne \x80</label><customer>\xC3\xA9t\xC3\xA9</customer></data>"));
    const pugi::xml_node data = doc.child("data");
    EXPECT_EQ(read_xml_text(data, "label", t_cstring("")).str(), "Ch\xC3\xAAne \xE2\x82\xAC");
    EXPECT_EQ(read_xml_text(data, "customer", t_cstring("")).str(), "\xC3\xA9t\xC3\xA9");
}

// The texts a user can type or paste into a label or a customer: each one
// written into an XML file reads back character for character, a carriage
// return as a carriage return and a text of white space as it was. A length
// of blanks, which an editor may leave, still reads as an empty one.
TEST(XmlFiles, EveryTextReadsBackAsItWasWritten)
{
    std::string crlf_lines;
    for (int i = 0; i < 10000; ++i)
        crlf_lines += "line\r\n";
    const std::string cases[] = {
        "a\rb",
        "x\r\ny",
        "\r",
        "\r\n",
        "a\nb",
        "\t",
        "tab\there",
        " ",
        "   ",
        "  oak  ",
        "\n",
        " \r\n\t ",
        "\xc2\xa0",     // no-break space
        "\xe3\x80\x80", // ideographic space
        " \xc2\xa0x\xe3\x80\x80 ",
        "",
        crlf_lines,
    };
    temp_folder folder;
    const std::string path = folder.file("texts.xml");
    for (const std::string& text : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(text.substr(0, 40)));
        pugi::xml_document document;
        pugi::xml_node data = document.append_child("data");
        pugi::xml_node row = data.append_child("row");
        write_xml_text(row, "label", text.c_str());
        write_xml_text(row, "customer", text.c_str());
        ASSERT_TRUE(save_xml_file_atomically(path, document));
        std::string bad;
        EXPECT_TRUE(holds_only_xml_10_chars(read_all(path), bad)) << bad;

        pugi::xml_document read;
        ASSERT_TRUE(load_xml_file(path, read));
        const pugi::xml_node read_row = read.child("data").child("row");
        EXPECT_EQ(read_xml_text(read_row, "label", t_cstring("missing")).str(), text);
        EXPECT_EQ(read_xml_text(read_row, "customer", t_cstring("missing")).str(), text);
    }

    // Numbers of blanks, as an editor's indenting leaves them, read as the
    // empty text did.
    const std::string blank_numbers = "<?xml version=\"1.0\"?>\n<data><row><length> </length>"
                                      "<width>\n\t</width><quantity> </quantity></row></data>";
    std::ofstream(path, std::ios::binary) << blank_numbers;
    pugi::xml_document read;
    ASSERT_TRUE(load_xml_file(path, read));
    const pugi::xml_node row = read.child("data").child("row");
    const t_xml_length_check check;
    t_fractional_number length = t_fractional_number::from_int(7);
    t_fractional_number width = t_fractional_number::from_int(7);
    EXPECT_TRUE(read_xml_length(row.child("length"), length));
    EXPECT_TRUE(read_xml_length(row.child("width"), width));
    EXPECT_TRUE(check.passed()) << check.reason();
    EXPECT_EQ(length.to_text('.'), "0");
    EXPECT_EQ(width.to_text('.'), "0");
    EXPECT_EQ(read_xml_int(row, "quantity", 5), 0);
}
