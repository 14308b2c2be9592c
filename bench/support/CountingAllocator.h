#pragma once
// Counts every allocation of the program (Bullet's blocks come from the physics layer's recycler, which
// takes new ones through operator new); include in exactly one source file of a benchmark program.
// The counting allocator pairs malloc with free, which the mismatch warning cannot see.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<long> g_Allocations{0};
// Every allocation so far.
inline long Allocations() { return g_Allocations.load(std::memory_order_relaxed); }
}  // namespace bench

void* operator new(std::size_t size) {
    bench::g_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
