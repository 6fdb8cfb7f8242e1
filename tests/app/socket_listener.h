#pragma once
// A listening local socket, as a running copy of the program keeps one in the
// user folder, that counts the requests made to it.

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

class t_socket_listener
{
  public:
    // Bound to the path exactly, however long: Linux takes a path that fills
    // the whole address, without the ending zero.
    explicit t_socket_listener(const std::string& path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        EXPECT_LE(path.size(), sizeof(address.sun_path)) << "a path longer than a socket address";
        const std::size_t length = std::min(path.size(), sizeof(address.sun_path));
        std::memcpy(address.sun_path, path.data(), length);
        descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        EXPECT_EQ(bind(descriptor, reinterpret_cast<sockaddr*>(&address),
                       static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + length)),
                  0)
            << path;
        EXPECT_EQ(listen(descriptor, 4), 0);
    }
    ~t_socket_listener() { close(descriptor); }
    t_socket_listener(const t_socket_listener&) = delete;
    t_socket_listener& operator=(const t_socket_listener&) = delete;

    // The connections made since the last call.
    int requests() const
    {
        int count = 0;
        for (int taken; (taken = accept(descriptor, nullptr, nullptr)) >= 0; ++count)
            close(taken);
        return count;
    }

  private:
    int descriptor = -1;
};

// A path in `folder` of exactly `bytes` bytes, for the sockets as long as an
// address holds and one byte longer.
inline std::string socket_path_of_length(const std::string& folder, std::size_t bytes)
{
    const std::string start = folder + "/socket-";
    return start + std::string(bytes - start.size(), 'x');
}
