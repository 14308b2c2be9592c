#pragma once

#include "flow/Runtime/Loading/BaseLoadingTypeController.h"

namespace Travion {

// A loading screen that is only shown and hidden; a completion callback runs at once.
class DisplayLoading final : public BaseLoadingTypeController {
public:
    void OnShow() override { m_IsShow = true; }
    void OnHide() override { m_IsShow = false; }
    BaseLoadingTypeController* OnCompleted(Callback onCompleted) override;
};

}  // namespace Travion
