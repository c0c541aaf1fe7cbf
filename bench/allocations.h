#pragma once

#include <cstdint>

/// How often the calling thread has claimed heap memory, by `new` or otherwise.
std::uint64_t CountAllocations();
