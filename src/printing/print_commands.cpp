/*
 * Carries out the print, preview, export, label and statistics buttons of the main window. Each
 * command first checks that the data it needs is there, then asks the user, and does its work only
 * once every question is answered; a cancelled dialog ends it without output. The commands read
 * the shared analyzer, ui_state and interface_config, and some dialogs write the user's choices
 * back into interface_config. Exports to separate files take a path of their own: the folder is
 * checked, the user is asked about files already there, and the whole set is then written and
 * replaced together.
 */
#include "printing/print_commands.h"

#include "app/message_sink.h"
#include "app/project_sections.h"
#include "app/timestamp.h"
#include "core/atomic_file.h"
#include "dialogs/prompts.h"
#include "drawing/device_mapping.h"
#include "drawing/dxf_export.h"
#include "drawing/program_icon.h"
#include "drawing/renderer.h"
#include "drawing/sheet_drawing.h"
#include "drawing/ui_state.h"
#include "mainwindow/dialog_commands.h"
#include "mainwindow/main_quil_window.h"
#include "printing/adhesive_labels_window.h"
#include "printing/label_layout.h"
#include "printing/numbered_files.h"
#include "printing/print_jobs.h"
#include "printing/printout_adhesive_labels.h"
#include "printing/printout_grid.h"
#include "printing/printout_sheets.h"
#include "printing/statistics_window.h"
#include "shell/program_globals.h"
#include "texts/ui_texts.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <cmath>
#include <optional>

namespace
{
// Weak references turn null by themselves when the window is destroyed, so a command can test them
// to tell whether it must create the window or may use the earlier one again.
wxWeakRef<t_adhesive_labels_window> labels_window;
wxWeakRef<t_statistics_quil_window> statistics_window;

wxString ui(const char* text)
{
    return wxString::FromUTF8(text);
}

// The DXF export keeps its English wording in every language.
constexpr const char* dxf_unwritten_text = "Cannot create file:";

// The guard of the commands that draw or export sheets: after it they dereference both the current
// sheet and the analyzer without further tests.
bool sheet_shown()
{
    return ui_state.current_sheet != nullptr && analyzer;
}

t_plan_csv_captions plan_captions_from_ui_texts()
{
    t_plan_csv_captions captions;
    captions.txt_number_of_pieces = txt_number_of_pieces;
    captions.txt_sheet = txt_sheet;
    captions.sheet = csv_captions_from_ui_texts();
    return captions;
}

void print_sheets(t_main_quil_window& window, bool preview)
{
    if (!sheet_shown())
        return;
    // The value the dialog starts from; the user's choice replaces it.
    int direction = print_automatic;
    if (!ask_print_direction(window, direction))
        return;
    const t_interface_settings& settings = interface_config.interface_settings;
    if (!preview)
    {
        t_printout_sheets printout("Print", direction, analyzer->result_sheets, settings, ui_state);
        print_printout(&window, printout);
        return;
    }
    // The preview is given two separate printouts with the same content. They are made on the heap
    // and not deleted here, unlike the one for direct printing, which lives on the stack for the
    // length of the call.
    preview_printouts(
        &window, new t_printout_sheets("My printout", direction, analyzer->result_sheets, settings, ui_state),
        new t_printout_sheets("My printout", direction, analyzer->result_sheets, settings, ui_state));
}

// Needs no calculated sheet, only the grid, so the parts and stock lists can be printed before
// there is any result.
void print_grid(t_main_quil_window& window, wxGrid* grid, const char* title)
{
    t_printout_grid printout(grid, ui(title));
    print_printout(&window, printout);
}
// Some files written and the rest refused would leave sheets of this plan
// beside those of an earlier one: every file is checked as its save will
// check it before any is written, and again once the question is answered,
// since a file may have changed while it was up. Numbered files of an
// earlier, longer export left beside the new ones would be cut as sheets of
// this plan, so the user is asked about them, again when files the question
// did not name have come meanwhile. False when nothing is to be written.
bool ask_about_numbered_files(const std::string& path, int count)
{
    // Empty until the user has said yes once; after that it holds the files that answer was about.
    std::optional<t_numbered_files> asked;
    for (;;)
    {
        // Stands inside the loop so that it runs again after each answer. Refusals come before the
        // question: there is no use in asking about replacing files when some cannot be written.
        const std::vector<std::string> refusals = numbered_files_refusals(path, count);
        if (!refusals.empty())
        {
            show_message(numbered_files_refused_text(refusals, count), "Error", t_message_kind::error);
            return false;
        }
        const t_numbered_files existing = existing_numbered_files(path, count);
        // An example: the first pass finds cut(1).dxf and the user agrees. If cut(2).dxf has
        // appeared by the second pass, the question is asked again with both names, and the third
        // pass, finding nothing new, returns true. Files that have vanished meanwhile do not bring
        // the question back.
        if (asked && !holds_files_not_asked_about(existing, *asked))
            return true;
        const std::string question = numbered_files_question(existing, count);
        if (question.empty())
            return true;
        if (show_message(question, "Confirmation", t_message_kind::yes_no) != t_message_answer::yes)
            return false;
        // The list the question was worded from is kept, not a fresh reading, so that a file which
        // arrived while the question was up is noticed in the next pass.
        asked = existing;
    }
}

// Every file is written beside its earlier one before any is replaced: a
// write that fails (a full disk) leaves the folder as it was.
void export_numbered_files(t_dxf_writer& writer, const std::string& path, const t_dxf_export_options& options)
{
    const int count = static_cast<int>(analyzer->result_sheets.size());
    t_atomic_file_set files;
    std::string failure;
    for (int number = 1; number <= count; ++number)
    {
        // File numbers start at 1 and the sheets at 0: cut(1).dxf holds result_sheets[0].
        export_sheet_dxf(writer, analyzer->result_sheets[static_cast<std::size_t>(number) - 1], options);
        // The first failure ends the export before replace_all is reached, so none of the earlier
        // files has been replaced yet.
        if (!files.write(numbered_file_name(path, number), writer.to_text(), &failure))
        {
            show_message(numbered_files_not_exported_text(failure), "Error", t_message_kind::error);
            return;
        }
        // One writer serves all the sheets. Without clearing it, each file would also hold the
        // drawings of the sheets before it.
        writer.clear();
    }
    std::vector<std::string> written;
    if (files.replace_all(&failure, &written))
        return;
    // An empty `written` means that no file was left replaced, and the message says that nothing
    // was exported. Otherwise the folder holds a mix of new and old files, and the message names
    // which is which after the reason.
    show_message(written.empty() ? numbered_files_not_exported_text(failure)
                                 : failure + "\n\n" + numbered_files_stopped_text(path, count, written),
                 "Error", t_message_kind::error);
}
} // namespace

void report_unwritten(const char* lead, const std::string& path, const std::string& failure,
                      const std::string& consequence)
{
    // The lead names the file: the failure adds only its reason.
    const std::string reason = save_failure_reason(path, failure);
    // The reason and the consequence are each left out with their line breaks when empty, so a
    // failure without a known reason shows just the lead and the path.
    show_message(std::string(lead) + " " + path + (reason.empty() ? std::string() : "\n" + reason) +
                     (consequence.empty() ? std::string() : "\n\n" + consequence),
                 "Error", t_message_kind::error);
}

void bind_print_commands(t_main_quil_window& window)
{
    record_screen_resolution();
    const std::pair<wxButton*, void (*)(t_main_quil_window&)> commands[] = {
        {window.save_picture_button, on_save_picture_clicked},
        {window.export_csv_button, on_export_csv_clicked},
        {window.export_dxf_button, on_export_dxf_clicked},
        {window.parts_print_button, on_print_parts},
        {window.stock_print_button, on_print_stock},
        {window.parts_labels_button, on_adhesive_labels_clicked},
        {window.print_sheets_button, on_print_image_clicked},
        {window.preview_button, on_print_preview_image_clicked},
        {window.statistics_button, on_statistics_clicked},
    };
    // The buttons are read once, here, so they must exist before this call; a null one is skipped
    // and gets no command. The handlers keep a reference to the window, which must outlive its
    // buttons' events. The command is copied into each handler, as the loop's variable is gone by
    // the time of a click.
    for (const auto& [button, command] : commands)
        if (button)
            button->Bind(wxEVT_BUTTON, [&window, command = command](wxCommandEvent&) { command(window); });
}

void on_save_picture_clicked(t_main_quil_window& window)
{
    if (!sheet_shown())
        return;
    // The suggested name counts sheets from 1: index 2 gives "_3_" between the word for a sheet
    // and the time.
    const t_save_file_request request{"Save picture", "Picture PNG (.png)|*.png",
                                      ui(txt_sheet) +
                                          wxString::Format("_%d_", ui_state.current_sheet_index + 1) +
                                          wxString::FromUTF8(make_timestamp_text())};
    const std::optional<std::string> path = choose_save_path(&window, request);
    if (!path)
        return;
    wxBitmap bitmap(picture_width, picture_height);
    {
        // The inner block ends the memory DC's hold on the bitmap before the bitmap is converted
        // to an image below; a bitmap still selected into a DC should not be read that way.
        wxMemoryDC dc(bitmap);
        const t_interface_settings& settings = interface_config.interface_settings;
        const int32_t margin = settings.image_margin_2d;
        // The panel's drawing holds texts placed for the panel's size and
        // zoom; the picture lays the sheet out afresh for its own size, so it
        // is the same whatever the window shows.
        t_drawing drawing;
        build_sheet_drawing(*ui_state.current_sheet, drawing, settings);
        build_sheet_texts(dc, *ui_state.current_sheet, drawing, settings, settings.font, picture_width, 1.0,
                          1.0, picture_height, margin);
        // The order matters: the bounds are taken once shapes and texts are both in the drawing,
        // the scale is fitted to those bounds, and the painting uses the scale and the lower
        // corner of the box. `fit` is set by compute_fit_scale; 1.0 is only its starting value.
        drawing.compute_bounds();
        double fit = 1.0;
        compute_fit_scale(picture_width, picture_height, margin, fit, drawing);
        paint_diagram(drawing, dc, picture_width, picture_height, to_device_coordinate(drawing.box.min_x),
                      to_device_coordinate(drawing.box.min_y), fit, 1.0, 0, 0, margin, false);
    }
    // Encoded in memory and then written whole: a save that fails leaves no
    // half-written picture over a good one, and says why it failed.
    wxMemoryOutputStream encoded;
    {
        // Keeps the toolkit's own log messages quiet while encoding, so that the user sees one
        // message, the one below.
        wxLogNull quiet;
        if (!bitmap.ConvertToImage().SaveFile(encoded, wxBITMAP_TYPE_PNG))
        {
            // The encoding failed before any file was touched, so there is no reason from the file
            // system to pass on.
            report_unwritten(txt_cannot_create_file, *path, std::string());
            return;
        }
    }
    std::string bytes(encoded.GetLength(), '\0');
    encoded.CopyTo(bytes.data(), bytes.size());
    // An encoded picture is complete at this point; what can still fail is the writing, which
    // fills in the reason.
    std::string failure;
    if (!write_file_atomically(*path, bytes, &failure))
        report_unwritten(txt_cannot_create_file, *path, failure);
}

void on_export_csv_clicked(t_main_quil_window& window)
{
    if (!sheet_shown())
        return;
    // All three choices start switched on. They are kept as numbers for the dialog and turned into
    // booleans for the export.
    t_csv_export_choice choice{1, 1, 1};
    if (!ask_csv_export_choice(window, choice))
        return;
    const t_save_file_request request{"Save files", "Excel (.csv)|*.csv",
                                      ui(txt_sheet) + "_" + wxString::FromUTF8(make_timestamp_text())};
    const std::optional<std::string> path = choose_save_path(&window, request);
    if (!path)
        return;
    std::string failure;
    if (!analyzer->export_result_sheets_csv(*path, choice[0] != 0, choice[1] != 0, choice[2] != 0,
                                            plan_captions_from_ui_texts(), &failure))
        report_unwritten(txt_cannot_create_file, *path, failure);
}

void on_export_dxf_clicked(t_main_quil_window& window)
{
    if (!sheet_shown())
        return;
    // A reference into the shared settings, not a copy: what the user picks in the dialog is there
    // again at the next export.
    t_dxf_export_options& options = interface_config.interface_settings.dxf_export_options;
    if (!ask_dxf_export_options(window, options, static_cast<int>(analyzer->result_sheets.size())))
        return;
    // Separate files are written only when all sheets are wanted and not in one file. The other
    // two cases write exactly the path chosen: all sheets together, or the current sheet alone.
    const bool numbered = options.export_all_diagrams && !options.export_all_diagrams_in_one_file;
    // The numbered export does not write the file named, so the chooser
    // does not ask about it; the export asks about the files it writes.
    t_save_file_request request{"Save dxf", "AutoCad DXF(.dxf)|*.dxf",
                                "DXF_" + wxString::FromUTF8(make_timestamp_text())};
    request.asks_before_replacing = !numbered;
    const std::optional<std::string> path = choose_save_path(&window, request);
    if (!path)
        return;
    // Counted once and used for the questions about the folder; export_numbered_files takes its
    // count from the same list of sheets, so both speak of the same numbers.
    const int count = static_cast<int>(analyzer->result_sheets.size());
    if (numbered && !ask_about_numbered_files(*path, count))
        return;
    // Set after the last question so that the busy cursor does not show while the user is
    // choosing; it ends with the function.
    wxBusyCursor busy;
    t_dxf_writer writer;
    writer.init();
    std::string failure;
    if (options.export_all_diagrams && options.export_all_diagrams_in_one_file)
    {
        export_all_sheets_dxf(writer, analyzer->result_sheets, options);
        if (!writer.write_file(*path, &failure))
            report_unwritten(dxf_unwritten_text, *path, failure);
    }
    else if (numbered)
        export_numbered_files(writer, *path, options);
    else
    {
        export_sheet_dxf(writer, *ui_state.current_sheet, options);
        if (!writer.write_file(*path, &failure))
            report_unwritten(dxf_unwritten_text, *path, failure);
    }
    // Every branch above comes back here, also after a failed write, so each init is matched by a
    // destroy. A return added between the two would break that.
    writer.destroy();
}

void on_print_parts(t_main_quil_window& window)
{
    print_grid(window, window.parts_grid, txt_pieces_title);
}

void on_print_stock(t_main_quil_window& window)
{
    print_grid(window, window.stock_grid, txt_stock_title);
}

void on_adhesive_labels_clicked(t_main_quil_window& window)
{
    // Labels are made from the parts list, so a calculated sheet is not required here.
    if (!analyzer)
        return;
    // Comes before the grid is read below, so that a value still being typed in a cell is taken
    // into the labels. If the edit cannot be committed, the command stops.
    if (!window.commit_grid_edits())
        return;
    if (!labels_window)
    {
        labels_window =
            new t_adhesive_labels_window(&window, "Adhesive labels", wxPoint(50, 50), wxSize(450, 340));
        labels_window->SetIcon(program_icon());
    }
    // Refers to the stored settings: they fill the dialog now and are overwritten from it only
    // after Print or Preview. Closing the dialog in another way leaves them as they were.
    t_adhesive_labels_settings& layout = interface_config.demand_labels;
    labels_window->load_settings(layout);
    labels_window->Fit();
    // Brings the analyzer's parts up to date with the grid before the labels are counted. This
    // stays in effect even when the dialog is then cancelled.
    window.read_parts_grid(*analyzer->parts);
    const int count = count_labels(analyzer->parts->rows);
    if (count == 0)
    {
        show_message(txt_the_data_are_empty, "Info", t_message_kind::info);
        return;
    }
    labels_window->set_count(count);
    labels_window->Centre(wxBOTH);
    const int result = labels_window->ShowModal();
    if (result != labels_print_code && result != labels_preview_code)
        return;
    labels_window->read_settings(layout);
    // The printouts work from the same rows the count was taken from.
    const std::vector<t_part>& parts = analyzer->parts->rows;
    if (result == labels_print_code)
    {
        t_printout_adhesive_labels printout(parts, layout, ui(txt_adhesive_labels));
        print_printout(&window, printout);
        return;
    }
    preview_printouts(&window, new t_printout_adhesive_labels(parts, layout, ui(txt_adhesive_labels)),
                      new t_printout_adhesive_labels(parts, layout, ui(txt_adhesive_labels)));
}

void on_print_image_clicked(t_main_quil_window& window)
{
    print_sheets(window, false);
}

void on_print_preview_image_clicked(t_main_quil_window& window)
{
    print_sheets(window, true);
}

void on_statistics_clicked(t_main_quil_window& window)
{
    if (!analyzer || !window_layout)
        return;
    // The window is created at the first click and used again later, so its contents are filled
    // anew each time before it is shown.
    if (!statistics_window)
    {
        statistics_window = new t_statistics_quil_window(&window, "Statistics", wxDefaultPosition,
                                                         wxSize(640, 480), interface_config);
        statistics_window->SetIcon(program_icon());
    }
    statistics_window->fill_from(*analyzer, *window_layout);
    statistics_window->Centre(wxBOTH);
    // Column widths are kept only when the window is closed with OK; any other way of closing it
    // drops the changes.
    if (statistics_window->ShowModal() == wxID_OK)
        statistics_window->store_column_widths(*window_layout);
}
