#include "state/Seams/ILevelRoadMap.h"

namespace state {

// Out of line, so the interface's type information lives in the state library.
ILevelRoadMap::~ILevelRoadMap() = default;

}  // namespace state
