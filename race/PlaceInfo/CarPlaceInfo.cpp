/*
 * Switches a tag between a wide name and a compact place.
 */
#include "race/PlaceInfo/CarPlaceInfo.h"

#include <algorithm>

namespace race {

void CarPlaceInfo::SetName(const std::string& name) {
    SetText(name);
    m_NeedResetSize = true;
    SetLook(kNameFrameScale, kNameContentScale);
}

void CarPlaceInfo::SetRank(int rank) {
    // Rank 0 clamps to 1 and reads index 0; rank 12 clamps to 8 and reads index 7.
    const int index = std::clamp(rank, 1, static_cast<int>(rankStringPool.size())) - 1;
    SetText(std::string(rankStringPool[static_cast<size_t>(index)]));
}

void CarPlaceInfo::ResetSize() {
    if (!m_NeedResetSize) return;
    SetLook({0.5f, 0.5f, 0.5f}, {1.0f, 1.0f, 1.0f});
    m_NeedResetSize = false;
}

}  // namespace race
