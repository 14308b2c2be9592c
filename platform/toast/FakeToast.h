#pragma once

#include "platform/fake/FakeService.h"
#include "platform/toast/IToast.h"

namespace platform {

// Records every toast; a failing "HasCurrentActivity" answers false.
class FakeToast final : public IToast, public FakeService {
public:
    bool HasCurrentActivity() const override { return !Call("HasCurrentActivity"); }
    void Show(std::string_view text) override { Call("Show", {std::string(text)}); }
};

}  // namespace platform
