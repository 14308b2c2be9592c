/*
 * Walks the system's interface list until an entry has an IPv4 or IPv6 address, is up and running
 * and is not loopback. Such an entry counts as a local network whatever its medium, and a failed
 * query counts as no connection.
 */
#include "platform/reachability/LocalReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace platform {

NetworkReachability LocalReachability::InternetReachability() const {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    for (const ifaddrs* entry = list; entry && !up; entry = entry->ifa_next) {
        // An entry may come without an address, so the pointer is tested before the family.
        const bool hasAddress = entry->ifa_addr && (entry->ifa_addr->sa_family == AF_INET ||
                                                    entry->ifa_addr->sa_family == AF_INET6);
        up = hasAddress && (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING) &&
             !(entry->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace platform
