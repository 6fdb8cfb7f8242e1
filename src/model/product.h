#pragma once
// Products: named assemblies of parts and extra components (a bookshelf of two
// sides, a top and bottom pair and five shelves), kept in a list, in the
// project file, in a library file or one file per product in a folder.

#include "core/cstring.h"
#include "model/extra_component.h"
#include "model/parts_list.h"

#include <pugixml.hpp>

#include <string>
#include <vector>

class t_product
{
  public:
    t_cstring name;
    t_cstring label;
    t_parts_list parts;
    // The extra components one product needs.
    t_component_ref_list extra_components;
    unsigned char image_file_type = 0;

    void init() { *this = t_product(); }
    // The lists are cleared under their own flag rules.
    void clear();
    void destroy() { init(); }
    // The copied lists count as changed (their saved flags 0).
    void copy_from(const t_product& other);
    void copy_construct(const t_product& other);
    void assign(const t_product& other);
    bool equals(const t_product& other) const { return name.equals(other.name); }

    // "name", "label", "image_file_type", then "parts" and "extra_components"
    // each only when not empty, their children named "row".
    bool write_xml(pugi::xml_node element) const;
    bool read_xml(pugi::xml_node element);
    bool read_xml_header(pugi::xml_node element);

    // "data" > "products" > "product". Saving and loading mark both lists saved.
    bool save_file(const std::string& path);
    bool load_file(const std::string& path);
    bool load_file_header(const std::string& path);

    void fill_example();
};

class t_product_list
{
  public:
    std::vector<t_product> products;

    int count() const { return static_cast<int>(products.size()); }

    void init() { products.clear(); }
    void clear() { products.clear(); }
    void destroy() { products.clear(); }
    void append(const t_product& product);
    int find(const t_cstring& name) const;
    // Products whose name is not listed yet are appended; the others are skipped.
    void merge_list(const t_product_list& other);
    bool write_xml(pugi::xml_node element) const;
    bool read_xml(pugi::xml_node element);
    bool save_file(const std::string& path) const;
    bool load_file(const std::string& path);
    // Every product to the folder text followed by its name and ".xml"; a name
    // that would leave the folder is skipped. Always true, like the single
    // saves it goes on after.
    bool save_each(const std::string& folder);
};
