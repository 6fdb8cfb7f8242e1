#pragma once
// Materials: the properties behind the material name of parts and stock.
// Sheet materials carry a thickness, a colour and a picture; bar materials a
// colour, a file name and the rotations a bar part of the material may take.

#include "core/cstring.h"
#include "core/fractional_number.h"
#include "model/csv_captions.h"
#include "model/picture.h"

#include <pugixml.hpp>

#include <string>
#include <vector>

class t_rectangular_material
{
  public:
    t_cstring name;
    t_cstring label;
    t_fractional_number thickness;
    int32_t color = 0;
    // Relative to a folder given by the caller.
    t_cstring image_file_name;
    t_picture picture;

    void init() { *this = t_rectangular_material(); }
    void destroy() { init(); }
    // Every field but the picture.
    void copy_from(const t_rectangular_material& other);
    t_rectangular_material& assign(const t_rectangular_material& other);
    bool equals(const t_rectangular_material& other) const { return name.equals(other.name); }
    bool differs(const t_rectangular_material& other) const { return !equals(other); }
    bool write_xml(pugi::xml_node element) const;
    bool read_xml(pugi::xml_node element);
    // The picture file is the folder text followed by `image_file_name`; a name
    // that would leave the folder is refused (false, nothing read or written).
    bool load_picture(const std::string& folder);
    bool save_picture(const std::string& folder) const;
    bool has_plain_picture() const { return picture.has_plain_data(); }
    void clear_picture() { picture.clear(); }
};

class t_rectangular_material_list
{
  public:
    std::vector<t_rectangular_material> materials;
    unsigned char modified = 0;

    int count() const { return static_cast<int>(materials.size()); }

    void init() { *this = t_rectangular_material_list(); }
    void clear();
    void destroy() { clear(); }
    void assign(const t_rectangular_material_list& other);
    int find(const t_cstring& name) const;
    int index_of(const t_cstring& name) const { return find(name); }
    void add_if_new(const t_rectangular_material& material);
    bool add_name(const t_cstring& name);
    void merge_list(const t_rectangular_material_list& other, const std::string& folder);
    void load_pictures(const std::string& folder);
    void clear_pictures();
    bool last_has_plain_picture() const { return !materials.empty() && materials.back().has_plain_picture(); }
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

class t_linear_material
{
  public:
    t_cstring name;
    int32_t color = 0;
    t_cstring filename;
    unsigned char ox_rotation_allowed = 1;
    unsigned char oy_rotation_allowed = 1;
    unsigned char oz_rotation_allowed = 1;

    void init() { *this = t_linear_material(); }
    void destroy() { init(); }
    void copy_from(const t_linear_material& other) { *this = other; }
    t_linear_material& assign(const t_linear_material& other);
    bool equals(const t_linear_material& other) const { return name.equals(other.name); }
    bool differs(const t_linear_material& other) const { return !equals(other); }
    bool write_xml(pugi::xml_node element) const;
    bool read_xml(pugi::xml_node element);
};

class t_linear_material_list
{
  public:
    std::vector<t_linear_material> materials;

    int count() const { return static_cast<int>(materials.size()); }

    void init() { *this = t_linear_material_list(); }
    void clear() { materials.clear(); }
    void destroy() { clear(); }
    void assign(const t_linear_material_list& other);
    void append(const t_linear_material& material) { materials.push_back(material); }
    bool write_xml(pugi::xml_node element) const;
    bool read_xml(pugi::xml_node element);
    bool save_file(const std::string& path) const;
    bool load_file(const std::string& path);
};
