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
