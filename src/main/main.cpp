// The program hands its arguments to the toolkit, which creates t_QUIL_app
// through the factory installed here and runs it.

#include "shell/program_start.h"
#include "shell/quil_app.h"

#include <wx/debug.h>

// In the program's own object file, so that the linker keeps the factory.
wxIMPLEMENT_APP_NO_MAIN(t_QUIL_app);

int main(int argc, char** argv)
{
    wxSetAssertHandler(log_toolkit_assertion);
    return wxEntry(argc, argv);
}
