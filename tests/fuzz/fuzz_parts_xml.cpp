// The XML parts readers: a parts file and a demand file (parts with the
// extra components they need). A parts file that loads is saved, loaded
// again and saved again: the two saves, which hold every part as the file
// keeps it, must be the same bytes.

#include "fuzz_check.h"
#include "fuzz_input.h"

#include "model/parts_list.h"
#include "model/project_file.h"

namespace
{
void check_round_trip(const std::string& path)
{
    t_parts_list first;
    if (!first.load_file(path))
        return;
    const std::string written_path = fuzz_output_file("written.xml");
    std::string failure;
    fuzz_check(first.save_file(written_path, &failure), "The parts loaded were not saved: " + failure);
    const std::string written = fuzz_written_bytes(written_path);

    t_parts_list second;
    const t_file_result read = second.load_file(written_path);
    fuzz_check(static_cast<bool>(read),
               "The file saved does not load: " + read.message + "\n  saved: " + fuzz_excerpt(written));
    fuzz_check(first.rows.size() == second.rows.size(),
               "The file saved holds " + std::to_string(second.rows.size()) + " parts, not " +
                   std::to_string(first.rows.size()));
    const std::string again_path = fuzz_output_file("again.xml");
    fuzz_check(second.save_file(again_path, &failure), "The parts loaded again were not saved: " + failure);
    fuzz_check_same("The first and second saves", written, fuzz_written_bytes(again_path));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string path = fuzz_input_file(data, size, "xml");
    t_parts_list parts;
    parts.load_file(path);
    t_component_ref_list components;
    load_demand_file(path, parts, components);
    check_round_trip(path);
    return 0;
}
