/*
 * Defines the program-wide section flags, which start in the state a reset gives.
 */
#include "app/project_section_flags.h"

t_project_section_flags project_section_flags;

t_project_section_flags::t_project_section_flags()
{
    reset_project_load_save_options(*this);
}

void reset_project_load_save_options(t_project_section_flags& options)
{
    // Sets 0 to 3 and 6 to 9; 4, 5, 10 and 11 become false.
    for (int i = 0; i < t_project_section_flags::count; ++i)
        options.flags[i] = (i <= 3) || (i >= 6 && i <= 9);
}
