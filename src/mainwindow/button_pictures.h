#pragma once
// The main window's button pictures, drawn in code as simple glyphs on a
// transparent square, so that no image files ship with the program.

#include <wx/bitmap.h>

enum class t_button_picture
{
    start,
    project,
    technical,
    interface,
    about,
    updates,
    open,
    append,
    save,
    save_as,
    new_list,
    clear,
    print,
    labels,
    sort,
    sort_ascending,
    sort_descending,
    accept,
    undo_accept,
    save_picture,
    export_csv,
    export_dxf,
    preview,
    statistics,
};

// The picture at size x size pixels (16 or 32 in the main window); drawn on
// a 32-unit grid and scaled, so both sizes show the same glyph.
wxBitmap button_picture(t_button_picture picture, int size);
