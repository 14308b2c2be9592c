#pragma once

#include "engine/core/Prefab.h"

namespace app {

// The knock-out result, start and renew popups, registered under their elements' keys.
class KnockOutTemplates {
public:
    static constexpr const char* kCompletedKey = "Flow/PopupKnockOutCompletedElement";
    static constexpr const char* kStartKey = "Flow/PopupStartKnockOutElement";
    static constexpr const char* kRenewKey = "Flow/PopupRenewKnockOutElement";
    static constexpr const char* kWinClip = "Completed_KnockOutWin";
    static constexpr const char* kLoseClip = "Completed_KnockOutLose";

    static void Register();
    static engine::Prefab Completed();
    static engine::Prefab Start();
    static engine::Prefab Renew();
};

}  // namespace app
