/*
 * Exercises block reuse, alignment and usable size in the physics allocator. Freed blocks are
 * handed out again to requests of the same size class, so the first test compares pointers and
 * depends on its exact order of allocations and frees.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/physics/BulletMemory.h"

using engine::BulletMemory;

namespace {

bool AlignedTo(const void* p, size_t alignment) {
    return reinterpret_cast<uintptr_t>(p) % alignment == 0;
}

}  // namespace

TEST(BulletMemory, AFreedBlockServesTheNextRequestOfItsSizeClass) {
    void* small = BulletMemory::Allocate(100, 16);
    void* other = BulletMemory::Allocate(1000, 16);
    ASSERT_TRUE(small && other);
    EXPECT_TRUE(AlignedTo(small, 16) && AlignedTo(other, 16));
    // All the requested bytes are overwritten before the free, so reuse must not depend on what
    // the block held.
    std::memset(small, 0xAB, 100);
    BulletMemory::Free(small);
    BulletMemory::Free(other);

    void* again = BulletMemory::Allocate(120, 16);  // the same class as 100 bytes
    EXPECT_EQ(again, small);
    void* larger = BulletMemory::Allocate(900, 16);
    EXPECT_EQ(larger, other);
    void* fresh = BulletMemory::Allocate(110, 16);
    EXPECT_NE(fresh, again) << "a block in use is never handed out twice";
    for (void* p : {again, larger, fresh}) BulletMemory::Free(p);
    BulletMemory::Free(nullptr);
}

TEST(BulletMemory, LargeAndOverAlignedBlocksAreAsAskedAndWholeUsable) {
    struct Case {
        size_t size;
        int alignment;
    };
    for (const Case c : {Case{1, 16}, Case{48, 64}, Case{4096, 128}, Case{3 << 20, 16}}) {
        // The three blocks stay allocated together, so no request can be met by reusing an earlier
        // one.
        std::vector<void*> blocks;
        for (int i = 0; i < 3; ++i) {
            void* p = BulletMemory::Allocate(c.size, c.alignment);
            ASSERT_NE(p, nullptr);
            EXPECT_TRUE(AlignedTo(p, static_cast<size_t>(c.alignment))) << c.size << " at " << c.alignment;
            std::memset(p, i, c.size);
            blocks.push_back(p);
        }
        for (void* p : blocks) BulletMemory::Free(p);
    }
}
