#pragma once
// The searches' source of random draws: the sequence of the C library's
// srand() and rand() (glibc's default additive feedback generator), held by
// each search instead of shared by the process. rand() serialises every draw
// through a process-wide lock, which took a large share of a run's time, and
// any other caller of rand() between two draws would change a plan.
//
// The generator (glibc's TYPE_3, degree 31, separation 3): seeding fills
// r[0] = seed (1 for 0) and r[i] = 16807 * r[i - 1] mod (2^31 - 1) for i up
// to 30, then discards 310 draws; each draw adds r[i - 31] to r[i - 3]
// modulo 2^32 and gives the sum without its lowest bit.

#include <cstdint>

class t_random_generator
{
  public:
    // rand()'s largest value, RAND_MAX of the C library it follows.
    static constexpr int32_t max_value = 2147483647;

    explicit t_random_generator(uint32_t seed = 1) { this->seed(seed); }

    // As srand(seed).
    void seed(uint32_t seed);

    // As rand(): 0 to max_value.
    int32_t draw()
    {
        const uint32_t sum = static_cast<uint32_t>(state[front]) + static_cast<uint32_t>(state[rear]);
        state[front] = static_cast<int32_t>(sum);
        front = front + 1 == degree ? 0 : front + 1;
        rear = rear + 1 == degree ? 0 : rear + 1;
        return static_cast<int32_t>(sum >> 1);
    }

  private:
    static constexpr int degree = 31;
    static constexpr int separation = 3;
    int32_t state[degree] = {};
    int front = separation;
    int rear = 0;
};
