/*
 * Reads the platform's reported network state; true means a network is present, not that a server
 * answers.
 */
#include "core/Extensions/ExtensionUtil.h"

#include "platform/Services.h"
#include "platform/reachability/IReachability.h"

namespace core {

bool ExtensionUtil::IsConnectInternet() {
    return platform::Services::Reachability().InternetReachability() != platform::NetworkReachability::NotReachable;
}

}  // namespace core
