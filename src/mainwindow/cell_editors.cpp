#include "mainwindow/cell_editors.h"

#include "mainwindow/grid_cells.h"
#include "mainwindow/visible_cells.h"
#include "texts/text_format.h"
#include "texts/ui_texts.h"

#include <wx/combobox.h>
#include <wx/textctrl.h>

#include <gdk/gdk.h>

namespace
{
std::string too_long_to_edit()
{
    return fill_text(txt_too_long_to_edit_in_its_cell, {std::to_string(most_edited_characters)});
}
} // namespace

wxUniChar typed_character(const wxKeyEvent& event)
{
    // Control or Alt alone make a command, both together AltGr's characters.
    if (event.ControlDown() != event.AltDown())
        return 0;
    // A key press tells the key, Shift left out ("\\" for "|"); what it
    // types is its key symbol's character.
    const wxChar typed = event.GetEventType() == wxEVT_CHAR
                             ? event.GetUnicodeKey()
                             : static_cast<wxChar>(gdk_keyval_to_unicode(event.GetRawKeyCode()));
    if (typed == WXK_NONE || typed < WXK_SPACE || typed == WXK_DELETE)
        return 0;
    return typed;
}

t_cell_text_editor::t_cell_text_editor(t_tell_user tell)
    : wxGridCellTextEditor(most_edited_characters), tell(std::move(tell))
{
}

wxGridActivationResult t_cell_text_editor::TryActivate(int row, int column, wxGrid* grid,
                                                       const wxGridActivationSource& source)
{
    replacing = false;
    if (grid->GetTable()->GetValue(row, column).length() <= most_edited_characters)
        return wxGridActivationResult::DoEdit();
    // A character typed over the cell starts a new text in its place, as in a
    // spreadsheet; every other way in would edit the value itself.
    if (source.GetOrigin() == wxGridActivationSource::Key && typed_character(source.GetKeyEvent()) != 0)
    {
        replacing = true;
        // The grid measures the value to size the editor next: only what a
        // line can show of it.
        if (auto* values = dynamic_cast<t_visible_values*>(grid->GetTable()))
            values->shown_characters = characters_seen_in_line(*grid);
        return wxGridActivationResult::DoEdit();
    }
    tell(too_long_to_edit());
    return wxGridActivationResult::DoNothing();
}

void t_cell_text_editor::BeginEdit(int row, int column, wxGrid* grid)
{
    cancelled = false;
    edited.clear();
    if (replacing)
    {
        if (auto* values = dynamic_cast<t_visible_values*>(grid->GetTable()))
            values->shown_characters = 0;
        DoBeginEdit(wxString());
    }
    else
        DoBeginEdit(grid->GetTable()->GetValue(row, column));
    loaded = Text()->GetValue();
}

bool t_cell_text_editor::EndEdit(int, int, const wxGrid*, const wxString&, wxString* new_value)
{
    replacing = false;
    if (cancelled)
        return false;
    const wxString typed = Text()->GetValue();
    // Compared with what the control held at the start, not with the value:
    // a control that cannot hold a value as it is must not write back its
    // version of it.
    if (typed == loaded)
        return false;
    edited = typed;
    if (new_value)
        *new_value = typed;
    return true;
}

void t_cell_text_editor::ApplyEdit(int row, int column, wxGrid* grid)
{
    grid->GetTable()->SetValue(row, column, edited);
    edited.clear();
}

void t_cell_text_editor::Reset()
{
    // The value is not loaded again: it may be one the control cannot hold.
    cancelled = true;
}

t_choice_cell_editor::t_choice_cell_editor(const wxArrayString& choices, t_tell_user tell)
    : wxGridCellChoiceEditor(choices, false), choices(choices), tell(std::move(tell))
{
}

wxGridActivationResult t_choice_cell_editor::TryActivate(int row, int column, wxGrid* grid,
                                                         const wxGridActivationSource& source)
{
    if (source.GetOrigin() != wxGridActivationSource::Key)
        return wxGridActivationResult::DoEdit();
    const wxUniChar typed = typed_character(source.GetKeyEvent());
    if (typed == 0)
        return wxGridActivationResult::DoEdit();
    const std::optional<std::string> choice = grain_text_of_key(typed.GetValue());
    if (!choice)
    {
        tell(txt_type_a_texture_direction);
        return wxGridActivationResult::DoNothing();
    }
    const std::string value = grid->GetTable()->GetValue(row, column).utf8_string();
    if (trim_trailing_blanks(value) == trim_trailing_blanks(*choice))
        return wxGridActivationResult::DoNothing();
    picked = wxString::FromUTF8(*choice);
    return wxGridActivationResult::DoChange(picked);
}

void t_choice_cell_editor::DoActivate(int row, int column, wxGrid* grid)
{
    grid->GetTable()->SetValue(row, column, picked);
}

void t_choice_cell_editor::BeginEdit(int row, int column, wxGrid* grid)
{
    wxGridCellChoiceEditor::BeginEdit(row, column, grid);
    opened_on = Combo()->GetSelection();
}

bool t_choice_cell_editor::EndEdit(int row, int column, const wxGrid* grid, const wxString& old_value,
                                   wxString* new_value)
{
    // A value that is none of the choices (an empty one) opens on the first
    // choice: left there, it stays as it was.
    if (Combo()->GetSelection() == opened_on)
        return false;
    return wxGridCellChoiceEditor::EndEdit(row, column, grid, old_value, new_value);
}

void t_choice_cell_editor::take_typed(wxUniChar typed)
{
    const std::optional<std::string> choice = grain_text_of_key(typed.GetValue());
    const int found = choice ? Combo()->FindString(wxString::FromUTF8(*choice), true) : wxNOT_FOUND;
    if (found == wxNOT_FOUND)
    {
        tell(txt_type_a_texture_direction);
        return;
    }
    Combo()->SetSelection(found);
}
