/*
 * Holds the texts, labels and row colours of a grid's table and tells the attached grid when rows
 * come or go. The row arrays run side by side: a row index means the same row in the cells, in the
 * colours and in each kept column in use, so an insertion or removal has to touch them together.
 * The size of the colours is the number of stored rows; the grid sees only the first `shown` of
 * them, and the rest wait for AppendRows. Reads go through text(), which chooses between a cell's
 * shared text and its own.
 */
#include "printing/statistics_cells.h"

#include <algorithm>

namespace
{
// Accessors return references, so the empty answer needs an object that outlives the call.
const std::string no_text;

wxString from_utf8(const std::string& text)
{
    // The length is passed, so a NUL inside the text does not end it; bytes that are not valid
    // UTF-8 give an empty string.
    return wxString::FromUTF8(text.data(), text.size());
}
} // namespace

// The sizes use the clamped members, not the parameters: a negative count cast to size_t would ask
// for a huge array. The members are initialised in declaration order, so columns and shown must
// stay declared before the vectors.
t_statistics_cells::t_statistics_cells(int rows, int columns)
    : columns(std::max(0, columns)), shown(std::max(0, rows)),
      cells(static_cast<std::size_t>(shown) * static_cast<std::size_t>(this->columns)),
      colours(static_cast<std::size_t>(shown), -1), column_labels(static_cast<std::size_t>(this->columns)),
      kept_texts(static_cast<std::size_t>(this->columns))
{
}

int t_statistics_cells::GetNumberRows()
{
    return shown;
}

int t_statistics_cells::GetNumberCols()
{
    return columns;
}

bool t_statistics_cells::stored(int row, int column) const
{
    // Tests against the stored rows, not the shown ones, so waiting rows can be read and written
    // too.
    return row >= 0 && row < stored_rows() && column >= 0 && column < columns;
}

std::size_t t_statistics_cells::at(int row, int column) const
{
    // With 3 columns, row 2, column 1 stands at 2 * 3 + 1 = 7.
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
           static_cast<std::size_t>(column);
}

const std::string& t_statistics_cells::text(int row, int column) const
{
    if (!stored(row, column))
        return no_text;
    const std::vector<t_cstring>& kept = kept_texts[static_cast<std::size_t>(column)];
    if (!kept.empty() && !kept[static_cast<std::size_t>(row)].is_empty())
        return kept[static_cast<std::size_t>(row)].str();
    return cells[at(row, column)];
}

void t_statistics_cells::drop_kept_text(int row, int column)
{
    std::vector<t_cstring>& kept = kept_texts[static_cast<std::size_t>(column)];
    if (!kept.empty())
        kept[static_cast<std::size_t>(row)].clear();
}

void t_statistics_cells::set_text(int row, int column, std::string text)
{
    if (!stored(row, column))
        return;
    ++change_count;
    // A kept text wins over the cell's own in text(), so without this the old one would still be
    // read.
    drop_kept_text(row, column);
    cells[at(row, column)] = std::move(text);
}

void t_statistics_cells::set_text(int row, int column, const t_cstring& text)
{
    if (!stored(row, column))
        return;
    ++change_count;
    std::vector<t_cstring>& kept = kept_texts[static_cast<std::size_t>(column)];
    // Kept texts take no room in a column until its first shared text; from then on the column has
    // one entry per stored row.
    if (kept.empty())
        kept.resize(static_cast<std::size_t>(stored_rows()));
    kept[static_cast<std::size_t>(row)] = text;
    // Frees the replaced text, and lets an empty shared text read as empty instead of falling back
    // to the old one.
    cells[at(row, column)].clear();
}

wxString t_statistics_cells::GetValue(int row, int column)
{
    return handed_out(text(row, column));
}

void t_statistics_cells::SetValue(int row, int column, const wxString& value)
{
    set_text(row, column, value.utf8_string());
}

bool t_statistics_cells::IsEmptyCell(int row, int column)
{
    return text(row, column).empty();
}

void t_statistics_cells::Clear()
{
    // Only shown rows lose their texts; waiting rows, labels and colours stay.
    for (int row = 0; row < shown; ++row)
        for (int column = 0; column < columns; ++column)
            set_text(row, column, std::string());
}

void t_statistics_cells::notify(int message, int first, int second)
{
    if (wxGrid* grid = GetView())
    {
        wxGridTableMessage change(this, message, first, second);
        grid->ProcessTableMessage(change);
    }
}

bool t_statistics_cells::InsertRows(size_t position, size_t count)
{
    // A position equal to shown is accepted: the new rows then stand after the last shown row and
    // before the waiting ones.
    if (position > static_cast<size_t>(shown))
        return false;
    const auto width = static_cast<std::size_t>(columns);
    cells.insert(cells.begin() + static_cast<std::ptrdiff_t>(position * width), count * width, std::string());
    colours.insert(colours.begin() + static_cast<std::ptrdiff_t>(position), count, -1);
    for (std::vector<t_cstring>& kept : kept_texts)
        if (!kept.empty())
            kept.insert(kept.begin() + static_cast<std::ptrdiff_t>(position), count, t_cstring());
    // The labels may end before the rows do. An insertion past their end needs no change, since a
    // missing label reads as empty.
    if (row_labels.size() > position)
        row_labels.insert(row_labels.begin() + static_cast<std::ptrdiff_t>(position), count, std::string());
    shown += static_cast<int>(count);
    ++change_count;
    notify(wxGRIDTABLE_NOTIFY_ROWS_INSERTED, static_cast<int>(position), static_cast<int>(count));
    return true;
}

bool t_statistics_cells::AppendRows(size_t count)
{
    // Waiting rows come back first.
    const std::size_t wanted = static_cast<std::size_t>(shown) + count;
    // With 5 rows stored and none shown, appending 3 only shows rows 0 to 2 again; appending 4
    // more wants 7, so two empty rows are added.
    if (wanted > colours.size())
    {
        cells.resize(wanted * static_cast<std::size_t>(columns));
        colours.resize(wanted, -1);
        for (std::vector<t_cstring>& kept : kept_texts)
            if (!kept.empty())
                kept.resize(wanted);
    }
    shown = static_cast<int>(wanted);
    ++change_count;
    // For appended rows the message's first number is the count, not a position.
    notify(wxGRIDTABLE_NOTIFY_ROWS_APPENDED, static_cast<int>(count));
    return true;
}

bool t_statistics_cells::DeleteRows(size_t position, size_t count)
{
    if (position >= static_cast<size_t>(shown))
        return false;
    // Keeps the removal within the shown rows, so waiting ones are not erased: with 10 shown,
    // position 8 and count 5 remove 2. Waiting rows move up behind what is left.
    count = std::min(count, static_cast<size_t>(shown) - position);
    const auto width = static_cast<std::size_t>(columns);
    cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(position * width),
                cells.begin() + static_cast<std::ptrdiff_t>((position + count) * width));
    colours.erase(colours.begin() + static_cast<std::ptrdiff_t>(position),
                  colours.begin() + static_cast<std::ptrdiff_t>(position + count));
    for (std::vector<t_cstring>& kept : kept_texts)
        if (!kept.empty())
            kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(position),
                       kept.begin() + static_cast<std::ptrdiff_t>(position + count));
    if (row_labels.size() > position)
        row_labels.erase(row_labels.begin() + static_cast<std::ptrdiff_t>(position),
                         row_labels.begin() +
                             static_cast<std::ptrdiff_t>(std::min(row_labels.size(), position + count)));
    shown -= static_cast<int>(count);
    ++change_count;
    notify(wxGRIDTABLE_NOTIFY_ROWS_DELETED, static_cast<int>(position), static_cast<int>(count));
    return true;
}

void t_statistics_cells::hide_rows()
{
    const int count = shown;
    if (count == 0)
        return;
    // Nothing is erased, so the colours keep their size and AppendRows can tell how many rows
    // wait.
    shown = 0;
    ++change_count;
    notify(wxGRIDTABLE_NOTIFY_ROWS_DELETED, 0, count);
}

const std::string& t_statistics_cells::row_label(int row) const
{
    return row >= 0 && static_cast<std::size_t>(row) < row_labels.size()
               ? row_labels[static_cast<std::size_t>(row)]
               : no_text;
}

wxString t_statistics_cells::GetRowLabelValue(int row)
{
    // The row's number, as the toolkit's own table gives it but without its
    // formatting, which took half a second for the row labels of a plan of
    // 100 000 sheets as the window measured them for their widest.
    const std::string& label = row_label(row);
    return label.empty() ? wxString(std::to_string(row + 1)) : from_utf8(label);
}

wxString t_statistics_cells::GetColLabelValue(int column)
{
    if (column < 0 || column >= columns || column_labels[static_cast<std::size_t>(column)].empty())
        return wxGridTableBase::GetColLabelValue(column);
    return from_utf8(column_labels[static_cast<std::size_t>(column)]);
}

void t_statistics_cells::SetRowLabelValue(int row, const wxString& label)
{
    if (row < 0 || row >= shown)
        return;
    // Grows only as far as the highest labelled row; the gaps are empty and show their row number.
    if (row_labels.size() <= static_cast<std::size_t>(row))
        row_labels.resize(static_cast<std::size_t>(row) + 1);
    row_labels[static_cast<std::size_t>(row)] = label.utf8_string();
    ++change_count;
}

void t_statistics_cells::SetColLabelValue(int column, const wxString& label)
{
    if (column >= 0 && column < columns)
        column_labels[static_cast<std::size_t>(column)] = label.utf8_string();
}

void t_statistics_cells::set_colour(int row, int32_t colour)
{
    // The mask keeps a set colour at zero or above, since a negative value marks a row without
    // one. Black, 0, therefore counts as a colour.
    if (row >= 0 && row < stored_rows())
        colours[static_cast<std::size_t>(row)] = colour & 0xFFFFFF;
}

wxGridCellAttr* t_statistics_cells::GetAttr(int row, int column, wxGridCellAttr::wxAttrKind kind)
{
    wxGridCellAttr* attr = wxGridTableBase::GetAttr(row, column, kind);
    // Only the merged attribute the grid draws and reads a cell with carries
    // the colour: an attribute asked for to be changed must be the stored one.
    if (kind != wxGridCellAttr::Any || column != colour_column || row < 0 || row >= shown ||
        colours[static_cast<std::size_t>(row)] < 0)
        return attr;
    // The attribute may be shared with other cells, so the background goes on a clone. The
    // reference obtained above is released once cloned, and the caller owns the one returned.
    wxGridCellAttr* coloured = attr ? attr->Clone() : new wxGridCellAttr;
    if (attr)
        attr->DecRef();
    const int32_t colour = colours[static_cast<std::size_t>(row)];
    // The lowest byte is red: 0x00FF8000 gives red 0, green 128, blue 255.
    coloured->SetBackgroundColour(wxColour(colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff));
    return coloured;
}
