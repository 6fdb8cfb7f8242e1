/*
 * Copies, looks up, merges and stores the sheet and bar material lists. Both lists turn records
 * into "material" elements through their own write_xml and read_xml, and save_file and load_file
 * hand these same methods to the library helpers as callbacks, so a library file and any other XML
 * holder share one record format. A sheet's picture data travels apart from its other fields:
 * record copies leave it behind, and it is moved through a folder by load_picture and
 * save_picture. The sheet list also keeps a `modified` flag that edits set and a successful
 * save_file resets.
 */
#include "model/rectangular_material.h"

#include "core/xml_values.h"
#include "model/library_lists.h"
#include "model/xml_fields.h"

namespace
{
// Saving and loading must use the same path. The two paths part at the second name, which keeps
// sheet and bar records from being read as each other.
const std::vector<const char*> sheet_library_path = {"materials", "rectangular"};
const std::vector<const char*> bar_library_path = {"materials", "linear"};
} // namespace

// The target keeps the picture it already had even though its image_file_name changes, so call
// load_picture afterwards when the picture matters.
void t_rectangular_material::copy_from(const t_rectangular_material& other)
{
    name = other.name;
    label = other.label;
    thickness = other.thickness;
    color = other.color;
    image_file_name = other.image_file_name;
}

t_rectangular_material& t_rectangular_material::assign(const t_rectangular_material& other)
{
    if (&other != this)
        copy_from(other);
    return *this;
}

bool t_rectangular_material::write_xml(pugi::xml_node element) const
{
    write_xml_text(element, "name", name.c_str());
    write_xml_fraction(element, "thickness", thickness);
    write_xml_text(element, "label", label.c_str());
    write_xml_text(element, "image_file_name", image_file_name.c_str());
    picture.write_xml(element.append_child("picture"));
    write_xml_int(element, "color", color);
    return true;
}

// A missing field does not keep its old value: texts become empty, the thickness a default number
// and the colour 0xFFFFFF, which differs from the 0 of a newly made record.
bool t_rectangular_material::read_xml(pugi::xml_node element)
{
    name = read_xml_text(element, "name", "");
    label = read_xml_text(element, "label", "");
    image_file_name = read_xml_text(element, "image_file_name", "");
    thickness = read_xml_fraction(element, "thickness", t_fractional_number());
    color = read_xml_int(element, "color", 0xFFFFFF);
    // The picture is the exception: without a "picture" element the one in memory stays.
    if (const pugi::xml_node picture_element = element.child("picture"))
        picture.read_xml(picture_element);
    return true;
}

bool t_rectangular_material::load_picture(const std::string& folder)
{
    return load_library_picture(picture, folder, image_file_name.str());
}

bool t_rectangular_material::save_picture(const std::string& folder) const
{
    return save_library_picture(picture, folder, image_file_name.str());
}

// Unlike the edits below, emptying the list resets `modified`, so a cleared list does not count as
// changed.
void t_rectangular_material_list::clear()
{
    materials.clear();
    modified = 0;
}

void t_rectangular_material_list::assign(const t_rectangular_material_list& other)
{
    if (&other == this)
        return;
    // The copies are built aside and swapped in, so an exception while copying leaves the list as
    // it was. They are new records, so they start without the source's pictures.
    std::vector<t_rectangular_material> copies(other.materials.size());
    for (std::size_t i = 0; i < copies.size(); ++i)
        copies[i].copy_from(other.materials[i]);
    materials.swap(copies);
    modified = 1;
}

int t_rectangular_material_list::find(const t_cstring& name) const
{
    return index_of_name(materials, name);
}

// The name is the key: when it is already present the existing record wins, its other fields are
// not updated and `modified` is left alone.
void t_rectangular_material_list::add_if_new(const t_rectangular_material& material)
{
    if (find(material.name) >= 0)
        return;
    materials.emplace_back();
    materials.back().copy_from(material);
    modified = 1;
}

bool t_rectangular_material_list::add_name(const t_cstring& name)
{
    if (find(name) >= 0)
        return false;
    materials.emplace_back();
    materials.back().name = name;
    modified = 1;
    return true;
}

// Given wood and MDF here and MDF and glass in `other`, the list ends as wood, MDF, glass: this
// list's MDF is untouched, and only the picture of glass is written to `folder`.
void t_rectangular_material_list::merge_list(const t_rectangular_material_list& other,
                                             const std::string& folder)
{
    const auto keep_mine = [](t_rectangular_material&, const t_rectangular_material&) {};
    const auto append =
        [&folder](std::vector<t_rectangular_material>& records, const t_rectangular_material& theirs)
    {
        records.emplace_back();
        records.back().copy_from(theirs);
        // copy_from left the picture out, so it is written from their record; load_pictures with
        // the same folder can then bring it in by image_file_name.
        theirs.save_picture(folder);
    };
    if (merge_named_lists<t_rectangular_material>(materials, other.materials, keep_mine, append))
        modified = 1;
}

// The result for each material is ignored, so one picture that cannot be loaded does not stop the
// rest.
void t_rectangular_material_list::load_pictures(const std::string& folder)
{
    for (t_rectangular_material& material : materials)
        material.load_picture(folder);
}

// Drops only the picture data. The file names stay, so load_pictures can fetch the pictures again,
// and `modified` does not change.
void t_rectangular_material_list::clear_pictures()
{
    for (t_rectangular_material& material : materials)
        material.clear_picture();
}

// Replaces the whole list rather than adding to it. Labels and image file names stay empty.
void t_rectangular_material_list::fill_defaults()
{
    struct default_material
    {
        const char* name;
        int thickness;
        int32_t color;
    };
    static const default_material defaults[] = {{"wood", 3, 5861279},
                                                {"MDF", 2, 10006214},
                                                {"glass", 1, 14142632},
                                                {"pipe", 20, 14803423},
                                                {"metal", 1, 10985875}};
    materials.clear();
    for (const default_material& d : defaults)
    {
        materials.emplace_back();
        materials.back().name = d.name;
        materials.back().thickness = t_fractional_number::from_int(d.thickness);
        materials.back().color = d.color;
    }
    modified = 1;
}

bool t_rectangular_material_list::write_xml(pugi::xml_node element) const
{
    write_xml_records(materials, element, "material");
    return true;
}

bool t_rectangular_material_list::read_xml(pugi::xml_node element)
{
    read_xml_records(materials, element, "material");
    return true;
}

bool t_rectangular_material_list::save_file(const std::string& path)
{
    const bool saved =
        save_library_file(path, sheet_library_path, [this](pugi::xml_node node) { write_xml(node); });
    // A failed save marks the list as modified even if it was not before, so the unsaved state
    // stays visible to the caller.
    modified = saved ? 0 : 1;
    return saved;
}

// Leaves `modified` as it was, whatever the outcome.
bool t_rectangular_material_list::load_file(const std::string& path)
{
    return load_library_file(path, sheet_library_path, [this](pugi::xml_node node) { read_xml(node); });
}

bool t_rectangular_material_list::write_csv(const std::string& path, char separator, char decimal_character,
                                            const t_csv_captions& captions, std::string* failure) const
{
    std::string lines;
    // The order of the values must match the order of the captions passed below: name, thickness,
    // label.
    for (const t_rectangular_material& material : materials)
        lines += csv_line(
            {material.name.str(), material.thickness.to_text(decimal_character), material.label.str()},
            separator);
    return write_library_csv(path, {captions.txt_name, captions.txt_thickness, captions.txt_label}, separator,
                             lines, failure);
}

t_linear_material& t_linear_material::assign(const t_linear_material& other)
{
    if (&other != this)
        copy_from(other);
    return *this;
}

bool t_linear_material::write_xml(pugi::xml_node element) const
{
    write_xml_text(element, "name", name.c_str());
    write_xml_text(element, "filename", filename.c_str());
    write_xml_int(element, "color", color);
    write_xml_int(element, "ox_rotation_allowed", ox_rotation_allowed);
    write_xml_int(element, "oy_rotation_allowed", oy_rotation_allowed);
    write_xml_int(element, "oz_rotation_allowed", oz_rotation_allowed);
    return true;
}

// Name and filename fall back to their current values, so reading over a filled record keeps them
// when the elements are missing, whereas a missing colour becomes 0.
bool t_linear_material::read_xml(pugi::xml_node element)
{
    name = read_xml_text(element, "name", name);
    filename = read_xml_text(element, "filename", filename);
    color = read_xml_int(element, "color", 0);
    ox_rotation_allowed = read_xml_digit(element, "ox_rotation_allowed", 1, 1);
    oy_rotation_allowed = read_xml_digit(element, "oy_rotation_allowed", 1, 1);
    oz_rotation_allowed = read_xml_digit(element, "oz_rotation_allowed", 1, 1);
    return true;
}

// Bar records hold no picture, so they are copied whole.
void t_linear_material_list::assign(const t_linear_material_list& other)
{
    if (&other != this)
        materials = other.materials;
}

bool t_linear_material_list::write_xml(pugi::xml_node element) const
{
    write_xml_records(materials, element, "material");
    return true;
}

bool t_linear_material_list::read_xml(pugi::xml_node element)
{
    read_xml_records(materials, element, "material");
    return true;
}

// Can be const because this list has no `modified` flag to reset; a caller that needs to know
// about unsaved changes must track them itself.
bool t_linear_material_list::save_file(const std::string& path) const
{
    return save_library_file(path, bar_library_path, [this](pugi::xml_node node) { write_xml(node); });
}

bool t_linear_material_list::load_file(const std::string& path)
{
    return load_library_file(path, bar_library_path, [this](pugi::xml_node node) { read_xml(node); });
}
