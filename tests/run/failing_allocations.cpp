/*
 * Replaces the program's global operator new and delete with a malloc and free pair that can
 * refuse large requests. A living t_large_allocations_fail stores its limit in an atomic that
 * allocate() reads on each request, so the limit holds for all threads.
 */
#include "failing_allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{
// 0: nothing fails.
std::atomic<std::size_t> largest_allowed{0};
std::atomic<std::size_t> refusals{0};

void* allocate(std::size_t size)
{
    const std::size_t most = largest_allowed.load(std::memory_order_relaxed);
    // The limit itself still passes: with 1000, a request of 1000 succeeds and 1001 throws.
    if (most != 0 && size > most)
    {
        refusals.fetch_add(1, std::memory_order_relaxed);
        throw std::bad_alloc();
    }
    for (;;)
    {
        // malloc(0) may return null, which would look like exhausted memory, so one byte is asked
        // for.
        if (void* p = std::malloc(size == 0 ? 1 : size))
            return p;
        const std::new_handler handler = std::get_new_handler();
        if (!handler)
            throw std::bad_alloc();
        handler();
    }
}
} // namespace

t_large_allocations_fail::t_large_allocations_fail(std::size_t most_bytes)
{
    largest_allowed.store(most_bytes);
}

t_large_allocations_fail::~t_large_allocations_fail()
{
    // Lifts the limit entirely instead of restoring an earlier one, so these objects do not nest.
    largest_allowed.store(0);
}

// The total is never reset; compare it before and after a step.
std::size_t t_large_allocations_fail::refused()
{
    return refusals.load();
}

// Every form that allocates or frees through the replaced pair, so that no
// block crosses over to the library's own allocator.
void* operator new(std::size_t size)
{
    return allocate(size);
}

void* operator new[](std::size_t size)
{
    return allocate(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    // An exception leaving a noexcept function would end the program.
    try
    {
        return allocate(size);
    }
    catch (...)
    {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    try
    {
        return allocate(size);
    }
    catch (...)
    {
        return nullptr;
    }
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete[](void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete(void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}

void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}
