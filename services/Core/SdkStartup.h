#pragma once

namespace Morvik {

// Registers the SDK core's types and its start-up hooks: the locator's statics are reset before any
// scene; the event buses are listed and the region gate starts before the first scene. The app's
// bootstrap calls it once.
void RegisterSdkStartupHooks();

}  // namespace Morvik
