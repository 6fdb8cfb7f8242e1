#pragma once
// Which sections of a project file the load and save commands handle.

struct t_project_section_flags
{
    // 0 to 5: the sections the user chose (parts, stock, technical parameters,
    // results, two unused); 6 to 11: the sections the file holds (parts, stock,
    // technical parameters, results, products, materials).
    enum
    {
        chosen_parts = 0,
        chosen_stock = 1,
        chosen_technical = 2,
        chosen_results = 3,
        available_parts = 6,
        available_stock = 7,
        available_technical = 8,
        available_results = 9,
        available_products = 10,
        available_materials = 11,
        count = 12
    };
    bool flags[count];

    t_project_section_flags();
};

// Chooses and expects parts, stock, technical parameters and results only.
void reset_project_load_save_options(t_project_section_flags& options);

extern t_project_section_flags project_section_flags;
