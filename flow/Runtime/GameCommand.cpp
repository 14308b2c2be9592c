/*
 * Forwards static calls to the command builders, LoadingController and TravionRuntimeController,
 * and keeps no state of its own. The loading calls swap a missing controller or screen for the
 * shared InertLoading, so callers can chain on the answer without a null check.
 */
#include "flow/Runtime/GameCommand.h"

#include "flow/Runtime/Components/TravionRuntimeController.h"
#include "flow/Runtime/Loading/InertLoading.h"
#include "flow/Runtime/Loading/LoadingController.h"

namespace Travion {

ReleaseCommandBuilder GameCommand::Release(const ElementType& type) {
    return ReleaseCommandBuilder(ReleaseCommand::For(type));
}

BaseLoadingTypeController* GameCommand::LoadingOn(int i) {
    // Tested first, so LoadingController is not asked for a screen before it is initialized.
    if (!LoadingController::isInitialization()) return InertLoading::Get();
    BaseLoadingTypeController* screen = LoadingController::LoadingOn(i);
    return screen ? screen : InertLoading::Get();
}

BaseLoadingTypeController* GameCommand::LoadingOff(int i) {
    if (!LoadingController::isInitialization()) return InertLoading::Get();
    BaseLoadingTypeController* screen = LoadingController::LoadingOff(i);
    return screen ? screen : InertLoading::Get();
}

void GameCommand::LockFlow() {
    TravionRuntimeController::SetLock(true);
}
void GameCommand::UnlockFlow() {
    TravionRuntimeController::SetLock(false);
}
void GameCommand::EnableKeyBack() {
    // The setter takes the disabled state, so enabling passes false.
    TravionRuntimeController::SetDisableKeyBack(false);
}
void GameCommand::DisableKeyBack() {
    TravionRuntimeController::SetDisableKeyBack(true);
}

}  // namespace Travion
