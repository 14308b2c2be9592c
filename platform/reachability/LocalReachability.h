#pragma once

#include "platform/reachability/IReachability.h"

namespace platform {

// Reachable over the local network when a non-loopback interface is up with an address.
class LocalReachability final : public IReachability {
public:
    NetworkReachability InternetReachability() const override;
};

}  // namespace platform
