#pragma once

#include "flow/Runtime/Loading/BaseLoadingTypeController.h"

namespace Travion {

// The loading screen answered when there is none to show (no loading controller yet, or a bad id): it
// shows nothing and runs a completion callback at once, so chained calls stay safe.
class InertLoading final : public BaseLoadingTypeController {
public:
    // One shared screen; it belongs to no scene object.
    static InertLoading* Get();

    void OnShow() override {}
    void OnHide() override {}
    BaseLoadingTypeController* OnCompleted(Callback onCompleted) override;
};

}  // namespace Travion
