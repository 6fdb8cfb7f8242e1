/*
 * Keeps two lists keyed by name: stocked components with unit, price and label, and references
 * that hold only a name and a quantity. Each list hands its vector to the shared record templates,
 * which call the record's own read_xml and write_xml for each child. Merging adds quantities under
 * the first matching name and appends the rest. Stock quantities round down and needed quantities
 * round up, one record per call. save_file and load_file wrap the component list's XML methods in
 * the library file's element chain.
 */
#include "model/extra_component.h"

#include "core/real_helpers.h"
#include "core/xml_values.h"
#include "model/grid_rounding.h"
#include "model/library_lists.h"
#include "model/xml_fields.h"

namespace
{
// Shared by save_file and load_file. Changing it makes library files written earlier fail to load,
// since the old chain is no longer found.
const std::vector<const char*> library_path = {"materials", "extra_components"};

// Only the quantity is taken over, so a held component keeps its own unit, price and label: 3 held
// and 2 incoming give 5.
template <class T> void merge_quantities(T& mine, const T& theirs)
{
    mine.quantity.add(theirs.quantity);
}

// merge_named_lists calls this at most once per incoming record and has reserved room for all of
// them, so the push_back does not reallocate.
template <class T> void append_copy(std::vector<T>& records, const T& theirs)
{
    records.push_back(theirs);
}
} // namespace

t_extra_component& t_extra_component::assign(const t_extra_component& other)
{
    if (&other != this)
        copy_from(other);
    return *this;
}

// True only when the value moved: with n = 4, 2 5/8 becomes 2 1/2 and a second call returns false.
bool t_extra_component::round_quantity_down(int n)
{
    return round_down_to_grid(quantity, n);
}

// The field names must match those in read_xml, or a saved value is not found on the next load.
bool t_extra_component::write_xml(pugi::xml_node element) const
{
    write_xml_text(element, "name", name.c_str());
    write_xml_text(element, "unit", unit.c_str());
    write_xml_real(element, "price", price);
    write_xml_fraction(element, "quantity", quantity);
    write_xml_text(element, "label", label.c_str());
    write_xml_int(element, "image_file_type", image_file_type);
    return true;
}

// A missing name or unit keeps the value already held, while price, quantity and label fall back
// to fixed defaults. read_xml_records avoids the mix of old and new by reading into a fresh
// record.
bool t_extra_component::read_xml(pugi::xml_node element)
{
    name = read_xml_text(element, "name", name);
    unit = read_xml_text(element, "unit", unit);
    price = read_xml_real(element, "price", 0.0);
    quantity = read_xml_fraction(element, "quantity", t_fractional_number());
    label = read_xml_text(element, "label", "");
    image_file_type = read_xml_digit(element, "image_file_type", 0, static_cast<unsigned char>('\0' - '0'));
    return true;
}

void t_extra_component_list::clear()
{
    components.clear();
    modified = 0;
}

// The source's flag is not taken over: the copy counts as modified even when the source was saved.
void t_extra_component_list::copy_construct(const t_extra_component_list& other)
{
    components = other.components;
    modified = 1;
}

void t_extra_component_list::assign(const t_extra_component_list& other)
{
    // Assigning a list to itself leaves the flag as it was.
    if (&other == this)
        return;
    copy_construct(other);
}

// Returns -1 when no record has the name, so callers test the sign before casting the result to an
// index.
int t_extra_component_list::find(const t_extra_component& component) const
{
    return index_of_name(components, component.name);
}

void t_extra_component_list::add_or_merge(const t_extra_component& component)
{
    const int i = find(component);
    if (i >= 0)
    {
        components[static_cast<std::size_t>(i)].quantity.add(component.quantity);
        return;
    }
    // The name is new here, so the whole record is taken. For a name already held, the argument's
    // unit, price and label are ignored.
    components.push_back(component);
    modified = 1;
}

void t_extra_component_list::merge_list(const t_extra_component_list& other)
{
    // The template argument is written out because T cannot be deduced from a function passed for
    // a std::function parameter.
    if (merge_named_lists<t_extra_component>(components, other.components,
                                             merge_quantities<t_extra_component>,
                                             append_copy<t_extra_component>))
        modified = 1;
}

// Returns at the first quantity that moved, so a caller repeats until false. With n = 2, the
// quantities 1 1/4, 3 and 2 3/4 take two calls that return true, then one that returns false.
bool t_extra_component_list::round_quantities_down(int n)
{
    for (t_extra_component& component : components)
        if (component.round_quantity_down(n))
            return true;
    return false;
}

void t_extra_component_list::fill_defaults()
{
    // Drops whatever the list held and leaves two fresh records, so fields not set below, such as
    // the label, have their defaults.
    components.assign(2, t_extra_component());
    const char* const names[2] = {"screw m4", "nut m4"};
    const double prices[2] = {1.0, 0.5};
    const int quantities[2] = {100, 20};
    for (std::size_t i = 0; i < 2; ++i)
    {
        components[i].name = names[i];
        components[i].unit = "pcs";
        components[i].price = prices[i];
        components[i].quantity = t_fractional_number::from_int(quantities[i]);
        components[i].image_file_type = 2;
    }
    modified = 1;
}

bool t_extra_component_list::write_xml(pugi::xml_node element) const
{
    write_xml_records(components, element, "t_extra_component");
    return true;
}

bool t_extra_component_list::read_xml(pugi::xml_node element)
{
    // Must be the same child name as in write_xml; children with another name are skipped.
    read_xml_records(components, element, "t_extra_component");
    return true;
}

bool t_extra_component_list::save_file(const std::string& path)
{
    const bool saved =
        save_library_file(path, library_path, [this](pugi::xml_node node) { write_xml(node); });
    // The flag follows the outcome, so a failed write leaves the list marked as modified.
    modified = saved ? 0 : 1;
    return saved;
}

// read_xml runs only after the file has parsed and its section was found, so a failed load leaves
// the present records in place.
bool t_extra_component_list::load_file(const std::string& path)
{
    return load_library_file(path, library_path, [this](pugi::xml_node node) { read_xml(node); });
}

bool t_extra_component_list::write_csv(const std::string& path, char separator, char decimal_character,
                                       const t_csv_captions& captions, std::string* failure) const
{
    std::string lines;
    // The field order must match the order of the captions below.
    for (const t_extra_component& component : components)
        lines += csv_line({component.name.str(), component.quantity.to_text(decimal_character),
                           component.unit.str(), real_to_text(decimal_character, component.price),
                           component.label.str()},
                          separator);
    return write_library_csv(path,
                             {captions.txt_name, captions.txt_quantity, captions.txt_measurement_unit,
                              captions.txt_price, captions.txt_label},
                             separator, lines, failure);
}

t_component_ref& t_component_ref::assign(const t_component_ref& other)
{
    if (&other != this)
        copy_from(other);
    return *this;
}

// With n = 8, 1 3/16 becomes 1 1/4 and the result is true; a quantity already on the grid gives
// false.
bool t_component_ref::round_quantity_up(int n)
{
    return round_up_to_grid(quantity, n);
}

bool t_component_ref::write_xml(pugi::xml_node element) const
{
    write_xml_text(element, "name", name.c_str());
    write_xml_fraction(element, "quantity", quantity);
    return true;
}

bool t_component_ref::read_xml(pugi::xml_node element)
{
    name = read_xml_text(element, "name", name);
    quantity = read_xml_fraction(element, "quantity", t_fractional_number::from_int(1));
    return true;
}

void t_component_ref_list::clear()
{
    // Tested before the references go: clearing an empty list loses nothing and keeps the flag.
    if (!refs.empty())
        saved = 0;
    refs.clear();
}

void t_component_ref_list::copy_construct(const t_component_ref_list& other)
{
    refs = other.refs;
    saved = 0;
}

void t_component_ref_list::assign(const t_component_ref_list& other)
{
    if (&other != this)
        refs = other.refs;
    saved = 0;
}

int t_component_ref_list::find(const t_component_ref& ref) const
{
    return index_of_name(refs, ref.name);
}

void t_component_ref_list::add_or_merge(const t_component_ref& ref)
{
    const int i = find(ref);
    if (i >= 0)
        refs[static_cast<std::size_t>(i)].quantity.add(ref.quantity);
    else
        refs.push_back(ref);
    // Both branches change the list, so both make it unsaved.
    saved = 0;
}

void t_component_ref_list::merge_list(const t_component_ref_list& other)
{
    if (merge_named_lists<t_component_ref>(refs, other.refs, merge_quantities<t_component_ref>,
                                           append_copy<t_component_ref>))
        saved = 0;
}

bool t_component_ref_list::round_quantities_up(int n)
{
    for (t_component_ref& ref : refs)
        if (ref.round_quantity_up(n))
        {
            // Set only after a real move, so a list already on the grid stays saved.
            saved = 0;
            return true;
        }
    return false;
}

bool t_component_ref_list::write_xml(pugi::xml_node element) const
{
    write_xml_records(refs, element, "component");
    return true;
}

bool t_component_ref_list::read_xml(pugi::xml_node element, const char* child_name)
{
    // write_xml uses "component" whatever name was read here.
    read_xml_records(refs, element, child_name);
    return true;
}
