#include "printing/print_dialog_guard.h"

#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>

// GTK 3 (seen on 3.24.38, the one Debian 12 ships) lets the printer list of its
// print dialog (GtkPrintUnixDialog) end up with no printer selected: the
// list's type-to-find search unselects every row when nothing matches what
// was typed, and leaves it so when the search is closed. The dialog then
// drops the options of the printer but leaves the "Pages per side" list its
// choices, and a change of that list by End or Page Down looks the page
// layout up in the dropped options (gtk_printer_option_set_lookup on a null
// option set, for "gtk-n-up-layout"): the program dies of SIGSEGV, and the
// user loses all that a crash loses. Every print and every print preview
// reaches that dialog through the toolkit's printer, with nothing of ours
// between its keys and that handler.
//
// The printer list is therefore never left without a printer: as soon as it
// has none, the row it had is selected again (the first row when that
// printer has gone). This runs as an emission hook of the selection's
// "changed", which GLib calls before the signal's handlers, so the dialog's
// own handler never sees the list empty and keeps the printer's options.
// A printer the user chooses, by click or key, is chosen as ever.
//
// It can go when the oldest GTK the program is built for keeps the dialog
// alive through that sequence on its own: Print to File chosen in a dialog
// that offers only it ("gtk-print-backends = file" in GTK's settings.ini),
// `x` typed into the printer list, Escape, then on the Page Setup tab
// "Pages per side" opened, Escape, End. The window test print_dialog_test
// (tests/printing) runs it; without this guard it dies on 3.24.38.
namespace
{
constexpr const char* kept_row_key = "quil-printer-row-kept-selected";

// The dialog's only list is its printer list.
bool is_print_dialog_printer_list(GtkTreeView* list)
{
    return list && gtk_widget_get_ancestor(GTK_WIDGET(list), GTK_TYPE_PRINT_UNIX_DIALOG);
}

void remember_selected_row(GtkTreeSelection* selection, GtkTreeModel* model, GtkTreeIter& row)
{
    GtkTreePath* path = gtk_tree_model_get_path(model, &row);
    g_object_set_data_full(G_OBJECT(selection), kept_row_key, gtk_tree_row_reference_new(model, path),
                           reinterpret_cast<GDestroyNotify>(gtk_tree_row_reference_free));
    gtk_tree_path_free(path);
}

// The row to select again: the one kept while it is still a row of the list,
// else the first.
bool row_to_select(GtkTreeSelection* selection, GtkTreeModel* model, GtkTreeIter& row)
{
    auto* kept = static_cast<GtkTreeRowReference*>(g_object_get_data(G_OBJECT(selection), kept_row_key));
    if (kept && gtk_tree_row_reference_get_model(kept) == model)
        if (GtkTreePath* path = gtk_tree_row_reference_get_path(kept))
        {
            const bool found = gtk_tree_model_get_iter(model, &row, path);
            gtk_tree_path_free(path);
            if (found)
                return true;
        }
    return gtk_tree_model_get_iter_first(model, &row);
}

gboolean on_selection_changed(GSignalInvocationHint*, guint value_count, const GValue* values, gpointer)
{
    if (value_count < 1 || !G_VALUE_HOLDS(&values[0], GTK_TYPE_TREE_SELECTION))
        return TRUE;
    auto* selection = GTK_TREE_SELECTION(g_value_get_object(&values[0]));
    if (!is_print_dialog_printer_list(gtk_tree_selection_get_tree_view(selection)))
        return TRUE;
    GtkTreeModel* model = nullptr;
    GtkTreeIter row;
    if (gtk_tree_selection_get_selected(selection, &model, &row))
    {
        remember_selected_row(selection, model, row);
        return TRUE;
    }
    // A list going away (its model taken off as the dialog closes) has
    // nothing to keep.
    model = gtk_tree_view_get_model(gtk_tree_selection_get_tree_view(selection));
    if (model && row_to_select(selection, model, row))
        gtk_tree_selection_select_iter(selection, &row);
    return TRUE;
}
} // namespace

void keep_a_printer_selected_in_print_dialogs()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // The signal exists once its class does; the class is kept for the hook.
    g_type_class_ref(GTK_TYPE_TREE_SELECTION);
    g_signal_add_emission_hook(g_signal_lookup("changed", GTK_TYPE_TREE_SELECTION), 0, on_selection_changed,
                               nullptr, nullptr);
}
