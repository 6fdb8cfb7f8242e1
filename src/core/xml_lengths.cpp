#include "core/xml_lengths.h"

#include "texts/text_format.h"
#include "texts/ui_texts.h"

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

bool has_namesakes(pugi::xml_node element)
{
    return element.previous_sibling(element.name()) || element.next_sibling(element.name());
}

// "parts > row 3", "results > rectangular > sheet 2 > pieces > piece 5": the
// elements between the document's root and the field, a list's rows always
// numbered, other records numbered when their parent holds several of them.
std::string record_path(pugi::xml_node field)
{
    std::vector<std::string> names;
    for (pugi::xml_node element = field.parent();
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
} // namespace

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
    const std::string where = record_path(first_failure_);
    // A hostile file may hold megabytes in one field; its start is enough to find it.
    std::string text = first_failure_.text().get();
    if (text.size() > 60)
        text = text.substr(0, 60) + "...";
    return (where.empty() ? std::string() : where + ": ") +
           fill_text(txt_the_column_is_not_a_number,
                     {quoted_text(first_failure_.name()), quoted_text(text), quoted_text(".")});
}

void t_xml_length_check::record_failure(pugi::xml_node field)
{
    for (t_xml_length_check* check = innermost_check; check; check = check->outer_)
        if (!check->first_failure_)
            check->first_failure_ = field;
}

bool read_xml_length(pugi::xml_node field, t_fractional_number& value)
{
    if (value.parse(field.text().get(), '.'))
        return true;
    value.init();
    t_xml_length_check::record_failure(field);
    return false;
}
