// The heap allocations of this benchmark binary so far: a benchmark folder that asks for it
// (bluegray_add_bench(... COUNT_ALLOCATIONS)) links allocation_counter.cpp, which replaces the global
// allocation functions with counting ones, so that benchmarks can report allocations per item beside
// their times. Under the address sanitizer, whose own replacement cannot be replaced, the count
// stays 0.
#pragma once

#include <cstddef>

namespace bluegray::bench {

std::size_t Allocations();

}  // namespace bluegray::bench
