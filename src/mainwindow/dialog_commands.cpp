/*
 * Runs the modal windows behind the main window's buttons and its export and print commands. Each
 * command fetches its kept window, loads the current values into it, shows it and, after OK,
 * copies the values back and brings the main window up to date. The windows live in the weak
 * references below, so between showings they are hidden, not destroyed. The update command
 * differs: it does its check first and opens its window only for a newer version.
 */
#include "mainwindow/dialog_commands.h"

#include "app/maker_addresses.h"
#include "app/message_sink.h"
#include "app/update_check.h"
#include "dialogs/about_window.h"
#include "dialogs/export_dxf_options_window.h"
#include "dialogs/interface_settings_window.h"
#include "dialogs/print_direction_selector_window.h"
#include "dialogs/technical_settings_window.h"
#include "dialogs/toolkit_language.h"
#include "dialogs/updates_window.h"
#include "dialogs/window_captions.h"
#include "drawing/program_icon.h"
#include "drawing/toolkit_font.h"
#include "mainwindow/main_quil_window.h"
#include "shell/program_globals.h"
#include "texts/ui_texts.h"

#include <wx/button.h>
#include <wx/grid.h>
#include <wx/stattext.h>
#include <wx/utils.h>
#include <wx/weakref.h>

namespace
{
// The kept instance of a window, made on first use with the main window as
// its parent; the toolkit destroys it with the main window.
template <typename T_window, typename... T_arguments>
T_window& kept_window(wxWeakRef<T_window>& kept, t_main_quil_window& parent, T_arguments&&... arguments)
{
    // The weak reference turns null when the toolkit destroys the window, so a dead one is never
    // reused; the parent test covers a second main window. The arguments count only at creation:
    // whatever may change between two showings has to be set by the command afterwards.
    if (!kept || kept->GetParent() != &parent)
        kept = new T_window(&parent, std::forward<T_arguments>(arguments)...);
    return *kept;
}

const wxPoint dialog_position(50, 50);
const wxSize dialog_size(450, 340);

wxWeakRef<t_technical_settings_window> technical_window;
wxWeakRef<t_interface_settings_window> interface_window;
wxWeakRef<t_about_window_quil> about_window;
wxWeakRef<t_updates_window> updates_window;
wxWeakRef<t_export_csv_options_window> csv_window;
wxWeakRef<t_export_dxf_options_window> dxf_window;
wxWeakRef<t_print_direction_selector_window> direction_window;

int show_centred(wxDialog& dialog)
{
    dialog.Centre(wxBOTH);
    return dialog.ShowModal();
}

// The version from the configuration, or the built-in one when that is empty. The About window and
// the update check both use it, so they agree.
const char* own_version()
{
    return interface_config.version.c_str()[0] != '\0' ? interface_config.version.c_str() : program_version;
}
} // namespace

void bind_dialog_commands(t_main_quil_window& window)
{
    const std::pair<wxButton*, void (*)(t_main_quil_window&)> commands[] = {
        {window.technical_button, on_technical_settings_clicked},
        {window.interface_button, on_interface_settings_clicked},
        {window.about_button, on_about_clicked},
        {window.updates_button, on_updates_clicked},
    };
    // The function pointer is copied into the handler, since `commands` is gone once this returns.
    // The window is held by reference and has to outlive its buttons' handlers.
    for (const auto& [button, command] : commands)
        button->Bind(wxEVT_BUTTON, [&window, command = command](wxCommandEvent&) { command(window); });
}

void on_technical_settings_clicked(t_main_quil_window& window)
{
    if (!analyzer)
        return;
    t_technical_settings_window& dialog =
        kept_window(technical_window, window, "Technical Settings", dialog_position, dialog_size);
    dialog.load_settings(*analyzer->technical_parameters);
    if (show_centred(dialog) != wxID_OK)
        return;
    dialog.read_settings(*analyzer->technical_parameters);
    // The results were computed with the former parameters, so they go after every OK, even one
    // that changed no value.
    window.throw_results_away();
}

void on_interface_settings_clicked(t_main_quil_window& window)
{
    t_interface_settings_window& dialog =
        kept_window(interface_window, window, "Interface Settings", wxPoint(50, 0), wxSize(450, -1));
    t_interface_settings& settings = interface_config.interface_settings;
    dialog.load_settings(settings);
    if (show_centred(dialog) != wxID_OK)
        return;
    dialog.read_settings(settings);
    // The language has to be selected before set_texts below, which fetches the captions anew.
    select_interface_language(settings.language.c_str());
    // Starts from the parts grid's present font, and both grids then get the same one.
    wxFont grid_font = window.parts_grid->GetDefaultCellFont();
    make_font_from_record(grid_font, settings.font_grid);
    for (wxGrid* grid : {window.parts_grid, window.stock_grid})
    {
        grid->SetDefaultCellFont(grid_font);
        grid->SetLabelFont(grid_font);
    }
    // After the fonts: the captions are measured in the new label font.
    window.set_texts();
    window.redraw_current_sheet();
}

void on_about_clicked(t_main_quil_window& window)
{
    t_about_window_quil& dialog = kept_window(about_window, window, "About", dialog_position, dialog_size);
    dialog.version_line->SetLabel(own_version());
    show_centred(dialog);
}

void on_updates_clicked(t_main_quil_window& window)
{
    // Declared outside the block so that the block can end, and the busy cursor with it, before a
    // message or window waits for the user.
    t_update_check_result result;
    {
        wxBusyCursor busy;
        result = check_for_update(interface_config.update_check, own_version());
    }
    // Every outcome but a newer version, a failed check included, ends in the result's message.
    if (result.outcome != t_update_outcome::newer_available)
    {
        show_message(result.message, "Message");
        return;
    }
    t_updates_window& dialog = kept_window(updates_window, window, ui_text(txt_updates), wxDefaultPosition,
                                           wxDefaultSize, program_icon());
    // Set at every showing, as the language may have changed since the window was made.
    dialog.current_version_text->SetLabel(ui_text(txt_current_version) + ": " + own_version());
    dialog.new_version_text->SetLabel(ui_text(txt_new_version) + ": " + result.new_version);
    dialog.download_url = product_page;
    show_centred(dialog);
}

bool ask_csv_export_choice(t_main_quil_window& window, t_csv_export_choice& choice)
{
    t_export_csv_options_window& dialog =
        kept_window(csv_window, window, "Options", dialog_position, dialog_size);
    // Overwritten before the window opens, so after a cancel the choice holds three ticks, not
    // what the caller passed; only the return value tells the two apart.
    choice = {1, 1, 1};
    dialog.load_csv_export_options(choice);
    if (show_centred(dialog) != wxID_OK)
        return false;
    dialog.read_options(choice);
    return true;
}

bool ask_dxf_export_options(t_main_quil_window& window, t_dxf_export_options& options, int sheet_count)
{
    t_export_dxf_options_window& dialog =
        kept_window(dxf_window, window, "DXF Options", dialog_position, dialog_size);
    dialog.load_options(options);
    // After load_options, so that the sheet count has the last word on which choices are enabled.
    dialog.enable_for_diagram_count(sheet_count);
    if (show_centred(dialog) != wxID_OK)
        return false;
    dialog.read_options(options);
    return true;
}

bool ask_print_direction(t_main_quil_window& window, int& direction)
{
    t_print_direction_selector_window& dialog = kept_window(direction_window, window, ui_text(txt_print),
                                                            wxDefaultPosition, wxDefaultSize, program_icon());
    // On cancel `direction` keeps the caller's value.
    if (show_centred(dialog) != wxID_OK)
        return false;
    direction = dialog.get_direction();
    return true;
}
