// The main window's export and print commands on the sample project's plan:
// the picture, the CSV and DXF exports, the grid, label and sheet printouts
// (printed into PDF files through the print seam) with their previews, and
// the statistics window.

#include "app/ui_language.h"
#include "core/atomic_file.h"
#include "dialogs/modal_script.h"
#include "dialogs/print_direction_selector_window.h"
#include "gui_pages.h"
#include "mainwindow/gui_results_support.h"
#include "printing/adhesive_labels_window.h"
#include "printing/print_commands.h"
#include "printing/print_jobs.h"
#include "printing/statistics_window.h"
#include "texts/text_format.h"
#include "texts/ui_texts.h"

#include <wx/grid.h>
#include <wx/log.h>
#include <wx/notebook.h>
#include <wx/print.h>
#include <wx/radiobox.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <filesystem>
#include <fstream>
#include <locale.h>
#include <map>
#include <sstream>

namespace
{
namespace fs = std::filesystem;

// A file that cannot be opened reads as empty text, so a search for expected content fails without
// a separate check that the file exists. Binary mode keeps the bytes as they are, which the PNG
// check needs.
std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Fixture that answers the file chooser with `save_path` and sends prints into PDF files, noting
// the title and page count of each. A test sets `save_path`, presses a button of the main window,
// then looks at the files, the messages in `prompted` and the recorded prints.
class print_commands_test : public gui_results_test
{
  protected:
    void SetUp() override
    {
        gui_results_test::SetUp();
        folder = fs::path(make_test_home());
        // The lambda reads `save_path` when the chooser is asked, so a test changes the answer
        // just by assigning the member before the next press.
        prompted.file_answer = [this](const t_file_request&) { return save_path; };
        print_into_pdf_files();
    }
    // Also called in the middle of a test that has put in a print function of its own, to go back
    // to recording.
    void print_into_pdf_files()
    {
        set_print_function(
            [this](wxWindow*, wxPrintout& printout)
            {
                printed_titles.push_back(printout.GetTitle());
                // The name uses the count before this print is added, so the first print is
                // command_0, the second command_1; pdf_text is called with these names. A failed
                // conversion is already a test failure in print_to_pdf_pages and is recorded here
                // as 0 pages.
                printed_pages.push_back(static_cast<int>(
                    print_to_pdf_pages(printout, "command_" + std::to_string(printed_pages.size())).size()));
                return t_print_outcome::printed;
            });
    }
    void TearDown() override
    {
        // The print function holds a pointer to this fixture and has to go before it. Previews are
        // top-level windows of their own; one left open could be counted by preview_frames in a
        // later test. Destroy on such a window only marks it for deletion in idle time, so the
        // list can be walked meanwhile.
        set_print_function(nullptr);
        for (wxWindow* window : wxTopLevelWindows)
            if (window->GetLabel() == "Print Preview")
                window->Destroy();
        settle_windows();
        gui_results_test::TearDown();
    }

    // Recognises a preview by its title and leaves out frames that exist but are not shown.
    int preview_frames() const
    {
        int count = 0;
        for (wxWindow* window : wxTopLevelWindows)
            if (window->GetLabel() == "Print Preview" && window->IsShown())
                ++count;
        return count;
    }

    fs::path folder;
    std::string save_path;
    // Grows together with printed_pages: index n in both belongs to command_n.pdf.
    std::vector<wxString> printed_titles;
    std::vector<int> printed_pages;
};
} // namespace

// Without plan_and_show there is no sheet, and none of the five commands may get as far as the
// file chooser, the printer or a preview.
TEST_F(print_commands_test, sheet_commands_do_nothing_without_a_shown_sheet)
{
    // No script is queued, as no window is expected to open.
    t_modal_scripts none;
    for (wxButton* button :
         {main_window->save_picture_button, main_window->export_csv_button, main_window->export_dxf_button,
          main_window->print_sheets_button, main_window->preview_button})
        press_button(button);
    EXPECT_TRUE(prompted.file_requests.empty());
    EXPECT_TRUE(printed_pages.empty());
    EXPECT_EQ(preview_frames(), 0);
}

// Saves a picture that succeeds, then runs three savers against five paths that cannot be written,
// and at last exports the plan as CSV in another language.
TEST_F(print_commands_test, picture_and_csv_exports)
{
    plan_and_show();
    save_path = (folder / "sheet.png").string();
    press_button(main_window->save_picture_button);
    ASSERT_EQ(prompted.file_requests.size(), 1u);
    // A search backwards from position 0 can match only at the start, so rfind(text, 0) == 0 is
    // used here and below as a test for a prefix.
    EXPECT_EQ(prompted.file_requests[0].title, "Save picture");
    EXPECT_EQ(prompted.file_requests[0].default_name.rfind("Sheet_1_2", 0), 0u)
        << prompted.file_requests[0].default_name;
    wxImage picture(save_path, wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(picture.IsOk());
    EXPECT_EQ(picture.GetWidth(), picture_width);
    EXPECT_EQ(picture.GetHeight(), picture_height);
    picture.SaveFile(std::string(QUIL_SCREENSHOT_DIR) + "/save_picture.png", wxBITMAP_TYPE_PNG);
    // A blank or nearly blank picture of the right size would pass the checks above; this one asks
    // for a real drawing.
    EXPECT_GT(count_ink(picture, 0, 0, picture_width, picture_height), 10000);
    EXPECT_EQ(count_ink(picture, 0, 0, 5, 5), 0) << "the margin stays white";

    // A picture, a plan CSV or a sheet's DXF file that cannot be written is
    // reported with the file, named once, and the reason, by paths that fail
    // for root too and on a full disk, where the writer gives up half-way;
    // nothing is left behind.
    std::ofstream(folder / "plain_file") << "x";
    fs::create_directory(folder / "full");
    // With only the shown sheet exported, the DXF file gets the very name chosen, as the messages
    // below expect, and not a numbered one.
    interface_config.interface_settings.dxf_export_options.export_all_diagrams = 0;
    const struct
    {
        const char* command;
        wxButton* button;
        // True when the command first shows an options window, which the script then has to answer
        // with OK.
        bool with_options;
        const char* extension;
    } savers[] = {
        {"picture", main_window->save_picture_button, false, ".png"},
        {"plan CSV", main_window->export_csv_button, true, ".csv"},
        {"sheet DXF", main_window->export_dxf_button, true, ".dxf"},
    };
    // The full disk is the one case whose reason is known word for word: the writer's text
    // followed by the system's text for ENOSPC.
    const std::string disk_full = std::string(txt_writing_failed) + " " + std::strerror(ENOSPC);
    for (const auto& saver : savers)
    {
        // For the picture this makes a directory named folder.png, the very name that the "folder"
        // path below gets once its extension is added.
        fs::create_directory(folder / (std::string("folder") + saver.extension));
        for (const fs::path& unwritable :
             {folder / "missing" / "sheet", fs::path("/proc/quil_sheet"), folder / "plain_file" / "sheet",
              folder / "folder", folder / "full" / "sheet"})
        {
            // The extension is added to the whole path. The five cases are a parent that is
            // missing, a place in /proc, a parent that is a plain file, a target that is a
            // directory, and a disk that is full.
            save_path = unwritable.string() + saver.extension;
            SCOPED_TRACE(std::string(saver.command) + " " + save_path);
            // Written before the disk's limit takes effect, and again for each path, so that the
            // full-disk case has an earlier file to keep.
            std::ofstream(folder / "full" / "sheet" += saver.extension) << "earlier";
            // Room for a little of what the writer writes.
            const t_simulated_disk_room full_disk((folder / "full").string(), 100);
            // Cleared for each path, so that the single message expected below belongs to this
            // save.
            prompted.messages.clear();
            t_modal_scripts scripts;
            if (saver.with_options)
                scripts.then([](wxDialog& dialog) { press(dialog, wxID_OK); });
            press_button(saver.button);
            ASSERT_EQ(prompted.messages.size(), 1u);
            EXPECT_EQ(prompted.messages[0].caption, "Error");
            const std::string said = prompted.messages[0].text;
            const std::string lead = std::string(txt_cannot_create_file) + " " + save_path + "\n";
            // The message is this first line, then the reason. The two checks that follow look
            // only at what comes after `lead`: it must not be empty and must not name the path a
            // second time.
            ASSERT_EQ(said.rfind(lead, 0), 0u) << said;
            EXPECT_GT(said.size(), lead.size()) << "the reason follows";
            EXPECT_EQ(said.find(save_path, lead.size()), std::string::npos)
                << "the file named once: " << said;
            if (unwritable.parent_path() == folder / "full")
            {
                // Running out of room half-way must leave the earlier file untouched, not cut
                // short or emptied.
                EXPECT_EQ(said, lead + disk_full);
                EXPECT_EQ(read_file(save_path), "earlier");
            }
        }
        // The directory standing at the target name must not have been replaced by a file.
        EXPECT_TRUE(fs::is_directory(folder / (std::string("folder") + saver.extension)));
    }
    // An entry with ".tmp-" in its name would be a temporary file that a failed save left behind.
    // Both folders are searched, since saves were tried in both.
    for (const fs::path& checked : {folder, folder / "full"})
        for (const fs::directory_entry& entry : fs::directory_iterator(checked))
            EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
    prompted.messages.clear();

    // The plan CSV takes its captions from the current language.
    select_ui_language("German");
    save_path = (folder / "plan.csv").string();
    {
        t_modal_scripts scripts;
        scripts.then([](wxDialog& dialog) { press(dialog, wxID_OK); });
        press_button(main_window->export_csv_button);
    }
    const std::string csv = read_file(save_path);
    EXPECT_NE(csv.find(txt_sheet), std::string::npos);
    EXPECT_NE(csv.find(txt_length), std::string::npos) << csv.substr(0, 200);
    // The English caption must be absent as well: captions fixed before the language changed would
    // still show it.
    EXPECT_EQ(csv.find("Length"), std::string::npos);
    EXPECT_TRUE(prompted.messages.empty());
}

// A name typed without the extension of the file type chosen gets it. The
// chooser asks before replacing only a file of the name as typed, so a file
// at the completed name is replaced only when the user says Yes to the
// program's own question; No writes nothing.
TEST_F(print_commands_test, a_name_typed_without_its_extension_gets_it_and_replaces_a_file_only_when_asked)
{
    plan_and_show();
    // `typed` is what the chooser returns, `saved` the name expected on disk, and `content` a
    // piece of text found in the file once it is really written. The name kitchen.v2 makes sure
    // that ".v2" is not taken for the extension of a picture.
    const struct
    {
        const char* command;
        wxButton* button;
        bool with_options;
        const char* typed;
        const char* saved;
        const char* content;
    } cases[] = {
        {"picture", main_window->save_picture_button, false, "sheet4", "sheet4.png", "\x89PNG"},
        {"picture of a name with a dot", main_window->save_picture_button, false, "kitchen.v2",
         "kitchen.v2.png", "\x89PNG"},
        {"CSV export", main_window->export_csv_button, true, "plan", "plan.csv", txt_sheet},
        {"DXF export", main_window->export_dxf_button, true, "plan", "plan.dxf", "AC1015"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.command);
        const fs::path saved = folder / c.saved;
        // Runs the command once under the name as typed. `answers` is what the user replies to the
        // program's questions, in the order they come up.
        const auto save = [&](std::deque<t_message_answer> answers)
        {
            prompted.messages.clear();
            prompted.answers = std::move(answers);
            save_path = (folder / c.typed).string();
            t_modal_scripts scripts;
            if (c.with_options)
                scripts.then([](wxDialog& dialog) { press(dialog, wxID_OK); });
            press_button(c.button);
        };
        save({});
        EXPECT_TRUE(prompted.messages.empty()) << "nothing stood at the completed name";
        // The file must stand at the completed name alone, not at the typed one too.
        EXPECT_FALSE(fs::exists(folder / c.typed));
        EXPECT_NE(read_file(saved).find(c.content), std::string::npos);

        const std::string question = fill_text(txt_the_file_already_exists_replace, {quoted_text(saved)});
        // The temporary stream is closed at the end of this statement, so "kept" is on disk before
        // the command runs.
        std::ofstream(saved) << "kept";
        save({t_message_answer::no});
        // An ASSERT, because the lines below read messages[0], which does not exist when nothing
        // was asked.
        ASSERT_EQ(prompted.messages.size(), 1u);
        EXPECT_EQ(prompted.messages[0].text, question);
        EXPECT_EQ(prompted.messages[0].kind, t_message_kind::yes_no);
        EXPECT_EQ(read_file(saved), "kept") << "No writes nothing";
        EXPECT_FALSE(fs::exists(folder / c.typed));

        // The file still holds "kept" from the refused save, so finding `content` in it afterwards
        // proves that it was replaced.
        save({t_message_answer::yes});
        ASSERT_EQ(prompted.messages.size(), 1u);
        EXPECT_EQ(prompted.messages[0].text, question);
        EXPECT_NE(read_file(saved).find(c.content), std::string::npos) << "Yes replaces the file";

        // Typed with its extension, the chooser has asked already.
        save_path = saved.string();
        // Not done through `save`, which would set the path back to the typed name. The file
        // exists from the save before, so a question by the program would show up here.
        prompted.messages.clear();
        {
            t_modal_scripts scripts;
            if (c.with_options)
                scripts.then([](wxDialog& dialog) { press(dialog, wxID_OK); });
            press_button(c.button);
        }
        EXPECT_TRUE(prompted.messages.empty());
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

// Takes one picture in the default view as the measure, then changes the zoom and the panel size
// and expects the same picture again, byte for byte.
TEST_F(print_commands_test, saved_picture_is_laid_out_for_itself_whatever_the_window_shows)
{
    plan_and_show();
    // Reads the picture back from the saved file and puts a copy among the screenshots, one for
    // each view.
    const auto save = [this](const std::string& name)
    {
        save_path = (folder / (name + ".png")).string();
        press_button(main_window->save_picture_button);
        wxImage picture(save_path, wxBITMAP_TYPE_PNG);
        picture.SaveFile(std::string(QUIL_SCREENSHOT_DIR) + "/save_picture_" + name + ".png",
                         wxBITMAP_TYPE_PNG);
        return picture;
    };
    const wxImage plain = save("default_view");
    ASSERT_TRUE(plain.IsOk());
    // The sheet's width stands turned in the picture's left margin, halfway up.
    const int margin = interface_config.interface_settings.image_margin_2d;
    // The last argument is a height, not an end: for a picture 800 high the rows 200 to 599 are
    // searched, the middle half of the left margin.
    EXPECT_GT(count_ink(plain, 0, picture_height / 4, margin, picture_height / 2), 50)
        << "the sheet-width dimension is in the picture";

    const auto same = [&](const wxImage& other, const char* what)
    {
        ASSERT_TRUE(other.IsOk()) << what;
        ASSERT_EQ(other.GetSize(), plain.GetSize()) << what;
        // Three bytes for each pixel: red, green and blue. The sizes are compared first, since
        // memcmp on a smaller picture would read past its data. A failed ASSERT leaves only this
        // lambda, and the test goes on with the next view.
        const std::size_t bytes = static_cast<std::size_t>(plain.GetWidth()) * plain.GetHeight() * 3;
        EXPECT_EQ(std::memcmp(other.GetData(), plain.GetData(), bytes), 0) << what;
    };
    // Zoomed in as far as the wheel goes.
    for (int step = 0; step < 10 * ui_state.base_zoom; ++step)
        send_mouse(wxEVT_MOUSEWHEEL, 100, 100, 120);
    // Makes sure that the wheel really changed the zoom; otherwise the comparison below would pass
    // without showing anything.
    ASSERT_EQ(ui_state.zoom_level, 10 * ui_state.base_zoom);
    same(save("zoomed_in"), "zoomed in");

    // The results panel dragged narrow.
    main_window->diagram_canvas->SetSize(wxSize(160, 300));
    // Redraws the sheet at the new panel size first, so that the window's own view is the narrow
    // one when the picture is saved.
    main_window->redraw_current_sheet();
    settle_windows();
    same(save("narrow_panel"), "narrow panel");
}

// Goes through one export into a set of files, plan(1).dxf and onwards, step by step. The steps
// build on each other: each starts from the files the one before left in the folder, so their
// order matters.
TEST_F(print_commands_test, dxf_export_of_every_sheet_in_numbered_files)
{
    plan_and_show();
    t_dxf_export_options& options = interface_config.interface_settings.dxf_export_options;
    options.export_all_diagrams = 1;
    options.export_all_diagrams_in_one_file = 0;
    save_path = (folder / "plan.dxf").string();
    // One export: OK in the options window, then `answers` for the questions in their order.
    // Clearing the messages first makes the counts below those of this export alone.
    const auto export_dxf = [this](std::deque<t_message_answer> answers)
    {
        prompted.messages.clear();
        prompted.answers = std::move(answers);
        t_modal_scripts scripts;
        scripts.then([](wxDialog& dialog) { press(dialog, wxID_OK); });
        press_button(main_window->export_dxf_button);
    };
    const std::size_t sheets = analyzer->result_sheets.size();
    // Later steps use the second file as one that cannot be written and the third as the one on
    // which the disk runs out.
    ASSERT_GE(sheets, 3u) << "a file in the middle of the set";
    const auto numbered = [&](std::size_t number)
    { return folder / ("plan(" + std::to_string(number) + ").dxf"); };
    const auto all_written = [&]
    {
        for (std::size_t i = 1; i <= sheets; ++i)
            EXPECT_NE(read_file(numbered(i)).find("AC1015"), std::string::npos) << i;
    };
    // The name chosen is no file this export writes: neither the chooser
    // nor the program asks about it, typed whole or without its extension.
    std::ofstream(folder / "plan.dxf") << "the user's";
    for (const char* typed : {"plan.dxf", "plan"})
    {
        save_path = (folder / typed).string();
        export_dxf({});
        ASSERT_FALSE(prompted.file_requests.empty());
        // The chooser must not ask about plan.dxf, a file which this export leaves alone.
        EXPECT_FALSE(prompted.file_requests.back().asks_before_replacing);
        all_written();
        EXPECT_EQ(read_file(folder / "plan.dxf"), "the user's");
        EXPECT_TRUE(prompted.messages.empty()) << prompted.messages[0].text;
        // The set is removed again, so that the next export finds no numbered file and has no
        // reason to ask.
        for (std::size_t i = 1; i <= sheets; ++i)
            fs::remove(numbered(i));
    }
    // The same with no plan.dxf there before: the export must not create one beside the numbered
    // files.
    fs::remove(folder / "plan.dxf");
    save_path = (folder / "plan.dxf").string();
    export_dxf({});
    all_written();
    EXPECT_FALSE(fs::exists(folder / "plan.dxf"));
    EXPECT_TRUE(prompted.messages.empty());

    // Numbered files already there, one of them of an earlier, longer export:
    // one question names how many would be replaced and how many would
    // remain; No leaves the folder as it was.
    for (std::size_t i = 1; i <= sheets; ++i)
        std::ofstream(numbered(i)) << "kept " << i;
    // Lies beyond the set: with 3 sheets it is plan(5).dxf, which the export does not write and so
    // has to report as remaining.
    std::ofstream(numbered(sheets + 2)) << "earlier";
    // File names with their contents, so that comparing two such maps shows a file that was added,
    // removed or changed.
    const auto folder_contents = [&]
    {
        std::map<std::string, std::string> contents;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            contents[entry.path().filename().string()] = read_file(entry.path());
        return contents;
    };
    const std::map<std::string, std::string> before = folder_contents();
    // The filled text up to its first colon, so that the check does not depend on what follows
    // there. A text without a colon is kept whole.
    const auto sentence_lead = [](const char* text, std::initializer_list<std::string> counts)
    {
        const std::string filled = fill_text(text, counts);
        return filled.substr(0, filled.find(':'));
    };
    export_dxf({t_message_answer::no});
    ASSERT_EQ(prompted.messages.size(), 1u);
    EXPECT_EQ(prompted.messages[0].kind, t_message_kind::yes_no);
    const std::string said = prompted.messages[0].text;
    // Every file of the set exists at this point, so both counts are the number of sheets.
    EXPECT_EQ(
        said.rfind(sentence_lead(txt_numbered_files_exist, {std::to_string(sheets), std::to_string(sheets)}),
                   0),
        0u)
        << said;
    // Just one file lies beyond the set, so the count is 1, and the user is told its name.
    EXPECT_NE(said.find(sentence_lead(txt_numbered_files_remain, {"1"})), std::string::npos) << said;
    EXPECT_NE(said.find(numbered(sheets + 2).filename().string()), std::string::npos) << said;
    EXPECT_TRUE(folder_contents() == before) << "No writes nothing";

    export_dxf({t_message_answer::yes});
    // The question is the single message: no error follows it.
    EXPECT_EQ(prompted.messages.size(), 1u);
    all_written();
    EXPECT_EQ(read_file(numbered(sheets + 2)), "earlier");

    // A file of the set that cannot be written keeps every one from being
    // written: said in place of the question, with the file and why.
    for (std::size_t i = 1; i <= sheets; ++i)
        std::ofstream(numbered(i)) << "kept " << i;
    // Takes away write permission from a file in the middle of the set, so that the first file
    // could be written and the check has to look ahead.
    fs::permissions(numbered(2), fs::perms(0444));
    const std::map<std::string, std::string> earlier_set = folder_contents();
    export_dxf({t_message_answer::yes});
    // Yes was at hand, yet the single message is the refusal: the user is not asked about an
    // export that cannot be done.
    ASSERT_EQ(prompted.messages.size(), 1u);
    EXPECT_EQ(prompted.messages[0].caption, "Error");
    EXPECT_EQ(prompted.messages[0].text,
              fill_text(txt_numbered_files_refused, {"1", std::to_string(sheets)}) + "\n" +
                  fill_text(txt_was_not_saved, {quoted_text(numbered(2).string()), txt_it_is_read_only}));
    EXPECT_TRUE(folder_contents() == earlier_set) << "none written";

    // What the question was asked about is checked again once it is
    // answered: a file made read-only while it was up keeps every file from
    // being written, and the message names it and why.
    fs::permissions(numbered(2), fs::perms(0644));
    // Called while a message is up. Acting on the question alone, it changes the file after the
    // first check and before the answer is used.
    prompted.while_shown = [&](const t_message& m)
    {
        if (m.kind == t_message_kind::yes_no)
            fs::permissions(numbered(2), fs::perms(0444));
    };
    export_dxf({t_message_answer::yes});
    // The function refers to local variables of this test and is meant for this one export.
    prompted.while_shown = nullptr;
    // The question comes first, the refusal second.
    ASSERT_EQ(prompted.messages.size(), 2u);
    EXPECT_EQ(prompted.messages[1].text,
              fill_text(txt_numbered_files_refused, {"1", std::to_string(sheets)}) + "\n" +
                  fill_text(txt_was_not_saved, {quoted_text(numbered(2).string()), txt_it_is_read_only}));
    EXPECT_TRUE(folder_contents() == earlier_set) << "none written";
    // The exports below need the file writable again.
    fs::permissions(numbered(2), fs::perms(0644));

    // A numbered file that came while the question was up, which the answer
    // did not see, is asked about before anything is written.
    const fs::path came = numbered(sheets + 5);
    prompted.while_shown = [&](const t_message& m)
    {
        // The file is made during the first question only. When the second one comes up it exists,
        // and nothing changes any more.
        if (m.kind == t_message_kind::yes_no && !fs::exists(came))
            std::ofstream(came) << "came";
    };
    // Yes to the first question, No to the second, which is asked because the folder changed in
    // between.
    export_dxf({t_message_answer::yes, t_message_answer::no});
    prompted.while_shown = nullptr;
    ASSERT_EQ(prompted.messages.size(), 2u);
    // The first question was put together before the file came, so only the second can name it.
    EXPECT_EQ(prompted.messages[0].text.find(came.filename().string()), std::string::npos);
    EXPECT_NE(prompted.messages[1].text.find(came.filename().string()), std::string::npos)
        << prompted.messages[1].text;
    EXPECT_EQ(read_file(numbered(1)), "kept 1") << "No to the second question writes nothing";
    // Taken away so that the steps below find the same files as before.
    fs::remove(came);

    // A write that fails half-way, as on a disk with room for only the
    // first two files: none is replaced, no temporary file is left, and the
    // message says that nothing was exported, naming the file and why.
    export_dxf({t_message_answer::yes});
    ASSERT_EQ(prompted.messages.size(), 1u);
    all_written();
    std::map<std::string, std::string> written = folder_contents();
    for (std::size_t i = 1; i <= sheets; ++i)
        std::ofstream(numbered(i)) << "kept " << i;
    const std::map<std::string, std::string> kept_set = folder_contents();
    {
        // Room for exactly the first two files together. The third is the first that does not fit,
        // which is why the message below names numbered(3).
        const t_simulated_disk_room two_files(
            folder.string(), static_cast<long long>(written[numbered(1).filename().string()].size() +
                                                    written[numbered(2).filename().string()].size()));
        export_dxf({t_message_answer::yes});
    }
    // The question, answered with Yes, and then the error.
    ASSERT_EQ(prompted.messages.size(), 2u);
    EXPECT_EQ(prompted.messages[1].caption, "Error");
    EXPECT_EQ(prompted.messages[1].text, std::string(txt_numbered_files_not_exported) + "\n" +
                                             fill_text(txt_was_not_saved, {quoted_text(numbered(3).string()),
                                                                           std::string(txt_writing_failed) +
                                                                               " " + std::strerror(ENOSPC)}));
    EXPECT_TRUE(folder_contents() == kept_set) << "every earlier file kept byte for byte, no temporary left";

    // One file for every sheet: the chooser asked about the only file written.
    options.export_all_diagrams_in_one_file = 1;
    // The numbered files are still in the folder, but an export into one file does not touch them,
    // so no message may come up about them.
    export_dxf({});
    EXPECT_TRUE(prompted.messages.empty());
    EXPECT_TRUE(prompted.file_requests.back().asks_before_replacing);
    EXPECT_NE(read_file(folder / "plan.dxf").find("AC1015"), std::string::npos);
    options.export_all_diagrams_in_one_file = 0;

    // Only the shown sheet; a folder that does not exist is named in one message.
    options.export_all_diagrams = 0;
    // The parent folder is missing. The messages are still empty from the export before, so the
    // count below is that of this command alone.
    save_path = (folder / "missing" / "one.dxf").string();
    {
        t_modal_scripts scripts;
        scripts.then([](wxDialog& dialog) { press(dialog, wxID_OK); });
        press_button(main_window->export_dxf_button);
    }
    ASSERT_EQ(prompted.messages.size(), 1u);
    EXPECT_EQ(prompted.messages[0].text.rfind("Cannot create file: " + save_path, 0), 0u);
}

// The two input grids print without a plan; the result sheets need plan_and_show first. The
// recorded prints add up through the test, which the counts below rely on.
TEST_F(print_commands_test, grids_and_result_sheets_printed_and_previewed)
{
    press_button(main_window->parts_print_button);
    press_button(main_window->stock_print_button);
    ASSERT_EQ(printed_pages.size(), 2u);
    EXPECT_EQ(printed_titles[0], "PIECES");
    EXPECT_EQ(printed_titles[1], "STOCK");
    EXPECT_EQ(printed_pages[0], 1);

    // A printer failure goes to the error log; a cancelled print says nothing.
    t_kept_log log;
    // SetActiveTarget returns the target used so far. It has to be put back before `log` goes out
    // of scope, or wxWidgets would go on logging to a destroyed object.
    wxLog* kept = wxLog::SetActiveTarget(&log);
    for (t_print_outcome outcome : {t_print_outcome::failed, t_print_outcome::cancelled})
    {
        // Takes the place of the recording function, so these two prints do not appear in
        // printed_pages.
        set_print_function([outcome](wxWindow*, wxPrintout&) { return outcome; });
        press_button(main_window->parts_print_button);
    }
    wxLog::SetActiveTarget(kept);
    // One error for two prints: the failed one is reported, the cancelled one is not.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], printing_problem_text);
    print_into_pdf_files();

    plan_and_show();
    {
        t_modal_scripts scripts;
        scripts.then(
            [](wxDialog& dialog)
            {
                // Selections count from 0, so this is the third choice.
                dynamic_cast<t_print_direction_selector_window&>(dialog).direction_radio_box->SetSelection(2);
                press(dialog, wxID_OK);
            });
        press_button(main_window->print_sheets_button);
    }
    // The two grids and this print; the failed and the cancelled one were not recorded.
    ASSERT_EQ(printed_pages.size(), 3u);
    EXPECT_EQ(printed_titles[2], "Print");
    EXPECT_EQ(printed_pages[2], static_cast<int>(analyzer->result_sheets.size()));

    // Cancel in the direction window prints nothing.
    {
        t_modal_scripts scripts;
        scripts.then([](wxDialog& dialog) { press(dialog, wxID_CANCEL); });
        press_button(main_window->print_sheets_button);
    }
    EXPECT_EQ(printed_pages.size(), 3u);

    {
        t_modal_scripts scripts;
        scripts.then([](wxDialog& dialog) { press(dialog, wxID_OK); });
        press_button(main_window->preview_button);
    }
    // The preview is counted only once its frame is shown, so pending events are handled first.
    settle_windows();
    EXPECT_EQ(preview_frames(), 1);
}

// Goes through Print, Cancel and Preview of the labels window and then an empty grid. The layout
// saved by Print is what the later steps start from.
TEST_F(print_commands_test, adhesive_labels_printed_or_previewed)
{
    interface_config.demand_labels.num_rows = 8;
    interface_config.demand_labels.num_cols = 3;
    {
        t_modal_scripts scripts;
        scripts.then(
            [](wxDialog& dialog)
            {
                auto& window = dynamic_cast<t_adhesive_labels_window&>(dialog);
                // The sample project's parts: 10 + 5 + 2 labels.
                EXPECT_EQ(window.count_text->GetLabel(), "17");
                // Changes the 8 rows set above to 2. With 3 columns that is 6 labels a page, so 17
                // labels fill two pages and leave 5 for a third.
                window.rows_spin->SetValue(2);
                press(window.print_button);
            });
        press_button(main_window->parts_labels_button);
    }
    ASSERT_EQ(printed_pages.size(), 1u);
    EXPECT_EQ(printed_titles[0], "Adhesive labels");
    EXPECT_EQ(printed_pages[0], 3) << "17 labels, 6 a page";
    // Print has taken the rows from the window into the configuration.
    EXPECT_EQ(interface_config.demand_labels.num_rows, 2);

    // Cancel keeps the layout.
    {
        t_modal_scripts scripts;
        scripts.then(
            [](wxDialog& dialog)
            {
                auto& window = dynamic_cast<t_adhesive_labels_window&>(dialog);
                // A value other than the saved 2, so that a Cancel which kept it would be noticed.
                window.rows_spin->SetValue(5);
                press(window.cancel_button);
            });
        press_button(main_window->parts_labels_button);
    }
    EXPECT_EQ(interface_config.demand_labels.num_rows, 2);

    {
        t_modal_scripts scripts;
        scripts.then([](wxDialog& dialog)
                     { press(dynamic_cast<t_adhesive_labels_window&>(dialog).preview_button); });
        press_button(main_window->parts_labels_button);
    }
    settle_windows();
    EXPECT_EQ(preview_frames(), 1);

    // No units in the parts grid: a message and no window.
    main_window->clear_parts_grid();
    {
        t_modal_scripts none;
        press_button(main_window->parts_labels_button);
    }
    // The count of 1 also shows that the printing and preview steps above raised no message.
    ASSERT_EQ(prompted.messages.size(), 1u);
    EXPECT_EQ(prompted.messages[0].text, "The data are empty!");
    EXPECT_EQ(prompted.messages[0].caption, "Info");
}

namespace
{
// The program started in an environment whose date form (LC_TIME) and number
// form (LC_NUMERIC) are the German ones, its other categories left as they
// were: the dates follow the environment, the numbers keep their point.
class print_commands_german_dates_test : public print_commands_test
{
  protected:
    void SetUp() override
    {
        // Called with a null pointer, setlocale only reports the current setting. The text is
        // copied, as later calls of setlocale may overwrite it.
        saved_locale = std::setlocale(LC_ALL, nullptr);
        for (const char* name : german_variables)
            if (const char* value = std::getenv(name))
                saved_environment[name] = value;
        // LC_ALL takes precedence over the other LC_ variables, so the two German settings would
        // have no effect while it is set.
        unsetenv("LC_ALL");
        setenv("LC_TIME", "de_DE.UTF-8", 1);
        setenv("LC_NUMERIC", "de_DE.UTF-8", 1);
        // Comes after the environment is changed, so that whatever the base fixture starts already
        // finds the German settings.
        print_commands_test::SetUp();
    }
    void TearDown() override
    {
        // The base fixture is taken down first, still under the German settings; then the
        // environment and the C library's locale are put back. A variable missing from the map was
        // not set before and is removed, not set to empty text.
        print_commands_test::TearDown();
        for (const char* name : german_variables)
            if (saved_environment.count(name))
                setenv(name, saved_environment[name].c_str(), 1);
            else
                unsetenv(name);
        std::setlocale(LC_ALL, saved_locale.c_str());
    }

    static constexpr const char* german_variables[] = {"LC_ALL", "LC_TIME", "LC_NUMERIC"};
    std::map<std::string, std::string> saved_environment;
    std::string saved_locale;
};

// Today as a German date form writes it.
std::string german_date_of_today()
{
    // Put together from the numbers, so that the expected text does not depend on the locale
    // support being tested. tm_mon counts from 0 and tm_year from 1900: month 2 is written 03,
    // year 99 as 1999.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
    return text;
}
} // namespace

TEST_F(print_commands_german_dates_test, labels_print_the_date_in_the_users_form_and_numbers_with_a_point)
{
    // newlocale and uselocale change the locale of this thread alone, so the setting of the whole
    // program, checked at the end, is left as it is.
    const locale_t german =
        newlocale(LC_TIME_MASK | LC_NUMERIC_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr));
    ASSERT_NE(german, static_cast<locale_t>(nullptr)) << "scripts/install_deps.sh generates de_DE.UTF-8";
    // The environment's number form writes a comma, so a number printed in
    // it would show on the label.
    const locale_t before_german = uselocale(german);
    char german_number[16];
    std::snprintf(german_number, sizeof german_number, "%.1f", 312.5);
    // The thread's earlier locale has to be back in use before the German one is freed.
    uselocale(before_german);
    freelocale(german);
    // Proves that this locale writes a comma here. Without that, the later check that no "312,5"
    // is printed would mean nothing.
    ASSERT_STREQ(german_number, "312,5");
    // A width with a decimal part, so that a "," would show on the label.
    main_window->parts_grid->SetCellValue(0, 1, "312.5");
    interface_config.demand_labels.show_date = true;
    interface_config.demand_labels.num_rows = 8;
    interface_config.demand_labels.num_cols = 3;
    // Taken before and after the print, and either may match, since midnight can pass in between.
    const std::string before = german_date_of_today();
    {
        t_modal_scripts scripts;
        scripts.then([](wxDialog& dialog)
                     { press(dynamic_cast<t_adhesive_labels_window&>(dialog).print_button); });
        press_button(main_window->parts_labels_button);
    }
    ASSERT_EQ(printed_pages.size(), 1u);
    const std::string text = pdf_text("command_0");
    const std::string after = german_date_of_today();
    EXPECT_TRUE(text.find(before) != std::string::npos || text.find(after) != std::string::npos)
        << before << " not in:\n"
        << text;
    EXPECT_NE(text.find("x 312.5"), std::string::npos) << text;
    EXPECT_EQ(text.find("312,5"), std::string::npos) << text;
    // The number category is still the C library's own.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    // setlocale reports the program-wide setting alone, while snprintf also follows a locale set
    // for the thread, so both are checked.
    char number[16];
    std::snprintf(number, sizeof number, "%.1f", 2.5);
    EXPECT_STREQ(number, "2.5");
}

// Opens the window twice: OK must keep a changed column width for the next opening, Cancel must
// drop it.
TEST_F(print_commands_test, statistics_window_of_the_plan)
{
    plan_and_show();
    {
        t_modal_scripts scripts;
        scripts.then(
            [](wxDialog& dialog)
            {
                auto& window = dynamic_cast<t_statistics_quil_window&>(dialog);
                EXPECT_EQ(window.GetTitle(), "Statistics");
                // The cuts table has one row for each result sheet.
                EXPECT_EQ(window.tables[cuts_table]->GetNumberRows(),
                          static_cast<int>(analyzer->result_sheets.size()));
                EXPECT_GT(window.tables[utilized_parts_table]->GetNumberRows(), 0);
                capture_window(&window, "statistics_from_main_window");
                window.tables[cuts_table]->SetColSize(4, 333);
                press(dialog, wxID_OK);
            });
        press_button(main_window->statistics_button);
    }
    // The width of grid column 4 is kept in entries[5], one place further than the grid's own
    // index.
    EXPECT_EQ(window_layout->CutsColsWidth2D.entries[5], 333);
    {
        t_modal_scripts scripts;
        scripts.then(
            [](wxDialog& dialog)
            {
                auto& window = dynamic_cast<t_statistics_quil_window&>(dialog);
                // The second window must start with the width saved by the first.
                EXPECT_EQ(window.tables[cuts_table]->GetColSize(4), 333);
                window.tables[cuts_table]->SetColSize(4, 99);
                press(dialog, wxID_CANCEL);
            });
        press_button(main_window->statistics_button);
    }
    EXPECT_EQ(window_layout->CutsColsWidth2D.entries[5], 333) << "Cancel keeps the widths";
}

namespace
{
// Cells of the grid that carry an attribute of their own.
int cells_with_attributes(wxGrid* grid)
{
    // Asks for the cell's own attribute, leaving out those of its row or column. GetAttr hands
    // over a counted reference, which the smart pointer releases again.
    int count = 0;
    for (int row = 0; row < grid->GetNumberRows(); ++row)
        for (int column = 0; column < grid->GetNumberCols(); ++column)
            if (wxGridCellAttrPtr(grid->GetTable()->GetAttr(row, column, wxGridCellAttr::Cell)))
                ++count;
    return count;
}

// Splits at any run of blanks, so the wide gaps with which pdftotext keeps columns apart give no
// empty words.
std::vector<std::string> words_of(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}
} // namespace

TEST_F(print_commands_test, grids_print_every_cell_as_the_grid_shows_it)
{
    // 80 parts whose labels are far wider than their column; every other row
    // ticked. The quantities 101 to 180 are told apart from the row numbers.
    wxGrid* grid = main_window->parts_grid;
    const t_parts_columns& columns = interface_config.parts_columns[0];
    // Rows are only added: a grid that already has 80 or more keeps them.
    if (grid->GetNumberRows() < 80)
        grid->AppendRows(80 - grid->GetNumberRows());
    for (int row = 0; row < 80; ++row)
    {
        grid->SetCellValue(row, columns.Length, "600");
        grid->SetCellValue(row, columns.Width, "400");
        grid->SetCellValue(row, columns.Quantity, wxString::Format("%d", 101 + row));
        // Nine characters of lead and 34 letters make the 43 checked below. The two digits of the
        // number keep row 1 as "01", which cannot be mistaken for a ticked box printed as "1".
        const wxString label = wxString::Format("Label %02d ", row + 1) + wxString('L', 34);
        ASSERT_EQ(label.length(), 43u);
        grid->SetCellValue(row, columns.Label, label);
        grid->SetCellValue(row, columns.use_it, row % 2 == 0 ? "1" : "");
    }
    // Counted after the cells are filled and before the first print, so that a difference can come
    // only from printing.
    const int attributes = cells_with_attributes(grid);
    press_button(main_window->parts_print_button);
    press_button(main_window->stock_print_button);
    ASSERT_EQ(printed_pages.size(), 2u);
    EXPECT_EQ(cells_with_attributes(grid), attributes) << "printing left attributes on the grid's cells";

    // Every quantity is on paper, once; the check boxes are drawn, not written
    // as 1: after its row number a row holds no word "1".
    const std::string parts_text = pdf_text("command_0");
    std::map<std::string, int> quantities;
    int rows_seen = 0;
    std::istringstream lines(parts_text);
    for (std::string line; std::getline(lines, line);)
    {
        const std::vector<std::string> words = words_of(line);
        // A line counts as a grid row when it has at least four words and its first is a whole
        // number. Other lines on the page are passed over.
        if (words.size() < 4 || words[0].find_first_not_of("0123456789") != std::string::npos)
            continue;
        ++rows_seen;
        // Starts behind the row number, because the number of the first row is itself a "1".
        for (std::size_t i = 1; i < words.size(); ++i)
        {
            EXPECT_NE(words[i], "1") << "a check box printed as text in: " << line;
            EXPECT_NE(words[i], "0") << "a check box printed as text in: " << line;
            ++quantities[words[i]];
        }
    }
    // Fewer would mean a row missing from the pages, more a row printed twice or another line
    // taken for one. The loop below then looks for each quantity from 101 to 180.
    EXPECT_EQ(rows_seen, 80);
    for (int row = 0; row < 80; ++row)
        EXPECT_EQ(quantities[std::to_string(101 + row)], 1) << "quantity of row " << row + 1;
    // The stock grid: every row's quantity on paper.
    const std::string stock_text = pdf_text("command_1");
    const int stock_quantity = interface_config.stock_columns[0].Quantity;
    int stock_rows = 0;
    for (int row = 0; row < main_window->stock_grid->GetNumberRows(); ++row)
    {
        const std::string quantity = main_window->stock_grid->GetCellValue(row, stock_quantity).utf8_string();
        // Empty rows of the stock grid have nothing to look for.
        if (quantity.empty())
            continue;
        ++stock_rows;
        // The blanks on both sides keep a quantity of 5 from being found inside 15.
        EXPECT_NE(stock_text.find(" " + quantity + " "), std::string::npos) << "stock quantity " << quantity;
    }
    // With no quantity in the grid the loop would check nothing and still pass.
    EXPECT_GT(stock_rows, 0);
}

// Collects the cuts from the table while its window is open, prints the table from there, and
// looks for each cut in the text of the PDF.
TEST_F(print_commands_test, statistics_cuts_table_prints_every_cut_of_every_sheet)
{
    plan_and_show();
    std::vector<std::string> cuts;
    {
        t_modal_scripts scripts;
        scripts.then(
            [&](wxDialog& dialog)
            {
                auto& window = dynamic_cast<t_statistics_quil_window&>(dialog);
                window.notebook->SetSelection(cuts_table);
                wxGrid* table = window.tables[cuts_table];
                // A narrow column: every cut list wraps over several lines.
                table->SetColSize(4, 160);
                // Fits the row heights to the narrowed column; otherwise the rows would keep the
                // height they had when the lists took fewer lines.
                table->AutoSizeRows(true);
                for (int row = 0; row < table->GetNumberRows(); ++row)
                {
                    const std::string list = table->GetCellValue(row, 4).utf8_string();
                    for (std::size_t start = 0; start < list.size();)
                    {
                        // Takes the list apart at " + ". For "600 + 400" the first end is 3 and
                        // gives "600"; the next start is 6, no separator follows, so the end is
                        // the length 9 and gives "400". The start then becomes 12, and the loop
                        // ends.
                        const std::size_t end = std::min(list.find(" + ", start), list.size());
                        cuts.push_back(list.substr(start, end - start));
                        start = end + 3;
                    }
                }
                // Printing leaves the window open, so it still has to be closed for the command to
                // return.
                press(window.print_button);
                press(dialog, wxID_CANCEL);
            });
        press_button(main_window->statistics_button);
    }
    ASSERT_EQ(printed_pages.size(), 1u);
    // A few cuts at least, so that the search below has something to prove.
    ASSERT_GT(cuts.size(), 2u);
    // The PostScript font's hyphen reads back as a minus sign.
    std::string text = pdf_text("command_0");
    for (std::size_t at = text.find("\u2212"); at != std::string::npos; at = text.find("\u2212", at))
        text.replace(at, std::string("\u2212").size(), "-");
    // The cuts are looked for one by one, since a list that wraps over several lines is not in the
    // text as a whole.
    for (const std::string& cut : cuts)
        EXPECT_NE(text.find(cut), std::string::npos) << "cut " << cut << " not on paper";
}
