#pragma once
// Memory running out, on demand: while a t_large_allocations_fail lives,
// every allocation through operator new of more than its bytes throws
// std::bad_alloc, as it would on a machine short of memory, and smaller ones
// still succeed. The test program's operator new is replaced for it.

#include <cstddef>

class t_large_allocations_fail
{
  public:
    explicit t_large_allocations_fail(std::size_t most_bytes);
    ~t_large_allocations_fail();
    t_large_allocations_fail(const t_large_allocations_fail&) = delete;
    t_large_allocations_fail& operator=(const t_large_allocations_fail&) = delete;

    // Allocations refused so far.
    static std::size_t refused();
};
