/*
 * Reads regular files through one block loop and reports each failure as a status with a message
 * for the user. The whole-file reader collects the blocks in a string and the XML loader parses
 * that string, so folders, devices and pipes are refused in a single place. Only a path with
 * nothing at it gets the missing status; later failures, parse errors among them, come back as
 * unreadable. A result tests true only for a file that read, which is how each reader checks the
 * one below it.
 */
#include "core/file_reading.h"

#include "core/text_helpers.h"
#include "core/xml_bytes.h"
#include "texts/text_format.h"
#include "texts/ui_texts.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Closes the descriptor on every way out.
struct t_descriptor
{
    int fd;
    ~t_descriptor()
    {
        // The descriptor is wrapped before it is checked, so a failed open also ends here, with
        // -1.
        if (fd >= 0)
            close(fd);
    }
};

int line_of_offset(const std::string& bytes, std::ptrdiff_t offset)
{
    const std::size_t end = offset < 0 ? 0 : std::min(bytes.size(), static_cast<std::size_t>(offset));
    int line = 1;
    for (std::size_t i = 0; i < end; ++i)
        line += bytes[i] == '\n';
    return line;
}
} // namespace

t_file_result t_file_result::unreadable_file(const std::string& path, const std::string& reason, int line)
{
    t_file_result result;
    result.status = t_file_status::unreadable;
    result.line = line;
    result.message =
        line > 0 ? fill_text(txt_line_of_file, {quoted_text(path), std::to_string(line)}) : quoted_text(path);
    result.message += ": " + reason;
    // Done last so that it covers the path and the reason alike.
    result.message = escape_invalid_utf8(result.message);
    return result;
}

t_file_result read_file_blocks(const std::string& path,
                               const std::function<bool(const char*, std::size_t)>& take)
{
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    const t_descriptor file{open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (file.fd < 0)
    {
        // errno is read straight after the failed open, before another call can change it.
        if (errno == ENOENT)
        {
            t_file_result missing;
            missing.status = t_file_status::missing;
            missing.message = quoted_text(path) + ": " + txt_there_is_no_such_file;
            return missing;
        }
        return t_file_result::unreadable_file(path, std::strerror(errno));
    }
    struct stat status;
    // Asks the open descriptor, not the path, so the kind checked is that of the very file read
    // below, even if the path is replaced meanwhile.
    if (fstat(file.fd, &status) != 0)
        return t_file_result::unreadable_file(path, std::strerror(errno));
    if (S_ISDIR(status.st_mode))
        return t_file_result::unreadable_file(path, txt_it_is_a_folder_not_a_file);
    if (!S_ISREG(status.st_mode))
        return t_file_result::unreadable_file(path, txt_it_is_not_a_regular_file);
    char buffer[65536];
    for (;;)
    {
        const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0)
        {
            // A signal cut the read short before it delivered anything; trying again loses no
            // bytes.
            if (errno == EINTR)
                continue;
            return t_file_result::unreadable_file(path, std::strerror(errno));
        }
        // A `take` that stops early is no failure: the result still says the file read.
        if (!take(buffer, static_cast<std::size_t>(n)))
            break;
    }
    return t_file_result();
}

t_file_result read_file_bytes(const std::string& path, std::string& bytes)
{
    // Collected apart, so an error after some blocks leaves the caller's `bytes` untouched.
    std::string read;
    const t_file_result result = read_file_blocks(path,
                                                  [&read](const char* block, std::size_t size)
                                                  {
                                                      read.append(block, size);
                                                      return true;
                                                  });
    if (result)
        bytes = std::move(read);
    return result;
}

t_file_result load_xml_file(const std::string& path, pugi::xml_document& document)
{
    std::string bytes;
    t_file_result result = read_file_bytes(path, bytes);
    if (!result)
        return result;
    // The encoding the element counts before a parse read the bytes in. An
    // element's text of only white space (a label of one blank or a tab) is
    // kept as it was written; white space between elements is not.
    const pugi::xml_parse_result parsed =
        document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata_single,
                             xml_bytes_encoding(bytes.data(), bytes.size()));
    if (!parsed)
        return t_file_result::unreadable_file(
            path, std::string(txt_not_an_xml_document) + " (" + parsed.description() + ")",
            line_of_offset(bytes, parsed.offset));
    return result;
}
