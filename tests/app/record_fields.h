#pragma once
// Field tables for the settings records: each row names a member, the element
// that carries it, its value after construction, its value when a reader finds
// no element (none: the member keeps its value) and a sample value that
// differs from both. Three checks run a table: construction, reading an empty
// element, and a write/read round trip.

#include "core/cstring.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

template <typename R> struct t_field
{
    const char* element;
    std::function<std::string(const R&)> get;
    std::function<void(R&, const std::string&)> set;
    bool is_flag;
    std::string reset;
    std::optional<std::string> missing;
    std::string sample;      // ignored for flags: the sample is the opposite of `reset`
    bool round_trips = true; // false: not written or not read, so a reader keeps its own value
};

template <typename V> std::string value_text(const V& value)
{
    if constexpr (std::is_same_v<V, bool>)
        return value ? "1" : "0";
    else if constexpr (std::is_same_v<V, int32_t>)
        return std::to_string(value);
    else if constexpr (std::is_same_v<V, double>)
    {
        char text[64];
        std::snprintf(text, sizeof text, "%g", value);
        return text;
    }
    else if constexpr (std::is_same_v<V, t_cstring>)
        return value.c_str();
    else
        return value;
}

template <typename V> V text_value(const std::string& text)
{
    if constexpr (std::is_same_v<V, bool>)
        return text == "1";
    else if constexpr (std::is_same_v<V, int32_t>)
        return std::stoi(text);
    else if constexpr (std::is_same_v<V, double>)
        return std::stod(text);
    else
        return V(text.c_str());
}

template <typename R, typename V>
t_field<R> field(const char* element, V R::*member, std::string reset, std::optional<std::string> missing,
                 std::string sample, bool round_trips = true)
{
    return {element,
            [member](const R& record) { return value_text(record.*member); },
            [member](R& record, const std::string& text) { record.*member = text_value<V>(text); },
            std::is_same_v<V, bool>,
            std::move(reset),
            std::move(missing),
            std::move(sample),
            round_trips};
}

template <typename R> std::string sample_of(const t_field<R>& field)
{
    if (field.is_flag)
        return field.reset == "1" ? "0" : "1";
    return field.sample;
}

template <typename R> void expect_constructed_values(const std::vector<t_field<R>>& fields)
{
    const R record;
    for (const t_field<R>& field : fields)
        EXPECT_EQ(field.get(record), field.reset) << field.element;
}

// A value that the reader must overwrite (or, for a kept member, leave).
template <typename R> std::string perturbed_value(const t_field<R>& field)
{
    if (field.is_flag && field.missing)
        return *field.missing == "1" ? "0" : "1";
    return sample_of(field);
}

// `read` reads the record from an element (the record's own reader).
template <typename R, typename reader>
void expect_reader_defaults(const std::vector<t_field<R>>& fields, reader&& read)
{
    R record;
    for (const t_field<R>& field : fields)
        field.set(record, perturbed_value(field));
    pugi::xml_document document;
    read(record, document.append_child("empty"));
    for (const t_field<R>& field : fields)
        EXPECT_EQ(field.get(record), field.missing ? *field.missing : perturbed_value(field))
            << field.element;
}

template <typename R, typename writer, typename reader>
void expect_round_trip(const std::vector<t_field<R>>& fields, writer&& write, reader&& read)
{
    R original;
    for (const t_field<R>& field : fields)
        field.set(original, sample_of(field));
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("record");
    write(original, element);
    R copy;
    read(copy, element);
    for (const t_field<R>& field : fields)
        EXPECT_EQ(field.get(copy), field.round_trips ? sample_of(field) : field.reset) << field.element;
}

inline std::vector<std::string> child_names(pugi::xml_node element)
{
    std::vector<std::string> names;
    for (const pugi::xml_node child : element.children())
        names.push_back(child.name());
    return names;
}
