#pragma once
// The application object: the toolkit creates it, calls OnInit to start the
// program and OnExit once the main window has closed.

#include <wx/app.h>

class t_QUIL_app : public wxApp
{
  public:
    bool OnInit() override;
    int OnExit() override;
};

wxDECLARE_APP(t_QUIL_app);
