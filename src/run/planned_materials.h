#pragma once
// The rows a plan is made and booked with. The main window plans the rows its
// tables show as they show them: as one material, since the tables show no
// material, and as rectangles, since they show no rotation step. A material
// or a step a row keeps for its file would otherwise keep its parts off the
// boards the user cannot tell from theirs, or send them to the nester, whose
// sheets the window does not show. Bar pieces, bars and drawn items, which
// the tables never show, keep their own.

#include "core/cstring.h"

#include <cstddef>
#include <vector>

class t_analyzer;

// While it lasts, and when the controller plans the tables' rows as one
// material, the plain sheet rows of the parts and the stock hold no material
// and the plain part rows no rotation step; each gets its own back when it
// ends. Rows must neither come nor go meanwhile: they are given back by
// their places.
class t_planned_materials
{
  public:
    explicit t_planned_materials(t_analyzer& analyzer);
    ~t_planned_materials();
    t_planned_materials(const t_planned_materials&) = delete;
    t_planned_materials& operator=(const t_planned_materials&) = delete;

    // What a row kept for its file and was planned without.
    struct t_set_aside
    {
        std::size_t row = 0;
        t_cstring material;
        double rotation_step = 0.0;
    };

  private:
    t_analyzer& analyzer;
    std::vector<t_set_aside> part_values;
    std::vector<t_set_aside> stock_values;
};
