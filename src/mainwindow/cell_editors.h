#pragma once
// The main grids' cell editors: the toolkit's text and choice editors with
// what a user relies on when typing.
//
// - Opening an editor and leaving it without a change never changes the
//   value: Escape, Return or a click elsewhere on an untouched editor keep the
//   value byte for byte, whatever the editor's control made of it.
// - A value longer than an editor holds is not opened for editing, and the
//   user is told; a text typed over the cell replaces it. The toolkit's entry
//   lays its whole text out at every change and holds 65 535 bytes at most:
//   a label of a megabyte took seconds to open and came back cut.
// - A key typed on a texture direction cell picks the choice it names, and
//   one that names none is refused aloud instead of being dropped.

#include <wx/grid.h>
// After the grid's header, which it needs before it.
#include <wx/generic/grideditors.h>

#include <cstddef>
#include <functional>
#include <string>

// The most characters (code points) a cell's editor holds: far more than any
// label or name a person types, and few enough for the editor's control to
// lay out at once.
constexpr std::size_t most_edited_characters = 4000;

// Tells the user something; the editors call it from inside the toolkit's key
// and mouse handling, so it should show its message later, not there.
using t_tell_user = std::function<void(const std::string& message)>;

class t_cell_text_editor : public wxGridCellTextEditor
{
  public:
    explicit t_cell_text_editor(t_tell_user tell);

    wxGridActivationResult TryActivate(int row, int column, wxGrid* grid,
                                       const wxGridActivationSource& source) override;
    void DoActivate(int, int, wxGrid*) override {}
    void BeginEdit(int row, int column, wxGrid* grid) override;
    bool EndEdit(int row, int column, const wxGrid* grid, const wxString& old_value,
                 wxString* new_value) override;
    void ApplyEdit(int row, int column, wxGrid* grid) override;
    // Leaving with Escape: the edit ends without a change.
    void Reset() override;
    wxGridCellEditor* Clone() const override { return new t_cell_text_editor(tell); }

  private:
    t_tell_user tell;
    // The cell's value is too long to load and is replaced by what is typed.
    bool replacing = false;
    bool cancelled = false;
    // The control's text once the value was loaded: what it holds while the
    // user has changed nothing.
    wxString loaded;
    wxString edited;
};

class t_choice_cell_editor : public wxGridCellChoiceEditor
{
  public:
    t_choice_cell_editor(const wxArrayString& choices, t_tell_user tell);

    // A printable key picks the choice it names at once, without opening the
    // editor; F2, a double click or Return open it.
    wxGridActivationResult TryActivate(int row, int column, wxGrid* grid,
                                       const wxGridActivationSource& source) override;
    void DoActivate(int row, int column, wxGrid* grid) override;
    void BeginEdit(int row, int column, wxGrid* grid) override;
    bool EndEdit(int row, int column, const wxGrid* grid, const wxString& old_value,
                 wxString* new_value) override;
    wxGridCellEditor* Clone() const override { return new t_choice_cell_editor(choices, tell); }

    // A character typed into the open editor: picks the choice it names, or
    // tells the user which keys do.
    void take_typed(wxUniChar typed);

  private:
    wxArrayString choices;
    t_tell_user tell;
    // The choice shown when the editor opened: the value is unchanged while
    // it is still shown.
    int opened_on = wxNOT_FOUND;
    wxString picked;
};

// Whether `event` (a key press or hook, or a character) types a character
// (no Control or Alt, no function key): the character, or 0.
wxUniChar typed_character(const wxKeyEvent& event);
