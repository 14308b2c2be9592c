/*
 * Calls the level, nitro-boost and loading-screen senders and compares what they send with exact
 * events, where the first string is the event name and the rest are key=value fields in order. The
 * senders are static, so they share state between calls: the selected vehicle, the level record
 * with its booster flag and start time, and whether the nitro menu is open. Time passes only as a
 * test steps frames, and the advert flag comes from a hook that some tests install. Starting a
 * level clears the flags and the clock, so tests set them after the start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Seams/RewardedAdsHook.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "platform/attribution/FakeAttributionClient.h"
#include "services/KestrunTracking/GAME_PLAY.h"
#include "services/KestrunTracking/LOADING_SCREEN.h"
#include "services/KestrunTracking/NITRO_BOOST.h"
#include "services/support/CatalogueFixture.h"

using Kestrun::Tracking::GAME_PLAY;
using Kestrun::Tracking::IPlayerVehicleText;
using Kestrun::Tracking::LOADING_SCREEN;
using Kestrun::Tracking::NITRO_BOOST;

namespace {

// The player's selection as the game state will hand it over: its text is the current body's id.
class FakeVehicle : public engine::Component, public IPlayerVehicleText {
public:
    // The senders read this text when they send, so a test can change carId after handing the
    // vehicle over. An empty text stands for a selection without a body, and car_id is then left
    // out of the event.
    std::string ToString() const override { return carId; }
    std::string carId;  // the current body's catalogue id
};

// The ad policy's rewarded-advert flag.
class FakeAds : public core::IRewardedAdsHook {
public:
    // The callback is dropped and viewed stays as it was, so a test that needs a watched advert
    // sets viewed itself.
    void ShowRewardAds(std::function<void()>, const std::string&) override {}
    bool IsViewRewardAds() const override { return viewed; }
    void SetIsViewRewardAds(bool value) override { viewed = value; }
    bool viewed = false;  // a rewarded advert was watched
};

class RaceEventTest : public CatalogueFixture {
protected:
    void TearDown() override {
        // The hook refers to a member of this fixture, so it has to be removed before the fixture
        // is destroyed. This also runs after tests that did not install it.
        core::RewardedAdsHook::Uninstall(&ads);
        CatalogueFixture::TearDown();
    }

    // A selection whose current body is carId, handed to both senders as the selection does when enabled.
    FakeVehicle* SelectCar(const std::string& carId) {
        auto* vehicle = engine::GameObject::Create("PlayerVehicle")->AddComponent<FakeVehicle>();
        vehicle->carId = carId;
        // The two senders hold their selection separately, so each must be given the vehicle or
        // its events would lack car_id.
        GAME_PLAY::SetPlayerVehicle(vehicle);
        NITRO_BOOST::SetPlayerVehicle(vehicle);
        return vehicle;
    }

    // The one event sent, or an empty one.
    Event Last() const {
        const std::vector<Event> events = Events();
        // The empty fallback turns a missing event into a failed comparison, where calling back()
        // on an empty vector would be undefined.
        return events.empty() ? Event{} : events.back();
    }

    FakeAds ads;  // installed by the tests that need an ad policy
};

TEST_F(RaceEventTest, LevelTrackSendersSendTheirFieldsInRecordOrder) {
    SelectCar("c_2");
    // Each case gives a label, the call to make and the events it must send. Empty text drops its
    // field, as with the unnamed obstacle and the missing level, while numbers are sent whatever
    // their value: level -1 and position 0.00 both appear. Positions are rounded to two decimals,
    // so 153.456 becomes 153.46. _CHECK_POINT takes the check point index first and the level
    // second.
    EXPECT_TRUE(EachSends({
        {"start",
         [] { GAME_PLAY::_START(4); },
         {{"level_track", "action_type=_start", "mode=normal", "action_name=_start", "level=4"}}},
        {"hit obstacle",
         [] { GAME_PLAY::_DIE_HIT_OBSTACLE(4, "barrier"); },
         {{"level_track", "action_type=_action", "action_name=_die", "level=4", "car_id=c_2",
           "obstacle_name=barrier", "reason=_hit_obstacle"}}},
        {"hit an unnamed obstacle",
         [] { GAME_PLAY::_DIE_HIT_OBSTACLE(-1, ""); },
         {{"level_track", "action_type=_action", "action_name=_die", "level=-1", "car_id=c_2",
           "reason=_hit_obstacle"}}},
        {"fall",
         [] { GAME_PLAY::_DIE_FALL("12", 153.456f); },
         {{"level_track", "action_type=_action", "action_name=_die", "level=12", "car_id=c_2",
           "fall_position=153.46", "reason=_fall_off_map"}}},
        {"fall with the level text unchanged",
         [] { GAME_PLAY::_DIE_FALL("level 3", -2.0f); },
         {{"level_track", "action_type=_action", "action_name=_die", "level=level 3", "car_id=c_2",
           "fall_position=-2.00", "reason=_fall_off_map"}}},
        {"fall without a level",
         [] { GAME_PLAY::_DIE_FALL("", 0.0f); },
         {{"level_track", "action_type=_action", "action_name=_die", "car_id=c_2", "fall_position=0.00",
           "reason=_fall_off_map"}}},
        {"replay",
         [] { GAME_PLAY::_DIE_RESTART(7, 88.5f); },
         {{"level_track", "action_type=_action", "action_name=_replay", "level=7", "car_id=c_2",
           "replay_position=88.50"}}},
        {"check point",
         [] { GAME_PLAY::_CHECK_POINT(2, 9); },
         {{"level_track", "action_type=_action", "action_name=_check_point", "level=9", "car_id=c_2",
           "check_point_index=2"}}},
        {"ranking screen",
         [] { GAME_PLAY::_OPEN_RANKING_SCREEN(3); },
         {{"level_track", "action_type=_action", "action_name=_ranking_screen", "level=3", "car_id=c_2"}}},
        {"reward screen",
         [] { GAME_PLAY::_OPEN_REWARD_SCREEN(3); },
         {{"level_track", "action_type=_action", "action_name=_reward_level_screen", "level=3",
           "car_id=c_2"}}},
    }));
}

TEST_F(RaceEventTest, ALevelTrackFromStartToFinishMeasuresItsGameTime) {
    core::RewardedAdsHook::Install(&ads);
    SelectCar("c_5");
    // One second passes before the start, so a duration counted from time zero would be 13.25 and
    // not the expected 12.25.
    Frames(4, 0.25);
    GAME_PLAY::_START(10);
    // 49 frames of 0.25 s make the 12.25 s that the finish event reports.
    Frames(49, 0.25);
    // Both flags are set after _START because _START clears them; set earlier, they would be sent
    // as 0.
    ads.viewed = true;
    GAME_PLAY::LevelRecord().isUserBooster = true;
    GAME_PLAY::_FINISH(10, 1);

    EXPECT_EQ(Events().back(),
              (Event{"level_track", "action_type=_end", "mode=normal", "action_name=_end", "is_view_ads=1",
                     "duration=12.25", "level=10", "is_use_booster=1", "car_id=c_5", "position=1"}));
    // The level milestone goes to the attribution client with it.
    EXPECT_EQ(fakes.attribution->CallCount("TrackEvent"), 1u);
}

TEST_F(RaceEventTest, TheNextStartClearsTheAdvertAndBoosterFlagsAndTheClock) {
    core::RewardedAdsHook::Install(&ads);
    GAME_PLAY::_START(1);
    ads.viewed = true;
    GAME_PLAY::LevelRecord().isUserBooster = true;
    // These two seconds belong to the first start. If the second start did not move the clock, the
    // finish would report 2.50 in place of 0.50.
    Frames(8, 0.25);
    GAME_PLAY::_START(2);
    // _START writes the flag back through the installed hook, so the change shows in the fixture's
    // own object.
    EXPECT_FALSE(ads.viewed);
    Frames(2, 0.25);
    GAME_PLAY::_FINISH(2, 3);
    // No vehicle was selected in this test, so the event goes from is_use_booster straight to
    // position without car_id.
    EXPECT_EQ(Last(), (Event{"level_track", "action_type=_end", "mode=normal", "action_name=_end",
                             "is_view_ads=0", "duration=0.50", "level=2", "is_use_booster=0", "position=3"}));
}

TEST_F(RaceEventTest, AFinishWithoutAStartMeasuresFromGameTimeZeroAndWithoutAnAdPolicyNoAdvertWasSeen) {
    // 14 frames of 0.25 s give 3.50 s, counted from zero as no start time was recorded.
    Frames(14, 0.25);
    GAME_PLAY::_FINISH(35, 4);
    EXPECT_EQ(Last(),
              (Event{"level_track", "action_type=_end", "mode=normal", "action_name=_end", "is_view_ads=0",
                     "duration=3.50", "level=35", "is_use_booster=0", "position=4"}));
    // Finishing level 35 in fourth position sends the analytics event alone, unlike level 10 in
    // first position, which also reaches the attribution client.
    EXPECT_EQ(fakes.attribution->CallCount("TrackEvent"), 0u);
}

TEST_F(RaceEventTest, TheDurationKeepsTwoRoundedDecimalsWithAPoint) {
    GAME_PLAY::_START(1);
    // The step is an exact binary fraction, so the sum carries no float error: 3 x 0.0390625 =
    // 0.1171875. Rounding gives 0.12, where cutting off would give 0.11.
    Frames(3, 0.0390625);  // 0.1171875 s
    GAME_PLAY::_FINISH(1, 1);
    // Index 5 is the duration: the event name is at 0, followed by action_type, mode, action_name
    // and is_view_ads.
    EXPECT_EQ(Last().at(5), "duration=0.12");
}

TEST_F(RaceEventTest, CarIdIsSentOnlyWhileASelectionWithABodyIsSet) {
    // Four states are covered in turn: no selection, a selection with an empty id, one with an id,
    // and one whose object has been destroyed. Only the third yields car_id.
    GAME_PLAY::_OPEN_RANKING_SCREEN(1);
    NITRO_BOOST::_START_RACING(1, 1);
    FakeVehicle* vehicle = SelectCar("");
    GAME_PLAY::_OPEN_RANKING_SCREEN(2);
    vehicle->carId = "c_9";
    NITRO_BOOST::_START_RACING(2, 2);
    // The senders are not told that the vehicle is gone and must notice it themselves. The local
    // pointer must not be used after this line.
    engine::Object::DestroyImmediate(vehicle->gameObject());
    GAME_PLAY::_OPEN_RANKING_SCREEN(3);
    NITRO_BOOST::_START_RACING(3, 3);

    EXPECT_EQ(Events(),
              (std::vector<Event>{
                  {"level_track", "action_type=_action", "action_name=_ranking_screen", "level=1"},
                  {"nitro_boost", "action_type=_action", "action_name=_start", "tournament=1", "level=1"},
                  {"level_track", "action_type=_action", "action_name=_ranking_screen", "level=2"},
                  {"nitro_boost", "action_type=_action", "action_name=_start", "tournament=2", "level=2",
                   "car_id=c_9"},
                  {"level_track", "action_type=_action", "action_name=_ranking_screen", "level=3"},
                  {"nitro_boost", "action_type=_action", "action_name=_start", "tournament=3", "level=3"},
              }));
}

TEST_F(RaceEventTest, NitroBoostSendersSendTheirFieldsInRecordOrder) {
    SelectCar("c_3");
    // Argument order differs between senders: _FINISH takes position, tournament, level, while
    // _PLAYER_DIE takes level, tournament, fall position. The value 40.125 lies exactly halfway
    // and is sent as 40.13, so ties round away from zero. The end case has to follow the open
    // case, because ending a closed menu sends nothing.
    EXPECT_TRUE(EachSends({
        {"finish",
         [] { NITRO_BOOST::_FINISH(2, 5, 11); },
         {{"nitro_boost", "action_type=_action", "action_name=_finish", "tournament=5", "level=11",
           "position=2", "car_id=c_3"}}},
        {"start racing",
         [] { NITRO_BOOST::_START_RACING(5, 12); },
         {{"nitro_boost", "action_type=_action", "action_name=_start", "tournament=5", "level=12",
           "car_id=c_3"}}},
        {"retry with the rank text unchanged",
         [] { NITRO_BOOST::_RETRY("3rd", 5, 12); },
         {{"nitro_boost", "action_type=_action", "action_name=_ad_retry", "tournament=5", "level=12",
           "position=3rd", "car_id=c_3"}}},
        {"retry without a rank",
         [] { NITRO_BOOST::_RETRY("", 0, 0); },
         {{"nitro_boost", "action_type=_action", "action_name=_ad_retry", "tournament=0", "level=0",
           "car_id=c_3"}}},
        {"player dies",
         [] { NITRO_BOOST::_PLAYER_DIE(12, 5, 40.125f); },
         {{"nitro_boost", "action_type=_action", "action_name=_die", "tournament=5", "level=12", "car_id=c_3",
           "fall_position=40.13", "reason=_fall_off_map"}}},
        {"open", [] { NITRO_BOOST::_OPEN(); }, {{"nitro_boost", "action_type=_start", "car_id=c_3"}}},
        {"end", [] { NITRO_BOOST::_END(); }, {{"nitro_boost", "action_type=_end", "car_id=c_3"}}},
    }));
}

TEST_F(RaceEventTest, NitroMenuStartAndEndEventsAlternate) {
    // Closing a menu that is not open sends nothing, and so does opening one twice. The five calls
    // here therefore leave one start and one end.
    NITRO_BOOST::_END();
    EXPECT_TRUE(Events().empty());
    NITRO_BOOST::_OPEN();
    NITRO_BOOST::_OPEN();
    EXPECT_TRUE(NITRO_BOOST::isOpen());
    NITRO_BOOST::_END();
    NITRO_BOOST::_END();
    EXPECT_FALSE(NITRO_BOOST::isOpen());
    EXPECT_EQ(Events(), (std::vector<Event>{{"nitro_boost", "action_type=_start"},
                                            {"nitro_boost", "action_type=_end"}}));
}

TEST_F(RaceEventTest, TheMenuStateIsKeptWhileAnEventIsDroppedAndClearedByAReset) {
    // A new engine takes away the readiness the gateway had, so the next event has nowhere to go.
    engine::Engine::Reset(std::make_unique<engine::ManualClock>());
    NITRO_BOOST::_OPEN();  // the gateway is not ready again yet: dropped, but the menu is open
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(NITRO_BOOST::isOpen());
    // The second reset shows that the open state belongs to the engine's lifetime: it survived the
    // dropped event but does not survive this.
    engine::Engine::Reset(std::make_unique<engine::ManualClock>());
    EXPECT_FALSE(NITRO_BOOST::isOpen());
}

TEST_F(RaceEventTest, LoadingScreenSendersNameTheOpeningScreen) {
    // Neither sender takes an argument; the screen name is the same fixed text in both events.
    EXPECT_TRUE(EachSends({
        {"start",
         [] { LOADING_SCREEN::_START(); },
         {{"loading_screen", "action_name=_start", "screen_name=_open_game"}}},
        {"end",
         [] { LOADING_SCREEN::_END(); },
         {{"loading_screen", "action_name=_end", "screen_name=_open_game"}}},
    }));
}

}  // namespace
