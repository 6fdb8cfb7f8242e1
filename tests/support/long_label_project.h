#pragma once
// The testers' project of one long label: one part row, one stock row and a
// plan of one 2800 x 2070 sheet holding one 1000 x 1000 piece of the part,
// the part and the piece labelled `label`. Opened by the window's tests and
// by the benchmark of the open; the statistics tests label more with it.

#include "model/project_file.h"
#include "run/analyzer.h"

#include <string>

// The plan in the run controller's lists, with `cuts` cuts across the sheet
// (at most 1 000 places, repeated beyond).
inline void labelled_plan(t_analyzer& a, const std::string& label, int cuts = 0)
{
    typedef t_fractional_number fn;
    t_part part;
    part.length = part.width = fn::from_int(1000);
    part.quantity = 1;
    part.label = label.c_str();
    a.parts->rows.assign(1, part);
    t_stock_item row;
    row.length = fn::from_int(2800);
    row.width = fn::from_int(2070);
    row.material = "oak";
    row.quantity = 1;
    a.stock->rows.assign(1, row);
    t_result_sheet sheet;
    sheet.board.length = row.length;
    sheet.board.width = row.width;
    sheet.board.material = row.material;
    sheet.quantity = 1;
    t_placed_piece piece;
    piece.length = piece.width = fn::from_int(1000);
    piece.bottom_x = piece.bottom_y = fn::from_int(1000);
    piece.label = part.label;
    sheet.pieces.push_back(piece);
    for (int c = 0; c < cuts; ++c)
    {
        t_cut_line cut;
        cut.top_x = cut.bottom_x = fn::from_int(1000 + c % 1000);
        cut.bottom_y = row.width;
        sheet.cuts.push_back(cut);
    }
    a.result_sheets.assign(1, sheet);
}

// The parts, the stock, the settings and the plan of the run controller's
// lists as a project file.
inline bool save_plan_project(t_analyzer& a, const std::string& path, std::string* failure)
{
    t_project_content content;
    content.parts = a.parts.get();
    content.stock = a.stock.get();
    content.technical = a.technical_parameters.get();
    content.result_sheets = &a.result_sheets;
    return save_project_file(path, content, failure);
}

inline bool write_labelled_project(const std::string& path, const std::string& label, std::string* failure)
{
    t_analyzer a;
    labelled_plan(a, label);
    return save_plan_project(a, path, failure);
}
