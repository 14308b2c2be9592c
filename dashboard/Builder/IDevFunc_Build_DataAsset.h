#pragma once

namespace dashboard {

// A data asset that registers developer entries; the dashboard calls it when developer mode is switched on.
class IDevFunc_Build_DataAsset {
public:
    virtual ~IDevFunc_Build_DataAsset() = default;
    virtual void DevFunc_Build_DataAsset() = 0;
};

}  // namespace dashboard
