// Stands in front of the C library's allocator, which `new` and the packager both end in.

#include <bench/allocations.h>

#include <cstddef>

namespace {

thread_local std::uint64_t t_allocations = 0;

} // namespace

std::uint64_t CountAllocations() { return t_allocations; }

extern "C" {

void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);

void* malloc(std::size_t size) {
    ++t_allocations;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    ++t_allocations;
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) {
    ++t_allocations;
    return __libc_realloc(block, size);
}
}
