#pragma once
// The plans of labelled sheets that the window drivers share: sheets each
// cut from a stock row of its own and holding one piece of a part row of its
// own, the stock row, the board, the piece and its customer all labelled
// alike, as the Statistics window's benchmark builds them and as the main
// window opens them from a project.

#include "run/analyzer.h"

#include <functional>
#include <string>

// A sheet of oak from stock row `row`, holding one 10 x 10 piece at its
// corner, a cut beside it and the offcut right of the cut.
inline t_result_sheet one_piece_sheet(int row, int quantity)
{
    typedef t_fractional_number fn;
    t_result_sheet sheet;
    sheet.board.length = fn::from_int(2800);
    sheet.board.width = fn::from_int(2070);
    sheet.board.material = "oak";
    sheet.board.stock_index = row;
    sheet.quantity = quantity;
    t_placed_piece piece;
    piece.length = piece.width = fn::from_int(10);
    piece.bottom_x = piece.bottom_y = fn::from_int(10);
    piece.label = "part";
    sheet.pieces.push_back(piece);
    t_cut_line cut;
    cut.top_x = cut.bottom_x = fn::from_int(10);
    cut.bottom_y = fn::from_int(2070);
    sheet.cuts.push_back(cut);
    t_waste_piece waste;
    waste.top_x = fn::from_int(10);
    waste.bottom_x = fn::from_int(2800);
    waste.bottom_y = fn::from_int(2070);
    waste.length = fn::from_int(2790);
    waste.width = fn::from_int(2070);
    sheet.wastes.push_back(waste);
    return sheet;
}

inline void stock_rows(t_analyzer& a, int rows, int quantity)
{
    t_stock_item row;
    row.length = t_fractional_number::from_int(2800);
    row.width = t_fractional_number::from_int(2070);
    row.material = "oak";
    row.quantity = quantity;
    row.price = 100.0;
    a.stock->rows.assign(static_cast<std::size_t>(rows), row);
}

// `count` sheets, sheet k cut from stock row k of its own length and
// holding one piece of a part row of its own; the stock row, the board, the
// piece and its customer all labelled `label(k)`.
inline void labelled_sheets(t_analyzer& a, int count, const std::function<std::string(int)>& label)
{
    stock_rows(a, count, 1);
    for (int k = 0; k < count; ++k)
    {
        const std::string text = label(k + 1);
        t_stock_item& row = a.stock->rows[static_cast<std::size_t>(k)];
        row.length = t_fractional_number::from_int(2800 + k);
        row.label = text.c_str();
        a.result_sheets.push_back(one_piece_sheet(k, 1));
        t_result_sheet& sheet = a.result_sheets.back();
        sheet.board.length = row.length;
        sheet.board.label = row.label;
        sheet.pieces[0].label = row.label;
        sheet.pieces[0].customer = row.label;
    }
}

// A label of 500 characters: words, digits and separators.
inline const char* long_label()
{
    static const std::string text = []
    {
        std::string made;
        while (made.size() < 500)
            made += "Oak veneer 19 mm, edge band 2 mm on both long sides; ";
        return made.substr(0, 500);
    }();
    return text.c_str();
}
