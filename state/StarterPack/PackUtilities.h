#pragma once

#include <cstdint>

namespace state {

// The starter pack's automatic show, per run: races to go and the two show triggers. Everything returns
// to its start values on engine reset.
class PackUtilities {
public:
    static constexpr int32_t STARTER_PACK_LEVEL_NEED_SHOW = 5;
    static constexpr int32_t kFixedShowLevel = 9;  // the level that always shows the pack

    static int32_t currentStarterPackNeedShow();
    static bool showStarterPackInNextSession();
    static bool showStarterPackIfCompletedNitro();

    // The player's car finished a race of any mode.
    static void LevelCompleted();
    // A nitro tournament was won.
    static void WinNitroMode();
    // The automatic show on the home screen: never on level 1 nor within 5 races of the last show; then
    // at level 9, for a returning player's first show of the run, or after a nitro win. Shows and answers
    // true when it applies.
    static bool ForceStarterPack(bool isNewUser, int32_t level);
    // Opens the pack (userClick: by the home button) and restarts the show rules.
    static void ForceStarterPack(bool userClick);

private:
    struct Statics {
        int32_t currentStarterPackNeedShow = 0;       // races still to go before the next automatic show
        bool showStarterPackInNextSession = true;     // the run has not shown the pack yet
        bool showStarterPackIfCompletedNitro = false;  // a nitro tournament was won since the last show
    };
    static Statics& GetStatics();
};

}  // namespace state
