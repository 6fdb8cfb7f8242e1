#pragma once
// The section boxes of the project options window as the user sees and clicks them.

#include "dialogs/project_save_load_options_window.h"

#include <wx/checkbox.h>

#include <string>

// "C" checked and enabled, "c" checked and disabled, "U" unchecked and
// enabled, "u" unchecked and disabled; in the order parts, stock, technical
// parameters, results.
inline std::string boxes_state(const t_project_save_load_options_window& window)
{
    std::string state;
    for (const wxCheckBox* box : window.boxes)
    {
        const char c = box->GetValue() ? 'c' : 'u';
        state += box->IsThisEnabled() ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return state;
}

inline void set_box(t_project_save_load_options_window& window, int k, bool checked)
{
    window.boxes[k]->SetValue(checked);
    wxCommandEvent event(wxEVT_CHECKBOX, window.boxes[k]->GetId());
    event.SetEventObject(window.boxes[k]);
    event.SetInt(checked);
    window.boxes[k]->GetEventHandler()->ProcessEvent(event);
}
