#include "shell/quil_app.h"

#include "dialogs/prompts.h"
#include "shell/program_start.h"

#include <wx/dialog.h>
#include <wx/toplevel.h>

#include <gtk/gtk.h>

bool t_QUIL_app::OnInit()
{
    // The toolkit's own windows ask the user, message boxes included.
    install_prompts(nullptr);
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(argv[i].utf8_string());
    // A start refused for another copy ends here, without the exit's writes.
    return start_program(arguments);
}

int t_QUIL_app::OnExit()
{
    const int code = finish_program();
    wxApp::OnExit();
    return code;
}

void t_QUIL_app::CallEventHandler(wxEvtHandler* handler, wxEventFunctor& functor, wxEvent& event) const
{
    try
    {
        wxApp::CallEventHandler(handler, functor, event);
    }
    catch (...)
    {
        report_escaped_exception();
    }
}

void t_QUIL_app::ProcessPendingEvents()
{
    try
    {
        wxApp::ProcessPendingEvents();
    }
    catch (...)
    {
        report_escaped_exception();
    }
}

bool t_QUIL_app::OnExceptionInMainLoop()
{
    report_escaped_exception();
    return true;
}

void t_QUIL_app::OnUnhandledException()
{
    report_escaped_exception();
}

int t_modal_showing::Enter(wxDialog* dialog)
{
    // The toolkit's own flag only: GTK has the window hidden already.
    if (!dialog->IsModal() && dialog->IsShown() && !gtk_widget_get_visible(dialog->GetHandle()))
        dialog->wxWindowBase::Show(false);
    return wxID_NONE;
}

int t_QUIL_app::FilterEvent(wxEvent& event)
{
    if (event.GetEventCategory() == wxEVT_CATEGORY_USER_INPUT)
        if (auto* window = dynamic_cast<wxWindow*>(event.GetEventObject()))
            if (IsScheduledForDestruction(wxGetTopLevelParent(window)))
                return Event_Ignore;
    return wxApp::FilterEvent(event);
}
