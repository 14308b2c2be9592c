#pragma once

namespace Morvik {

// Enters the SDK core's types in the engine's type registry: the one table of the names its messages,
// resource lookups and type searches use. Safe to call more than once.
void RegisterSdkTypes();

// The module the SDK's own types belong to.
inline constexpr const char* kSdkModule = "SDK";

}  // namespace Morvik
