#include "state/StarterPack/PackUtilities.h"

#include "engine/core/ResettableState.h"

namespace state {

PackUtilities::Statics& PackUtilities::GetStatics() { return engine::ResettableState<Statics>(); }

int32_t PackUtilities::currentStarterPackNeedShow() { return GetStatics().currentStarterPackNeedShow; }
bool PackUtilities::showStarterPackInNextSession() { return GetStatics().showStarterPackInNextSession; }
bool PackUtilities::showStarterPackIfCompletedNitro() { return GetStatics().showStarterPackIfCompletedNitro; }

void PackUtilities::LevelCompleted() { --GetStatics().currentStarterPackNeedShow; }

void PackUtilities::WinNitroMode() { GetStatics().showStarterPackIfCompletedNitro = true; }

}  // namespace state
