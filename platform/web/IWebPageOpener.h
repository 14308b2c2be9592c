#pragma once

#include <string_view>

namespace platform {

// Opens a web page in the user's browser. Only well-formed https addresses are opened.
class IWebPageOpener {
public:
    virtual ~IWebPageOpener() = default;
    // False when the address is refused or the browser could not be started.
    virtual bool OpenUrl(std::string_view url) = 0;
};

// https only; a host of letters, digits, '.' and '-' with an optional port; no user part; printable
// ASCII without spaces; at most 2048 characters.
bool IsSafeWebUrl(std::string_view url);

}  // namespace platform
