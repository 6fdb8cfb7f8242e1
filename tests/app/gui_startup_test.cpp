// The whole program started and stopped under the virtual display: the first
// start, a parts file on the command line, the settings and stock files kept
// across starts, and files that do not read moved aside instead of lost.

#include "gui_program.h"
#include "temporary_folder.h"

#include "drawing/ui_state.h"
#include "mainwindow/main_quil_window.h"
#include "shell/program_globals.h"
#include "texts/ui_texts.h"

#include <gtest/gtest.h>
#include <wx/gdicmn.h>
#include <wx/grid.h>
#include <wx/splitter.h>
#include <wx/stattext.h>

#include <filesystem>
#include <glib.h>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

std::string settings_file(const char* name)
{
    return quillon_folder() + "/settings/" + name;
}

// A start that is not the first one: the settings say so.
void write_settled_settings(const std::function<void(t_interface_config&)>& change = {})
{
    t_interface_config config;
    config.first_start = false;
    if (change)
        change(config);
    fs::create_directories(quillon_folder() + "/settings");
    ASSERT_TRUE(config.save(settings_file("interface.xml"), false, true, true));
}

int filled_parts_rows()
{
    int rows = 0;
    const int length = interface_config.parts_columns[0].Length;
    while (rows < main_window->parts_grid->GetNumberRows() &&
           !main_window->parts_grid->GetCellValue(rows, length).empty())
        ++rows;
    return rows;
}

bool asked_to_save_parts()
{
    for (const t_message& message : prompted.messages)
        if (message.kind == t_message_kind::question && message.caption == "info")
            return true;
    return false;
}

TEST(gui_startup_test, the_first_start_asks_for_the_language_and_shows_the_sample_project)
{
    make_test_home();
    language_answer.language = "French";
    start_test_program();
    language_answer.language.clear();
    ASSERT_NE(main_window, nullptr);
    EXPECT_EQ(language_answer.shown, 1);
    EXPECT_TRUE(language_answer.parent_was_main_window);
    EXPECT_FALSE(language_answer.main_window_was_shown) << "the chooser comes before the window";
    EXPECT_TRUE(main_window->IsShown());
    EXPECT_EQ(interface_config.interface_settings.language.str(), "French");
    EXPECT_EQ(main_window->parts_title_text->GetLabel().utf8_string(), txt_pieces_title);

    ASSERT_GT(analyzer->parts->count(), 0);
    EXPECT_EQ(filled_parts_rows(), analyzer->parts->count());
    EXPECT_EQ(
        main_window->parts_grid->GetCellValue(0, interface_config.parts_columns[0].Length).utf8_string(),
        analyzer->parts->rows[0].length.to_text('.'));
    EXPECT_FALSE(main_window->stock_grid->GetCellValue(0, interface_config.stock_columns[0].Length).empty());
    EXPECT_TRUE(ui_state.parts_modified);

    stop_test_program();
    EXPECT_TRUE(asked_to_save_parts());
    t_interface_config saved;
    ASSERT_TRUE(saved.load(settings_file("interface.xml")));
    EXPECT_FALSE(saved.first_start);
    EXPECT_EQ(saved.interface_settings.language.str(), "French");
    EXPECT_TRUE(fs::exists(settings_file("technical.xml")));
    t_stock_list stock;
    ASSERT_TRUE(stock.load_file(quillon_folder() + "/stock.xml"));
    EXPECT_GT(stock.count(), 0);
    EXPECT_EQ(count_files_starting_with(quillon_folder() + "/backup", "stock_"), 1);

    // The next start shows no chooser and keeps the stock.
    start_test_program();
    EXPECT_EQ(language_answer.shown, 0);
    EXPECT_EQ(analyzer->stock->count(), stock.count());
    stop_test_program();
    EXPECT_FALSE(asked_to_save_parts());
}

TEST(gui_startup_test, a_parts_file_named_on_the_command_line_fills_the_parts_grid)
{
    const std::string home = make_test_home();
    write_settled_settings();
    t_parts_list parts;
    parts.rows.resize(3);
    for (int i = 0; i < 3; ++i)
    {
        parts.rows[i].length.parse(std::to_string(600 + i).c_str(), '.');
        parts.rows[i].width.parse("400", '.');
    }
    ASSERT_TRUE(parts.save_file(home + "/parts.xml"));
    ASSERT_TRUE(parts.save_file(home + "/UPPER.XML"));
    write_text_file(home + "/parts.csv", "600;400;2;\n300;200;1;\n");
    write_text_file(home + "/UPPER.CSV", "600;400;2;\n");
    const std::pair<std::string, int> cases[] = {
        {"parts.xml", 3}, {"UPPER.XML", 3}, {"parts.csv", 2}, {"UPPER.CSV", 1}, {"parts.txt", 0}};
    for (const auto& [name, rows] : cases)
    {
        start_test_program({home + "/" + name});
        EXPECT_EQ(language_answer.shown, 0) << name;
        EXPECT_EQ(filled_parts_rows(), rows) << name;
        EXPECT_FALSE(ui_state.parts_modified) << name;
        EXPECT_EQ(current_parts_file, rows > 0 ? home + "/" + name : std::string()) << name;
        EXPECT_EQ(main_window->parts_file_text->GetLabel().utf8_string(), current_parts_file) << name;
        stop_test_program();
        EXPECT_FALSE(asked_to_save_parts()) << name;
    }
}

TEST(gui_startup_test, an_unreadable_stock_file_survives_a_start_and_an_exit_byte_for_byte)
{
    make_test_home();
    write_settled_settings();
    const std::string bytes = "<data><stock><row><length>12</length>";
    write_text_file(quillon_folder() + "/stock.xml", bytes);
    start_test_program();
    ASSERT_EQ(prompted.messages.size(), 1u);
    EXPECT_EQ(prompted.messages[0].caption, "Error");
    const std::string told = prompted.messages[0].text;
    stop_test_program();

    EXPECT_EQ(count_files_starting_with(quillon_folder(), "stock.xml.unreadable-"), 1);
    for (const auto& entry : fs::directory_iterator(quillon_folder()))
        if (entry.path().filename().string().rfind("stock.xml.unreadable-", 0) == 0)
        {
            EXPECT_EQ(read_text_file(entry.path().string()), bytes);
            EXPECT_NE(told.find(entry.path().string()), std::string::npos) << told;
        }
    t_stock_list stock;
    EXPECT_TRUE(stock.load_file(quillon_folder() + "/stock.xml")) << "the new stock file reads";
}

TEST(gui_startup_test, fonts_the_user_chose_are_kept_across_starts)
{
    make_test_home();
    write_settled_settings(
        [](t_interface_config& config)
        { config.interface_settings.font_grid = t_font_record("DejaVu Serif", 14, false, true); });
    start_test_program();
    stop_test_program();
    start_test_program();
    stop_test_program();
    t_interface_config saved;
    ASSERT_TRUE(saved.load(settings_file("interface.xml")));
    EXPECT_EQ(saved.interface_settings.font_grid.name, "DejaVu Serif");
    EXPECT_EQ(saved.interface_settings.font_grid.size, 14);
    EXPECT_TRUE(saved.interface_settings.font_grid.bold);
    EXPECT_FALSE(saved.interface_settings.font.name.empty()) << "a font without a face is completed";
}

// Sizes of 2^31 - 1 in every font of interface.xml: the program starts
// without a toolkit assertion (the test program fails on one) and writes the
// sizes back held to the record's range.
TEST(gui_startup_test, font_sizes_past_the_records_range_start_cleanly)
{
    make_test_home();
    write_settled_settings(
        [](t_interface_config& config)
        {
            for (t_font_record* font : {&config.interface_settings.font, &config.interface_settings.font_grid,
                                        &config.interface_settings.font_print})
                *font = t_font_record("DejaVu Sans", 2147483647, false, false);
        });
    start_test_program();
    stop_test_program();
    t_interface_config saved;
    ASSERT_TRUE(saved.load(settings_file("interface.xml")));
    EXPECT_EQ(saved.interface_settings.font.size, max_font_point_size);
    EXPECT_EQ(saved.interface_settings.font_grid.size, max_font_point_size);
    EXPECT_EQ(saved.interface_settings.font_print.size, max_font_point_size);
}

// The toolkit's own checks, which GTK reports through GLib's log instead of
// the toolkit's assert handler: a critical or a warning of GTK, GDK or GLib
// while it lives is recorded.
class t_toolkit_complaints
{
  public:
    t_toolkit_complaints()
    {
        for (const char* domain : domains)
            handlers.push_back(g_log_set_handler(
                domain, static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING), record,
                this));
    }
    ~t_toolkit_complaints()
    {
        for (std::size_t i = 0; i < handlers.size(); ++i)
            g_log_remove_handler(domains[i], handlers[i]);
    }
    std::vector<std::string> complaints;

  private:
    static void record(const gchar* domain, GLogLevelFlags, const gchar* message, gpointer self)
    {
        static_cast<t_toolkit_complaints*>(self)->complaints.push_back(std::string(domain) + ": " + message);
    }
    static constexpr const char* domains[] = {"Gtk", "Gdk", "GLib-GObject"};
    std::vector<guint> handlers;
};

// A fully hostile interface.xml: negative column widths (the toolkit asserted
// at every start), panel sizes of -2^31 (both grids squeezed into a corner),
// columns of 2^31 - 1 (the parts grid's header blank), line and margin sizes
// of -2^31 and fonts of 2^31 - 1 points (held to 4000 by the record, a grid
// of one huge cell). The program starts without one toolkit assertion or complaint, shows every
// column within the screen and both grids with room, and writes back only
// sizes a screen shows.
TEST(gui_startup_test, a_hostile_interface_file_starts_cleanly_within_the_screen)
{
    make_test_home();
    write_settled_settings(
        [](t_interface_config& config)
        {
            for (t_font_record* font : {&config.interface_settings.font, &config.interface_settings.font_grid,
                                        &config.interface_settings.font_print})
                *font = t_font_record("DejaVu Sans", 2147483647, false, false);
        });
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(settings_file("interface.xml").c_str()));
    pugi::xml_node layout = document.child("data").append_child("interface_layout");
    const char* const hostile[] = {"-5", "2147483647", "-2147483648", "-1", "-100"};
    for (const char* grid : {"PartsColsWidth", "StockColsWidth", "DemandUtilizationColsWidth2D"})
    {
        pugi::xml_node widths = layout.append_child(grid);
        for (int i = 0; i < 8; ++i)
            widths.append_child(("w" + std::to_string(i)).c_str()).text().set(hostile[i % 5]);
    }
    layout.append_child("PartsPanelHeight").text().set("-2147483648");
    layout.append_child("BasicDataWidth").text().set("-2147483648");
    layout.append_child("products_panel_width").text().set("2147483647");
    pugi::xml_node settings = document.child("data").child("interface_settings");
    for (const char* size : {"line_thickness_cuts", "image_margin_2d", "image_margin_1d"})
        settings.remove_child(size), settings.append_child(size).text().set("-2147483648");
    ASSERT_TRUE(document.save_file(settings_file("interface.xml").c_str()));

    t_toolkit_complaints toolkit;
    start_test_program();
    ASSERT_NE(main_window, nullptr);
    size_main_window();
    const int screen = wxGetDisplaySize().GetWidth();
    for (const wxGrid* grid : {main_window->parts_grid, main_window->stock_grid})
    {
        EXPECT_GE(grid->GetRowLabelSize(), 0);
        EXPECT_LE(grid->GetRowLabelSize(), screen);
        for (int col = 0; col < grid->GetNumberCols(); ++col)
        {
            EXPECT_GE(grid->GetColSize(col), 0) << col;
            EXPECT_LE(grid->GetColSize(col), screen) << col;
        }
    }
    // A grid shows rows: each within an eighth of the screen's height.
    const int screen_height = wxGetDisplaySize().GetHeight();
    EXPECT_LE(main_window->parts_grid->GetDefaultRowSize(), screen_height / 8 + 8);
    EXPECT_LE(main_window->stock_grid->GetDefaultRowSize(), screen_height / 8 + 8);
    // Both grids keep the room the defaults give them.
    EXPECT_GE(main_window->data_page->GetSize().GetWidth(), 300);
    EXPECT_GE(main_window->data_splitter->GetSashPosition(), 300);
    EXPECT_GE(main_window->parts_grid->GetSize().GetHeight(), 100);
    EXPECT_GE(main_window->stock_grid->GetSize().GetHeight(), 100);
    stop_test_program();
    EXPECT_TRUE(toolkit.complaints.empty()) << toolkit.complaints.front();

    t_interface_layout saved_layout;
    t_interface_config saved;
    saved.interface_layout = &saved_layout;
    reset_interface_layout_grids(saved);
    ASSERT_TRUE(saved.load(settings_file("interface.xml")));
    for (const int32_t size :
         {saved_layout.PartsPanelHeight, saved_layout.BasicDataWidth, saved_layout.products_panel_width,
          saved.interface_settings.line_thickness_cuts})
    {
        EXPECT_GE(size, 0);
        EXPECT_LE(size, max_layout_extent);
    }
    for (const int32_t width : saved_layout.PartsColsWidth.entries)
    {
        EXPECT_GE(width, 0);
        EXPECT_LE(width, screen);
    }
}

// A save of a backup killed half-way left a full copy of the stock under a
// temporary name that no later save would find; the next start removes it.
TEST(gui_startup_test, a_start_removes_the_leftover_temporaries_of_the_backup_folder)
{
    make_test_home();
    write_settled_settings();
    fs::create_directories(quillon_folder() + "/backup");
    const std::string backup = quillon_folder() + "/backup/stock_2026_10_3_8_0_0.xml";
    write_text_file(backup, "<data/>");
    write_text_file(backup + ".tmp-4242-0", "<data><stock/></data>");
    start_test_program();
    EXPECT_FALSE(fs::exists(backup + ".tmp-4242-0"));
    EXPECT_TRUE(fs::exists(backup));
    stop_test_program();
}

// A parts file of more rows than one run takes is refused at the door, with
// the reason shown, before a single grid row is made for it.
TEST(gui_startup_test, a_parts_file_past_the_runs_units_is_refused_with_a_message)
{
    const std::string home = make_test_home();
    write_settled_settings();
    std::string rows;
    for (int i = 0; i <= 100000; ++i)
        rows += "600;400;1\n";
    write_text_file(home + "/many.csv", rows);
    start_test_program({home + "/many.csv"});
    EXPECT_EQ(filled_parts_rows(), 0);
    bool told = false;
    for (const t_message& message : prompted.messages)
        told = told || (message.kind == t_message_kind::error &&
                        message.text.find(txt_the_file_holds_more_rows) != std::string::npos &&
                        message.text.find("many.csv") != std::string::npos);
    EXPECT_TRUE(told);
    stop_test_program();
}
} // namespace
