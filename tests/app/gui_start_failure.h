#pragma once
// A GUI test program that cannot start the toolkit fails every test it was
// to run, and says why. A fatal failure in a test environment's set-up
// would have GoogleTest mark them skipped instead, which CTest counts as not
// failed: a display that never came up would leave the run green.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

// Tells why and names each test left unrun; the caller then ends the
// program with a failure, before any test runs.
inline void report_toolkit_not_started(const char* why)
{
    const char* display = std::getenv("DISPLAY");
    std::fprintf(stderr,
                 "The toolkit did not start (%s; DISPLAY=%s): the GUI tests need a display, as the test "
                 "command gives them through xvfb-run.\n",
                 why, display ? display : "not set");
    const testing::UnitTest& run = *testing::UnitTest::GetInstance();
    for (int s = 0; s < run.total_test_suite_count(); ++s)
    {
        const testing::TestSuite& suite = *run.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t)
            if (const testing::TestInfo& test = *suite.GetTestInfo(t); test.should_run())
                std::fprintf(stderr, "[  FAILED  ] %s.%s: not run, the toolkit did not start\n", suite.name(),
                             test.name());
    }
    std::fflush(stderr);
}
