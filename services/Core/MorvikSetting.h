#pragma once

#include "services/Core/ScriptableSetting.h"
#include "services/Core/Utility/Debugger/ELogLevel.h"

namespace Morvik {

// The SDK core settings asset (resource "MorvikSetting").
class MorvikSetting : public ScriptableSetting<MorvikSetting> {
public:
    ELogLevel LogLevel() const { return logLevel; }

    ELogLevel logLevel = ELogLevel::Info;  // level of the SDK log
};

}  // namespace Morvik
