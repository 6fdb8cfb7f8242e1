// The stock file read at every start.

#include "fuzz_input.h"

#include "model/stock_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    t_stock_list stock;
    stock.load_file(fuzz_input_file(data, size, "xml"));
    return 0;
}
