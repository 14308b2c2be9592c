#pragma once

#include "engine/core/DataAsset.h"
#include "flow/Runtime/Elements/ElementCollection.h"

namespace Travion {

// The manager asset: every element, and the sorting orders of the UI stack and the loading shield.
class TravionManager : public engine::DataAsset {
public:
    ElementCollection elementCollection;  // every element asset
    int sortingOrderOffset = 5;           // step between stacked UI screens
    int loadingShieldSortingOrder = 100;  // the loading controller's canvas
};

}  // namespace Travion
