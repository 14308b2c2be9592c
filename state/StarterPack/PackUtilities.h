#pragma once

#include <cstdint>

namespace state {

// The starter pack's automatic show, per run: races to go and the two show triggers. Everything returns
// to its start values on engine reset.
class PackUtilities {
public:
    static constexpr int32_t STARTER_PACK_LEVEL_NEED_SHOW = 5;

    static int32_t currentStarterPackNeedShow();
    static bool showStarterPackInNextSession();
    static bool showStarterPackIfCompletedNitro();

    // The player's car finished a race of any mode.
    static void LevelCompleted();
    // A nitro tournament was won.
    static void WinNitroMode();

private:
    struct Statics {
        int32_t currentStarterPackNeedShow = 0;       // races still to go before the next automatic show
        bool showStarterPackInNextSession = true;     // the run has not shown the pack yet
        bool showStarterPackIfCompletedNitro = false;  // a nitro tournament was won since the last show
    };
    static Statics& GetStatics();
};

}  // namespace state
