#include "dialogs/window_captions.h"

#include <wx/window.h>

void fit_to_new_captions(wxWindow& window)
{
    window.Layout();
    window.Fit();
}
