#include "core/random_generator.h"

void t_random_generator::seed(uint32_t seed)
{
    if (seed == 0)
        seed = 1;
    // The seed word is taken as a signed 32-bit value, as the C library does;
    // Schrage's method keeps 16807 * word mod (2^31 - 1) within 32 bits.
    int32_t word = static_cast<int32_t>(seed);
    state[0] = word;
    for (int i = 1; i < degree; i++)
    {
        const int32_t hi = word / 127773;
        const int32_t lo = word % 127773;
        word = 16807 * lo - 2836 * hi;
        if (word < 0)
            word += 2147483647;
        state[i] = word;
    }
    front = separation;
    rear = 0;
    for (int i = 0; i < 10 * degree; i++)
        draw();
}
