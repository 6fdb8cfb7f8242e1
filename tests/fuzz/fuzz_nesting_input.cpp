// The nester's input files: parts, stock, parameters and results.

#include "fuzz_input.h"

#include "model/true_shape_technical_parameters.h"
#include "nesting/nesting_files.h"

// Puts each input in this process's temporary xml file and has the nesting reader parse it into
// objects built afresh for every run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    t_true_shape_part_list parts;
    t_true_shape_stock_list stock;
    t_true_shape_technical_parameters parameters;
    t_true_shape_results results;
    std::string failure;
    // Neither the outcome nor the text in failure is checked, so input the reader refuses is no
    // finding; a crash is.
    read_nesting_input_xml(fuzz_input_file(data, size, "xml"), parts, stock, parameters, results, failure);
    return 0;
}
