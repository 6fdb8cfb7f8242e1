// The program's own messages after a switch of the interface language: each
// reaches the user through the message sink in the language chosen, in three
// scripts, and keeps no English words but the names and values it is about.

#include "app/startup_files.h"
#include "app/ui_language.h"
#include "core/atomic_file.h"
#include "core/file_reading.h"
#include "dialogs/modal_script.h"
#include "dialogs/prompts.h"
#include "mainwindow/gui_results_support.h"
#include "mainwindow/run_report.h"
#include "mainwindow/run_thread.h"
#include "model/project_file.h"
#include "model/stock_list.h"
#include "printing/label_layout.h"
#include "printing/print_commands.h"
#include "shell/program_globals.h"
#include "texts/ui_texts.h"

#include <pugixml.hpp>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

namespace
{
namespace fs = std::filesystem;

// Binary mode keeps the bytes as given, so a line end in the text stays a single "\n". An existing
// file is overwritten, and the stream closes on return, before the code under test opens the path.
void write_text(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Words of four letters or more, as a reader would take them for English.
std::set<std::string> ascii_words(const std::string& text)
{
    std::set<std::string> words;
    std::string word;
    // The blank added at the end closes a word that ends the text, so no second insert is needed
    // after the loop.
    for (const char c : text + " ")
    {
        // The cast matters because a byte of a UTF-8 letter outside ASCII is negative where char
        // is signed, and isalpha takes no such value. These bytes part words as punctuation does:
        // "Stücke" leaves "St" and "cke", both too short to be kept.
        if (std::isalpha(static_cast<unsigned char>(c)))
            word += c;
        else
        {
            // Shorter runs are dropped: from "Zeile 1: Menge ist" come "Zeile" and "Menge" but not
            // "ist".
            if (word.size() >= 4)
                words.insert(word);
            word.clear();
        }
    }
    return words;
}

// One message and the way to bring it about. A case is run four times, in English and then in
// three other languages, so show must set up its own files and objects anew and not rely on what
// an earlier run left.
struct t_message_case
{
    const char* name;
    // Shows the message the way the program does.
    std::function<void()> show;
    // The names and values the message is about: their words stay as they are.
    std::vector<std::string> values;
};

// Cases run against the real message sink: prompted records what would be shown, and shown_in
// reads it back. The interface language and prompted outlast a single case, so shown_in sets the
// first and clears the second before each show.
class message_languages_test : public gui_results_test
{
  protected:
    void SetUp() override
    {
        gui_results_test::SetUp();
        folder = fs::path(make_test_home());
        // The answer is read from save_path when the program asks for a file, not when this is set
        // up, so a case assigns save_path before it presses a button.
        prompted.file_answer = [this](const t_file_request&) { return save_path; };
    }
    void TearDown() override
    {
        // The language is the program's state, not the fixture's. It goes back to English before
        // the base class tears down, so that the next test doesn't start in Thai.
        select_ui_language("English");
        gui_results_test::TearDown();
    }

    // The one message a case shows under `language`.
    std::string shown_in(const char* language, const t_message_case& c)
    {
        // The language is chosen before show runs because many texts are formed inside it, at the
        // moment a file fails; chosen afterwards, it would leave the message in the former
        // language.
        select_ui_language(language);
        prompted.messages.clear();
        c.show();
        EXPECT_EQ(prompted.messages.size(), 1u) << c.name << " " << language;
        // The expectation above reports a wrong count without ending the function, so an empty
        // list has to be handled here before back() is called.
        return prompted.messages.empty() ? std::string() : prompted.messages.back().text;
    }

    // The English text is the reference. A translation fails if it equals that text, or if it
    // holds a word of it that doesn't come from the case's values. With the value "/x/parts.csv"
    // the word "parts" may stay, but "Parts" may not, as the comparison minds case.
    void expect_in_each_language(const std::vector<t_message_case>& cases)
    {
        for (const t_message_case& c : cases)
        {
            const std::string english = shown_in("English", c);
            std::set<std::string> own;
            for (const std::string& value : c.values)
                for (const std::string& word : ascii_words(value))
                    own.insert(word);
            for (const char* language : {"German", "Russian", "Thai"})
            {
                const std::string text = shown_in(language, c);
                EXPECT_NE(text, english) << c.name << " " << language;
                const std::set<std::string> words = ascii_words(text);
                for (const std::string& word : ascii_words(english))
                    if (words.count(word) && !own.count(word))
                        ADD_FAILURE()
                            << c.name << " " << language << ": \"" << word << "\" stays English in " << text;
            }
        }
    }

    fs::path folder;
    std::string save_path;
};

// Carries a text that a function merely returns into the sink, so that shown_in counts it like the
// messages the program shows itself.
void show_info(const std::string& text)
{
    show_message(text, "Info");
}

// Rows count from 0 here and from 1 in the message: row 1 with the value -3 reads "# 2=-3" in the
// Russian text checked below.
t_run_summary refused(int row, int fault)
{
    t_run_summary summary;
    summary.status = run_status_invalid_input;
    summary.rows = {row, fault};
    summary.values[0].parse("-3", '.');
    return summary;
}

} // namespace

TEST_F(message_languages_test, run_refusals_name_the_fault_and_the_place_in_the_language_shown)
{
    std::vector<t_message_case> cases;
    const std::pair<const char*, int> faults[] = {
        {"size not a number", input_fault_size_not_finite},
        {"size negative", input_fault_size_negative},
        {"size too small", input_fault_size_below_precision},
        {"quantity negative", input_fault_quantity_negative},
        {"trim", input_fault_trim_invalid},
        {"nothing left", input_fault_nothing_left},
        {"setting", input_fault_technical_value},
        {"no flow", input_fault_no_flow_takes_it},
        {"other", 99},
    };
    // The fault is captured by an initializer, which copies it: a structured binding can't be
    // captured by name in C++17, and a reference would dangle once the loop is over. The
    // dereference relies on these summaries yielding a message.
    for (const auto& [name, fault] : faults)
        cases.push_back(
            {name, [fault = fault] { show_info(*run_summary_message(refused(1, fault), 3, 2)); }, {}});
    // A named place that isn't a row of a list travels in the row's slot; the next case passes a
    // negative number there.
    cases.push_back(
        {"break length",
         [] { show_info(*run_summary_message(refused(notation_row_minimal_break_length, 1), 3, 2)); },
         {}});
    cases.push_back({"parameter", [] { show_info(*run_summary_message(refused(-99, 1), 3, 2)); }, {}});
    cases.push_back({"too many units",
                     []
                     {
                         t_run_summary summary;
                         summary.status = run_status_too_many_units;
                         summary.rows = {1, 0};
                         summary.values[0].parse("120000", '.');
                         summary.reals[0] = 100000;
                         show_info(*run_summary_message(summary, 3, 2));
                     },
                     {}});
    expect_in_each_language(cases);

    // The word check sees ASCII letters alone and can't tell whether a translation says the right
    // thing, so one message is compared whole: the list, the row, the value and the reason.
    select_ui_language("Russian");
    prompted.messages.clear();
    show_info(*run_summary_message(refused(1, input_fault_size_negative), 3, 2));
    ASSERT_EQ(prompted.messages.size(), 1u);
    EXPECT_EQ(prompted.messages[0].text,
              "Неверное число: ЗАКАЗ строка # 2=-3 (размер отрицателен). Ничего не было оптимизировано.");
}

TEST_F(message_languages_test, file_reasons_are_formed_in_the_language_shown_when_the_file_fails)
{
    const std::string missing = (folder / "missing.xml").string();
    const std::string broken = (folder / "broken.xml").string();
    write_text(broken, "<data>\n<unclosed>\n");
    // The parser's description is English in every language. It is taken from the library by
    // parsing the same text as the broken file holds, then listed among the case's values, so its
    // words are allowed to stay.
    pugi::xml_document probe;
    const std::string parse_error = probe.load_string("<data>\n<unclosed>\n").description();
    const std::string no_data = (folder / "no_data.xml").string();
    write_text(no_data, "<other/>");
    const std::string csv = (folder / "parts.csv").string();
    const std::string stock_csv = (folder / "stock.csv").string();
    // The folder no_folder is never created, so a write into it fails with ENOENT, whose system
    // text is a value of the case too.
    const std::string unsaved = (folder / "no_folder" / "file.xml").string();
    const std::string no_such = std::strerror(ENOENT);

    const auto show_reason = [](const t_file_result& result) { show_info(result.message); };
    // The same path is written anew before each import, so the cases can share it in any order.
    // The list is new as well, and nothing from an earlier import remains in it.
    const auto import_parts = [csv](const std::string& text)
    {
        write_text(csv, text);
        t_parts_list parts;
        show_info(parts.import_text(csv, ';', '.').message);
    };
    const std::vector<t_message_case> cases = {
        {"missing",
         [=]
         {
             std::string bytes;
             show_reason(read_file_bytes(missing, bytes));
         },
         {missing}},
        {"folder",
         [=]
         {
             std::string bytes;
             show_reason(read_file_bytes(folder.string(), bytes));
         },
         {folder.string()}},
        {"not regular",
         [=]
         {
             std::string bytes;
             show_reason(read_file_bytes("/dev/null", bytes));
         },
         {"/dev/null"}},
        {"not xml",
         [=]
         {
             pugi::xml_document d;
             show_reason(load_xml_file(broken, d));
         },
         {broken, parse_error}},
        {"no data",
         [=]
         {
             // The file parses well but its root is "other", so the refusal comes after the XML
             // reader. The element name "data" is listed as a value because it isn't translated.
             t_project_content content;
             show_reason(load_project_file(no_data, content, t_project_load_choice()));
         },
         {no_data, "data"}},
        {"not a number", [=] { import_parts("12,5;300;1\n"); }, {csv}},
        {"empty size", [=] { import_parts(" ;300;1\n"); }, {csv}},
        {"not whole", [=] { import_parts("500;300;x\n"); }, {csv}},
        {"too large", [=] { import_parts("500;300;99999999999\n"); }, {csv}},
        {"no rows", [=] { import_parts("\n"); }, {csv}},
        {"width missing", [=] { import_parts("500\n"); }, {csv}},
        {"long line", [=] { import_parts(std::string(10050, '1') + "\n"); }, {csv}},
        {"fields",
         [=]
         {
             write_text(stock_csv, "500;300\n");
             t_stock_list stock;
             show_info(stock.import_sizes(stock_csv, ';', '.').message);
         },
         {stock_csv}},
        {"unsaved",
         [=]
         {
             std::string failure;
             write_file_atomically(unsaved, "x", &failure);
             show_info(failure);
         },
         {unsaved, no_such}},
        {"saved onto a folder",
         [=]
         {
             // The target exists and is a folder, so the write fails at another point than with a
             // missing folder.
             std::string failure;
             write_file_atomically(folder.string(), "x", &failure);
             show_info(failure);
         },
         {folder.string()}},
    };
    expect_in_each_language(cases);

    select_ui_language("German");
    prompted.messages.clear();
    import_parts("500;300;x\n");
    ASSERT_EQ(prompted.messages.size(), 1u);
    EXPECT_EQ(prompted.messages[0].text, "\"" + csv + "\", Zeile 1: Menge \"x\" ist keine ganze Zahl");
}

TEST_F(message_languages_test, start_up_notices_and_label_refusals_in_the_language_shown)
{
    const std::string unreadable = (folder / "stock.xml").string();
    const std::string text_file = (folder / "parts.txt").string();
    std::vector<t_message_case> cases = {
        {"moved aside",
         [=]
         {
             // Written again on every run, since the last line of this case moves the file away
             // and the next language would find nothing to load.
             write_text(unreadable, "<data><unclosed>");
             t_stock_list stock;
             show_info(move_unreadable_file_aside(unreadable, stock.load_file(unreadable)));
         },
         {unreadable, "unreadable", "Error parsing start element tag", "Start-end tags mismatch"}},
        {"not a parts file",
         [=]
         {
             t_parts_list parts;
             std::string current;
             std::vector<std::string> messages;
             load_command_line_parts(parts, text_file, current, messages);
             // at() throws if no message was added, which fails the test instead of reading past
             // the end.
             show_info(messages.at(0));
         },
         {text_file}},
    };
    // The fault is captured by copy, as the cases run after this loop has ended.
    for (const t_label_layout_fault fault :
         {t_label_layout_fault::rows, t_label_layout_fault::columns, t_label_layout_fault::vertical_margins,
          t_label_layout_fault::horizontal_margins, t_label_layout_fault::label_margin})
        cases.push_back({"label layout",
                         [fault]
                         { show_message(label_layout_fault_text(fault), "Error", t_message_kind::error); },
                         {}});
    expect_in_each_language(cases);

    select_ui_language("Thai");
    EXPECT_EQ(label_layout_fault_text(t_label_layout_fault::rows), "จำนวนแถวต้องอยู่ระหว่าง 1 ถึง 100");
}

TEST_F(message_languages_test, the_main_window_says_its_failures_in_the_language_shown)
{
    plan_and_show();
    const std::string no_folder = (folder / "no_folder").string();
    const std::vector<t_message_case> cases = {
        {"picture",
         [=]
         {
             save_path = no_folder + "/sheet.png";
             press_button(main_window->save_picture_button);
         },
         {no_folder + "/sheet.png", std::strerror(ENOENT)}},
        {"parts not saved",
         [=] { main_window->save_parts_file(no_folder + "/parts.xml"); },
         {no_folder + "/parts.xml", std::strerror(ENOENT)}},
        {"parts kind",
         [=] { main_window->save_parts_file(no_folder + "/parts.txt"); },
         {no_folder + "/parts.txt", ".xml", ".csv"}},
        {"plan csv",
         [=]
         {
             save_path = no_folder + "/plan.csv";
             // The script is queued before the button is pressed: the press doesn't return while
             // the modal dialog is open, so the answer to it has to be waiting.
             t_modal_scripts scripts;
             scripts.then([](wxDialog& dialog) { press(dialog, wxID_OK); });
             press_button(main_window->export_csv_button);
         },
         {no_folder + "/plan.csv", std::strerror(ENOENT)}},
        {"numbered DXF files",
         [=]
         {
             t_dxf_export_options& options = interface_config.interface_settings.dxf_export_options;
             // All diagrams, but not in one file, makes the export number its files: the chosen
             // plan.dxf becomes plan(1).dxf, which is the name the message holds.
             options.export_all_diagrams = 1;
             options.export_all_diagrams_in_one_file = 0;
             save_path = no_folder + "/plan.dxf";
             t_modal_scripts scripts;
             scripts.then([](wxDialog& dialog) { press(dialog, wxID_OK); });
             press_button(main_window->export_dxf_button);
         },
         {no_folder + "/plan(1).dxf", std::strerror(ENOENT)}},
        {"stock",
         [=]
         {
             // The paths are shared by the whole program, so they are kept and put back after the
             // write. Both the stock file and its backup point into the missing folder.
             const t_user_paths kept = user_paths;
             user_paths.stock_file = no_folder + "/stock.xml";
             user_paths.backup_folder = no_folder + "/";
             main_window->write_stock_files(*analyzer->stock);
             user_paths = kept;
         },
         {no_folder, "stock.xml stock_", std::strerror(ENOENT)}},
    };
    expect_in_each_language(cases);

    select_ui_language("German");
    prompted.messages.clear();
    // Both the folder and the ending are wrong here; the message expected is about the ending.
    main_window->save_parts_file(no_folder + "/parts.txt");
    ASSERT_EQ(prompted.messages.size(), 1u);
    EXPECT_EQ(prompted.messages[0].text, "Die Teile wurden nicht gespeichert: \"" + no_folder +
                                             "/parts.txt\" ist weder eine .xml- noch eine .csv-Datei.");
}

TEST_F(message_languages_test, the_cancel_button_says_stopping_in_the_language_shown)
{
    auto* dialog = new t_progress_dialog_window(main_window, "Optimizing...", wxPoint(50, 50),
                                                wxSize(550, 340), wxCAPTION, wxIcon());
    const std::pair<const char*, const char*> expected[] = {{"English", "Stopping…"},
                                                            {"German", "Wird angehalten..."},
                                                            {"Russian", "Остановка..."},
                                                            {"Thai", "กำลังหยุด"}};
    for (const auto& [language, text] : expected)
    {
        select_ui_language(language);
        // Each round starts from a reset dialog, as the press before it changed the button's
        // label, and with run_done false, so that the dialog takes a run to be still going. No run
        // is started; the flag alone stands for it.
        dialog->reset();
        ui_state.run_done.store(false);
        press_button(dialog->cancel_button);
        EXPECT_EQ(dialog->cancel_button->GetLabel().utf8_string(), text) << language;
    }
    // Set back before the dialog goes, so that nothing after this test finds a run under way.
    ui_state.run_done.store(true);
    // A top-level window is deleted later, when events are handled, hence the settling afterwards.
    dialog->Destroy();
    settle_windows();
}
