#pragma once

namespace Morvik::Advertisement::Max {

// Enters network A's package types in the engine's type registry (SDK module): its service
// interfaces and the network's debug category. Safe to call more than once.
void RegisterMaxTypes();

}  // namespace Morvik::Advertisement::Max
