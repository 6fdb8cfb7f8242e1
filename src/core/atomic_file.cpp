#include "core/atomic_file.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

std::string folder_of(const std::string& path)
{
    const std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A new file beside the target, created exclusively so that two saves never
// share a temporary file. The mode honours the umask like any new file.
int create_temporary(const std::string& path, std::string& temporary)
{
    static std::atomic<unsigned> serial{0};
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        temporary = path + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(serial++);
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

void sync_folder(const std::string& path)
{
    const int fd = open(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    fsync(fd); // best effort: the rename itself has already happened
    close(fd);
}

} // namespace

bool write_file_atomically(const std::string& path, const std::function<bool(std::FILE*)>& write_content)
{
    std::string temporary;
    const int fd = create_temporary(path, temporary);
    if (fd < 0)
        return false;
    // An existing file keeps its permissions.
    struct stat old_status;
    if (stat(path.c_str(), &old_status) == 0 && S_ISREG(old_status.st_mode))
        fchmod(fd, old_status.st_mode & 07777);

    std::FILE* file = fdopen(fd, "wb");
    if (file == nullptr)
    {
        close(fd);
        unlink(temporary.c_str());
        return false;
    }
    bool written = write_content(file);
    written = written && std::fflush(file) == 0 && !std::ferror(file) && fsync(fileno(file)) == 0;
    written = std::fclose(file) == 0 && written;
    if (written && std::rename(temporary.c_str(), path.c_str()) == 0)
    {
        sync_folder(path);
        return true;
    }
    unlink(temporary.c_str());
    return false;
}

bool write_file_atomically(const std::string& path, const std::string& bytes)
{
    return write_file_atomically(path, [&bytes](std::FILE* file) {
        return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    });
}

bool save_xml_file_atomically(const std::string& path, const pugi::xml_document& document, const char* indent)
{
    return write_file_atomically(path, [&](std::FILE* file) {
        pugi::xml_writer_file writer(file);
        document.save(writer, indent);
        return !std::ferror(file);
    });
}
