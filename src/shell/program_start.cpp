#include "shell/program_start.h"

#include "core/atomic_file.h"

#include "app/instance_lock.h"
#include "app/message_sink.h"
#include "app/startup_files.h"
#include "app/ui_language.h"
#include "dialogs/choose_lang_window.h"
#include "dialogs/toolkit_language.h"
#include "drawing/program_icon.h"
#include "drawing/ui_state.h"
#include "mainwindow/dialog_commands.h"
#include "mainwindow/main_quil_window.h"
#include "printing/print_commands.h"
#include "shell/program_globals.h"
#include "shell/show_requests.h"
#include "texts/text_format.h"
#include "texts/ui_texts.h"

#include <wx/app.h>
#include <wx/font.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/settings.h>
#include <wx/stdpaths.h>

#include <cstdio>
#include <exception>
#include <memory>

namespace
{
t_font_record system_gui_font()
{
    const wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    t_font_record record;
    if (font.IsOk() && !font.GetFaceName().empty())
    {
        record.name = font.GetFaceName().utf8_string();
        record.size = font.GetPointSize();
    }
    else
        record.name = "Times New Roman";
    return record;
}

std::string choose_language(wxWindow* parent)
{
    // Kept, parented by the main window, as the toolkit's windows are.
    auto* chooser =
        new t_choose_lang_window(parent, "Language", wxDefaultPosition, wxDefaultSize, program_icon());
    chooser->Centre(wxBOTH | wxCENTRE_ON_SCREEN);
    chooser->ShowModal();
    return chooser->chosen_language();
}

// The claim on the user folder, from the start to the end of the exit's
// writes, and the window's answer to later starts on the folder.
std::unique_ptr<t_instance_lock> folder_lock;
std::unique_ptr<t_show_request_listener> show_requests;

void release_folder()
{
    show_requests.reset();
    folder_lock.reset();
}

// Another copy works on the folder: this start tells the user so in the
// language the settings name, asks that copy to show its window and ends,
// having written nothing.
void tell_of_running_copy(const t_user_paths& paths)
{
    select_interface_language(configured_language(paths).c_str());
    show_message(txt_the_program_is_already_running, "Info");
    ask_running_copy_to_show(t_instance_lock::socket_path(paths.quillon_folder));
}

// Something the lock file cannot replace stands at its path, so nothing
// would keep a second copy off the folder: this start names it in the
// language the settings name and ends, having written nothing. Going on
// would leave two copies each saving the stock over the other's.
void tell_of_blocked_lock(const t_user_paths& paths, t_instance_lock::t_obstacle obstacle)
{
    select_interface_language(configured_language(paths).c_str());
    show_message(
        fill_text(txt_the_lock_file_cannot_be_made,
                  {quoted_text(t_instance_lock::lock_path(paths.quillon_folder)), obstacle_text(obstacle)}),
        "Error", t_message_kind::error);
}
} // namespace

bool start_program(const std::vector<std::string>& arguments)
{
    std::vector<std::string> messages;
    std::vector<std::string> notices;
    select_date_form_of_environment();
    // Save picture writes PNG, and the toolkit knows no picture format of
    // its own accord.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    analyzer = std::make_unique<t_analyzer>();
    // The tables show no material, so what they show is planned as one.
    analyzer->plan_table_rows_as_one_material = true;
    layout_editor = std::make_unique<t_layout_editor>();
    interface_config = t_interface_config();
    window_layout = std::make_unique<t_interface_layout>();
    interface_config.interface_layout = window_layout.get();
    reset_interface_layout_grids(interface_config);
    reset_grid_column_indexes(interface_config);

    const std::string documents = wxStandardPaths::Get().GetDocumentsDir().utf8_string();
    if (documents.empty())
        show_message(std::string("Documents path does not exist. Please contact us at ") + contact_address,
                     "Error", t_message_kind::error);
    // Only the folder the lock stands in is made before the lock is taken: a
    // start that is refused writes nothing. A copy that runs on the folder
    // has made it already, so a start that has to make it is never refused.
    for (const std::string& failure : create_quillon_folder(documents))
        messages.push_back(failure);
    user_paths = make_user_paths(documents);
    // Before anything in the folder is read or tidied: a copy that runs on
    // it may be writing there.
    release_folder();
    folder_lock = std::make_unique<t_instance_lock>(user_paths.quillon_folder);
    if (folder_lock->state() == t_instance_lock::t_state::held_elsewhere)
    {
        folder_lock.reset();
        tell_of_running_copy(user_paths);
        return false;
    }
    if (folder_lock->state() == t_instance_lock::t_state::blocked)
    {
        const t_instance_lock::t_obstacle obstacle = folder_lock->obstacle();
        folder_lock.reset();
        tell_of_blocked_lock(user_paths, obstacle);
        return false;
    }
    for (const std::string& failure : create_quillon_subfolders(documents))
        messages.push_back(failure);
    // A backup is named once, by the second it was made in, so no later save
    // would clean the temporary of one killed half-way.
    remove_stale_temporaries_of_folder(user_paths.backup_folder);

    clear_font_faces(interface_config.interface_settings);
    load_interface_file(interface_config, user_paths, messages);
    // The layout record is the program's, whatever the file held.
    interface_config.interface_layout = window_layout.get();
    load_technical_file(*analyzer->technical_parameters, user_paths, messages);
    complete_font_faces(interface_config.interface_settings, system_gui_font);

    main_window = new t_main_quil_window("Quillon", wxDefaultPosition, wxDefaultSize);
    bind_dialog_commands(*main_window);
    bind_print_commands(*main_window);
    select_interface_language("English");
    if (interface_config.first_start)
    {
        interface_config.interface_settings.language.assign_text(choose_language(main_window).c_str());
        interface_config.first_start = false;
        analyzer->create_sample_project();
        ui_state.parts_modified = true;
    }
    else
        ui_state.parts_modified = false;
    select_interface_language(interface_config.interface_settings.language.c_str());

    load_stock_file(*analyzer->stock, user_paths, messages);
    current_parts_file.clear();
    settings_left_unsaved.clear();
    settings_written.clear();
    current_parts_form = t_delimited_form();
    if (!arguments.empty())
    {
        load_command_line_parts(*analyzer->parts, arguments.front(), current_parts_file, messages, &notices,
                                &current_parts_form);
        ui_state.parts_modified = false;
    }
    interface_config.version.assign_text(program_version);

    for (const std::string& message : messages)
        show_message(message, "Error", t_message_kind::error);
    for (const std::string& notice : notices)
        show_message(notice, "Info");
    wxTheApp->SetTopWindow(main_window);
    main_window->Show();
    main_window->Maximize();
    if (folder_lock->state() == t_instance_lock::t_state::held)
        show_requests = std::make_unique<t_show_request_listener>(
            t_instance_lock::socket_path(user_paths.quillon_folder));
    return true;
}

int finish_program()
{
    // The close has written the settings while the window was there; what
    // changed since, or failed at a close that could not ask, is written
    // now, and a failure can only be told.
    if (analyzer)
        for (const std::string& failure :
             save_settings_files(interface_config, *analyzer->technical_parameters, user_paths,
                                 settings_left_unsaved, &settings_written))
            show_message(failure, "Error", t_message_kind::error);
    settings_left_unsaved.clear();
    settings_written.clear();
    interface_config.interface_layout = nullptr;
    window_layout.reset();
    analyzer.reset();
    layout_editor.reset();
    release_folder();
    return 1;
}

void report_escaped_exception() noexcept
{
    try
    {
        std::string detail;
        if (const std::exception_ptr escaped = std::current_exception())
        {
            try
            {
                std::rethrow_exception(escaped);
            }
            catch (const std::exception& e)
            {
                detail = e.what();
            }
            catch (...)
            {
            }
        }
        std::string text = txt_the_command_could_not_be_finished;
        if (!detail.empty())
            text += " (" + detail + ")";
        show_message(text, "Error", t_message_kind::error);
    }
    catch (...)
    {
    }
}

void log_toolkit_assertion(const wxString& file, int line, const wxString& function,
                           const wxString& condition, const wxString& message)
{
    std::fprintf(stderr, "quil: toolkit assertion \"%s\" failed in %s (%s:%d)%s%s\n",
                 condition.utf8_str().data(), function.utf8_str().data(), file.utf8_str().data(), line,
                 message.empty() ? "" : ": ", message.utf8_str().data());
    std::fflush(stderr);
}
