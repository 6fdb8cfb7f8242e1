/*
 * Runs one background thread that takes connections in turn and sends each the same stored bytes.
 * The constructor binds and listens before it starts the thread, so a client may connect as soon
 * as it returns. The thread waits in short slices and looks at a stop flag between them, which
 * lets the destructor join it. The reply is sent as given, so it must already hold its status line
 * and headers, as http_reply builds them.
 */
#pragma once
// A small HTTP server on 127.0.0.1 for tests of code that reads from the
// network: it listens on a port the system picks, answers every request with
// one fixed reply (after an optional delay) and stops when destroyed.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

// A whole HTTP/1.1 reply with its length and the connection closed after it.
inline std::string http_reply(int status, const std::string& reason, const std::string& body)
{
    return "HTTP/1.1 " + std::to_string(status) + " " + reason +
           "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

class t_loopback_http_server
{
  public:
    explicit t_loopback_http_server(std::string reply, std::chrono::milliseconds delay = {})
        : reply(std::move(reply)), delay(delay)
    {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose; getsockname below reads back the choice.
        address.sin_port = 0;
        socklen_t length = sizeof address;
        // On failure the port stays 0 and no thread starts; the destructor then only closes the
        // socket, if there is one.
        if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(listener, 8) != 0 ||
            getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port_number = ntohs(address.sin_port);
        worker = std::thread([this] { serve(); });
    }

    ~t_loopback_http_server()
    {
        // The order matters: the flag ends the loops, the join waits for the thread, and only then
        // is the listener closed, so the thread cannot poll a descriptor already given back.
        stopping = true;
        if (worker.joinable())
            worker.join();
        if (listener >= 0)
            close(listener);
    }

    t_loopback_http_server(const t_loopback_http_server&) = delete;
    t_loopback_http_server& operator=(const t_loopback_http_server&) = delete;

    // 0 when the server could not listen.
    int port() const { return port_number; }
    std::string address(const std::string& path = "/version.txt") const
    {
        return "http://127.0.0.1:" + std::to_string(port_number) + path;
    }
    // Counts accepted connections, even one that closes without sending a request. The count rises
    // before the answer, so a client that has its reply is already included.
    int requests() const { return request_count; }

    // A loopback port on which nothing listens: taken from the system, then let go.
    static int unused_port()
    {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The port is still 0 here, so the system assigns one; without a listen call the probe
        // accepts no connections.
        bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        close(probe);
        return ntohs(address.sin_port);
    }

  private:
    bool wait_readable(int descriptor) const
    {
        pollfd entry{descriptor, POLLIN, 0};
        // The 20 ms limit bounds how long a stop goes unnoticed. A hang-up also ends the wait, and
        // recv then reports it.
        return poll(&entry, 1, 20) > 0;
    }

    void serve()
    {
        while (!stopping)
        {
            if (!wait_readable(listener))
                continue;
            const int connection = accept(listener, nullptr, nullptr);
            if (connection < 0)
                continue;
            ++request_count;
            answer(connection);
            close(connection);
        }
    }

    void answer(int connection)
    {
        std::string request;
        char buffer[1024];
        // The blank line that ends the headers may be split between two reads, so the search
        // covers all bytes so far. A request body is not waited for.
        while (!stopping && request.find("\r\n\r\n") == std::string::npos)
        {
            if (!wait_readable(connection))
                continue;
            const ssize_t read_bytes = recv(connection, buffer, sizeof buffer, 0);
            if (read_bytes <= 0)
                return;
            request.append(buffer, static_cast<std::size_t>(read_bytes));
        }
        const auto until = std::chrono::steady_clock::now() + delay;
        while (!stopping && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::size_t sent = 0;
        while (!stopping && sent < reply.size())
        {
            // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a departed
            // client into an error return instead of a SIGPIPE that could end the test process.
            const ssize_t written = send(connection, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (written <= 0)
                return;
            sent += static_cast<std::size_t>(written);
        }
        shutdown(connection, SHUT_WR);
    }

    std::string reply;
    std::chrono::milliseconds delay;
    int listener = -1;
    int port_number = 0;
    // Atomic because both threads use them while the server runs; the port, reply and delay are
    // set before the thread starts and not changed afterwards.
    std::atomic<bool> stopping{false};
    std::atomic<int> request_count{0};
    std::thread worker;
};
