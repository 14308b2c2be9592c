#pragma once

#include <string_view>

namespace state {

class VehicleColorDataSO;

// Finds a colour by id.
class IGetColorDataSO {
public:
    virtual ~IGetColorDataSO() = default;
    // The colour with the id; when there is none, the default colour if isNotNull, else none.
    virtual VehicleColorDataSO* GetColor(std::string_view id, bool isNotNull) const = 0;
};

}  // namespace state
