/*
 * Provides one shared screen, created on first use, that runs a non-empty callback immediately and
 * stores nothing.
 */
#include "flow/Runtime/Loading/InertLoading.h"

namespace Travion {

InertLoading* InertLoading::Get() {
    static InertLoading screen;
    return &screen;
}

BaseLoadingTypeController* InertLoading::OnCompleted(Callback onCompleted) {
    if (onCompleted) RunGuarded(onCompleted, "Execute Callback");
    return this;
}

}  // namespace Travion
