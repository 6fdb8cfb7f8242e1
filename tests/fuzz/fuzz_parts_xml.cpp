// The XML parts readers: a parts file and a demand file (parts with the
// extra components they need).

#include "fuzz_input.h"

#include "model/parts_list.h"
#include "model/project_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string path = fuzz_input_file(data, size, "xml");
    t_parts_list parts;
    parts.load_file(path);
    t_component_ref_list components;
    load_demand_file(path, parts, components);
    return 0;
}
