// Runs the GUI tests inside an initialised toolkit. A toolkit assertion
// fails the running test instead of opening a dialog that would hang CI, and
// a missing display fails the program instead of skipping every test.

#include "app/gui_start_failure.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/image.h>

#include <cstdio>
#include <cstdlib>

namespace
{
class t_test_app : public wxApp
{
  public:
    bool OnInit() override { return true; }
};

void fail_on_assert(const wxString& file, int line, const wxString& function, const wxString& condition,
                    const wxString& message)
{
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << "toolkit assertion " << condition.utf8_str().data() << " in " << function.utf8_str().data() << ": "
        << message.utf8_str().data();
}

// Why the toolkit did not start, or null where it did.
const char* start_toolkit(const char* program)
{
    static char name[256];
    std::snprintf(name, sizeof name, "%s", program);
    static char* argv[] = {name, nullptr};
    int argc = 1;
    wxApp::SetInstance(new t_test_app);
    if (!wxEntryStart(argc, argv))
        return "no display could be opened";
    wxSetAssertHandler(fail_on_assert);
    if (!wxTheApp->CallOnInit())
        return "the application object did not initialise";
    wxInitAllImageHandlers();
    return nullptr;
}

// Started in the environment's set-up, where GoogleTest has picked the tests
// to run, so that a failed start names each of them.
class t_toolkit_environment : public testing::Environment
{
  public:
    explicit t_toolkit_environment(const char* program) : program(program) {}
    void SetUp() override
    {
        if (const char* why = start_toolkit(program))
        {
            report_toolkit_not_started(why);
            std::_Exit(1);
        }
        started = true;
    }
    void TearDown() override
    {
        if (!started)
            return;
        wxTheApp->OnExit();
        wxEntryCleanup();
    }

  private:
    const char* program;
    bool started = false;
};
} // namespace

int main(int argc, char** argv)
{
    // No accessibility bus under a virtual display: asking for it only waits.
    setenv("NO_AT_BRIDGE", "1", 0);
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new t_toolkit_environment(argv[0]));
    return RUN_ALL_TESTS();
}
