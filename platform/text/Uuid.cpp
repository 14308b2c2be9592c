/*
 * Builds a UUID from two 64-bit random draws, overwriting six bits with the fixed version and
 * variant marks and printing the result as zero-padded hex.
 */
#include "platform/text/Uuid.h"

#include <random>

#include <fmt/format.h>

namespace platform {

std::string Uuid::NewV4() {
    // One engine per thread needs no lock; two 32-bit values fill its seed.
    static thread_local std::mt19937_64 engine{std::random_device{}() ^
                                               (uint64_t{std::random_device{}()} << 32)};
    uint64_t high = engine();
    uint64_t low = engine();
    high = (high & ~uint64_t{0xF000}) | 0x4000;                    // version 4
    low = (low & ~(uint64_t{0xC} << 60)) | (uint64_t{0x8} << 60);  // variant 10
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF,
                       high & 0xFFFF, low >> 48, low & 0xFFFFFFFFFFFFull);
}

}  // namespace platform
