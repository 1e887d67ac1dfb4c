#include "allocation_counter.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> g_allocations{0};
}  // namespace

#if !defined(__SANITIZE_ADDRESS__)
// Counting replacements of the global allocation functions; they pair malloc with free themselves.
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// Once both operators are inlined into one function the optimiser pairs this replaced new with
// free, not with the replaced delete, and warns of a mismatch that is not there.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
#endif

namespace bluegray::bench {

std::size_t Allocations() {
    return g_allocations.load(std::memory_order_relaxed);
}

}  // namespace bluegray::bench
