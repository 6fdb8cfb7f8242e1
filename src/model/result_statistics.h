#pragma once
// The statistics of a cutting plan: the offcuts worth keeping, the offcuts too
// small to keep (each a row per size and material with its count) and the
// totals per material. The run controller fills them from its results; the
// statistics window shows them row by row.

#include "core/cstring.h"
#include "core/fractional_number.h"
#include "model/tolerant_index.h"

#include <cstdint>
#include <vector>

class t_waste_piece;
class t_result_sheet;
class t_result_bar;
class t_result_true_shape_sheet;

class t_waste_size_row
{
  public:
    // Of a bar remnant: its length and the bar's width.
    t_fractional_number length;
    t_fractional_number width;
    int32_t count = 0;
    t_cstring material;
    // 0 for bar remnants.
    unsigned char grain = 0;
    // Area (of a bar remnant: length) times the price factor of the offcut that
    // created the row; not multiplied by `count`.
    double value = 0.0;

    void init() { *this = t_waste_size_row(); }
    void init_from_waste(const t_waste_piece& waste);
    void copy_construct(const t_waste_size_row& other) { *this = other; }
    t_waste_size_row& assign(const t_waste_size_row& other);
    void destroy() { init(); }
    // Same size within 1e-6, material without regard to case, same grain.
    bool equals(const t_waste_size_row& other) const;
    bool matches_size(const t_waste_piece& waste) const;
};

// The rows of one kind of offcut, in the order they were first met. The two
// lists below differ only in which offcuts they keep.
class t_waste_size_list
{
  public:
    std::vector<t_waste_size_row> rows;

    int count() const { return static_cast<int>(rows.size()); }
    const t_waste_size_row& row_of(int index) const { return rows[static_cast<std::size_t>(index)]; }

    void init() { clear(); }
    void clear()
    {
        rows.clear();
        by_size.clear();
        by_length.clear();
    }
    void destroy() { clear(); }
    // A waste rectangle of `quantity` identical sheets: an existing row of the
    // same size and material counts it; otherwise a new row is appended when
    // the list keeps such offcuts. Rows of one size hold more than a 32-bit
    // count between them as several rows.
    void add_2d(const t_waste_piece& waste, const t_fractional_number& minimal_useful_size,
                const t_cstring& material, unsigned char grain, int quantity, double price_factor);
    // The remnant of `quantity` identical bars, by its length alone.
    void add_1d(const t_fractional_number& remnant, const t_fractional_number& minimal_useful_size,
                const t_cstring& material, int quantity, const t_fractional_number& bar_width,
                double price_factor);

  protected:
    explicit t_waste_size_list(bool keeps_reusable) : keeps_reusable(keeps_reusable) {}

  private:
    bool keeps_reusable;
    // The rows added through add_2d and add_1d, by material and size, and by
    // material and length.
    t_tolerant_index by_size;
    t_tolerant_index by_length;

    // The first row of the material and size that can count `quantity` more
    // within 32 bits: a count past them goes to a row of its own rather than
    // wrapping round to a negative one.
    std::size_t first_row(const t_cstring& material, const t_fractional_number& length,
                          const t_fractional_number* width, int quantity) const;
    void append(t_waste_size_row row);
};

// Offcuts at least as large as the minimal useful size.
class t_reused_waste_list : public t_waste_size_list
{
  public:
    t_reused_waste_list() : t_waste_size_list(true) {}
};

// Offcuts below the minimal useful size.
class t_garbage_waste_list : public t_waste_size_list
{
  public:
    t_garbage_waste_list() : t_waste_size_list(false) {}
};

// A rectangle is reusable when its length reaches m and its width reaches m
// or is nil; a bar remnant when it reaches m and is not below 1e-6. Bounds
// are met within 1e-6.
bool is_reusable_waste(const t_fractional_number& length, const t_fractional_number& width,
                       const t_fractional_number& minimal_useful_size);
bool is_reusable_remnant(const t_fractional_number& remnant, const t_fractional_number& minimal_useful_size);
bool is_garbage_remnant(const t_fractional_number& remnant, const t_fractional_number& minimal_useful_size);

class t_material_totals
{
  public:
    t_cstring material;
    // Area (sheets) or length (bars) covered by placed pieces.
    t_fractional_number utilized_size;
    t_fractional_number reused_waste;
    t_fractional_number garbage_waste;
    t_fractional_number size_of_stock;
    // Sheets only.
    t_fractional_number length_of_cuts;
    // Bars only; 0 otherwise.
    t_fractional_number bar_width;
    double price = 0.0;
    // Summed in 64 bits: a quantity times the pieces of a sheet passes 32.
    int64_t count_parts = 0;

    void init() { *this = t_material_totals(); }
    void destroy() { init(); }
    void assign(const t_material_totals& other) { *this = other; }
    bool same_material(const t_cstring& name) const { return material.equals(name); }
};

class t_material_totals_list
{
  public:
    std::vector<t_material_totals> rows;

    int count() const { return static_cast<int>(rows.size()); }
    const t_material_totals& row_of(int index) const { return rows[static_cast<std::size_t>(index)]; }

    void init() { clear(); }
    void clear()
    {
        rows.clear();
        by_material.clear();
    }
    void destroy() { clear(); }
    // Every amount of the sheet times its quantity, into the row of its
    // material (appended when missing).
    void add_sheet(const t_result_sheet& sheet);
    // The same amounts taken out again; a material without a row changes
    // nothing and a row is never removed.
    void remove_sheet(const t_result_sheet& sheet);
    // Into the row of the bar's material and width.
    void add_bar(const t_result_bar& bar);
    void add_true_shape_sheet(const t_result_true_shape_sheet& sheet);

  private:
    // The rows by material, and by material and bar width.
    t_tolerant_index by_material;
    t_tolerant_index by_bar;

    t_material_totals* find(const t_cstring& material);
    t_material_totals& append(const t_cstring& material, const t_fractional_number& bar_width);
    void add_sheet_times(const t_result_sheet& sheet, int factor);
};
