#pragma once
// A callback of the engines: a function taking the caller's user data, stored
// as a pair.

struct t_engine_callback
{
    using function_type = void (*)(void* user_data);
    function_type function = nullptr;
    void* user_data = nullptr;

    void call() const
    {
        if (function)
            function(user_data);
    }
};

#include <cstdint>

// The searches call their progress hook once per generation; building or
// breeding a large population in between can take seconds. The pulse lets the
// caller hear from a search in between, so that a stop asked for from the
// progress callback is seen within a fraction of a second. Work is counted in
// pieces decoded, not in time, so that two runs with one seed make the same
// calls.
struct t_work_pulse
{
    // About 20 ms of decoding on a desktop machine.
    static constexpr int64_t pieces_per_pulse = 20000;

    t_engine_callback callback;
    int64_t pending = 0;

    void add(int64_t pieces)
    {
        pending += pieces;
        if (pending < pieces_per_pulse)
            return;
        pending = 0;
        callback.call();
    }
};
