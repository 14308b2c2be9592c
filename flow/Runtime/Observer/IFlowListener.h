#pragma once

#include <any>

namespace Travion {

// A screen component told about its element's life (no show-completed and no hide events).
class IFlowListener {
public:
    virtual ~IFlowListener() = default;
    virtual void OnActive() = 0;
    virtual void OnActiveWithData(const std::any& data) = 0;
    virtual void OnRelease(bool isReleaseImmediately) = 0;
    virtual void OnKeyBack() = 0;
    virtual void OnReFocus() = 0;
};

}  // namespace Travion
