// The file commands: the parts list opened, appended and saved as XML or as
// delimited text, the stock file with its time-stamped backup, and projects
// loaded and saved through the project selector with a choice of sections.
//
// A command that asks to save the parts first goes on only when they were
// saved (or the user chose not to), and every file that cannot be read or
// written is reported with the reason; the parts count as saved, and a file
// name becomes the parts file, only once the file was really written or read.

#include "app/message_sink.h"
#include "app/project_file_names.h"
#include "app/project_section_flags.h"
#include "app/project_sections.h"
#include "app/startup_files.h"
#include "app/timestamp.h"
#include "dialogs/project_save_load_options_window.h"
#include "dialogs/project_selector_window.h"
#include "dialogs/prompts.h"
#include "drawing/program_icon.h"
#include "drawing/toolkit_font.h"
#include "drawing/ui_state.h"
#include "mainwindow/button_pictures.h"
#include "mainwindow/main_quil_window.h"
#include "model/delimited_text.h"
#include "model/parts_csv_losses.h"
#include "model/project_file.h"
#include "shell/program_globals.h"
#include "texts/text_format.h"
#include "texts/ui_texts.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace
{
const char* const xml_wildcard = "XML files (.xml)|*.xml";

// The path chosen in a kept dialog offered `default_name`; empty when cancelled.
std::string choose_file(wxFileDialog* dialog, const std::string& default_name)
{
    if (!default_name.empty())
        dialog->SetFilename(wxString::FromUTF8(default_name));
    return prompts().choose_file(*dialog);
}

// The same in a kept save dialog, with the extension of its type added as
// choose_save_path adds it; empty when cancelled or not to be replaced.
std::string choose_save_file(wxFileDialog* dialog, const std::string& default_name,
                             const std::vector<std::string>& also_kept = {})
{
    dialog->SetFilename(wxString::FromUTF8(default_name));
    return choose_save_path(*dialog, also_kept).value_or(std::string());
}

void report_failure(const std::string& text)
{
    show_message(text, "Error", t_message_kind::error);
}

// What a file that read had changed to be kept.
void report_notice(const t_file_result& result)
{
    if (!result.notice.empty())
        show_message(result.notice, "Info");
}

// Files named ".csv" or ".xml", in any case, as the saves write them.
bool is_parts_file(const std::string& path)
{
    return parts_file_kind(path) != t_parts_file_kind::none;
}

// The form of a delimited file goes to `form`, when given; an XML file has
// the program's own.
t_file_result read_parts_file(const std::string& path, t_parts_list& parts, t_delimited_form* form = nullptr)
{
    if (parts_file_kind(path) == t_parts_file_kind::delimited_text)
        return parts.import_text(path, text_file_separator, text_file_decimal_character, form);
    if (form)
        *form = t_delimited_form();
    return parts.load_file(path);
}

// The rows the file at `path` holds when it is a parts file that reads, and
// the parts they count; none otherwise.
struct t_parts_held
{
    int rows = 0;
    int64_t parts = 0;
};

t_parts_held parts_held_by(const std::string& path)
{
    std::error_code error;
    t_parts_list held;
    if (!std::filesystem::is_regular_file(path, error) || !read_parts_file(path, held))
        return {};
    t_parts_held counted;
    counted.rows = held.count();
    for (const t_part& part : held.rows)
        counted.parts += part.quantity;
    return counted;
}
} // namespace

void t_main_quil_window::make_file_dialogs()
{
    // The toolkit's chooser reads its own buttons and labels once, when it is
    // made: a language change makes the kept ones again, in the folder each
    // was left in.
    const auto remake = [this](wxFileDialog*& dialog, const char* title, const char* wildcard, long style)
    {
        wxString folder;
        if (dialog)
        {
            folder = dialog->GetDirectory();
            dialog->Destroy();
        }
        dialog = new wxFileDialog(this, title, folder, wxString(), wildcard, style);
    };
    // GTK's patterns tell case apart, and the commands take a parts file
    // named in any case ("ORDER.CSV", as a save may name it).
    remake(parts_load_dialog, "Load parts", "XML files (.xml)|*.[xX][mM][lL]|CSV files (.csv)|*.[cC][sS][vV]",
           wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    remake(parts_save_dialog, "Save parts", xml_wildcard, wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    remake(project_open_dialog, "Open files", xml_wildcard, wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    remake(project_save_dialog, "Save files", xml_wildcard, wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
}

void t_main_quil_window::build_file_commands()
{
    make_file_dialogs();
    parts_open_button->Bind(wxEVT_BUTTON, &t_main_quil_window::on_load_parts_clicked, this);
    parts_append_button->Bind(wxEVT_BUTTON, &t_main_quil_window::on_append_parts_clicked, this);
    parts_save_button->Bind(wxEVT_BUTTON, &t_main_quil_window::on_save_parts_clicked, this);
    parts_save_as_button->Bind(wxEVT_BUTTON, &t_main_quil_window::on_save_parts_as_clicked, this);
    project_button->Bind(wxEVT_BUTTON, &t_main_quil_window::on_project_clicked, this);
}

void t_main_quil_window::show_parts_file_name()
{
    const wxString path = wxString::FromUTF8(current_parts_file);
    parts_file_text->SetLabel(path);
    if (path.empty())
        parts_title_text->UnsetToolTip();
    else
        parts_title_text->SetToolTip(path);
}

void t_main_quil_window::set_parts_modified(bool modified)
{
    ui_state.parts_modified = modified;
    parts_save_button->Enable(modified);
}

bool t_main_quil_window::ask_to_save_parts(const char* text, const char* caption, bool can_cancel)
{
    const t_message_answer answer =
        show_message(text, caption, can_cancel ? t_message_kind::question : t_message_kind::yes_no);
    if (answer == t_message_answer::cancel)
        return false;
    return answer != t_message_answer::yes || save_parts();
}

bool t_main_quil_window::offer_to_save_parts(bool can_cancel)
{
    return ask_to_save_parts(txt_do_you_want_to_save, can_cancel ? "info" : "Info", can_cancel);
}

bool t_main_quil_window::save_parts()
{
    if (!current_parts_file.empty())
        return save_parts_file(current_parts_file);
    return save_parts_as();
}

bool t_main_quil_window::save_parts_as()
{
    // A name typed with ".csv" is kept: the parts are then written as delimited text.
    const std::string chosen = choose_save_file(
        parts_save_dialog, std::string(txt_pieces_title) + "_" + make_timestamp_text(), {"csv"});
    return !chosen.empty() && save_parts_file(chosen);
}

bool t_main_quil_window::save_parts_as_xml(const std::string& path)
{
    wxFileName name(wxString::FromUTF8(path));
    name.SetExt("xml");
    parts_save_dialog->SetDirectory(name.GetPath());
    const std::string chosen = choose_save_file(parts_save_dialog, name.GetFullName().utf8_string());
    return !chosen.empty() && save_parts_file(chosen);
}

bool t_main_quil_window::save_parts_file(const std::string& path)
{
    const t_parts_file_kind kind = parts_file_kind(path);
    if (kind == t_parts_file_kind::none)
    {
        report_failure(fill_text(txt_the_parts_were_not_saved, {quoted_text(path), ".xml", ".csv"}));
        return false;
    }
    std::vector<int> grid_rows;
    read_parts_grid(*analyzer->parts, &grid_rows);
    // The file is written from a copy; the controller's list stays as read.
    t_parts_list rows = *analyzer->parts;
    // A file that holds parts is emptied only when the user says so. No
    // leaves it as it is and lets the command that asked go on; Cancel ends it.
    if (rows.count() == 0)
    {
        const t_parts_held held = parts_held_by(path);
        const char* question = ui_state.result_state == 2 ? txt_the_accepted_plan_placed_every_part
                                                          : txt_the_parts_list_is_empty;
        if (held.rows > 0)
            switch (show_message(fill_text(question, {quoted_text(path), std::to_string(held.parts)}),
                                 "Confirmation", t_message_kind::question))
            {
            case t_message_answer::yes:
                break;
            case t_message_answer::no:
                return true;
            default:
                return false;
            }
    }
    // Parts read from delimited text are written back in the form of their file.
    t_delimited_form form = current_parts_form;
    // The bytes of a CSV file, once measured: what the save then writes.
    std::string bytes;
    bool measured = false;
    if (kind == t_parts_file_kind::delimited_text)
    {
        // What the CSV columns cannot hold is lost only when the user says so;
        // until then the file stays as it was. So are the lines of the file
        // written over that its open skipped.
        std::vector<int> row_numbers;
        for (const int row : grid_rows)
            row_numbers.push_back(row + 1);
        const std::vector<t_csv_loss> losses = parts_csv_losses(
            rows.rows, row_numbers, path == current_parts_file ? form.skipped_lines : std::vector<int>());
        // The questions that offer an XML file say what that would not keep.
        const std::string xml_loss = xml_save_loss(rows.rows);
        const auto offering_xml = [&xml_loss](const std::string& question)
        { return xml_loss.empty() ? question : question + "\n\n" + xml_loss; };
        if (!losses.empty())
            switch (show_message(offering_xml(csv_loss_question(losses)), "Confirmation",
                                 t_message_kind::question))
            {
            case t_message_answer::yes:
                return save_parts_as_xml(path);
            case t_message_answer::no:
                break;
            default:
                return false;
            }
        if (form.windows_1252)
        {
            const t_csv_loss outside = parts_outside_windows_1252(rows.rows, row_numbers, text_file_separator,
                                                                  text_file_decimal_character);
            if (!outside.rows.empty() || outside.unshown > 0)
            {
                if (show_message(code_page_question(outside, path), "Confirmation", t_message_kind::yes_no) !=
                    t_message_answer::yes)
                    return false;
                form.windows_1252 = false;
                form.byte_order_marks = std::max(form.byte_order_marks, 1);
            }
        }
        // Every line is measured as it will be written, its caption, marks and
        // code page with it: a file the open would refuse is not written, and
        // the file it would replace stays as it is.
        measured = rows.columns_csv_bytes(text_file_separator, text_file_decimal_character, form, bytes);
        if (measured)
        {
            const std::string refusal =
                parts_csv_reopen_refusal(bytes, path, text_file_separator, text_file_decimal_character);
            if (!refusal.empty())
            {
                if (show_message(
                        offering_xml(fill_text(txt_the_csv_would_not_open_again, {"CSV", refusal, "XML"})),
                        "Confirmation", t_message_kind::yes_no) == t_message_answer::yes)
                    return save_parts_as_xml(path);
                return false;
            }
        }
    }
    std::string failure;
    // Written with the separator and decimal character the file is read with,
    // in the columns it is read in, so a saved file opens again unchanged.
    // Bytes that could not be made (a character the code page has no byte
    // for) go through the writer, which says so.
    const bool written = kind != t_parts_file_kind::delimited_text ? rows.save_file(path, &failure)
                         : measured ? write_file_atomically(path, bytes, &failure)
                                    : rows.write_columns_csv(path, text_file_separator,
                                                             text_file_decimal_character, &failure, form);
    if (!written)
    {
        report_failure(std::string(txt_the_parts_could_not_be_saved) + " " + failure);
        return false;
    }
    current_parts_file = path;
    // The file written holds no line but its caption and rows.
    form.skipped_lines.clear();
    current_parts_form = kind == t_parts_file_kind::delimited_text ? form : t_delimited_form();
    set_parts_modified(false);
    show_parts_file_name();
    return true;
}

void t_main_quil_window::on_save_parts_clicked(wxCommandEvent&)
{
    if (commit_grid_edits())
        save_parts();
}

void t_main_quil_window::on_save_parts_as_clicked(wxCommandEvent&)
{
    if (commit_grid_edits())
        save_parts_as();
}

void t_main_quil_window::on_load_parts_clicked(wxCommandEvent&)
{
    if (!commit_grid_edits())
        return;
    if (ui_state.parts_modified && !offer_to_save_parts(false))
        return;
    const std::string path = choose_file(parts_load_dialog, std::string());
    if (!is_parts_file(path))
        return;
    read_parts_grid(*analyzer->parts);
    t_delimited_form form;
    const t_file_result result = read_parts_file(path, *analyzer->parts, &form);
    if (!result)
    {
        report_failure(result.message);
        return;
    }
    current_parts_file = path;
    current_parts_form = form;
    clear_parts_grid();
    fill_parts_grid(*analyzer->parts);
    show_parts_file_name();
    set_parts_modified(false);
    throw_results_away();
    report_notice(result);
}

void t_main_quil_window::on_append_parts_clicked(wxCommandEvent&)
{
    if (!commit_grid_edits())
        return;
    const std::string path = choose_file(parts_load_dialog, std::string());
    if (!is_parts_file(path))
        return;
    t_parts_list added;
    // An empty list's file adds nothing; the form stays that of the parts file in use.
    t_delimited_form form;
    const t_file_result result = read_parts_file(path, added, &form);
    if (!result)
    {
        report_failure(result.message);
        return;
    }
    if (refuse_list_rows(parts_grid, grid_list_rows(parts_grid) + added.count()))
        return;
    // Written below the rows in use rather than refilled from the list read
    // out of the grid: a refill would close the gaps of blank rows and leave
    // the rows below the list's end showing their old parts a second time.
    append_to_parts_grid(added);
    read_parts_grid(*analyzer->parts);
    set_parts_modified(true);
    throw_results_away();
    report_notice(result);
}

bool t_main_quil_window::save_stock_with_backup()
{
    t_stock_list stock;
    read_stock_grid(stock);
    return write_stock_files(stock);
}

bool t_main_quil_window::write_stock_files(t_stock_list& stock)
{
    bool stock_written = false;
    const std::string failures = stock_save_failures(stock, &stock_written);
    // A stock file written without its backup copy is not a lost stock: the
    // report says which of the two failed, as the question at close does.
    if (!failures.empty())
        report_failure(std::string(stock_written ? txt_the_stock_was_saved_without_its_backup
                                                 : txt_the_stock_could_not_be_saved) +
                       "\n" + failures);
    return failures.empty();
}

std::string t_main_quil_window::stock_save_failures(t_stock_list& stock, bool* stock_file_written)
{
    std::string failures;
    std::string failure;
    const bool written = stock.save_file(user_paths.stock_file, &failure);
    if (stock_file_written)
        *stock_file_written = written;
    if (!written)
        failures = failure;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    if (!stock.save_file(stock_backup_path(user_paths, local), &failure))
        failures += (failures.empty() ? "" : "\n") + failure;
    return failures;
}

void t_main_quil_window::on_project_clicked(wxCommandEvent&)
{
    if (!commit_grid_edits())
        return;
    if (!project_selector_window)
    {
        project_selector_window =
            new t_project_selector_window(this, "Project", wxDefaultPosition, wxDefaultSize, program_icon());
        project_selector_window->set_pictures(button_picture(t_button_picture::open, 16),
                                              button_picture(t_button_picture::save, 16));
    }
    switch (project_selector_window->ShowModal())
    {
    case t_project_selector_window::open_result:
        load_project();
        break;
    case t_project_selector_window::save_result:
        save_project_with_options();
        break;
    case t_project_selector_window::save_everything_result:
        save_project_everything();
        break;
    default:
        break;
    }
}

bool t_main_quil_window::choose_project_sections()
{
    if (!project_options_window)
        project_options_window = new t_project_save_load_options_window(this, "Options", wxDefaultPosition,
                                                                        wxDefaultSize, program_icon());
    project_options_window->apply_flags(project_section_flags);
    project_options_window->CentreOnParent(wxBOTH);
    if (project_options_window->ShowModal() != wxID_OK)
        return false;
    project_options_window->get_choices(project_section_flags);
    return true;
}

void t_main_quil_window::load_project()
{
    const std::string path = choose_file(project_open_dialog, std::string());
    if (path.empty())
        return;
    if (ui_state.parts_modified && !ask_to_save_parts(txt_the_parts_have_been_changed, "Confirmation", true))
        return;
    t_project_section_flags& flags = project_section_flags;
    reset_project_load_save_options(flags);
    t_project_probe probe;
    t_file_result refusal;
    if (!probe_project_file(path, probe, &refusal))
    {
        report_failure(refusal.message);
        return;
    }
    flags.flags[t_project_section_flags::available_parts] = probe.parts;
    flags.flags[t_project_section_flags::available_stock] = probe.stock;
    flags.flags[t_project_section_flags::available_technical] = probe.technical_parameters;
    flags.flags[t_project_section_flags::available_results] = probe.results;
    flags.flags[t_project_section_flags::available_products] = probe.products;
    flags.flags[t_project_section_flags::available_materials] = probe.materials;
    if (!choose_project_sections())
        return;
    const bool parts_chosen = flags.flags[t_project_section_flags::chosen_parts];
    const bool stock_chosen = flags.flags[t_project_section_flags::chosen_stock];
    const bool results_chosen = flags.flags[t_project_section_flags::chosen_results];

    wxBusyCursor busy;
    // Products and edge bands are read with the project and dropped. The
    // sheets are read aside: a file the reader refuses changes nothing, so
    // the plan shown, hand edits and all, stays in view.
    t_edge_band_list edge_bands;
    t_product_list products;
    std::vector<t_result_sheet> sheets;
    t_project_content content;
    content.parts = analyzer->parts.get();
    content.demand_components = &analyzer->component_refs;
    content.stock = analyzer->stock.get();
    content.technical = analyzer->technical_parameters.get();
    content.edge_bands = &edge_bands;
    content.products = &products;
    content.result_sheets = &sheets;
    t_project_load_choice choice;
    choice.parts = parts_chosen;
    choice.stock = stock_chosen;
    choice.technical = flags.flags[t_project_section_flags::chosen_technical];
    choice.products = true;
    choice.rectangular_results = results_chosen;
    const t_file_result result = load_project_file(path, content, choice);
    if (!result)
        report_failure(result.message);
    else
    {
        clear_results_view();
        analyzer->result_sheets = std::move(sheets);
        show_loaded_project(parts_chosen, stock_chosen, results_chosen);
    }
    enable_result_buttons();
}

void t_main_quil_window::show_loaded_project(bool parts_chosen, bool stock_chosen, bool results_chosen)
{
    ui_state.results_from_project = true;
    analyzer->technical_parameters->rectangular.which_optimization_engine = 0;
    analyzer->idle = 1;
    // Parts kept from before the load keep their file, and the form it is
    // written back in; parts from the project have none.
    if (parts_chosen)
    {
        current_parts_file.clear();
        current_parts_form = t_delimited_form();
    }
    show_parts_file_name();
    ui_state.result_state = 0;
    update_accept_button();
    t_interface_settings& settings = interface_config.interface_settings;
    for (t_font_record* font : {&settings.font, &settings.font_grid, &settings.font_print})
        set_default_font_record(*font);
    if (stock_chosen)
    {
        clear_stock_grid();
        fill_stock_grid(*analyzer->stock);
    }
    if (parts_chosen)
    {
        set_parts_modified(true);
        clear_parts_grid();
        fill_parts_grid(*analyzer->parts);
    }
    apply_grid_fonts(settings);
    if (!results_chosen)
        return;
    // The plan is booked on the lists, which are the grids' from here on.
    if (!stock_chosen)
    {
        analyzer->stock->clear();
        read_stock_grid(*analyzer->stock);
    }
    if (!parts_chosen)
        read_parts_grid(*analyzer->parts);
    analyzer->sheet_run_time = 0.0;
    analyzer->compute_sheet_statistics();
    if (settings.group_similar_layout || !keep_sheets_grouped_if_needed())
        analyzer->group_result_sheets();
    else
        ungroup_sheets_or_say_why();
    const bool any_sheet = !analyzer->result_sheets.empty();
    if (notebook->GetPageCount() == 2)
        notebook->SetSelection(any_sheet ? 1 : 0);
    if (any_sheet || notebook->GetPageCount() != 2)
        build_sheet_buttons();
    if (any_sheet)
        set_bookable_result_state();
}

std::string t_main_quil_window::choose_project_save_path()
{
    const std::string chosen =
        choose_save_file(project_save_dialog, std::string(txt_project) + "_QUIL_" + make_timestamp_text());
    if (chosen.empty())
        return chosen;
    // Whatever the sections, the lists are the grids' from here on, every row
    // in its place: the order the plan shown names its rows in.
    analyzer->stock->clear();
    read_stock_grid(*analyzer->stock);
    read_parts_grid(*analyzer->parts);
    return chosen;
}

void t_main_quil_window::save_project_with_options()
{
    t_project_section_flags& flags = project_section_flags;
    reset_project_load_save_options(flags);
    flags.flags[t_project_section_flags::available_results] = !analyzer->result_sheets.empty();
    if (!choose_project_sections())
        return;
    const std::string path = choose_project_save_path();
    if (path.empty())
        return;
    t_project_content content;
    if (flags.flags[t_project_section_flags::chosen_parts])
    {
        content.parts = analyzer->parts.get();
        content.demand_components = &analyzer->component_refs;
    }
    if (flags.flags[t_project_section_flags::chosen_stock])
        content.stock = analyzer->stock.get();
    if (flags.flags[t_project_section_flags::chosen_technical])
        content.technical = analyzer->technical_parameters.get();
    if (flags.flags[t_project_section_flags::chosen_results])
        content.result_sheets = &analyzer->result_sheets;
    write_project(path, content);
}

void t_main_quil_window::save_project_everything()
{
    const std::string path = choose_project_save_path();
    if (path.empty())
        return;
    t_project_file_names names;
    names.demand_file_name.assign_text(current_parts_file.c_str());
    names.inventory_file_name.assign_text(user_paths.stock_file.c_str());
    names.version.assign_text(interface_config.version.c_str());
    names.settings_dir.assign_text(user_paths.settings_folder.c_str());
    t_xml_section_of<t_project_file_names> names_section(names);
    t_xml_section_of<t_interface_settings> settings_section(interface_config.interface_settings);
    t_project_content content;
    content.parts = analyzer->parts.get();
    content.demand_components = &analyzer->component_refs;
    content.stock = analyzer->stock.get();
    content.technical = analyzer->technical_parameters.get();
    content.result_sheets = &analyzer->result_sheets;
    content.file_names = &names_section;
    content.interface_settings = &settings_section;
    write_project(path, content);
}

bool t_main_quil_window::write_project(const std::string& path, const t_project_content& content)
{
    std::string failure;
    if (save_project_file(path, content, &failure))
        return true;
    report_failure(std::string(txt_the_project_could_not_be_saved) + " " + failure);
    return false;
}
