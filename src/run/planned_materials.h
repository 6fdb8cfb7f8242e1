#pragma once
// The materials a plan is made and booked with. The main window plans the
// rows its tables show as one material: the tables show no material, so a
// material a row keeps for its file would keep its parts off boards the user
// cannot tell from theirs. Bar pieces, bars and drawn items, which the tables
// never show, keep their own.

#include "core/cstring.h"

#include <cstddef>
#include <utility>
#include <vector>

class t_analyzer;

// While it lasts, and when the controller plans the tables' rows as one
// material, the plain sheet rows of the parts and the stock hold no material;
// each gets its own back when it ends. Rows must neither come nor go
// meanwhile: they are given back by their places.
class t_planned_materials
{
  public:
    explicit t_planned_materials(t_analyzer& analyzer);
    ~t_planned_materials();
    t_planned_materials(const t_planned_materials&) = delete;
    t_planned_materials& operator=(const t_planned_materials&) = delete;

  private:
    t_analyzer& analyzer;
    std::vector<std::pair<std::size_t, t_cstring>> part_materials;
    std::vector<std::pair<std::size_t, t_cstring>> stock_materials;
};
