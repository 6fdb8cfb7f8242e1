#pragma once
// Extra components: the hardware that goes with cut panels but is not cut
// (screws, hinges), kept in a stock list, and the references by which a
// demand or a product says how many of a component it needs.
//
// The two lists keep their flags in opposite senses: `modified` (1 = changes
// not saved to the library file) on the component list, `saved` (1 = nothing
// unsaved) on the reference list.

#include "core/cstring.h"
#include "core/fractional_number.h"
#include "model/csv_captions.h"

#include <pugixml.hpp>

#include <string>
#include <vector>

class t_extra_component
{
  public:
    t_cstring name;
    t_cstring unit;
    double price = 0.0;
    t_fractional_number quantity;
    t_cstring label;
    unsigned char image_file_type = 0;

    void init() { *this = t_extra_component(); }
    void destroy() { init(); }
    void copy_construct(const t_extra_component& other) { *this = other; }
    void copy_from(const t_extra_component& other) { *this = other; }
    t_extra_component& assign(const t_extra_component& other);
    bool equals(const t_extra_component& other) const { return name.equals(other.name); }
    bool differs(const t_extra_component& other) const { return !equals(other); }
    bool round_quantity_down(int n);
    bool write_xml(pugi::xml_node element) const;
    bool read_xml(pugi::xml_node element);
};

class t_extra_component_list
{
  public:
    std::vector<t_extra_component> components;
    unsigned char modified = 0;

    int count() const { return static_cast<int>(components.size()); }

    void init() { *this = t_extra_component_list(); }
    void clear();
    void destroy() { clear(); }
    void copy_construct(const t_extra_component_list& other);
    void assign(const t_extra_component_list& other);
    int find(const t_extra_component& component) const;
    void add_or_merge(const t_extra_component& component);
    void merge_list(const t_extra_component_list& other);
    bool round_quantities_down(int n);
    void fill_defaults();
    bool write_xml(pugi::xml_node element) const;
    bool read_xml(pugi::xml_node element);
    bool save_file(const std::string& path);
    bool load_file(const std::string& path);
    // Replaced atomically; false when not written, and `failure`, when
    // given, says why for the user.
    bool write_csv(const std::string& path, char separator, char decimal_character,
                   const t_csv_captions& captions = t_csv_captions(), std::string* failure = nullptr) const;
};

class t_component_ref
{
  public:
    t_cstring name;
    t_fractional_number quantity;

    void init() { *this = t_component_ref(); }
    void destroy() { init(); }
    void copy_construct(const t_component_ref& other) { *this = other; }
    void copy_from(const t_component_ref& other) { *this = other; }
    t_component_ref& assign(const t_component_ref& other);
    bool equals(const t_component_ref& other) const { return name.equals(other.name); }
    bool differs(const t_component_ref& other) const { return !equals(other); }
    bool round_quantity_up(int n);
    bool write_xml(pugi::xml_node element) const;
    // A reference without "quantity" needs one piece.
    bool read_xml(pugi::xml_node element);
};

class t_component_ref_list
{
  public:
    std::vector<t_component_ref> refs;
    unsigned char saved = 1;

    int count() const { return static_cast<int>(refs.size()); }

    void init() { *this = t_component_ref_list(); }
    void clear();
    void destroy() { clear(); }
    void copy_construct(const t_component_ref_list& other);
    void assign(const t_component_ref_list& other);
    int find(const t_component_ref& ref) const;
    void add_or_merge(const t_component_ref& ref);
    void merge_list(const t_component_ref_list& other);
    bool round_quantities_up(int n);
    // One child "component" per reference.
    bool write_xml(pugi::xml_node element) const;
    // The "component" children (`child_name`: a product names its rows "row").
    bool read_xml(pugi::xml_node element, const char* child_name = "component");
};
