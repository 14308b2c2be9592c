#pragma once

#include "platform/web/IWebPageOpener.h"

namespace platform {

// Opens pages with `xdg-open`, started directly (no shell) with the address as its only argument.
class XdgWebPageOpener final : public IWebPageOpener {
public:
    bool OpenUrl(std::string_view url) override;
};

}  // namespace platform
