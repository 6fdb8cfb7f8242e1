// interface.xml, read at every start: the interface settings with their
// fonts, label layouts and export options, and the window layout.

#include "fuzz_input.h"

#include "app/interface_config.h"
#include "app/interface_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    t_interface_layout layout;
    t_interface_config config;
    config.interface_layout = &layout;
    reset_interface_layout_grids(config);
    reset_grid_column_indexes(config);
    config.load(fuzz_input_file(data, size, "xml"));
    return 0;
}
