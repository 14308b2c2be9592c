#pragma once

#include <cstdint>

namespace Morvik::Advertisement::Max::Bidfloor {

// Retry exponents of one tier: the exponent starts at MinAttempts, grows by one per failure up to
// MaxAttempts, and the next attempt waits 2^exponent s.
struct AdUnitLoadIntervalConfig {
    int32_t MinAttempts = 0;  // exponent after a success
    int32_t MaxAttempts = 6;  // largest exponent

    bool operator==(const AdUnitLoadIntervalConfig&) const = default;
};

}  // namespace Morvik::Advertisement::Max::Bidfloor
