// Runs the GUI tests inside an initialised toolkit. A toolkit assertion
// fails the running test instead of opening a dialog that would hang CI, and
// a missing display fails the program instead of skipping every test.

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

bool start_toolkit(const char* program)
{
    static char name[256];
    std::snprintf(name, sizeof name, "%s", program);
    static char* argv[] = {name, nullptr};
    int argc = 1;
    wxApp::SetInstance(new t_test_app);
    if (!wxEntryStart(argc, argv))
        return false;
    wxSetAssertHandler(fail_on_assert);
    if (!wxTheApp->CallOnInit())
        return false;
    wxInitAllImageHandlers();
    return true;
}

bool only_listing()
{
#ifdef GTEST_FLAG_GET
    return GTEST_FLAG_GET(list_tests);
#else
    return testing::GTEST_FLAG(list_tests);
#endif
}
} // namespace

int main(int argc, char** argv)
{
    // No accessibility bus under a virtual display: asking for it only waits.
    setenv("NO_AT_BRIDGE", "1", 0);
    testing::InitGoogleTest(&argc, argv);
    if (only_listing())
        return RUN_ALL_TESTS();
    if (!start_toolkit(argv[0]))
    {
        std::fprintf(stderr, "The toolkit did not start: run the GUI tests with a display (xvfb-run).\n");
        return 1;
    }
    const int result = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
