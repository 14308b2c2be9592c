/*
 * Runs a non-empty callback immediately and stores nothing, as there is no transition to wait for.
 */
#include "flow/Runtime/Loading/DisplayLoading.h"

namespace Travion {

BaseLoadingTypeController* DisplayLoading::OnCompleted(Callback onCompleted) {
    if (onCompleted) RunGuarded(onCompleted, "Execute Callback");
    return this;
}

}  // namespace Travion
