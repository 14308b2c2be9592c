#include "state/LevelCollection/LevelCollectionSO.h"

#include "engine/core/ResettableState.h"

namespace state {

LevelCollectionSO::Statics& LevelCollectionSO::GetStatics() { return engine::ResettableState<Statics>(); }

int32_t LevelCollectionSO::TOTAL_NITRO_LEVEL() { return GetStatics().TOTAL_NITRO_LEVEL; }

void LevelCollectionSO::SetTOTAL_NITRO_LEVEL(int32_t value) { GetStatics().TOTAL_NITRO_LEVEL = value; }

}  // namespace state
