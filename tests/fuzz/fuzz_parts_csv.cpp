// The delimited parts and stock readers: the parts import with both decimal
// characters, the three-column imports and the true-shape parts rows.

#include "fuzz_input.h"

#include "model/part_row.h"
#include "model/parts_list.h"
#include "model/stock_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string path = fuzz_input_file(data, size, "csv");
    t_parts_list parts;
    parts.import_text(path, ';', '.');
    parts.import_text(path, ';', ',');
    parts.import_sizes(path, ';', '.');
    t_stock_list stock;
    stock.import_sizes(path, ',', '.');
    t_part_row_list rows;
    rows.import_text(path, ';', '.');
    return 0;
}
