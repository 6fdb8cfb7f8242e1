#pragma once
// What the small dialogs that end with a choice code share: they are created
// with the default dialog style and the program's icon, take their captions
// from the current language each time they are shown, fitted to them and
// centred on their parent, and Escape or Ctrl+W leaves them with 0 (no
// choice).

#include <wx/dialog.h>

class t_choice_dialog : public wxDialog
{
  public:
    virtual void set_texts() = 0;
    bool Show(bool show = true) override;

  protected:
    void create_choice_dialog(wxWindow* parent, const wxString& title, const wxPoint& position,
                              const wxSize& size, const wxIcon& icon);

  private:
    void on_char_hook(wxKeyEvent& event);
};
