#pragma once
// The texts of the plan CSV export in the language shown at the moment of
// export. They are UI texts, which the application owns; the controller takes
// them from the caller as plain texts. A default-constructed record holds the
// English texts.

#include "model/csv_captions.h"

#include <string>

struct t_plan_csv_captions
{
    std::string txt_number_of_pieces = "Number of pieces";
    std::string txt_sheet = "Sheet";
    // The captions of each sheet's own block.
    t_csv_captions sheet;
};
