// The searches' generator against the C library's own srand() and rand(),
// whose sequence it must give draw for draw: a seeded search makes the plans
// it made when it drew from rand().

#include "core/random_generator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{
#ifdef __GLIBC__
// The first draws of rand() after srand(seed).
std::vector<int32_t> library_draws(uint32_t seed, int count)
{
    std::srand(seed);
    std::vector<int32_t> draws(static_cast<size_t>(count));
    for (int32_t& d : draws)
        d = std::rand();
    return draws;
}

std::vector<int32_t> generator_draws(uint32_t seed, int count)
{
    t_random_generator generator(seed);
    std::vector<int32_t> draws(static_cast<size_t>(count));
    for (int32_t& d : draws)
        d = generator.draw();
    return draws;
}
#endif

TEST(random_generator, gives_the_library_sequence_for_every_kind_of_seed)
{
#ifndef __GLIBC__
    GTEST_SKIP() << "the sequence followed is the GNU C library's";
#else
    static_assert(t_random_generator::max_value == RAND_MAX, "draws span rand()'s range");
    // 0 (taken as 1), small seeds, seeds around 2^31 (negative as the engine's
    // int32 seed) and the largest.
    const uint32_t seeds[] = {0u,          1u,          2u,          7u,          12345u,
                              127773u,     127774u,     2147483646u, 2147483647u, 2147483648u,
                              2147483649u, 3000000000u, 4294967294u, 4294967295u};
    for (uint32_t seed : seeds)
        EXPECT_EQ(generator_draws(seed, 2000), library_draws(seed, 2000)) << "seed " << seed;
    for (uint32_t seed = 0; seed < 5000; seed++)
        ASSERT_EQ(generator_draws(seed, 40), library_draws(seed, 40)) << "seed " << seed;
    // Seeds spread over the whole range.
    for (uint64_t seed = 11; seed <= UINT32_MAX; seed += 2654435761u / 97)
        ASSERT_EQ(generator_draws(static_cast<uint32_t>(seed), 40),
                  library_draws(static_cast<uint32_t>(seed), 40))
            << "seed " << seed;
#endif
}

TEST(random_generator, a_long_stream_and_a_reseed_follow_the_library)
{
#ifndef __GLIBC__
    GTEST_SKIP() << "the sequence followed is the GNU C library's";
#else
    t_random_generator generator(4711);
    std::srand(4711);
    for (int i = 0; i < 3000000; i++)
        ASSERT_EQ(generator.draw(), std::rand()) << "draw " << i;
    // A search seeds its generator again at its start.
    generator.seed(4711);
    std::srand(4711);
    for (int i = 0; i < 1000; i++)
        ASSERT_EQ(generator.draw(), std::rand()) << "draw " << i << " after the reseed";
#endif
}
} // namespace
