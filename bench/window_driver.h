#pragma once
// What the drivers that work the program's windows share: the toolkit's
// queue handled as the main loop would, and the time since a step.

#include <wx/app.h>
#include <wx/utils.h>

#include <chrono>

// Every event the toolkit has queued, handled, as the main loop would
// before it waits for the user.
inline void settle()
{
    for (int i = 0; i < 10; ++i)
    {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
        wxYield();
    }
}

inline double seconds_since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
