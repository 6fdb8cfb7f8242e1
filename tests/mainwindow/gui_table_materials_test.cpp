// The tables show no material, so the window plans what they show as one
// material, whatever material an order's rows or the kept stock's rows name:
// Start places every part on the boards shown, Accept books the board row
// the user sees, and each row keeps its material in the files it came from.

#include "grid_rows.h"
#include "gui_sample_window.h"

#include "app/temporary_folder.h"
#include "drawing/ui_state.h"
#include "mainwindow/main_quil_window.h"
#include "model/parts_list.h"
#include "model/stock_list.h"
#include "run_check/result_sheet_check.h"
#include "shell/program_globals.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/grid.h>

#include <filesystem>
#include <string>

namespace
{

struct t_material_case
{
    const char* name;
    // The order named on the command line; without one, the parts are typed.
    std::string order;
    // The material of the board row kept from an earlier session; without
    // one, the board is typed.
    const char* kept_board_material;
};

// Cabinet parts written by a shop's order script: CR CR LF, every row naming
// its material in the fourth column.
const t_material_case cases[] = {
    {"an order of one material, the board typed",
     "600;400;3;Melamina blanca 16;1;Lateral;;;;;0;0;0;0;Cocinas Ruiz\r\r\n"
     "300;200;4;Melamina blanca 16;1;Balda;;;;;0;0;0;0;Cocinas Ruiz\r\r\n",
     nullptr},
    {"an order of two materials, the board typed",
     "600;400;3;Melamina blanca 16;1;Lateral;;;;;0;0;0;0;Cocinas Ruiz\r\r\n"
     "300;200;4;Roble 19;1;Puerta;;;;;0;0;0;0;Cocinas Ruiz\r\r\n",
     nullptr},
    {"typed parts, a kept board naming its material", "", "Eiche 19"},
};

void type_row(wxGrid* grid, int row, const std::vector<std::string>& cells)
{
    for (std::size_t column = 0; column < cells.size(); ++column)
        type_into_cell(grid, row, static_cast<int>(column), cells[column]);
}

class gui_table_materials_test : public gui_sample_window_test
{
};

TEST_F(gui_table_materials_test, rows_naming_a_material_are_planned_on_the_boards_shown_and_keep_it)
{
    const std::string folder = std::string(getenv("HOME")) + "/files/";
    std::filesystem::create_directories(folder);
    for (const t_material_case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string order = folder + "pedido.csv";
        const std::string stock_file = quillon_folder() + "/stock.xml";
        prompted.answers = {t_message_answer::no};
        stop_test_program();
        std::filesystem::remove(stock_file);
        if (c.kept_board_material)
        {
            t_stock_list kept;
            kept.rows.resize(1);
            kept.rows[0].length.parse("2750", '.');
            kept.rows[0].width.parse("1830", '.');
            kept.rows[0].quantity = 10;
            kept.rows[0].material.assign_text(c.kept_board_material);
            kept.rows[0].label.assign_text("Tablero");
            ASSERT_TRUE(kept.save_file(stock_file));
        }
        if (!c.order.empty())
            write_text_file(order, c.order);
        prompted.messages.clear();
        start_test_program(c.order.empty() ? std::vector<std::string>() : std::vector<std::string>{order});
        ASSERT_NE(main_window, nullptr);
        size_main_window();
        main_window->Raise();
        settle_windows();
        for (const t_message& message : prompted.messages)
            ADD_FAILURE() << "the start said: " << message.text;
        analyzer->technical_parameters->rectangular.optimization_level = 1;
        analyzer->technical_parameters->rectangular.random_seed = 1;

        if (c.order.empty())
        {
            main_window->clear_parts_grid();
            type_row(main_window->parts_grid, 0, {"600", "400", "3"});
            type_row(main_window->parts_grid, 1, {"300", "200", "4"});
        }
        if (!c.kept_board_material)
        {
            main_window->clear_stock_grid();
            type_row(main_window->stock_grid, 0, {"2750", "1830", "10"});
        }
        prompted.messages.clear();

        click_window(main_window->start_button);
        ASSERT_TRUE(settle_until([] { return ui_state.result_state == 1; })) << "a plan is shown";
        for (const t_message& message : prompted.messages)
            ADD_FAILURE() << "the run said: " << message.text;
        const sheet_check::report report = check_result_sheets(*analyzer);
        EXPECT_TRUE(report.ok()) << report.text();
        int sheets_used = 0;
        for (const t_result_sheet& sheet : analyzer->result_sheets)
            sheets_used += sheet.quantity;
        ASSERT_GT(sheets_used, 0);

        click_window(main_window->accept_button);
        ASSERT_EQ(ui_state.result_state, 2);
        t_parts_list parts_left;
        main_window->read_parts_grid(parts_left);
        EXPECT_EQ(parts_left.count(), 0) << "every part was placed";
        t_stock_list stock;
        main_window->read_stock_grid(stock);
        ASSERT_GE(stock.count(), 1);
        EXPECT_EQ(stock.rows[0].quantity, 10 - sheets_used) << "the board row shown gave the sheets";
        EXPECT_EQ(stock.rows[0].material.str(), c.kept_board_material ? c.kept_board_material : "");

        // The close, the parts not saved: the order stays byte for byte and
        // the stock file keeps the board's material.
        prompted.messages.clear();
        prompted.answers = {t_message_answer::no};
        send_close_request(*main_window);
        settle_windows();
        ASSERT_EQ(main_window, nullptr);
        if (!c.order.empty())
        {
            EXPECT_EQ(read_text_file(order), c.order);
        }
        t_stock_list saved;
        ASSERT_TRUE(saved.load_file(stock_file));
        ASSERT_GE(saved.count(), 1);
        EXPECT_EQ(saved.rows[0].quantity, 10 - sheets_used);
        EXPECT_EQ(saved.rows[0].material.str(), c.kept_board_material ? c.kept_board_material : "");
        EXPECT_EQ(saved.rows[0].length.to_double(), 2750);
        start_test_program();
    }
}

} // namespace
