// The toolkit's own print dialog, as the print commands open it, driven with
// real clicks and keys: a printer list that its type-to-find search leaves
// without a match keeps its printer, so a change of "Pages per side"
// afterwards no longer ends the program, and the dialog still prints.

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

namespace
{
namespace fs = std::filesystem;

// The print dialog on the screen, or null.
GtkPrintUnixDialog* shown_print_dialog()
{
    GtkWidget* dialog = shown_gtk_window([](GtkWidget* window) { return GTK_IS_PRINT_UNIX_DIALOG(window); });
    return dialog ? GTK_PRINT_UNIX_DIALOG(dialog) : nullptr;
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
    // The entry of the printer list's type-to-find, shown: a popup window of
    // the list's own, over the dialog.
    GtkEntry* shown_search() const
    {
        GtkWidget* popup = shown_gtk_window(
            [this](GtkWidget* window)
            {
                return gtk_window_get_window_type(GTK_WINDOW(window)) == GTK_WINDOW_POPUP &&
                       gtk_window_get_transient_for(GTK_WINDOW(window)) == GTK_WINDOW(dialog);
            });
        GtkWidget* entry =
            popup ? find_gtk_widget(popup, [](GtkWidget* widget) { return GTK_IS_ENTRY(widget); }) : nullptr;
        return entry ? GTK_ENTRY(entry) : nullptr;
    }

    void click_first_printer() const
    {
        GtkTreeView* list = printer_list();
        GtkTreePath* first = gtk_tree_path_new_first();
        GdkRectangle row;
        gtk_tree_view_get_cell_area(list, first, nullptr, &row);
        gtk_tree_path_free(first);
        int x = 0;
        int y = 0;
        gtk_tree_view_convert_bin_window_to_widget_coords(list, 0, row.y + row.height / 2, &x, &y);
        click_at(gtk_screen_point(GTK_WIDGET(list), gtk_widget_get_allocated_width(GTK_WIDGET(list)) / 4, y));
    }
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
    steps.then(
        "Print to File chosen",
        [=]
        { return dialog().printer_selected() && dialog().has_focus_in(GTK_WIDGET(dialog().printer_list())); },
        [] { press_key('x'); });
    steps.then(
        "the list's search showing x",
        [=]
        {
            GtkEntry* search = dialog().shown_search();
            return search && std::string(gtk_entry_get_text(search)) == "x";
        },
        [] { press_key(WXK_ESCAPE); });
    steps.then(
        "the search closed", [=] { return !dialog().shown_search(); },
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

    fs::path folder;
    gchar* backends_before = nullptr;
};

// GTK 3.24's print dialog dropped the printer's options when its list's
// search found no printer, and "Pages per side" changed afterwards looked its
// layout up in them: the program died (SIGSEGV), on every print command and
// from the print preview's Print button.
TEST_F(print_dialog_test, a_search_without_a_match_in_the_printer_list_ends_no_print)
{
    // Dialogs placed and given the keyboard as on a desktop.
    t_window_manager window_manager;
    ASSERT_TRUE(window_manager.running()) << window_manager.problem;
    const struct
    {
        const char* command;
        const char* name;
        std::function<void(t_modal_scripts&)> print;
    } commands[] = {
        {"PIECES › Print", "pieces", [](t_modal_scripts&) { press_button(main_window->parts_print_button); }},
        {"Statistics › Print", "statistics",
         [this](t_modal_scripts& scripts)
         {
             plan_and_show();
             scripts.then(
                 [](wxDialog& dialog)
                 {
                     press(dynamic_cast<t_statistics_quil_window&>(dialog).print_button);
                     press(dialog, wxID_CANCEL);
                 });
             press_button(main_window->statistics_button);
         }},
        // The preview window prints through a print dialog of its own.
        {"Preview › Print", "preview",
         [this](t_modal_scripts& scripts)
         {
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
         }},
    };
    for (const auto& c : commands)
    {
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
            c.print(scripts);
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
    }
}
} // namespace
