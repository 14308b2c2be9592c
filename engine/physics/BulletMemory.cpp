#include "engine/physics/BulletMemory.h"

#include <LinearMath/btAlignedAllocator.h>
#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <mutex>
#include <new>

namespace engine {

namespace {

// Every block starts with this, just before the address handed out.
struct alignas(16) Header {
    uint32_t sizeClass = 0;  // the class's list, or kUnpooled
    union {
        void* raw = nullptr;  // what operator new gave, for a block that is not pooled
        Header* next;         // the next waiting block of the class, for a pooled one
    };
};
static_assert(sizeof(Header) == 16);

constexpr size_t kSmallestClass = 4;  // 16 bytes
constexpr size_t kClassCount = 15;    // up to 256 KB
constexpr uint32_t kUnpooled = ~0u;
constexpr size_t kPooledAlignment = alignof(std::max_align_t);

size_t ClassOf(size_t size) {
    const size_t exponent = std::bit_width(std::max<size_t>(size, 1) - 1);
    return exponent < kSmallestClass ? 0 : exponent - kSmallestClass;
}

size_t ClassBytes(size_t sizeClass) {
    return size_t{1} << (sizeClass + kSmallestClass);
}

// Freed blocks by size class, linked through their headers, so that each stays in sight of the leak
// checker. Under AddressSanitizer a waiting block is poisoned past its header, so a use after free is
// still caught.
class Recycler {
public:
    Header* Take(size_t sizeClass) {
        std::lock_guard lock(m_Mutex);
        Header* header = m_Free[sizeClass];
        if (!header) return nullptr;
        m_Free[sizeClass] = header->next;
        ASAN_UNPOISON_MEMORY_REGION(header + 1, ClassBytes(sizeClass));
        return header;
    }
    void Give(Header* header) {
        std::lock_guard lock(m_Mutex);
        ASAN_POISON_MEMORY_REGION(header + 1, ClassBytes(header->sizeClass));
        header->next = m_Free[header->sizeClass];
        m_Free[header->sizeClass] = header;
    }

private:
    std::mutex m_Mutex;
    std::array<Header*, kClassCount> m_Free{};  // the latest freed block of each class first
};

// Never destroyed: Bullet objects held by other statics free their blocks during exit.
Recycler& Blocks() {
    static Recycler* recycler = new Recycler;
    return *recycler;
}

void* AllocateHook(size_t size, int alignment) {
    return BulletMemory::Allocate(size, alignment);
}
void FreeHook(void* block) {
    BulletMemory::Free(block);
}

}  // namespace

void BulletMemory::Install() {
    Blocks();
    btAlignedAllocSetCustomAligned(&AllocateHook, &FreeHook);
}

void* BulletMemory::Allocate(size_t size, int alignment) {
    const size_t sizeClass = ClassOf(size);
    if (sizeClass < kClassCount && static_cast<size_t>(alignment) <= kPooledAlignment) {
        Header* header = Blocks().Take(sizeClass);
        if (!header) {
            header = static_cast<Header*>(::operator new(sizeof(Header) + ClassBytes(sizeClass)));
            header->sizeClass = static_cast<uint32_t>(sizeClass);
        }
        header->next = nullptr;
        return header + 1;
    }
    // Room to move the block up to its alignment with the header still before it.
    const size_t align = std::max(static_cast<size_t>(alignment), alignof(Header));
    void* raw = ::operator new(size + sizeof(Header) + align);
    const auto address = reinterpret_cast<uintptr_t>(raw) + sizeof(Header);
    auto* block = reinterpret_cast<void*>((address + align - 1) & ~(uintptr_t{align} - 1));
    Header* header = static_cast<Header*>(block) - 1;
    header->sizeClass = kUnpooled;
    header->raw = raw;
    return block;
}

void BulletMemory::Free(void* block) {
    if (!block) return;
    Header* header = static_cast<Header*>(block) - 1;
    if (header->sizeClass == kUnpooled) {
        ::operator delete(header->raw);
        return;
    }
    Blocks().Give(header);
}

}  // namespace engine
