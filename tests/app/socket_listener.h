#pragma once
// A listening local socket, as a running copy of the program keeps one in the
// user folder, that counts the requests made to it.

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>

class t_socket_listener
{
  public:
    explicit t_socket_listener(const std::string& path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
        descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        EXPECT_EQ(bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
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
