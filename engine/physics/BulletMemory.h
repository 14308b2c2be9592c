#pragma once

#include <cstddef>

namespace engine {

// Bullet's heap blocks, recycled: a freed block waits in a list of its size class for the next request of
// that class, so a running world whose pairs and contacts come and go allocates nothing once it has met
// its busiest moment. Fresh blocks come from operator new; very large ones go straight back to it.
class BulletMemory {
public:
    // Routes Bullet's allocations here; must run before Bullet allocates anything, since a block is freed
    // by the allocator that made it.
    static void Install();

    // Bullet's allocation hooks.
    static void* Allocate(size_t size, int alignment);
    static void Free(void* block);
};

}  // namespace engine
