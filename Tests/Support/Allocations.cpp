/*
 * Replaces the global new and delete to count each thread's allocations apart.
 */
#include "Tests/Support/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t s_allocations = 0;

} // namespace

std::size_t Tests::AllocationCount()
{
    return s_allocations;
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    ++s_allocations;
    // malloc may return null for size 0, which the throwing form would take for failure.
    return std::malloc(size ? size : 1);
}

void* operator new(std::size_t size)
{
    // Counted once, in the form called here.
    if (void* memory = operator new(size, std::nothrow))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
