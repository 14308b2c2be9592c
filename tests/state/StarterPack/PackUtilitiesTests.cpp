/*
 * Checks when the starter-pack popup is queued, either automatically on the home screen or by the
 * player's own request. The rules read run-wide static state in PackUtilities: races finished, a
 * nitro win and earlier shows. Each case builds that state through the public calls, asks once,
 * and compares the answer with the commands waiting in the flow controller.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "flow/Runtime/Commands/AddCommand.h"
#include "flow/Runtime/Components/TravionRuntimeController.h"
#include "state/StarterPack/PackUtilities.h"
#include "support/EngineFixture.h"

namespace {

using state::PackUtilities;

// The starter-pack popups queued so far, by their payload (opened by the player or not).
std::vector<bool> QueuedPopups() {
    // GetInfo needs this argument, but only the commands it returns are searched.
    std::shared_ptr<Travion::Command> current;
    std::vector<bool> popups;
    for (const auto& command : Travion::TravionRuntimeController::GetInfo(current))
        if (const auto* add = dynamic_cast<const Travion::AddCommand*>(command.get());
            add && add->elementType().name == "PopupStarterPackElement")
            popups.push_back(std::any_cast<bool>(add->activeData()));
    return popups;
}

// The state of the run when the home screen asks, and its answer.
struct ShowCase {
    const char* name;
    bool shownBefore;  // the pack was shown earlier in this run
    int racesSince;    // races finished since
    bool nitroWin;     // a nitro tournament was won since
    bool isNewUser;
    int32_t level;
    bool shows;
};

class StarterPackShowTest : public EngineFixture, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(StarterPackShowTest, TheAutomaticShowFollowsTheRunsRules) {
    const ShowCase& c = GetParam();
    // The one-argument call shows the pack without asking the rules, so it sets up an earlier show
    // and queues a popup of its own.
    if (c.shownBefore) PackUtilities::ForceStarterPack(false);
    for (int race = 0; race < c.racesSince; ++race) PackUtilities::LevelCompleted();
    if (c.nitroWin) PackUtilities::WinNitroMode();
    // Counted after the setup, so the popup of an earlier show is not taken for the one under
    // test.
    const size_t before = QueuedPopups().size();

    EXPECT_EQ(PackUtilities::ForceStarterPack(c.isNewUser, c.level), c.shows);

    EXPECT_EQ(QueuedPopups().size(), before + (c.shows ? 1 : 0));
    if (!c.shows) return;
    EXPECT_FALSE(QueuedPopups().back()) << "not opened by the player";
    EXPECT_EQ(PackUtilities::currentStarterPackNeedShow(), PackUtilities::STARTER_PACK_LEVEL_NEED_SHOW);
    EXPECT_FALSE(PackUtilities::showStarterPackInNextSession());
    EXPECT_FALSE(PackUtilities::showStarterPackIfCompletedNitro());
    // Level 9 is the fixed level and would otherwise allow a show, so the refusal proves that the
    // show just made restarted the count of races.
    EXPECT_FALSE(PackUtilities::ForceStarterPack(c.isNewUser, 9)) << "the race pause starts again";
}

// The cases mark the edges of the rules. Four races after a show are too few even with a nitro win
// at level 9, and five are enough. Level 1 refuses even a nitro win. A returning player at level 4
// gets the pack on the first visit but not again after the pause, unless a nitro win or level 9
// allows it. The case names become test names, so they must be unique and contain only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rules, StarterPackShowTest,
    ::testing::Values(ShowCase{"ReturningPlayerFirstVisit", false, 0, false, false, 4, true},
                      ShowCase{"NeverOnTheFirstLevel", false, 0, true, false, 1, false},
                      ShowCase{"NewPlayerBeforeTheFixedLevel", false, 0, false, true, 4, false},
                      ShowCase{"NewPlayerAtTheFixedLevel", false, 0, false, true, 9, true},
                      ShowCase{"NewPlayerAfterANitroWin", false, 0, true, true, 4, true},
                      ShowCase{"WithinTheRacePause", true, 4, true, false, 9, false},
                      ShowCase{"AfterThePauseAtTheFixedLevel", true, 5, false, false, 9, true},
                      ShowCase{"AfterThePauseReturningPlayerAlreadyShown", true, 5, false, false, 4, false},
                      ShowCase{"AfterThePauseANitroWin", true, 5, true, false, 6, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The button bypasses the rules and queues a payload of true. It also uses up the pending nitro
// win, so that win cannot cause an automatic show afterwards.
TEST_F(EngineFixture, TheHomeButtonOpensThePackAndRestartsTheRules) {
    PackUtilities::WinNitroMode();
    PackUtilities::ForceStarterPack(true);
    EXPECT_EQ(QueuedPopups(), std::vector<bool>{true});
    EXPECT_EQ(PackUtilities::currentStarterPackNeedShow(), PackUtilities::STARTER_PACK_LEVEL_NEED_SHOW);
    EXPECT_FALSE(PackUtilities::showStarterPackIfCompletedNitro());
    EXPECT_FALSE(PackUtilities::showStarterPackInNextSession());
}

}  // namespace
