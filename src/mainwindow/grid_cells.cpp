/*
 * Checks the texts of the parts and stock grids and converts rows between those texts and the
 * records of the two lists. A thin function per grid hands its columns to shared templates, so
 * both grids follow one path. Filling writes a record to its row and, where a kept store is given,
 * stores the record beside it; reading takes the stored value for a cell whose text is unchanged
 * and parses the edited ones. Records a grid cannot show are set aside in the store and woven back
 * in at their place, so filling and reading must be given the same store.
 */
#include "mainwindow/grid_cells.h"

#include "core/c_locale.h"
#include "core/visible_text.h"
#include "model/grid_rounding.h"
#include "texts/text_format.h"
#include "texts/ui_texts.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <numeric>

// Leading blanks stay: "12 \r\n" becomes "12", but " 12" is left as it is. A text of blanks alone
// becomes empty.
std::string trim_trailing_blanks(const std::string& text)
{
    const std::size_t end = text.find_last_not_of(" \t\r\n");
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

// The whole text has to be the number: "12x" is refused, and so is one beyond a long. An empty
// text gives 0, as nothing is left over after it. On refusal `value` is untouched.
bool parse_long_strict(const char* text, long& value)
{
    if (!text)
        return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // refuse a good number.
    errno = 0;
    const long read = std::strtol(text, &end, 10);
    if (errno == ERANGE || *end != '\0')
        return false;
    value = read;
    return true;
}

bool parse_double_strict(const char* text, double& value)
{
    if (!text)
        return false;
    char* end = nullptr;
    // Read in a fixed locale, so that the user's decimal comma does not change what a cell means.
    const double read = strtod_l(text, &end, c_numeric_locale());
    // strtod also reads "inf" and "nan", and gives infinity for a number too large such as
    // "1e999"; none of them may reach a record.
    if (*end != '\0' || !std::isfinite(read))
        return false;
    value = read;
    return true;
}

namespace
{
// Parses, tests the range on the value as typed, and only then rounds it up to the grid's
// denominator. `normalized` is written only on acceptance, while `value` may already hold the
// parsed number when the range refuses it.
t_number_check check_number_text(const std::string& text, int grid_index, bool zero_allowed,
                                 t_fractional_number& value, std::string& normalized)
{
    if (!value.parse(text.c_str(), '.'))
        return number_unreadable;
    if (zero_allowed ? t_fractional_number::less_double(value, 0.0)
                     : t_fractional_number::less_or_equal_double(value, 0.0))
        return number_out_of_range;
    value.round_up_to_denominator(fraction_grid_denominator(grid_index));
    normalized = value.to_text('.');
    return number_accepted;
}
} // namespace

t_number_check check_positive_number_text(const std::string& text, int grid_index, t_fractional_number& value,
                                          std::string& normalized)
{
    return check_number_text(text, grid_index, false, value, normalized);
}

t_number_check check_nonnegative_number_text(const std::string& text, int grid_index,
                                             t_fractional_number& value, std::string& normalized)
{
    return check_number_text(text, grid_index, true, value, normalized);
}

namespace
{
// The precision is itself the smallest size that passes: at 0.5, "0.5" is taken and "0.25" is not.
bool size_cell_valid(const std::string& text, double precision)
{
    t_fractional_number value;
    return value.parse(text.c_str(), '.') && !t_fractional_number::less_double(value, precision);
}

// The rule Start checks with, so that a count the cell takes is one Start plans.
bool count_cell_valid(const std::string& text, long minimum)
{
    int32_t value = 0;
    return read_count_text(text, minimum, value);
}

bool price_cell_valid(const std::string& text)
{
    double value = 0.0;
    return parse_double_strict(text.c_str(), value) && value >= 0.0;
}
} // namespace

namespace
{
// The columns both grids check alike; other columns pass.
template <typename T_columns>
bool shared_cell_valid(const std::string& text, int column, const T_columns& columns, double precision)
{
    if (column == columns.Length || column == columns.Width)
        return size_cell_valid(text, precision);
    if (column == columns.Quantity)
        return count_cell_valid(text, 1);
    return true;
}
} // namespace

bool validate_parts_cell(const std::string& text, int column, const t_parts_columns& columns,
                         double precision)
{
    // An empty cell passes here, since a row is typed one cell at a time; validate_rows later
    // fills in or clears what is missing. A negative column is stopped before the comparisons, as
    // a column number may be -1 for a column the grid lacks.
    return text.empty() || column < 0 || shared_cell_valid(text, column, columns, precision);
}

bool validate_stock_cell(const std::string& text, int column, const t_stock_columns& columns,
                         double precision)
{
    if (text.empty() || column < 0)
        return true;
    // Price and Priority may be 0, unlike Quantity, whose least value is 1.
    if (column == columns.Price)
        return price_cell_valid(text);
    if (column == columns.Priority)
        return count_cell_valid(text, 0);
    return shared_cell_valid(text, column, columns, precision);
}

namespace
{
// What differs between the two grids in the whole-grid check.
struct t_grid_rules
{
    const char* title;
    int length, width, quantity, use_it;
    // -1 in the stock grid.
    int color;
    // The parts grid is done with a row once its empty quantity became "1".
    bool quantity_default_ends_row;
    // They stay -1 for the parts grid, and validate_rows then skips both checks.
    int price = -1, priority = -1;
};

std::string number_message(const std::string& text)
{
    return std::string(txt_invalid_number) + ": " + excerpt_of(text);
}

// Notes the cell and its message, and gives false so that a check can return the call itself.
bool refuse(t_grid_refusal& refusal, const t_grid_rules& rules, int row, int column, const char* column_title,
            const std::string& text)
{
    refusal.row = row;
    refusal.column = column;
    refusal.messages.push_back(std::string(txt_invalid_number) + ": " + rules.title + "| " + column_title +
                               ": " + excerpt_of(text));
    return false;
}

bool check_size_cell(t_grid_cells& cells, const t_grid_rules& rules, int grid_index, int row, int column,
                     const char* column_title, t_grid_refusal& refusal)
{
    const std::string text = cells.text(row, column);
    t_fractional_number value;
    std::string normalized;
    if (check_positive_number_text(text, grid_index, value, normalized) != number_accepted)
    {
        // A refused size leaves two messages, the bare text first and then the one naming grid and
        // column; counts and prices leave only the second.
        refusal.messages.push_back(number_message(text));
        return refuse(refusal, rules, row, column, column_title, text);
    }
    // The cell now shows the rounded value, so what the user sees is what a later read parses.
    cells.set_text(row, column, normalized);
    return true;
}

// An empty count becomes `empty_value`; returns false when the cell is refused.
bool check_count_cell(t_grid_cells& cells, const t_grid_rules& rules, int row, int column, long minimum,
                      const char* empty_value, const char* column_title, t_grid_refusal& refusal)
{
    const std::string text = cells.text(row, column);
    if (text.empty())
    {
        cells.set_text(row, column, empty_value);
        return true;
    }
    int32_t value = 0;
    if (!read_count_text(text, minimum, value))
        return refuse(refusal, rules, row, column, column_title, text);
    return true;
}

// Checks the grid from top to bottom and tidies it on the way: trims, clears rows without both
// sizes, normalises sizes and fills in defaults. It stops at the first refused cell; by then the
// rows above are already rewritten and the rows below are still as typed.
bool validate_rows(t_grid_cells& cells, const t_grid_rules& rules, int grid_index, t_grid_refusal& refusal)
{
    refusal = t_grid_refusal();
    const int columns = cells.column_count();
    for (int row = 0; row < cells.row_count(); ++row)
    {
        // Trimming comes first because the tests below use empty(): a cell holding only blanks has
        // to count as empty. Only texts that change are written back.
        for (int column = 0; column < columns; ++column)
            if (column != rules.use_it)
            {
                const std::string text = cells.text(row, column);
                const std::string trimmed = trim_trailing_blanks(text);
                if (trimmed != text)
                    cells.set_text(row, column, trimmed);
            }
        // A row with a length of "600" and no width loses its 600 and its other texts too. Its
        // number goes into cleared_rows, so the caller can tell the user.
        if (cells.text(row, rules.length).empty() || cells.text(row, rules.width).empty())
        {
            for (int column = 0; column < columns; ++column)
                if (column != rules.use_it)
                    cells.set_text(row, column, std::string());
            refusal.cleared_rows.push_back(row);
            // The colour is a background, not a text, so the loop above does not remove it.
            if (rules.color >= 0)
                cells.set_background(row, rules.color, white_colour);
            continue;
        }
        if (!check_size_cell(cells, rules, grid_index, row, rules.length, txt_length, refusal) ||
            !check_size_cell(cells, rules, grid_index, row, rules.width, txt_width, refusal))
            return false;
        // Asked before check_count_cell, which writes "1" into an empty cell.
        const bool quantity_was_empty = cells.text(row, rules.quantity).empty();
        if (!check_count_cell(cells, rules, row, rules.quantity, 1, "1", txt_quantity, refusal))
            return false;
        if (quantity_was_empty && rules.quantity_default_ends_row)
            continue;
        if (rules.price >= 0)
        {
            // Only an empty price is rewritten; a valid one keeps the user's own spelling.
            const std::string price = cells.text(row, rules.price);
            if (price.empty())
                cells.set_text(row, rules.price, "0");
            else if (!price_cell_valid(price))
                return refuse(refusal, rules, row, rules.price, txt_price, price);
        }
        if (rules.priority >= 0 &&
            !check_count_cell(cells, rules, row, rules.priority, 0, "0", txt_priority, refusal))
            return false;
    }
    return true;
}
} // namespace

bool validate_parts_rows(t_grid_cells& cells, const t_parts_columns& columns, int grid_index,
                         t_grid_refusal& refusal)
{
    // Filled by position, so the order has to match the fields of t_grid_rules.
    const t_grid_rules rules{txt_pieces_title, columns.Length, columns.Width, columns.Quantity,
                             columns.use_it,   columns.Color,  true};
    return validate_rows(cells, rules, grid_index, refusal);
}

bool validate_stock_rows(t_grid_cells& cells, const t_stock_columns& columns, int grid_index,
                         t_grid_refusal& refusal)
{
    const t_grid_rules rules{
        txt_stock_title, columns.Length, columns.Width,   columns.Quantity, columns.use_it, -1,
        false,           columns.Price,  columns.Priority};
    return validate_rows(cells, rules, grid_index, refusal);
}

namespace
{
// A grain other than 1 and 2 shows as a blank too, so the text alone does not give such a value
// back; t_row_reader takes it from the kept record.
const char* grain_text(unsigned char grain)
{
    return grain == 1 ? "=" : grain == 2 ? "||" : " ";
}

// Expects a trimmed text. The blank that grain_text writes arrives here empty and gives 0, as does
// any text that names no direction.
unsigned char grain_of(const std::string& text)
{
    return text == "=" ? 1 : text == "||" ? 2 : 0;
}
} // namespace

std::optional<std::string> grain_text_of_key(char32_t key)
{
    switch (key)
    {
    case '=':
        return std::string(grain_text(1));
    // Besides "|", the single characters U+2016 (double vertical line) and U+2225 (parallel to)
    // pick "||", which they resemble.
    case '|':
    case 0x2016:
    case 0x2225:
        return std::string(grain_text(2));
    case ' ':
        return std::string(grain_text(0));
    default:
        return std::nullopt;
    }
}

// Gives the text trimmed, so a cell without a direction gives "" and not " ". nullopt means that
// the text names no direction, which is different from an empty one.
std::optional<std::string> grain_text_of_cell(const std::string& text)
{
    const std::string trimmed = trim_trailing_blanks(text);
    if (trimmed.empty() || trimmed == grain_text(1) || trimmed == grain_text(2))
        return trimmed;
    // A text of one character names the direction its key would.
    std::size_t length = 0;
    const char32_t key = decode_utf8(trimmed, 0, length);
    // The character has to be the whole text: "|" decodes to one byte of one and becomes "||",
    // while "|x" decodes to one byte of two and is refused.
    const std::optional<std::string> picked =
        length == trimmed.size() ? grain_text_of_key(key) : std::nullopt;
    if (!picked)
        return std::nullopt;
    return trim_trailing_blanks(*picked);
}

std::string pasted_grain_refusal(const char* list_title, int row, const std::string& text)
{
    // Rows count from 0 in the grid and from 1 for the user: row 4 is shown as # 5.
    return std::string(list_title) + " " + txt_row + " # " + std::to_string(row + 1) + "| " +
           txt_texture_direction + ": " + excerpt_of(text) + "\n" + txt_type_a_texture_direction;
}

namespace
{

std::string price_text(double value)
{
    // snprintf writes the decimal mark of the current locale, and parse_double_strict would refuse
    // a comma.
    c_locale_scope c_locale;
    char text[64];
    // "%g" keeps six significant digits: 1234.567 is shown as 1234.57.
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

double price_of(const std::string& text)
{
    double price = 0.0;
    return parse_double_strict(text.c_str(), price) ? price : 0.0;
}

// The leading integer as strtol reads it, 0 when there is none, kept within
// what a 32-bit count holds.
int32_t leading_integer(const std::string& text)
{
    const long value = std::strtol(text.c_str(), nullptr, 10);
    // Where a long has 64 bits a plain cast would wrap: "4294967297" would become 1, but is held
    // at 2147483647.
    return static_cast<int32_t>(value < INT32_MIN ? INT32_MIN : value > INT32_MAX ? INT32_MAX : value);
}

void set_use_it(t_grid_cells& cells, int row, int use_it, bool used, int except)
{
    // Not used is written as an empty cell, not as "0"; use_it_text_is_set takes either as not
    // set.
    cells.set_text(row, use_it, used ? "1" : "");
    cells.set_row_used_look(row, used, except);
}

// The rows of the grid that hold both sizes, top to bottom.
template <typename T_visit>
void for_each_sized_row(const t_grid_cells& cells, int length, int width, T_visit visit)
{
    // Asks only whether both cells hold text, not whether it is a number, and trims because the
    // grid may not have been checked yet.
    for (int row = 0; row < cells.row_count(); ++row)
        if (!trim_trailing_blanks(cells.text(row, length)).empty() &&
            !trim_trailing_blanks(cells.text(row, width)).empty())
            visit(row);
}

void make_rows(t_grid_cells& cells, int count)
{
    // Only adds rows. Those below a shorter list keep their texts unless they were cleared before.
    if (cells.row_count() < count)
        cells.append_rows(count - cells.row_count());
}
} // namespace

bool use_it_text_is_set(const std::string& text)
{
    // Any text but "0" sets the mark, so "x" counts as used.
    const std::string trimmed = trim_trailing_blanks(text);
    return !trimmed.empty() && trimmed != "0";
}

namespace
{
// The columns both grids have, written and read alike for a part and a stock row.
template <typename T_record, typename T_columns>
void fill_shared_columns(t_grid_cells& cells, const T_columns& columns, const T_record& record, int row)
{
    cells.set_text(row, columns.Length, record.length.to_text('.'));
    cells.set_text(row, columns.Width, record.width.to_text('.'));
    cells.set_text(row, columns.Quantity, std::to_string(record.quantity));
    cells.set_text(row, columns.Grain, grain_text(record.grain));
    cells.set_text(row, columns.Label, record.label.str());
}

// A cell still showing the text its kept record wrote gives back the record's
// own value (a price "%g" rounds, a grain of 255 shows as a blank); only an
// edited cell is read.
template <typename T_record> struct t_row_reader
{
    // `kept` is null for a row without a stored record, and then every cell is parsed.
    const t_grid_cells& cells;
    int row;
    const T_record* kept;

    std::string cell(int column) const { return trim_trailing_blanks(cells.text(row, column)); }
    template <typename T_value, typename T_shown, typename T_parse>
    void read(int column, T_value T_record::*field, T_shown shown, T_parse parse, T_record& record) const
    {
        const std::string text = cell(column);
        // Renders the stored value again and compares it with the cell. A price of 1234.567 shows
        // as 1234.57: left so, it reads back as 1234.567; edited to 1234.58, it is parsed. The
        // same `shown` function has to be used for filling, or untouched cells would look edited.
        // A negative column has no cell to edit and keeps the stored value.
        if (kept && (column < 0 || trim_trailing_blanks(shown(kept->*field)) == text))
            record.*field = kept->*field;
        else
            record.*field = parse(text);
    }
};

std::string size_text(const t_fractional_number& value)
{
    return value.to_text('.');
}

t_fractional_number size_of(const std::string& text)
{
    t_fractional_number value;
    value.parse(text.c_str(), '.');
    return value;
}

std::string count_text(int32_t value)
{
    return std::to_string(value);
}

// A count read by the rule the cell and Start check it with. A text that rule
// refuses reaches a reader only from a grid no check has passed (a save, a
// sort); it keeps its leading number, so such a save loses nothing typed.
int32_t count_value(const std::string& text)
{
    int32_t value = 0;
    // A minimum of 0 is passed here, not the 1 the cell check uses for a quantity, so a typed "0"
    // comes back as 0.
    return read_count_text(text, 0, value) ? value : leading_integer(text);
}

// An empty count is the one piece or sheet a run counts it as, so that what
// is saved, sorted or appended reads back as it was planned. A negative one
// (pasted, refused and left in its cell) is none: the files hold no
// negative count, and a stock file holding one would be put aside at the
// next start.
int32_t count_of(const std::string& text)
{
    // "" gives 1; "-3" is refused by the rule, read as -3 by leading_integer and raised to 0.
    return text.empty() ? 1 : std::max(count_value(text), 0);
}

std::string label_text(const t_cstring& label)
{
    return label.str();
}

t_cstring label_of(const std::string& text)
{
    return t_cstring(text.c_str());
}

template <typename T_record, typename T_columns>
void read_shared_columns(const t_row_reader<T_record>& reader, const T_columns& columns, T_record& record)
{
    reader.read(columns.Length, &T_record::length, size_text, size_of, record);
    reader.read(columns.Width, &T_record::width, size_text, size_of, record);
    reader.read(columns.Quantity, &T_record::quantity, count_text, count_of, record);
    reader.read(columns.Grain, &T_record::grain, grain_text, grain_of, record);
    reader.read(columns.Label, &T_record::label, label_text, label_of, record);
    // Read from its cell even when unchanged, so a kept use_it of any value but 0 comes back as 1.
    record.use_it = use_it_text_is_set(reader.cell(columns.use_it)) ? 1 : 0;
}

// The list reading gives, in its order: `aside(k)` for the set-aside record
// k, each above the grid row it stood above, and `shown(row)` for each row
// holding both sizes.
template <typename T_record, typename T_aside, typename T_shown>
void walk_list(const t_grid_cells& cells, int length_column, int width_column,
               const t_kept_rows<T_record>* kept, T_aside aside, T_shown shown)
{
    // Sorts indexes, not the records, by place. The sort is stable so that records set aside at
    // one place keep their order: places 2, 0, 2 give the order 1, 0, 2. Without a store the order
    // is empty and `kept` is not used.
    std::vector<std::size_t> order(kept ? kept->unshown.size() : 0);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return kept->place_of(a) < kept->place_of(b); });
    std::size_t next = 0;
    // `next` runs on across the calls, so each record is given once. With places 2, 0, 2 and sized
    // rows 0 and 3, record 1 comes before row 0, and records 0 and 2 before row 3.
    const auto aside_above = [&](int row)
    {
        for (; next < order.size() && kept->place_of(order[next]) <= row; ++next)
            aside(order[next]);
    };
    for_each_sized_row(cells, length_column, width_column,
                       [&](int row)
                       {
                           aside_above(row);
                           shown(row);
                       });
    // What remains was set aside below the last sized row, or there is no such row at all.
    aside_above(std::numeric_limits<int>::max());
}

// Rebuilds the list from the rows that hold both sizes and the kept records
// no row shows; `saved` is kept.
template <typename T_record, typename T_list, typename T_columns, typename T_read_rest>
void read_rows(const t_grid_cells& cells, const T_columns& columns, T_list& list,
               const t_kept_rows<T_record>* kept, T_read_rest read_rest,
               std::vector<int>* grid_rows = nullptr)
{
    const int32_t saved = list.saved;
    list.rows.clear();
    if (grid_rows)
        grid_rows->clear();
    walk_list(
        cells, columns.Length, columns.Width, kept,
        [&](std::size_t k)
        {
            // A copy, as the store must serve the next read too; only its index is renumbered to
            // its place in the new list.
            list.rows.push_back(kept->unshown[k]);
            list.rows.back().index = list.count() - 1;
            if (grid_rows)
                grid_rows->push_back(-1);
        },
        [&](int row)
        {
            const T_record* kept_record = kept ? kept->at(row) : nullptr;
            // Starting from the stored record carries along the fields that have no column; the
            // reads below replace those that do.
            list.rows.push_back(kept_record ? *kept_record : T_record());
            T_record& record = list.rows.back();
            const t_row_reader<T_record> reader{cells, row, kept_record};
            read_shared_columns(reader, columns, record);
            read_rest(reader, record);
            record.index = list.count() - 1;
            // Pushed once for every record, so entry i belongs to list.rows[i]; -1 above stands
            // for a record without a row.
            if (grid_rows)
                grid_rows->push_back(row);
        });
    list.saved = saved;
}

// Writes the records the grid can show into the rows from `first_row` on and
// sets the others aside after those already kept.
template <typename T_record, typename T_list, typename T_fill_row>
void write_rows(t_grid_cells& cells, const T_list& list, t_kept_rows<T_record>* kept, int first_row,
                T_fill_row fill_row)
{
    // Without a store there is nowhere to set a record aside, so each one gets a row. That is also
    // why `kept` is not null in the last branch below.
    auto shown = [&](const T_record& record) { return !kept || grid_can_show(record); };
    int rows = 0;
    // Counted beforehand because the rows have to exist before they are filled, and records set
    // aside need none.
    for (const T_record& record : list.rows)
        rows += shown(record) ? 1 : 0;
    make_rows(cells, first_row + rows);
    int row = first_row;
    // A record set aside takes the number of the next row to be filled. With A and C shown and B
    // not, A goes to row 0, B gets place 1 and C goes to row 1; walk_list then gives B just before
    // row 1, so the order A, B, C returns.
    for (const T_record& record : list.rows)
        if (shown(record))
            fill_row(record, row++);
        else
            kept->set_aside(record, row);
}

template <typename T_record, typename T_list, typename T_fill_row>
void fill_rows(t_grid_cells& cells, const T_list& list, t_kept_rows<T_record>* kept, T_fill_row fill_row)
{
    // The list replaces the former one, whose set-aside records would otherwise come back on the
    // next read. Appending calls write_rows directly and so keeps them.
    if (kept)
        kept->clear_unshown();
    write_rows(cells, list, kept, 0, fill_row);
}

// The row below the last one that holds any text besides its use-it mark.
int first_free_row(const t_grid_cells& cells, int use_it)
{
    // Searches from the bottom, so blank rows between filled ones are not reused: with texts in
    // rows 0 and 4 the answer is 5. It may equal the row count, and write_rows then adds the rows.
    // The mark is ignored because clear_rows sets it on blank rows.
    for (int row = cells.row_count(); row > 0; --row)
        if (!row_is_blank(cells, row - 1, use_it))
            return row;
    return 0;
}
} // namespace

bool row_is_blank(const t_grid_cells& cells, int row, int use_it, bool shown_only)
{
    // With `shown_only`, text in a hidden column does not keep the row from counting as blank.
    for (int column = 0; column < cells.column_count(); ++column)
        if (column != use_it && (!shown_only || cells.column_shown(column)) &&
            !trim_trailing_blanks(cells.text(row, column)).empty())
            return false;
    return true;
}

int sized_row_count(const t_grid_cells& cells, int length_column, int width_column)
{
    int rows = 0;
    for_each_sized_row(cells, length_column, width_column, [&rows](int) { ++rows; });
    return rows;
}

bool grid_can_show(const t_part& part)
{
    return part.is_plain_sheet_row();
}

bool grid_can_show(const t_stock_item& item)
{
    return item.is_plain_sheet_row();
}

void fill_parts_row(t_grid_cells& cells, const t_parts_columns& columns, const t_part& part, int row,
                    t_kept_parts* kept)
{
    fill_shared_columns(cells, columns, part, row);
    cells.set_text(row, columns.Customer, part.customer.str());
    cells.set_background(row, columns.Color, part.color);
    set_use_it(cells, row, columns.use_it, part.use_it != 0, columns.Color);
    // The stored record has to be the one just written, as reading compares the cells with what
    // this record would show.
    if (kept)
        kept->keep(row, part);
}

void fill_stock_row(t_grid_cells& cells, const t_stock_columns& columns, const t_stock_item& item, int row,
                    t_kept_stock* kept)
{
    fill_shared_columns(cells, columns, item, row);
    cells.set_text(row, columns.Price, price_text(item.price));
    cells.set_text(row, columns.Priority, std::to_string(item.priority));
    set_use_it(cells, row, columns.use_it, item.use_it != 0, -1);
    if (kept)
        kept->keep(row, item);
}

void fill_parts_rows(t_grid_cells& cells, const t_parts_columns& columns, const t_parts_list& parts,
                     t_kept_parts* kept)
{
    fill_rows(cells, parts, kept,
              [&](const t_part& part, int row) { fill_parts_row(cells, columns, part, row, kept); });
}

void fill_stock_rows(t_grid_cells& cells, const t_stock_columns& columns, const t_stock_list& stock,
                     t_kept_stock* kept)
{
    fill_rows(cells, stock, kept,
              [&](const t_stock_item& item, int row) { fill_stock_row(cells, columns, item, row, kept); });
}

void append_parts_rows(t_grid_cells& cells, const t_parts_columns& columns, const t_parts_list& parts,
                       t_kept_parts* kept)
{
    // Starts below the last row with text, so nothing already in the grid is overwritten.
    write_rows(cells, parts, kept, first_free_row(cells, columns.use_it),
               [&](const t_part& part, int row) { fill_parts_row(cells, columns, part, row, kept); });
}

void read_parts_rows(const t_grid_cells& cells, const t_parts_columns& columns, t_parts_list& parts,
                     const t_kept_parts* kept, std::vector<int>* grid_rows)
{
    read_rows(
        cells, columns, parts, kept,
        [&](const t_row_reader<t_part>& reader, t_part& part)
        {
            reader.read(columns.Customer, &t_part::customer, label_text, label_of, part);
            // The colour has no text to compare, so it is taken from the cell's background for
            // every row, whether a record is stored or not.
            part.color = cells.background(reader.row, columns.Color);
            // The Texture direction the user chose rules the row, as the
            // file readers let a grain rule over a rotation permission:
            // the part leaves rotation mode, and the plan is the one the
            // same row typed or saved and reopened gets.
            if (reader.kept &&
                reader.cell(columns.Grain) != trim_trailing_blanks(grain_text(reader.kept->grain)))
                part.allow_rotation = 255;
        },
        grid_rows);
}

void read_stock_rows(const t_grid_cells& cells, const t_stock_columns& columns, t_stock_list& stock,
                     const t_kept_stock* kept)
{
    read_rows(cells, columns, stock, kept,
              [&](const t_row_reader<t_stock_item>& reader, t_stock_item& item)
              {
                  reader.read(columns.Price, &t_stock_item::price, price_text, price_of, item);
                  // Uses count_value, as count_of would turn an empty priority into 1 and a
                  // negative one into 0.
                  reader.read(columns.Priority, &t_stock_item::priority, count_text, count_value, item);
              });
}

std::vector<int> parts_list_grid_rows(const t_grid_cells& cells, const t_parts_columns& columns,
                                      const t_kept_parts* kept)
{
    // The same walk as read_parts_rows but without building records: entry k is the grid row of
    // the list's record k, or -1 for one set aside. It matches that list only when given the same
    // store and an unchanged grid.
    std::vector<int> rows;
    walk_list(
        cells, columns.Length, columns.Width, kept, [&](std::size_t) { rows.push_back(-1); },
        [&](int row) { rows.push_back(row); });
    return rows;
}

void clear_rows(t_grid_cells& cells, int use_it_column)
{
    for (int row = 0; row < cells.row_count(); ++row)
    {
        for (int column = 0; column < cells.column_count(); ++column)
            cells.set_text(row, column, std::string());
        cells.set_row_used_look(row, true, -1);
        // Written last, since the loop above empties this column too. The rows remain, blank and
        // marked as used.
        cells.set_text(row, use_it_column, "1");
    }
}

void colour_parts_rows(t_grid_cells& cells, const t_parts_columns& columns)
{
    // Sets each row's look again from its mark alone. The Color column is passed as the exception
    // because its background is the part's own colour, which read_parts_rows reads back.
    for (int row = 0; row < cells.row_count(); ++row)
        cells.set_row_used_look(row, use_it_text_is_set(cells.text(row, columns.use_it)), columns.Color);
}
