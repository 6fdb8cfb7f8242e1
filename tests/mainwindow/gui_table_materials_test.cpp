// The tables show no material, so the window plans what they show as one
// material, whatever material an order's rows or the kept stock's rows name:
// Start places every part on the boards shown, Accept books the board row
// the user sees, and each row keeps its material in the files it came from.
// Every row plans, books and saves as the window shows it: boards of two
// rows alike are booked each on its own row, a row emptied by hand is a new
// row, and a rotation step a row keeps sends it to no sheet unseen.

#include "grid_rows.h"
#include "gui_sample_window.h"

#include "app/temporary_folder.h"
#include "dialogs/project_save_load_options_window.h"
#include "dialogs/project_selector_window.h"
#include "drawing/ui_state.h"
#include "mainwindow/main_quil_window.h"
#include "model/parts_list.h"
#include "model/stock_list.h"
#include "model/unshown_rows.h"
#include "run_check/result_sheet_check.h"
#include "shell/program_globals.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/sizer.h>

#include <filesystem>
#include <set>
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

t_stock_item board_row(int quantity, const char* material, const char* label)
{
    t_stock_item row;
    row.length.parse("2750", '.');
    row.width.parse("1830", '.');
    row.quantity = quantity;
    row.material.assign_text(material);
    row.label.assign_text(label);
    return row;
}

std::string files_folder()
{
    const std::string folder = std::string(getenv("HOME")) + "/files/";
    std::filesystem::create_directories(folder);
    return folder;
}

std::string stock_file()
{
    return quillon_folder() + "/stock.xml";
}

// `rows` rows of parts of one size, `quantity` pieces each.
t_parts_list parts_of_one_size(std::size_t rows, const char* length, const char* width, int quantity)
{
    t_parts_list parts;
    parts.rows.resize(rows);
    for (t_part& part : parts.rows)
    {
        part.length.parse(length, '.');
        part.width.parse(width, '.');
        part.quantity = quantity;
    }
    return parts;
}

// A bar of 6000, which no grid shows.
t_stock_item bar_row(int quantity)
{
    t_stock_item row;
    row.length.parse("6000", '.');
    row.quantity = quantity;
    return row;
}

template <class T_row> T_row not_in_use(T_row row)
{
    row.use_it = 0;
    return row;
}

std::string rows_text(const t_stock_list& stock)
{
    std::string text;
    for (const t_stock_item& row : stock.rows)
        text += std::to_string(row.length.to_double()) + " x " + std::to_string(row.width.to_double()) +
                " x " + std::to_string(row.quantity) + " " + row.material.str() +
                (row.use_it ? "" : " (not in use)") + "; ";
    return text;
}

std::string labels_of(const t_parts_list& parts)
{
    std::string text;
    for (const t_part& part : parts.rows)
        text += part.label.str() + ";";
    return text;
}

// The project window answered with `choice`, and the sections window, when
// it comes, with its own choice of sections; the file chooser with `path`.
void use_project_window(int choice, const std::string& path)
{
    modal_answer_of_test = [choice](wxDialog* dialog)
    {
        if (dynamic_cast<t_project_selector_window*>(dialog))
            return choice;
        if (!dynamic_cast<t_project_save_load_options_window*>(dialog))
            ADD_FAILURE() << "an unexpected window";
        return static_cast<int>(wxID_OK);
    };
    prompted.file_answers = {path};
    click_window(main_window->project_button);
    modal_answer_of_test = nullptr;
}

class gui_table_materials_test : public gui_sample_window_test
{
  protected:
    // The program closed, the parts not saved, and started again on the
    // stock kept in `kept` (none: the stock file removed) with `order`
    // named on its command line (none when empty); nothing said at the start.
    static void restart_on(const std::string& order, const std::vector<t_stock_item>& kept)
    {
        prompted.answers = {t_message_answer::no};
        stop_test_program();
        std::filesystem::remove(stock_file());
        if (!kept.empty())
        {
            t_stock_list list;
            list.rows = kept;
            ASSERT_TRUE(list.save_file(stock_file()));
        }
        prompted.messages.clear();
        start_test_program(order.empty() ? std::vector<std::string>() : std::vector<std::string>{order});
        ASSERT_NE(main_window, nullptr);
        size_main_window();
        main_window->Raise();
        settle_windows();
        for (const t_message& message : prompted.messages)
            ADD_FAILURE() << "the start said: " << message.text;
        analyzer->technical_parameters->rectangular.optimization_level = 1;
        analyzer->technical_parameters->rectangular.random_seed = 1;
    }

    // Start, and a plan shown that places every part, checked, with nothing said.
    static void plan_everything()
    {
        prompted.messages.clear();
        click_window(main_window->start_button);
        ASSERT_TRUE(settle_until([] { return ui_state.result_state == 1; })) << "a plan is shown";
        for (const t_message& message : prompted.messages)
            ADD_FAILURE() << "the run said: " << message.text;
        const sheet_check::report report = check_result_sheets(*analyzer);
        EXPECT_TRUE(report.ok()) << report.text();
        EXPECT_EQ(report.total_shortfall, 0);
        EXPECT_TRUE(analyzer->result_true_shape_sheets.empty());
    }

    // The close, the parts not saved.
    static void close_program()
    {
        prompted.messages.clear();
        prompted.answers = {t_message_answer::no};
        send_close_request(*main_window);
        settle_windows();
        ASSERT_EQ(main_window, nullptr);
    }
};

TEST_F(gui_table_materials_test, rows_naming_a_material_are_planned_on_the_boards_shown_and_keep_it)
{
    for (const t_material_case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string order = files_folder() + "pedido.csv";
        if (!c.order.empty())
            write_text_file(order, c.order);
        std::vector<t_stock_item> kept;
        if (c.kept_board_material)
            kept.push_back(board_row(10, c.kept_board_material, "Tablero"));
        restart_on(c.order.empty() ? "" : order, kept);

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
        plan_everything();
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
        close_program();
        if (!c.order.empty())
        {
            EXPECT_EQ(read_text_file(order), c.order);
        }
        t_stock_list saved;
        ASSERT_TRUE(saved.load_file(stock_file()));
        ASSERT_GE(saved.count(), 1);
        EXPECT_EQ(saved.rows[0].quantity, 10 - sheets_used);
        EXPECT_EQ(saved.rows[0].material.str(), c.kept_board_material ? c.kept_board_material : "");
        EXPECT_EQ(saved.rows[0].length.to_double(), 2750);
        start_test_program();
    }
}

// Two stock rows alike, typed or kept (then told apart only by the material
// the grid does not show): the plan takes a board of each, Accept books
// each row for the board cut from it, and Undo gives both back.
TEST_F(gui_table_materials_test, a_plan_cut_from_stock_rows_alike_is_booked_on_each_row)
{
    const t_stock_columns& columns = interface_config.stock_columns[0];
    const struct
    {
        const char* name;
        std::vector<t_stock_item> kept;
        std::vector<std::string> materials;
    } cases[] = {
        {"two boards typed alike", {}, {"", ""}},
        {"two kept boards told apart by their material",
         {board_row(1, "Eiche 19", "Tablero"), board_row(1, "Roble 19", "Tablero")},
         {"Eiche 19", "Roble 19"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        restart_on("", c.kept);
        main_window->clear_parts_grid();
        type_row(main_window->parts_grid, 0, {"1200", "800", "8"});
        if (c.kept.empty())
        {
            main_window->clear_stock_grid();
            for (int row = 0; row < 2; ++row)
            {
                type_row(main_window->stock_grid, row, {"2750", "1830", "1"});
                type_into_cell(main_window->stock_grid, row, columns.Label, "Tablero");
                type_into_cell(main_window->stock_grid, row, columns.Price, "40");
            }
        }
        t_stock_list before;
        main_window->read_stock_grid(before);
        ASSERT_EQ(before.count(), 2);

        // Four parts a board: a board of each row.
        plan_everything();
        std::vector<int> taken(2, 0);
        for (const t_result_sheet& sheet : analyzer->result_sheets)
        {
            ASSERT_TRUE(sheet.board.stock_index == 0 || sheet.board.stock_index == 1);
            taken[static_cast<std::size_t>(sheet.board.stock_index)] += sheet.quantity;
        }
        EXPECT_EQ(taken, (std::vector<int>{1, 1}));

        prompted.messages.clear();
        click_window(main_window->accept_button);
        for (const t_message& message : prompted.messages)
            ADD_FAILURE() << "Accept said: " << message.text;
        ASSERT_EQ(ui_state.result_state, 2) << "the plan is booked";
        t_stock_list booked;
        main_window->read_stock_grid(booked);
        // Only offcuts are left, each of the material of its board: those
        // of boards of two materials stay apart.
        std::set<std::string> offcut_materials;
        for (const t_stock_item& row : booked.rows)
        {
            EXPECT_FALSE(row.length.to_double() == 2750 && row.width.to_double() == 1830)
                << "both boards were cut";
            offcut_materials.insert(row.material.str());
        }
        EXPECT_EQ(offcut_materials, std::set<std::string>(c.materials.begin(), c.materials.end()));
        t_parts_list parts_left;
        main_window->read_parts_grid(parts_left);
        EXPECT_EQ(parts_left.count(), 0);

        click_window(main_window->accept_button);
        ASSERT_EQ(ui_state.result_state, 0) << "the booking is undone";
        t_stock_list undone;
        main_window->read_stock_grid(undone);
        ASSERT_EQ(undone.count(), 2);
        for (std::size_t k = 0; k < 2; ++k)
        {
            EXPECT_EQ(undone.rows[k].quantity, 1);
            EXPECT_EQ(undone.rows[k].material.str(), c.materials[k]);
        }

        close_program();
        t_stock_list saved;
        ASSERT_TRUE(saved.load_file(stock_file()));
        ASSERT_EQ(saved.count(), 2);
        for (std::size_t k = 0; k < 2; ++k)
        {
            EXPECT_EQ(saved.rows[k].quantity, 1);
            EXPECT_EQ(saved.rows[k].material.str(), c.materials[k]);
            EXPECT_EQ(saved.rows[k].label.str(), "Tablero");
        }
        start_test_program();
    }
}

// Rows no grid shows (a bar row, a drawn part) stand first and among the
// others in their files, and stay there: Start, Accept and Undo leave every
// list in its file's order, and a project saved with its plan and opened
// again after a restart books the board row the plan was cut from, not the
// equal row not in use beside it.
TEST_F(gui_table_materials_test, rows_no_grid_shows_keep_their_places_and_a_project_books_its_own_rows)
{
    const std::vector<t_stock_item> kept = {bar_row(5), not_in_use(board_row(1, "", "Tablero")),
                                            board_row(1, "", "Tablero")};
    t_stock_list kept_list;
    kept_list.rows = kept;
    t_parts_list order_rows = parts_of_one_size(3, "1200", "800", 2);
    order_rows.rows[0].label.assign_text("Lateral");
    order_rows.rows[1] = drawn_part();
    order_rows.rows[1].use_it = 0;
    order_rows.rows[2].label.assign_text("Fondo");
    const std::string order = files_folder() + "pedido.xml";
    ASSERT_TRUE(order_rows.save_file(order));
    restart_on(order, kept);

    // Four parts on one board, the board in use.
    plan_everything();
    for (const t_result_sheet& sheet : analyzer->result_sheets)
        EXPECT_EQ(sheet.board.stock_index, 2) << "the board row in use, counted in the file's order";
    const std::string project = files_folder() + "proyecto.xml";
    use_project_window(t_project_selector_window::save_everything_result, project);
    ASSERT_TRUE(std::filesystem::exists(project));

    // Accept takes the board in use and appends the offcuts; Undo gives
    // both lists back as they were, in their order.
    click_window(main_window->accept_button);
    ASSERT_EQ(ui_state.result_state, 2);
    t_stock_list booked;
    ASSERT_TRUE(booked.load_file(stock_file()));
    ASSERT_GE(booked.count(), 2);
    const std::string booked_text = rows_text(booked);
    // The bar row first, then the board not in use, then the offcuts.
    t_stock_list first_two;
    first_two.rows = {kept[0], kept[1]};
    EXPECT_EQ(booked_text.rfind(rows_text(first_two), 0), 0u) << booked_text;
    EXPECT_EQ(booked_text.find("2750.000000 x 1830.000000"), booked_text.rfind("2750.000000 x 1830.000000"))
        << "the board in use was booked";
    t_parts_list parts_left;
    main_window->read_parts_grid(parts_left);
    EXPECT_EQ(labels_of(parts_left), "drawn;");
    click_window(main_window->accept_button);
    ASSERT_EQ(ui_state.result_state, 0);
    t_stock_list undone;
    main_window->read_stock_grid(undone);
    EXPECT_EQ(rows_text(undone), rows_text(kept_list));
    click_window(main_window->parts_save_button);
    t_parts_list saved_order;
    ASSERT_TRUE(saved_order.load_file(order));
    EXPECT_EQ(labels_of(saved_order), "Lateral;drawn;Fondo;");
    close_program();
    t_stock_list saved;
    ASSERT_TRUE(saved.load_file(stock_file()));
    EXPECT_EQ(rows_text(saved), rows_text(kept_list));

    // Opened again after a restart, the project books the same board row.
    restart_on("", kept);
    prompted.answers = {t_message_answer::no};
    use_project_window(t_project_selector_window::open_result, project);
    ASSERT_EQ(ui_state.result_state, 1) << "the plan may be accepted";
    prompted.messages.clear();
    click_window(main_window->accept_button);
    for (const t_message& message : prompted.messages)
        ADD_FAILURE() << "Accept said: " << message.text;
    ASSERT_EQ(ui_state.result_state, 2);
    ASSERT_TRUE(booked.load_file(stock_file()));
    EXPECT_EQ(rows_text(booked), booked_text);
}

// A row whose every shown cell the user empties, by Backspace, by Delete or
// by pasting empty cells over it, is a row of its own: the part or board
// typed into it next keeps nothing of the row read there (material, edge
// bands, grinding, trims). A row only partly emptied keeps its record. A
// column the user has hidden keeps its cell as it was, and no row from
// counting as emptied; nor does a row being the grid's last.
TEST_F(gui_table_materials_test, a_row_emptied_by_hand_and_typed_anew_keeps_nothing_of_the_old_row)
{
    const t_parts_columns& parts = interface_config.parts_columns[0];
    const t_stock_columns& stock = interface_config.stock_columns[0];
    enum t_road
    {
        backspace,
        delete_key,
        paste
    };
    const struct
    {
        const char* name;
        t_road road;
        // The Customer and Price columns hidden from their labels' menus.
        bool columns_hidden = false;
        // Rows between the first three and the one emptied: with 96 the
        // order fills the grid of 100 rows to its last.
        int rows_between = 0;
    } cases[] = {
        {"Backspace", backspace},
        {"Delete", delete_key},
        {"a paste of empty cells", paste},
        {"Backspace on the grid's last row", backspace, false, 96},
        {"Backspace, the Customer and Price columns hidden", backspace, true},
    };
    const std::string lines[] = {
        "600;400;3;Melamina blanca 16;1;Lateral;;;;;0;0;0;0;Cocinas Ruiz\r\r\n",
        "300;200;4;Melamina blanca 16;1;Balda;;;;;0;0;0;0;Cocinas Ruiz\r\r\n",
        "700;500;1;Melamina blanca 16;1;Techo;;;;;0;0;0;0;Cocinas Ruiz\r\r\n",
        "450;300;5;Roble 19;1;Frente;PVC;PVC;;;0 1/16;0;0;0;Cocinas Ruiz\r\r\n",
    };
    const std::string between = "100;100;1;Melamina blanca 16;1;Relleno;;;;;0;0;0;0;Cocinas Ruiz\r\r\n";
    t_stock_item kept_board = board_row(4, "Roble 19", "Tablero");
    kept_board.trims.top.parse("10", '.');
    kept_board.trims.left.parse("10", '.');
    kept_board.price = 40;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string middle;
        for (int k = 0; k < c.rows_between; ++k)
            middle += between;
        const std::string order = files_folder() + "pedido.csv";
        write_text_file(order, lines[0] + lines[1] + lines[2] + middle + lines[3]);
        restart_on(order, {kept_board});
        wxGrid* parts_grid = main_window->parts_grid;
        wxGrid* stock_grid = main_window->stock_grid;
        const int emptied = 3 + c.rows_between;
        if (c.rows_between > 0)
        {
            ASSERT_EQ(parts_grid->GetNumberRows(), emptied + 1) << "the row emptied is the grid's last";
        }
        // The column's item of the menu its label opens.
        const auto toggle = [](wxGrid* grid, int column)
        {
            main_window->build_columns_menu(grid);
            wxCommandEvent choice(wxEVT_MENU, main_window->columns_menu->FindItemByPosition(column)->GetId());
            main_window->GetEventHandler()->ProcessEvent(choice);
        };
        if (c.columns_hidden)
        {
            toggle(parts_grid, parts.Customer);
            toggle(stock_grid, stock.Price);
            ASSERT_EQ(parts_grid->GetColSize(parts.Customer), 0);
            ASSERT_EQ(stock_grid->GetColSize(stock.Price), 0);
        }
        const auto empty_row = [&](wxGrid* grid, int row, const std::vector<int>& shown)
        {
            wxUIActionSimulator user;
            if (c.road == paste)
            {
                put_on_clipboard(std::string(shown.size() - 1, '\t'));
                click_cell(grid, row, 0);
                user.Char('V', wxMOD_CONTROL);
                settle_windows();
                return;
            }
            for (const int column : shown)
            {
                const std::size_t characters = grid->GetCellValue(row, column).length();
                if (characters == 0)
                    continue;
                click_cell(grid, row, column);
                // The first key opens the cell's editor, each takes one character.
                for (std::size_t k = 0; k < characters; ++k)
                {
                    user.Char(c.road == backspace ? WXK_BACK : WXK_DELETE);
                    settle_windows();
                }
                user.Char(WXK_RETURN);
                settle_windows();
                ASSERT_EQ(grid->GetCellValue(row, column), "");
            }
        };

        // The texture direction of a row in rotation mode shows none (a blank).
        std::vector<int> shown_parts = {parts.Length, parts.Width, parts.Quantity, parts.Label};
        if (!c.columns_hidden)
            shown_parts.push_back(parts.Customer);
        empty_row(parts_grid, emptied, shown_parts);
        for (int column = 0; column < parts_grid->GetNumberCols(); ++column)
        {
            if (column != parts.use_it && (column != parts.Customer || !c.columns_hidden))
            {
                EXPECT_TRUE(parts_grid->GetCellValue(emptied, column).Trim().empty()) << "column " << column;
            }
        }
        type_row(parts_grid, emptied, {"500", "250", "3"});
        type_into_cell(parts_grid, emptied, parts.Label, "Zocalo");
        // Only the label of the first row emptied and typed anew.
        type_into_cell(parts_grid, 0, parts.Label, "");
        type_into_cell(parts_grid, 0, parts.Label, "Lateral izq");

        std::vector<int> shown_stock = {stock.Length, stock.Width, stock.Quantity, stock.Label,
                                        stock.Priority};
        if (!c.columns_hidden)
            shown_stock.push_back(stock.Price);
        empty_row(stock_grid, 0, shown_stock);
        type_row(stock_grid, 0, {"1000", "500", "2"});
        if (c.columns_hidden)
        {
            // Shown again, as the user left them: the next start keeps the layout.
            toggle(parts_grid, parts.Customer);
            toggle(stock_grid, stock.Price);
            EXPECT_EQ(parts_grid->GetCellValue(emptied, parts.Customer), "Cocinas Ruiz");
        }

        prompted.messages.clear();
        click_window(main_window->parts_save_button);
        for (const t_message& message : prompted.messages)
            ADD_FAILURE() << "the save said: " << message.text;
        // A hidden cell is the user's as it stands: the customer stays.
        const std::string typed_line = std::string("500;250;3;;1;Zocalo;;;;;0;0;0;0;") +
                                       (c.columns_hidden ? "Cocinas Ruiz" : "") + "\r\r\n";
        const std::string saved_order = read_text_file(order);
        EXPECT_EQ(saved_order.substr(saved_order.rfind('\n', saved_order.size() - 2) + 1), typed_line);
        EXPECT_TRUE(saved_order ==
                    "600;400;3;Melamina blanca 16;1;Lateral izq;;;;;0;0;0;0;Cocinas Ruiz\r\r\n" + lines[1] +
                        lines[2] + middle + typed_line)
            << saved_order.substr(0, 400);

        close_program();
        t_stock_list saved;
        ASSERT_TRUE(saved.load_file(stock_file()));
        ASSERT_EQ(saved.count(), 1);
        EXPECT_EQ(saved.rows[0].length.to_double(), 1000);
        EXPECT_EQ(saved.rows[0].quantity, 2);
        EXPECT_EQ(saved.rows[0].material.str(), "");
        EXPECT_EQ(saved.rows[0].label.str(), "");
        EXPECT_EQ(saved.rows[0].trims.top.to_double(), 0);
        EXPECT_EQ(saved.rows[0].price, c.columns_hidden ? 40 : 0);
        start_test_program();
    }
}

// An order whose rows all show in the grid, one keeping a rotation step of
// 45 degrees: the grid shows it as a plain row, and Start plans it so, on
// a sheet the window shows; the step stays with the row in its file.
TEST_F(gui_table_materials_test, a_kept_rotation_step_is_planned_on_a_sheet_shown)
{
    t_parts_list order_rows = parts_of_one_size(2, "600", "400", 2);
    for (t_part& part : order_rows.rows)
    {
        part.allow_rotation = 1;
        part.grain = 255;
    }
    order_rows.rows[1].label.assign_text("turned");
    order_rows.rows[1].rotation_step = 45;
    const std::string order = files_folder() + "pedido.xml";
    ASSERT_TRUE(order_rows.save_file(order));
    restart_on(order, {board_row(10, "", "Tablero")});
    t_parts_list shown;
    main_window->read_parts_grid(shown);
    ASSERT_EQ(shown.count(), 2) << "every row shows";
    type_into_cell(main_window->parts_grid, 0, interface_config.parts_columns[0].Quantity, "3");

    plan_everything();
    int placed = 0;
    for (const t_result_sheet& sheet : analyzer->result_sheets)
        placed += sheet.quantity * sheet.num_pieces();
    EXPECT_EQ(placed, 5);
    EXPECT_GT(main_window->sheet_button_sizer->GetItemCount(), 0u) << "the sheets are shown";

    click_window(main_window->parts_save_button);
    EXPECT_FALSE(ui_state.parts_modified);
    t_parts_list saved;
    ASSERT_TRUE(saved.load_file(order));
    ASSERT_EQ(saved.count(), 2);
    EXPECT_EQ(saved.rows[0].quantity, 3);
    EXPECT_EQ(saved.rows[1].rotation_step, 45);
}

} // namespace
