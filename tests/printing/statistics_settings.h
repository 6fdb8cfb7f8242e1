#pragma once
// The settings the statistics window is made with in the tests and the
// statistics benchmark: the grids' default columns and layout, and a grid
// font every machine here has, so that measured sizes do not depend on the
// desktop's fonts.

#include "app/interface_config.h"

inline void use_default_statistics_settings(t_interface_config& config, t_interface_layout& layout)
{
    reset_grid_column_indexes(config);
    config.interface_layout = &layout;
    reset_interface_layout_grids(config);
    config.interface_settings.font_grid = t_font_record("DejaVu Sans", 9, false, false);
}
