#pragma once
// The parts and stock grids seen as tables of cell texts, so that writing a
// record into a row, reading rows back and checking a whole grid before a run
// are plain functions, tested headless; the main window adapts its toolkit
// grids to this interface.

#include "app/grid_columns.h"
#include "core/number_text.h"
#include "model/parts_list.h"
#include "model/stock_list.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class t_grid_cells
{
  public:
    virtual ~t_grid_cells() = default;
    virtual int row_count() const = 0;
    virtual int column_count() const = 0;
    // Cells outside the grid read as empty and take no text.
    virtual std::string text(int row, int column) const = 0;
    virtual void set_text(int row, int column, const std::string& text) = 0;
    virtual void append_rows(int count) = 0;
    // The background of a cell as 0x00BBGGRR.
    virtual int32_t background(int row, int column) const = 0;
    virtual void set_background(int row, int column, int32_t colour) = 0;
    // Text in the normal colour for a used row, grey otherwise; the column
    // `except` (-1 for none) keeps its colour.
    virtual void set_row_used_look(int row, bool used, int except) = 0;
    // False for a column the user has hidden.
    virtual bool column_shown(int column) const = 0;
};

constexpr int32_t white_colour = 0xFFFFFF;

// Trailing blanks, tabs and line ends removed.
std::string trim_trailing_blanks(const std::string& text);

// Base-10 integer the way strtol reads it (leading blanks and a sign
// accepted), true only when the whole text was read and the value fits a
// long; an empty text gives true and 0.
bool parse_long_strict(const char* text, long& value);
// A real number the way strtod reads it in the "C" convention, true only when
// the whole text was read and the value is finite.
bool parse_double_strict(const char* text, double& value);

enum t_number_check
{
    number_accepted = 0,
    number_unreadable = 1,
    number_out_of_range = 2
};

// A length typed with "." as decimal character that must be above 0; its
// fraction is rounded up to the grid of 2^(grid_index + 1) and `normalized`
// receives the value's text. On a refusal `normalized` is not touched.
t_number_check check_positive_number_text(const std::string& text, int grid_index, t_fractional_number& value,
                                          std::string& normalized);
// The same for a value that may also be 0 (a kerf, a break size).
t_number_check check_nonnegative_number_text(const std::string& text, int grid_index,
                                             t_fractional_number& value, std::string& normalized);

// The check of one edited cell: an empty text passes; lengths and widths must
// read and not lie below `precision`; prices must read completely and not lie
// below 0; quantities and priorities must pass read_count_text; other columns
// pass.
bool validate_parts_cell(const std::string& text, int column, const t_parts_columns& columns,
                         double precision);
bool validate_stock_cell(const std::string& text, int column, const t_stock_columns& columns,
                         double precision);

// The first refused cell of a whole-grid check and the messages that tell the
// user about it, in the order they are shown.
struct t_grid_refusal
{
    int row = -1;
    int column = -1;
    std::vector<std::string> messages;
    // Rows emptied because they lacked a length or a width.
    std::vector<int> cleared_rows;
};

// Checks and normalises every row: trailing blanks removed, a row without a
// length or a width cleared, lengths and widths rounded up to the fraction
// grid, empty counts given their defaults. Stops at the first refused cell;
// the rows above keep their rewritten texts.
bool validate_parts_rows(t_grid_cells& cells, const t_parts_columns& columns, int grid_index,
                         t_grid_refusal& refusal);
bool validate_stock_rows(t_grid_cells& cells, const t_stock_columns& columns, int grid_index,
                         t_grid_refusal& refusal);

// The records behind a grid's rows. A row shows a few fields of its record;
// the rest (material, trims, rotation rule, edge bands, grinding, outline...)
// is kept here so that reading the grid gives them back, and a shown cell
// whose text is still the one written from the record gives back the record's
// exact value. Records the grid cannot show at all (bar pieces, drawn parts
// and sheets) are kept aside in their order, each with the grid row it stood
// above, so that reading the grid keeps them in the lists and files.
template <typename T_record> class t_kept_rows
{
  public:
    const T_record* at(int row) const
    {
        return row >= 0 && row < static_cast<int>(by_row.size()) && by_row[row] ? &*by_row[row] : nullptr;
    }
    void keep(int row, const T_record& record)
    {
        if (row < 0)
            return;
        if (row >= static_cast<int>(by_row.size()))
            by_row.resize(static_cast<std::size_t>(row) + 1);
        by_row[row] = record;
    }
    // The row was emptied: what is typed into it next starts from the defaults.
    void forget(int row)
    {
        if (row >= 0 && row < static_cast<int>(by_row.size()))
            by_row[row].reset();
    }
    // The grid row was deleted; the rows below move up by one.
    void erase_row(int row)
    {
        if (row >= 0 && row < static_cast<int>(by_row.size()))
            by_row.erase(by_row.begin() + row);
        for (int& place : unshown_places)
            if (place > row)
                --place;
    }
    void clear()
    {
        by_row.clear();
        clear_unshown();
    }
    void clear_unshown()
    {
        unshown.clear();
        unshown_places.clear();
    }
    // A record no row can show, standing above grid row `place`.
    void set_aside(const T_record& record, int place)
    {
        unshown.push_back(record);
        unshown_places.resize(unshown.size() - 1, no_place);
        unshown_places.push_back(place);
    }
    // The grid row the set-aside record `k` stood above; past every row when
    // it was set aside without one.
    int place_of(std::size_t k) const { return k < unshown_places.size() ? unshown_places[k] : no_place; }

    std::vector<T_record> unshown;

  private:
    static constexpr int no_place = 1 << 30;
    std::vector<int> unshown_places;

    std::vector<std::optional<T_record>> by_row;
};
using t_kept_parts = t_kept_rows<t_part>;
using t_kept_stock = t_kept_rows<t_stock_item>;

// Only rectangles sized by both numbers fit a row.
bool grid_can_show(const t_part& part);
bool grid_can_show(const t_stock_item& item);

// Writing records into rows and reading the rows that have both sizes back.
// With `kept`, the rows written remember their records, the records no row
// can show are set aside in it, and reading starts each row from its kept
// record and puts the set-aside ones back in their places among the rows,
// the order of the files the rows came from; without it a read row takes
// the record's defaults.
void fill_parts_row(t_grid_cells& cells, const t_parts_columns& columns, const t_part& part, int row,
                    t_kept_parts* kept = nullptr);
void fill_stock_row(t_grid_cells& cells, const t_stock_columns& columns, const t_stock_item& item, int row,
                    t_kept_stock* kept = nullptr);
void fill_parts_rows(t_grid_cells& cells, const t_parts_columns& columns, const t_parts_list& parts,
                     t_kept_parts* kept = nullptr);
void fill_stock_rows(t_grid_cells& cells, const t_stock_columns& columns, const t_stock_list& stock,
                     t_kept_stock* kept = nullptr);
// The list's records written below the last row holding any text; the rows
// above, blank ones included, stay as they are.
void append_parts_rows(t_grid_cells& cells, const t_parts_columns& columns, const t_parts_list& parts,
                       t_kept_parts* kept = nullptr);
// The rows reading gives besides the set-aside records: those holding both sizes.
int sized_row_count(const t_grid_cells& cells, int length_column, int width_column);
// `grid_rows`, when given, receives the grid row of every record read, in
// list order, -1 for a set-aside one.
void read_parts_rows(const t_grid_cells& cells, const t_parts_columns& columns, t_parts_list& parts,
                     const t_kept_parts* kept = nullptr, std::vector<int>* grid_rows = nullptr);
void read_stock_rows(const t_grid_cells& cells, const t_stock_columns& columns, t_stock_list& stock,
                     const t_kept_stock* kept = nullptr);
// The grid row of every part reading the grid gives, in list order: -1 for
// a set-aside one. The main window's lists, and the plans made of them, are
// in that order.
std::vector<int> parts_list_grid_rows(const t_grid_cells& cells, const t_parts_columns& columns,
                                      const t_kept_parts* kept);

// No cell of the row holds text but its use-it mark; with `shown_only`, no
// cell of a column the grid shows, as the user sees the row.
bool row_is_blank(const t_grid_cells& cells, int row, int use_it, bool shown_only = false);
// Every cell emptied and every use-it cell "1", in the normal text colour.
void clear_rows(t_grid_cells& cells, int use_it_column);
// Grey for rows whose use-it text is empty or "0"; the Color column keeps its look.
void colour_parts_rows(t_grid_cells& cells, const t_parts_columns& columns);
bool use_it_text_is_set(const std::string& text);
// The texture direction text a key typed on its cell names: "=" for "=",
// "||" for "|" and for the look-alike double bars (U+2016, U+2225), a blank
// for the space; nothing for any other key.
std::optional<std::string> grain_text_of_key(char32_t key);
// The texture direction text a pasted cell names, by the same rule: its text
// without trailing blanks when that is a direction's ("=", "||", or empty for
// none), or the direction its one character picks as a typed key; nothing
// for any other text, which no cell of the column may hold.
std::optional<std::string> grain_text_of_cell(const std::string& text);
// What a paste is told when a cell it would write into a texture direction
// (list `list_title`, 0-based `row`) names none.
std::string pasted_grain_refusal(const char* list_title, int row, const std::string& text);
