/*
 * Checks the in-race HUD inside a full director scene, by feeding it the inputs it reacts to
 * during play and reading back its widgets. Race progress, wallet changes, event channels, static
 * hooks and click methods go in; texts, fill amounts, active flags and the time scale come out.
 * The fixture builds the scene and then the HUD, and most tests call its opening helper first,
 * because rank, units and the race start depend on that activation. Time scale, speed unit and
 * playing flag are shared by the whole process, so a change made in one test can reach the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "ads/Core/Ads/AdsTypes.h"
#include "ads/Core/Ads/IAdService.h"
#include "app/race/GamePlayViewTemplate.h"
#include "core/EventChannels/Channels.h"
#include "core/GameUtilities/SpeedUnitsUtility.h"
#include "core/Localization/LocalizedTextComponent.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "race/HUD/GamePlayView.h"
#include "race/support/DirectorRig.h"
#include "services/Core/SdkTypes.h"
#include "services/PerformanceTracker/TrackerManager.h"
#include "state/Seams/GamePlayViewHook.h"

using race::GamePlayView;
using state::FinanceType;

namespace {

// A rewarded advert that is always ready; it stays on screen until the test grants its reward.
class HeldRewardedAds : public Morvik::Advertisement::IAdService {
public:
    void Init() override {}
    bool IsInterstitialReady() const override { return false; }
    bool ShowInterstitial(std::string_view, std::function<void()>) override { return false; }
    bool IsRewardedVideoReady() const override { return true; }
    // Keeps the reward callback instead of running it, which opens a gap between showing and
    // rewarding in which a test can look at the frozen race. Only one reward is held: a second
    // show replaces the first.
    void ShowRewardedVideo(std::string_view placement, std::function<void()> onReward) override {
        shown.emplace_back(placement);
        pending = std::move(onReward);
    }
    bool IsBannerShowing() const override { return false; }
    void ShowBanner() override {}
    void HideBanner() override {}
    void DestroyBanner() override {}

    // The exchange empties the slot before the reward runs, so a second grant does nothing, and a
    // reward that opens another advert keeps the newly stored callback.
    void Grant() {
        if (auto reward = std::exchange(pending, nullptr)) reward();
    }

    std::vector<std::string> shown;  // placements, in order
    std::function<void()> pending;   // the reward of the advert on screen
};

}  // namespace

// The race scene around the director with the first level placed, the HUD built from its screen template
// (on the wallet, game-play and remote assets of the scene), the analytics backend ready, and the remote
// unlock levels at their defaults: nitro from level 2, shield from level 3.
class GamePlayViewTest : public DirectorRig {
protected:
    void SetUp() override {
        DirectorRig::SetUp();
        Morvik::RegisterSdkTypes();
        Morvik::Advertisement::RegisterAdsTypes();
        engine::Application::SetIsPlaying(true);
        Kestrun::Tracking::TrackerManager::NotifyFirebaseReadyEvent();
        Activate();
        hud = engine::Instantiate(app::GamePlayViewTemplate::Build())->GetComponent<GamePlayView>();
    }
    void TearDown() override {
        // The unit is static and outlives the test. The speed test ends in km/h, and without this
        // reset a later test expecting the MPH label would fail.
        core::SpeedUnitsUtility::ChangeToMPH();
        engine::Application::SetIsPlaying(false);
        DirectorRig::TearDown();
    }

    // The home screen's start button, then the HUD's activation with the director.
    void Open() {
        // The director prepares the race before the HUD is activated, and the HUD gets the
        // director only in the last of the three steps.
        director->OnBeforeStartRace();
        hud->OnActive();
        // std::any remembers the exact pointer type it was given, so whoever unpacks it has to ask
        // for that same type.
        hud->OnActiveWithData(std::any(director));
    }
    void SetBalances(int32_t nitro, int32_t shield) {
        SetBalance(FinanceType::Nitro, nitro);
        SetBalance(FinanceType::Shield, shield);
    }
    // Reaches the wanted balance through the wallet's own increase and decrease, so its listeners
    // see a normal change. From 5 to 2 it spends 3; an equal balance makes neither call. The old
    // balance is read once, so at most one branch runs.
    void SetBalance(FinanceType type, int32_t value) {
        const int32_t now = finance->GetFinanceElement(type)->Value().Value();
        if (value > now) finance->IncreaseFinance(type, value - now, "", "");
        if (value < now) finance->DecreaseFinance(type, now - value, "", "");
    }
    int32_t Balance(FinanceType type) const { return finance->GetFinanceElement(type)->Value().Value(); }
    // Raises the race progress with the player's car at that place.
    void Progress(float fraction, int32_t place) {
        // The place goes in before the raise, because the HUD reads it while handling the event
        // and the tests check the text straight afterwards.
        Player()->rank = place;
        progress->onProgressUpdate.Raise(fraction);
    }
    // The displayed surface speed, without the read-out's jitter.
    void Speed(float surfaceSpeed) {
        race::VehicleMovement* movement = Player()->vehicleMovement.Get();
        // With an infinite maximum no speed used in the tests lies above the limit, not even the
        // infinite one.
        movement->SetMaxSpeed(std::numeric_limits<float>::infinity());
        movement->surfaceSpeed = surfaceSpeed;
        // A factor of 1 leaves the surface speed unscaled.
        movement->randomDisplaySpeed = 1.0f;
        movement->randomDisplaySpeedTime = std::numeric_limits<int32_t>::min();
    }
    static std::string Text(const engine::Ref<engine::Text>& text) { return text->text(); }
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object->activeSelf(); }
    // Picks the replay events out of everything the fake backend recorded: the operation must be
    // LogEvent and one argument must match the action name exactly. Each entry is the full
    // argument list of one event, in sending order.
    std::vector<std::vector<std::string>> Replays() const {
        std::vector<std::vector<std::string>> replays;
        for (const platform::FakeCall& call : fakes.backend->Calls())
            if (call.operation == "LogEvent" &&
                std::find(call.args.begin(), call.args.end(), "action_name=_replay") != call.args.end())
                replays.push_back(call.args);
        return replays;
    }

    // Belongs to its game object, so it must not be used once a test has destroyed that object.
    GamePlayView* hud = nullptr;
};

TEST_F(GamePlayViewTest, ActivationSetsTheHudUpAndStartsTheRace) {
    // Level 4 is not the first level that the fixture places, so the label has to come from the
    // game-play record.
    gamePlay->Data()->SetLevel(4);
    Open();
    EXPECT_NE(std::find(script.trace.begin(), script.trace.end(), "start"), script.trace.end());
    EXPECT_TRUE(Player()->canControl) << "the race runs";
    EXPECT_EQ(hud->levelText->Variables().at("level"), "4");
    EXPECT_EQ(Text(hud->textRank), "8<size=70pt>/8");
    EXPECT_FLOAT_EQ(hud->imageProgress->fillAmount(), 0.0f);
    EXPECT_EQ(Text(hud->unitsText), "MPH");
    EXPECT_FALSE(hud->flagAnimator->gameObject()->activeSelf()) << "no banner outside the knock-out";

    Progress(0.4f, 3);
    EXPECT_FLOAT_EQ(hud->imageProgress->fillAmount(), 0.4f);
    EXPECT_EQ(Text(hud->textRank), "3<size=70pt>/8");

    hud->gameObject()->SetActive(false);
    Progress(0.6f, 2);
    EXPECT_FLOAT_EQ(hud->imageProgress->fillAmount(), 0.4f) << "a hidden HUD no longer follows the race";
}

TEST_F(GamePlayViewTest, TheRankTextIsRebuiltOnlyWhenThePlaceChanges) {
    Open();
    Progress(0.1f, 5);
    // The marker overwrites the text behind the HUD's back. Raising place 5 again must leave it
    // alone, which shows that no rewrite took place; place 4 then replaces it.
    hud->textRank->SetText("marked");
    Progress(0.2f, 5);
    EXPECT_EQ(Text(hud->textRank), "marked");
    Progress(0.3f, 4);
    EXPECT_EQ(Text(hud->textRank), "4<size=70pt>/8");

    // The place shown stays 2 while the field shrinks from 8 to 2. A remembered place carried over
    // into the next race would see no change and leave the old \"/8\" standing.
    Progress(0.9f, 2);
    hud->gameObject()->SetActive(false);
    director->SetIsKnockOutMode(true);
    hud->gameObject()->SetActive(true);
    Open();
    EXPECT_EQ(Text(hud->textRank), "2<size=70pt>/2") << "the next race writes its own field";
}

TEST_F(GamePlayViewTest, AKnockOutShowsItsBannerAndAnyPlaceAboveOneAsTwoOfTwo) {
    director->SetIsKnockOutMode(true);
    Open();
    engine::Animator* flag = hud->flagAnimator.Get();
    EXPECT_TRUE(flag->gameObject()->activeSelf());
    EXPECT_EQ(flag->GetCurrentAnimatorStateInfo(0).shortNameHash, GamePlayView::k_FlagAnimation);
    EXPECT_EQ(Text(hud->textRank), "2<size=70pt>/2");
    // The order matters: 1 moves the text away from the opening 2/2, and 5 has to bring it back.
    // Places 8 and 2 then give the same text again.
    for (const auto& [place, shown] : std::vector<std::pair<int32_t, std::string>>{
             {1, "1<size=70pt>/2"}, {5, "2<size=70pt>/2"}, {8, "2<size=70pt>/2"}, {2, "2<size=70pt>/2"}}) {
        Progress(0.5f, place);
        EXPECT_EQ(Text(hud->textRank), shown) << "place " << place;
    }
    // These frames have to outlast the banner's animation, so a longer clip needs a larger number
    // here.
    Frames(150);
    EXPECT_FALSE(flag->gameObject()->activeSelf()) << "the banner goes once its pass has played";
}

TEST_F(GamePlayViewTest, SpeedDigitsFollowTheUnitOverAKilometresPerHourBar) {
    // The surface speed that reads as 1 km/h: the first case shows 1, and a hundred times this
    // value shows 100.
    constexpr float kToPhysics = 0.26415095f;
    struct Case {
        float surfaceSpeed;
        bool mph;
        std::string digits;
        // The expected bar is a share of 304 km/h whatever the unit, so 100 km/h fills 100/304,
        // about 0.33, with the digits at either 100 or 62.
        float fill;
    };
    Open();
    // 304 km/h is about 188.9 mph, so the expected 189 needs rounding where cutting off would give
    // 188. Infinity and NaN must end as 0 with an empty bar, since converting such a float to an
    // integer is undefined in C++.
    for (const Case& c : std::vector<Case>{{kToPhysics, false, "1", 1.0f / 304.0f},
                                           {100.0f * kToPhysics, false, "100", 100.0f / 304.0f},
                                           {100.0f * kToPhysics, true, "62", 100.0f / 304.0f},
                                           {304.0f * kToPhysics, true, "189", 1.0f},
                                           {std::numeric_limits<float>::infinity(), false, "0", 0.0f},
                                           {std::numeric_limits<float>::quiet_NaN(), true, "0", 0.0f}}) {
        if (c.mph) {
            core::SpeedUnitsUtility::ChangeToMPH();
        } else {
            core::SpeedUnitsUtility::ChangeToKmPerHour();
        }
        Speed(c.surfaceSpeed);
        // The digits and the bar are refreshed by the progress event, so unit and speed are both
        // set before it. The fraction itself plays no part in the checks.
        progress->onProgressUpdate.Raise(0.5f);
        EXPECT_EQ(Text(hud->textSpeed), c.digits) << c.surfaceSpeed << (c.mph ? " MPH" : " km/h");
        EXPECT_NEAR(hud->speedProgress->fillAmount(), c.fill, 1e-6f) << c.surfaceSpeed;
    }
    // The last case left the unit at MPH. It is switched back here, and the label is read after a
    // second activation.
    core::SpeedUnitsUtility::ChangeToKmPerHour();
    Open();
    EXPECT_EQ(Text(hud->unitsText), "KM/H") << "the label follows the digits' unit";
}

TEST_F(GamePlayViewTest, ButtonsShowByUnlockLevelAndBalance) {
    struct Case {
        int32_t level, nitro, shield;
        bool nitroButton, nitroBadge;
        std::string nitroCount;
        bool shieldButton, shieldBadge, shieldCountOn;
        std::string shieldCount;
    };
    Open();
    // The rows walk through the unlock steps: nothing at level 1, nitro at 2, both at 3. A zero
    // balance swaps the count for the advert badge, as for nitro in the second row and shield in
    // the third.
    for (const Case& c : std::vector<Case>{
             {1, 5, 5, false, false, "", false, false, true, ""},
             {2, 0, 5, true, true, "", false, false, true, ""},
             {3, 4, 0, true, false, "4", true, true, false, ""},
             {3, 0, 2, true, true, "", true, false, true, "2"},
         }) {
        const std::string label = "level " + std::to_string(c.level) + ", nitro " + std::to_string(c.nitro) +
                                  ", shield " + std::to_string(c.shield);
        // Puts the widgets into a known state, so that what an earlier row left behind cannot make
        // this row pass.
        hud->nitroText->SetText("");
        hud->shieldText->SetText("");
        hud->shieldText->SetEnabled(true);
        hud->nitroAdsButton->SetActive(false);
        hud->shieldAdsButton->SetActive(false);
        gamePlay->Data()->SetLevel(c.level);
        SetBalances(c.nitro, c.shield);
        hud->SetUp();
        EXPECT_EQ(Shown(hud->nitroButton), c.nitroButton) << label;
        EXPECT_EQ(Shown(hud->shieldButton), c.shieldButton) << label;
        // Badge and count are checked only for a visible button, because wallet changes also write
        // to the widgets of a locked one.
        if (c.nitroButton) {
            EXPECT_EQ(Shown(hud->nitroAdsButton), c.nitroBadge) << label;
            EXPECT_EQ(Text(hud->nitroText), c.nitroCount) << label;
            if (c.nitroBadge) {
                // The label promises the same 2 units that the nitro advert pays out in the refill
                // test.
                EXPECT_EQ(Text(hud->freeNitroText), "+2") << label;
            }
        }
        if (c.shieldButton) {
            EXPECT_EQ(Shown(hud->shieldAdsButton), c.shieldBadge) << label;
            EXPECT_EQ(hud->shieldText->enabled(), c.shieldCountOn) << label;
            EXPECT_EQ(Text(hud->shieldText), c.shieldCount) << label;
        }
    }
}

TEST_F(GamePlayViewTest, WalletChangesToggleTheBadgesAndCountsAlsoOfALockedButton) {
    gamePlay->Data()->SetLevel(3);
    Open();
    // No set-up call follows these balance changes, so the wallet's notification alone has to
    // refresh the widgets. The two boosts go empty differently: nitro blanks its text, while
    // shield disables the text component.
    SetBalance(FinanceType::Nitro, 3);
    EXPECT_FALSE(Shown(hud->nitroAdsButton));
    EXPECT_EQ(Text(hud->nitroText), "3");
    SetBalance(FinanceType::Nitro, 0);
    EXPECT_TRUE(Shown(hud->nitroAdsButton));
    EXPECT_EQ(Text(hud->nitroText), "");
    SetBalance(FinanceType::Shield, 4);
    EXPECT_FALSE(Shown(hud->shieldAdsButton));
    EXPECT_TRUE(hud->shieldText->enabled());
    EXPECT_EQ(Text(hud->shieldText), "4");
    SetBalance(FinanceType::Shield, 0);
    EXPECT_TRUE(Shown(hud->shieldAdsButton));
    EXPECT_FALSE(hud->shieldText->enabled());

    // Back at level 1 the set-up hides the nitro button. The following balance change still
    // updates the count underneath, so the number is current whenever the button appears.
    gamePlay->Data()->SetLevel(1);
    hud->SetUp();
    SetBalance(FinanceType::Nitro, 2);
    EXPECT_FALSE(Shown(hud->nitroButton)) << "a balance change does not unlock the button";
    EXPECT_FALSE(Shown(hud->nitroAdsButton));
    EXPECT_EQ(Text(hud->nitroText), "2");
    // Starting cash from 0 makes the 500 a real change from a known balance. A handler that
    // ignored the finance type would disturb the nitro count.
    SetBalance(FinanceType::Cash, 0);
    finance->IncreaseFinance(FinanceType::Cash, 500, "", "");
    EXPECT_EQ(Text(hud->nitroText), "2") << "cash changes nothing here";
}

TEST_F(GamePlayViewTest, AnAdvertRefillsAnEmptyBoostWithTheRaceFrozenMeanwhile) {
    // Member pointers let one loop body run both boosts, each with its own click, placement,
    // refill, count and badge.
    struct Case {
        FinanceType type;
        void (GamePlayView::*click)();
        const char* placement;
        int32_t refill;
        engine::Ref<engine::Text> GamePlayView::*count;
        engine::Ref<engine::GameObject> GamePlayView::*badge;
    };
    HeldRewardedAds ads;
    Morvik::Advertisement::IAdService::Register(&ads);
    gamePlay->Data()->SetLevel(3);
    Open();
    for (const Case& c : {Case{FinanceType::Nitro, &GamePlayView::OnClick_Nitro, "gameplay_nitro", 2,
                               &GamePlayView::nitroText, &GamePlayView::nitroAdsButton},
                          Case{FinanceType::Shield, &GamePlayView::OnClick_Shield, "gameplay_shield", 3,
                               &GamePlayView::shieldText, &GamePlayView::shieldAdsButton}}) {
        (hud->*c.click)();
        // Stops the test here if nothing was shown, since back() on an empty vector is undefined.
        ASSERT_FALSE(ads.shown.empty()) << c.placement;
        EXPECT_EQ(ads.shown.back(), c.placement);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << c.placement;
        // Letting frames pass shows that the refill waits for the reward and not for time.
        Frames(3);
        EXPECT_EQ(Balance(c.type), 0) << c.placement;
        // No frame runs after the grant: balance, count, badge and time scale must all be settled
        // inside the reward callback. The next boost therefore starts from a running race.
        ads.Grant();
        EXPECT_EQ(Balance(c.type), c.refill) << c.placement;
        EXPECT_EQ(Text(hud->*c.count), std::to_string(c.refill)) << c.placement;
        EXPECT_FALSE(Shown(hud->*c.badge)) << c.placement;
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << c.placement;
    }
}

TEST_F(GamePlayViewTest, WhenNoAdvertShowsTheRaceGoesOnAtOnceWithoutARefill) {
    gamePlay->Data()->SetLevel(3);
    Open();
    // The time scale must be back at 1 when the click returns, without a frame in between. With no
    // advert there is no reward callback that could lift a freeze later.
    for (void (GamePlayView::*click)() : {&GamePlayView::OnClick_Nitro, &GamePlayView::OnClick_Shield}) {
        (hud->*click)();
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    }
    EXPECT_EQ(Balance(FinanceType::Nitro), 0);
    EXPECT_EQ(Balance(FinanceType::Shield), 0);
    EXPECT_TRUE(Shown(hud->nitroAdsButton));
}

TEST_F(GamePlayViewTest, UsingABoostStopsItsReminderWithoutAnAdvert) {
    HeldRewardedAds ads;
    Morvik::Advertisement::IAdService::Register(&ads);
    gamePlay->Data()->SetLevel(3);
    // One unit of each makes the clicks spend a boost; with none they would ask for an advert,
    // which is ready here and would be recorded.
    SetBalances(1, 1);
    Open();
    // The two reminders arrive by different routes: nitro over a channel the HUD holds, shield
    // through a static callable.
    hud->remindNitro->RaiseEvent(true);
    GamePlayView::remindShield()(true);
    Frames(5);
    engine::Transform* nitro = hud->nitroButton->transform();
    engine::Transform* shield = hud->shieldButton->transform();
    EXPECT_GT(nitro->localScale().x, 1.0f) << "the reminders pulse";
    EXPECT_GT(shield->localScale().x, 1.0f);

    hud->OnClick_Nitro();
    hud->OnClick_Shield();
    // Sampled after the clicks and compared five frames later. An unchanged scale means the pulse
    // has stopped; it need not have returned to 1.
    const float nitroScale = nitro->localScale().x;
    const float shieldScale = shield->localScale().x;
    Frames(5);
    EXPECT_FLOAT_EQ(nitro->localScale().x, nitroScale);
    EXPECT_FLOAT_EQ(shield->localScale().x, shieldScale);
    EXPECT_TRUE(ads.shown.empty());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(GamePlayViewTest, TheStaticShieldReminderReachesOnlyALivingHud) {
    // The race was never opened here, so the HUD has to be listening from its creation on.
    GamePlayView::remindShield()(true);
    Frames(5);
    EXPECT_GT(hud->shieldButton->transform()->localScale().x, 1.0f);
    // Immediate destruction removes the HUD before the next call. A subscription that outlived it
    // would run on a dead object.
    engine::Object::DestroyImmediate(hud->gameObject());
    GamePlayView::remindShield()(false);  // nothing left to reach
}

TEST_F(GamePlayViewTest, TheWarningMarkerEasesTowardTheCarAndJumpsOffScreen) {
    Open();
    engine::RectTransform* marker = hud->warning.Get();
    EXPECT_EQ(marker->anchorMin(), engine::Vector2(2.0f, 0.25f));
    // Each event covers 35% of the remaining distance: from 2 toward 0.5 the marker lands on
    // 1.475, then on 1.13375.
    const float first = 2.0f + (0.5f - 2.0f) * 0.35f;
    const float second = first + (0.5f - first) * 0.35f;
    // Every row starts where the previous one left the marker, so their order counts. -2 and 1.5
    // are taken over at once, while 1.0 still eases, from -2 to -0.95.
    for (const auto& [value, x] : std::vector<std::pair<float, float>>{
             {0.5f, first}, {0.5f, second}, {-2.0f, -2.0f}, {1.0f, -2.0f + 3.0f * 0.35f}, {1.5f, 1.5f}}) {
        hud->warningChannel->RaiseEvent(value);
        EXPECT_FLOAT_EQ(marker->anchorMin().x, x) << value;
        // Both anchors move together, so the marker shifts without being stretched.
        EXPECT_FLOAT_EQ(marker->anchorMax().x, x) << value;
        EXPECT_FLOAT_EQ(marker->anchorMin().y, 0.185f);
        EXPECT_FLOAT_EQ(marker->anchorMax().y, 0.185f);
    }
    hud->gameObject()->SetActive(false);
    hud->gameObject()->SetActive(true);
    EXPECT_EQ(marker->anchorMin(), engine::Vector2(2.0f, 0.25f)) << "each showing starts off screen";
}

TEST_F(GamePlayViewTest, TheReplayKillsOnlyALivingCarUnderControl) {
    Open();
    progress->onProgressUpdate.Raise(0.25f);
    // Drops what the race start recorded, so the counts below cover just these clicks.
    fakes.backend->ClearCalls();
    hud->OnClick_Replay();
    EXPECT_FALSE(Player()->isAlive);
    ASSERT_EQ(Replays().size(), 1u);
    EXPECT_NE(std::find(Replays()[0].begin(), Replays()[0].end(), "replay_position=0.25"),
              Replays()[0].end());

    // This click meets a car that is already dead. The next one meets a living car without
    // control, so each condition is tried on its own.
    hud->OnClick_Replay();
    Player()->isAlive = true;
    Player()->canControl = false;
    hud->OnClick_Replay();
    EXPECT_TRUE(Player()->isAlive) << "a finished car is not killed";
    EXPECT_EQ(Replays().size(), 1u) << "neither a dead nor a finished car sends a replay";
}

TEST_F(GamePlayViewTest, TheDeveloperTogglesFlipTheFlagsAndApplyThemToTheHud) {
    Open();
    state::IGamePlayView* toggles = state::GamePlayViewHook::Get();
    ASSERT_EQ(toggles, hud);
    toggles->ToggleAllUI();
    EXPECT_FALSE(GamePlayView::ShowAllUI());
    EXPECT_FALSE(Shown(hud->allView));
    // Flipped while the whole view is hidden: the flag must reach its own view at once and still
    // hold when everything else comes back.
    toggles->ToggleNitroShieldUI();
    EXPECT_FALSE(GamePlayView::ShowNitroShield());
    EXPECT_FALSE(Shown(hud->nitroShieldView));
    toggles->ToggleAllUI();
    EXPECT_TRUE(Shown(hud->allView));
    EXPECT_FALSE(Shown(hud->nitroShieldView));
    // Destroying the HUD must also clear the hook, or the developer toggles would call into a dead
    // object.
    engine::Object::DestroyImmediate(hud->gameObject());
    EXPECT_EQ(state::GamePlayViewHook::Get(), nullptr);
}
