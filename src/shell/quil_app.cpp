#include "shell/quil_app.h"

#include "shell/program_start.h"

bool t_QUIL_app::OnInit()
{
    install_toolkit_message_sink();
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(argv[i].utf8_string());
    start_program(arguments);
    return true;
}

int t_QUIL_app::OnExit()
{
    const int code = finish_program();
    wxApp::OnExit();
    return code;
}
