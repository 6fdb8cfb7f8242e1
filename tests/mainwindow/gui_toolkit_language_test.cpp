// The texts the toolkit forms itself follow the interface language chosen in
// the interface settings window: the buttons of a message box, of the
// progress window, of the kept file choosers and of every window the program
// keeps between uses, read from the GTK widgets the user sees; and the sheet
// buttons' tips follow a later change.

#include "gui_results_support.h"

#include "app/gtk_widgets.h"
#include "app/ui_language.h"
#include "dialogs/interface_settings_window.h"
#include "dialogs/modal_script.h"
#include "dialogs/project_selector_window.h"
#include "dialogs/prompts.h"
#include "dialogs/toolkit_language.h"
#include "mainwindow/dialog_commands.h"
#include "mainwindow/run_report.h"
#include "mainwindow/run_thread.h"
#include "printing/statistics_window.h"
#include "texts/ui_texts.h"

#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/timer.h>
#include <wx/tooltip.h>
#include <wx/uiaction.h>

#include <gtk/gtk.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace
{
void collect_label_texts(GtkWidget* widget, gpointer texts)
{
    if (GTK_IS_LABEL(widget))
    {
        const std::string text = gtk_label_get_text(GTK_LABEL(widget));
        if (!text.empty())
            static_cast<std::set<std::string>*>(texts)->insert(text);
    }
    if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(GTK_CONTAINER(widget), collect_label_texts, texts);
}

// The texts GTK shows inside the widget, mnemonics taken out.
std::set<std::string> shown_texts(GtkWidget* widget)
{
    std::set<std::string> texts;
    collect_label_texts(widget, &texts);
    return texts;
}

// The buttons' texts of a GTK dialog (its action area).
std::set<std::string> dialog_button_texts(GtkWidget* dialog)
{
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    GtkWidget* area = gtk_dialog_get_action_area(GTK_DIALOG(dialog));
    G_GNUC_END_IGNORE_DEPRECATIONS
    return shown_texts(area);
}

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

GtkWidget* shown_message_box()
{
    return shown_gtk_window([](GtkWidget* window) { return GTK_IS_MESSAGE_DIALOG(window); });
}

// The text of the tooltip on the screen, empty with none: GTK shows it in a
// window of its own.
std::string shown_tip()
{
    GtkWidget* tip = shown_gtk_window(
        [](GtkWidget* window)
        {
            return gtk_widget_get_mapped(window) &&
                   std::strcmp(G_OBJECT_TYPE_NAME(window), "GtkTooltipWindow") == 0;
        });
    std::string text;
    if (tip)
        for (const std::string& line : shown_texts(tip))
            text += line;
    return text;
}

class gui_toolkit_language_test : public gui_results_test
{
  protected:
    void TearDown() override
    {
        modal_answer_of_test = nullptr;
        install_prompts(&prompted);
        gui_results_test::TearDown();
        select_interface_language("English");
    }

    // The language chosen as the user chooses it: in the interface settings window.
    static void choose_language(const char* language)
    {
        modal_answer_of_test = [language](wxDialog* dialog)
        {
            auto* window = dynamic_cast<t_interface_settings_window*>(dialog);
            EXPECT_NE(window, nullptr);
            if (!window)
                return wxID_CANCEL;
            window->language_combo_box->SetStringSelection(language);
            // As OK would: the window writes back what it shows.
            return wxID_OK;
        };
        on_interface_settings_clicked(*main_window);
        modal_answer_of_test = nullptr;
        settle_windows();
        ASSERT_STREQ(interface_config.interface_settings.language.c_str(), language);
    }

    // A question shown by the toolkit's own message box; its buttons' texts
    // as GTK shows them, read while it is open, and a screenshot of it.
    static std::set<std::string> question_buttons(const std::string& screenshot)
    {
        std::set<std::string> buttons;
        bool seen = false;
        install_prompts(nullptr);
        modal_answer_of_test = [](wxDialog*) { return wxID_NONE; };
        // Looked at once it is on the screen, however long that takes.
        t_when look(
            []
            {
                GtkWidget* box = shown_message_box();
                return box && gtk_widget_get_mapped(box);
            },
            [&]
            {
                GtkWidget* box = shown_message_box();
                seen = true;
                buttons = dialog_button_texts(box);
                GdkRectangle frame{};
                gdk_window_get_frame_extents(gtk_widget_get_window(box), &frame);
                capture_screen(wxRect(frame.x, frame.y, frame.width, frame.height), screenshot);
                gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_CANCEL);
            });
        const t_message_answer answer =
            show_message(txt_the_stock_does_not_hold_the_sheets, "Question", t_message_kind::question);
        modal_answer_of_test = nullptr;
        install_prompts(&prompted);
        EXPECT_TRUE(seen) << "no message box was shown";
        EXPECT_EQ(answer, t_message_answer::cancel);
        return buttons;
    }

    // A run long enough to look at its progress window: its Cancel as GTK
    // shows it, then pressed.
    static std::set<std::string> progress_cancel_texts(const std::string& screenshot)
    {
        main_window->clear_parts_grid();
        for (int i = 0; i < 40; ++i)
            for (const auto& [column, value] :
                 {std::pair{0, 97 + 13 * i}, std::pair{1, 61 + 7 * (i % 11)}, std::pair{2, 25}})
                main_window->parts_grid->SetCellValue(i, column, std::to_string(value));
        main_window->clear_stock_grid();
        for (const auto& [column, value] : {std::pair{0, "2800"}, std::pair{1, "2070"}, std::pair{2, "500"}})
            main_window->stock_grid->SetCellValue(0, column, value);
        analyzer->technical_parameters->rectangular.optimization_level = 100;
        const int shown = progress_dialogs_shown;
        std::set<std::string> texts;
        // The worker waits at its second tick while the window is looked at.
        t_worker_gate gate;
        main_window->worker_progress = waiting_at_tick(2, gate);
        t_when look([&] { return gate.is_reached() && progress_dialog && progress_dialog->IsModal(); },
                    [&]
                    {
                        texts = shown_texts(GTK_WIDGET(progress_dialog->cancel_button->GetHandle()));
                        capture_window(progress_dialog, screenshot);
                        press_button(progress_dialog->cancel_button);
                        gate.open();
                    });
        press_button(main_window->start_button);
        main_window->worker_progress = count_progress_tick;
        settle_windows();
        EXPECT_EQ(progress_dialogs_shown, shown + 1);
        EXPECT_TRUE(ui_state.run_done);
        // Stopped that early, the run may say that not every piece was
        // planned; nothing else.
        EXPECT_LE(prompted.messages.size(), 1u);
        for (const t_message& message : prompted.messages)
            EXPECT_EQ(message.text, std::string(txt_not_all_pieces_have_been));
        prompted.messages.clear();
        return texts;
    }
};

TEST_F(gui_toolkit_language_test, message_box_progress_and_file_chooser_buttons_speak_the_chosen_language)
{
    struct t_case
    {
        const char* language;
        std::set<std::string> question;
        std::string cancel;
        std::set<std::string> open_file;
    };
    const t_case cases[] = {
        {"German", {"Ja", "Nein", "Abbrechen"}, "Abbrechen", {"Abbrechen", "Öffnen"}},
        {"Russian", {"Да", "Нет", "Отменить"}, "Отменить", {"Отменить", "Открыть"}},
        // No catalogue of the toolkit's is needed for English.
        {"English", {"Yes", "No", "Cancel"}, "Cancel", {"Cancel", "Open"}},
    };
    for (const t_case& c : cases)
    {
        SCOPED_TRACE(c.language);
        choose_language(c.language);
        const std::string name = std::string("toolkit_buttons_") + c.language;
        EXPECT_EQ(question_buttons(name + "_question"), c.question);
        EXPECT_EQ(progress_cancel_texts(name + "_progress"), std::set<std::string>{c.cancel});
        // The kept chooser of "Open" was made again in the new language.
        EXPECT_EQ(dialog_button_texts(GTK_WIDGET(main_window->parts_load_dialog->GetHandle())), c.open_file);
    }
    // Numbers are not the messages' business: the C library still writes ".".
    char number[16];
    std::snprintf(number, sizeof number, "%.1f", 2.5);
    EXPECT_STREQ(number, "2.5");
}

// The window's commands as a user gives them: Start, the plan CSV (the
// options window left as it opens) and the project with its sections.
void start_and_export(const std::string& csv)
{
    press_button(main_window->start_button);
    settle_windows();
    ASSERT_FALSE(analyzer->result_sheets.empty());
    modal_answer_of_test = [](wxDialog*) { return static_cast<int>(wxID_OK); };
    prompted.file_answers = {csv};
    press_button(main_window->export_csv_button);
    modal_answer_of_test = nullptr;
}

void project_command(int choice, const std::string& path)
{
    modal_answer_of_test = [choice](wxDialog* dialog)
    { return dynamic_cast<t_project_selector_window*>(dialog) ? choice : static_cast<int>(wxID_OK); };
    prompted.file_answers = {path};
    press_button(main_window->project_button);
    modal_answer_of_test = nullptr;
    settle_windows();
}

TEST_F(gui_toolkit_language_test, a_german_run_writes_and_reads_its_numbers_as_an_english_one)
{
    const std::string folder = std::string(getenv("HOME")) + "/";
    // A length with a decimal part, so that a "," would show.
    main_window->parts_grid->SetCellValue(1, 0, "312.5");
    start_and_export(folder + "english.csv");
    const std::string english_plan = analyzer->result_sheets_csv(true, true, true);
    project_command(t_project_selector_window::save_result, folder + "english.xml");
    const std::string english_project = read_file(folder + "english.xml");
    ASSERT_NE(english_project.find("312.5"), std::string::npos);
    ASSERT_NE(read_file(folder + "english.csv").find("312.5"), std::string::npos);

    choose_language("German");
    start_and_export(folder + "german.csv");
    EXPECT_EQ(analyzer->result_sheets_csv(true, true, true), english_plan);
    const std::string german_csv = read_file(folder + "german.csv");
    EXPECT_NE(german_csv.find(txt_sheet), std::string::npos) << "the captions are German";
    EXPECT_NE(german_csv.find("312.5"), std::string::npos);
    project_command(t_project_selector_window::save_result, folder + "german.xml");
    EXPECT_EQ(read_file(folder + "german.xml"), english_project);
    project_command(t_project_selector_window::open_result, folder + "german.xml");
    EXPECT_EQ(main_window->parts_grid->GetCellValue(1, 0), "312.5");
    project_command(t_project_selector_window::save_result, folder + "reloaded.xml");
    EXPECT_EQ(read_file(folder + "reloaded.xml"), english_project);
    for (const t_message& message : prompted.messages)
        EXPECT_NE(message.kind, t_message_kind::error) << message.text;

    // The same plan with the same German captions, the toolkit back in English.
    select_interface_language("English");
    select_ui_language("German");
    modal_answer_of_test = [](wxDialog*) { return static_cast<int>(wxID_OK); };
    prompted.file_answers = {folder + "reference.csv"};
    press_button(main_window->export_csv_button);
    modal_answer_of_test = nullptr;
    EXPECT_EQ(german_csv, read_file(folder + "reference.csv"));
}

// The texts of the toolkit's standard buttons (OK, Cancel) of a window, as
// GTK shows them.
std::set<std::string> standard_button_texts(wxDialog& dialog)
{
    std::set<std::string> texts;
    for (int id : {wxID_OK, wxID_CANCEL})
        if (wxWindow* button = dialog.FindWindow(id))
            texts.merge(shown_texts(GTK_WIDGET(button->GetHandle())));
    return texts;
}

// A kept window and the command that opens it; `then` runs inside its modal
// loop and leaves it.
struct t_kept_window
{
    const char* name;
    std::function<void(t_modal_scripts& scripts, const t_modal_scripts::t_script& then)> open;
};

// Every window the program makes once and keeps, opened as the user opens it,
// its standard buttons read and left with Cancel (OK where it has no other);
// a screenshot of each, named after `language`.
std::map<std::string, std::set<std::string>> kept_window_buttons(const std::string& language)
{
    const auto leave = [](wxDialog& dialog)
    { press(dialog, dialog.FindWindow(wxID_CANCEL) ? wxID_CANCEL : wxID_OK); };
    const auto by_button = [](wxButton* button)
    {
        return [button](t_modal_scripts& scripts, const t_modal_scripts::t_script& then)
        {
            scripts.then(then);
            press_button(button);
        };
    };
    const t_kept_window windows[] = {
        {"technical", by_button(main_window->technical_button)},
        {"interface", by_button(main_window->interface_button)},
        {"about", by_button(main_window->about_button)},
        {"csv_options", by_button(main_window->export_csv_button)},
        {"dxf_options", by_button(main_window->export_dxf_button)},
        {"print_direction", by_button(main_window->print_sheets_button)},
        {"statistics", by_button(main_window->statistics_button)},
        {"statistics_file_options",
         [](t_modal_scripts& scripts, const t_modal_scripts::t_script& then)
         {
             scripts.then(
                 [](wxDialog& dialog)
                 {
                     press(dynamic_cast<t_statistics_quil_window&>(dialog).save_button);
                     press(dialog, wxID_CANCEL);
                 });
             scripts.then(then);
             press_button(main_window->statistics_button);
         }},
        {"project_sections",
         [](t_modal_scripts& scripts, const t_modal_scripts::t_script& then)
         {
             scripts.then([](wxDialog& dialog) { dialog.EndModal(t_project_selector_window::save_result); });
             scripts.then(then);
             press_button(main_window->project_button);
         }},
        {"insert_piece",
         [](t_modal_scripts& scripts, const t_modal_scripts::t_script& then)
         {
             scripts.then(then);
             wxCommandEvent event(wxEVT_MENU, 1001);
             main_window->GetEventHandler()->ProcessEvent(event);
         }},
    };
    std::map<std::string, std::set<std::string>> buttons;
    for (const t_kept_window& window : windows)
    {
        SCOPED_TRACE(window.name);
        t_modal_scripts scripts;
        window.open(scripts,
                    [&](wxDialog& dialog)
                    {
                        buttons[window.name] = standard_button_texts(dialog);
                        capture_window(&dialog, std::string("kept_") + window.name + "_" + language);
                        leave(dialog);
                    });
        settle_windows();
    }
    return buttons;
}

TEST_F(gui_toolkit_language_test, kept_windows_show_their_buttons_in_the_language_chosen_after_they_were_made)
{
    plan_and_show();
    main_window->enable_result_buttons();
    // Made in English, then shown again after each change.
    const std::pair<const char*, std::pair<std::string, std::string>> languages[] = {
        {"English", {"OK", "Cancel"}},
        {"German", {"OK", "Abbrechen"}},
        {"Russian", {"ОК", "Отменить"}},
        {"English", {"OK", "Cancel"}},
    };
    for (const auto& [language, words] : languages)
    {
        SCOPED_TRACE(language);
        if (interface_config.interface_settings.language.c_str() != std::string(language))
            choose_language(language);
        const std::map<std::string, std::set<std::string>> buttons = kept_window_buttons(language);
        ASSERT_EQ(buttons.size(), 10u);
        for (const auto& [window, texts] : buttons)
        {
            const std::set<std::string> expected = window == "about"
                                                       ? std::set<std::string>{words.first}
                                                       : std::set<std::string>{words.first, words.second};
            EXPECT_EQ(texts, expected) << window;
        }
    }
    EXPECT_TRUE(prompted.messages.empty());
}

TEST_F(gui_toolkit_language_test, sheet_button_tips_follow_a_language_change_after_the_run)
{
    choose_language("Thai");
    plan_and_show();
    const std::vector<wxToggleButton*> buttons = sheet_buttons();
    ASSERT_FALSE(buttons.empty());
    const std::string thai_tip = buttons[0]->GetToolTipText().utf8_string();
    EXPECT_EQ(thai_tip, sheet_button_tip(analyzer->result_sheets[0].quantity));
    choose_language("Russian");
    ASSERT_EQ(sheet_buttons().size(), analyzer->result_sheets.size()) << "the plan stays";
    for (std::size_t i = 0; i < buttons.size(); ++i)
    {
        const std::string tip = buttons[i]->GetToolTipText().utf8_string();
        EXPECT_EQ(tip, "Количество:" + std::to_string(analyzer->result_sheets[i].quantity));
        EXPECT_NE(tip, thai_tip);
    }
    // The tip the user sees when resting the pointer on the first button.
    size_main_window();
    wxToolTip::SetDelay(10);
    wxUIActionSimulator mouse;
    const wxRect rect = buttons[0]->GetScreenRect();
    mouse.MouseMove(rect.GetLeft() + rect.width / 2, rect.GetTop() + rect.height / 2);
    // GTK shows it once the pointer has rested there a while, which a busy
    // machine makes longer.
    const std::string tip = buttons[0]->GetToolTipText().utf8_string();
    EXPECT_TRUE(settle_until([&] { return shown_tip() == tip; }))
        << "the tip on the screen after a minute: '" << shown_tip() << "'";
    capture_window(main_window, "sheet_tip_Russian_after_Thai_run");
}
} // namespace
