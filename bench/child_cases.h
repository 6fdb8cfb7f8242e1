#pragma once
// The drivers' cases, each run in a child process of its own so that its
// peak memory is its own: every case when the command line names none, else
// the cases named. A case that does not end normally prints "failed".

#include <cstdio>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The case of that name; null where there is none.
template <typename t_case>
const t_case* case_named(const std::vector<t_case>& cases, const char* name)
{
    for (const t_case& c : cases)
        if (std::strcmp(c.name, name) == 0)
            return &c;
    return nullptr;
}

template <typename t_case, typename t_run>
void run_cases_in_children(int argc, char** argv, const std::vector<t_case>& cases, t_run run)
{
    for (const t_case& c : cases)
    {
        bool chosen = argc < 2;
        for (int k = 1; k < argc; ++k)
            chosen = chosen || std::strcmp(argv[k], c.name) == 0;
        if (!chosen)
            continue;
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0)
        {
            run(c);
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            std::printf("%s\tfailed\n", c.name);
    }
}
