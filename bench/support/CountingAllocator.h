#pragma once
// Counts every allocation of the program, Bullet's own included (it allocates through its aligned
// allocator, which the operator-new counter does not see); include in exactly one source file of a
// benchmark program.
// The counting allocator pairs malloc with free, which the mismatch warning cannot see.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <LinearMath/btAlignedAllocator.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<long> g_Allocations{0};
inline std::atomic<long> g_BulletAllocations{0};
// Every allocation so far, Bullet's included.
inline long Allocations() { return g_Allocations.load(std::memory_order_relaxed); }
// Bullet's share of them.
inline long BulletAllocations() { return g_BulletAllocations.load(std::memory_order_relaxed); }

inline void* BulletAllocate(size_t size) {
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    g_BulletAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
inline void BulletFree(void* p) { std::free(p); }

// Bullet's default allocator is malloc and free too, so blocks it handed out before this runs free alike.
inline const bool g_BulletCounted = (btAlignedAllocSetCustom(&BulletAllocate, &BulletFree), true);
}  // namespace bench

void* operator new(std::size_t size) {
    bench::g_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
