#pragma once

#include <vector>

namespace Morvik::Advertisement::Max {

class AdUnit;

// A per-format provider of network A and the units it owns.
class IAdsUnitProvider {
public:
    virtual ~IAdsUnitProvider() = default;
    virtual bool IsReady() const = 0;
    virtual std::vector<AdUnit*> AllIds() const = 0;
};

}  // namespace Morvik::Advertisement::Max
