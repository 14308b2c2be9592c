#pragma once

#include <cstdint>

namespace state {

// The garage lists' default layout.
class IGarageDefaultLayout {
public:
    virtual ~IGarageDefaultLayout() = default;
    virtual int32_t GetDefaultLayout() const = 0;
};

}  // namespace state
