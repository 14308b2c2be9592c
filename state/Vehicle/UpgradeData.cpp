/*
 * Ties a body's id, star level and three step counts to their JSON keys. The local static is built
 * once, and callers share that one table by reference.
 */
#include "state/Vehicle/UpgradeData.h"

namespace state {

const platform::JsonRecord<UpgradeData>& UpgradeData::JsonMembers() {
    using R = UpgradeData;
    static const auto members = platform::JsonRecord<R>()
                                    .Field("id", &R::id)
                                    .Field("bodyLevel", &R::bodyLevel)
                                    .Field("maxSpeedLevel", &R::maxSpeedLevel)
                                    .Field("accelerationLevel", &R::accelerationLevel)
                                    .Field("handlingLevel", &R::handlingLevel);
    return members;
}

}  // namespace state
