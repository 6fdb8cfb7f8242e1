// technical.xml, read at every start.

#include "fuzz_input.h"

#include "model/technical_parameters.h"

// Loads the input bytes as an xml file; a refused load still returns 0.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    t_technical_parameters technical;
    technical.load_file(fuzz_input_file(data, size, "xml"));
    return 0;
}
