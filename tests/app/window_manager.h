#pragma once
// A window manager on the virtual display, for the tests of where windows
// are placed: without one the X server puts every window exactly where the
// program asks, so placements that a desktop gets wrong would pass. Started
// for one test and ended with it (each test runs in a process of its own);
// where a window manager runs already, that one is used.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <fcntl.h>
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
        for (int i = 0; i < 200 && !ready; ++i)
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
            problem = "openbox did not take the screen within 5 s";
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
