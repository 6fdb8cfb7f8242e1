#pragma once
// Edge bands: strip materials glued onto the edges of cut panels, kept in a
// list with the amount in store. Parts and placed pieces name the band of
// each edge (t_part_edge_bands); this list resolves those names, and a list of
// its own sums how much of each band a cutting plan consumes.

#include "core/cstring.h"
#include "core/fractional_number.h"
#include "model/csv_captions.h"
#include "model/picture.h"

#include <pugixml.hpp>

#include <string>
#include <vector>

class t_part_edge_bands;
class t_result_sheet;

class t_edge_band
{
  public:
    t_cstring name;
    t_fractional_number quantity;
    t_fractional_number thickness;
    double price = 0.0;
    t_cstring label;
    int32_t color = 0;
    // Relative to a folder given by the caller.
    t_cstring image_file_name;
    t_picture picture;

    void init() { *this = t_edge_band(); }
    void destroy() { init(); }
    // Every field but the picture.
    void copy_from(const t_edge_band& other);
    t_edge_band& assign(const t_edge_band& other);
    bool equals(const t_edge_band& other) const { return name.equals(other.name); }
    bool differs(const t_edge_band& other) const { return !equals(other); }
    bool round_thickness_up(int n);
    bool write_xml(pugi::xml_node element) const;
    bool read_xml(pugi::xml_node element);
    // The picture file is the folder text followed by `image_file_name`; a name
    // that would leave the folder is refused (false, nothing read or written).
    bool load_picture(const std::string& folder);
    bool save_picture(const std::string& folder) const;
    bool has_plain_picture() const { return picture.has_plain_data(); }
    void clear_picture() { picture.clear(); }
};

class t_edge_band_list
{
  public:
    std::vector<t_edge_band> bands;
    unsigned char modified = 0;

    int count() const { return static_cast<int>(bands.size()); }

    void init() { *this = t_edge_band_list(); }
    void clear();
    void destroy() { clear(); }
    void copy_construct(const t_edge_band_list& other);
    void assign(const t_edge_band_list& other);
    int find(const t_edge_band& band) const;
    void append_named(const t_cstring& name, const t_fractional_number& amount);
    void add_or_merge(const t_edge_band& band);
    // The bands of one piece: the first amount runs along the top and bottom
    // edges, the second along the left and right ones; `pieces` identical
    // pieces consume that many times as much.
    void add_part_edge_bands(const t_part_edge_bands& edge_bands, const t_fractional_number& first_amount,
                             const t_fractional_number& second_amount, int pieces = 1);
    // The bands of every piece of a result sheet, times the number of identical
    // sheets the record stands for.
    void add_result_sheet(const t_result_sheet& sheet);
    // The same for every sheet of a plan.
    void add_result_sheets(const std::vector<t_result_sheet>& sheets);
    void merge_list(const t_edge_band_list& other, const std::string& folder);
    int32_t color_of(const t_cstring& name) const;
    void fill_thicknesses(t_part_edge_bands& edge_bands) const;
    bool round_thicknesses_up(int n);
    int load_pictures(const std::string& folder);
    void clear_pictures();
    bool last_has_plain_picture() const { return !bands.empty() && bands.back().has_plain_picture(); }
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
