/*
 * Decides when the starter pack opens by itself, and opens it. Finished races lower a shared
 * countdown, and two flags hold the triggers. The automatic overload tests these and then calls
 * the click overload, which resets all three, so a show by either route restarts the wait.
 */
#include "state/StarterPack/PackUtilities.h"

#include "engine/core/ResettableState.h"
#include "flow/ElementScripts/PopupStarterPackElement.h"
#include "flow/Runtime/GameCommand.h"

namespace state {

PackUtilities::Statics& PackUtilities::GetStatics() { return engine::ResettableState<Statics>(); }

int32_t PackUtilities::currentStarterPackNeedShow() { return GetStatics().currentStarterPackNeedShow; }
bool PackUtilities::showStarterPackInNextSession() { return GetStatics().showStarterPackInNextSession; }
bool PackUtilities::showStarterPackIfCompletedNitro() { return GetStatics().showStarterPackIfCompletedNitro; }

// Has no floor: the count may go below zero, which the test for > 0 treats like zero.
void PackUtilities::LevelCompleted() { --GetStatics().currentStarterPackNeedShow; }

void PackUtilities::WinNitroMode() { GetStatics().showStarterPackIfCompletedNitro = true; }

bool PackUtilities::ForceStarterPack(bool isNewUser, int32_t level) {
    const Statics& statics = GetStatics();
    // Outranks every trigger: level 9 with 2 races still to go answers false.
    if (level == 1 || statics.currentStarterPackNeedShow > 0) return false;
    const bool returningPlayerFirstShow = statics.showStarterPackInNextSession && !isNewUser;
    if (level != kFixedShowLevel && !returningPlayerFirstShow && !statics.showStarterPackIfCompletedNitro)
        return false;
    ForceStarterPack(false);
    return true;
}

void PackUtilities::ForceStarterPack(bool userClick) {
    Statics& statics = GetStatics();
    statics.showStarterPackInNextSession = false;
    statics.showStarterPackIfCompletedNitro = false;
    statics.currentStarterPackNeedShow = STARTER_PACK_LEVEL_NEED_SHOW;
    Travion::GameCommand::Add<Travion::PopupStarterPackElement>().ActiveData(userClick).Build();
}

}  // namespace state
