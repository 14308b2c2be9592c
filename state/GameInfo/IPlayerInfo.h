#pragma once

#include <string>

namespace state {

// The player's name and flag as the knock-out screens show them.
class IPlayerInfo {
public:
    virtual ~IPlayerInfo() = default;
    virtual std::string GetPlayerName() const = 0;
    virtual std::string GetFlag() const = 0;
};

}  // namespace state
