// The heap allocations of this benchmark binary so far: the binary replaces the global allocation
// functions with counting ones (allocation_counter.cpp), so benchmarks can report allocations per
// item beside their times.
#pragma once

#include <cstddef>

namespace bluegray::bench {

std::size_t Allocations();

}  // namespace bluegray::bench
