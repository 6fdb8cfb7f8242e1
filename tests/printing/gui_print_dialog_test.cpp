// The toolkit's own print dialog, as the print commands open it, driven with
// real clicks and keys: a printer list that its type-to-find search leaves
// without a match keeps its printer, the one the user chose, so a change of
// "Pages per side" afterwards no longer ends the program, and the dialog
// still prints; a list elsewhere is left as GTK leaves it.

#include "app/gtk_widgets.h"
#include "dialogs/modal_script.h"
#include "mainwindow/gui_results_support.h"
#include "printing/print_jobs.h"
#include "printing/statistics_window.h"

#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>
#include <wx/print.h>
#include <wx/printdlg.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

// After the rest: Xlib's macros would rename what those declare.
#include "app/window_manager.h"

// GTK's print backends keep these two out of their installed headers; the
// test gives the file backend a second printer through them, as the CUPS
// backend announces each of a machine's printers.
extern "C" void gtk_printer_set_has_details(GtkPrinter* printer, gboolean has_details);
extern "C" void gtk_print_backend_add_printer(GtkPrintBackend* backend, GtkPrinter* printer);

namespace
{
namespace fs = std::filesystem;

// The print dialog on the screen, or null.
GtkPrintUnixDialog* shown_print_dialog()
{
    GtkWidget* dialog = shown_gtk_window([](GtkWidget* window) { return GTK_IS_PRINT_UNIX_DIALOG(window); });
    return dialog ? GTK_PRINT_UNIX_DIALOG(dialog) : nullptr;
}

// A real click on the row `index` of a list.
void click_on_row(GtkTreeView* list, int index)
{
    GtkTreePath* path = gtk_tree_path_new_from_indices(index, -1);
    GdkRectangle row;
    gtk_tree_view_get_cell_area(list, path, nullptr, &row);
    gtk_tree_path_free(path);
    int x = 0;
    int y = 0;
    gtk_tree_view_convert_bin_window_to_widget_coords(list, 0, row.y + row.height / 2, &x, &y);
    click_at(gtk_screen_point(GTK_WIDGET(list), gtk_widget_get_allocated_width(GTK_WIDGET(list)) / 4, y));
}

// The entry of a list's type-to-find, shown: a popup window of the list's
// own over `window`, or null.
GtkEntry* shown_search_over(GtkWindow* window)
{
    GtkWidget* popup = shown_gtk_window(
        [window](GtkWidget* shown)
        {
            return gtk_window_get_window_type(GTK_WINDOW(shown)) == GTK_WINDOW_POPUP &&
                   gtk_window_get_transient_for(GTK_WINDOW(shown)) == window;
        });
    GtkWidget* entry =
        popup ? find_gtk_widget(popup, [](GtkWidget* widget) { return GTK_IS_ENTRY(widget); }) : nullptr;
    return entry ? GTK_ENTRY(entry) : nullptr;
}

bool search_shows(GtkWindow* window, const char* text)
{
    GtkEntry* search = shown_search_over(window);
    return search && std::string(gtk_entry_get_text(search)) == text;
}

// What a user does in a window of the toolkit's that runs a modal loop of its
// own, one step after another: each step waits, inside that loop, until what
// it needs has come (a widget shown, a row selected, a key taken), then acts.
// A step still waiting after a minute, which only a hang makes happen, fails
// the test and cancels the print dialog.
class t_user_steps : public wxTimer
{
  public:
    void then(std::string name, std::function<bool()> ready, std::function<void()> act)
    {
        steps.push_back({std::move(name), std::move(ready), std::move(act)});
    }
    void start()
    {
        since = std::chrono::steady_clock::now();
        Start(5);
    }
    bool all_done() const { return steps.empty(); }

    void Notify() override
    {
        if (steps.empty())
            return;
        if (!steps.front().ready())
        {
            if (std::chrono::steady_clock::now() - since < std::chrono::minutes(1))
                return;
            ADD_FAILURE() << "never came: " << steps.front().name;
            steps.clear();
            Stop();
            if (GtkPrintUnixDialog* dialog = shown_print_dialog())
                gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
            return;
        }
        const t_step step = std::move(steps.front());
        steps.pop_front();
        step.act();
        since = std::chrono::steady_clock::now();
        if (steps.empty())
            Stop();
    }

  private:
    struct t_step
    {
        std::string name;
        std::function<bool()> ready;
        std::function<void()> act;
    };
    std::deque<t_step> steps;
    std::chrono::steady_clock::time_point since;
};

// The widgets of the print dialog the steps use, found again at each look.
struct t_print_dialog
{
    GtkPrintUnixDialog* dialog = shown_print_dialog();

    GtkWidget* window() const { return GTK_WIDGET(dialog); }
    GtkTreeView* printer_list() const
    {
        return GTK_TREE_VIEW(gtk_widget_named(window(), "printer_treeview"));
    }
    GtkNotebook* tabs() const { return GTK_NOTEBOOK(gtk_widget_named(window(), "notebook")); }
    GtkWidget* general_page() const { return gtk_widget_named(window(), "general_main_box"); }
    GtkWidget* page_setup_page() const { return gtk_widget_named(window(), "page_setup_main_box"); }
    GtkComboBox* pages_per_side() const
    {
        return GTK_COMBO_BOX(find_gtk_widget(gtk_widget_named(window(), "pages_per_sheet"),
                                             [](GtkWidget* widget) { return GTK_IS_COMBO_BOX(widget); }));
    }
    GtkWidget* print_button() const
    {
        return gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
    }

    bool printer_selected() const { return gtk_print_unix_dialog_get_selected_printer(dialog) != nullptr; }
    bool page_shown(GtkWidget* page) const
    {
        return gtk_notebook_get_current_page(tabs()) == gtk_notebook_page_num(tabs(), page) &&
               gtk_widget_get_mapped(page);
    }
    int pages_per_side_choices() const
    {
        return gtk_tree_model_iter_n_children(gtk_combo_box_get_model(pages_per_side()), nullptr);
    }
    bool list_shown(GtkComboBox* combo) const
    {
        gboolean shown = FALSE;
        g_object_get(combo, "popup-shown", &shown, nullptr);
        return shown;
    }
    bool has_focus_in(GtkWidget* widget) const
    {
        GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(dialog));
        return focus && (focus == widget || gtk_widget_is_ancestor(focus, widget));
    }
    // The entry of the printer list's type-to-find, shown over the dialog.
    GtkEntry* shown_search() const { return shown_search_over(GTK_WINDOW(dialog)); }

    int printer_count() const
    {
        return gtk_tree_model_iter_n_children(gtk_tree_view_get_model(printer_list()), nullptr);
    }
    // The printer of the list's row `index`, as the list shows it.
    GtkPrinter* printer_at(int index) const
    {
        GtkTreeModel* rows = gtk_tree_view_get_model(printer_list());
        GtkTreeIter row;
        if (!gtk_tree_model_iter_nth_child(rows, &row, nullptr, index))
            return nullptr;
        // The printer is the one object among the row's values.
        GtkPrinter* printer = nullptr;
        for (int column = 0; column < gtk_tree_model_get_n_columns(rows) && !printer; ++column)
            if (g_type_is_a(gtk_tree_model_get_column_type(rows, column), G_TYPE_OBJECT))
            {
                GObject* value = nullptr;
                gtk_tree_model_get(rows, &row, column, &value, -1);
                if (value && GTK_IS_PRINTER(value))
                    printer = GTK_PRINTER(value);
                if (value)
                    g_object_unref(value);
            }
        return printer;
    }
    GtkPrinter* selected_printer() const { return gtk_print_unix_dialog_get_selected_printer(dialog); }
    void click_first_printer() const { click_on_row(printer_list(), 0); }
    void click_printer(int index) const { click_on_row(printer_list(), index); }
    void click_tab(GtkWidget* page) const { click_inside(gtk_notebook_get_tab_label(tabs(), page)); }
    // The file the Print to File printer writes, as the dialog's File button
    // shows it.
    void print_into(const fs::path& file) const
    {
        GtkPrintSettings* settings = gtk_print_unix_dialog_get_settings(dialog);
        gchar* uri = g_filename_to_uri(file.c_str(), nullptr, nullptr);
        gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, uri);
        g_free(uri);
        gtk_print_unix_dialog_set_settings(dialog, settings);
        g_object_unref(settings);
    }
};

void press_key(int key)
{
    wxUIActionSimulator keys;
    keys.Char(key);
}

// Once `chosen` holds and the printer list has the keyboard, `x`, which no
// printer's name holds, typed into the list, and its search closed with
// Escape; `closed` then acts.
void search_the_printers_for_x(t_user_steps& steps, const std::string& chosen_name,
                               std::function<bool()> chosen, std::function<void()> closed)
{
    const auto dialog = [] { return t_print_dialog(); };
    steps.then(
        chosen_name, [=] { return chosen() && dialog().has_focus_in(GTK_WIDGET(dialog().printer_list())); },
        [] { press_key('x'); });
    steps.then(
        "the list's search showing x", [=] { return search_shows(GTK_WINDOW(dialog().window()), "x"); },
        [] { press_key(WXK_ESCAPE); });
    steps.then(
        "the search closed", [=] { return !dialog().shown_search(); }, std::move(closed));
}

// The user's steps in the print dialog: Print to File chosen, `x` typed into
// the printer list, which no printer's name matches, Escape, then on the Page
// Setup tab "Pages per side" opened, Escape, End, Home and Page Down; back on
// the General tab Print to File chosen again and Print pressed, the file
// going to `file`. The Page Setup tab after Page Down is saved as
// `screenshot`.
void plan_the_print(t_user_steps& steps, const fs::path& file, const std::string& screenshot)
{
    const auto dialog = [] { return t_print_dialog(); };
    steps.then(
        "the print dialog, placed and given the keyboard, its printer list filled",
        [=]
        {
            GtkPrintUnixDialog* shown = shown_print_dialog();
            if (!shown || !gtk_window_is_active(GTK_WINDOW(shown)))
                return false;
            GtkTreeView* list = dialog().printer_list();
            return list && gtk_widget_get_mapped(GTK_WIDGET(list)) &&
                   gtk_tree_model_iter_n_children(gtk_tree_view_get_model(list), nullptr) > 0;
        },
        [=]
        {
            dialog().print_into(file);
            dialog().click_first_printer();
        });
    search_the_printers_for_x(
        steps, "Print to File chosen", [=] { return dialog().printer_selected(); },
        [=]
        {
            EXPECT_TRUE(dialog().printer_selected()) << "a search that matches no printer keeps the printer";
            dialog().click_tab(dialog().page_setup_page());
        });
    steps.then(
        "the Page Setup tab", [=] { return dialog().page_shown(dialog().page_setup_page()); },
        [=] { click_inside(GTK_WIDGET(dialog().pages_per_side())); });
    steps.then(
        "the Pages per side list open", [=] { return dialog().list_shown(dialog().pages_per_side()); },
        [] { press_key(WXK_ESCAPE); });
    steps.then(
        "the Pages per side list closed, the focus on its box",
        [=]
        {
            GtkComboBox* box = dialog().pages_per_side();
            return !dialog().list_shown(box) && dialog().has_focus_in(GTK_WIDGET(box));
        },
        [] { press_key(WXK_END); });
    const auto chosen = [=](bool last)
    {
        return [=]
        {
            const int choice = gtk_combo_box_get_active(dialog().pages_per_side());
            return choice == (last ? dialog().pages_per_side_choices() - 1 : 0);
        };
    };
    steps.then("End choosing the last", chosen(true), [] { press_key(WXK_HOME); });
    steps.then("Home choosing the first", chosen(false), [] { press_key(WXK_PAGEDOWN); });
    steps.then("Page Down choosing the last", chosen(true),
               [=]
               {
                   settle_windows();
                   GdkRectangle frame;
                   gdk_window_get_frame_extents(gtk_widget_get_window(dialog().window()), &frame);
                   capture_screen(wxRect(frame.x, frame.y, frame.width, frame.height), screenshot);
                   dialog().click_tab(dialog().general_page());
               });
    steps.then(
        "the General tab", [=] { return dialog().page_shown(dialog().general_page()); },
        [=]
        {
            EXPECT_TRUE(dialog().printer_selected());
            dialog().click_first_printer();
        });
    steps.then(
        "Print to File chosen, Print offered",
        [=] { return dialog().printer_selected() && gtk_widget_is_sensitive(dialog().print_button()); },
        [=] { click_inside(dialog().print_button()); });
}

// The toolkit's print dialog runs its modal loop as for the user, while the
// test's steps drive it; any other modal window goes to the answer the test
// had given before.
class t_print_dialog_runs
{
  public:
    t_print_dialog_runs() : before(modal_answer_of_test)
    {
        modal_answer_of_test = [this](wxDialog* dialog)
        {
            if (dynamic_cast<wxPrintDialogBase*>(dialog))
                return static_cast<int>(wxID_NONE);
            if (before)
                return before(dialog);
            ADD_FAILURE() << "an unexpected modal window: " << dialog->GetTitle().utf8_string();
            return static_cast<int>(wxID_CANCEL);
        };
    }
    ~t_print_dialog_runs() { modal_answer_of_test = before; }
    t_print_dialog_runs(const t_print_dialog_runs&) = delete;
    t_print_dialog_runs& operator=(const t_print_dialog_runs&) = delete;

  private:
    std::function<int(wxDialog*)> before;
};

// A printer named `name` added to the backend of the dialog's first printer
// and announced to the dialog, which lists it after Print to File.
GtkPrinter* add_printer(const t_print_dialog& dialog, const char* name)
{
    GtkPrintBackend* backend = gtk_printer_get_backend(dialog.printer_at(0));
    auto* printer = GTK_PRINTER(g_object_new(GTK_TYPE_PRINTER, "name", name, "backend", backend, "is-virtual",
                                             FALSE, "accepts-pdf", TRUE, "accepts-ps", TRUE, nullptr));
    gtk_printer_set_has_details(printer, TRUE);
    gtk_print_backend_add_printer(backend, printer);
    g_signal_emit_by_name(backend, "printer-added", printer);
    g_object_unref(printer);
    return printer;
}

std::string name_of(GtkPrinter* printer)
{
    return printer ? gtk_printer_get_name(printer) : "no printer";
}

// Whether a list inside a print dialog is given a row back when all of its
// rows are unselected: whether the program's guard of print dialogs is
// installed in this process.
bool print_dialog_lists_kept()
{
    GtkWidget* dialog = gtk_print_unix_dialog_new(nullptr, nullptr);
    GtkListStore* rows = gtk_list_store_new(1, G_TYPE_STRING);
    GtkTreeIter row;
    gtk_list_store_insert_with_values(rows, &row, -1, 0, "printer", -1);
    GtkWidget* list = gtk_tree_view_new_with_model(GTK_TREE_MODEL(rows));
    g_object_unref(rows);
    gtk_container_add(GTK_CONTAINER(gtk_dialog_get_content_area(GTK_DIALOG(dialog))), list);
    GtkTreeSelection* selection = gtk_tree_view_get_selection(GTK_TREE_VIEW(list));
    gtk_tree_selection_select_iter(selection, &row);
    gtk_tree_selection_unselect_all(selection);
    const bool kept = gtk_tree_selection_count_selected_rows(selection) > 0;
    gtk_widget_destroy(dialog);
    return kept;
}

// A list in a window of its own, outside any print dialog, as a file
// chooser's list is: a search typed into it that matches no row leaves it
// with no row selected, as GTK leaves every list, and so it stays.
void expect_a_list_outside_print_dialogs_left_without_a_row()
{
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "Wood");
    gtk_window_set_default_size(GTK_WINDOW(window), 300, 200);
    GtkListStore* rows = gtk_list_store_new(1, G_TYPE_STRING);
    for (const char* name : {"alder", "birch"})
        gtk_list_store_insert_with_values(rows, nullptr, -1, 0, name, -1);
    GtkWidget* list = gtk_tree_view_new_with_model(GTK_TREE_MODEL(rows));
    g_object_unref(rows);
    gtk_tree_view_insert_column_with_attributes(GTK_TREE_VIEW(list), -1, "Wood", gtk_cell_renderer_text_new(),
                                                "text", 0, nullptr);
    gtk_container_add(GTK_CONTAINER(window), list);
    gtk_widget_show_all(window);
    gtk_window_present(GTK_WINDOW(window));
    GtkTreeSelection* selection = gtk_tree_view_get_selection(GTK_TREE_VIEW(list));
    const auto selected_rows = [selection] { return gtk_tree_selection_count_selected_rows(selection); };
    EXPECT_TRUE(
        settle_until([&] { return gtk_window_is_active(GTK_WINDOW(window)) && gtk_widget_get_mapped(list); }))
        << "the list's window given the keyboard";
    click_on_row(GTK_TREE_VIEW(list), 1);
    EXPECT_TRUE(settle_until([&] { return selected_rows() == 1 && gtk_widget_has_focus(list); }))
        << "birch chosen";
    press_key('x');
    EXPECT_TRUE(settle_until([&] { return search_shows(GTK_WINDOW(window), "x"); }))
        << "the search showing x";
    EXPECT_EQ(selected_rows(), 0) << "a search without a match in a list outside a print dialog";
    press_key(WXK_ESCAPE);
    EXPECT_TRUE(settle_until([&] { return !shown_search_over(GTK_WINDOW(window)); })) << "the search closed";
    EXPECT_EQ(selected_rows(), 0);
    gtk_widget_destroy(window);
    settle_windows();
}

class print_dialog_test : public gui_results_test
{
  protected:
    void SetUp() override
    {
        gui_results_test::SetUp();
        folder = fs::path(std::getenv("HOME")) / "printed";
        fs::create_directories(folder);
        // The toolkit's printer with its print dialog.
        set_print_function(nullptr);
        // Print to File alone, as on a machine without printers, whatever
        // printers this machine has.
        GtkSettings* settings = gtk_settings_get_default();
        g_object_get(settings, "gtk-print-backends", &backends_before, nullptr);
        g_object_set(settings, "gtk-print-backends", "file", nullptr);
    }
    void TearDown() override
    {
        g_object_set(gtk_settings_get_default(), "gtk-print-backends", backends_before, nullptr);
        g_free(backends_before);
        gui_results_test::TearDown();
    }

    // What the user does to print with `command`, the steps in the print
    // dialog aside.
    void print_with(const std::string& command, t_modal_scripts& scripts)
    {
        if (command == "pieces")
            press_button(main_window->parts_print_button);
        else if (command == "statistics")
        {
            plan_and_show();
            scripts.then(
                [](wxDialog& dialog)
                {
                    press(dynamic_cast<t_statistics_quil_window&>(dialog).print_button);
                    press(dialog, wxID_CANCEL);
                });
            press_button(main_window->statistics_button);
        }
        else if (command == "preview")
        {
            // The preview window prints through a print dialog of its own.
            plan_and_show();
            scripts.then([](wxDialog& dialog) { press(dialog, wxID_OK); });
            press_button(main_window->preview_button);
            wxWindow* preview = nullptr;
            for (wxWindow* window : wxTopLevelWindows)
                if (window->GetLabel() == "Print Preview")
                    preview = window;
            ASSERT_NE(preview, nullptr);
            press(preview->FindWindow(wxID_PREVIEW_PRINT));
            preview->Destroy();
            settle_windows();
        }
        else
            FAIL() << "no command " << command;
    }

    fs::path folder;
    gchar* backends_before = nullptr;
};

struct t_print_command
{
    // The case's name among the tests, and of its files.
    const char* name;
    const char* command;
};

// CTest names each case by it.
void PrintTo(const t_print_command& command, std::ostream* out)
{
    *out << command.name;
}

// Each command's case runs in a process of its own, as CTest runs every
// case: the guard, once installed, serves the process to its end, so a
// command run after another would pass on the other's call.
class print_command_test : public print_dialog_test, public testing::WithParamInterface<t_print_command>
{
  protected:
    void SetUp() override
    {
        print_dialog_test::SetUp();
        if (!HasFatalFailure() && print_dialog_lists_kept())
            GTEST_SKIP()
                << "the print dialog guard was installed before this case; run it alone, as CTest does, "
                   "to see the command install it";
    }
};

// GTK 3.24's print dialog dropped the printer's options when its list's
// search found no printer, and "Pages per side" changed afterwards looked its
// layout up in them: the program died (SIGSEGV), on every print command and
// from the print preview's Print button, whichever the user prints with
// first. A list elsewhere keeps GTK's ways after the print.
TEST_P(print_command_test, a_search_without_a_match_in_the_printer_list_ends_no_print)
{
    // Dialogs placed and given the keyboard as on a desktop.
    t_window_manager window_manager;
    ASSERT_TRUE(window_manager.running()) << window_manager.problem;
    const t_print_command& c = GetParam();
    SCOPED_TRACE(c.command);
    const fs::path file = folder / (std::string(c.name) + ".pdf");
    t_kept_log log;
    wxLog* kept = wxLog::SetActiveTarget(&log);
    t_user_steps steps;
    plan_the_print(steps, file,
                   std::string("print_dialog_pages_per_side_after_a_search_without_a_match_") + c.name);
    steps.start();
    {
        t_modal_scripts scripts;
        t_print_dialog_runs print_dialog;
        print_with(c.name, scripts);
    }
    wxLog::SetActiveTarget(kept);
    EXPECT_TRUE(steps.all_done());
    EXPECT_EQ(shown_print_dialog(), nullptr);
    EXPECT_EQ(log.errors, std::vector<std::string>());
    // The file backend may finish writing after the dialog has gone.
    std::error_code no_file;
    ASSERT_TRUE(settle_until([&] { return fs::file_size(file, no_file) > 0 && !no_file; }))
        << file << " printed";
    std::ifstream printed(file, std::ios::binary);
    std::string start(4, '\0');
    printed.read(start.data(), 4);
    EXPECT_EQ(start, "%PDF");

    expect_a_list_outside_print_dialogs_left_without_a_row();
}

INSTANTIATE_TEST_SUITE_P(commands, print_command_test,
                         testing::Values(t_print_command{"pieces", "PIECES › Print"},
                                         t_print_command{"statistics", "Statistics › Print"},
                                         t_print_command{"preview", "Preview › Print"}));

// With two printers, the one the user chose stays chosen through a search
// that matches neither: the list is given back the printer it had, not its
// first.
TEST_F(print_dialog_test, the_printer_chosen_stays_chosen_through_a_search_without_a_match)
{
    t_window_manager window_manager;
    ASSERT_TRUE(window_manager.running()) << window_manager.problem;
    const auto dialog = [] { return t_print_dialog(); };
    GtkPrinter* workshop = nullptr;
    t_user_steps steps;
    steps.then(
        "the print dialog, placed and given the keyboard, its printer list filled",
        [=]
        {
            GtkPrintUnixDialog* shown = shown_print_dialog();
            return shown && gtk_window_is_active(GTK_WINDOW(shown)) &&
                   gtk_widget_get_mapped(GTK_WIDGET(dialog().printer_list())) && dialog().printer_count() > 0;
        },
        [&] { workshop = add_printer(dialog(), "Workshop"); });
    steps.then(
        "the workshop's printer listed second", [&] { return dialog().printer_count() == 2; },
        [&]
        {
            ASSERT_EQ(dialog().printer_at(1), workshop);
            dialog().click_printer(1);
        });
    search_the_printers_for_x(
        steps, "the workshop's printer chosen", [&] { return dialog().selected_printer() == workshop; },
        [&]
        {
            EXPECT_EQ(name_of(dialog().selected_printer()), "Workshop")
                << "the printer chosen, not the list's first";
            GtkTreeModel* rows = nullptr;
            GtkTreeIter row;
            GtkTreeSelection* selection = gtk_tree_view_get_selection(dialog().printer_list());
            ASSERT_TRUE(gtk_tree_selection_get_selected(selection, &rows, &row));
            GtkTreePath* path = gtk_tree_model_get_path(rows, &row);
            EXPECT_EQ(gtk_tree_path_get_indices(path)[0], 1) << "the second row selected";
            gtk_tree_path_free(path);
            settle_windows();
            GdkRectangle frame;
            gdk_window_get_frame_extents(gtk_widget_get_window(dialog().window()), &frame);
            capture_screen(wxRect(frame.x, frame.y, frame.width, frame.height),
                           "print_dialog_the_printer_chosen_after_a_search_without_a_match");
            click_inside(
                gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog().dialog), GTK_RESPONSE_CANCEL));
        });
    steps.start();
    t_kept_log log;
    wxLog* kept = wxLog::SetActiveTarget(&log);
    {
        t_modal_scripts scripts;
        t_print_dialog_runs print_dialog;
        print_with("pieces", scripts);
    }
    wxLog::SetActiveTarget(kept);
    EXPECT_TRUE(steps.all_done());
    EXPECT_EQ(shown_print_dialog(), nullptr);
    EXPECT_EQ(log.errors, std::vector<std::string>());
}
} // namespace
