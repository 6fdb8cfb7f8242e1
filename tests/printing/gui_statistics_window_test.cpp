// The statistics window over a real plan: its six tables, their widths, the
// Print button and the Save command with its options window and file.

#include "app/gui_program.h"
#include "app/interface_config.h"
#include "dialogs/prompts.h"
#include "gui_pages.h"
#include "printing/print_jobs.h"
#include "printing/print_statistics_options_window.h"
#include "printing/statistics_window.h"
#include "run/analyzer.h"
#include "statistics_settings.h"
#include "texts/ui_texts.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/grid.h>
#include <wx/modalhook.h>
#include <wx/notebook.h>
#include <wx/print.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace
{
// Answers the statistics options window: `choose` sets its boxes, then OK
// (or Cancel when `answer` says so).
class t_options_answer : public wxModalDialogHook
{
  public:
    // Runs inside Enter, after set_texts and before the answer goes back. Left empty, it changes
    // no box, so the window answers with the options it was opened with.
    std::function<void(t_print_statistics_options_window&)> choose;
    int answer = wxID_OK;
    int shown = 0;

  protected:
    // The toolkit calls this at the start of ShowModal. A result other than wxID_NONE becomes
    // ShowModal's own result and the dialog never appears, so a test needs nobody to close it.
    // wxID_NONE lets any other dialog open as usual, and such a dialog is not counted in `shown`.
    int Enter(wxDialog* dialog) override
    {
        auto* options = dynamic_cast<t_print_statistics_options_window*>(dialog);
        if (!options)
            return wxID_NONE;
        ++shown;
        options->set_texts();
        if (choose)
            choose(*options);
        return answer;
    }
    // Pure virtual in the toolkit's hook class, so it needs a body even with nothing to do.
    void Exit(wxDialog*) override {}
};

// The whole file as bytes: binary mode keeps line ends as they were written, so the tests can
// compare exact text. A file that cannot be opened gives an empty string, not an error.
std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each test gets a freshly computed sample plan and a window that is built but neither filled nor
// shown. A test can therefore alter the analyzer first and call show() afterwards.
struct t_statistics : testing::Test
{
    t_statistics()
    {
        fill_ui_texts_english();
        // `prompted` outlives a single test, so messages left by an earlier one would upset the
        // counts made here.
        prompted.messages.clear();
        use_default_statistics_settings(config, layout);
        analyzer.create_sample_project();
        // Level and seed are set here, before the run, so that the plan does not hang on whatever
        // the sample project brings along.
        analyzer.technical_parameters->rectangular.optimization_level = 1;
        analyzer.technical_parameters->rectangular.random_seed = 1;
        analyzer.prepare_run();
        analyzer.run(nullptr);
        window =
            new t_statistics_quil_window(nullptr, "Statistics", wxDefaultPosition, wxSize(640, 480), config);
        hook.Register();
    }
    ~t_statistics() override
    {
        // The hook and the print function are global to the program, and the print function holds
        // references to locals of a finished test; both go before the next test starts.
        hook.Unregister();
        set_print_function(nullptr);
        // Destroy only queues a top-level window for deletion. Settling the events afterwards lets
        // it go while `config`, which the window was given and stores its options in, still
        // exists.
        window->Destroy();
        settle_windows();
    }

    // May be called again after Hide: fill_from replaces the rows of the earlier showing.
    void show()
    {
        window->fill_from(analyzer, layout);
        window->Show();
        settle_windows();
    }

    // Hands the button's event straight to its handlers, without a pointer. The call is
    // synchronous: when it returns, the options window has been answered and the file or the
    // printout dealt with, so checks can follow at once.
    void click(wxButton* button)
    {
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }

    t_interface_config config;
    t_interface_layout layout;
    t_analyzer analyzer;
    // Freed by the toolkit through Destroy, never by delete.
    t_statistics_quil_window* window = nullptr;
    t_options_answer hook;
};
} // namespace

TEST_F(t_statistics, six_tables_of_a_real_plan)
{
    ASSERT_FALSE(analyzer.result_sheets.empty());
    // Set before show(), since the cells take their colours when the window is filled.
    analyzer.placed_sheet_parts.rows[0].color = 255;
    show();
    const auto& t = window->tables;
    EXPECT_EQ(window->notebook->GetPageCount(), 6u);
    EXPECT_EQ(window->notebook->GetPageText(1), "Utilized sheets");
    EXPECT_EQ(window->GetTitle(), "Statistics");
    EXPECT_EQ(t[utilized_parts_table]->GetNumberRows(), analyzer.placed_sheet_parts.count());
    EXPECT_EQ(t[utilized_stock_table]->GetNumberRows(), analyzer.used_sheet_stock.count());
    EXPECT_EQ(t[cuts_table]->GetNumberRows(), static_cast<int>(analyzer.result_sheets.size()));
    EXPECT_EQ(t[reused_waste_table]->GetNumberRows(),
              static_cast<int>(analyzer.sheet_reused_waste.rows.size()));
    EXPECT_EQ(t[garbage_waste_table]->GetNumberRows(),
              static_cast<int>(analyzer.sheet_garbage_waste.rows.size()));
    EXPECT_EQ(t[misc_table]->GetNumberRows(), 9);
    EXPECT_EQ(t[utilized_parts_table]->GetColLabelValue(3), "Texture");
    EXPECT_EQ(t[cuts_table]->GetColLabelValue(4), "Cuts");
    EXPECT_EQ(t[misc_table]->GetRowLabelValue(2), "Total used area %");
    EXPECT_EQ(t[misc_table]->GetColLabelValue(0), "Value");

    const t_part& part = analyzer.placed_sheet_parts.rows[0];
    EXPECT_EQ(t[utilized_parts_table]->GetCellValue(0, 0).utf8_string(), part.length.to_text('.'));
    EXPECT_EQ(t[utilized_stock_table]->GetCellValue(0, 3), "||") << "the sample stock has grain 2";
    // 255 is 0x0000FF: the lowest byte gives red 255, the two above it green 0 and blue 0. The
    // colour is the cell's background only; its text stays empty.
    EXPECT_EQ(t[utilized_parts_table]->GetCellBackgroundColour(0, 6), wxColour(255, 0, 0))
        << "red in the low byte";
    EXPECT_EQ(t[utilized_parts_table]->GetCellValue(0, 6), "");
    EXPECT_TRUE(t[cuts_table]->GetCellValue(0, 4).StartsWith("(")) << t[cuts_table]->GetCellValue(0, 4);
    double percent = 0;
    // ToCDouble reads a point as the decimal sign whatever the locale, as the table writes it.
    EXPECT_TRUE(t[misc_table]->GetCellValue(2, 0).ToCDouble(&percent));
    EXPECT_GT(percent, 0);
    EXPECT_LE(percent, 100);
    EXPECT_TRUE(t[misc_table]->GetCellValue(8, 0).EndsWith("s"));
    capture_window(window, "statistics_window");

    // A second showing after another plan holds only the new rows.
    analyzer.clear_results();
    // The totals have to be computed anew after the results are cleared, as the last table shows
    // them rather than a list of rows. That table keeps its rows, which is why the loop below
    // leaves it out.
    analyzer.compute_sheet_statistics();
    window->Hide();
    show();
    for (int table :
         {utilized_parts_table, utilized_stock_table, cuts_table, reused_waste_table, garbage_waste_table})
        EXPECT_EQ(t[static_cast<std::size_t>(table)]->GetNumberRows(), 0) << table;
    EXPECT_EQ(t[misc_table]->GetCellValue(2, 0), "0.000") << "no stock area: 0, never nan";
}

TEST_F(t_statistics, column_widths_kept_in_the_layout)
{
    show();
    EXPECT_EQ(window->tables[cuts_table]->GetColSize(4), 300);
    EXPECT_EQ(window->tables[misc_table]->GetRowLabelSize(), 200);
    window->tables[cuts_table]->SetColSize(4, 420);
    // A width of 0 hides the column, and has to be stored as 0 like any other width.
    window->tables[reused_waste_table]->SetColSize(2, 0);
    window->store_column_widths(layout);
    // A column's width lies one entry further on than its number: column 4 in entry 5, column 2 of
    // the reused waste in entry 3.
    EXPECT_EQ(layout.CutsColsWidth2D.entries[5], 420);
    EXPECT_EQ(layout.ReusedWasteColsWidth2D.entries[3], 0);
    EXPECT_EQ(layout.CutsColsWidth2D.count, 6) << "counts are never changed";
    // A width unlike the stored one, so that 420 can only come back from the layout.
    window->tables[cuts_table]->SetColSize(4, 100);
    window->apply_column_widths(layout);
    EXPECT_EQ(window->tables[cuts_table]->GetColSize(4), 420);
}

TEST_F(t_statistics, print_button_prints_the_shown_table)
{
    show();
    int printed_pages = 0;
    wxString printed_title;
    // Takes the place of the printer: the printout is rendered to PDF pages, which are counted,
    // and reported as printed.
    set_print_function(
        [&](wxWindow*, wxPrintout& printout)
        {
            printed_title = printout.GetTitle();
            printed_pages = static_cast<int>(print_to_pdf_pages(printout, "statistics_cuts").size());
            return t_print_outcome::printed;
        });
    // The button prints the table of the selected page, so the selection comes before the click.
    window->notebook->SetSelection(cuts_table);
    click(window->print_button);
    EXPECT_EQ(printed_title, "Cuts");
    EXPECT_EQ(printed_pages, 1);

    // A table without rows prints nothing.
    printed_pages = -1;
    window->tables[reused_waste_table]->DeleteRows(0, window->tables[reused_waste_table]->GetNumberRows());
    window->notebook->SetSelection(reused_waste_table);
    click(window->print_button);
    // The print function would have stored a page count, 0 or more; -1 still standing shows that
    // it was never called.
    EXPECT_EQ(printed_pages, -1);
}

// The rows of "Other statistics" are named, not numbered: the paper names
// them as the window does, each beside its value.
TEST_F(t_statistics, other_statistics_print_with_their_row_names)
{
    show();
    set_print_function(
        [&](wxWindow*, wxPrintout& printout)
        {
            print_to_pdf_pages(printout, "statistics_misc", 150);
            return t_print_outcome::printed;
        });
    window->notebook->SetSelection(misc_table);
    click(window->print_button);
    const std::string text = pdf_text("statistics_misc");
    // Without this an unreadable PDF would show up as a missing name for every row.
    ASSERT_FALSE(text.empty());
    const wxGrid* misc = window->tables[misc_table];
    for (int row = 0; row < misc->GetNumberRows(); ++row)
    {
        const std::string name = misc->GetRowLabelValue(row).utf8_string();
        const std::string value = misc->GetCellValue(row, 0).utf8_string();
        // A new stream for each row, so that each search starts at the top of the text. Name and
        // value must stand on one and the same line, which is what "beside" means here.
        std::istringstream lines(text);
        std::string line;
        bool found = false;
        while (std::getline(lines, line) && !found)
            found = line.find(name) != std::string::npos && line.find(value) != std::string::npos;
        EXPECT_TRUE(found) << "\"" << name << "\" beside \"" << value << "\" in\n" << text;
    }
}

TEST_F(t_statistics, save_writes_the_chosen_tables)
{
    show();
    const std::string folder = make_test_home();
    std::string asked_name;
    // Answers the request for a file name: notes the name offered and returns the path to write.
    prompted.file_answer = [&](const t_file_request& request)
    {
        asked_name = request.default_name;
        return folder + "/statistics.csv";
    };
    // Title and the reused waste only; "Material" is stored but writes nothing.
    hook.choose = [](t_print_statistics_options_window& w)
    {
        for (wxCheckBox* check : {w.utilized_parts_check, w.utilized_sheets_check, w.disposed_scrap_check,
                                  w.cuts_check, w.other_statistics_check})
            check->SetValue(false);
        w.title_check->SetValue(true);
        w.reused_waste_check->SetValue(true);
        w.material_check->SetValue(false);
    };
    // Two rows whose texts show the header aligned with its columns.
    wxGrid* reused = window->tables[reused_waste_table];
    // Leaves exactly two rows whatever the plan gave: from none, two are appended and none
    // deleted; from five, the three from row 2 on are deleted.
    if (reused->GetNumberRows() < 2)
        reused->AppendRows(2 - reused->GetNumberRows());
    reused->DeleteRows(2, reused->GetNumberRows() - 2);
    const char* cells[2][3] = {{"600", "400", "2"}, {"300", "200", "1"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            reused->SetCellValue(r, c, cells[r][c]);
    // The texts were set in the grid alone, so the file below shows that saving reads the cells
    // and not the analyzer.
    click(window->save_button);
    EXPECT_EQ(hook.shown, 1);
    EXPECT_EQ(asked_name.rfind("Statistics_", 0), 0u) << asked_name;
    // The header begins with an empty field above the row numbers, so "Length" stands over 600 and
    // 300. Each field ends in a semicolon, and an empty line closes the table.
    EXPECT_EQ(read_file(folder + "/statistics.csv"),
              "Reused waste;\n;Length;Width;Quantity;\n1;600;400;2;\n2;300;200;1;\n\n");
    // A reference, not a copy, to the options in `config`: it shows what the click has just
    // stored.
    const t_print_statistics_options& stored = config.interface_settings.print_statistics_options_2d;
    EXPECT_TRUE(stored.title);
    EXPECT_FALSE(stored.materials);
    EXPECT_FALSE(stored.cuts);
    EXPECT_TRUE(prompted.messages.empty());

    // Every table: the misc table ends the file; a path that cannot be
    // written is reported and the old file stays.
    hook.choose = nullptr;
    prompted.file_answer = [&](const t_file_request&) { return folder + "/missing/statistics.csv"; };
    // With no `choose` to alter the boxes, the options reset here decide what is saved: every
    // table, and no titles, as the first line of all.csv shows.
    config.interface_settings.print_statistics_options_2d.reset();
    click(window->save_button);
    // Exactly one message, as the list was still empty after the first save.
    ASSERT_EQ(prompted.messages.size(), 1u);
    EXPECT_EQ(prompted.messages[0].caption, "Error");
    EXPECT_NE(prompted.messages[0].text.find("missing/statistics.csv"), std::string::npos);

    prompted.file_answer = [&](const t_file_request&) { return folder + "/all.csv"; };
    click(window->save_button);
    const std::string all = read_file(folder + "/all.csv");
    EXPECT_EQ(all.rfind(";Length;Width;Quantity;Texture;Label;Customer;Color;\n", 0), 0u)
        << all.substr(0, 80);
    EXPECT_NE(all.find("\n\n;Value;\n"), std::string::npos);
    EXPECT_EQ(all.back(), '\n');
    EXPECT_NE(all.substr(all.size() - 2), "\n\n") << "no empty line after the misc table";

    // Cancel in the options window: nothing written, the choice unchanged.
    hook.answer = wxID_CANCEL;
    // Removed first, so that a file found afterwards could only come from the cancelled save.
    std::filesystem::remove(folder + "/all.csv");
    config.interface_settings.print_statistics_options_2d.cuts = false;
    click(window->save_button);
    EXPECT_FALSE(std::filesystem::exists(folder + "/all.csv"));
    EXPECT_FALSE(config.interface_settings.print_statistics_options_2d.cuts);
}

// The window shows each part's colour as its cell's background; the saved
// table carries it as the plan CSV does, a number with red in the lowest byte.
TEST_F(t_statistics, saved_parts_carry_their_colours)
{
    t_parts_list& placed = analyzer.placed_sheet_parts;
    ASSERT_EQ(placed.count(), 3);
    placed.rows[0].color = 255;
    // Red 0x20, green 0x7f, blue 0x3a. As one decimal number this is 3833632, so the row has to
    // end in ";3833632;".
    placed.rows[1].color = 0x3a7f20;
    show();
    const std::string folder = make_test_home();
    prompted.file_answer = [&](const t_file_request&) { return folder + "/parts.csv"; };
    hook.choose = [](t_print_statistics_options_window& w)
    {
        for (wxCheckBox* check : {w.title_check, w.utilized_sheets_check, w.reused_waste_check,
                                  w.disposed_scrap_check, w.cuts_check, w.other_statistics_check})
            check->SetValue(false);
        w.utilized_parts_check->SetValue(true);
    };
    click(window->save_button);
    std::istringstream lines(read_file(folder + "/parts.csv"));
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, ";Length;Width;Quantity;Texture;Label;Customer;Color;");
    for (const t_part& part : placed.rows)
    {
        ASSERT_TRUE(std::getline(lines, line));
        // The leading semicolon makes the whole field count: a colour of 255 does not match a
        // field of 1255.
        const std::string colour = ";" + std::to_string(part.color) + ";";
        EXPECT_EQ(line.substr(line.size() - colour.size()), colour) << line;
    }
}

TEST_F(t_statistics, a_long_plan_opens_on_the_screen_with_its_buttons)
{
    // Far more sheets than the screen has room for rows.
    ASSERT_FALSE(analyzer.result_sheets.empty());
    // Copies of the first sheet fill the list up to 150, each giving the cuts table a row.
    analyzer.result_sheets.resize(150, analyzer.result_sheets[0]);
    // As the statistics command shows it: filled, centred, shown.
    window->fill_from(analyzer, layout);
    window->Centre(wxBOTH);
    window->Show();
    settle_windows();
    // The client area leaves out panels and docks, so a window within it is not covered by them.
    const wxRect screen = wxDisplay(0u).GetClientArea();
    EXPECT_TRUE(screen.Contains(window->GetScreenRect()))
        << "window " << window->GetScreenRect().height << " high on a screen of " << screen.height;
    for (int id : {wxID_OK, wxID_CANCEL})
    {
        wxWindow* button = window->FindWindow(id);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(screen.Contains(button->GetScreenRect())) << "button " << id << " off the screen";
    }
    // All the rows are there although the window fits the screen: its height is limited, not its
    // contents.
    EXPECT_EQ(window->tables[cuts_table]->GetNumberRows(), 150);
    capture_window(window, "statistics_long_plan");
}
