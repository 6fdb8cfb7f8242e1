#pragma once
// A window manager on the virtual display, for the tests of where windows
// are placed: without one the X server puts every window exactly where the
// program asks, so placements that a desktop gets wrong would pass. Started
// for one test and ended with it (each test runs in a process of its own);
// where a window manager runs already, that one is used.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

class t_window_manager
{
  public:
    t_window_manager()
    {
        if (managed())
        {
            ready = true;
            return;
        }
        pid = fork();
        if (pid == 0)
        {
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
            _exit(127);
        }
        if (pid < 0)
        {
            problem = "cannot start a process";
            return;
        }
        // Only against a hang: a busy machine may take seconds to start it.
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!ready && std::chrono::steady_clock::now() < end)
        {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid)
            {
                pid = -1;
                problem = "openbox ended at once (is it installed?)";
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
            ready = managed();
        }
        if (!ready)
            problem = "openbox did not take the screen within a minute";
    }

    ~t_window_manager()
    {
        if (pid <= 0)
            return;
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
    }

    t_window_manager(const t_window_manager&) = delete;
    t_window_manager& operator=(const t_window_manager&) = delete;

    bool running() const { return ready; }

    // Returns once the window manager has handled every request that reached
    // the X server before the call (windows mapped, moved and resized until
    // then): it handles requests in order, and this one, asking for the frame
    // a window of the call's own would have, after them. Asked again each
    // second, since a window manager that has only just taken the screen may
    // not hear it yet. False when no answer came within a minute, which only
    // a hung window manager makes happen.
    static bool handled_until_now()
    {
        Display* display = XOpenDisplay(nullptr);
        if (!display)
            return false;
        const Window root = DefaultRootWindow(display);
        const Window probe = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
        XSelectInput(display, probe, PropertyChangeMask);
        const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
        XEvent request{};
        request.xclient.type = ClientMessage;
        request.xclient.window = probe;
        request.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
        request.xclient.format = 32;
        bool answered = false;
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        auto next_request = std::chrono::steady_clock::now();
        while (!answered && std::chrono::steady_clock::now() < end)
        {
            if (std::chrono::steady_clock::now() >= next_request)
            {
                XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
                XFlush(display);
                next_request += std::chrono::seconds(1);
            }
            if (!XPending(display))
            {
                pollfd connection{ConnectionNumber(display), POLLIN, 0};
                poll(&connection, 1, 100);
                continue;
            }
            XEvent event;
            XNextEvent(display, &event);
            answered = event.type == PropertyNotify && event.xproperty.atom == extents;
        }
        XDestroyWindow(display, probe);
        XCloseDisplay(display);
        return answered;
    }

    std::string problem;

  private:
    // A window manager that follows the desktop conventions names a check
    // window on the root window, which names itself the same way; a name
    // left behind by one that has ended points to no window.
    static bool managed()
    {
        Display* display = XOpenDisplay(nullptr);
        if (!display)
            return false;
        const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
        const auto named = [&](Window window)
        {
            Window result = None;
            Atom type = None;
            int format = 0;
            unsigned long count = 0;
            unsigned long left = 0;
            unsigned char* data = nullptr;
            if (XGetWindowProperty(display, window, check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                                   &left, &data) == Success &&
                count == 1 && format == 32)
                result = *reinterpret_cast<Window*>(data);
            if (data)
                XFree(data);
            return result;
        };
        XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        const Window window = named(DefaultRootWindow(display));
        const bool found = window != None && named(window) == window;
        XSync(display, False);
        XSetErrorHandler(previous);
        XCloseDisplay(display);
        return found;
    }

    pid_t pid = -1;
    bool ready = false;
};
