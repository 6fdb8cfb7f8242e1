// Runs the GUI tests inside an initialised toolkit. A toolkit assertion
// fails the running test instead of opening a dialog that would hang CI.

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/image.h>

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

class t_toolkit_environment : public testing::Environment
{
  public:
    void SetUp() override
    {
        static char name[] = "drawing_gui_tests";
        static char* argv[] = {name, nullptr};
        int argc = 1;
        wxApp::SetInstance(new t_test_app);
        ASSERT_TRUE(wxEntryStart(argc, argv)) << "no display: run the GUI tests under xvfb-run";
        wxSetAssertHandler(fail_on_assert);
        ASSERT_TRUE(wxTheApp->CallOnInit());
        wxInitAllImageHandlers();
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
    bool started = false;
};
} // namespace

int main(int argc, char** argv)
{
    // No accessibility bus under a virtual display: asking for it only waits.
    setenv("NO_AT_BRIDGE", "1", 0);
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new t_toolkit_environment);
    return RUN_ALL_TESTS();
}
