#include "core/xml_lengths.h"

#include "texts/text_format.h"
#include "texts/ui_texts.h"

#include "core/number_text.h"
#include "core/real_helpers.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
thread_local t_xml_length_check* innermost_check = nullptr;

// 1 for the first element of its name under its parent.
int position_among_namesakes(pugi::xml_node element)
{
    int position = 1;
    for (pugi::xml_node before = element.previous_sibling(element.name()); before;
         before = before.previous_sibling(element.name()))
        ++position;
    return position;
}

// White space around a count, as an indenting editor leaves it, is no part of it.
std::string count_text_of(pugi::xml_node field)
{
    return without_blanks_around(field.text().get(), " \t\r\n");
}

bool has_namesakes(pugi::xml_node element)
{
    return element.previous_sibling(element.name()) || element.next_sibling(element.name());
}

} // namespace

std::string xml_record_path(pugi::xml_node record)
{
    std::vector<std::string> names;
    for (pugi::xml_node element = record;
         element && element.parent() && element.parent().type() == pugi::node_element;
         element = element.parent())
    {
        const bool row = std::strcmp(element.name(), "row") == 0;
        std::string name = row ? std::string(txt_row) : std::string(element.name());
        if (row || has_namesakes(element))
            name += " " + std::to_string(position_among_namesakes(element));
        names.push_back(name);
    }
    std::string path;
    for (auto name = names.rbegin(); name != names.rend(); ++name)
        path += (path.empty() ? "" : " > ") + *name;
    return path;
}

namespace
{
// "parts > row 3: " before a refusal of the field; nothing for a field of the root.
std::string field_place(pugi::xml_node field)
{
    const std::string where = xml_record_path(field.parent());
    return where.empty() ? std::string() : where + ": ";
}

// Whether a text the parse took is in a form the program writes: a fraction
// has a numerator, and beside a whole it is unsigned and the whole integral,
// but for the "0 -1/2" a value between -1 and 0 is written as. The parse
// alone took "/2" as 0, "5 -1/2" as 4 1/2 and "1.5 1/2" as 2.
bool in_written_form(const char* text, const t_fractional_number& value)
{
    const t_mixed_number_text parts = split_mixed_number(text);
    if (!parts.has_fraction)
        return true;
    // The numerator's reader passes over leading white space.
    const std::size_t first = parts.numerator.find_first_not_of(" \t\n\v\f\r");
    if (first == std::string::npos)
        return false;
    if (parts.whole.empty())
        return true;
    const char sign = parts.numerator[first];
    if (value.whole != std::trunc(value.whole))
        return false;
    // "-0 1/2" reads as +1/2, its whole's sign lost on a zero; the program
    // writes -1/2 as "0 -1/2".
    if (value.whole == 0 && std::signbit(value.whole))
        return false;
    return (sign != '-' && sign != '+') || (sign == '-' && value.whole == 0);
}

// The text of the value, when read_xml_length takes it back.
bool reads_back(const std::string& text)
{
    t_fractional_number back;
    return back.parse(text.c_str(), '.') && in_written_form(text.c_str(), back);
}

// The same value as an integral whole and a fraction below 1 that carries
// the sign only without a whole; false when the parts do not fit.
bool proper_form(const t_fractional_number& value, t_fractional_number& proper)
{
    const double whole = std::trunc(value.whole);
    if (!(std::fabs(value.whole - whole) <= 1e-7 && std::fabs(whole) < 9.2e18) || value.denominator <= 0)
        return false;
    const __int128 d = value.denominator;
    const __int128 total = static_cast<__int128>(static_cast<int64_t>(whole)) * d +
                           static_cast<__int128>(sign_eps(value.whole)) * value.numerator;
    const __int128 q = total / d;
    const __int128 r = total % d;
    if (q <= INT64_MIN || q >= INT64_MAX)
        return false;
    proper.whole = static_cast<double>(static_cast<int64_t>(q));
    proper.numerator = static_cast<int64_t>(q == 0 ? r : (r < 0 ? -r : r));
    proper.denominator = proper.numerator == 0 ? 1 : value.denominator;
    return true;
}
} // namespace

std::string xml_length_text(const t_fractional_number& value)
{
    const std::string text = value.to_text('.');
    if (reads_back(text))
        return text;
    t_fractional_number proper;
    if (proper_form(value, proper) && reads_back(proper.to_text('.')))
        return proper.to_text('.');
    t_fractional_number real;
    real.from_double(value.to_double());
    return real.to_text('.');
}

t_xml_length_check::t_xml_length_check() : outer_(innermost_check)
{
    innermost_check = this;
}

t_xml_length_check::~t_xml_length_check()
{
    innermost_check = outer_;
}

std::string t_xml_length_check::reason() const
{
    if (passed())
        return std::string();
    if (first_failure_is_count_)
        return xml_count_refusal(first_failure_);
    // A hostile file may hold megabytes in one field; its start is enough to find it.
    const std::string text = excerpt_of(first_failure_.text().get());
    return field_place(first_failure_) +
           fill_text(txt_the_column_is_not_a_number,
                     {quoted_text(first_failure_.name()), quoted_text(text), quoted_text(".")});
}

std::string xml_count_refusal(pugi::xml_node field)
{
    const std::string whole_text = count_text_of(field);
    return field_place(field) + count_refusal(quoted_text(field.name()), whole_text, excerpt_of(whole_text));
}

void t_xml_length_check::record_failure(pugi::xml_node field)
{
    record(field, false);
}

void t_xml_length_check::record_count_failure(pugi::xml_node field)
{
    record(field, true);
}

void t_xml_length_check::record(pugi::xml_node field, bool count)
{
    for (t_xml_length_check* check = innermost_check; check; check = check->outer_)
        if (!check->first_failure_)
        {
            check->first_failure_ = field;
            check->first_failure_is_count_ = count;
        }
}

bool xml_count(pugi::xml_node field, long minimum, int32_t& value)
{
    return read_count_text(count_text_of(field), minimum, value);
}

int32_t read_xml_count(pugi::xml_node parent, const char* name, int32_t missing, long minimum)
{
    const pugi::xml_node field = parent.child(name);
    if (!field)
        return missing;
    int32_t value = 0;
    if (xml_count(field, minimum, value))
        return value;
    t_xml_length_check::record_count_failure(field);
    return missing;
}

bool read_xml_length(pugi::xml_node field, t_fractional_number& value)
{
    const char* text = field.text().get();
    if (value.parse(text, '.') && in_written_form(text, value))
        return true;
    value.init();
    t_xml_length_check::record_failure(field);
    return false;
}
