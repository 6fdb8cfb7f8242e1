/*
 * Keeps a stock list of edge bands and, with the same list type, totals the band a cutting plan
 * uses. Bands are tied to parts and pieces by name alone, so adding, merging, colour and thickness
 * lookups all start by turning a name into an index, with -1 for no match. Consumption flows from
 * result sheets through their placed pieces into the quantities of matching bands, and unknown
 * names get a new band. Pictures live outside the copying of fields and are loaded, saved and
 * cleared by separate calls. The list's modified flag tells whether it differs from what was last
 * saved.
 */
#include "model/edge_band.h"

#include "core/real_helpers.h"
#include "core/xml_values.h"
#include "model/grid_rounding.h"
#include "model/library_lists.h"
#include "model/part_edge_bands.h"
#include "model/result_sheet.h"
#include "model/tolerant_index.h"
#include "model/xml_fields.h"

namespace
{
// The element path inside a library file, handed to both save_file and load_file so that a saved
// list is found again on loading.
const std::vector<const char*> library_path = {"materials", "edge_bands"};

} // namespace

// Lists the fields by hand, so a field added to the class must be added here too, or copies,
// merges and assignments silently lose it. The target keeps whatever picture it already had.
void t_edge_band::copy_from(const t_edge_band& other)
{
    name = other.name;
    quantity = other.quantity;
    thickness = other.thickness;
    price = other.price;
    label = other.label;
    color = other.color;
    image_file_name = other.image_file_name;
}

t_edge_band& t_edge_band::assign(const t_edge_band& other)
{
    if (&other != this)
        copy_from(other);
    return *this;
}

bool t_edge_band::round_thickness_up(int n)
{
    return round_up_to_grid(thickness, n);
}

bool t_edge_band::write_xml(pugi::xml_node element) const
{
    write_xml_text(element, "name", name.c_str());
    write_xml_text(element, "image_file_name", image_file_name.c_str());
    write_xml_int(element, "color", color);
    write_xml_fraction(element, "thickness", thickness);
    write_xml_real(element, "price", price);
    write_xml_fraction(element, "quantity", quantity);
    write_xml_text(element, "label", label.c_str());
    picture.write_xml(element.append_child("picture"));
    return true;
}

// Missing elements fall back differently: the name and image file name keep their present values,
// while colour, price, thickness, quantity and label are reset to defaults. The element names must
// match those in write_xml.
bool t_edge_band::read_xml(pugi::xml_node element)
{
    name = read_xml_text(element, "name", name);
    image_file_name = read_xml_text(element, "image_file_name", image_file_name);
    color = read_xml_int(element, "color", 0);
    price = read_xml_real(element, "price", 0.0);
    thickness = read_xml_fraction(element, "thickness", t_fractional_number());
    quantity = read_xml_fraction(element, "quantity", t_fractional_number());
    label = read_xml_text(element, "label", "");
    // Without a picture element the picture already held stays as it is.
    if (const pugi::xml_node picture_element = element.child("picture"))
        picture.read_xml(picture_element);
    return true;
}

bool t_edge_band::load_picture(const std::string& folder)
{
    return load_library_picture(picture, folder, image_file_name.str());
}

bool t_edge_band::save_picture(const std::string& folder) const
{
    return save_library_picture(picture, folder, image_file_name.str());
}

// An emptied list counts as unmodified.
void t_edge_band_list::clear()
{
    bands.clear();
    modified = 0;
}

void t_edge_band_list::copy_construct(const t_edge_band_list& other)
{
    // The copies are completed in a separate vector before the swap, so an exception while copying
    // leaves this list unchanged. The new bands have no pictures, because copy_from leaves them
    // out.
    std::vector<t_edge_band> copies(other.bands.size());
    for (std::size_t i = 0; i < copies.size(); ++i)
        copies[i].copy_from(other.bands[i]);
    bands.swap(copies);
    modified = 1;
}

void t_edge_band_list::assign(const t_edge_band_list& other)
{
    // Assigning a list to itself does nothing, so it neither drops the pictures nor marks the list
    // as modified.
    if (&other != this)
        copy_construct(other);
}

int t_edge_band_list::find(const t_edge_band& band) const
{
    return index_of_name(bands, band.name);
}

void t_edge_band_list::append_named(const t_cstring& name, const t_fractional_number& amount)
{
    bands.emplace_back();
    bands.back().name = name;
    bands.back().quantity = amount;
}

// A band whose name is already listed only adds its quantity: 10 in the list and 5 given make 15,
// while the listed thickness, price, colour and label stay. The modified flag is not touched.
void t_edge_band_list::add_or_merge(const t_edge_band& band)
{
    const int i = find(band);
    if (i >= 0)
    {
        bands[static_cast<std::size_t>(i)].quantity.add(band.quantity);
        return;
    }
    bands.emplace_back();
    bands.back().copy_from(band);
}

namespace
{
// The amounts of one piece's bands into the bands `find` names (-1 for none),
// a band appended for a name not yet there.
template <class Find>
void add_piece_bands(t_edge_band_list& list, const t_part_edge_bands& edge_bands,
                     const t_fractional_number& first_amount, const t_fractional_number& second_amount,
                     int pieces, Find find)
{
    // For three pieces with amounts 600 and 400 these become 1800 and 1200. If all four edges name
    // the same band, the loop below adds 1800 + 1800 + 1200 + 1200 = 6000 to it.
    const t_fractional_number first =
        pieces == 1 ? first_amount : t_fractional_number::times_int(first_amount, pieces);
    const t_fractional_number second =
        pieces == 1 ? second_amount : t_fractional_number::times_int(second_amount, pieces);
    // Ordered to pair with the amounts below: top and bottom take the first, left and right the
    // second. Reordering one array means reordering the other.
    const t_cstring* const names[4] = {&edge_bands.top_name, &edge_bands.bottom_name, &edge_bands.left_name,
                                       &edge_bands.right_name};
    const t_fractional_number* const amounts[4] = {&first, &first, &second, &second};
    for (int side = 0; side < 4; ++side)
    {
        // Looked up afresh for each side, since an earlier side may have just appended the band
        // this one names.
        const int i = find(*names[side]);
        if (i >= 0)
            list.bands[static_cast<std::size_t>(i)].quantity.add(*amounts[side]);
        else if (!names[side]->is_empty())
            list.append_named(*names[side], *amounts[side]);
    }
}
} // namespace

void t_edge_band_list::add_part_edge_bands(const t_part_edge_bands& edge_bands,
                                           const t_fractional_number& first_amount,
                                           const t_fractional_number& second_amount, int pieces)
{
    add_piece_bands(*this, edge_bands, first_amount, second_amount, pieces,
                    [this](const t_cstring& name) { return index_of_name(bands, name); });
}

namespace
{
// Takes the half-open range from first to last, which lets one sheet and a whole vector share the
// loop. The list grows while the finder is in use, as unknown names are appended along the way. A
// piece's length goes to its top and bottom edges and its width to left and right, each multiplied
// by the sheet's quantity.
void add_sheet_bands(t_edge_band_list& list, const t_result_sheet* first, const t_result_sheet* last)
{
    // The bands by name: a search of every band for every edge made the
    // totals of 100 000 pieces with bands of their own quadratic.
    t_name_finder<t_edge_band> by_name(list.bands);
    const auto find = [&](const t_cstring& name) { return by_name.find(name); };
    for (const t_result_sheet* sheet = first; sheet != last; ++sheet)
        for (const t_placed_piece& piece : sheet->pieces)
            add_piece_bands(list, piece.edge_bands, piece.length, piece.width, sheet->quantity, find);
}
} // namespace

void t_edge_band_list::add_result_sheet(const t_result_sheet& sheet)
{
    add_sheet_bands(*this, &sheet, &sheet + 1);
}

void t_edge_band_list::add_result_sheets(const std::vector<t_result_sheet>& sheets)
{
    // An empty vector gives two equal pointers, so nothing is added.
    add_sheet_bands(*this, sheets.data(), sheets.data() + sheets.size());
}

// Bands are matched by name: a known one gains the other list's quantity, and an unknown one is
// appended as a copy.
void t_edge_band_list::merge_list(const t_edge_band_list& other, const std::string& folder)
{
    const auto add_quantity = [](t_edge_band& mine, const t_edge_band& theirs)
    { mine.quantity.add(theirs.quantity); };
    const auto append = [&folder](std::vector<t_edge_band>& records, const t_edge_band& theirs)
    {
        records.emplace_back();
        records.back().copy_from(theirs);
        // The copied record carries no picture, so the picture is written to the folder from the
        // source band; load_pictures can then read it into this list by the copied file name.
        theirs.save_picture(folder);
    };
    // The flag is only ever raised here, so a merge that changes nothing keeps an earlier unsaved
    // change marked.
    if (merge_named_lists<t_edge_band>(bands, other.bands, add_quantity, append))
        modified = 1;
}

// The band's own colour is returned only when the band exists and has no image file name;
// otherwise the result is 255.
int32_t t_edge_band_list::color_of(const t_cstring& name) const
{
    const int i = index_of_name(bands, name);
    if (i < 0)
        return 255;
    const t_edge_band& band = bands[static_cast<std::size_t>(i)];
    return band.image_file_name.is_empty() ? band.color : 255;
}

void t_edge_band_list::fill_thicknesses(t_part_edge_bands& edge_bands) const
{
    // The sides run top, left, bottom, right here, unlike in add_piece_bands. What matters is that
    // names and thicknesses share the same order.
    const t_cstring* const names[4] = {&edge_bands.top_name, &edge_bands.left_name, &edge_bands.bottom_name,
                                       &edge_bands.right_name};
    t_fractional_number* const thicknesses[4] = {&edge_bands.top_thick, &edge_bands.left_thick,
                                                 &edge_bands.bottom_thick, &edge_bands.right_thick};
    for (int side = 0; side < 4; ++side)
    {
        // An empty name skips the search, so it cannot match a band without a name. Empty and
        // unknown names both reset the side to a default thickness instead of leaving the old one.
        const int i = names[side]->is_empty() ? -1 : index_of_name(bands, *names[side]);
        *thicknesses[side] = i >= 0 ? bands[static_cast<std::size_t>(i)].thickness : t_fractional_number();
    }
}

bool t_edge_band_list::round_thicknesses_up(int n)
{
    for (t_edge_band& band : bands)
        if (band.round_thickness_up(n))
            return true;
    return false;
}

// The result is the number of bands, not the number of pictures that were loaded.
int t_edge_band_list::load_pictures(const std::string& folder)
{
    for (t_edge_band& band : bands)
        band.load_picture(folder);
    return count();
}

void t_edge_band_list::clear_pictures()
{
    for (t_edge_band& band : bands)
        band.clear_picture();
}

void t_edge_band_list::fill_defaults()
{
    // Replaces the whole list, including any bands and pictures already there.
    bands.assign(2, t_edge_band());
    bands[0].name = "ABS";
    bands[0].quantity = t_fractional_number::from_int(1000);
    bands[0].thickness = t_fractional_number::from_int(2);
    bands[0].price = 1.0;
    bands[0].color = 139;
    bands[1].name = "PVC";
    bands[1].quantity = t_fractional_number::from_int(100);
    bands[1].thickness = t_fractional_number::from_int(1);
    bands[1].price = 0.5;
    bands[1].color = 15728895;
    modified = 1;
}

bool t_edge_band_list::write_xml(pugi::xml_node element) const
{
    write_xml_records(bands, element, "edge_band");
    return true;
}

bool t_edge_band_list::read_xml(pugi::xml_node element)
{
    read_xml_records(bands, element, "edge_band");
    return true;
}

bool t_edge_band_list::save_file(const std::string& path)
{
    const bool saved =
        save_library_file(path, library_path, [this](pugi::xml_node node) { write_xml(node); });
    // A failed save marks the list as modified even if it was not before, so the change is still
    // known to be unsaved.
    modified = saved ? 0 : 1;
    return saved;
}

bool t_edge_band_list::load_file(const std::string& path)
{
    return load_library_file(path, library_path, [this](pugi::xml_node node) { read_xml(node); });
}

bool t_edge_band_list::write_csv(const std::string& path, char separator, char decimal_character,
                                 const t_csv_captions& captions, std::string* failure) const
{
    std::string lines;
    // One line per band. The values here and the captions below must keep the same column order:
    // name, quantity, thickness, price, label.
    for (const t_edge_band& band : bands)
        lines += csv_line({band.name.str(), band.quantity.to_text(decimal_character),
                           band.thickness.to_text(decimal_character),
                           real_to_text(decimal_character, band.price), band.label.str()},
                          separator);
    return write_library_csv(path,
                             {captions.txt_name, captions.txt_quantity, captions.txt_thickness,
                              captions.txt_price, captions.txt_label},
                             separator, lines, failure);
}
