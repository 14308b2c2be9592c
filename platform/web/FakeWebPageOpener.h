#pragma once

#include "platform/fake/FakeService.h"
#include "platform/web/IWebPageOpener.h"

namespace platform {

// Records the addresses asked for; refuses what the real opener refuses, and scripted failures.
class FakeWebPageOpener final : public IWebPageOpener, public FakeService {
public:
    bool OpenUrl(std::string_view url) override {
        return !Call("OpenUrl", {std::string(url)}) && IsSafeWebUrl(url);
    }
};

}  // namespace platform
